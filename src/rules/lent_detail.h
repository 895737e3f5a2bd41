#ifndef TTSERVICE_SRC_RULES_LENT_DETAIL_H_
#define TTSERVICE_SRC_RULES_LENT_DETAIL_H_

#include <string>
#include <type_traits>

#include <boost/shared_ptr.hpp>

#include "registry/registered_services.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/instrument_detail_lender.h"

namespace ttservice {

// Answers `use(detail)` with the detail of (market, code) from the pinned
// services' data centre, null when there is none or it holds none. A data
// centre that lends details lends it for the call, so no shared count is
// touched; any other is asked through the contract, and the pointer it
// returns is held until `use` returns.
template <typename Use>
auto withInstrumentDetail(const ServiceSnapshot& services, const std::string& market, const std::string& code,
                          Use&& use) -> std::invoke_result_t<Use&, const InstrumentDetail*> {
  using Answer = std::invoke_result_t<Use&, const InstrumentDetail*>;
  if (services.detailLender != nullptr) {
    struct Call {
      Use& use;
      Answer answer;
    } call{use, Answer()};
    services.detailLender->lendDetail(
        market, code,
        [](const InstrumentDetail* detail, void* context) {
          Call& lent = *static_cast<Call*>(context);
          lent.answer = lent.use(detail);
        },
        &call);
    return call.answer;
  }
  if (services.dataCenter == nullptr) return use(nullptr);
  const boost::shared_ptr<InstrumentDetail> held = services.dataCenter->getInstrumentDetail(market, code);
  return use(held.get());
}

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_LENT_DETAIL_H_
