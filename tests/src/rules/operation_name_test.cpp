/*
 * Checks operationValueToString against a table of operation values and names. The table is
 * written in UTF-8 and converted to GBK for the comparison, because the function returns GBK
 * bytes. One test goes through the named values, another through the gaps and extreme integers,
 * and a third scans both ranges to prove that the table and the function name the same values.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gbk_text.h"
#include "ttservice/operation_type.h"

namespace {

using ttservice::operationValueToString;

// Every named operation as the client's users read it, in UTF-8.
const std::vector<std::pair<int, std::string>> kExpectedNames = {
    {0, "开多"},
    {1, "平昨多"},
    {2, "平今多"},
    {3, "开空"},
    {4, "平昨空"},
    {5, "平今空"},
    {6, "平多(平今优先)"},
    {7, "平多(平昨优先)"},
    {8, "平空(平今优先)"},
    {9, "平空(平昨优先)"},
    {10, "开空(平今多优先)"},
    {11, "开空(平昨多优先)"},
    {12, "开多(平今空优先)"},
    {13, "开多(平昨空优先)"},
    {14, "平多"},
    {15, "平空"},
    {16, "开仓"},
    {17, "平仓"},
    {18, "买入"},
    {19, "卖出"},
    {20, "融资买入"},
    {21, "融券卖出"},
    {22, "买券还券"},
    {23, "直接还券"},
    {24, "卖券还款"},
    {25, "直接还款"},
    {26, "基金申购"},
    {27, "基金赎回"},
    {28, "基金合并"},
    {29, "基金分拆"},
    {30, "质押入库"},
    {31, "质押出库"},
    {32, "买入开仓"},
    {33, "卖出平仓"},
    {34, "卖出开仓"},
    {35, "买入平仓"},
    {36, "备兑开仓"},
    {37, "备兑平仓"},
    {38, "认购行权"},
    {39, "认沽行权"},
    {40, "证券锁定"},
    {41, "证券解锁"},
    {42, "定价买入"},
    {43, "定价卖出"},
    {44, "确认买入"},
    {45, "确认卖出"},
    {46, "互报确认买入"},
    {47, "互报确认卖出"},
    {48, "做市限价买入"},
    {49, "做市限价卖出"},
    {50, "期货期权行权"},
    {51, "转股"},
    {52, "回售"},
    {53, "配股"},
    {55, "担保品转入"},
    {56, "担保品转出"},
    {57, "意向申报买入"},
    {58, "意向申报卖出"},
    {59, "定价申报买入"},
    {60, "定价申报卖出"},
    {61, "成交申报买入"},
    {62, "成交申报卖出"},
    {63, "盘后定价买入"},
    {64, "盘后定价卖出"},
    {65, "黄金交割收货"},
    {66, "黄金交割交货"},
    {67, "黄金中立仓收货"},
    {68, "黄金中立仓交货"},
    {1001, "转账入金"},
    {1002, "转账出金"},
    {1004, "ETF申购"},
    {1005, "ETF赎回"},
    {1006, "外盘买入"},
    {1007, "外盘卖出"},
    {1008, "外盘可平买仓"},
    {1009, "外盘可平卖仓"},
    {1010, "融券卖出"},
    {1011, "买券还券"},
    {1012, "直接还券"},
    {1013, "两网及退市限价买入"},
    {1014, "两网及退市限价卖出"},
    {1015, "现券买入"},
    {1016, "现券卖出"},
    {1017, "融资回购"},
    {1018, "融券回购"},
    {1021, "融券息费"},
    {1022, "融资买入"},
    {1023, "卖券还款"},
    {1024, "直接还款"},
    {1025, "货币基金申购"},
    {1026, "货币基金赎回"},
    {1027, "集合竞价买入"},
    {1028, "集合竞价卖出"},
    {1029, "盘后协议买入"},
    {1030, "盘后协议卖出"},
    {1037, "成交申报买入"},
    {1038, "成交申报卖出"},
    {1039, "期货期权放弃行权"},
    {1043, "盘后定价买入"},
    {1044, "盘后定价卖出"},
};

TEST(OperationName, EveryNamedValueGivesItsGbkName) {
  for (const auto& [value, utf8] : kExpectedNames) {
    // Compares bytes, so a name with the right characters in another encoding fails.
    EXPECT_EQ(operationValueToString(value), toGbk(utf8)) << "value " << value;
  }
}

TEST(OperationName, NamesAreOneByteAsciiWhereAsciiIsWritten) {
  // The parentheses of 6 to 13 and the letters of ETF are single bytes, not
  // their full-width GBK forms.
  EXPECT_EQ(operationValueToString(1004).substr(0, 3), "ETF");
  // The two characters before the parenthesis take two bytes each in GBK, which puts it at index
  // 4.
  EXPECT_EQ(operationValueToString(6)[4], '(');
  // The second byte of a GBK pair is at least 0x40, so a final ')' cannot be half of a wide
  // character.
  EXPECT_EQ(operationValueToString(6).back(), ')');
}

TEST(OperationName, UnnamedValuesGiveTheEmptyText) {
  struct Range {
    int first;
    int last;
  };
  // Both ends are included; a single gap such as 54 is written as a range of one value.
  const Range unnamed[] = {
      {-1000, -1}, {54, 54}, {69, 1000}, {1003, 1003}, {1019, 1020}, {1031, 1036}, {1040, 1042}, {1045, 5000},
  };
  for (const Range& range : unnamed) {
    for (int value = range.first; value <= range.last; ++value) {
      EXPECT_EQ(operationValueToString(value), "") << "value " << value;
    }
  }
  // Kept apart from the ranges, since a loop running up to INT_MAX would overflow its counter.
  // INT_MIN also catches a lookup that subtracts the start of a range before checking bounds.
  for (int value : {INT_MIN, INT_MIN + 1, -1001, 1000000, INT_MAX - 1, INT_MAX}) {
    EXPECT_EQ(operationValueToString(value), "") << "value " << value;
  }
}

TEST(OperationName, EveryValueOfTheTwoRangesIsEitherNamedOrListedAsUnnamed) {
  // Guards the table against a row lost or added: the named values and the
  // listed gaps together cover 0..68 and 1001..1044 exactly.
  std::vector<int> named;
  // Starts one below the first range and ends one above the second, so a name that spills over
  // either edge is caught.
  for (int value = -1; value <= 1045; ++value) {
    if (!operationValueToString(value).empty()) named.push_back(value);
  }
  std::vector<int> expected;
  // Values are compared rather than names, because names repeat: 盘后定价卖出 is both 64 and 1044.
  for (const auto& row : kExpectedNames) expected.push_back(row.first);
  // The scan collects values in ascending order, so the rows of kExpectedNames must stay sorted
  // and free of duplicates.
  EXPECT_EQ(named, expected);
}

TEST(OperationName, EnumeratorsCarryTheTableValues) {
  EXPECT_EQ(ttservice::OPT_PLEDGE_IN, 30);
  EXPECT_EQ(ttservice::OPT_PLEDGE_OUT, 31);
  // Ties the enumerator to its text: the enumerator converts to int on the way in.
  EXPECT_EQ(operationValueToString(ttservice::OPT_PLEDGE_IN), toGbk("质押入库"));
  EXPECT_EQ(operationValueToString(ttservice::OPT_GOLD_NEUTRAL_DELIVER), toGbk("黄金中立仓交货"));
  EXPECT_EQ(operationValueToString(ttservice::OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL), toGbk("盘后定价卖出"));
}

}  // namespace
