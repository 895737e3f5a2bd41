#ifndef TTSERVICE_TOOLS_TTBASE_HOURS_HOURS_ANSWERS_H_
#define TTSERVICE_TOOLS_TTBASE_HOURS_HOURS_ANSWERS_H_

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tool_context.h"
#include "ttservice/calendar_day.h"

namespace ttbase_tool {

// The columns of phase's records, in order.
extern const std::vector<std::string> kPhaseColumns;

// The phase of (market, code) at `moment` as phase's JSON object: the
// question, phase, start, end, tradeDate, standing, acceptsOrders,
// matchesOrders, venue, group and dataFiles. Warns (under --strict fails)
// when its standing is not known.
nlohmann::ordered_json phaseAnswer(const std::string& market, const std::string& code, std::int64_t moment,
                                   ToolContext& context);

// The schedule of trade date `day` as hours' JSON object: market, code,
// venue, group, source, tradeDate, isTradeDate, standing, phases (each
// phase, start, end, acceptsOrders, matchesOrders) and dataFiles. Warns as
// phaseAnswer does.
nlohmann::ordered_json hoursAnswer(const std::string& market, const std::string& code, ttservice::CalendarDay day,
                                   ToolContext& context);

// The trade date the moment counts on for (market, code); `fallback` when
// none is known.
ttservice::CalendarDay tradeDateAt(const std::string& market, const std::string& code, std::int64_t moment,
                                   ttservice::CalendarDay fallback);

// hours' answer as text: a heading line, then a table of its phases.
void printHoursText(const nlohmann::ordered_json& answer);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_HOURS_HOURS_ANSWERS_H_
