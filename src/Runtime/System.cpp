/*
 * Process-level services: the signal handler with its reports, the handler
 * lists, the immediate exit, and the operating-system queries and files.
 *
 * Report safety: a handler never writes to the main flow's streams and
 * never allocates. Asynchronous signals and the time limit post a report
 * that the main flow prints at a safe point; the clock's tick is the
 * watchdog that writes the report's lines raw and ends the process when
 * the main flow does not come by. Faults are reported inside the handler,
 * the abort line raw first and the statistics through a stream over a
 * static buffer, under the same watchdog and with the fault signals
 * unblocked, so that a second fault ends the process with its status.
 */
#include "Runtime/System.hpp"

#include <dirent.h>
#include <sched.h>
#include <signal.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/DescriptorOutBuf.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/RawText.hpp"

namespace Lib {

const char* System::s_argv0 = nullptr;
bool System::s_shouldIgnoreSIGHUP = false;
bool System::s_shouldIgnoreSIGINT = false;
bool System::s_endOnFirstTerminatingSignal = false;
bool System::s_initialized = false;
volatile sig_atomic_t System::s_reportState = System::REPORT_NONE;
volatile sig_atomic_t System::s_ending = 0;
volatile sig_atomic_t System::s_inHandler = 0;
volatile sig_atomic_t System::s_clockTicking = 0;
volatile sig_atomic_t System::s_readerWatcher = 0;
volatile sig_atomic_t System::s_parentGone = 0;
System::InterruptibleCall* volatile System::s_interruptible = nullptr;

namespace {

// ---- the report posted by a handler
volatile sig_atomic_t reportKind = 0;
volatile sig_atomic_t reportSignal = 0;
volatile sig_atomic_t reportStatus = 0;
volatile sig_atomic_t reportTicks = 0; // ticks since the state last changed
long long reportCpuUs = 0;             // the process's CPU time at the posting

// The process's CPU time in microseconds; callable from a signal handler.
long long processCpuUs()
{
  timespec now;
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) {
    return 0;
  }
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Set by handleSignal: a terminating or fatal signal was handled; a SIGINT
// has arrived (the exit status becomes 3).
volatile sig_atomic_t handled = 0;
volatile sig_atomic_t haveSigInt = 0;

bool terminationCalled = false;

// set once standard output has failed; reported at most once a process
volatile sig_atomic_t outputFailureNoted = 0;
volatile sig_atomic_t outputFailureReported = 0;
// the errno of the first write of standard output that failed, 0 for none
volatile sig_atomic_t outputErrno = 0;
// standard output is the parent's, which reports its failure
bool outputFailureIsParents = false;

// The last check of an exit through exit(): the streams are flushed, so a
// failed write shows now.
void checkOutputAtExit()
{
  std::cout.flush();
  if (System::outputFailed()) {
    _exit(System::exitStatus(0));
  }
}

// A closed standard output or error would be taken by the next file opened,
// and the program's output would go into it: a descriptor that refuses
// writes holds the place instead.
void guardStandardDescriptors()
{
  for (int fd : {1, 2}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
      continue;
    }
    int guard = open("/dev/null", O_RDONLY);
    if (guard != -1 && guard != fd) {
      dup2(guard, fd);
      close(guard);
    }
  }
}

bool isExitReport(int kind) { return kind != System::KIND_SIGNAL_WARNING; }

RawText rawText;

// A failed write of standard output through one of the descriptor buffers.
void noteDescriptorFailure(int fd, int err)
{
  if (fd == 1) {
    System::noteWriteFailure(err);
  }
  if (err == EAGAIN) {
    // given up for an ending report's sake: the main flow, which would go
    // on as if its text were out, takes that report up now
    System::safePoint();
  }
}

// Writes the report's text and empties it; callable from a signal handler.
void writeReportText(int fd)
{
  int err = rawText.writeTo(fd);
  if (err != 0) {
    noteDescriptorFailure(fd, err);
  }
}

// the statistics printed from a fault handler go through it
char handlerChars[4096];
DescriptorOutBuf handlerBuf(handlerChars, sizeof handlerChars, 1, noteDescriptorFailure);
std::ostream handlerStream(&handlerBuf);

void setSignalsBlocked(bool block, const int* signals, size_t count)
{
  sigset_t set;
  sigemptyset(&set);
  for (size_t i = 0; i < count; i++) {
    sigaddset(&set, signals[i]);
  }
  sigprocmask(block ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// Keeps the clock's ticks out while the posted report is looked at and
// changed, so that the watchdog never sees it half changed.
class ClockTicksHeld {
public:
  ClockTicksHeld() { setSignalsBlocked(true, CLOCK, 1); }
  ~ClockTicksHeld() { setSignalsBlocked(false, CLOCK, 1); }
  ClockTicksHeld(const ClockTicksHeld&) = delete;
  ClockTicksHeld& operator=(const ClockTicksHeld&) = delete;

private:
  static constexpr int CLOCK[] = {SIGALRM};
};

const int handledSignals[] = {SIGTERM, SIGINT, SIGILL, SIGFPE, SIGSEGV, SIGABRT,
                              SIGQUIT, SIGHUP, SIGXCPU, SIGBUS, SIGTRAP};
const int faultSignals[] = {SIGILL, SIGFPE, SIGSEGV, SIGABRT, SIGBUS, SIGTRAP};

int exitStatus() { return haveSigInt ? 3 : 2; }

// A fatal signal that did not come from a fault of this process's own code:
// the main flow can print its report.
void fatalAsync(int sig)
{
  if (handled) {
    System::endFromHandler(exitStatus());
  }
  handled = 1;
  System::postReport(System::KIND_SIGNAL_ABORT, sig, exitStatus());
  if (System::s_endOnFirstTerminatingSignal) {
    // as at SIGTERM: the main flow may be held by a reader that does not
    // read, and would print the report only when it reads again
    System::endFromHandler(exitStatus());
  }
}

void fatalFault(int sig)
{
  if (handled) {
    System::endFromHandler(exitStatus());
  }
  handled = 1;
  System::reportFaultInHandler(sig, exitStatus());
}

void terminating(int sig)
{
  if (handled) {
    System::endFromHandler(exitStatus());
  }
  handled = 1;
  if (hooks->outputAllowed()) {
    System::postReport(System::KIND_SIGNAL_WARNING, sig, 0);
  }
  if (System::s_endOnFirstTerminatingSignal) {
    System::endFromHandler(exitStatus());
  }
}

} // namespace

// ---------------------------------------------------------------- signals

const char* signalToString(int sig)
{
  switch (sig) {
  case SIGHUP: return "SIGHUP";
  case SIGINT: return "SIGINT";
  case SIGQUIT: return "SIGQUIT";
  case SIGILL: return "SIGILL";
  case SIGTRAP: return "SIGTRAP";
  case SIGABRT: return "SIGABRT";
  case SIGBUS: return "SIGBUS";
  case SIGFPE: return "SIGFPE";
  case SIGSEGV: return "SIGSEGV";
  case SIGTERM: return "SIGTERM";
  case SIGXCPU: return "SIGXCPU";
  default: return "UNKNOWN SIGNAL";
  }
}

void handleSignal(int sig)
{
  int savedErrno = errno;
  System::enterHandler();
  switch (sig) {
  case SIGHUP:
    if (!System::s_shouldIgnoreSIGHUP) {
      fatalAsync(sig);
    }
    break;
  case SIGINT:
    if (System::s_shouldIgnoreSIGINT) {
      break;
    }
    haveSigInt = 1;
    if (!System::s_shouldIgnoreSIGHUP) {
      fatalAsync(sig);
    }
    break;
  case SIGILL:
  case SIGTRAP:
  case SIGABRT:
  case SIGBUS:
  case SIGFPE:
  case SIGSEGV:
    fatalFault(sig);
    break;
  case SIGTERM:
  case SIGQUIT:
    terminating(sig);
    break;
  case SIGXCPU:
    System::postReport(System::KIND_EXTERNAL_TIMEOUT, sig, 2);
    break;
  default:
    break;
  }
  System::leaveHandler();
  errno = savedErrno;
}

void System::setSignalHandlers()
{
  // A signal from outside only records what to report, so while its handler
  // runs every other handled signal waits; otherwise a fault sent right after
  // a SIGINT could be taken before the SIGINT is noted. Fault handlers hold
  // back only the signals from outside, so that a second real fault while a
  // report prints still reaches its handler.
  const int external[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGXCPU};
  // Faults run their handler on a stack of their own, so that a stack
  // overflow is reported like any other fault instead of killing the
  // process silently.
  static char faultStack[1 << 18];
  stack_t alternate;
  alternate.ss_sp = faultStack;
  alternate.ss_size = sizeof faultStack;
  alternate.ss_flags = 0;
  sigaltstack(&alternate, nullptr);
  for (int sig : handledSignals) {
    bool isExternal = false;
    for (int e : external) {
      isExternal = isExternal || e == sig;
    }
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handleSignal;
    action.sa_flags = SA_RESTART | (isExternal ? 0 : SA_ONSTACK);
    sigemptyset(&action.sa_mask);
    if (isExternal) {
      for (int other : handledSignals) {
        sigaddset(&action.sa_mask, other);
      }
    } else {
      for (int other : external) {
        sigaddset(&action.sa_mask, other);
      }
    }
    sigaction(sig, &action, nullptr);
  }
  // A write past the file-size limit must fail with EFBIG like any other
  // write, so that its writer reports it, instead of the process dying
  // silently with its answer.
  signal(SIGXFSZ, SIG_IGN);
  guardStandardDescriptors();
  // a run that ends (a limit, a stop) is not held by a reader that does
  // not read
  setWriteStopRequest(&s_ending);
  errno = 0;
  // registered first so that it runs last, after the termination handlers
  static bool outputCheckRegistered = false;
  if (!outputCheckRegistered && atexit(checkOutputAtExit) != 0) {
    throw SystemFailException("Call of atexit() function in System::setSignalHandlers failed.", errno);
  }
  outputCheckRegistered = true;
  if (atexit(onTermination) != 0) {
    throw SystemFailException("Call of atexit() function in System::setSignalHandlers failed.", errno);
  }
}

namespace {

// The parent whose death ends this process, and the process that asked: a
// child forked after the request inherits the handler but neither the
// kernel's request nor the parent; 0 when none is watched.
volatile pid_t watchedParent = 0;
volatile pid_t watchingProcess = 0;

// A SIGCONT comes at a resume from a stop as well (Ctrl-Z and `fg`, a
// scheduler's SIGCONT): only one after the parent has gone is its death.
void onContinue(int)
{
  int savedErrno = errno;
  pid_t parent = watchedParent;
  if (parent != 0 && watchingProcess == getpid() && getppid() != parent) {
    // The run is over: a write no longer waits for a reader, even one made
    // under a lock that holds the SIGHUP back or after the SIGHUP is ignored
    // (a worker finishing its output), and what such a process holds is
    // given up.
    System::s_parentGone = 1;
    System::s_ending = 1;
    // taken once this handler returns, as a SIGHUP sent from outside
    raise(SIGHUP);
  }
  errno = savedErrno;
}

// Asks the kernel for sig at the death of this process's parent, which
// must be parent: false when it has gone already, as the request covers
// only a parent that dies from now on.
bool signalOnParentDeath(int sig, pid_t parent)
{
  prctl(PR_SET_PDEATHSIG, sig);
  return getppid() == parent;
}

} // namespace

bool System::registerForSIGHUPOnParentDeath(pid_t parent)
{
  watchedParent = parent;
  watchingProcess = getpid();
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = onContinue;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGHUP);
  sigaction(SIGCONT, &action, nullptr);
  return signalOnParentDeath(SIGCONT, parent);
}

// ---------------------------------------------------------------- a reader that has gone

namespace {
// ticks between two looks at the reader
constexpr int READER_WATCH_TICKS = 100;
volatile sig_atomic_t readerWatchTicks = 0;
} // namespace

System::ReaderWatch::ReaderWatch(bool on) : _before(s_readerWatcher)
{
  pid_t watcher = 0;
  struct stat st;
  struct sigaction pipeAction;
  sigset_t mask;
  // only a pipe has a reader to lose
  if (on && fstat(1, &st) == 0 && S_ISFIFO(st.st_mode) && sigaction(SIGPIPE, nullptr, &pipeAction) == 0 &&
      pipeAction.sa_handler == SIG_DFL && sigprocmask(SIG_BLOCK, nullptr, &mask) == 0 &&
      sigismember(&mask, SIGPIPE) != 1) {
    watcher = getpid();
  }
  s_readerWatcher = watcher;
}

System::ReaderWatch::~ReaderWatch() { s_readerWatcher = _before; }

void System::watchReader()
{
  readerWatchTicks = readerWatchTicks + 1;
  if (readerWatchTicks < READER_WATCH_TICKS) {
    return;
  }
  readerWatchTicks = 0;
  // a child forked under the watch writes no text of the run's own
  if (!s_ending && readerWatched() && readerHasGone()) {
    postReport(KIND_OUTPUT_CLOSED, SIGPIPE, 128 + SIGPIPE);
  }
}

bool System::readerHasGone()
{
  struct stat st;
  if (fstat(1, &st) != 0 || !S_ISFIFO(st.st_mode)) {
    return false;
  }
  // the writing end of a pipe polls POLLERR once no reader is left
  pollfd q{1, 0, 0};
  return poll(&q, 1, 0) == 1 && (q.revents & POLLERR);
}

void System::endAsReported(int kind, int status)
{
  if (kind == KIND_OUTPUT_CLOSED) {
    endAsOutputClosed();
  }
  terminateImmediately(status);
}

void System::endAsOutputClosed()
{
  onTermination();
  // as the write that met the closed pipe would have ended it
  signal(SIGPIPE, SIG_DFL);
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
  raise(SIGPIPE);
  _exit(128 + SIGPIPE);
}

// ---------------------------------------------------------------- reports

void System::postReport(ReportKind kind, int sig, int status)
{
  if (s_reportState == REPORT_POSTED) {
    // the earlier event wins; this one ends the process as a second signal
    endFromHandler(isExitReport(reportKind) ? static_cast<int>(reportStatus) : status);
  }
  if (s_reportState != REPORT_NONE) {
    // a report is being printed and will end the process
    return;
  }
  reportKind = kind;
  reportSignal = sig;
  reportStatus = status;
  reportTicks = 0;
  reportCpuUs = processCpuUs();
  s_reportState = REPORT_POSTED;
  if (isExitReport(kind)) {
    s_ending = 1;
  }
  for (InterruptibleCall* call = s_interruptible; call; call = call->_outer) {
    call->_stop(call->_target);
  }
  if (!s_clockTicking) {
    // no clock, so no watchdog: write the report now
    s_reportState = REPORT_PRINTING;
    writeFallbackReport();
    if (isExitReport(kind)) {
      terminateImmediately(status);
    }
    s_reportState = REPORT_NONE;
  }
}

void System::endFromHandler(int status)
{
  s_ending = 1;
  if (s_reportState == REPORT_POSTED) {
    s_reportState = REPORT_PRINTING;
    writeFallbackReport();
  }
  terminateImmediately(status);
}

void System::writeFallbackReport()
{
  if (reportKind == KIND_OUTPUT_CLOSED) {
    // no one reads it
    return;
  }
  int fd = env.handlerDescriptor();
  if (fd == 1 && !standardOutputAtLineStart()) {
    // an answer cut where its reader stopped: the report is a line of its own
    rawText.add("\n");
  }
  hooks->reportLines(rawText, reportKind, reportSignal);
  writeReportText(fd);
  // The main flow did not come by (a long step without a safe point, such
  // as a clausification): a time limit's report still says what it says at
  // a safe point, statistics included. A signal's report stays one line:
  // it marks a run stopped from outside.
  if (reportKind == KIND_TIME_LIMIT) {
    writeReportStatistics(fd, reportKind);
  }
}

void System::writeReportStatistics(int fd, int kind)
{
  handlerBuf.fd = fd;
  handlerBuf.brief = true;
  hooks->reportStatistics(kind, handlerStream);
  handlerStream.flush();
}

void System::watchReport()
{
  reportTicks = reportTicks + 1;
  switch (s_reportState) {
  case REPORT_POSTED:
    if (postedReportIsDue(reportTicks, processCpuUs() - reportCpuUs)) {
      s_reportState = REPORT_PRINTING;
      writeFallbackReport();
      if (isExitReport(reportKind)) {
        endAsReported(reportKind, reportStatus);
      }
      s_reportState = REPORT_NONE;
    }
    break;
  case REPORT_PRINTING:
  case REPORT_IN_HANDLER:
    if (reportTicks >= PRINTING_TICKS && isExitReport(reportKind)) {
      terminateImmediately(reportStatus);
    }
    break;
  default:
    break;
  }
}

bool System::postedReportIsDue(int ticks, long long cpuUs)
{
  // The wait is counted in the CPU time the main flow was given, so that a
  // loaded machine, which runs the process a fraction of the time, gives it
  // as long to reach a safe point as an idle one does. A flow whose CPU time
  // hardly moved over the first ticks is blocked (in a read, in opening a
  // fifo): the ticks' handlers are all it ran, and it gets no longer than
  // those ticks. The ticks bound the wait in any case.
  bool blocked = ticks >= BLOCKED_TICKS && cpuUs < BLOCKED_CPU_US;
  return blocked || ticks >= POSTED_TICKS || cpuUs >= POSTED_CPU_MS * 1000LL;
}

void System::withdrawTimeLimitReport(bool answered)
{
  ClockTicksHeld held;
  if (s_reportState == REPORT_POSTED && reportKind == KIND_TIME_LIMIT) {
    s_reportState = REPORT_NONE;
    if (answered) {
      s_ending = 0;
    }
  }
}

void System::printPostedReport()
{
  // take the report over from the watchdog without a tick in between
  bool taken = false;
  {
    ClockTicksHeld held;
    taken = s_reportState == REPORT_POSTED;
    if (taken) {
      s_reportState = REPORT_PRINTING;
      reportTicks = 0;
    }
  }
  if (!taken) {
    return;
  }

  int kind = reportKind;
  int status = reportStatus;
  if (kind != KIND_OUTPUT_CLOSED) {
    hooks->printReport(kind, reportSignal);
  }
  if (isExitReport(kind)) {
    endAsReported(kind, status);
  }
  s_reportState = REPORT_NONE;
}

void System::reportFaultInHandler(int sig, int status)
{
  reportKind = KIND_SIGNAL_ABORT;
  reportSignal = sig;
  reportStatus = status;
  reportTicks = 0;
  s_reportState = REPORT_IN_HANDLER;
  // a fault while the report prints re-enters the handler, which then ends
  // the process at once with the status
  setSignalsBlocked(false, faultSignals, sizeof(faultSignals) / sizeof(faultSignals[0]));

  int fd = env.handlerDescriptor();
  hooks->reportLines(rawText, KIND_SIGNAL_ABORT, sig);
  writeReportText(fd);
  writeReportStatistics(fd, KIND_SIGNAL_ABORT);
  terminateImmediately(status);
}

// ---------------------------------------------------------------- handler lists

ZIArray<List<VoidFunc>*>& System::initializationHandlersArray()
{
  // process-wide by design: filled by every module before main runs
  static ZIArray<List<VoidFunc>*> handlers(31);
  return handlers;
}

void System::addInitializationHandler(VoidFunc handler, unsigned priority)
{
  if (s_initialized) {
    handler();
    return;
  }
  List<VoidFunc>::push(handler, initializationHandlersArray()[priority]);
}

void System::onInitialization()
{
  s_initialized = true;
  ZIArray<List<VoidFunc>*>& handlers = initializationHandlersArray();
  for (size_t i = handlers.capacity(); i > 0; i--) {
    for (List<VoidFunc>* l = handlers[i - 1]; l; l = l->tail()) {
      l->head()();
    }
  }
}

void System::addTerminationHandler(VoidFunc handler, unsigned priority)
{
  List<VoidFunc>::push(handler, s_terminationHandlers[priority]);
}

void System::runTerminationHandlers()
{
  for (size_t i = 0; i < s_terminationHandlers.capacity(); i++) {
    for (List<VoidFunc>* l = s_terminationHandlers.get(i); l; l = l->tail()) {
      l->head()();
    }
  }
}

void System::onTermination()
{
  if (terminationCalled) {
    return;
  }
  terminationCalled = true;
  runTerminationHandlers();
}

void System::terminateImmediately(int status)
{
  onTermination();
  _exit(exitStatus(status));
}

// ---------------------------------------------------------------- standard output

void System::takeStandardOutput()
{
  // never destroyed: the streams are flushed at exit after every static
  // object of this file is gone
  static char chars[1 << 16];
  alignas(DescriptorOutBuf) static unsigned char place[sizeof(DescriptorOutBuf)];
  DescriptorOutBuf* buf = new (place) DescriptorOutBuf(chars, sizeof chars, 1, noteDescriptorFailure);
  if (isatty(1)) {
    // a reader at a terminal sees the text as it is written
    buf->setUnbuffered();
  }
  std::cout.flush();
  std::cout.rdbuf(buf);
}

void System::noteWriteFailure(int err)
{
  if (err == EAGAIN) {
    // a write given up on the way out: what the reader did not take is
    // dropped, and the output did not fail
    return;
  }
  if (outputErrno == 0) {
    outputErrno = err;
  }
  outputFailureNoted = 1;
}

void System::noteOutputFailure(int err, bool report)
{
  if (err == EAGAIN) {
    return;
  }
  noteWriteFailure(err);
  if (report) {
    reportOutputFailure(err);
  }
  outputFailureReported = 1;
}

void System::reportOutputFailure(int err)
{
  if (outputFailureReported || outputFailureIsParents) {
    return;
  }
  outputFailureReported = 1;
  if (outputErrno != 0) {
    // the first write that failed says why
    err = outputErrno;
  }
  RawText t;
  t.add("Cannot write the standard output");
  if (err != 0) {
    t.add(": ");
    t.add(std::strerror(err));
  }
  t.add("\n");
  t.writeTo(2);
}

bool System::outputFailed() { return outputFailureNoted || std::cout.bad() || ferror(stdout); }

void System::leaveOutputFailureToParent() { outputFailureIsParents = true; }

void System::standardOutputReplaced()
{
  outputFailureNoted = 0;
  outputErrno = 0;
  std::cout.clear();
  clearerr(stdout);
}

int System::exitStatus(int status)
{
  if ((status != 0 && status != 1) || outputFailureIsParents || !outputFailed()) {
    return status;
  }
  reportOutputFailure(0);
  return OUTPUT_FAILURE_STATUS;
}

// ---------------------------------------------------------------- queries

pid_t System::getPID() { return getpid(); }

long long System::getSystemMemory()
{
  long long pages = sysconf(_SC_PHYS_PAGES);
  long long pageSize = sysconf(_SC_PAGE_SIZE);
  return pages * pageSize;
}

namespace {

// The CPUs a quota of quota microseconds in every period allows, rounded
// up; 0 for none.
unsigned quotaCpus(long long quota, long long period)
{
  if (quota <= 0 || period <= 0) {
    return 0;
  }
  long long cpus = (quota + period - 1) / period;
  return cpus > 0xFFFF ? 0xFFFF : static_cast<unsigned>(cpus);
}

// The quota set in one cgroup folder, 0 for none: cgroup v2's cpu.max
// ("max 100000" or "QUOTA PERIOD"), else v1's cpu.cfs_quota_us (-1 for
// none) over cpu.cfs_period_us.
unsigned folderQuota(const vstring& folder)
{
  std::ifstream max((folder + "/cpu.max").c_str());
  if (max) {
    std::string quota;
    long long period = 0;
    max >> quota >> period;
    if (!max || quota == "max") {
      return 0;
    }
    return quotaCpus(std::atoll(quota.c_str()), period);
  }
  std::ifstream quotaFile((folder + "/cpu.cfs_quota_us").c_str());
  std::ifstream periodFile((folder + "/cpu.cfs_period_us").c_str());
  long long quota = -1;
  long long period = 0;
  if (!(quotaFile >> quota) || !(periodFile >> period)) {
    return 0;
  }
  return quotaCpus(quota, period);
}

} // namespace

unsigned System::cgroupCpuQuota(const vstring& cgroupFile, const vstring& cgroupRoot)
{
  std::ifstream in(cgroupFile.c_str());
  unsigned best = 0;
  std::string line;
  while (std::getline(in, line)) {
    // "ID:CONTROLLERS:PATH"; v2's line has ID 0 and no controllers
    size_t first = line.find(':');
    size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) {
      continue;
    }
    std::string controllers = line.substr(first + 1, second - first - 1);
    std::string path = line.substr(second + 1);
    Stack<vstring> mounts;
    if (controllers.empty()) {
      // a hybrid layout mounts v2 below "unified"
      mounts.push(cgroupRoot);
      mounts.push(cgroupRoot + "/unified");
    } else {
      bool cpu = false;
      for (size_t at = 0; at <= controllers.size();) {
        size_t end = controllers.find(',', at);
        end = end == std::string::npos ? controllers.size() : end;
        cpu = cpu || controllers.compare(at, end - at, "cpu") == 0;
        at = end + 1;
      }
      if (!cpu) {
        continue;
      }
      mounts.push(cgroupRoot + "/" + vstring(controllers.c_str()));
      mounts.push(cgroupRoot + "/cpu");
    }
    for (const vstring& mount : mounts) {
      // the process's own cgroup and every one above it; in a container the
      // path may name folders its mount does not show, and the walk up
      // reaches the container's own
      std::string walk = path;
      for (;;) {
        unsigned q = folderQuota(mount + vstring(walk.c_str()));
        if (q != 0 && (best == 0 || q < best)) {
          best = q;
        }
        size_t slash = walk.find_last_of('/');
        if (slash == std::string::npos || walk.empty()) {
          break;
        }
        walk = walk.substr(0, slash);
      }
    }
  }
  return best;
}

