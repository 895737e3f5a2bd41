#ifndef TTSERVICE_SRC_RULES_UNIT_RULES_H_
#define TTSERVICE_SRC_RULES_UNIT_RULES_H_

// The rule lists of the trading units, each over a query Q that answers
// registry(N), registryUnder(N, market), stockType(n) (the public type asked
// with an empty name), marketIs(text), market() and detailTradeUnit(): the
// single calls ask each question of the registry as it comes, a record's
// rules asked together answer them from the record's answers. In each list
// the first row that holds gives the answer.

#include <string>

#include "rules/fixed_markets.h"
#include "ttservice/market_family.h"
#include "ttservice/trading_unit.h"

namespace ttservice {
namespace unit_rules {

constexpr FixedMarket SH = FixedMarket::SH;
constexpr FixedMarket SZ = FixedMarket::SZ;

template <typename Q>
bool isStockConnect(const Q& q) {
  return q.marketIs("HGT") || q.marketIs("SGT");
}

inline bool isPledgeOperation(EOperationType op) { return op == OPT_PLEDGE_IN || op == OPT_PLEDGE_OUT; }

// The instruments that are not traded in board lots on the home exchanges,
// in the order the board-lot rule asks them.
template <typename Q>
bool isOutsideBoardLot(const Q& q) {
  return q.registry(100016) || q.registryUnder(126, SH) || q.registryUnder(100017, SZ) || q.registryUnder(142, SH) ||
         q.marketIs("SHO") || q.registry(100004) || q.registry(100013) || q.registry(100024);
}

template <typename Q>
bool isCountedInPortions(const Q& q) {
  return q.registry(100013) || q.registry(100004) || q.registry(100024);
}

template <typename Q>
bool isCountedInPieces(const Q& q) {
  return q.registry(100016) || q.registryUnder(126, SH) || q.registryUnder(100017, SZ) || q.registryUnder(142, SH) ||
         q.marketIs("SHO") || q.registry(100018);
}

template <typename Q>
bool isCountedInLots(const Q& q) {
  const std::string& m = q.market();
  return isFutureMarket(m) || q.marketIs("SHGE") || isSGXGlobexMarket(m) || isForeignFutureMarket(m);
}

template <typename Q>
int tradeMinUnitRule(const Q& q, EOperationType op) {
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
  if (isStockMarket(q.market()) && !q.registry(157)) return 100;
  if (q.marketIs("NEEQ")) return 1000;
  if (isStockConnect(q)) return q.detailTradeUnit();  // "SHO" is not read from the detail here
  return 1;
}

template <typename Q>
int uiMinUnitRule(const Q& q, bool lotFlag) {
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
  if (isStockMarket(q.market()) && !q.registry(157) && lotFlag) return 100;
  if (q.marketIs("NEEQ") && lotFlag) return 1000;
  if (isStockConnect(q) || q.marketIs("SHO")) return q.detailTradeUnit();  // only here does "SHO" read it
  return 1;
}

template <typename Q>
int boardLotRule(const Q& q) {
  const bool homeSecurity = q.marketIs("SH") || q.marketIs("SZ") || q.registry(159);
  if (homeSecurity && !isOutsideBoardLot(q)) return 100;
  if (isStockConnect(q)) return q.detailTradeUnit();
  return 1;
}

template <typename Q>
const char* unitWordRule(const Q& q) {
  if (isCountedInPortions(q)) return kUnitWordPortion;
  if (isCountedInPieces(q)) return kUnitWordPiece;
  if (isCountedInLots(q)) return kUnitWordLot;
  return kUnitWordShare;
}

}  // namespace unit_rules
}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_UNIT_RULES_H_
