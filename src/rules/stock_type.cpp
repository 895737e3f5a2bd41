#include "ttservice/stock_type.h"

#include <cstdint>

#include "registry/registered_services.h"
#include "rules/lent_detail.h"
#include "rules/record_answers.h"
#include "rules/stock_type_table.h"
#include "ttservice/i_data_center.h"
#include "ttservice/i_primitive.h"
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

std::vector<int> stockTypesOf(const std::string& market, const std::string& code, const std::string& name) {
  std::vector<int> types;
  stockTypesOf(market, code, name, types);
  return types;
}

}  // namespace ttservice
