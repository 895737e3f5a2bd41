#include "tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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
const std::size_t kOutputLimit = 64 * 1024 * 1024;

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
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
// blocks on a full pipe. False when the tool overran kRunLimit or kOutputLimit.
bool exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, ToolResult& result) {
  std::size_t written = 0;
  if (input.empty()) closeFd(in.write);
  signal(SIGPIPE, SIG_IGN);
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  while (out.read >= 0 || err.read >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || result.out.size() + result.err.size() > kOutputLimit) {
      closeFd(in.write);
      closeFd(out.read);
      closeFd(err.read);
      return false;
    }
    pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    char buffer[4096];
    int* readers[2] = {&out.read, &err.read};
    std::string* sinks[2] = {&result.out, &result.err};
    for (int i = 0; i < 2; ++i) {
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
      if (n <= 0 || written == input.size()) closeFd(in.write);
    }
  }
  closeFd(in.write);
  return true;
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& args, const std::string& input, const char* stdoutFile) {
  std::vector<std::string> words = {TTBASE_TOOL_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  Pipe in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, 0);
  if (stdoutFile != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err.write, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  closeFd(in.read);
  closeFd(out.write);
  closeFd(err.write);
  if (spawned != 0) throw std::runtime_error("cannot start the tool");

  ToolResult result;
  const bool finished = exchange(in, out, err, input, result);
  if (!finished) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = finished && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!finished) result.err += "\n(killed: the tool ran too long or wrote too much)";
  return result;
}
