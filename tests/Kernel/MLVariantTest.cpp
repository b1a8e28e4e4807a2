/*
 * Checks both forms of MLVariant::isVariant, the one taking a flag and the one taking candidate
 * lists, against fixed cases and a brute-force search over random clauses. The search pairs
 * literals while growing a Bijection, and listForm builds its candidate lists with the same
 * renaming helpers. Neither form is told the length of the base, so a test has to pass as many
 * base literals as the clause holds. The random test derives clauses that are variants or close to
 * it and demands that search, flag form and list form agree.
 */
#include "Kernel/MLVariant.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using LiteralList = Lib::List<Literal*>;

namespace {

// A one-to-one renaming being built: both directions.
struct Bijection {
  std::map<unsigned, unsigned> there;
  std::map<unsigned, unsigned> back;

  // emplace leaves an existing entry alone, so the comparison sees the older partner if there is
  // one. After pair(0, 4), pair(0, 5) fails on the first map and pair(1, 4) on the second. The
  // latter leaves 1 to 4 in there, so a Bijection has to be dropped once a pairing has failed.
  bool pair(unsigned x, unsigned y)
  {
    auto t = there.emplace(x, y);
    auto b = back.emplace(y, x);
    return t.first->second == y && b.first->second == x;
  }
};

bool renames(TermList s, TermList t, Bijection& r)
{
  if (s.isVar() || t.isVar()) {
    return s.isVar() && t.isVar() && r.pair(s.var(), t.var());
  }
  if (s.term()->functor() != t.term()->functor()) {
    return false;
  }
  for (unsigned i = 0; i < s.term()->arity(); i++) {
    if (!renames(*s.term()->nthArgument(i), *t.term()->nthArgument(i), r)) {
      return false;
    }
  }
  return true;
}

// Whether l becomes m under an extension of r (m's sides swapped if asked).
bool literalRenames(Literal* l, Literal* m, bool reversed, Bijection& r)
{
  // The arity of l serves for both literals, so callers compare headers first. With reversed set,
  // argument 0 of an equation meets argument 1 and the other way round.
  unsigned n = l->arity();
  for (unsigned i = 0; i < n; i++) {
    if (!renames(*l->nthArgument(i), *m->nthArgument(reversed ? n - 1 - i : i), r)) {
      return false;
    }
  }
  return true;
}

// Brute force: every pairing of base literals with distinct instance
// literals, under one bijective renaming. Copies of one literal in the
// clause count as one literal, as the clause's literal positions do.
bool oracleVariant(const std::vector<Literal*>& base, Clause* inst, bool complementary, unsigned i,
                   std::vector<bool>& used, const Bijection& r)
{
  if (i == base.size()) {
    return true;
  }
  for (unsigned j = 0; j < inst->length(); j++) {
    Literal* m = (*inst)[j];
    // Finds the first position holding the same literal pointer; later copies are passed over. In
    // a clause p, p, q the second p has j = 1 but first = 0, so a base with p twice finds only one
    // partner for it.
    unsigned first = 0;
    while ((*inst)[first] != m) {
      first++;
    }
    if (first != j || used[j] || !Literal::headersMatch(base[i], m, complementary)) {
      continue;
    }
    for (bool reversed : {false, true}) {
      if (reversed && !base[i]->isEquality()) {
        continue;
      }
      // Tried on a copy, because a failed attempt leaves pairs behind and the next orientation or
      // position must start from r alone.
      Bijection extended = r;
      if (!literalRenames(base[i], m, reversed, extended)) {
        continue;
      }
      used[j] = true;
      bool found = oracleVariant(base, inst, complementary, i + 1, used, extended);
      // Released before found is looked at, so that the position is free for the next choice.
      used[j] = false;
      if (found) {
        return true;
      }
    }
  }
  return false;
}

bool oracleVariant(const std::vector<Literal*>& base, Clause* inst, bool complementary)
{
  std::vector<bool> used(inst->length(), false);
  // With equal lengths, distinct partners for the whole base also use up the whole clause, so only
  // the base needs walking.
  return base.size() == inst->length() && oracleVariant(base, inst, complementary, 0, used, Bijection());
}

// The list form, with lists of the literals a renaming test accepts.
bool listForm(const std::vector<Literal*>& base, Clause* inst, bool complementary = false)
{
  std::vector<LiteralList*> alts;
  for (Literal* b : base) {
    LiteralList* l = nullptr;
    // Runs backwards because push adds at the front, which leaves the list in clause order. It
    // stays null if no literal is accepted.
    for (unsigned j = inst->length(); j-- > 0;) {
      Literal* m = (*inst)[j];
      // The swapped attempt needs its own empty map, as the first may have filled r1 in part
      // before failing.
      Bijection r1;
      Bijection r2;
      if (Literal::headersMatch(b, m, complementary) &&
          (literalRenames(b, m, false, r1) || (b->isEquality() && literalRenames(b, m, true, r2)))) {
        LiteralList::push(m, l);
      }
    }
    alts.push_back(l);
  }
  std::vector<const LiteralList*> constAlts(alts.begin(), alts.end());
  bool answer = MLVariant::isVariant(base.data(), inst, constAlts.data());
  for (LiteralList* l : alts) {
    LiteralList::destroy(l);
  }
  return answer;
}

class MLVariantTest : public TestSupport::FreshSignature {
protected:
  static Literal* lit(const char* name, bool pos, std::initializer_list<TermList> args)
  {
    return Literal::create(pred(name, static_cast<unsigned>(args.size())), pos, args);
  }
  static Literal* eq(TermList l, TermList r) { return Literal::createEquality(true, l, r, 0); }
  static Clause* clause(const std::vector<Literal*>& lits) { return TestSupport::RandomTerms::clause(lits); }
};

TEST_F(MLVariantTest, EdgeCases)
{
  TermList a = c("a");
  TermList b = c("b");
  struct Case {
    const char* name;
    std::vector<Literal*> base;
    std::vector<Literal*> instance;
    bool expected;
  };
  // In the row with the shared variable, p pairs X1 with X5 while q would need X1 with X4. In the
  // last row the second p of the base has no partner left, since the clause holds p once.
  Case cases[] = {
      {"equality of two variables", {eq(X(0), X(1))}, {eq(X(5), X(6))}, true},
      {"shared variable renamed twice", {lit("p", true, {X(0), X(1)}), lit("q", true, {X(1)})},
       {lit("p", true, {X(4), X(5)}), lit("q", true, {X(4)})}, false},
      {"two variables onto one", {lit("p", true, {X(0)}), lit("q", true, {X(1)})},
       {lit("p", true, {X(4)}), lit("q", true, {X(4)})}, false},
      {"one variable onto two", {lit("p", true, {X(0)}), lit("q", true, {X(0)})},
       {lit("p", true, {X(4)}), lit("q", true, {X(5)})}, false},
      {"ground, other order", {lit("q", true, {b}), lit("p", true, {a})}, {lit("p", true, {a}), lit("q", true, {b})}, true},
      {"only the swapped row", {eq(X(0), f1("f", X(1)))}, {eq(f1("f", X(7)), X(6))}, true},
      {"repeated base literal", {lit("p", true, {X(0)}), lit("p", true, {X(0)})},
       {lit("p", true, {X(3)}), lit("q", true, {X(3)})}, false},
  };
  for (const Case& c : cases) {
    Clause* inst = clause(c.instance);
    EXPECT_EQ(c.expected, listForm(c.base, inst)) << c.name;
    EXPECT_EQ(c.expected, MLVariant::isVariant(c.base.data(), inst, false)) << c.name;
  }
  // the swapped equality gives exactly one row: the variables are renamed
  // X0 to X6 and X1 to X7
  std::vector<Literal*> base = {eq(X(0), f1("f", X(1))), lit("p", true, {X(0), X(1)})};
  EXPECT_TRUE(MLVariant::isVariant(base.data(), clause({eq(f1("f", X(7)), X(6)), lit("p", true, {X(6), X(7)})}), false));
  EXPECT_FALSE(MLVariant::isVariant(base.data(), clause({eq(f1("f", X(7)), X(6)), lit("p", true, {X(7), X(6)})}), false));
}

TEST_F(MLVariantTest, ComplementaryFlag)
{
  std::vector<Literal*> base = {lit("p", true, {X(0)}), lit("q", false, {X(0)})};
  Clause* inst = clause({lit("p", false, {X(3)}), lit("q", true, {X(3)})});
  EXPECT_TRUE(MLVariant::isVariant(base.data(), inst, true));
  EXPECT_FALSE(MLVariant::isVariant(base.data(), inst, false));
}

TEST_F(MLVariantTest, EmptyListFailsAndEmptyClausesAreVariants)
{
  std::vector<Literal*> base = {lit("p", true, {X(0)}), lit("q", true, {X(0)})};
  Clause* inst = clause({lit("p", true, {X(3)}), lit("r", true, {X(3)})});
  EXPECT_FALSE(listForm(base, inst));
  EXPECT_FALSE(MLVariant::isVariant(base.data(), inst, false));

  Clause* empty = clause({});
  EXPECT_TRUE(MLVariant::isVariant(nullptr, empty, false));
  EXPECT_TRUE(MLVariant::isVariant(nullptr, empty, true));
  EXPECT_TRUE(MLVariant::isVariant(nullptr, empty, static_cast<const LiteralList* const*>(nullptr)));
}

class MLVariantOracle : public TestSupport::FreshSignature {};

TEST_F(MLVariantOracle, BothFormsAgreeWithASearchOverPairings)
{
  TestSupport::RandomTerms gen(31);
  gen.shape().variablesPerSort = 3;
  gen.shape().equalityPercent = 40;
  unsigned answers[2] = {};
  for (unsigned round = 0; round < 20000; round++) {
    unsigned n = 1 + gen.pick(4);
    std::vector<Literal*> base = gen.literals(n, 1);
    bool complementary = gen.pick(4) == 0;
    // a permutation of the variables within each sort, moved to other numbers
    std::vector<unsigned> perm[2];
    for (unsigned s = 0; s < 2; s++) {
      for (unsigned k = 0; k < gen.shape().variablesPerSort; k++) {
        // Even numbers belong to sort 0 and odd ones to sort 1. With three variables per sort the
        // targets are 10, 12, 14 and 11, 13, 15, apart from the base's X0 to X5 and still of the
        // right sort.
        perm[s].push_back(2 * (k + 5) + s);
      }
      std::shuffle(perm[s].begin(), perm[s].end(), gen.rng());
    }
    Substitution sub;
    for (unsigned v = 0; v < 2 * gen.shape().variablesPerSort; v++) {
      sub.bind(static_cast<int>(v), TermList(perm[v % 2][v / 2], false));
    }
    // one in three: collapse two variables of a sort into one
    if (gen.pick(3) == 0) {
      unsigned s = gen.pick(2);
      // Variable s takes the image of variable s + 2: for s = 1, X1 and X3 both end at perm[1][1].
      // The clause can still be a variant if the base holds only one of them, so the expected
      // answer comes from the oracle and not from this branch.
      sub.rebind(static_cast<int>(s), TermList(perm[s][1], false));
    }
    std::vector<Literal*> inst;
    for (Literal* b : base) {
      Literal* l = b->apply(sub);
      if (complementary) {
        l = Literal::complementaryLiteral(l);
      }
      if (l->isEquality() && gen.pick(2)) {
        l = Literal::createEquality(l->polarity(), *l->nthArgument(1), *l->nthArgument(0),
                                    SortHelper::getEqualityArgumentSort(l));
      }
      inst.push_back(l);
    }
    // one in six: one literal replaced
    if (gen.pick(6) == 0) {
      inst[gen.pick(n)] = gen.literal(1);
    }
    std::shuffle(inst.begin(), inst.end(), gen.rng());
    Clause* c = TestSupport::RandomTerms::clause(inst);
    bool expected = oracleVariant(base, c, complementary);
    ASSERT_EQ(expected, MLVariant::isVariant(base.data(), c, complementary)) << "round " << round << " " << c->toString();
    ASSERT_EQ(expected, listForm(base, c, complementary)) << "round " << round << " " << c->toString();
    answers[expected]++;
  }
  EXPECT_GT(answers[0], 3000u);
  EXPECT_GT(answers[1], 3000u);
}

} // namespace
