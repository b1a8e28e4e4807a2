#include "Saturation/LookaheadLiteralSelector.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Kernel/BestLiteralSelector.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/LiteralComparators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using TestSupport::L;

namespace {

using Selector = std::unique_ptr<LiteralSelector>;

Clause* clause(const std::vector<Literal*>& lits)
{
  Lib::Stack<Literal*> st;
  for (Literal* l : lits) {
    st.push(l);
  }
  return Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
}

std::string str(Literal* l)
{
  return l->toString().c_str();
}

std::string selected(const Clause* c)
{
  std::string s;
  for (unsigned i = 0; i < c->numSelected(); i++) {
    s += (i ? " | " : "") + std::string((*c)[i]->toString().c_str());
  }
  return s;
}

class LookaheadLiteralSelectorTest : public TestSupport::FreshSignature {
protected:
  void TearDown() override
  {
    for (Clause* c : _clauses) {
      c->destroy();
    }
    FreshSignature::TearDown();
  }

  Selector selector(int number, const char* delay = "0")
  {
    setOption("lookahaed_delay", delay, "0");
    return Selector(LiteralSelector::getSelector(_alg->getOrdering(), *Lib::env.options, number));
  }

  // A clause all of whose literals are selected, in the active set.
  void activate(const std::vector<const char*>& lits)
  {
    std::vector<Literal*> ls;
    for (const char* t : lits) {
      ls.push_back(L(t));
    }
    Clause* c = keep(clause(ls));
    c->setSelectedCount(c->length());
    _alg->generating.add(c);
  }

  Clause* keep(Clause* c)
  {
    _clauses.push_back(c);
    return c;
  }

  // The literal selection 3's chain ranks higher of the two.
  Literal* chainPrefers(LiteralSelector& sel, Literal* a, Literal* b)
  {
    LiteralComparators::Chain3 comp;
    comp.attachSelector(&sel);
    return comp.compare(a, b) == Lib::GREATER ? a : b;
  }

  // Selects in a fresh clause of these literals and gives the selection.
  std::string select(LiteralSelector& sel, const std::vector<Literal*>& lits)
  {
    Clause* c = keep(clause(lits));
    sel.select(c);
    return selected(c);
  }

  void startAlgorithm()
  {
    _alg = std::make_unique<TestSupport::TestSaturationAlgorithm>();
    _alg->makeCurrent();
  }
  TestSupport::ChosenOrdering& ord() { return _alg->chosenOrdering(); }

