/*
 * ScheduleExecutor: runs a schedule of encoded strategies on a bounded
 * number of forked workers. A priority policy orders the slices, a slice
 * executor is the whole life of one worker; the executor forks, waits,
 * resumes stopped workers and kills what is left.
 *
 * Every way out of run() kills and reaps the workers it started, queued
 * stopped ones included, so no process of a run outlives it.
 */
#ifndef CASC_SCHEDULEEXECUTOR_HPP
#define CASC_SCHEDULEEXECUTOR_HPP

#include <sys/types.h>

#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace CASC {

typedef Lib::Stack<Lib::vstring> Schedule;

class ProcessPriorityPolicy {
public:
  virtual ~ProcessPriorityPolicy() {}
  // Lower runs earlier.
  virtual float staticPriority(Lib::vstring code) = 0;
  // The priority under which a stopped worker waits to be resumed.
  virtual float dynamicPriority(pid_t pid) = 0;
};

class SliceExecutor {
public:
  virtual ~SliceExecutor() {}
  // Runs in the freshly forked worker and ends it: status 0 on success.
  [[noreturn]] virtual void runSlice(Lib::vstring code, int remainingTime) = 0;
  // In the parent, while it waits (ended 0) and after a worker ended
  // (exitedWithZero its verdict): true once the run has its answer.
  virtual bool answered(pid_t /*ended*/, bool exitedWithZero) { return exitedWithZero; }
};

class ScheduleExecutor {
public:
  ScheduleExecutor(ProcessPriorityPolicy* policy, SliceExecutor* executor);

  // True when the slice executor has its answer (by default: some worker
  // exited with 0). No worker started here is alive
  // when it returns or throws.
  bool run(const Schedule& schedule);

  unsigned getNumWorkers() const { return _numWorkers; }
  // The rule behind the worker count, with the machine's cores given.
  static unsigned numWorkers(unsigned cores, unsigned machineCores);

private:
  pid_t spawn(Lib::vstring code, int remainingTime);

  ProcessPriorityPolicy* _policy; // not owned
  SliceExecutor* _executor;       // not owned
  unsigned _numWorkers;
};

} // namespace CASC

#endif
