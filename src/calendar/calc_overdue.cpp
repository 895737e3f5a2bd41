#include "ttservice/calc_overdue.h"

#include <set>
#include <utility>

#include <boost/thread/locks.hpp>

#include "calendar/date_text.h"
#include "calendar/repo_term.h"

namespace ttservice {

SCalcOverdue::SCalcOverdue()
    : m_bInitialized(false), m_firstDayAfterCalendar(boost::gregorian::min_date_time) {}

SCalcOverdue::~SCalcOverdue() = default;

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
void SCalcOverdue::initDateInfo(TradeDateInfoMap dateInfo) {
  boost::unique_lock<boost::shared_mutex> lock(m_calendarLock);
  if (m_bInitialized.load(std::memory_order_relaxed)) return;
  onMarketTradeDate(dateInfo);
  // Published last: a lookup that sees the flag sees the whole calendar.
  m_bInitialized.store(true, std::memory_order_release);
}

void SCalcOverdue::onMarketTradeDate(const TradeDateInfoMap& dateInfo) {
  // Built aside and swapped in, so a failure half-way leaves the calendar as it was.
  std::set<boost::gregorian::date> tradeDays;
  std::string latest = m_strLatestTradeDate;
  for (const auto& entry : dateInfo) {
    const boost::shared_ptr<CMarketTradeDateInfo>& info = entry.second;
    if (!info || !info->isTradeDateSet()) continue;
    const std::string& text = info->getTradeDate();
    // A text that names no day is never matched, but still widens the range.
    if (const auto day = parseIsoDate(text)) tradeDays.insert(*day);
    if (text > latest) latest = text;
  }
  std::vector<boost::gregorian::date::date_int_type> ordered;
  ordered.reserve(tradeDays.size());
  for (const boost::gregorian::date& day : tradeDays) ordered.push_back(day.day_number());
  const boost::gregorian::date firstDayAfter = firstDayWithTextAfter(latest);
  m_vecTradeDay.swap(ordered);
  m_strLatestTradeDate.swap(latest);
  m_firstDayAfterCalendar = firstDayAfter;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int SCalcOverdue::getCapOccupationDaysBycode(std::string market, std::string code, std::string tradeDate) {
  return getCapOccupationDays(repoTermOf(market, code), tradeDate);
}

int SCalcOverdue::getCapOccupationDays(int term, const std::string& tradeDate) const {
  if (term <= 0) return 0;
  const boost::gregorian::date trade = getFirstBankruptDay(tradeDate);
  const boost::gregorian::date expiry = getExpireBankruptDay(trade, term);
  const boost::gregorian::date firstSettlement = getFirstDeliveryDay(trade);
  const boost::gregorian::date returnSettlement = getExpireDeliveryDay(expiry);
  return static_cast<int>((returnSettlement - firstSettlement).days());
}

}  // namespace ttservice
