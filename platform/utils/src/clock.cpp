#include "ttutils/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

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

void d8_secondToDateTime(std::int64_t seconds, int& date, int& time) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) {
    date = 0;
    time = 0;
    return;
  }
  date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
  time = local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
}

bool isToday(const std::string& text) {
  int date = 0;
  int time = 0;
  d8_secondToDateTime(static_cast<std::int64_t>(std::floor(getTime())), date, time);
  char today[16];
  std::snprintf(today, sizeof today, "%d", date);
  return text == today;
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
