#ifndef TTSERVICE_PLATFORM_UTILS_SRC_ROUTE_TABLE_H_
#define TTSERVICE_PLATFORM_UTILS_SRC_ROUTE_TABLE_H_

#include <string>

namespace utils {
namespace detail {

// The interface that a routing table in the format of /proc/net/route picks
// toward `destination` (dotted IPv4): the up route with the longest matching
// prefix, then the lowest metric. An empty or unparsable destination picks
// the default route. Empty when no route fits. Apart from getLocalIpTool so
// that the choice can be tested on tables of our own.
std::string routeInterfaceToward(const std::string& routeTable, const std::string& destination);

}  // namespace detail
}  // namespace utils

#endif  // TTSERVICE_PLATFORM_UTILS_SRC_ROUTE_TABLE_H_
