#include "Inferences/EqualityResolution.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <initializer_list>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/RandomTerms.hpp"

namespace {

using namespace Kernel;
using Inferences::EqualityResolution;
using TestSupport::ChosenOrdering;

class EqualityResolutionTest : public TestSupport::GeneratingRuleFixture {
protected:
  void SetUp() override
  {
    GeneratingRuleFixture::SetUp();
    algorithm();
    _er = &engine(new EqualityResolution());
  }

  Clause* premise(const std::string& literals, unsigned selected) { return cls(literals, selected); }

  // The conclusions, checked for rule, premise and age, variables renamed.
  std::vector<std::string> run(Clause* premise)
  {
    std::vector<Clause*> cs = generate(premise);
    for (Clause* c : cs) {
      EXPECT_EQ(InferenceRule::EQUALITY_RESOLUTION, c->inference().rule());
      EXPECT_EQ("equality resolution", ruleName(c));
      EXPECT_EQ(std::vector<Unit*>{premise}, premisesOf(c));
      EXPECT_EQ(premise->age() + 1, c->age());
    }
    return texts(cs);
  }
  // Expected conclusions as the engine's would print: sharing decides how
  // the sides of an equality stand, so they are read as clauses first.
  std::vector<std::string> expected(const std::vector<std::string>& clauses)
  {
    std::vector<std::string> res;
    for (const std::string& t : clauses) {
      res.push_back(t == "$false" ? t : renamed(cls(t, 0)->literalsOnlyToString().c_str()));
    }
    return res;
  }

  // The maximal selector, which the after-check trusts, or the total one,
  // which it does not; the tests set the selection themselves.
  void select(bool complete) { _alg->selectWith(complete ? 1 : 0); }
  ChosenOrdering& ordering() { return _alg->chosenOrdering(); }

  static unsigned resolved() { return Lib::env.statistics->equalityResolution; }
  static unsigned blocked() { return Lib::env.statistics->inferencesBlockedDueToOrderingAftercheck; }

