/*
 * VariableSelector: the two-watched-literal solver's choice of the next
 * decision variable. The solver tells its selector of conflicts, of the
 * variables met in their analysis, of unassignments, restarts and input
 * clauses; the selector keeps its scores from these and reads the solver's
 * assignment through the solver's accessors.
 */
#ifndef SAT_VARIABLESELECTOR_HPP
#define SAT_VARIABLESELECTOR_HPP

#include "SAT/TWLSolver.hpp"

namespace Kernel {
class Literal;
} // namespace Kernel

namespace SAT {

class SATClause;

class VariableSelector {
public:
  explicit VariableSelector(TWLSolver& solver) : varCnt(0), solver(solver) {}
  virtual ~VariableSelector() {}

  // false when no variable is left to decide
  virtual bool selectVariable(unsigned& var) = 0;
  // the solver now has variables 1 to varCnt
  virtual void ensureVarCount(unsigned varCnt) = 0;
  virtual void onVariableInConflict(unsigned var) = 0;
  virtual void onVariableUnassigned(unsigned) {}
  virtual void onConflict() {}
  virtual void onInputClauseAdded(SATClause* cl) = 0;
  virtual void onRestart() {}
  // the first-order literal the variable stands for
  virtual void recordSource(unsigned, Kernel::Literal*) {}

protected:
  bool isUndefined(unsigned var) const { return solver.isUnassigned(var); }

  unsigned varCnt; // as last passed to ensureVarCount
  TWLSolver& solver;
};

} // namespace SAT

#endif
