/*
 * AWPassiveClauseContainer: the passive clauses in two queues, one by age
 * and one by selection weight, taken from the two in a configured ratio
 * that may change during the run (the shapes constant, decay, converge).
 *
 * It also keeps the age and weight limits of the limited-resource run: a
 * dry run walks both queues as far as the estimated number of further
 * selections reaches, marking the clauses it would take with the clauses'
 * auxiliary timestamp, and the first unmarked clause of each queue gives
 * that queue's limit. Held clauses the new limits exclude are discarded.
 *
 * AWClauseContainer is the same selection without limits or shapes.
 */
#ifndef SATURATION_AWPASSIVECLAUSECONTAINER_HPP
#define SATURATION_AWPASSIVECLAUSECONTAINER_HPP

#include "Kernel/ClauseQueue.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Saturation/ClauseContainer.hpp"

namespace Kernel {
class Clause;
class Inference;
} // namespace Kernel

namespace Shell {
class Options;
}

namespace Saturation {

// Age, then selection weight, then the larger input type, then the smaller
// unit number.
class AgeQueue : public Kernel::ClauseQueue {
public:
  explicit AgeQueue(const Shell::Options& opt) : _opt(opt) {}

protected:
  bool lessThan(Kernel::Clause* c1, Kernel::Clause* c2) override;
  // age, selection weight, input type, unit number
  void keysOf(Kernel::Clause* c, unsigned* keys) override;
  bool entryLess(const Entry& e1, const Entry& e2) override;

private:
  const Shell::Options& _opt;
};

// Selection weight, then age, then the larger input type, then the smaller
// unit number.
class WeightQueue : public Kernel::ClauseQueue {
public:
  explicit WeightQueue(const Shell::Options& opt) : _opt(opt) {}

protected:
  bool lessThan(Kernel::Clause* c1, Kernel::Clause* c2) override;
  // age, selection weight, input type, unit number
  void keysOf(Kernel::Clause* c, unsigned* keys) override;
  bool entryLess(const Entry& e1, const Entry& e2) override;

private:
  const Shell::Options& _opt;
};

class AWPassiveClauseContainer : public PassiveClauseContainer {
public:
  USE_ALLOCATOR(AWPassiveClauseContainer)

  // The ratios from age_weight_ratio; under the converge shape both start
  // at 1 and move towards those values.
  AWPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name);
  // Releases every clause still held (store NONE), each once.
  ~AWPassiveClauseContainer() override;

  // ---- the queues
  void add(Kernel::Clause* cl) override;
  // Also fires removedEvent (when outermost) for a clause not held.
  void remove(Kernel::Clause* cl) override;
  Kernel::Clause* popSelected() override;
  bool isEmpty() const override;
  unsigned sizeEstimate() const override { return _size; }

  // ---- the dry run and the setting of limits
  void simulationInit() override;
  bool simulationHasNext() override;
  void simulationPopSelected() override;
  // The same steps, with this class's own two inlined.
  void simulationRun(long long count) override;
  bool setLimitsToMax() override;
  bool setLimitsFromSimulation() override;
  void onLimitsUpdated() override;

  // ---- the limits
  bool ageLimited() const override;
  bool weightLimited() const override;
  bool fulfilsAgeLimit(Kernel::Clause* cl) const override;
  // The positive-literal count is not used here.
  bool fulfilsAgeLimit(unsigned w, unsigned numPositiveLiterals, const Kernel::Inference& inference) const override;
  bool fulfilsWeightLimit(Kernel::Clause* cl) const override;
  bool fulfilsWeightLimit(unsigned w, unsigned numPositiveLiterals, const Kernel::Inference& inference) const override;
  bool childrenPotentiallyFulfilLimits(Kernel::Clause* cl, unsigned upperBoundNumSelLits) const override;

  // ---- reading the state
  int ageRatio() const { return _ageRatio; }
  int weightRatio() const { return _weightRatio; }
  const Kernel::ClauseQueue& ageQueue() const { return _ageQueue; }
  const Kernel::ClauseQueue& weightQueue() const { return _weightQueue; }
  // Selections made by every such container of the process so far.
  static unsigned selectionCount() { return s_selections; }

  static constexpr unsigned LIMIT_NONE = 0xFFFFFFFFu; // larger than every real age or weight

  // Makes a configured pair one the queues can serve: no share below 0 and
  // not both 0, so that every clause added is held by at least one queue.
  static void usableRatio(int& age, int& weight);

protected:
  // Whether the next selection, at this balance, takes the lightest clause.
  bool byWeight(int balance) const;
  // Stores the limits and reports whether either pair became stricter.
  bool setLimits(unsigned newAgeSelectionMaxAge, unsigned newAgeSelectionMaxWeight,
                 unsigned newWeightSelectionMaxWeight, unsigned newWeightSelectionMaxAge);

private:
  // The side whose end stops the dry run: age unless it is unused.
  bool decidingSideIsAge() const { return _ageRatio != 0; }

