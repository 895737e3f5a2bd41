#include "ttservice/trading_unit.h"

#include <string>

#include "registry/registered_services.h"
#include "rules/empty_name.h"
#include "rules/fixed_markets.h"
#include "rules/lent_detail.h"
#include "rules/unit_rules.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/market_family.h"
#include "ttservice/stock_type.h"
#include "ttutils/loaded_generation.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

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

}  // namespace

// Each function is its rule list (rules/unit_rules.h).

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int getTradeMinUnit(std::string market, std::string code, EOperationType op) {
  return unit_rules::tradeMinUnitRule(UnitQuery(market, code), op);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int getUiMinUnit(std::string market, std::string code, bool lotFlag) {
  return unit_rules::uiMinUnitRule(UnitQuery(market, code), lotFlag);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int getStockTradeUnit(std::string market, std::string code) {
  return unit_rules::boardLotRule(UnitQuery(market, code));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
std::string getStockUnit(std::string market, std::string code) {
  return unit_rules::unitWordRule(UnitQuery(market, code));
}

}  // namespace ttservice