  EqualityResolution* _er;
};

TEST_F(EqualityResolutionTest, ConclusionsOfTheSelectedNegativeEqualities)
{
  struct Case {
    const char* premise;
    unsigned selected;
    std::vector<std::string> conclusions;
  } cases[] = {
      // a unit clause resolves to the empty clause
      {"f(X) != f(a)", 1, {"$false"}},
      // the substitution keeps one of the two variables
      {"X != Y | p(X)", 1, {"p(X0)"}},
      {"X != Y | p(X,Y)", 1, {"p(X0,X0)"}},
      // distinct constants and an occurs failure give nothing
      {"a != b", 1, {}},
      {"X != f(X) | p(X)", 1, {}},
      // positive equalities, unselected equalities and predicates are never resolved
      {"X = X", 1, {}},
      {"p(a) | X != X", 1, {}},
      {"~p(X) | X != a", 1, {}},
      // every selected negative equality, in position order
      {"X != a | Y != b | p(X,Y)", 2, {"Y != b | p(a,Y)", "X != a | p(X,b)"}},
      {"p(X) | X != f(Y) | q(Y)", 3, {"p(f(X0)) | q(X0)"}},
  };
  for (const Case& k : cases) {
    Clause* p = premise(k.premise, k.selected);
    unsigned before = resolved();
    EXPECT_EQ(expected(k.conclusions), run(p)) << k.premise;
    EXPECT_EQ(before + k.conclusions.size(), resolved()) << k.premise;
  }
}

TEST_F(EqualityResolutionTest, RepeatedResolvedLiteralKeepsTheOtherCopy)
{
  Clause* p0 = premise("X != a | p(X)", 1);
  Literal* neq = (*p0)[0];
  Clause* p = UnitFixture::input({neq, neq, (*p0)[1]});
  p->setSelectedCount(1);
  EXPECT_EQ(expected({"a != a | p(a)"}), run(p));
}

TEST_F(EqualityResolutionTest, LiteralMaximalityAftercheck)
{
  struct Case {
    const char* premise;
    unsigned selected;
    bool option;
    bool completeSelector;
    bool pGreater; // p(a) is greater than a != a
    std::vector<std::string> conclusions;
  } cases[] = {
      {"p(X) | X != a", 2, true, true, true, {}},
      // anything but GREATER lets the conclusion through
      {"p(X) | X != a", 2, true, true, false, {"p(a)"}},
      // option off, or a selector that is not complete: no check
      {"p(X) | X != a", 2, false, true, true, {"p(a)"}},
      {"p(X) | X != a", 2, true, false, true, {"p(a)"}},
      // one selected literal: no comparison whatever the option says
      {"X != a | p(X)", 1, true, true, true, {"p(a)"}},
      // an unselected literal is never compared, however great
      {"X != a | q(X) | p(X)", 2, true, true, true, {"q(a) | p(a)"}},
  };
  for (const Case& k : cases) {
    Clause* p = premise(k.premise, k.selected);
    Literal* pa = lit("p", true, {TermList(Term::createConstant("a"))});
    Literal* neq = Literal::createEquality(false, TermList(Term::createConstant("a")),
                                           TermList(Term::createConstant("a")), 0);
    ordering().setLiterals(pa, neq, k.pGreater ? Ordering::GREATER : Ordering::INCOMPARABLE);
    setOption("literal_maximality_aftercheck", k.option ? "on" : "off", "off");
    select(k.completeSelector);
    unsigned before = resolved();
    unsigned blockedBefore = blocked();
    EXPECT_EQ(expected(k.conclusions), run(p)) << k.premise;
    EXPECT_EQ(before + k.conclusions.size(), resolved()) << k.premise;
    EXPECT_EQ(blockedBefore + (k.conclusions.empty() ? 1 : 0), blocked()) << k.premise;
  }
}

TEST_F(EqualityResolutionTest, TryResolveEqualityNeverBlocks)
{
  Clause* p = premise("p(X) | X != a", 2);
  Literal* pa = lit("p", true, {TermList(Term::createConstant("a"))});
  Literal* neq =
      Literal::createEquality(false, TermList(Term::createConstant("a")), TermList(Term::createConstant("a")), 0);
  ordering().setLiterals(pa, neq, Ordering::GREATER);
  setOption("literal_maximality_aftercheck", "on", "off");
  unsigned blockedBefore = blocked();
  unsigned before = resolved();
  // no saturation algorithm is consulted at all
  Clause* c = EqualityResolution::tryResolveEquality(p, (*p)[1]);
  ASSERT_NE(nullptr, c);
  EXPECT_EQ("p(a)", renamed(keep(c)->literalsOnlyToString().c_str()));
  EXPECT_EQ(blockedBefore, blocked());
  EXPECT_EQ(before + 1, resolved());
  Clause* distinct = premise("a != b", 1);
  EXPECT_EQ(nullptr, EqualityResolution::tryResolveEquality(distinct, (*distinct)[0]));
}

TEST_F(EqualityResolutionTest, NothingIsBuiltBeforeItIsPulled)
{
  Clause* p = premise("X != a | Y != b | p(X,Y)", 2);
  unsigned refs = p->refCnt();
  unsigned before = resolved();
  {
    Lib::VirtualIterator<Clause*> it = _er->generateClauses(p);
    EXPECT_EQ(before, resolved());
    EXPECT_EQ(refs, p->refCnt());
    ASSERT_TRUE(it.hasNext());
    Clause* first = it.next();
    EXPECT_EQ(before + 1, resolved());
    first->destroy();
    // the second is built by hasNext and dropped with the iterator
    ASSERT_TRUE(it.hasNext());
    EXPECT_EQ(refs + 1, p->refCnt());
  }
  EXPECT_EQ(refs, p->refCnt());
}

// The rule from its definition: every selected negative equality whose
// sides unify, with a fresh unifier each, all other literals kept; the
// conclusions as printed.
std::vector<std::string> naiveResolvents(Clause* cl)
{
  std::vector<std::string> res;
  for (unsigned i = 0; i < cl->numSelected(); i++) {
    Literal* l = (*cl)[i];
    if (!l->isEquality() || l->isPositive()) {
      continue;
    }
    RobSubstitution subst;
    if (!subst.unify(*l->nthArgument(0), 0, *l->nthArgument(1), 0)) {
      continue;
    }
    Lib::Stack<Literal*> lits;
    bool skipped = false;
    for (unsigned m = 0; m < cl->length(); m++) {
      if (!skipped && (*cl)[m] == l) {
        skipped = true;
        continue;
      }
      lits.push(subst.apply((*cl)[m], 0));
    }
    Clause* c = Clause::fromStack(lits, FromInput(UnitInputType::AXIOM));
    res.push_back(c->literalsOnlyToString().c_str());
    c->destroy();
  }
  return res;
}

TEST_F(EqualityResolutionTest, SameConclusionsAsTheNaiveRuleOnRandomClauses)
{
  TestSupport::RandomTerms rnd(15);
  rnd.shape().equalityPercent = 60;
  rnd.shape().positivePercent = 40;
  unsigned withConclusions = 0;
  for (unsigned round = 0; round < 3000; round++) {
    unsigned n = 1 + rnd.pick(4);
    Clause* cl = rnd.clause(n, rnd.pick(4));
    cl->setSelectedCount(1 + rnd.pick(n));
    std::vector<std::string> got = run(cl);
    std::vector<std::string> want;
    for (const std::string& t : naiveResolvents(cl)) {
      want.push_back(renamed(t));
    }
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    ASSERT_EQ(want, got) << cl->toString();
    withConclusions += got.empty() ? 0 : 1;
  }
  EXPECT_GT(withConclusions, 100u);
}

// Random premises: in every sampled structure in which a premise holds,
// each of its conclusions holds too. Returns the number of (conclusion,
// structure) cases whose premise held, so that no run passes vacuously,
// and counts in constrained the conclusions that carry constraints.
unsigned checkSoundness(EqualityResolution& engine, uint32_t seed, unsigned& constrained)
{
  TestSupport::RandomTerms rnd(seed);
  rnd.shape().equalityPercent = 60;
  rnd.shape().positivePercent = 40;
  unsigned satisfied = 0;
  for (unsigned round = 0; round < 400; round++) {
    unsigned n = 1 + rnd.pick(4);
    Clause* cl = rnd.clause(n, rnd.pick(4));
    cl->setSelectedCount(1 + rnd.pick(n));
    Lib::VirtualIterator<Clause*> it = engine.generateClauses(cl);
    while (it.hasNext()) {
      Clause* c = it.next();
      constrained += c->length() >= cl->length() ? 1 : 0;
      for (uint32_t s = 0; s < 12; s++) {
        TestSupport::FiniteStructure m(seed * 1000 + round * 16 + s);
        if (m.holds(cl)) {
          satisfied++;
          EXPECT_TRUE(m.holds(c)) << cl->toString() << " gives " << c->toString();
        }
      }
      c->destroy();
    }
  }
  return satisfied;
}

TEST_F(EqualityResolutionTest, SoundOnRandomPremises)
{
  unsigned constrained = 0;
  unsigned satisfied = checkSoundness(*_er, 7, constrained);
  std::cout << "equality resolution: " << satisfied << " cases with a structure satisfying the premise\n";
  EXPECT_GT(satisfied, 200u);
  EXPECT_EQ(0u, constrained);
}

// Under abstraction every clash may become a constraint.
TEST_F(EqualityResolutionTest, SoundOnRandomPremisesWithAbstraction)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    unsigned constrained = 0;
    unsigned satisfied = checkSoundness(*_er, 8, constrained);
    std::cout << "equality resolution with abstraction: " << satisfied
              << " cases with a structure satisfying the premise, " << constrained << " constrained conclusions\n";
    EXPECT_GT(satisfied, 200u);
    EXPECT_GT(constrained, 20u);
  });
}

