#include "Portfolio/CLTBMode.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "Kernel/Problem.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/IncludeScan.hpp"
#include "Parsing/TPTP.hpp"
#include "Portfolio/CLTBProblem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/RawText.hpp"
#include "Runtime/ScopeGuard.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/SemaphoreKeeper.hpp"
#include "Runtime/StringUtils.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Options/Statistics.hpp"

namespace CASC {

using Lib::env;
using Lib::List;
using Lib::Stack;
using Lib::UserErrorException;
using Lib::vstring;
using Shell::Options;
using Shell::Statistics;

namespace {

const char* const CONFIG_START = "% SZS start BatchConfiguration";
const char* const CONFIG_END = "% SZS end BatchConfiguration";
const char* const INCLUDES_START = "% SZS start BatchIncludes";
const char* const INCLUDES_END = "% SZS end BatchIncludes";
const char* const PROBLEMS_START = "% SZS start BatchProblems";
const char* const PROBLEMS_END = "% SZS end BatchProblems";

// the deadline of a batch that has only a problem limit
constexpr int NO_BATCH_DEADLINE = 268435455;
// how long past its end a problem process may take before the batch kills
// it, and how long past the batch's end at most (a little more than the
// grace the problem process gives its slices, so that it ends on its own)
constexpr int PROBLEM_GRACE_MS = 1000;
constexpr int BATCH_END_GRACE_MS = 500;

[[noreturn]] void markerError(const char* marker, const vstring& line)
{
  throw UserErrorException("\"", marker, "\" expected, \"", line, "\" found.");
}

[[noreturn]] void batchLineError(const vstring& key, const vstring& line)
{
  throw UserErrorException("unexpected \"", key, "\" specification: \"", line, "\"");
}

bool containsWord(const Stack<vstring>& words, const char* word)
{
  for (const vstring& w : words) {
    if (w == word) {
      return true;
    }
  }
  return false;
}

// A time line "key seconds" in milliseconds. The product is taken in 64
// bits: a value that wraps or is negative is refused, not misread.
int readTime(const Stack<vstring>& words, const vstring& line)
{
  int seconds;
  if (words.size() != 2 || !Lib::Int::stringToInt(words[1], seconds) || seconds < 0 ||
      static_cast<int64_t>(seconds) * 1000 > INT_MAX) {
    batchLineError(words[0], line);
  }
  return seconds * 1000;
}

// The folder a path names its file in.
vstring folderOf(const vstring& path)
{
  size_t slash = path.find_last_of('/');
  return slash == vstring::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// A path comparable with other paths to the same file: the real path of its
// folder and its own name. A name in a folder that does not exist stays as
// it is.
vstring comparablePath(const vstring& path)
{
  size_t slash = path.find_last_of('/');
  vstring dir = folderOf(path);
  vstring name = slash == vstring::npos ? path : path.substr(slash + 1);
  char* real = ::realpath(dir.c_str(), nullptr);
  if (!real) {
    return path;
  }
  vstring result(real);
  std::free(real);
  return (result == "/" ? "" : result) + "/" + name;
}

// What tells whether two paths name one file, whichever links, "./" or
// ".." they go through: the device and inode of the file where there is
// one, else the comparable path of where it would be made, through a link
// that points to no file yet (the file reached through it once made).
vstring fileIdentity(const vstring& path)
{
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    return "file " + Lib::Int::toString(static_cast<unsigned long>(st.st_dev)) + ":" +
           Lib::Int::toString(static_cast<unsigned long>(st.st_ino));
  }
  vstring target = path;
  // as many links as the system follows
  for (int links = 0; links < 40; links++) {
    char buffer[PATH_MAX];
    ssize_t length = ::readlink(target.c_str(), buffer, sizeof buffer);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer) {
      break;
    }
    vstring next(buffer, static_cast<size_t>(length));
    target = next[0] == '/' ? next : folderOf(target) + "/" + next;
  }
  return "path " + comparablePath(target);
}

// Why a result could not be written to path, "" when it could: its folder
// must be a folder this process can create a file in, and the path itself
// must not be a folder. Checked before the batch runs, since a slice that
// cannot write its proof loses it and the problem goes on to its timeout.
vstring outputPathProblem(const vstring& path)
{
  vstring dir = folderOf(path);
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) {
    return std::strerror(errno);
  }
  if (!S_ISDIR(st.st_mode)) {
    return std::strerror(ENOTDIR);
  }
  // access() says yes to root for any folder, even one no file can be made
  // in (/sys/kernel): only making one tells. A file without a name first,
  // which a batch killed here cannot leave in the folder; a named one where
  // the file system has none.
  int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
  } else {
    vstring probe = dir + "/.zelmarn-write-check-XXXXXX";
    fd = ::mkstemp(probe.data());
    if (fd < 0) {
      return std::strerror(errno);
    }
    ::close(fd);
    ::unlink(probe.c_str());
  }
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    return std::strerror(EISDIR);
  }
  return CLTBProblem::nodeInTheWay(path);
}

