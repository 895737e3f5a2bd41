#include "ttservice/trading_unit.h"

#include <string>

#include "registry/registered_services.h"
#include "rules/empty_name.h"
#include "rules/fixed_markets.h"
#include "rules/lent_detail.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/market_family.h"
#include "ttservice/stock_type.h"
#include "ttutils/loaded_generation.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

constexpr FixedMarket SH = FixedMarket::SH;
constexpr FixedMarket SZ = FixedMarket::SZ;

// The questions the unit rules ask about one instrument, each a single call.
class UnitQuery {
 public:
  UnitQuery(const std::string& market, const std::string& code) : market_(market), code_(code) {}
  UnitQuery(const UnitQuery&) = delete;
  UnitQuery& operator=(const UnitQuery&) = delete;

  // The stock-type registry, with the caller's market.
  bool registry(int registryType) const { return ask(registryType, market_); }

  // The stock-type registry, with a fixed market in place of the caller's.
  bool registryUnder(int registryType, FixedMarket market) const { return ask(registryType, fixedMarketText(market)); }

  // The library's own public stock type, asked without a name.
  bool stockType(int type) const { return isTypedStock(type, market_, code_, emptyName()); }

  // Compares with a literal: no temporary text.
  bool marketIs(const char* market) const { return market_ == market; }

  const std::string& market() const { return market_; }

  // The instrument detail's trade unit; 1 without a data centre or a detail.
  int detailTradeUnit() const {
    const RegisteredServices::Pin services = RegisteredServices::pinned();
    return withInstrumentDetail(*services, market_, code_,
                                [](const InstrumentDetail* detail) { return detail ? detail->tradeUnit : 1; });
  }

 private:
  bool ask(int registryType, const std::string& market) const {
    return CSingletonT<StockTypeCenter>::instance()->isTypedStock(registryType, market, code_);
  }

  const LoadedGenerationPin data_ = pinLoadedGeneration();  // every answer of the call from one load
  const std::string& market_;
  const std::string& code_;
};

bool isStockConnect(const UnitQuery& q) { return q.marketIs("HGT") || q.marketIs("SGT"); }

bool isPledgeOperation(EOperationType op) { return op == OPT_PLEDGE_IN || op == OPT_PLEDGE_OUT; }

// The instruments that are not traded in board lots on the home exchanges,
// in the order the board-lot rule asks them.
bool isOutsideBoardLot(const UnitQuery& q) {
  return q.registry(100016) || q.registryUnder(126, SH) || q.registryUnder(100017, SZ) || q.registryUnder(142, SH) ||
         q.marketIs("SHO") || q.registry(100004) || q.registry(100013) || q.registry(100024);
}

bool isCountedInPortions(const UnitQuery& q) { return q.registry(100013) || q.registry(100004) || q.registry(100024); }

bool isCountedInPieces(const UnitQuery& q) {
  return q.registry(100016) || q.registryUnder(126, SH) || q.registryUnder(100017, SZ) || q.registryUnder(142, SH) ||
         q.marketIs("SHO") || q.registry(100018);
}

bool isCountedInLots(const UnitQuery& q) {
  const std::string& m = q.market();
  return isFutureMarket(m) || q.marketIs("SHGE") || isSGXGlobexMarket(m) || isForeignFutureMarket(m);
}

}  // namespace

// Each function is its rule list: the first row that holds gives the answer.

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int getTradeMinUnit(std::string market, std::string code, EOperationType op) {
  const UnitQuery q(market, code);
  if (q.registry(124)) return 10000;
  if (q.registryUnder(126, SH)) return 1000;
  if (q.registryUnder(100017, SZ)) return 10;
  if (q.registry(100016)) return q.marketIs("SZ") && isPledgeOperation(op) ? 1 : 10;
  if (q.registry(142) || q.stockType(1117)) return 10;  // the interface list does not ask 1117
  if (q.registry(290)) return 500;
  if (q.marketIs("SH") && q.stockType(1062)) return 1000;
  if (q.marketIs("SZ") && q.stockType(1062)) return 500;
  if (q.registry(10040) || q.registry(167)) return 1;
  if (q.stockType(1172)) return 200;  // the interface list steps these by 1
  if (isStockMarket(market) && !q.registry(157)) return 100;
  if (q.marketIs("NEEQ")) return 1000;
  if (isStockConnect(q)) return q.detailTradeUnit();  // "SHO" is not read from the detail here
  return 1;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int getUiMinUnit(std::string market, std::string code, bool lotFlag) {
  const UnitQuery q(market, code);
  if (q.registry(124)) return 10000;
  if (q.registryUnder(126, SH)) return 1000;
  if (q.registryUnder(100017, SZ)) return 10;
  if (q.registry(100016) && lotFlag) return 10;
  if (q.registry(142)) return 10;  // unlike the order list, stock type 1117 is not asked
  if (q.registry(290)) return 500;
  if (q.marketIs("SH") && q.stockType(1062)) return 1000;
  if (q.marketIs("SZ") && q.stockType(1062)) return 500;
  if (q.registry(10040) || q.registry(167)) return 1;
  if (q.stockType(1172)) return 1;  // the order list answers 200
  if (isStockMarket(market) && !q.registry(157) && lotFlag) return 100;
  if (q.marketIs("NEEQ") && lotFlag) return 1000;
  if (isStockConnect(q) || q.marketIs("SHO")) return q.detailTradeUnit();  // only here does "SHO" read it
  return 1;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int getStockTradeUnit(std::string market, std::string code) {
  const UnitQuery q(market, code);
  const bool homeSecurity = q.marketIs("SH") || q.marketIs("SZ") || q.registry(159);
  if (homeSecurity && !isOutsideBoardLot(q)) return 100;
  if (isStockConnect(q)) return q.detailTradeUnit();
  return 1;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
std::string getStockUnit(std::string market, std::string code) {
  const UnitQuery q(market, code);
  if (isCountedInPortions(q)) return kUnitWordPortion;
  if (isCountedInPieces(q)) return kUnitWordPiece;
  if (isCountedInLots(q)) return kUnitWordLot;
  return kUnitWordShare;
}

}  // namespace ttservice
