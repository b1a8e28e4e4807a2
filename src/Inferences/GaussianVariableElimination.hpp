/*
 * GaussianVariableElimination: the immediate simplification that removes a
 * variable by one of the clause's disequalities. The first negative
 * equality, in clause order, that rebalancing solves for a variable X as a
 * term t free of X goes, and t replaces X in the other literals; the
 * numeral expressions that solving leaves are folded later, when the new
 * clause passes the immediate simplifications itself.
 */
#ifndef INFERENCES_GAUSSIANVARIABLEELIMINATION_HPP
#define INFERENCES_GAUSSIANVARIABLEELIMINATION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class GaussianVariableElimination : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(GaussianVariableElimination)

  Kernel::Clause* simplify(Kernel::Clause* cl) override;

  // cl without its literal at skipIndex, find replaced by replace in the rest.
  static Kernel::Clause* rewrite(Kernel::Clause& cl, Kernel::TermList find, Kernel::TermList replace,
                                 unsigned skipIndex);
};

} // namespace Inferences

#endif
