/*
 * Gives IPositionCalculator a concrete class for use where positions are not tracked. It declares
 * no fields, so the positions, orders and deals reported to it change no later answer, and the
 * usual order of loading a book before asking it does not matter. The answers agree with one
 * another: no position is found, no volume is available and nothing can be closed. Freezing is the
 * exception to the quiet results, since a caller must not believe that volume was set aside.
 */
#ifndef TTSERVICES_NULL_POSITION_CALCULATOR_H_
#define TTSERVICES_NULL_POSITION_CALCULATOR_H_

#include "ttservice/i_position_calculator.h"

namespace ttservice {

// A position book that holds nothing: volumes and amounts are 0, lookups empty,
// and freezing answers a "not implemented" error.
class NullPositionCalculator : public IPositionCalculator {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~NullPositionCalculator() = default;

  // The list is dropped: loading three positions still leaves getPositionCount at 0.
  void initPositions(AccountPtr account, DataList positions) override;
  void onOrder(AccountPtr account, DataPtr order) override;
  // A deal does not move any volume, so a fill of 100 leaves getTotalVolume at 0.
  void onDeal(AccountPtr account, DataPtr deal) override;
  void onCancel(AccountPtr account, DataPtr order) override;
  // There are no recorded events to rebuild from, so the book is as empty after the call as before
  // it.
  void rebuild(AccountPtr account) override;
  void clear(AccountPtr account) override;
  void addPosition(AccountPtr account, DataPtr position) override;
  void removePosition(AccountPtr account, std::string market, std::string code) override;
  // The pointer is empty for either direction, so it must be tested before it is dereferenced.
  DataPtr getPosition(AccountPtr account, std::string market, std::string code, int direction) override;
  DataList getPositions(AccountPtr account) override;
  DataList getPositionsOfMarket(AccountPtr account, std::string market) override;
  DataPtr getLongPosition(AccountPtr account, std::string market, std::string code) override;
  DataPtr getShortPosition(AccountPtr account, std::string market, std::string code) override;
  DataList getCombinePositions(AccountPtr account) override;
  DataList getLockedPositions(AccountPtr account) override;
  // Agrees with getPosition: false, also for a position just passed to addPosition.
  bool hasPosition(AccountPtr account, std::string market, std::string code) override;
  int getPositionCount(AccountPtr account) override;
  // The 0 equals the sum of today's and yesterday's volume below, so a check of the total against
  // its parts holds.
  std::int64_t getTotalVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getAvailableVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getTodayVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getYesterdayVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getFrozenVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getTodayAvailableVolume(AccountPtr account, std::string market, std::string code,
                                       int direction) override;
  std::int64_t getYesterdayAvailableVolume(AccountPtr account, std::string market, std::string code,
                                           int direction) override;
  std::int64_t getCloseFrozenVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getOpenFrozenVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getLockedVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getCoveredVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  std::int64_t getExercisableVolume(AccountPtr account, std::string market, std::string code, int direction) override;
  // Not a real cost: a profit worked out by the caller as (12.0 - 0) * volume would count the
  // whole price as gain.
  double getOpenPrice(AccountPtr account, std::string market, std::string code, int direction) override;
  double getHoldPrice(AccountPtr account, std::string market, std::string code, int direction) override;
  double getOpenCost(AccountPtr account, std::string market, std::string code, int direction) override;
  double getHoldCost(AccountPtr account, std::string market, std::string code, int direction) override;
  // The price is supplied by the caller, yet it has no effect, as there is no volume to value.
  double getPositionValue(AccountPtr account, std::string market, std::string code, int direction,
                          double price) override;
  double getFloatProfit(AccountPtr account, std::string market, std::string code, int direction, double price) override;
  double getCloseProfit(AccountPtr account, std::string market, std::string code, int direction) override;
  double getMargin(AccountPtr account, std::string market, std::string code, int direction) override;
  double getTotalMarketValue(AccountPtr account) override;
  double getTotalFloatProfit(AccountPtr account) override;
  // The wanted volume is not passed through: asking for 500 gives 0, so nothing may be closed.
  std::int64_t calcCloseVolume(AccountPtr account, std::string market, std::string code, int direction,
                               std::int64_t wanted) override;
  std::int64_t calcCloseTodayVolume(AccountPtr account, std::string market, std::string code, int direction,
                                    std::int64_t wanted) override;
  std::int64_t calcCloseYesterdayVolume(AccountPtr account, std::string market, std::string code, int direction,
                                        std::int64_t wanted) override;
  // An empty plan means that no closing order is to be sent, not that one order for the full
  // volume will do.
  DataList planClose(AccountPtr account, std::string market, std::string code, int direction,
                     std::int64_t volume) override;
  // False for each volume, 0 included, in line with the empty plan from planClose.
  bool canClose(AccountPtr account, std::string market, std::string code, int direction, std::int64_t volume) override;
  // Must stay an error: after a success the caller would send a closing order for volume that
  // nothing had reserved.
  TTError freezeVolume(AccountPtr account, std::string market, std::string code, int direction,
                       std::int64_t volume) override;
  // Returns an error object as freezeVolume does, so a caller that releases volume should look at
  // the result too.
  TTError unfreezeVolume(AccountPtr account, std::string market, std::string code, int direction,
                         std::int64_t volume) override;
  // A bare int has no room for an error, so ask canClose first and use this only when that is
  // true.
  int getCloseOperation(AccountPtr account, std::string market, std::string code, int direction, bool today) override;
};

}  // namespace ttservice

#endif  // TTSERVICES_NULL_POSITION_CALCULATOR_H_
