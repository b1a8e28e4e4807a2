/*
 * FallbackSolverWrapper: both solvers kept in step, the fallback asked
 * when the primary gives up.
 */
#include "SAT/FallbackSolverWrapper.hpp"

#include "Runtime/Environment.hpp"
#include "Shell/Options/Statistics.hpp"

namespace SAT {

// Forwards clauses, variables and hints to two solvers, so that either can take over a solve. Each
// solve runs the primary and turns to the fallback on UNKNOWN; the flag set there decides which
// solver answers later queries about models and refutations. Variable numbers come from a count
// kept here.
FallbackSolverWrapper::FallbackSolverWrapper(SATSolver* inner, SATSolver* fallback)
    : inner(inner), fallback(fallback), usingFallback(false), varCount(0)
{
}

FallbackSolverWrapper::~FallbackSolverWrapper()
{
  delete fallback;
  delete inner;
}

void FallbackSolverWrapper::addClause(SATClause* cl)
{
  inner->addClause(cl);
  fallback->addClause(cl);
}

SATSolver::Status FallbackSolverWrapper::solve(unsigned conflictCountLimit)
{
  Status res = inner->solve(conflictCountLimit);
  if (res != UNKNOWN) {
    // An earlier solve may have left the flag set; queries would then go to a solver that was not
    // asked this time.
    usingFallback = false;
    return res;
  }
  res = fallback->solve(conflictCountLimit);
  usingFallback = true;
  if (Lib::env.statistics) {
    // Counted even when the fallback answers UNKNOWN too.
    Lib::env.statistics->smtFallbacks++;
  }
  return res;
}

void FallbackSolverWrapper::ensureVarCount(unsigned newVarCnt)
{
  inner->ensureVarCount(newVarCnt);
  fallback->ensureVarCount(newVarCnt);
  // The count never shrinks: after requests for 5 and then 3, newVar returns 6.
  if (newVarCnt > varCount) {
    varCount = newVarCnt;
  }
}

unsigned FallbackSolverWrapper::newVar()
{
  inner->newVar();
  varCount++;
  fallback->newVar();
  return varCount;
}

void FallbackSolverWrapper::suggestPolarity(unsigned var, unsigned polarity)
{
  inner->suggestPolarity(var, polarity);
  fallback->suggestPolarity(var, polarity);
}

void FallbackSolverWrapper::randomizeForNextAssignment(unsigned maxVar)
{
  fallback->randomizeForNextAssignment(maxVar);
  inner->randomizeForNextAssignment(maxVar);
}

void FallbackSolverWrapper::recordSource(unsigned var, Kernel::Literal* lit)
{
  inner->recordSource(var, lit);
  fallback->recordSource(var, lit);
}

} // namespace SAT
