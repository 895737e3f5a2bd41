/*
 * Gives ICalculator a concrete class that can be put wherever a calculator is required and no
 * calculation is wanted. It declares no fields, so one call leaves nothing in it for the next and
 * no order of calls is needed. Zero is an ordinary figure to a caller, so results used in
 * arithmetic give no sign that nothing was computed; the error from checkOrder does. Each
 * operation is marked override, so a signature changed in ICalculator stops compiling here until
 * it is changed to match.
 */
#ifndef TTSERVICES_NULL_CALCULATOR_H_
#define TTSERVICES_NULL_CALCULATOR_H_

#include "ttservice/i_calculator.h"

namespace ttservice {

// A calculator that computes nothing: figures are 0, tests false, lists empty;
// checkOrder answers a "not implemented" error rather than passing the order.
class NullCalculator : public ICalculator {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~NullCalculator() = default;

  // A tick of 0 must be tested before it is used as a divisor: in floating point 10.0 / 0.0 is
  // infinity, and 0.0 / 0.0 is NaN.
  double getTickSize(std::string market, std::string code) override;
  // The price is not passed through: 10.03 goes in and 0 comes out, so keep the original if it is
  // still needed.
  double roundPrice(std::string market, std::string code, double price) override;
  int getPricePrecision(std::string market, std::string code) override;
  // With both limits at 0, a check that price lies between them refuses 10.0 and accepts only 0.
  double getUpperLimit(std::string market, std::string code) override;
  double getLowerLimit(std::string market, std::string code) override;
  // False even for the 0 that roundPrice answers, so rounding first does not make a price valid
  // here.
  bool isPriceValid(std::string market, std::string code, double price) override;
  double getMarketPrice(std::string market, std::string code, int operation) override;
  double getCalcPrice(std::string market, std::string code) override;
  // As a factor, 0 wipes out the product: 10.0 * 300 * 0 is 0, whatever the price and volume.
  int getVolumeMultiple(std::string market, std::string code) override;
  std::int64_t getMaxOrderVolume(std::string market, std::string code, int operation) override;
  std::int64_t getMinOrderVolume(std::string market, std::string code, int operation) override;
  // Like roundPrice, this does not keep its input: a volume of 250 becomes 0.
  std::int64_t roundVolume(std::string market, std::string code, int operation, std::int64_t volume) override;
  bool isVolumeValid(std::string market, std::string code, int operation, std::int64_t volume) override;
  // The caller sees the same 0 as for an account that can afford nothing, so sizing an order by it
  // leads to no order.
  std::int64_t calcMaxAvailableVolume(AccountPtr account, std::string market, std::string code, int operation,
                                      double price) override;
  double calcOrderAmount(std::string market, std::string code, double price, std::int64_t volume) override;
  double calcCommission(AccountPtr account, std::string market, std::string code, int operation, double price,
                        std::int64_t volume) override;
  double calcStampTax(AccountPtr account, std::string market, std::string code, int operation, double price,
                      std::int64_t volume) override;
  double calcTransferFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                         std::int64_t volume) override;
  double calcTradeFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                      std::int64_t volume) override;
  double calcOtherFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                      std::int64_t volume) override;
  // Agrees with the single fees above, which are 0 as well, so a sum of the parts matches the
  // total.
  double calcTotalFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                      std::int64_t volume) override;
  double calcFrozenAmount(AccountPtr account, DataPtr order) override;
  double calcDealAmount(DataPtr deal) override;
  double calcNetAmount(DataPtr deal) override;
  double calcMargin(AccountPtr account, std::string market, std::string code, int operation, double price,
                    std::int64_t volume) override;
  double calcPositionMargin(AccountPtr account, DataPtr position) override;
  double calcMaintenanceMargin(AccountPtr account, std::string market, std::string code, std::int64_t volume) override;
  // A ratio of 0 may pass or fail a caller's threshold depending on which way the comparison runs;
  // it is not a measured level of risk.
  double calcMarginRatio(AccountPtr account) override;
  double calcAvailableMargin(AccountPtr account) override;
  double calcFrozenMargin(AccountPtr account) override;
  double calcRiskDegree(AccountPtr account) override;
  double calcFloatProfit(DataPtr position, double price) override;
  double calcCloseProfit(DataPtr position, DataPtr deal) override;
  double calcPositionCost(DataPtr position) override;
  double calcPositionValue(DataPtr position, double price) override;
  double calcOpenAveragePrice(DataPtr position) override;
  double calcHoldAveragePrice(DataPtr position) override;
  double calcTodayProfit(DataPtr position, double price) override;
  double calcProfitRatio(DataPtr position, double price) override;
  double calcBreakEvenPrice(DataPtr position) override;
  double calcTotalAsset(AccountPtr account) override;
  double calcMarketValue(AccountPtr account) override;
  double calcAvailableFund(AccountPtr account) override;
  double calcFetchableFund(AccountPtr account) override;
  double calcFrozenFund(AccountPtr account) override;
  double calcNetAsset(AccountPtr account) override;
  double calcTotalProfit(AccountPtr account) override;
  double calcAccountPositionProfit(AccountPtr account) override;
  double calcCollateralValue(AccountPtr account, std::string market, std::string code, std::int64_t volume) override;
  double calcMaintainRatio(AccountPtr account) override;
  double calcCreditLimit(AccountPtr account) override;
  double calcFinancingInterest(AccountPtr account, DataPtr contract, std::string date) override;
  double calcSecuritiesLendingFee(AccountPtr account, DataPtr contract, std::string date) override;
  // Must stay an error: a success here would let an order go on as if it had been checked.
  TTError checkOrder(AccountPtr account, DataPtr order) override;
  double calcOrderPrice(AccountPtr account, DataPtr order) override;
  std::int64_t calcOrderVolume(AccountPtr account, DataPtr order) override;
  // The list does not hold the original order as a single piece, so a caller that sends only the
  // pieces sends nothing.
  DataList splitOrder(AccountPtr account, DataPtr order, std::int64_t maxVolume) override;
  // The result is a pointer and must be tested before it is dereferenced.
  DataPtr mergeOrders(DataList orders) override;
};

}  // namespace ttservice

#endif  // TTSERVICES_NULL_CALCULATOR_H_
