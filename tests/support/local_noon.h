#ifndef TTSERVICE_TESTS_SUPPORT_LOCAL_NOON_H_
#define TTSERVICE_TESTS_SUPPORT_LOCAL_NOON_H_

#include <cstdint>
#include <ctime>

// Seconds of local noon on a yyyymmdd date: safely inside that day whatever the zone.
inline std::int64_t localNoon(int date) {
  std::tm local{};
  local.tm_year = date / 10000 - 1900;
  local.tm_mon = date / 100 % 100 - 1;
  local.tm_mday = date % 100;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

#endif  // TTSERVICE_TESTS_SUPPORT_LOCAL_NOON_H_
