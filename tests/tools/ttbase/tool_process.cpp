/*
 * Starts the built tool as a child process and gathers what it prints and its exit status. The
 * plain, long and memory-limited runs all pass through runWords, which spawns the child, closes
 * the parent's copies of the child's ends, trades data in exchange under a time and size limit,
 * and then reaps the child. The pseudo-terminal run and ToolCoprocess share spawnTool and
 * waitForTool with it but do their own reading. A descriptor closed through closeFd becomes -1,
 * which later closes and poll pass over.
 */
#include "tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

extern char** environ;

namespace {

// A tool that loops (reading one input line for ever, say) must fail its test
// rather than hang it or fill the memory: it is killed once it has run this
// long or written this much.
const std::chrono::seconds kRunLimit(60);
const std::size_t kOutputLimit = std::size_t{64} * 1024 * 1024;

// There is no destructor: the holder closes each end with closeFd or, as ToolCoprocess does, keeps
// the number and closes it later.
struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    // O_CLOEXEC keeps these descriptors out of the tool; the copies that dup2 makes at 0, 1 and 2
    // lack the flag and survive. A tool that inherited the write end of its own input would never
    // see that input end.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    read = fds[0];
    write = fds[1];
  }
};

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Feeds the input and drains both outputs together, so that neither side
// blocks on a full pipe. False when the tool overran `limit` or kOutputLimit.
bool exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, std::chrono::seconds limit,
              ToolResult& result) {
  std::size_t written = 0;
  // With nothing to feed, the tool sees end of file at once.
  if (input.empty()) closeFd(in.write);
  // A tool that ends without reading its input would otherwise kill the test process by SIGPIPE;
  // now the write fails and the input is closed. The setting holds for the whole process.
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The loop ends when both outputs have reached end of file, not when the process exits. If
  // standard output goes to a file, nobody holds the write end of out, so out.read ends at once.
  while (out.read >= 0 || err.read >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The size is checked before each round, and a round adds at most 4096 bytes per stream, so
    // the text kept can pass the limit by at most 8192 bytes.
    if (left.count() <= 0 || result.out.size() + result.err.size() > kOutputLimit) {
      closeFd(in.write);
      closeFd(out.read);
      closeFd(err.read);
      return false;
    }
    // poll ignores negative descriptors and reports no events for them, so closed streams can keep
    // their places and the indexes below stay fixed.
    pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    char buffer[4096];
    int* readers[2] = {&out.read, &err.read};
    std::string* sinks[2] = {&result.out, &result.err};
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, a hang-up included: read then gives the bytes still in the
      // pipe, or 0 at the end, which closes the stream.
      if (fds[i].revents == 0) continue;
      const ssize_t n = ::read(*readers[i], buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        closeFd(*readers[i]);
      }
    }
    if (fds[2].revents != 0) {
      const ssize_t n = ::write(in.write, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // Closing after the last byte is what tells the tool that its input is over.
      if (n <= 0 || written == input.size()) closeFd(in.write);
    }
  }
  closeFd(in.write);
  return true;
}

std::vector<std::string> toolWords(const std::vector<std::string>& args) {
  std::vector<std::string> words = {TTBASE_TOOL_PATH};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// The words are taken by value because argv points into them and needs writable characters. The
// actions are destroyed here whether or not the start succeeds, so callers must not use them
// afterwards.
pid_t spawnTool(std::vector<std::string> words, posix_spawn_file_actions_t& actions) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start the tool");
  return pid;
}

// The exit status, or -1 when the tool did not exit normally.
int waitForTool(pid_t pid, long* maxRssKb = nullptr) {
  int status = 0;
  rusage usage{};
  // wait4 is used because it also reports the resource usage of this one child. A wait broken by a
  // signal is repeated.
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (maxRssKb != nullptr) *maxRssKb = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `words` (the tool, or a shell that starts it) as the tool's run.
ToolResult runWords(std::chrono::seconds limit, const std::vector<std::string>& words, const std::string& input,
                    const char* stdoutFile);

}  // namespace

const char kClosedStdout[] = "(closed)";

ToolResult runTool(const std::vector<std::string>& args, const std::string& input, const char* stdoutFile) {
  return runToolWithin(kRunLimit, args, input, stdoutFile);
}

ToolResult runToolWithin(std::chrono::seconds limit, const std::vector<std::string>& args, const std::string& input,
                         const char* stdoutFile) {
  return runWords(limit, toolWords(args), input, stdoutFile);
}

