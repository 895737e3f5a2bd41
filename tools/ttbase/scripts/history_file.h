#ifndef TTSERVICE_TOOLS_TTBASE_SCRIPTS_HISTORY_FILE_H_
#define TTSERVICE_TOOLS_TTBASE_SCRIPTS_HISTORY_FILE_H_

#include <string>

namespace ttbase_tool {

// Writes the line editor's history to `path` whole, or leaves the file as it
// was: the history goes to memory first (the editor's writer does not report
// a failed write), then to a new file beside `path` (beside the file a
// symbolic link names), written, synced and renamed over it. Empty on
// success, else the reason, with the system's words ("No space left on
// device").
std::string saveHistory(const std::string& path);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_SCRIPTS_HISTORY_FILE_H_
