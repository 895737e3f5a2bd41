#include "ttdatacenter/data_folder.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include <boost/make_shared.hpp>

#include "ttservice/calc_overdue.h"
#include "ttservice/trader_center.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/clock.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

std::string pathIn(const std::string& folder, const std::string& given, const char* name) {
  if (!given.empty()) return given;
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string todayText() {
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(static_cast<std::int64_t>(std::floor(utils::getTime())), date, time);
  char text[16];
  std::snprintf(text, sizeof text, "%08d", date);
  return text;
}

// calendar_provisional.txt in the folder of `calendar`.
std::string provisionalBeside(const std::string& calendar) {
  const std::string::size_type slash = calendar.rfind('/');
  return slash == std::string::npos ? "calendar_provisional.txt"
                                    : calendar.substr(0, slash + 1) + "calendar_provisional.txt";
}

// The first and last trade date of the calendar, YYYY-MM-DD.
void calendarRange(const TradeCalendar& calendar, LoadedDataFolder& loaded) {
  const TradeCalendar::Span known = calendar.knownSpan();
  if (known.first == 0 || calendar.count(known.first, known.last).count == 0) return;
  loaded.calendarFirstDate = formatIsoDate(calendar.advance(known.first, 0).date);
  const int last = calendar.isTradeDate(known.last).value ? known.last : calendar.previousTradeDate(known.last).date;
  loaded.calendarLastDate = formatIsoDate(last);
}

}  // namespace

TTError loadDataFolder(const DataFolder& data, LoadedDataFolder* loaded) {
  LoadedDataFolder result;
  result.registry = pathIn(data.folder, data.registry, "stocktypes.csv");
  result.details = pathIn(data.folder, data.details, "instruments.csv");
  result.calendar = pathIn(data.folder, data.calendar, "calendar.txt");
  result.tradeDate = data.tradeDate.empty() ? todayText() : data.tradeDate;

  // Read the details and the calendar aside first ...
  result.dataCenter = boost::make_shared<MemoryDataCenter>();
  TTError error = result.dataCenter->load(result.details, &result.ignoredDetailColumns, data.detailsEncoding,
                                          &result.detailsEncoding);
  if (!error.isSuccess()) return error;
  result.dataCenter->setCurrentTradeDate(result.tradeDate);
  const std::string provisional =
      data.provisionalCalendar.empty() ? provisionalBeside(result.calendar) : data.provisionalCalendar;
  std::string calendarError;
  result.tradeCalendar = TradeCalendar::load(result.calendar, provisional, &calendarError);
  if (!result.tradeCalendar) return TTError(TRADE_CALENDAR_BAD_LINE, calendarError);
  if (result.tradeCalendar->provisionalSpan().first != 0) result.provisionalCalendar = provisional;
  calendarRange(*result.tradeCalendar, result);
  result.dataCenter->setTradeCalendar(result.tradeCalendar);

  // ... then the registry, whose load keeps its old rules when it refuses a
  // file, and only then what cannot fail for a reason of the data.
  error = CSingletonT<StockTypeCenter>::instance()->load(result.registry);
  if (!error.isSuccess()) return error;
  TraderCenter::instance()->setDataCenter(result.dataCenter);
  CSingletonT<SCalcOverdue>::instance()->setTradeCalendar(result.tradeCalendar);
  if (loaded != nullptr) *loaded = std::move(result);
  return TTError();
}

}  // namespace ttservice
