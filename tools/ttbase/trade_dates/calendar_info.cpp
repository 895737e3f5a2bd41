/*
 * Gathers what the loaded calendar holds into one JSON object and prints that object as text.
 * calendarInfo reads the calendar, while printCalendarInfo reads nothing but the object, so a
 * member renamed in the first must be renamed in the second. An absent span travels as JSON null,
 * but absent days left as a missing member. The warning about the calendar's end comes before the
 * object is built, so under --strict it can end the command without an answer.
 */
#include "trade_dates/calendar_info.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "output/output.h"
#include "trade_dates/calendar_answers.h"
#include "ttservice/calendar_date.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;
using ttservice::CalendarDay;
using ttservice::TradeCalendar;
using OptionalSpan = std::optional<TradeCalendar::Span>;

Json spanJson(const OptionalSpan& span, const Json& file, TradeCalendar::Declaration declared) {
  // An absent span still becomes a member, with the value null: spanLine looks it up without a
  // check and prints "none".
  if (!span) return nullptr;
  return {{"first", ttservice::formatDate(span->first)},
          {"last", ttservice::formatDate(span->last)},
          {"file", file},
          {"declared", {{"span", declared.span}, {"dates", declared.dates}}}};
}

// The weakest standing of the known days of `year`.
ttservice::DayStanding yearStanding(const TradeCalendar& calendar, int year) {
  // Needs a calendar with a known span, as the optional is dereferenced unchecked. yearsJson asks
  // only for years that yearCounts lists.
  const TradeCalendar::Span known = *calendar.knownSpan();
  // The year is cut to the known span, so that days the calendar does not cover cannot weaken the
  // standing. With a known span from 2026-03-02 on, 2026 is judged from that day to 12-31.
  return calendar
      .count(std::max(*CalendarDay::fromCivil(year, 1, 1), known.first),
             std::min(*CalendarDay::fromCivil(year, 12, 31), known.last))
      .standing;
}

Json yearsJson(const TradeCalendar& calendar) {
  Json years = Json::array();
  for (const auto& [year, count] : calendar.yearCounts()) {
    const ttservice::DayStanding standing = yearStanding(calendar, year);
    Json entry = {{"year", year}, {"tradeDates", count}, {"dayStanding", ttservice::dayStandingName(standing)}};
    // The notice of a provisional year can only close more weekdays.
    if (standing == ttservice::DayStanding::kProvisional) entry["tradeDatesAtMost"] = true;
    years.push_back(std::move(entry));
  }
  return years;
}

Json provisionalYears(const OptionalSpan& provisional) {
  Json years = Json::array();
  if (!provisional) return years;
  // Both end years are included, and a year covered only in part is listed too: 20270101 to
  // 20280630 gives 2027 and 2028.
  for (int year = provisional->first.year(); year <= provisional->last.year(); ++year) years.push_back(year);
  return years;
}

std::string dayCount(long days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

void warnWhenEndingSoon(const OptionalSpan& official, CalendarDay today, long daysLeft, ToolContext& context) {
  // With 30 days left this still warns, with 31 it does not. A negative number passes as well,
  // which is how an ended calendar gets its warning.
  if (!official || daysLeft > kCalendarEndingDays) return;
  const std::string end = official->last.iso();
  // The sign picks the wording and is then dropped: -3 gives "3 days before today", 0 gives "in 0
  // days" because the last day itself still counts as covered.
  const std::string when = daysLeft < 0 ? "ended on " + end + ", " + dayCount(-daysLeft) + " before today"
                                        : "ends on " + end + ", in " + dayCount(daysLeft);
  context.warnings.warn(WarningKind::kCalendarEndingSoon, "the official trade calendar " + when + " (" + today.iso() +
                                                              "): load the exchange's calendar of the next year");
}

// The YYYY-MM-DD of a YYYYMMDD text of the answer.
std::string isoOf(const Json& ymd) { return ttservice::parseDateText(ymd.get<std::string>(), nullptr)->iso(); }

// What a file left undeclared: its span runs from its first to its last date,
// and without its count a file cut short is not told.
std::string undeclared(const Json& declared) {
  const bool span = declared["span"].get<bool>();
  const bool dates = declared["dates"].get<bool>();
  if (span && dates) return "";
  if (span) return " (count of dates undeclared)";
  return dates ? " (span undeclared)" : " (span and count of dates undeclared)";
}

std::string spanLine(const Json& span) {
  if (span.is_null()) return "none";
  // The file is null when the data files name none for this span; the line then simply ends
  // without one.
  const std::string file = span["file"].is_string() ? "  " + span["file"].get<std::string>() : "";
  return isoOf(span["first"]) + " to " + isoOf(span["last"]) + undeclared(span["declared"]) + file;
}

}  // namespace

Json calendarInfo(ToolContext& context) {
  const auto calendar = loadedCalendar();
  const Json files = context.dataFilesJson();
  const OptionalSpan official = calendar->officialSpan();
  // --now and the clock give real dates of the range.
  const CalendarDay today = *CalendarDay::fromYmd(context.today());
  // The 0 used without an official span is never shown: warnWhenEndingSoon returns before reading
  // it, and the member officialDaysLeft is left out below.
  const long daysLeft = official ? official->last - today : 0;
  warnWhenEndingSoon(official, today, daysLeft, context);
  Json info = {
      {"official", spanJson(official, files.value("calendar", Json()), calendar->officialDeclaration())},
      {"provisional", spanJson(calendar->provisionalSpan(), files.value("provisionalCalendar", Json()),
                               calendar->provisionalDeclaration())},
      {"provisionalYears", provisionalYears(calendar->provisionalSpan())},
      {"source", calendar->source()},
      {"years", yearsJson(*calendar)},
      {"today", ttservice::formatDate(today)},
  };
  if (official) info["officialDaysLeft"] = daysLeft;
  info["dataFiles"] = files;
  return info;
}

void printCalendarInfo(const Json& info) {
  std::string provisionalYears;
  for (const Json& year : info["provisionalYears"]) {
    provisionalYears += (provisionalYears.empty() ? "" : " ") + std::to_string(year.get<int>());
  }
  std::vector<Field> fields = {{"official", spanLine(info["official"])},
                               {"provisional", spanLine(info["provisional"])},
                               {"provisional years", provisionalYears.empty() ? "none" : provisionalYears}};
  // A const JSON object must not be indexed by a key it lacks, so the one optional member is
  // tested first.
  if (info.contains("officialDaysLeft")) {
    fields.push_back({"official days left",
                      std::to_string(info["officialDaysLeft"].get<long>()) + " (today " + isoOf(info["today"]) + ")"});
  }
  Output::fields(fields);
  Output::line("");
  Output::line("year  trade dates  standing");
  for (const Json& year : info["years"]) {
    char row[64];
    // The widths follow the heading: 4 for "year", 11 for "trade dates", two spaces after each.
    // Even two ints of 11 characters need only 26, so the row fits its buffer.
    std::snprintf(row, sizeof row, "%-4d  %-11d  ", year["year"].get<int>(), year["tradeDates"].get<int>());
    Output::line(row + year["dayStanding"].get<std::string>());
  }
  if (!info["provisionalYears"].empty()) {
    Output::line("");
    Output::line("A provisional year's count is an upper bound: its notice usually closes more weekdays");
    Output::line("(around the Spring Festival and National Day) in exchange for weekend working days.");
  }
}

}  // namespace ttbase_tool
