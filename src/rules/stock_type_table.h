#ifndef TTSERVICE_SRC_RULES_STOCK_TYPE_TABLE_H_
#define TTSERVICE_SRC_RULES_STOCK_TYPE_TABLE_H_

#include "rules/stock_type_query.h"

namespace ttservice {

// The rule of public stock type `type` over `query`; false for an undefined type.
bool evaluateStockTypeRule(int type, const StockTypeQuery& query);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_STOCK_TYPE_TABLE_H_
