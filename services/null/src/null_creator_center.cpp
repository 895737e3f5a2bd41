#include "ttservices/null_creator_center.h"

namespace ttservice {

boost::shared_ptr<IData> NullCreatorCenter::createData(int) { return {}; }
boost::shared_ptr<CAccountInfo> NullCreatorCenter::createAccount(int) { return {}; }

}  // namespace ttservice
