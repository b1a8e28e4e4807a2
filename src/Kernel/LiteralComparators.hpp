/*
 * LiteralComparators: the criteria that rank literals for selection,
 * greatest first (GREATER means preferred), and Composite, which asks a
 * second criterion only where the first gives EQUAL.
 *
 * Each chain is a nest of Composites fixed by the selector class holding it,
 * so compare() is called without virtual dispatch; only attaching the
 * selector, which Negative reads, goes through the base.
 */
#ifndef KERNEL_LITERALCOMPARATORS_HPP
#define KERNEL_LITERALCOMPARATORS_HPP

#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/DHMap.hpp"

namespace Kernel {
namespace LiteralComparators {

// GREATER when the first count is the smaller one: fewer is preferred.
inline Lib::Comparison fewerFirst(unsigned a, unsigned b)
{
  if (a == b) {
    return Lib::EQUAL;
  }
  return a < b ? Lib::GREATER : Lib::LESS;
}

// GREATER when only the first literal has the property.
inline Lib::Comparison onlyFirst(bool a, bool b)
{
  if (a == b) {
    return Lib::EQUAL;
  }
  return a ? Lib::GREATER : Lib::LESS;
}

class LiteralComparator {
public:
  virtual ~LiteralComparator() {}
  virtual void attachSelector(LiteralSelector* selector) { _selector = selector; }

protected:
  LiteralSelector* _selector = nullptr; // not owned
};

template <class First, class Second>
class Composite : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2)
  {
    Lib::Comparison r = _first.compare(l1, l2);
    return r == Lib::EQUAL ? _second.compare(l1, l2) : r;
  }
  void attachSelector(LiteralSelector* selector) override
  {
    LiteralComparator::attachSelector(selector);
    _first.attachSelector(selector);
    _second.attachSelector(selector);
  }

private:
  First _first;
  Second _second;
};

class ColoredFirst : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2)
  {
    return onlyFirst(l1->color() != COLOR_TRANSPARENT, l2->color() != COLOR_TRANSPARENT);
  }
};

class NoPositiveEquality : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2)
  {
    return onlyFirst(!isPositiveEquality(l1), !isPositiveEquality(l2));
  }

private:
  static bool isPositiveEquality(Literal* l) { return l->isEquality() && l->isPositive(); }
};

// Reads the real polarity, whatever the selector's.
class NegativeEquality : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2)
  {
    return onlyFirst(l1->isEquality() && l1->isNegative(), l2->isEquality() && l2->isNegative());
  }
};

// Reads the polarity for selection of the attached selector.
class Negative : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2)
  {
    return onlyFirst(!_selector->isPositiveForSelection(l1), !_selector->isPositiveForSelection(l2));
  }
};

class MaximalSize : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2)
  {
    return Lib::reverse(fewerFirst(l1->weight(), l2->weight()));
  }
};

// Variables among the literal's own arguments.
class LeastTopLevelVariables : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2) { return fewerFirst(topLevelVars(l1), topLevelVars(l2)); }

private:
  static unsigned topLevelVars(Literal* l)
  {
    unsigned n = 0;
    for (const TermList* a = l->args(); !a->isEmpty(); a = a->next()) {
      n += a->isVar() ? 1 : 0;
    }
    return n;
  }
};

class LeastDistinctVariables : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2) { return fewerFirst(l1->getDistinctVars(), l2->getDistinctVars()); }
};

// Variable occurrences; an equality of two variables counts two.
class LeastVariables : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2) { return fewerFirst(l1->numVarOccs(), l2->numVarOccs()); }
};

// A total order on distinct literals: predicate and polarity, then the
// subterms in pre-order.
class LexComparator : public LiteralComparator {
public:
  Lib::Comparison compare(Literal* l1, Literal* l2)
  {
    unsigned k1 = key(l1);
    unsigned k2 = key(l2);
    if (k1 != k2) {
      return k1 < k2 ? Lib::LESS : Lib::GREATER;
    }
    SubtermIterator s1(l1);
    SubtermIterator s2(l2);
    while (s1.hasNext()) {
      s2.hasNext();
      TermList t1 = s1.next();
      TermList t2 = s2.next();
      if (t1.isVar() != t2.isVar()) {
        return t1.isVar() ? Lib::LESS : Lib::GREATER;
      }
      if (t1.isVar()) {
        if (t1.var() != t2.var()) {
          return t1.var() < t2.var() ? Lib::LESS : Lib::GREATER;
        }
      } else if (t1.term()->functor() != t2.term()->functor()) {
        return t1.term()->functor() < t2.term()->functor() ? Lib::LESS : Lib::GREATER;
      }
    }
    return Lib::EQUAL;
  }

private:
  static unsigned key(Literal* l) { return l->functor() * 2 + (l->isPositive() ? 1 : 0); }
};

