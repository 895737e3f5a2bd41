#ifndef TTSERVICE_TTSERVICE_H_
#define TTSERVICE_TTSERVICE_H_

// Umbrella header: the whole public interface of the trader base library.
#include "ttservice/export.h"
#include "ttservice/market_family.h"
#include "ttservice/code_tests.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_groups.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/operation_type.h"
#include "ttservice/institution_id.h"
#include "ttservice/lua_state.h"

#endif  // TTSERVICE_TTSERVICE_H_
