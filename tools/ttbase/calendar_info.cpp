/*
 * Builds a report on the loaded trade calendar as one JSON object and prints that same object as
 * text. calendarInfo gathers spans, years and data files and raises the warning about an ending
 * calendar. printCalendarInfo reads nothing but the object, so the member names and types set by
 * the first bind the second. A span whose first day is 0 is absent and travels as JSON null.
 */
#include "calendar_info.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calendar_answers.h"
#include "day_numbers.h"
#include "output.h"
#include "ttservice/calendar_date.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;
using ttservice::TradeCalendar;

Json spanJson(TradeCalendar::Span span, const Json& file) {
  if (span.first == 0) return nullptr;
  return {{"first", ttservice::formatDate(span.first)}, {"last", ttservice::formatDate(span.last)}, {"file", file}};
}

// The weakest standing of the known days of `year`.
ttservice::DayStanding yearStanding(const TradeCalendar& calendar, int year) {
  const TradeCalendar::Span known = calendar.knownSpan();
  // Clipping to the known span keeps days outside the calendar from weakening the standing. If the
  // known days begin at 20200615 and run past 2020, that year is judged from max(20200101,
  // 20200615) = 20200615 to 20201231.
  return calendar.count(std::max(year * 10000 + 101, known.first), std::min(year * 10000 + 1231, known.last)).standing;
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

Json provisionalYears(TradeCalendar::Span provisional) {
  Json years = Json::array();
  if (provisional.first == 0) return years;
  // Dividing by 10000 leaves the year, so a span from 20261230 to 20270105 gives 2026 and 2027.
  for (int year = provisional.first / 10000; year <= provisional.last / 10000; ++year) years.push_back(year);
  return years;
}

std::string dayCount(long days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

void warnWhenEndingSoon(TradeCalendar::Span official, int today, long daysLeft, ToolContext& context) {
  // A calendar that has already ended has a negative daysLeft, which passes this test too. With -3
  // the text below says it ended 3 days before today.
  if (official.first == 0 || daysLeft > kCalendarEndingDays) return;
  const std::string end = ttservice::formatIsoDate(official.last);
  const std::string when = daysLeft < 0 ? "ended on " + end + ", " + dayCount(-daysLeft) + " before today"
                                        : "ends on " + end + ", in " + dayCount(daysLeft);
  context.warnings.warn(WarningKind::kCalendarEndingSoon, "the official trade calendar " + when + " (" +
                                                              ttservice::formatIsoDate(today) +
                                                              "): load the exchange's calendar of the next year");
}

std::string spanLine(const Json& span) {
  if (span.is_null()) return "none";
  // spanJson puts in a file member even when it is null. That matters here, because operator[] on
  // a const object requires the key to exist.
  const std::string file = span["file"].is_string() ? "  " + span["file"].get<std::string>() : "";
  return ttservice::formatIsoDate(std::stoi(span["first"].get<std::string>())) + " to " +
         ttservice::formatIsoDate(std::stoi(span["last"].get<std::string>())) + file;
}

}  // namespace

Json calendarInfo(ToolContext& context) {
  const auto calendar = loadedCalendar();
  const Json files = context.dataFilesJson();
  const TradeCalendar::Span official = calendar->officialSpan();
  const int today = context.today();
  // The 0 for a missing official calendar is a filler that is not reported: warnWhenEndingSoon
  // returns early on the same condition, and the member officialDaysLeft is left out below.
  const long daysLeft = official.first == 0 ? 0 : dayNumber(official.last) - dayNumber(today);
  warnWhenEndingSoon(official, today, daysLeft, context);
  Json info = {
      {"official", spanJson(official, files.value("calendar", Json()))},
      {"provisional", spanJson(calendar->provisionalSpan(), files.value("provisionalCalendar", Json()))},
      {"provisionalYears", provisionalYears(calendar->provisionalSpan())},
      {"source", calendar->source()},
      {"years", yearsJson(*calendar)},
      {"today", ttservice::formatDate(today)},
  };
  // printCalendarInfo takes the presence of this member as the sign that there is a count to
  // print, so it must stay absent rather than become 0.
  if (official.first != 0) info["officialDaysLeft"] = daysLeft;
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
  if (info.contains("officialDaysLeft")) {
    fields.push_back({"official days left", std::to_string(info["officialDaysLeft"].get<long>()) + " (today " +
                                                ttservice::formatIsoDate(std::stoi(info["today"].get<std::string>())) +
                                                ")"});
  }
  Output::fields(fields);
  Output::line("");
  Output::line("year  trade dates  standing");
  for (const Json& year : info["years"]) {
    char row[64];
    // The widths 4 and 11 match the headings "year" and "trade dates", which keeps the columns
    // aligned. Two ints of at most 11 characters and the four spaces fit well within 64 bytes.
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
