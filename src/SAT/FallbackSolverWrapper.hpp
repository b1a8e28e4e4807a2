/*
 * FallbackSolverWrapper: a decorator over two solvers that both receive
 * every clause and variable. The primary is asked first on every solve;
 * the fallback only when the primary gives up with UNKNOWN, and then the
 * fallback answers the questions about that solve. It owns both.
 */
#ifndef SAT_FALLBACKSOLVERWRAPPER_HPP
#define SAT_FALLBACKSOLVERWRAPPER_HPP

#include "Runtime/Allocator.hpp"
#include "SAT/SATSolver.hpp"

namespace SAT {

class FallbackSolverWrapper : public SATSolver {
public:
  USE_ALLOCATOR(FallbackSolverWrapper)

  // Takes ownership of both.
  FallbackSolverWrapper(SATSolver* inner, SATSolver* fallback);
  // The fallback first, then the primary.
  ~FallbackSolverWrapper() override;
  FallbackSolverWrapper(const FallbackSolverWrapper&) = delete;
  FallbackSolverWrapper& operator=(const FallbackSolverWrapper&) = delete;

  // ---- the problem: to both, the primary first
  void addClause(SATClause* cl) override;

  // ---- solving
  // The fallback, with the same limit, when the primary answers UNKNOWN;
  // each such solve counts as one "SMT fallbacks".
  Status solve(unsigned conflictCountLimit) override;

  // ---- answered by the solver that answered the last solve
  VarAssignment getAssignment(unsigned var) override { return answering()->getAssignment(var); }
  bool isZeroImplied(unsigned var) override { return answering()->isZeroImplied(var); }
  void collectZeroImplied(Lib::Stack<SATLiteral>& acc) override { answering()->collectZeroImplied(acc); }
  SATClause* getZeroImpliedCertificate(unsigned var) override { return answering()->getZeroImpliedCertificate(var); }
  SATClause* getRefutation() override { return answering()->getRefutation(); }
  Lib::List<SATClause*>* getRefutationPremiseList() override { return answering()->getRefutationPremiseList(); }

  // ---- variables and heuristics: to both, the primary first
  void ensureVarCount(unsigned newVarCnt) override;
  // The wrapper's own count, whatever the solvers answer.
  unsigned newVar() override;
  void suggestPolarity(unsigned var, unsigned polarity) override;
  // The fallback first.
  void randomizeForNextAssignment(unsigned maxVar) override;
  void recordSource(unsigned var, Kernel::Literal* lit) override;

private:
  SATSolver* answering() const { return usingFallback ? fallback : inner; }

  SATSolver* inner;    // the primary; owned
  SATSolver* fallback; // owned
  // the last solve was answered by the fallback; false before the first
  bool usingFallback;
  unsigned varCount;
};

} // namespace SAT

#endif
