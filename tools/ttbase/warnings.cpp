#include "warnings.h"

#include <iostream>

#include "tool_error.h"

namespace ttbase_tool {

void Warnings::warn(WarningKind kind, const std::string& message) {
  if (strict_) throw runtimeError(message + " (--strict)");
  if (!printed_.insert(kind).second) return;
  // Answers already printed come first, so that a warning shows after the
  // answer it belongs to when both streams go to one terminal.
  std::cout.flush();
  std::cerr << "ttbase: warning: " << message << '\n';
}

void warnUnknownColumns(const std::string& source, const std::vector<std::string>& columns) {
  if (columns.empty()) return;
  std::string names;
  for (const std::string& name : columns) names += (names.empty() ? "" : ", ") + name;
  std::cout.flush();
  std::cerr << "ttbase: warning: " << source << ": ignoring the unknown column" << (columns.size() > 1 ? "s " : " ")
            << names << '\n';
}

}  // namespace ttbase_tool
