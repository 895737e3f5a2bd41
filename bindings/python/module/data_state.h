#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_DATA_STATE_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_DATA_STATE_H_

// The data the module answers from (registry rules, instrument details, trade
// calendar), loaded by the first call that needs them or by load_data.
//
// The library publishes what a load brings whole, and a reader keeps what it
// read while a load replaces it: so readers take no lock of this module, and
// a load (a slow file, a FIFO) delays only the thread that runs it. Loads are
// serialised here, without the interpreter lock.

#include <string>

namespace ttservice {
namespace python_module {

// The folder that the first call loads when load_data has not been called.
void setDefaultDataFolder(const std::string& folder);
const std::string& defaultDataFolder();

// Loads the default folder unless data are loaded already (by this module or
// by the process hosting the interpreter). Called with the interpreter lock;
// raises OSError with the loader's message when the folder is refused. Once
// data are in place it costs one atomic load.
void ensureData();

// Loads `folder` in place of the data this module loaded. Data registered by
// a host process are never replaced: its own threads may be reading them.
// Returns the paths read (registry, details, calendar).
std::string loadData(const std::string& folder);

// Lets a child forked while another thread loaded go on with the data in
// place: its loads are refused, since the loader's locks went with a thread
// the child does not have. Called once, at import.
void installLoadForkHandler();

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_DATA_STATE_H_
