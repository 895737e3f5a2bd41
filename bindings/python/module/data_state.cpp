#include "data_state.h"

#include <atomic>
#include <mutex>

#include <pybind11/pybind11.h>

#include "ttdatacenter/data_folder.h"
#include "ttservice/trader_center.h"

namespace ttservice {
namespace python_module {
namespace {

namespace py = pybind11;

std::shared_mutex& dataMutex() {
  static std::shared_mutex mutex;
  return mutex;
}

// Serialises loads. Taken only without the interpreter lock: a thread that
// holds it may need the interpreter lock back before letting it go.
std::mutex& loadMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& defaultFolder() {
  static std::string folder;
  return folder;
}

// Set once data are in place, this module's own or a host's.
std::atomic<bool> dataReady{false};
// Whether the data in place are this module's, which load_data may replace.
bool ownData = false;

bool hostHasData() { return static_cast<bool>(TraderCenter::instance()->getDataCenter()); }

// Loads `folder` with the data held exclusively; the caller holds loadMutex.
TTError loadExclusively(const std::string& folder, LoadedDataFolder* loaded) {
  std::unique_lock<std::shared_mutex> lock(dataMutex());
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

[[noreturn]] void raiseOSError(const std::string& message) {
  PyErr_SetString(PyExc_OSError, message.c_str());
  throw py::error_already_set();
}

}  // namespace

void setDefaultDataFolder(const std::string& folder) { defaultFolder() = folder; }
const std::string& defaultDataFolder() { return defaultFolder(); }

void ensureData() {
  if (dataReady.load(std::memory_order_acquire)) return;
  std::string failure;
  {
    py::gil_scoped_release release;
    std::lock_guard<std::mutex> loading(loadMutex());
    if (dataReady.load(std::memory_order_acquire)) return;
    if (hostHasData()) {
      dataReady.store(true, std::memory_order_release);
      return;
    }
    const TTError result = loadExclusively(defaultFolder(), nullptr);
    if (!result.isSuccess()) failure = "cannot load the bundled data: " + result.errorMsg();
  }
  if (!failure.empty()) raiseOSError(failure);
}

std::string loadData(const std::string& folder) {
  std::string failure;
  LoadedDataFolder loaded;
  {
    py::gil_scoped_release release;
    std::lock_guard<std::mutex> loading(loadMutex());
    if (!ownData && hostHasData()) {
      failure = "the hosting process has loaded its own data; load_data only replaces the module's own";
    } else {
      const TTError result = loadExclusively(folder, &loaded);
      if (!result.isSuccess()) failure = result.errorMsg();
    }
  }
  if (!failure.empty()) raiseOSError(failure);
  return loaded.registry + ", " + loaded.details + ", " + loaded.calendar;
}

DataReader::DataReader() : lock_(dataMutex()) {}

}  // namespace python_module
}  // namespace ttservice
