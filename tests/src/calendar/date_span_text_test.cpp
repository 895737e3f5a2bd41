// Days as people name them where a range is taken: a date, today, a month, a year.
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "local_noon.h"
#include "ttservice/calendar_date.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

// Checks how parseDateSpanText turns a typed text into a first day, a last day and a kind, or into
// an error that opens with a set message and the quoted text. One table drives the main test, with
// each row giving either the expected days or the expected message. A second test holds
// parseDayText to the messages of parseDateText, and a third asks for today on a clock set far
// ahead. The fixture fixes the clock at local noon of 2027-01-05 first, because "today" is read
// from it.
struct SpanCase {
  const char* text;
  int first;  // 0: refused
  int last;
  const char* message;  // when refused: what the error says, the text quoted after it
};

std::ostream& operator<<(std::ostream& out, const SpanCase& c) { return out << "'" << c.text << "'"; }

const char* const kNotADate = "not a date: ";
const char* const kNotAMonth = "not a real month of 1400-01 to 9999-12: ";
const char* const kNotAYear = "not a year of 1400 to 9999: ";

// The digits decide which message is due: 202713 has six and is refused as a month, while 20271
// has five, fits no form and is no date at all.
const SpanCase kSpanCases[] = {
    {"2027", 20270101, 20271231, nullptr},
    {"1400", 14000101, 14001231, nullptr},
    {"9999", 99990101, 99991231, nullptr},
    {"202702", 20270201, 20270228, nullptr},
    {"2027-02", 20270201, 20270228, nullptr},
    {"202802", 20280201, 20280229, nullptr},  // a leap year
    {"2100-02", 21000201, 21000228, nullptr},
    {"202712", 20271201, 20271231, nullptr},
    {"20270205", 20270205, 20270205, nullptr},
    {"2027-02-05", 20270205, 20270205, nullptr},
    {"today", 20270105, 20270105, nullptr},  // the fixed clock's day
    {"1399", 0, 0, kNotAYear},
    {"0000", 0, 0, kNotAYear},
    {"2027-13", 0, 0, kNotAMonth},
    {"202713", 0, 0, kNotAMonth},
    {"202700", 0, 0, kNotAMonth},
    {"139912", 0, 0, kNotAMonth},
    {"20271", 0, 0, kNotADate},
    {"99999", 0, 0, kNotADate},
    {"Today", 0, 0, kNotADate},
    {"tody", 0, 0, kNotADate},
    {"2027-2", 0, 0, kNotADate},
    {"2027-", 0, 0, kNotADate},
    {"+2027", 0, 0, kNotADate},
    {"2027 ", 0, 0, kNotADate},
    {"2027-02-30", 0, 0, "not a real date of 1400-01-01 to 9999-12-31: "},
};

class DateSpanTextTest : public testing::Test {
 protected:
  void SetUp() override { utils::setFixedTime(static_cast<double>(localNoon(20270105))); }
  // The fixed time is not held by the fixture, so it has to be taken back here or a later test
  // could still run on it.
  void TearDown() override { utils::setFixedTime(std::nullopt); }
};

TEST_F(DateSpanTextTest, ReadsDaysMonthsAndYears) {
  for (const SpanCase& c : kSpanCases) {
    std::string error;
    const std::optional<DateSpan> span = parseDateSpanText(c.text, &error);
    EXPECT_EQ(span.has_value(), c.first != 0) << c << ": " << error;
    if (span) {
      EXPECT_EQ(span->first.ymd(), c.first) << c;
      EXPECT_EQ(span->last.ymd(), c.last) << c;
      // The kind follows from the row itself: four characters make a year, equal ends make a day,
      // and the rest are months, as no month is one day long.
      const DateSpanKind kind = std::string(c.text).size() == 4 ? DateSpanKind::kYear
                                : c.first == c.last             ? DateSpanKind::kDay
                                                                : DateSpanKind::kMonth;
      EXPECT_EQ(span->kind, kind) << c;
    } else {
      // rfind at position 0 is a prefix test, so the error may say more after the quoted text.
      EXPECT_EQ(error.rfind(c.message + ("'" + std::string(c.text) + "'"), 0), 0u) << c << ": " << error;
    }
  }
}

TEST_F(DateSpanTextTest, DaysAreDatesOrTodayButNoMonthOrYear) {
  EXPECT_EQ(parseDayText("today", nullptr)->ymd(), 20270105);
  EXPECT_EQ(parseDayText("2027-02-05", nullptr)->ymd(), 20270205);
  // The year and month forms that parseDateSpanText takes are refused here.
  for (const char* text : {"2027", "202702", "2027-02", "tomorrow", ""}) {
    std::string error, dateError;
    EXPECT_FALSE(parseDayText(text, &error)) << text;
    parseDateText(text, &dateError);
    EXPECT_EQ(error, dateError) << "a day keeps the date's message: " << text;
  }
}

TEST_F(DateSpanTextTest, TodayBeyondTheCalendarsYearsIsRefused) {
  // This replaces the fixture's time, and TearDown clears it as well.
  utils::setFixedTime(1e15);  // some 31 million years on
  std::string error;
  EXPECT_FALSE(parseDateSpanText("today", &error));
  EXPECT_NE(error.find("today"), std::string::npos) << error;
}

}  // namespace
}  // namespace ttservice
