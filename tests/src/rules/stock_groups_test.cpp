/*
 * Checks four group predicates over stock types by recording which registry types they ask and how
 * many details they look up. The shared recorders are cleared before each call whose trace is
 * compared, so a trace belongs to one call. The class digit tests instead store details and look
 * only at the answers.
 */
#include "ttservice/stock_groups.h"

#include <vector>

#include <gtest/gtest.h>

#include "stock_type_fixture.h"

namespace ttservice {
namespace {

using testing_rules::StockTypeFixture;

class StockGroupsTest : public StockTypeFixture {};

using GroupTest = bool (*)(const std::string&, const std::string&);

TEST_F(StockGroupsTest, EachGroupAsksItsTypesInOrderUntilTheFirstTrue) {
  struct Case {
    const char* name;
    GroupTest holds;
    std::vector<int> registryTypes;  // the registry type each stock type of the group asks first
  };
  // 1124, 1127, 1130, 1133 first ask 192 to 195; 1136 to 1145 ask 196 to 199; 1179 to 1182 ask 288, 290, 289, 291.
  const Case cases[] = {
      {"isInnovateCode", isInnovateCode, {192, 193, 194, 195}},
      {"isCDRCode", isCDRCode, {196, 197, 198, 199}},
      {"isTechBoardCDRCode", isTechBoardCDRCode, {288, 290, 289, 291}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    registry().clear();
    asked.clear();
    dataCenter->lookups.clear();
    // No detail exists for XX, so the answer rests on the registry alone, and a false one needs
    // all four types asked.
    EXPECT_FALSE(c.holds("XX", "C1"));
    EXPECT_EQ(askedTypes(), c.registryTypes);
    EXPECT_EQ(dataCenter->lookups.size(), c.registryTypes.size()) << "one frame per type asked";
    // Only the last type of the group holds: every type is asked. Then only the second.
    registry().add(c.registryTypes[3], "XX", "C1");
    asked.clear();
    EXPECT_TRUE(c.holds("XX", "C1"));
    EXPECT_EQ(askedTypes(), c.registryTypes);
    // Both entries now hold, so the call must stop at the earlier one: for isInnovateCode it asks
    // 192 and 193, and never reaches 194 or 195.
    registry().add(c.registryTypes[1], "XX", "C1");
    asked.clear();
    EXPECT_TRUE(c.holds("XX", "C1"));
    EXPECT_EQ(askedTypes(), (std::vector<int>{c.registryTypes[0], c.registryTypes[1]}));
  }
}

TEST_F(StockGroupsTest, ClassDigitTwoMakesAnHLTAndAnyDepositaryReceipt) {
  addDetail("HGT", "00700")->expireDate = "10000002";
  EXPECT_TRUE(isHLTCDRCode("HGT", "00700"));
  EXPECT_TRUE(isCDRCode("HGT", "00700"));
  EXPECT_FALSE(isInnovateCode("HGT", "00700"));
  // This date differs from the one above only in its last digit, 1 instead of 2, and that alone
  // moves the instrument to the other group.
  addDetail("SZ", "300750")->expireDate = "10000001";
  EXPECT_TRUE(isInnovateCode("SZ", "300750"));
  EXPECT_FALSE(isHLTCDRCode("SZ", "300750"));
}

TEST_F(StockGroupsTest, UnknownInstrumentIsInNoGroup) {
  for (const GroupTest test : {isInnovateCode, isCDRCode, isTechBoardCDRCode, isHLTCDRCode}) {
    EXPECT_FALSE(test("", "X"));
  }
}

}  // namespace
}  // namespace ttservice
