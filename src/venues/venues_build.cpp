// The venues value made of the rows of venues.csv and sessions.csv.
#include "venues/venues_build.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "venues/venue_days.h"
#include "venues/venues_data.h"

namespace ttservice {
namespace {

// Builds the venues value from the rows already read, checking them against each other. Venues go
// in first, since a session row looks up its venue and checks market codes against it. Session
// rows are then gathered by group, and only when all are in does finish() cut each group into
// versions by date and put the code patterns in matching order. Venues, groups and patterns refer
// to each other by index into parallel vectors, so these must grow together. The first refusal
// stops the build and leaves its reason in the builder's error.
bool isLetters(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// One pattern of a codes field; empty when read.
std::string readPattern(const std::string& text, const Venue& venue, CodePattern& pattern) {
  // The order of the tests decides: "*A:B*" is a contained text although it has a colon, and "**"
  // is too short for one and ends up refused, as does an empty text.
  const std::size_t colon = text.find(':');
  if (text == "*") {
    pattern.kind = PatternKind::kAny;
  } else if (text.size() > 2 && text.front() == '*' && text.back() == '*') {
    pattern.kind = PatternKind::kContains;
    pattern.text = text.substr(1, text.size() - 2);
  } else if (colon != std::string::npos) {
    pattern.kind = PatternKind::kMarketPrefix;
    pattern.market = text.substr(0, colon);
    pattern.text = text.substr(colon + 1);
    // "XX:60*" gives market XX and prefix 60. "XX:*" is accepted with an empty prefix.
    if (pattern.text.empty() || pattern.text.back() != '*') return "code pattern '" + text + "' is not MARKET:PREFIX*";
    pattern.text.pop_back();
    if (std::find(venue.markets.begin(), venue.markets.end(), pattern.market) == venue.markets.end())
      return "code pattern '" + text + "' names market " + pattern.market + ", not one of " + venue.name;
  } else if (isLetters(text) && packedProduct(text) != 0) {
    pattern.kind = PatternKind::kProduct;
    pattern.text = text;
    pattern.product = packedProduct(text);
  } else {
    return "code pattern '" + text + "' is none of MARKET:PREFIX*, *TEXT*, * and a product's letters";
  }
  return std::string();
}

// `product` needs no comparison, as it is worked out from `text`.
bool samePattern(const CodePattern& a, const CodePattern& b) {
  return a.kind == b.kind && a.market == b.market && a.text == b.text;
}

// The more specific first: market prefixes by length, then contained texts, products, the rest.
bool matchedBefore(const CodePattern& a, const CodePattern& b) {
  if (a.kind != b.kind) return a.kind < b.kind;
  return a.text.size() > b.text.size();
}

// Whether a row is in force on `day` (none: before every date).
bool inForce(const SessionRow& row, const std::optional<CalendarDay>& day) {
  // Before every date only rows without a `from` hold, whatever their `until`.
  if (!day) return !row.from;
  return (!row.from || *row.from <= *day) && (!row.until || *day < *row.until);
}

// Needs rows sorted by start. Comparing neighbours is enough because each phase ends after it
// starts. A phase may start at the very second the one before ends.
std::string overlap(const std::vector<PhaseRow>& rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].start < rows[i - 1].end)
      return std::string("phases ") + tradingPhaseName(rows[i - 1].phase) + " and " + tradingPhaseName(rows[i].phase) +
             " overlap";
  }
  return std::string();
}

// The order of equal starts is left open, which does no harm: two such phases overlap and are
// refused.
void sortByStart(std::vector<PhaseRow>& rows) {
  std::sort(rows.begin(), rows.end(), [](const PhaseRow& a, const PhaseRow& b) { return a.start < b.start; });
}

// Sorts the lists by start and refuses phases that overlap as a trade date
// lays them out: the day's rows with those standing in for a night, and a
// night that would run into the morning after the evening it is held on.
std::string sortAndCheck(ScheduleVersion& version) {
  for (std::vector<PhaseRow>* list : {&version.night, &version.day, &version.noNight}) sortByStart(*list);
  // Merged in a copy, so that `day` and `noNight` stay separate in the version while a clash
  // between them is still found.
  std::vector<PhaseRow> morning = version.day;
  morning.insert(morning.end(), version.noNight.begin(), version.noNight.end());
  sortByStart(morning);
  std::string reason = overlap(version.night);
  if (reason.empty()) reason = overlap(morning);
  // Night times count from the evening's midnight, so a day is taken off to compare them with the
  // morning: an end of 95400 becomes 9000 (02:30), well before a day starting at 32400 (09:00).
  // The last night row has the latest end only because the overlap check has passed by now.
  if (reason.empty() && !version.night.empty() && !version.day.empty() &&
      version.night.back().end - static_cast<std::int32_t>(kSecondsPerDay) > version.day.front().start) {
    reason = std::string("night phase ") + tradingPhaseName(version.night.back().phase) + " runs into the day's " +
             tradingPhaseName(version.day.front().phase);
  }
  return reason;
}

