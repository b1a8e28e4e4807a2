#include "Inferences/TautologyDeletionISE.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ImmediateSimplificationFixture.hpp"

namespace {

using namespace Kernel;
using Inferences::TautologyDeletionISE;
using Lib::Random;

class TautologyDeletionISETest : public TestSupport::ImmediateSimplificationFixture {
protected:
  void SetUp() override
  {
    ImmediateSimplificationFixture::SetUp();
    _seed = Random::seed();
  }
  void TearDown() override
  {
    Random::setSeed(_seed);
    ImmediateSimplificationFixture::TearDown();
  }

  // Distinct literals of several predicates, argument shapes and both
  // polarities: every complementary pair, and pairs that differ only in a
  // variable, a term or the order of the arguments.
  std::vector<Literal*> pool()
  {
    std::vector<TermList> args = {c("a"), c("b"), f1("f", c("a")), X(0), X(1), f1("f", X(0))};
    std::vector<Literal*> res;
    for (bool positive : {true, false}) {
      res.push_back(lit("r", positive));
      for (TermList s : args) {
        res.push_back(lit("p", positive, {s}));
        for (TermList t : args) {
          res.push_back(lit("q", positive, {s, t}));
          res.push_back(eq(positive, s, t));
        }
      }
    }
    std::sort(res.begin(), res.end());
    res.erase(std::unique(res.begin(), res.end()), res.end());
    return res;
  }

  static bool tautology(const Lib::Stack<Literal*>& lits, bool eqFlag)
  {
    for (Literal* l : lits) {
      if (l->isPositive() && eqFlag && l->isEquality() && (*l)[0] == (*l)[1]) {
        return true;
      }
      for (Literal* m : lits) {
        if (l->isPositive() && m == Literal::complementaryLiteral(l)) {
          return true;
        }
      }
    }
    return false;
  }

  int _seed;
};

TEST_F(TautologyDeletionISETest, DeletedClausesAndWhereTheyAreCounted)
{
  enum Outcome { KEPT, SIMPLE, EQUATIONAL };
  struct Case {
    const char* clause;
    bool eqFlag;
    Outcome outcome;
  } cases[] = {
      {"p | ~p", true, SIMPLE},
      {"q(a,X) | r | ~q(a,X)", true, SIMPLE},
      {"~q(a,X) | q(a,X)", true, SIMPLE},
      {"q(a,X) | ~q(a,Y)", true, KEPT},
      {"u(f(a)) | ~u(f(b))", true, KEPT},
      {"q(X,Y) | ~q(Y,X)", true, KEPT},
      // sharing gives an equality and its negation one argument order
      {"a = b | a != b", true, SIMPLE},
      {"a = b | b != a", true, SIMPLE},
      {"f(X) = f(X) | r", true, EQUATIONAL},
      {"f(X) = f(X) | r", false, KEPT},
      {"r | X = X", true, EQUATIONAL},
      // the equational test comes first, and counts the clause once
      {"p | X = X | ~p", true, EQUATIONAL},
      {"p | X = X | ~p", false, SIMPLE},
      {"X != X", true, KEPT},
      {"f(X) = f(Y) | r", true, KEPT},
      // nothing to pair, whatever the length
      {"$false", true, KEPT},
      {"p | u(a) | v(X) | a = b", true, KEPT},
      {"~p | ~u(a) | ~v(X) | a != b", true, KEPT},
      // a pair found only after both sides are sorted
      {"u(a) | ~v(b) | w(X) | ~w(Y) | v(a) | ~u(b) | s | ~v(a) | ~t(a)", true, SIMPLE},
      {"u(a) | ~v(b) | w(X) | ~w(Y) | v(a) | ~u(b) | s | ~v(c) | ~t(a)", true, KEPT},
  };
  for (const Case& k : cases) {
    TautologyDeletionISE engine(k.eqFlag);
    Clause* c = cls(k.clause);
    unsigned simple = stats().simpleTautologies;
    unsigned equational = stats().equationalTautologies;
    Clause* res = engine.simplify(c);
    EXPECT_EQ(k.outcome == KEPT ? c : nullptr, res) << k.clause;
    EXPECT_EQ(simple + (k.outcome == SIMPLE), stats().simpleTautologies) << k.clause;
    EXPECT_EQ(equational + (k.outcome == EQUATIONAL), stats().equationalTautologies) << k.clause;
  }
}

TEST_F(TautologyDeletionISETest, CompareOrdersByPredicateThenFirstDifferingArgument)
{
  TermList a = c("a");
  TermList b = c("b"); // created after a: the greater id
  Literal* pa = lit("p", true, {a});
  struct Case {
    Literal* l1;
    Literal* l2;
    int expected;
  } cases[] = {
      {pa, pa, 0},
      // polarity is ignored
      {pa, lit("p", false, {a}), 0},
      // the predicate number first, whatever the arguments
      {lit("p", true, {b}), lit("q", true, {a}), -1},
      {lit("q", true, {a}), lit("p", true, {b}), 1},
      // variables by number, before any term
      {lit("p", true, {X(1)}), lit("p", true, {X(2)}), -1},
      {lit("p", true, {X(2)}), lit("p", true, {X(1)}), 1},
      {lit("p", true, {X(7)}), pa, -1},
      {pa, lit("p", true, {X(7)}), 1},
      // terms by id, at the first position that differs
      {pa, lit("p", true, {b}), -1},
      {lit("p", true, {b}), pa, 1},
      {lit("s", true, {a, b}), lit("s", true, {a, a}), 1},
      {lit("s", true, {X(0), b}), lit("s", true, {X(0), X(5)}), 1},
      {lit("s", true, {b, a}), lit("s", true, {a, b}), 1},
      // an ordinary and a special variable of one number are two literals
      {lit("p", true, {X(3)}), lit("p", true, {S(3)}), -1},
      {lit("p", true, {S(3)}), lit("p", true, {X(3)}), 1},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.expected, TautologyDeletionISE::compare(k.l1, k.l2)) << *k.l1 << " vs " << *k.l2;
  }
}

