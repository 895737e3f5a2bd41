/*
 * Turns the words typed after a calendar question into spans, months and roll directions, and a
 * direction back into its word. The span and month readers both go through parseDateSpanText and
 * differ in which kinds of span they then refuse. A text that cannot be read as a date or month
 * ends in a runtime error, a lone day or an unknown direction in a usage error.
 */
#include "trade_dates/calendar_arguments.h"

#include "tool_error.h"
#include "ttutils/shown_text.h"

namespace ttbase_tool {
namespace {

using Roll = ttservice::TradeCalendar::Roll;

ttservice::DateSpan spanArgument(const std::string& text) {
  std::string error;
  const std::optional<ttservice::DateSpan> span = ttservice::parseDateSpanText(text, &error);
  if (!span) throw runtimeError("date: " + error);
  return *span;
}

}  // namespace

ttservice::TradeCalendar::Span rangeArgument(const std::string& question, const std::string& from,
                                             const std::string& to) {
  const ttservice::DateSpan first = spanArgument(from);
  // With TO given only its last day counts: FROM 2026 and TO 202702 give 20260101 to 20270228. The
  // lone-day check below is not reached, so single days are fine on both sides here.
  if (!to.empty()) return {first.first, spanArgument(to).last};
  // A lone date is more likely a TO left out than a range of one day.
  if (first.kind == ttservice::DateSpanKind::kDay) {
    throw usageError("calendar " + question + " " + from +
                     ": one date is no range: give FROM and TO, or a year (2027) or a month (202702, 2027-02) alone");
  }
  return {first.first, first.last};
}

int monthArgument(const std::string& text) {
  const std::optional<ttservice::DateSpan> span = ttservice::parseDateSpanText(text, nullptr);
  if (!span || span->kind != ttservice::DateSpanKind::kMonth) {
    throw runtimeError("month: not a month YYYYMM or YYYY-MM of the years 1400 to 9999: '" +
                       ttservice::shownText(text) + "'");
  }
  // The span starts on the month's first day, so dividing drops the day: 20270201 / 100 is 202702.
  return span->first.ymd() / 100;
}

Roll rollDirection(const std::string& word) {
  if (word.empty() || word == "next") return Roll::kForward;
  if (word == "previous") return Roll::kBackward;
  throw usageError("calendar roll: the direction '" + ttservice::shownText(word) + "' is neither next nor previous");
}

const char* rollDirectionName(Roll direction) { return direction == Roll::kForward ? "next" : "previous"; }

}  // namespace ttbase_tool
