// The properties every simplification ordering must have, and agreement with
// the plainly recursive textbook orderings, over seeded random terms: KBO
// under default, random and file weights, LPO, and the ordering for
// effectively propositional problems on constants.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Kernel/KBO.hpp"
#include "Kernel/KBOForEPR.hpp"
#include "Kernel/LPO.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Substitution.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TextbookOrderings.hpp"

using namespace Kernel;
using Result = Ordering::Result;

namespace {

// Random terms draw their variables from X0 to X3, and the substitutions built here bind exactly
// these, so no variable of a random term is left unbound.
constexpr unsigned VARIABLES = 4;

// Gives each test a signature with four function symbols for each arity from 0 to 3, a seeded
// source of terms and literals over them, and the property check that the KBO and LPO tests share.
// The tests build their orderings in their own bodies, so the symbols from SetUp are already
// declared by then.
class OrderingProperties : public TestSupport::FreshSignature {
protected:
  void SetUp() override
  {
    FreshSignature::SetUp();
    for (unsigned k = 0; k < 4; k++) {
      std::string n = std::to_string(k);
      syms[0].push_back(fun(("c" + n).c_str(), 0));
      syms[1].push_back(fun(("f" + n).c_str(), 1));
      syms[2].push_back(fun(("g" + n).c_str(), 2));
      syms[3].push_back(fun(("h" + n).c_str(), 3));
    }
    preds = {pred("p", 1), pred("q", 2), pred("r", 0)};
  }

  // A random term of at most the depth; no variables when ground.
  TermList term(unsigned depth, bool ground = false)
  {
    // One draw decides both questions. Above depth 0, k = 0 gives a variable, 1 and 2 a constant
    // and the other five values a compound term; at depth 0 those five give constants too. For a
    // ground term, k = 0 falls through to a constant.
    unsigned k = rng() % 8;
    if (depth == 0 || k < 3) {
      if (!ground && k == 0) {
        return X(rng() % VARIABLES);
      }
      return TermList(Term::createConstant(syms[0][rng() % 4]));
    }
    // The arity runs from 1 to 3, so it fits args and picks the list in syms that holds symbols of
    // that arity.
    unsigned arity = 1 + rng() % 3;
    TermList args[3];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(depth - 1, ground);
    }
    return TermList(Term::create(syms[arity][rng() % 4], arity, args));
  }

  Literal* literal()
  {
    bool positive = rng() % 2;
    switch (rng() % 4) {
    case 0:
      return Literal::createEquality(positive, term(2), term(2), Sorts::SRT_DEFAULT);
    case 1:
      return Literal::create1(preds[0], positive, term(2));
    case 2:
      return Literal::create2(preds[1], positive, term(2), term(2));
    default:
      return Literal::create(preds[2], 0, positive, false, nullptr);
    }
  }

  // Replaces the variables of t by random terms, which may hold variables themselves, so the
  // result need not be ground. A bare variable has no Term to apply the substitution to and is
  // looked up directly.
  TermList instance(TermList t)
  {
    Substitution s;
    for (unsigned v = 0; v < VARIABLES; v++) {
      s.bind(static_cast<int>(v), term(2));
    }
    return t.isVar() ? s.apply(t.var()) : TermList(t.term()->apply(s));
  }

  static bool strict(Result r) { return r == Ordering::GREATER || r == Ordering::LESS; }

  // Collects the arguments at every depth but not t itself, and keeps repeats: g0(c0,f0(c0)) gives
  // c0, f0(c0), c0. The walk is a std::function so that the lambda can call itself.
  static std::vector<TermList> properSubterms(TermList t)
  {
    std::vector<TermList> out;
    std::function<void(TermList)> walk = [&](TermList u) {
      if (u.isTerm()) {
        for (unsigned i = 0; i < u.term()->arity(); i++) {
          out.push_back(*u.term()->nthArgument(i));
          walk(*u.term()->nthArgument(i));
        }
      }
    };
    walk(t);
    return out;
  }

