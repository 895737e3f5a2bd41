#ifndef TTSERVICE_I_CALCULATOR_H_
#define TTSERVICE_I_CALCULATOR_H_

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"
#include "ttutils/tt_error.h"

namespace ttservice {

class IData;
class CAccountInfo;

// The trading calculator: price steps and limits, volume rules, amounts and
// fees, margins, profit and loss of positions, account sums, credit figures
// and order checks. `operation` is an EOperationType value; amounts are in
// the instrument's currency. Unknown instruments answer 0, false or empty.
// Registered with TraderCenter::setCalculator from a shared pointer to the
// concrete object (there is no virtual destructor). Copyable.
class TTSERVICE_EXPORT ICalculator {
 public:
  using DataList = std::vector<boost::shared_ptr<IData>>;
  using AccountPtr = boost::shared_ptr<CAccountInfo>;
  using DataPtr = boost::shared_ptr<IData>;

  // --- Prices -------------------------------------------------------------
  // The minimum price step.
  virtual double getTickSize(std::string market, std::string code) = 0;
  // `price` rounded to the nearest price step.
  virtual double roundPrice(std::string market, std::string code, double price) = 0;
  // Number of decimals prices are shown with.
  virtual int getPricePrecision(std::string market, std::string code) = 0;
  // The day's upper price limit.
  virtual double getUpperLimit(std::string market, std::string code) = 0;
  // The day's lower price limit.
  virtual double getLowerLimit(std::string market, std::string code) = 0;
  // True when `price` lies on a step and within the day's limits.
  virtual bool isPriceValid(std::string market, std::string code, double price) = 0;
  // The price a market order of `operation` would be valued at.
  virtual double getMarketPrice(std::string market, std::string code, int operation) = 0;
  // The price positions are valued at (last price, else previous close).
  virtual double getCalcPrice(std::string market, std::string code) = 0;

  // --- Volumes ------------------------------------------------------------
  // Units of the underlying per contract (1 for securities).
  virtual int getVolumeMultiple(std::string market, std::string code) = 0;
  // Largest volume one order of `operation` may carry.
  virtual std::int64_t getMaxOrderVolume(std::string market, std::string code, int operation) = 0;
  // Smallest volume one order of `operation` may carry.
  virtual std::int64_t getMinOrderVolume(std::string market, std::string code, int operation) = 0;
  // `volume` rounded down to what an order of `operation` may carry.
  virtual std::int64_t roundVolume(std::string market, std::string code, int operation, std::int64_t volume) = 0;
  // True when an order of `operation` may carry `volume`.
  virtual bool isVolumeValid(std::string market, std::string code, int operation, std::int64_t volume) = 0;
  // Largest volume the account can afford or hold for `operation` at `price`.
  virtual std::int64_t calcMaxAvailableVolume(AccountPtr account, std::string market, std::string code, int operation,
                                              double price) = 0;