TEST_F(TautologyDeletionISETest, SortGivesTheCompareOrderWhateverThePivots)
{
  std::vector<Literal*> positives;
  for (Literal* l : pool()) {
    if (l->isPositive()) {
      positives.push_back(l);
    }
  }
  for (int seed = 1; seed <= 40; seed++) {
    Random::setSeed(seed);
    std::vector<Literal*> lits = positives;
    // a random prefix in a random order, from two literals to all of them
    for (size_t i = lits.size(); i > 1; i--) {
      std::swap(lits[i - 1], lits[Random::getInteger(static_cast<int>(i))]);
    }
    lits.resize(2 + Random::getInteger(static_cast<int>(positives.size()) - 1));
    std::vector<Literal*> sorted = lits;
    TautologyDeletionISE::sort(sorted.data(), static_cast<int>(sorted.size()));
    for (size_t i = 1; i < sorted.size(); i++) {
      EXPECT_LT(TautologyDeletionISE::compare(sorted[i - 1], sorted[i]), 0) << "seed " << seed << " at " << i;
    }
    std::sort(lits.begin(), lits.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(lits, sorted) << "seed " << seed;
  }
}

TEST_F(TautologyDeletionISETest, RandomClausesAgainstTheNaiveTest)
{
  std::vector<Literal*> lits = pool();
  TautologyDeletionISE withEq(true);
  TautologyDeletionISE withoutEq(false);
  for (int seed = 1; seed <= 300; seed++) {
    Random::setSeed(seed);
    std::vector<Literal*> shuffled = lits;
    for (size_t i = shuffled.size(); i > 1; i--) {
      std::swap(shuffled[i - 1], shuffled[Random::getInteger(static_cast<int>(i))]);
    }
    // mostly short clauses, where a pair is neither sure nor rare
    unsigned n = static_cast<unsigned>(Random::getInteger(seed % 3 == 0 ? 60 : 10));
    Lib::Stack<Literal*> st;
    for (unsigned i = 0; i < n; i++) {
      st.push(shuffled[i]);
    }
    Clause* c = cls(st);
    for (TautologyDeletionISE* e : {&withEq, &withoutEq}) {
      bool flag = e == &withEq;
      Clause* expected = tautology(st, flag) ? nullptr : c;
      // the answer does not depend on the pivots drawn
      for (int run = 0; run < 3; run++) {
        EXPECT_EQ(expected, e->simplify(c)) << "seed " << seed << ", flag " << flag << ": " << printed(c);
      }
    }
  }
}

TEST_F(TautologyDeletionISETest, EachSortDrawsFromTheSharedRandomSequence)
{
  struct Case {
    const char* clause;
    bool eqFlag;
    int draws;
  } cases[] = {
      // one sort of two literals draws once
      {"p | q | ~r", true, 1},
      {"~p | r | ~q", true, 1},
      {"p | q | ~r | ~s", true, 2},
      // no sort: one literal of a polarity, or none
      {"p | ~q", true, 0},
      {"p | q | r", true, 0},
      {"~p | ~q", true, 0},
      {"$false", true, 0},
      // an equational tautology leaves before any sort
      {"p | q | X = X | ~r | ~s", true, 0},
      {"p | X = X | ~r", false, 1},
  };
  for (const Case& k : cases) {
    TautologyDeletionISE engine(k.eqFlag);
    Clause* c = cls(k.clause);
    Random::setSeed(11);
    engine.simplify(c);
    int next = Random::getInteger(INT_MAX);
    Random::setSeed(11);
    for (int i = 0; i < k.draws; i++) {
      Random::getInteger(INT_MAX);
    }
    EXPECT_EQ(Random::getInteger(INT_MAX), next) << k.clause;
  }
}

} // namespace
