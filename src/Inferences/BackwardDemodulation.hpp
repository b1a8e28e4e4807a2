/*
 * BackwardDemodulation: when a unit equality l = r is kept, rewrites with it
 * the kept clauses holding an instance l sigma greater than r sigma; each
 * such clause is removed and replaced by the clause with one literal
 * rewritten (or only removed, when that literal becomes s = s).
 *
 * The instances come from the demodulation subterm index (type 8). All
 * records are computed before perform returns, so the index is not changed
 * while it is searched, and each kept clause gets at most one record.
 */
#ifndef INFERENCES_BACKWARDDEMODULATION_HPP
#define INFERENCES_BACKWARDDEMODULATION_HPP

#include <utility>

#include "Indexing/TermIndex.hpp"
#include "Indexing/TermQueryResult.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMultiset.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Inferences {

class BackwardDemodulation : public BackwardSimplificationEngine {
public:
  USE_ALLOCATOR(BackwardDemodulation)

  using Candidate = std::pair<Kernel::TermList, Indexing::TermQueryResult>;
  using ClauseMultisetSP = Lib::SmartPtr<Lib::DHMultiset<Kernel::Clause*>>;

  BackwardDemodulation() : _index(nullptr) {}

  // ---- engine
  void attach(EngineHost* salg) override;
  void detach() override;
  void perform(Kernel::Clause* premise, BwSimplificationRecordIterator& simplifications) override;

  // ---- the stages of one perform
  // l -> (l, result) for the indexed instances of l
  class RewritableClausesFn {
  public:
    explicit RewritableClausesFn(Indexing::DemodulationSubtermIndex* index) : _index(index) {}
    Lib::VirtualIterator<Candidate> operator()(Kernel::TermList lhs) const;

  private:
    Indexing::DemodulationSubtermIndex* _index;
  };
  // a candidate -> its record; a null clause to remove when a test fails
  class ResultFn {
  public:
    ResultFn(Kernel::Clause* premise, BackwardDemodulation& parent, ClauseMultisetSP removed);
    BwSimplificationRecord operator()(const Candidate& arg) const;

  private:
    Kernel::Literal* _eqLit;
    Kernel::Clause* _premise;
    unsigned _eqSort;
    const Kernel::Ordering* _ordering;
    BackwardDemodulation* _parent;
    ClauseMultisetSP _removed; // the clauses already given a record in this perform
  };
  struct RemovedIsNonzeroFn {
    bool operator()(const BwSimplificationRecord& r) const { return r.toRemove != nullptr; }
  };

private:
  Indexing::DemodulationSubtermIndex* _index; // null while detached
};

} // namespace Inferences

#endif
