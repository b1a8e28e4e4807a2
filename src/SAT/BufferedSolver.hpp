/*
 * BufferedSolver: a decorator that spares its inner solver calls while the
 * inner solver's last model, extended by values chosen for variables that
 * model does not speak for, still satisfies every clause added since.
 * Added clauses are held back; solve checks each against that extended
 * model, and only when one fails are all held clauses given to the inner
 * solver and the inner solver asked again. It owns the inner solver.
 *
 * The shortcut stands on a model: when the inner solver's last answer was
 * not SATISFIABLE, solve always flushes and asks it.
 */
#ifndef SAT_BUFFEREDSOLVER_HPP
#define SAT_BUFFEREDSOLVER_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATSolver.hpp"

namespace SAT {

class BufferedSolver : public SATSolver {
public:
  USE_ALLOCATOR(BufferedSolver)

  // Takes ownership of the inner solver.
  explicit BufferedSolver(SATSolver* inner);
  ~BufferedSolver() override { delete inner; }
  BufferedSolver(const BufferedSolver&) = delete;
  BufferedSolver& operator=(const BufferedSolver&) = delete;

  // ---- the problem
  // Held back until a flush.
  void addClause(SATClause* cl) override { unadded.push(cl); }

  // ---- solving
  // UNSATISFIABLE for good once the inner solver said so; SATISFIABLE
  // without an inner call while the extended model satisfies every held
  // clause after a SATISFIABLE inner answer.
  Status solve(unsigned conflictCountLimit) override;

  // ---- the model and the fixed variables
  // A buffered value, else the inner model's for the variables it speaks
  // for, else DONT_CARE.
  VarAssignment getAssignment(unsigned var) override;
  // Buffered values are never zero-implied.
  bool isZeroImplied(unsigned var) override { return var <= innerVarCount && inner->isZeroImplied(var); }
  void collectZeroImplied(Lib::Stack<SATLiteral>& acc) override { inner->collectZeroImplied(acc); }
  SATClause* getZeroImpliedCertificate(unsigned var) override { return inner->getZeroImpliedCertificate(var); }

  // ---- variables: created in the inner solver at once
  void ensureVarCount(unsigned newVarCnt) override;
  unsigned newVar() override;
  void suggestPolarity(unsigned var, unsigned polarity) override { inner->suggestPolarity(var, polarity); }
  // Flushes and solves, so that a fresh model is there at once.
  void randomizeForNextAssignment(unsigned maxVar) override;

  // ---- refutations and heuristics: the inner solver's, held clauses not flushed
  SATClause* getRefutation() override { return inner->getRefutation(); }
  Lib::List<SATClause*>* getRefutationPremiseList() override { return inner->getRefutationPremiseList(); }
  void recordSource(unsigned var, Kernel::Literal* lit) override { inner->recordSource(var, lit); }

private:
  // Whether the extended model satisfies the clause, possibly after fixing
  // one variable beyond the inner model.
  bool checkAndRecordImplied(SATClause* cl);
  void flushUnadded();

  SATSolver* inner; // owned
  // values fixed for variables above innerVarCount to satisfy held clauses;
  // unchanged until the next flush
  Lib::DHMap<unsigned, bool> literalBuffer;
  // clauses the inner solver has not seen, oldest at the bottom
  Lib::Stack<SATClause*> unadded;
  // the held clauses below this index have passed their check
  unsigned nextUnchecked;
  // the inner solver's last answer; SATISFIABLE when new
  Status lastStatus;
  unsigned varCount;
  // varCount at the last flush: the inner model speaks for 1 to innerVarCount
  unsigned innerVarCount;
};

} // namespace SAT

#endif
