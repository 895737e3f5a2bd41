// The one reader of data files: the whole file into memory, with
// close-on-exec, within a size limit.
#include "ttutils/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "ttutils/line_reader.h"
#include "ttutils/load_errors.h"

namespace ttservice {
namespace {

// Closes the descriptor however the read ends (an allocation may throw).
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

// Room to read into once the text is full. A regular file's size is known up
// front (and one byte more shows that it did not grow), so its text is
// allocated once; a stream's grows as it comes.
void makeRoom(std::string& text, std::size_t used, std::size_t maxBytes) {
  if (used < text.size()) return;
  const std::size_t grown = std::max(used + kChunkBytes, text.size() * 2);
  text.resize(std::min(grown, maxBytes + 1));
}

// A line no loader takes (its CR included): the text read so far shows it,
// and the loader refuses it by its line.
constexpr std::size_t kLongestLine = LineReader::kMaxLineBytes + 1;

std::size_t bytesAfterLastNewline(const char* chunk, std::size_t size, std::size_t before) {
  const void* newline = ::memrchr(chunk, '\n', size);
  if (newline == nullptr) return before + size;
  return size - static_cast<std::size_t>(static_cast<const char*>(newline) - chunk) - 1;
}

TTError tooLarge(const std::string& path, std::size_t maxBytes) {
  return TTError(load_errors::kFileMalformed, path + ": larger than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

TTError readDataFile(const std::string& path, std::string& text, std::size_t maxBytes) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return TTError(load_errors::kFileUnreadable, LineReader::cannotOpen(path));
  struct stat status {};
  const bool sized = ::fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode);
  text.clear();
  if (sized && static_cast<std::uint64_t>(status.st_size) > maxBytes) return tooLarge(path, maxBytes);
  if (sized) text.resize(std::min(static_cast<std::size_t>(status.st_size), maxBytes) + 1);
  std::size_t used = 0;
  std::size_t lineBytes = 0;  // since the last '\n'
  while (used <= maxBytes && lineBytes <= kLongestLine) {
    makeRoom(text, used, maxBytes);
    const ssize_t got = ::read(file.fd, &text[used], text.size() - used);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      return TTError(load_errors::kFileUnreadable, path + ": read error: " + std::strerror(errno));
    }
    lineBytes = bytesAfterLastNewline(text.data() + used, static_cast<std::size_t>(got), lineBytes);
    used += static_cast<std::size_t>(got);
  }
  if (used > maxBytes) {
    text.clear();
    return tooLarge(path, maxBytes);
  }
  text.resize(used);
  return TTError();
}

TextStream::Buffer::Buffer(const std::string& text) {
  char* begin = const_cast<char*>(text.data());  // only ever read: the get area
  setg(begin, begin, begin + text.size());
}

TextStream::TextStream(const std::string& text) : std::istream(nullptr), buffer_(text) { rdbuf(&buffer_); }

}  // namespace ttservice
