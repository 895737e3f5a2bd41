#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_HOURS_ROWS_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_HOURS_ROWS_H_

// The rows of a call about trading hours: their moments, their instruments,
// what their answers rest on and which of them have none.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "columns.h"
#include "ttservice/trading_phase.h"
#include "ttservice/venues.h"

namespace ttservice {
namespace python_module {

constexpr std::int64_t kNaT = std::numeric_limits<std::int64_t>::min();

// What the rows' answers rest on: the first row of each standing that the
// Python side reports (provisional, outside, assumed); answers of unknown
// hours say so themselves.
struct HoursVerdict {
  static constexpr int kReported = 3;
  py::ssize_t firstRow[kReported] = {-1, -1, -1};

  void note(HoursStanding standing, std::size_t row) {
    const int reported = static_cast<int>(standing) - static_cast<int>(HoursStanding::kProvisional);
    if (reported < 0 || reported >= kReported || firstRow[reported] >= 0) return;
    firstRow[reported] = static_cast<py::ssize_t>(row);
  }
  py::tuple reported() const { return py::make_tuple(firstRow[0], firstRow[1], firstRow[2]); }
};

// The rows whose answer is missing (a NaT moment; unknown hours where the
// answer has no word for them), marked once the first one is met.
class Holes {
 public:
  explicit Holes(std::size_t rows) : rows_(rows) {}
  void mark(std::size_t row) {
    if (marks_.empty()) marks_.assign(rows_, 0);
    marks_[row] = 1;
  }
  // A bool array of the rows, or None without a hole.
  py::object mask() const {
    if (marks_.empty()) return py::none();
    auto out = newColumn<bool>(rows_);
    std::copy(marks_.begin(), marks_.end(), out.mutable_data());
    return std::move(out);
  }

 private:
  std::size_t rows_;
  std::vector<std::uint8_t> marks_;
};

// `value` * `each` - `offset`, held inside int64: a datetime64 far beyond
// any data (hours of 1e17 years) stays beyond it rather than wrap to a day
// that has hours; never kNaT.
inline std::int64_t secondsOf(std::int64_t value, std::int64_t each, std::int64_t offset) {
  std::int64_t seconds = 0;
  if (__builtin_mul_overflow(value, each, &seconds) || __builtin_sub_overflow(seconds, offset, &seconds))
    return value < 0 ? kNaT + 1 : std::numeric_limits<std::int64_t>::max();
  return seconds == kNaT ? kNaT + 1 : seconds;
}

// A column of datetime64 values as seconds since 1970 UTC: `perSecond`
// values a second (finer units) or `secondsEach` seconds a value (minutes,
// hours), less `offset` seconds (Beijing's 8 hours for naive moments).
class MomentColumn {
 public:
  MomentColumn(const py::array& values, std::size_t rows, std::int64_t perSecond, std::int64_t secondsEach,
               std::int64_t offset)
      : raw_(values, "when", rows), perSecond_(perSecond), secondsEach_(secondsEach), offset_(offset) {
    if (perSecond < 1 || secondsEach < 1) throw py::value_error("when: a unit of no whole seconds");
  }

  std::int64_t at(std::size_t row) const { return seconds(raw_.at(row)); }

  // The column as plain values, for a loop to hold in registers.
  struct Reader {
    const std::int64_t* values;
    bool broadcast;
    std::int64_t perSecond, secondsEach, offset;

    std::int64_t at(std::size_t row) const {
      std::int64_t value = values[broadcast ? 0 : row];
      if (value == kNaT) return kNaT;
      if (perSecond != 1) value = value / perSecond - (value % perSecond < 0 ? 1 : 0);
      return secondsOf(value, secondsEach, offset);
    }
  };
  Reader reader() const { return Reader{raw_.data(), raw_.broadcast(), perSecond_, secondsEach_, offset_}; }

  // A column of one value a row in seconds: what most columns are, read in fewer steps.
  struct SecondsReader {
    const std::int64_t* values;
    std::int64_t offset;

    std::int64_t at(std::size_t row) const { return values[row] == kNaT ? kNaT : secondsOf(values[row], 1, offset); }
  };
  bool inSeconds() const { return !raw_.broadcast() && perSecond_ == 1 && secondsEach_ == 1; }
  SecondsReader secondsReader() const { return SecondsReader{raw_.data(), offset_}; }

 private:
  std::int64_t seconds(std::int64_t value) const {
    return Reader{&value, true, perSecond_, secondsEach_, offset_}.at(0);
  }

  NumberColumn<std::int64_t> raw_;
  std::int64_t perSecond_, secondsEach_, offset_;
};

// The venues the call reads, pinned at its first row (answerRows loads the
// data first) for all of them.
class CallVenues {
 public:
  const Venues& get() {
    if (!pin_) pin_.emplace(publishedVenues().read());
    return **pin_;
  }

 private:
  std::optional<OwnOrLoaded<Venues>::Pin> pin_;
};

// The listing of each row, looked up again only where the instrument changes.
class RowListings {
 public:
  // `oneInstrument`: both columns hold one value, broadcast to every row.
  RowListings(const TextColumn& market, const TextColumn& code, bool oneInstrument)
      : market_(market), code_(code), broadcast_(oneInstrument) {}

  // Whether `row` starts another instrument than the row before; listing() is then its own.
  bool next(const Venues& venues, std::size_t row) {
    if (looked_ && broadcast_) return false;
    const std::string& market = market_.at(row);
    const std::string& code = code_.at(row);
    if (looked_ && market == lastMarket_ && code == lastCode_) return false;
    lastMarket_ = market;
    lastCode_ = code;
    listing_ = venues.listing(market, code);
    looked_ = true;
    return true;
  }
  const Listing& listing() const { return listing_; }

 private:
  const TextColumn& market_;
  const TextColumn& code_;
  std::string lastMarket_, lastCode_;
  const bool broadcast_;
  Listing listing_;
  bool looked_ = false;
};

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_HOURS_ROWS_H_
