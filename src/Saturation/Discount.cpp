#include "Saturation/Discount.hpp"

#include "Kernel/Clause.hpp"
#include "Saturation/ClauseContainer.hpp"

namespace Saturation {

ClauseContainer* Discount::getSimplifyingClauseContainer()
{
  return getActiveClauseContainer();
}

// The given clause is simplified once more against the active set as it is
// at selection, and then simplifies it.
bool Discount::handleClauseBeforeActivation(Kernel::Clause* cl)
{
  if (!forwardSimplify(cl)) {
    cl->setStore(Kernel::Clause::NONE);
    return false;
  }
  backwardSimplify(cl);
  return true;
}

} // namespace Saturation
