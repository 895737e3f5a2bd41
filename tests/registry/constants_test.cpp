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
      {&CODE_TEXT_0, 0}, {&CODE_TEXT_1, 1}, {&CODE_TEXT_2, 2},   {&CODE_TEXT_3, 3},   {&CODE_TEXT_4, 4},
      {&CODE_TEXT_5, 5}, {&CODE_TEXT_6, 6}, {&CODE_TEXT_7, 7},   {&CODE_TEXT_8, 8},   {&CODE_TEXT_9, 9},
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

TEST(Constants, ServiceAndModuleNamesThatAreEasyToMistype) {
  EXPECT_EQ(SERVICE_TT_LOGIN, "tt_login");
  EXPECT_EQ(SERVICE_MANAGERSERVICE, "managerservice");
  EXPECT_EQ(MODULE_PLATFORM_AND_BROKER, "vy_itsm_platform_and_broker");
  EXPECT_EQ(MODULE_PORTFOLI, "vy_itsm_portfoli");
  EXPECT_EQ(MODULE_PORTFOLI.size(), 16u);
}

}  // namespace
}  // namespace ttservice
