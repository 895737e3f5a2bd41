#include "ttservices/null_account_stat_calculator.h"

namespace ttservice {

boost::shared_ptr<IData> NullAccountStatCalculator::calcAccountStat(boost::shared_ptr<CAccountInfo>) { return {}; }
boost::shared_ptr<IData> NullAccountStatCalculator::calcAccountsStat(std::vector<boost::shared_ptr<CAccountInfo>>) {
  return {};
}
void NullAccountStatCalculator::refreshAccountStat(boost::shared_ptr<CAccountInfo>) {}

}  // namespace ttservice
