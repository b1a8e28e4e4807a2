#include "Portfolio/CLTBProblem.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>

#include "Kernel/Problem.hpp"
#include "Parsing/TPTP.hpp"
#include "Portfolio/PortfolioMode.hpp"
#include "Portfolio/Schedules.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/RawText.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/ProvingHelper.hpp"
#include "Shell/Preprocessing/Normalisation.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/UIHelper.hpp"

namespace CASC {

using Lib::env;
using Lib::vstring;
using Shell::Options;
using Shell::Statistics;
using Shell::UIHelper;

namespace {

// problems with more atoms are not normalised
constexpr int NORMALISATION_ATOM_BOUND = 1000000;

// how long past its deadline a slice may take to end by its own time limit
constexpr int SLICE_GRACE_MS = 300;

} // namespace

// ---------------------------------------------------------------- shared by both batch modes

void endBatchProcess(int status)
{
  std::cout.flush();
  std::cerr.flush();
  Lib::System::terminateImmediately(status);
}

namespace {

// The running slices of this problem process, which its end takes along: a
// slice blocked in a write under its output lock holds back the signal of
// its parent's death, and would outlive it.
Lib::Stack<pid_t>* s_liveSlices = nullptr;

void killLiveSlices()
{
  if (!s_liveSlices) {
    return;
  }
  for (pid_t pid : *s_liveSlices) {
    kill(pid, SIGKILL);
  }
  for (pid_t pid : *s_liveSlices) {
    int status;
    while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
  }
}

} // namespace

void killSlicesAtTheEnd(Lib::Stack<pid_t>& slices)
{
  static bool handlerAdded = false; // once per process
  if (!handlerAdded) {
    Lib::System::addTerminationHandler(killLiveSlices);
    handlerAdded = true;
  }
  s_liveSlices = &slices;
}

pid_t forkBatchChild(const char* level, int failStatus, const std::function<void()>& body)
{
  pid_t parent = getpid();
  pid_t child = Lib::Sys::Multiprocessing::instance()->fork();
  if (child == 0) {
    // the slices listed are its siblings
    s_liveSlices = nullptr;
    // the parent watches this child's reads (its own block as the system's
    // do) and the standard output they share
    Lib::InputFile::setBlockedReadWatch(nullptr);
    Lib::System::leaveOutputFailureToParent();
    if (!Lib::System::registerForSIGHUPOnParentDeath(parent)) {
      endBatchProcess(failStatus);
    }
    try {
      body();
    } catch (Lib::Exception& e) {
      std::cerr << "% Exception at " << level << " level" << std::endl;
      e.cry(std::cerr);
    } catch (std::bad_alloc&) {
      std::cerr << "% Exception at " << level << " level" << std::endl << "Insufficient system memory" << std::endl;
    }
    endBatchProcess(failStatus);
  }
  return child;
}

pid_t forkBatchProblem(const std::function<void()>& body)
{
  return forkBatchChild("proof search", STATUS_GAVE_UP, body);
}

namespace {

// startBatchProblem's work, but for the end of a read that waits
Shell::Property* parseBatchProblem(Kernel::Problem& problem, const vstring& file, Lib::List<vstring>* theoryIncludes,
                                   bool namedAxioms);

} // namespace

Shell::Property* startBatchProblem(Kernel::Problem& problem, const vstring& file, Lib::List<vstring>* theoryIncludes,
                                   bool namedAxioms, int terminationTime)
{
  // as the batch process's own reads end at the batch's limit: a FIFO no
  // one writes must not hold the problem past its own
  CLTBMode::boundReadsBy(terminationTime);
  try {
    return parseBatchProblem(problem, file, theoryIncludes, namedAxioms);
  } catch (Lib::TimeLimitExceededException&) {
    exitBatchProblemOnNoSuccess(terminationTime);
  }
}

namespace {

Shell::Property* parseBatchProblem(Kernel::Problem& problem, const vstring& file, Lib::List<vstring>* theoryIncludes,
                                   bool namedAxioms)
{
  UIHelper::portfolioParent = true;
  Lib::TimeCounter::reinitialize();

  Options& opts = *env.options;
  opts.setInputFile(file);
  {
    Lib::TimeCounter counter(Lib::TC_PARSING);
    env.statistics->phase = Statistics::PARSING;
    bool outputAxiomNames = opts.outputAxiomNames();
    if (namedAxioms) {
      opts.set("output_axiom_names", "on");
    }
    Lib::InputFile in(file);
    if (!in.isOpen()) {
      throw Lib::UserErrorException("Cannot open problem file: ", file, ": ", in.openFailure());
    }
    Parse::TPTP parser(in);
    for (Lib::List<vstring>* l = theoryIncludes; l; l = l->tail()) {
      parser.addForbiddenInclude(l->head());
    }
    parser.parse();
    UIHelper::s_haveConjecture = parser.containsConjecture();
    problem.addUnits(parser.units());
    if (namedAxioms) {
      opts.set("output_axiom_names", outputAxiomNames ? "on" : "off");
    }
  }

  Shell::Property* property = problem.getProperty();
  if (property->atomCount() <= NORMALISATION_ATOM_BOUND) {
    Lib::TimeCounter counter(Lib::TC_PREPROCESSING);
    env.statistics->phase = Statistics::NORMALIZATION;
    Shell::Normalisation().normalise(problem);
  }

  // this process watches its deadline itself; each slice enforces its own
  Lib::Timer::s_timeLimitEnforcement = false;
  env.statistics->phase = Statistics::UNKNOWN_PHASE;
  return property;
}

} // namespace

void killBatchSlices(Lib::Stack<pid_t>& slices)
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  for (pid_t pid : slices) {
    mp->killNoCheck(pid, SIGKILL);
  }
  while (slices.isNonEmpty()) {
    int status;
    mp->waitForParticularChildTermination(slices.pop(), status);
  }
}

