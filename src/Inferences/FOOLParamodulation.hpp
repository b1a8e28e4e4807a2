/*
 * FOOLParamodulation: the case split on a boolean term inside a clause.
 * From C[s], s a term of sort $o that is neither a variable nor $true or
 * $false, it derives C[$true] ∨ s = $false. With it on, the boolean axiom
 * X = $true ∨ X = $false is left out of the problem, and this rule makes
 * that split only where a boolean term stands.
 *
 * Only the first selected literal with such a subterm is used, and in it
 * the first subterm met (depth first, the last argument first), so a given
 * clause has at most one conclusion.
 */
#ifndef INFERENCES_FOOLPARAMODULATION_HPP
#define INFERENCES_FOOLPARAMODULATION_HPP

#include "Inferences/InferenceEngine.hpp"

namespace Inferences {

class FOOLParamodulation : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(FOOLParamodulation)

  ClauseIterator generateClauses(Kernel::Clause* premise) override;
};

} // namespace Inferences

#endif
