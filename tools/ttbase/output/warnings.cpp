/*
 * Sends warnings to standard error, flushing standard output before each. warn() remembers kinds
 * and warnAbout() remembers subjects per kind; finish() reads only the latter and reports how many
 * went unnamed. When strict, both throw before they record anything, while the two free functions
 * warn regardless.
 */
#include "output/warnings.h"

#include <iostream>

#include "tool_error.h"

namespace ttbase_tool {
namespace {

// What finish() calls the subjects of a kind that were counted, not named.
const char* countedSubjects(WarningKind kind) {
  // finish() asks only for kinds passed to warnAbout(); one other than these three gets the
  // general words.
  switch (kind) {
    case WarningKind::kUnknownMarket: return "market codes that belong to no market family of the rules";
    case WarningKind::kMalformedCode: return "codes not of the form of their market's codes";
    case WarningKind::kUndefinedStockType: return "stock types that are not defined";
    default: return "warnings of the same kind";
  }
}

}  // namespace

void Warnings::print(const std::string& message) const {
  // Answers already printed come first, so that a warning shows after the
  // answer it belongs to when both streams go to one terminal.
  std::cout.flush();
  std::cerr << "ttbase: warning: " << (place_.empty() ? "" : place_ + ": ") << message << '\n';
}

void Warnings::warn(WarningKind kind, const std::string& message) {
  if (strict_) throw runtimeError(message + " (--strict)");
  if (printed_.insert(kind).second) print(message);
}

void Warnings::warnAbout(WarningKind kind, const std::string& subject, const std::string& message) {
  if (strict_) throw runtimeError(message + " (--strict)");
  std::set<std::string>& seen = subjects_[kind];
  // A repeat must leave here: while few subjects are known the size test below would pass again
  // and print it twice.
  if (!seen.insert(subject).second) return;
  // The size already counts this subject, so the fifth is printed and the sixth only kept.
  if (seen.size() <= static_cast<std::size_t>(kNamedSubjects)) print(message);
}

void Warnings::finish() {
  for (const auto& [kind, seen] : subjects_) {
    if (seen.size() <= static_cast<std::size_t>(kNamedSubjects)) continue;
    std::cout.flush();
    // Seven distinct subjects of a kind give "and 2 more".
    std::cerr << "ttbase: warning: and " << seen.size() - kNamedSubjects << " more " << countedSubjects(kind) << '\n';
  }
  subjects_.clear();
}

void warnUnknownColumns(const std::string& source, const std::vector<std::string>& columns) {
  if (columns.empty()) return;
  std::string names;
  for (const std::string& name : columns) names += (names.empty() ? "" : ", ") + name;
  std::cout.flush();
  std::cerr << "ttbase: warning: " << source << ": ignoring the unknown column" << (columns.size() > 1 ? "s " : " ")
            << names << '\n';
}

void noteReadAsGbk(const std::string& source, const char* chosenBy) {
  std::cout.flush();
  std::cerr << "ttbase: warning: " << source << ": not UTF-8 text; read as GBK";
  if (chosenBy != nullptr) std::cerr << " (" << chosenBy << " chooses)";
  std::cerr << '\n';
}

}  // namespace ttbase_tool
