#ifndef TTSERVICE_OPERATION_TYPE_H_
#define TTSERVICE_OPERATION_TYPE_H_

#include <string>

#include "ttservice/export.h"

namespace ttservice {

// Every order and account operation of the client. The values are plain
// integers shared with the gateways: 0 to 68 (without 54) for exchange order
// operations, 1001 to 1044 (with gaps) for account, foreign-market and further
// exchange operations. The ACCOUNT_ and EXTENDED_ values of the upper range
// repeat an operation of the lower range and carry the same name.
enum EOperationType {
  OPT_OPEN_LONG = 0,                             // open long
  OPT_CLOSE_LONG_HISTORY = 1,                    // close yesterday's long
  OPT_CLOSE_LONG_TODAY = 2,                      // close today's long
  OPT_OPEN_SHORT = 3,                            // open short
  OPT_CLOSE_SHORT_HISTORY = 4,                   // close yesterday's short
  OPT_CLOSE_SHORT_TODAY = 5,                     // close today's short
  OPT_CLOSE_LONG_TODAY_FIRST = 6,                // close long, today's position first
  OPT_CLOSE_LONG_HISTORY_FIRST = 7,              // close long, yesterday's position first
  OPT_CLOSE_SHORT_TODAY_FIRST = 8,               // close short, today's position first
  OPT_CLOSE_SHORT_HISTORY_FIRST = 9,             // close short, yesterday's position first
  OPT_OPEN_SHORT_CLOSE_TODAY_LONG_FIRST = 10,    // open short, closing today's long first
  OPT_OPEN_SHORT_CLOSE_HISTORY_LONG_FIRST = 11,  // open short, closing yesterday's long first
  OPT_OPEN_LONG_CLOSE_TODAY_SHORT_FIRST = 12,    // open long, closing today's short first
  OPT_OPEN_LONG_CLOSE_HISTORY_SHORT_FIRST = 13,  // open long, closing yesterday's short first
  OPT_CLOSE_LONG = 14,                           // close long
  OPT_CLOSE_SHORT = 15,                          // close short
  OPT_OPEN_POSITION = 16,                        // open position
  OPT_CLOSE_POSITION = 17,                       // close position
  OPT_BUY = 18,                                  // buy
  OPT_SELL = 19,                                 // sell
  OPT_MARGIN_BUY = 20,                           // margin buy (on financing)
  OPT_SHORT_SELL = 21,                           // short sell (on borrowed securities)
  OPT_BUY_TO_RETURN_SECURITIES = 22,             // buy securities to return them
  OPT_RETURN_SECURITIES_DIRECTLY = 23,           // return securities directly
  OPT_SELL_TO_REPAY = 24,                        // sell securities to repay
  OPT_REPAY_DIRECTLY = 25,                       // repay directly
  OPT_FUND_SUBSCRIPTION = 26,                    // fund subscription
  OPT_FUND_REDEMPTION = 27,                      // fund redemption
  OPT_FUND_MERGE = 28,                           // fund merge
  OPT_FUND_SPLIT = 29,                           // fund split
  OPT_PLEDGE_IN = 30,                            // pledge into custody
  OPT_PLEDGE_OUT = 31,                           // release from pledge
  OPT_OPTION_BUY_OPEN = 32,                      // buy to open
  OPT_OPTION_SELL_CLOSE = 33,                    // sell to close
  OPT_OPTION_SELL_OPEN = 34,                     // sell to open
  OPT_OPTION_BUY_CLOSE = 35,                     // buy to close
  OPT_OPTION_COVERED_OPEN = 36,                  // covered open
  OPT_OPTION_COVERED_CLOSE = 37,                 // covered close
  OPT_OPTION_CALL_EXERCISE = 38,                 // call exercise
  OPT_OPTION_PUT_EXERCISE = 39,                  // put exercise
  OPT_SECURITIES_LOCK = 40,                      // lock securities
  OPT_SECURITIES_UNLOCK = 41,                    // unlock securities
  OPT_FIXED_PRICE_BUY = 42,                      // fixed-price buy
  OPT_FIXED_PRICE_SELL = 43,                     // fixed-price sell
  OPT_CONFIRM_BUY = 44,                          // confirmed buy
  OPT_CONFIRM_SELL = 45,                         // confirmed sell
  OPT_MUTUAL_CONFIRM_BUY = 46,                   // mutually reported confirmed buy
  OPT_MUTUAL_CONFIRM_SELL = 47,                  // mutually reported confirmed sell
  OPT_MARKET_MAKER_LIMIT_BUY = 48,               // market-maker limit buy
  OPT_MARKET_MAKER_LIMIT_SELL = 49,              // market-maker limit sell
  OPT_FUTURE_OPTION_EXERCISE = 50,               // futures option exercise
  OPT_CONVERT_TO_SHARES = 51,                    // conversion into shares
  OPT_SELL_BACK = 52,                            // sell back to the issuer
  OPT_RIGHTS_ISSUE = 53,                         // rights issue subscription
  OPT_COLLATERAL_TRANSFER_IN = 55,               // collateral transfer in
  OPT_COLLATERAL_TRANSFER_OUT = 56,              // collateral transfer out
  OPT_INTENTION_BUY = 57,                        // intention declaration buy
  OPT_INTENTION_SELL = 58,                       // intention declaration sell
  OPT_FIXED_PRICE_DECLARE_BUY = 59,              // fixed-price declaration buy
  OPT_FIXED_PRICE_DECLARE_SELL = 60,             // fixed-price declaration sell
  OPT_TRADE_DECLARE_BUY = 61,                    // trade declaration buy
  OPT_TRADE_DECLARE_SELL = 62,                   // trade declaration sell
  OPT_AFTER_HOURS_FIXED_PRICE_BUY = 63,          // after-hours fixed-price buy
  OPT_AFTER_HOURS_FIXED_PRICE_SELL = 64,         // after-hours fixed-price sell
  OPT_GOLD_DELIVERY_RECEIVE = 65,                // gold delivery, receive goods
  OPT_GOLD_DELIVERY_DELIVER = 66,                // gold delivery, deliver goods
  OPT_GOLD_NEUTRAL_RECEIVE = 67,                 // gold neutral warehouse, receive goods
  OPT_GOLD_NEUTRAL_DELIVER = 68,                 // gold neutral warehouse, deliver goods

