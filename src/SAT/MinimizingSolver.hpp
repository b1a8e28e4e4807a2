/*
 * MinimizingSolver: a decorator that answers getAssignment from a partial
 * model. Of the inner solver's model it keeps the values of a small set of
 * variables that together satisfy every clause given to addClause, and
 * reports every other variable as DONT_CARE; everything else goes to the
 * inner solver, which the decorator owns.
 *
 * The design choice to know: the cover is kept incrementally. Each recorded
 * clause is watched by one variable whose value satisfies it; an update
 * looks again only at new clauses and at those whose watching variable
 * changed value, tries to hand them to a variable already in the cover,
 * and otherwise picks variables greedily by how many uncovered clauses
 * their values satisfy (a heap keyed by those counts).
 *
 * After an answer other than SATISFIABLE there is no model to cover:
 * getAssignment answers DONT_CARE until the next SATISFIABLE answer, and a
 * clause that no value satisfies stays waiting for a later update instead of
 * dropping out of the cover.
 */
#ifndef SAT_MINIMIZINGSOLVER_HPP
#define SAT_MINIMIZINGSOLVER_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATSolver.hpp"

namespace SAT {

class MinimizingSolver : public SATSolver {
public:
  USE_ALLOCATOR(MinimizingSolver)

  // Takes ownership of the inner solver.
  explicit MinimizingSolver(SATSolver* inner);
  ~MinimizingSolver() override;
  MinimizingSolver(const MinimizingSolver&) = delete;
  MinimizingSolver& operator=(const MinimizingSolver&) = delete;

  // ---- the problem
  // Recorded (unless empty): the partial model satisfies it.
  void addClause(SATClause* cl) override;
  // Given to the inner solver only; the partial model may falsify it.
  void addClauseIgnoredInPartialModel(SATClause* cl) override;

  // ---- solving
  Status solve(unsigned conflictCountLimit) override;

  // ---- the partial model and the fixed variables
  // Rebuilds the partial model first when something changed since the last
  // call; a variable outside it reads DONT_CARE.
  VarAssignment getAssignment(unsigned var) override;
  bool isZeroImplied(unsigned var) override { return inner->isZeroImplied(var); }
  void collectZeroImplied(Lib::Stack<SATLiteral>& acc) override { inner->collectZeroImplied(acc); }
  SATClause* getZeroImpliedCertificate(unsigned var) override { return inner->getZeroImpliedCertificate(var); }

  // ---- variables
  void ensureVarCount(unsigned newVarCnt) override;
  // Through ensureVarCount; the inner solver's newVar is not called.
  unsigned newVar() override;
  void suggestPolarity(unsigned var, unsigned polarity) override { inner->suggestPolarity(var, polarity); }
  void randomizeForNextAssignment(unsigned maxVar) override;

  // ---- refutations and heuristics: the inner solver's
  SATClause* getRefutation() override { return inner->getRefutation(); }
  Lib::List<SATClause*>* getRefutationPremiseList() override { return inner->getRefutationPremiseList(); }
  void recordSource(unsigned var, Kernel::Literal* lit) override { inner->recordSource(var, lit); }

private:
  // ---- the update of the partial model
  void updateAssignment();
  void processInnerAssignmentChanges();
  void processUnprocessedAndFillHeap();
  // A variable already in the cover takes the clause; false when none can.
  bool tryPuttingToAnExistingWatch(SATClause* cl);
  void putIntoIndex(SATClause* cl);
  void selectVariable(unsigned var);
  bool isTrue(SATLiteral lit) const { return assignment[lit.var()] == lit.isPositive(); }

  // ---- the heap of candidate variables, largest unsatisfiedCounts first
  // One-based: the children of position i sit at 2i and 2i + 1.
  void heapSiftDown(unsigned pos);
  void heapSwap(unsigned a, unsigned b);
  unsigned heapPop();

  // ---- state
  unsigned varCount;
  SATSolver* inner; // owned
  // the partial model reflects the inner solver's current model
  bool assignmentValid;
  // the inner solver's last answer was SATISFIABLE, so there is a model;
  // false until the first solve
  bool innerHasModel;
  // recorded clauses neither watched nor indexed; between updates also those
  // that no value of the last model satisfied
  Lib::Stack<SATClause*> unprocessed;
  // per variable, the inner solver's value as last read; false for a new one
  Lib::DArray<bool> assignment;
  // per variable, the clauses whose cover it is: each holds the variable's
  // literal that is true under assignment
  Lib::DArray<Lib::Stack<SATClause*>> watchers;
  // every recorded clause that some variable watches
  Lib::DHSet<SATClause*> satisfiedClauses;

  // ---- used only inside an update, empty between updates
  // per variable, the indexed clauses not yet covered in which its literal is true
  Lib::DArray<unsigned> unsatisfiedCounts;
  Lib::DArray<Lib::Stack<SATClause*>> clauseIndex;
  // heap[1 .. heapSize]; heapPositions[v] is v's place, 0 when v is not in it
  Lib::DArray<unsigned> heap;
  Lib::DArray<unsigned> heapPositions;
  unsigned heapSize;
  // the clauses of one update that no value satisfied
  Lib::Stack<SATClause*> uncovered;
};

} // namespace SAT

#endif
