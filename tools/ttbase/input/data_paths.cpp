/*
 * Decides which path each data file is read from. resolveDataFiles settles on one folder through
 * dataDirectory, then lets each file option replace the file of that folder; no data file is
 * opened or checked here.
 */
#include "input/data_paths.h"

#include <filesystem>
#include <system_error>

namespace ttbase_tool {
namespace fs = std::filesystem;

namespace {

const char kRegistryFile[] = "stocktypes.csv";
const char kDetailsFile[] = "instruments.csv";
const char kCalendarFile[] = "calendar.txt";

// The folder that holds the running executable, or nothing when the system
// does not tell.
fs::path executableDir() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path();
}

// A given path is used as it stands, not taken relative to dir.
std::string pick(const std::string& given, const fs::path& dir, const char* name) {
  return given.empty() ? (dir / name).string() : given;
}

}  // namespace

std::string bundledDataDir() {
  const fs::path exeDir = executableDir();
  if (!exeDir.empty()) {
    const fs::path installed = exeDir / TTBASE_INSTALLED_DATA_DIR;
    std::error_code error;
    // The error_code overload gives false instead of throwing, so an unreadable folder also leads
    // to the source tree's folder.
    if (fs::is_directory(installed, error)) return installed.lexically_normal().string();
  }
  return TTBASE_SOURCE_DATA_DIR;
}

std::string dataDirectory(const DataOptions& options) {
  return options.dataDir.empty() ? bundledDataDir() : options.dataDir;
}

DataFiles resolveDataFiles(const DataOptions& options) {
  const fs::path dir = dataDirectory(options);
  // Only three members are filled below; the others stay empty.
  DataFiles files;
  files.registry = pick(options.registry, dir, kRegistryFile);
  files.details = pick(options.details, dir, kDetailsFile);
  files.calendar = pick(options.calendar, dir, kCalendarFile);
  return files;
}

}  // namespace ttbase_tool
