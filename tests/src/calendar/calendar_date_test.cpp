/*
 * Checks the conversions between text and CalendarDay, and today's date as taken from the platform
 * clock. A table drives the parser through accepted and refused texts, and each refusal must also
 * leave a message. Formatting starts from YYYYMMDD numbers, and the clock test sets a fixed time
 * that it has to clear again.
 */
#include "ttservice/calendar_date.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "local_noon.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

struct ParseCase {
  const char* text;
  int date;  // 0: refused
};

// Several refused texts have the right length but a wrong character: '+2024010' has eight and
// '-2024-01-0' has ten, so length alone must not decide.
const ParseCase kParseCases[] = {
    {"20240102", 20240102}, {"2024-01-02", 20240102},
    {"14000101", 14000101}, {"9999-12-31", 99991231},
    {"20240229", 20240229}, {"20000229", 20000229},
    {"19000229", 0},        {"20230229", 0},
    {"2024-02-30", 0},      {"20241301", 0},
    {"20240001", 0},        {"20240100", 0},
    {"13991231", 0},        {"", 0},
    {"2024-1-02", 0},       {"2024/01/02", 0},
    {" 20240102", 0},       {"20240102 ", 0},
    {"+2024010", 0},        {"2024-01-0x", 0},
    {"202401021", 0},       {"2024-01-022", 0},
    {"-2024-01-0", 0},      {"00000000", 0},
};

TEST(CalendarDateTest, ParsesBothFormsOfRealDatesOnly) {
  for (const ParseCase& c : kParseCases) {
    std::string error;
    const std::optional<CalendarDay> date = parseDateText(c.text, &error);
    EXPECT_EQ(date.has_value(), c.date != 0) << "'" << c.text << "'";
    if (date) {
      EXPECT_EQ(date->ymd(), c.date) << c.text;
      EXPECT_TRUE(error.empty()) << c.text;
    } else {
      EXPECT_FALSE(error.empty());
      // An empty text only has to give some message; any other refused text must appear in it
      // between quotes.
      if (c.text[0] != '\0') {
        EXPECT_NE(error.find(std::string("'") + c.text + "'"), std::string::npos) << "names the text: " << error;
      }
    }
  }
}

TEST(CalendarDateTest, NullOutputsAreAllowed) {
  EXPECT_TRUE(parseDateText("20240102", nullptr));
  EXPECT_FALSE(parseDateText("x", nullptr));
}

TEST(CalendarDateTest, FormatsZeroFilledDigits) {
  const struct {
    int date;
    const char* compact;
    const char* iso;
  } cases[] = {
      {20240102, "20240102", "2024-01-02"},
      {14000101, "14000101", "1400-01-01"},
      {99991231, "99991231", "9999-12-31"},
      {10000229, "", ""},  // no day of the range: nothing to write
  };
  for (const auto& c : cases) {
    const std::optional<CalendarDay> day = CalendarDay::fromYmd(c.date);
    ASSERT_EQ(day.has_value(), c.compact[0] != '\0') << c.date;
    if (!day) continue;
    EXPECT_EQ(formatDate(*day), c.compact) << c.date;
    EXPECT_EQ(formatIsoDate(*day), c.iso) << c.date;
  }
}

TEST(CalendarDateTest, TodayFollowsTheFixedClock) {
  // 19691231 and 16000229 lie before 1970, so a clock value below zero must still give the right
  // day.
  for (int date : {20240615, 19700101, 19691231, 20271231, 16000229}) {
    utils::setFixedTime(static_cast<double>(localNoon(date)));
    EXPECT_EQ(todayDate()->ymd(), date);
  }
  utils::setFixedTime(1e15);  // some 31 million years on
  EXPECT_FALSE(todayDate());
  // Clearing the fixed time brings the real clock back, which the next check needs and later tests
  // in the same process rely on.
  utils::setFixedTime(std::nullopt);
  EXPECT_TRUE(todayDate()) << "the real clock's today is a real date";
}

}  // namespace
}  // namespace ttservice
