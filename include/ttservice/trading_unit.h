#ifndef TTSERVICE_TRADING_UNIT_H_
#define TTSERVICE_TRADING_UNIT_H_

#include <string>

#include "ttservice/export.h"
#include "ttservice/operation_type.h"

namespace ttservice {

// The words a quantity is counted in, GBK-encoded, as getStockUnit returns them.
inline constexpr char kUnitWordPortion[] = "\xB7\xDD";  // 份: fund units
inline constexpr char kUnitWordPiece[] = "\xD5\xC5";    // 张: bonds and option contracts
inline constexpr char kUnitWordLot[] = "\xCA\xD6";      // 手: futures contracts
inline constexpr char kUnitWordShare[] = "\xB9\xC9";    // 股: shares, and every other instrument

// The minimum quantity step of an order of operation `op` on `code` of
// `market`. Stock-connect instruments take the unit of their instrument
// detail; anything no rule knows gets 1.
TTSERVICE_EXPORT int getTradeMinUnit(std::string market, std::string code, EOperationType op);

// The step by which the user interface moves a quantity of `code` of
// `market`. With `lotFlag` cleared, the board-lot rules do not apply and an
// ordinary share steps by 1. Stock-connect and stock-option instruments take
// the unit of their instrument detail.
TTSERVICE_EXPORT int getUiMinUnit(std::string market, std::string code, bool lotFlag);

// The board lot of a security: 100 for the shares of the two home exchanges,
// the detail's unit for stock-connect instruments, 1 for everything else.
TTSERVICE_EXPORT int getStockTradeUnit(std::string market, std::string code);

// The GBK word a quantity of `code` of `market` is counted in: one of the
// kUnitWord constants above, kUnitWordShare when no rule knows the instrument.
TTSERVICE_EXPORT std::string getStockUnit(std::string market, std::string code);

}  // namespace ttservice

#endif  // TTSERVICE_TRADING_UNIT_H_
