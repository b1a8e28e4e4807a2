/*
 * Propositional preprocessing: duplicate literals and tautologies, pure
 * literals, unit propagation, renaming and random generation.
 */
#include "SAT/Preprocess.hpp"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "Shell/Options/Statistics.hpp"

namespace SAT {

using Lib::DArray;
using Lib::Stack;

namespace {

// The list's clauses, first cell first, freeing each cell on the way.
SATClauseIterator handOut(SATClauseList* l)
{
  if (!l) {
    return SATClauseIterator::getEmpty();
  }
  // Only the cells are freed as the iterator advances; the clauses pass to whoever reads it. The
  // caller must not touch the list after this.
  return Lib::pvi(SATClauseList::DestructiveIterator(l));
}

void countPureVariable()
{
  // Without a statistics object the count is simply skipped.
  if (Shell::Statistics* st = Lib::env.statistics) {
    st->purePropositionalVariablesEliminatedBySatSolver++;
  }
}

} // namespace

SATClause* Preprocess::removeDuplicateLiterals(SATClause* cl)
{
  cl->sort();
  unsigned n = cl->length();
  if (n <= 1) {
    return cl;
  }
  // Sorted, the literals of one variable are neighbours. Repetitions are
  // moved to the front, each distinct literal stays once behind them.
  unsigned d = 0;
  for (unsigned k = 1; k < n; k++) {
    SATLiteral prev = (*cl)[k - 1];
    SATLiteral cur = (*cl)[k];
    if (prev.var() != cur.var()) {
      continue;
    }
    // Same variable but unequal literals means both signs occur, so the clause is true under every
    // assignment.
    if (prev != cur) {
      cl->destroy();
      return nullptr;
    }
    // Slots below d hold the surplus copies. The swap reaches no further than slot k - 1, so the
    // next comparison, of k with k + 1, still sees sorted neighbours.
    std::swap((*cl)[k - 1], (*cl)[d]);
    d++;
  }
  if (d == 0) {
    return cl;
  }
  unsigned len = n - d;
  SATClause* res = new (len) SATClause(len, true);
  for (unsigned i = 0; i < len; i++) {
    (*res)[i] = (*cl)[d + i];
  }
  // The swaps can disturb the order: a, b, c, c becomes c, b, a, c with d = 1, and the copy starts
  // out as b, a, c.
  res->sort();
  if (cl->inference()) {
    // the original stays, pinned, as the premise of its cleaned form
    res->setInference(new PropInference(SATClauseList::singleton(cl)));
  } else {
    cl->destroy();
  }
  return res;
}

SATClauseIterator Preprocess::removeDuplicateLiterals(SATClauseIterator clauses)
{
  SATClauseList* res = nullptr;
  while (clauses.hasNext()) {
    if (SATClause* c = removeDuplicateLiterals(clauses.next())) {
      SATClauseList::push(c, res);
    }
  }
  return handOut(res);
}

// Counts each variable's occurrences by sign and uses the variables seen with one sign as a
// worklist. Deleting their clauses lowers other counts, which can make further variables pure.
// With {1, 2}, {-2, 3}, {-2, -3}, variable 1 is pure and removes the first clause; 2 is then only
// negative and removes the other two.
bool Preprocess::filterPureLiterals(unsigned varCnt, SATClauseList*& clauses)
{
  // Process-wide work area, not reentrant: repeated calls allocate only for a larger variable range.
  static Stack<unsigned> pureVars(64);
  static DArray<uint32_t> positiveOccurences(128);
  static DArray<uint32_t> negativeOccurences(128);
  static DArray<SATClauseList*> occurences(128);

  // Slot 0 is there so that a variable indexes the tables directly; widening before the addition
  // keeps the largest varCnt from wrapping to 0.
  size_t entries = static_cast<size_t>(varCnt) + 1;
  positiveOccurences.ensure(entries);
  negativeOccurences.ensure(entries);
  occurences.ensure(entries);
  // The tables are static and still hold the previous call's counts.
  for (size_t v = 0; v < entries; v++) {
    positiveOccurences[v] = 0;
    negativeOccurences[v] = 0;
    occurences[v] = nullptr;
  }
  pureVars.reset();

  for (SATClauseList* l = clauses; l; l = l->tail()) {
    SATClause* c = l->head();
    c->setKept(true);
    for (unsigned i = 0; i < c->length(); i++) {
      SATLiteral lit = (*c)[i];
      if (lit.var() > varCnt) {
        // the tables end at varCnt: refuse rather than write past them
        for (size_t v = 0; v < entries; v++) {
          SATClauseList::destroy(occurences[v]);
          occurences[v] = nullptr;
        }
        throw Lib::InvalidOperationException("filterPureLiterals: a variable above the variable count");
      }
      SATClauseList::push(c, occurences[lit.var()]);
      (lit.isPositive() ? positiveOccurences : negativeOccurences)[lit.var()]++;
    }
  }

  for (unsigned v = 1; v <= varCnt; v++) {
    // Exactly one count must be zero: 2 positive and 0 negative is pure, while 0 and 0 means the
    // variable does not occur.
    if ((positiveOccurences[v] == 0) != (negativeOccurences[v] == 0) && occurences[v]) {
      pureVars.push(v);
      countPureVariable();
    }
  }

  // Read before the loop, which empties the stack. Later pure variables arise only from deletions,
  // so the first batch decides the answer.
  bool found = pureVars.isNonEmpty();
  while (pureVars.isNonEmpty()) {
    unsigned v = pureVars.pop();
    while (occurences[v]) {
      SATClause* c = SATClauseList::pop(occurences[v]);
      if (!c->kept()) {
        continue; // eliminated through another variable
      }
      c->setKept(false);
      for (unsigned i = 0; i < c->length(); i++) {
        SATLiteral lit = (*c)[i];
        unsigned w = lit.var();
        uint32_t& counter = (lit.isPositive() ? positiveOccurences : negativeOccurences)[w];
        uint32_t other = (lit.isPositive() ? negativeOccurences : positiveOccurences)[w];
        // The other sign must still occur: if its count is zero too, the variable was pure already
        // or has now vanished. This also keeps a variable from being pushed, and counted, twice.
        if (--counter == 0 && other != 0 && occurences[w]) {
          pureVars.push(w);
          countPureVariable();
        }
      }
    }
  }

  // Variables that never became pure still own cells here. The next call overwrites the list heads
  // with null, so the cells have to be freed now.
  for (size_t v = 0; v < entries; v++) {
    SATClauseList::destroy(occurences[v]);
    occurences[v] = nullptr;
  }
  if (!found) {
    return false;
  }

  // link points at the slot holding the current cell, so the first cell is unlinked like any
  // other; after a pop the slot already holds the next cell.
  SATClauseList** link = &clauses;
  while (*link) {
    if ((*link)->head()->kept()) {
      link = (*link)->tailRef();
    } else {
      SATClauseList::pop(*link);
    }
  }
  return true;
}

SATClauseIterator Preprocess::filterPureLiterals(unsigned varCnt, SATClauseIterator clauses)
{
  SATClauseList* l = nullptr;
  while (clauses.hasNext()) {
    SATClauseList::push(clauses.next(), l);
  }
  filterPureLiterals(varCnt, l);
  return handOut(l);
}

// Binds the input units first, then sweeps the other clauses until a sweep derives no new unit.
// From {1}, {-1, 2}, {-2, 3, 4} the first sweep derives 2 and the second shortens the last clause
// to {3, 4}. Satisfied and shortened clauses are destroyed, so the caller must not keep pointers
// to the input.
void Preprocess::propagateUnits(SATClauseIterator clauses, SATClauseIterator& units, SATClauseIterator& nonUnits)
{
  // Process-wide work area, not reentrant: repeated calls allocate only for a larger variable range.
  static Lib::DHMap<unsigned, bool> unitBindings;
  static Stack<unsigned> removedLitIndexes(64);
  unitBindings.reset();

  SATClauseList* found = nullptr; // the units, last found first
  SATClauseList* work = nullptr;  // every other clause
  while (clauses.hasNext()) {
    SATClause* c = clauses.next();
    if (c->length() != 1) {
      SATClauseList::push(c, work);
      continue;
    }
    SATLiteral lit = (*c)[0];
    bool bound;
    // A unit repeated with the same sign goes into neither list.
    if (!unitBindings.find(lit.var(), bound)) {
      unitBindings.insert(lit.var(), lit.isPositive());
      SATClauseList::push(c, found);
    } else if (bound != lit.isPositive()) {
      SATClauseList::destroy(work);
      SATClauseList::destroy(found);
      units = SATClauseIterator::getEmpty();
      nonUnits = handOut(SATClauseList::singleton(new (0) SATClause(0, true)));
      return;
    }
  }

  bool derived = true;
  while (derived) {
    derived = false;
    SATClauseList** link = &work;
    while (*link) {
      SATClauseList* cell = *link;
      SATClause* c = cell->head();
      unsigned n = c->length();
      if (n == 0) {
        link = cell->tailRef();
        continue;
      }
      removedLitIndexes.reset();
      bool isTrue = false;
      SATLiteral lastUnbound;
      for (unsigned i = 0; i < n; i++) {
        SATLiteral lit = (*c)[i];
        bool bound;
        if (!unitBindings.find(lit.var(), bound)) {
          lastUnbound = lit;
        } else if (bound == lit.isPositive()) {
          isTrue = true;
          break;
        } else {
          removedLitIndexes.push(i);
        }
      }
      if (isTrue) {
        SATClauseList::pop(*link);
        c->destroy();
        continue;
      }
      if (removedLitIndexes.isEmpty()) {
        link = cell->tailRef();
        continue;
      }
      // This counts literals, not variables: with 1 true, {-1, 2, 2} leaves two and is not taken
      // as a unit. When one is left, lastUnbound is that literal.
      unsigned left = n - static_cast<unsigned>(removedLitIndexes.size());
      if (left == 1) {
        SATClause* unit = new (1) SATClause(1, true);
        (*unit)[0] = lastUnbound;
        SATClauseList::push(unit, found);
        unitBindings.insert(lastUnbound.var(), lastUnbound.isPositive());
        SATClauseList::pop(*link);
        c->destroy();
        // Clauses further on in this sweep already see the new binding; those passed earlier need
        // another sweep.
        derived = true;
        continue;
      }
      // With every literal false, left is 0 and this is the empty clause that marks a conflict, as
      // for {-1, -2} under the units 1 and 2.
      SATClause* shorter = new (left) SATClause(left, true);
      unsigned j = 0;
      unsigned r = 0;
      for (unsigned i = 0; i < n; i++) {
        // The indexes were pushed in ascending order, so one cursor is enough to skip them.
        if (r < removedLitIndexes.size() && removedLitIndexes[r] == i) {
          r++;
        } else {
          (*shorter)[j++] = (*c)[i];
        }
      }
      cell->setHead(shorter);
      c->destroy();
      link = cell->tailRef();
    }
  }

  units = handOut(found);
  nonUnits = handOut(work);
}

SATClauseIterator Preprocess::permutateVariables(unsigned, SATClauseIterator clauses, const unsigned* permutation)
{
  SATClauseList* res = nullptr;
  while (clauses.hasNext()) {
    SATClause* c = clauses.next();
    // Renames in place, keeping each sign. The table needs an entry for every variable that
    // occurs, as no bound is checked here.
    for (unsigned i = 0; i < c->length(); i++) {
      SATLiteral lit = (*c)[i];
      (*c)[i] = SATLiteral(permutation[lit.var()], lit.polarity());
    }
    // Renaming can break the order: with 1 mapped to 3 and 2 to 1, {1, 2} becomes {3, 1}.
    c->sort();
    SATClauseList::push(c, res);
  }
  return handOut(res);
}

SATClauseIterator Preprocess::generate(unsigned literalsPerClause, unsigned varCnt, float clausesPerVariable)
{
  // The product is truncated below: 3 variables at a ratio of 4.3 give 12.9, hence 12 clauses.
  float product = static_cast<float>(varCnt) * clausesPerVariable;
  // no variable or a ratio that is not positive asks for no clause
  unsigned clauseCnt = varCnt && product > 0 ? static_cast<unsigned>(product) : 0;
  SATClauseList* res = nullptr;
  for (unsigned c = 0; c < clauseCnt; c++) {
    SATClause* cl = new (literalsPerClause) SATClause(literalsPerClause, true);
    for (unsigned i = 0; i < literalsPerClause; i++) {
      unsigned polarity = Lib::Random::getBit() ? 1 : 0;
      // The remainder is shifted to start at 1: with varCnt 5, a draw of 12 gives variable 3. A
      // varCnt of 0 never gets here, since clauseCnt is then 0.
      unsigned var = static_cast<unsigned>(std::rand()) % varCnt + 1;
      (*cl)[i] = SATLiteral(var, polarity);
    }
    cl->sort();
    SATClauseList::push(cl, res);
  }
  return handOut(res);
}

} // namespace SAT
