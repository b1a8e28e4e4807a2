/*
 * The naive statement of subsumption and subsumption resolution that the
 * clause code tree and its index are checked against: every injective
 * choice of query literals for the stored literals is tried, equalities in
 * both orientations. With the random queries a test builds from stored
 * clauses: instances of them, maybe with one literal complemented, shaped
 * as the saturation loop hands clauses over.
 */
#ifndef TESTS_SUPPORT_SUBSUMPTIONORACLE_HPP
#define TESTS_SUPPORT_SUBSUMPTIONORACLE_HPP

#include <map>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Support/MatchingOracle.hpp"
#include "Support/RandomTerms.hpp"

namespace TestSupport {

class SubsumptionOracle {
public:
  // Whether s subsumes q: one substitution maps the literals of s onto
  // distinct literals of q.
  static bool subsumes(Kernel::Clause* s, Kernel::Clause* q)
  {
    std::vector<bool> used(q->length(), false);
    return naive(s, q, 0, used, -1, false, {});
  }
  // Whether s resolves q on the literal at pos: as subsumption, but exactly
  // one literal of s goes onto the complement of that literal.
  static bool resolves(Kernel::Clause* s, Kernel::Clause* q, unsigned pos)
  {
    std::vector<bool> used(q->length(), false);
    return naive(s, q, 0, used, static_cast<int>(pos), false, {});
  }

  // Duplicate-free and non-tautological, as the saturation loop hands them.
  static Kernel::Clause* cleanQuery(const std::vector<Kernel::Literal*>& lits)
  {
    std::vector<Kernel::Literal*> out;
    for (Kernel::Literal* l : lits) {
      bool keep = true;
      for (Kernel::Literal* o : out) {
        keep = keep && o != l && o != Kernel::Literal::complementaryLiteral(l);
        if (l->isEquality() && o->isEquality() && l->isPositive() != o->isPositive() &&
            *l->nthArgument(0) == *o->nthArgument(1) && *l->nthArgument(1) == *o->nthArgument(0)) {
          keep = false;
        }
      }
      if (l->isEquality() && l->isPositive() && *l->nthArgument(0) == *l->nthArgument(1)) {
        keep = false; // X = X is a tautology
      }
      if (keep) {
        out.push_back(l);
      }
    }
    return RandomTerms::clause(out);
  }

  // A random query for stored clauses: with stored clauses and kind below 2
  // an instance of one of them, for kind 1 with one literal complemented;
  // then up to two more random literals.
  static Kernel::Clause* randomQuery(RandomTerms& rt, const std::vector<Kernel::Clause*>& stored, unsigned kind)
  {
    std::vector<Kernel::Literal*> lits;
    if (!stored.empty() && kind < 2) {
      Kernel::Clause* s = stored[rt.pick(static_cast<unsigned>(stored.size()))];
      RandomInstance ri(rt);
      for (unsigned i = 0; i < s->length(); i++) {
        lits.push_back(Kernel::SubstHelper::apply((*s)[i], ri));
      }
      if (!lits.empty() && kind == 1) {
        unsigned i = rt.pick(static_cast<unsigned>(lits.size()));
        lits[i] = Kernel::Literal::complementaryLiteral(lits[i]);
      }
    }
    for (unsigned extra = rt.pick(3); extra > 0; extra--) {
      lits.insert(lits.begin() + rt.pick(static_cast<unsigned>(lits.size() + 1)), rt.literal(1, rt.chance(40)));
    }
    return cleanQuery(lits);
  }

private:
  // Each variable to a random term of its sort, or a variable.
  class RandomInstance {
  public:
    explicit RandomInstance(RandomTerms& rt) : _rt(rt) {}
    Kernel::TermList apply(unsigned var)
    {
      auto found = _map.find(var);
      if (found == _map.end()) {
        unsigned s = RandomTerms::variableSortIndex(var);
        found = _map.emplace(var, _rt.chance(40) ? _rt.variable(s) : _rt.term(s, 1)).first;
      }
      return found->second;
    }

  private:
    RandomTerms& _rt;
    std::map<unsigned, Kernel::TermList> _map;
  };

  static bool matchOnto(Kernel::Literal* stored, Kernel::Literal* target, bool complement, bool reversed,
                        Substitution& sub)
  {
    if (stored->functor() != target->functor() || (stored->polarity() == target->polarity()) == complement) {
      return false;
    }
    if (stored->isEquality() && Kernel::SortHelper::getEqualityArgumentSort(stored) !=
                                    Kernel::SortHelper::getEqualityArgumentSort(target)) {
      return false;
    }
    return textbookMatchLiteral(stored, target, reversed, sub);
  }

  // Whether the stored literals from i on map onto distinct unused query
  // literals, exactly `resolvedAt` (or none when -1) onto a complement.
  static bool naive(Kernel::Clause* s, Kernel::Clause* q, unsigned i, std::vector<bool>& used, int resolvedAt,
                    bool resolvedUsed, const Substitution& sub)
  {
    if (i == s->length()) {
      return resolvedAt == -1 || resolvedUsed;
    }
    Kernel::Literal* sl = (*s)[i];
    for (unsigned j = 0; j < q->length(); j++) {
      if (used[j]) {
        continue;
      }
      bool complement = static_cast<int>(j) == resolvedAt;
      for (bool reversed : {false, true}) {
        if (reversed && !sl->isEquality()) {
          continue;
        }
        Substitution ext = sub;
        if (!matchOnto(sl, (*q)[j], complement, reversed, ext)) {
          continue;
        }
        used[j] = true;
        bool ok = naive(s, q, i + 1, used, resolvedAt, resolvedUsed || complement, ext);
        used[j] = false;
        if (ok) {
          return true;
        }
      }
    }
    return false;
  }
};

} // namespace TestSupport

#endif
