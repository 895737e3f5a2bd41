#ifndef TTSERVICE_TTSERVICE_H_
#define TTSERVICE_TTSERVICE_H_

// Umbrella header: the whole public interface of the trader base library.
// clang-format off
#include "ttservice/export.h"
#include "ttservice/constants.h"
#include "ttservice/trader_center.h"
#include "ttservice/i_primitive.h"
#include "ttservice/quote_request.h"
#include "ttservice/i_data_center.h"
#include "ttservice/instrument_detail_lender.h"
#include "ttservice/i_creator_center.h"
#include "ttservice/i_task_center.h"
#include "ttservice/i_calculator.h"
#include "ttservice/i_position_calculator.h"
#include "ttservice/i_account_stat_calculator.h"
#include "ttservice/i_non_standard_calculator.h"
#include "ttservice/terminal_info.h"
#include "ttservice/market_family.h"
#include "ttservice/code_tests.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"
#include "ttservice/stock_groups.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/operation_type.h"
#include "ttservice/trading_unit.h"
#include "ttservice/institution_id.h"
#include "ttservice/lua_state.h"
// clang-format on

#endif  // TTSERVICE_TTSERVICE_H_