  // Every property of a simplification ordering over random terms; with an
  // oracle, also agreement with it on every pair.
  void checkProperties(const Ordering& ord, std::function<Result(TermList, TermList)> oracle)
  {
    const unsigned N = 20000;
    unsigned greaterPairs = 0;
    for (unsigned i = 0; i < N; i++) {
      TermList s = term(3);
      // Every third t is an instance of s, which brings in pairs of related shape that two
      // independent draws would seldom give.
      TermList t = i % 3 == 0 ? instance(s) : term(3);
      Result r = ord.compare(s, t);
      ASSERT_EQ(ord.compare(s, s), Ordering::EQUAL);
      // EQUAL is reserved for the same term; two different variables, say, must not be reported as
      // EQUAL.
      ASSERT_EQ(r == Ordering::EQUAL, s == t) << s.toString() << " " << t.toString();
      ASSERT_EQ(Ordering::reverse(r), ord.compare(t, s)) << s.toString() << " vs " << t.toString();
      if (oracle) {
        ASSERT_EQ(oracle(s, t), r) << s.toString() << " vs " << t.toString();
      }
      for (TermList u : properSubterms(s)) {
        ASSERT_EQ(Ordering::GREATER, ord.compare(s, u)) << s.toString() << " over " << u.toString();
      }
      // Incomparable pairs are left out, since an instance of such a pair may well become
      // comparable. The others are turned so that big is the greater, and the checks below need
      // only one direction.
      if (r == Ordering::GREATER || r == Ordering::LESS) {
        greaterPairs++;
        TermList big = r == Ordering::GREATER ? s : t;
        TermList small = r == Ordering::GREATER ? t : s;
        Substitution sub;
        for (unsigned v = 0; v < VARIABLES; v++) {
          sub.bind(static_cast<int>(v), term(2));
        }
        auto apply = [&](TermList x) { return x.isVar() ? sub.apply(x.var()) : TermList(x.term()->apply(sub)); };
        // Stability under substitution: the same bindings applied to both sides must keep the
        // order.
        ASSERT_EQ(Ordering::GREATER, ord.compare(apply(big), apply(small)))
            << big.toString() << " over " << small.toString();
        // Monotonicity: putting big and small in the same place under one symbol, with the same u
        // beside them, must keep the order. It is tried in the second argument of g0 and in the
        // first of h1.
        TermList u = term(2);
        TermList ctxBig(Term::create2(syms[2][0], u, big));
        TermList ctxSmall(Term::create2(syms[2][0], u, small));
        ASSERT_EQ(Ordering::GREATER, ord.compare(ctxBig, ctxSmall));
        TermList a[3] = {big, u, u};
        TermList b[3] = {small, u, u};
        ASSERT_EQ(Ordering::GREATER,
                  ord.compare(TermList(Term::create(syms[3][1], 3, a)), TermList(Term::create(syms[3][1], 3, b))));
      }
      TermList g1 = term(3, true);
      TermList g2 = term(3, true);
      // Without variables the ordering must be total, so two different ground terms may not be
      // INCOMPARABLE.
      if (g1 != g2) {
        ASSERT_TRUE(strict(ord.compare(g1, g2))) << g1.toString() << " vs " << g2.toString();
      }
    }
    // Guards against an empty success: the checks inside the branch count for little unless more
    // than 2000 of the 20000 pairs were ordered.
    EXPECT_GT(greaterPairs, N / 10);

    // transitivity over small terms, where chains are frequent
    unsigned chains = 0;
    for (unsigned i = 0; i < N; i++) {
      TermList s = term(2), t = term(2), u = term(2);
      if (ord.compare(s, t) == Ordering::GREATER && ord.compare(t, u) == Ordering::GREATER) {
        chains++;
        ASSERT_EQ(Ordering::GREATER, ord.compare(s, u)) << s.toString() << " " << t.toString() << " " << u.toString();
      }
    }
    EXPECT_GT(chains, 100u);
  }

  // The seed is fixed, and googletest makes a new fixture object for each test, so each test
  // starts the same sequence afresh, whichever tests ran before it.
  std::mt19937 rng{20261226};
  // The index is the arity: syms[0] holds c0 to c3, syms[3] holds h0 to h3.
  std::vector<unsigned> syms[4];
  std::vector<unsigned> preds;
};

TEST_F(OrderingProperties, KBOWithDefaultWeights)
{
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  TestSupport::TextbookKBO oracle(kbo);
  checkProperties(kbo, [&](TermList s, TermList t) { return oracle.compare(s, t); });
}

TEST_F(OrderingProperties, KBOWithRandomWeights)
{
  // Must come before the KBO is built, because the constructor is handed the options.
  setOption("function_weights", "random", "");
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  EXPECT_GT(kbo.weightMap().specialWeights.variableWeight, 0u);
  // The oracle is built from kbo, so the two can be held to the same weights and precedence, and
  // the comparison method is what the check sets side by side.
  TestSupport::TextbookKBO oracle(kbo);
  checkProperties(kbo, [&](TermList s, TermList t) { return oracle.compare(s, t); });
}

