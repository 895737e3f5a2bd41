#ifndef TTSERVICE_CALC_OVERDUE_H_
#define TTSERVICE_CALC_OVERDUE_H_

#include <map>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trade_calendar_pin.h"
#include "tttradedate/market_trade_date_info.h"
#include "ttutils/singleton.h"

namespace ttservice {

// Capital-occupation days of repo orders: how many calendar days the money of
// a repo done on a trade date stays tied up, from the settlement day after
// the trade to the settlement day after the term ends.
//
// Working days come from a TradeCalendar: the one handed in with
// setTradeCalendar, or the one initDateInfo builds from trade-date records.
// Before the first loaded date every day is a holiday; after the latest loaded
// text, and while nothing is loaded, Monday to Friday are working days.
//
// Any number of threads may ask at once, also while a calendar is replaced.
// A question takes no lock and copies no shared pointer: it pins the calendar
// current when it starts (and, for a count, the registry rules of the same
// load) and answers from it whole.
// instance() may be called from any thread; release() must not race with
// other use.
class TTSERVICE_EXPORT SCalcOverdue : public CSingletonT<SCalcOverdue> {
 public:
  // Trade-date records; only their trade-date texts are read, not the keys.
  typedef std::map<std::string, boost::shared_ptr<CMarketTradeDateInfo>> TradeDateInfoMap;

  SCalcOverdue(const SCalcOverdue&) = delete;
  SCalcOverdue& operator=(const SCalcOverdue&) = delete;
  virtual ~SCalcOverdue();

  // Loads the trade dates of every set record, whatever its market, into one
  // calendar. Only the first call in the life of the object does anything,
  // and nothing once setTradeCalendar has handed in a calendar. A text that
  // names no day matches none but still widens the range (byte-wise, as the
  // latest text).
  void initDateInfo(TradeDateInfoMap dateInfo);

  // Capital-occupation days of a repo of `code` on `market` traded on
  // `tradeDate` (YYYYMMDD; any text of another length means today by the
  // platform clock, utils::getTime()); 0 for an instrument that is not a known
  // repo, without reading the date.
  // Throws boost::bad_lexical_cast when a part of an eight-character date is
  // not a plain decimal number, and the date library's std::out_of_range
  // (bad_year, bad_month, bad_day_of_month) when the date does not exist.
  // A std::out_of_range of its own says when a working day the count needs
  // lies beyond 9999-12-31, the last date the calculator can represent.
  int getCapOccupationDaysBycode(std::string market, std::string code, std::string tradeDate);

  // Replaces the calendar the counts run over (null: an empty calendar);
  // readers pick the new one up whole. The object stays the same.
  void setTradeCalendar(boost::shared_ptr<const TradeCalendar> calendar);

  // From now on the counts run over the calendar of the loaded generation a
  // call pinned (ttutils/loaded_generation.h), until setTradeCalendar hands
  // in one of the host's: what the data-folder loader does.
  void followLoadedGeneration();

  // The calendar now in use (never null: an empty calendar when none was
  // handed in), by copy under a lock: for hosts that keep it. A question on a
  // common path reads it with readTradeCalendar.
  boost::shared_ptr<const TradeCalendar> tradeCalendar() const;

  // The calendar this thread reads now, without a lock or a shared count,
  // held while the pin lives (see TradeCalendarPin). A calendar replaced since
  // is freed once every thread that read it has dropped its pins and read again
  // or ended.
  TradeCalendarPin readTradeCalendar() const;

  // The count of getCapOccupationDaysBycode for a trade date, and the
  // weakest standing of the days it rested on (the trade date and each day
  // the count stepped over). Throws nothing: a count that would need a day
  // beyond 9999-12-31 gives {0, kOutside}, an instrument that is not a known
  // repo {0, the trade date's standing}.
  TradeCountAnswer capOccupationDays(const std::string& market, const std::string& code, CalendarDay tradeDate) const;

 private:
  friend class CSingletonT<SCalcOverdue>;

  SCalcOverdue();

  struct Impl;  // the published calendar (its readers' snapshots are thread-local)
  std::unique_ptr<Impl> m_impl;
};

}  // namespace ttservice

#endif  // TTSERVICE_CALC_OVERDUE_H_
