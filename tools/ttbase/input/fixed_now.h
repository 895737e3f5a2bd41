#ifndef TTSERVICE_TOOLS_TTBASE_INPUT_FIXED_NOW_H_
#define TTSERVICE_TOOLS_TTBASE_INPUT_FIXED_NOW_H_

#include <optional>
#include <string>

namespace ttbase_tool {

// A moment of local time given on the command line, to replay a chosen day.
struct FixedNow {
  double seconds = 0;  // seconds since the epoch
  int date = 0;        // yyyymmdd
  int time = 0;        // hhmmss
};

// Reads a date, YYYYMMDD or YYYY-MM-DD (its first moment: midnight, or the
// end of a daylight-saving jump that skips midnight), or a date followed by a
// time HHMMSS, as a local time of the years 1400 to 9999. Gives nothing for
// any other text, for a day that does not exist (20240230) or a time that the
// local clock skips.
std::optional<FixedNow> parseFixedNow(const std::string& text);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_INPUT_FIXED_NOW_H_
