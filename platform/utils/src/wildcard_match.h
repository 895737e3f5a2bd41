#ifndef TTSERVICE_PLATFORM_UTILS_SRC_WILDCARD_MATCH_H_
#define TTSERVICE_PLATFORM_UTILS_SRC_WILDCARD_MATCH_H_

#include <string_view>

namespace ttservice {

// True when `text` matches `pattern`, where '*' stands for any run of
// characters (also none) and every other character stands for itself.
// Iterative with one backtrack point, so a hostile pattern costs at most
// |pattern| * |text| steps and no stack.
inline bool wildcardMatch(std::string_view pattern, std::string_view text) {
  std::size_t p = 0;
  std::size_t t = 0;
  std::size_t starAt = std::string_view::npos;  // last '*' seen in pattern
  std::size_t resumeAt = 0;                     // text position that star currently covers up to
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      t = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_UTILS_SRC_WILDCARD_MATCH_H_