// Whether path names a place in the folder pool or below it, as real paths.
bool below(const vstring& pool, const vstring& path)
{
  char* real = ::realpath(pool.c_str(), nullptr);
  if (!real) {
    return false;
  }
  vstring folder(real);
  std::free(real);
  vstring place = comparablePath(path);
  return place.compare(0, folder.size(), folder) == 0 && place.size() > folder.size() &&
         (place[folder.size()] == '/' || folder == "/");
}

} // namespace

// ---------------------------------------------------------------- stop requests

namespace {

// a result of the run could not be written to its output file
bool s_resultLost = false;

// A stop asked for from outside (SIGTERM, SIGINT), for the driver to act on
// between its waits: the process-wide handlers only warn at the first one.
volatile sig_atomic_t s_stopSignal = 0;
struct sigaction s_systemHandlers[2];
const int STOP_SIGNALS[2] = {SIGTERM, SIGINT};

void onStopSignal(int sig) { s_stopSignal = sig; }

// While the batch process reads its own input (the batch file, the axiom
// files), the elapsed ms at which the batch it reads for ends; in a problem
// process, the problem's end; -1 when none.
int s_readDeadline = -1;

// The batch process, whose end continues its descendants.
pid_t s_batchProcess = 0;

// A read of the batch process blocked on a FIFO or a terminal: a stop
// request ends the run, and the batch's deadline ends the read. A problem
// process's read ends at its deadline; a stop reaches it from the batch.
void watchBlockedRead()
{
  if (getpid() == s_batchProcess) {
    CLTBMode::stopIfAsked(0);
  }
  if (s_readDeadline >= 0 && env.timer->elapsedMilliseconds() >= s_readDeadline) {
    throw Lib::TimeLimitExceededException();
  }
}

// A problem process or slice stopped from outside before it asked for a
// signal at its parent's death would stay stopped once the batch process
// has gone: continued at that end, each makes its request and checks its
// parent, and ends with the others. (A continue changes nothing for one
// whose parent is still there.)
void continueDescendantsAtTheEnd()
{
  if (getpid() == s_batchProcess) {
    Lib::Sys::Multiprocessing::instance()->killDescendants(SIGCONT);
  }
}

} // namespace

std::unique_ptr<Lib::InputFile> CLTBMode::openBatchFile(vstring& batchDirectory)
{
  vstring inputFile = env.options->inputFile();
  size_t slash = inputFile.find_last_of('/');
  batchDirectory = slash == vstring::npos ? vstring(".") : inputFile.substr(0, slash);
  // from the opening on: a FIFO as the batch file may wait for its writer
  catchStopSignals();
  // The slices of a problem process that dies first come to this process,
  // not to init: they stay its descendants, which it ends and waits for
  // before it reads the problem's outcome. (The semaphore keeper has left
  // already: it is no descendant.)
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  if (s_batchProcess == 0) {
    Lib::System::addTerminationHandler(continueDescendantsAtTheEnd);
  }
  s_batchProcess = getpid();
  Lib::InputFile::setBlockedReadWatch(watchBlockedRead);
  std::unique_ptr<Lib::InputFile> in(new Lib::InputFile(inputFile));
  if (!in->isOpen()) {
    throw UserErrorException("Cannot open input file: ", inputFile, ": ", in->openFailure());
  }
  // The schedules keep entries with settings this build lacks: a slice
  // skips those settings with a warning, as the portfolio's slices do,
  // rather than fail.
  env.options->setIgnoreMissing(Options::IgnoreMissing::WARN);
  return in;
}

int CLTBMode::waitForProblemProcess(pid_t child, int killAt, unsigned pollMs,
                                    const std::function<void()>& whileWaiting)
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  int status = -1;
  bool reaped = false;
  // the batch writes nothing while its problem is solved: a reader gone
  // meanwhile ends it
  Lib::System::ReaderWatch watch;
  for (;;) {
    stopIfAsked(child);
    if (whileWaiting) {
      whileWaiting();
    }
    int left = killAt - env.timer->elapsedMilliseconds();
    if (left <= 0) {
      // reaped with its slices below
      status = -1;
      break;
    }
    unsigned wait = static_cast<unsigned>(left) < pollMs ? static_cast<unsigned>(left) : pollMs;
    // only this child: the slices this process adopts end apart
    if (mp->waitForParticularChildTerminationOrTime(child, wait, status) != 0) {
      reaped = true;
      break;
    }
  }
  endProblemProcesses(reaped ? 0 : child, 0, killAt, whileWaiting);
  // a stop asked for while the slices ended
  stopIfAsked(0);
  if (whileWaiting) {
    whileWaiting();
  }
  return status;
}

namespace {

// Sends sig to every process of the problem: all of this process's
// descendants in its session, or, where /proc cannot show them, the problem
// process child alone (unless it is reaped, 0), whose end takes its slices
// along.
void signalProblemProcesses(pid_t child, int sig)
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  if (!mp->killDescendants(sig) && child > 0) {
    mp->killNoCheck(child, sig);
  }
}

} // namespace

