/*
 * Finds the command word in the raw arguments, and the known name nearest to a mistyped one.
 * typedCommand scans argv, stepping over global options and the value one may take. closestCommand
 * counts a name that starts with the typed text as a perfect match and otherwise ranks by edit
 * distance. Neither keeps state between calls, and both return an empty string when nothing fits.
 */
#include "commands/command_names.h"

#include <algorithm>

namespace ttbase_tool {
namespace {

// Optimal string alignment distance: insertions, deletions, substitutions
// and swaps of neighbours each cost one.
std::size_t editDistance(const std::string& a, const std::string& b) {
  // d[i][j] is the distance between the first i letters of a and the first j of b.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      const bool swapped = i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1];
      // "si" for "is" costs 1 here, where two substitutions would cost 2.
      if (swapped) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string closestCommand(const std::string& typed, const std::vector<std::string>& names) {
  constexpr std::size_t kMostEdits = 2;
  std::string best;
  std::size_t bestDistance = kMostEdits + 1;
  for (const std::string& name : names) {
    const bool prefix = typed.size() >= 2 && name.compare(0, typed.size(), typed) == 0;
    const std::size_t distance = prefix ? 0 : editDistance(typed, name);
    // Starting at 3 shuts out names more than two edits away; on a tie the earlier name stays.
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

std::string typedCommand(const CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    if (word[0] != '-') return word;
    // A global option that takes a value takes the next word.
    const CLI::Option* option = app.get_option_no_throw(word);
    if (option != nullptr && option->get_expected_max() > 0) ++i;  // a flag expects none
  }
  return std::string();
}

}  // namespace ttbase_tool