unsigned System::getNumberOfCores()
{
  unsigned n = 0;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    n = static_cast<unsigned>(CPU_COUNT(&set));
  }
  if (n == 0) {
    n = std::thread::hardware_concurrency();
  }
  unsigned quota = cgroupCpuQuota("/proc/self/cgroup", "/sys/fs/cgroup");
  if (quota != 0 && (n == 0 || quota < n)) {
    n = quota;
  }
  return n == 0 ? 1 : n;
}

// ---------------------------------------------------------------- files and paths

bool System::fileExists(vstring fileName)
{
  // not by opening it: opening a FIFO without a writer would wait for one
  return ::access(fileName.c_str(), R_OK) == 0;
}

vstring System::extractFileNameFromPath(vstring path)
{
  size_t pos = path.find_last_of("/\\");
  if (pos == vstring::npos) {
    return path;
  }
  return path.substr(pos + 1);
}

bool System::extractDirNameFromPath(vstring path, vstring& dir)
{
  size_t pos = path.find_last_of("/\\");
  if (pos == vstring::npos) {
    return false;
  }
  dir = path.substr(0, pos);
  return true;
}

vstring System::guessExecutableName() { return s_argv0 ? vstring(s_argv0) : vstring("./zelmarn"); }

vstring System::guessExecutableDirectory()
{
  vstring dir;
  if (s_argv0 && extractDirNameFromPath(s_argv0, dir)) {
    return dir;
  }
  return ".";
}

