/*
 * SATSolver: the one interface through which the rest of the system adds
 * propositional clauses, solves, reads models and asks for refutations;
 * SATSolverWithAssumptions adds solving under assumptions with its failed
 * assumptions; PrimitiveProofRecordingSATSolver keeps every added clause and
 * offers them all as the refutation's premises, for solvers whose search
 * leaves no proof behind.
 *
 * The default bodies serve solvers that have nothing better: solving under
 * assumptions adds them one at a time, and the failed assumptions are
 * minimised by dropping one at a time. Both leave no assumption in force.
 */
#ifndef SAT_SATSOLVER_HPP
#define SAT_SATSOLVER_HPP

#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATLiteral.hpp"

namespace Kernel {
class Literal;
} // namespace Kernel

namespace SAT {

class SATClause;
class PropInference;

class SATSolver {
public:
  enum Status {
    SATISFIABLE = 0,
    UNSATISFIABLE = 1,
    // no answer, for instance because the conflict budget ran out
    UNKNOWN = 2,
  };
  enum VarAssignment {
    TRUE = 0,
    FALSE = 1,
    // the model leaves it open, or the variable is beyond the model
    DONT_CARE = 2,
  };

  virtual ~SATSolver() {}

  // ---- the problem
  // Whether the solver keeps the clause object is each solver's own.
  virtual void addClause(SATClause* cl) = 0;
  // A clause a partial model need not satisfy.
  virtual void addClauseIgnoredInPartialModel(SATClause* cl) { addClause(cl); }
  // Top-level simplification of the clause set.
  virtual void simplify() {}

  // ---- solving
  // Gives up with UNKNOWN after conflictCountLimit further conflicts; 0 asks
  // for propagation only, 4294967295 for no limit.
  virtual Status solve(unsigned conflictCountLimit) = 0;

  // ---- the model and the fixed variables
  virtual VarAssignment getAssignment(unsigned var) = 0;
  virtual bool isZeroImplied(unsigned var) = 0;
  // Pushes the literal of every variable fixed without a decision.
  virtual void collectZeroImplied(Lib::Stack<SATLiteral>& acc) = 0;
  // The clause justifying a fixed value; null when the solver keeps none.
  virtual SATClause* getZeroImpliedCertificate(unsigned var) = 0;

  // ---- variables
  // Makes variables 1 to newVarCnt usable.
  virtual void ensureVarCount([[maybe_unused]] unsigned newVarCnt) {}
  // The number of the new variable.
  virtual unsigned newVar() = 0;
  // The value to try first at the next decision on the variable.
  virtual void suggestPolarity(unsigned var, unsigned polarity) = 0;
  // A random suggested polarity for each of the variables 1 to maxVar, one
  // bit of Lib::Random each, in variable order.
  virtual void randomizeForNextAssignment(unsigned maxVar);

  // ---- refutations
  // After UNSATISFIABLE: an empty clause whose records lead to the clauses used.
  virtual SATClause* getRefutation() = 0;
  // The added clauses the refutation rests on; null when the solver keeps none.
  virtual Lib::List<SATClause*>* getRefutationPremiseList() { return nullptr; }

  // ---- heuristics
  // The first-order literal the variable stands for.
  virtual void recordSource(unsigned var, Kernel::Literal* lit) = 0;
};

class SATSolverWithAssumptions : public SATSolver {
public:
  // ---- assumptions
  // Holds in every following solve until retracted.
  virtual void addAssumption(SATLiteral lit) = 0;
  virtual void retractAllAssumptions() = 0;
  virtual bool hasAssumptions() const = 0;

  // Solves with the given assumptions and leaves none in force; on
  // UNSATISFIABLE the failed assumptions are in failedAssumptions(). The
  // default adds them one at a time from the top of the stack down, and
  // ignores onlyProperSubsets.
  virtual Status solveUnderAssumptions(const Lib::Stack<SATLiteral>& assumps, unsigned conflictCountLimit,
                                       bool onlyProperSubsets);

  // Meaningful after an UNSATISFIABLE answer under assumptions, until the
  // next solving under assumptions.
  virtual const Lib::Stack<SATLiteral>& failedAssumptions() { return failedAssumptionBuffer; }
  // Shrinks the failed assumptions until no single one can be dropped
  // (within the budget: an UNKNOWN answer keeps the assumption tested).
  virtual const Lib::Stack<SATLiteral>& explicitlyMinimizedFailedAssumptions(unsigned conflictCountLimit,
                                                                             bool randomize);

protected:
  // Emptied at the start of every solving under assumptions.
  Lib::Stack<SATLiteral> failedAssumptionBuffer;
};

// Records every clause added; the refutation is one empty clause whose
// propositional record claims them all, for premise minimisation to narrow
// down afterwards. None of the three is freed with the solver, so that a
// refutation handed out outlives it.
class PrimitiveProofRecordingSATSolver : public SATSolverWithAssumptions {
public:
  PrimitiveProofRecordingSATSolver();

  void addClause(SATClause* cl) override;
  // The same clause object on every call, its premises the clauses added so far.
  SATClause* getRefutation() override;
  Lib::List<SATClause*>* getRefutationPremiseList() override { return addedClauses; }

protected:
  // every clause ever added, newest first; the cells are shared with the
  // refutation's record
  Lib::List<SATClause*>* addedClauses;
  SATClause* refutation;
  PropInference* refutationInference;
};

} // namespace SAT

#endif
