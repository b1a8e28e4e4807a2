/*
 * EquationalTautologyRemoval: the immediate simplification that deletes a
 * clause valid by the laws of equality (reflexivity, symmetry, transitivity,
 * congruence), such as a != b | b != c | a = c, which the syntactic test
 * cannot see. The complements of the clause's relevant literals, variables
 * read as constants, go to a congruence closure; a contradiction there makes
 * the clause a tautology. A cheap pass over the literals decides first
 * whether the closure can find anything.
 */
#ifndef INFERENCES_EQUATIONALTAUTOLOGYREMOVAL_HPP
#define INFERENCES_EQUATIONALTAUTOLOGYREMOVAL_HPP

#include "Decision/SimpleCongruenceClosure.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class EquationalTautologyRemoval : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(EquationalTautologyRemoval)

  EquationalTautologyRemoval() : _cc(nullptr) {}

  // c itself, or null when c is an equational tautology. Not reentrant:
  // the closure and the predicate set are reused by every call.
  Kernel::Clause* simplify(Kernel::Clause* c) override;

private:
  DP::SimpleCongruenceClosure _cc;
};

} // namespace Inferences

#endif
