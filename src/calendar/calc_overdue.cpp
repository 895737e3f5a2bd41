#include "ttservice/calc_overdue.h"

#include <utility>

#include <boost/thread/locks.hpp>

#include "calendar/repo_term.h"

namespace ttservice {

SCalcOverdue::SCalcOverdue() : m_bInitialized(false) {}

SCalcOverdue::~SCalcOverdue() = default;

void SCalcOverdue::initDateInfo(TradeDateInfoMap dateInfo) {
  boost::unique_lock<boost::shared_mutex> lock(m_calendarLock);
  if (m_bInitialized) return;
  onMarketTradeDate(dateInfo);
  m_bInitialized = true;
}

void SCalcOverdue::onMarketTradeDate(const TradeDateInfoMap& dateInfo) {
  // Built aside and swapped in, so a failure half-way leaves the calendar as it was.
  std::set<std::string, std::less<>> tradeDates;
  std::string latest = m_strLatestTradeDate;
  for (const auto& entry : dateInfo) {
    const boost::shared_ptr<CMarketTradeDateInfo>& info = entry.second;
    if (!info || !info->isTradeDateSet()) continue;
    const std::string& text = info->getTradeDate();
    tradeDates.insert(text);
    if (text > latest) latest = text;
  }
  m_setTradeDate.swap(tradeDates);
  m_strLatestTradeDate.swap(latest);
}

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
