/*
 * Answers questions about trading phases and trade-date schedules as ordered JSON, and prints the
 * schedule answer as text. phaseAnswer and hoursAnswer share one path: read the published venues,
 * look up the listing, compute from it, pass the standing to noteStanding, then build the object.
 * printHoursText sees only the object hoursAnswer built, so a key renamed or made null in one must
 * be followed in the other.
 */
#include "hours/hours_answers.h"

#include <iostream>

#include "output/output.h"
#include "output/table_stream.h"
#include "ttservice/venues.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;
using ttservice::HoursStanding;

Json dayJson(const std::optional<ttservice::CalendarDay>& day) { return day ? Json(day->iso()) : Json(nullptr); }
// A missing moment is marked by the value kNoMoment, not by an empty optional as for days, so it
// is tested before formatting and becomes JSON null.
Json momentJson(std::int64_t moment) {
  return moment == ttservice::kNoMoment ? Json(nullptr) : Json(ttservice::momentText(moment));
}

// What the standing means for the user, as the warning says it.
std::string standingReason(HoursStanding standing) {
  switch (standing) {
    case HoursStanding::kProvisional: return "rest on a provisional trade date (the exchange's notice is not out yet)";
    case HoursStanding::kOutside:
      return "rest on a day outside the loaded trade calendar, where Monday to Friday count as trade dates";
    case HoursStanding::kAssumed:
      return "are assumed: no source gives them for that day (before the first date the data cite, or a night "
             "session decided by a rule not cited for this venue)";
    // kKnown would land here too, but noteStanding returns before asking for its reason. A
    // standing added to the enum without its own case would also read as unknown.
    default: return "are unknown: no source in the data gives them (see data/sessions.csv)";
  }
}

void noteStanding(const std::string& market, const std::string& code, HoursStanding standing, ToolContext& context) {
  if (standing == HoursStanding::kKnown) return;
  // The newline-joined text differs by market, code and standing but holds no day or moment, so
  // two days of one listing with the same standing give the same text.
  context.warnings.warnAbout(WarningKind::kHoursNotKnown, market + "\n" + code + "\n" + hoursStandingName(standing),
                             "the hours of " + market + " " + code + " " + standingReason(standing));
}

// The two fields can be null independently: venue depends on the market alone, group on whether
// this listing has a schedule.
Json venueJson(const ttservice::Venues& venues, const std::string& market, const ttservice::Listing& listing) {
  const ttservice::Venue* venue = venues.venueOf(market);
  return {{"venue", venue != nullptr ? Json(venue->name) : Json(nullptr)},
          {"group", listing.hasSchedule() ? Json(std::string(venues.groupName(listing))) : Json(nullptr)}};
}

}  // namespace

// Each name must be a key of phaseAnswer's object. That object also holds dataFiles, which has no
// column here.
const std::vector<std::string> kPhaseColumns = {"market",        "code",          "time",      "phase",
                                                "start",         "end",           "tradeDate", "standing",
                                                "acceptsOrders", "matchesOrders", "venue",     "group"};

Json phaseAnswer(const std::string& market, const std::string& code, std::int64_t moment, ToolContext& context) {
  // Read once and held until the return, so that the listing, its phase and the venue fields all
  // come from the same read.
  const auto venues = ttservice::publishedVenues().read();
  const ttservice::Listing listing = venues->listing(market, code);
  const ttservice::PhaseAnswer answer = venues->phase(listing, moment);
  noteStanding(market, code, answer.standing, context);
  Json object = {{"market", market},
                 {"code", code},
                 {"time", ttservice::momentText(moment)},
                 {"phase", ttservice::tradingPhaseName(answer.phase)},
                 {"start", momentJson(answer.start)},
                 {"end", momentJson(answer.end)},
                 {"tradeDate", dayJson(answer.tradeDate)},
                 {"standing", hoursStandingName(answer.standing)},
                 {"acceptsOrders", answer.acceptsOrders()},
                 {"matchesOrders", answer.matchesOrders()}};
  // ordered_json keeps the order of insertion, so venue and group follow matchesOrders and
  // dataFiles comes last.
  object.update(venueJson(*venues, market, listing));
  object["dataFiles"] = context.dataFilesJson();
  return object;
}

