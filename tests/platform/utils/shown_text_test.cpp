// How messages show outside text: one line of plain text, cut when long.
#include "ttutils/shown_text.h"

#include <string>

#include <gtest/gtest.h>

namespace ttservice {
namespace {

using namespace std::string_literals;

TEST(ShownTextTest, ControlBytesAndWhatIsNotUtf8AreEscaped) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"SH,600000", "SH,600000"},
      {"", ""},
      {"a\\b", "a\\b"},                                          // a backslash stays
      {"\033[31mred\033[0m", "\\x1B[31mred\\x1B[0m"},            // a terminal's escape sequence
      {"tab\there\r\n"s + '\0', "tab\\x09here\\x0D\\x0A\\x00"},  // C0 controls, NUL
      {"del\x7F", "del\\x7F"},
      {"\xC2\x9B"
       "2J",
       "\\xC2\\x9B2J"},                                          // U+009B, the C1 CSI
      {"\xE8\x82\xA1\xE7\xA5\xA8", "\xE8\x82\xA1\xE7\xA5\xA8"},  // UTF-8 Chinese stays
      {"\xB9\xC9", "\\xB9\\xC9"},                                // GBK is not UTF-8
      {"\xC0\xAF", "\\xC0\\xAF"},                                // an overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},              // past U+10FFFF
      {"\xE8\x82", "\\xE8\\x82"},                                // a character cut short
  };
  for (const auto& c : cases) EXPECT_EQ(shownText(c.text), c.shown) << c.shown;
}

TEST(ShownTextTest, ALongTextIsCutWithItsWholeLengthSaid) {
  const std::string limit(kShownTextBytes, 'x');
  EXPECT_EQ(shownText(limit), limit);
  EXPECT_EQ(shownText(std::string(60000, 'x')), limit + "... (60,000 bytes)");
  // Never inside a character: the one that crosses the limit is shown whole.
  const std::string crossing = std::string(kShownTextBytes - 1, 'x') + "\xE8\x82\xA1" + "yz";
  EXPECT_EQ(shownText(crossing), crossing.substr(0, kShownTextBytes + 2) + "... (204 bytes)");
  // Escapes count the bytes they show, not what they print.
  EXPECT_EQ(shownText(std::string(kShownTextBytes + 1, '\x01')).size(), 4 * kShownTextBytes + 15);
}

TEST(ShownTextTest, DigitsAreGroupedByThousands) {
  const struct {
    long long number;
    const char* grouped;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {8797, "8,797"}, {60000, "60,000"}, {-1234567, "-1,234,567"}};
  for (const auto& c : cases) EXPECT_EQ(groupedDigits(c.number), c.grouped);
}

}  // namespace
}  // namespace ttservice
