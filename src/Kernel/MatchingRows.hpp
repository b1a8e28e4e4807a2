/*
 * MatchingRows: the binding rows of the multi-literal matchers and the
 * steps that work on them.
 *
 * A row of a base literal with v distinct variables is v + 1 words: the
 * TermList each variable (in ascending number order) is bound to, then the
 * number of the instance literal the row uses. Each matcher instantiates the
 * template with a tag of its own, so that each has its own process-wide
 * scratch (the variable numbering and the argument walk's stack).
 */
#ifndef KERNEL_MATCHINGROWS_HPP
#define KERNEL_MATCHINGROWS_HPP

#include <cstdint>
#include <utility>

#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/BinaryHeap.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/List.hpp"
#include "Runtime/TriangularArray.hpp"

namespace Kernel {

// Rows an alternatives list can give: an equality may match both ways.
inline unsigned rowEstimate(const Lib::List<Literal*>* alts)
{
  unsigned r = 0;
  for (const Lib::List<Literal*>* l = alts; l; l = l->tail()) {
    r += l->head()->commutative() ? 2 : 1;
  }
  return r;
}

// The storage the rows of n base literals take: literal i has vars(i)
// variables and at most rows(i) rows, each row its bindings and its slot.
struct RowStorage {
  size_t vars = 0;
  size_t rowPointers = 0;
  size_t words = 0;
};
template <class Vars, class RowCount>
RowStorage rowStorage(unsigned n, Vars vars, RowCount rows)
{
  RowStorage s;
  for (unsigned i = 0; i < n; i++) {
    size_t v = vars(i);
    size_t r = rows(i);
    s.vars += v;
    s.rowPointers += r;
    s.words += (v + 1) * r;
  }
  return s;
}

// Orders the first n base literals, with their alternatives, for the search:
// literals without alternatives first (the search fails on them at once),
// then those with a single row for which joinsSingles(literal) holds, then
// the one with most variables, whose choice binds most. Speed only: the
// answer does not depend on the order.
template <class JoinsSingles>
void orderBaseLiterals(Lib::DArray<Literal*>& baseLits, Lib::DArray<const Lib::List<Literal*>*>& alts,
                       unsigned n, JoinsSingles joinsSingles)
{
  auto swapBase = [&](unsigned i, unsigned j) {
    std::swap(baseLits[i], baseLits[j]);
    std::swap(alts[i], alts[j]);
  };
  unsigned z = 0;
  unsigned s = 0;
  unsigned best = 0;
  unsigned bestVars = baseLits[0]->getDistinctVars();
  for (unsigned i = 0; i < n; i++) {
    unsigned r = rowEstimate(alts[i]);
    if (r == 0) {
      Literal* li = baseLits[i];
      Literal* lz = baseLits[z];
      Literal* ls = baseLits[s];
      const Lib::List<Literal*>* ai = alts[i];
      const Lib::List<Literal*>* az = alts[z];
      const Lib::List<Literal*>* as = alts[s];
      baseLits[z] = li;
      alts[z] = ai;
      if (z < s) {
        baseLits[s] = lz;
        alts[s] = az;
      }
      if (s < i) {
        baseLits[i] = ls;
        alts[i] = as;
      }
      if (best == s) {
        best = i;
      }
      z++;
      s++;
    } else if (r == 1 && joinsSingles(baseLits[i])) {
      if (i != s) {
        swapBase(i, s);
        if (best == s) {
          best = i;
        }
      }
      s++;
    } else if (i > 0) {
      unsigned vars = baseLits[i]->getDistinctVars();
      if (vars > bestVars) {
        best = i;
        bestVars = vars;
      }
    }
  }
  if (s < best) {
    swapBase(s, best);
  }
}

template <class Owner>
class MatchingRows {
public:
  using Row = uint64_t*;

  // Writes each instance term into the row slot of its base variable; the
  // caller has made sure that the orientation matches, so it never refuses.
  struct ArrayStoringBinder {
    Row row;
    bool bind(unsigned var, TermList t)
    {
      row[variablePositions().get(var)] = t.content();
      return true;
    }
    bool bindSpecialVar(unsigned var, TermList t) { return bind(var, t); }
  };

