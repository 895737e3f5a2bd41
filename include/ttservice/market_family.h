#ifndef TTSERVICE_MARKET_FAMILY_H_
#define TTSERVICE_MARKET_FAMILY_H_

// Families of market codes, and the few tests that read a market code together
// with an instrument code. A market code is compared whole and case-sensitively
// with the listed codes: "SH " and "sh" are not "SH", and an unknown code is in
// no family. The market-only tests compare with literals and allocate nothing.
//
// Four futures exchanges have a short and a long spelling ("SF" / "SHFE").
// The general families take both; isCommodityFutureExchange and
// isFutureExchange take only the long one, as the stock types do.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace market_lists {

constexpr std::string_view kStock[] = {"SH", "SZ"};
constexpr std::string_view kSHFE[] = {"SF", "SHFE"};
constexpr std::string_view kDCE[] = {"DF", "DCE"};
constexpr std::string_view kCZCE[] = {"ZF", "CZCE"};
constexpr std::string_view kCFFEX[] = {"IF", "CFFEX"};
constexpr std::string_view kCommodityFuture[] = {"DF", "DCE", "ZF", "CZCE", "SF", "SHFE"};
constexpr std::string_view kFuture[] = {"DF", "DCE", "ZF", "CZCE", "SF", "SHFE", "IF", "CFFEX", "INE"};
constexpr std::string_view kCommodityFutureExchange[] = {"SHFE", "DCE", "CZCE"};
constexpr std::string_view kFutureExchange[] = {"CFFEX", "SHFE", "DCE", "CZCE", "INE"};
constexpr std::string_view kBank[] = {"YHJ", "BANK"};
constexpr std::string_view kUSStock[] = {"NASDAQ", "NYSE"};
constexpr std::string_view kSGXGlobex[] = {"SGX", "GLOBEX"};
constexpr std::string_view kOverseas[] = {"NASDAQ", "NYSE", "WP", "SGX", "GLOBEX"};
constexpr std::string_view kForeignFuture[] = {
    "WP",   "HKIF", "LME",      "NYMEX",    "CBOT",   "NYBOT", "TOCOM", "MYX", "CME",   "IPE",      "COMEX",
    "ASX",  "DGCX", "EUREX",    "EURONEXT", "HKFE",   "HKMEX", "KCBT",  "KRX", "LIFFE", "LIFFE-US", "MDEX",
    "MGEX", "MX",   "NYBOT-OS", "OSE",      "OSE-OS", "SGX-A", "SGX-B", "TSE", "WCE",   "YSWP"};

// True when `market` is `code`: the sizes first, then the bytes, so that a
// literal's few bytes are compared in place.
inline bool isMarketCode(const std::string& market, std::string_view code) { return std::string_view(market) == code; }

// True when `market` equals one of `codes`, compared in the listed order.
template <std::size_t N>
inline bool contains(const std::string_view (&codes)[N], const std::string& market) {
  for (const std::string_view code : codes) {
    if (isMarketCode(market, code)) return true;
  }
  return false;
}

}  // namespace market_lists

// Market-only families: true when the market code is one of the listed codes.
inline bool isSHMarket(const std::string& market) { return market_lists::isMarketCode(market, "SH"); }
inline bool isSZMarket(const std::string& market) { return market_lists::isMarketCode(market, "SZ"); }
inline bool isStockMarket(const std::string& market) { return market_lists::contains(market_lists::kStock, market); }
inline bool isSHFEMarket(const std::string& market) { return market_lists::contains(market_lists::kSHFE, market); }
inline bool isDCEMarket(const std::string& market) { return market_lists::contains(market_lists::kDCE, market); }
inline bool isCZCEMarket(const std::string& market) { return market_lists::contains(market_lists::kCZCE, market); }
inline bool isCFFEXMarket(const std::string& market) { return market_lists::contains(market_lists::kCFFEX, market); }
inline bool isINEMarket(const std::string& market) { return market_lists::isMarketCode(market, "INE"); }
inline bool isCommodityFutureMarket(const std::string& market) {
  return market_lists::contains(market_lists::kCommodityFuture, market);
}
inline bool isFutureMarket(const std::string& market) { return market_lists::contains(market_lists::kFuture, market); }
// Long spellings only.
inline bool isCommodityFutureExchange(const std::string& market) {
  return market_lists::contains(market_lists::kCommodityFutureExchange, market);
}
// Long spellings only.
inline bool isFutureExchange(const std::string& market) {
  return market_lists::contains(market_lists::kFutureExchange, market);
}
inline bool isStockOptionMarket(const std::string& market) { return market_lists::isMarketCode(market, "SHO"); }
inline bool isNEEQMarket(const std::string& market) { return market_lists::isMarketCode(market, "NEEQ"); }
inline bool isHGTMarket(const std::string& market) { return market_lists::isMarketCode(market, "HGT"); }
inline bool isSGTMarket(const std::string& market) { return market_lists::isMarketCode(market, "SGT"); }
inline bool isGoldMarket(const std::string& market) { return market_lists::isMarketCode(market, "SHGE"); }
inline bool isBankMarket(const std::string& market) { return market_lists::contains(market_lists::kBank, market); }
inline bool isOTCMarket(const std::string& market) { return market_lists::isMarketCode(market, "OTC"); }
inline bool isOFMarket(const std::string& market) { return market_lists::isMarketCode(market, "OF"); }
inline bool isUSStockMarket(const std::string& market) {
  return market_lists::contains(market_lists::kUSStock, market);
}
inline bool isSGXGlobexMarket(const std::string& market) {
  return market_lists::contains(market_lists::kSGXGlobex, market);
}
// "WP" is the one code that is both overseas and foreign futures.
inline bool isOverseasMarket(const std::string& market) {
  return market_lists::contains(market_lists::kOverseas, market);
}
// "SGX-A" and "SGX-B" belong here, "SGX" and "GLOBEX" do not.
inline bool isForeignFutureMarket(const std::string& market) {
  return market_lists::contains(market_lists::kForeignFuture, market);
}

