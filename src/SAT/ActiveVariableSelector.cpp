/*
 * The activity heap, the growing bump with its rescale, and niceness.
 */
#include "SAT/ActiveVariableSelector.hpp"

#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATClause.hpp"

namespace SAT {

using Shell::Options;

ActiveVariableSelector::ActiveVariableSelector(TWLSolver& solver, Options::Niceness nicenessOption, bool useNiceness,
                                               double decayFactor)
    : VariableSelector(solver), nicenessOption(nicenessOption), niceness(1), useNiceness(useNiceness),
      decayFactor(decayFactor), activityIncrement(INITIAL_INCREMENT), activity(1), heap(1), heapIndex(1), inHeap(1),
      heapSize(0)
{
}

// ---------------------------------------------------------------- scores

void ActiveVariableSelector::bump(unsigned var)
{
  // niceness[var] must already be set, as a 0 would add nothing. A higher activity can break the
  // heap order only towards the root, so siftUp is enough.
  double amount = activityIncrement;
  if (useNiceness) {
    amount *= niceness[var];
  }
  activity[var] += amount;
  if (inHeap[var]) {
    siftUp(heapIndex[var]);
  }
}

void ActiveVariableSelector::onConflict()
{
  // With a factor above 1, later bumps weigh more and old scores age untouched: increment 4 and
  // factor 1.25 give 5. The rescale divides all scores by one constant, so the heap needs no
  // rebuild.
  double next = activityIncrement * decayFactor;
  if (next > RESCALE_LIMIT) {
    activityIncrement = 1.0;
    for (unsigned v = 0; v <= varCnt; v++) {
      activity[v] /= RESCALE_LIMIT;
    }
  } else {
    activityIncrement = next;
  }
}

void ActiveVariableSelector::onInputClauseAdded(SATClause* cl)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    unsigned v = (*cl)[i].var();
    if (niceness[v] == 0) {
      niceness[v] = nicenessOption == Options::Niceness::NONE ? 1 : getNiceness(v);
    }
    bump(v);
  }
}

// Must precede the first input clause with var: its niceness is stored then, and a missing source
// counts as 1.
void ActiveVariableSelector::recordSource(unsigned var, Kernel::Literal* lit) { sources.insert(var, lit); }

unsigned ActiveVariableSelector::getNiceness(unsigned var)
{
  Kernel::Literal* lit;
  if (nicenessOption == Options::Niceness::NONE || !sources.find(var, lit) || !lit) {
    return 1;
  }
  // Process-wide work area, not reentrant: the walk allocates only when it
  // goes deeper than any walk before.
  static Lib::Stack<const Kernel::TermList*> _stack;
  // The TOP walk can return early and leave entries behind.
  _stack.reset();
  _stack.push(lit->args());
  unsigned lists = 0;
  if (nicenessOption == Options::Niceness::TOP) {
    while (_stack.isNonEmpty()) {
      const Kernel::TermList* args = _stack.pop();
      // Counts the argument lists opened, not the depth. p(f(X)) gives 2: the first list holds
      // only f(X), the second holds X.
      lists++;
      for (; !args->isEmpty(); args = args->next()) {
        if (args->isVar() || args->term()->ground()) {
          return lists;
        }
        _stack.push(args->term()->args());
      }
    }
    return lists;
  }
  // Each variable or ground argument adds the number of lists opened so far, and ground terms are
  // entered too. For p(X, f(a)) the first list adds 1 + 1 and the second adds 2: SUM gives 4, the
  // average over two ground arguments 2.
  unsigned sum = 0;
  unsigned groundCnt = 0;
  while (_stack.isNonEmpty()) {
    const Kernel::TermList* args = _stack.pop();
    lists++;
    for (; !args->isEmpty(); args = args->next()) {
      if (args->isVar()) {
        sum += lists;
        continue;
      }
      if (args->term()->ground()) {
        sum += lists;
        groundCnt++;
      }
      _stack.push(args->term()->args());
    }
  }
  if (nicenessOption == Options::Niceness::SUM) {
    return sum;
  }
  // Without a ground argument there is nothing to average over; 0 would
  // read as "not computed", so an empty sum gives 1.
  if (groundCnt == 0) {
    return sum ? sum : 1;
  }
  return sum / groundCnt;
}

// ---------------------------------------------------------------- the heap

void ActiveVariableSelector::ensureVarCount(unsigned n)
{
  varCnt = n;
  // Taken before the arrays grow: only cells from here on are initialised, so known variables keep
  // their score and heap place.
  size_t oldSize = activity.size();
  activity.expand(n + 1);
  heap.expand(n + 1);
  heapIndex.expand(n + 1);
  inHeap.expand(n + 1);
  niceness.expand(n + 1);
  for (size_t v = oldSize < 1 ? 1 : oldSize; v <= n; v++) {
    activity[v] = 0.0;
    niceness[v] = 0;
    inHeap[v] = 0;
    heapInsert(static_cast<unsigned>(v));
  }
}

void ActiveVariableSelector::onVariableUnassigned(unsigned var)
{
  // A second entry for one variable would leave heapIndex tracking only one of the two.
  if (!inHeap[var]) {
    heapInsert(var);
  }
}

bool ActiveVariableSelector::selectVariable(unsigned& var)
{
  // Assigned variables are dropped only on reaching the top; onVariableUnassigned puts them back.
  while (heapSize) {
    unsigned v = heapPopTop();
    if (isUndefined(v)) {
      var = v;
      return true;
    }
  }
  return false;
}

void ActiveVariableSelector::heapInsert(unsigned var)
{
  heapSize++;
  heap[heapSize] = var;
  heapIndex[var] = heapSize;
  inHeap[var] = 1;
  siftUp(heapSize);
}

unsigned ActiveVariableSelector::heapPopTop()
{
  // Needs a non-empty heap. The last entry fills the root and sinks; a sole entry just leaves.
  unsigned top = heap[1];
  inHeap[top] = 0;
  unsigned last = heap[heapSize];
  heapSize--;
  if (heapSize) {
    heap[1] = last;
    heapIndex[last] = 1;
    siftDown(1);
  }
  return top;
}

void ActiveVariableSelector::siftUp(unsigned pos)
{
  // Parents move down into the gap and v is written once, at its final place. From position 5 the
  // parents are 2 and 1.
  unsigned v = heap[pos];
  double a = activity[v];
  while (pos > 1) {
    unsigned parent = pos / 2;
    unsigned pv = heap[parent];
    if (!(activity[pv] < a)) {
      break;
    }
    heap[pos] = pv;
    heapIndex[pv] = pos;
    pos = parent;
  }
  heap[pos] = v;
  heapIndex[v] = pos;
}

void ActiveVariableSelector::siftDown(unsigned pos)
{
  unsigned v = heap[pos];
  double a = activity[v];
  for (;;) {
    unsigned left = 2 * pos;
    if (left > heapSize) {
      break;
    }
    unsigned right = left + 1;
    // Picks the larger child, the left one on a tie. With heapSize 4, position 2 has only child 4,
    // and the size test keeps position 5 from being read.
    unsigned child = right <= heapSize && activity[heap[left]] < activity[heap[right]] ? right : left;
    unsigned cv = heap[child];
    if (!(a < activity[cv])) {
      break;
    }
    heap[pos] = cv;
    heapIndex[cv] = pos;
    pos = child;
  }
  heap[pos] = v;
  heapIndex[v] = pos;
}

} // namespace SAT
