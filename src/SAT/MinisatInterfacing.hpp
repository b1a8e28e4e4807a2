/*
 * MinisatInterfacing: the solver interface on MiniSat's core solver, with
 * every added clause recorded as the refutation's premises (MiniSat leaves
 * no proof); and the two proof-side questions answered with private MiniSat
 * solvers built for the one call: premise minimisation and interpolation.
 *
 * SAT variable v is MiniSat variable v - 1, and a SAT literal is negative
 * exactly when its MiniSat literal has the sign bit: MiniSat code x stands
 * for SAT variable x / 2 + 1 with polarity 1 - x % 2.
 *
 * Memory: MiniSat's vectors grow through the C library's realloc, which
 * counts against the memory limit (Runtime/Allocator.hpp); when MiniSat
 * cannot grow a vector the process ends with the memory limit's report,
 * "Memory limit exceeded!", and status 1.
 */
#ifndef SAT_MINISATINTERFACING_HPP
#define SAT_MINISATINTERFACING_HPP

#include <minisat/core/Solver.h>

#include <cstdint>

#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/PropagatingMinisat.hpp"
#include "SAT/SATLiteral.hpp"
#include "SAT/SATSolver.hpp"

namespace Shell {
class Options;
} // namespace Shell

namespace SAT {

class SATClause;

class MinisatInterfacing : public PrimitiveProofRecordingSATSolver {
public:
  USE_ALLOCATOR(MinisatInterfacing)

  // Neither argument is used; the interface's callers pass the flag as true.
  MinisatInterfacing(const Shell::Options& opts, bool flag);

  // ---- the problem
  // Recorded, then handed to MiniSat, which copies the literals. A variable
  // the solver does not have raises Lib::InvalidOperationException, here and
  // in the assumptions and suggested polarities.
  void addClause(SATClause* cl) override;
  // MiniSat's level-0 simplification.
  void simplify() override;

  // ---- solving
  // Under the pending assumptions, which stay pending.
  Status solve(unsigned conflictCountLimit) override;
  // The pending assumptions, then the stack's from its top down; none is
  // left pending afterwards.
  Status solveUnderAssumptions(const Lib::Stack<SATLiteral>& assumps, unsigned conflictCountLimit,
                               bool onlyProperSubsets) override;

  // ---- assumptions
  void addAssumption(SATLiteral lit) override { assumptions.push(toMinisatChecked(lit, "an assumption")); }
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

  // ---- MiniSat's own counters
  uint64_t propagationCount() const { return solver.propagations; }
  uint64_t conflictCount() const { return solver.conflicts; }

  // ---- premise minimisation and interpolation
  // A new list of those premises (the same clause objects) that, with the
  // assumptions, MiniSat's final conflict needs; null when none does; a copy
  // of the whole list when the premises and assumptions are not refuted.
  // The arguments are not changed; the caller owns the list cells.
  static Lib::List<SATClause*>* minimizePremiseList(Lib::List<SATClause*>* premises,
                                                   const Lib::Stack<SATLiteral>& assumptions);
  // For jointly unsatisfiable clause sets over the variables 1 to maxVar:
  // pushes onto result clauses over the variables of first, each implied by
  // second, that together contradict first. The clauses are new and the
  // caller's. Raises Lib::InvalidOperationException, pushing nothing, when
  // the sets are jointly satisfiable.
  static void interpolateViaAssumptions(unsigned maxVar, const Lib::Stack<SATClause*>& first,
                                        const Lib::Stack<SATClause*>& second, Lib::Stack<SATClause*>& result);

  // ---- the literal mapping
  static Minisat::Lit toMinisat(SATLiteral lit) { return Minisat::mkLit(static_cast<int>(lit.var()) - 1, lit.isNegative()); }
  // Raises Lib::InvalidOperationException unless var is one of 1 to varCount.
  static void checkVariable(unsigned var, int varCount, const char* what);

private:
  void solveModuloAssumptionsAndSetStatus(unsigned conflictCountLimit);
  Minisat::Lit toMinisatChecked(SATLiteral lit, const char* what)
  {
    checkVariable(lit.var(), solver.nVars(), what);
    return toMinisat(lit);
  }

  // ---- solver state
  // answer of the last solve: SATISFIABLE when new, UNKNOWN once the
  // assumptions are retracted
  Status status;
  // pending for the next solve, in the order added
  Minisat::vec<Minisat::Lit> assumptions;
  PropagatingMinisat<Minisat::Solver> solver;
};

} // namespace SAT

#endif