void System::readCmdArgs(int argc, char** argv, Stack<vstring>& out)
{
  s_argv0 = argv[0];
  for (int i = 1; i < argc; i++) {
    out.push(argv[i]);
  }
}

void System::readDir(vstring dirName, Stack<vstring>& filenames)
{
  Stack<vstring> todo;
  todo.push(dirName);
  while (todo.isNonEmpty()) {
    vstring path = todo.pop();
    DIR* dir = opendir(path.c_str());
    if (!dir) {
      continue;
    }
    while (struct dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') {
        continue;
      }
      vstring full = path + "/" + entry->d_name;
      unsigned char type = entry->d_type;
      // some file systems report no type; lstat, like d_type, does not
      // follow a link, so a link loop still cannot trap the walk
      struct stat st;
      if (type == DT_UNKNOWN && lstat(full.c_str(), &st) == 0) {
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR) {
        todo.push(full);
      } else if (type == DT_REG) {
        filenames.push(full);
      }
    }
    closedir(dir);
  }
}

namespace {
// An exclusive owner-only file zelmarn_executeCommand_<pid>_<unique><suffix>
// in $TMPDIR (/tmp when that is not set); the name is empty when it could
// not be made.
vstring makeTemporaryFile(const char* suffix, int& fd)
{
  const char* folder = std::getenv("TMPDIR");
  vstring name = vstring(folder && *folder ? folder : "/tmp") + "/zelmarn_executeCommand_" + Int::toString(getpid()) +
                 "_XXXXXX" + suffix;
  fd = mkstemps(name.data(), static_cast<int>(std::strlen(suffix)));
  if (fd < 0) {
    return "";
  }
  return name;
}

// The input file and the output file of one run of another program: the
// input written, both made exclusively; their names are empty when a file
// could not be made.
struct RunFiles {
  vstring inName;
  vstring outName;

