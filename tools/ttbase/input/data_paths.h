#ifndef TTSERVICE_TOOLS_TTBASE_INPUT_DATA_PATHS_H_
#define TTSERVICE_TOOLS_TTBASE_INPUT_DATA_PATHS_H_

#include <string>

namespace ttbase_tool {

// The data files one run loads.
struct DataFiles {
  std::string registry;             // stock-type registry rules
  std::string details;              // instrument details of the data centre
  std::string calendar;             // trade dates
  std::string provisionalCalendar;  // provisional trade dates; empty when none was read
  std::string closures;             // why the calendar's weekdays are closed; empty when none was read
  std::string venues{};             // the venues and their sessions; empty when none were read
  std::string sessions{};
};

// Where the file options point; an empty text means "not given".
struct DataOptions {
  std::string dataDir;
  std::string registry;
  std::string details;
  std::string calendar;
};

// The folder of the bundled sample data: share/ beside an installed tool,
// else the data folder of the source tree the tool was built from.
std::string bundledDataDir();

// The folder the files not named by an option are read from: --data, else
// the bundled folder.
std::string dataDirectory(const DataOptions& options);

// The files to load: each file option wins, then the folder of --data, then
// the bundled folder.
DataFiles resolveDataFiles(const DataOptions& options);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_INPUT_DATA_PATHS_H_
