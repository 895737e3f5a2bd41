#ifndef TTSERVICE_CALC_OVERDUE_H_
#define TTSERVICE_CALC_OVERDUE_H_

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "ttservice/export.h"
#include "tttradedate/market_trade_date_info.h"
#include "ttutils/singleton.h"

namespace ttservice {

// Capital-occupation days of repo orders: how many calendar days the money of
// a repo done on a trade date stays tied up, from the settlement day after
// the trade to the settlement day after the term ends.
//
// Working days come from the trade dates handed in once with initDateInfo;
// after the latest of them, and while none is loaded, Monday to Friday are
// working days. Inside the loaded range every unlisted day is a holiday.
//
// Any number of threads may ask at once, also while the one load runs; once
// it has finished, a question takes no lock. Each working day is found with
// one binary search of the loaded dates, however far away it lies. instance()
// may be called from any thread; release() must not race with other use.
class TTSERVICE_EXPORT SCalcOverdue : public CSingletonT<SCalcOverdue> {
 public:
  // Trade-date records; only their trade-date texts are read, not the keys.
  typedef std::map<std::string, boost::shared_ptr<CMarketTradeDateInfo>> TradeDateInfoMap;

  SCalcOverdue(const SCalcOverdue&) = delete;
  SCalcOverdue& operator=(const SCalcOverdue&) = delete;
  virtual ~SCalcOverdue();

  // Loads the trade dates of every set record, whatever its market, into one
  // calendar. Only the first call in the life of the object does anything.
  void initDateInfo(TradeDateInfoMap dateInfo);

  // Capital-occupation days of a repo of `code` on `market` traded on
  // `tradeDate` (YYYYMMDD; any text of another length means today); 0 for an
  // instrument that is not a known repo, without reading the date.
  // Throws boost::bad_lexical_cast when a part of an eight-character date is
  // not a plain decimal number, and the date library's std::out_of_range
  // (bad_year, bad_month, bad_day_of_month) when the date does not exist.
  // A std::out_of_range of its own says when a working day the count needs
  // lies beyond 9999-12-31, the last date the calculator can represent.
  int getCapOccupationDaysBycode(std::string market, std::string code, std::string tradeDate);

 private:
  friend class CSingletonT<SCalcOverdue>;

  SCalcOverdue();

  void onMarketTradeDate(const TradeDateInfoMap& dateInfo);
  bool isWeekend(const boost::gregorian::date& day) const;
  // The first working day on or after `day`; the lock is taken only while the
  // load may still be running.
  boost::gregorian::date getFirstWorkingDay(const boost::gregorian::date& day) const;
  boost::gregorian::date getFirstWorkingDayInCalendar(const boost::gregorian::date& day) const;
  boost::gregorian::date getFirstWeekday(const boost::gregorian::date& day) const;
  boost::gregorian::date getFirstBankruptDay(const std::string& tradeDate) const;
  boost::gregorian::date getExpireBankruptDay(const boost::gregorian::date& day, int term) const;
  boost::gregorian::date getFirstDeliveryDay(const boost::gregorian::date& day) const;
  boost::gregorian::date getExpireDeliveryDay(const boost::gregorian::date& day) const;
  int getCapOccupationDays(int term, const std::string& tradeDate) const;

  // The loaded trade dates that name real days (YYYY-MM-DD texts), as the
  // date library's day numbers in ascending order: the one search of a
  // working-day lookup.
  std::vector<boost::gregorian::date::date_int_type> m_vecTradeDay;
  // Published with release ordering once the one load is complete; a lookup
  // that sees it set reads the members without the lock.
  std::atomic<bool> m_bInitialized;
  // Greatest text ever loaded (byte-wise), real day or not; empty while none is.
  std::string m_strLatestTradeDate;
  // The first day whose YYYY-MM-DD text sorts after m_strLatestTradeDate:
  // before it every day not loaded is a holiday, from it on the weekday rule
  // holds. The earliest representable day while nothing is loaded; pos_infin
  // when no representable day sorts after the latest text.
  boost::gregorian::date m_firstDayAfterCalendar;
  // Exclusive for the one load, shared for a lookup that may overlap it.
  mutable boost::shared_mutex m_calendarLock;
};

}  // namespace ttservice

#endif  // TTSERVICE_CALC_OVERDUE_H_