void CLTBMode::endProblemProcesses(pid_t child, int signal, int killAt, const std::function<void()>& whileWaiting)
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  if (signal != 0) {
    signalProblemProcesses(child, signal);
  }
  bool killed = false;
  Stack<pid_t> left;
  for (;;) {
    int now = env.timer->elapsedMilliseconds();
    if (s_stopSignal && signal == 0) {
      // a stop request ends the slices as stopIfAsked does
      signal = SIGHUP;
      signalProblemProcesses(child, SIGHUP);
      killAt = killAt < now + 2000 ? killAt : now + 2000;
    }
    if (!killed && now >= killAt) {
      killed = true;
      signalProblemProcesses(child, SIGKILL);
    }
    int status;
    pid_t pid = mp->waitForParticularChildTerminationOrTime(-1, 0, status);
    if (pid > 0) {
      // its pid may be another process's from now on
      child = pid == child ? 0 : child;
      continue;
    }
    // No child left: nor any descendant, since an orphan comes to this
    // process. Children that run may all be of another session (a keeper
    // that a problem process started again); where /proc shows nothing,
    // those left are waited for until a while after SIGKILL.
    if (pid == -1) {
      return;
    }
    if (mp->descendants(left) ? left.isEmpty() : killed && now >= killAt + 1000) {
      return;
    }
    if (whileWaiting) {
      whileWaiting();
    }
    mp->sleep(10);
  }
}

void CLTBMode::catchStopSignals()
{
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 2; i++) {
    sigaction(STOP_SIGNALS[i], &action, &s_systemHandlers[i]);
  }
  // a reader that does not read must not keep the driver from its stop
  Lib::setWriteStopRequest(&s_stopSignal);
}

void CLTBMode::restoreSystemHandlers()
{
  for (int i = 0; i < 2; i++) {
    sigaction(STOP_SIGNALS[i], &s_systemHandlers[i], nullptr);
  }
  // a problem process and its slices end at the driver's SIGHUP, or at
  // their limits, however their reader reads
  Lib::setWriteStopRequest(&Lib::System::s_ending);
  // Ctrl-C reaches the whole process group, this process's slices too: the
  // driver ends them all through SIGHUP, as at a SIGINT sent to it alone,
  // rather than each with a report of its own
  Lib::System::s_shouldIgnoreSIGINT = true;
}

void CLTBMode::stopIfAsked(pid_t child)
{
  if (!s_stopSignal) {
    return;
  }
  if (child > 0) {
    endProblemProcesses(child, SIGHUP, env.timer->elapsedMilliseconds() + 2000);
  }
  // the outputs written so far stay; the run ends as every run ends at
  // such a signal
  int sig = s_stopSignal;
  env.beginOutput();
  env.out() << "Aborted by signal " << Lib::signalToString(sig) << " on " << env.options->inputFile() << std::endl;
  env.endOutput();
  Lib::Sys::Semaphore::releaseAllSemaphores();
  endBatchProcess(sig == SIGINT ? 3 : 2);
}

// ---------------------------------------------------------------- the object

CLTBMode::CLTBMode()
    : _category(Category::OTHER), _problemTimeLimit(-1), _questionAnswering(false), _startTime(0), _firstLine(1),
      _fileLines(nullptr), _theoryIncludes(nullptr), _baseProblem(nullptr), _learnedFormulasMaxCount(0),
      _biasedLearning(false)
{
}

CLTBMode::~CLTBMode()
{
  List<vstring>::destroy(_theoryIncludes);
  delete _baseProblem;
}

Category CLTBMode::categoryOf(const vstring& division)
{
  if (division == "LTB.HH4" || division == "LTB.HL4") {
    return Category::HH4;
  }
  if (division == "LTB.ISA") {
    return Category::ISA;
  }
  if (division == "LTB.HLL" || division == "LTB.HOL") {
    return Category::HLL;
  }
  if (division == "LTB.MZR") {
    return Category::MZR;
  }
  return Category::OTHER;
}

// ---------------------------------------------------------------- line prefixes

namespace {

std::ostream& linePrefix(std::ostream& out)
{
  int elapsed = env.timer ? env.timer->elapsedMilliseconds() : 0;
  return out << "% (" << getpid() << "," << static_cast<float>(elapsed / 100) / 10 << ") ";
}

} // namespace

std::ostream& CLTBMode::lineOutput() { return linePrefix(env.out()); }

std::ostream& CLTBMode::coutLineOutput() { return linePrefix(std::cout); }

// ---------------------------------------------------------------- reading

