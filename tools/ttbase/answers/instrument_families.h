#ifndef TTSERVICE_TOOLS_TTBASE_ANSWERS_INSTRUMENT_FAMILIES_H_
#define TTSERVICE_TOOLS_TTBASE_ANSWERS_INSTRUMENT_FAMILIES_H_

#include <string>
#include <vector>

namespace ttbase_tool {

// The names of the market-family and contract tests that hold for the
// instrument, in the order of the library's header (isStockMarket, ...).
// `names` is filled afresh.
void instrumentFamilies(const std::string& market, const std::string& code, std::vector<const char*>& names);

// True when some market family of the rules holds for `market`.
bool isKnownMarket(const std::string& market);

// The names of the stock-group tests that hold (isCDRCode, ...), given the
// instrument's types (stockTypesOf) in ascending order.
void instrumentGroups(const std::vector<int>& types, std::vector<const char*>& names);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_ANSWERS_INSTRUMENT_FAMILIES_H_
