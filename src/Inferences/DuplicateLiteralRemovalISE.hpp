/*
 * DuplicateLiteralRemovalISE: the immediate simplification that keeps the
 * first occurrence of every literal of a clause and drops the later ones.
 *
 * Literals are shared, so two occurrences are the same literal exactly when
 * they are the same pointer (an equality and its mirror are one object).
 * Clauses of two or three literals are compared directly; only longer ones
 * use a hash set. A clause with nothing to drop comes back as itself, which
 * is how the chain of immediate simplifications sees that nothing changed.
 */
#ifndef INFERENCES_DUPLICATELITERALREMOVALISE_HPP
#define INFERENCES_DUPLICATELITERALREMOVALISE_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class DuplicateLiteralRemovalISE : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(DuplicateLiteralRemovalISE)

  // c itself, or a new shorter clause derived from c; never null. Not
  // reentrant: the scratch storage is shared by every call.
  Kernel::Clause* simplify(Kernel::Clause* c) override;
};

} // namespace Inferences

#endif
