#include "ttservices/null_calculator.h"

#include "not_implemented.h"

namespace ttservice {

double NullCalculator::getTickSize(std::string, std::string) { return {}; }
double NullCalculator::roundPrice(std::string, std::string, double) { return {}; }
int NullCalculator::getPricePrecision(std::string, std::string) { return {}; }
double NullCalculator::getUpperLimit(std::string, std::string) { return {}; }
double NullCalculator::getLowerLimit(std::string, std::string) { return {}; }
bool NullCalculator::isPriceValid(std::string, std::string, double) { return {}; }
double NullCalculator::getMarketPrice(std::string, std::string, int) { return {}; }
double NullCalculator::getCalcPrice(std::string, std::string) { return {}; }
int NullCalculator::getVolumeMultiple(std::string, std::string) { return {}; }
std::int64_t NullCalculator::getMaxOrderVolume(std::string, std::string, int) { return {}; }
std::int64_t NullCalculator::getMinOrderVolume(std::string, std::string, int) { return {}; }
std::int64_t NullCalculator::roundVolume(std::string, std::string, int, std::int64_t) { return {}; }
bool NullCalculator::isVolumeValid(std::string, std::string, int, std::int64_t) { return {}; }
std::int64_t NullCalculator::calcMaxAvailableVolume(AccountPtr, std::string, std::string, int, double) { return {}; }
double NullCalculator::calcOrderAmount(std::string, std::string, double, std::int64_t) { return {}; }
double NullCalculator::calcCommission(AccountPtr, std::string, std::string, int, double, std::int64_t) { return {}; }
double NullCalculator::calcStampTax(AccountPtr, std::string, std::string, int, double, std::int64_t) { return {}; }
double NullCalculator::calcTransferFee(AccountPtr, std::string, std::string, int, double, std::int64_t) { return {}; }
double NullCalculator::calcTradeFee(AccountPtr, std::string, std::string, int, double, std::int64_t) { return {}; }
double NullCalculator::calcOtherFee(AccountPtr, std::string, std::string, int, double, std::int64_t) { return {}; }
double NullCalculator::calcTotalFee(AccountPtr, std::string, std::string, int, double, std::int64_t) { return {}; }
double NullCalculator::calcFrozenAmount(AccountPtr, DataPtr) { return {}; }
double NullCalculator::calcDealAmount(DataPtr) { return {}; }
double NullCalculator::calcNetAmount(DataPtr) { return {}; }
double NullCalculator::calcMargin(AccountPtr, std::string, std::string, int, double, std::int64_t) { return {}; }
double NullCalculator::calcPositionMargin(AccountPtr, DataPtr) { return {}; }
double NullCalculator::calcMaintenanceMargin(AccountPtr, std::string, std::string, std::int64_t) { return {}; }
double NullCalculator::calcMarginRatio(AccountPtr) { return {}; }
double NullCalculator::calcAvailableMargin(AccountPtr) { return {}; }
double NullCalculator::calcFrozenMargin(AccountPtr) { return {}; }
double NullCalculator::calcRiskDegree(AccountPtr) { return {}; }
double NullCalculator::calcFloatProfit(DataPtr, double) { return {}; }
double NullCalculator::calcCloseProfit(DataPtr, DataPtr) { return {}; }
double NullCalculator::calcPositionCost(DataPtr) { return {}; }
double NullCalculator::calcPositionValue(DataPtr, double) { return {}; }
double NullCalculator::calcOpenAveragePrice(DataPtr) { return {}; }
double NullCalculator::calcHoldAveragePrice(DataPtr) { return {}; }
double NullCalculator::calcTodayProfit(DataPtr, double) { return {}; }
double NullCalculator::calcProfitRatio(DataPtr, double) { return {}; }
double NullCalculator::calcBreakEvenPrice(DataPtr) { return {}; }
double NullCalculator::calcTotalAsset(AccountPtr) { return {}; }
double NullCalculator::calcMarketValue(AccountPtr) { return {}; }
double NullCalculator::calcAvailableFund(AccountPtr) { return {}; }
double NullCalculator::calcFetchableFund(AccountPtr) { return {}; }
double NullCalculator::calcFrozenFund(AccountPtr) { return {}; }
double NullCalculator::calcNetAsset(AccountPtr) { return {}; }
double NullCalculator::calcTotalProfit(AccountPtr) { return {}; }
double NullCalculator::calcAccountPositionProfit(AccountPtr) { return {}; }
double NullCalculator::calcCollateralValue(AccountPtr, std::string, std::string, std::int64_t) { return {}; }
double NullCalculator::calcMaintainRatio(AccountPtr) { return {}; }
double NullCalculator::calcCreditLimit(AccountPtr) { return {}; }
double NullCalculator::calcFinancingInterest(AccountPtr, DataPtr, std::string) { return {}; }
double NullCalculator::calcSecuritiesLendingFee(AccountPtr, DataPtr, std::string) { return {}; }
TTError NullCalculator::checkOrder(AccountPtr, DataPtr) { return notImplemented("NullCalculator::checkOrder"); }
double NullCalculator::calcOrderPrice(AccountPtr, DataPtr) { return {}; }
std::int64_t NullCalculator::calcOrderVolume(AccountPtr, DataPtr) { return {}; }
NullCalculator::DataList NullCalculator::splitOrder(AccountPtr, DataPtr, std::int64_t) { return {}; }
NullCalculator::DataPtr NullCalculator::mergeOrders(DataList) { return {}; }

}  // namespace ttservice
