#ifndef TTSERVICE_SRC_RULES_EMPTY_NAME_H_
#define TTSERVICE_SRC_RULES_EMPTY_NAME_H_

#include <string>

namespace ttservice {

// The name passed by callers that need no name rule: one shared constant, so
// that no call builds a temporary text.
inline const std::string& emptyName() {
  static const std::string name;
  return name;
}

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_EMPTY_NAME_H_
