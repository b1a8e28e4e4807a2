/*
 * BackwardSubsumptionResolution: for a new premise P, finds the kept
 * clauses D that P resolves by subsumption resolution and replaces each by
 * D minus the resolved literal.
 *
 * A unit premise resolves every kept clause holding an instance of its
 * complement. A longer premise queries the index with its heaviest literal
 * only, first complemented (that literal is the resolved one's partner),
 * then as it is (another literal of P does the resolving); cheap header and
 * counting filters run before the multi-literal matcher. Clauses of
 * clashing colours are passed over.
 */
#ifndef INFERENCES_BACKWARDSUBSUMPTIONRESOLUTION_HPP
#define INFERENCES_BACKWARDSUBSUMPTIONRESOLUTION_HPP

#include "Inferences/LiteralIndexBackwardEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class BackwardSubsumptionResolution : public LiteralIndexBackwardEngine {
public:
  USE_ALLOCATOR(BackwardSubsumptionResolution)

  // unitsOnly: only premises of one literal are used.
  explicit BackwardSubsumptionResolution(bool unitsOnly) : LiteralIndexBackwardEngine(unitsOnly) {}

  void perform(Kernel::Clause* premise, BwSimplificationRecordIterator& simplifications) override;
};

} // namespace Inferences

#endif
