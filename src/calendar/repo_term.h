#ifndef TTSERVICE_SRC_CALENDAR_REPO_TERM_H_
#define TTSERVICE_SRC_CALENDAR_REPO_TERM_H_

#include <string>

namespace ttservice {

// The term in calendar days of a repo instrument, 0 when it is not a known repo.
int repoTermOf(const std::string& market, const std::string& code);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_REPO_TERM_H_
