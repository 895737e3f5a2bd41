#ifndef TTSERVICE_I_ACCOUNT_STAT_CALCULATOR_H_
#define TTSERVICE_I_ACCOUNT_STAT_CALCULATOR_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"

namespace ttservice {

class IData;
class CAccountInfo;

// Account statistics: sums of asset, market value and profit over an account
// or a set of accounts. Registered with TraderCenter::setAccountStatCalc from
// a shared pointer to the concrete object (there is no virtual destructor).
// Copyable.
class TTSERVICE_EXPORT IAccountStatCalculator {
 public:
  // The statistics record of one account, or empty.
  virtual boost::shared_ptr<IData> calcAccountStat(boost::shared_ptr<CAccountInfo> account) = 0;
  // One statistics record summing the given accounts, or empty.
  virtual boost::shared_ptr<IData> calcAccountsStat(std::vector<boost::shared_ptr<CAccountInfo>> accounts) = 0;
  // Recomputes the cached statistics of an account after its data changed.
  virtual void refreshAccountStat(boost::shared_ptr<CAccountInfo> account) = 0;
};

}  // namespace ttservice

#endif  // TTSERVICE_I_ACCOUNT_STAT_CALCULATOR_H_
