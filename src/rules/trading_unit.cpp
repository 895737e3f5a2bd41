#include "ttservice/trading_unit.h"

#include <string>

#include "ttdatacenter/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/market_family.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

// Fixed market codes, made once so that the rules build no temporary text.
const std::string kSH("SH");
const std::string kSZ("SZ");
const std::string kSHO("SHO");
const std::string kNEEQ("NEEQ");
const std::string kHGT("HGT");
const std::string kSGT("SGT");
const std::string kSHGE("SHGE");
const std::string kNoName;

// The questions the unit rules ask about one instrument, each a single call.
class UnitQuery {
 public:
  UnitQuery(const std::string& market, const std::string& code) : market_(market), code_(code) {}

  // The stock-type registry, with the caller's market.
  bool registry(int registryType) const { return registryUnder(market_, registryType); }

  // The stock-type registry, with a fixed market in place of the caller's.
  bool registryUnder(const std::string& market, int registryType) const {
    return CSingletonT<StockTypeCenter>::instance()->isTypedStock(registryType, market, code_);
  }

  // The library's own public stock type, asked without a name.
  bool stockType(int type) const { return isTypedStock(type, market_, code_, kNoName); }

  bool marketIs(const std::string& market) const { return market_ == market; }

  const std::string& market() const { return market_; }

  // The instrument detail's trade unit; 1 without a data centre or a detail.
  int detailTradeUnit() const {
    const auto dataCenter = TraderCenter::instance()->getDataCenter();
    if (!dataCenter) return 1;
    const auto detail = dataCenter->getInstrumentDetail(market_, code_);
    return detail ? detail->tradeUnit : 1;
  }

 private:
  const std::string& market_;
  const std::string& code_;
};

bool isStockConnect(const UnitQuery& q) { return q.marketIs(kHGT) || q.marketIs(kSGT); }

bool isPledgeOperation(EOperationType op) { return op == OPT_PLEDGE_IN || op == OPT_PLEDGE_OUT; }

// The instruments that are not traded in board lots on the home exchanges,
// in the order the board-lot rule asks them.
bool isOutsideBoardLot(const UnitQuery& q) {
  return q.registry(100016) || q.registryUnder(kSH, 126) || q.registryUnder(kSZ, 100017) ||
         q.registryUnder(kSH, 142) || q.marketIs(kSHO) || q.registry(100004) || q.registry(100013) ||
         q.registry(100024);
}

bool isCountedInPortions(const UnitQuery& q) {
  return q.registry(100013) || q.registry(100004) || q.registry(100024);
}

bool isCountedInPieces(const UnitQuery& q) {
  return q.registry(100016) || q.registryUnder(kSH, 126) || q.registryUnder(kSZ, 100017) ||
         q.registryUnder(kSH, 142) || q.marketIs(kSHO) || q.registry(100018);
}

bool isCountedInLots(const UnitQuery& q) {
  const std::string& m = q.market();
  return isFutureMarket(m) || q.marketIs(kSHGE) || isSGXGlobexMarket(m) || isForeignFutureMarket(m);
}

}  // namespace

// Each function is its rule list: the first row that holds gives the answer.

int getTradeMinUnit(std::string market, std::string code, EOperationType op) {
  const UnitQuery q(market, code);
  if (q.registry(124)) return 10000;
  if (q.registryUnder(kSH, 126)) return 1000;
  if (q.registryUnder(kSZ, 100017)) return 10;
  if (q.registry(100016)) return q.marketIs(kSZ) && isPledgeOperation(op) ? 1 : 10;
  if (q.registry(142) || q.stockType(1117)) return 10;  // the interface list does not ask 1117
  if (q.registry(290)) return 500;
  if (q.marketIs(kSH) && q.stockType(1062)) return 1000;
  if (q.marketIs(kSZ) && q.stockType(1062)) return 500;
  if (q.registry(10040) || q.registry(167)) return 1;
  if (q.stockType(1172)) return 200;  // the interface list steps these by 1
  if (isStockMarket(market) && !q.registry(157)) return 100;
  if (q.marketIs(kNEEQ)) return 1000;
  if (isStockConnect(q)) return q.detailTradeUnit();  // "SHO" is not read from the detail here
  return 1;
}

int getUiMinUnit(std::string market, std::string code, bool lotFlag) {
  const UnitQuery q(market, code);
  if (q.registry(124)) return 10000;
  if (q.registryUnder(kSH, 126)) return 1000;
  if (q.registryUnder(kSZ, 100017)) return 10;
  if (q.registry(100016) && lotFlag) return 10;
  if (q.registry(142)) return 10;  // unlike the order list, stock type 1117 is not asked
  if (q.registry(290)) return 500;
  if (q.marketIs(kSH) && q.stockType(1062)) return 1000;
  if (q.marketIs(kSZ) && q.stockType(1062)) return 500;
  if (q.registry(10040) || q.registry(167)) return 1;
  if (q.stockType(1172)) return 1;  // the order list answers 200
  if (isStockMarket(market) && !q.registry(157) && lotFlag) return 100;
  if (q.marketIs(kNEEQ) && lotFlag) return 1000;
  if (isStockConnect(q) || q.marketIs(kSHO)) return q.detailTradeUnit();  // only here does "SHO" read it
  return 1;
}

int getStockTradeUnit(std::string market, std::string code) {
  const UnitQuery q(market, code);
  const bool homeSecurity = q.marketIs(kSH) || q.marketIs(kSZ) || q.registry(159);
  if (homeSecurity && !isOutsideBoardLot(q)) return 100;
  if (isStockConnect(q)) return q.detailTradeUnit();
  return 1;
}

std::string getStockUnit(std::string market, std::string code) {
  const UnitQuery q(market, code);
  if (isCountedInPortions(q)) return kUnitWordPortion;
  if (isCountedInPieces(q)) return kUnitWordPiece;
  if (isCountedInLots(q)) return kUnitWordLot;
  return kUnitWordShare;
}

}  // namespace ttservice
