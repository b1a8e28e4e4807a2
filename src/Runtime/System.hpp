/*
 * System: process-level services as static members. Signals and the exit
 * statuses they end the run with, the initialisation and termination
 * handler lists, the immediate exit, the parent-death request, and a few
 * operating-system queries and file functions.
 *
 * Reports that a signal or the time limit asks for are never printed from
 * the interrupted flow's stream or allocator state. A report is posted by
 * the handler and printed in full by the main flow at its next safe point
 * (safePoint(), called by the time checks, clock syncs, sleeps and waits);
 * when the main flow does not get there within a few clock ticks, the tick
 * handler writes the report's lines itself with write(2), without the
 * statistics, and ends the process with the report's status. Fault signals
 * (the flow cannot go on) are reported inside the handler: the abort line
 * first, with write(2), then the statistics through a fixed-buffer stream
 * under the same tick watchdog. What the reports say comes from Lib::hooks.
 */
#ifndef LIB_SYSTEM_HPP
#define LIB_SYSTEM_HPP

#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>

#include "Runtime/Array.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Lib {

typedef void (*VoidFunc)();

// The signal's name, or "UNKNOWN SIGNAL".
const char* signalToString(int sig);
void handleSignal(int sig);

class System {
public:
  // ---- signals and exit
  static void setSignalHandlers();
  // Runs the termination handlers (once per process), then ends the process
  // at once: no stream flush, no atexit functions, no static destructors.
  // The status is that of exitStatus.
  [[noreturn]] static void terminateImmediately(int status);
  // This process, a child of parent, takes a SIGHUP when parent dies, and
  // takes it also when stopped: the kernel's parent-death signal is
  // SIGCONT, which resumes a stopped process (a harness that stops the run's
  // group and then kills its leader alone resumes none of it), and its
  // handler raises SIGHUP once the parent has gone. False when parent has
  // gone already, which no signal then tells.
  // Once the parent has gone, whatever the process does, it is ending: its
  // writes wait for no reader (as after a posted report), and one that
  // takes no SIGHUP (it finishes its output) gives up what it holds rather
  // than wait for a reader or a lock of a run that is over.
  static bool registerForSIGHUPOnParentDeath(pid_t parent);
  // True once the parent watched by registerForSIGHUPOnParentDeath has died.
  static bool parentHasGone() { return s_parentGone != 0; }

  // ---- a reader of standard output that has gone
  // While one lives in a process, that process watches its standard output:
  // a pipe whose every reader has closed it ends the process within about a
  // tenth of a second, as its next write would, by SIGPIPE (141 from a
  // shell), once its termination handlers (its workers, its semaphore sets)
  // have run. It is meant for the stretches in which a run may write
  // nothing for long (a search, a wait for workers or a problem process),
  // never for the run's final text: a reader that took all of it and left
  // must not turn the run's end into SIGPIPE. It watches only where SIGPIPE
  // would end the process (its default action, not blocked), only in the
  // process that made it, and `on` false pauses an outer watch.
  class ReaderWatch {
  public:
    explicit ReaderWatch(bool on = true);
    ~ReaderWatch();
    ReaderWatch(const ReaderWatch&) = delete;
    ReaderWatch& operator=(const ReaderWatch&) = delete;

  private:
    pid_t _before;
  };
  // The run's final text has begun (a child's, say): the watches of this
  // process that are still on look no more.
  static void endReaderWatches() { s_readerWatcher = 0; }
  // Whether a ReaderWatch of this process is on now.
  static bool readerWatched() { return s_readerWatcher != 0 && s_readerWatcher == getpid(); }
  // Whether standard output is a pipe that every reader has closed.
  static bool readerHasGone();
  // Ends the process as a write into a pipe without a reader would, by
  // SIGPIPE, once the termination handlers have run.
  [[noreturn]] static void endAsOutputClosed();