namespace {

// A training problem's slices go on after a proof: then its end must not
// say that none was found.
bool s_sliceProved = false;

} // namespace

void exitBatchProblemOnNoSuccess(int terminationTime)
{
  int elapsed = env.timer->elapsedMilliseconds();
  // the driver's rule, which its status line follows
  bool timedOut = elapsed >= terminationTime - 100;
  env.beginOutput();
  CLTBMode::lineOutput() << (s_sliceProved ? "Proof found in training; schedule ended at " : "Proof not found in time ")
                         << Lib::Timer::msToSecondsString(elapsed) << std::endl;
  env.endOutput();
  CLTBMode::coutLineOutput() << "problem proof search terminated (fail)" << std::endl;
  endBatchProcess(timedOut ? STATUS_TIMEOUT : STATUS_GAVE_UP);
}

namespace {

// After the death of a slice: a result in the output file was written whole
// (it is named only once whole), by a slice that may have died before it could say
// so; its status was kept before.
void endIfResultWritten(Lib::Stack<pid_t>& slices, Lib::Sys::Semaphore& semaphore, const vstring& outFile)
{
  // a file there that no slice of this problem put there (an earlier one
  // that could not be removed, another process's) is no result
  int status = semaphore.get(BATCH_WRITTEN_STATUS);
  if (batchStatusSolved(status) && BatchResults::ownAt(outFile)) {
    killBatchSlices(slices);
    endBatchProcess(status);
  }
}

} // namespace

