// Working-day arithmetic of SCalcOverdue: which day is the first working day
// on or after a day, and the days a repo starts, ends and settles on.
//
// Inside the loaded range one binary search of the loaded days answers,
// however many holidays (or years) lie in between; after it the weekday rule
// moves a Saturday or a Sunday to Monday.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <vector>

#include <boost/thread/locks.hpp>

#include "calendar/date_text.h"
#include "ttservice/calc_overdue.h"
#include "ttutils/clock.h"

namespace ttservice {

using boost::gregorian::date;
using boost::gregorian::days;

namespace {

[[noreturn]] void throwBeyondLastDate() {
  throw std::out_of_range(
      "the working day lies beyond 9999-12-31, the last date the calculator can represent");
}

// `day` plus `count` days, refusing to step past the last representable date.
date checkedAdd(const date& day, int count) {
  if (day.is_special()) throwBeyondLastDate();
  const date last(boost::gregorian::max_date_time);
  if ((last - day).days() < count) throwBeyondLastDate();
  return day + days(count);
}

// The position of the first of `dayNumbers` (ascending) not before `day`: a
// lower_bound whose comparison becomes a conditional add, so the search has
// no branch to mispredict.
std::size_t firstNotBefore(const std::vector<date::date_int_type>& dayNumbers, date::date_int_type day) {
  if (dayNumbers.empty()) return 0;
  const date::date_int_type* base = dayNumbers.data();
  for (std::size_t count = dayNumbers.size(); count > 1; count -= count / 2) {
    base += base[count / 2] < day ? count / 2 : 0;
  }
  return static_cast<std::size_t>(base - dayNumbers.data()) + (*base < day ? 1 : 0);
}

// Today by the local clock, converted without the C library's zone lock.
date localToday() {
  int today = 0;
  int timeOfDay = 0;
  utils::d8_secondToDateTime(static_cast<std::int64_t>(std::time(nullptr)), today, timeOfDay);
  return date(static_cast<unsigned short>(today / 10000), static_cast<unsigned short>(today / 100 % 100),
              static_cast<unsigned short>(today % 100));
}

}  // namespace

bool SCalcOverdue::isWeekend(const date& day) const {
  const boost::gregorian::greg_weekday weekday = day.day_of_week();
  return weekday == boost::gregorian::Saturday || weekday == boost::gregorian::Sunday;
}

date SCalcOverdue::getFirstWorkingDay(const date& day) const {
  // After the one load nothing changes any more: no lock to share.
  if (m_bInitialized.load(std::memory_order_acquire)) return getFirstWorkingDayInCalendar(day);
  boost::shared_lock<boost::shared_mutex> lock(m_calendarLock);
  return getFirstWorkingDayInCalendar(day);
}

date SCalcOverdue::getFirstWorkingDayInCalendar(const date& day) const {
  if (day >= m_firstDayAfterCalendar) return getFirstWeekday(day);
  // Inside the range only loaded days are worked, unlisted weekdays included.
  const std::size_t found = firstNotBefore(m_vecTradeDay, day.day_number());
  if (found != m_vecTradeDay.size()) return date(m_vecTradeDay[found]);
  return getFirstWeekday(m_firstDayAfterCalendar);
}

date SCalcOverdue::getFirstWeekday(const date& day) const {
  if (day.is_special()) throwBeyondLastDate();
  if (!isWeekend(day)) return day;
  return checkedAdd(day, day.day_of_week() == boost::gregorian::Saturday ? 2 : 1);
}

date SCalcOverdue::getFirstBankruptDay(const std::string& tradeDate) const {
  if (tradeDate.size() == 8) return parseCompactDate(tradeDate);
  return localToday();
}

date SCalcOverdue::getExpireBankruptDay(const date& day, int term) const {
  if (term <= 0) return day;
  return getFirstWorkingDay(checkedAdd(day, term));
}

date SCalcOverdue::getFirstDeliveryDay(const date& day) const {
  return getFirstWorkingDay(checkedAdd(day, 1));
}

date SCalcOverdue::getExpireDeliveryDay(const date& day) const {
  return getFirstDeliveryDay(day);
}

}  // namespace ttservice