  std::unique_ptr<TestSupport::TestSaturationAlgorithm> _alg;
  std::vector<Clause*> _clauses;
};

TEST_F(LookaheadLiteralSelectorTest, NumbersBuildTheLookaheadSelector)
{
  startAlgorithm();
  struct Case {
    int number;
    bool complete;
    bool reversed;
  } cases[] = {{11, true, false}, {1011, false, false}, {-11, true, true}, {-1011, false, true}};
  for (const Case& k : cases) {
    for (const char* delay : {"0", "2"}) {
      Selector s = selector(k.number, delay);
      EXPECT_NE(nullptr, dynamic_cast<LookaheadLiteralSelector*>(s.get())) << k.number;
      EXPECT_EQ(k.complete, s->isBGComplete()) << k.number;
      EXPECT_EQ(k.reversed, s->reversePolarity()) << k.number;
    }
  }
}

TEST_F(LookaheadLiteralSelectorTest, VariantsRemovedEarliestStays)
{
  struct Case {
    std::vector<const char*> stack;
    std::vector<const char*> left;
  } cases[] = {
      // the top moves into the hole and is tested there
      {{"p(X0)", "q(a)", "p(X1)", "p(X2)", "r(b)"}, {"p(X0)", "q(a)", "r(b)"}},
      {{"p(X0)"}, {"p(X0)"}},
      {{"p(X0,X1)", "p(X1,X0)", "p(X0,X0)"}, {"p(X0,X1)", "p(X0,X0)"}},
      {{"~p(X0)", "p(X0)"}, {"~p(X0)", "p(X0)"}}, // complements are no variants
  };
  for (const Case& k : cases) {
    Lib::Stack<Literal*> st;
    for (const char* t : k.stack) {
      st.push(L(t));
    }
    LookaheadLiteralSelector::removeVariants(st);
    std::vector<Literal*> got(st.begin(), st.end());
    std::vector<Literal*> want;
    for (const char* t : k.left) {
      want.push_back(L(t));
    }
    EXPECT_EQ(want, got) << k.stack.size();
  }
}

// Under 11 the candidates are the literals negative for selection, with the
// one maximal literal when it is alone and positive.
TEST_F(LookaheadLiteralSelectorTest, CompleteCandidates)
{
  startAlgorithm();
  Selector s = selector(11);
  Literal* pa = L("p(a)");
  Literal* qb = L("q(b)");
  Literal* nrc = L("~r(c)");
  // no literal negative for selection: every maximal one
  EXPECT_EQ("p(a) | q(b)", select(*s, {pa, qb}));
  // one negative literal below two positive maximal ones: it alone
  ord().setLiterals(nrc, pa, Ordering::LESS);
  ord().setLiterals(nrc, qb, Ordering::LESS);
  activate({"r(c)"});
  EXPECT_EQ("~r(c)", select(*s, {pa, nrc, qb}));
  // two negative variants among several maximal literals: the later one,
  // as the negatives are stacked from the back of the clause
  EXPECT_EQ("~s(X1)", select(*s, {L("~s(X0)"), pa, L("~s(X1)"), qb}));
  // one maximal literal, positive: it competes with the negative ones
  Literal* pfa = L("p(f(a))");
  Literal* nqb = L("~q(b)");
  ord().setLiterals(nqb, pfa, Ordering::LESS);
  activate({"q(b)"});
  EXPECT_EQ("p(f(a))", select(*s, {nqb, pfa}));
  activate({"~p(f(X0))"});
  activate({"~p(X0)"});
  EXPECT_EQ("~q(b)", select(*s, {nqb, pfa}));
}

TEST_F(LookaheadLiteralSelectorTest, IncompleteEveryLiteralCompetes)
{
  startAlgorithm();
  Selector s = selector(1011);
  activate({"~p(X0)"});
  activate({"q(b)"});
  activate({"q(X0)"});
  // p(X0) one partner, ~q(b) two, p(X1) a variant of p(X0) and dropped
  EXPECT_EQ("p(X0)", select(*s, {L("p(X0)"), L("~q(b)"), L("p(X1)")}));
  activate({"~p(a)"});
  activate({"~p(b)"});
  EXPECT_EQ("~q(b)", select(*s, {L("p(X0)"), L("~q(b)"), L("p(X1)")}));
}

// The counts decide; only a tie goes to the chain of selection 3.
TEST_F(LookaheadLiteralSelectorTest, FewestInferencesWin)
{
  startAlgorithm();
  Selector s = selector(1011);
  Literal* pa = L("~p(a)");
  Literal* qb = L("~q(b)");
  Literal* preferred = chainPrefers(*s, pa, qb);
  Literal* other = preferred == pa ? qb : pa;
  EXPECT_EQ(str(preferred), select(*s, {pa, qb}));
  activate({preferred == pa ? "p(X0)" : "q(X0)"});
  EXPECT_EQ(str(other), select(*s, {pa, qb}));
}

// X != Y has one inference, its equality resolution.
TEST_F(LookaheadLiteralSelectorTest, EqualityResolutionCountsOnce)
{
  startAlgorithm();
  Selector s = selector(1011);
  Literal* neq = L("X0 != X1");
  Literal* np = L("~p(a)");
  ASSERT_EQ(np, chainPrefers(*s, np, neq)) << "fewer top-level variables";
  activate({"p(a)"});
  EXPECT_EQ("~p(a)", select(*s, {neq, np})) << "one against one: the chain";
  activate({"p(X0)"});
  EXPECT_EQ("X0 != X1", select(*s, {neq, np})) << "two against one";
  Literal* nab = L("a != b");
  EXPECT_EQ("a != b", select(*s, {nab, np})) << "a and b do not unify";
}

// Superposition partners count through the manager's types 6 and 7 when it
// holds them: into a candidate by its rewritable subterms (type 7), from a
// candidate equality by its sides (type 6).
TEST_F(LookaheadLiteralSelectorTest, SuperpositionPartnersCount)
{
  startAlgorithm();
  Indexing::IndexManager& m = *_alg->getIndexManager();
  m.request(Indexing::SUPERPOSITION_SUBTERM_INDEX);
  m.request(Indexing::SUPERPOSITION_LHS_INDEX);
  Selector s = selector(1011);
  Literal* na = L("~p(a)");
  Literal* nb = L("~p(b)");
  Literal* preferred = chainPrefers(*s, na, nb);
  Literal* other = preferred == na ? nb : na;
  const char* rewritesPreferred = preferred == na ? "a = c" : "b = c";
  activate({rewritesPreferred});
  EXPECT_EQ(str(other), select(*s, {na, nb})) << "a left-hand side rewrites the preferred one";

  // ~p(c) has one partner (c is a side of the active equality); d = e has
  // three, its sides being active subterms three times
  Literal* eq = L("d = e");
  activate({"q(d, e)", "q(e, e)"});
  Literal* npc = L("~p(c)");
  EXPECT_EQ("~p(c)", select(*s, {eq, npc}));
  m.release(Indexing::SUPERPOSITION_SUBTERM_INDEX);
  m.release(Indexing::SUPERPOSITION_LHS_INDEX);
}

TEST_F(LookaheadLiteralSelectorTest, DelaySelectorMakesTheFirstSelections)
{
  startAlgorithm();
  Literal* small = L("~p(a)");
  Literal* big = L("~q(f(f(b)))");
  activate({"q(f(f(b)))"});
  // the delay selectors (10 and 1010) take the bigger literal; look-ahead
  // the one without partners
  for (int number : {11, 1011}) {
    Selector s = selector(number, "3");
    for (int k = 1; k <= 5; k++) {
      EXPECT_EQ(k <= 3 ? str(big) : str(small), select(*s, {small, big}))
          << number << " selection " << k;
    }
  }
}

// -11 reads polarity reversed; its delay selector, built from 10, does not.
TEST_F(LookaheadLiteralSelectorTest, ReversedPolarityNotInTheDelaySelector)
{
  startAlgorithm();
  Selector s = selector(-11, "1");
  Literal* pa = L("p(a)");
  Literal* nqb = L("~q(b)");
  EXPECT_EQ("~q(b)", select(*s, {pa, nqb})) << "the delay selector";
  EXPECT_EQ("p(a)", select(*s, {pa, nqb})) << "look-ahead: p(a) is the one negative for selection";
}

TEST_F(LookaheadLiteralSelectorTest, NegativeDelayNeverEnds)
{
  startAlgorithm();
  Selector s = selector(11, "-1");
  Literal* small = L("~p(a)");
  Literal* big = L("~q(f(f(b)))");
  activate({"q(f(f(b)))"});
  for (int k = 0; k < 5; k++) {
    EXPECT_EQ(str(big), select(*s, {small, big})) << k;
  }
}

// With no saturation algorithm every count is empty: the chain decides and
// the warning comes once per process, and only where plain text may go.
TEST_F(LookaheadLiteralSelectorTest, WithoutSaturationAlgorithm)
{
  for (auto mode : {Shell::Options::Output::ZELMARN, Shell::Options::Output::SMTCOMP}) {
    TestSupport::ChildResult r = TestSupport::runInChild([&]() {
      Lib::env.options->setOutputMode(mode);
      TestSupport::ChosenOrdering o;
      Selector s(LiteralSelector::getSelector(o, *Lib::env.options, 1011));
      Literal* pa = L("~p(a)");
      Literal* qb = L("~q(b)");
      std::string want = str(chainPrefers(*s, pa, qb));
      bool ok = select(*s, {pa, qb}) == want && select(*s, {qb, pa}) == want;
      std::cout.flush();
      Lib::env.options->setOutputMode(Shell::Options::Output::ZELMARN);
      _exit(ok ? 0 : 1);
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(mode == Shell::Options::Output::SMTCOMP
                  ? ""
                  : "Using LookaheadLiteralSelector without having an SaturationAlgorithm object\n",
              r.out);
  }
}

} // namespace
