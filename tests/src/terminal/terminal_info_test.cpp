#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ttservice/constants.h"
#include "ttservice/terminal_info.h"
#include "ttutils/keyword.h"
#include "ttutils/machine_info.h"

namespace ttservice {
namespace {

std::vector<std::string> splitFields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// The thirteen fields as the getters themselves answer them.
std::vector<std::string> expectedFields(const std::string& head, const std::string& ipToolArg,
                                        const std::string& tail) {
  return {head,
          utils::getLocalMac("", true),
          utils::getGuid(),
          utils::convKeyword(utils::getCpuIdEx(), '|'),
          utils::convKeyword(utils::getBiosId(false), '|'),
          utils::convKeyword(utils::getSimpleDiskId(), '|'),
          utils::convKeyword(utils::getDiskName(), '|'),
          utils::getCpuId(true),
          utils::getUserName(),
          utils::getDiskInfo(),
          utils::getLocalIpTool(ipToolArg),
          tail,
          utils::getSystemVersion()};
}

// The unconverted facts of this machine hold no separator, or the field
// count below would say nothing.
bool factsHoldNoSeparator() {
  for (const std::string& field : expectedFields("", "", "")) {
    if (field.find('|') != std::string::npos) return false;
  }
  return true;
}

TEST(TerminalInfo, FieldsAreTheGettersOwnAnswersJoinedByTwelveSeparators) {
  if (!factsHoldNoSeparator()) GTEST_SKIP() << "a machine fact of this host contains '|'";
  const std::string info = genLocalInfo("head", "", "tail");
  EXPECT_EQ(std::count(info.begin(), info.end(), '|'), 12);
  EXPECT_EQ(splitFields(info), expectedFields("head", "", "tail"));
}

TEST(TerminalInfo, EmptyArgumentsGiveALeadingSeparatorAndAnEmptyTwelfthField) {
  const std::string info = genLocalInfo("", "", "");
  ASSERT_FALSE(info.empty());
  EXPECT_EQ(info.front(), '|');
  EXPECT_EQ(info.substr(info.size() - utils::getSystemVersion().size() - 2), "||" + utils::getSystemVersion());
}

TEST(TerminalInfo, IpToolArgumentChangesOnlyTheAddressField) {
  if (!factsHoldNoSeparator()) GTEST_SKIP() << "a machine fact of this host contains '|'";
  const std::vector<std::string> base = splitFields(genLocalInfo("h", "", "t"));
  for (const std::string arg : {"127.0.0.1", "10.255.255.1", "not an address", "1.2.3.4|5"}) {
    SCOPED_TRACE(arg);
    std::vector<std::string> fields = splitFields(genLocalInfo("h", arg, "t"));
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_EQ(fields[10], utils::getLocalIpTool(arg));
    fields[10] = base[10];
    EXPECT_EQ(fields, base);
  }
}

TEST(TerminalInfo, CallerTextsGoInUnchanged) {
  // head and tail belong to the caller: not escaped, so a '|' in them reads as
  // an extra separator to whoever splits the text.
  const std::string info = genLocalInfo("a|b", "", "c\td");
  EXPECT_EQ(info.rfind("a|b|", 0), 0u);
  EXPECT_NE(info.find("|c\td|"), std::string::npos);
}

}  // namespace
}  // namespace ttservice