  // --- Amounts and fees ---------------------------------------------------
  // Price times volume times multiple.
  virtual double calcOrderAmount(std::string market, std::string code, double price, std::int64_t volume) = 0;
  // Broker commission of a trade.
  virtual double calcCommission(AccountPtr account, std::string market, std::string code, int operation, double price,
                                std::int64_t volume) = 0;
  // Stamp tax of a trade.
  virtual double calcStampTax(AccountPtr account, std::string market, std::string code, int operation, double price,
                              std::int64_t volume) = 0;
  // Transfer fee of a trade.
  virtual double calcTransferFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                                 std::int64_t volume) = 0;
  // Exchange trading fee of a trade.
  virtual double calcTradeFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                              std::int64_t volume) = 0;
  // Any other fee of a trade.
  virtual double calcOtherFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                              std::int64_t volume) = 0;
  // Sum of every fee of a trade.
  virtual double calcTotalFee(AccountPtr account, std::string market, std::string code, int operation, double price,
                              std::int64_t volume) = 0;
  // Fund an order freezes while it works.
  virtual double calcFrozenAmount(AccountPtr account, DataPtr order) = 0;
  // Gross amount of a deal.
  virtual double calcDealAmount(DataPtr deal) = 0;
  // Amount of a deal after fees, signed by direction.
  virtual double calcNetAmount(DataPtr deal) = 0;

  // --- Margin -------------------------------------------------------------
  // Margin an opening trade needs.
  virtual double calcMargin(AccountPtr account, std::string market, std::string code, int operation, double price,
                            std::int64_t volume) = 0;
  // Margin a position occupies.
  virtual double calcPositionMargin(AccountPtr account, DataPtr position) = 0;
  // Maintenance margin of `volume` held.
  virtual double calcMaintenanceMargin(AccountPtr account, std::string market, std::string code,
                                       std::int64_t volume) = 0;
  // Margin occupied over net asset.
  virtual double calcMarginRatio(AccountPtr account) = 0;
  // Margin the account can still commit.
  virtual double calcAvailableMargin(AccountPtr account) = 0;
  // Margin frozen by working orders.
  virtual double calcFrozenMargin(AccountPtr account) = 0;
  // Risk degree: margin occupied over equity.
  virtual double calcRiskDegree(AccountPtr account) = 0;

  // --- Positions ----------------------------------------------------------
  // Unrealised profit of a position at `price`.
  virtual double calcFloatProfit(DataPtr position, double price) = 0;
  // Realised profit of closing part of a position by a deal.
  virtual double calcCloseProfit(DataPtr position, DataPtr deal) = 0;
  // Cost of a position, fees included.
  virtual double calcPositionCost(DataPtr position) = 0;
  // Market value of a position at `price`.
  virtual double calcPositionValue(DataPtr position, double price) = 0;
  // Average opening price of a position.
  virtual double calcOpenAveragePrice(DataPtr position) = 0;
  // Average holding price (cost spread over what is still held).
  virtual double calcHoldAveragePrice(DataPtr position) = 0;
  // Profit of the position since the previous close, at `price`.
  virtual double calcTodayProfit(DataPtr position, double price) = 0;
  // Unrealised profit over cost, at `price`.
  virtual double calcProfitRatio(DataPtr position, double price) = 0;
  // Price at which closing the position makes neither profit nor loss.
  virtual double calcBreakEvenPrice(DataPtr position) = 0;

  // --- Accounts -----------------------------------------------------------
  // Fund plus market value.
  virtual double calcTotalAsset(AccountPtr account) = 0;
  // Market value of every position.
  virtual double calcMarketValue(AccountPtr account) = 0;
  // Fund available for new orders.
  virtual double calcAvailableFund(AccountPtr account) = 0;
  // Fund that can be withdrawn.
  virtual double calcFetchableFund(AccountPtr account) = 0;
  // Fund frozen by working orders.
  virtual double calcFrozenFund(AccountPtr account) = 0;
  // Total asset less liabilities.
  virtual double calcNetAsset(AccountPtr account) = 0;
  // Realised plus unrealised profit of the day.
  virtual double calcTotalProfit(AccountPtr account) = 0;
  // Unrealised profit of every position.
  virtual double calcAccountPositionProfit(AccountPtr account) = 0;

  // --- Credit -------------------------------------------------------------
  // Collateral value of `volume` held.
  virtual double calcCollateralValue(AccountPtr account, std::string market, std::string code, std::int64_t volume) = 0;
  // Maintenance guarantee ratio of a credit account.
  virtual double calcMaintainRatio(AccountPtr account) = 0;
  // Credit still available to a credit account.
  virtual double calcCreditLimit(AccountPtr account) = 0;
  // Interest of a financing contract up to `date` (yyyymmdd).
  virtual double calcFinancingInterest(AccountPtr account, DataPtr contract, std::string date) = 0;
  // Fee of a securities-lending contract up to `date` (yyyymmdd).
  virtual double calcSecuritiesLendingFee(AccountPtr account, DataPtr contract, std::string date) = 0;

  // --- Orders -------------------------------------------------------------
  // Checks an order against prices, volumes and the account; success when it may go.
  virtual TTError checkOrder(AccountPtr account, DataPtr order) = 0;
  // The price the order will be sent at.
  virtual double calcOrderPrice(AccountPtr account, DataPtr order) = 0;
  // The volume the order will be sent with.
  virtual std::int64_t calcOrderVolume(AccountPtr account, DataPtr order) = 0;
  // Splits an order into orders of at most `maxVolume` each.
  virtual DataList splitOrder(AccountPtr account, DataPtr order, std::int64_t maxVolume) = 0;
  // Merges orders of one instrument and operation into one, or empty.
  virtual DataPtr mergeOrders(DataList orders) = 0;
};

}  // namespace ttservice

#endif  // TTSERVICE_I_CALCULATOR_H_