// Gold exchange contracts: a deferred contract's code holds "(T+" (as in
// "Au(T+D)"); every other code of "SHGE" is a spot contract.
inline bool isGoldDeferredContract(const std::string& market, const std::string& code) {
  return isGoldMarket(market) && code.find("(T+") != std::string::npos;
}
inline bool isGoldSpotContract(const std::string& market, const std::string& code) {
  return isGoldMarket(market) && code.find("(T+") == std::string::npos;
}

namespace market_lists {

// A combination code of `exchange`: "S", "P", `third`, and an '&' anywhere.
inline bool isSPCombination(const std::string& market, const std::string& code, const char* exchange, char third) {
  return market == exchange && code.size() >= 3 && code[0] == 'S' && code[1] == 'P' && code[2] == third &&
         code.find('&') != std::string::npos;
}

}  // namespace market_lists

// Combination contracts, long exchange spellings only ("DF" and "ZF" give false).
inline bool isDCESPCombination(const std::string& market, const std::string& code) {
  return market_lists::isSPCombination(market, code, "DCE", ' ');
}
inline bool isDCESPCCombination(const std::string& market, const std::string& code) {
  return market_lists::isSPCombination(market, code, "DCE", 'C');
}
inline bool isCZCESPDCombination(const std::string& market, const std::string& code) {
  return market_lists::isSPCombination(market, code, "CZCE", 'D');
}

namespace market_lists {

// Fixed texts of the option markets, built once so that asking the registry
// allocates nothing.
inline const std::string& ZFO() {
  static const std::string text("ZFO");
  return text;
}
inline const std::string& DFO() {
  static const std::string text("DFO");
  return text;
}
inline const std::string& SFO() {
  static const std::string text("SFO");
  return text;
}
inline const std::string& IFO() {
  static const std::string text("IFO");
  return text;
}
inline const std::string& INE() {
  static const std::string text("INE");
  return text;
}

inline bool isRegisteredOption(int registryType, const std::string& optionMarket, const std::string& code) {
  return CSingletonT<StockTypeCenter>::instance()->isTypedOptionStock(registryType, optionMarket, code);
}

}  // namespace market_lists

// The futures exchanges with an option test of their own below.
constexpr std::size_t kFutureOptionExchanges = 5;

// Futures options, by instrument code alone: each asks the registry's option
// rules with a fixed registry type and option market; the caller's market
// plays no part.
inline bool isCZCEOptionCode(const std::string& code) {
  return market_lists::isRegisteredOption(100051, market_lists::ZFO(), code);
}
inline bool isDCEOptionCode(const std::string& code) {
  return market_lists::isRegisteredOption(100052, market_lists::DFO(), code);
}
inline bool isSHFEOptionCode(const std::string& code) {
  return market_lists::isRegisteredOption(100050, market_lists::SFO(), code);
}
inline bool isCFFEXOptionCode(const std::string& code) {
  return market_lists::isRegisteredOption(100053, market_lists::IFO(), code);
}
inline bool isINEOptionCode(const std::string& code) {
  return market_lists::isRegisteredOption(100058, market_lists::INE(), code);
}

namespace market_lists {

// The five questions above, in the order isFutureOptionCode asks them.
inline const StockTypeCenter::OptionQuestion* futureOptionQuestions() {
  static const StockTypeCenter::OptionQuestion questions[kFutureOptionExchanges] = {
      {100051, &ZFO()}, {100052, &DFO()}, {100050, &SFO()}, {100053, &IFO()}, {100058, &INE()}};
  return questions;
}

}  // namespace market_lists

// The five tests at once, each asked once: bit 0 isCZCEOptionCode, then
// DCE, SHFE, CFFEX and bit 4 isINEOptionCode.
inline std::uint32_t futureOptionCodeBits(const std::string& code) {
  return CSingletonT<StockTypeCenter>::instance()->typedOptionBits(market_lists::futureOptionQuestions(),
                                                                   kFutureOptionExchanges, code, false);
}

// Any of the five, asked ZFO, DFO, SFO, IFO, INE; the first true answer ends it.
inline bool isFutureOptionCode(const std::string& code) {
  return CSingletonT<StockTypeCenter>::instance()->typedOptionBits(market_lists::futureOptionQuestions(),
                                                                   kFutureOptionExchanges, code, true) != 0;
}

}  // namespace ttservice

#endif  // TTSERVICE_MARKET_FAMILY_H_
