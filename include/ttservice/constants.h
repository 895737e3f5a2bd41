#ifndef TTSERVICE_CONSTANTS_H_
#define TTSERVICE_CONSTANTS_H_

#include <string>

// The fixed names the client's modules share: services, risk-control
// functions, separators, code texts and management modules. One definition
// per shared object (C++17 inline variables), built before any of its
// functions can run.

namespace ttservice {

// --- Services, risk-control functions and separators ---------------------
// Risk control comes in five scopes (account, product, global, group,
// product group), each as the plain name, "_polling" and "_test".
inline const std::string SERVICE_TT_LOGIN = "tt_login";
inline const std::string SERVICE_TT_LOGOUT = "tt_logout";
inline const std::string SERVICE_FUTURE_TRADE = "future_trade";
inline const std::string SERVICE_FUTURE_QUOTE = "future_quote";
inline const std::string SERVICE_STOCK_TRADE = "stock_trade";
inline const std::string SERVICE_STOCK_QUOTE = "stock_quote";
inline const std::string SERVICE_PROXY = "proxy";
inline const std::string SERVICE_WEBSERVICE = "webservice";
inline const std::string SERVICE_MANAGERSERVICE = "managerservice";
inline const std::string SERVICE_TRADINGMONITOR = "tradingmonitor";
inline const std::string SERVICE_RISKCONTROL = "riskcontrol";
inline const std::string SERVICE_INDEXSERVICE = "indexservice";
inline const std::string SERVICE_BROKERSERVICE = "brokerservice";
inline const std::string RC_ACC = "rc_acc";
inline const std::string RC_ACC_POLLING = "rc_acc_polling";
inline const std::string RC_ACC_TEST = "rc_acc_test";
inline const std::string RC_PD = "rc_pd";
inline const std::string RC_PD_POLLING = "rc_pd_polling";
inline const std::string RC_PD_TEST = "rc_pd_test";
inline const std::string RC_GD = "rc_gd";
inline const std::string RC_GD_POLLING = "rc_gd_polling";
inline const std::string RC_GD_TEST = "rc_gd_test";
inline const std::string RC_GRP = "rc_grp";
inline const std::string RC_GRP_POLLING = "rc_grp_polling";
inline const std::string RC_GRP_TEST = "rc_grp_test";
inline const std::string RC_PRDGRP = "rc_prdgrp";
inline const std::string RC_PRDGRP_POLLING = "rc_prdgrp_polling";
inline const std::string RC_PRDGRP_TEST = "rc_prdgrp_test";
inline const std::string LEADING_EMPTY_TEXT = "";   // put before the first field
inline const std::string FIELD_SEPARATOR = "|";     // between the fields of a joined text
inline const std::string TRAILING_EMPTY_TEXT = "";  // put after the last field

// --- Code texts and system words ------------------------------------------
// "12" comes before "11" on purpose: the order is part of the vocabulary.
inline const std::string CODE_TEXT_0 = "0";
inline const std::string CODE_TEXT_1 = "1";
inline const std::string CODE_TEXT_2 = "2";
inline const std::string CODE_TEXT_3 = "3";
inline const std::string CODE_TEXT_4 = "4";
inline const std::string CODE_TEXT_5 = "5";
inline const std::string CODE_TEXT_6 = "6";
inline const std::string CODE_TEXT_7 = "7";
inline const std::string CODE_TEXT_8 = "8";
inline const std::string CODE_TEXT_9 = "9";
inline const std::string CODE_TEXT_12 = "12";
inline const std::string CODE_TEXT_11 = "11";
inline const std::string CODE_TEXT_13 = "13";
inline const std::string PLACEHOLDER_TEXT = "____";         // four underscores
inline const std::string SYSTEM_TEXT = "\xCF\xB5\xCD\xB3";  // "系统" (system) in GBK

// --- Management modules --------------------------------------------------
inline const std::string MODULE_ACCOUNT_GROUP = "vy_itsm_account_group";
inline const std::string MODULE_ACCOUNT = "vy_itsm_account";
inline const std::string MODULE_ASSET = "vy_itsm_asset";
inline const std::string MODULE_AUTH_TEMPLATE = "vy_itsm_auth_template";
inline const std::string MODULE_CATEGORY = "vy_itsm_category";
inline const std::string MODULE_CREDIT = "vy_itsm_credit";
inline const std::string MODULE_DATA_STATISTICS = "vy_itsm_data_statistics";
inline const std::string MODULE_DEPARTMENT = "vy_itsm_department";
inline const std::string MODULE_GRADEFUND = "vy_itsm_gradefund";
inline const std::string MODULE_INSTITUTION = "vy_itsm_institution";
inline const std::string MODULE_INSTRUMENT_FEE = "vy_itsm_instrument_fee";
inline const std::string MODULE_LOAN_REPURCHASE = "vy_itsm_loan_repurchase";
inline const std::string MODULE_LOGIN = "vy_itsm_login";
inline const std::string MODULE_PLATFORM_AND_BROKER = "vy_itsm_platform_and_broker";
inline const std::string MODULE_PRODUCT_GROUP = "vy_itsm_product_group";
inline const std::string MODULE_PRODUCT = "vy_itsm_product";
inline const std::string MODULE_QUOTER_SOURCE = "vy_itsm_quoter_source";
inline const std::string MODULE_RCAPPROVAL = "vy_itsm_rcapproval";
inline const std::string MODULE_RCGLOBAL = "vy_itsm_rcglobal";
inline const std::string MODULE_RCTEMPLATE = "vy_itsm_rctemplate";
inline const std::string MODULE_ROLE = "vy_itsm_role";
inline const std::string MODULE_SYS_LOG = "vy_itsm_sys_log";
inline const std::string MODULE_SYS_SETTING = "vy_itsm_sys_setting";
inline const std::string MODULE_SYS_STATUS = "vy_itsm_sys_status";
inline const std::string MODULE_SYS_TOPOLOGY = "vy_itsm_sys_topology";
inline const std::string MODULE_TRADEDATE = "vy_itsm_tradedate";
inline const std::string MODULE_USER = "vy_itsm_user";
inline const std::string MODULE_UTILS = "vy_itsm_utils";
inline const std::string MODULE_WELCOME = "vy_itsm_welcome";
inline const std::string MODULE_RCREPORT = "vy_itsm_rcreport";
inline const std::string MODULE_DISTRIBUTE = "vy_itsm_distribute";
inline const std::string MODULE_PORTFOLI = "vy_itsm_portfoli";

// --- Defaults ------------------------------------------------------------
inline const std::string DEFAULT_ORDER_ADDR = "";  // the order address of a gateway that sets none

}  // namespace ttservice

#endif  // TTSERVICE_CONSTANTS_H_
