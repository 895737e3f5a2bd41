/*
 * Gathers the trading-unit answers for a market and code into one struct and renders them as
 * labelled text or as JSON. askUnits fills the struct; operationFromValue turns a command-line
 * number into the operation askUnits takes.
 */
#include "answers/unit_answers.h"

#include "tool_error.h"
#include "ttservice/trading_unit.h"

namespace ttbase_tool {

std::vector<Field> UnitAnswers::fields(const Output& out) const {
  return {
      {"trade min unit", std::to_string(tradeMinUnit)},
      {"ui min unit", std::to_string(uiMinUnit)},
      {"board lot", std::to_string(boardLot)},
      {"unit word", out.display(unitWord)},
  };
}

// The JSON library throws when it serialises a string that is not UTF-8, and unitWord is held in
// GBK, so the word passes through Output::jsonText first.
nlohmann::ordered_json UnitAnswers::toJson() const {
  return {
      {"tradeMinUnit", tradeMinUnit},
      {"uiMinUnit", uiMinUnit},
      {"boardLot", boardLot},
      {"unitWord", Output::jsonText(unitWord)},
  };
}

UnitAnswers askUnits(const std::string& market, const std::string& code, ttservice::EOperationType op, bool lotFlag) {
  UnitAnswers answers;
  answers.tradeMinUnit = ttservice::getTradeMinUnit(market, code, op);
  answers.uiMinUnit = ttservice::getUiMinUnit(market, code, lotFlag);
  answers.boardLot = ttservice::getStockTradeUnit(market, code);
  answers.unitWord = ttservice::getStockUnit(market, code);
  return answers;
}

ttservice::EOperationType operationFromValue(int value) {
  // An unnamed number is a typing error, and it may lie outside the
  // enumeration's range, where converting it is not defined.
  if (ttservice::operationValueToString(value).empty()) {
    throw usageError("--op " + std::to_string(value) + " is not an operation (see ttbase opname)");
  }
  return static_cast<ttservice::EOperationType>(value);
}

}  // namespace ttbase_tool
