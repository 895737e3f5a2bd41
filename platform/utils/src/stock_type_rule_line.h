#ifndef TTSERVICE_PLATFORM_UTILS_SRC_STOCK_TYPE_RULE_LINE_H_
#define TTSERVICE_PLATFORM_UTILS_SRC_STOCK_TYPE_RULE_LINE_H_

#include <string>

namespace ttservice {

// One line of a registry rule file: "kind,type,market,pattern".
struct StockTypeRuleLine {
  bool isBlank = false;   // empty or comment only
  bool isOption = false;  // kind "option" rather than "stock"
  int type = 0;
  std::string market;
  std::string pattern;
};

// Parses `line` into `rule`. Answers the empty text on success, otherwise
// the reason the line is refused. '#' starts a comment; blanks around a
// field are dropped, blanks inside a pattern are kept.
std::string parseStockTypeRuleLine(const std::string& line, StockTypeRuleLine& rule);

}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_UTILS_SRC_STOCK_TYPE_RULE_LINE_H_
