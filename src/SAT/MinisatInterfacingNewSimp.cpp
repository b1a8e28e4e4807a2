/*
 * The simplifying MiniSat adapter, its address-space limit and the report
 * that ends the process when MiniSat runs out of memory.
 */
#include "SAT/MinisatInterfacingNewSimp.hpp"

#include <minisat/mtl/XAlloc.h>

#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Sanitizers.hpp"
#include "Runtime/System.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Options/Statistics.hpp"

namespace SAT {

using Lib::Stack;

// MiniSat's solver takes its clause arena (some 4 MB) as it is built.
MinisatInterfacingNewSimp::MinisatInterfacingNewSimp(const Shell::Options&, bool) try : status(SATISFIABLE) {
} catch (Minisat::OutOfMemoryException&) {
  reportMinisatOutOfMemory();
}

// ---------------------------------------------------------------- resources

// MiniSat's memory is the C heap's, which counts against the allocator's
// ceiling (the memory limit): a refused realloc is MiniSat's out-of-memory
// exception, and it ends the run as the allocator's own limit does.
void MinisatInterfacingNewSimp::reportMinisatOutOfMemory() { Lib::Allocator::reportMemoryLimit(); }

// ---------------------------------------------------------------- the problem

Minisat::Lit MinisatInterfacingNewSimp::toMinisatChecked(SATLiteral lit, const char* what)
{
  MinisatInterfacing::checkVariable(lit.var(), solver.nVars(), what);
  Minisat::Lit l = MinisatInterfacing::toMinisat(lit);
  if (solver.isEliminated(Minisat::var(l))) {
    throw Lib::InvalidOperationException(vstring(what) + " on variable " + Lib::Int::toString(lit.var()) +
                                         ", which MiniSat eliminated on its first solve");
  }
  return l;
}

void MinisatInterfacingNewSimp::addClause(SATClause* cl)
{
  // Process-wide, shared by every simplifying adapter, so that adding a
  // clause allocates nothing once warm (not reentrant).
  static Minisat::vec<Minisat::Lit> mcl;
  mcl.clear();
  try {
    for (unsigned i = 0; i < cl->length(); i++) {
      mcl.push(toMinisatChecked((*cl)[i], "a clause"));
    }
    solver.addClause(mcl);
  } catch (Minisat::OutOfMemoryException&) {
    reportMinisatOutOfMemory();
  }
}

void MinisatInterfacingNewSimp::simplify() { solver.Minisat::Solver::simplify(); }

SATClause* MinisatInterfacingNewSimp::getRefutation()
{
  throw Lib::InvalidOperationException("the simplifying MiniSat adapter keeps no refutation");
}

// ---------------------------------------------------------------- solving

void MinisatInterfacingNewSimp::solveModuloAssumptionsAndSetStatus(unsigned conflictCountLimit)
{
  solver.setConfBudget(static_cast<int64_t>(conflictCountLimit));
  solver.setAssumptions(assumptions);
  Minisat::lbool res = l_Undef;
  try {
    // The first solve's elimination runs here, as solve_ would run it, with
    // the assumptions frozen; an interrupted one goes on where it stopped.
    if (solver.eliminationPending()) {
      Stack<Minisat::Var> frozen;
      for (int i = 0; i < assumptions.size(); i++) {
        Minisat::Var v = Minisat::var(assumptions[i]);
        if (!solver.isFrozen(v)) {
          solver.setFrozen(v, true);
          frozen.push(v);
        }
      }
      Minisat::lbool eliminated;
      do {
        eliminated = solver.interruptibly([this] { return solver.eliminateResumably(); });
      } while (eliminated == l_Undef);
      for (Minisat::Var v : frozen) {
        solver.setFrozen(v, false);
      }
    }
    if (conflictCountLimit != 0) {
      res = solver.interruptibly([this] { return solver.solve_(false, false); });
    } else {
      // This MiniSat checks its budget before it asserts the assumptions.
      res = solver.propagateAssumptions();
    }
  } catch (Minisat::OutOfMemoryException&) {
    reportMinisatOutOfMemory();
  }
  status = res == l_True ? SATISFIABLE : res == l_False ? UNSATISFIABLE : UNKNOWN;
}

SATSolver::Status MinisatInterfacingNewSimp::solve(unsigned conflictCountLimit)
{
  solveModuloAssumptionsAndSetStatus(conflictCountLimit);
  return status;
}

SATSolver::Status MinisatInterfacingNewSimp::solveUnderAssumptions(const Stack<SATLiteral>& assumps,
                                                                   unsigned conflictCountLimit, bool)
{
  failedAssumptionBuffer.reset();
  MinisatQueries::pushAssumptions(assumptions, assumps,
                                  [this](SATLiteral lit) { return toMinisatChecked(lit, "an assumption"); });
  solveModuloAssumptionsAndSetStatus(conflictCountLimit);
  if (status == UNSATISFIABLE) {
    MinisatQueries::collectFailedAssumptions(solver, failedAssumptionBuffer);
  }
  assumptions.clear();
  return status;
}

void MinisatInterfacingNewSimp::addAssumption(SATLiteral lit)
{
  assumptions.push(toMinisatChecked(lit, "an assumption"));
}

void MinisatInterfacingNewSimp::retractAllAssumptions()
{
  assumptions.clear();
  status = UNKNOWN;
}

// ---------------------------------------------------------------- the model

SATSolver::VarAssignment MinisatInterfacingNewSimp::getAssignment(unsigned var)
{
  return MinisatQueries::assignment(solver, var);
}

bool MinisatInterfacingNewSimp::isZeroImplied(unsigned var)
{
  return MinisatQueries::isZeroImplied(solver, var);
}

void MinisatInterfacingNewSimp::collectZeroImplied(Stack<SATLiteral>& acc)
{
  MinisatQueries::collectZeroImplied(solver, acc);
}

// ---------------------------------------------------------------- variables

void MinisatInterfacingNewSimp::ensureVarCount(unsigned newVarCnt)
{
  MinisatQueries::ensureVarCount(solver, newVarCnt, &reportMinisatOutOfMemory);
}

unsigned MinisatInterfacingNewSimp::newVar()
{
  return MinisatQueries::newVar(solver, &reportMinisatOutOfMemory);
}

void MinisatInterfacingNewSimp::suggestPolarity(unsigned var, unsigned polarity)
{
  MinisatInterfacing::checkVariable(var, solver.nVars(), "a suggested polarity");
  solver.setSavedPhase(static_cast<Minisat::Var>(var - 1), polarity == 0);
}

} // namespace SAT
