/*
 * BestLiteralSelector and CompleteBestLiteralSelector: selection by a fixed
 * chain of literal comparators (LiteralComparators.hpp).
 *
 * The best selector takes the single literal the chain ranks highest. The
 * complete one keeps to what the calculus allows: the highest-ranked
 * literal negative for selection that ranks at or above the last maximal
 * literal, or else all maximal literals of the ordering.
 *
 * Maximal literals are placed by position, each claiming the first
 * unclaimed occurrence in the clause, so a clause with a repeated literal
 * keeps its multiset of literals when they move to the front.
 */
#ifndef KERNEL_BESTLITERALSELECTOR_HPP
#define KERNEL_BESTLITERALSELECTOR_HPP

#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/LiteralComparators.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Sort.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

namespace LiteralComparators {
// The chains of the selection numbers, comparators in the order asked.
using Chain2 = Composite<ColoredFirst, Composite<MaximalSize, LexComparator>>;
using Chain3 =
    Composite<ColoredFirst,
              Composite<NoPositiveEquality,
                        Composite<LeastTopLevelVariables, Composite<LeastDistinctVariables, LexComparator>>>>;
using Chain4 =
    Composite<ColoredFirst,
              Composite<NoPositiveEquality,
                        Composite<LeastTopLevelVariables,
                                  Composite<LeastVariables, Composite<MaximalSize, LexComparator>>>>>;
using Chain10 =
    Composite<ColoredFirst, Composite<NegativeEquality, Composite<MaximalSize, Composite<Negative, LexComparator>>>>;
} // namespace LiteralComparators

template <class Chain>
class BestLiteralSelector : public LiteralSelector {
public:
  BestLiteralSelector(const Ordering& ordering, const Shell::Options& options) : LiteralSelector(ordering, options)
  {
    _comp.attachSelector(this);
  }
  bool isBGComplete() const override { return false; }

protected:
  // No colour step: ColoredFirst already ranks a coloured literal first.
  void doSelection(Clause* c, unsigned eligible) override
  {
    unsigned best = 0;
    for (unsigned k = 1; k < eligible; k++) {
      if (_comp.compare((*c)[best], (*c)[k]) == Lib::LESS) {
        best = k;
      }
    }
    if (best != 0) {
      std::swap((*c)[0], (*c)[best]);
    }
    c->setSelectedCount(1);
    c->notifyLiteralReorder();
  }

private:
  Chain _comp;
};

template <class Chain>
class CompleteBestLiteralSelector : public LiteralSelector {
public:
  CompleteBestLiteralSelector(const Ordering& ordering, const Shell::Options& options)
      : LiteralSelector(ordering, options)
  {
    _comp.attachSelector(this);
  }
  bool isBGComplete() const override { return true; }

protected:
  void doSelection(Clause* c, unsigned eligible) override
  {
    Scratch& s = scratch();
    Lib::DArray<Literal*>& litArr = s.litArr;
    litArr.ensure(eligible);
    for (unsigned i = 0; i < eligible; i++) {
      litArr[i] = (*c)[i];
    }
    litArr.template sortGen<true>(ChainRef{_comp});

    Lib::List<Literal*>* maximals = nullptr;
    if (!isPositiveForSelection(litArr[0])) {
      selectAlone(c, litArr[0]);
    } else {
      for (unsigned i = eligible; i > 0; i--) {
        Lib::List<Literal*>::push(litArr[i - 1], maximals);
      }
      _ord.removeNonMaximal(maximals);
      if (Literal* neg = negativeBeforeLastMaximal(litArr, eligible, maximals)) {
        selectAlone(c, neg);
      } else {
        selectMaximals(c, eligible, maximals);
      }
    }
    Lib::List<Literal*>::destroy(maximals);
    ensureSomeColoredSelected(c, eligible);
  }

private:
  // Passes the sort's comparisons to the selector's own chain.
  struct ChainRef {
    Chain& chain;
    Lib::Comparison compare(Literal* a, Literal* b) const { return chain.compare(a, b); }
  };

  struct Scratch {
    Lib::DArray<Literal*> litArr{64};  // the eligible literals, greatest first
    Lib::Stack<Literal*> replaced{16}; // literals a maximal one moved out of the front
    Lib::DArray<bool> claimed{64};     // clause positions holding a maximal literal
  };
  static Scratch& scratch()
  {
    // process-wide work areas of the chain, kept between calls; never reentered
    static Scratch s;
    return s;
  }

  // The first literal negative for selection that stands, in the sorted
  // order, before the last maximal literal; null when there is none.
  Literal* negativeBeforeLastMaximal(const Lib::DArray<Literal*>& sorted, unsigned n,
                                     Lib::List<Literal*>* maximals) const
  {
    Lib::List<Literal*>* next = maximals;
    for (unsigned i = 0; i < n; i++) {
      if (i > 0 && !isPositiveForSelection(sorted[i])) {
        return sorted[i];
      }
      if (sorted[i] == next->head()) {
        next = next->tail();
        if (!next) {
          return nullptr;
        }
      }
    }
    return nullptr;
  }

  static void selectAlone(Clause* c, Literal* lit)
  {
    unsigned pos = c->getLiteralPosition(lit);
    if (pos != 0) {
      std::swap((*c)[0], (*c)[pos]);
    }
    c->setSelectedCount(1);
    c->notifyLiteralReorder();
  }

  // Puts the maximal literals, in sorted order, in the first positions;
  // the literals they displace take the positions they left.
  static void selectMaximals(Clause* c, unsigned n, Lib::List<Literal*>* maximals)
  {
    unsigned e = static_cast<unsigned>(Lib::List<Literal*>::length(maximals));
    if (e == 1) {
      selectAlone(c, maximals->head());
      return;
    }
    if (e == n) {
      c->setSelectedCount(n);
      c->notifyLiteralReorder();
      return;
    }
    Scratch& s = scratch();
    Lib::DArray<bool>& claimed = s.claimed;
    claimed.init(n, false);
    for (Lib::List<Literal*>* m = maximals; m; m = m->tail()) {
      for (unsigned p = 0; p < n; p++) {
        if (!claimed[p] && (*c)[p] == m->head()) {
          claimed[p] = true;
          break;
        }
      }
    }
    Lib::Stack<Literal*>& replaced = s.replaced;
    replaced.reset();
    for (unsigned i = 0; i < e; i++) {
      if (!claimed[i]) {
        replaced.push((*c)[i]);
      }
    }
    for (unsigned p = e; p < n && replaced.isNonEmpty(); p++) {
      if (claimed[p]) {
        (*c)[p] = replaced.pop();
      }
    }
    unsigned i = 0;
    for (Lib::List<Literal*>* m = maximals; m; m = m->tail()) {
      (*c)[i++] = m->head();
    }
    c->setSelectedCount(e);
    c->notifyLiteralReorder();
  }

  Chain _comp;
};

} // namespace Kernel

#endif
