// Labels and rule texts of the public stock types, as the tool shows them.

#include <gtest/gtest.h>

#include <string>

#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"

namespace {

using ttservice::stockTypeLabel;
using ttservice::stockTypeRule;

// Compares whole strings, so a change in wording, quoting or brackets in a rule text has to be
// repeated here.
TEST(StockTypeNamesTest, RuleTextsReadLikeTheRuleTable) {
  struct Case {
    int type;
    const char* label;
    const char* rule;
  };
  // The rows cover different shapes of rule: constants, name and code prefixes, nested rules, and
  // brackets around mixed and/or terms. Types 1084 and 1152 have a rule text but an empty label,
  // so a defined type need not have a label.
  const Case cases[] = {
      {1, "any instrument", "always true"},
      {1011, "ST share", "registry 100003 and name starts with \"ST\""},
      {1013, "S share", "registry 100003 and name starts with \"S\" not followed by \"*\", \"S\" or \"T\""},
      {1041, "bond", "registry 126 under \"SH\" or registry 100017 under \"SZ\""},
      {1062, "Shenzhen share or registry 159/160 instrument in state -1",
       "(registry 159 or registry 160 or (market \"SZ\" and registry 100003)) and stateCode = -1"},
      {1084, "", "always false"},
      {1125, "Shenzhen instrument of class digit 1 not in state -1",
       "market \"SZ\" and class digit 1 and stateCode is not -1"},
      {1152, "", "market \"SH\" and rule 1062 (asked again with an empty name) and class digit 2"},
      {1802, "gold spot contract", "code contains \"Au\" and isGoldSpotContract"},
      {2002, "stock index futures (IF, IC, IH)",
       "market \"CFFEX\" and (code starts with \"IF\" or code starts with \"IC\" or code starts with \"IH\")"},
      {10001, "A or B share in listing state at most 10 or named as a new listing (N)",
       "(registry 100001 or registry 100002) and (stateCode at most 10 or name starts with \"N\")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stockTypeLabel(c.type), c.label) << c.type;
    EXPECT_EQ(stockTypeRule(c.type), c.rule) << c.type;
  }
}

// Every term of every row has words: no operator or query call is left as code.
TEST(StockTypeNamesTest, EveryDefinedTypeHasWordsOnly) {
  for (int type : ttservice::definedStockTypes()) {
    const std::string rule = stockTypeRule(type);
    EXPECT_FALSE(rule.empty()) << type;
    // The first entries are traces of code in a rule text. The double space catches a term that
    // came out empty between two words. The star is not listed, because the text of rule 1013
    // quotes it.
    for (const char* code : {"q.", "&&", "||", "!", "%", "  "}) {
      EXPECT_EQ(rule.find(code), std::string::npos) << type << ": " << rule;
    }
  }
}

TEST(StockTypeNamesTest, UndefinedTypesHaveNeither) {
  // An empty label alone does not mark an undefined type, since 1084 has one too. The empty rule
  // text does, as the test above requires a text for each defined type.
  for (int type : {0, 2, 1156, 1175, 80011, -1}) {
    EXPECT_EQ(stockTypeLabel(type), "") << type;
    EXPECT_EQ(stockTypeRule(type), "") << type;
  }
}

}  // namespace
