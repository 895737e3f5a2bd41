#ifndef TTSERVICE_TESTS_SUPPORT_VENUE_CASES_H_
#define TTSERVICE_TESTS_SUPPORT_VENUE_CASES_H_

// The rows of tests/data/venue_cases.csv, the one table of trading-hours
// cases that the C++, tool, Lua and Python tests all check: nine fields a
// row (market, code, time, phase, start, end, trade date, standing, why),
// comment lines and the header left out.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ttservice {
namespace testing_venues {

inline std::vector<std::vector<std::string>> venueCaseRows(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!std::exchange(header, true)) continue;
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    fields.resize(9);
    rows.push_back(std::move(fields));
  }
  return rows;
}

}  // namespace testing_venues
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SUPPORT_VENUE_CASES_H_
