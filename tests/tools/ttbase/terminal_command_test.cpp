// terminal: the thirteen fields of the terminal information string.

#include <sstream>

#include "tool_fixture.h"

namespace {

std::vector<std::string> fields(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  std::vector<std::string> parts;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, '|')) parts.push_back(part);
  // getline yields nothing after a final '|', so "a|b|" would give two parts; the empty third
  // field is added here.
  if (!line.empty() && line.back() == '|') parts.push_back("");
  return parts;
}

TEST_F(ToolTest, TerminalPrintsThirteenFields) {
  const std::vector<std::string> plain = fields(output({"terminal"}));
  ASSERT_EQ(plain.size(), 13u);
  EXPECT_EQ(plain[0], "");
  EXPECT_EQ(plain[11], "");

  const std::vector<std::string> given = fields(output({"terminal", "HEAD", "", "TAIL"}));
  ASSERT_EQ(given.size(), 13u);
  EXPECT_EQ(given[0], "HEAD");
  EXPECT_EQ(given[11], "TAIL");
  // These four fields must not change with the words given. Indexes count from 0 and the message
  // from 1, so i = 8 is reported as field 9.
  for (std::size_t i : {1, 2, 8, 12}) EXPECT_EQ(given[i], plain[i]) << "field " << i + 1;
}

}  // namespace
