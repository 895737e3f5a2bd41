/*
 * Turns an operation number into its Chinese display name, encoded in GBK. The vocabulary is
 * written once as a table of value and name, and the compiler spreads that table over two arrays,
 * each covering one contiguous range of operation values. A lookup picks the range that holds the
 * value and indexes its array, so the table is not searched at run time. Numbers outside both
 * ranges, and numbers inside them that have no row, end up as an empty string. The tables are
 * constants, so lookups share no mutable state and need no set-up call.
 */
#include <array>
#include <string>

#include "ttservice/operation_type.h"

namespace ttservice {
namespace {

// One name of the operation vocabulary: the value and its GBK bytes.
struct OperationName {
  // Key of the row, held as a plain int so that it compares directly with the range bounds and
  // with the number a caller passes in. Rows may stand in any order, because placement depends on
  // this value and not on the position in the table.
  int value;
  // Zero-terminated literal with static lifetime, so the lookup arrays can keep the bare pointer.
  // The bytes are spelled as hex escapes, which keeps them GBK whatever encoding the source is
  // compiled under. A hex escape swallows each hex digit that follows it, so a name that continues
  // with a plain character such as A or 5 after an escape must be split into two adjacent
  // literals; the "(" and the leading "ETF" used below are unaffected.
  const char* gbk;
};

// The whole vocabulary, one row per operation.
constexpr OperationName kOperationNames[] = {
    {OPT_OPEN_LONG, "\xBF\xAA\xB6\xE0"},                                                    // 开多
    {OPT_CLOSE_LONG_HISTORY, "\xC6\xBD\xD7\xF2\xB6\xE0"},                                   // 平昨多
    {OPT_CLOSE_LONG_TODAY, "\xC6\xBD\xBD\xF1\xB6\xE0"},                                     // 平今多
    {OPT_OPEN_SHORT, "\xBF\xAA\xBF\xD5"},                                                   // 开空
    {OPT_CLOSE_SHORT_HISTORY, "\xC6\xBD\xD7\xF2\xBF\xD5"},                                  // 平昨空
    {OPT_CLOSE_SHORT_TODAY, "\xC6\xBD\xBD\xF1\xBF\xD5"},                                    // 平今空
    {OPT_CLOSE_LONG_TODAY_FIRST, "\xC6\xBD\xB6\xE0(\xC6\xBD\xBD\xF1\xD3\xC5\xCF\xC8)"},     // 平多(平今优先)
    {OPT_CLOSE_LONG_HISTORY_FIRST, "\xC6\xBD\xB6\xE0(\xC6\xBD\xD7\xF2\xD3\xC5\xCF\xC8)"},   // 平多(平昨优先)
    {OPT_CLOSE_SHORT_TODAY_FIRST, "\xC6\xBD\xBF\xD5(\xC6\xBD\xBD\xF1\xD3\xC5\xCF\xC8)"},    // 平空(平今优先)
    {OPT_CLOSE_SHORT_HISTORY_FIRST, "\xC6\xBD\xBF\xD5(\xC6\xBD\xD7\xF2\xD3\xC5\xCF\xC8)"},  // 平空(平昨优先)
    {OPT_OPEN_SHORT_CLOSE_TODAY_LONG_FIRST,
     "\xBF\xAA\xBF\xD5(\xC6\xBD\xBD\xF1\xB6\xE0\xD3\xC5\xCF\xC8)"},  // 开空(平今多优先)
    {OPT_OPEN_SHORT_CLOSE_HISTORY_LONG_FIRST,
     "\xBF\xAA\xBF\xD5(\xC6\xBD\xD7\xF2\xB6\xE0\xD3\xC5\xCF\xC8)"},  // 开空(平昨多优先)
    {OPT_OPEN_LONG_CLOSE_TODAY_SHORT_FIRST,
     "\xBF\xAA\xB6\xE0(\xC6\xBD\xBD\xF1\xBF\xD5\xD3\xC5\xCF\xC8)"},  // 开多(平今空优先)
    {OPT_OPEN_LONG_CLOSE_HISTORY_SHORT_FIRST,
     "\xBF\xAA\xB6\xE0(\xC6\xBD\xD7\xF2\xBF\xD5\xD3\xC5\xCF\xC8)"},                           // 开多(平昨空优先)
    {OPT_CLOSE_LONG, "\xC6\xBD\xB6\xE0"},                                                     // 平多
    {OPT_CLOSE_SHORT, "\xC6\xBD\xBF\xD5"},                                                    // 平空
    {OPT_OPEN_POSITION, "\xBF\xAA\xB2\xD6"},                                                  // 开仓
    {OPT_CLOSE_POSITION, "\xC6\xBD\xB2\xD6"},                                                 // 平仓
    {OPT_BUY, "\xC2\xF2\xC8\xEB"},                                                            // 买入
    {OPT_SELL, "\xC2\xF4\xB3\xF6"},                                                           // 卖出
    {OPT_MARGIN_BUY, "\xC8\xDA\xD7\xCA\xC2\xF2\xC8\xEB"},                                     // 融资买入
    {OPT_SHORT_SELL, "\xC8\xDA\xC8\xAF\xC2\xF4\xB3\xF6"},                                     // 融券卖出
    {OPT_BUY_TO_RETURN_SECURITIES, "\xC2\xF2\xC8\xAF\xBB\xB9\xC8\xAF"},                       // 买券还券
    {OPT_RETURN_SECURITIES_DIRECTLY, "\xD6\xB1\xBD\xD3\xBB\xB9\xC8\xAF"},                     // 直接还券
    {OPT_SELL_TO_REPAY, "\xC2\xF4\xC8\xAF\xBB\xB9\xBF\xEE"},                                  // 卖券还款
    {OPT_REPAY_DIRECTLY, "\xD6\xB1\xBD\xD3\xBB\xB9\xBF\xEE"},                                 // 直接还款
    {OPT_FUND_SUBSCRIPTION, "\xBB\xF9\xBD\xF0\xC9\xEA\xB9\xBA"},                              // 基金申购
    {OPT_FUND_REDEMPTION, "\xBB\xF9\xBD\xF0\xCA\xEA\xBB\xD8"},                                // 基金赎回
    {OPT_FUND_MERGE, "\xBB\xF9\xBD\xF0\xBA\xCF\xB2\xA2"},                                     // 基金合并
    {OPT_FUND_SPLIT, "\xBB\xF9\xBD\xF0\xB7\xD6\xB2\xF0"},                                     // 基金分拆
    {OPT_PLEDGE_IN, "\xD6\xCA\xD1\xBA\xC8\xEB\xBF\xE2"},                                      // 质押入库
    {OPT_PLEDGE_OUT, "\xD6\xCA\xD1\xBA\xB3\xF6\xBF\xE2"},                                     // 质押出库
    {OPT_OPTION_BUY_OPEN, "\xC2\xF2\xC8\xEB\xBF\xAA\xB2\xD6"},                                // 买入开仓
    {OPT_OPTION_SELL_CLOSE, "\xC2\xF4\xB3\xF6\xC6\xBD\xB2\xD6"},                              // 卖出平仓
    {OPT_OPTION_SELL_OPEN, "\xC2\xF4\xB3\xF6\xBF\xAA\xB2\xD6"},                               // 卖出开仓
    {OPT_OPTION_BUY_CLOSE, "\xC2\xF2\xC8\xEB\xC6\xBD\xB2\xD6"},                               // 买入平仓
    {OPT_OPTION_COVERED_OPEN, "\xB1\xB8\xB6\xD2\xBF\xAA\xB2\xD6"},                            // 备兑开仓
    {OPT_OPTION_COVERED_CLOSE, "\xB1\xB8\xB6\xD2\xC6\xBD\xB2\xD6"},                           // 备兑平仓
    {OPT_OPTION_CALL_EXERCISE, "\xC8\xCF\xB9\xBA\xD0\xD0\xC8\xA8"},                           // 认购行权
    {OPT_OPTION_PUT_EXERCISE, "\xC8\xCF\xB9\xC1\xD0\xD0\xC8\xA8"},                            // 认沽行权
    {OPT_SECURITIES_LOCK, "\xD6\xA4\xC8\xAF\xCB\xF8\xB6\xA8"},                                // 证券锁定
    {OPT_SECURITIES_UNLOCK, "\xD6\xA4\xC8\xAF\xBD\xE2\xCB\xF8"},                              // 证券解锁
    {OPT_FIXED_PRICE_BUY, "\xB6\xA8\xBC\xDB\xC2\xF2\xC8\xEB"},                                // 定价买入
    {OPT_FIXED_PRICE_SELL, "\xB6\xA8\xBC\xDB\xC2\xF4\xB3\xF6"},                               // 定价卖出
    {OPT_CONFIRM_BUY, "\xC8\xB7\xC8\xCF\xC2\xF2\xC8\xEB"},                                    // 确认买入
    {OPT_CONFIRM_SELL, "\xC8\xB7\xC8\xCF\xC2\xF4\xB3\xF6"},                                   // 确认卖出
    {OPT_MUTUAL_CONFIRM_BUY, "\xBB\xA5\xB1\xA8\xC8\xB7\xC8\xCF\xC2\xF2\xC8\xEB"},             // 互报确认买入
    {OPT_MUTUAL_CONFIRM_SELL, "\xBB\xA5\xB1\xA8\xC8\xB7\xC8\xCF\xC2\xF4\xB3\xF6"},            // 互报确认卖出
    {OPT_MARKET_MAKER_LIMIT_BUY, "\xD7\xF6\xCA\xD0\xCF\xDE\xBC\xDB\xC2\xF2\xC8\xEB"},         // 做市限价买入
    {OPT_MARKET_MAKER_LIMIT_SELL, "\xD7\xF6\xCA\xD0\xCF\xDE\xBC\xDB\xC2\xF4\xB3\xF6"},        // 做市限价卖出
    {OPT_FUTURE_OPTION_EXERCISE, "\xC6\xDA\xBB\xF5\xC6\xDA\xC8\xA8\xD0\xD0\xC8\xA8"},         // 期货期权行权
    {OPT_CONVERT_TO_SHARES, "\xD7\xAA\xB9\xC9"},                                              // 转股
    {OPT_SELL_BACK, "\xBB\xD8\xCA\xDB"},                                                      // 回售
    {OPT_RIGHTS_ISSUE, "\xC5\xE4\xB9\xC9"},                                                   // 配股
    {OPT_COLLATERAL_TRANSFER_IN, "\xB5\xA3\xB1\xA3\xC6\xB7\xD7\xAA\xC8\xEB"},                 // 担保品转入
    {OPT_COLLATERAL_TRANSFER_OUT, "\xB5\xA3\xB1\xA3\xC6\xB7\xD7\xAA\xB3\xF6"},                // 担保品转出
    {OPT_INTENTION_BUY, "\xD2\xE2\xCF\xF2\xC9\xEA\xB1\xA8\xC2\xF2\xC8\xEB"},                  // 意向申报买入
    {OPT_INTENTION_SELL, "\xD2\xE2\xCF\xF2\xC9\xEA\xB1\xA8\xC2\xF4\xB3\xF6"},                 // 意向申报卖出
    {OPT_FIXED_PRICE_DECLARE_BUY, "\xB6\xA8\xBC\xDB\xC9\xEA\xB1\xA8\xC2\xF2\xC8\xEB"},        // 定价申报买入
    {OPT_FIXED_PRICE_DECLARE_SELL, "\xB6\xA8\xBC\xDB\xC9\xEA\xB1\xA8\xC2\xF4\xB3\xF6"},       // 定价申报卖出
    {OPT_TRADE_DECLARE_BUY, "\xB3\xC9\xBD\xBB\xC9\xEA\xB1\xA8\xC2\xF2\xC8\xEB"},              // 成交申报买入
    {OPT_TRADE_DECLARE_SELL, "\xB3\xC9\xBD\xBB\xC9\xEA\xB1\xA8\xC2\xF4\xB3\xF6"},             // 成交申报卖出
    {OPT_AFTER_HOURS_FIXED_PRICE_BUY, "\xC5\xCC\xBA\xF3\xB6\xA8\xBC\xDB\xC2\xF2\xC8\xEB"},    // 盘后定价买入
    {OPT_AFTER_HOURS_FIXED_PRICE_SELL, "\xC5\xCC\xBA\xF3\xB6\xA8\xBC\xDB\xC2\xF4\xB3\xF6"},   // 盘后定价卖出
    {OPT_GOLD_DELIVERY_RECEIVE, "\xBB\xC6\xBD\xF0\xBD\xBB\xB8\xEE\xCA\xD5\xBB\xF5"},          // 黄金交割收货
    {OPT_GOLD_DELIVERY_DELIVER, "\xBB\xC6\xBD\xF0\xBD\xBB\xB8\xEE\xBD\xBB\xBB\xF5"},          // 黄金交割交货
    {OPT_GOLD_NEUTRAL_RECEIVE, "\xBB\xC6\xBD\xF0\xD6\xD0\xC1\xA2\xB2\xD6\xCA\xD5\xBB\xF5"},   // 黄金中立仓收货
    {OPT_GOLD_NEUTRAL_DELIVER, "\xBB\xC6\xBD\xF0\xD6\xD0\xC1\xA2\xB2\xD6\xBD\xBB\xBB\xF5"},   // 黄金中立仓交货
    {OPT_TRANSFER_FUNDS_IN, "\xD7\xAA\xD5\xCB\xC8\xEB\xBD\xF0"},                              // 转账入金
    {OPT_TRANSFER_FUNDS_OUT, "\xD7\xAA\xD5\xCB\xB3\xF6\xBD\xF0"},                             // 转账出金
    {OPT_ETF_SUBSCRIPTION, "ETF\xC9\xEA\xB9\xBA"},                                            // ETF申购
    {OPT_ETF_REDEMPTION, "ETF\xCA\xEA\xBB\xD8"},                                              // ETF赎回
    {OPT_FOREIGN_BUY, "\xCD\xE2\xC5\xCC\xC2\xF2\xC8\xEB"},                                    // 外盘买入
    {OPT_FOREIGN_SELL, "\xCD\xE2\xC5\xCC\xC2\xF4\xB3\xF6"},                                   // 外盘卖出
    {OPT_FOREIGN_CLOSABLE_BUY_POSITION, "\xCD\xE2\xC5\xCC\xBF\xC9\xC6\xBD\xC2\xF2\xB2\xD6"},  // 外盘可平买仓
    {OPT_FOREIGN_CLOSABLE_SELL_POSITION, "\xCD\xE2\xC5\xCC\xBF\xC9\xC6\xBD\xC2\xF4\xB2\xD6"},  // 外盘可平卖仓
    {OPT_ACCOUNT_SHORT_SELL, "\xC8\xDA\xC8\xAF\xC2\xF4\xB3\xF6"},                              // 融券卖出
    {OPT_ACCOUNT_BUY_TO_RETURN_SECURITIES, "\xC2\xF2\xC8\xAF\xBB\xB9\xC8\xAF"},                // 买券还券
    {OPT_ACCOUNT_RETURN_SECURITIES_DIRECTLY, "\xD6\xB1\xBD\xD3\xBB\xB9\xC8\xAF"},              // 直接还券
    {OPT_DELISTED_BOARD_LIMIT_BUY,
     "\xC1\xBD\xCD\xF8\xBC\xB0\xCD\xCB\xCA\xD0\xCF\xDE\xBC\xDB\xC2\xF2\xC8\xEB"},  // 两网及退市限价买入
    {OPT_DELISTED_BOARD_LIMIT_SELL,
     "\xC1\xBD\xCD\xF8\xBC\xB0\xCD\xCB\xCA\xD0\xCF\xDE\xBC\xDB\xC2\xF4\xB3\xF6"},       // 两网及退市限价卖出
    {OPT_CASH_BOND_BUY, "\xCF\xD6\xC8\xAF\xC2\xF2\xC8\xEB"},                            // 现券买入
    {OPT_CASH_BOND_SELL, "\xCF\xD6\xC8\xAF\xC2\xF4\xB3\xF6"},                           // 现券卖出
    {OPT_FINANCING_REPO, "\xC8\xDA\xD7\xCA\xBB\xD8\xB9\xBA"},                           // 融资回购
    {OPT_SECURITIES_LENDING_REPO, "\xC8\xDA\xC8\xAF\xBB\xD8\xB9\xBA"},                  // 融券回购
    {OPT_SECURITIES_LENDING_INTEREST_AND_FEES, "\xC8\xDA\xC8\xAF\xCF\xA2\xB7\xD1"},     // 融券息费
    {OPT_ACCOUNT_MARGIN_BUY, "\xC8\xDA\xD7\xCA\xC2\xF2\xC8\xEB"},                       // 融资买入
    {OPT_ACCOUNT_SELL_TO_REPAY, "\xC2\xF4\xC8\xAF\xBB\xB9\xBF\xEE"},                    // 卖券还款
    {OPT_ACCOUNT_REPAY_DIRECTLY, "\xD6\xB1\xBD\xD3\xBB\xB9\xBF\xEE"},                   // 直接还款
    {OPT_MONEY_FUND_SUBSCRIPTION, "\xBB\xF5\xB1\xD2\xBB\xF9\xBD\xF0\xC9\xEA\xB9\xBA"},  // 货币基金申购
    {OPT_MONEY_FUND_REDEMPTION, "\xBB\xF5\xB1\xD2\xBB\xF9\xBD\xF0\xCA\xEA\xBB\xD8"},    // 货币基金赎回
    {OPT_CALL_AUCTION_BUY, "\xBC\xAF\xBA\xCF\xBE\xBA\xBC\xDB\xC2\xF2\xC8\xEB"},         // 集合竞价买入
    {OPT_CALL_AUCTION_SELL, "\xBC\xAF\xBA\xCF\xBE\xBA\xBC\xDB\xC2\xF4\xB3\xF6"},        // 集合竞价卖出
    {OPT_AFTER_HOURS_NEGOTIATED_BUY, "\xC5\xCC\xBA\xF3\xD0\xAD\xD2\xE9\xC2\xF2\xC8\xEB"},   // 盘后协议买入
    {OPT_AFTER_HOURS_NEGOTIATED_SELL, "\xC5\xCC\xBA\xF3\xD0\xAD\xD2\xE9\xC2\xF4\xB3\xF6"},  // 盘后协议卖出
    {OPT_EXTENDED_TRADE_DECLARE_BUY, "\xB3\xC9\xBD\xBB\xC9\xEA\xB1\xA8\xC2\xF2\xC8\xEB"},   // 成交申报买入
    {OPT_EXTENDED_TRADE_DECLARE_SELL, "\xB3\xC9\xBD\xBB\xC9\xEA\xB1\xA8\xC2\xF4\xB3\xF6"},  // 成交申报卖出
    {OPT_FUTURE_OPTION_ABANDON_EXERCISE,
     "\xC6\xDA\xBB\xF5\xC6\xDA\xC8\xA8\xB7\xC5\xC6\xFA\xD0\xD0\xC8\xA8"},  // 期货期权放弃行权
    {OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_BUY, "\xC5\xCC\xBA\xF3\xB6\xA8\xBC\xDB\xC2\xF2\xC8\xEB"},  // 盘后定价买入
    {OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL, "\xC5\xCC\xBA\xF3\xB6\xA8\xBC\xDB\xC2\xF4\xB3\xF6"},  // 盘后定价卖出
};

// The four bounds are inclusive and decide which rows can be found at all. A new operation whose
// value lies outside both ranges compiles without complaint but gets no name, so the matching
// bound has to be moved along with the table.
constexpr int kLowerFirst = OPT_OPEN_LONG;
constexpr int kLowerLast = OPT_GOLD_NEUTRAL_DELIVER;
// The second range has its own array, so values lying between kLowerLast and kUpperFirst cost no
// entries. Should the two ranges ever be made to overlap, findName would answer the shared values
// from the lower one.
constexpr int kUpperFirst = OPT_TRANSFER_FUNDS_IN;
constexpr int kUpperLast = OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL;

// The names of one value range laid out by value, so that a lookup is a
// single index; values without a name hold nullptr.
template <int First, int Last>
constexpr std::array<const char*, Last - First + 1> namesIndexedFrom() {
  // The empty braces set each entry to nullptr before the rows are placed. Lookups rely on that to
  // tell a gap in the numbering from a name, and a constant expression may not read an entry left
  // uninitialised.
  std::array<const char*, Last - First + 1> names{};
  for (const OperationName& row : kOperationNames) {
    // Each instantiation walks the whole table and keeps just the rows of its own range; the test
    // also keeps the index within 0 to Last - First. For example, a row whose value is First + 3
    // lands in entry 3. Two rows with the same value would not be reported: the later one
    // overwrites the earlier. The same text under different values is fine, as with OPT_SHORT_SELL
    // and OPT_ACCOUNT_SHORT_SELL, which both read 融券卖出.
    if (row.value >= First && row.value <= Last) names[row.value - First] = row.gbk;
  }
  return names;
}

// Being constexpr, both arrays are filled during compilation. They are therefore ready even for
// code that runs while other static objects are still being initialised, and an index beyond the
// array would stop the build instead of corrupting memory.
constexpr auto kLowerNames = namesIndexedFrom<kLowerFirst, kLowerLast>();
constexpr auto kUpperNames = namesIndexedFrom<kUpperFirst, kUpperLast>();

// Returns a borrowed pointer to a literal, which the caller must not free, or nullptr when the
// value has no name.
const char* findName(int value) {
  // The range test comes before the subtraction, so a negative or huge value can neither overflow
  // nor index outside the array. OPT_OPEN_LONG gives index 0 and thus 开多, while
  // OPT_GOLD_NEUTRAL_DELIVER gives the last index, which exists because the array size counts both
  // ends. The entry itself may still be nullptr.
  if (value >= kLowerFirst && value <= kLowerLast) return kLowerNames[value - kLowerFirst];
  // Same scheme with its own base: OPT_TRANSFER_FUNDS_IN becomes index 0 of the upper array and
  // yields 转账入金.
  if (value >= kUpperFirst && value <= kUpperLast) return kUpperNames[value - kUpperFirst];
  return nullptr;
}

}  // namespace

// Takes a plain int, so numbers that match no operation are acceptable input. The result is the
// caller's own copy in GBK, not UTF-8, and its size counts bytes: 开多 has length 4 and ETF申购 has
// length 7. Since several operations share a text, the name cannot be turned back into a unique
// value.
std::string operationValueToString(int value) {
  const char* name = findName(value);
  // Constructing a std::string from a null pointer is undefined behaviour, so the missing name has
  // to be caught here. It becomes an empty string, which no row of the table uses as its name, so
  // callers can test for empty to detect an unnamed value.
  return name != nullptr ? std::string(name) : std::string();
}

}  // namespace ttservice
