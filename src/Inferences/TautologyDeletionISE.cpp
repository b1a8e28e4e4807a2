/*
 * Tautology deletion: one pass that splits the literals by polarity (and
 * leaves at once on an s = s), two sorts and one merge.
 */
#include "Inferences/TautologyDeletionISE.hpp"

#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Random.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

int compareUnsigned(unsigned a, unsigned b) { return a < b ? -1 : a > b ? 1 : 0; }

} // namespace

int TautologyDeletionISE::compare(Literal* l1, Literal* l2)
{
  if (l1->functor() != l2->functor()) {
    return compareUnsigned(l1->functor(), l2->functor());
  }
  // Equal predicates have equal arity, so both lists end together.
  const TermList* t1 = l1->args();
  const TermList* t2 = l2->args();
  for (; t1->isNonEmpty(); t1 = t1->next(), t2 = t2->next()) {
    if (*t1 == *t2) {
      continue;
    }
    if (t1->isVar()) {
      if (!t2->isVar()) {
        return -1;
      }
      // An ordinary and a special variable of one number differ too.
      return t1->var() != t2->var() ? compareUnsigned(t1->var(), t2->var())
                                    : (t1->content() < t2->content() ? -1 : 1);
    }
    if (t2->isVar()) {
      return 1;
    }
    return compareUnsigned(t1->term()->getId(), t2->term()->getId());
  }
  return 0;
}

void TautologyDeletionISE::sort(Literal** lits, int n)
{
  // Pending (from, to) pairs of the sort; reused by every sort, not
  // reentrant. Pending ranges are disjoint, of two or more elements, each
  // beside a pivot of its own, so n - 1 entries suffice.
  static Lib::DArray<int> ft(32);
  ft.ensure(static_cast<size_t>(n - 1));

  int from = 0;
  int to = n - 1;
  int p = 0;
  for (;;) {
    int m = from + Lib::Random::getInteger(to - from + 1);
    Literal* mid = lits[m];
    int l = from;
    int r = to;
    // Elements that compare equal to the pivot, which callers never pass,
    // go to its left; each step still shrinks the unexamined range.
    while (l < m) {
      if (compare(lits[l], mid) <= 0) {
        l++;
      } else if (r == m) {
        lits[m] = lits[l];
        lits[l] = lits[m - 1];
        lits[m - 1] = mid;
        m--;
        r--;
      } else {
        std::swap(lits[l], lits[r]);
        r--;
      }
    }
    while (m < r) {
      if (compare(mid, lits[m + 1]) < 0) {
        std::swap(lits[m + 1], lits[r]);
        r--;
      } else {
        lits[m] = lits[m + 1];
        lits[m + 1] = mid;
        m++;
      }
    }
    if (m + 1 < to) {
      ft[p] = m + 1;
      ft[p + 1] = to;
      p += 2;
    }
    to = m - 1;
    if (from < to) {
      continue;
    }
    if (p > 0) {
      p -= 2;
      from = ft[p];
      to = ft[p + 1];
      continue;
    }
    return;
  }
}

Clause* TautologyDeletionISE::simplify(Clause* c)
{
  // The literals of each polarity, last first; reused by every call, not
  // reentrant.
  static Lib::DArray<Literal*> plits(32);
  static Lib::DArray<Literal*> nlits(32);

  unsigned n = c->length();
  plits.ensure(n);
  nlits.ensure(n);
  if (n == 0) {
    return c;
  }
  int pcnt = 0;
  int ncnt = 0;
  for (unsigned i = n; i-- > 0;) {
    Literal* l = (*c)[i];
    if (l->isNegative()) {
      nlits[ncnt++] = l;
      continue;
    }
    if (_deleteEqTautologies && l->isEquality() && (*l)[0] == (*l)[1]) {
      Lib::env.statistics->equationalTautologies++;
      return nullptr;
    }
    plits[pcnt++] = l;
  }
  if (pcnt == 0 || ncnt == 0) {
    return c;
  }
  if (pcnt >= 2) {
    sort(plits.array(), pcnt);
  }
  if (ncnt >= 2) {
    sort(nlits.array(), ncnt);
  }
  int i = 0;
  int j = 0;
  for (;;) {
    int cmp = compare(plits[i], nlits[j]);
    if (cmp < 0) {
      if (++i == pcnt) {
        return c;
      }
    } else if (cmp > 0) {
      if (++j == ncnt) {
        return c;
      }
    } else {
      Lib::env.statistics->simpleTautologies++;
      return nullptr;
    }
  }
}

} // namespace Inferences
