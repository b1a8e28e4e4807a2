/*
 * The default bodies of the solver interface and the proof-recording base.
 */
#include "SAT/SATSolver.hpp"

#include <cstdlib>
#include <utility>

#include "Runtime/Random.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"

namespace SAT {

// Fallback behaviour for solvers that offer little beyond a plain solve call, plus a base whose
// proof is simply all it was given. The two assumption routines share failedAssumptionBuffer:
// solving fills it with the assumptions in force when the contradiction appeared, and minimisation
// then shrinks it in place. Both work by adding assumptions, solving and retracting, so they rely
// on the solver keeping its clauses across a retraction.
void SATSolver::randomizeForNextAssignment(unsigned maxVar)
{
  for (unsigned v = 1; v <= maxVar; v++) {
    suggestPolarity(v, Lib::Random::getBit() ? 1 : 0);
  }
}

SATSolver::Status SATSolverWithAssumptions::solveUnderAssumptions(const Lib::Stack<SATLiteral>& assumps,
                                                                  unsigned conflictCountLimit, bool)
{
  failedAssumptionBuffer.reset();
  Status res = solve(conflictCountLimit);
  if (res == UNSATISFIABLE) {
    // the clauses alone are contradictory: no assumption failed
    return res;
  }
  // Solving after each addition limits the blame to what was added so far: if [a, b, c] turns
  // contradictory once b joins, the buffer holds c, b and a is left out.
  for (size_t i = assumps.size(); i-- > 0;) {
    addAssumption(assumps[i]);
    failedAssumptionBuffer.push(assumps[i]);
    res = solve(conflictCountLimit);
    if (res == UNSATISFIABLE) {
      break;
    }
  }
  retractAllAssumptions();
  return res;
}

const Lib::Stack<SATLiteral>& SATSolverWithAssumptions::explicitlyMinimizedFailedAssumptions(unsigned conflictCountLimit,
                                                                                           bool randomize)
{
  size_t n = failedAssumptionBuffer.size();
  if (n == 0) {
    return failedAssumptionBuffer;
  }
  if (randomize) {
    for (size_t i = n - 1; i >= 1; i--) {
      size_t j = static_cast<size_t>(std::rand()) % (i + 1);
      std::swap(failedAssumptionBuffer[i], failedAssumptionBuffer[j]);
    }
  }
  size_t i = 0;
  while (i < n) {
    for (size_t k = 0; k < n; k++) {
      if (k != i) {
        addAssumption(failedAssumptionBuffer[k]);
      }
    }
    // Each test either shortens the buffer or moves i on, so a buffer of n takes n solves.
    if (solve(conflictCountLimit) == UNSATISFIABLE) {
      // not needed; the last one takes its place and is tested next
      failedAssumptionBuffer[i] = failedAssumptionBuffer[n - 1];
      n--;
    } else {
      i++;
    }
    retractAllAssumptions();
  }
  failedAssumptionBuffer.truncate(n);
  return failedAssumptionBuffer;
}

PrimitiveProofRecordingSATSolver::PrimitiveProofRecordingSATSolver()
    : addedClauses(nullptr), refutation(new (0) SATClause(0, true)), refutationInference(new PropInference(nullptr))
{
  refutation->setInference(refutationInference);
}

void PrimitiveProofRecordingSATSolver::addClause(SATClause* cl) { Lib::List<SATClause*>::push(cl, addedClauses); }

SATClause* PrimitiveProofRecordingSATSolver::getRefutation()
{
  // addClause moves the list head, so the record is pointed at the current head on each call.
  refutationInference->setPremises(addedClauses);
  return refutation;
}

} // namespace SAT
