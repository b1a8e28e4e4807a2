/*
 * Checks the matching and variant tests of MatchingUtils, first on fixed terms and literals and
 * then on random literals against RobSubstitution. Matching binds only variables of the base,
 * while a variant needs a renaming that works in both directions. The argument-level functions
 * follow one given order of arguments; the literal-level ones also deal with polarity, with the
 * sort of an equation and with its swapped sides. In the random tests partner derives a second
 * literal from the first, so that positive answers are frequent.
 */
#include "Kernel/MatchingUtils.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;

namespace {

class MatchingUtilsTest : public TestSupport::FreshSignature {
protected:
  static TermList a() { return c("a"); }
  static TermList b() { return c("b"); }
  // A helper named c would hide the inherited c(name) that these three functions call.
  static TermList cc() { return c("c"); }
  static TermList f(TermList x) { return f1("f", x); }
  static TermList g(TermList x) { return f1("g", x); }
  static Literal* p(bool pos, std::initializer_list<TermList> args)
  {
    return Literal::create(pred("p", static_cast<unsigned>(args.size())), pos, args);
  }
  // The sort is passed explicitly because it can't be read off the sides when both are variables.
  static Literal* eq(TermList l, TermList r, bool pos = true) { return Literal::createEquality(pos, l, r, 0); }
};

// A binder that records what it is handed, in order.
struct RecordingBinder {
  // Accepts whatever it is given and never compares with an earlier binding, so a repeated
  // variable shows up once for each occurrence.
  std::vector<std::pair<unsigned, TermList>> ordinary;
  std::vector<std::pair<unsigned, TermList>> special;
  bool bind(unsigned v, TermList t)
  {
    ordinary.emplace_back(v, t);
    return true;
  }
  bool bindSpecialVar(unsigned v, TermList t)
  {
    special.emplace_back(v, t);
    return true;
  }
};

TEST_F(MatchingUtilsTest, ArgumentMatchingEdgeCases)
{
  struct Case {
    const char* name;
    Literal* base;
    Literal* instance;
    bool expected;
  };
  // In the clash row X0 is bound to g(X1) by the first argument, so the second would have to be
  // f(g(X1)) and not f(g(X2)). In the last row X0 would need both X1 and X2; these belong to the
  // instance and count as distinct constants.
  Case cases[] = {
      {"repeated variable, different terms", p(true, {X(0), X(0)}), p(true, {a(), b()}), false},
      {"repeated variable, same term", p(true, {X(0), X(0)}), p(true, {a(), a()}), true},
      {"variable onto an instance variable", p(true, {X(0)}), p(true, {X(1)}), true},
      {"constant onto an instance variable", p(true, {a()}), p(true, {X(1)}), false},
      {"variable and a term holding it", p(true, {X(0), f(X(0))}), p(true, {g(X(1)), f(g(X(1)))}), true},
      {"term holding a variable, clash inside", p(true, {X(0), f(X(0))}), p(true, {g(X(1)), f(g(X(2)))}), false},
      {"ground base, other ground term", p(true, {f(a())}), p(true, {f(b())}), false},
      {"heavier base", p(true, {f(f(X(0)))}), p(true, {f(a())}), false},
      {"instance variable is never bound", p(true, {X(0), X(0)}), p(true, {X(1), X(2)}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, MatchingUtils::matchArgs(c.base, c.instance)) << c.name;
  }
}

TEST_F(MatchingUtilsTest, BindingsBeforeAFailureStayInTheBinder)
{
  MatchingUtils::MapBinder binder;
  // X0 is bound to b before the second argument fails on a against c, and the failure does not
  // undo it. A caller that reuses a binder after a failed match has to reset it first.
  EXPECT_FALSE(MatchingUtils::matchArgs(p(true, {X(0), a()}), p(true, {b(), cc()}), binder));
  // X0 is still bound to b: another term is refused, b is accepted
  EXPECT_FALSE(binder.bind(0, a()));
  EXPECT_TRUE(binder.bind(0, b()));
  binder.reset();
  EXPECT_TRUE(binder.bind(0, a()));
}

TEST_F(MatchingUtilsTest, EveryOccurrenceReachesTheBinderAndSpecialVariablesTheirCallback)
{
  RecordingBinder rec;
  Term* base = Term::create(fun("h", 3), {X(0), f(S(1)), X(0)});
  Term* inst = Term::create(fun("h", 3), {a(), f(b()), cc()});
  // Succeeds although X0 meets a and then c: keeping bindings consistent is the binder's task, and
  // this one refuses nothing. The special variable goes to its own callback even when it is nested
  // inside f.
  EXPECT_TRUE(MatchingUtils::matchArgs(base, inst, rec));
  ASSERT_EQ(2u, rec.ordinary.size());
  EXPECT_EQ(a(), rec.ordinary[0].second);
  EXPECT_EQ(cc(), rec.ordinary[1].second);
  ASSERT_EQ(1u, rec.special.size());
  EXPECT_EQ(1u, rec.special[0].first);
  EXPECT_EQ(b(), rec.special[0].second);
}

TEST_F(MatchingUtilsTest, SwappedMatchingOfEqualities)
{
  // Term numbers decide which side of an equation is stored first, so the
  // terms are made in a fixed order: the instance's, b before f(a), then the
  // base's.
  TermList b0 = b();
  TermList fa = f(a());
  Literal* instance = eq(fa, b0);
  TermList fx1 = f(X(1));
  EXPECT_TRUE(MatchingUtils::matchReversedArgs(eq(X(0), fx1), instance));
  // X0 would have to be both a and b, so swapping the sides does not help.
  EXPECT_FALSE(MatchingUtils::matchReversedArgs(eq(X(0), X(0)), eq(a(), b())));
  EXPECT_TRUE(MatchingUtils::matchReversedArgs(eq(X(0), X(0)), eq(a(), a())));
}

TEST_F(MatchingUtilsTest, VariantArgumentLists)
{
  Term* pxy = p(true, {X(0), X(1)});
  struct Case {
    const char* name;
    Term* t1;
    Term* t2;
    bool expected;
  };
  // The two sides have separate variables even where the numbers agree. In the deeper renaming X0
  // goes to X3 and X1 to X0, which is no conflict. Both rows with a repeated variable fail,
  // because the renaming must be one-to-one in each direction.
  Case cases[] = {
      {"variables swapped", pxy, p(true, {X(1), X(0)}), true},
      {"two onto one", pxy, p(true, {X(2), X(2)}), false},
      {"one onto two", p(true, {X(0), X(0)}), p(true, {X(1), X(2)}), false},
      {"variable against constant", p(true, {f(X(0))}), p(true, {f(a())}), false},
      {"itself", pxy, pxy, true},
      {"ground, different", p(true, {a()}), p(true, {b()}), false},
      {"deeper renaming", p(true, {f(X(0)), X(1)}), p(true, {f(X(3)), X(0)}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, MatchingUtils::haveVariantArgs(c.t1, c.t2)) << c.name;
  }
  // Compared with itself in swapped order, X0 = X1 renames X0 to X1 and X1 to X0. The next
  // equation fails, as f(a) would meet a variable.
  EXPECT_TRUE(MatchingUtils::haveReversedVariantArgs(eq(X(0), X(1)), eq(X(0), X(1))));
  EXPECT_FALSE(MatchingUtils::haveReversedVariantArgs(eq(f(a()), X(0)), eq(f(a()), X(0))));
}

TEST_F(MatchingUtilsTest, LiteralVariants)
{
  EXPECT_TRUE(MatchingUtils::isVariant(eq(X(0), f(X(1))), eq(f(X(2)), X(3)), false));
  EXPECT_TRUE(MatchingUtils::isVariant(p(true, {X(0)}), p(false, {X(1)}), true));
  EXPECT_FALSE(MatchingUtils::isVariant(p(true, {X(0)}), p(false, {X(1)}), false));
  Literal* l = p(true, {X(0), f(X(1))});
  EXPECT_TRUE(MatchingUtils::isVariant(l, l, false));
  // Being the same literal is not enough under the flag, which asks for opposite polarity.
  EXPECT_FALSE(MatchingUtils::isVariant(l, l, true));
  Literal* prop = Literal::create(pred("q", 0), true, {});
  EXPECT_TRUE(MatchingUtils::isVariant(prop, prop, false));
  EXPECT_TRUE(MatchingUtils::isVariant(prop, Literal::create(pred("q", 0), false, {}), true));
  // equalities between variables of two sorts
  unsigned s2 = Lib::env.sorts->addSort("s2", false);
  // The arguments alone would pass as variants; only the sort of the equation tells the two
  // literals apart.
  EXPECT_FALSE(MatchingUtils::isVariant(Literal::createEquality(true, X(0), X(1), 0),
                                        Literal::createEquality(true, X(0), X(1), s2), false));
}

TEST_F(MatchingUtilsTest, LiteralMatching)
{
  Literal* q = Literal::create(pred("q", 0), true, {});
  Literal* nq = Literal::create(pred("q", 0), false, {});
  struct Case {
    const char* name;
    Literal* base;
    Literal* instance;
    bool complementary;
    bool expected;
  };
  // Equations may match in either order: X0 = a goes onto a = b by pairing a with a and X0 with b.
  // Against b = c neither order works, since a equals neither side. For f(X0) = X1 onto X2 = f(b),
  // the swap binds X0 to b and X1 to the instance's X2.
  Case cases[] = {
      {"complement wanted", p(true, {X(0)}), p(false, {a()}), true, true},
      {"complement not wanted", p(true, {X(0)}), p(false, {a()}), false, false},
      {"repeated variable, different terms", p(true, {X(0), X(0)}), p(true, {a(), b()}), false, false},
      {"repeated variable, same term", p(true, {X(0), X(0)}), p(true, {a(), a()}), false, true},
      {"instance variable as a term", p(true, {X(0)}), p(true, {X(1)}), false, true},
      {"constant onto variable", p(true, {a()}), p(true, {X(1)}), false, false},
      {"equality through the swapped order", eq(X(0), a()), eq(a(), b()), false, true},
      {"equality in neither order", eq(X(0), a()), eq(b(), cc()), false, false},
      {"variables on both sides swapped", eq(f(X(0)), X(1)), eq(X(2), f(b())), false, true},
      {"X = X against two constants", eq(X(0), X(0)), eq(a(), b()), false, false},
      {"propositional, complement", q, nq, true, true},
      {"propositional, same polarity", q, nq, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, MatchingUtils::match(c.base, c.instance, c.complementary)) << c.name;
  }
  unsigned s2 = Lib::env.sorts->addSort("s2", false);
  EXPECT_FALSE(MatchingUtils::match(Literal::createEquality(true, X(0), X(1), 0),
                                    Literal::createEquality(true, X(2), X(3), s2), false));
}

// ---------------------------------------------------------------- against RobSubstitution

// Whether RobSubstitution finds a match of base onto instance (equalities in
// both pairings).
bool robMatches(Literal* base, Literal* instance, bool complementary)
{
  if (!Literal::headersMatch(base, instance, complementary)) {
    return false;
  }
  // The indices 0 and 1 keep the variables of base and instance apart, so an X0 in both is not
  // taken for the same variable.
  RobSubstitution s;
  return s.matches(base, 0, instance, 1, complementary).hasNext();
}

class MatchingOracle : public TestSupport::FreshSignature {
protected:
  // Either a random literal or an instance (or renaming) of l.
  Literal* partner(TestSupport::RandomTerms& gen, Literal* l, bool renameOnly)
  {
    if (gen.pick(3) == 0) {
      return gen.literal(2);
    }
    Substitution sub;
    for (unsigned v = 0; v < 2 * gen.shape().variablesPerSort; v++) {
      // For a renaming, each variable moves on to the next of its sort and the last wraps round to
      // the first. With three per sort, X4 gives 2 * ((2 + 1) % 3) + 0 = 0. As a cyclic shift is
      // one-to-one, the result is a true renaming; the random terms of the other case may merge
      // variables or replace them by larger terms.
      unsigned sortIdx = TestSupport::RandomTerms::variableSortIndex(v);
      // renaming within the variable's sort keeps the result well sorted
      TermList image = renameOnly ? TermList(2 * ((v / 2 + 1) % gen.shape().variablesPerSort) + sortIdx, false)
                                  : gen.term(sortIdx, 1);
      sub.bind(static_cast<int>(v), image);
    }
    Literal* inst = l->apply(sub);
    if (gen.pick(2) == 0) {
      inst = Literal::complementaryLiteral(inst);
    }
    if (inst->isEquality() && gen.pick(2) == 0) {
      inst = Literal::createEquality(inst->polarity(), *inst->nthArgument(1), *inst->nthArgument(0),
                                     SortHelper::getEqualityArgumentSort(inst));
    }
    return inst;
  }
};

TEST_F(MatchingOracle, LiteralMatchingAgreesWithRobSubstitutionBothWays)
{
  TestSupport::RandomTerms gen(11);
  gen.shape().equalityPercent = 50;
  unsigned matched = 0;
  for (unsigned round = 0; round < 5000; round++) {
    Literal* l1 = gen.literal(2);
    Literal* l2 = partner(gen, l1, false);
    for (bool complementary : {false, true}) {
      bool forward = robMatches(l1, l2, complementary);
      bool backward = robMatches(l2, l1, complementary);
      ASSERT_EQ(forward, MatchingUtils::match(l1, l2, complementary)) << l1->toString() << " onto " << l2->toString();
      ASSERT_EQ(backward, MatchingUtils::match(l2, l1, complementary)) << l2->toString() << " onto " << l1->toString();
      matched += forward;
      // match may succeed through the swapped order of an equation, which matchArgs does not try,
      // so the two are compared only on literals that are not commutative. Headers are checked
      // first because matchArgs has no flag for polarity.
      if (!l1->commutative() && Literal::headersMatch(l1, l2, complementary) && l1->arity() != 0) {
        ASSERT_EQ(forward, MatchingUtils::matchArgs(l1, l2)) << l1->toString() << " onto " << l2->toString();
      }
    }
  }
  EXPECT_GT(matched, 1500u); // both answers in fair numbers
  EXPECT_LT(matched, 8500u);
}

TEST_F(MatchingOracle, VariantsAreExactlyMutualInstances)
{
  TestSupport::RandomTerms gen(12);
  gen.shape().equalityPercent = 50;
  unsigned variants = 0;
  for (unsigned round = 0; round < 5000; round++) {
    Literal* l1 = gen.literal(2);
    Literal* l2 = partner(gen, l1, gen.pick(2) == 0);
    for (bool complementary : {false, true}) {
      // One direction is not enough: p(X0, X1) matches onto p(X2, X2), but X2 can't become both X0
      // and X1 on the way back.
      bool expected = robMatches(l1, l2, complementary) && robMatches(l2, l1, complementary);
      ASSERT_EQ(expected, MatchingUtils::isVariant(l1, l2, complementary))
          << l1->toString() << " and " << l2->toString() << " complementary " << complementary;
      variants += expected;
    }
  }
  // Guards against a run in which nearly all pairs are unrelated and the agreement above would
  // show little.
  EXPECT_GT(variants, 1000u);
}

} // namespace
