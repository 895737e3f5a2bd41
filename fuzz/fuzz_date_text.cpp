// Arbitrary text for parseDateText, parseDateSpanText and CalendarDay::fromIso,
// and arbitrary ints for CalendarDay::fromYmd: a text or an int is read
// exactly when it is YYYYMMDD or YYYY-MM-DD of a real date (calendar_input.h's
// oracle), and what is read writes back (formatDate, formatIsoDate, ymd) to
// the same text or int.
#include <cstdio>
#include <string>

#include "calendar_input.h"
#include "fuzz_input.h"
#include "ttservice/calendar_date.h"

namespace {

bool allDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// The YYYYMMDD the text spells in either form, -1 for any other text.
long long spelledDate(const std::string& text) {
  if (text.size() == 8 && allDigits(text, 0, 8)) return std::stoll(text);
  if (text.size() == 10 && text[4] == '-' && text[7] == '-' && allDigits(text, 0, 4) && allDigits(text, 5, 2) &&
      allDigits(text, 8, 2)) {
    return std::stoll(text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2));
  }
  return -1;
}

// parseDateSpanText: a date is its own day; anything else it reads is the
// whole of a real year (4 characters) or month (6 or 7), first day to last.
void checkSpan(const std::string& text, bool readAsDate, int date) {
  using namespace ttservice;
  if (text == "today") return;  // the clock's day
  std::string error;
  const std::optional<DateSpan> span = parseDateSpanText(text, &error);
  if (readAsDate) {
    FUZZ_CHECK(span && span->kind == DateSpanKind::kDay && span->first.ymd() == date && span->last.ymd() == date);
    return;
  }
  if (!span) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  FUZZ_CHECK(span->kind != DateSpanKind::kDay && span->first.civil().day == 1 && span->first < span->last);
  FUZZ_CHECK(fuzzing::isRealDate(span->first.ymd()) && fuzzing::isRealDate(span->last.ymd()));
  FUZZ_CHECK(span->kind == DateSpanKind::kYear ? text.size() == 4 : text.size() == 6 || text.size() == 7);
}

void checkText(const std::string& text) {
  using namespace ttservice;
  const long long spelled = spelledDate(text);
  std::string error = "unset";
  const std::optional<CalendarDay> day = parseDateText(text, &error);
  const bool read = day.has_value();
  FUZZ_CHECK(read == (spelled >= 0 && fuzzing::isRealDate(spelled)));
  FUZZ_CHECK(parseDateText(text, nullptr).has_value() == read);
  FUZZ_CHECK(CalendarDay::fromIso(text) == (text.size() == 10 ? day : std::nullopt));
  checkSpan(text, read, read ? day->ymd() : 0);
  if (!read) {
    FUZZ_CHECK(!error.empty() && error != "unset");
    return;
  }
  FUZZ_CHECK(day->ymd() == spelled);
  FUZZ_CHECK(text == (text.size() == 8 ? formatDate(*day) : formatIsoDate(*day)));
}

void checkNumber(int value) {
  using namespace ttservice;
  const std::optional<CalendarDay> day = CalendarDay::fromYmd(value);
  FUZZ_CHECK(day.has_value() == fuzzing::isRealDate(value));
  if (!day) return;
  FUZZ_CHECK(day->ymd() == value);
  const std::string compact = formatDate(*day);
  const std::string iso = formatIsoDate(*day);
  char expected[16];
  std::snprintf(expected, sizeof expected, "%08d", value);
  FUZZ_CHECK(compact == expected);
  FUZZ_CHECK(iso == compact.substr(0, 4) + "-" + compact.substr(4, 2) + "-" + compact.substr(6, 2));
  FUZZ_CHECK(parseDateText(compact, nullptr) == day && parseDateText(iso, nullptr) == day);
  FUZZ_CHECK(CalendarDay::fromDayNumber(day->dayNumber()) == day);
  FUZZ_CHECK(day->isWeekend() == fuzzing::isWeekend(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzzing::asText(data, size);
  checkText(text);
  fuzzing::ByteReader in(data, size);
  while (!in.done()) checkNumber(in.raw<std::int32_t>());
  return 0;
}
