/*
 * Chooses the literals of a clause that are to be selected, according to a mode fixed at
 * construction. Mode 0 gathers all candidates in doSelection() itself, while the other modes ask
 * chooseOne() for a single literal, ranked by weight or by lit_sel_diff_weight(). When nothing is
 * found the maximal literals are used instead, so each path ends in one call of selectChosen().
 */
#include "Kernel/ELiteralSelector.hpp"

namespace Kernel {

unsigned ELiteralSelector::lit_sel_diff_weight(Literal* l)
{
  if (!l->isEquality()) {
    // This is the equality formula below with the other side taken as weight 1: 100 * (w - 1) + w.
    // A literal of weight 2 scores 102.
    return l->weight() * 101 - 100;
  }
  unsigned w0 = l->nthArgument(0)->weight();
  unsigned w1 = l->nthArgument(1)->weight();
  unsigned diff = w0 > w1 ? w0 - w1 : w1 - w0;
  return 100 * diff + l->weight();
}

Literal* ELiteralSelector::chooseOne(Clause* c, unsigned eligible) const
{
  Literal* best = nullptr;
  unsigned bestScore = 0;
  bool bestGround = false;
  for (unsigned i = eligible; i > 0; i--) {
    Literal* l = (*c)[i - 1];
    if (isPositiveForSelection(l)) {
      continue;
    }
    switch (_mode) {
    case 1:
      if (!best && l->isTwoVarEquality()) {
        best = l;
      }
      break;
    case 2:
      if (!best || l->weight() < best->weight()) {
        best = l;
      }
      break;
    case 3:
    case 4: {
      if (_mode == 4 && !l->ground()) {
        break;
      }
      unsigned score = lit_sel_diff_weight(l);
      if (!best || score > bestScore) {
        best = l;
        bestScore = score;
      }
      break;
    }
    default: { // 5
      bool ground = l->ground();
      unsigned score = lit_sel_diff_weight(l);
      if (!best || (ground && !bestGround) || (ground == bestGround && score > bestScore)) {
        best = l;
        bestScore = score;
        bestGround = ground;
      }
      break;
    }
    }
  }
  return best;
}

void ELiteralSelector::doSelection(Clause* c, unsigned eligible)
{
  if (_mode == 0) {
    Lib::List<Literal*>* negatives = nullptr;
    for (unsigned i = eligible; i > 0; i--) {
      if (!isPositiveForSelection((*c)[i - 1])) {
        // Pushing at the front while the index falls leaves the list in clause order.
        Lib::List<Literal*>::push((*c)[i - 1], negatives);
      }
    }
    if (negatives) {
      selectChosen(c, eligible, negatives);
      return;
    }
  } else if (Literal* l = chooseOne(c, eligible)) {
    selectChosen(c, eligible, Lib::List<Literal*>::singleton(l));
    return;
  }
  selectChosen(c, eligible, getMaximalsInOrder(c, eligible));
}

} // namespace Kernel
