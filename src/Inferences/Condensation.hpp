/*
 * Condensation: replaces a clause C by the shorter clause D = σ(C) minus
 * one literal, where σ unifies two literals of C, when D also subsumes C.
 * C implies D in any case, so D and C are then equivalent and D is kept
 * instead.
 *
 * Pairs (b, a), b < a, are tried in order; the first success ends the
 * call, so at most one literal goes per call. A clause is never deleted.
 */
#ifndef INFERENCES_CONDENSATION_HPP
#define INFERENCES_CONDENSATION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class Condensation : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(Condensation)

  // c itself or its condensed replacement, never null. Not reentrant: the
  // candidate's work arrays are shared by every call. The matcher's time
  // limit exception passes through, c unchanged.
  Kernel::Clause* simplify(Kernel::Clause* c) override;
};

} // namespace Inferences

#endif
