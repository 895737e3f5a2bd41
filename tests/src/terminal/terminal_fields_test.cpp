// Which getter fills which field of the terminal information string, with
// which arguments, in which order, and which fields go through convKeyword.
// This program defines the utility library's getters itself: the dynamic
// linker binds the library's calls to these definitions, so every fact is a
// known text holding a separator and a line break.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ttservice/terminal_info.h"
#include "ttutils/keyword.h"
#include "ttutils/machine_info.h"

namespace {

std::vector<std::string> g_calls;  // getters and conversions, in call order

std::string fact(const std::string& call, const std::string& name) {
  g_calls.push_back(call);
  return name + "|\n";
}

}  // namespace

namespace utils {

std::string getSystemVersion() { return fact("getSystemVersion", "os"); }
std::string getLocalIpTool(const std::string& destination) { return fact("getLocalIpTool(" + destination + ")", "ip"); }
std::string getDiskInfo() { return fact("getDiskInfo", "diskinfo"); }
std::string getUserName() { return fact("getUserName", "user"); }
std::string getCpuId(bool withFeatures) { return fact(withFeatures ? "getCpuId(true)" : "getCpuId(false)", "cpu"); }
std::string getDiskName() { return fact("getDiskName", "diskname"); }
std::string getSimpleDiskId() { return fact("getSimpleDiskId", "diskid"); }
std::string getBiosId(bool preferUuid) { return fact(preferUuid ? "getBiosId(true)" : "getBiosId(false)", "bios"); }
std::string getCpuIdEx() { return fact("getCpuIdEx", "cpuex"); }
std::string getGuid() { return fact("getGuid", "guid"); }
std::string getLocalMac(const std::string& interfaceName, bool withColons) {
  return fact("getLocalMac(" + interfaceName + (withColons ? ",true)" : ",false)"), "mac");
}

// Marks what it converted, so the test sees exactly which fields were.
std::string convKeyword(const std::string& text, char separator) {
  g_calls.push_back(std::string("convKeyword(") + separator + ")");
  return "<" + std::to_string(text.size()) + ">";
}

}  // namespace utils

namespace ttservice {
namespace {

TEST(TerminalFields, EachGetterFillsItsFieldAndOnlyFourFieldsAreConverted) {
  g_calls.clear();
  const std::string info = genLocalInfo("head", "10.1.2.3", "tail");
  // head, MAC, GUID, four converted facts, CPU id, user, disk info, IP, tail, system version.
  EXPECT_EQ(info, "head|mac|\n|guid|\n|<7>|<6>|<8>|<10>|cpu|\n|user|\n|diskinfo|\n|ip|\n|tail|os|\n");
  const std::vector<std::string> expectedCalls = {
      "getSystemVersion",   "getLocalIpTool(10.1.2.3)",
      "getDiskInfo",        "getUserName",
      "getCpuId(true)",     "getDiskName",
      "convKeyword(|)",     "getSimpleDiskId",
      "convKeyword(|)",     "getBiosId(false)",
      "convKeyword(|)",     "getCpuIdEx",
      "convKeyword(|)",     "getGuid",
      "getLocalMac(,true)",
  };
  EXPECT_EQ(g_calls, expectedCalls);
}

TEST(TerminalFields, EveryCallAsksEveryGetterAgain) {
  g_calls.clear();
  genLocalInfo("", "", "");
  const std::size_t once = g_calls.size();
  genLocalInfo("", "", "");
  EXPECT_EQ(g_calls.size(), 2 * once);
}

}  // namespace
}  // namespace ttservice
