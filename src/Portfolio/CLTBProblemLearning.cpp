/*
 * Runs one problem of a learning batch: the problem process forks a child for each strategy of the
 * learned schedule, and each child reports its outcome to the batch through a feedback pipe.
 * searchForProof extends the base problem before the first fork, so the slices inherit it parsed.
 * The semaphore, set up in the constructor, is shared by these processes and guards both the
 * output file and the pipe. The batchRun flag chooses between answering the problem, where a proof
 * is written out and ends the search, and pure training, where proofs are only fed back.
 */
#include "Portfolio/CLTBProblemLearning.hpp"

#include <iostream>

#include "Portfolio/CLTBProblem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/ProvingHelper.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/UIHelper.hpp"

namespace CASC {

using Lib::env;
using Lib::vstring;
using Shell::Options;
using Shell::Statistics;
using Shell::UIHelper;

CLTBProblemLearning::CLTBProblemLearning(CLTBModeLearning* parent, vstring problemFile, vstring outFile)
    : _parent(parent), _problemFile(std::move(problemFile)), _outFile(std::move(outFile)),
      _problem(parent->_batch._baseProblem), _syncSemaphore(BATCH_SEMAPHORE_SLOTS),
      _workers(CLTBProblem::workerCount(Lib::System::getNumberOfCores()))
{
  initBatchSemaphore(_syncSemaphore);
}

// A success and a failure both count as tried. A problem without a record has not been tried with
// any code.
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
  startBatchProblem(*_problem, _problemFile, _parent->_batch._theoryIncludes, false, terminationTime);
  std::cout << "% Learning batch problem: the learned schedule" << std::endl;
  Lib::Set<vstring> tried;
  runSchedule(schedule, tried, terminationTime, batchRun);
  // Reached in training even after proofs, since the waits then do not exit on one; the outcomes
  // have gone through the pipe by then.
  exitOnNoSuccess(terminationTime);
}

// Keeps at most _workers slices running: with 4 workers the fourth fork brings available to 0, and
// the fifth waits until a slice has ended. There must be at least one worker, as the unsigned
// count is lowered before it is tested.
void CLTBProblemLearning::runSchedule(Schedule& schedule, Lib::Set<vstring>& tried, int terminationTime,
                                      bool batchRun)
{
  unsigned available = _workers;
  // whatever ends this process takes the slices it forks along
  killSlicesAtTheEnd(_slices);
  for (unsigned i = 0; i < schedule.size(); i++) {
    const vstring& code = schedule[i];
    unsigned left = schedule.size() - i;
    bool last = left == 1;
    CLTBMode::coutLineOutput() << "Slices left: " << left << std::endl;
    CLTBMode::coutLineOutput() << "Processes available: " << available << std::endl;
    // The whole code is compared, so the same strategy with another time part is a different
    // entry.
    if (tried.contains(code)) {
      if (last) {
        break;
      }
      continue;
    }
    tried.insert(code);
    unsigned budget;
    // No budget left ends the forking only; slices already running are still waited for below.
    if (!CLTBModeLearning::sliceBudget(code, terminationTime - env.timer->elapsedMilliseconds(), budget)) {
      break;
    }

    pid_t child = forkBatchChild("run slice", 1, [&] { runSlice(code, budget, batchRun); });
    _slices.push(child);
    Lib::Timer::syncClock();
    // Shown in seconds, cut to tenths: 12345 ms gives 123, then 12.3.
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
  waitForBatchSlice(_slices, _syncSemaphore, _outFile, terminationTime, exitOnProof);
}

void CLTBProblemLearning::killSlices() { killBatchSlices(_slices); }

void CLTBProblemLearning::exitOnNoSuccess(int terminationTime) { exitBatchProblemOnNoSuccess(terminationTime); }

// ---------------------------------------------------------------- a slice

void CLTBProblemLearning::runSlice(const vstring& code, unsigned milliseconds, bool batchRun)
{
  // Only training skips a known code; a batch run needs the proof itself, so it runs the code
  // again. The skip sends no feedback.
  if (!batchRun && triedBefore(_problemFile, code)) {
    CLTBMode::coutLineOutput() << " GaveUp as tried before (in learning)" << std::endl;
    endBatchProcess(1);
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
  startBatchSlice(options, _problemFile);

  Saturation::ProvingHelper::runZelmarn(*_problem, *env.options);

  // What is left is bounded output and the feedback record: neither the
  // time limit nor the problem process's end may cut it.
  Lib::Timer::s_timeLimitEnforcement = false;
  // 0 stands for a refutation here and in the feedback; any other termination reason is 1.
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
    // another slice's proof already written counts as this one's
    if (writeBatchResultOnce(_syncSemaphore, _outFile, text, status) == BatchResultWrite::FAILED) {
      status = STATUS_WRITE_FAILED;
    }
  } else {
    status = foundBatchStatus();
  }
  sendFeedback(result);
  // A negative status means no result was found; it must become 1, as an exit status keeps only
  // its low 8 bits and -1 would arrive as 255.
  endBatchProcess(status < 0 ? 1 : status);
}

CLTBProblemLearning::ScopedSyncPipe::ScopedSyncPipe(Lib::Sys::SyncPipe& pipe) : _pipe(pipe)
{
  std::cout << "getting pipe" << std::endl;
  _pipe.acquireWrite();
  std::cout << "got pipe" << std::endl;
}

CLTBProblemLearning::ScopedSyncPipe::~ScopedSyncPipe()
{
  std::cout << "release pipe" << std::endl;
  _pipe.releaseWrite();
}

void CLTBProblemLearning::sendFeedback(int result)
{
  const vstring& code = env.options->testId();
  env.beginOutput();
  CLTBMode::lineOutput() << "sending feedback" << std::endl;
  env.endOutput();
  bool sent = false;
  // The same slot guards the output file, so this must not be called with the lock held. The
  // returned signal mask goes back to unlock on both ways out.
  sigset_t before = _syncSemaphore.lock(BATCH_SYNC_LOCK);
  try {
    // The guard lives inside the try block, so the pipe is released before the semaphore, also
    // when send throws.
    ScopedSyncPipe guard(_parent->_pipe->pipe());
    // the whole record in one write, so that a slice killed now leaves all
    // of it or nothing
    sent = _parent->_pipe->send(code, _problemFile, result == 0);
    if (sent) {
      env.beginOutput();
      CLTBMode::lineOutput() << "sent " << code << std::endl;
      CLTBMode::lineOutput() << "sent " << _problemFile << std::endl;
      CLTBMode::lineOutput() << "sent " << result << std::endl;
      env.endOutput();
    } else {
      std::cerr << "% feedback not sent for " << code << std::endl;
    }
  } catch (...) {
    _syncSemaphore.unlock(BATCH_SYNC_LOCK, before);
    throw;
  }
  _syncSemaphore.unlock(BATCH_SYNC_LOCK, before);
  if (sent) {
    env.beginOutput();
    CLTBMode::lineOutput() << "sent" << std::endl;
    env.endOutput();
  }
}

} // namespace CASC
