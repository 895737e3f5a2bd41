#include "scripts/history_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <editline/readline.h>

namespace ttbase_tool {
namespace {

// Closes the descriptor however the save ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string reasonOf(int error) { return std::strerror(error); }

// The history as the editor writes it, into `text`, in memory; the errno of
// a failure, else 0.
int historyText(std::string& text) {
  const Descriptor memory{::memfd_create("ttbase-history", MFD_CLOEXEC)};
  if (memory.fd < 0) return errno;
  const std::string name = "/proc/self/fd/" + std::to_string(memory.fd);
  const int failed = write_history(name.c_str());
  if (failed != 0) return failed;
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(memory.fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    text.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
}

// Writes all of `text` to `fd`, then syncs it; the errno of a failure, else 0.
int writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    done += static_cast<std::size_t>(wrote);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The file a symbolic link names, so that the link stays a link.
std::string targetOf(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

}  // namespace

std::string saveHistory(const std::string& path) {
  std::string text;
  const int unwritten = historyText(text);
  if (unwritten != 0) return reasonOf(unwritten);
  const std::string target = targetOf(path);
  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return reasonOf(errno);
  int failed = writeAll(fd, text);
  if (::close(fd) != 0 && failed == 0) failed = errno;
  if (failed == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failed = errno;
  if (failed == 0) return std::string();
  ::unlink(temporary.c_str());
  return reasonOf(failed);
}

}  // namespace ttbase_tool
