#ifndef TTSERVICE_RECORD_RULES_H_
#define TTSERVICE_RECORD_RULES_H_

// Everything the rules say of one record, asked together: what a caller of
// many records (a file, a frame) wants of each.

#include <string>
#include <vector>

#include "ttservice/export.h"
#include "ttservice/operation_type.h"

namespace ttservice {

struct RecordRules {
  bool detailFound = false;  // the data centre holds a detail of the instrument
  std::string name;          // the name the rules read: the one given, else the detail's (empty without one)
  std::vector<int> types;    // stockTypesOf(market, code, name)
  int tradeMinUnit = 0;      // getTradeMinUnit(market, code, op)
  int uiMinUnit = 0;         // getUiMinUnit(market, code, lotFlag)
  int boardLot = 0;          // getStockTradeUnit(market, code)
  std::string unitWord;      // getStockUnit(market, code), GBK
};

// Fills `rules` (its texts and vector reused, so that a caller of many
// records allocates only while they grow) with the answers of the calls
// named above, from one detail lookup, one reading of the clock and one
// lookup of the code's registry types under the caller's market. `name` is
// the record's name, or null to take the detail's.
TTSERVICE_EXPORT void recordRulesOf(const std::string& market, const std::string& code, const std::string* name,
                                    EOperationType op, bool lotFlag, RecordRules& rules);

}  // namespace ttservice

#endif  // TTSERVICE_RECORD_RULES_H_
