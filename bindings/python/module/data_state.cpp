#include "data_state.h"

#include <pthread.h>

#include <atomic>
#include <mutex>

#include <pybind11/pybind11.h>

#include "ttdatacenter/data_folder.h"
#include "ttservice/trader_center.h"
#include "without_interpreter.h"

namespace ttservice {
namespace python_module {
namespace {

namespace py = pybind11;

// Serialises the module's loads; readers never take it. Taken only without
// the interpreter lock. Never destroyed: a forked child whose copy stayed
// locked by a thread it does not have takes a new one.
std::mutex* loadMutex = new std::mutex;

std::string& defaultFolder() {
  static std::string folder;
  return folder;
}

// Set once data are in place, this module's own or a host's.
std::atomic<bool> dataReady{false};
// Whether the data in place are this module's, which load_data may replace.
bool ownData = false;

bool hostHasData() { return static_cast<bool>(TraderCenter::instance()->getDataCenter()); }

// Loads `folder`; the caller holds loadMutex.
TTError loadFolder(const std::string& folder, LoadedDataFolder* loaded) {
  DataFolder data;
  data.folder = folder;
  data.replace = ownData;  // the module's own data give way; a host's never do
  TTError result = loadDataFolder(data, loaded);
  if (result.isSuccess()) {
    ownData = true;
    dataReady.store(true, std::memory_order_release);
  }
  return result;
}

// Why a load cannot run, or empty; the caller holds loadMutex.
std::string refusal() {
  if (!ownData && hostHasData()) {
    return "the hosting process has loaded its own data; load_data only replaces the module's own";
  }
  return std::string();
}

[[noreturn]] void raiseOSError(const std::string& message) {
  PyErr_SetString(PyExc_OSError, message.c_str());
  throw py::error_already_set();
}

// The library's own load lock is held across a fork; this module's is held
// across a whole load, files read included, so a fork may leave it locked.
void afterForkInChild() {
  if (loadMutex->try_lock()) {
    loadMutex->unlock();
  } else {
    loadMutex = new std::mutex;
  }
}

}  // namespace

void setDefaultDataFolder(const std::string& folder) { defaultFolder() = folder; }
const std::string& defaultDataFolder() { return defaultFolder(); }

void ensureData() {
  if (dataReady.load(std::memory_order_acquire)) return;
  std::string failure;
  withoutInterpreter(AtExit::kLeaveIt, [&] {
    std::lock_guard<std::mutex> loading(*loadMutex);
    if (dataReady.load(std::memory_order_acquire)) return;
    if (hostHasData()) {
      dataReady.store(true, std::memory_order_release);
      return;
    }
    const TTError result = loadFolder(defaultFolder(), nullptr);
    if (!result.isSuccess()) failure = "cannot load the bundled data: " + result.errorMsg();
  });
  if (!failure.empty()) raiseOSError(failure);
}

std::string loadData(const std::string& folder) {
  std::string failure;
  LoadedDataFolder loaded;
  withoutInterpreter(AtExit::kLeaveIt, [&] {
    std::lock_guard<std::mutex> loading(*loadMutex);
    failure = refusal();
    if (!failure.empty()) return;
    const TTError result = loadFolder(folder, &loaded);
    if (!result.isSuccess()) failure = result.errorMsg();
  });
  if (!failure.empty()) raiseOSError(failure);
  return loaded.registry + ", " + loaded.details + ", " + loaded.calendar;
}

void installLoadForkHandler() { pthread_atfork(nullptr, nullptr, afterForkInChild); }

}  // namespace python_module
}  // namespace ttservice
