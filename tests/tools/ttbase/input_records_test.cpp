// The input records' messages, given their line numbers directly: a file
// needs no 2^31 lines to name a line beyond them.
#include "input/input_records.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace ttbase_tool {
namespace {

TEST(InputRecordsTest, AMissingColumnNamesTheHeaderLine) {
  EXPECT_EQ(noColumnMessage("dates.csv", 1, "market"), "dates.csv:1: no column 'market' in the header");
}

TEST(InputRecordsTest, AMissingColumnNamesAHeaderLineBeyond2To31) {
  const std::int64_t line = (std::int64_t{1} << 31) + 5;  // after 2^31 + 4 blank or comment lines
  EXPECT_EQ(noColumnMessage("dates.csv", line, "code"), "dates.csv:2147483653: no column 'code' in the header");
}

}  // namespace
}  // namespace ttbase_tool
