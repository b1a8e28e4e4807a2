/*
 * PortfolioMode: the portfolio and competition modes. The parent reads and
 * analyses the problem once, takes its schedules by option schedule and the
 * problem's property, and runs them pass after pass, with doubled times, on
 * forked workers until one succeeds or the time is used up. Each worker
 * decodes one entry into its own options and makes one proof attempt on the
 * inherited problem; a two-slot semaphore set (print lock, printed flag)
 * lets exactly one result out, and nothing of any other worker after it.
 */
#ifndef CASC_PORTFOLIOMODE_HPP
#define CASC_PORTFOLIOMODE_HPP

#include <sys/types.h>

#include <climits>
#include <cstdint>
#include <functional>

#include "Portfolio/ScheduleExecutor.hpp"
#include "Portfolio/WorkerOutput.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {
class Problem;
}
namespace Shell {
class Property;
}

namespace CASC {

class PortfolioMode;

class PortfolioProcessPriorityPolicy : public ProcessPriorityPolicy {
public:
  // 1, 2, 3, ... over the whole process, so a schedule starts in its order.
  float staticPriority(Lib::vstring code) override;
  // Below every static priority: a resumed worker goes first.
  float dynamicPriority(pid_t) override { return 0; }
};

class PortfolioSliceExecutor : public SliceExecutor {
public:
  explicit PortfolioSliceExecutor(PortfolioMode* mode) : _mode(mode) {}
  [[noreturn]] void runSlice(Lib::vstring code, int remainingTime) override;
  // Only a whole answer passed to the parent wins, whatever exit statuses say.
  bool answered(pid_t ended, bool exitedWithZero) override;

private:
  PortfolioMode* _mode; // not owned
};

class PortfolioMode {
public:
  PortfolioMode();
  ~PortfolioMode();
  PortfolioMode(const PortfolioMode&) = delete;
  PortfolioMode& operator=(const PortfolioMode&) = delete;

  // ---- the run
  static bool perform(float slowness);
  // Reads the problem, takes its property (before normalisation, as the
  // schedules read it), normalises it and switches the parent's time-limit
  // enforcement off. Its errors are the input's: they pass up to main.
  Shell::Property* readProblem();
  bool performStrategy(Shell::Property* property);
  bool runSchedule(Schedule& schedule);

  // ---- schedules
  void getSchedules(Shell::Property& property, Schedule& quick, Schedule& fallback);
  // Every entry with its time multiplied (capped at cap, never below its own
  // time), followed, when addOptions, by one variant per extra option string
  // at the entry's own time.
  static void getExtraSchedules(const Shell::Property& property, const Schedule& old, Schedule& extra,
                                bool addOptions, int multiplier, int cap = INT_MAX);
  static void getExtraSchedules(uint64_t features, Shell::Options::Schedule schedule, const Schedule& old,
                                Schedule& extra, bool addOptions, int multiplier, int cap = INT_MAX);
  // The extra option strings in the order they are added (read back from
  // the last).
  static Lib::Stack<Lib::vstring> extraOptionStrings(uint64_t features, Shell::Options::Schedule schedule);

  // The schedules of the first pass, in their order for option schedule.
  static Lib::Stack<Schedule> firstPass(const Schedule& main, const Schedule& fallback, const Schedule& extraMain,
                                        const Schedule& extraFallback, Shell::Options::Schedule schedule);
  // The passes: runs the schedules of the first pass in order; each failed
  // schedule comes back derived (derive(old, new, cap in ds)) in the next
  // pass, whose order is the reverse of the derivation. remainingMs reads
  // the time left.
  static bool runPasses(Lib::Stack<Schedule> pass, const std::function<bool(Schedule&)>& run,
                        const std::function<void(const Schedule&, Schedule&, int)>& derive,
                        const std::function<int()>& remainingMs);

  // ---- slices
  unsigned getSliceTime(const Lib::vstring& entry) const;
  [[noreturn]] void runSlice(Lib::vstring entry, unsigned time);
  [[noreturn]] void runSlice(Shell::Options& options);
  // What every slice process starts with, here and in the batch modes: its
  // own clock and time limit, and the options completed, checked and made
  // the environment's.
  static void startSliceClockAndOptions(Shell::Options& options);

  // In a worker, before it writes anything: its standard output is held
  // until it knows whether its text may go out.
  void holdWorkerOutput() { _output.hold(); }
  WorkerOutput& output() { return _output; }

  float slowness;

private:
  Kernel::Problem* _inputProblem; // owned
  Lib::Sys::Semaphore _resultSemaphore;
  WorkerOutput _output; // over the print lock and printed flag of _resultSemaphore
  pid_t _parentPid; // the workers' parent, for the check after the SIGHUP request
};

} // namespace CASC

#endif
