#include "fixed_data_center.h"

#include <boost/make_shared.hpp>

namespace ttservice {
namespace {

// The detail with room behind it: the next allocation's reference count
// cannot land on a cache line this detail's fields are read from.
struct SpacedDetail {
  InstrumentDetail detail;
  char spacer[128] = {};
};

}  // namespace

boost::shared_ptr<InstrumentDetail> FixedDataCenter::add(const std::string& market, const std::string& code) {
  const auto block = boost::make_shared<SpacedDetail>();
  boost::shared_ptr<InstrumentDetail> detail(block, &block->detail);  // shares the block's one count
  detail->market = market;
  detail->code = code;
  details_[{market, code}] = detail;
  return detail;
}

boost::shared_ptr<InstrumentDetail> FixedDataCenter::getInstrumentDetail(std::string market, std::string code) {
  const auto found = details_.find(std::pair<std::string_view, std::string_view>(market, code));
  return found != details_.end() ? found->second : boost::shared_ptr<InstrumentDetail>();
}

}  // namespace ttservice
