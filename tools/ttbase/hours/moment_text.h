#ifndef TTSERVICE_TOOLS_TTBASE_HOURS_MOMENT_TEXT_H_
#define TTSERVICE_TOOLS_TTBASE_HOURS_MOMENT_TEXT_H_

#include <cstdint>
#include <optional>
#include <string>

namespace ttbase_tool {

// The moment of a TIME the user wrote: "YYYY-MM-DD HH:MM[:SS]" (or with a
// 'T') in Beijing time, or ISO 8601 with an offset ("...+08:00", "...Z",
// "+0800"). None for any other text, an unreal day or time included.
std::optional<std::int64_t> parseMomentText(const std::string& text);

// "YYYY-MM-DD HH:MM:SS" of Beijing time; empty for ttservice::kNoMoment.
std::string momentText(std::int64_t moment);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_HOURS_MOMENT_TEXT_H_
