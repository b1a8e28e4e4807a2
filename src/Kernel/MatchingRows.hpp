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

} // namespace Kernel

#endif
