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

#include <functional>

#include "Portfolio/CLTBMode.hpp"
#include "Portfolio/ScheduleExecutor.hpp"
#include "Portfolio/WorkerOutput.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Problem;
} // namespace Kernel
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
  STATUS_SATISFIABLE = 23,
  // a result found that could not be written to the output file
  STATUS_WRITE_FAILED = 24
};

// The SZS word of an exit status of a problem process; timedOut decides
// for a status that names no result.
const char* batchStatusName(int status, bool timedOut);
bool batchStatusSolved(int status);
// The exit status of the result a slice has found; -1 when it found none.
int foundBatchStatus();

// What the two batch modes' processes share: the problem and slice
// processes of both end, fork, wait and read the same way.

// Flushes both standard streams and ends the process at once.
[[noreturn]] void endBatchProcess(int status);
// Forks a child that runs body and then ends with failStatus; an exception
// out of body is reported as "% Exception at <level> level" first. The child
// gets SIGHUP when this process dies, and ends at once if it already has.
pid_t forkBatchChild(const char* level, int failStatus, const std::function<void()>& body);
// forkBatchChild for a problem process (a batch problem or a training one).
// It and its slices stay in the batch's process group, where a stop of the
// batch (a harness's SIGSTOP to the group, Ctrl-Z) reaches them and a
// terminal with tostop lets them write; the driver ends and waits for them
// all as its descendants (CLTBMode::endProblemProcesses).
pid_t forkBatchProblem(const std::function<void()>& body);
// The start of a problem process: it parses the problem file on top of the
// batch's base problem (the theory includes are not read again) and
// normalises it unless it is huge, then watches its deadline itself.
// namedAxioms keeps the input names for the proof.
// A read that waits (a FIFO no one writes, as the problem or an include)
// ends the process at terminationTime as a Timeout.
Shell::Property* startBatchProblem(Kernel::Problem& problem, const Lib::vstring& file,
                                  Lib::List<Lib::vstring>* theoryIncludes, bool namedAxioms, int terminationTime);
// SIGKILL to every slice still running, then reaps them.
void killBatchSlices(Lib::Stack<pid_t>& slices);
// Whatever ends this process (a signal, an error) kills and reaps the
// slices of slices still running first.
void killSlicesAtTheEnd(Lib::Stack<pid_t>& slices);
// Prints that no proof was found and ends the problem process with the
// status of a timeout or of giving up; the batch prints the status line.
[[noreturn]] void exitBatchProblemOnNoSuccess(int terminationTime);
// Waits for one slice, at most a little past the deadline (then every slice
// is killed and the process ends); a slice with a result ends the process
// when exitOnProof, and so does one that could not write its result. So
// does a slice's death once the output file is there: a slice killed after
// its result is out has written it whole.
void waitForBatchSlice(Lib::Stack<pid_t>& slices, Lib::Sys::Semaphore& semaphore, const Lib::vstring& outFile,
                       int terminationTime, bool exitOnProof);
// The slots of a problem process's semaphore: the lock around the output
// file (in a learning batch the feedback pipe too), the flag set once a
// result is written, and the status of the result, set before it is out.
constexpr int BATCH_SYNC_LOCK = 0;
constexpr int BATCH_WRITTEN_FLAG = 1;
constexpr int BATCH_WRITTEN_STATUS = 2;
constexpr int BATCH_SEMAPHORE_SLOTS = 3;
// Sets a fresh problem semaphore: the lock free, no result written.
void initBatchSemaphore(Lib::Sys::Semaphore& semaphore);
enum class BatchResultWrite { WRITTEN, ALREADY_WRITTEN, FAILED };
// The results the problem's slices put at its output's name, in memory that
// the batch process maps before it forks the problem process and that every
// process of the problem shares: the file at the name is the problem's own
// result only when it is one of these, never one another process put there
// (a second batch run writing the same name, a user). A file is known by its
// device and inode, and by its size and modification time, which tell a file
// that got a freed inode's number from the one that had it.
namespace BatchResults {
// A fresh record without a file, in the batch process before it forks a
// problem process; a SystemFailException when no memory can be mapped.
void open();
// Drops the record, once no process of the problem is left.
void close();
// In a slice, under the write lock: the whole file fd, just before it gets
// the output's name (a slice may die the moment after).
void record(int fd);
// Whether the file at path (not followed, when a link) is one recorded.
bool ownAt(const Lib::vstring& path);
} // namespace BatchResults
// Writes text to the output file unless another slice has written a result
// or failed to, under the lock; a failure is reported on standard error.
// FAILED after another slice's failure too: the result is lost either way.
// status is the result's exit status, kept for the problem process.
BatchResultWrite writeBatchResultOnce(Lib::Sys::Semaphore& semaphore, const Lib::vstring& outFile,
                                      const Lib::vostringstream& text, int status);
// The start of a slice process: its own clock and time limit, the options
// completed and checked, and its announcement line.
void startBatchSlice(Shell::Options& options, const Lib::vstring& problemFile);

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

  // Writes text to path so that the path holds the old file or the whole new
  // one: through a file without a name in the same folder, linked to path
  // once whole, so that a writer killed on its way leaves nothing; where the
  // folder has no such files, or path exists, through a temporary file
  // renamed over it, so that a link planted there is replaced, never
  // written through. A device, FIFO or socket at path is never replaced:
  // false then, with the reason. False, with the reason in error, when a
  // step fails.
  // beforeNaming, if given, gets the file once whole, just before it gets
  // the name path.
  static bool writeWholeFile(const Lib::vstring& path, const Lib::vstring& text, Lib::vstring& error,
                             void (*beforeNaming)(int fd) = nullptr);
  // Why path takes no output when a device, a FIFO or a socket stands
  // there ("it is a FIFO, not a regular file"), which an output never
  // replaces: it is no earlier result, and replacing a system's node
  // (/dev/null) breaks the system; "" when nothing, a regular file, a link
  // or a folder stands there.
  static Lib::vstring nodeInTheWay(const Lib::vstring& path);
  // Removes the named temporary files of writeWholeFile for path that a
  // writer killed on its way left; only while no writer of path runs.
  static void removeLeftTemporaries(const Lib::vstring& path);
  // The exit status of the result in the file at path, read from its first
  // SZS status line; -1 when it holds none. A result is only ever linked or
  // renamed there whole, so one that is there is a result found.
  static int resultStatusInFile(const Lib::vstring& path);

private:
  CLTBMode* _parent; // not owned
  Lib::vstring _problemFile;
  Lib::vstring _outFile;
  Kernel::Problem* _problem; // the batch's base problem, extended in this process only
  // the write lock, the written flag and the written result's status
  Lib::Sys::Semaphore _syncSemaphore;
  // a slice's standard output, held and let out only while no result is
  // written, so that no slice writes after the problem's answer
  WorkerOutput _sliceOutput;
  Lib::Stack<pid_t> _slices; // running
  unsigned _workers;
};

} // namespace CASC

#endif