// Call addVenue for every venue, then addSession for every session, then finish, then take. After
// a false answer only error() is of use, as the data may be half filled.
class Builder {
 public:
  Builder(const std::string& venuesPath, const std::string& sessionsPath)
      : venuesPath_(venuesPath), sessionsPath_(sessionsPath), data_(new Venues::Data) {}

  bool addVenue(const VenueRow& row, std::int64_t line) {
    for (const Venue& known : data_->venues)
      if (known.name == row.venue.name) return fail(venuesPath_, line, "venue " + row.venue.name + " is named twice");
    // The position the venue gets at the push below; its market codes are stored with it.
    const auto index = static_cast<std::int32_t>(data_->venues.size());
    for (const std::string& market : row.venue.markets) {
      for (const auto& known : data_->markets) {
        if (known.first == market)
          return fail(venuesPath_, line, "market code " + market + " belongs to " + data_->venues[known.second].name);
      }
      data_->markets.emplace_back(market, index);
    }
    data_->venues.push_back(row.venue);
    // One entry for each venue, at the same index, which addSession and addGroup use for both
    // vectors.
    data_->hours.emplace_back();
    data_->hours.back().nightRuleAssumed = row.nightRuleAssumed;
    return true;
  }

  bool addSession(const SessionRow& row) {
    const std::int32_t venue = venueNamed(row.venue);
    if (venue < 0) return fail(sessionsPath_, row.line, "venue " + row.venue + " is not in venues.csv");
    // A pause holds for the venue as a whole, so it is kept with the venue's hours and makes no
    // group; hence the demand for codes "*". readTimes has made sure that both dates are there.
    if (row.when == SessionWhen::kNoNightSession) {
      if (row.codes != "*") return fail(sessionsPath_, row.line, "a no night session row is for codes *, every code");
      data_->hours[venue].pauses.push_back({*row.from, *row.until});
      return true;
    }
    // The venue is part of the key, so two venues may each have a group of the same name.
    const auto key = std::make_pair(row.venue, row.group);
    auto found = groupOf_.find(key);
    if (found == groupOf_.end()) {
      if (!addGroup(venue, row)) return false;
      found = groupOf_.find(key);
    } else if (rows_[found->second].front().codes != row.codes) {
      return fail(sessionsPath_, row.line, "group " + row.group + " names other codes on an earlier line");
    }
    rows_[found->second].push_back(row);
    return true;
  }

  bool finish() {
    for (std::size_t group = 0; group < rows_.size(); ++group)
      if (!buildVersions(rows_[group], data_->groups[group])) return false;
    // Sorted only now that every group has added its patterns. Patterns that tie keep the order in
    // which they were read.
    for (VenueHours& hours : data_->hours)
      std::stable_sort(hours.patterns.begin(), hours.patterns.end(), matchedBefore);
    return true;
  }