Json hoursAnswer(const std::string& market, const std::string& code, ttservice::CalendarDay day, ToolContext& context) {
  const auto venues = ttservice::publishedVenues().read();
  const ttservice::Listing listing = venues->listing(market, code);
  const ttservice::TradeDateSchedule schedule = venues->schedule(listing, day);
  noteStanding(market, code, schedule.standing, context);
  // Made an array from the start, so that a schedule without spans prints as [] and not as null.
  Json phases = Json::array();
  for (const ttservice::PhaseSpan& span : schedule) {
    phases.push_back({{"phase", ttservice::tradingPhaseName(span.phase)},
                      {"start", ttservice::momentText(span.start)},
                      {"end", ttservice::momentText(span.end)},
                      {"acceptsOrders", ttservice::acceptsOrders(span.phase)},
                      {"matchesOrders", ttservice::matchesOrders(span.phase)}});
  }
  Json object = {{"market", market}, {"code", code}};
  object.update(venueJson(*venues, market, listing));
  // Null under the same test as group in venueJson; printHoursText relies on this when it checks
  // group alone before reading source.
  object["source"] = listing.hasSchedule() ? Json(std::string(venues->groupSource(listing))) : Json(nullptr);
  // The day asked for, written even when isTradeDate is false.
  object["tradeDate"] = day.iso();
  object["isTradeDate"] = schedule.isTradeDate;
  object["standing"] = hoursStandingName(schedule.standing);
  object["phases"] = phases;
  object["dataFiles"] = context.dataFilesJson();
  return object;
}

// Gives no warning, unlike the two answers above, and does not tell the caller whether the
// fallback was used.
ttservice::CalendarDay tradeDateAt(const std::string& market, const std::string& code, std::int64_t moment,
                                   ttservice::CalendarDay fallback) {
  const auto venues = ttservice::publishedVenues().read();
  const ttservice::TradeDateOfAnswer answer = venues->tradeDateOf(venues->listing(market, code), moment);
  return answer.tradeDate.value_or(fallback);
}

void printHoursText(const Json& answer) {
  const std::string what = answer["market"].get<std::string>() + " " + answer["code"].get<std::string>();
  const std::string date = answer["tradeDate"].get<std::string>();
  const std::string standing = answer["standing"].get<std::string>();
  // Must come before the heading below, because get<std::string>() throws on a null and source is
  // null whenever group is.
  if (answer["group"].is_null()) {
    Output::line(what + ": no hours known (" + standing + ")");
    return;
  }
  Output::line(what + " (" + answer["venue"].get<std::string>() + ", " + answer["group"].get<std::string>() +
               "), trade date " + date + ", " + standing + "; source: " + answer["source"].get<std::string>());
  // The heading is already out, so a day without trading still shows its venue, standing and
  // source, but no table.
  if (!answer["isTradeDate"].get<bool>()) {
    Output::line(date + " is not a trade date of " + answer["venue"].get<std::string>());
    return;
  }
  TableStream table(std::cout);
  table.add({"phase", "start", "end", "orders", "matching"});
  for (const Json& phase : answer["phases"]) {
    // Sixteen characters are the length of YYYY-MM-DD HH:MM, so 2024-03-01 09:30:00 shows as
    // 2024-03-01 09:30. The JSON keeps the full text.
    table.add({phase["phase"].get<std::string>(), phase["start"].get<std::string>().substr(0, 16),
               phase["end"].get<std::string>().substr(0, 16), phase["acceptsOrders"].get<bool>() ? "yes" : "no",
               phase["matchesOrders"].get<bool>() ? "yes" : "no"});
  }
  table.show();
}

}  // namespace ttbase_tool