TEST_F(OrderingProperties, KBOWithFileWeights)
{
  std::string name;
  int fd = TestSupport::makeScratchFile("kboweights", name);
  ASSERT_GE(fd, 0);
  std::string text = "$var 3\n$introduced 5\n$int 3\n$rat 4\n$real 5\n";
  for (unsigned a = 0; a < 4; a++) {
    for (unsigned k = 0; k < 4; k++) {
      // KBO needs constants at least as heavy as a variable, so they get 3 to 9 against the
      // variable weight 3. A unary symbol of weight 0 is allowed only under a condition on the
      // precedence, so these get 1 to 9. Binary and ternary symbols may weigh 0. A line reads like
      // "f2 1 7": name, arity, weight.
      unsigned w = a == 0 ? 3 + rng() % 7 : a == 1 ? 1 + rng() % 9 : rng() % 10;
      text += std::string(a == 0 ? "c" : a == 1 ? "f" : a == 2 ? "g" : "h") + std::to_string(k) + " " +
              std::to_string(a) + " " + std::to_string(w) + "\n";
    }
  }
  ASSERT_EQ(ssize_t(text.size()), write(fd, text.data(), text.size()));
  close(fd);
  setOption("function_weights", name.c_str(), "");
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  // The 3 is the $var line of the text, which shows that the file was read.
  EXPECT_EQ(3u, kbo.weightMap().specialWeights.variableWeight);
  TestSupport::TextbookKBO oracle(kbo);
  checkProperties(kbo, [&](TermList s, TermList t) { return oracle.compare(s, t); });
  unlink(name.c_str());
}

TEST_F(OrderingProperties, LPO)
{
  Problem prb(nullptr);
  LPO lpo(prb, *Lib::env.options);
  TestSupport::TextbookLPO oracle(lpo);
  checkProperties(lpo, [&](TermList s, TermList t) { return oracle.compare(s, t); });
}

TEST_F(OrderingProperties, KBOForEPROnConstants)
{
  Problem prb(nullptr);
  KBOForEPR epr(prb, *Lib::env.options);
  // Four constants and three variables make seven words, few enough to try all 343 triples instead
  // of drawing at random.
  std::vector<TermList> words;
  for (unsigned c : syms[0]) {
    words.push_back(TermList(Term::createConstant(c)));
  }
  for (unsigned v = 0; v < 3; v++) {
    words.push_back(X(v));
  }
  for (TermList s : words) {
    for (TermList t : words) {
      Result r = epr.compare(s, t);
      EXPECT_EQ(r == Ordering::EQUAL, s == t);
      EXPECT_EQ(Ordering::reverse(r), epr.compare(t, s));
      for (TermList u : words) {
        if (r == Ordering::GREATER && epr.compare(t, u) == Ordering::GREATER) {
          EXPECT_EQ(Ordering::GREATER, epr.compare(s, u));
        }
      }
    }
  }
}

// ---- literals and equalities over random pairs

// The multiset extension of the term comparison, searched plainly.
Result multisetCompare(const Ordering& ord, TermList s1, TermList s2, TermList t1, TermList t2)
{
  std::vector<TermList> m = {s1, s2}, n = {t1, t2};
  // Cancels sides that occur in both, one for one: {a, b} against {b, b} leaves {a} against {b}.
  // The break is needed because j no longer fits after the erase. Stepping i back may wrap from 0
  // to the largest size_t, and the loop's i++ brings it to 0 again.
  for (size_t i = 0; i < m.size(); i++) {
    for (size_t j = 0; j < n.size(); j++) {
      if (m[i] == n[j]) {
        m.erase(m.begin() + long(i));
        n.erase(n.begin() + long(j));
        i--;
        break;
      }
    }
  }
  if (m.empty() && n.empty()) {
    return Ordering::EQUAL;
  }
  // Tells whether each element left in b lies below some element of a. Both lists start with two
  // elements and lose them in pairs, so at the calls below each holds one or two.
  auto dominates = [&](const std::vector<TermList>& a, const std::vector<TermList>& b) {
    if (a.empty()) {
      return false;
    }
    for (TermList y : b) {
      bool covered = false;
      for (TermList x : a) {
        covered = covered || ord.compare(x, y) == Ordering::GREATER;
      }
      if (!covered) {
        return false;
      }
    }
    return true;
  };
  if (dominates(m, n)) {
    return Ordering::GREATER;
  }
  if (dominates(n, m)) {
    return Ordering::LESS;
  }
  return Ordering::INCOMPARABLE;
}

// Passes term comparisons to another ordering and counts them.
class CountingOrdering : public Ordering {
public:
  // Keeps only a reference, so inner must outlive this object.
  explicit CountingOrdering(const Ordering& inner) : _inner(inner) {}
  Result compare(Literal* l1, Literal* l2) const override { return _inner.compare(l1, l2); }
  Result compare(TermList t1, TermList t2) const override
  {
    calls++;
    return _inner.compare(t1, t2);
  }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const override { return _inner.compareFunctors(f1, f2); }
  // Mutable because compare is const. Only term comparisons add to it; literal comparisons are
  // passed on uncounted.
  mutable unsigned calls = 0;

private:
  const Ordering& _inner;
};

