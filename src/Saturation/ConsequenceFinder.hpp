/*
 * ConsequenceFinder: consequence elimination's watcher of the new
 * propositional clauses. A clause made only of label predicates (the
 * 0-ary predicates the TPTP reader makes for claims) is reported; when it
 * has exactly one positive literal, that label follows from the rest and
 * becomes redundant: its passive clauses are removed once the unprocessed
 * clauses are all processed, and no clause with it is activated again.
 *
 * Until a label is redundant the finder keeps, per label, the clauses of
 * the simplifying container that contain it, by following that container's
 * events.
 */
#ifndef SATURATION_CONSEQUENCEFINDER_HPP
#define SATURATION_CONSEQUENCEFINDER_HPP

#include "Inferences/DuplicateLiteralRemovalISE.hpp"
#include "Inferences/TautologyDeletionISE.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/Event.hpp"
#include "Runtime/SkipList.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
}

namespace Saturation {

class SaturationAlgorithm;

class ConsequenceFinder {
public:
  USE_ALLOCATOR(ConsequenceFinder)

  ConsequenceFinder();
  ConsequenceFinder(const ConsequenceFinder&) = delete;
  ConsequenceFinder& operator=(const ConsequenceFinder&) = delete;
  // Cancels both subscriptions and frees the clause sets.
  ~ConsequenceFinder();

  // Follows the simplifying container of sa from now on.
  void init(SaturationAlgorithm* sa);

  // ---- what the loop reports
  void onNewPropositionalClause(Kernel::Clause* cl);
  // Removes the passive clauses of the labels found since the last call.
  void onAllProcessed();
  // True when cl is not to be activated: it has a redundant label.
  bool isRedundant(Kernel::Clause* cl);

  // ---- the simplifying container's events
  void onClauseInserted(Kernel::Clause* cl);
  void onClauseRemoved(Kernel::Clause* cl);

private:
  using ClauseSet = Lib::SkipList<Kernel::Clause*, Lib::DefaultComparator>;

  bool redundantLabel(unsigned pred) const { return pred < _redundant.capacity() && _redundant.get(pred); }
  // The label predicates of cl not yet redundant, once per literal.
  template <class Visit>
  void forWatchedLabels(Kernel::Clause* cl, Visit visit);

  SaturationAlgorithm* _sa;
  Lib::Array<ClauseSet*> _clausesByPredicate; // made per label on first use; null after its removal
  Lib::ZIArray<char> _redundant;              // per predicate: found to be a consequence
  Lib::Stack<unsigned> _toHandle;             // labels found since the last onAllProcessed
  Lib::SubscriptionData _insertedSData;
  Lib::SubscriptionData _removedSData;
  Inferences::DuplicateLiteralRemovalISE _duplicateRemover;
  Inferences::TautologyDeletionISE _tautologyRemover;
};

} // namespace Saturation

#endif
