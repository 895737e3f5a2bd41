#ifndef TTSERVICE_FUZZ_FUZZ_INPUT_H_
#define TTSERVICE_FUZZ_FUZZ_INPUT_H_

// Helpers shared by the fuzz targets.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace fuzzing {

// The input as text.
inline std::string asText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Splits the input at the first NUL byte: the part before and the part after.
inline std::pair<std::string, std::string> splitAtNul(const std::string& text) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string::npos) return {text, std::string()};
  return {text.substr(0, nul), text.substr(nul + 1)};
}

// The loaders read files: the input goes to one file of this process, in
// $TMPDIR (fuzz/run.sh points it at a folder it removes afterwards).
inline std::string writeInputFile(const std::string& text, const char* name) {
  const char* dir = std::getenv("TMPDIR");
  const std::string path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/ttservice-fuzz-" +
                           std::to_string(::getpid()) + "-" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

// A file that lives in memory only (a memfd, one per name for the life of
// the process), rewritten with `text` on each call; returns a path that opens
// it. Faster than a file on disk and leaves nothing behind.
inline std::string writeMemoryFile(const std::string& text, const char* name) {
  static std::map<std::string, int> files;
  int& fd = files[name];
  if (fd == 0) fd = ::memfd_create(name, 0);
  if (fd < 0 || ::ftruncate(fd, 0) != 0) std::abort();
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = ::pwrite(fd, text.data() + written, text.size() - written, static_cast<off_t>(written));
    if (n <= 0) std::abort();
    written += static_cast<std::size_t>(n);
  }
  return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace fuzzing

#endif  // TTSERVICE_FUZZ_FUZZ_INPUT_H_