int CLTBMode::readInput(std::istream& in, bool first, bool quiet)
{
  vstring line;
  Stack<vstring> words;
  // the file's line number of the line last read
  int lineNumber = _firstLine - 1;
  auto next = [&] {
    std::getline(in, line);
    lineNumber++;
  };
  if (first) {
    next();
    words.reset();
    Lib::StringUtils::splitStr(line.c_str(), ' ', words);
    // a key without its word names nothing: the line is malformed
    if (line.find("division.category") == vstring::npos || words.size() < 2 || words[1].empty()) {
      throw UserErrorException("division category not found");
    }
    _category = categoryOf(words[1]);
    if (!quiet) {
      coutLineOutput() << "read category " << words[1] << std::endl;
    }

    next();
    words.reset();
    Lib::StringUtils::splitStr(line.c_str(), ' ', words);
    // both modes accept both keys of the training line
    bool hasKey = line.find("training_data") != vstring::npos || line.find("training_directory") != vstring::npos;
    if (!hasKey || words.size() < 2 || words[1].empty()) {
      throw UserErrorException("training_directory not found");
    }
    _trainingDirectory = words[1];
  }

  next();
  if (line != CONFIG_START) {
    markerError(CONFIG_START, line);
  }

  _problemTimeLimit = -1;
  _questionAnswering = false;
  int batchTimeLimit = -1;
  next();
  if (in.eof() && line != CONFIG_END) {
    markerError(CONFIG_END, line);
  }
  while (line != CONFIG_END) {
    words.reset();
    Lib::StringUtils::splitStr(line.c_str(), ' ', words);
    const vstring& key = words[0];
    if (key == "limit.time.problem.wc") {
      _problemTimeLimit = readTime(words, line);
    } else if (key == "limit.time.overall.wc") {
      batchTimeLimit = readTime(words, line);
    } else if (key == "output.required" || key == "output.desired") {
      if (containsWord(words, "Answer")) {
        _questionAnswering = true;
      }
    } else if (key != "execution.order") {
      throw UserErrorException("unknown batch configuration parameter: \"", line, "\"");
    }
    next();
    if (in.eof() && line != CONFIG_END) {
      markerError(CONFIG_END, line);
    }
  }

  if (_questionAnswering && !quiet) {
    env.options->set("question_answering", "answer_literal");
  }

  next();
  if (line != INCLUDES_START) {
    markerError(INCLUDES_START, line);
  }
  List<vstring>::destroy(_theoryIncludes);
  _theoryIncludes = nullptr;
  for (;;) {
    next();
    if ((!line.empty() && line[0] == '%') || in.eof()) {
      break;
    }
    size_t firstQuote = line.find('\'');
    size_t lastQuote = line.find_last_of('\'');
    if (line.empty() || firstQuote == vstring::npos || firstQuote == lastQuote) {
      throw UserErrorException("Include specification must contain the file name enclosed in the ' characters:\"",
                               line, "\".");
    }
    List<vstring>::push(line.substr(firstQuote + 1, lastQuote - firstQuote - 1), _theoryIncludes);
  }
  if (line != INCLUDES_END) {
    markerError(INCLUDES_END, line);
  }

  next();
  if (line != PROBLEMS_START) {
    markerError(PROBLEMS_START, line);
  }
  for (;;) {
    next();
    if ((!line.empty() && line[0] == '%') || in.eof()) {
      break;
    }
    // exactly two names: a third word would be taken for nothing, and the
    // result written to a file the user never meant
    size_t space = line.find(' ');
    if (space == vstring::npos || space == 0 || space + 1 == line.size() ||
        line.find(' ', space + 1) != vstring::npos) {
      throw UserErrorException("Two file names separated by a single space expected:\"", line, "\". (line ",
                               Lib::Int::toString(lineNumber), ")");
    }
    _problemFiles.push(std::make_pair(line.substr(0, space), line.substr(space + 1)));
  }
  if (line != PROBLEMS_END) {
    markerError(PROBLEMS_END, line);
  }

  if (batchTimeLimit == -1 && _problemTimeLimit == -1) {
    throw UserErrorException("either the problem time limit or the batch time limit must be specified");
  }
  if (batchTimeLimit == -1) {
    return NO_BATCH_DEADLINE;
  }
  if (_problemTimeLimit == -1) {
    _problemTimeLimit = 0;
  }
  // the deadline is an elapsed time and must stay one
  if (static_cast<int64_t>(_startTime) + batchTimeLimit > INT_MAX) {
    batchLineError("limit.time.overall.wc", "limit.time.overall.wc " + Lib::Int::toString(batchTimeLimit / 1000));
  }
  return _startTime + batchTimeLimit;
}

void CLTBMode::boundReadsBy(int deadline)
{
  s_readDeadline = deadline;
  Lib::InputFile::setBlockedReadWatch(watchBlockedRead);
}

int CLTBMode::problemKillTime(int terminationTime, int now, int deadline)
{
  int end = (terminationTime > now ? terminationTime : now) + PROBLEM_GRACE_MS;
  if (deadline == NO_BATCH_DEADLINE) {
    return end;
  }
  int last = (deadline > now ? deadline : now) + BATCH_END_GRACE_MS;
  return end < last ? end : last;
}

