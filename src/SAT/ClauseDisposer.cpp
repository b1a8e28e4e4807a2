/*
 * Cleanups of learnt clauses and the budgets that trigger them.
 */
#include "SAT/ClauseDisposer.hpp"

#include "Runtime/BinaryHeap.hpp"

namespace SAT {

using Lib::Stack;

// ---------------------------------------------------------------- cleanup steps

void ClauseDisposer::markAllRemovableUnkept()
{
  Stack<SATClause*>& learnt = getLearntStack();
  for (SATClause* cl : learnt) {
    cl->setKept(false);
  }
  unsigned n = varCnt();
  for (unsigned v = 1; v <= n; v++) {
    if (SATClause* premise = getAssignmentPremise(v)) {
      // The solver still refers to this clause as the reason of an assignment, so destroying it
      // would leave a dangling pointer.
      premise->setKept(true);
    }
  }
  // a refutation handed out (it sits on the learnt stack) must stay readable
  if (SATClause* ref = solver.getRefutation()) {
    ref->setKept(true);
  }
}

void ClauseDisposer::keepMostActive(size_t n, double minActivity)
{
  // Process-wide work area, shared by every disposer and not reentrant: a
  // cleanup allocates nothing once the heap has grown.
  static Lib::BinaryHeap<SATClause*, ClauseActivityComparator> mah;
  mah.reset();
  Stack<SATClause*>& learnt = getLearntStack();
  for (size_t i = learnt.size(); i-- > 0;) {
    SATClause* cl = learnt[i];
    if (cl->activity() < minActivity) {
      continue;
    }
    mah.insert(cl);
    // The heap has its least active clause on top, so popping whenever it exceeds n leaves the n
    // most active. With n = 2 and activities 5, 1, 3 the third insertion pushes out 1.
    if (mah.size() > n) {
      mah.pop();
    }
  }
  while (!mah.isEmpty()) {
    mah.pop()->setKept(true);
  }
}

void ClauseDisposer::keepBinary()
{
  for (SATClause* cl : getLearntStack()) {
    if (cl->length() <= 2) {
      cl->setKept(true);
    }
  }
}

void ClauseDisposer::removeUnkept()
{
  Lib::DArray<Stack<Watch>>& watches = getWatchedStackArray();
  // The two literals of variable v have the indices 2v and 2v + 1, so 3 variables give the range 2
  // to 7.
  unsigned litEnd = 2 * varCnt() + 2;
  for (unsigned l = 2; l < litEnd; l++) {
    Stack<Watch>& ws = watches[l];
    // Going down from the top, the entry moved into a hole has already been checked. The flags are
    // read through the clause pointers, so the watches must be purged before any clause is
    // destroyed.
    for (size_t i = ws.size(); i-- > 0;) {
      if (!ws[i].clause->kept()) {
        ws[i] = ws.top();
        ws.pop();
      }
    }
  }
  Stack<SATClause*>& learnt = getLearntStack();
  size_t kept = 0;
  for (size_t i = 0; i < learnt.size(); i++) {
    SATClause* cl = learnt[i];
    if (cl->kept()) {
      learnt[kept++] = cl;
    } else {
      cl->destroy();
    }
  }
  learnt.truncate(kept);
}

// ---------------------------------------------------------------- activities and budgets

void DecayingClauseDisposer::onConflict()
{
  activityIncrement *= decayFactor;
  if (activityIncrement >= RESCALE_LIMIT) {
    // The bump and the scores shrink by the same factor, so the order of the learnt clauses is
    // kept while overflow is avoided.
    activityIncrement /= RESCALE_LIMIT;
    for (SATClause* cl : getLearntStack()) {
      cl->setActivity(cl->activity() / RESCALE_LIMIT);
    }
  }
}

void BudgetedClauseDisposer::onConflict()
{
  DecayingClauseDisposer::onConflict();
  conflictCnt++;
  if (conflictCnt == growthInterval) {
    // A tenth of a budget below 10 would round to 0, hence the step of 1: 9 becomes 10, and 25
    // becomes 27.
    clauseBudget += clauseBudget <= 9 ? 1 : clauseBudget / 10;
    conflictCnt = 0;
    // The intervals run 100, 150, 225, 337 conflicts, rounded down.
    growthInterval += growthInterval / 2;
  }
}

void BudgetedClauseDisposer::onNewInputClause(SATClause* cl)
{
  if (!countBinaryInput && cl->length() <= 2) {
    return;
  }
  inputClauseCnt++;
  if (inputClauseCnt > 3) {
    clauseBudget += inputClauseCnt / 4;
    inputClauseCnt %= 4;
  }
}

void MinisatClauseDisposer::onSafeSpot()
{
  Stack<SATClause*>& learnt = getLearntStack();
  size_t n = learnt.size();
  // The comparison is signed because the decision level can exceed the number of learnt clauses.
  // With budget 100 and level 20, 120 learnt clauses are tolerated and the 121st triggers a
  // cleanup.
  if (static_cast<int64_t>(n) - static_cast<int64_t>(decisionLevel()) <= static_cast<int64_t>(clauseBudget)) {
    return;
  }
  markAllRemovableUnkept();
  // n is above 0 here, since it exceeds the budget plus the level. With n = 200 at most 100
  // clauses are kept by activity, each with at least 1/200 of the current bump.
  keepMostActive(n / 2, activityIncrement / static_cast<double>(n));
  keepBinary();
  removeUnkept();
}

void GrowingClauseDisposer::onRestart()
{
  markAllRemovableUnkept();
  // The threshold 0.0 leaves the budget as the only limit on this step; binary clauses are kept on
  // top of it.
  keepMostActive(clauseBudget, 0.0);
  keepBinary();
  removeUnkept();
}

} // namespace SAT
