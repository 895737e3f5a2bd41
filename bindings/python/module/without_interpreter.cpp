#include "without_interpreter.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace ttservice {
namespace python_module {
namespace {

namespace py = pybind11;

// What the threads and the exit hook share. Never destroyed: a thread left
// waiting for the end of the process may outlive the statics. A forked child
// starts a new one, since none of the threads counted went with it.
struct ExitState {
  std::mutex mutex;
  std::condition_variable changed;
  bool exiting = false;
  std::thread::id exitingThread;  // the thread that runs the exit hook
  // Rows of calls under way, and threads taking the interpreter lock back.
  std::size_t awaited = 0;
};
ExitState* state = new ExitState;
// state->exiting, for rows to read without the lock.
std::atomic<bool> exitBegun{false};

bool interpreterFinalising() {
#if PY_VERSION_HEX >= 0x030D0000
  return Py_IsFinalizing() != 0;
#else
  return _Py_IsFinalizing() != 0;
#endif
}

void settle(ExitState& s) {
  std::lock_guard<std::mutex> lock(s.mutex);
  --s.awaited;
  s.changed.notify_all();
}

[[noreturn]] void waitForProcessEnd() {
  for (;;) pause();
}

// Run by atexit with the interpreter lock: lets it go until no thread is
// awaited any more.
void beginExit() {
  ExitState& s = *state;
  PyThreadState* const main = PyEval_SaveThread();
  {
    std::unique_lock<std::mutex> lock(s.mutex);
    s.exiting = true;
    s.exitingThread = std::this_thread::get_id();
    exitBegun.store(true, std::memory_order_relaxed);
    s.changed.wait(lock, [&] { return s.awaited == 0; });
  }
  PyEval_RestoreThread(main);
}

void startAfresh() { state = new ExitState; }

}  // namespace

WithoutInterpreter::WithoutInterpreter(AtExit atExit) : atExit_(atExit) {
  {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (!state->exiting) {
      if (atExit == AtExit::kWaitForIt) ++state->awaited;
    } else if (atExit == AtExit::kWaitForIt || std::this_thread::get_id() == state->exitingThread) {
      return;
    }
  }
  threadState_ = PyEval_SaveThread();
}

WithoutInterpreter::~WithoutInterpreter() {
  if (threadState_ == nullptr) return;
  ExitState& s = *state;
  {
    std::unique_lock<std::mutex> lock(s.mutex);
    if (s.exiting || interpreterFinalising()) {
      if (atExit_ == AtExit::kWaitForIt) {
        --s.awaited;
        s.changed.notify_all();
      }
      lock.unlock();
      waitForProcessEnd();
    }
    if (atExit_ == AtExit::kLeaveIt) ++s.awaited;
  }
  PyEval_RestoreThread(threadState_);
  settle(s);
}

bool WithoutInterpreter::abandoned() const {
  return threadState_ != nullptr && exitBegun.load(std::memory_order_relaxed);
}

void installInterpreterHooks() {
  pthread_atfork(nullptr, nullptr, startAfresh);
  py::module_::import("atexit").attr("register")(py::cpp_function(beginExit));
}

}  // namespace python_module
}  // namespace ttservice