bool CLTBMode::loadIncludesBy(int deadline)
{
  struct ReadDeadline {
    explicit ReadDeadline(int at) { s_readDeadline = at; }
    ~ReadDeadline() { s_readDeadline = -1; }
  } scope(deadline);
  try {
    loadIncludes();
  } catch (Lib::TimeLimitExceededException&) {
    env.statistics->phase = Statistics::UNKNOWN_PHASE;
    return false;
  }
  return true;
}

void CLTBMode::loadIncludes()
{
  Lib::TimeCounter counter(Lib::TC_PARSING);
  env.statistics->phase = Statistics::PARSING;

  Kernel::UnitList* units = nullptr;
  for (List<vstring>* l = _theoryIncludes; l; l = l->tail()) {
    vstring path = env.options->includeFileName(l->head());
    Lib::InputFile file(path);
    if (!file.isOpen()) {
      throw UserErrorException("Cannot open included file: ", path, ": ", file.openFailure());
    }
    Parse::TPTP parser(file);
    parser.parse();
    if (parser.containsConjecture()) {
      throw UserErrorException("Axiom file ", path, " contains a conjecture.");
    }
    Kernel::UnitList* fileUnits = parser.units();
    for (Kernel::UnitList* u = fileUnits; u; u = u->tail()) {
      u->head()->inference().markIncluded();
    }
    units = Kernel::UnitList::concat(fileUnits, units);
  }

  Kernel::Problem* problem = new Kernel::Problem(units);
  delete _baseProblem;
  _baseProblem = problem;
  _baseProblem->getProperty();
  env.statistics->phase = Statistics::UNKNOWN_PHASE;
}

BatchLines CLTBMode::lines() const
{
  BatchLines lines;
  lines.firstLine = _firstLine;
  for (List<vstring>* l = _theoryIncludes; l; l = l->tail()) {
    lines.axiomFiles.push(l->head());
  }
  lines.problems = _problemFiles;
  return lines;
}

vstring CLTBMode::problemPath(const vstring& batchDirectory, const vstring& problemFile)
{
  // an absolute name is a path already
  if (!problemFile.empty() && problemFile[0] == '/') {
    return problemFile;
  }
  return batchDirectory + "/" + problemFile;
}

vstring CLTBMode::outputPath(const vstring& outputFile)
{
  const vstring& dir = env.options->ltbDirectory();
  if (dir.empty()) {
    return outputFile;
  }
  size_t slash = outputFile.find_last_of('/');
  return dir + "/" + (slash == vstring::npos ? outputFile : outputFile.substr(slash + 1));
}

void CLTBMode::checkOutputPaths(const vstring& batchDirectory, bool training) const
{
  // What each file read is to this batch, by its identity, as the refusal
  // names it: the first reader found, this batch's own before the others.
  struct Reading {
    vstring what; // "one of its input files", or whose it is
    vstring by;   // ", read by READER as PATH"
  };
  std::map<vstring, Reading> inputs;
  const vstring own = "one of its input files";
  auto input = [&](const vstring& what, const vstring& reader, const vstring& path) {
    inputs.emplace(fileIdentity(path), Reading{what, ", read by " + reader + " as " + path});
  };
  const vstring& batchFile = env.options->inputFile();
  if (!batchFile.empty()) {
    input(own, "the batch", batchFile);
  }
  // The batch process reads its axiom files and their includes beside the
  // batch file; each problem process reads its problem's includes beside
  // the problem, but not the names of the axiom files, read already. Every
  // place looked for counts, not only the file found now: an output written
  // to an earlier one would be read instead.
  Parse::IncludeFinder finder;
  Lib::Set<vstring> none;
  auto batchInputs = [&](const BatchLines& batch, const vstring& what, const vstring& batchReader) {
    for (const auto& pf : batch.problems) {
      vstring path = problemPath(batchDirectory, pf.first);
      input(what, path, path);
    }
    Lib::Set<vstring> axiomNames;
    for (const vstring& name : batch.axiomFiles) {
      axiomNames.insert(name);
      Stack<vstring> candidates = env.options->includeFileCandidates(name, batchFile);
      for (const vstring& candidate : candidates) {
        input(what, batchReader, candidate);
      }
      finder.forEachCandidate(candidates.top(), batchFile, none,
                              [&](const vstring& path) { input(what, batchReader, path); });
    }
    for (const auto& pf : batch.problems) {
      vstring path = problemPath(batchDirectory, pf.first);
      finder.forEachCandidate(path, path, axiomNames, [&](const vstring& include) { input(what, path, include); });
    }
  };
  batchInputs(lines(), own, "the batch");

  // The other batches of the file, earlier and later: an earlier batch's
  // output read by a later one would be read in place of its input, a
  // later batch's output would destroy an earlier one's input or result.
  // (What a batch of the file writes, by identity: its first line.)
  std::map<vstring, int> othersWrite;
  if (_fileLines) {
    for (const BatchLines& batch : *_fileLines) {
      if (batch.firstLine == _firstLine) {
        continue;
      }
      batchInputs(batch, "an input file of the batch begun at line " + Lib::Int::toString(batch.firstLine),
                  "that batch");
      for (const auto& pf : batch.problems) {
        othersWrite.emplace(fileIdentity(outputPath(pf.second)), batch.firstLine);
      }
    }
  }

  // Training reads every file below its folder, and what they include,
  // each batch anew: an output there now would be trained on by a later
  // batch.
  const vstring pool = _trainingDirectory + "/Problems";
  if (training) {
    Stack<vstring> problems;
    Lib::System::readDir(pool, problems);
    for (const vstring& path : problems) {
      input(own, "the training", path);
      finder.forEachCandidate(path, path, none, [&](const vstring& include) { input(own, "the training", include); });
    }
  }

  std::set<vstring> outputs;
  for (const auto& pf : _problemFiles) {
    vstring out = outputPath(pf.second);
    vstring id = fileIdentity(out);
    if (outputs.count(id)) {
      throw UserErrorException("Two problems of the batch write the same output file: ", out);
    }
    auto read = inputs.find(id);
    if (read != inputs.end()) {
      throw UserErrorException("An output file of the batch is ", read->second.what, ": ", out, read->second.by);
    }
    auto written = othersWrite.find(id);
    if (written != othersWrite.end()) {
      throw UserErrorException("Two problems of the batch file write the same output file: ", out,
                               ", one in the batch begun at line ", Lib::Int::toString(written->second));
    }
    if (training && below(pool, out)) {
      throw UserErrorException("An output file of the batch is ", own, ": ", out, ", in the training folder ", pool);
    }
    vstring problem = outputPathProblem(out);
    if (!problem.empty()) {
      throw UserErrorException("Cannot write the output file ", out, ": ", problem);
    }
    outputs.insert(id);
  }
}

