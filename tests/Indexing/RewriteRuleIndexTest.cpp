/*
 * Feeds clauses through the simplifying container of a test saturation algorithm and observes the
 * rewrite rule index through its rules, its pending literals and its partner map. A two-literal
 * clause waits as pending until a complementary variant arrives; the two then become partners, and
 * positive literals that are not smaller and hold all variables of their clause may be stored as
 * rules. Removing one partner takes the rules away and sends the other back to waiting. Hand-made
 * cases with a programmed ordering come first, then a long random stream judged by a simple
 * variant test written here. The fixture owns the clauses, which have to outlive the index and the
 * containers.
 */
#include "Indexing/RewriteRuleIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

namespace {

using namespace Indexing;
using Kernel::Clause;
using Kernel::Literal;
using Kernel::Ordering;
using TestSupport::TermText;

using Entries = std::set<std::pair<Literal*, Clause*>>;

// Collecting into a set frees the comparisons from the order in which the structure is traversed.
// Literals compare by address, which works because they are shared.
Entries entriesOf(LiteralIndexingStructure& is)
{
  Entries e;
  for (auto it = is.getAll(); it.hasNext();) {
    SLQueryResult r = it.next();
    e.insert({r.literal, r.clause});
  }
  return e;
}

class RewriteRuleIndexTest : public TestSupport::FreshSignature {
protected:
  void SetUp() override
  {
    FreshSignature::SetUp();
    _alg = new TestSupport::TestSaturationAlgorithm();
    // The cast is unchecked and relies on the manager building this very type; the first test
    // below confirms it with typeid.
    _index = static_cast<RewriteRuleIndex*>(_alg->getIndexManager()->request(REWRITE_RULE_INDEX));
  }
  void TearDown() override
  {
    // The order matters: the index is released while its manager still exists, and the clauses go
    // only after the algorithm, because some tests end with clauses still in the container.
    _alg->getIndexManager()->release(REWRITE_RULE_INDEX);
    delete _alg;
    for (Clause* c : _made) {
      c->destroy();
    }
    // The table test calls TearDown and SetUp in mid-test, so a list left filled would have its
    // clauses destroyed a second time.
    _made.clear();
    FreshSignature::TearDown();
  }

  Clause* clause(std::vector<std::string> texts)
  {
    std::vector<Literal*> lits;
    for (const std::string& t : texts) {
      lits.push_back(TermText::literal(t));
    }
    Clause* c = TestSupport::RandomTerms::clause(lits);
    // Recorded here so that TearDown destroys it; taking a clause out of the container does not
    // end its life.
    _made.push_back(c);
    return c;
  }
  void add(Clause* c) { _alg->simplifying.add(c); }
  void remove(Clause* c) { _alg->simplifying.remove(c); }
  void order(const char* l1, const char* l2, Ordering::Result r)
  {
    _alg->chosenOrdering().setLiterals(TermText::literal(l1), TermText::literal(l2), r);
  }
  Entries rules() { return entriesOf(*&_index->ruleStructure()); }
  Entries pending() { return entriesOf(_index->pending()); }
  // Null means the clause has no partner, while a clause paired with itself gets itself back.
  Clause* partner(Clause* c)
  {
    Clause* d = nullptr;
    return _index->partners().find(c, d) ? d : nullptr;
  }