  // ---- standard output
  // An answer that could not be written is lost: a run whose standard
  // output failed says so on standard error, once, and ends with
  // OUTPUT_FAILURE_STATUS where it would have ended with 0 or 1.
  static constexpr int OUTPUT_FAILURE_STATUS = 4;
  // std::cout writes to descriptor 1 through a buffer of its own, which
  // keeps the errno of the first write that fails; main calls it first.
  static void takeStandardOutput();
  // A write of standard output failed with err; callable from a signal
  // handler. The first failure's errno is the reason reported. A write
  // given up on the way out (EAGAIN: its reader did not read while the
  // process ended) is no failure.
  static void noteWriteFailure(int err);
  // A failed write of standard output, err its errno (0 when not known);
  // report false when the text has been printed already.
  // The errno of the first failed write, when one is kept, is the reason
  // reported.
  static void noteOutputFailure(int err, bool report = true);
  // Writes "Cannot write the standard output" and the reason to standard
  // error; callable from a signal handler.
  static void reportOutputFailure(int err);
  static bool outputFailed();
  // Standard output is another file from now on (a worker's own): a
  // failure of the one before is not this one's, and was reported already.
  static void standardOutputReplaced();
  // Standard output is the parent's, which watches it (a batch's problem
  // and slice processes, whose exit statuses are their results): a failure
  // of it is neither reported here nor changes this process's exit status.
  static void leaveOutputFailureToParent();
  // The status a process that ends now exits with, given the one it meant.
  static int exitStatus(int status);

  // ---- reports posted by signal handlers
  // Prints a posted report, if any, in full; does not return when the
  // report ends the process. Cheap when nothing is posted.
  static void safePoint()
  {
    if (s_reportState == REPORT_POSTED && s_inHandler == 0) {
      printPostedReport();
    }
  }
  // Called by the clock on every tick: ends a posted report that the main
  // flow has not taken up in time.
  static void onClockTick()
  {
    if (s_reportState != REPORT_NONE) {
      watchReport();
    } else if (s_readerWatcher != 0) {
      watchReader();
    }
  }

  // ---- long calls that pass no safe point
  // A search in a library (MiniSat) that cannot pass the program's safe
  // points registers how to stop it while it runs: posting a report stops
  // every call registered, and the caller passes its safe point at once.
  // Calls nest; each one lives on its caller's stack.
  class InterruptibleCall {
  public:
    InterruptibleCall(void (*stop)(void*), void* target) : _stop(stop), _target(target), _outer(s_interruptible)
    {
      s_interruptible = this;
      // a report posted before the registration stops the call as well
      if (s_reportState == REPORT_POSTED) {
        _stop(_target);
      }
    }
    ~InterruptibleCall() { s_interruptible = _outer; }
    InterruptibleCall(const InterruptibleCall&) = delete;
    InterruptibleCall& operator=(const InterruptibleCall&) = delete;

  private:
    friend class System;
    void (*_stop)(void*);
    void* _target;
    InterruptibleCall* _outer;
  };

  // ---- handler lists
  static void addInitializationHandler(VoidFunc handler, unsigned priority = 0);
  static void onInitialization();
  static void addTerminationHandler(VoidFunc handler, unsigned priority = 0);
  static void onTermination();

  // ---- system queries
  static pid_t getPID();
  static long long getSystemMemory();
  // The cores this process may run on: those of its affinity mask (taskset,
  // a batch system's CPU set), or fewer where a cgroup CPU quota allows
  // less; at least 1.
  static unsigned getNumberOfCores();
  // The CPUs a cgroup quota allows the process whose cgroup file (as
  // /proc/self/cgroup) is given, the cgroup file systems mounted at
  // cgroupRoot: the tightest quota of its cgroup and those above it,
  // rounded up; 0 when none is set.
  static unsigned cgroupCpuQuota(const vstring& cgroupFile, const vstring& cgroupRoot);

  // ---- files and paths
  static bool fileExists(vstring fileName);
  static vstring extractFileNameFromPath(vstring path);
  static bool extractDirNameFromPath(vstring path, vstring& dir);
  static vstring guessExecutableName();
  static vstring guessExecutableDirectory();
  static void readCmdArgs(int argc, char** argv, Stack<vstring>& out);
  // Appends the regular files below dirName, hidden entries skipped.
  static void readDir(vstring dirName, Stack<vstring>& filenames);
  // Runs command through the shell with input on its standard input; its
  // output lines replace outputLines. Returns the exit code, minus the
  // signal number when a signal ended it, -65535 otherwise.
  static int executeCommand(vstring command, vstring input, Stack<vstring>& outputLines);
  // The folder of the running program, read from /proc/self/exe: a user
  // error when it cannot be read, never the current folder.
  static vstring programDirectory();
  // Runs argv[0] with the arguments argv, no shell in between, the input
  // text as its standard input; its standard output's lines end up in
  // outputLines. The child is forked through Sys::Multiprocessing and
  // waited for by its id. The exit status, or minus the signal that ended
  // it, or -65535 when it could not be run.
  static int executeProgram(const Stack<vstring>& argv, vstring input, Stack<vstring>& outputLines);

