/*
 * NaiveSuperposition: superposition written from its definition, the
 * oracle the engine (Inferences::Superposition) is compared with and the
 * baseline its benchmark measures it by.
 *
 * It walks every pair of premises and every position, unifies with
 * RobSubstitution (the target in bank 0, the equation in bank 1), and
 * applies the ordering and selection conditions, with no passive limits and
 * no literal maximality after-check; each distinct rewritable subterm counts
 * once per literal, and an inference of a clause with itself is made in the
 * forward direction only. Simultaneous superposition is on.
 */
#ifndef TESTS_SUPPORT_NAIVESUPERPOSITION_HPP
#define TESTS_SUPPORT_NAIVESUPERPOSITION_HPP

#include <algorithm>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"

namespace TestSupport {

// The conclusions are new clauses of the caller's, with input records.
class NaiveSuperposition {
  using Clause = Kernel::Clause;
  using Literal = Kernel::Literal;
  using TermList = Kernel::TermList;
  using Ordering = Kernel::Ordering;
  using Term = Kernel::Term;

public:
  NaiveSuperposition(const Kernel::Ordering& ord, bool fromVariables) : _ord(ord), _fromVariables(fromVariables) {}

  // The conclusions of given with the active clauses (given among them).
  std::vector<Clause*> conclusions(Clause* given, const std::vector<Clause*>& active)
  {
    std::vector<Clause*> out;
    for (Clause* e : active) {
      all(given, e, out);
    }
    for (Clause* t : active) {
      if (t != given) {
        all(t, given, out);
      }
    }
    return out;
  }

private:
  // The distinct non-variable subterms that may be rewritten.
  std::vector<TermList> rewritable(Literal* l) const
  {
    std::vector<TermList> roots;
    if (!l->isEquality()) {
      for (unsigned i = 0; i < l->arity(); i++) {
        roots.push_back((*l)[i]);
      }
    } else {
      Ordering::Result o = _ord.compare((*l)[0], (*l)[1]);
      if (o == Ordering::INCOMPARABLE) {
        roots = {(*l)[0], (*l)[1]};
      } else if (o == Ordering::LESS || o == Ordering::LESS_EQ) {
        roots = {(*l)[1]};
      } else {
        roots = {(*l)[0]};
      }
    }
    std::vector<TermList> out;
    for (TermList r : roots) {
      collect(r, out);
    }
    return out;
  }
  static void collect(TermList t, std::vector<TermList>& out)
  {
    if (t.isVar()) {
      return;
    }
    if (std::find(out.begin(), out.end(), t) == out.end()) {
      out.push_back(t);
    }
    for (unsigned i = 0; i < t.term()->arity(); i++) {
      collect((*t.term())[i], out);
    }
  }
  std::vector<TermList> lhss(Literal* l) const
  {
    if (!l->isEquality() || !l->isPositive()) {
      return {};
    }
    Ordering::Result o = _ord.compare((*l)[0], (*l)[1]);
    std::vector<TermList> sides;
    if (o == Ordering::GREATER || o == Ordering::GREATER_EQ || o == Ordering::INCOMPARABLE) {
      sides.push_back((*l)[0]);
    }
    if (o == Ordering::LESS || o == Ordering::LESS_EQ || o == Ordering::INCOMPARABLE) {
      sides.push_back((*l)[1]);
    }
    std::vector<TermList> out;
    for (TermList s : sides) {
      if (s.isTerm() || _fromVariables) {
        out.push_back(s);
      }
    }
    return out;
  }
  static bool variableMayRewrite(Clause* e, Literal* m, TermList x)
  {
    for (unsigned i = 0; i < e->length(); i++) {
      Literal* l = (*e)[i];
      if (l == m) {
        continue;
      }
      for (unsigned k = 0; k < l->arity(); k++) {
        TermList a = (*l)[k];
        if (a.isTerm() && a.term()->containsSubterm(x)) {
          return false;
        }
        if (!l->isEquality() && a == x) {
          return false;
        }
      }
    }
    return true;
  }
  static bool tautology(Literal* l) { return l->isEquality() && l->isPositive() && (*l)[0] == (*l)[1]; }

  void all(Clause* t, Clause* e, std::vector<Clause*>& out)
  {
    for (unsigned i = 0; i < t->numSelected(); i++) {
      Literal* l = (*t)[i];
      for (TermList s : rewritable(l)) {
        for (unsigned j = 0; j < e->numSelected(); j++) {
          Literal* m = (*e)[j];
          for (TermList lhs : lhss(m)) {
            one(t, l, s, e, m, lhs, out);
          }
        }
      }
    }
  }

  void one(Clause* t, Literal* l, TermList s, Clause* e, Literal* m, TermList lhs, std::vector<Clause*>& out)
  {
    if (Kernel::SortHelper::getEqualityArgumentSort(m) != Kernel::SortHelper::getTermSort(s, l)) {
      return;
    }
    if (lhs.isVar() && !variableMayRewrite(e, m, lhs)) {
      return;
    }
    Kernel::RobSubstitution subst;
    if (!subst.unify(s, 0, lhs, 1)) {
      return;
    }
    TermList rhs = Kernel::EqHelper::getOtherEqualitySide(m, lhs);
    TermList sS = subst.apply(s, 0);
    TermList rS = subst.apply(rhs, 1);
    Literal* lS = subst.apply(l, 0);
    Ordering::Result o = _ord.compare(rS, sS);
    if (o == Ordering::GREATER || o == Ordering::GREATER_EQ || o == Ordering::EQUAL) {
      return;
    }
    if (lS->isEquality()) {
      Ordering::Result sides = _ord.compare((*lS)[0], (*lS)[1]);
      bool in0 = (*lS)[0].containsSubterm(sS);
      bool in1 = (*lS)[1].containsSubterm(sS);
      if (!in0 && (sides == Ordering::GREATER || sides == Ordering::GREATER_EQ || sides == Ordering::EQUAL)) {
        return;
      }
      if (in0 && !in1 && (sides == Ordering::LESS || sides == Ordering::LESS_EQ || sides == Ordering::EQUAL)) {
        return;
      }
    }
    Lib::Stack<Literal*> lits;
    lits.push(Kernel::EqHelper::replace(lS, sS, rS));
    for (unsigned k = 0; k < t->length(); k++) {
      if ((*t)[k] != l) {
        lits.push(Kernel::EqHelper::replace(subst.apply((*t)[k], 0), sS, rS));
      }
    }
    for (unsigned k = 0; k < e->length(); k++) {
      if ((*e)[k] != m) {
        lits.push(subst.apply((*e)[k], 1));
      }
    }
    for (Literal* x : lits) {
      if (tautology(x)) {
        return;
      }
    }
    out.push_back(Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM)));
  }

  const Kernel::Ordering& _ord;
  bool _fromVariables;
};

} // namespace TestSupport

#endif
