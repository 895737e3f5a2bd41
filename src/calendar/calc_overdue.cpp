#include "ttservice/calc_overdue.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "calendar/calendar_from_records.h"
#include "calendar/calendar_sharing.h"
#include "calendar/date_text.h"
#include "calendar/occupation_days.h"
#include "calendar/published_calendar.h"
#include "calendar/repo_term.h"
#include "ttservice/calendar_date.h"

namespace ttservice {

struct SCalcOverdue::Impl {
  PublishedCalendar calendar{toStdShared(TradeCalendar::empty()), LoadedGeneration::kCalculatorCalendar};
  std::mutex loadLock;         // makes initDateInfo's first-call test and its load one step
  bool calendarGiven = false;  // by initDateInfo or setTradeCalendar; guarded by loadLock
};

namespace {

// The day of an eight-character YYYYMMDD text, with the date library's
// exceptions for a text that is not one; today by the platform clock for a
// text of any other length.
CalendarDay tradeDayOf(const std::string& tradeDate) {
  if (tradeDate.size() == 8) {
    const boost::gregorian::date day = parseCompactDate(tradeDate);
    // The date library holds the same days as CalendarDay.
    return *CalendarDay::fromCivil(day.year(), day.month(), day.day());
  }
  const std::optional<CalendarDay> today = todayDate();
  if (!today) throw std::out_of_range("the clock's moment has no local date");
  return *today;
}

}  // namespace

SCalcOverdue::SCalcOverdue() : m_impl(new Impl) {}

SCalcOverdue::~SCalcOverdue() = default;

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
void SCalcOverdue::initDateInfo(TradeDateInfoMap dateInfo) {
  std::lock_guard<std::mutex> lock(m_impl->loadLock);
  if (m_impl->calendarGiven) return;
  // Built aside, so a failure half-way leaves the calendar as it was.
  m_impl->calendar.publish(toStdShared(calendarFromRecords(dateInfo)));
  m_impl->calendarGiven = true;
}

void SCalcOverdue::setTradeCalendar(boost::shared_ptr<const TradeCalendar> calendar) {
  if (!calendar) calendar = TradeCalendar::empty();
  std::lock_guard<std::mutex> lock(m_impl->loadLock);
  m_impl->calendar.publish(toStdShared(std::move(calendar)));
  m_impl->calendarGiven = true;
}

void SCalcOverdue::followLoadedGeneration() {
  std::lock_guard<std::mutex> lock(m_impl->loadLock);
  m_impl->calendar.follow();
  m_impl->calendarGiven = true;
}

boost::shared_ptr<const TradeCalendar> SCalcOverdue::tradeCalendar() const {
  return toBoostShared(m_impl->calendar.current());
}

TradeCalendarPin SCalcOverdue::readTradeCalendar() const { return TradeCalendarPin(&m_impl->calendar); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int SCalcOverdue::getCapOccupationDaysBycode(std::string market, std::string code, std::string tradeDate) {
  const LoadedGenerationPin data = pinLoadedGeneration();  // the term and the days from one load
  const int term = repoTermOf(market, code);
  if (term <= 0) return 0;
  const CalendarDay tradeDay = tradeDayOf(tradeDate);
  return occupationDays(*m_impl->calendar.read(), tradeDay, term).count;
}

TradeCountAnswer SCalcOverdue::capOccupationDays(const std::string& market, const std::string& code,
                                                 CalendarDay tradeDay) const {
  const LoadedGenerationPin data = pinLoadedGeneration();  // the term and the days from one load
  const PublishedCalendar::Pin pin = m_impl->calendar.read();
  const TradeCalendar& calendar = *pin;
  const int term = repoTermOf(market, code);
  if (term <= 0) return {0, calendar.standing(tradeDay)};
  try {
    return occupationDays(calendar, tradeDay, term);
  } catch (const std::out_of_range&) {
    return {0, DayStanding::kOutside};  // a working day beyond 9999-12-31
  }
}

}  // namespace ttservice