void waitForBatchSlice(Lib::Stack<pid_t>& slices, Lib::Sys::Semaphore& semaphore, const vstring& outFile,
                       int terminationTime, bool exitOnProof)
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  int status;
  int now = env.timer->elapsedMilliseconds();
  int waitEnd = terminationTime + SLICE_GRACE_MS;
  pid_t pid = mp->waitForChildTerminationOrTime(static_cast<unsigned>(waitEnd > now ? waitEnd - now : 0), status);
  if (pid == 0) {
    // a slice past its limit must not hold up the batch
    killBatchSlices(slices);
    if (exitOnProof) {
      endIfResultWritten(slices, semaphore, outFile);
    }
    exitBatchProblemOnNoSuccess(terminationTime);
  }
  slices.remove(pid);
  bool solved = batchStatusSolved(status);
  s_sliceProved = s_sliceProved || solved;
  CLTBMode::coutLineOutput() << "terminated slice pid " << pid << (solved ? " (success)" : " (fail)") << std::endl;
  std::cout.flush();
  // a result that cannot be written is the problem's outcome at once
  if ((solved && exitOnProof) || status == STATUS_WRITE_FAILED) {
    killBatchSlices(slices);
    endBatchProcess(status);
  }
  // a training problem writes no result
  if (exitOnProof) {
    endIfResultWritten(slices, semaphore, outFile);
  }
}