  static const char* s_argv0;
  static bool s_shouldIgnoreSIGHUP;
  static bool s_shouldIgnoreSIGINT;
  // A process whose first SIGTERM or SIGQUIT ends it, as a second one would,
  // and whose SIGINT or SIGHUP ends it from the handler too, with the
  // report's line only: the portfolio's parent, which an outer limit must
  // be able to stop even while a reader that does not read holds its output.
  static bool s_endOnFirstTerminatingSignal;
  static bool s_initialized;
  // Built by the global objects' initialiser before the environment.
  static ZIArray<List<VoidFunc>*> s_terminationHandlers;

  // What a posted report prints; the fields of the posting are below.
  enum ReportKind : int {
    KIND_TIME_LIMIT,      // "Time limit reached!", status 1
    KIND_SIGNAL_ABORT,    // pid, " Aborted by signal ", name, statistics
    KIND_SIGNAL_WARNING,  // "Aborted by signal ", name; the run goes on
    KIND_EXTERNAL_TIMEOUT, // "External time out (SIGXCPU)", status 2
    KIND_OUTPUT_CLOSED     // nothing: the process ends by SIGPIPE
  };
  enum ReportState : int {
    REPORT_NONE,
    REPORT_POSTED,     // waiting for the main flow
    REPORT_PRINTING,   // the main flow prints it
    REPORT_IN_HANDLER  // a fault handler prints it
  };
  // How long a posted report waits for the main flow: a flow that has used
  // less than BLOCKED_CPU_US of CPU time in the first BLOCKED_TICKS ticks
  // (milliseconds) is blocked (in a read, say) and would not come by; a
  // flow that runs gets POSTED_CPU_MS of CPU time or POSTED_TICKS ticks,
  // whichever comes first. Then how many ticks a report being printed may
  // take before the tick handler ends the process.
  static constexpr int BLOCKED_TICKS = 20;
  static constexpr int BLOCKED_CPU_US = 2000;
  static constexpr int POSTED_CPU_MS = 40;
  static constexpr int POSTED_TICKS = 130;
  static constexpr int PRINTING_TICKS = 2000;
  // Whether the clock writes a posted report now, ticks after its posting,
  // the process having used cpuUs of CPU time since.
  static bool postedReportIsDue(int ticks, long long cpuUs);

  // From a signal handler: posts a report (a report already posted or in
  // print wins; the new event then ends the process as a second signal).
  static void postReport(ReportKind kind, int sig, int status);
  // From the main flow, once its search has ended: a time-limit report
  // posted and not yet taken up is dropped, and the main flow prints its
  // result itself. When answered, the limit was reached after the answer,
  // during its last step: the run no longer ends at the limit, and the
  // answer is printed whole however slowly it is read.
  static void withdrawTimeLimitReport(bool answered);
  // From a signal handler: the process ends now with status; a posted
  // report still waiting is written first with write(2).
  [[noreturn]] static void endFromHandler(int status);
  // Marks entry into and exit from a signal handler, so that safe points
  // reached from a handler do nothing.
  static void enterHandler() { s_inHandler = s_inHandler + 1; }
  static void leaveHandler() { s_inHandler = s_inHandler - 1; }
  // A fault signal's report, printed inside its handler.
  [[noreturn]] static void reportFaultInHandler(int sig, int status);

  static volatile sig_atomic_t s_reportState;
  // Set once a report that ends the process is posted or a limit is met:
  // the writes watch it (setWriteStopRequest) so as not to hold the end for
  // a reader that does not read.
  static volatile sig_atomic_t s_ending;
  static volatile sig_atomic_t s_inHandler;
  // Set by the clock once it is set up: from then on its tick watches a
  // posted report; before, a posted report is written at once.
  static volatile sig_atomic_t s_clockTicking;
  // The innermost long call running, null when none is.
  static InterruptibleCall* volatile s_interruptible;
  // The process whose ReaderWatch is on, 0 when none.
  static volatile sig_atomic_t s_readerWatcher;
  static volatile sig_atomic_t s_parentGone;

private:
  static ZIArray<List<VoidFunc>*>& initializationHandlersArray();
  static void runTerminationHandlers();
  static void printPostedReport();
  static void watchReport();
  // From the tick: a watched standard output whose reader has gone posts
  // the report that ends the process by SIGPIPE.
  static void watchReader();
  // Ends the process as a report of kind says, with status.
  [[noreturn]] static void endAsReported(int kind, int status);
  static void writeFallbackReport();
  // From a handler: the statistics that follow a report of kind, on fd.
  static void writeReportStatistics(int fd, int kind);
};

} // namespace Lib

#endif
