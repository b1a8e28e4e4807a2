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
};

} // namespace CASC

#endif