namespace {

// A file as BatchResults knows it.
struct RecordedFile {
  dev_t device;
  ino_t inode;
  off_t size;
  struct timespec modified;
};

RecordedFile recordedFile(const struct stat& st)
{
  return RecordedFile{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool sameFile(const RecordedFile& a, const RecordedFile& b)
{
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified.tv_sec == b.modified.tv_sec &&
         a.modified.tv_nsec == b.modified.tv_nsec;
}

// One slice writes the result, but it may record twice: a file without a
// name that could not be linked, then a named one.
constexpr unsigned RECORDED_FILES = 4;

// In memory shared by the processes of one problem. count is set after its
// file, so that a reader sees only whole entries.
struct ResultRecord {
  std::atomic<unsigned> count;
  RecordedFile files[RECORDED_FILES];
};

ResultRecord* s_resultRecord = nullptr;

} // namespace

void BatchResults::open()
{
  close();
  void* memory = ::mmap(nullptr, sizeof(ResultRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    throw Lib::SystemFailException("Cannot map the record of a batch problem's results", errno);
  }
  s_resultRecord = new (memory) ResultRecord();
  s_resultRecord->count.store(0);
}

void BatchResults::close()
{
  if (s_resultRecord) {
    s_resultRecord->~ResultRecord();
    ::munmap(s_resultRecord, sizeof(ResultRecord));
    s_resultRecord = nullptr;
  }
}

void BatchResults::record(int fd)
{
  struct stat st;
  if (!s_resultRecord || ::fstat(fd, &st) != 0) {
    return;
  }
  unsigned count = s_resultRecord->count.load();
  if (count < RECORDED_FILES) {
    s_resultRecord->files[count] = recordedFile(st);
    s_resultRecord->count.store(count + 1);
  }
}

bool BatchResults::ownAt(const vstring& path)
{
  struct stat st;
  if (!s_resultRecord || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  RecordedFile there = recordedFile(st);
  unsigned count = s_resultRecord->count.load();
  for (unsigned i = 0; i < count && i < RECORDED_FILES; i++) {
    if (sameFile(s_resultRecord->files[i], there)) {
      return true;
    }
  }
  return false;
}

void initBatchSemaphore(Lib::Sys::Semaphore& semaphore)
{
  semaphore.set(BATCH_SYNC_LOCK, 1);
  semaphore.set(BATCH_WRITTEN_FLAG, 0);
  semaphore.set(BATCH_WRITTEN_STATUS, STATUS_GAVE_UP);
}

BatchResultWrite writeBatchResultOnce(Lib::Sys::Semaphore& semaphore, const vstring& outFile,
                                      const Lib::vostringstream& text, int status)
{
  sigset_t before = semaphore.lock(BATCH_SYNC_LOCK);
  int flag = semaphore.get(BATCH_WRITTEN_FLAG);
  if (flag != 0) {
    // another slice has written the result, or failed to (said already):
    // this one must not write it again, nor count a lost result as written
    semaphore.unlock(BATCH_SYNC_LOCK, before);
    return flag == WorkerOutput::WRITE_FAILED ? BatchResultWrite::FAILED : BatchResultWrite::ALREADY_WRITTEN;
  }
  // kept first: once the file is there, this slice may die before it ends
  // with the status
  semaphore.set(BATCH_WRITTEN_STATUS, status);
  vstring error;
  bool written =
      CLTBProblem::writeWholeFile(outFile, vstring(text.str().c_str(), text.str().size()), error, BatchResults::record);
  // after a failure too no other slice tries: the problem ends with it
  semaphore.set(BATCH_WRITTEN_FLAG, written ? WorkerOutput::CLAIMED : WorkerOutput::WRITE_FAILED);
  semaphore.unlock(BATCH_SYNC_LOCK, before);
  if (!written) {
    std::cerr << "Cannot write the output file " << outFile << ": " << error << std::endl;
    return BatchResultWrite::FAILED;
  }
  return BatchResultWrite::WRITTEN;
}

void startBatchSlice(Options& options, const vstring& problemFile)
{
  UIHelper::portfolioParent = false;
  options.setProblemName(problemFile);
  PortfolioMode::startSliceClockAndOptions(options);

  env.beginOutput();
  CLTBMode::lineOutput() << env.options->testId() << " on " << env.options->problemName() << std::endl;
  env.endOutput();
}

// The SZS status of the result a slice has found, as an exit status; -1 when
// it found none.
int foundBatchStatus()
{
  switch (env.statistics->terminationReason) {
  case Statistics::REFUTATION:
    if (!UIHelper::s_haveConjecture) {
      return STATUS_UNSATISFIABLE;
    }
    return UIHelper::s_proofHasConjecture ? STATUS_THEOREM : STATUS_CONTRADICTORY_AXIOMS;
  case Statistics::SATISFIABLE:
    return UIHelper::s_haveConjecture ? STATUS_COUNTER_SATISFIABLE : STATUS_SATISFIABLE;
  default:
    return -1;
  }
}

const char* batchStatusName(int status, bool timedOut)
{
  switch (status) {
  case STATUS_THEOREM: return "Theorem";
  case STATUS_GAVE_UP: return "GaveUp";
  case STATUS_TIMEOUT: return "Timeout";
  case STATUS_WRITE_FAILED: return "Error";
  case STATUS_UNSATISFIABLE: return "Unsatisfiable";
  case STATUS_CONTRADICTORY_AXIOMS: return "ContradictoryAxioms";
  case STATUS_COUNTER_SATISFIABLE: return "CounterSatisfiable";
  case STATUS_SATISFIABLE: return "Satisfiable";
  default: return timedOut ? "Timeout" : "GaveUp";
  }
}

bool batchStatusSolved(int status)
{
  return status == STATUS_THEOREM || (status >= STATUS_UNSATISFIABLE && status <= STATUS_SATISFIABLE);
}

// ---------------------------------------------------------------- the object

CLTBProblem::CLTBProblem(CLTBMode* parent, vstring problemFile, vstring outFile)
    : _parent(parent), _problemFile(std::move(problemFile)), _outFile(std::move(outFile)),
      _problem(parent->_baseProblem), _syncSemaphore(BATCH_SEMAPHORE_SLOTS),
      _sliceOutput(_syncSemaphore, BATCH_SYNC_LOCK, BATCH_WRITTEN_FLAG),
      _workers(workerCount(Lib::System::getNumberOfCores()))
{
  initBatchSemaphore(_syncSemaphore);
}

unsigned CLTBProblem::workerCount(unsigned cores)
{
  if (cores <= 1) {
    return 1;
  }
  return cores >= 8 ? cores - 2 : cores;
}

unsigned CLTBProblem::sliceTime(const vstring& code, vstring& strategy)
{
  size_t split = code.find_last_of('_');
  unsigned time;
  if (split == vstring::npos || !Lib::Int::stringToUnsignedInt(code.substr(split + 1), time) || time > 10000000) {
    // a code without a usable time gets no slice
    strategy = code;
    return 0;
  }
  strategy = code.substr(0, split);
  unsigned ds = time + 1;
  if (ds < 10) {
    ds++;
  }
  return ds * 100;
}

// ---------------------------------------------------------------- the problem process

void CLTBProblem::searchForProof(int terminationTime, int, Category category)
{
  Shell::Property* property = startBatchProblem(*_problem, _problemFile, _parent->_theoryIncludes, true, terminationTime);
  env.options->setOutputMode(Options::Output::SZS);
  performStrategy(terminationTime, category, property);
  exitOnNoSuccess(terminationTime);
}

void CLTBProblem::performStrategy(int terminationTime, Category category, const Shell::Property* property)
{
  std::cout << "% Large-theory batch problem: category schedule first, then the competition schedules"
            << std::endl;

  Schedule main;
  switch (category) {
  case Category::HH4: Schedules::getLtb2017Hh4Schedule(*property, main); break;
  case Category::ISA: Schedules::getLtb2017IsaSchedule(*property, main); break;
  case Category::HLL: Schedules::getLtb2017HllSchedule(*property, main); break;
  case Category::MZR: Schedules::getLtb2017MzrSchedule(*property, main); break;
  case Category::OTHER: Schedules::getLtb2017DefaultSchedule(*property, main); break;
  }

  Lib::Set<vstring> tried;
  runSchedule(main, tried, terminationTime);
  if (env.timer->elapsedMilliseconds() < terminationTime) {
    Schedule quick;
    Schedule fallback;
    Schedules::getCasc2019Schedule(*property, quick, fallback);
    runSchedule(quick, tried, terminationTime);
    runSchedule(fallback, tried, terminationTime);
  }
}

bool CLTBProblem::runSchedule(Schedule& schedule, Lib::Set<vstring>& tried, int terminationTime)
{
  unsigned available = _workers;
  if (schedule.isEmpty()) {
    return false;
  }
  // whatever ends this process takes the slices it forks along
  killSlicesAtTheEnd(_slices);
  for (unsigned i = 0; i < schedule.size(); i++) {
    const vstring& code = schedule[i];
    unsigned left = schedule.size() - i;
    bool last = left == 1;
    CLTBMode::coutLineOutput() << "Slices left: " << left << std::endl;
    CLTBMode::coutLineOutput() << "Processes available: " << available << std::endl;
    int now = env.timer->elapsedMilliseconds();
    if (now >= terminationTime) {
      break;
    }
    vstring strategy;
    unsigned time = sliceTime(code, strategy);
    if (tried.contains(strategy)) {
      if (last) {
        break;
      }
      continue;
    }
    tried.insert(strategy);
    int remaining = terminationTime - now;
    int sliceMs = static_cast<int>(time) < remaining ? static_cast<int>(time) : remaining;
    if (sliceMs < 100) {
      break;
    }

    pid_t child = forkBatchChild("run slice", 1, [&] { runSlice(code, static_cast<unsigned>(sliceMs)); });
    _slices.push(child);
    Lib::Timer::syncClock();
    CLTBMode::coutLineOutput() << "slice pid " << child << " slice: " << code
                               << " time: " << static_cast<float>(sliceMs / 100) / 10 << std::endl;
    available--;
    if (last) {
      CLTBMode::coutLineOutput() << "No processes available: " << std::endl;
      if (available == 0) {
        waitForChildAndExitWhenProofFound(terminationTime);
        available = 1;
      }
      break;
    }
    if (available == 0) {
      CLTBMode::coutLineOutput() << "No processes available: " << std::endl;
      waitForChildAndExitWhenProofFound(terminationTime);
      available = 1;
    }
  }
  while (_slices.isNonEmpty()) {
    waitForChildAndExitWhenProofFound(terminationTime);
    Lib::Timer::syncClock();
  }
  return false;
}

void CLTBProblem::waitForChildAndExitWhenProofFound(int terminationTime)
{
  waitForBatchSlice(_slices, _syncSemaphore, _outFile, terminationTime, true);
}

void CLTBProblem::killSlices() { killBatchSlices(_slices); }

void CLTBProblem::exitOnNoSuccess(int terminationTime) { exitBatchProblemOnNoSuccess(terminationTime); }

// ---------------------------------------------------------------- a slice

void CLTBProblem::runSlice(const vstring& code, unsigned milliseconds)
{
  _sliceOutput.hold();
  // After the fork the options object is this slice's own; decoding in
  // place leaves the options the code does not name unset (see the
  // portfolio's slices).
  Options& options = *env.options;
  options.readFromEncodedOptions(code);
  // the decoder's warnings go out before the slice starts its work: a
  // slice that answers first would otherwise leave them unsaid
  _sliceOutput.release();
  options.setTimeLimitInDeciseconds(static_cast<int>(milliseconds / 100));
  runSlice(options);
}

void CLTBProblem::runSlice(Options& options)
{
  startBatchSlice(options, _problemFile);
  _sliceOutput.release();

  // What the search prints belongs to the result, not to the batch's own
  // output: a model search prints its status line before the model.
  Lib::vostringstream text;
  {
    struct OutputRestorer {
      ~OutputRestorer() { env.setPriorityOutput(nullptr); }
    } restorer;
    env.setPriorityOutput(&text);
    Saturation::ProvingHelper::runZelmarn(*_problem, *env.options);
  }

  // What is left is bounded output: neither the time limit nor the problem
  // process's end may cut it.
  Lib::Timer::s_timeLimitEnforcement = false;
  Lib::System::s_shouldIgnoreSIGHUP = true;

  int status = foundBatchStatus();
  if (status < 0) {
    env.beginOutput();
    env.out() << text.str();
    UIHelper::outputResult(env.out());
    env.endOutput();
    endBatchProcess(1);
  }

  UIHelper::outputResult(text);
  // the status may be known only once the proof has been printed
  status = foundBatchStatus();

  switch (writeBatchResultOnce(_syncSemaphore, _outFile, text, status)) {
  case BatchResultWrite::WRITTEN: endBatchProcess(status);
  case BatchResultWrite::ALREADY_WRITTEN: endBatchProcess(1);
  case BatchResultWrite::FAILED: endBatchProcess(STATUS_WRITE_FAILED);
  }
  endBatchProcess(1);
}

namespace {

// A temporary file for path is its folder's "." + name + "." + this many
// characters mkstemp chooses.
constexpr size_t TEMPORARY_SUFFIX = 6;

// path's folder (with its "/", empty for the working folder) and name
void splitPath(const vstring& path, vstring& dir, vstring& name)
{
  size_t slash = path.find_last_of('/');
  dir = slash == vstring::npos ? vstring("") : path.substr(0, slash + 1);
  name = slash == vstring::npos ? path : path.substr(slash + 1);
}

} // namespace

void CLTBProblem::removeLeftTemporaries(const vstring& path)
{
  vstring dir, name;
  splitPath(path, dir, name);
  vstring prefix = "." + name + ".";
  DIR* folder = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!folder) {
    return;
  }
  // names first: removing while the folder is read may skip entries
  Lib::Stack<vstring> left;
  while (struct dirent* entry = ::readdir(folder)) {
    vstring file(entry->d_name);
    if (file.size() == prefix.size() + TEMPORARY_SUFFIX && file.compare(0, prefix.size(), prefix) == 0) {
      left.push(dir + file);
    }
  }
  ::closedir(folder);
  for (const vstring& file : left) {
    ::unlink(file.c_str());
  }
}

int CLTBProblem::resultStatusInFile(const vstring& path)
{
  std::ifstream in(path.c_str());
  const std::string prefix = "% SZS status ";
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    std::string word = line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
    for (int status = STATUS_THEOREM; status <= STATUS_SATISFIABLE; status++) {
      if (batchStatusSolved(status) && word == batchStatusName(status, false)) {
        return status;
      }
    }
    return -1;
  }
  return -1;
}

namespace {

// Writes text whole to fd through the runtime's write loop; false, with
// errno set, when a write fails.
bool writeAll(int fd, const vstring& text)
{
  int err = Lib::writeFully(fd, text.data(), text.size());
  if (err != 0) {
    errno = err;
  }
  return err == 0;
}

enum class UnnamedWrite { WRITTEN, FAILED, NOT_HERE };

// Writes text into a file without a name in dir and links it to path once it
// is whole and synced: a writer killed at any moment before the link leaves
// nothing, and the link is atomic. NOT_HERE when the folder's file system, or
// a missing /proc, allows no such file, or when path exists already (a link
// never replaces): the named way then says whether it can be done at all.
UnnamedWrite writeUnnamed(const vstring& dir, const vstring& path, const vstring& text, vstring& error,
                          void (*beforeNaming)(int fd))
{
  // the mode of any file the process creates, as the umask makes it
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd == -1) {
    return UnnamedWrite::NOT_HERE;
  }
  if (!writeAll(fd, text) || ::fsync(fd) == -1) {
    error = std::strerror(errno);
    ::close(fd);
    return UnnamedWrite::FAILED;
  }
  if (beforeNaming) {
    beforeNaming(fd);
  }
  char self[40];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  if (::linkat(AT_FDCWD, self, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == -1) {
    ::close(fd);
    return UnnamedWrite::NOT_HERE;
  }
  if (::close(fd) == -1) {
    error = std::strerror(errno);
    ::unlink(path.c_str());
    return UnnamedWrite::FAILED;
  }
  return UnnamedWrite::WRITTEN;
}

} // namespace

vstring CLTBProblem::nodeInTheWay(const vstring& path)
{
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode)) {
    return "";
  }
  const char* kind = S_ISCHR(st.st_mode)    ? "a character device"
                     : S_ISBLK(st.st_mode)  ? "a block device"
                     : S_ISFIFO(st.st_mode) ? "a FIFO"
                     : S_ISSOCK(st.st_mode) ? "a socket"
                                            : "a special file";
  return vstring("it is ") + kind + ", not a regular file";
}

