// Terminal columns of UTF-8 text, and the table aligned by them.
#include "output/display_width.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/table_stream.h"

namespace ttbase_tool {
namespace {

TEST(DisplayWidthTest, CountsColumnsByCodePoint) {
  const struct {
    const char* text;
    std::size_t columns;
  } cases[] = {
      {"", 0},
      {"SH 600000", 9},
      {"\xE8\x82\xA1", 2},                                      // 股
      {"\xE6\xB5\xA6\xE5\x8F\x91\xE9\x93\xB6\xE8\xA1\x8C", 8},  // 浦发银行
      {"\xE3\x80\x81", 2},                                      // 、 CJK punctuation
      {"\xEF\xBC\x88"
       "A\xEF\xBC\x89",
       5},                              // （A） fullwidth brackets
      {"\xEF\xBC\xA1", 2},              // Ａ fullwidth letter
      {"\xEF\xBD\xB6", 1},              // ｶ halfwidth katakana
      {"\xF0\xA0\x80\x80", 2},          // U+20000, extension B
      {"\xE3\x90\x80", 2},              // U+3400, extension A
      {"\xE1\x84\x80", 2},              // U+1100, Hangul Jamo
      {"\xEA\xB0\x80", 2},              // 가 Hangul syllable
      {"\xE3\x81\x8B", 2},              // か Hiragana
      {"\xEA\x93\x90", 1},              // U+A4D0 Lisu: narrow
      {"\xE2\x80\x94", 1},              // — em dash
      {"e\xCC\x81", 1},                 // e + combining acute
      {"\xE3\x81\x8B\xE3\x82\x99", 2},  // か + combining voiced mark
      {"a\xE2\x80\x8B"
       "b",
       2},                      // zero width space
      {"\xC3\xA9", 1},          // é precomposed
      {"\xFF", 1},              // no UTF-8 byte
      {"\x80\x80", 2},          // lone continuation bytes
      {"\xE8\x82", 2},          // a sequence cut short
      {"\xC0\xAF", 2},          // overlong '/'
      {"\xED\xA0\x80", 3},      // a surrogate
      {"\xF4\x90\x80\x80", 4},  // past U+10FFFF
      {"\xE8\x82x", 3},         // cut short by ASCII
  };
  for (const auto& c : cases) EXPECT_EQ(displayWidth(c.text), c.columns) << c.text;
}

std::vector<std::string> tableLines(const std::vector<std::vector<std::string>>& rows) {
  std::ostringstream out;
  TableStream table(out);
  for (const auto& row : rows) table.add(row);
  table.show();
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The column after a Chinese name starts at the same terminal column on
// every line, the widest cell capped at 40 columns, not 40 bytes.
TEST(DisplayWidthTest, TheTableAlignsChineseTextByColumns) {
  const std::string share = "\xE8\x82\xA1";                                     // 股
  const std::string bank = "\xE6\xB5\xA6\xE5\x8F\x91\xE9\x93\xB6\xE8\xA1\x8C";  // 浦发银行
  const std::string fullwidth =
      "\xEF\xBC\x88"
      "ST\xEF\xBC\x89";  // （ST）
  const std::vector<std::string> lines =
      tableLines({{"name", "unit", "x"}, {bank, share, "1"}, {fullwidth, "lots", "2"}, {"PF", "\xE6\x89\x8B", "3"}});
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) {
    const std::string head = line.substr(0, line.size() - 1);
    EXPECT_EQ(displayWidth(head), 16u) << line;  // name 8 + 2, unit 4 + 2
  }
  std::string wide;
  for (int i = 0; i < 30; ++i) wide += share;  // 60 columns
  const std::vector<std::string> capped = tableLines({{wide, "a"}, {"b", "c"}});
  EXPECT_EQ(capped[0], wide + "  a");                      // the long cell whole
  EXPECT_EQ(capped[1], "b" + std::string(41, ' ') + "c");  // the column 40 wide
}

}  // namespace
}  // namespace ttbase_tool
