/*
 * The extended-model check of BufferedSolver and its flushes.
 */
#include "SAT/BufferedSolver.hpp"

#include <climits>

#include "SAT/SATClause.hpp"

namespace SAT {

// The empty problem has a model, so SATISFIABLE holds before the inner solver is first asked. With
// innerVarCount 0 every variable counts as new and may take a buffered value.
BufferedSolver::BufferedSolver(SATSolver* inner)
    : inner(inner), nextUnchecked(0), lastStatus(SATISFIABLE), varCount(0), innerVarCount(0)
{
}

SATSolver::Status BufferedSolver::solve(unsigned conflictCountLimit)
{
  if (lastStatus == UNSATISFIABLE) {
    return UNSATISFIABLE;
  }
  // without a model nothing vouches for the held clauses
  bool mustAsk = lastStatus != SATISFIABLE;
  while (!mustAsk && nextUnchecked < unadded.size()) {
    // The index also moves past a clause that fails, which does no harm because the flush below
    // resets it. Clauses that passed need no second check, as buffered values do not change before
    // a flush.
    mustAsk = !checkAndRecordImplied(unadded[nextUnchecked++]);
  }
  if (!mustAsk) {
    return SATISFIABLE;
  }
  flushUnadded();
  lastStatus = inner->solve(conflictCountLimit);
  return lastStatus;
}

SATSolver::VarAssignment BufferedSolver::getAssignment(unsigned var)
{
  bool value;
  if (literalBuffer.find(var, value)) {
    return value ? TRUE : FALSE;
  }
  if (var <= innerVarCount) {
    return inner->getAssignment(var);
  }
  return DONT_CARE;
}

void BufferedSolver::ensureVarCount(unsigned newVarCnt)
{
  inner->ensureVarCount(newVarCnt);
  if (newVarCnt > varCount) {
    varCount = newVarCnt;
  }
}

unsigned BufferedSolver::newVar()
{
  inner->newVar();
  return ++varCount;
}

void BufferedSolver::randomizeForNextAssignment(unsigned maxVar)
{
  inner->randomizeForNextAssignment(maxVar);
  flushUnadded();
  lastStatus = inner->solve(UINT_MAX);
}

bool BufferedSolver::checkAndRecordImplied(SATClause* cl)
{
  // Process-wide work area, not reentrant: kept so that a check allocates nothing.
  static Lib::Stack<SATLiteral> newLiterals;
  newLiterals.reset();

  unsigned len = cl->length();
  for (unsigned i = 0; i < len; i++) {
    SATLiteral lit = (*cl)[i];
    VarAssignment a = getAssignment(lit.var());
    if ((a == TRUE && lit.isPositive()) || (a == FALSE && lit.isNegative())) {
      return true;
    }
    if (lit.var() > innerVarCount) {
      // Only noted here, because a later literal may already be true and then no variable needs
      // fixing.
      newLiterals.push(lit);
    }
  }
  while (newLiterals.isNonEmpty()) {
    SATLiteral lit = newLiterals.pop();
    // insert refuses a variable that already has a value. That value makes this literal false, or
    // the loop above would have returned, so the next candidate is tried.
    if (literalBuffer.insert(lit.var(), lit.isPositive())) {
      return true;
    }
  }
  return false;
}

void BufferedSolver::flushUnadded()
{
  // From here on the inner solver answers for every variable created so far, so the buffered
  // values are dropped below. Both callers solve straight after, which gives the model that
  // getAssignment then reads.
  innerVarCount = varCount;
  for (size_t i = 0; i < unadded.size(); i++) {
    inner->addClause(unadded[i]);
  }
  unadded.reset();
  nextUnchecked = 0;
  literalBuffer.reset();
}

} // namespace SAT
