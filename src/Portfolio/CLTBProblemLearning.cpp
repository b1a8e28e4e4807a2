#include "Portfolio/CLTBProblemLearning.hpp"

#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <new>

#include "Kernel/Problem.hpp"
#include "Parsing/TPTP.hpp"
#include "Portfolio/CLTBProblem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/ProvingHelper.hpp"
#include "Shell/Normalisation.hpp"
#include "Shell/Options.hpp"
#include "Shell/Property.hpp"
#include "Shell/Statistics.hpp"
#include "Shell/UIHelper.hpp"

namespace CASC {

using Lib::env;
using Lib::vstring;
using Shell::Options;
using Shell::Statistics;
using Shell::UIHelper;

namespace {

constexpr int SYNC_LOCK = 0;
constexpr int WRITTEN_FLAG = 1;

constexpr int NORMALISATION_ATOM_BOUND = 1000000;

// how long past its deadline a slice may take to end by its own time limit
constexpr int SLICE_GRACE_MS = 300;

[[noreturn]] void endProcess(int status)
{
  std::cout.flush();
  std::cerr.flush();
  Lib::System::terminateImmediately(status);
}

} // namespace

CLTBProblemLearning::CLTBProblemLearning(CLTBModeLearning* parent, vstring problemFile, vstring outFile)
    : _parent(parent), _problemFile(std::move(problemFile)), _outFile(std::move(outFile)),
      _problem(parent->_batch._baseProblem), _syncSemaphore(2),
      _workers(CLTBProblem::workerCount(Lib::System::getNumberOfCores()))
{
  _syncSemaphore.set(SYNC_LOCK, 1);
  _syncSemaphore.set(WRITTEN_FLAG, 0);
}

bool CLTBProblemLearning::triedBefore(const vstring& problem, const vstring& code)
{
  ProbRecord* record;
  if (!CLTBModeLearning::probRecords().find(problem, record)) {
    return false;
  }
  return record->succeeded.contains(code) || record->failed.contains(code);
}

// ---------------------------------------------------------------- the problem process

void CLTBProblemLearning::searchForProof(int terminationTime, int, Schedule& schedule, bool batchRun)
{
  Lib::System::registerForSIGHUPOnParentDeath();
  UIHelper::portfolioParent = true;
  Lib::TimeCounter::reinitialize();

  Options& opts = *env.options;
  opts.setInputFile(_problemFile);
  {
    Lib::TimeCounter counter(Lib::TC_PARSING);
    env.statistics->phase = Statistics::PARSING;
    std::ifstream file(_problemFile.c_str());
    struct stat st;
    if (file.fail() || ::stat(_problemFile.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
      throw Lib::UserErrorException("Cannot open problem file: ", _problemFile);
    }
    Parse::TPTP parser(file);
    for (Lib::List<vstring>* l = _parent->_batch._theoryIncludes; l; l = l->tail()) {
      parser.addForbiddenInclude(l->head());
    }
    parser.parse();
    UIHelper::s_haveConjecture = parser.containsConjecture();
    _problem->addUnits(parser.units());
  }

  Shell::Property* property = _problem->getProperty();
  if (property->atomCount() <= NORMALISATION_ATOM_BOUND) {
    Lib::TimeCounter counter(Lib::TC_PREPROCESSING);
    env.statistics->phase = Statistics::NORMALIZATION;
    Shell::Normalisation().normalise(*_problem);
  }

  // this process watches its deadline itself; each slice enforces its own
  Lib::Timer::s_timeLimitEnforcement = false;
  env.statistics->phase = Statistics::UNKNOWN_PHASE;

  std::cout << "% Learning batch problem: the learned schedule" << std::endl;
  Lib::Set<vstring> tried;
  runSchedule(schedule, tried, terminationTime, batchRun);
  exitOnNoSuccess(terminationTime);
}

void CLTBProblemLearning::runSchedule(Schedule& schedule, Lib::Set<vstring>& tried, int terminationTime,
                                      bool batchRun)
{
  unsigned available = _workers;
  for (unsigned i = 0; i < schedule.size(); i++) {
    const vstring& code = schedule[i];
    unsigned left = schedule.size() - i;
    bool last = left == 1;
    CLTBMode::coutLineOutput() << "Slices left: " << left << std::endl;
    CLTBMode::coutLineOutput() << "Processes available: " << available << std::endl;
    if (tried.contains(code)) {
      if (last) {
        break;
      }
      continue;
    }
    tried.insert(code);
    unsigned budget;
    if (!CLTBModeLearning::sliceBudget(code, terminationTime - env.timer->elapsedMilliseconds(), budget)) {
      break;
    }

    pid_t child = Lib::Sys::Multiprocessing::instance()->fork();
    if (child == 0) {
      try {
        runSlice(code, budget, batchRun);
      } catch (Lib::Exception& e) {
        std::cerr << "% Exception at run slice level" << std::endl;
        e.cry(std::cerr);
      } catch (std::bad_alloc&) {
        std::cerr << "% Exception at run slice level" << std::endl << "Insufficient system memory" << std::endl;
      }
      endProcess(1);
    }
    _slices.push(child);
    Lib::Timer::syncClock();
    CLTBMode::coutLineOutput() << "slice pid " << child << " slice: " << code
                               << " time: " << static_cast<float>(budget / 100) / 10 << std::endl;
    available--;
    if (available == 0) {
      CLTBMode::coutLineOutput() << "No processes available: " << std::endl;
      waitForChildAndExitWhenProofFound(terminationTime, batchRun);
      available++;
    }
  }
  while (_slices.isNonEmpty()) {
    waitForChildAndExitWhenProofFound(terminationTime, batchRun);
    Lib::Timer::syncClock();
  }
}

void CLTBProblemLearning::waitForChildAndExitWhenProofFound(int terminationTime, bool exitOnProof)
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  int status;
  int now = env.timer->elapsedMilliseconds();
  int waitEnd = terminationTime + SLICE_GRACE_MS;
  pid_t pid = mp->waitForChildTerminationOrTime(static_cast<unsigned>(waitEnd > now ? waitEnd - now : 0), status);
  if (pid == 0) {
    // a slice past its limit must not hold up the batch
    killSlices();
    exitOnNoSuccess(terminationTime);
  }
  _slices.remove(pid);
  if (batchStatusSolved(status)) {
    CLTBMode::coutLineOutput() << "terminated slice pid " << pid << " (success)" << std::endl;
    std::cout.flush();
    if (exitOnProof) {
      killSlices();
      endProcess(status);
    }
    return;
  }
  CLTBMode::coutLineOutput() << "terminated slice pid " << pid << " (fail)" << std::endl;
  std::cout.flush();
}

void CLTBProblemLearning::killSlices()
{
  Lib::Sys::Multiprocessing* mp = Lib::Sys::Multiprocessing::instance();
  for (pid_t pid : _slices) {
    mp->killNoCheck(pid, SIGKILL);
  }
  while (_slices.isNonEmpty()) {
    int status;
    mp->waitForParticularChildTermination(_slices.pop(), status);
  }
}

void CLTBProblemLearning::exitOnNoSuccess(int terminationTime)
{
  int elapsed = env.timer->elapsedMilliseconds();
  bool timedOut = elapsed >= terminationTime - 100;
  env.beginOutput();
  CLTBMode::lineOutput() << "Proof not found in time " << Lib::Timer::msToSecondsString(elapsed) << std::endl;
  CLTBMode::lineOutput() << "SZS status " << (timedOut ? "Timeout" : "GaveUp") << " for "
                         << env.options->problemName() << std::endl;
  env.endOutput();
  CLTBMode::coutLineOutput() << "problem proof search terminated (fail)" << std::endl;
  endProcess(timedOut ? STATUS_TIMEOUT : STATUS_GAVE_UP);
}

// ---------------------------------------------------------------- a slice

void CLTBProblemLearning::runSlice(const vstring& code, unsigned milliseconds, bool batchRun)
{
  if (!batchRun && triedBefore(_problemFile, code)) {
    CLTBMode::coutLineOutput() << " GaveUp as tried before (in learning)" << std::endl;
    endProcess(1);
  }
  Options& options = *env.options;
  options.readFromEncodedOptions(code);
  options.setTimeLimitInDeciseconds(static_cast<int>(milliseconds / 100));
  if (options.simulatedTimeLimit() != 0) {
    options.setSimulatedTimeLimit(CLTBModeLearning::scaledSimulatedTimeLimit(options.simulatedTimeLimit()));
  }
  runSlice(options, batchRun);
}

void CLTBProblemLearning::runSlice(Options& options, bool batchRun)
{
  Lib::System::registerForSIGHUPOnParentDeath();
  UIHelper::portfolioParent = false;
  Lib::Timer::syncClock();
  env.timer->reset();
  env.timer->start();
  Lib::TimeCounter::reinitialize();
  Lib::Timer::s_timeLimitEnforcement = true;

  options.setNormalize(false);
  options.setForcedOptionValues();
  options.checkGlobalOptionConstraints();
  options.setProblemName(_problemFile);

  env.beginOutput();
  CLTBMode::lineOutput() << env.options->testId() << " on " << env.options->problemName() << std::endl;
  env.endOutput();

  Saturation::ProvingHelper::runZelmarn(*_problem, *env.options);

  // What is left is bounded output and the feedback record: neither the
  // time limit nor the problem process's end may cut it.
  Lib::Timer::s_timeLimitEnforcement = false;
  int result = env.statistics->terminationReason == Statistics::REFUTATION ? 0 : 1;
  env.beginOutput();
  CLTBMode::lineOutput() << "result " << result << std::endl;
  env.endOutput();
  Lib::System::s_shouldIgnoreSIGHUP = true;

  int status = 1;
  if (result == 1) {
    env.beginOutput();
    UIHelper::outputResult(env.out());
    env.endOutput();
  } else if (batchRun) {
    env.beginOutput();
    CLTBMode::lineOutput() << "printing" << std::endl;
    env.endOutput();
    Lib::vostringstream text;
    UIHelper::outputResult(text);
    // the status may be known only once the proof has been printed
    status = foundBatchStatus();
    _syncSemaphore.dec(SYNC_LOCK);
    vstring error;
    bool written = _syncSemaphore.get(WRITTEN_FLAG) != 0;
    if (!written) {
      written = CLTBProblem::writeWholeFile(_outFile, vstring(text.str().c_str(), text.str().size()), error);
      if (written) {
        _syncSemaphore.set(WRITTEN_FLAG, 1);
      }
    }
    _syncSemaphore.inc(SYNC_LOCK);
    if (!written) {
      std::cerr << "Cannot write the output file " << _outFile << ": " << error << std::endl;
      status = 1;
    }
  } else {
    status = foundBatchStatus();
  }
  sendFeedback(result);
  endProcess(status < 0 ? 1 : status);
}

void CLTBProblemLearning::sendFeedback(int result)
{
  const vstring& code = env.options->testId();
  env.beginOutput();
  CLTBMode::lineOutput() << "sending feedback" << std::endl;
  env.endOutput();
  _syncSemaphore.dec(SYNC_LOCK);
  std::cout << "getting pipe" << std::endl;
  // the record goes out in one atomic write, so the pipe needs no lock of
  // its own: holding it is holding this process's turn
  std::cout << "got pipe" << std::endl;
  bool sent = _parent->_pipe->send(code, _problemFile, result == 0);
  if (sent) {
    env.beginOutput();
    CLTBMode::lineOutput() << "sent " << code << std::endl;
    CLTBMode::lineOutput() << "sent " << _problemFile << std::endl;
    CLTBMode::lineOutput() << "sent " << result << std::endl;
    env.endOutput();
  } else {
    std::cerr << "% feedback not sent for " << code << std::endl;
  }
  std::cout << "release pipe" << std::endl;
  _syncSemaphore.inc(SYNC_LOCK);
  if (sent) {
    env.beginOutput();
    CLTBMode::lineOutput() << "sent" << std::endl;
    env.endOutput();
  }
}

} // namespace CASC
