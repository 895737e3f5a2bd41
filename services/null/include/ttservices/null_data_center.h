/*
 * Gives IDataCenter a concrete class that can be used as it is or as a base for partial
 * implementations. It declares no fields, so a write has nowhere to go: a record passed to an add,
 * set or update operation is not found by the lookup that follows. Calls may therefore come in any
 * order with the same answers. A derived class that keeps one kind of record should override its
 * writers, lookups, lists and counts together, since those left out go on answering as if nothing
 * were held.
 */
#ifndef TTSERVICES_NULL_DATA_CENTER_H_
#define TTSERVICES_NULL_DATA_CENTER_H_

#include "ttservice/i_data_center.h"

namespace ttservice {

// A data centre that holds nothing: every lookup answers an empty result and
// every update is dropped. Derive from it to implement only what a module needs.
class NullDataCenter : public IDataCenter {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~NullDataCenter() = default;

  AccountList getAccountList() override;
  // Test the pointer before use; it is empty even for the key of an account just passed to
  // addAccount.
  boost::shared_ptr<CAccountInfo> getAccount(std::string accountKey) override;
  // The pointer arrives by value and is not kept, so the account lives only as long as its other
  // owners hold it.
  void addAccount(boost::shared_ptr<CAccountInfo> account) override;
  void removeAccount(std::string accountKey) override;
  // Stays false whatever setAccountStatus was given before.
  bool isAccountLoggedIn(std::string accountKey) override;
  void setAccountStatus(std::string accountKey, int status) override;
  int getAccountStatus(std::string accountKey) override;
  boost::shared_ptr<IData> getAccountData(boost::shared_ptr<CAccountInfo> account, int structId) override;
  // An empty list lets callers loop without a test, unlike the single-record lookup above, whose
  // pointer must be checked.
  DataList getAccountDataList(boost::shared_ptr<CAccountInfo> account, int structId) override;
  void updateAccountData(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> data) override;
  boost::shared_ptr<IData> getFund(boost::shared_ptr<CAccountInfo> account) override;
  void updateFund(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> fund) override;
  DataList getStockholders(boost::shared_ptr<CAccountInfo> account) override;
  boost::shared_ptr<IData> getStockholder(boost::shared_ptr<CAccountInfo> account, std::string market) override;
  DataList getOrders(boost::shared_ptr<CAccountInfo> account) override;
  boost::shared_ptr<IData> getOrder(boost::shared_ptr<CAccountInfo> account, std::string orderKey) override;
  // The order is dropped without a sign to the caller, as the operation returns nothing.
  void addOrder(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> order) override;
  void updateOrder(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> order) override;
  // A request that was just sent is not found either, so a caller waiting for its order to appear
  // here would wait for ever.
  boost::shared_ptr<IData> getOrderByRequestId(boost::shared_ptr<CAccountInfo> account,
                                               std::int64_t requestId) override;
  DataList getWorkingOrders(boost::shared_ptr<CAccountInfo> account) override;
  // A derived class that overrides getOrders must override this too, or the count stays 0 beside a
  // list that has entries.
  int getOrderCount(boost::shared_ptr<CAccountInfo> account) override;
  void clearOrders(boost::shared_ptr<CAccountInfo> account) override;
  DataList getDeals(boost::shared_ptr<CAccountInfo> account) override;
  DataList getDealsOfOrder(boost::shared_ptr<CAccountInfo> account, std::string orderKey) override;
  void addDeal(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> deal) override;
  int getDealCount(boost::shared_ptr<CAccountInfo> account) override;
  void clearDeals(boost::shared_ptr<CAccountInfo> account) override;
  DataList getPositions(boost::shared_ptr<CAccountInfo> account) override;
  boost::shared_ptr<IData> getPosition(boost::shared_ptr<CAccountInfo> account, std::string market,
                                       std::string code) override;
  void updatePosition(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> position) override;
  DataList getCombinePositions(boost::shared_ptr<CAccountInfo> account) override;
  void updateCombinePosition(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> position) override;
  DataList getLockPositions(boost::shared_ptr<CAccountInfo> account) override;
  int getPositionCount(boost::shared_ptr<CAccountInfo> account) override;
  void clearPositions(boost::shared_ptr<CAccountInfo> account) override;
  // An empty pointer means no detail is known; reading a field through it without a test is
  // undefined behaviour.
  boost::shared_ptr<InstrumentDetail> getInstrumentDetail(std::string market, std::string code) override;
  boost::shared_ptr<IData> getInstrument(std::string market, std::string code) override;
  DataList getInstrumentList(std::string market) override;
  TextList getInstrumentCodes(std::string market) override;
  std::string getInstrumentName(std::string market, std::string code) override;
  // Agrees with getInstrumentDetail: false, also straight after addInstrument or
  // setInstrumentDetail.
  bool hasInstrument(std::string market, std::string code) override;
  void addInstrument(boost::shared_ptr<IData> instrument) override;
  void setInstrumentDetail(std::string market, std::string code, boost::shared_ptr<InstrumentDetail> detail) override;
  // No rate is not the same as a rate of zero: the caller gets an empty pointer and has to choose
  // its own default.
  boost::shared_ptr<IData> getCommissionRate(boost::shared_ptr<CAccountInfo> account, std::string market,
                                             std::string code) override;
  void setCommissionRate(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> rate) override;
  boost::shared_ptr<IData> getMarginRate(boost::shared_ptr<CAccountInfo> account, std::string market,
                                         std::string code) override;
  void setMarginRate(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> rate) override;
  TextList getMarkets() override;
  DataList getExchanges() override;
  boost::shared_ptr<CPriceData> getPriceData(std::string market, std::string code) override;
  void updatePriceData(boost::shared_ptr<CPriceData> price) override;
  // A plain number cannot say "unknown", so the 0 here must not be taken for a traded price.
  double getLastPrice(std::string market, std::string code) override;
  double getPreClosePrice(std::string market, std::string code) override;
  double getUpperLimitPrice(std::string market, std::string code) override;
  double getLowerLimitPrice(std::string market, std::string code) override;
  // Empty even after setCurrentTradeDate, so it should be tested before it is parsed or compared
  // as a date.
  std::string getCurrentTradeDate() override;
  void setCurrentTradeDate(std::string date) override;
  // Empty, as MemoryDataCenter answers when it has no calendar or the date is malformed, so a
  // caller that handles those cases handles this one.
  std::string getPrevTradeDate(std::string date) override;
  std::string getNextTradeDate(std::string date) override;
  // False for each market and date, so a loop that steps day by day until it meets a trade date
  // needs a bound of its own.
  bool isTradeDate(std::string market, std::string date) override;
  TextList getTradeDates(std::string market) override;
  int getMarketTradeStatus(std::string market) override;
  void setMarketTradeStatus(std::string market, int status) override;
  DataList getTransferBanks(boost::shared_ptr<CAccountInfo> account) override;
  DataList getTransferSerials(boost::shared_ptr<CAccountInfo> account) override;
  // The 0 does not tell an empty bank account from one that is not known.
  double getBankAmount(boost::shared_ptr<CAccountInfo> account, std::string bankCode) override;
  std::string getSettlementInfo(boost::shared_ptr<CAccountInfo> account, std::string tradeDate) override;
  DataList getDeliveries(boost::shared_ptr<CAccountInfo> account) override;
  DataList getProducts() override;
  boost::shared_ptr<IData> getProduct(int productId) override;
  AccountList getAccountsOfProduct(int productId) override;
  DataList getInstitutions() override;
  boost::shared_ptr<IData> getUserData() override;
  DataList getIPOLuckyInfo(boost::shared_ptr<CAccountInfo> account) override;
  // One lookup for many kinds of record: structId picks the kind and key the record, and here no
  // pair finds anything.
  boost::shared_ptr<IData> getData(int structId, std::string key) override;
  DataList getDataList(int structId) override;
  void setData(boost::shared_ptr<IData> data) override;
  void removeData(int structId, std::string key) override;
  // There is nothing to clear, so it may be called at any time and any number of times; a derived
  // class that keeps records has to override it to empty them.
  void clearAll() override;
};

}  // namespace ttservice

#endif  // TTSERVICES_NULL_DATA_CENTER_H_
