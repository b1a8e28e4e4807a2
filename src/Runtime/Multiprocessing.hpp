/*
 * Multiprocessing: every fork of the system goes through this one object, so
 * that the holders of process-level resources (the clock, semaphores,
 * synchronised pipes) act before and after it; with it come the waits for
 * children, signals to them and a sleep in milliseconds.
 *
 * A child's end is one int: its exit code (0..255) when it exited, 256 plus
 * the signal number when a signal ended it. A stop is never reported by the
 * waits (poll_children reports it).
 */
#ifndef LIB_MULTIPROCESSING_HPP
#define LIB_MULTIPROCESSING_HPP

#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/System.hpp"

namespace Lib {
namespace Sys {

class Multiprocessing {
public:
  static Multiprocessing* instance();

  // ---- fork and its handlers
  // Each handler that is not null goes to the front of its list.
  void registerForkHandlers(VoidFunc before, VoidFunc parent, VoidFunc child);
  // The child's id in the parent, 0 in the child. The standard streams are
  // flushed first, so that no child prints its parent's buffered text again.
  pid_t fork();

  // ---- children
  pid_t waitForChildTermination(int& resValue);
  pid_t waitForParticularChildTermination(pid_t pid, int& resValue);
  // A child that ended, or 0 once timeMs milliseconds of the clock passed.
  pid_t waitForChildTerminationOrTime(unsigned timeMs, int& resValue);
  // The same for the children which names as waitpid does (a pid, or minus
  // a process group for any child in it); -1 once none is left to wait for.
  pid_t waitForParticularChildTerminationOrTime(pid_t which, unsigned timeMs, int& resValue);
  // Blocks until a child ended or stopped; exactly one flag comes back set.
  pid_t poll_children(bool& stopped, bool& exited, bool& killed, int& code);
  // The same, or 0 once timeMs milliseconds of the clock passed.
  pid_t poll_childrenOrTime(unsigned timeMs, bool& stopped, bool& exited, bool& killed, int& code);
  // Whether process pid is stopped now (by a signal or a tracer).
  static bool isStopped(pid_t pid);
  void kill(pid_t pid, int signal);
  void killNoCheck(pid_t pid, int signal);

  // ---- descendants
  // This process's descendants in its own session, each parent before its
  // children; one that left the session (the semaphore keeper) is not of
  // this run, nor are its own. Read from the kernel's child lists
  // (/proc/PID/task/TID/children), or where the kernel keeps none from the
  // parent of every process under /proc; false, and none found, when /proc
  // shows neither. A process forked after its parent was read is missed:
  // a caller that must meet every one looks again (an orphan comes to a
  // subreaper, and is its descendant still).
  static bool descendants(Stack<pid_t>& found);
  // Sends signal to each of descendants(); false when none could be found.
  bool killDescendants(int signal);

  void sleep(unsigned ms);

  ~Multiprocessing();

private:
  Multiprocessing() : _beforeFork(nullptr), _afterForkParent(nullptr), _afterForkChild(nullptr) {}
  static void executeFuncList(List<VoidFunc>* list);

  // newest first
  List<VoidFunc>* _beforeFork;
  List<VoidFunc>* _afterForkParent;
  List<VoidFunc>* _afterForkChild;
};

} // namespace Sys
} // namespace Lib

#endif
