#ifndef TTSERVICE_I_DATA_CENTER_H_
#define TTSERVICE_I_DATA_CENTER_H_

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "ttservice/export.h"
#include "ttutils/tt_error.h"

namespace ttservice {

class IData;
class CAccountInfo;
class CPriceData;
struct InstrumentDetail;

// The data centre: the client's in-memory store of accounts, orders, deals,
// positions, instruments, quotes and trade dates, filled by the gateways and
// read by every other module. A module implements it and registers it with
// TraderCenter::setDataCenter, handing over a shared pointer created from the
// concrete object (there is no virtual destructor).
//
// Texts travel by value. A lookup that finds nothing answers an empty
// pointer, an empty list, an empty text, false or 0.
//
// Besides its operations the data centre owns three signals through which it
// pushes records to interested modules. Slots are grouped by an int; groups
// are called in ascending order. Destroying the data centre disconnects every
// slot still connected.
class TTSERVICE_EXPORT IDataCenter {
 public:
  using DataList = std::vector<boost::shared_ptr<IData>>;
  using AccountList = std::vector<boost::shared_ptr<CAccountInfo>>;
  using TextList = std::vector<std::string>;

  // One record of an account together with the outcome that produced it.
  using AccountDataSignal =
      boost::signals2::signal<void(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>, TTError)>;
  // A batch of records of an account.
  using AccountDataListSignal =
      boost::signals2::signal<void(boost::shared_ptr<CAccountInfo>, std::vector<boost::shared_ptr<IData>>)>;
  // A batch of records under an integer key chosen by the implementation.
  using KeyedDataListSignal = boost::signals2::signal<void(int, std::vector<boost::shared_ptr<IData>>)>;

  // Creates the three signals, each with no slots.
  IDataCenter();
  // Destroys the signals in reverse order, disconnecting their slots.
  ~IDataCenter();
  IDataCenter(const IDataCenter&) = delete;
  IDataCenter& operator=(const IDataCenter&) = delete;

  // --- Accounts -----------------------------------------------------------
  // Every account the data centre knows.
  virtual AccountList getAccountList() = 0;
  // The account with the given key, or empty.
  virtual boost::shared_ptr<CAccountInfo> getAccount(std::string accountKey) = 0;
  // Adds an account, replacing one with the same key.
  virtual void addAccount(boost::shared_ptr<CAccountInfo> account) = 0;
  // Forgets an account and everything held for it.
  virtual void removeAccount(std::string accountKey) = 0;
  // True while the account is logged in.
  virtual bool isAccountLoggedIn(std::string accountKey) = 0;
  // Sets the connection status code of an account.
  virtual void setAccountStatus(std::string accountKey, int status) = 0;
  // The connection status code of an account (0 when unknown).
  virtual int getAccountStatus(std::string accountKey) = 0;
  // The account's record of one structure number, or empty.
  virtual boost::shared_ptr<IData> getAccountData(boost::shared_ptr<CAccountInfo> account, int structId) = 0;
  // The account's records of one structure number.
  virtual DataList getAccountDataList(boost::shared_ptr<CAccountInfo> account, int structId) = 0;
  // Stores a record of the account, replacing the one with the same key.
  virtual void updateAccountData(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> data) = 0;

  // --- Funds and stockholders -------------------------------------------
  // The account's fund record, or empty.
  virtual boost::shared_ptr<IData> getFund(boost::shared_ptr<CAccountInfo> account) = 0;
  // Replaces the account's fund record.
  virtual void updateFund(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> fund) = 0;
  // The account's stockholder records, one per market.
  virtual DataList getStockholders(boost::shared_ptr<CAccountInfo> account) = 0;
  // The account's stockholder record of one market, or empty.
  virtual boost::shared_ptr<IData> getStockholder(boost::shared_ptr<CAccountInfo> account, std::string market) = 0;