// ---------------------------------------------------------------- learning

void CLTBMode::learnFromSolutionFile(const vstring& solutionFile)
{
  Lib::InputFile in(solutionFile);
  if (!in.isOpen()) {
    return;
  }
  std::cout << "Reading solutions " << solutionFile << std::endl;

  // the reader names the units it reads only while axiom names are asked for
  Options& opts = *env.options;
  const bool axiomNames = opts.outputAxiomNames();
  opts.set("output_axiom_names", "on");
  Parse::TPTP::SourceMap sources;
  List<Kernel::Unit*>* units = nullptr;
  {
    Parse::TPTP reader(in);
    reader.setUnitSourceMap(&sources);
    try {
      reader.parse();
      units = reader.units();
    } catch (Lib::Exception& e) {
      std::cout << "Couldn't parse " << solutionFile << std::endl;
      e.cry(std::cout);
    }
  }
  opts.set("output_axiom_names", axiomNames ? "on" : "off");

  for (List<Kernel::Unit*>* l = units; l; l = l->tail()) {
    Kernel::Unit* unit = l->head();
    if (unit->inputType() != Kernel::UnitInputType::AXIOM) {
      continue;
    }
    vstring name;
    Parse::TPTP::SourceRecord* source;
    if (sources.find(unit, source)) {
      if (!source->isFile()) {
        continue;
      }
      name = static_cast<Parse::TPTP::FileSourceRecord*>(source)->nameInFile;
    } else if (!Parse::TPTP::findAxiomName(unit, name)) {
      continue;
    }
    const bool known = _learnedFormulas.contains(name);
    _learnedFormulas.insert(name);
    if (!_biasedLearning) {
      continue;
    }
    unsigned* count;
    if (_learnedFormulasCount.getValuePtr(name, count, 0) || !known) {
      *count = 1;
      continue;
    }
    ++*count;
    if (*count > _learnedFormulasMaxCount) {
      _learnedFormulasMaxCount = *count;
    }
  }
  Parse::TPTP::SourceMap::Iterator records(sources);
  while (records.hasNext()) {
    delete records.next();
  }
}

// ---------------------------------------------------------------- the driver

void CLTBMode::perform()
{
  Options& opts = *env.options;
  if (opts.inputFile().empty()) {
    throw UserErrorException("Input file must be specified for ltb mode");
  }
  // the problem processes make their semaphore sets after the theory is
  // loaded: their keeper is forked now, while this process is small
  Lib::Sys::SemaphoreKeeper::start();
  opts.setTimeLimitInDeciseconds(10000000);
  opts.setOutputMode(Options::Output::SZS);
  opts.setProof(Options::Proof::TPTP);
  opts.setStatistics(Options::Statistics::NONE);

  vstring batchDirectory;
  std::unique_ptr<Lib::InputFile> in = openBatchFile(batchDirectory);
  Category category = Category::OTHER;
  forEachBatch(*in, opts.inputFile(), [&](std::istream& batch, bool first, int firstLine, const BatchFileLines& file) {
    CLTBMode mode;
    mode._category = category;
    mode._firstLine = firstLine;
    mode._fileLines = &file;
    mode.solveBatch(batch, first, batchDirectory);
    category = mode._category;
  });
}

