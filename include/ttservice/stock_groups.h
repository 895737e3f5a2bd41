#ifndef TTSERVICE_STOCK_GROUPS_H_
#define TTSERVICE_STOCK_GROUPS_H_

// Tests over whole groups of public stock types. Each asks isTypedStock with
// the types of its group in a fixed order, with an empty name, and stops at
// the first type that holds.

#include <string>
#include <vector>

#include "ttservice/export.h"

namespace ttservice {

// Shares of innovation enterprises: types 1124, 1127, 1130, 1133.
TTSERVICE_EXPORT bool isInnovateCode(const std::string& market, const std::string& code);

// Depositary receipts: types 1136, 1139, 1142, 1145.
TTSERVICE_EXPORT bool isCDRCode(const std::string& market, const std::string& code);

// Depositary receipts of the technology board: types 1179, 1180, 1181, 1182.
TTSERVICE_EXPORT bool isTechBoardCDRCode(const std::string& market, const std::string& code);

// Depositary receipts marked by the class digit "2": type 1150.
TTSERVICE_EXPORT bool isHLTCDRCode(const std::string& market, const std::string& code);

// The groups, for a caller that holds every type of the instrument already
// (stockTypesOf): none of their types' rules reads the name, so the types
// of the instrument under any name answer each test as above.
enum class StockGroup { kInnovate, kCDR, kTechBoardCDR, kHLTCDR };

// The test of `group` over `types`, the instrument's types in ascending order.
TTSERVICE_EXPORT bool isOfStockGroup(StockGroup group, const std::vector<int>& types);

}  // namespace ttservice

#endif  // TTSERVICE_STOCK_GROUPS_H_
