/*
 * The naive statement of demodulation by unit equalities, to check and
 * time the demodulation engines against: every unit is tried at every
 * subterm by plain matching, with the engines' ordering and redundancy
 * conditions.
 *
 * A unit l = r rewrites the non-variable subterm t of literal L of C with
 * side s (l when the ordering puts l above r, r when below, either side
 * that holds every variable of the other when they are incomparable,
 * neither when the unit is equal or, under "preordered", incomparable)
 * when s matches t by some substitution, t has the equality's sort, and
 * t is greater than the instance w of the other side (given for an
 * oriented unit). With the redundancy check, a rewrite of an argument t of
 * an equality L = (t = u) also needs w below u, or some other literal of C
 * greater than t = w.
 */
#ifndef TESTS_SUPPORT_NAIVEDEMODULATION_HPP
#define TESTS_SUPPORT_NAIVEDEMODULATION_HPP

#include <cstdint>
#include <set>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Support/MatchingOracle.hpp"

namespace TestSupport {

class NaiveDemodulation {
public:
  NaiveDemodulation(const Kernel::Ordering& ord, bool redundancyCheck, bool preorderedOnly = false)
      : _ord(ord), _redundancyCheck(redundancyCheck), _preorderedOnly(preorderedOnly)
  {
  }

  // The literal that unit makes of (*c)[pos] by rewriting t, or null when
  // it does not apply there.
  Kernel::Literal* rewrite(Kernel::Clause* unit, Kernel::Clause* c, unsigned pos, Kernel::TermList t) const
  {
    Kernel::Literal* eq = (*unit)[0];
    Kernel::Literal* lit = (*c)[pos];
    if (unit->length() != 1 || !eq->isEquality() || !eq->isPositive() ||
        Kernel::SortHelper::getTermSort(t, lit) != Kernel::SortHelper::getEqualityArgumentSort(eq)) {
      return nullptr;
    }
    Kernel::Ordering::Result order = _ord.getEqualityArgumentOrder(eq);
    bool preordered = order == Kernel::Ordering::GREATER || order == Kernel::Ordering::LESS;
    for (unsigned side = 0; side < 2; side++) {
      Kernel::TermList s = *eq->nthArgument(side);
      Kernel::TermList other = *eq->nthArgument(1 - side);
      if (!serves(order, side, s, other)) {
        continue;
      }
      Substitution sub;
      if (!textbookMatch(s, t, sub)) {
        continue;
      }
      Bound bound(sub);
      Kernel::TermList w = Kernel::SubstHelper::apply(other, bound);
      if (!preordered && _ord.compare(t, w) != Kernel::Ordering::GREATER) {
        continue;
      }
      if (_redundancyCheck && lit->isEquality() && (t == *lit->nthArgument(0) || t == *lit->nthArgument(1))) {
        Kernel::Ordering::Result r = _ord.compare(w, Kernel::EqHelper::getOtherEqualitySide(lit, t));
        if (r != Kernel::Ordering::LESS && r != Kernel::Ordering::LESS_EQ &&
            !greaterLiteralElsewhere(c, pos, Kernel::Literal::createEquality(
                                                 true, t, w, Kernel::SortHelper::getEqualityArgumentSort(eq)))) {
          continue;
        }
      }
      return Kernel::EqHelper::replace(lit, t, w);
    }
    return nullptr;
  }

  // Whether some unit rewrites c: literals in clause order, subterms in
  // iterator order, a subterm met again skipped with everything below it,
  // as forward demodulation walks them.
  bool forward(Kernel::Clause* c, const std::vector<Kernel::Clause*>& units) const
  {
    std::set<uint64_t> seen;
    for (unsigned pos = 0; pos < c->length(); pos++) {
      Kernel::NonVariableIterator it((*c)[pos]);
      while (it.hasNext()) {
        Kernel::TermList t = it.next();
        if (!seen.insert(t.content()).second) {
          it.right();
          continue;
        }
        for (Kernel::Clause* u : units) {
          if (rewrite(u, c, pos, t)) {
            return true;
          }
        }
      }
    }
    return false;
  }

  // Whether unit rewrites c at some subterm of some literal.
  bool backward(Kernel::Clause* unit, Kernel::Clause* c) const
  {
    for (unsigned pos = 0; pos < c->length(); pos++) {
      Kernel::NonVariableIterator it((*c)[pos]);
      while (it.hasNext()) {
        if (rewrite(unit, c, pos, it.next())) {
          return true;
        }
      }
    }
    return false;
  }

private:
  class Bound {
  public:
    explicit Bound(const Substitution& sub) : _sub(sub) {}
    Kernel::TermList apply(unsigned var) { return _sub.at(var); }

  private:
    const Substitution& _sub;
  };

  bool serves(Kernel::Ordering::Result order, unsigned side, Kernel::TermList s, Kernel::TermList other) const
  {
    switch (order) {
    case Kernel::Ordering::GREATER:
    case Kernel::Ordering::GREATER_EQ:
      return side == 0;
    case Kernel::Ordering::LESS:
    case Kernel::Ordering::LESS_EQ:
      return side == 1;
    case Kernel::Ordering::INCOMPARABLE:
      return !_preorderedOnly && s.containsAllVariablesOf(other);
    default:
      return false;
    }
  }

  // Some literal of c other than the one at pos (and other than copies of
  // it) is greater than e.
  bool greaterLiteralElsewhere(Kernel::Clause* c, unsigned pos, Kernel::Literal* e) const
  {
    for (unsigned k = 0; k < c->length(); k++) {
      if ((*c)[k] != (*c)[pos] && _ord.compare(e, (*c)[k]) == Kernel::Ordering::LESS) {
        return true;
      }
    }
    return false;
  }

  const Kernel::Ordering& _ord;
  bool _redundancyCheck;
  bool _preorderedOnly;
};

} // namespace TestSupport

#endif
