/*
 * The plain MiniSat adapter, and premise minimisation and interpolation on
 * private MiniSat solvers.
 *
 * Premise minimisation gives each premise a selector variable that is
 * assumed true and implies the premise; the selectors in MiniSat's final
 * conflict name the premises that are needed. Interpolation refutes the
 * second set under the first set's models, one model at a time, and keeps
 * each final conflict as a clause that excludes that model.
 */
#include "SAT/MinisatInterfacing.hpp"

#include <minisat/mtl/XAlloc.h>

#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/SATClause.hpp"

namespace SAT {

using Lib::List;
using Lib::Stack;

// MiniSat's solver takes its clause arena (some 4 MB) as it is built.
MinisatInterfacing::MinisatInterfacing(const Shell::Options&, bool) try : status(SATISFIABLE) {
} catch (Minisat::OutOfMemoryException&) {
  MinisatInterfacingNewSimp::reportMinisatOutOfMemory();
}

// ---------------------------------------------------------------- the problem

void MinisatInterfacing::checkVariable(unsigned var, int varCount, const char* what)
{
  if (var == 0 || var > static_cast<unsigned>(varCount)) {
    throw Lib::InvalidOperationException(vstring(what) + " on variable " + Lib::Int::toString(var) +
                                         ", which the SAT solver does not have (it has " +
                                         Lib::Int::toString(varCount) + ")");
  }
}

void MinisatInterfacing::addClause(SATClause* cl)
{
  // Process-wide, shared by every plain adapter, so that adding a clause
  // allocates nothing once warm (not reentrant).
  static Minisat::vec<Minisat::Lit> mcl;
  mcl.clear();
  try {
    for (unsigned i = 0; i < cl->length(); i++) {
      mcl.push(toMinisatChecked((*cl)[i], "a clause"));
    }
    // recorded only once it is known to be added
    PrimitiveProofRecordingSATSolver::addClause(cl);
    solver.addClause(mcl);
  } catch (Minisat::OutOfMemoryException&) {
    MinisatInterfacingNewSimp::reportMinisatOutOfMemory();
  }
}

void MinisatInterfacing::simplify() { solver.simplify(); }

// ---------------------------------------------------------------- solving

void MinisatInterfacing::solveModuloAssumptionsAndSetStatus(unsigned conflictCountLimit)
{
  solver.setConfBudget(static_cast<int64_t>(conflictCountLimit));
  solver.setAssumptions(assumptions);
  Minisat::lbool res = l_Undef;
  try {
    // this MiniSat checks its budget before it asserts the assumptions
    res = conflictCountLimit == 0 ? solver.propagateAssumptions() : solver.interruptibly([this] { return solver.solve_(); });
  } catch (Minisat::OutOfMemoryException&) {
    MinisatInterfacingNewSimp::reportMinisatOutOfMemory();
  }
  status = res == l_True ? SATISFIABLE : res == l_False ? UNSATISFIABLE : UNKNOWN;
}

SATSolver::Status MinisatInterfacing::solve(unsigned conflictCountLimit)
{
  solveModuloAssumptionsAndSetStatus(conflictCountLimit);
  return status;
}

SATSolver::Status MinisatInterfacing::solveUnderAssumptions(const Stack<SATLiteral>& assumps,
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

void MinisatInterfacing::retractAllAssumptions()
{
  assumptions.clear();
  status = UNKNOWN;
}

// ---------------------------------------------------------------- the model

SATSolver::VarAssignment MinisatInterfacing::getAssignment(unsigned var)
{
  return MinisatQueries::assignment(solver, var);
}

bool MinisatInterfacing::isZeroImplied(unsigned var)
{
  return MinisatQueries::isZeroImplied(solver, var);
}

void MinisatInterfacing::collectZeroImplied(Stack<SATLiteral>& acc)
{
  MinisatQueries::collectZeroImplied(solver, acc);
}

// ---------------------------------------------------------------- variables

void MinisatInterfacing::ensureVarCount(unsigned newVarCnt)
{
  MinisatQueries::ensureVarCount(solver, newVarCnt, &MinisatInterfacingNewSimp::reportMinisatOutOfMemory);
}

unsigned MinisatInterfacing::newVar()
{
  return MinisatQueries::newVar(solver, &MinisatInterfacingNewSimp::reportMinisatOutOfMemory);
}

void MinisatInterfacing::suggestPolarity(unsigned var, unsigned polarity)
{
  checkVariable(var, solver.nVars(), "a suggested polarity");
  solver.setSavedPhase(static_cast<Minisat::Var>(var - 1), polarity == 0);
}

// ---------------------------------------------------------------- premise minimisation

List<SATClause*>* MinisatInterfacing::minimizePremiseList(List<SATClause*>* premises,
                                                         const Stack<SATLiteral>& assumptions)
{
  // Process-wide work areas, emptied at the start of every call (not reentrant).
  static Lib::DHMap<int, SATClause*> var2prem;
  static Minisat::vec<Minisat::Lit> ass;
  static Minisat::vec<Minisat::Lit> mcl;

  try {
    Minisat::Solver solver;
    var2prem.reset();
    ass.clear();

    // selectors 0..n-1, one per premise in list order
    int n = 0;
    for (List<SATClause*>* l = premises; l; l = l->tail()) {
      var2prem.insert(n, l->head());
      ass.push(Minisat::mkLit(n, false));
      solver.newVar();
      n++;
    }

    // SAT variable v is MiniSat variable n + v; an assumption's variable
    // that no premise has gets one too
    auto translate = [&](SATLiteral lit) {
      int v = n + static_cast<int>(lit.var());
      while (solver.nVars() <= v) {
        solver.newVar();
      }
      return Minisat::mkLit(v, lit.isNegative());
    };

    int sel = 0;
    for (List<SATClause*>* l = premises; l; l = l->tail(), sel++) {
      SATClause* cl = l->head();
      mcl.clear();
      for (unsigned i = 0; i < cl->length(); i++) {
        mcl.push(translate((*cl)[i]));
      }
      mcl.push(Minisat::mkLit(sel, true));
      solver.addClause(mcl);
    }

    for (size_t i = assumptions.size(); i-- > 0;) {
      ass.push(translate(assumptions[i]));
    }

    if (solver.solve(ass)) {
      // Not refuted: the final conflict is empty and would claim that no
      // premise is needed. Nothing can be dropped with any confidence.
      return List<SATClause*>::copy(premises);
    }

    List<SATClause*>* result = nullptr;
    for (int i = 0; i < solver.conflict.size(); i++) {
      SATClause* prem;
      if (var2prem.find(Minisat::var(solver.conflict[i]), prem)) {
        List<SATClause*>::push(prem, result);
      }
    }
    return result;
  } catch (Minisat::OutOfMemoryException&) {
    MinisatInterfacingNewSimp::reportMinisatOutOfMemory();
  }
}

// ---------------------------------------------------------------- interpolation

void MinisatInterfacing::interpolateViaAssumptions(unsigned maxVar, const Stack<SATClause*>& first,
                                                   const Stack<SATClause*>& second, Stack<SATClause*>& result)
{
  size_t resultBase = result.size();
  try {
    Minisat::Solver s1;
    Minisat::Solver s2;
    for (unsigned v = 0; v <= maxVar; v++) {
      s1.newVar();
      s2.newVar();
    }
    // variables of first
    Lib::DArray<bool> inFirst;
    inFirst.init(maxVar + 1, false);

    Minisat::vec<Minisat::Lit> mcl;
    auto translate = [&](const SATClause* cl, bool mark) {
      mcl.clear();
      for (unsigned i = 0; i < cl->length(); i++) {
        SATLiteral lit = (*cl)[i];
        if (lit.var() > maxVar) {
          throw Lib::InvalidOperationException("interpolation: variable " + Lib::Int::toString(lit.var()) +
                                               " is above the largest variable " + Lib::Int::toString(maxVar));
        }
        if (mark) {
          inFirst[lit.var()] = true;
        }
        mcl.push(Minisat::mkLit(static_cast<int>(lit.var()), lit.isNegative()));
      }
    };
    for (size_t i = first.size(); i-- > 0;) {
      translate(first[i], true);
      s1.addClause(mcl);
    }
    for (size_t i = second.size(); i-- > 0;) {
      translate(second[i], false);
      s2.addClause(mcl);
    }

    Minisat::vec<Minisat::Lit> ass;
    Stack<SATLiteral> lits;
    while (s1.solve()) {
      ass.clear();
      for (unsigned k = 1; k <= maxVar; k++) {
        if (inFirst[k]) {
          ass.push(Minisat::mkLit(static_cast<int>(k), s1.modelValue(static_cast<Minisat::Var>(k)) == l_False));
        }
      }
      if (s2.solve(ass)) {
        // A model of both: its conflict would be empty and the interpolant
        // false, which second does not imply.
        for (size_t i = result.size(); i > resultBase; i--) {
          result.pop()->destroy();
        }
        throw Lib::InvalidOperationException("interpolation of clause sets that are jointly satisfiable");
      }
      lits.reset();
      for (int i = 0; i < s2.conflict.size(); i++) {
        Minisat::Lit l = s2.conflict[i];
        lits.push(SATLiteral(static_cast<unsigned>(Minisat::var(l)), Minisat::sign(l) ? 0 : 1));
      }
      s1.addClause(s2.conflict);
      result.push(SATClause::fromStack(lits));
    }
  } catch (Minisat::OutOfMemoryException&) {
    MinisatInterfacingNewSimp::reportMinisatOutOfMemory();
  }
}

} // namespace SAT
