#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_DAY_TABLE_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_DAY_TABLE_H_

// The calendar's answers for every day of its known span, tabled once for a
// call of many rows: a row then costs a table read or two instead of a call
// into the calendar. Built from the calendar's own answers, so the table
// answers as the calendar does; days outside the span are asked as before.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace python_module {

class DayTable {
 public:
  // Tables [first, last] when a call of `rows` rows reads it often enough to
  // repay the building; `ask(day)` is the calendar's TradeFlagAnswer.
  template <class Ask>
  void build(std::int64_t first, std::int64_t last, std::size_t rows, Ask ask) {
    if (last < first || rows < 4 * static_cast<std::size_t>(last - first + 1)) return;
    first_ = first;
    const std::size_t size = static_cast<std::size_t>(last - first + 1);
    days_.resize(size);
    counts_.resize(size + 1);
    counts_[0] = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const TradeFlagAnswer answer = ask(first + static_cast<std::int64_t>(i));
      days_[i] = static_cast<std::uint8_t>((static_cast<unsigned>(answer.standing) << 1) | (answer.value ? 1u : 0u));
      counts_[i + 1] = counts_[i] + (answer.value ? 1 : 0);
    }
  }

  bool empty() const { return days_.empty(); }
  std::int64_t first() const { return first_; }
  std::size_t size() const { return days_.size(); }
  // One entry a day of the span, from first(): bit 0 whether it is a trade
  // date, the bits above its DayStanding (so the larger entry is the weaker).
  const std::uint8_t* entries() const { return days_.data(); }
  static bool isTradeEntry(std::uint8_t entry) { return (entry & 1u) != 0; }
  static DayStanding standingOfEntry(std::uint8_t entry) { return static_cast<DayStanding>(entry >> 1); }

  // The trade dates of [from, to], both in the span and from <= to.
  std::int32_t count(std::int64_t from, std::int64_t to) const {
    return counts_[static_cast<std::size_t>(to - first_ + 1)] - counts_[static_cast<std::size_t>(from - first_)];
  }

 private:
  std::int64_t first_ = 0;
  std::vector<std::uint8_t> days_;
  std::vector<std::int32_t> counts_;  // trade dates before each day of the span
};

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_DAY_TABLE_H_