bool CLTBProblem::writeWholeFile(const vstring& path, const vstring& text, vstring& error,
                                 void (*beforeNaming)(int fd))
{
  vstring dir, name;
  splitPath(path, dir, name);
  switch (writeUnnamed(dir, path, text, error, beforeNaming)) {
  case UnnamedWrite::WRITTEN: return true;
  case UnnamedWrite::FAILED: return false;
  case UnnamedWrite::NOT_HERE: break;
  }
  // the batch refused a node there before it ran; one made since stays
  error = nodeInTheWay(path);
  if (!error.empty()) {
    return false;
  }
  // A named temporary renamed over path: it replaces an earlier file (or a
  // link planted there), and a writer killed before the rename leaves it
  // for removeLeftTemporaries.
  vstring temp = dir + "." + name + "." + vstring(TEMPORARY_SUFFIX, 'X');
  Lib::Stack<char> buffer;
  for (char c : temp) {
    buffer.push(c);
  }
  buffer.push('\0');
  int fd = ::mkstemp(&buffer[0]);
  if (fd == -1) {
    error = std::strerror(errno);
    return false;
  }
  vstring tempName(&buffer[0]);
  auto fail = [&](int err) {
    error = std::strerror(err);
    ::close(fd);
    ::unlink(tempName.c_str());
    return false;
  };
  // the file gets the mode of any file the process creates, not mkstemp's
  mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) == -1) {
    return fail(errno);
  }
  if (!writeAll(fd, text) || ::fsync(fd) == -1) {
    return fail(errno);
  }
  if (beforeNaming) {
    beforeNaming(fd);
  }
  if (::close(fd) == -1) {
    error = std::strerror(errno);
    ::unlink(tempName.c_str());
    return false;
  }
  if (::rename(tempName.c_str(), path.c_str()) == -1) {
    error = std::strerror(errno);
    ::unlink(tempName.c_str());
    return false;
  }
  return true;
}

} // namespace CASC
