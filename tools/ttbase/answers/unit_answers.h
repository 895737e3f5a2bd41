#ifndef TTSERVICE_TOOLS_TTBASE_ANSWERS_UNIT_ANSWERS_H_
#define TTSERVICE_TOOLS_TTBASE_ANSWERS_UNIT_ANSWERS_H_

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "output/output.h"
#include "ttservice/operation_type.h"

namespace ttbase_tool {

// The four trading-unit answers of the library for one instrument.
struct UnitAnswers {
  int tradeMinUnit = 0;  // getTradeMinUnit with the operation
  int uiMinUnit = 0;     // getUiMinUnit with the lot flag
  int boardLot = 0;      // getStockTradeUnit
  std::string unitWord;  // getStockUnit, GBK

  // Text lines, labelled.
  std::vector<Field> fields(const Output& out) const;
  // JSON members.
  nlohmann::ordered_json toJson() const;
};

// The operation order entry asks with when none is given: an ordinary buy.
constexpr ttservice::EOperationType kDefaultOperation = ttservice::OPT_BUY;

// Asks the library.
UnitAnswers askUnits(const std::string& market, const std::string& code, ttservice::EOperationType op, bool lotFlag);

// The operation of a command-line value: only values that have a name are
// operations. Throws a usage error for any other value.
ttservice::EOperationType operationFromValue(int value);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_ANSWERS_UNIT_ANSWERS_H_