// Terms over the integers, for the abstraction cases.
class EqualityResolutionAbstractionTest : public EqualityResolutionTest {
protected:
  static TermList num(int n) { return TermList(theory->representConstant(IntegerConstantType(n))); }
  static TermList plus(TermList a, TermList b)
  {
    OperatorType* type = theory->getNonpolymorphicOperatorType(Theory::INT_SUM);
    return TermList(Term::create2(sig()->getInterpretingSymbol(Theory::INT_SUM, type), a, b));
  }
  static TermList intTerm(const char* name, std::initializer_list<TermList> args = {})
  {
    unsigned arity = static_cast<unsigned>(args.size());
    unsigned f = fun(name, arity);
    std::vector<unsigned> sorts(arity, Sorts::SRT_INTEGER);
    sig()->getFunction(f)->setType(OperatorType::getFunctionType(arity, sorts.data(), Sorts::SRT_INTEGER));
    return TermList(Term::create(f, arity, args.begin()));
  }
  static Literal* neq(TermList a, TermList b) { return Literal::createEquality(false, a, b, Sorts::SRT_INTEGER); }
  static Literal* pInt(TermList t)
  {
    unsigned q = pred("p", 1);
    unsigned sort = Sorts::SRT_INTEGER;
    sig()->getPredicate(q)->setType(OperatorType::getPredicateType(1, &sort));
    return Literal::create1(q, true, t);
  }

