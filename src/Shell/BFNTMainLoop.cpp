#include "Shell/BFNTMainLoop.hpp"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <cstdlib>
#include <memory>

#include <sys/types.h>
#include <unistd.h>

#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/UIHelper.hpp"

namespace Shell {

using Kernel::MainLoopResult;
using Reason = Statistics::TerminationReason;

namespace {
// how often the wait for a child looks at the clock
constexpr unsigned CHILD_WAIT_STEP_MS = 100;
// how long past the run's limit a child may take to report it
constexpr int CHILD_GRACE_MS = 1000;
} // namespace

BFNTMainLoop::BFNTMainLoop(Kernel::Problem& prb, const Options& opt)
    : MainLoop(prb, opt), _childOptions(opt), _bfnt(prb.getProperty())
{
  // a copy marks every option as set; keep the run's own marks, which tell
  // the child's loop what the user asked for
  Options::LookupWrapper::Iterator options = _childOptions.lookup().allOptions();
  while (options.hasNext()) {
    AbstractOptionValue* option = options.next();
    option->isSet = opt.lookup().findLong(option->longName)->isSet;
  }
  _childOptions.set(vstring("bfnt"), vstring("off"));
}

void BFNTMainLoop::init()
{
  _sortedProblem = getProblem().getProperty()->usesNonDefaultSorts();
  if (!_sortedProblem) {
    _bfnt.apply(getProblem().units());
  }
}

MainLoopResult BFNTMainLoop::runImpl()
{
  if (_sortedProblem) {
    return MainLoopResult(Statistics::UNKNOWN);
  }
  // The children saturate problems of their own, which do not carry the
  // mark of a transformation that lost completeness (the equality proxy
  // without congruence, axiom selection): a saturated child would then be
  // taken for a model of a problem that may have none.
  if (getProblem().completenessLost()) {
    return MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
  }
  Lib::Timer::makeChildrenIncluded();
  for (unsigned long size = 1;; size++) {
    Lib::Timer::syncClock();
    if (Lib::env.timeLimitReached()) {
      return MainLoopResult(Statistics::TIME_LIMIT);
    }
    Lib::env.statistics->maxBfntModelSize = static_cast<unsigned>(size);
    MainLoopResult result = spawnChild(size);
    if (result.terminationReason == Statistics::SATISFIABLE) {
      return result;
    }
  }
}

MainLoopResult BFNTMainLoop::resultOfChildStatus(int status)
{
  // waits report an exit code, or 256 plus the signal that ended the child
  if (status == 256 + SIGPIPE) {
    // the child wrote into a pipe its reader had closed: the run's next
    // write would meet it too, and the run ends now as the child did
    Lib::System::endAsOutputClosed();
  }
  if (status == 256 + SIGINT || status == 3) {
    // the child was interrupted: so is the run
    std::raise(SIGINT);
    return MainLoopResult(Statistics::UNKNOWN);
  }
  if (status == 1) {
    // The child met a limit, time or memory, and printed its report. The
    // next size starts from this process's memory under the same limit and
    // needs more, so it would meet the limit too: the run ends here, the
    // child's report being its one report.
    Lib::System::terminateImmediately(1);
  }
  switch (status) {
  case 0:
    // the child has written the run's answer: a reader that took it and
    // left must not end this process
    Lib::System::endReaderWatches();
    UIHelper::satisfiableStatusWasAlreadyOutput = true;
    return MainLoopResult(Statistics::SATISFIABLE);
  case 6: return MainLoopResult(Statistics::REFUTATION);
  case 2:
  case 4: throw Lib::InvalidOperationException("error in the child process");
  default: return MainLoopResult(Statistics::UNKNOWN);
  }
}

MainLoopResult BFNTMainLoop::spawnChild(unsigned long size)
{
  // what is still buffered would be printed again by the child
  std::cout.flush();
  std::fflush(stdout);
  pid_t parent = getpid();
  pid_t child = Lib::Sys::Multiprocessing::instance()->fork();
  if (child == 0) {
    // a run whose leader is killed leaves no search behind, stopped or not
    if (!Lib::System::registerForSIGHUPOnParentDeath(parent)) {
      Lib::System::terminateImmediately(2);
    }
    runChild(size);
  }
  Lib::System::s_shouldIgnoreSIGINT = true;
  // The child runs to the same limit and prints its report; blocked in the
  // wait, this process would reach no safe point, and ending it from the
  // tick would take the child with it. It looks at the limit once the
  // child has ended.
  bool enforcing = Lib::Timer::s_timeLimitEnforcement;
  Lib::Timer::s_timeLimitEnforcement = false;
  int status = 0;
  pid_t finished;
  try {
    // The child writes the run's text: a reader that took it whole and
    // left must not end this process while the child may still end as it
    // would have; the child watches the reader itself while it searches.
    bool watched = Lib::System::readerWatched();
    Lib::System::ReaderWatch paused(false);
    finished = waitForChild(child, enforcing, watched, status);
  } catch (...) {
    Lib::System::s_shouldIgnoreSIGINT = false;
    Lib::Timer::s_timeLimitEnforcement = enforcing;
    throw;
  }
  Lib::System::s_shouldIgnoreSIGINT = false;
  Lib::Timer::s_timeLimitEnforcement = enforcing;
  // the child may have stopped at the limit within the last tick
  Lib::Timer::catchUpWithClock();
  // a child that ended at a limit has reported it, and that report is the
  // run's one (resultOfChildStatus ends the run)
  bool childReported = finished == child && status == 1;
  if (enforcing && !childReported && Lib::env.timeLimitReached()) {
    // the report the tick would have made, from here
    ::timeLimitReached();
    Lib::System::safePoint();
  }
  if (finished != child) {
    throw Lib::InvalidOperationException(Lib::Exception::concat("Invalid waitpid return value: ", finished,
                                                                "  pid of forked Zelmarn: ", child));
  }
  return resultOfChildStatus(status);
}

pid_t BFNTMainLoop::waitForChild(pid_t child, bool enforcing, bool watched, int& status)
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  for (;;) {
    pid_t finished = mp->waitForParticularChildTerminationOrTime(child, CHILD_WAIT_STEP_MS, status);
    if (finished != 0) {
      return finished;
    }
    // a child stopped from outside cannot see its reader go
    if (watched && Lib::System::readerHasGone() && Lib::Sys::Multiprocessing::isStopped(child)) {
      mp->killNoCheck(child, SIGKILL);
      mp->waitForParticularChildTermination(child, status);
      Lib::System::endAsOutputClosed();
    }
    // A child that has not ended a while after the run's limit (stopped
    // from outside, or held) is ended here, and this process reports the
    // limit itself.
    if (enforcing && Lib::env.options->timeLimit() != 0 && Lib::env.remainingTime() < -CHILD_GRACE_MS) {
      mp->killNoCheck(child, SIGKILL);
      return mp->waitForParticularChildTermination(child, status);
    }
  }
}