namespace {

// The lines that open and close the sections of a batch, in their order.
const char* const BATCH_MARKERS[] = {CONFIG_START, CONFIG_END, INCLUDES_START, INCLUDES_END, PROBLEMS_START, PROBLEMS_END};

// Whether a line left after the last batch begins another: anything but a
// blank line or a comment, or a section line of a batch.
bool beginsBatch(const vstring& line)
{
  size_t first = line.find_first_not_of(" \t");
  if (first == vstring::npos) {
    return false;
  }
  return line[first] != '%' || line.compare(first, 6, "% SZS ") == 0;
}

} // namespace

void CLTBMode::forEachBatch(std::istream& in, const vstring& fileName, const BatchSolver& solve)
{
  // The whole file first, cut into its batches: the check of a batch's
  // outputs needs what the later batches read before the first runs. (A
  // FIFO as the batch file is so read up to its writer's close before any
  // batch starts; each batch's clock starts with the batch.)
  struct Cut {
    vstring text;
    int firstLine;
  };
  std::vector<Cut> batches;
  int lineNumber = 0;
  int batchStart = 1;
  // the section line the batch read so far waits for next
  size_t awaited = 0;
  bool begun = false;
  vstring line;
  vstring batch;
  while (std::getline(in, line)) {
    lineNumber++;
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    batch += line;
    batch += "\n";
    begun = begun || beginsBatch(line);
    if (awaited < std::size(BATCH_MARKERS) && line == BATCH_MARKERS[awaited]) {
      awaited++;
    }
    if (line != PROBLEMS_END) {
      continue;
    }
    batches.push_back(Cut{batch, batchStart});
    batch.clear();
    batchStart = lineNumber + 1;
    awaited = 0;
    begun = false;
  }
  auto stream = [](const vstring& text) { return std::istringstream(std::string(text.c_str(), text.size())); };

  // What every batch reads and writes, read quietly: a malformed batch up
  // to its fault, a batch cut off up to the end of the file. Either is
  // reported only at its turn, as before, once the batches before it have
  // run; what it names counts against them nonetheless.
  BatchFileLines lines;
  auto readQuietly = [&](const vstring& text, int firstLine, bool first) {
    CLTBMode quiet;
    quiet._firstLine = firstLine;
    std::istringstream batchStream = stream(text);
    try {
      quiet.readInput(batchStream, first, true);
    } catch (UserErrorException&) {
    }
    lines.push_back(quiet.lines());
  };
  for (size_t i = 0; i < batches.size(); i++) {
    readQuietly(batches[i].text, batches[i].firstLine, i == 0);
  }
  if (begun) {
    readQuietly(batch, batchStart, batches.empty());
  }

  for (size_t i = 0; i < batches.size(); i++) {
    std::istringstream batchStream = stream(batches[i].text);
    solve(batchStream, i == 0, batches[i].firstLine, lines);
  }
  if (begun) {
    throw UserErrorException("The batch file ", fileName, " ends at line ", Lib::Int::toString(lineNumber),
                             " inside the batch begun at line ", Lib::Int::toString(batchStart), ": \"",
                             BATCH_MARKERS[awaited], "\" expected");
  }
  if (batches.empty()) {
    throw UserErrorException("The batch file ", fileName, " holds no batch: \"", PROBLEMS_END, "\" not found");
  }
  if (s_resultLost) {
    // the run's exit status says that output could not be written
    Lib::System::noteOutputFailure(0, false);
  }
}

void CLTBMode::boundWritesBy(int deadline)
{
  int left = deadline - env.timer->elapsedMilliseconds();
  Lib::setWriteDeadline(deadline == NO_BATCH_DEADLINE ? -1 : left > 0 ? left : 0);
}

void CLTBMode::solveBatch(std::istream& in, bool first, const vstring& batchDirectory)
{
  _startTime = env.timer->elapsedMilliseconds();
  coutLineOutput() << "Starting Zelmarn on the batch file " << std::endl;

  int deadline = readInput(in, first);
  boundWritesBy(deadline);
  checkOutputPaths(batchDirectory);
  const bool loaded = loadIncludesBy(deadline);

  _biasedLearning = false;
  const bool learning = env.options->ltbLearning() != Options::LTBLearning::OFF;
  if (learning) {
    _learnedFormulasMaxCount = 1;
    _biasedLearning = env.options->ltbLearning() == Options::LTBLearning::BIASED;
    env.beginOutput();
    env.out() << "Training in LTB currently unsupported" << std::endl;
    env.endOutput();
  }

  unsigned total = _problemFiles.size();
  unsigned left = total;
  unsigned solved = 0;
  for (const auto& pf : _problemFiles) {
    stopIfAsked(0);
    vstring path = problemPath(batchDirectory, pf.first);
    vstring out = outputPath(pf.second);

    int now = env.timer->elapsedMilliseconds();
    coutLineOutput() << "time remaining for this batch " << (deadline - now) << std::endl;
    int budget = (deadline - now) / static_cast<int>(left);
    coutLineOutput() << "remaining batch time for this problem " << budget << std::endl;
    if (_problemTimeLimit != 0 && _problemTimeLimit < budget) {
      budget = _problemTimeLimit;
    }
    int terminationTime = now + budget;
    coutLineOutput() << "problem termination time " << terminationTime << std::endl;

    // The problem process keeps its own deadline; one stuck where it cannot
    // (parsing a huge file) is stopped a little later so the batch keeps its
    // limit.
    std::function<void()> body;
    if (loaded) {
      body = [&] {
        restoreSystemHandlers();
        CLTBProblem problem(this, path, out);
        problem.searchForProof(terminationTime, budget, _category);
      };
    }
    bool ownResult = false;
    int status = solveProblem(path, out, terminationTime, problemKillTime(terminationTime, now, deadline), 100, body,
                              nullptr, &ownResult);
    if (batchStatusSolved(status)) {
      solved++;
      if (learning && ownResult) {
        learnFromSolutionFile(out);
      }
    }
    Lib::Timer::syncClock();
    left--;
  }

  env.beginOutput();
  lineOutput() << "Solved " << solved << " out of " << total << std::endl;
  env.endOutput();
}

