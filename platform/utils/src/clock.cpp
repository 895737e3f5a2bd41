#include "ttutils/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace utils {
namespace {

// NaN stands for "no fixed time"; an atomic keeps concurrent readers sound.
std::atomic<double> g_fixedTime{std::nan("")};

// "%d" of a number, written on the caller's stack without the locale
// machinery of printf.
class DecimalText {
 public:
  explicit DecimalText(int value) {
    // Digits of the magnitude, from the end; unsigned so INT_MIN is fine too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
      text_[--start_] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) text_[--start_] = '-';
  }
  std::string_view view() const { return std::string_view(text_ + start_, sizeof text_ - start_); }

 private:
  char text_[12];
  std::size_t start_ = sizeof text_;
};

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
  return text == DecimalText(date).view();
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
