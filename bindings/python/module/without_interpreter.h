#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_WITHOUT_INTERPRETER_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_WITHOUT_INTERPRETER_H_

// Work done without the interpreter lock, so that other Python threads run
// meanwhile, and how it ends when the interpreter exits under it.
//
// Once the interpreter is finalising, a thread that asks for its lock back
// is ended there by the interpreter (pthread_exit), and that unwinds through
// the module's frames into std::terminate. So the module asks for it back
// only while the interpreter still lives: an exit hook (run by atexit, after
// the non-daemon threads are joined) lets every thread that is asking for it
// back have it first, and waits for the vectorised calls under way to finish
// their rows, so that nothing of the module still reads when the process
// tears its statics down. After that hook a thread that finishes its work
// waits, lock-free, for the process to end instead. Work begun after it
// keeps the interpreter lock, as calls' rows do (they end soon) and all
// work of the exiting thread; a load on another thread lets the lock go and
// never returns.

#include <utility>

#include <pybind11/pybind11.h>

namespace ttservice {
namespace python_module {

// Whether the interpreter's exit waits for the work to finish: yes for a
// call's rows, which end soon; no for a load, which may wait on a FIFO.
enum class AtExit { kWaitForIt, kLeaveIt };

// Lets the interpreter lock go for the scope's life, called with it held.
class WithoutInterpreter {
 public:
  explicit WithoutInterpreter(AtExit atExit);
  // Takes the lock back, or never returns once the interpreter exits.
  ~WithoutInterpreter();
  // Whether the scope will never return: work may stop early then.
  bool abandoned() const;
  WithoutInterpreter(const WithoutInterpreter&) = delete;
  WithoutInterpreter& operator=(const WithoutInterpreter&) = delete;

 private:
  PyThreadState* threadState_ = nullptr;  // null: the lock was kept
  AtExit atExit_;
};

// Runs `work()` without the interpreter lock.
template <class Work>
void withoutInterpreter(AtExit atExit, Work&& work) {
  WithoutInterpreter released(atExit);
  std::forward<Work>(work)();
}

// Registers the exit hook and the fork handler; called once, at import.
void installInterpreterHooks();

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_WITHOUT_INTERPRETER_H_
