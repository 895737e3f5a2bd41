#include "ttservice/stock_type.h"

#include <cstdint>

#include "registry/registered_services.h"
#include "rules/lent_detail.h"
#include "rules/record_answers.h"
#include "rules/stock_type_table.h"
#include "rules/unit_rules.h"
#include "ttservice/i_data_center.h"
#include "ttservice/i_primitive.h"
#include "ttservice/record_rules.h"
#include "ttutils/clock.h"
#include "ttutils/loaded_generation.h"

namespace ttservice {
namespace {

// Step 2 of the frame: today's date yyyymmdd, from the registered primitive's
// clock or, with none registered, the local clock.
int fetchToday(const IPrimitive* primitive) {
  const std::int64_t seconds =
      primitive != nullptr ? primitive->getCurrentTime() : static_cast<std::int64_t>(utils::getTime());
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(seconds, date, time);
  return date;
}

// Steps 1 and 2 of the frame, then `evaluate(query)` over what they fetched.
// The services are borrowed from the registry's pinned snapshot; the detail
// is lent, or held by a shared pointer, until `evaluate` returns.
template <typename Evaluate>
void askAbout(const std::string& market, const std::string& code, const std::string& name, RecordAnswers* answers,
              Evaluate&& evaluate) {
  const LoadedGenerationPin data = pinLoadedGeneration();  // registry and details from one load
  const RegisteredServices::Pin services = RegisteredServices::pinned();
  withInstrumentDetail(*services, market, code, [&](const InstrumentDetail* detail) {
    const StockTypeQuery query{
        market, code, name, services->dataCenter.get(), detail, fetchToday(services->primitive.get()), answers};
    evaluate(query);
    return true;
  });
}

// The unit rules' questions answered from a record's query: its registry
// answers, its nested calls and its detail.
class RecordUnitQuery {
 public:
  explicit RecordUnitQuery(const StockTypeQuery& query) : query_(query) {}

  bool registry(int registryType) const { return query_.registry(registryType); }
  bool registryUnder(int registryType, FixedMarket market) const { return query_.registryUnder(registryType, market); }
  bool stockType(int type) const { return query_.nestedCall(type); }
  bool marketIs(const char* market) const { return query_.isMarket(market); }
  const std::string& market() const { return query_.market; }
  int detailTradeUnit() const { return query_.detail != nullptr ? query_.detail->tradeUnit : 1; }

 private:
  const StockTypeQuery& query_;
};

}  // namespace

bool isTypedStock(int type, const std::string& market, const std::string& code, const std::string& name) {
  // Steps 1 and 2 run for every call, whatever the type.
  bool answer = false;
  askAbout(market, code, name, nullptr,
           [&](const StockTypeQuery& query) { answer = evaluateStockTypeRule(type, query); });
  return answer;
}

void stockTypesOf(const std::string& market, const std::string& code, const std::string& name,
                  std::vector<int>& types) {
  types.clear();
  RecordAnswers answers;
  askAbout(market, code, name, &answers,
           [&](const StockTypeQuery& query) { evaluateEveryStockTypeRule(query, types); });
}

void recordRulesOf(const std::string& market, const std::string& code, const std::string* name, EOperationType op,
                   bool lotFlag, RecordRules& rules) {
  rules.types.clear();
  RecordAnswers answers;
  const LoadedGenerationPin data = pinLoadedGeneration();  // registry and details from one load
  const RegisteredServices::Pin services = RegisteredServices::pinned();
  withInstrumentDetail(*services, market, code, [&](const InstrumentDetail* detail) {
    rules.detailFound = detail != nullptr;
    rules.name = name != nullptr ? *name : detail != nullptr ? detail->name : std::string();
    const StockTypeQuery query{
        market, code, rules.name, services->dataCenter.get(), detail, fetchToday(services->primitive.get()), &answers};
    evaluateEveryStockTypeRule(query, rules.types);
    const RecordUnitQuery units(query);
    rules.tradeMinUnit = unit_rules::tradeMinUnitRule(units, op);
    rules.uiMinUnit = unit_rules::uiMinUnitRule(units, lotFlag);
    rules.boardLot = unit_rules::boardLotRule(units);
    rules.unitWord = unit_rules::unitWordRule(units);
    return true;
  });
}

std::vector<int> stockTypesOf(const std::string& market, const std::string& code, const std::string& name) {
  std::vector<int> types;
  stockTypesOf(market, code, name, types);
  return types;
}

}  // namespace ttservice
