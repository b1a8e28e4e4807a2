/*
 * TWLSolver: the program's own conflict-driven clause-learning SAT solver,
 * with two watched literals per clause and a blocker literal in each watch.
 *
 * Decision levels count from 1, the base level, where unit clauses, their
 * consequences and every assumption live. Propagation is breadth-first over
 * a queue of variables. Conflict analysis resolves away every implied
 * literal of the current level, so a learnt clause keeps that level's
 * decision (not the first unique implication point); it is then shortened
 * by recursive redundancy and by resolution with binary clauses. Which
 * variable to decide, when to restart and which learnt clauses to forget are
 * the owned strategies' business (VariableSelector, RestartStrategy,
 * ClauseDisposer); they read the state through the accessors below.
 *
 * Input clauses stay the caller's and must hold no variable twice (the
 * callers pass them through Preprocess::removeDuplicateLiterals); the solver
 * reorders their literals. Learnt clauses are the solver's.
 *
 * Beyond the plain protocol, three things keep answers sound when the
 * caller strays from it: unit clauses undone by a retraction of assumptions
 * are assigned again; a clause whose addition conflicts while assumptions
 * are in force is added again after their retraction; a learnt clause whose
 * two highest levels are equal above the base level is reported as a broken
 * invariant (Lib::InvalidOperationException) instead of as a refutation.
 */
#ifndef SAT_TWLSOLVER_HPP
#define SAT_TWLSOLVER_HPP

#include <cstdint>

#include "Runtime/ArrayMap.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Deque.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATLiteral.hpp"
#include "SAT/SATSolver.hpp"

namespace Shell {
class Options;
} // namespace Shell

namespace SAT {

class VariableSelector;
class RestartStrategy;
class ClauseDisposer;

// One watch of a clause in the stack of one of its two watched literals.
struct Watch {
  // another literal of the clause; when it is true the clause needs no visit
  SATLiteral blocker;
  SATClause* clause;
};

class TWLSolver : public SATSolverWithAssumptions {
public:
  USE_ALLOCATOR(TWLSolver)

  // recordProofs: learnt clauses carry their premises and refutations are
  // computed.
  TWLSolver(const Shell::Options& opt, bool recordProofs = false);
  ~TWLSolver() override;
  TWLSolver(const TWLSolver&) = delete;
  TWLSolver& operator=(const TWLSolver&) = delete;

  // ---- the problem
  // At any decision level: backtracks only as far as the clause needs.
  void addClause(SATClause* cl) override;

  // ---- solving
  Status solve(unsigned conflictCountLimit) override;

  // ---- assumptions
  void addAssumption(SATLiteral lit) override;
  void retractAllAssumptions() override;
  bool hasAssumptions() const override { return assumptionsActive; }
  // Tries every subset that leaves out one assumption, growing it one
  // assumption at a time; the whole set only when !onlyProperSubsets.
  Status solveUnderAssumptions(const Lib::Stack<SATLiteral>& assumps, unsigned conflictCountLimit,
                               bool onlyProperSubsets) override;
  const Lib::Stack<SATLiteral>& explicitlyMinimizedFailedAssumptions(unsigned conflictCountLimit,
                                                                     bool randomize) override;

  // ---- the model and the fixed variables
  // DONT_CARE for a variable the solver does not have
  VarAssignment getAssignment(unsigned var) override;
  // assigned on the base level (during an episode: assumptions included);
  // false for a variable the solver does not have
  bool isZeroImplied(unsigned var) override;
  // The base-level part of the trail, bottom first.
  void collectZeroImplied(Lib::Stack<SATLiteral>& acc) override;
  // A new clause: the variable's true literal and the complements of the
  // assumptions it rests on; null for an assumption or a premise-less value.
  SATClause* getZeroImpliedCertificate(unsigned var) override;

  // ---- variables
  void ensureVarCount(unsigned newVarCnt) override;
  unsigned newVar() override;
  void suggestPolarity(unsigned var, unsigned polarity) override;
  void randomizeForNextAssignment(unsigned maxVar) override;

  // ---- refutations and heuristics
  SATClause* getRefutation() override { return refutation; }
  void recordSource(unsigned var, Kernel::Literal* lit) override;

  // ---- diagnosis
  // One line per variable: number, value, level and premise when assigned.
  void printAssignment();
  void assertValid() {}
  // Minimisation without recursion is not offered.
  [[noreturn]] void doShallowMinimize();

  // ---- state read by the strategies and the tests
  unsigned varCount() const { return varCnt; }
  unsigned decisionLevel() const { return level; }
  bool isUnassigned(unsigned var) const { return assignment[var] == 2; }
  bool isTrue(SATLiteral l) const { return assignment[l.var()] == l.polarity(); }
  bool isFalse(SATLiteral l) const { return assignment[l.var()] == (l.polarity() ^ 1); }
  // some literal true
  bool isTrue(const SATClause* c) const;
  Lib::Stack<SATClause*>& getLearntStack() { return learntStack; }
  // indexed by literal content
  Lib::DArray<Lib::Stack<Watch>>& getWatchedStackArray() { return watchedStackArray; }
  SATClause* getAssignmentPremise(unsigned var) const { return assignmentPremise[var]; }
  unsigned getAssignmentLevel(unsigned var) const { return assignmentLevel[var]; }

