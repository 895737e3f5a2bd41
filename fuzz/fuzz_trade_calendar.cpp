// An arbitrary calendar file and trade date: the calendar is loaded or
// refused, and the day count either answers or raises one of the two
// documented errors (a part that is not a number, a date that does not exist).
#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/lexical_cast.hpp>

#include "fuzz_input.h"
#include "ttservice/calc_overdue.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/stock_type_center.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ttservice;
  const auto [calendarText, tradeDate] = fuzzing::splitAtNul(fuzzing::asText(data, size));
  static const bool repoKnown = [] {
    CSingletonT<StockTypeCenter>::instance()->add(100044, "SH", "204007");
    return true;
  }();
  (void)repoKnown;

  MarketTradeDateMap calendar;
  loadTradeCalendar(fuzzing::writeInputFile(calendarText, "calendar.txt"), "SH", calendar);
  CSingletonT<SCalcOverdue>::release();
  SCalcOverdue* calc = CSingletonT<SCalcOverdue>::instance();
  calc->initDateInfo(calendar);
  try {
    calc->getCapOccupationDaysBycode("SH", "204007", tradeDate);
    calc->getCapOccupationDaysBycode("SH", "204182", tradeDate);
  } catch (const boost::bad_lexical_cast&) {
  } catch (const std::out_of_range&) {
  }
  return 0;
}
