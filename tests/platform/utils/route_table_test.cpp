#include <gtest/gtest.h>

#include <string>

#include "route_table.h"

namespace {

// Destination, gateway and mask in the kernel's little-endian hex.
const std::string kTable =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"   // default via eth0
    "wlan0\t00000000\t0101000A\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"  // worse default
    "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"   // 192.168.1.0/24
    "vpn0\t0000000A\t00000000\t0001\t0\t0\t50\t000000FF\t0\t0\t0\n"    // 10.0.0.0/8
    "tun0\t0002000A\t00000000\t0001\t0\t0\t50\t00FFFFFF\t0\t0\t0\n"    // 10.0.2.0/24
    "down0\t0003000A\t00000000\t0000\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"    // 10.0.3.0/24, not up
    "junk line\n";

TEST(RouteTable, PicksTheLongestPrefixThenTheLowestMetric) {
  struct Case {
    const char* destination;
    const char* interfaceName;
  };
  const Case cases[] = {
      {"192.168.1.77", "eth0"},   {"10.0.2.9", "tun0"}, {"10.0.9.9", "vpn0"},
      {"10.0.3.1", "vpn0"},       {"8.8.8.8", "eth0"},  {"", "eth0"},
      {"not an address", "eth0"}, {"10.0.2", "eth0"},   {"::1", "eth0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utils::detail::routeInterfaceToward(kTable, c.destination), c.interfaceName) << c.destination;
  }
}

TEST(RouteTable, NoFittingRouteIsAnEmptyAnswer) {
  const std::string onlyLan =
      "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n"
      "eth0\t0001A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n";
  EXPECT_EQ(utils::detail::routeInterfaceToward(onlyLan, "8.8.8.8"), "");
  EXPECT_EQ(utils::detail::routeInterfaceToward(onlyLan, ""), "");
  EXPECT_EQ(utils::detail::routeInterfaceToward("", "8.8.8.8"), "");
}

}  // namespace
