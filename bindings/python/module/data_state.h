#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_DATA_STATE_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_DATA_STATE_H_

// The data the module answers from (registry rules, instrument details, trade
// calendar), loaded by the first call that needs them or by load_data.
//
// Vectorised calls answer their rows without the interpreter lock, so other
// Python threads run meanwhile, load_data among them. Replacing the data
// while a call reads them would free what it reads: every call holds the
// data shared for the whole of its rows, and load_data holds them exclusively.

#include <shared_mutex>
#include <string>

namespace ttservice {
namespace python_module {

// The folder that the first call loads when load_data has not been called.
void setDefaultDataFolder(const std::string& folder);
const std::string& defaultDataFolder();

// Loads the default folder unless data are loaded already (by this module or
// by the process hosting the interpreter). Called with the interpreter lock;
// raises OSError with the loader's message when the folder is refused.
void ensureData();

// Loads `folder` in place of the data this module loaded. Data registered by
// a host process are never replaced: its own threads may be reading them.
// Returns the paths read (registry, details, calendar).
std::string loadData(const std::string& folder);

// Held while a call reads the data.
class DataReader {
 public:
  DataReader();

 private:
  std::shared_lock<std::shared_mutex> lock_;
};

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_DATA_STATE_H_
