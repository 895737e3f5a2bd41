#include "ttutils/clock.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string_view>

namespace utils {
namespace {

// NaN stands for "no fixed time"; an atomic keeps concurrent readers sound.
std::atomic<double> g_fixedTime{std::nan("")};

}  // namespace

double getTime() {
  const double fixed = g_fixedTime.load(std::memory_order_relaxed);
  if (!std::isnan(fixed)) return fixed;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool isToday(const std::string& text) {
  int date = 0;
  int time = 0;
  d8_secondToDateTime(static_cast<std::int64_t>(std::floor(getTime())), date, time);
  // "%d" of the date on the stack: to_chars takes no locale and allocates nothing.
  char today[12];
  const std::to_chars_result written = std::to_chars(today, today + sizeof today, date);
  return text == std::string_view(today, static_cast<std::size_t>(written.ptr - today));
}

void setFixedTime(std::optional<double> secondsSinceEpoch) {
  g_fixedTime.store(secondsSinceEpoch ? *secondsSinceEpoch : std::nan(""), std::memory_order_relaxed);
}

std::optional<double> fixedTime() {
  const double fixed = g_fixedTime.load(std::memory_order_relaxed);
  if (std::isnan(fixed)) return std::nullopt;
  return fixed;
}

}  // namespace utils
