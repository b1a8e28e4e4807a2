/*
 * Factoring: merges two literals of the given clause with the same
 * predicate and polarity. The first of the pair is a selected non-equality
 * literal that counts as positive for selection, the second any literal
 * after it; the conclusion is the premise under their unifier without the
 * second. Equality literals are left to equality factoring.
 *
 * Needs no index: it looks at the premise alone, lazily, one conclusion per
 * pull, with one substitution per call whose bindings are undone between
 * pairs.
 */
#ifndef INFERENCES_FACTORING_HPP
#define INFERENCES_FACTORING_HPP

#include "Inferences/InferenceEngine.hpp"

namespace Inferences {

class Factoring : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(Factoring)

  ClauseIterator generateClauses(Kernel::Clause* premise) override;

  struct UnificationsOnPositiveFn;
  struct ResultsFn;
};

} // namespace Inferences

#endif
