#ifndef TTSERVICES_NULL_ACCOUNT_STAT_CALCULATOR_H_
#define TTSERVICES_NULL_ACCOUNT_STAT_CALCULATOR_H_

#include "ttservice/i_account_stat_calculator.h"

namespace ttservice {

// Account statistics that sum nothing: every statistic is an empty record.
class NullAccountStatCalculator : public IAccountStatCalculator {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~NullAccountStatCalculator() = default;

  boost::shared_ptr<IData> calcAccountStat(boost::shared_ptr<CAccountInfo> account) override;
  boost::shared_ptr<IData> calcAccountsStat(std::vector<boost::shared_ptr<CAccountInfo>> accounts) override;
  void refreshAccountStat(boost::shared_ptr<CAccountInfo> account) override;
};

}  // namespace ttservice

#endif  // TTSERVICES_NULL_ACCOUNT_STAT_CALCULATOR_H_
