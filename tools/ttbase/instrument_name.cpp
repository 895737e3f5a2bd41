/*
 * Looks up an instrument's display name through the shared trader centre's data centre; a missing
 * data centre and an instrument without details both give the empty text, so a caller cannot tell
 * them apart.
 */
#include "instrument_name.h"

#include <boost/shared_ptr.hpp>

#include "ttdatacenter/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/trader_center.h"

namespace ttbase_tool {

std::string detailName(const std::string& market, const std::string& code) {
  boost::shared_ptr<ttservice::IDataCenter> dataCenter = ttservice::TraderCenter::instance()->getDataCenter();
  if (!dataCenter) return std::string();
  boost::shared_ptr<ttservice::InstrumentDetail> detail = dataCenter->getInstrumentDetail(market, code);
  return detail ? detail->name : std::string();
}

}  // namespace ttbase_tool
