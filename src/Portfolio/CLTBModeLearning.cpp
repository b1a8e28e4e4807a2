/*
 * Runs large-theory batches while learning the order in which strategy codes should be tried. For
 * a batch, the driver fills a schedule, trains on a pool of problems, then solves the batch's
 * problems one after another and spends time they leave over on more training. Solving and
 * training run in child processes whose results return as feedback records through a pipe. A
 * training pass ends by entering these records into process-wide maps and reordering the schedule
 * from them. The maps outlive a batch, so later batches build on earlier results, while the pipe,
 * the schedule and the problem lists belong to the object made for one batch.
 */
#include "Portfolio/CLTBModeLearning.hpp"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "Portfolio/CLTBMode.hpp"
#include "Portfolio/CLTBProblem.hpp"
#include "Portfolio/CLTBProblemLearning.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/SemaphoreKeeper.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"

namespace CASC {

using Lib::env;
using Lib::Stack;
using Lib::vstring;
using Shell::Options;

// Maps a problem's path to the codes that proved it and those that did not. The map is built on
// first use and shared by all batches of the process; it holds pointers, so a record found once
// can be changed in place.
CLTBModeLearning::ProbRecords& CLTBModeLearning::probRecords()
{
  static ProbRecords s_records;
  return s_records;
}

// The reverse view of the records: for a code, the problems it proved, in order of arrival. A code
// without a proof has no entry, so a lookup that fails means no wins.
CLTBModeLearning::StratWins& CLTBModeLearning::stratWins()
{
  // This call makes the records map complete its construction before s_wins. Function-local
  // statics are destroyed in reverse order, so the wins go first at exit and the records are still
  // there until then.
  probRecords();
  static StratWins s_wins;
  return s_wins;
}

// Enters one result into both maps. A result proves the problem only when it is a number equal to
// zero: "0" counts as a proof, while "1", "-0" and an empty string count as failures. The two maps
// must be filled together, because computeScores goes from a code's wins back to the problem's
// record.
void CLTBModeLearning::recordFeedback(const vstring& code, const vstring& problem, const vstring& result)
{
  // only digits make an unsigned number: "-0" or "+0" is no proof
  unsigned value;
  bool digits = !result.empty() && result.find_first_not_of("0123456789") == vstring::npos;
  // value has no start value; the && chain lets it be read only after the conversion succeeded.
  bool proved = digits && Lib::Int::stringToUnsignedInt(result, value) && value == 0;
  ProbRecord* record;
  if (!probRecords().find(problem, record)) {
    record = new ProbRecord();
    probRecords().insert(problem, record);
  }
  // A failure is kept in the record alone. It still matters for the scores: it raises the weight
  // of the problem and bars the code from gaining anything on it.
  if (!proved) {
    record->failed.insert(code);
    return;
  }
  record->succeeded.insert(code);
  Stack<vstring>* wins;
  if (!stratWins().find(code, wins)) {
    wins = new Stack<vstring>();
    stratWins().insert(code, wins);
  }
  wins->push(problem);
}

// Puts the schedule into a random order by drawing codes without replacement until none is left.
// It keeps the same set of codes and changes only their places; the sequence comes from the
// process's std::rand state.
void CLTBModeLearning::reshuffle(Schedule& schedule)
{
  Stack<vstring> drawn;
  while (schedule.isNonEmpty()) {
    size_t i = static_cast<size_t>(std::rand()) % schedule.size();
    // A copy, not a reference: the next line takes this very element out of the schedule, and the
    // text is still needed for the push.
    vstring code = schedule[i];
    schedule.remove(code);
    drawn.push(code);
  }
  while (drawn.isNonEmpty()) {
    schedule.push(drawn.pop());
  }
}

namespace {

// What a record gives a code: nothing when the code failed on it, 1 when it
// solved it, the record's weight when it was not tried there.
bool contribution(const ProbRecord& record, const vstring& code, float& amount)
{
  // Failure is tested first, so a code that both failed and succeeded on a problem in different
  // runs gets nothing for it. amount is left unset then, and callers must look at the return value
  // before using it.
  if (record.failed.contains(code)) {
    return false;
  }
  // The weight is at least 1, so an untried code is credited at least as much as one that solved
  // the problem. This favours codes not yet tried over those known to fail. The weight must have
  // been set by computeScores before this is called.
  amount = record.succeeded.contains(code) ? 1.0f : record.weight;
  return true;
}

void printRank(unsigned rank, const vstring& code, float score)
{
  CLTBMode::coutLineOutput() << rank << ":" << code << " (" << static_cast<double>(score) << ")" << std::endl;
}

} // namespace

// Orders the schedule greedily by what the records say. The first pass sums each code's
// contributions; then the best code is placed, its solved problems are taken out of the others'
// scores, and the next best is chosen. Example with all codes tried everywhere: A solves p1 and
// p2, B solves p1, C solves p3. The scores start as A 2, B 1, C 1; once A is placed, B drops to 0,
// so C comes second and B last.
void CLTBModeLearning::computeScores(Schedule& schedule)
{
  CLTBMode::coutLineOutput() << "computing scores" << std::endl;
  // The code below takes schedule[0] as its first candidate, which an empty schedule does not
  // have.
  if (schedule.isEmpty()) {
    return;
  }
  // Each code of the schedule gets an entry here, so the later get calls find one even for a code
  // without any feedback.
  Lib::DHMap<vstring, float> scores;
  for (const vstring& code : schedule) {
    scores.set(code, 0.0f);
  }

  // Without a positive score this first element stays the best, so a run without any proofs still
  // yields a complete order.
  vstring best = schedule[0];
  float bestScore = 0;
  ProbRecords::Iterator records(probRecords());
  while (records.hasNext()) {
    ProbRecord* record = records.next();
    // A problem nobody solved says nothing about which code is better, and the division below
    // would have zero as its divisor.
    if (record->succeeded.size() == 0) {
      continue;
    }
    // Tries per success, a measure of how hard the problem is: 1 success and 3 failures give 4,
    // while 4 successes and no failure give 1. It is computed anew in each call because feedback
    // may have joined the record since.
    record->weight = static_cast<float>(record->succeeded.size() + record->failed.size()) /
                     static_cast<float>(record->succeeded.size());
    // The index is compared before it is lowered, so the loop handles index 0 and ends without the
    // unsigned value wrapping into the body.
    for (size_t i = schedule.size(); i-- > 0;) {
      const vstring& code = schedule[i];
      float amount;
      if (!contribution(*record, code, amount)) {
        continue;
      }
      float& score = scores.get(code);
      score += amount;
      // A running maximum is enough in this pass because contributions are positive and scores
      // only grow. The strict comparison keeps the first code to reach a score when another one
      // ties with it.
      if (score > bestScore) {
        best = code;
        bestScore = score;
      }
    }
  }

  Stack<vstring> order;
  schedule.remove(best);
  order.push(best);
  printRank(1, best, bestScore);

  // Each round first discounts what the code placed last has solved, then picks the next. Scores
  // can fall here, so the maximum has to be searched afresh in every round.
  for (unsigned rank = 2; schedule.isNonEmpty(); rank++) {
    Stack<vstring>* wins;
    if (stratWins().find(order.top(), wins)) {
      // These wins may stem from earlier training passes or earlier batches, since the map is
      // process-wide.
      for (size_t w = wins->size(); w-- > 0;) {
        ProbRecord* record;
        // Guards contribution: a record without successes was skipped in the first pass, so its
        // weight would not be up to date.
        if (!probRecords().find((*wins)[w], record) || record->succeeded.size() == 0) {
          continue;
        }
        for (size_t i = schedule.size(); i-- > 0;) {
          float amount;
          // The sets and the weight have not changed since the first pass, so this takes away
          // exactly the amount that was added there for the same problem and code.
          if (contribution(*record, schedule[i], amount)) {
            scores.get(schedule[i]) -= amount;
          }
        }
      }
    }
    // The fallback when no remaining code has a score above 0: codes then go in from the top of
    // the schedule, and the rank line shows 0 even if the stored score is lower.
    vstring next = schedule.top();
    float nextScore = 0;
    for (size_t i = schedule.size(); i-- > 0;) {
      float score = scores.get(schedule[i]);
      if (score > nextScore) {
        next = schedule[i];
        nextScore = score;
      }
    }
    schedule.remove(next);
    order.push(next);
    printRank(rank, next, nextScore);
  }

  // The schedule was emptied while the codes were placed; it now gets the same codes back, with
  // the best pushed first.
  for (const vstring& code : order) {
    schedule.push(code);
  }
}

// ---------------------------------------------------------------- time

bool CLTBModeLearning::sliceBudget(const vstring& code, int timeLeft, unsigned& budget)
{
  // The number after the last underscore of a code is its time in deciseconds. The last one must
  // be taken, since codes contain further underscores, as in
  // "dis+11_3_av=off:nwc=1.5:sos=all:updr=off_60". A code without any underscore keeps t at 0 and
  // gets about 230 ms.
  size_t split = code.find_last_of('_');
  unsigned t = 0;
  if (split != vstring::npos) {
    Lib::Int::stringToUnsignedInt(code.substr(split + 1), t);
  }
  // Adds 1 decisecond, and another while the sum is below 10, so that short slices gain relatively
  // more. A time of 5 becomes 7, 8 becomes 10, 9 becomes 10 and 60 becomes 61. The addition is
  // done in double, so a huge t cannot wrap.
  double ds = static_cast<double>(t) + 1;
  if (ds < 10) {
    ds++;
  }
  // Converts deciseconds to milliseconds with 15 percent on top: 61 gives about 7015 ms.
  double ms = ds * 100 * 1.15;
  long long whole = static_cast<long long>(ms);
  // A slice never gets more than the time left. This may make the value negative when the deadline
  // has passed, which the next test turns into a refusal.
  if (timeLeft < whole) {
    whole = timeLeft;
  }
  // Less than a tenth of a second is not worth a slice. budget stays untouched then, so callers
  // may use it only after a true result.
  if (whole < 100) {
    return false;
  }
  budget = static_cast<unsigned>(whole);
  return true;
}

// Stretches a simulated limit by the factor sliceBudget applies to a slice, staying in
// deciseconds: 300 becomes 345. Fractions are cut off.
int CLTBModeLearning::scaledSimulatedTimeLimit(int deciseconds)
{
  return static_cast<int>(static_cast<double>(deciseconds) * 1.15);
}

// One problem's equal share of the batch's remaining time, after the surplus reserved for training
// is held back. With 60000 ms left, 5 problems and a surplus of 10000 ms the share is 10000 ms; a
// problem limit of 4000 lowers it to 4000, and a limit of 0 means no cap. left counts the current
// problem too and must not be 0.
int CLTBModeLearning::problemBudget(int batchLeft, unsigned left, int surplus, int problemTimeLimit)
{
  // A negative surplus is a debt from training whose time has already passed, so it is already
  // missing from batchLeft and must not change the share again. The subtraction is done in long
  // long because it could leave the range of int.
  long long share = (static_cast<long long>(batchLeft) - (surplus > 0 ? surplus : 0)) / static_cast<long long>(left);
  if (problemTimeLimit != 0 && problemTimeLimit < share) {
    share = problemTimeLimit;
  }
  // Only the lower end needs a bound: the share cannot exceed batchLeft, which is an int.
  return static_cast<int>(share < INT_MIN ? INT_MIN : share);
}

// The smaller of the time wished for and the time left in the batch, so training cannot plan past
// the batch's end. time is wide because the caller passes a doubled limit; a negative input gives
// a negative budget.
int CLTBModeLearning::trainingBudget(long long time, int batchLeft)
{
  long long budget = time < batchLeft ? time : batchLeft;
  return static_cast<int>(budget < INT_MIN ? INT_MIN : budget);
}

// Trains on one problem after another until the pool gives out or too little time remains for a
// full one. The time is tested after a problem, not before, so a pass with a budget of 0 or less
// still trains one problem if poolLeft allows it. trainNext returns the milliseconds it took; left
// receives what remains, which is negative after an overrun.
unsigned CLTBModeLearning::trainingPass(int time, const std::function<bool()>& poolLeft,
                                        const std::function<int()>& trainNext, int& left)
{
  unsigned trained = 0;
  long long remaining = time;
  while (poolLeft()) {
    remaining -= trainNext();
    trained++;
    if (remaining < TRAINING_PROBLEM_MS) {
      break;
    }
  }
  left = remaining < INT_MIN ? INT_MIN : static_cast<int>(remaining);
  return trained;
}

// ---------------------------------------------------------------- the driver

CLTBModeLearning::CLTBModeLearning() : _pipe(new FeedbackPipe()) {}

// The pipe belongs to this object, so a batch's pipe ends with the batch.
CLTBModeLearning::~CLTBModeLearning() { delete _pipe; }

// Sets up the process once, then gives each batch of the file an object of its own. What passes
// from one batch to the next is the training directory and the process-wide feedback maps.
void CLTBModeLearning::perform()
{
  Options& opts = *env.options;
  if (opts.inputFile().empty()) {
    throw Lib::UserErrorException("Input file must be specified for ltb mode");
  }
  // the problem processes make their semaphore sets after the theory is
  // loaded: their keeper is forked now, while this process is small
  Lib::Sys::SemaphoreKeeper::start();
  // 10000000 deciseconds are 1000000 seconds, far beyond a usual run, so that the batch's own
  // deadlines and not this limit end the work.
  opts.setTimeLimitInDeciseconds(10000000);
  opts.setProof(Options::Proof::TPTP);
  opts.setStatistics(Options::Statistics::NONE);

  vstring batchDirectory;
  std::unique_ptr<Lib::InputFile> in = CLTBMode::openBatchFile(batchDirectory);
  vstring trainingDirectory;
  CLTBMode::forEachBatch(*in, opts.inputFile(), [&](std::istream& batch, bool first, int firstLine,
                                                    const BatchFileLines& file) {
    // a new pipe and count for every batch: records of an earlier batch are
    // never read
    CLTBModeLearning mode;
    // These fields must be set before solveBatch, which reads the batch and checks the output
    // paths with them. file is only borrowed for the duration of this call.
    mode._batch._trainingDirectory = trainingDirectory;
    mode._batch._firstLine = firstLine;
    mode._batch._fileLines = &file;
    mode.solveBatch(batch, first, batchDirectory);
    // Hands the directory on, so the next batch starts with the value this one ended with.
    trainingDirectory = mode._batch._trainingDirectory;
  });
}

// Takes one batch from its lines to its summary. The order matters: reading yields the deadline
// and the file names, the path check must pass before anything is solved, and startup training
// orders the schedule before the first problem uses it.
void CLTBModeLearning::solveBatch(std::istream& in, bool first, const vstring& batchDirectory)
{
  fillSchedule(_schedule);
  _batch._startTime = env.timer->elapsedMilliseconds();
  CLTBMode::coutLineOutput() << "Starting Zelmarn on the batch file " << std::endl;

  int deadline = _batch.readInput(in, first);
  CLTBMode::boundWritesBy(deadline);
  // The second argument brings the training problems into the check, since this mode reads them as
  // well.
  _batch.checkOutputPaths(batchDirectory, true);
  // False means the deadline came while the theory was being read. The loop below still visits
  // each problem, but without a body, so each is reported as a Timeout.
  const bool loaded = _batch.loadIncludesBy(deadline);

  CLTBMode::coutLineOutput() << "Performing startup training " << std::endl;
  vstring pool = _batch._trainingDirectory + "/Problems";
  CLTBMode::coutLineOutput() << "Loading problems from " << pool << std::endl;
  Lib::System::readDir(pool, _trainingProblems);

  // Startup training runs between t0 and t1, and its length is charged to the surplus below. With
  // a problem limit of 0 its budget is 0, which still lets one problem be trained on.
  int t0 = env.timer->elapsedMilliseconds();
  // twice the problem limit, but never past the batch's end
  doTraining(trainingBudget(2LL * _batch._problemTimeLimit, deadline - t0), true, deadline);
  int t1 = env.timer->elapsedMilliseconds();
  CLTBMode::coutLineOutput() << "training took " << (t1 - t0) << std::endl;
  // Deliberately zero or negative: startup training that took 20000 ms gives -20000. Problems have
  // to finish early by that much before the surplus can pay for more training.
  int surplus = t0 - t1;

  unsigned total = _batch._problemFiles.size();
  unsigned left = total;
  unsigned solved = 0;
  for (const auto& pf : _batch._problemFiles) {
    // No child exists between two problems, hence the 0.
    CLTBMode::stopIfAsked(0);
    vstring path = CLTBMode::problemPath(batchDirectory, pf.first);
    vstring out = CLTBMode::outputPath(pf.second);
    // Remembered for training: the path joins the pool when the walk over it next restarts.
    _batchProblemPaths.push(path);

    int now = env.timer->elapsedMilliseconds();
    CLTBMode::coutLineOutput() << "time remaining for this batch " << (deadline - now) << std::endl;
    // This first share ignores the problem limit and serves the log line only; the budget in force
    // is computed again below with the limit applied.
    int budget = problemBudget(deadline - now, left, surplus, 0);
    CLTBMode::coutLineOutput() << "remaining batch time for this problem " << budget << std::endl;
    budget = problemBudget(deadline - now, left, surplus, _batch._problemTimeLimit);
    // Deadlines here are points in elapsed milliseconds, not durations: a problem started at 5000
    // with a budget of 3000 ends at 8000.
    int terminationTime = now + budget;
    CLTBMode::coutLineOutput() << "problem termination time " << terminationTime << std::endl;

    // the problem process keeps its own deadline; one stuck where it
    // cannot is stopped a little later so the batch keeps its limit
    std::function<void()> body;
    // The body runs in the forked child. It captures by reference, which is sound because
    // solveProblem uses it within this iteration, while path, out and budget still exist.
    if (loaded) {
      body = [&] {
        CLTBMode::restoreSystemHandlers();
        CLTBProblemLearning problem(this, path, out);
        problem.searchForProof(terminationTime, budget, _schedule, true);
      };
    }
    // The callback collects feedback while the child runs, not just afterwards, since a pipe has
    // only limited room for results nobody reads. The records stay in _arrived until the next
    // training pass enters them.
    int status = CLTBMode::solveProblem(path, out, terminationTime,
                                        CLTBMode::problemKillTime(terminationTime, now, deadline), FEEDBACK_POLL_MS,
                                        body, [this] { _pipe->collect(_arrived); });
    if (batchStatusSolved(status)) {
      solved++;
    }

    Lib::Timer::syncClock();
    // Lowered only after the problem is done, so the last problem is computed with a divisor of 1
    // and receives all the time not reserved.
    left--;

    int t2 = env.timer->elapsedMilliseconds();
    // t2 - now covers the whole handling of the problem, including the fork and the wait for its
    // slices, and is set against the budget it was given.
    surplus = surplusAfterProblem(surplus, budget, t2 - now);
    CLTBMode::coutLineOutput() << "Have " << surplus << " surplus time for training" << std::endl;
    int training = trainingBudget(surplus, deadline - t2);
    if (trainsOnSurplus(training)) {
      doTraining(training, false, deadline);
      int t3 = env.timer->elapsedMilliseconds();
      // Training is paid from the surplus by the time it really took, which can exceed the budget
      // and leave a debt again.
      surplus -= t3 - t2;
      CLTBMode::coutLineOutput() << "training time " << (t3 - t2) << std::endl;
    }
  }

  env.beginOutput();
  CLTBMode::lineOutput() << "Solved " << solved << " out of " << total << std::endl;
  env.endOutput();
}

namespace {

// The position in the training pool, walked from the top down; it outlives
// the batch object and is replaced by every startup training.
struct PoolPosition {
  // Borrowed from a batch object and null until the first startup training. Once that batch is
  // gone it must not be followed until the next startup training has set it anew.
  const Stack<vstring>* pool = nullptr;
  // The index of the next problem plus 1, so 0 means the walk is complete.
  size_t next = 0; // elements left above the bottom
  bool exhausted() const { return next == 0; }
};

// Process-wide: the walk over the pool goes on across training passes.
PoolPosition s_probIter;

} // namespace

// Adds the batch problems met so far to the pool and sets the walk back to the top. With 3 pool
// entries and 2 met problems, next becomes 5 and the walk visits indexes 4 down to 0, so the newly
// added problems are trained on first.
void CLTBModeLearning::restartPoolWalk(Stack<vstring>& pool, Stack<vstring>& met, size_t& next)
{
  for (const vstring& path : met) {
    pool.push(path);
  }
  // Without this the next restart would add the same problems a second time.
  met.reset();
  next = pool.size();
}

// One training pass: children try the schedule on pool problems, then their feedback reorders it.
// time is the budget in milliseconds and may be negative; deadline is the batch's end in elapsed
// milliseconds and bounds each training problem too.
void CLTBModeLearning::doTraining(int time, bool startup, int deadline)
{
  // A startup pass must reset the walk, because the stored pool may belong to an earlier batch.
  // Otherwise a restart happens only when the pool has been walked through; an unfinished walk
  // goes on where the last pass left it.
  if (startup || (s_probIter.pool && s_probIter.exhausted())) {
    s_probIter.pool = &_trainingProblems;
    restartPoolWalk(_trainingProblems, _batchProblemPaths, s_probIter.next);
  }

  // Keeps the same account as trainingPass, whose own counter the lambda cannot see; it serves
  // only the log line below.
  long long remaining = time;
  int left;
  trainingPass(
      time, [&] { return !s_probIter.exhausted() && deadline - env.timer->elapsedMilliseconds() >= MIN_TRAINING_MS; },
      [this, &remaining, deadline]() {
        // A new random order for each problem lets different codes come early, so that feedback is
        // gathered on more than the current favourites. The learned order is lost by this and is
        // rebuilt at the end of the pass.
        reshuffle(_schedule);
        // Lowered before use, since next is one above the index to visit.
        vstring path = (*s_probIter.pool)[--s_probIter.next];
        CLTBMode::coutLineOutput() << "Training on " << path << std::endl;
        int t0 = env.timer->elapsedMilliseconds();
        // a training problem's time, cut where the batch ends
        int end = deadline - t0 < TRAINING_PROBLEM_MS ? deadline : t0 + TRAINING_PROBLEM_MS;
        // The child works on its own copy of the schedule and the loaded theory. Changes it makes
        // in memory do not reach this process; its results come back through the pipe.
        pid_t child = forkBatchProblem([&] {
          CLTBMode::restoreSystemHandlers();
          CLTBProblemLearning problem(this, path, "temp");
          problem.searchForProof(end, end - t0, _schedule, false);
        });
        // A failure while waiting is reported but does not end the batch, and the time spent is
        // still counted below.
        try {
          waitForChild(child, CLTBMode::problemKillTime(end, t0, deadline));
        } catch (Lib::SystemFailException& e) {
          std::cerr << "% SystemFailException at batch level" << std::endl;
          e.cry(std::cerr);
        }
        Lib::Timer::syncClock();
        int took = env.timer->elapsedMilliseconds() - t0;
        // the pass goes on exactly when this much is left
        remaining -= took;
        if (remaining >= TRAINING_PROBLEM_MS) {
          CLTBMode::coutLineOutput() << "time left for training " << remaining << std::endl;
        }
        return took;
      },
      left);
  // Feedback has to be entered before the scores are computed, or this pass's results would count
  // only in the next one. Both steps run even if nothing was trained, which also takes in the
  // results of the batch problems solved since the last pass.
  collectFeedback();
  computeScores(_schedule);
}

// Waits for a training child as solveProblem does for a batch problem, emptying the pipe at each
// poll, but without a status line or an outcome file. Returns the wait status, or -1 if the child
// was killed at killAt.
int CLTBModeLearning::waitForChild(pid_t child, int killAt)
{
  return CLTBMode::waitForProblemProcess(child, killAt, FEEDBACK_POLL_MS, [this] { _pipe->collect(_arrived); });
}

// Moves everything that has arrived into the process-wide maps. The first collect fetches what
// came in after the last poll.
void CLTBModeLearning::collectFeedback()
{
  CLTBMode::coutLineOutput() << "Collect feedback" << std::endl;
  _pipe->collect(_arrived);
  for (const FeedbackRecord& r : _arrived) {
    CLTBMode::coutLineOutput() << "feedback: " << r.code << " on " << r.problem << " with " << (r.proved ? 0u : 1u)
                               << std::endl;
    // recordFeedback takes results as text in which "0" stands for a proof, the reverse of the
    // flag's truth value.
    recordFeedback(r.code, r.problem, r.proved ? "0" : "1");
  }
  // Each record must be entered once only: a repeated proof would be pushed onto the code's wins
  // again and be discounted twice in computeScores.
  _arrived.reset();
}

// ---------------------------------------------------------------- the table

// The four telling rows (with the options this build lacks left out) hold
// rows 1, 2, 3 and 120; the others keep their family's places, each family
// in the order bench/choose-schedule measured on large-theory problems (the
// entry that solves most of what the family has not solved yet first, then
// the rest as they stood); the families are interleaved by their shares.
void CLTBModeLearning::fillSchedule(Schedule& schedule)
{
  // A row's whole text is its identity: records, wins and scores are keyed by it, and codes are
  // removed from the schedule by it. Rows must therefore be distinct, and editing one makes it a
  // new code without history. Each ends in _60, which sliceBudget turns into about 7 seconds when
  // enough time is left.
  static const char* const TABLE[] = {
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=2:ss=axioms:st=3.0:sos=all:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=1:ss=axioms:st=2.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=7:ss=axioms:st=1.2:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=2:ss=axioms:st=1.5:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_2_gs=on:gsem=off:nwc=1:sos=on:sp=occurrence_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=2:ss=axioms:st=1.5:urr=on:updr=off_60",
    "dis+1011_4_ep=RST:gs=on:nwc=1_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=3:ss=axioms:st=1.2:sos=on:sp=occurrence:updr=off_60",
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=1:ss=axioms:st=2.0:sos=all:updr=off:uhcvi=on_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=10:ss=axioms:st=5.0:urr=on:updr=off_60",
    "dis+11_3_av=off:nwc=1.5:sos=all:updr=off_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=1:ss=axioms:st=1.2:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=1:ss=axioms:st=1.2:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=2:ss=axioms:st=3.0:sos=on:sp=occurrence:updr=off_60",
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=2:ss=axioms:st=1.5:sos=all:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=1:ss=axioms:st=3.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=1:ss=axioms:st=2.0:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=1:ss=axioms:st=1.2:sos=on:sp=occurrence:updr=off_60",
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=1:ss=axioms:st=1.2:sos=all:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=2:ss=axioms:st=2.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=1:ss=axioms:st=3.0:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=2:ss=axioms:st=3.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=2:ss=axioms:st=1.5:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=1:ss=axioms:st=1.5:sos=on:sp=occurrence:updr=off_60",
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=1:ss=axioms:st=1.5:sos=all:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=3:ss=axioms:st=1.2:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=2:ss=axioms:st=2.0:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=3:ss=axioms:st=2.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=2:ss=axioms:st=3.0:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=1:ss=axioms:st=2.0:sos=on:sp=occurrence:updr=off_60",
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=1:ss=axioms:st=3.0:sos=all:updr=off:uhcvi=on_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=3:ss=axioms:st=1.2:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=3:ss=axioms:st=3.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=3:ss=axioms:st=2.0:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=4:ss=axioms:st=2.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=3:ss=axioms:st=3.0:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=1:ss=axioms:st=3.0:sos=on:sp=occurrence:updr=off_60",
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=5:ss=axioms:st=1.5:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=4:ss=axioms:st=2.0:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=5:ss=axioms:st=2.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=5:ss=axioms:st=1.5:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=2:ss=axioms:st=1.5:sos=on:sp=occurrence:updr=off_60",
    "ins+11_3_av=off:ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=3:ss=axioms:st=1.2:sos=all:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=7:ss=axioms:st=1.2:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=5:ss=axioms:st=2.0:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=7:ss=axioms:st=3.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=7:ss=axioms:st=3.0:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=2:ss=axioms:st=2.0:sos=on:sp=occurrence:updr=off_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=10:ss=axioms:st=2.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=10:ss=axioms:st=2.0:sos=on:updr=off:uhcvi=on_60",
    "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=10:ss=axioms:st=5.0:sos=on:sac=on:sp=reverse_arity:urr=on:updr=off_60",
    "dis+1002_1_ep=RST:gs=on:gsem=on:nm=64:nwc=1:sd=10:ss=axioms:st=5.0:sos=on:updr=off:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=3:ss=axioms:st=2.0:sos=on:sp=occurrence:updr=off_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=1:ss=axioms:st=1.2:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=1:ss=axioms:st=1.2:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=1:ss=axioms:st=1.5:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sp=occurrence:uhcvi=on_60",
    "ott+11_4_av=off:bd=preordered:fsr=off:gs=on:nwc=1.2:sd=3:ss=axioms:st=3.0:sos=on:sp=occurrence:updr=off_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=1:ss=axioms:st=2.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=1:ss=axioms:st=3.0:sos=on:sp=occurrence:uhcvi=on_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=2:ss=axioms:st=1.5:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=1:ss=axioms:st=3.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=2:ss=axioms:st=2.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=2:ss=axioms:st=1.5:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=2:ss=axioms:st=3.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=2:ss=axioms:st=2.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=3:ss=axioms:st=1.2:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=2:ss=axioms:st=3.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=3:ss=axioms:st=2.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=3:ss=axioms:st=1.2:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=3:ss=axioms:st=3.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=3:ss=axioms:st=2.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=4:ss=axioms:st=2.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=3:ss=axioms:st=3.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=5:ss=axioms:st=1.5:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=4:ss=axioms:st=2.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=5:ss=axioms:st=2.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=5:ss=axioms:st=1.5:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=7:ss=axioms:st=1.2:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=5:ss=axioms:st=2.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=7:ss=axioms:st=3.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=7:ss=axioms:st=1.2:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=10:ss=axioms:st=2.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=7:ss=axioms:st=3.0:sos=all:sp=occurrence:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=10:ss=axioms:st=5.0:sos=on:sp=occurrence:uhcvi=on_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=10:ss=axioms:st=2.0:sos=all:sp=occurrence:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=1:ss=axioms:st=1.2:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+11_3_av=off:bd=off:fsr=off:gs=on:nwc=1:stl=300:sd=10:ss=axioms:st=5.0:sos=all:sp=occurrence:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=1:ss=axioms:st=1.5:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=1:ss=axioms:st=1.2:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=1:ss=axioms:st=2.0:sos=all:sp=reverse_arity:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=1:ss=axioms:st=3.0:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=1:ss=axioms:st=1.5:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=2:ss=axioms:st=1.5:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=1:ss=axioms:st=2.0:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=2:ss=axioms:st=2.0:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=1:ss=axioms:st=3.0:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=2:ss=axioms:st=3.0:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=2:ss=axioms:st=2.0:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=2:ss=axioms:st=3.0:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=3:ss=axioms:st=2.0:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=3:ss=axioms:st=1.2:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=3:ss=axioms:st=3.0:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=3:ss=axioms:st=2.0:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=4:ss=axioms:st=2.0:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=3:ss=axioms:st=3.0:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=5:ss=axioms:st=1.5:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=4:ss=axioms:st=2.0:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=5:ss=axioms:st=2.0:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=5:ss=axioms:st=1.5:urr=on:updr=off_60",
    "dis+11_2_av=off:bd=off:gs=on:gsem=off:nwc=1.5:sd=7:ss=axioms:st=1.2:sos=all:sp=reverse_arity:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=5:ss=axioms:st=2.0:urr=on:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=7:ss=axioms:st=1.2:urr=on:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=7:ss=axioms:st=3.0:urr=on:updr=off_60",
    "lrs+1002_2_av=off:cond=on:gsp=input_only:lma=on:nm=64:nwc=1.2:stl=300:sd=10:ss=axioms:st=2.0:urr=on:updr=off_60",
    "dis+1002_3_ep=RST:fde=unused:gs=on:gsem=off:nwc=1:sd=1:ss=axioms:st=2.0:sos=on:sp=occurrence:uhcvi=on_60",
  };
  // Appends in table order without clearing, so the schedule should be empty before. The first row
  // then becomes schedule[0], the code computeScores falls back on when there are no proofs yet.
  for (const char* code : TABLE) {
    schedule.push(code);
  }
}

} // namespace CASC
