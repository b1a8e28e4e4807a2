/*
 * The Knuth-Bendix and lexicographic path orderings written down plainly
 * from their textbook definitions, by recursion and with no shared state:
 * the oracles the program's one-pass KBO and its LPO are checked against,
 * and the baseline the ordering benchmark measures them by. Both take the
 * weights and the precedence of a real ordering, so that the two answer
 * the same question.
 */
#ifndef TESTS_SUPPORT_TEXTBOOKORDERINGS_HPP
#define TESTS_SUPPORT_TEXTBOOKORDERINGS_HPP

#include <cstdint>
#include <map>
#include <utility>

#include "Kernel/KBO.hpp"
#include "Kernel/PrecedenceOrdering.hpp"
#include "Kernel/Term.hpp"

namespace TestSupport {

// s > t, s < t, s = t or neither, from a strict "greater" relation.
template <class Greater>
Kernel::Ordering::Result fromGreater(Kernel::TermList s, Kernel::TermList t, Greater greater)
{
  if (s == t) {
    return Kernel::Ordering::EQUAL;
  }
  if (greater(s, t)) {
    return Kernel::Ordering::GREATER;
  }
  if (greater(t, s)) {
    return Kernel::Ordering::LESS;
  }
  return Kernel::Ordering::INCOMPARABLE;
}

class TextbookKBO {
public:
  explicit TextbookKBO(const Kernel::KBO& kbo) : _kbo(kbo) {}

  Kernel::Ordering::Result compare(Kernel::TermList s, Kernel::TermList t) const
  {
    return fromGreater(s, t, [this](Kernel::TermList a, Kernel::TermList b) { return greater(a, b); });
  }

  uint64_t weight(Kernel::TermList t) const
  {
    if (t.isVar()) {
      return _kbo.weightMap().specialWeights.variableWeight;
    }
    uint64_t w = _kbo.weightMap().symbolWeight(t.term()->functor());
    for (unsigned i = 0; i < t.term()->arity(); i++) {
      w += weight(*t.term()->nthArgument(i));
    }
    return w;
  }

  // s > t: no variable more often in t, and then weight, precedence and
  // the arguments left to right.
  bool greater(Kernel::TermList s, Kernel::TermList t) const
  {
    if (s == t || s.isVar()) {
      return false;
    }
    std::map<unsigned, int> balance;
    count(s, 1, balance);
    count(t, -1, balance);
    for (auto& [v, b] : balance) {
      if (b < 0) {
        return false;
      }
    }
    uint64_t ws = weight(s);
    uint64_t wt = weight(t);
    if (ws != wt) {
      return ws > wt;
    }
    if (t.isVar()) {
      return false; // only unary symbols of weight 0 could lead here
    }
    unsigned f = s.term()->functor();
    unsigned g = t.term()->functor();
    if (f != g) {
      return _kbo.compareFunctionPrecedences(f, g) == Kernel::Ordering::GREATER;
    }
    for (unsigned i = 0; i < s.term()->arity(); i++) {
      Kernel::TermList si = *s.term()->nthArgument(i);
      Kernel::TermList ti = *t.term()->nthArgument(i);
      if (si != ti) {
        return greater(si, ti);
      }
    }
    return false;
  }

private:
  static void count(Kernel::TermList t, int sign, std::map<unsigned, int>& balance)
  {
    if (t.isVar()) {
      balance[t.var()] += sign;
      return;
    }
    for (unsigned i = 0; i < t.term()->arity(); i++) {
      count(*t.term()->nthArgument(i), sign, balance);
    }
  }

  const Kernel::KBO& _kbo;
};

class TextbookLPO {
public:
  explicit TextbookLPO(const Kernel::PrecedenceOrdering& prec) : _prec(prec) {}

  Kernel::Ordering::Result compare(Kernel::TermList s, Kernel::TermList t) const
  {
    _known.clear();
    return fromGreater(s, t, [this](Kernel::TermList a, Kernel::TermList b) { return greater(a, b); });
  }

  // s > t: an argument of s is at least t, or s is above every argument
  // of t and has the greater head, or the same head and greater arguments
  // left to right.
  bool greater(Kernel::TermList s, Kernel::TermList t) const
  {
    if (s == t || s.isVar()) {
      return false;
    }
    if (t.isVar()) {
      return s.containsSubterm(t);
    }
    // the definition revisits the same pairs exponentially often
    auto key = std::make_pair(s.content(), t.content());
    auto known = _known.find(key);
    if (known != _known.end()) {
      return known->second;
    }
    bool r = decide(s, t);
    _known[key] = r;
    return r;
  }

private:
  bool decide(Kernel::TermList s, Kernel::TermList t) const
  {
    Kernel::Term* st = s.term();
    Kernel::Term* tt = t.term();
    for (unsigned i = 0; i < st->arity(); i++) {
      Kernel::TermList si = *st->nthArgument(i);
      if (si == t || greater(si, t)) {
        return true;
      }
    }
    for (unsigned j = 0; j < tt->arity(); j++) {
      if (!greater(s, *tt->nthArgument(j))) {
        return false;
      }
    }
    Kernel::Ordering::Result heads = _prec.compareFunctionPrecedences(st->functor(), tt->functor());
    if (heads == Kernel::Ordering::GREATER) {
      return true;
    }
    if (heads != Kernel::Ordering::EQUAL) {
      return false;
    }
    for (unsigned i = 0; i < st->arity(); i++) {
      Kernel::TermList si = *st->nthArgument(i);
      Kernel::TermList ti = *tt->nthArgument(i);
      if (si != ti) {
        return greater(si, ti);
      }
    }
    return false;
  }

  const Kernel::PrecedenceOrdering& _prec;
  mutable std::map<std::pair<uint64_t, uint64_t>, bool> _known; // of the current comparison
};

} // namespace TestSupport

#endif
