// Working-day arithmetic of SCalcOverdue: which days are working days, and
// the days a repo starts, ends and settles on. Stepping goes one calendar day
// at a time and takes the calendar lock once per day asked about.
#include <boost/thread/locks.hpp>

#include "calendar/date_text.h"
#include "ttservice/calc_overdue.h"

namespace ttservice {

using boost::gregorian::date;
using boost::gregorian::days;

bool SCalcOverdue::isWeekend(const date& day) const {
  const boost::gregorian::greg_weekday weekday = day.day_of_week();
  return weekday == boost::gregorian::Saturday || weekday == boost::gregorian::Sunday;
}

bool SCalcOverdue::isWorkingDay(const date& day) const {
  IsoDateBuffer buffer;
  const std::string_view text = formatIsoDate(day, buffer);
  boost::shared_lock<boost::shared_mutex> lock(m_calendarLock);
  // Inside the loaded range the calendar decides, unlisted weekdays included.
  if (!m_setTradeDate.empty() && text <= m_strLatestTradeDate) {
    return m_setTradeDate.find(text) != m_setTradeDate.end();
  }
  return !isWeekend(day);
}

date SCalcOverdue::getFirstBankruptDay(const std::string& tradeDate) const {
  if (tradeDate.size() == 8) return parseCompactDate(tradeDate);
  return boost::gregorian::day_clock::local_day();
}

date SCalcOverdue::getExpireBankruptDay(const date& day, int term) const {
  if (term <= 0) return day;
  date expiry = day + days(term);
  while (!isWorkingDay(expiry)) expiry += days(1);
  return expiry;
}

date SCalcOverdue::getFirstDeliveryDay(const date& day) const {
  date settlement = day + days(1);
  while (!isWorkingDay(settlement)) settlement += days(1);
  return settlement;
}

date SCalcOverdue::getExpireDeliveryDay(const date& day) const {
  return getFirstDeliveryDay(day);
}

}  // namespace ttservice
