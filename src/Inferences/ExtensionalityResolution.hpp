/*
 * ExtensionalityResolution: resolves an extensionality clause X = Y ∨ C
 * against a clause s ≠ t ∨ D with s ≠ t selected and of the sort of X and
 * Y, giving (C ∨ D)σ for each way σ of unifying X = Y with s = t (both
 * argument orders). Forward, the given clause supplies s ≠ t and the
 * extensionality container the stored clauses of its sort; backward, when
 * the given clause is itself an extensionality clause, the active clauses
 * supply s ≠ t.
 *
 * Conclusions are built one per request: forward ones first.
 */
#ifndef INFERENCES_EXTENSIONALITYRESOLUTION_HPP
#define INFERENCES_EXTENSIONALITYRESOLUTION_HPP

#include "Inferences/InferenceEngine.hpp"

namespace Kernel {
class Literal;
class RobSubstitution;
} // namespace Kernel

namespace Inferences {

class ExtensionalityResolution : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(ExtensionalityResolution)

  ClauseIterator generateClauses(Kernel::Clause* premise) override;

  // The conclusion of extCl (read in bank 0) without extLit and otherCl
  // (bank 1) without otherLit under subst, counted in counter; null when
  // the colours of the two clauses clash.
  static Kernel::Clause* performExtensionalityResolution(Kernel::Clause* extCl, Kernel::Literal* extLit,
                                                         Kernel::Clause* otherCl, Kernel::Literal* otherLit,
                                                         Kernel::RobSubstitution* subst, unsigned& counter,
                                                         const Shell::Options& opts);

  class Conclusions;
};

} // namespace Inferences

#endif
