/*
 * Gives venue tests one shared set of bundled venues and a way to write moments as readable
 * Beijing time. The venues are built on first use, calendar first because they are loaded over it,
 * and then reused by later callers. The two text helpers convert in opposite directions, so a test
 * can ask at a written time and compare the answer as text.
 */
#ifndef TTSERVICE_TESTS_SUPPORT_BUNDLED_VENUES_H_
#define TTSERVICE_TESTS_SUPPORT_BUNDLED_VENUES_H_

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ttservice/trade_calendar.h"
#include "ttservice/venues.h"

namespace ttservice {

// The venues of the bundled data folder over its calendar, loaded once.
inline const Venues& bundledVenues() {
  // A throw inside the initialiser leaves the static unset, so the next call tries the load again.
  // Once set, it keeps the returned reference valid.
  static const std::shared_ptr<const Venues> venues = [] {
    const std::string data = TTSERVICE_DATA_DIR;
    boost::shared_ptr<const TradeCalendar> calendar;
    TTError error = TradeCalendar::load(data + "/calendar.txt", data + "/calendar_provisional.txt",
                                        data + "/closures.csv", calendar);
    if (!error.isSuccess()) throw std::runtime_error(error.errorMsg());
    std::shared_ptr<const Venues> loaded;
    error = Venues::load(data + "/venues.csv", data + "/sessions.csv", calendar, loaded);
    if (!error.isSuccess()) throw std::runtime_error(error.errorMsg());
    return loaded;
  }();
  return *venues;
}

// "YYYY-MM-DD HH:MM:SS" of Beijing time; empty for kNoMoment.
inline std::string beijingText(std::int64_t moment) {
  if (moment == kNoMoment) return std::string();
  const std::optional<BeijingTime> local = beijingTime(moment);
  char text[32];
  // Splits the second of the day: 34200 gives 09:30:00.
  std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", local->day.iso().c_str(), local->secondOfDay / 3600,
                local->secondOfDay / 60 % 60, local->secondOfDay % 60);
  return text;
}

// The moment of "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD HH:MM" in Beijing time.
inline std::int64_t beijingAt(const std::string& text) {
  const std::optional<CalendarDay> day = CalendarDay::fromIso(text.substr(0, 10));
  // Sixteen characters reach the minutes and nineteen the seconds, so "2024-03-12 08:59:30"
  // becomes second 32370 of its day.
  if (!day || text.size() < 16) throw std::invalid_argument("no moment: " + text);
  const int seconds = text.size() >= 19 ? std::stoi(text.substr(17, 2)) : 0;
  return beijingMoment(*day, std::stoi(text.substr(11, 2)) * 3600 + std::stoi(text.substr(14, 2)) * 60 + seconds);
}

}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SUPPORT_BUNDLED_VENUES_H_
