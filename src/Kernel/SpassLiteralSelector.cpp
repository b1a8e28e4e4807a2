/*
 * Chooses between two candidate lists, the maximal literals and a singleton holding the heaviest
 * negative literal, and hands exactly one to selectChosen.
 */
#include "Kernel/SpassLiteralSelector.hpp"

namespace Kernel {

Literal* SpassLiteralSelector::heaviestNegative(Clause* c, unsigned eligible) const
{
  Literal* best = nullptr;
  for (unsigned i = 0; i < eligible; i++) {
    Literal* l = (*c)[i];
    if (!isPositiveForSelection(l) && (!best || l->weight() >= best->weight())) {
      best = l;
    }
  }
  return best;
}

void SpassLiteralSelector::doSelection(Clause* c, unsigned eligible)
{
  Lib::List<Literal*>* maximals = getMaximalsInOrder(c, eligible);
  // Reading the tail needs a non-empty list.
  bool singleMaximal = !maximals->tail();
  if (_mode == 2 || (_mode == 1 && !singleMaximal)) {
    if (Literal* neg = heaviestNegative(c, eligible)) {
      // Only the singleton goes on, so the unused list is freed first.
      Lib::List<Literal*>::destroy(maximals);
      selectChosen(c, eligible, Lib::List<Literal*>::singleton(neg));
      return;
    }
  }
  selectChosen(c, eligible, maximals);
}

} // namespace Kernel
