#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "ttutils/machine_info.h"

namespace {

// Each getter with the form its answer must have when the fact is readable;
// an unreadable fact is an empty text and never an exception.
struct Getter {
  const char* name;
  std::function<std::string()> read;
  const char* form;
};

const std::vector<Getter> kGetters = {
    {"getSystemVersion", [] { return utils::getSystemVersion(); }, R"(\S.*)"},
    {"getLocalIpTool(empty)", [] { return utils::getLocalIpTool(""); }, R"(\d{1,3}(\.\d{1,3}){3})"},
    {"getDiskInfo", [] { return utils::getDiskInfo(); }, R"(\d+( .*)?)"},
    {"getUserName", [] { return utils::getUserName(); }, R"(\S+)"},
    {"getCpuId(true)", [] { return utils::getCpuId(true); }, R"([0-9A-F]{16}|[0-9A-F]{8})"},
    {"getCpuId(false)", [] { return utils::getCpuId(false); }, R"([0-9A-F]{8})"},
    {"getDiskName", [] { return utils::getDiskName(); }, R"([A-Za-z0-9_.!-]+)"},
    {"getSimpleDiskId", [] { return utils::getSimpleDiskId(); }, R"(.+)"},
    {"getBiosId(false)", [] { return utils::getBiosId(false); }, R"(.+)"},
    {"getBiosId(true)", [] { return utils::getBiosId(true); }, R"(.+)"},
    {"getCpuIdEx", [] { return utils::getCpuIdEx(); }, R"(\S.*)"},
    {"getGuid", [] { return utils::getGuid(); }, R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})"},
    {"getLocalMac(colons)", [] { return utils::getLocalMac("", true); }, R"([0-9A-F]{2}(:[0-9A-F]{2}){5})"},
    {"getLocalMac(plain)", [] { return utils::getLocalMac("", false); }, R"([0-9A-F]{12})"},
};

TEST(MachineInfo, EveryGetterAnswersEmptyOrInItsForm) {
  for (const Getter& getter : kGetters) {
    SCOPED_TRACE(getter.name);
    std::string answer;
    EXPECT_NO_THROW(answer = getter.read());
    if (!answer.empty()) {
      EXPECT_TRUE(std::regex_match(answer, std::regex(getter.form))) << answer;
    }
    EXPECT_EQ(answer, getter.read()) << "two readings of one fact differ";
  }
}

TEST(MachineInfo, OutsideArgumentsNeitherThrowNorReachOtherFiles) {
  const std::vector<std::string> hostiles = {"../../../etc/passwd", "lo/../../../etc",         "..",        "",
                                             std::string(300, 'x'), std::string("eth0\0x", 6), "999.1.1.1", "1.2.3"};
  for (const std::string& hostile : hostiles) {
    SCOPED_TRACE(hostile);
    std::string ip, mac;
    EXPECT_NO_THROW(ip = utils::getLocalIpTool(hostile));
    EXPECT_TRUE(ip.empty() || std::regex_match(ip, std::regex(R"(\d{1,3}(\.\d{1,3}){3})"))) << ip;
    if (!hostile.empty()) {
      EXPECT_NO_THROW(mac = utils::getLocalMac(hostile, true));
      EXPECT_EQ(mac, "");
    }
  }
}

TEST(MachineInfo, NamedInterfaceAndFirstInterfaceAgree) {
  const std::string first = utils::getLocalMac("", true);
  if (first.empty()) GTEST_SKIP() << "no interface with a hardware address";
  EXPECT_EQ(utils::getLocalMac("lo", true), "") << "the loopback has no hardware address";
  std::string plain = first;
  plain.erase(std::remove(plain.begin(), plain.end(), ':'), plain.end());
  EXPECT_EQ(utils::getLocalMac("", false), plain);
}

}  // namespace