  // Numbers the distinct variables of lit in ascending order, writes them
  // at cursor (advanced) and gives their count.
  static unsigned numberVariables(Literal* lit, unsigned*& cursor)
  {
    Lib::DHMap<unsigned, unsigned>& positions = variablePositions();
    Lib::BinaryHeap<unsigned, Lib::DefaultComparator>& nums = varNums();
    positions.reset();
    nums.reset();
    VariableIterator& vit = variableIterator();
    vit.reset(lit);
    while (vit.hasNext()) {
      nums.insert(vit.next().var());
    }
    unsigned count = 0;
    while (!nums.isEmpty()) {
      unsigned v = nums.pop();
      if (count != 0 && cursor[-1] == v) {
        continue;
      }
      positions.insert(v, count);
      *cursor++ = v;
      count++;
    }
    return count;
  }

  // The row of base onto alt in the order the arguments stand; the base's
  // variables are those numbered last.
  static void fillStraight(Literal* base, Literal* alt, Row row, unsigned varCnt)
  {
    if (varCnt != 0) {
      ArrayStoringBinder binder{row};
      MatchingUtils::matchArgs(base, alt, binder);
    }
  }
  // The row of base onto alt with alt's two arguments swapped.
  static void fillReversed(Literal* base, Literal* alt, Row row)
  {
    ArrayStoringBinder binder{row};
    MatchingUtils::matchTerms(*base->nthArgument(0), *alt->nthArgument(1), binder);
    MatchingUtils::matchTerms(*base->nthArgument(1), *alt->nthArgument(0), binder);
  }

  // The positions of the variables two ascending variable arrays share, as
  // (position in x, position in y) pairs ended by -1, written at cursor.
  static int* sharedPairs(const unsigned* xs, unsigned xn, const unsigned* ys, unsigned yn, int*& cursor)
  {
    int* start = cursor;
    unsigned i = 0;
    unsigned j = 0;
    while (i < xn && j < yn) {
      if (xs[i] == ys[j]) {
        *cursor++ = static_cast<int>(i++);
        *cursor++ = static_cast<int>(j++);
      } else if (xs[i] < ys[j]) {
        i++;
      } else {
        j++;
      }
    }
    *cursor++ = -1;
    *cursor++ = -1;
    return start;
  }

  // Keeps at the front of rows[0..k) those that agree with fixed on every
  // shared pair and gives their number; rows from k on are left alone.
  static unsigned filter(Row* rows, unsigned k, const uint64_t* fixed, const int* pairs)
  {
    unsigned u = 0;
    while (u < k) {
      const uint64_t* q = rows[u];
      bool agrees = true;
      for (const int* p = pairs; *p != -1; p += 2) {
        if (fixed[p[0]] != q[p[1]]) {
          agrees = false;
          break;
        }
      }
      if (agrees) {
        u++;
      } else {
        k--;
        Row t = rows[u];
        rows[u] = rows[k];
        rows[k] = t;
      }
    }
    return k;
  }

  // One counted step of a search; the time limit is asked every 50,000.
  static void countStep(int& stepCounter)
  {
    if (++stepCounter == 50000) {
      stepCounter = 0;
      if (Lib::env.timeLimitReached()) {
        throw Lib::TimeLimitExceededException();
      }
    }
  }

  // Process-wide per matcher, reused by every literal's rows: the
  // numbering of the literal whose rows are being built.
  static Lib::DHMap<unsigned, unsigned>& variablePositions()
  {
    static Lib::DHMap<unsigned, unsigned> map;
    return map;
  }

private:
  // Process-wide per matcher, so that no walk allocates once warm.
  static VariableIterator& variableIterator()
  {
    static VariableIterator it;
    return it;
  }
  // Process-wide per matcher, so that sorting allocates nothing once warm.
  static Lib::BinaryHeap<unsigned, Lib::DefaultComparator>& varNums()
  {
    static Lib::BinaryHeap<unsigned, Lib::DefaultComparator> heap;
    return heap;
  }
};

class Clause;

// The tables both matchers search over, one problem at a time: the base
// literals in search order with their alternatives, each literal's rows
// (built when the search first reaches it), the counts of rows that stay
// compatible with the choices before (remaining(x, y) for x <= y, kept as
// TriangularArray cell (y, x)) and the variables two literals share. The
// buffers only grow, so that warm calls allocate nothing.
template <class Tag>
class MatchingTables {
protected:
  using Rows = MatchingRows<Tag>;
  using Row = typename Rows::Row;
  using LiteralList = Lib::List<Literal*>;

