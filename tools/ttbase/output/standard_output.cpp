#include "output/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <streambuf>

namespace ttbase_tool {
namespace {

int firstFailure = 0;

void noteFailure() {
  if (firstFailure == 0) firstFailure = errno != 0 ? errno : EIO;
}

// Writes through C's stdout, as the synced buffer std::cout comes with does,
// and notes the reason of a failed write at once.
class StdoutBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    errno = 0;
    if (std::fputc(traits_type::to_char_type(c), stdout) != EOF) return c;
    noteFailure();
    return traits_type::eof();
  }

  std::streamsize xsputn(const char* text, std::streamsize size) override {
    errno = 0;
    const std::size_t written = std::fwrite(text, 1, static_cast<std::size_t>(size), stdout);
    if (written < static_cast<std::size_t>(size)) noteFailure();
    return static_cast<std::streamsize>(written);
  }

  int sync() override {
    errno = 0;
    if (std::fflush(stdout) == 0) return 0;
    noteFailure();
    return -1;
  }
};

// A closed standard stream gets /dev/null, open for the other direction:
// the number is taken, and using the stream still fails with EBADF.
void holdIfClosed(int fd, int wrongWay) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
  const int held = ::open("/dev/null", wrongWay);
  if (held >= 0 && held != fd) {
    ::dup2(held, fd);
    ::close(held);
  }
}

}  // namespace

void takeStandardOutput() {
  holdIfClosed(STDIN_FILENO, O_WRONLY);
  holdIfClosed(STDOUT_FILENO, O_RDONLY);
  holdIfClosed(STDERR_FILENO, O_RDONLY);
  // Never destroyed: std::cout is flushed after every static of the tool is
  // gone, and its buffer must still be there then.
  static StdoutBuffer* const buffer = new StdoutBuffer;
  std::cout.rdbuf(buffer);
}

int standardOutputFailure() { return firstFailure; }

}  // namespace ttbase_tool
