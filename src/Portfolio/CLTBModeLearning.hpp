/*
 * CLTBModeLearning: what the learning batch mode learns, and how it orders
 * its one schedule from it. Every slice reports (code, problem, proved);
 * the reports go into two process-wide maps, and after each collection the
 * schedule is reordered greedily: first the code that covers the most
 * weight of the solved problems, then, with what the chosen codes solved
 * taken away, the next, and so on.
 */
#ifndef CASC_CLTBMODELEARNING_HPP
#define CASC_CLTBMODELEARNING_HPP

#include <sys/types.h>

#include <functional>
#include <iosfwd>

#include "Portfolio/CLTBMode.hpp"
#include "Portfolio/FeedbackPipe.hpp"
#include "Portfolio/ScheduleExecutor.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace CASC {

// The learning record of one problem. A code may stand in both sets when
// it was reported once with and once without a proof.
struct ProbRecord {
  USE_ALLOCATOR(ProbRecord)
  Lib::Set<Lib::vstring> succeeded;
  Lib::Set<Lib::vstring> failed;
  float weight = 0; // set by the scoring
};

class CLTBModeLearning {
public:
  CLTBModeLearning();
  ~CLTBModeLearning();
  CLTBModeLearning(const CLTBModeLearning&) = delete;
  CLTBModeLearning& operator=(const CLTBModeLearning&) = delete;

  // ---- the run
  static void perform();
  void solveBatch(std::istream& in, bool first, const Lib::vstring& batchDirectory);
  // One training pass with a budget of time ms; startup begins a new walk
  // over the pool. No training problem runs past deadline (elapsed ms), the
  // batch's end.
  void doTraining(int time, bool startup, int deadline);
  // "Collect feedback": the records that arrived since the last collection
  // go into the learning records, each with its "feedback: " line.
  void collectFeedback();
  // Waits for the child, draining the feedback pipe meanwhile so that no
  // slice blocks on a full pipe; a child still there at killAt (elapsed ms)
  // is killed. Its status as Multiprocessing reports it.
  int waitForChild(pid_t child, int killAt);

  // The learned schedule's 120 entries, row 1 at the bottom.
  static void fillSchedule(Schedule& schedule);

  using ProbRecords = Lib::DHMap<Lib::vstring, ProbRecord*>;
  using StratWins = Lib::DHMap<Lib::vstring, Lib::Stack<Lib::vstring>*>;

  // ---- what the run has learned, for all its batches
  // Process-wide, built on first use so that they come up after the
  // allocator; stratWins is built second and so destroyed first. Records
  // and stacks are never freed: forked slices read their copies.
  static ProbRecords& probRecords();
  static StratWins& stratWins();

  // ---- learning
  // One feedback triple; a result that is not an unsigned number counts as
  // a failure.
  static void recordFeedback(const Lib::vstring& code, const Lib::vstring& problem, const Lib::vstring& result);
  // Draws the elements by rand() mod n; the one drawn last ends at the
  // bottom and starts first.
  static void reshuffle(Schedule& schedule);
  // The greedy reordering, its "computing scores" and ranked lines through
  // the batch line prefix.
  static void computeScores(Schedule& schedule);

  // ---- time
  // Every training problem gets this long, whatever the pass's budget.
  static constexpr int TRAINING_PROBLEM_MS = 5000;
  // less batch time than this left starts no training problem: no slice
  // would start in it
  static constexpr int MIN_TRAINING_MS = 100;
  // how often the feedback pipe is emptied while a child runs
  static constexpr unsigned FEEDBACK_POLL_MS = 20;
  // A slice's budget in ms: the code's time t (ds) as t + 1 (+1 below 10),
  // times 100 times 1.15 in double precision, cut to the time left. False
  // when that is below 100 ms: no slice starts then.
  static bool sliceBudget(const Lib::vstring& code, int timeLeft, unsigned& budget);
  // A code's simulated time limit (ds) stretched by 1.15 as well.
  static int scaledSimulatedTimeLimit(int deciseconds);
  // The surplus after a problem that had budget ms and took used ms.
  static int surplusAfterProblem(int surplus, int budget, int used) { return surplus + budget - used; }
  static bool trainsOnSurplus(int surplus) { return surplus > TRAINING_PROBLEM_MS; }
  // A problem's budget: its share of the batch time left (batchLeft ms over
  // the left problems), less a surplus held for training, so that time
  // saved is counted once, as surplus, and not again in the next budgets;
  // lowered to the problem limit (ms, 0 none).
  static int problemBudget(int batchLeft, unsigned left, int surplus, int problemTimeLimit);
  // What a training pass may take: its budget, at most the batch time left.
  static int trainingBudget(long long time, int batchLeft);
  // The training loop over a pool: trainNext trains on the next problem and
  // answers the ms it took. The first problem always runs; the pass stops at
  // the end of the pool or once less than one problem's time is left.
  // Answers how many problems it trained on; left is what remains of time.
  static unsigned trainingPass(int time, const std::function<bool()>& poolLeft, const std::function<int()>& trainNext,
                               int& left);

  // A new walk over the pool: the batch problems met so far go on top, in
  // the order they were met, so the most recent is trained first; next is
  // the count of pool entries left to walk, from the top down.
  static void restartPoolWalk(Lib::Stack<Lib::vstring>& pool, Lib::Stack<Lib::vstring>& met, size_t& next);

  // ---- one batch
  // The batch's reader, includes, limits and base problem: those of the
  // plain mode. Its category is read and not used.
  CLTBMode _batch;
  FeedbackPipe* _pipe; // owned, one per batch, made before any fork of the batch
  Lib::Stack<FeedbackRecord> _arrived; // drained from the pipe, not yet collected
  Lib::Stack<Lib::vstring> _trainingProblems; // the pool
  Lib::Stack<Lib::vstring> _batchProblemPaths; // met so far, waiting to join the pool
  Schedule _schedule;
};

} // namespace CASC

#endif
