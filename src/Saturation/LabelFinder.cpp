/*
 * Filters new clauses down to non-refutation unit clauses without splits, and records the
 * predicate number of their literal if the signature marks it as a label.
 */
#include "Saturation/LabelFinder.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"

namespace Saturation {

void LabelFinder::onNewPropositionalClause(Kernel::Clause* cl)
{
  if (Kernel::MainLoop::isRefutation(cl) || !cl->noSplits() || cl->length() != 1) {
    return;
  }
  unsigned pred = (*cl)[0]->functor();
  if (Lib::env.signature->getPredicate(pred)->label()) {
    _foundLabels.push(pred);
  }
}

} // namespace Saturation