  // ---- queues and selection
  AgeQueue _ageQueue;       // every held clause when the age ratio is not 0
  WeightQueue _weightQueue; // every held clause when the weight ratio is not 0
  int _ageRatio;
  int _weightRatio;
  int _balance;   // above 0 favours weight
  unsigned _size; // held clauses

  // ---- the dry run
  // The order keys of the last entries the dry run selected on each side,
  // valid once that side has selected. Both queues hold the same clauses,
  // so a clause is marked exactly when it comes no later than one of them
  // in that side's order: the walk reads the keys in the entries it passes
  // and never loads a clause. A queue of a split container shares its
  // clauses with other queues whose selections count too, so there the
  // marks stay on the clauses.
  // An order's keys as one 128-bit number, in two halves: the allocator
  // aligns objects to 8 bytes only, too little for a 128-bit member.
  struct OrderBound {
    unsigned long long high;
    unsigned long long low;
    unsigned __int128 key() const { return (static_cast<unsigned __int128>(high) << 64) | low; }
    void set(unsigned __int128 key)
    {
      high = static_cast<unsigned long long>(key >> 64);
      low = static_cast<unsigned long long>(key);
    }
  };
  // Where a dry run stands: its cursors, balance and the sides' bounds.
  struct DryRunState {
    Kernel::ClauseQueue::Cursor ageAt; // at the end when the age queue was empty
    Kernel::ClauseQueue::Cursor weightAt;
    OrderBound ageBound;    // valid when ageTaken
    OrderBound weightBound; // valid when weightTaken
    int balance;
    bool ageTaken;
    bool weightTaken;
  };
  DryRunState _simulation;
  Kernel::Clause* _simulationCurrAgeCl; // null when the age queue was empty
  Kernel::Clause* _simulationCurrWeightCl;
  bool simulationMarked(const Kernel::ClauseQueue::Entry& entry) const;

  // The outermost dry run is a function of the queues, the balance and the
  // ratios alone, which change only in add, remove and popSelected. Until
  // then the checks, which come far more often than selections once limits
  // hold back the children, re-ask the same run for fewer steps: each
  // resumes from the state the last one kept at a multiple of
  // DRY_RUN_STRIDE steps instead of walking again from the queues' fronts.
  static constexpr long long DRY_RUN_STRIDE = 64;
  Lib::Stack<DryRunState> _dryRunStates; // [i]: after i * DRY_RUN_STRIDE steps; empty when stale
  long long _dryRunStopStep;             // where the kept run met the deciding queue's end, or -1
  DryRunState _dryRunStopState;          // the state there, when _dryRunStopStep >= 0
  void dryRunStale() { _dryRunStates.reset(); }
  // The fast path of simulationRun, for the outermost container from
  // simulationInit on.
  void outermostDryRun(long long count);
  // Moves at past the marked entries of the age queue (ageSide) or the
  // weight queue, and sets cl to the clause it stops at.
  void simulationSkipMarked(Kernel::ClauseQueue::Cursor& at, Kernel::Clause*& cl, bool ageSide) const;

  // ---- the limits, each LIMIT_NONE when off
  unsigned _ageSelectionMaxAge;
  unsigned _ageSelectionMaxWeight; // the selection weight at the age limit
  unsigned _weightSelectionMaxWeight;
  unsigned _weightSelectionMaxAge; // the age at the weight limit

  // Process-wide, shared by all such containers so that the shapes see
  // every selection of the run, across the leaves of split queues.
  static unsigned s_selections;
};

// The age/weight selection without limits or shapes, for loops that need
// only a queue of clauses with its events.
class AWClauseContainer : public ClauseContainer {
public:
  USE_ALLOCATOR(AWClauseContainer)

  // Both ratios 1 until setAgeWeightRatio.
  explicit AWClauseContainer(const Shell::Options& opt);

  void add(Kernel::Clause* cl) override;
  // Whether cl was held; fires removedEvent only then.
  bool remove(Kernel::Clause* cl);
  // The container must not be empty.
  Kernel::Clause* popSelected();
  bool isEmpty() const;
  unsigned size() const { return _size; }

  // A pair that selects nothing selects as 1:1 (see usableRatio).
  void setAgeWeightRatio(int age, int weight);

private:
  bool byWeight() const;

  AgeQueue _ageQueue;
  WeightQueue _weightQueue;
  int _ageRatio;
  int _weightRatio;
  int _balance;
  unsigned _size;
};

} // namespace Saturation

#endif
