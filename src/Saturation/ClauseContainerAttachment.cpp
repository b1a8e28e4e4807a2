/*
 * The container operations that reach the saturation algorithm a container
 * is attached to: the subscription to its passive container's limit
 * changes, and the active container's removal of clauses the new limits
 * make useless, which walks the generating literal index.
 */
#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndexingStructure.hpp"
#include "Kernel/Clause.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Saturation {

using Kernel::Clause;

void RandomAccessClauseContainer::attach(SaturationAlgorithm* salg)
{
  if (_limitChangeSData) {
    _limitChangeSData->unsubscribe();
    _limitChangeSData = Lib::SubscriptionData();
  }
  _salg = salg;
  if (PassiveClauseContainer* passive = salg->getPassiveClauseContainer()) {
    _limitChangeSData = passive->changedEvent.subscribe(this, &RandomAccessClauseContainer::onLimitsUpdated);
  }
}

void ActiveClauseContainer::onLimitsUpdated()
{
  SaturationAlgorithm* salg = getSaturationAlgorithm();
  if (!salg || !salg->getIndexManager()) {
    return;
  }
  Indexing::LiteralIndexingStructure* gis = salg->getIndexManager()->generatingLiteralStructure;
  if (!gis) {
    return;
  }
  PassiveClauseContainer* passive = salg->getPassiveClauseContainer();
  if (!passive || !passive->ageLimited() || !passive->weightLimited()) {
    return;
  }

  // Process-wide work area, reset on each call: not reentrant, and an
  // update runs to its end before the next can start.
  static Lib::DHSet<Clause*> checked;
  static Lib::Stack<Clause*> toRemove(64);
  checked.reset();
  toRemove.reset();

  // one entry per selected literal: a clause is judged once
  Lib::VirtualIterator<Indexing::SLQueryResult> rit = gis->getAll();
  while (rit.hasNext()) {
    Clause* cl = rit.next().clause;
    if (!checked.insert(cl)) {
      continue;
    }
    if (!passive->childrenPotentiallyFulfilLimits(cl, cl->numSelected())) {
      toRemove.push(cl);
    }
  }

  while (toRemove.isNonEmpty()) {
    Clause* cl = toRemove.pop();
    Lib::env.statistics->discardedNonRedundantClauses++;
    remove(cl);
  }
}

} // namespace Saturation
