/*
 * Pairs two-literal clauses that together state an equivalence and keeps the resulting rules in
 * _is. handleClause asks getGreater which literal to file a clause under, then pairs it with a
 * waiting clause through handleEquivalence or leaves it in the pending tree. Removal undoes this
 * with the help of _partners, so getGreater and the ordering must answer as they did at insertion.
 */
#include "Indexing/RewriteRuleIndex.hpp"

#include <functional>

#include "Kernel/LiteralComparators.hpp"
#include "Kernel/MLVariant.hpp"
#include "Runtime/TimeCounter.hpp"

namespace Indexing {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Ordering;

namespace {

Literal* other(Clause* c, Literal* l)
{
  return (*c)[0] == l ? (*c)[1] : (*c)[0];
}

} // namespace

RewriteRuleIndex::RewriteRuleIndex(LiteralIndexingStructure* structure, Ordering& ordering)
    : LiteralIndex(structure), _pendingStructure(new LiteralSubstitutionTree()), _ordering(ordering)
{
}

RewriteRuleIndex::~RewriteRuleIndex()
{
  delete _pendingStructure;
}

Literal* RewriteRuleIndex::getGreater(Clause* c)
{
  // Built on first use and kept for the process; not reentrant, as its
  // compare is not.
  static Kernel::LiteralComparators::NormalizedLinearComparatorByWeight<true> comparator;
  Literal* l0 = (*c)[0];
  Literal* l1 = (*c)[1];
  switch (comparator.compare(l0, l1)) {
  case Lib::GREATER:
    return l0;
  case Lib::LESS:
    return l1;
  default:
    break;
  }
  // On a tie, opposite signs mark a clause that may pair with itself; with equal signs the address
  // order decides.
  if (l0->isPositive() != l1->isPositive()) {
    return nullptr;
  }
  // any fixed choice does, as long as the same clause always makes it
  return std::less<Literal*>()(l0, l1) ? l1 : l0;
}

void RewriteRuleIndex::handleClause(Clause* c, bool adding)
{
  if (c->length() != 2) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_LITERAL_REWRITE_RULE_INDEX_MAINTENANCE);

  Literal* g = getGreater(c);
  if (!g) {
    Literal* l0 = (*c)[0];
    Literal* l1 = (*c)[1];
    // p(X) | ~p(Y) stops here, while p(X,Y) | ~p(Y,X) goes on to become a rule paired with itself.
    if (!l0->containsAllVariablesOf(l1) || !l1->containsAllVariablesOf(l0)) {
      return;
    }
    // c says l0 <=> ~l1 of itself
    Literal* p = l0->isPositive() ? l0 : l1;
    if (adding) {
      _is->insert(p, c);
      _partners.insert(c, c);
    } else {
      _is->remove(p, c);
      _partners.remove(c);
    }
    return;
  }

  if (adding) {
    for (ResultIterator it = _pendingStructure->getVariants(g, true, false); it.hasNext();) {
      SLQueryResult r = it.next();
      Clause* d = r.clause;
      // The tree matched one literal; this checks the whole clause. The return follows at once
      // because handleEquivalence changes the tree being iterated.
      if (d->length() == c->length() && Kernel::MLVariant::isVariant(c->literals(), d, true)) {
        handleEquivalence(c, g, d, r.literal, true);
        return;
      }
    }
    _pendingStructure->insert(g, c);
    return;
  }
  Clause* d;
  if (_partners.find(c, d)) {
    handleEquivalence(c, g, d, getGreater(d), false);
  } else {
    _pendingStructure->remove(g, c);
  }
}

void RewriteRuleIndex::handleEquivalence(Clause* c1, Literal* l1, Clause* c2, Literal* l2, bool adding)
{
  Literal* o1 = other(c1, l1);
  Literal* o2 = other(c2, l2);

  // Compares the positive form of l1 with the literal equivalent to it. From p(X) | ~q(X) or from
  // its partner ~p(Y) | q(Y) this is p against q, so removal may start from either clause.
  Ordering::Result r = l1->isPositive() ? _ordering.compare(l1, Literal::complementaryLiteral(o1))
                                        : _ordering.compare(Literal::complementaryLiteral(l1), o1);
  auto apply = [&](Literal* lit, Clause* cls) {
    if (adding) {
      _is->insert(lit, cls);
    } else {
      _is->remove(lit, cls);
    }
  };
  auto ruleA = [&] {
    if (l1->containsAllVariablesOf(o1)) {
      // l1 and l2 have opposite signs, so exactly one of them is the positive literal to store.
      l1->isPositive() ? apply(l1, c1) : apply(l2, c2);
    }
  };
  auto ruleB = [&] {
    if (o1->containsAllVariablesOf(l1)) {
      o1->isPositive() ? apply(o1, c1) : apply(o2, c2);
    }
  };
  switch (r) {
  case Ordering::GREATER:
  case Ordering::GREATER_EQ:
    ruleA();
    break;
  case Ordering::LESS:
  case Ordering::LESS_EQ:
    ruleB();
    break;
  case Ordering::INCOMPARABLE:
    ruleA();
    ruleB();
    break;
  case Ordering::EQUAL:
    break;
  }

  // Stored both ways so that removing either clause finds the other; the survivor c2 then waits
  // again under l2.
  if (adding) {
    _partners.insert(c1, c2);
    _partners.insert(c2, c1);
    _pendingStructure->remove(l2, c2);
  } else {
    _partners.remove(c1);
    _partners.remove(c2);
    _pendingStructure->insert(l2, c2);
  }
}

} // namespace Indexing
