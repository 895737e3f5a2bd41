#include "tttradedate/market_trade_date_info.h"

#include <utility>

namespace ttservice {

CMarketTradeDateInfo::CMarketTradeDateInfo(std::string market, std::string tradeDate)
    : m_strMarket(std::move(market)), m_strTradeDate(std::move(tradeDate)), m_bTradeDateSet(true) {}

void CMarketTradeDateInfo::setTradeDate(const std::string& tradeDate) {
  m_strTradeDate = tradeDate;
  m_bTradeDateSet = true;
}

void CMarketTradeDateInfo::clearTradeDate() {
  m_strTradeDate.clear();
  m_bTradeDateSet = false;
}

}  // namespace ttservice
