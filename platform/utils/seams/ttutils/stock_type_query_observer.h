#ifndef TTUTILS_STOCK_TYPE_QUERY_OBSERVER_H_
#define TTUTILS_STOCK_TYPE_QUERY_OBSERVER_H_

#include "ttutils/stock_type_center.h"

namespace ttservice {

// A seam of the stand-in registry, not installed: `observer` sees every
// question `registry` is asked, in order, with its answer, so that tests can
// trace which registry types a rule consults. Set it at start-up, before
// other threads ask; an empty function removes it.
void setStockTypeQueryObserver(StockTypeCenter& registry, StockTypeCenter::QueryObserver observer);

}  // namespace ttservice

#endif  // TTUTILS_STOCK_TYPE_QUERY_OBSERVER_H_
