/*
 * Checks that convKeyword replaces the separator and ASCII control characters one byte for one, so
 * the length stays the same and the separator cannot occur in the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "ttutils/keyword.h"

namespace {

TEST(ConvKeyword, ReplacesTheSeparatorAndControlCharactersOnly) {
  struct Case {
    std::string text;
    char separator;
    std::string expected;
  };
  // The replacement is '_', or '-' when the separator is '_' itself. The explicit length 8 keeps
  // the NUL inside the text.
  const Case cases[] = {
      {"", '|', ""},
      {"plain text 1.0", '|', "plain text 1.0"},
      {"a|b||c", '|', "a_b__c"},
      {"line\nbreak\ttab\r\x7f", '|', "line_break_tab__"},
      {std::string("nul\0byte", 8), '|', "nul_byte"},
      {"comma,kept|", ',', "comma_kept|"},
      {"under_score", '_', "under-score"},
      {"\xCF\xB5\xCD\xB3|", '|', "\xCF\xB5\xCD\xB3_"},  // GBK bytes stay
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utils::convKeyword(c.text, c.separator), c.expected)
        << ::testing::PrintToString(c.text) << " with separator '" << c.separator << "'";
  }
}

TEST(ConvKeyword, NoSeparatorSurvivesWhateverTheSeparatorIs) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  // Runs through both replacement characters and the control characters as separators too.
  for (int s = 0; s < 256; ++s) {
    const char separator = static_cast<char>(s);
    const std::string converted = utils::convKeyword(everyByte, separator);
    EXPECT_EQ(converted.size(), everyByte.size());
    EXPECT_EQ(converted.find(separator), std::string::npos) << "separator byte " << s;
  }
}

}  // namespace
