/*
 * The ordering for effectively propositional problems.
 */
#include "Kernel/KBOForEPR.hpp"

#include <cassert>

#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"

namespace Kernel {

// A constant contains no variable, so unlike in KBO no occurrence test is needed: a variable is
// incomparable with everything but itself.
Ordering::Result KBOForEPR::compare(TermList s, TermList t) const
{
  if (s == t) {
    return EQUAL;
  }
  if (s.isOrdinaryVar() || t.isOrdinaryVar()) {
    return INCOMPARABLE;
  }
  // only constants reach here in the problems this ordering is chosen for
  assert(s.term()->arity() == 0 && t.term()->arity() == 0);
  return compareFunctionPrecedences(s.term()->functor(), t.term()->functor());
}

Ordering::Result KBOForEPR::comparePredicates(Literal* l1, Literal* l2) const
{
  // The arity comes before the precedence, as the weight would if every symbol and variable
  // weighed 1.
  if (l1->functor() != l2->functor()) {
    unsigned a1 = l1->arity();
    unsigned a2 = l2->arity();
    if (a1 != a2) {
      return a1 > a2 ? GREATER : LESS;
    }
    int p1 = predicatePrecedence(l1->functor());
    int p2 = predicatePrecedence(l2->functor());
    return fromComparison(p1 < p2 ? Lib::LESS : p1 > p2 ? Lib::GREATER : Lib::EQUAL);
  }
  // Only the first differing pair counts; if one side of it is a variable, the literals are
  // INCOMPARABLE whatever follows.
  for (const TermList *a = l1->args(), *b = l2->args(); a->isNonEmpty(); a = a->next(), b = b->next()) {
    if (*a != *b) {
      return compare(*a, *b);
    }
  }
  return EQUAL;
}

void KBOForEPR::showConcrete(std::ostream& out) const
{
  out << "% < specific output for KBOForEPR not (yet) implemented >" << std::endl;
}

} // namespace Kernel