TEST_F(OrderingProperties, EqualityComparisonIsTheMultisetExtension)
{
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  CountingOrdering counting(kbo);
  unsigned shared = 0;
  for (unsigned i = 0; i < 20000; i++) {
    TermList a = term(2), b = term(2), c = i % 4 == 0 ? a : term(2), d = term(2);
    Literal* l1 = Literal::createEquality(rng() % 2, a, b, Sorts::SRT_DEFAULT);
    Literal* l2 = Literal::createEquality(rng() % 2, c, d, Sorts::SRT_DEFAULT);
    // The sides are read back from the literals, so the checks below go by the arguments as
    // stored, whatever order they were given in.
    TermList s1 = *l1->nthArgument(0), s2 = *l1->nthArgument(1);
    TermList t1 = *l2->nthArgument(0), t2 = *l2->nthArgument(1);
    counting.calls = 0;
    // compareEqualities is not overridden, so the inherited method runs and its term comparisons
    // come through the counting compare.
    Result r = counting.compareEqualities(l1, l2);
    ASSERT_EQ(multisetCompare(kbo, s1, s2, t1, t2), r)
        << l1->toString() << " vs " << l2->toString();
    // Two sides against two sides make four pairs, so no pair needs a second comparison.
    ASSERT_LE(counting.calls, 4u);
    if (s1 == t1 || s1 == t2 || s2 == t1 || s2 == t2) {
      shared++;
      // With a common side the other two decide alone: a = b against a = c comes down to b against
      // c, one call.
      ASSERT_EQ(1u, counting.calls) << l1->toString() << " vs " << l2->toString();
    }
  }
  EXPECT_GT(shared, 1000u);
}

TEST_F(OrderingProperties, LiteralComparisonIsAStrictOrder)
{
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  unsigned chains = 0;
  for (unsigned i = 0; i < 20000; i++) {
    Literal* l1 = literal();
    // Two random literals are seldom complementary, so every fifth pair is made so on purpose to
    // reach the polarity check below.
    Literal* l2 = i % 5 == 0 ? Literal::complementaryLiteral(l1) : literal();
    Literal* l3 = literal();
    Result r = kbo.compare(l1, l2);
    ASSERT_EQ(Ordering::reverse(r), kbo.compare(l2, l1)) << l1->toString() << " vs " << l2->toString();
    ASSERT_EQ(r == Ordering::EQUAL, l1 == l2);
    if (l2 == Literal::complementaryLiteral(l1)) {
      // Between a literal and its complement, the positive one must be the greater.
      ASSERT_EQ(l1->isPositive() ? Ordering::GREATER : Ordering::LESS, r) << l1->toString();
    }
    if (r == Ordering::GREATER && kbo.compare(l2, l3) == Ordering::GREATER) {
      chains++;
      ASSERT_EQ(Ordering::GREATER, kbo.compare(l1, l3))
          << l1->toString() << " " << l2->toString() << " " << l3->toString();
    }
  }
  EXPECT_GT(chains, 100u);
}

// Over the shared generator's two sorts: KBO and LPO agree with the
// textbook versions, and literals of every kind form a strict order.
class TwoSortedOrderingProperties : public TestSupport::FreshSignature {};

TEST_F(TwoSortedOrderingProperties, AgreeWithTheTextbookAndOrderLiterals)
{
  TestSupport::RandomTerms gen(7);
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  LPO lpo(prb, *Lib::env.options);
  TestSupport::TextbookKBO textbookKbo(kbo);
  TestSupport::TextbookLPO textbookLpo(lpo);
  for (unsigned i = 0; i < 20000; i++) {
    // One sort is drawn for both terms, so that the pair compared is well sorted.
    unsigned sort = gen.pick(2);
    TermList s = gen.term(sort, 3);
    TermList t = gen.term(sort, 3);
    ASSERT_EQ(textbookKbo.compare(s, t), kbo.compare(s, t)) << s.toString() << " vs " << t.toString();
    ASSERT_EQ(textbookLpo.compare(s, t), lpo.compare(s, t)) << s.toString() << " vs " << t.toString();
    Literal* l1 = gen.literal(2);
    Literal* l2 = gen.literal(2);
    Literal* l3 = gen.literal(2);
    // Both orderings are run through their common base on the same three literals, so a failure in
    // one cannot be put down to other input.
    const PrecedenceOrdering* both[] = {&kbo, &lpo};
    for (const PrecedenceOrdering* ord : both) {
      Result r = ord->compare(l1, l2);
      ASSERT_EQ(Ordering::reverse(r), ord->compare(l2, l1)) << l1->toString() << " vs " << l2->toString();
      if (r == Ordering::GREATER && ord->compare(l2, l3) == Ordering::GREATER) {
        ASSERT_EQ(Ordering::GREATER, ord->compare(l1, l3))
            << l1->toString() << " " << l2->toString() << " " << l3->toString();
      }
    }
  }
}

} // namespace
