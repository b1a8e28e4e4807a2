/*
 * TrivialInequalitiesRemovalISE: the immediate simplification that drops
 * every literal s != s from a clause. Such a literal is false in every
 * interpretation, so the clause without it is equivalent. Sides are
 * compared as term words: shared terms are equal exactly when they are the
 * same pointer, so f(a) != f(a) goes and f(X) != f(Y) stays.
 *
 * A clause with nothing to drop comes back as itself.
 */
#ifndef INFERENCES_TRIVIALINEQUALITIESREMOVALISE_HPP
#define INFERENCES_TRIVIALINEQUALITIESREMOVALISE_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class TrivialInequalitiesRemovalISE : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(TrivialInequalitiesRemovalISE)

  // c itself, or a new shorter clause derived from c; never null. Not
  // reentrant: the scratch storage is shared by every call.
  Kernel::Clause* simplify(Kernel::Clause* c) override;
};

} // namespace Inferences

#endif