  // --- Orders -------------------------------------------------------------
  // Every order of the account, oldest first.
  virtual DataList getOrders(boost::shared_ptr<CAccountInfo> account) = 0;
  // The order with the given key, or empty.
  virtual boost::shared_ptr<IData> getOrder(boost::shared_ptr<CAccountInfo> account, std::string orderKey) = 0;
  // Adds a new order.
  virtual void addOrder(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> order) = 0;
  // Replaces an order with a newer state of it.
  virtual void updateOrder(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> order) = 0;
  // The order that a gateway request produced, or empty.
  virtual boost::shared_ptr<IData> getOrderByRequestId(boost::shared_ptr<CAccountInfo> account,
                                                       std::int64_t requestId) = 0;
  // The orders that can still trade or be cancelled.
  virtual DataList getWorkingOrders(boost::shared_ptr<CAccountInfo> account) = 0;
  // Number of orders of the account.
  virtual int getOrderCount(boost::shared_ptr<CAccountInfo> account) = 0;
  // Forgets the account's orders.
  virtual void clearOrders(boost::shared_ptr<CAccountInfo> account) = 0;

  // --- Deals --------------------------------------------------------------
  // Every deal of the account, oldest first.
  virtual DataList getDeals(boost::shared_ptr<CAccountInfo> account) = 0;
  // The deals of one order.
  virtual DataList getDealsOfOrder(boost::shared_ptr<CAccountInfo> account, std::string orderKey) = 0;
  // Adds a deal.
  virtual void addDeal(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> deal) = 0;
  // Number of deals of the account.
  virtual int getDealCount(boost::shared_ptr<CAccountInfo> account) = 0;
  // Forgets the account's deals.
  virtual void clearDeals(boost::shared_ptr<CAccountInfo> account) = 0;

  // --- Positions ----------------------------------------------------------
  // Every position of the account.
  virtual DataList getPositions(boost::shared_ptr<CAccountInfo> account) = 0;
  // The account's position in one instrument, or empty.
  virtual boost::shared_ptr<IData> getPosition(boost::shared_ptr<CAccountInfo> account, std::string market,
                                               std::string code) = 0;
  // Stores a position, replacing the one with the same key.
  virtual void updatePosition(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> position) = 0;
  // The account's combination positions.
  virtual DataList getCombinePositions(boost::shared_ptr<CAccountInfo> account) = 0;
  // Stores a combination position.
  virtual void updateCombinePosition(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> position) = 0;
  // The account's locked positions.
  virtual DataList getLockPositions(boost::shared_ptr<CAccountInfo> account) = 0;
  // Number of positions of the account.
  virtual int getPositionCount(boost::shared_ptr<CAccountInfo> account) = 0;
  // Forgets the account's positions.
  virtual void clearPositions(boost::shared_ptr<CAccountInfo> account) = 0;

  // --- Instruments --------------------------------------------------------
  // The detail record of an instrument, or empty when the data centre has none.
  virtual boost::shared_ptr<InstrumentDetail> getInstrumentDetail(std::string market, std::string code) = 0;
  // The instrument record, or empty.
  virtual boost::shared_ptr<IData> getInstrument(std::string market, std::string code) = 0;
  // Every instrument record of a market.
  virtual DataList getInstrumentList(std::string market) = 0;
  // Every instrument code of a market.
  virtual TextList getInstrumentCodes(std::string market) = 0;
  // The display name of an instrument, or empty.
  virtual std::string getInstrumentName(std::string market, std::string code) = 0;
  // True when the instrument is known.
  virtual bool hasInstrument(std::string market, std::string code) = 0;
  // Adds an instrument record, replacing the one with the same key.
  virtual void addInstrument(boost::shared_ptr<IData> instrument) = 0;
  // Stores the detail record of an instrument; an empty pointer removes it.
  virtual void setInstrumentDetail(std::string market, std::string code,
                                   boost::shared_ptr<InstrumentDetail> detail) = 0;
  // The account's commission-rate record of an instrument, or empty.
  virtual boost::shared_ptr<IData> getCommissionRate(boost::shared_ptr<CAccountInfo> account, std::string market,
                                                     std::string code) = 0;
  // Stores a commission-rate record of the account.
  virtual void setCommissionRate(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> rate) = 0;
  // The account's margin-rate record of an instrument, or empty.
  virtual boost::shared_ptr<IData> getMarginRate(boost::shared_ptr<CAccountInfo> account, std::string market,
                                                 std::string code) = 0;
  // Stores a margin-rate record of the account.
  virtual void setMarginRate(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> rate) = 0;
  // The market codes that have instruments.
  virtual TextList getMarkets() = 0;
  // The exchange records.
  virtual DataList getExchanges() = 0;