  explicit RunFiles(const vstring& input)
  {
    int inFd, outFd;
    inName = makeTemporaryFile("_in", inFd);
    outName = makeTemporaryFile("_out", outFd);
    if (inFd >= 0) {
      size_t done = 0;
      while (done < input.size()) {
        ssize_t n = ::write(inFd, input.data() + done, input.size() - done);
        if (n < 0 && errno == EINTR) {
          continue;
        }
        if (n <= 0) {
          break;
        }
        done += static_cast<size_t>(n);
      }
      close(inFd);
    }
    if (outFd >= 0) {
      close(outFd);
    }
  }

  bool made() const { return !inName.empty() && !outName.empty(); }

  // The output's lines; both files are removed.
  void finish(Stack<vstring>& outputLines)
  {
    outputLines.reset();
    if (!outName.empty()) {
      std::ifstream output(outName.c_str());
      std::string text;
      while (std::getline(output, text)) {
        outputLines.push(vstring(text.c_str(), text.size()));
      }
      unlink(outName.c_str());
    }
    if (!inName.empty()) {
      unlink(inName.c_str());
    }
  }
};
} // namespace

int System::executeCommand(vstring command, vstring input, Stack<vstring>& outputLines)
{
  RunFiles files(input);
  int result = -65535;
  if (files.made()) {
    vstring line = command + " < " + files.inName + " > " + files.outName;
    int status = system(line.c_str());
    if (status != -1) {
      if (WIFEXITED(status)) {
        result = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        result = -WTERMSIG(status);
      }
    }
  }
  files.finish(outputLines);
  return result;
}

