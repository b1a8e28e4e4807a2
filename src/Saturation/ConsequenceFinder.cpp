/*
 * Finds labels that follow from the other labels and drops the waiting clauses that mention them.
 * Container events keep a set of clauses per label; onNewPropositionalClause tests a new clause,
 * flags its label in _redundant at once and queues it in _toHandle, and onAllProcessed later works
 * off that queue. Between the two, isRedundant already answers from the flag. init must come
 * first, since it supplies both the algorithm and the subscriptions.
 */
#include "Saturation/ConsequenceFinder.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Saturation/SaturationAlgorithm.hpp"

namespace Saturation {

using Kernel::Clause;
using Kernel::Literal;

ConsequenceFinder::ConsequenceFinder() : _sa(nullptr) {}

ConsequenceFinder::~ConsequenceFinder()
{
  if (_insertedSData) {
    _insertedSData->unsubscribe();
  }
  if (_removedSData) {
    _removedSData->unsubscribe();
  }
  for (size_t i = 0; i < _clausesByPredicate.capacity(); i++) {
    delete _clausesByPredicate.get(i);
  }
}

// Clauses already in the simplifying container are not picked up, so this has to run before the
// first one that must be tracked enters it.
void ConsequenceFinder::init(SaturationAlgorithm* sa)
{
  _sa = sa;
  ClauseContainer* simplifying = sa->getSimplifyingClauseContainer();
  _insertedSData = simplifying->addedEvent.subscribe(this, &ConsequenceFinder::onClauseInserted);
  _removedSData = simplifying->removedEvent.subscribe(this, &ConsequenceFinder::onClauseRemoved);
}

// Once a label is flagged redundant it is skipped here, so its set no longer changes through
// events and only onAllProcessed empties it.
template <class Visit>
void ConsequenceFinder::forWatchedLabels(Clause* cl, Visit visit)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    unsigned pred = (*cl)[i]->functor();
    if (Lib::env.signature->getPredicate(pred)->label() && !redundantLabel(pred)) {
      visit(pred);
    }
  }
}

void ConsequenceFinder::onClauseInserted(Clause* cl)
{
  Lib::TimeCounter tc(Lib::TC_CONSEQUENCE_FINDING);
  forWatchedLabels(cl, [&](unsigned pred) {
    ClauseSet*& set = _clausesByPredicate[pred];
    if (!set) {
      set = new ClauseSet();
    }
    set->insert(cl);
  });
}

void ConsequenceFinder::onClauseRemoved(Clause* cl)
{
  Lib::TimeCounter tc(Lib::TC_CONSEQUENCE_FINDING);
  forWatchedLabels(cl, [&](unsigned pred) {
    ClauseSet* set = pred < _clausesByPredicate.capacity() ? _clausesByPredicate.get(pred) : nullptr;
    // A clause that entered the container before init is in no set, so its removal must pass
    // without effect.
    if (set && set->contains(cl)) {
      set->remove(cl);
    }
  });
}

bool ConsequenceFinder::isRedundant(Clause* cl)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    if (redundantLabel((*cl)[i]->functor())) {
      return true;
    }
  }
  return false;
}

void ConsequenceFinder::onNewPropositionalClause(Clause* cl)
{
  Lib::TimeCounter tc(Lib::TC_CONSEQUENCE_FINDING);
  // A clause with repeated literals is left to its simplified form, which
  // comes through here on its own if it is kept.
  Clause* simplified = _duplicateRemover.simplify(cl);
  if (simplified != cl) {
    if (simplified) {
      simplified->destroyIfUnnecessary();
    }
    return;
  }
  // A clause that depends on splits holds only under their assumptions, so it cannot show that a
  // label follows outright.
  if (!cl->noSplits()) {
    return;
  }
  Clause* kept = _tautologyRemover.simplify(cl);
  if (kept != cl) {
    if (kept) {
      kept->destroyIfUnnecessary();
    }
    return;
  }
  Literal* positive = nullptr;
  unsigned positives = 0;
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* lit = (*cl)[i];
    if (!Lib::env.signature->getPredicate(lit->functor())->label()) {
      return;
    }
    if (lit->isPositive()) {
      positive = lit;
      positives++;
    }
  }

  Lib::env.beginOutput();
  Lib::env.out() << "Pure cf clause: " << cl->toNiceString() << std::endl;
  Lib::env.endOutput();

  // For labels a, b and c, the clause ~a | ~b | c yields c, while ~a | ~b and a | b are only
  // printed. The count is tested first because positive is null when there is no positive literal,
  // as in the empty clause.
  if (positives != 1 || redundantLabel(positive->functor())) {
    return;
  }
  unsigned label = positive->functor();
  // The flag takes effect at once and also keeps a label from being queued twice; the removals
  // wait for onAllProcessed.
  _redundant[label] = 1;
  _toHandle.push(label);
  Lib::env.beginOutput();
  Lib::env.out() << "Consequence found: " << Lib::env.signature->predicateName(label) << std::endl;
  Lib::env.endOutput();
}

void ConsequenceFinder::onAllProcessed()
{
  Lib::TimeCounter tc(Lib::TC_CONSEQUENCE_FINDING);
  while (_toHandle.isNonEmpty()) {
    unsigned label = _toHandle.pop();
    ClauseSet* set = label < _clausesByPredicate.capacity() ? _clausesByPredicate.get(label) : nullptr;
    if (!set) {
      continue;
    }
    _clausesByPredicate[label] = nullptr;
    // The removals fire the container's events, which no longer reach this
    // label's set: the label is redundant and the set is out of the array.
    while (set->isNonEmpty()) {
      Clause* cl = set->popFirst();
      // A clause in any other store, such as an active one, leaves the set but is not removed from
      // its container.
      if (cl->store() == Clause::PASSIVE) {
        _sa->removeActiveOrPassiveClause(cl);
      }
    }
    delete set;
  }
}

} // namespace Saturation
