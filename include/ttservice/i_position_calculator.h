#ifndef TTSERVICE_I_POSITION_CALCULATOR_H_
#define TTSERVICE_I_POSITION_CALCULATOR_H_

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"
#include "ttutils/tt_error.h"

namespace ttservice {

class IData;
class CAccountInfo;

// Position bookkeeping of accounts: builds positions from the day's start
// positions, orders and deals, and answers volumes, costs and close plans. A
// position is named by account, market, code and `direction` (long or short,
// the client's direction code). Unknown positions answer 0, false or empty.
// Not held by the registry; modules that need one own it. Copyable; there is
// no virtual destructor.
class TTSERVICE_EXPORT IPositionCalculator {
 public:
  using DataList = std::vector<boost::shared_ptr<IData>>;
  using AccountPtr = boost::shared_ptr<CAccountInfo>;
  using DataPtr = boost::shared_ptr<IData>;

  // --- Building -----------------------------------------------------------
  // Starts the account's book from the day's start positions.
  virtual void initPositions(AccountPtr account, DataList positions) = 0;
  // Books a new or changed order (freezes what it will close).
  virtual void onOrder(AccountPtr account, DataPtr order) = 0;
  // Books a deal.
  virtual void onDeal(AccountPtr account, DataPtr deal) = 0;
  // Books a cancellation (unfreezes what the order froze).
  virtual void onCancel(AccountPtr account, DataPtr order) = 0;
  // Rebuilds the account's book from the data centre.
  virtual void rebuild(AccountPtr account) = 0;
  // Forgets the account's book.
  virtual void clear(AccountPtr account) = 0;
  // Adds or replaces one position.
  virtual void addPosition(AccountPtr account, DataPtr position) = 0;
  // Forgets one instrument's positions.
  virtual void removePosition(AccountPtr account, std::string market, std::string code) = 0;

  // --- Lookup -------------------------------------------------------------
  // One position, or empty.
  virtual DataPtr getPosition(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Every position of the account.
  virtual DataList getPositions(AccountPtr account) = 0;
  // The account's positions in one market.
  virtual DataList getPositionsOfMarket(AccountPtr account, std::string market) = 0;
  // The long position of an instrument, or empty.
  virtual DataPtr getLongPosition(AccountPtr account, std::string market, std::string code) = 0;
  // The short position of an instrument, or empty.
  virtual DataPtr getShortPosition(AccountPtr account, std::string market, std::string code) = 0;
  // The account's combination positions.
  virtual DataList getCombinePositions(AccountPtr account) = 0;
  // The account's locked positions.
  virtual DataList getLockedPositions(AccountPtr account) = 0;
  // True when the account holds the instrument in either direction.
  virtual bool hasPosition(AccountPtr account, std::string market, std::string code) = 0;
  // Number of positions of the account.
  virtual int getPositionCount(AccountPtr account) = 0;

  // --- Volumes ------------------------------------------------------------
  // Everything held.
  virtual std::int64_t getTotalVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // What can be closed now.
  virtual std::int64_t getAvailableVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // What was opened today.
  virtual std::int64_t getTodayVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // What was held from before today.
  virtual std::int64_t getYesterdayVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // What working orders have frozen.
  virtual std::int64_t getFrozenVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Today's volume that can be closed now.
  virtual std::int64_t getTodayAvailableVolume(AccountPtr account, std::string market, std::string code,
                                               int direction) = 0;
  // Earlier volume that can be closed now.
  virtual std::int64_t getYesterdayAvailableVolume(AccountPtr account, std::string market, std::string code,
                                                   int direction) = 0;
  // What working close orders have frozen.
  virtual std::int64_t getCloseFrozenVolume(AccountPtr account, std::string market, std::string code,
                                            int direction) = 0;
  // What working open orders will add.
  virtual std::int64_t getOpenFrozenVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // What is locked (pledged or locked for covered writing).
  virtual std::int64_t getLockedVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // What is covered by locked underlying.
  virtual std::int64_t getCoveredVolume(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // What can be exercised.
  virtual std::int64_t getExercisableVolume(AccountPtr account, std::string market, std::string code,
                                            int direction) = 0;

  // --- Prices and amounts -------------------------------------------------
  // Average opening price.
  virtual double getOpenPrice(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Average holding price.
  virtual double getHoldPrice(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Opening cost.
  virtual double getOpenCost(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Holding cost.
  virtual double getHoldCost(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Market value at `price`.
  virtual double getPositionValue(AccountPtr account, std::string market, std::string code, int direction,
                                  double price) = 0;
  // Unrealised profit at `price`.
  virtual double getFloatProfit(AccountPtr account, std::string market, std::string code, int direction,
                                double price) = 0;
  // Realised profit of the day.
  virtual double getCloseProfit(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Margin occupied.
  virtual double getMargin(AccountPtr account, std::string market, std::string code, int direction) = 0;
  // Market value of every position of the account.
  virtual double getTotalMarketValue(AccountPtr account) = 0;
  // Unrealised profit of every position of the account.
  virtual double getTotalFloatProfit(AccountPtr account) = 0;

  // --- Closing ------------------------------------------------------------
  // How much of `wanted` can be closed now.
  virtual std::int64_t calcCloseVolume(AccountPtr account, std::string market, std::string code, int direction,
                                       std::int64_t wanted) = 0;
  // How much of `wanted` closes today's volume.
  virtual std::int64_t calcCloseTodayVolume(AccountPtr account, std::string market, std::string code, int direction,
                                            std::int64_t wanted) = 0;
  // How much of `wanted` closes earlier volume.
  virtual std::int64_t calcCloseYesterdayVolume(AccountPtr account, std::string market, std::string code, int direction,
                                                std::int64_t wanted) = 0;
  // The orders that close `volume`, split between today's and earlier volume.
  virtual DataList planClose(AccountPtr account, std::string market, std::string code, int direction,
                             std::int64_t volume) = 0;
  // True when `volume` can be closed now.
  virtual bool canClose(AccountPtr account, std::string market, std::string code, int direction,
                        std::int64_t volume) = 0;
  // Freezes `volume` for a close order about to be sent.
  virtual TTError freezeVolume(AccountPtr account, std::string market, std::string code, int direction,
                               std::int64_t volume) = 0;
  // Gives back volume that freezeVolume froze.
  virtual TTError unfreezeVolume(AccountPtr account, std::string market, std::string code, int direction,
                                 std::int64_t volume) = 0;
  // The close operation to send (close today or close earlier volume).
  virtual int getCloseOperation(AccountPtr account, std::string market, std::string code, int direction,
                                bool today) = 0;
};

}  // namespace ttservice

#endif  // TTSERVICE_I_POSITION_CALCULATOR_H_