  TestSupport::TestSaturationAlgorithm* _alg = nullptr;
  RewriteRuleIndex* _index = nullptr;
  std::vector<Clause*> _made;
};

TEST_F(RewriteRuleIndexTest, BuiltByTheManagerOnTheSimplifyingContainer)
{
  EXPECT_TRUE(typeid(*_index) == typeid(RewriteRuleIndex));
  Clause* c = clause({"p(X0)", "q(X0)"});
  // Adding to the generating container must leave the index untouched; only the simplifying one
  // feeds it.
  _alg->generating.add(c);
  EXPECT_TRUE(pending().empty());
  add(c);
  EXPECT_EQ(1u, pending().size());
}

TEST_F(RewriteRuleIndexTest, PairsComplementaryVariantsAndStoresTheGreaterSide)
{
  // The cases hold texts and not literals or clauses, because the signature and the clauses are
  // made anew in every round and pointers from an earlier round would dangle.
  struct Case {
    const char* name;
    Ordering::Result order; // of p(X) against q(X), both in each clause's variables
    std::vector<std::string> c1;
    std::vector<std::string> c2;
    std::vector<std::pair<const char*, int>> rules; // stored literal, clause 1 or 2
  } cases[] = {
      {"greater", Ordering::GREATER, {"p(X0)", "~q(X0)"}, {"~p(X1)", "q(X1)"}, {{"p(X0)", 1}}},
      {"greater or equal", Ordering::GREATER_EQ, {"~q(X0)", "p(X0)"}, {"q(X1)", "~p(X1)"}, {{"p(X0)", 1}}},
      {"less", Ordering::LESS, {"p(X0)", "~q(X0)"}, {"~p(X1)", "q(X1)"}, {{"q(X1)", 2}}},
      {"incomparable", Ordering::INCOMPARABLE, {"p(X0)", "~q(X0)"}, {"~p(X1)", "q(X1)"}, {{"p(X0)", 1}, {"q(X1)", 2}}},
      {"equal", Ordering::EQUAL, {"p(X0)", "~q(X0)"}, {"~p(X1)", "q(X1)"}, {}},
      // neither side holds the other's variables: paired, yet no rule
      {"no containment", Ordering::INCOMPARABLE, {"p(X0)", "~q(X2)"}, {"~p(X1)", "q(X3)"}, {}},
      // only the side with every variable may be stored
      {"one containment", Ordering::INCOMPARABLE, {"r(X0,X2)", "~q(X0)"}, {"~r(X1,X3)", "q(X1)"}, {{"r(X0,X2)", 1}}},
      {"one containment, less", Ordering::LESS, {"r(X0,X2)", "~q(X0)"}, {"~r(X1,X3)", "q(X1)"}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Either partner may leave first, so both the clause that had waited and the one that
    // completed the pair are tried.
    for (bool removeFirst : {true, false}) {
      // Starts each round with an empty index and a new ordering. The calls stay balanced with the
      // ones the framework makes around the test body.
      TearDown();
      SetUp();
      // The ordering is programmed for particular literals, variables included. The clauses use
      // different variables among X0 to X3, so the relation is entered for each of them.
      for (unsigned v = 0; v < 4; v++) {
        std::string x = "X" + std::to_string(v);
        order(("p(" + x + ")").c_str(), ("q(" + x + ")").c_str(), k.order);
        order(("q(" + x + ")").c_str(), ("p(" + x + ")").c_str(), Ordering::reverse(k.order));
        for (unsigned w = 0; w < 4; w++) {
          std::string y = "X" + std::to_string(w);
          order(("r(" + x + "," + y + ")").c_str(), ("q(" + x + ")").c_str(), k.order);
        }
      }
      Clause* c1 = clause(k.c1);
      Clause* c2 = clause(k.c2);
      add(c1);
      EXPECT_TRUE(rules().empty());
      EXPECT_EQ(1u, pending().size());
      add(c2);
      Entries want;
      for (auto& r : k.rules) {
        // In the "less" case q is the greater side. Clause 1 holds it negated, so the rule comes
        // from clause 2, where q(X1) is positive. When the sides are incomparable, each clause
        // contributes its own positive literal.
        want.insert({TermText::literal(r.first), r.second == 1 ? c1 : c2});
      }
      EXPECT_EQ(want, rules());
      EXPECT_TRUE(pending().empty());
      EXPECT_EQ(c2, partner(c1));
      EXPECT_EQ(c1, partner(c2));
      for (auto& r : rules()) {
        EXPECT_TRUE(r.first->isPositive());
        // Following the partner twice leads back to the start, so a stored rule always belongs to
        // a clause whose pairing is recorded both ways.
        EXPECT_EQ(_index->getPartner(_index->getPartner(r.second)), r.second);
      }
      Clause* gone = removeFirst ? c1 : c2;
      Clause* stays = removeFirst ? c2 : c1;
      remove(gone);
      EXPECT_TRUE(rules().empty());
      EXPECT_EQ(0, _index->partners().size());
      Entries waiting = pending();
      ASSERT_EQ(1u, waiting.size());
      EXPECT_EQ(stays, waiting.begin()->second);
      // The survivor waits under the literal getGreater picks for it, ready to pair again if
      // another complementary variant comes.
      EXPECT_EQ(RewriteRuleIndex::getGreater(stays), waiting.begin()->first);
    }
  }
}

TEST_F(RewriteRuleIndexTest, SelfPairedIgnoredAndOtherLengths)
{
  // Complementing both literals and exchanging X0 with X1 gives the same clause again, so it is
  // its own complementary variant. It pairs at once, never waits, and getGreater has no literal to
  // offer for it.
  Clause* self = clause({"~p(X0,X1)", "p(X1,X0)"});
  add(self);
  EXPECT_EQ(nullptr, RewriteRuleIndex::getGreater(self));
  EXPECT_EQ((Entries{{TermText::literal("p(X1,X0)"), self}}), rules());
  EXPECT_EQ(self, partner(self));
  EXPECT_TRUE(pending().empty());
  remove(self);
  EXPECT_TRUE(rules().empty());
  EXPECT_EQ(0, _index->partners().size());

  // variants of opposite polarity without the same variables: ignored
  Clause* ignored = clause({"~p(X0,X2)", "p(X1,X3)"});
  add(ignored);
  EXPECT_TRUE(rules().empty() && pending().empty());
  EXPECT_EQ(0, _index->partners().size());
  // Taking out a clause that the index had passed over must work as well.
  remove(ignored);

  // Clauses of one, three and no literals leave the index unchanged on both adding and removing.
  for (Clause* c : {clause({"p(X0,X0)"}), clause({"p(X0,X1)", "~q(X0)", "r(X1,X1)"}), clause({})}) {
    add(c);
    EXPECT_TRUE(rules().empty() && pending().empty());
    remove(c);
  }
}

TEST_F(RewriteRuleIndexTest, OfTwoWaitingVariantsOnePairs)
{
  Clause* w1 = clause({"~p(X1)", "q(X1)"});
  Clause* w2 = clause({"q(X2)", "~p(X2)"});
  Clause* c = clause({"p(X0)", "~q(X0)"});
  // w1 and w2 are variants of each other with equal polarities, so they do not pair and both wait.
  // Either one suits c, and the test leaves the choice open.
  add(w1);
  add(w2);
  EXPECT_EQ(2u, pending().size());
  add(c);
  Clause* d = partner(c);
  ASSERT_TRUE(d == w1 || d == w2);
  Clause* other = d == w1 ? w2 : w1;
  EXPECT_EQ(nullptr, partner(other));
  Entries waiting = pending();
  ASSERT_EQ(1u, waiting.size());
  EXPECT_EQ(other, waiting.begin()->second);
  // the returning partner waits beside the other and pairs with nobody
  remove(c);
  EXPECT_EQ(2u, pending().size());
  EXPECT_EQ(0, _index->partners().size());
}

// ---------------------------------------------------------------- invariants

// Whether two literals are equal up to the renaming being built in fwd and
// bwd (both directions, so that it stays a bijection).
bool naiveVariantTerms(Kernel::TermList s, Kernel::TermList t, std::map<unsigned, unsigned>& fwd,
                       std::map<unsigned, unsigned>& bwd)
{
  if (s.isVar() || t.isVar()) {
    if (!s.isVar() || !t.isVar()) {
      return false;
    }
    // emplace keeps an entry that already exists, so the first meeting records a pair and later
    // ones are held to it. f(X0,X0) against f(X1,X2) fails on fwd, where X0 already maps to X1;
    // f(X0,X1) against f(X2,X2) fails on bwd, where X2 already maps to X0.
    auto f = fwd.emplace(s.var(), t.var()).first;
    auto b = bwd.emplace(t.var(), s.var()).first;
    return f->second == t.var() && b->second == s.var();
  }
  if (s.term()->functor() != t.term()->functor()) {
    return false;
  }
  for (unsigned i = 0; i < s.term()->arity(); i++) {
    if (!naiveVariantTerms((*s.term())[i], (*t.term())[i], fwd, bwd)) {
      return false;
    }
  }
  return true;
}

bool naiveVariantLiterals(Literal* l, Literal* m, bool complementary, std::map<unsigned, unsigned>& fwd,
                          std::map<unsigned, unsigned>& bwd)
{
  // With complementary set, equal polarities are rejected; without it, different ones are.
  if (l->functor() != m->functor() || (l->isPositive() == m->isPositive()) == complementary) {
    return false;
  }
  // A failed straight attempt may leave bindings behind, so the maps are restored before the sides
  // of an equality are tried crosswise.
  auto f0 = fwd;
  auto b0 = bwd;
  bool straight = true;
  for (unsigned i = 0; i < l->arity() && straight; i++) {
    straight = naiveVariantTerms((*l)[i], (*m)[i], fwd, bwd);
  }
  if (straight || !l->isEquality()) {
    return straight;
  }
  fwd = f0;
  bwd = b0;
  return naiveVariantTerms((*l)[0], (*m)[1], fwd, bwd) && naiveVariantTerms((*l)[1], (*m)[0], fwd, bwd);
}

// Two-literal clauses: d is c with both literals complemented, renamed.
bool naiveComplementaryVariant(Clause* c, Clause* d)
{
  // Tries both ways of pairing the literals. The maps start empty for each way but serve both
  // literals, so that one renaming must hold for the whole clause.
  for (unsigned swap = 0; swap < 2; swap++) {
    std::map<unsigned, unsigned> fwd;
    std::map<unsigned, unsigned> bwd;
    if (naiveVariantLiterals((*c)[0], (*d)[swap], true, fwd, bwd) &&
        naiveVariantLiterals((*c)[1], (*d)[1 - swap], true, fwd, bwd)) {
      return true;
    }
  }
  return false;
}

TEST_F(RewriteRuleIndexTest, InvariantsUnderARandomStream)
{
  TestSupport::RandomTerms rnd(14, 2, 1);
  rnd.shape().equalityPercent = 20;
  std::vector<std::vector<Literal*>> bases;
  // Clauses are drawn from only ten literal pairs, so that variants and complements keep meeting
  // each other.
  for (unsigned i = 0; i < 10; i++) {
    bases.push_back(rnd.literals(2, rnd.pick(2)));
  }
  std::vector<Clause*> live;
  unsigned pairedSeen = 0;
  unsigned rulesSeen = 0;
  for (unsigned step = 0; step < 3000; step++) {
    // From step 2400 on clauses are only removed, except that one is added whenever none is live.
    if (live.empty() || (step < 2400 && rnd.chance(60))) {
      std::vector<Literal*> lits = bases[rnd.pick(bases.size())];
      if (rnd.chance(50)) {
        Kernel::Substitution s;
        // The shift is 2, 4 or 6; with 2, X0 becomes X2 and X1 becomes X3. Both literals get the
        // same shift and both are complemented, so the clause is a complementary variant of its
        // base.
        unsigned shift = 2 * (1 + rnd.pick(3));
        for (unsigned v = 0; v < 8; v++) {
          s.bind(static_cast<int>(v), Kernel::TermList(v + shift, false));
        }
        for (Literal*& l : lits) {
          l = Literal::complementaryLiteral(Kernel::SubstHelper::apply(l, s));
        }
      }
      if (rnd.chance(50)) {
        std::swap(lits[0], lits[1]);
      }
      Clause* c = TestSupport::RandomTerms::clause(lits);
      _made.push_back(c);
      live.push_back(c);
      add(c);
    } else {
      size_t i = rnd.pick(live.size());
      Clause* c = live[i];
      live.erase(live.begin() + static_cast<long>(i));
      remove(c);
    }

    Entries waiting = pending();
    std::set<Clause*> waitingClauses;
    for (auto& e : waiting) {
      EXPECT_TRUE(waitingClauses.insert(e.second).second) << "waits twice";
      EXPECT_EQ(RewriteRuleIndex::getGreater(e.second), e.first);
    }
    for (Clause* c : live) {
      Clause* d = partner(c);
      bool isWaiting = waitingClauses.count(c) > 0;
      if (RewriteRuleIndex::getGreater(c)) {
        // A clause that getGreater accepts is either waiting or paired, never both and never
        // neither.
        EXPECT_NE(isWaiting, d != nullptr) << c->toString();
      } else {
        EXPECT_FALSE(isWaiting);
      }
      if (d && d != c) {
        pairedSeen++;
        EXPECT_EQ(c, partner(d));
        // A partner that has already been removed would show up here as a stale entry in the map.
        EXPECT_TRUE(std::find(live.begin(), live.end(), d) != live.end());
        EXPECT_TRUE(naiveComplementaryVariant(c, d)) << c->toString() << " with " << d->toString();
      }
      if (d == c) {
        EXPECT_TRUE(naiveComplementaryVariant(c, c));
      }
    }
    for (auto& r : rules()) {
      rulesSeen++;
      Clause* c = r.second;
      EXPECT_TRUE(r.first->isPositive());
      EXPECT_NE(nullptr, partner(c));
      ASSERT_TRUE((*c)[0] == r.first || (*c)[1] == r.first);
      Literal* other = (*c)[0] == r.first ? (*c)[1] : (*c)[0];
      // Matching the stored literal then binds every variable of the other one.
      EXPECT_TRUE(r.first->containsAllVariablesOf(other));
    }
  }
  for (Clause* c : live) {
    remove(c);
  }
  EXPECT_TRUE(pending().empty());
  EXPECT_TRUE(rules().empty());
  EXPECT_EQ(0, _index->partners().size());
  // Without enough pairs and rules seen, the loops above would have passed while testing almost
  // nothing.
  EXPECT_GT(pairedSeen, 500u);
  EXPECT_GT(rulesSeen, 500u);
}

} // namespace
