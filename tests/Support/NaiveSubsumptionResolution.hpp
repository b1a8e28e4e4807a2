/*
 * The naive statement of subsumption resolution as the forward and backward
 * engines use it, which unlike SubsumptionOracle::resolves lets distinct
 * literals of the side premise share a target.
 */
#ifndef TESTS_SUPPORT_NAIVESUBSUMPTIONRESOLUTION_HPP
#define TESTS_SUPPORT_NAIVESUBSUMPTIONRESOLUTION_HPP

#include "Kernel/Clause.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Support/MatchingOracle.hpp"

namespace TestSupport {

// The naive statement of subsumption resolution: one substitution maps
// every literal of c onto a literal of d other than d[pos] or onto the
// complement of d[pos], at least one onto the complement; distinct literals
// of c may share a target.
inline bool naiveResolves(Kernel::Clause* c, Kernel::Clause* d, unsigned pos, unsigned i = 0,
                          bool complementUsed = false, const Substitution& sub = {})
{
  if (i == c->length()) {
    return complementUsed;
  }
  Kernel::Literal* cl = (*c)[i];
  for (unsigned j = 0; j < d->length(); j++) {
    Kernel::Literal* target = (*d)[j];
    bool complement = j == pos;
    if (cl->functor() != target->functor() || (cl->polarity() == target->polarity()) == complement) {
      continue;
    }
    if (cl->isEquality() &&
        Kernel::SortHelper::getEqualityArgumentSort(cl) != Kernel::SortHelper::getEqualityArgumentSort(target)) {
      continue;
    }
    for (bool reversed : {false, true}) {
      if (reversed && !cl->isEquality()) {
        continue;
      }
      Substitution ext = sub;
      if (textbookMatchLiteral(cl, target, reversed, ext) &&
          naiveResolves(c, d, pos, i + 1, complementUsed || complement, ext)) {
        return true;
      }
    }
  }
  return false;
}

} // namespace TestSupport

#endif
