/*
 * Holds the containers' shared behaviour: ending subscriptions, recomputing the passive limits,
 * and the plain stack and counter containers. A limit update compares the number of held clauses
 * with the expected selections, then either lifts the limits or derives them from a dry run, and
 * fires changedEvent if the dry run tightened them. The base limit queries report no restriction,
 * so a container that overrides none of them excludes nothing.
 */
#include "Saturation/ClauseContainer.hpp"

#include "Kernel/Clause.hpp"

namespace Saturation {

using Kernel::Clause;

// The events' own destructors end every subscription and delete its handler.
ClauseContainer::~ClauseContainer() = default;

// ---------------------------------------------------------------- RandomAccessClauseContainer

RandomAccessClauseContainer::~RandomAccessClauseContainer()
{
  // Otherwise a later changedEvent would call onLimitsUpdated on a destroyed object.
  if (_limitChangeSData) {
    _limitChangeSData->unsubscribe();
  }
}

void RandomAccessClauseContainer::detach()
{
  if (_limitChangeSData) {
    _limitChangeSData->unsubscribe();
    _limitChangeSData = Lib::SubscriptionData();
  }
  _salg = nullptr;
}

// ---------------------------------------------------------------- PassiveClauseContainer

PassiveClauseContainer::PassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name)
    : _isOutermost(isOutermost), _opt(opt), _name(std::move(name))
{
}

// changedEvent's own destructor unsubscribes its handlers.
PassiveClauseContainer::~PassiveClauseContainer() = default;

void PassiveClauseContainer::updateLimits(long long estReachableCnt)
{
  // With 10 held clauses, an estimate of 11 lifts the limits and fires nothing here, while an
  // estimate of 10 goes on to the dry run.
  if (static_cast<long long>(sizeEstimate()) < estReachableCnt) {
    // every held clause can still be selected
    setLimitsToMax();
    return;
  }
  Clause::advanceAuxTimestamp();
  simulationInit();
  simulationRun(estReachableCnt);
  if (setLimitsFromSimulation()) {
    changedEvent.fire();
  }
}

void PassiveClauseContainer::simulationRun(long long count)
{
  // The order of the two tests matters: with the count first, the call after the last step would
  // be skipped and the limits would be read at clauses already marked.
  while (simulationHasNext() && count > 0) {
    count--;
    simulationPopSelected();
  }
}

bool PassiveClauseContainer::fulfilsAgeLimit(unsigned, unsigned, const Kernel::Inference&) const { return true; }

bool PassiveClauseContainer::weightLimited() const { return false; }

bool PassiveClauseContainer::fulfilsWeightLimit(unsigned, unsigned, const Kernel::Inference&) const { return true; }

bool PassiveClauseContainer::childrenPotentiallyFulfilLimits(Kernel::Clause*, unsigned) const { return true; }

// ---------------------------------------------------------------- UnprocessedClauseContainer

UnprocessedClauseContainer::UnprocessedClauseContainer() : _data(64) {}

UnprocessedClauseContainer::~UnprocessedClauseContainer()
{
  while (!_data.isEmpty()) {
    _data.popBack()->setStore(Clause::NONE);
  }
}

void UnprocessedClauseContainer::add(Clause* c)
{
  _data.pushBack(c);
  addedEvent.fire(c);
}

Clause* UnprocessedClauseContainer::pop()
{
  Clause* c = _data.popBack();
  selectedEvent.fire(c);
  return c;
}

// ---------------------------------------------------------------- ActiveClauseContainer

void ActiveClauseContainer::add(Clause* c)
{
  _size++;
  addedEvent.fire(c);
}

void ActiveClauseContainer::remove(Clause* c)
{
  // Nothing guards the count: a removal without an earlier add would wrap it from 0 to the largest
  // unsigned value.
  _size--;
  removedEvent.fire(c);
}

} // namespace Saturation
