/*
 * The partial model of MinimizingSolver: watches carried over while their
 * variable keeps its value, and a greedy cover of the rest.
 */
#include "SAT/MinimizingSolver.hpp"

#include "Runtime/TimeCounter.hpp"
#include "SAT/SATClause.hpp"

namespace SAT {

// Turns the inner solver's full model into a small cover of the recorded clauses. Changes to the
// problem or a new solve just mark the cover stale; the next getAssignment under a model rebuilds
// it. A rebuild first releases clauses whose watching variable flipped, then offers waiting
// clauses to variables already in use, and finally lets a heap pick further variables by how many
// open clauses each satisfies. Watches survive between rebuilds, so unchanged parts cost little.
MinimizingSolver::MinimizingSolver(SATSolver* inner)
    : varCount(0), inner(inner), assignmentValid(false), innerHasModel(false), assignment(1), watchers(1),
      unsatisfiedCounts(1), clauseIndex(1), heap(1), heapPositions(1), heapSize(0)
{
}

MinimizingSolver::~MinimizingSolver() { delete inner; }

void MinimizingSolver::addClause(SATClause* cl)
{
  inner->addClause(cl);
  assignmentValid = false;
  // An empty clause has no literal that could ever watch it, so it would wait through every
  // update.
  if (cl->length() > 0) {
    unprocessed.push(cl);
  }
}

void MinimizingSolver::addClauseIgnoredInPartialModel(SATClause* cl)
{
  inner->addClause(cl);
  assignmentValid = false;
}

SATSolver::Status MinimizingSolver::solve(unsigned conflictCountLimit)
{
  assignmentValid = false;
  Status res = inner->solve(conflictCountLimit);
  innerHasModel = res == SATISFIABLE;
  return res;
}

void MinimizingSolver::randomizeForNextAssignment(unsigned maxVar)
{
  inner->randomizeForNextAssignment(maxVar);
  assignmentValid = false;
}

void MinimizingSolver::ensureVarCount(unsigned newVarCnt)
{
  if (newVarCnt <= varCount) {
    return;
  }
  varCount = newVarCnt;
  inner->ensureVarCount(newVarCnt);
  // Variables count from 1 and slot 0 goes unused, so 3 variables need 4 slots; the one-based heap
  // needs the same.
  assignment.expand(newVarCnt + 1);
  watchers.expand(newVarCnt + 1);
  unsatisfiedCounts.expand(newVarCnt + 1);
  clauseIndex.expand(newVarCnt + 1);
  heap.expand(newVarCnt + 1);
  heapPositions.expand(newVarCnt + 1);
}

unsigned MinimizingSolver::newVar()
{
  ensureVarCount(varCount + 1);
  return varCount;
}

SATSolver::VarAssignment MinimizingSolver::getAssignment(unsigned var)
{
  // a stale model would cover the clauses with values nobody vouches for
  if (!innerHasModel || var == 0 || var > varCount) {
    return DONT_CARE;
  }
  if (!assignmentValid) {
    updateAssignment();
  }
  // A zero-implied variable is reported even when it watches nothing, which is why
  // tryPuttingToAnExistingWatch may use it freely.
  if (watchers[var].isNonEmpty() || inner->isZeroImplied(var)) {
    return assignment[var] ? TRUE : FALSE;
  }
  return DONT_CARE;
}

// ---------------------------------------------------------------- the update

void MinimizingSolver::updateAssignment()
{
  Lib::TimeCounter tc(Lib::TC_MINIMIZING_SOLVER);
  processInnerAssignmentChanges();
  processUnprocessedAndFillHeap();
  // Example with all literals true: clauses {1,2}, {1,3} and {3} give counts 2, 1, 2. Variable 1
  // is popped and takes the first two, leaving 0 and 1; variable 3 takes the last; variable 2 pops
  // with count 0 and gets no watch.
  while (heapSize > 0) {
    unsigned v = heapPop();
    if (unsatisfiedCounts[v] > 0) {
      selectVariable(v);
    } else {
      // Other variables took these clauses; entries left here would leak into the next update.
      clauseIndex[v].reset();
    }
  }
  assignmentValid = true;
}

void MinimizingSolver::processInnerAssignmentChanges()
{
  for (unsigned v = 1; v <= varCount; v++) {
    VarAssignment a = inner->getAssignment(v);
    // The inner solver leaves the variable open, so the old value and the watches resting on it
    // stay.
    if (a == DONT_CARE) {
      continue;
    }
    bool value = a != FALSE;
    if (value == assignment[v]) {
      continue;
    }
    assignment[v] = value;
    Lib::Stack<SATClause*>& w = watchers[v];
    while (w.isNonEmpty()) {
      SATClause* cl = w.pop();
      // Only queued here, since later variables still hold values from the previous model.
      unprocessed.push(cl);
      // Without this, the later insert would report the clause as already covered and it would end
      // up with no watch.
      satisfiedClauses.remove(cl);
    }
  }
}

void MinimizingSolver::processUnprocessedAndFillHeap()
{
  uncovered.reset();
  while (unprocessed.isNonEmpty()) {
    SATClause* cl = unprocessed.pop();
    if (!tryPuttingToAnExistingWatch(cl)) {
      putIntoIndex(cl);
    }
  }
  // kept for the next update, which may have a model that satisfies them
  while (uncovered.isNonEmpty()) {
    unprocessed.push(uncovered.pop());
  }

  heapSize = 0;
  for (unsigned v = 1; v <= varCount; v++) {
    if (unsatisfiedCounts[v] > 0) {
      heap[++heapSize] = v;
      heapPositions[v] = heapSize;
    }
  }
  if (heapSize < 2) {
    return;
  }
  // Positions above heapSize / 2 have no children. Working backwards means both subtrees are
  // already heaps when their parent is sifted: with 5 entries, position 2, then 1.
  for (unsigned pos = heapSize / 2; pos >= 1; pos--) {
    heapSiftDown(pos);
  }
}

bool MinimizingSolver::tryPuttingToAnExistingWatch(SATClause* cl)
{
  unsigned len = cl->length();
  for (unsigned i = 0; i < len; i++) {
    SATLiteral lit = (*cl)[i];
    unsigned v = lit.var();
    if (!isTrue(lit) || (watchers[v].isEmpty() && !inner->isZeroImplied(v))) {
      continue;
    }
    // a clause recorded twice keeps its one watch
    if (satisfiedClauses.insert(cl)) {
      watchers[v].push(cl);
    }
    return true;
  }
  return false;
}

void MinimizingSolver::putIntoIndex(SATClause* cl)
{
  bool someTrue = false;
  unsigned len = cl->length();
  for (unsigned i = 0; i < len; i++) {
    SATLiteral lit = (*cl)[i];
    if (isTrue(lit)) {
      clauseIndex[lit.var()].push(cl);
      unsatisfiedCounts[lit.var()]++;
      someTrue = true;
    }
  }
  if (!someTrue) {
    // Pushing it straight back onto unprocessed would keep the caller's loop from ending.
    uncovered.push(cl);
  }
}

void MinimizingSolver::selectVariable(unsigned var)
{
  Lib::Stack<SATClause*>& index = clauseIndex[var];
  while (index.isNonEmpty()) {
    SATClause* cl = index.pop();
    // Another variable chosen earlier may have covered the clause, and the counts were lowered
    // then.
    if (!satisfiedClauses.insert(cl)) {
      continue;
    }
    watchers[var].push(cl);
    unsigned len = cl->length();
    for (unsigned i = 0; i < len; i++) {
      SATLiteral lit = (*cl)[i];
      if (!isTrue(lit)) {
        continue;
      }
      unsigned u = lit.var();
      // The clause is no longer open for any of its true variables, so each loses one, including
      // var itself.
      unsatisfiedCounts[u]--;
      if (u != var && heapPositions[u] != 0) {
        // Keys only fall during selection, so moving down is enough to restore the order.
        heapSiftDown(heapPositions[u]);
      }
    }
  }
}

// ---------------------------------------------------------------- the heap

void MinimizingSolver::heapSwap(unsigned a, unsigned b)
{
  unsigned va = heap[a];
  unsigned vb = heap[b];
  heap[a] = vb;
  heap[b] = va;
  heapPositions[vb] = a;
  heapPositions[va] = b;
}

void MinimizingSolver::heapSiftDown(unsigned pos)
{
  for (;;) {
    unsigned left = 2 * pos;
    if (left > heapSize) {
      return;
    }
    unsigned right = left + 1;
    unsigned parentKey = unsatisfiedCounts[heap[pos]];
    unsigned leftKey = unsatisfiedCounts[heap[left]];
    unsigned target;
    if (right > heapSize) {
      if (leftKey <= parentKey) {
        return;
      }
      target = left;
    } else {
      unsigned rightKey = unsatisfiedCounts[heap[right]];
      // The larger child must rise, or it would sit below a smaller one: parent 2 with children 3
      // and 5 swaps with the 5.
      if (parentKey < leftKey) {
        // ties between the children go to the left one
        target = rightKey > leftKey ? right : left;
      } else if (rightKey > parentKey) {
        target = right;
      } else {
        return;
      }
    }
    heapSwap(pos, target);
    pos = target;
  }
}

// Needs a non-empty heap. The last entry fills the root and sinks to its place; position 0 marks
// the popped variable as gone, so selectVariable won't sift it.
unsigned MinimizingSolver::heapPop()
{
  unsigned top = heap[1];
  heapPositions[top] = 0;
  if (heapSize > 1) {
    heap[1] = heap[heapSize];
    heapPositions[heap[1]] = 1;
  }
  heapSize--;
  if (heapSize > 1) {
    heapSiftDown(1);
  }
  return top;
}

} // namespace SAT
