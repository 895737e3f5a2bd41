#ifndef TTSERVICE_SRC_RULES_STOCK_TYPE_TABLE_H_
#define TTSERVICE_SRC_RULES_STOCK_TYPE_TABLE_H_

#include <vector>

#include "rules/stock_type_query.h"

namespace ttservice {

// The rule of public stock type `type` over `query`; false for an undefined type.
bool evaluateStockTypeRule(int type, const StockTypeQuery& query);

// Appends to `holding`, in ascending order, every defined type whose rule
// holds over `query`; with the query's answers set, each rule row and each
// registry question is evaluated once.
void evaluateEveryStockTypeRule(const StockTypeQuery& query, std::vector<int>& holding);

// The label and the condition's source text of the row of `type`; false for
// an undefined type, leaving both untouched. The texts live as long as the
// program.
bool stockTypeRowTexts(int type, const char*& label, const char*& condition);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_STOCK_TYPE_TABLE_H_
