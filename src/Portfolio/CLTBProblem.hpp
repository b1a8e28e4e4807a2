/*
 * CLTBProblem: one problem of a large-theory batch, in a process of its
 * own. It parses the problem on top of the batch's axioms, then runs the
 * category's schedule and the competition schedules as slices, each a child
 * process, at most W at a time. The first slice that finds a result writes
 * it to the problem's output file (a whole file renamed into place, under a
 * lock and a printed flag, so there is one writer); the problem process then
 * kills and reaps the other slices and passes the result's SZS status to the
 * driver through its exit status.
 */
#ifndef CASC_CLTBPROBLEM_HPP
#define CASC_CLTBPROBLEM_HPP

#include <sys/types.h>

#include "Portfolio/CLTBMode.hpp"
#include "Portfolio/ScheduleExecutor.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Shell {
class Options;
class Property;
} // namespace Shell

namespace CASC {

// The exit statuses of problem and slice processes: one per SZS status, so
// that the driver prints what was found. Anything else is a failure.
enum BatchStatus : int {
  STATUS_THEOREM = 0,
  STATUS_GAVE_UP = 1,
  STATUS_TIMEOUT = 2,
  STATUS_UNSATISFIABLE = 20,
  STATUS_CONTRADICTORY_AXIOMS = 21,
  STATUS_COUNTER_SATISFIABLE = 22,
  STATUS_SATISFIABLE = 23
};

// The SZS word of an exit status of a problem process; timedOut decides
// for a status that names no result.
const char* batchStatusName(int status, bool timedOut);
bool batchStatusSolved(int status);
// The exit status of the result a slice has found; -1 when it found none.
int foundBatchStatus();

class CLTBProblem {
public:
  CLTBProblem(CLTBMode* parent, Lib::vstring problemFile, Lib::vstring outFile);

  // ---- the problem process
  [[noreturn]] void searchForProof(int terminationTime, int timeLimit, Category category);
  void performStrategy(int terminationTime, Category category, const Shell::Property* property);
  bool runSchedule(Schedule& schedule, Lib::Set<Lib::vstring>& tried, int terminationTime);
  // Waits for one slice, at most until the deadline (then every slice is
  // killed); ends the process when a slice succeeded.
  void waitForChildAndExitWhenProofFound(int terminationTime);
  [[noreturn]] void exitOnNoSuccess(int terminationTime);
  // SIGKILL to every slice still running, then reaps them.
  void killSlices();

  // The worker count for a machine with this many cores.
  static unsigned workerCount(unsigned cores);
  // The slice time in ms of a code, before it is cut to the time left; 0
  // for a code without a time part.
  static unsigned sliceTime(const Lib::vstring& code, Lib::vstring& strategy);

  // ---- a slice process
  [[noreturn]] void runSlice(const Lib::vstring& code, unsigned milliseconds);
  [[noreturn]] void runSlice(Shell::Options& options);

  // Writes text to path through a temporary file in the same folder renamed
  // over it, so that the path holds the old file or the whole new one and a
  // link planted there is replaced, never written through. False, with the
  // reason in error, when a step fails.
  static bool writeWholeFile(const Lib::vstring& path, const Lib::vstring& text, Lib::vstring& error);

private:
  CLTBMode* _parent; // not owned
  Lib::vstring _problemFile;
  Lib::vstring _outFile;
  Kernel::Problem* _problem; // the batch's base problem, extended in this process only
  // slot 0 the write lock, slot 1 set once a result is written
  Lib::Sys::Semaphore _syncSemaphore;
  Lib::Stack<pid_t> _slices; // running
  unsigned _workers;
};

} // namespace CASC

#endif