int CLTBMode::solveProblem(const vstring& path, const vstring& out, int terminationTime, int killAt, unsigned pollMs,
                           const std::function<void()>& body, const std::function<void()>& whileWaiting,
                           bool* ownResult)
{
  env.beginOutput();
  env.out().flush();
  env.out() << "%" << std::endl;
  lineOutput() << "SZS status Started for " << path << std::endl;
  env.out().flush();
  env.endOutput();

  // A file there now is an earlier run's: left, it would pass for this
  // one's. A device, FIFO or socket there is none, and stays (the batch
  // refused it before it ran; one made since is never written either).
  if (CLTBProblem::nodeInTheWay(out).empty() && ::unlink(out.c_str()) != 0 && errno != ENOENT) {
    std::cerr << "Cannot remove the earlier output file " << out << ": " << std::strerror(errno) << std::endl;
  }
  // one that could not be removed is told from a result by its identity
  struct stat earlier;
  const bool earlierLeft = ::stat(out.c_str(), &earlier) == 0;

  int status = STATUS_TIMEOUT;
  // the record of the results the problem's slices write, which the
  // problem process and its slices inherit
  BatchResults::open();
  Lib::ScopeGuard recordScope([] { BatchResults::close(); });
  if (body) {
    pid_t child = forkBatchProblem(body);

    env.beginOutput();
    lineOutput() << "solver pid " << child << std::endl;
    env.endOutput();

    try {
      status = waitForProblemProcess(child, killAt, pollMs, whileWaiting);
    } catch (Lib::SystemFailException& e) {
      std::cerr << "% SystemFailException at batch level" << std::endl;
      e.cry(std::cerr);
      status = -1;
    }
    // a slice killed while it wrote the result through a named temporary
    // file left it; no slice of the problem runs now
    CLTBProblem::removeLeftTemporaries(out);
  }

  // No slice of the problem can write now, so the file tells its outcome:
  // a result a slice put there is whole, even when the problem process died
  // (or was killed) before it could say so. Any other file there is not
  // this problem's: an earlier one that could not be removed, or one
  // another process wrote meanwhile, which the status line replaces.
  struct stat st;
  const bool there = ::stat(out.c_str(), &st) == 0;
  const bool earlierFile = there && earlierLeft && st.st_dev == earlier.st_dev && st.st_ino == earlier.st_ino;
  const bool own = there && BatchResults::ownAt(out);
  if (status != STATUS_WRITE_FAILED && !batchStatusSolved(status) && own) {
    int found = CLTBProblem::resultStatusInFile(out);
    status = batchStatusSolved(found) ? found : status;
  }
  if (ownResult) {
    *ownResult = own && batchStatusSolved(status);
  }
  bool timedOut = env.timer->elapsedMilliseconds() >= terminationTime;
  const char* name = batchStatusName(status, timedOut);
  // A problem without a written result has its status line for its result.
  if (status != STATUS_WRITE_FAILED && !batchStatusSolved(status) && !earlierFile) {
    vstring error;
    if (!CLTBProblem::writeWholeFile(out, vstring("% SZS status ") + name + " for " + path + "\n", error)) {
      std::cerr << "Cannot write the output file " << out << ": " << error << std::endl;
      status = STATUS_WRITE_FAILED;
      name = batchStatusName(status, timedOut);
    }
  }
  if (status == STATUS_WRITE_FAILED) {
    // said on standard error already; the batch goes on and fails at its
    // end (noted now, it would fail every process forked from now on)
    s_resultLost = true;
  }

  env.beginOutput();
  lineOutput() << "SZS status " << name << " for " << path << std::endl;
  env.out().flush();
  env.out() << "%" << std::endl;
  lineOutput() << "% SZS status Ended for " << path << std::endl;
  env.out().flush();
  env.endOutput();
  return status;
}

} // namespace CASC
