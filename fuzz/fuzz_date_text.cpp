// Arbitrary text for parseDateText and parseDateSpanText, and arbitrary ints for formatDate and
// formatIsoDate: a text is read exactly when it is YYYYMMDD or YYYY-MM-DD of
// a real date (calendar_input.h's oracle), what is read writes back to the
// same text, and every int in 0..99999999 writes as its zero-filled digits.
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
  DateSpan span{-7, -7, DateSpanKind::kDay};
  std::string error;
  const bool read = parseDateSpanText(text, &span, &error);
  if (readAsDate) {
    FUZZ_CHECK(read && span.kind == DateSpanKind::kDay && span.first == date && span.last == date);
    return;
  }
  if (!read) {
    FUZZ_CHECK(span.first == -7 && !error.empty());
    return;
  }
  FUZZ_CHECK(span.kind != DateSpanKind::kDay && span.first % 100 == 1 && span.first < span.last);
  FUZZ_CHECK(fuzzing::isRealDate(span.first) && fuzzing::isRealDate(span.last));
  FUZZ_CHECK(span.kind == DateSpanKind::kYear ? text.size() == 4 : text.size() == 6 || text.size() == 7);
}

void checkText(const std::string& text) {
  using namespace ttservice;
  const long long spelled = spelledDate(text);
  int date = -7;
  std::string error = "unset";
  const bool read = parseDateText(text, &date, &error);
  FUZZ_CHECK(read == (spelled >= 0 && fuzzing::isRealDate(spelled)));
  FUZZ_CHECK(parseDateText(text, nullptr, nullptr) == read);
  checkSpan(text, read, date);
  if (!read) {
    FUZZ_CHECK(date == -7 && !error.empty() && error != "unset");
    return;
  }
  FUZZ_CHECK(date == spelled);
  FUZZ_CHECK(text == (text.size() == 8 ? formatDate(date) : formatIsoDate(date)));
}

void checkNumber(int value) {
  using namespace ttservice;
  const std::string compact = formatDate(value);
  const std::string iso = formatIsoDate(value);
  if (value < 0 || value > 99999999) {
    FUZZ_CHECK(compact.empty() && iso.empty());
    return;
  }
  char expected[16];
  std::snprintf(expected, sizeof expected, "%08d", value);
  FUZZ_CHECK(compact == expected);
  FUZZ_CHECK(iso == compact.substr(0, 4) + "-" + compact.substr(4, 2) + "-" + compact.substr(6, 2));
  int read = 0;
  FUZZ_CHECK(parseDateText(compact, &read, nullptr) == fuzzing::isRealDate(value));
  FUZZ_CHECK(parseDateText(iso, nullptr, nullptr) == fuzzing::isRealDate(value));
  if (fuzzing::isRealDate(value)) FUZZ_CHECK(read == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzzing::asText(data, size);
  checkText(text);
  fuzzing::ByteReader in(data, size);
  while (!in.done()) checkNumber(in.raw<std::int32_t>());
  return 0;
}
