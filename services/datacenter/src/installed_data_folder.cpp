// Where the installed data lie: found from the library's own file, so that an
// installation works wherever its prefix is.
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "ttdatacenter/data_folder.h"

namespace ttservice {
namespace {

namespace fs = std::filesystem;

// The folder of the shared object that holds this function.
fs::path libraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&installedDataFolder), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  const fs::path library = fs::canonical(info.dli_fname, error);
  return error ? fs::path() : library.parent_path();
}

}  // namespace

std::string installedDataFolder() {
  const fs::path folder = libraryFolder();
  if (!folder.empty()) {
    const fs::path installed = (folder / TTDATACENTER_DATA_FROM_LIBDIR).lexically_normal();
    std::error_code error;
    if (fs::is_regular_file(installed / "stocktypes.csv", error)) return installed.string();
  }
  return TTDATACENTER_SOURCE_DATA_DIR;
}

}  // namespace ttservice
