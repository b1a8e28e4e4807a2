/*
 * SLQueryBackwardSubsumption: for a new premise C, finds the kept clauses
 * that C subsumes (one substitution maps the literals of C onto distinct
 * literals of the clause) and hands them back for deletion.
 *
 * Candidates come from the instances of C's heaviest literal in the
 * simplifying literal index, the most selective query; length, identity
 * and header filters run before the per-literal match lists and the
 * multi-literal matcher. Under unit_only only premises of at most one
 * literal are used.
 */
#ifndef INFERENCES_SLQUERYBACKWARDSUBSUMPTION_HPP
#define INFERENCES_SLQUERYBACKWARDSUBSUMPTION_HPP

#include "Inferences/LiteralIndexBackwardEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class SLQueryBackwardSubsumption : public LiteralIndexBackwardEngine {
public:
  USE_ALLOCATOR(SLQueryBackwardSubsumption)

  // unitsOnly: premises of two or more literals report nothing.
  explicit SLQueryBackwardSubsumption(bool unitsOnly) : LiteralIndexBackwardEngine(unitsOnly) {}

  void perform(Kernel::Clause* premise, BwSimplificationRecordIterator& simplifications) override;
};

} // namespace Inferences

#endif
