/*
 * DistinctEqualitySimplifier: members of one distinct group of constants
 * are pairwise different, so an equality between two of them is false and
 * its negation true. A clause with such a disequality is deleted; such
 * equalities are removed from a clause, the group premises that justify
 * the removal recorded before the clause.
 */
#ifndef INFERENCES_DISTINCTEQUALITYSIMPLIFIER_HPP
#define INFERENCES_DISTINCTEQUALITYSIMPLIFIER_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class DistinctEqualitySimplifier : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(DistinctEqualitySimplifier)

  // c itself, null when c holds a true disequality, or c without its false
  // equalities. Not reentrant: the work stacks are shared by every call.
  Kernel::Clause* simplify(Kernel::Clause* c) override;

  // Whether t1 and t2 are different constants of a common group; group is
  // then the first group of t1's list (the one joined last) that t2 shares.
  static bool mustBeDistinct(Kernel::TermList t1, Kernel::TermList t2, unsigned& group);
};

} // namespace Inferences

#endif
