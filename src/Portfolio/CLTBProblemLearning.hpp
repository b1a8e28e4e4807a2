/*
 * CLTBProblemLearning: one problem of a learning batch, or one training
 * problem, in a process of its own. It parses the problem on top of the
 * batch's axioms and runs the learned schedule as slices, at most W at a
 * time. Every slice reports (code, problem, proved) over the batch's
 * one synchronised pipe. A batch problem ends at its first proof, which that slice
 * has written to the output file; a training problem runs its schedule to
 * the end, so that every code it tries is reported, and skips the codes
 * already recorded for it.
 */
#ifndef CASC_CLTBPROBLEMLEARNING_HPP
#define CASC_CLTBPROBLEMLEARNING_HPP

#include <sys/types.h>

#include "Portfolio/CLTBModeLearning.hpp"
#include "Portfolio/ScheduleExecutor.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/SyncPipe.hpp"
#include "Runtime/VString.hpp"

namespace Shell {
class Options;
} // namespace Shell

namespace CASC {

class CLTBProblemLearning {
public:
  CLTBProblemLearning(CLTBModeLearning* parent, Lib::vstring problemFile, Lib::vstring outFile);

  // ---- the problem process
  [[noreturn]] void searchForProof(int terminationTime, int timeLimit, Schedule& schedule, bool batchRun);
  void runSchedule(Schedule& schedule, Lib::Set<Lib::vstring>& tried, int terminationTime, bool batchRun);
  // Waits for one slice, at most until the deadline (then every slice is
  // killed). A proof ends the process when exitOnProof.
  void waitForChildAndExitWhenProofFound(int terminationTime, bool exitOnProof);
  [[noreturn]] void exitOnNoSuccess(int terminationTime);
  void killSlices();

  // ---- a slice process
  [[noreturn]] void runSlice(const Lib::vstring& code, unsigned milliseconds, bool batchRun);
  [[noreturn]] void runSlice(Shell::Options& options, bool batchRun);

  // A training slice whose code is recorded for its problem already, either
  // way, has nothing to learn.
  static bool triedBefore(const Lib::vstring& problem, const Lib::vstring& code);

private:
  // The pipe's write right for one record, announced on standard output.
  class ScopedSyncPipe {
  public:
    explicit ScopedSyncPipe(Lib::Sys::SyncPipe& pipe);
    ~ScopedSyncPipe();
    ScopedSyncPipe(const ScopedSyncPipe&) = delete;
    ScopedSyncPipe& operator=(const ScopedSyncPipe&) = delete;

  private:
    Lib::Sys::SyncPipe& _pipe;
  };

  void sendFeedback(int result);

  CLTBModeLearning* _parent; // not owned
  Lib::vstring _problemFile;
  Lib::vstring _outFile; // "temp" for a training problem: never written
  Kernel::Problem* _problem; // the batch's base problem, extended in this process only
  // slot 0 the lock around the output file and the pipe, slot 1 set once a
  // result is written
  Lib::Sys::Semaphore _syncSemaphore;
  Lib::Stack<pid_t> _slices; // running
  unsigned _workers;
};

} // namespace CASC

#endif