  // Leaves the builder without data, so nothing but error() may be called afterwards.
  std::unique_ptr<Venues::Data> take() { return std::move(data_); }
  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& path, std::int64_t line, const std::string& reason) {
    error_ = path + ":" + std::to_string(line) + ": " + reason;
    return false;
  }

  std::int32_t venueNamed(const std::string& name) const {
    for (std::size_t i = 0; i < data_->venues.size(); ++i)
      if (data_->venues[i].name == name) return static_cast<std::int32_t>(i);
    return -1;
  }

  // Why `pattern` of group `name` (the one being read) is refused: another
  // pattern of the venue is the same; empty when none is.
  std::string claimedBefore(const std::vector<CodePattern>& patterns, const CodePattern& pattern,
                            const std::string& name) const {
    for (const CodePattern& known : patterns) {
      // Only identical patterns clash. XX:60* and XX:600* may belong to different groups, as
      // matchedBefore puts the longer first.
      if (!samePattern(known, pattern)) continue;
      // The group being read is not among the groups yet.
      if (known.group == pattern.group)
        return "code pattern '" + pattern.text + "' is named twice in the codes of group " + name;
      return "code pattern of group " + name + " belongs to group " + data_->groups[known.group].name;
    }
    return std::string();
  }

  bool addGroup(std::int32_t venue, const SessionRow& row) {
    const auto group = static_cast<std::int32_t>(data_->groups.size());
    std::vector<CodePattern>& patterns = data_->hours[venue].patterns;
    // Running while begin <= size lets a trailing space yield one last empty piece, which
    // readPattern refuses; after a proper last piece begin is size + 1 and the loop ends.
    for (std::size_t begin = 0; begin <= row.codes.size();) {
      const std::size_t space = std::min(row.codes.find(' ', begin), row.codes.size());
      CodePattern pattern{PatternKind::kAny, {}, {}, 0, group};
      std::string reason = readPattern(row.codes.substr(begin, space - begin), data_->venues[venue], pattern);
      if (reason.empty()) reason = claimedBefore(patterns, pattern, row.group);
      if (!reason.empty()) return fail(sessionsPath_, row.line, reason);
      // Added at once, so that a repeat later in the same codes field is found by claimedBefore.
      patterns.push_back(pattern);
      begin = space + 1;
    }
    // The map entry, the group and its list of rows must be added together: `group` is the index
    // of both vectors, and finish() pairs them by it.
    groupOf_[std::make_pair(row.venue, row.group)] = static_cast<std::size_t>(group);
    data_->groups.push_back({row.group, row.source, {}});
    rows_.emplace_back();
    return true;
  }

  // A version for every stretch of trade dates over which the rows in force stay the same.
  bool buildVersions(const std::vector<SessionRow>& rows, ScheduleGroup& group) {
    // The set sorts the dates and drops duplicates. No row begins or ends between two neighbouring
    // bounds, so testing the first date of a stretch settles all of it.
    std::set<CalendarDay> bounds;
    for (const SessionRow& row : rows) {
      if (row.from) bounds.insert(*row.from);
      if (row.until) bounds.insert(*row.until);
    }
    // With one row from 2020-01-01 until 2021-01-01 the starts are none, 2020-01-01 and
    // 2021-01-01: three versions, the first and last of them empty. The undated start comes first
    // to keep the versions in order.
    std::vector<std::optional<CalendarDay>> starts{std::nullopt};
    starts.insert(starts.end(), bounds.begin(), bounds.end());
    for (const std::optional<CalendarDay>& start : starts) {
      ScheduleVersion version{start, {}, {}, {}};
      std::int64_t lastLine = 0;
      for (const SessionRow& row : rows) {
        if (!inForce(row, start)) continue;
        // Pauses never reach these rows, so what is neither night nor day here is a row standing
        // in for a night.
        std::vector<PhaseRow>& list = row.when == SessionWhen::kNight ? version.night
                                      : row.when == SessionWhen::kDay ? version.day
                                                                      : version.noNight;
        list.push_back({row.phase, row.start, row.end});
        // A clash belongs to several rows; the refusal names the last line among those in force.
        lastLine = std::max(lastLine, row.line);
      }
      const std::string reason = sortAndCheck(version);
      if (!reason.empty()) return fail(sessionsPath_, lastLine, reason + " in group " + group.name);
      // All three lists are counted, although `noNight` stands in for a night not held, so the
      // limit holds for a trade date either way.
      if (version.night.size() + version.day.size() + version.noNight.size() >
          static_cast<std::size_t>(TradeDateSchedule::kMaxPhases))
        return fail(sessionsPath_, lastLine,
                    "group " + group.name + " has more than " + std::to_string(TradeDateSchedule::kMaxPhases) +
                        " phases in a trade date");
      group.versions.push_back(std::move(version));
    }
    return true;
  }

  // References, not copies: both paths must outlive the builder.
  const std::string& venuesPath_;
  const std::string& sessionsPath_;
  std::unique_ptr<Venues::Data> data_;
  std::map<std::pair<std::string, std::string>, std::size_t> groupOf_;
  std::vector<std::vector<SessionRow>> rows_;  // beside data_->groups
  std::string error_;
};

}  // namespace

std::shared_ptr<const Venues> VenuesBuilder::build(const std::vector<VenueRow>& venues,
                                                   const std::vector<std::int64_t>& venueLines,
                                                   const std::vector<SessionRow>& sessions,
                                                   boost::shared_ptr<const TradeCalendar> calendar,
                                                   const std::string& venuesPath, const std::string& sessionsPath,
                                                   std::string& error) {
  Builder builder(venuesPath, sessionsPath);
  bool built = true;
  // `venueLines` runs beside `venues` and must be at least as long.
  for (std::size_t i = 0; built && i < venues.size(); ++i) built = builder.addVenue(venues[i], venueLines[i]);
  for (std::size_t i = 0; built && i < sessions.size(); ++i) built = builder.addSession(sessions[i]);
  built = built && builder.finish();
  if (!built) {
    // `error` is written only on a refusal; a successful build leaves the caller's string alone.
    error = builder.error();
    return nullptr;
  }
  std::unique_ptr<Venues::Data> data = builder.take();
  // A missing calendar is replaced by the empty one, because the next line dereferences it.
  data->calendar = calendar ? std::move(calendar) : TradeCalendar::empty();
  // Done while the data can still be changed; the finished value is handed out as const.
  buildDayTables(*data->calendar, data->venues, data->hours);
  return std::shared_ptr<const Venues>(new Venues(std::move(data)));
}

}  // namespace ttservice
