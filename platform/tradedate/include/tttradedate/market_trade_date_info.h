#ifndef TTTRADEDATE_MARKET_TRADE_DATE_INFO_H_
#define TTTRADEDATE_MARKET_TRADE_DATE_INFO_H_

#include <string>

namespace ttservice {

// One trade date of one market. The date is a YYYY-MM-DD text; a record
// whose date is not set stands for "no trade date known" and is skipped by
// everything that builds a calendar from records.
class CMarketTradeDateInfo {
 public:
  // A record of no market with no trade date set.
  CMarketTradeDateInfo() = default;

  // A record of `market` whose trade date is set to `tradeDate`.
  CMarketTradeDateInfo(std::string market, std::string tradeDate);

  // The market code the date belongs to ("SH", "SZ", ...).
  const std::string& getMarket() const { return m_strMarket; }
  void setMarket(const std::string& market) { m_strMarket = market; }

  // The trade date text; meaningful only while isTradeDateSet() is true.
  const std::string& getTradeDate() const { return m_strTradeDate; }

  // True once a trade date has been given and not cleared since.
  bool isTradeDateSet() const { return m_bTradeDateSet; }

  // Sets the trade date and marks it set.
  void setTradeDate(const std::string& tradeDate);

  // Forgets the trade date and marks it not set.
  void clearTradeDate();

 private:
  std::string m_strMarket;
  std::string m_strTradeDate;
  bool m_bTradeDateSet = false;
};

}  // namespace ttservice

#endif  // TTTRADEDATE_MARKET_TRADE_DATE_INFO_H_
