#ifndef TTSERVICE_TOOLS_TTBASE_VERSION_TEXT_H_
#define TTSERVICE_TOOLS_TTBASE_VERSION_TEXT_H_

#include <string>

namespace ttbase_tool {

// What --version prints: the tool's and the library's version and the first
// and last date of the bundled trade calendar.
std::string versionText();

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_VERSION_TEXT_H_