  OPT_TRANSFER_FUNDS_IN = 1001,                      // transfer funds in
  OPT_TRANSFER_FUNDS_OUT = 1002,                     // transfer funds out
  OPT_ETF_SUBSCRIPTION = 1004,                       // ETF subscription
  OPT_ETF_REDEMPTION = 1005,                         // ETF redemption
  OPT_FOREIGN_BUY = 1006,                            // foreign market buy
  OPT_FOREIGN_SELL = 1007,                           // foreign market sell
  OPT_FOREIGN_CLOSABLE_BUY_POSITION = 1008,          // foreign market, closable buy position
  OPT_FOREIGN_CLOSABLE_SELL_POSITION = 1009,         // foreign market, closable sell position
  OPT_ACCOUNT_SHORT_SELL = 1010,                     // short sell (same name as 21)
  OPT_ACCOUNT_BUY_TO_RETURN_SECURITIES = 1011,       // buy securities to return them (same name as 22)
  OPT_ACCOUNT_RETURN_SECURITIES_DIRECTLY = 1012,     // return securities directly (same name as 23)
  OPT_DELISTED_BOARD_LIMIT_BUY = 1013,               // limit buy on the delisted-share board
  OPT_DELISTED_BOARD_LIMIT_SELL = 1014,              // limit sell on the delisted-share board
  OPT_CASH_BOND_BUY = 1015,                          // cash bond buy
  OPT_CASH_BOND_SELL = 1016,                         // cash bond sell
  OPT_FINANCING_REPO = 1017,                         // financing repo
  OPT_SECURITIES_LENDING_REPO = 1018,                // securities-lending repo
  OPT_SECURITIES_LENDING_INTEREST_AND_FEES = 1021,   // securities-lending interest and fees
  OPT_ACCOUNT_MARGIN_BUY = 1022,                     // margin buy (same name as 20)
  OPT_ACCOUNT_SELL_TO_REPAY = 1023,                  // sell securities to repay (same name as 24)
  OPT_ACCOUNT_REPAY_DIRECTLY = 1024,                 // repay directly (same name as 25)
  OPT_MONEY_FUND_SUBSCRIPTION = 1025,                // money-market fund subscription
  OPT_MONEY_FUND_REDEMPTION = 1026,                  // money-market fund redemption
  OPT_CALL_AUCTION_BUY = 1027,                       // call-auction buy
  OPT_CALL_AUCTION_SELL = 1028,                      // call-auction sell
  OPT_AFTER_HOURS_NEGOTIATED_BUY = 1029,             // after-hours negotiated buy
  OPT_AFTER_HOURS_NEGOTIATED_SELL = 1030,            // after-hours negotiated sell
  OPT_EXTENDED_TRADE_DECLARE_BUY = 1037,             // trade declaration buy (same name as 61)
  OPT_EXTENDED_TRADE_DECLARE_SELL = 1038,            // trade declaration sell (same name as 62)
  OPT_FUTURE_OPTION_ABANDON_EXERCISE = 1039,         // futures option exercise waiver
  OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_BUY = 1043,   // after-hours fixed-price buy (same name as 63)
  OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL = 1044,  // after-hours fixed-price sell (same name as 64)
};

// The display name of an operation, GBK-encoded; the empty text for every
// value without one (negative values, 54, 69 to 1000, 1003, 1019, 1020,
// 1031 to 1036, 1040 to 1042, above 1044). Takes any integer, not only
// enumerators, and never fails.
TTSERVICE_EXPORT std::string operationValueToString(int value);

}  // namespace ttservice

#endif  // TTSERVICE_OPERATION_TYPE_H_
