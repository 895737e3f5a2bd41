#ifndef TTSERVICE_FUZZ_FUZZ_INPUT_H_
#define TTSERVICE_FUZZ_FUZZ_INPUT_H_

// Helpers shared by the fuzz targets.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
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

}  // namespace fuzzing

#endif  // TTSERVICE_FUZZ_FUZZ_INPUT_H_
