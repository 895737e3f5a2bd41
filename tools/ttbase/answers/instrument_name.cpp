/*
 * Looks up an instrument's display name through the data centre registered with TraderCenter.
 * Without a data centre or a detail row the default DetailLookup comes back, so found separates a
 * missing row from an empty name.
 */
#include "answers/instrument_name.h"

#include <boost/shared_ptr.hpp>

#include "ttinstrument/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/trader_center.h"

namespace ttbase_tool {

DetailLookup lookupDetail(const std::string& market, const std::string& code) {
  DetailLookup lookup;
  boost::shared_ptr<ttservice::IDataCenter> dataCenter = ttservice::TraderCenter::instance()->getDataCenter();
  if (!dataCenter) return lookup;
  boost::shared_ptr<ttservice::InstrumentDetail> detail = dataCenter->getInstrumentDetail(market, code);
  if (!detail) return lookup;
  lookup.found = true;
  lookup.name = detail->name;
  return lookup;
}

}  // namespace ttbase_tool
