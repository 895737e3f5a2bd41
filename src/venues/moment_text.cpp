// Moments as texts: what people write, in Beijing time or with an offset.
#include <cctype>
#include <cstdio>

#include "ttservice/trading_phase.h"

namespace ttservice {
namespace {

// The number of the `count` digits at text[at]; none when one is no digit.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The seconds east of UTC of an offset "Z", "+HH:MM" or "+HHMM" (or '-'); none otherwise.
std::optional<int> offsetSeconds(std::string_view text) {
  if (text == "Z") return 0;
  if (text.size() != 6 && text.size() != 5) return std::nullopt;
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  const bool colon = text.size() == 6;
  if (colon && text[3] != ':') return std::nullopt;
  const std::optional<int> hours = digits(text, 1, 2);
  const std::optional<int> minutes = digits(text, colon ? 4 : 3, 2);
  if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  const int seconds = *hours * 3600 + *minutes * 60;
  return text[0] == '-' ? -seconds : seconds;
}

}  // namespace

std::optional<std::int64_t> parseMomentText(std::string_view text) {
  if (text.size() < 16 || (text[10] != ' ' && text[10] != 'T') || text[13] != ':') return std::nullopt;
  const std::optional<CalendarDay> day = CalendarDay::fromIso(text.substr(0, 10));
  const std::optional<int> hours = digits(text, 11, 2);
  const std::optional<int> minutes = digits(text, 14, 2);
  if (!day || !hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  std::size_t at = 16;
  int seconds = 0;
  if (at < text.size() && text[at] == ':') {
    const std::optional<int> given = digits(text, at + 1, 2);
    if (!given || *given > 59) return std::nullopt;
    seconds = *given;
    at += 3;
  }
  const std::int64_t beijing = beijingMoment(*day, *hours * 3600 + *minutes * 60 + seconds);
  if (at == text.size()) return beijing;
  const std::optional<int> offset = offsetSeconds(text.substr(at));
  if (!offset) return std::nullopt;
  return beijing + kBeijingOffsetSeconds - *offset;
}

std::string momentText(std::int64_t moment) {
  if (moment == kNoMoment) return std::string();
  const std::optional<BeijingTime> local = beijingTime(moment);
  if (!local) return std::string();
  char text[32];
  std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", local->day.iso().c_str(), local->secondOfDay / 3600,
                local->secondOfDay / 60 % 60, local->secondOfDay % 60);
  return text;
}

}  // namespace ttservice