  // The mode is read once per process: each runs in a process of its own,
  // with the option set before the first inference. column picks the
  // expected conclusions of the mode from each row.
  void checkUnder(const char* mode, unsigned column)
  {
    TestSupport::inFreshProcess([&]() {
      Lib::env.options->set(vstring("unification_with_abstraction"), vstring(mode));
      TermList x = X(0);
      TermList a = intTerm("a");
      // as printed: sharing stands the sides of each equality its own way
      struct Row {
        std::vector<Literal*> premise;
        std::vector<std::string> conclusions[4]; // off, interpreted_only, all, ground
      } rows[] = {
          // one top symbol: plain unification, which fails
          {{neq(intTerm("f", {plus(num(1), x)}), intTerm("f", {a})), pInt(x)}, {{}, {}, {}, {}}},
          // an interpreted side against an uninterpreted one
          {{neq(plus(num(1), x), a), pInt(x)},
           {{}, {}, {"p(X0) | a != $sum(1,X0)"}, {"p(X0) | a != $sum(1,X0)"}}},
          // both interpreted: the constraint is the premise's literal again
          {{neq(plus(num(1), x), num(2)), pInt(x)},
           {{}, {"p(X0) | $sum(1,X0) != 2"}, {"p(X0) | $sum(1,X0) != 2"}, {"p(X0) | $sum(1,X0) != 2"}}},
          // uninterpreted, with a variable: ground mode discards it
          {{neq(intTerm("g", {x}), a), pInt(x)}, {{}, {}, {"p(X0) | a != g(X0)"}, {}}},
          // uninterpreted and ground: accepted by ground mode
          {{neq(intTerm("g", {intTerm("b")}), a)}, {{}, {}, {"a != g(b)"}, {"a != g(b)"}}},
          // a variable side binds without any mismatch
          {{neq(x, a), pInt(x)}, {{"p(a)"}, {"p(a)"}, {"p(a)"}, {"p(a)"}}},
      };
      for (Row& r : rows) {
        Lib::Stack<Literal*> lits;
        for (Literal* l : r.premise) {
          lits.push(l);
        }
        Clause* p = Clause::fromStack(lits, FromInput(UnitInputType::AXIOM));
        p->setSelectedCount(1);
        unsigned before = resolved();
        EXPECT_EQ(r.conclusions[column], run(p)) << mode << ": " << p->toString();
        EXPECT_EQ(before + r.conclusions[column].size(), resolved()) << mode;
      }
    });
  }
};

// Setting the option after the first inference changes nothing.
TEST_F(EqualityResolutionAbstractionTest, ModeIsReadOnce)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    // a before g(b): term numbers decide how the disequality is printed
    TermList a = intTerm("a");
    Clause* p = input({neq(intTerm("g", {intTerm("b")}), a)});
    p->setSelectedCount(1);
    EXPECT_EQ(std::vector<std::string>{"a != g(b)"}, run(p));
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("off"));
    EXPECT_EQ(std::vector<std::string>{"a != g(b)"}, run(p));
  });
}

TEST_F(EqualityResolutionAbstractionTest, Off) { checkUnder("off", 0); }
TEST_F(EqualityResolutionAbstractionTest, InterpretedOnly) { checkUnder("interpreted_only", 1); }
TEST_F(EqualityResolutionAbstractionTest, All) { checkUnder("all", 2); }
TEST_F(EqualityResolutionAbstractionTest, Ground) { checkUnder("ground", 3); }

} // namespace
