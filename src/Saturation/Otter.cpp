/*
 * Passes the loop's clause events on to _simplCont, checking the clause's store to decide whether
 * the change concerns the simplifying set.
 */
#include "Saturation/Otter.hpp"

#include "Kernel/Clause.hpp"

namespace Saturation {

using Kernel::Clause;

void Otter::handleUnsuccessfulActivation(Clause* cl)
{
  _simplCont.remove(cl);
  cl->setStore(Clause::NONE);
}

void Otter::onSOSClauseAdded(Clause* cl)
{
  _simplCont.add(cl);
}

void Otter::onActiveRemoved(Clause* cl)
{
  // Tested before the base handler gets the clause, so the store is the one the event arrived
  // with.
  if (cl->store() == Clause::ACTIVE) {
    _simplCont.remove(cl);
  }
  SaturationAlgorithm::onActiveRemoved(cl);
}

void Otter::onPassiveAdded(Clause* cl)
{
  SaturationAlgorithm::onPassiveAdded(cl);
  if (cl->store() == Clause::PASSIVE) {
    _simplCont.add(cl);
  }
}

void Otter::onPassiveRemoved(Clause* cl)
{
  if (cl->store() == Clause::PASSIVE) {
    _simplCont.remove(cl);
  }
  SaturationAlgorithm::onPassiveRemoved(cl);
}

void Otter::onClauseRetained(Clause* cl)
{
  backwardSimplify(cl);
}

} // namespace Saturation
