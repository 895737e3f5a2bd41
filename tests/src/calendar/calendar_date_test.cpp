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
    int date = -1;
    std::string error;
    const bool parsed = parseDateText(c.text, &date, &error);
    EXPECT_EQ(parsed, c.date != 0) << "'" << c.text << "'";
    if (parsed) {
      EXPECT_EQ(date, c.date) << c.text;
      EXPECT_TRUE(error.empty()) << c.text;
    } else {
      EXPECT_EQ(date, -1) << "a refused text leaves the date alone: " << c.text;
      EXPECT_FALSE(error.empty());
      if (c.text[0] != '\0') {
        EXPECT_NE(error.find(std::string("'") + c.text + "'"), std::string::npos) << "names the text: " << error;
      }
    }
  }
}

TEST(CalendarDateTest, NullOutputsAreAllowed) {
  EXPECT_TRUE(parseDateText("20240102", nullptr, nullptr));
  EXPECT_FALSE(parseDateText("x", nullptr, nullptr));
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
      {0, "00000000", "0000-00-00"},
      {20241399, "20241399", "2024-13-99"},
      {-1, "", ""},
      {100000000, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatDate(c.date), c.compact) << c.date;
    EXPECT_EQ(formatIsoDate(c.date), c.iso) << c.date;
  }
}

TEST(CalendarDateTest, TodayFollowsTheFixedClock) {
  for (int date : {20240615, 19700101, 19691231, 20271231, 16000229}) {
    utils::setFixedTime(static_cast<double>(localNoon(date)));
    EXPECT_EQ(todayDate(), date);
  }
  utils::setFixedTime(std::nullopt);
  int parsed = 0;
  EXPECT_TRUE(parseDateText(formatDate(todayDate()), &parsed, nullptr)) << "the real clock's today is a real date";
}

}  // namespace
}  // namespace ttservice
