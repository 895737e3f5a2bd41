#include "ttservices/null_position_calculator.h"

#include "not_implemented.h"

namespace ttservice {

void NullPositionCalculator::initPositions(AccountPtr, DataList) {}
void NullPositionCalculator::onOrder(AccountPtr, DataPtr) {}
void NullPositionCalculator::onDeal(AccountPtr, DataPtr) {}
void NullPositionCalculator::onCancel(AccountPtr, DataPtr) {}
void NullPositionCalculator::rebuild(AccountPtr) {}
void NullPositionCalculator::clear(AccountPtr) {}
void NullPositionCalculator::addPosition(AccountPtr, DataPtr) {}
void NullPositionCalculator::removePosition(AccountPtr, std::string, std::string) {}
NullPositionCalculator::DataPtr NullPositionCalculator::getPosition(AccountPtr, std::string, std::string, int) {
  return {};
}
NullPositionCalculator::DataList NullPositionCalculator::getPositions(AccountPtr) { return {}; }
NullPositionCalculator::DataList NullPositionCalculator::getPositionsOfMarket(AccountPtr, std::string) { return {}; }
NullPositionCalculator::DataPtr NullPositionCalculator::getLongPosition(AccountPtr, std::string, std::string) {
  return {};
}
NullPositionCalculator::DataPtr NullPositionCalculator::getShortPosition(AccountPtr, std::string, std::string) {
  return {};
}
NullPositionCalculator::DataList NullPositionCalculator::getCombinePositions(AccountPtr) { return {}; }
NullPositionCalculator::DataList NullPositionCalculator::getLockedPositions(AccountPtr) { return {}; }
bool NullPositionCalculator::hasPosition(AccountPtr, std::string, std::string) { return {}; }
int NullPositionCalculator::getPositionCount(AccountPtr) { return {}; }
std::int64_t NullPositionCalculator::getTotalVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getAvailableVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getTodayVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getYesterdayVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getFrozenVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getTodayAvailableVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getYesterdayAvailableVolume(AccountPtr, std::string, std::string, int) {
  return {};
}
std::int64_t NullPositionCalculator::getCloseFrozenVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getOpenFrozenVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getLockedVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getCoveredVolume(AccountPtr, std::string, std::string, int) { return {}; }
std::int64_t NullPositionCalculator::getExercisableVolume(AccountPtr, std::string, std::string, int) { return {}; }
double NullPositionCalculator::getOpenPrice(AccountPtr, std::string, std::string, int) { return {}; }
double NullPositionCalculator::getHoldPrice(AccountPtr, std::string, std::string, int) { return {}; }
double NullPositionCalculator::getOpenCost(AccountPtr, std::string, std::string, int) { return {}; }
double NullPositionCalculator::getHoldCost(AccountPtr, std::string, std::string, int) { return {}; }
double NullPositionCalculator::getPositionValue(AccountPtr, std::string, std::string, int, double) { return {}; }
double NullPositionCalculator::getFloatProfit(AccountPtr, std::string, std::string, int, double) { return {}; }
double NullPositionCalculator::getCloseProfit(AccountPtr, std::string, std::string, int) { return {}; }
double NullPositionCalculator::getMargin(AccountPtr, std::string, std::string, int) { return {}; }
double NullPositionCalculator::getTotalMarketValue(AccountPtr) { return {}; }
double NullPositionCalculator::getTotalFloatProfit(AccountPtr) { return {}; }
std::int64_t NullPositionCalculator::calcCloseVolume(AccountPtr, std::string, std::string, int, std::int64_t) {
  return {};
}
std::int64_t NullPositionCalculator::calcCloseTodayVolume(AccountPtr, std::string, std::string, int, std::int64_t) {
  return {};
}
std::int64_t NullPositionCalculator::calcCloseYesterdayVolume(AccountPtr, std::string, std::string, int, std::int64_t) {
  return {};
}
NullPositionCalculator::DataList NullPositionCalculator::planClose(AccountPtr, std::string, std::string, int,
                                                                   std::int64_t) {
  return {};
}
bool NullPositionCalculator::canClose(AccountPtr, std::string, std::string, int, std::int64_t) { return {}; }
TTError NullPositionCalculator::freezeVolume(AccountPtr, std::string, std::string, int, std::int64_t) {
  return notImplemented("NullPositionCalculator::freezeVolume");
}
TTError NullPositionCalculator::unfreezeVolume(AccountPtr, std::string, std::string, int, std::int64_t) {
  return notImplemented("NullPositionCalculator::unfreezeVolume");
}
int NullPositionCalculator::getCloseOperation(AccountPtr, std::string, std::string, int, bool) { return {}; }

}  // namespace ttservice