  // ---- statistics of this solver
  // variables whose watches were visited, and conflicts met by the search
  uint64_t propagationCount() const { return propagationCnt; }
  uint64_t conflictCount() const { return conflictCnt; }

private:
  struct AssignmentStackEntry {
    AssignmentStackEntry(unsigned var, bool choicePoint, bool assumption)
        : var(var), choicePoint(choicePoint), assumption(assumption)
    {
    }
    unsigned var;
    uint8_t choicePoint : 1; // opens a new decision level
    uint8_t assumption : 1;
  };

  // The clauses (with the assumptions in force) are contradictory at the
  // base level. Raised and caught inside the solver only.
  class UnsatException : public Lib::Exception {
  public:
    explicit UnsatException(SATClause* refutation) : refutation(refutation) {}
    SATClause* refutation; // null when proofs are not recorded
  };

  // ---- assigning and backtracking
  void makeChoiceAssignment(unsigned var, unsigned polarity);
  void makeForcedAssignment(SATLiteral lit, SATClause* premise);
  void makeAssumptionAssignment(SATLiteral lit);
  void setAssignment(unsigned var, unsigned polarity);
  void unassign(unsigned var);
  void backtrack(unsigned toLevel);
  void clearPropagationQueue();
  void schedulePropagation(unsigned var);
  unsigned pickForPropagation();

  // ---- clauses and watches
  void addNonunitClause(SATClause* cl);
  // 0 when every literal is false; then positions 0 and 1 hold literals of
  // the highest and second-highest level
  unsigned selectTwoNonFalseLiterals(SATClause* cl);
  // highest and second-highest level of the clause's literals, both at least 1
  void getTopLevels(SATClause* cl, unsigned& highest, unsigned& secondHighest);
  void insertIntoWatchIndex(SATClause* cl);

  // ---- propagation and conflicts
  // the conflict clause, or null
  SATClause* propagate(unsigned var);
  SATClause* learnAndPropagate(SATClause* conflict);
  SATClause* getLearntClause(SATClause* conflict);
  bool isRedundant(SATLiteral lit);
  void doSubsumptionResolution();
  [[noreturn]] void handleTopLevelConflict(SATClause* cl);
  [[noreturn]] void handleConflictingAssumption(SATLiteral lit);
  // base-level propagation until the queue is empty
  void propagateBaseLevel();

  // ---- the search
  // true with a model, false when the budget ran out
  bool runSatLoop(unsigned conflictCountLimit);
  void doSolving(unsigned conflictCountLimit);
  void reassignUndoneUnits();

  // ---- options
  bool doLearntMinimization;
  bool doLearntSubsumptionResolution;
  bool recordProofs;

  // ---- answers
  SATClause* refutation; // after UNSATISFIABLE; null when not computed
  Status status;

  // ---- the assignment, indexed by variable (entry 0 is no variable)
  Lib::DArray<uint8_t> assignment; // 0 false, 1 true, 2 unassigned
  Lib::DArray<unsigned> assignmentLevel; // meaningful while assigned
  // the clause that forced the value; null for decisions, assumptions and
  // unassigned variables
  Lib::DArray<SATClause*> assignmentPremise;
  Lib::Stack<AssignmentStackEntry> assignmentStack; // the trail
  // indexed by literal content, 2 * (varCnt + 1) stacks; a clause of two or
  // more literals is watched by its literals at positions 0 and 1
  Lib::DArray<Lib::Stack<Watch>> watchedStackArray;
  unsigned varCnt;
  unsigned level; // current decision level, from 1

  // ---- assumptions
  bool assumptionsActive;
  unsigned assumptionCnt; // trail entries flagged as assumptions
  bool unsatisfiableUnderAssumptions;

  // ---- heuristics and learnt clauses
  // polarity of the next decision on each variable: 0, 1, or 2 for none yet
  Lib::DArray<uint8_t> lastAssignment;
  Lib::Stack<SATClause*> learntStack; // owned, oldest at the bottom
  // Every unit clause accepted, input or learnt: unit clauses are never
  // watched, so a retraction of assumptions that undoes one must find it
  // here to assign it again.
  Lib::Stack<SATClause*> unitClauses;
  // clauses whose addition conflicted under assumptions, added again once
  // the assumptions are retracted
  Lib::Stack<SATClause*> deferredClauses;

  // ---- propagation
  Lib::ArraySet propagationScheduled; // exactly the variables in the queue
  Lib::Deque<unsigned> propagationQueue;

  // ---- statistics
  uint64_t propagationCnt;
  uint64_t conflictCnt;

  // ---- strategies, owned
  VariableSelector* variableSelector;
  RestartStrategy* restartStrategy;
  ClauseDisposer* clauseDisposer;
};

} // namespace SAT

#endif
