#include "ttservices/null_data_center.h"

namespace ttservice {

NullDataCenter::AccountList NullDataCenter::getAccountList() { return {}; }
boost::shared_ptr<CAccountInfo> NullDataCenter::getAccount(std::string) { return {}; }
void NullDataCenter::addAccount(boost::shared_ptr<CAccountInfo>) {}
void NullDataCenter::removeAccount(std::string) {}
bool NullDataCenter::isAccountLoggedIn(std::string) { return {}; }
void NullDataCenter::setAccountStatus(std::string, int) {}
int NullDataCenter::getAccountStatus(std::string) { return {}; }
boost::shared_ptr<IData> NullDataCenter::getAccountData(boost::shared_ptr<CAccountInfo>, int) { return {}; }
NullDataCenter::DataList NullDataCenter::getAccountDataList(boost::shared_ptr<CAccountInfo>, int) { return {}; }
void NullDataCenter::updateAccountData(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
boost::shared_ptr<IData> NullDataCenter::getFund(boost::shared_ptr<CAccountInfo>) { return {}; }
void NullDataCenter::updateFund(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
NullDataCenter::DataList NullDataCenter::getStockholders(boost::shared_ptr<CAccountInfo>) { return {}; }
boost::shared_ptr<IData> NullDataCenter::getStockholder(boost::shared_ptr<CAccountInfo>, std::string) { return {}; }
NullDataCenter::DataList NullDataCenter::getOrders(boost::shared_ptr<CAccountInfo>) { return {}; }
boost::shared_ptr<IData> NullDataCenter::getOrder(boost::shared_ptr<CAccountInfo>, std::string) { return {}; }
void NullDataCenter::addOrder(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
void NullDataCenter::updateOrder(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
boost::shared_ptr<IData> NullDataCenter::getOrderByRequestId(boost::shared_ptr<CAccountInfo>, std::int64_t) {
  return {};
}
NullDataCenter::DataList NullDataCenter::getWorkingOrders(boost::shared_ptr<CAccountInfo>) { return {}; }
int NullDataCenter::getOrderCount(boost::shared_ptr<CAccountInfo>) { return {}; }
void NullDataCenter::clearOrders(boost::shared_ptr<CAccountInfo>) {}
NullDataCenter::DataList NullDataCenter::getDeals(boost::shared_ptr<CAccountInfo>) { return {}; }
NullDataCenter::DataList NullDataCenter::getDealsOfOrder(boost::shared_ptr<CAccountInfo>, std::string) { return {}; }
void NullDataCenter::addDeal(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
int NullDataCenter::getDealCount(boost::shared_ptr<CAccountInfo>) { return {}; }
void NullDataCenter::clearDeals(boost::shared_ptr<CAccountInfo>) {}
NullDataCenter::DataList NullDataCenter::getPositions(boost::shared_ptr<CAccountInfo>) { return {}; }
boost::shared_ptr<IData> NullDataCenter::getPosition(boost::shared_ptr<CAccountInfo>, std::string, std::string) {
  return {};
}
void NullDataCenter::updatePosition(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
NullDataCenter::DataList NullDataCenter::getCombinePositions(boost::shared_ptr<CAccountInfo>) { return {}; }
void NullDataCenter::updateCombinePosition(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
NullDataCenter::DataList NullDataCenter::getLockPositions(boost::shared_ptr<CAccountInfo>) { return {}; }
int NullDataCenter::getPositionCount(boost::shared_ptr<CAccountInfo>) { return {}; }
void NullDataCenter::clearPositions(boost::shared_ptr<CAccountInfo>) {}
boost::shared_ptr<InstrumentDetail> NullDataCenter::getInstrumentDetail(std::string, std::string) { return {}; }
boost::shared_ptr<IData> NullDataCenter::getInstrument(std::string, std::string) { return {}; }
NullDataCenter::DataList NullDataCenter::getInstrumentList(std::string) { return {}; }
NullDataCenter::TextList NullDataCenter::getInstrumentCodes(std::string) { return {}; }
std::string NullDataCenter::getInstrumentName(std::string, std::string) { return {}; }
bool NullDataCenter::hasInstrument(std::string, std::string) { return {}; }
void NullDataCenter::addInstrument(boost::shared_ptr<IData>) {}
void NullDataCenter::setInstrumentDetail(std::string, std::string, boost::shared_ptr<InstrumentDetail>) {}
boost::shared_ptr<IData> NullDataCenter::getCommissionRate(boost::shared_ptr<CAccountInfo>, std::string, std::string) {
  return {};
}
void NullDataCenter::setCommissionRate(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
boost::shared_ptr<IData> NullDataCenter::getMarginRate(boost::shared_ptr<CAccountInfo>, std::string, std::string) {
  return {};
}
void NullDataCenter::setMarginRate(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) {}
NullDataCenter::TextList NullDataCenter::getMarkets() { return {}; }
NullDataCenter::DataList NullDataCenter::getExchanges() { return {}; }
boost::shared_ptr<CPriceData> NullDataCenter::getPriceData(std::string, std::string) { return {}; }
void NullDataCenter::updatePriceData(boost::shared_ptr<CPriceData>) {}
double NullDataCenter::getLastPrice(std::string, std::string) { return {}; }
double NullDataCenter::getPreClosePrice(std::string, std::string) { return {}; }
double NullDataCenter::getUpperLimitPrice(std::string, std::string) { return {}; }
double NullDataCenter::getLowerLimitPrice(std::string, std::string) { return {}; }
std::string NullDataCenter::getCurrentTradeDate() { return {}; }
void NullDataCenter::setCurrentTradeDate(std::string) {}
std::string NullDataCenter::getPrevTradeDate(std::string) { return {}; }
std::string NullDataCenter::getNextTradeDate(std::string) { return {}; }
bool NullDataCenter::isTradeDate(std::string, std::string) { return {}; }
NullDataCenter::TextList NullDataCenter::getTradeDates(std::string) { return {}; }
int NullDataCenter::getMarketTradeStatus(std::string) { return {}; }
void NullDataCenter::setMarketTradeStatus(std::string, int) {}
NullDataCenter::DataList NullDataCenter::getTransferBanks(boost::shared_ptr<CAccountInfo>) { return {}; }
NullDataCenter::DataList NullDataCenter::getTransferSerials(boost::shared_ptr<CAccountInfo>) { return {}; }
double NullDataCenter::getBankAmount(boost::shared_ptr<CAccountInfo>, std::string) { return {}; }
std::string NullDataCenter::getSettlementInfo(boost::shared_ptr<CAccountInfo>, std::string) { return {}; }
NullDataCenter::DataList NullDataCenter::getDeliveries(boost::shared_ptr<CAccountInfo>) { return {}; }
NullDataCenter::DataList NullDataCenter::getProducts() { return {}; }
boost::shared_ptr<IData> NullDataCenter::getProduct(int) { return {}; }
NullDataCenter::AccountList NullDataCenter::getAccountsOfProduct(int) { return {}; }
NullDataCenter::DataList NullDataCenter::getInstitutions() { return {}; }
boost::shared_ptr<IData> NullDataCenter::getUserData() { return {}; }
NullDataCenter::DataList NullDataCenter::getIPOLuckyInfo(boost::shared_ptr<CAccountInfo>) { return {}; }
boost::shared_ptr<IData> NullDataCenter::getData(int, std::string) { return {}; }
NullDataCenter::DataList NullDataCenter::getDataList(int) { return {}; }
void NullDataCenter::setData(boost::shared_ptr<IData>) {}
void NullDataCenter::removeData(int, std::string) {}
void NullDataCenter::clearAll() {}

}  // namespace ttservice
