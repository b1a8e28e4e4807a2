/*
 * BFNTMainLoop: the search for a finite model by domain size. The problem is
 * flattened once; then the sizes 1, 2, 3, ... are tried in turn, each by a
 * forked child that builds the problem of its size and runs the ordinary
 * proof loop on it. The first child to find its problem satisfiable ends the
 * search; a child that ended at a limit, time or memory, ends the run with
 * its report as the one report; every other outcome leads to the next size,
 * so an unsatisfiable problem runs until the time limit.
 */
#ifndef SHELL_BFNTMAINLOOP_HPP
#define SHELL_BFNTMAINLOOP_HPP

#include "Kernel/MainLoop.hpp"
#include "Shell/BFNT.hpp"
#include "Shell/Options/Options.hpp"

namespace Shell {

class BFNTMainLoop : public Kernel::MainLoop {
public:
  USE_ALLOCATOR(BFNTMainLoop)

  BFNTMainLoop(Kernel::Problem& prb, const Options& opt);

  // The result of the child process for one size, from its exit status;
  // ends the process with status 1 for a child that ended at a limit.
  static Kernel::MainLoopResult resultOfChildStatus(int status);

protected:
  void init() override;
  Kernel::MainLoopResult runImpl() override;

private:
  Kernel::MainLoopResult spawnChild(unsigned long size);
  // Waits for the child's end; when enforcing, one still there a moment
  // past the run's limit is killed, and when watched (the run watches its
  // reader), one stopped once the reader has gone. The child's id, its end
  // in status.
  static pid_t waitForChild(pid_t child, bool enforcing, bool watched, int& status);
  [[noreturn]] void runChild(unsigned long size);

  bool _sortedProblem = false;
  Options _childOptions; // the run's options with bfnt off
  BFNT _bfnt;
};

} // namespace Shell

#endif
