#ifndef TTSERVICE_CALC_OVERDUE_H_
#define TTSERVICE_CALC_OVERDUE_H_

#include <functional>
#include <map>
#include <set>
#include <string>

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
// Any number of threads may ask at once, also while the one load runs. The
// first instance() and release() must not race with other use.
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
  int getCapOccupationDaysBycode(std::string market, std::string code, std::string tradeDate);

 private:
  friend class CSingletonT<SCalcOverdue>;

  SCalcOverdue();

  void onMarketTradeDate(const TradeDateInfoMap& dateInfo);
  bool isWeekend(const boost::gregorian::date& day) const;
  bool isWorkingDay(const boost::gregorian::date& day) const;
  boost::gregorian::date getFirstBankruptDay(const std::string& tradeDate) const;
  boost::gregorian::date getExpireBankruptDay(const boost::gregorian::date& day, int term) const;
  boost::gregorian::date getFirstDeliveryDay(const boost::gregorian::date& day) const;
  boost::gregorian::date getExpireDeliveryDay(const boost::gregorian::date& day) const;
  int getCapOccupationDays(int term, const std::string& tradeDate) const;

  // The known trade dates as YYYY-MM-DD; std::less<> lets a lookup use a
  // string_view over a stack buffer.
  std::set<std::string, std::less<>> m_setTradeDate;
  bool m_bInitialized;
  // Greatest text ever put into m_setTradeDate; empty while it is empty.
  std::string m_strLatestTradeDate;
  // Exclusive for the one load, shared for each working-day lookup.
  mutable boost::shared_mutex m_calendarLock;
};

}  // namespace ttservice

#endif  // TTSERVICE_CALC_OVERDUE_H_
