/*
 * Narrows a clause's eligible prefix to its selection: a polarity filter builds the candidates,
 * the ordering drops dominated ones, and selectChosen receives what is left.
 */
#include "Kernel/MaximalLiteralSelector.hpp"

#include "Kernel/Ordering.hpp"

namespace Kernel {

void MaximalLiteralSelector::doSelection(Clause* c, unsigned eligible)
{
  bool anyNegative = false;
  for (unsigned i = 0; i < eligible && !anyNegative; i++) {
    anyNegative = !isPositiveForSelection((*c)[i]);
  }
  Lib::List<Literal*>* candidates = nullptr;
  // Walking backwards while pushing at the front leaves the list in clause order.
  for (unsigned i = eligible; i > 0; i--) {
    Literal* l = (*c)[i - 1];
    if (!anyNegative || !isPositiveForSelection(l)) {
      Lib::List<Literal*>::push(l, candidates);
    }
  }
  _ord.removeNonMaximal(candidates);
  if (anyNegative) {
    // the first undominated negative literal alone
    Lib::List<Literal*>::destroy(candidates->tail());
    candidates->setTail(nullptr);
  }
  selectChosen(c, eligible, candidates);
}

} // namespace Kernel