vstring System::programDirectory()
{
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0 || n == static_cast<ssize_t>(sizeof(buffer) - 1)) {
    throw UserErrorException("Cannot find the program's own folder: /proc/self/exe cannot be read");
  }
  vstring path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == 0 ? vstring("/") : path.substr(0, slash);
}

int System::executeProgram(const Stack<vstring>& argv, vstring input, Stack<vstring>& outputLines)
{
  RunFiles files(input);
  int result = -65535;
  if (files.made() && argv.isNonEmpty()) {
    // built before forking: the child only execs
    std::vector<char*> args;
    for (const vstring& a : argv) {
      args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t parent = getpid();
    pid_t pid = Sys::Multiprocessing::instance()->fork();
    if (pid == 0) {
      // the program goes with the run, stopped or not; nothing of it is
      // read once its caller has gone
      if (!signalOnParentDeath(SIGKILL, parent)) {
        _exit(127);
      }
      int in = open(files.inName.c_str(), O_RDONLY);
      int out = open(files.outName.c_str(), O_WRONLY | O_TRUNC);
      if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) {
        _exit(127);
      }
      // an interval timer survives exec, and its alarm would end the program
      itimerval off{};
      setitimer(ITIMER_REAL, &off, nullptr);
      signal(SIGALRM, SIG_DFL);
      execv(args[0], args.data());
      _exit(127);
    }
    if (pid > 0) {
      int status = 0; // the exit code, or 256 plus the signal
      Sys::Multiprocessing::instance()->waitForParticularChildTermination(pid, status);
      result = status < 256 ? status : -(status - 256);
    }
  }
  files.finish(outputLines);
  return result;
}

} // namespace Lib
