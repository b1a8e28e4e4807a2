/*
 * The selection steps every selector shares, the Total selector, and the
 * table of selection numbers.
 */
#include "Kernel/LiteralSelector.hpp"

#include <utility>

#include "Kernel/BestLiteralSelector.hpp"
#include "Kernel/ELiteralSelector.hpp"
#include "Saturation/LookaheadLiteralSelector.hpp"
#include "Kernel/MaximalLiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SpassLiteralSelector.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

using namespace LiteralComparators;

// The sign is stripped before the switch and returns only as a flag on the finished selector, so
// -1010 and 1010 build the same type. Numbers 11 and 1011 call this method again with 10 or 1010
// to get their delay selector, unless the delay option is 0, when they pass null.
LiteralSelector* LiteralSelector::getSelector(const Ordering& ordering, const Shell::Options& options,
                                              int selectorNumber)
{
  // unsigned, so that the most negative int has an absolute value too
  unsigned number =
      selectorNumber < 0 ? 0u - static_cast<unsigned>(selectorNumber) : static_cast<unsigned>(selectorNumber);
  LiteralSelector* res;
  switch (number) {
  case 0:
    res = new TotalLiteralSelector(ordering, options);
    break;
  case 1:
    res = new MaximalLiteralSelector(ordering, options);
    break;
  case 2:
    res = new CompleteBestLiteralSelector<Chain2>(ordering, options);
    break;
  case 3:
    res = new CompleteBestLiteralSelector<Chain3>(ordering, options);
    break;
  case 4:
    res = new CompleteBestLiteralSelector<Chain4>(ordering, options);
    break;
  case 10:
    res = new CompleteBestLiteralSelector<Chain10>(ordering, options);
    break;
  case 11:
  case 1011: {
    bool complete = number == 11;
    // the delay selector keeps the plain polarity whatever the sign
    LiteralSelector* delay =
        options.lookahaedDelay() != 0 ? getSelector(ordering, options, complete ? 10 : 1010) : nullptr;
    res = new LookaheadLiteralSelector(complete, ordering, options, delay);
    break;
  }
  case 20:
  case 21:
  case 22:
    res = new SpassLiteralSelector(ordering, options, static_cast<int>(number) - 20);
    break;
  case 30:
  case 31:
  case 32:
  case 33:
  case 34:
  case 35:
    res = new ELiteralSelector(ordering, options, static_cast<int>(number) - 30);
    break;
  case 1002:
    res = new BestLiteralSelector<Chain2>(ordering, options);
    break;
  case 1003:
    res = new BestLiteralSelector<Chain3>(ordering, options);
    break;
  case 1004:
    res = new BestLiteralSelector<Chain4>(ordering, options);
    break;
  case 1010:
    res = new BestLiteralSelector<Chain10>(ordering, options);
    break;
  default:
    throw Lib::InvalidOperationException("Undefined selection function");
  }
  if (selectorNumber < 0) {
    res->_reversePolarity = true;
  }
  return res;
}

// Yields -2 for label and answer predicates and 0 for the rest; select() only compares these
// values, so just their order matters.
int LiteralSelector::getSelectionPriority(Literal* l)
{
  Signature::Symbol* p = Lib::env.signature->getPredicate(l->functor());
  return p->label() || p->answerPredicate() ? -2 : 0;
}

void LiteralSelector::select(Clause* c, unsigned eligible)
{
  // An empty clause still has 0 here and leaves through the next branch with nothing selected.
  if (eligible == 0) {
    eligible = c->length();
  }
  if (eligible <= 1) {
    c->setSelectedCount(eligible);
    c->notifyLiteralReorder();
    return;
  }

  // the literals of the highest priority to the front, in one pass
  int best = getSelectionPriority((*c)[0]);
  unsigned n = 1;
  bool swapped = false;
  // Before each round the first n slots hold exactly the literals of priority best among the first
  // k. Priorities -2, 0, -2, 0 become 0, -2, -2, 0 at k = 1, where n restarts at 1, and 0, 0, -2,
  // -2 at k = 3 with n = 2.
  for (unsigned k = 1; k < eligible; k++) {
    int priority = getSelectionPriority((*c)[k]);
    if (priority == best) {
      if (k != n) {
        std::swap((*c)[k], (*c)[n]);
        swapped = true;
      }
      n++;
    } else if (priority > best) {
      std::swap((*c)[k], (*c)[0]);
      swapped = true;
      best = priority;
      n = 1;
    }
  }
  if (swapped) {
    c->notifyLiteralReorder();
  }

  if (n == 1) {
    c->setSelectedCount(1);
    c->notifyLiteralReorder();
    return;
  }
  // Passing n instead of eligible keeps literals of lower priority out of reach of doSelection.
  doSelection(c, n);
}

void LiteralSelector::ensureSomeColoredSelected(Clause* c, unsigned eligible)
{
  if (c->color() == COLOR_INVALID) {
    c->computeColor();
  }
  if (c->color() == COLOR_TRANSPARENT) {
    return;
  }
  unsigned selected = c->numSelected();
  for (unsigned i = 0; i < selected; i++) {
    if ((*c)[i]->color() != COLOR_TRANSPARENT) {
      return;
    }
  }
  // The selection must stay a prefix, so the literal found trades places with the first unselected
  // one. With one selected and the coloured literal in slot 3, slots 3 and 1 swap and the count
  // becomes 2.
  for (unsigned i = selected; i < eligible; i++) {
    if ((*c)[i]->color() != COLOR_TRANSPARENT) {
      std::swap((*c)[i], (*c)[selected]);
      c->setSelectedCount(selected + 1);
      c->notifyLiteralReorder();
      return;
    }
  }
}

Lib::List<Literal*>* LiteralSelector::getMaximalsInOrder(Clause* c, unsigned eligible) const
{
  Lib::List<Literal*>* res = nullptr;
  // Pushing goes to the head of the list, so walking backwards leaves it in clause order, which
  // selectChosen needs.
  for (unsigned i = eligible; i > 0; i--) {
    Lib::List<Literal*>::push((*c)[i - 1], res);
  }
  _ord.removeNonMaximal(res);
  return res;
}

// One forward scan suffices because the list follows clause order: slots from "from" on are still
// untouched, and a displaced literal lands behind the scan. Choosing B and D from A B C D gives B
// A C D, then B D C A. A list out of order ends in the exception.
void LiteralSelector::selectChosen(Clause* c, unsigned eligible, Lib::List<Literal*>* chosen)
{
  unsigned front = 0;
  unsigned from = 0;
  for (Lib::List<Literal*>* l = chosen; l; l = l->tail()) {
    unsigned p = from;
    while (p < eligible && (*c)[p] != l->head()) {
      p++;
    }
    if (p == eligible) {
      throw Lib::InvalidOperationException("A chosen literal is not among the eligible ones");
    }
    std::swap((*c)[front], (*c)[p]);
    front++;
    from = p + 1;
  }
  Lib::List<Literal*>::destroy(chosen);
  c->setSelectedCount(front);
  c->notifyLiteralReorder();
  // This step reads the selected count and may raise it by one, so it has to follow
  // setSelectedCount.
  ensureSomeColoredSelected(c, eligible);
}

// When called from select(), eligible covers just the top priority group: three ordinary literals
// and a label literal give a count of 3.
void TotalLiteralSelector::doSelection(Clause* c, unsigned eligible)
{
  c->setSelectedCount(eligible);
  c->notifyLiteralReorder();
}

} // namespace Kernel
