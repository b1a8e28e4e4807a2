/*
 * MinisatInterfacingNewSimp: the solver interface on MiniSat's simplifying
 * solver. It keeps no proof; its first solve runs MiniSat's variable
 * elimination over the clauses added so far and then turns simplification
 * off for good, the model being extended back to the eliminated variables.
 * A clause or assumption on an eliminated variable is refused from then on,
 * since MiniSat would answer wrongly without a word.
 *
 * Literals map as in MinisatInterfacing: SAT variable v is MiniSat
 * variable v - 1, negative exactly when the sign bit is set.
 *
 * Memory: MiniSat's vectors grow through the C library's realloc, which
 * counts against the memory limit with Lib::Allocator's own pages (see
 * Runtime/Allocator.hpp). When MiniSat cannot grow a vector the process
 * ends through reportMinisatOutOfMemory.
 */
#ifndef SAT_MINISATINTERFACINGNEWSIMP_HPP
#define SAT_MINISATINTERFACINGNEWSIMP_HPP

#include <minisat/core/Solver.h>
#include <minisat/simp/SimpSolver.h>

#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/PropagatingMinisat.hpp"
#include "SAT/SATLiteral.hpp"
#include "SAT/SATSolver.hpp"

namespace Shell {
class Options;
} // namespace Shell

namespace SAT {

class SATClause;

class MinisatInterfacingNewSimp : public SATSolverWithAssumptions {
public:
  USE_ALLOCATOR(MinisatInterfacingNewSimp)

  // Reads memory_limit (megabytes, 0 for none) and sets the soft address-space
  // limit from it; the flag is not used.
  MinisatInterfacingNewSimp(const Shell::Options& opts, bool flag);

  // ---- the problem
  // Its variables must exist, and after the first solve none may be
  // eliminated (Lib::InvalidOperationException); the same for the
  // assumptions, and existence for the suggested polarities.
  void addClause(SATClause* cl) override;
  // MiniSat's level-0 simplification, not variable elimination.
  void simplify() override;

  // ---- solving
  // Under the pending assumptions, which stay pending.
  Status solve(unsigned conflictCountLimit) override;
  // The pending assumptions, then the stack's from its top down; none is
  // left pending afterwards.
  Status solveUnderAssumptions(const Lib::Stack<SATLiteral>& assumps, unsigned conflictCountLimit,
                               bool onlyProperSubsets) override;

  // ---- assumptions
  // The variable must not be eliminated (Lib::InvalidOperationException).
  void addAssumption(SATLiteral lit) override;
  void retractAllAssumptions() override;
  bool hasAssumptions() const override { return assumptions.size() > 0; }

  // ---- the model and the fixed variables
  // DONT_CARE beyond the last model, and after an answer other than SATISFIABLE.
  VarAssignment getAssignment(unsigned var) override;
  // false for a variable the solver does not have
  bool isZeroImplied(unsigned var) override;
  void collectZeroImplied(Lib::Stack<SATLiteral>& acc) override;
  SATClause* getZeroImpliedCertificate(unsigned) override { return nullptr; }

  // ---- variables
  void ensureVarCount(unsigned newVarCnt) override;
  unsigned newVar() override;
  // A hint for the next search only.
  void suggestPolarity(unsigned var, unsigned polarity) override;
  void recordSource(unsigned, Kernel::Literal*) override {}

  // ---- refutations: none kept; raises Lib::InvalidOperationException
  SATClause* getRefutation() override;

  // ---- resources
  // The memory limit's report ("Memory limit exceeded!" and the statistics),
  // then the end of the process with status 1.
  [[noreturn]] static void reportMinisatOutOfMemory();

private:
  void solveModuloAssumptionsAndSetStatus(unsigned conflictCountLimit);
  // the MiniSat literal; raises when the variable is missing or eliminated
  Minisat::Lit toMinisatChecked(SATLiteral lit, const char* what);

  // ---- solver state
  // answer of the last solve: SATISFIABLE when new, UNKNOWN once the
  // assumptions are retracted
  Status status;
  // pending for the next solve, in the order added
  Minisat::vec<Minisat::Lit> assumptions;
  PropagatingMinisat<Minisat::SimpSolver> solver;
};

} // namespace SAT

#endif
