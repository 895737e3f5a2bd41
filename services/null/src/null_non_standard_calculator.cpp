#include "ttservices/null_non_standard_calculator.h"

namespace ttservice {

bool NullNonStandardCalculator::isSupported(std::string, std::string) { return {}; }
double NullNonStandardCalculator::calcAccruedInterest(std::string, std::string, std::string) { return {}; }
double NullNonStandardCalculator::calcBondFullPrice(std::string, std::string, double, std::string) { return {}; }
double NullNonStandardCalculator::calcBondCleanPrice(std::string, std::string, double, std::string) { return {}; }
double NullNonStandardCalculator::calcBondYield(std::string, std::string, double, std::string) { return {}; }
double NullNonStandardCalculator::calcRepoInterest(std::string, std::string, double, double) { return {}; }
int NullNonStandardCalculator::calcRepoOccupationDays(std::string, std::string, std::string) { return {}; }
std::string NullNonStandardCalculator::calcRepoExpireDate(std::string, std::string, std::string) { return {}; }
double NullNonStandardCalculator::calcEtfCashComponent(std::string, std::string, std::int64_t) { return {}; }
std::int64_t NullNonStandardCalculator::calcEtfComponentVolume(std::string, std::string, std::string, std::int64_t) {
  return {};
}
double NullNonStandardCalculator::calcFundNetValue(std::string, std::string) { return {}; }
std::vector<boost::shared_ptr<IData>> NullNonStandardCalculator::calcStructuredFundSplit(std::string, std::string,
                                                                                         std::int64_t) {
  return {};
}
double NullNonStandardCalculator::calcOptionMargin(boost::shared_ptr<CAccountInfo>, std::string, std::string,
                                                   std::int64_t) {
  return {};
}
double NullNonStandardCalculator::calcOptionExerciseAmount(std::string, std::string, std::int64_t) { return {}; }
std::int64_t NullNonStandardCalculator::calcConvertibleShares(std::string, std::string, std::int64_t) { return {}; }
double NullNonStandardCalculator::calcConversionValue(std::string, std::string, double) { return {}; }

}  // namespace ttservice
