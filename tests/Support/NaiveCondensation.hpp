/*
 * Condensation the naive way, for tests and benchmarks: every pair of
 * literals in order, every unifier the substitution enumerates for it, and
 * a backtracking subsumption check with a map binder, no index and no
 * pruning. Answers the literals of the first condensation found, or none.
 */
#ifndef TESTS_SUPPORT_NAIVECONDENSATION_HPP
#define TESTS_SUPPORT_NAIVECONDENSATION_HPP

#include <map>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"

namespace TestSupport {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::RobSubstitution;
using Kernel::TermList;

// A term-level matcher with a map: base onto instance, instance variables
// taken as constants.
inline bool naiveMatch(TermList s, TermList t, std::map<unsigned, TermList>& b)
{
  if (s.isVar()) {
    auto it = b.find(s.var());
    if (it != b.end()) {
      return it->second == t;
    }
    b[s.var()] = t;
    return true;
  }
  if (t.isVar() || s.term()->functor() != t.term()->functor()) {
    return false;
  }
  for (unsigned i = 0; i < s.term()->arity(); i++) {
    if (!naiveMatch((*s.term())[i], (*t.term())[i], b)) {
      return false;
    }
  }
  return true;
}

inline bool naiveLiteralMatch(Literal* s, Literal* t, std::map<unsigned, TermList>& b)
{
  if (s->functor() != t->functor() || s->isPositive() != t->isPositive()) {
    return false;
  }
  if (s->isEquality()) {
    std::map<unsigned, TermList> saved = b;
    if (naiveMatch((*s)[0], (*t)[0], b) && naiveMatch((*s)[1], (*t)[1], b)) {
      return true;
    }
    b = saved;
    return naiveMatch((*s)[0], (*t)[1], b) && naiveMatch((*s)[1], (*t)[0], b);
  }
  for (unsigned i = 0; i < s->arity(); i++) {
    if (!naiveMatch((*s)[i], (*t)[i], b)) {
      return false;
    }
  }
  return true;
}

// Whether one substitution maps every literal of d from position i on into c.
inline bool naiveSubsumes(const std::vector<Literal*>& d, unsigned i, Clause* c, std::map<unsigned, TermList> b)
{
  if (i == d.size()) {
    return true;
  }
  for (unsigned j = 0; j < c->length(); j++) {
    std::map<unsigned, TermList> next = b;
    if (naiveLiteralMatch(d[i], (*c)[j], next) && naiveSubsumes(d, i + 1, c, next)) {
      return true;
    }
  }
  return false;
}

// The first condensation in pair and unifier order, or an empty list.
inline std::vector<Kernel::Literal*> naiveCondense(Clause* c)
{
  unsigned n = c->length();
  for (unsigned b = 0; b + 1 < n; b++) {
    for (unsigned a = b + 1; a < n; a++) {
      RobSubstitution subst;
      auto it = subst.unifiers((*c)[b], 0, (*c)[a], 0, false);
      while (it.hasNext()) {
        RobSubstitution* s = it.next();
        std::vector<Literal*> d{s->apply((*c)[b], 0)};
        for (unsigned k = 0; k < n; k++) {
          if (k != a && k != b) {
            d.push_back(s->apply((*c)[k], 0));
          }
        }
        if (naiveSubsumes(d, 0, c, {})) {
          return d;
        }
      }
    }
  }
  return {};
}

} // namespace TestSupport

#endif
