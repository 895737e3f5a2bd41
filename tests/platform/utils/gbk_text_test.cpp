// GBK to UTF-8 conversion of the library's display texts.
#include "ttutils/gbk_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Checks both outcomes of gbkToUtf8: accepted text replaces what the output held and leaves the
// error empty, while refused text empties the output and names the offending byte and its offset,
// counted from 0.
TEST(GbkTextTest, ConvertsGbkAndAscii) {
  const struct {
    const char* gbk;
    const char* utf8;
  } cases[] = {
      {"", ""},
      {"GC001 R-001", "GC001 R-001"},
      {"\xB9\xC9", "股"},
      {"\xD5\xC5\xB7\xDD\xCA\xD6", "张份手"},
      {"1\xB9\xC9 x", "1股 x"},
  };
  for (const auto& c : cases) {
    std::string utf8 = "stale";
    std::string error;
    EXPECT_TRUE(utils::gbkToUtf8(c.gbk, utf8, &error)) << error;
    EXPECT_EQ(utf8, c.utf8);
    EXPECT_EQ(error, "");
  }
}

TEST(GbkTextTest, RefusesWhatIsNotGbkAndPassesNothingThrough) {
  // 0xB9 opens a two-byte sequence. After the full pair at offsets 0 and 1 it is cut short at
  // offset 2; before 0x20, which cannot complete it, it is itself the byte reported.
  const struct {
    std::string gbk;
    const char* error;
  } cases[] = {
      {"\xB9\xC9\xB9", "a GBK sequence cut short by the end of the text at byte 0xB9 at offset 2"},
      {"ab\xFF"
       "cd",
       "a byte that is not GBK: 0xFF at offset 2"},
      {"\xB9\x20", "a byte that is not GBK: 0xB9 at offset 0"},
  };
  for (const auto& c : cases) {
    std::string utf8 = "stale";
    std::string error;
    EXPECT_FALSE(utils::gbkToUtf8(c.gbk, utf8, &error));
    EXPECT_EQ(utf8, "") << "nothing of a refused text is kept";
    EXPECT_EQ(error, c.error);
  }
  std::string utf8;
  EXPECT_FALSE(utils::gbkToUtf8("\xFF", utf8)) << "the error text is optional";
}

}  // namespace