ToolResult runToolInAddressSpace(long kilobytes, const std::vector<std::string>& args) {
  // The shell takes the first word after the script as $0 and the rest as "$@", so the tool's path
  // and arguments need no quoting. exec puts the tool in the shell's place, so the pid and exit
  // status are the tool's own.
  std::vector<std::string> words = {"/bin/sh", "-c",
                                    "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\""};
  const std::vector<std::string> tool = toolWords(args);
  words.insert(words.end(), tool.begin(), tool.end());
  return runWords(kRunLimit, words, std::string(), nullptr);
}

namespace {

ToolResult runWords(std::chrono::seconds limit, const std::vector<std::string>& words, const std::string& input,
                    const char* stdoutFile) {
  Pipe in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, 0);
  if (stdoutFile == kClosedStdout) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else if (stdoutFile != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err.write, 2);
  const pid_t pid = spawnTool(words, actions);
  // Were the parent to keep these write ends, the outputs would never reach end of file and
  // exchange would run to its limit.
  closeFd(in.read);
  closeFd(out.write);
  closeFd(err.write);

  ToolResult result;
  const bool finished = exchange(in, out, err, input, limit, result);
  // The kill must come before the wait, which has no time limit of its own.
  if (!finished) kill(pid, SIGKILL);
  const int status = waitForTool(pid, &result.maxRssKb);
  result.status = finished ? status : -1;
  if (!finished) result.err += "\n(killed: the tool ran too long or wrote too much)";
  return result;
}

}  // namespace

ToolResult runToolOnTerminal(const std::vector<std::string>& args) {
  int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  // Opened here, so that the terminal has a user before the tool starts.
  int user = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (user < 0) throw std::runtime_error("cannot open the pseudo-terminal");
  Pipe in, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, 0);
  posix_spawn_file_actions_adddup2(&actions, user, 1);
  posix_spawn_file_actions_adddup2(&actions, err.write, 2);
  const pid_t pid = spawnTool(toolWords(args), actions);
  // Only the tool's copy may remain, or the read loop below would not see the terminal close.
  closeFd(user);
  closeFd(in.read);
  closeFd(err.write);
  closeFd(in.write);

  // The terminal's side reads EIO once the tool has closed its end.
  ToolResult result;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(terminal, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0) result.out.append(buffer, static_cast<std::size_t>(n));
  }
  close(terminal);
  while ((n = ::read(err.read, buffer, sizeof buffer)) > 0) result.err.append(buffer, static_cast<std::size_t>(n));
  closeFd(err.read);
  result.status = waitForTool(pid);
  std::string text;
  for (char c : result.out) {
    // Every '\r' is dropped, also one that the tool printed itself.
    if (c != '\r') text += c;
  }
  result.out = text;
  return result;
}

ToolCoprocess::ToolCoprocess(const std::vector<std::string>& args) {
  Pipe in, out;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, 0);
  // Standard error is not redirected: the tool writes it where the test's own goes.
  posix_spawn_file_actions_adddup2(&actions, out.write, 1);
  pid_ = spawnTool(toolWords(args), actions);
  closeFd(in.read);
  closeFd(out.write);
  in_ = in.write;
  out_ = out.read;
  signal(SIGPIPE, SIG_IGN);
}

ToolCoprocess::~ToolCoprocess() {
  // After finish pid_ is -1, so the child is not waited for twice.
  if (pid_ > 0) finish();
  closeFd(out_);
}

void ToolCoprocess::write(const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(in_, text.data() + written, text.size() - written);
    if (n <= 0) throw std::runtime_error("cannot write to the tool");
    written += static_cast<std::size_t>(n);
  }
}

// An empty string means timeout or end of output, while a blank line comes back as "\n". A partial
// line stays in pending_ for the next call.
std::string ToolCoprocess::readLine(int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (pending_.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::string();
    pollfd ready = {out_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return std::string();
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
  // One read may bring more than a line: from "ab\ncd", end is 3, "ab\n" is returned and "cd" is
  // kept.
  const std::size_t end = pending_.find('\n') + 1;
  const std::string line = pending_.substr(0, end);
  pending_.erase(0, end);
  return line;
}

int ToolCoprocess::finish() {
  // The input is closed before the wait, since a tool that reads to the end of its input would not
  // exit otherwise.
  closeFd(in_);
  const int status = waitForTool(pid_);
  pid_ = -1;
  return status;
}