  // --- Quotes -------------------------------------------------------------
  // The latest quote of an instrument, or empty.
  virtual boost::shared_ptr<CPriceData> getPriceData(std::string market, std::string code) = 0;
  // Stores a newer quote.
  virtual void updatePriceData(boost::shared_ptr<CPriceData> price) = 0;
  // The last traded price (0 when unknown).
  virtual double getLastPrice(std::string market, std::string code) = 0;
  // The previous close (0 when unknown).
  virtual double getPreClosePrice(std::string market, std::string code) = 0;
  // The day's upper price limit (0 when unknown).
  virtual double getUpperLimitPrice(std::string market, std::string code) = 0;
  // The day's lower price limit (0 when unknown).
  virtual double getLowerLimitPrice(std::string market, std::string code) = 0;

  // --- Trade dates and market status --------------------------------------
  // The current trade date, eight digits yyyymmdd.
  virtual std::string getCurrentTradeDate() = 0;
  // Sets the current trade date (yyyymmdd).
  virtual void setCurrentTradeDate(std::string date) = 0;
  // The trade date before `date` (yyyymmdd), or empty.
  virtual std::string getPrevTradeDate(std::string date) = 0;
  // The trade date after `date` (yyyymmdd), or empty.
  virtual std::string getNextTradeDate(std::string date) = 0;
  // True when `date` (yyyymmdd) is a trade date of the market.
  virtual bool isTradeDate(std::string market, std::string date) = 0;
  // The known trade dates of a market, ascending.
  virtual TextList getTradeDates(std::string market) = 0;
  // The trading status flags of a market.
  virtual int getMarketTradeStatus(std::string market) = 0;
  // Sets the trading status flags of a market.
  virtual void setMarketTradeStatus(std::string market, int status) = 0;

  // --- Banks, transfers and settlement ------------------------------------
  // The banks the account can transfer with.
  virtual DataList getTransferBanks(boost::shared_ptr<CAccountInfo> account) = 0;
  // The account's transfer records.
  virtual DataList getTransferSerials(boost::shared_ptr<CAccountInfo> account) = 0;
  // The last known balance at a bank (0 when unknown).
  virtual double getBankAmount(boost::shared_ptr<CAccountInfo> account, std::string bankCode) = 0;
  // The settlement statement text of a trade date, or empty.
  virtual std::string getSettlementInfo(boost::shared_ptr<CAccountInfo> account, std::string tradeDate) = 0;
  // The account's delivery records.
  virtual DataList getDeliveries(boost::shared_ptr<CAccountInfo> account) = 0;

  // --- Products, institutions and users -----------------------------------
  // Every product record.
  virtual DataList getProducts() = 0;
  // The product record with the given identifier, or empty.
  virtual boost::shared_ptr<IData> getProduct(int productId) = 0;
  // The accounts that belong to a product.
  virtual AccountList getAccountsOfProduct(int productId) = 0;
  // Every institution record.
  virtual DataList getInstitutions() = 0;
  // The record of the logged-in user, or empty.
  virtual boost::shared_ptr<IData> getUserData() = 0;
  // The account's IPO allotment records.
  virtual DataList getIPOLuckyInfo(boost::shared_ptr<CAccountInfo> account) = 0;

  // --- Generic records ----------------------------------------------------
  // The record of a structure number with the given key, or empty.
  virtual boost::shared_ptr<IData> getData(int structId, std::string key) = 0;
  // Every record of a structure number.
  virtual DataList getDataList(int structId) = 0;
  // Stores a record under its structure number and key.
  virtual void setData(boost::shared_ptr<IData> data) = 0;
  // Forgets the record of a structure number with the given key.
  virtual void removeData(int structId, std::string key) = 0;
  // Forgets everything; the signals keep their slots.
  virtual void clearAll() = 0;

  // --- Signals ------------------------------------------------------------
  AccountDataSignal accountDataSignal;
  AccountDataListSignal accountDataListSignal;
  KeyedDataListSignal keyedDataListSignal;
};

}  // namespace ttservice

#endif  // TTSERVICE_I_DATA_CENTER_H_
