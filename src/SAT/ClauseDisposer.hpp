/*
 * ClauseDisposer: the learnt-clause deletion policies of the two-watched-
 * literal solver. Clauses are scored by activity, bumped whenever a clause
 * takes part in a conflict analysis (with a geometrically growing bump), and
 * a budget of learnt clauses grows with the input and with the conflicts.
 *
 * The kept flag is the protocol with the solver: every clause is created
 * kept; a cleanup clears it on every learnt clause, sets it again on those
 * to keep (the premises of current assignments, the solver's refutation,
 * the most active, the short ones) and destroys the rest, after taking
 * them out of the watch stacks and the solver's learnt stack.
 *
 * MinisatClauseDisposer cleans up at safe spots once the learnt clauses
 * outnumber the budget; GrowingClauseDisposer at every restart.
 */
#ifndef SAT_CLAUSEDISPOSER_HPP
#define SAT_CLAUSEDISPOSER_HPP

#include <cstdint>

#include "Runtime/Allocator.hpp"
#include "Runtime/Comparison.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"

namespace SAT {

// least activity first
struct ClauseActivityComparator {
  static Lib::Comparison compare(const SATClause* a, const SATClause* b)
  {
    return a->activity() < b->activity() ? Lib::LESS : (a->activity() > b->activity() ? Lib::GREATER : Lib::EQUAL);
  }
};

class ClauseDisposer {
public:
  explicit ClauseDisposer(TWLSolver& solver) : solver(solver) {}
  virtual ~ClauseDisposer() {}

  virtual void onRestart() {}
  virtual void onSafeSpot() {}
  virtual void onNewInputClause(SATClause*) {}
  virtual void onConflict() = 0;
  virtual void onClauseInConflict(SATClause* cl) = 0;

protected:
  // ---- the steps of a cleanup, in this order
  // Clears kept on every learnt clause, then keeps the premises of the
  // current assignments and the solver's refutation.
  void markAllRemovableUnkept();
  // Keeps the n most active learnt clauses of activity at least minActivity.
  void keepMostActive(size_t n, double minActivity);
  // Keeps every learnt clause of two literals or fewer.
  void keepBinary();
  // Takes the unkept learnt clauses out of the watches and the learnt
  // stack and destroys them.
  void removeUnkept();

  // ---- the solver's state
  unsigned varCnt() const { return solver.varCount(); }
  unsigned decisionLevel() const { return solver.decisionLevel(); }
  Lib::Stack<SATClause*>& getLearntStack() { return solver.getLearntStack(); }
  Lib::DArray<Lib::Stack<Watch>>& getWatchedStackArray() { return solver.getWatchedStackArray(); }
  SATClause* getAssignmentPremise(unsigned var) { return solver.getAssignmentPremise(var); }

  TWLSolver& solver;
};

class DecayingClauseDisposer : public ClauseDisposer {
public:
  DecayingClauseDisposer(TWLSolver& solver, double decayFactor)
      : ClauseDisposer(solver), decayFactor(decayFactor), activityIncrement(1e-30)
  {
  }

  void onConflict() override;
  void onClauseInConflict(SATClause* cl) override { cl->setActivity(cl->activity() + activityIncrement); }

  double getActivityIncrement() const { return activityIncrement; }

  // the single-precision value nearest 1e30, widened
  static constexpr double RESCALE_LIMIT = static_cast<double>(1e30f);

protected:
  double decayFactor;
  double activityIncrement;
};

// The budget of both concrete policies: one unit per four counted input
// clauses, and growth by a tenth (at least one) at conflict intervals that
// grow by half each time.
class BudgetedClauseDisposer : public DecayingClauseDisposer {
public:
  BudgetedClauseDisposer(TWLSolver& solver, double decayFactor, bool countBinaryInput)
      : DecayingClauseDisposer(solver, decayFactor), conflictCnt(0), growthInterval(100), inputClauseCnt(0),
        clauseBudget(0), countBinaryInput(countBinaryInput)
  {
  }

  void onConflict() override;
  void onNewInputClause(SATClause* cl) override;

  uint64_t getClauseBudget() const { return clauseBudget; }
  uint64_t getGrowthInterval() const { return growthInterval; }

protected:
  uint64_t conflictCnt; // since the budget last grew
  uint64_t growthInterval;
  unsigned inputClauseCnt; // counted input clauses not yet turned into budget
  uint64_t clauseBudget;
  bool countBinaryInput; // count input clauses of two literals or fewer too
};

class MinisatClauseDisposer : public BudgetedClauseDisposer {
public:
  USE_ALLOCATOR(MinisatClauseDisposer)
  MinisatClauseDisposer(TWLSolver& solver, double decayFactor) : BudgetedClauseDisposer(solver, decayFactor, true) {}
  void onSafeSpot() override;
};

class GrowingClauseDisposer : public BudgetedClauseDisposer {
public:
  USE_ALLOCATOR(GrowingClauseDisposer)
  GrowingClauseDisposer(TWLSolver& solver, double decayFactor) : BudgetedClauseDisposer(solver, decayFactor, false)
  {
  }
  void onRestart() override;
};

} // namespace SAT

#endif
