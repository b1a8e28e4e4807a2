/*
 * GroundingIndex: the index of type GROUNDING_INDEX. It stores no clauses:
 * it owns one SAT solver under assumptions and one normalising
 * GlobalSubsumptionGrounder over it, so that every engine asking for the
 * type works on the same propositional abstraction for the whole run.
 *
 * Never an IGGrounder here: that grounder identifies the variables of a
 * literal, and global subsumption over it would be unsound.
 */
#ifndef INDEXING_GROUNDINGINDEX_HPP
#define INDEXING_GROUNDINGINDEX_HPP

#include "Indexing/Index.hpp"
#include "Runtime/Allocator.hpp"

namespace Kernel {
class GlobalSubsumptionGrounder;
}
namespace SAT {
class SATSolverWithAssumptions;
}
namespace Shell {
class Options;
}

namespace Indexing {

class GroundingIndex : public Index {
public:
  USE_ALLOCATOR(GroundingIndex)

  // The solver chosen by sat_solver, recording proofs, then the grounder.
  explicit GroundingIndex(const Shell::Options& opt);
  ~GroundingIndex() override;

  // Container events change nothing: the users add what they ground.
  void handleClause(Kernel::Clause*, bool) override {}

  // ---- the shared machinery; both stay the index's
  Kernel::GlobalSubsumptionGrounder* getGrounder() const { return _grounder; }
  SAT::SATSolverWithAssumptions* getSolver() const { return _solver; }

private:
  SAT::SATSolverWithAssumptions* _solver;      // owned
  Kernel::GlobalSubsumptionGrounder* _grounder; // owned; refers to _solver
};

} // namespace Indexing

#endif