  MatchingTables()
      : _baseLits(32), _altsArr(32), _varCnts(32), _boundVarNums(32), _altPtrs(32), _remaining(32),
        _sharedVarPairs(32), _nextAlts(32), _boundVarNumData(64), _altBindingPtrs(128), _altBindingsData(256),
        _sharedVarPairData(2 * 128)
  {
  }

  // Takes the problem in, orders its base literals (see orderBaseLiterals)
  // and sizes the storage, with extraRows rows per literal beyond the
  // estimate of its alternatives.
  template <class JoinsSingles>
  void resetTables(Literal** baseLits, unsigned n, Clause* instance, LiteralList const* const* alts,
                   unsigned extraRows, JoinsSingles joinsSingles)
  {
    _n = n;
    _instance = instance;
    _baseLits.ensure(n);
    _altsArr.ensure(n);
    for (unsigned i = 0; i < n; i++) {
      _baseLits[i] = baseLits[i];
      _altsArr[i] = alts[i];
    }
    _varCnts.ensure(n);
    _boundVarNums.ensure(n);
    _altPtrs.ensure(n);
    _nextAlts.ensure(n);
    _remaining.resize(n);
    _sharedVarPairs.resize(n);
    for (unsigned i = 0; i < n; i++) {
      _boundVarNums[i] = nullptr;
      for (unsigned j = 0; j <= i; j++) {
        _sharedVarPairs.set(i, j, nullptr);
      }
    }

    orderBaseLiterals(_baseLits, _altsArr, n, joinsSingles);

    RowStorage storage = rowStorage(
        n, [&](unsigned i) { return _baseLits[i]->getDistinctVars(); },
        [&](unsigned i) { return rowEstimate(_altsArr[i]) + extraRows; });
    _boundVarNumData.ensure(storage.vars);
    _altBindingPtrs.ensure(storage.rowPointers);
    _altBindingsData.ensure(storage.words);
    // two ints a pair; every list also holds its end marker
    _sharedVarPairData.ensure(2 * (size_t(n) * (n + storage.vars) + n));
    _boundVarNumCursor = _boundVarNumData.array();
    _altBindingPtrCursor = _altBindingPtrs.array();
    _altBindingCursor = _altBindingsData.array();
    _sharedVarPairCursor = _sharedVarPairData.array();
  }

  unsigned& remaining(unsigned x, unsigned y) { return _remaining.get(y, x); }
  // The variables base literals x < y share, computed once per problem.
  const int* pairs(unsigned x, unsigned y)
  {
    int*& cell = _sharedVarPairs.get(y, x);
    if (!cell) {
      cell = Rows::sharedPairs(_boundVarNums[x], _varCnts[x], _boundVarNums[y], _varCnts[y], _sharedVarPairCursor);
    }
    return cell;
  }
  // the row currently chosen for base literal i
  Row chosen(unsigned i) { return _altPtrs[i][_nextAlts[i] - 1]; }
  unsigned slotOf(unsigned i, const uint64_t* r) const { return static_cast<unsigned>(r[_varCnts[i]]); }

  Lib::DArray<Literal*> _baseLits;
  Lib::DArray<const LiteralList*> _altsArr;
  Lib::DArray<unsigned> _varCnts;
  Lib::DArray<unsigned*> _boundVarNums; // null until the literal's rows are built
  Lib::DArray<Row*> _altPtrs;
  Lib::TriangularArray<unsigned> _remaining;
  Lib::TriangularArray<int*> _sharedVarPairs; // null until computed
  Lib::DArray<unsigned> _nextAlts;

  // storage of one problem
  Lib::DArray<unsigned> _boundVarNumData;
  Lib::DArray<Row> _altBindingPtrs;
  Lib::DArray<uint64_t> _altBindingsData;
  Lib::DArray<int> _sharedVarPairData;

  unsigned _n = 0;
  Clause* _instance = nullptr;
  unsigned* _boundVarNumCursor = nullptr;
  Row* _altBindingPtrCursor = nullptr;
  uint64_t* _altBindingCursor = nullptr;
  int* _sharedVarPairCursor = nullptr;
};

} // namespace Kernel

#endif
