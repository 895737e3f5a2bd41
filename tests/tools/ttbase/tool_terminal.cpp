/*
 * Runs the tool in a forked child whose three standard streams are one pseudo-terminal, and drives
 * it from the master end. Keys go in through type; waitFor and finish pull output through
 * readSome, which appends it to screen_. One deadline, set 30 seconds ahead at construction,
 * covers the whole session rather than each wait. The child is reaped by finish or, failing that,
 * by the destructor.
 */
#include "tool_terminal.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

const std::chrono::seconds kSessionLimit(30);

// The environment of the test, with HOME and TERM of the session's own.
std::vector<std::string> sessionEnvironment(const std::string& home) {
  std::vector<std::string> words;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The '=' is part of the match, so a variable such as HOMEPAGE is kept.
    if (std::strncmp(*entry, "HOME=", 5) != 0 && std::strncmp(*entry, "TERM=", 5) != 0) words.emplace_back(*entry);
  }
  words.push_back("HOME=" + home);
  words.push_back("TERM=xterm");
  return words;
}

// The pointers lead into `words`, which must outlive them and stay unchanged; the closing null is
// what execve needs to find the end.
std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> result;
  for (std::string& word : words) result.push_back(word.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

ToolTerminal::ToolTerminal(const std::vector<std::string>& args, const std::string& home)
    : deadline_(std::chrono::steady_clock::now() + kSessionLimit) {
  // Everything the child needs is built before the fork.
  std::vector<std::string> words = {TTBASE_TOOL_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<std::string> environment = sessionEnvironment(home);
  std::vector<char*> argv = pointers(words);
  std::vector<char*> envp = pointers(environment);
  winsize size = {};
  size.ws_row = 24;
  size.ws_col = 80;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    execve(argv[0], argv.data(), envp.data());
    // Reached only if execve failed. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
  }
}

ToolTerminal::~ToolTerminal() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0) close(master_);
}

void ToolTerminal::type(const std::string& keys) {
  std::size_t written = 0;
  while (written < keys.size()) {
    const ssize_t n = write(master_, keys.data() + written, keys.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot type at the terminal");
    written += static_cast<std::size_t>(n);
  }
}

bool ToolTerminal::waitForKeyByKey() {
  // The two ends of a pseudo-terminal share its settings: the master sees
  // the mode the tool set.
  for (;;) {
    termios mode = {};
    if (tcgetattr(master_, &mode) != 0) return false;
    if ((mode.c_lflag & ICANON) == 0) return true;
    if (std::chrono::steady_clock::now() >= deadline_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool ToolTerminal::readSome() {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd fd = {master_, POLLIN, 0};
  const int ready = poll(&fd, 1, static_cast<int>(left.count()));
  // True here means only that the caller may try again; nothing was read.
  if (ready < 0 && errno == EINTR) return true;
  if (ready <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) return false;  // EIO once the tool has closed the terminal
  screen_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

int ToolTerminal::occurrences(const std::string& text) const {
  int count = 0;
  // Matches do not overlap: "aa" occurs twice in "aaaa".
  for (std::size_t at = screen_.find(text); at != std::string::npos; at = screen_.find(text, at + text.size())) {
    ++count;
  }
  return count;
}

// Counts from the start of the session, so waiting for a second showing of the same text takes a
// count of 2.
bool ToolTerminal::waitFor(const std::string& text, int count) {
  while (occurrences(text) < count) {
    if (!readSome()) return false;
  }
  return true;
}

int ToolTerminal::finish() {
  while (readSome()) {
  }
  if (std::chrono::steady_clock::now() >= deadline_) return -1;  // the destructor kills it
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Marks the child as reaped, so the destructor does not signal a pid that may by then belong to
  // another process.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