// A total preorder on literals blind to variable names: variants compare
// EQUAL (with the same polarity, unless ignorePolarity), and renaming either
// literal never changes a result. Its users pick one literal in every
// variant of a clause with it. The selector is never read.
template <bool ignorePolarity>
class NormalizedLinearComparatorByWeight : public LiteralComparator {
public:
  Lib::Comparison compare(Term* t1, Term* t2)
  {
    // Process-wide work area, not reentrant: variable to its normal number
    // in each literal, emptied by every call.
    static Lib::DHMap<unsigned, unsigned> firstNums;
    static Lib::DHMap<unsigned, unsigned> secondNums;

    if (t1->weight() != t2->weight()) {
      return t1->weight() < t2->weight() ? Lib::LESS : Lib::GREATER;
    }
    if (t1->functor() != t2->functor()) {
      return t1->functor() < t2->functor() ? Lib::LESS : Lib::GREATER;
    }
    if (!ignorePolarity && t1->isLiteral()) {
      bool p1 = static_cast<Literal*>(t1)->isPositive();
      bool p2 = static_cast<Literal*>(t2)->isPositive();
      if (p1 != p2) {
        return p1 ? Lib::GREATER : Lib::LESS;
      }
    }
    if (t1->commutative()) {
      t1 = canonicalVariant(static_cast<Literal*>(t1));
      t2 = canonicalVariant(static_cast<Literal*>(t2));
      if (t1 == t2) {
        return Lib::EQUAL;
      }
    }
    firstNums.reset();
    secondNums.reset();
    DisagreementSetIterator dsit(t1, t2, true);
    while (dsit.hasNext()) {
      std::pair<TermList, TermList> p = dsit.next();
      TermList s = p.first;
      TermList u = p.second;
      if (s.isVar() && u.isVar()) {
        unsigned n1 = firstNums.findOrInsert(s.var(), static_cast<unsigned>(firstNums.size()));
        unsigned n2 = secondNums.findOrInsert(u.var(), static_cast<unsigned>(secondNums.size()));
        if (n1 != n2) {
          return n1 < n2 ? Lib::GREATER : Lib::LESS;
        }
      } else if (s.isVar()) {
        return Lib::LESS;
      } else if (u.isVar()) {
        return Lib::GREATER;
      } else {
        return s.term()->functor() < u.term()->functor() ? Lib::LESS : Lib::GREATER;
      }
    }
    return Lib::EQUAL;
  }

  // One literal for all variants of an equality. Normalising the literal
  // as it stands is not enough: sharing orders the two sides by term id, so
  // two variants may list their sides the other way round and number their
  // variables differently. Of the normal forms numbering from either side
  // first, the one whose sides have the smaller ids is taken; both
  // variants make the same two.
  static Literal* canonicalVariant(Literal* l)
  {
    Literal* best = nullptr;
    for (unsigned first = 0; first < 2; first++) {
      Renaming r;
      r.normalizeVariables(*l->nthArgument(first));
      r.normalizeVariables(*l->nthArgument(1 - first));
      Literal* form = r.identity() ? l : r.apply(l);
      if (!best || sidesKey(form) < sidesKey(best)) {
        best = form;
      }
    }
    return best;
  }

private:
  // Read from the sides alone, so that a literal and its complement pick
  // the same numbering (the literals' own ids differ with the polarity).
  static std::pair<std::pair<unsigned, unsigned>, std::pair<unsigned, unsigned>> sidesKey(Literal* l)
  {
    auto side = [](const TermList& t) {
      return t.isVar() ? std::pair<unsigned, unsigned>{0, t.var()} : std::pair<unsigned, unsigned>{1, t.term()->getId()};
    };
    return {side(*l->nthArgument(0)), side(*l->nthArgument(1))};
  }
};

} // namespace LiteralComparators
} // namespace Kernel

#endif
