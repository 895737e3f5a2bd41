#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ttservice/constants.h"

namespace ttservice {
namespace {

TEST(Constants, SeparatorsAndDefaults) {
  EXPECT_EQ(FIELD_SEPARATOR, "|");
  EXPECT_EQ(LEADING_EMPTY_TEXT, "");
  EXPECT_EQ(TRAILING_EMPTY_TEXT, "");
  EXPECT_EQ(DEFAULT_ORDER_ADDR, "");
  EXPECT_EQ(PLACEHOLDER_TEXT, "____");
}

TEST(Constants, SystemWordIsFourGbkBytes) {
  EXPECT_EQ(SYSTEM_TEXT, std::string("\xCF\xB5\xCD\xB3", 4));
  EXPECT_EQ(SYSTEM_TEXT.size(), 4u);
}

TEST(Constants, CodeTextsSpellTheirNumbers) {
  const std::vector<std::pair<const std::string*, int>> codes = {
      {&CODE_TEXT_0, 0},   {&CODE_TEXT_1, 1},   {&CODE_TEXT_2, 2},  {&CODE_TEXT_3, 3}, {&CODE_TEXT_4, 4},
      {&CODE_TEXT_5, 5},   {&CODE_TEXT_6, 6},   {&CODE_TEXT_7, 7},  {&CODE_TEXT_8, 8}, {&CODE_TEXT_9, 9},
      {&CODE_TEXT_11, 11}, {&CODE_TEXT_12, 12}, {&CODE_TEXT_13, 13}};
  for (const auto& [text, number] : codes) EXPECT_EQ(*text, std::to_string(number));
}

TEST(Constants, RiskControlNamesComeInFiveScopesOfThreeForms) {
  struct Scope {
    std::string name;
    const std::string *plain, *polling, *test;
  };
  const std::vector<Scope> scopes = {{"acc", &RC_ACC, &RC_ACC_POLLING, &RC_ACC_TEST},
                                     {"pd", &RC_PD, &RC_PD_POLLING, &RC_PD_TEST},
                                     {"gd", &RC_GD, &RC_GD_POLLING, &RC_GD_TEST},
                                     {"grp", &RC_GRP, &RC_GRP_POLLING, &RC_GRP_TEST},
                                     {"prdgrp", &RC_PRDGRP, &RC_PRDGRP_POLLING, &RC_PRDGRP_TEST}};
  for (const Scope& scope : scopes) {
    EXPECT_EQ(*scope.plain, "rc_" + scope.name);
    EXPECT_EQ(*scope.polling, "rc_" + scope.name + "_polling");
    EXPECT_EQ(*scope.test, "rc_" + scope.name + "_test");
  }
}

// Every service and module name, written out: a typo in any one fails.
TEST(Constants, ServiceNames) {
  const std::vector<std::pair<const std::string*, const char*>> names = {
      {&SERVICE_TT_LOGIN, "tt_login"},
      {&SERVICE_TT_LOGOUT, "tt_logout"},
      {&SERVICE_FUTURE_TRADE, "future_trade"},
      {&SERVICE_FUTURE_QUOTE, "future_quote"},
      {&SERVICE_STOCK_TRADE, "stock_trade"},
      {&SERVICE_STOCK_QUOTE, "stock_quote"},
      {&SERVICE_PROXY, "proxy"},
      {&SERVICE_WEBSERVICE, "webservice"},
      {&SERVICE_MANAGERSERVICE, "managerservice"},
      {&SERVICE_TRADINGMONITOR, "tradingmonitor"},
      {&SERVICE_RISKCONTROL, "riskcontrol"},
      {&SERVICE_INDEXSERVICE, "indexservice"},
      {&SERVICE_BROKERSERVICE, "brokerservice"},
  };
  for (const auto& [constant, value] : names) EXPECT_EQ(*constant, value);
}

TEST(Constants, ManagementModuleNames) {
  const std::vector<std::pair<const std::string*, const char*>> names = {
      {&MODULE_ACCOUNT_GROUP, "vy_itsm_account_group"},
      {&MODULE_ACCOUNT, "vy_itsm_account"},
      {&MODULE_ASSET, "vy_itsm_asset"},
      {&MODULE_AUTH_TEMPLATE, "vy_itsm_auth_template"},
      {&MODULE_CATEGORY, "vy_itsm_category"},
      {&MODULE_CREDIT, "vy_itsm_credit"},
      {&MODULE_DATA_STATISTICS, "vy_itsm_data_statistics"},
      {&MODULE_DEPARTMENT, "vy_itsm_department"},
      {&MODULE_GRADEFUND, "vy_itsm_gradefund"},
      {&MODULE_INSTITUTION, "vy_itsm_institution"},
      {&MODULE_INSTRUMENT_FEE, "vy_itsm_instrument_fee"},
      {&MODULE_LOAN_REPURCHASE, "vy_itsm_loan_repurchase"},
      {&MODULE_LOGIN, "vy_itsm_login"},
      {&MODULE_PLATFORM_AND_BROKER, "vy_itsm_platform_and_broker"},
      {&MODULE_PRODUCT_GROUP, "vy_itsm_product_group"},
      {&MODULE_PRODUCT, "vy_itsm_product"},
      {&MODULE_QUOTER_SOURCE, "vy_itsm_quoter_source"},
      {&MODULE_RCAPPROVAL, "vy_itsm_rcapproval"},
      {&MODULE_RCGLOBAL, "vy_itsm_rcglobal"},
      {&MODULE_RCTEMPLATE, "vy_itsm_rctemplate"},
      {&MODULE_ROLE, "vy_itsm_role"},
      {&MODULE_SYS_LOG, "vy_itsm_sys_log"},
      {&MODULE_SYS_SETTING, "vy_itsm_sys_setting"},
      {&MODULE_SYS_STATUS, "vy_itsm_sys_status"},
      {&MODULE_SYS_TOPOLOGY, "vy_itsm_sys_topology"},
      {&MODULE_TRADEDATE, "vy_itsm_tradedate"},
      {&MODULE_USER, "vy_itsm_user"},
      {&MODULE_UTILS, "vy_itsm_utils"},
      {&MODULE_WELCOME, "vy_itsm_welcome"},
      {&MODULE_RCREPORT, "vy_itsm_rcreport"},
      {&MODULE_DISTRIBUTE, "vy_itsm_distribute"},
      {&MODULE_PORTFOLI, "vy_itsm_portfoli"},
  };
  for (const auto& [constant, value] : names) EXPECT_EQ(*constant, value);
  EXPECT_EQ(MODULE_PORTFOLI.size(), 16u);
}

}  // namespace
}  // namespace ttservice