void BFNTMainLoop::runChild(unsigned long size)
{
  Reason reason;
  {
    // freed before the exit, which runs no destructors of this frame: what
    // the loop took from the C heap (the SAT solvers) would count as leaked
    std::unique_ptr<Kernel::Problem> problem(_bfnt.createProblem(static_cast<unsigned>(size)));
    std::unique_ptr<Kernel::MainLoop> loop(Kernel::MainLoop::createFromOptions(*problem, _childOptions));
    MainLoopResult result = [&] {
      // the search is the run's now, and so is its reader's watch
      Lib::System::ReaderWatch watch;
      return loop->run();
    }();
    result.updateStatistics();
    bool brisel = _childOptions.mode() == Options::Mode::BRISEL;
    reason = result.terminationReason;
    if (!brisel && (reason == Statistics::SATISFIABLE || reason == Statistics::TIME_LIMIT)) {
      Lib::env.beginOutput();
      Lib::env.statistics->print(Lib::env.out());
      Lib::env.endOutput();
    }
    if (!brisel && reason == Statistics::SATISFIABLE) {
      Lib::env.beginOutput();
      UIHelper::outputSatisfiableResult(Lib::env.out());
      Lib::env.endOutput();
    }
  }
  std::exit(reason == Statistics::SATISFIABLE ? 0 : reason == Statistics::REFUTATION ? 6 : 7);
}

} // namespace Shell
