// SInE: the symbol ids of units, generality, the trigger relation under the
// tolerance, the threshold and the depth limit, and the levels with the
// environment's counter and predicate map.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/SineSelector.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ProblemText.hpp"

using namespace Kernel;
using Shell::SineSelector;
using Shell::SineSymbolExtractor;

namespace {

class SineSelectorTest : public TestSupport::ProblemText {
protected:
  void SetUp() override
  {
    ProblemText::SetUp();
    _counter = Lib::env.maxSineLevel;
    _map = Lib::env.predicateSineLevels;
    Lib::env.maxSineLevel = 1;
    Lib::env.predicateSineLevels = nullptr;
  }
  void TearDown() override
  {
    delete Lib::env.predicateSineLevels;
    Lib::env.maxSineLevel = _counter;
    Lib::env.predicateSineLevels = _map;
    ProblemText::TearDown();
  }

  static std::vector<unsigned> ids(Unit* u)
  {
    std::vector<unsigned> res;
    for (Lib::VirtualIterator<unsigned> it = SineSymbolExtractor().extractSymIds(u); it.hasNext();) {
      res.push_back(it.next());
    }
    return res;
  }
  static unsigned p(const char* name, unsigned arity) { return 2 * sig()->addPredicate(name, arity); }
  static unsigned f(const char* name, unsigned arity) { return 2 * sig()->addFunction(name, arity) + 1; }

private:
  uint8_t _counter;
  Lib::DHMap<unsigned, unsigned>* _map;
};

// The i-th unit of a list.
Unit* nth(UnitList* l, size_t i) { return l->nth(i); }

std::set<unsigned> asSet(const std::vector<unsigned>& v) { return std::set<unsigned>(v.begin(), v.end()); }

TEST_F(SineSelectorTest, SymbolIdsOfLiteralsAndTerms)
{
  // each id once; equality is predicate 0 and counts like any other
  Clause* xy = input({eq(true, X(0), X(1))});
  EXPECT_EQ(ids(xy), std::vector<unsigned>({0}));

  Clause* fab = input({eq(true, f1("f", c("a")), c("b"))});
  EXPECT_EQ(asSet(ids(fab)), std::set<unsigned>({0, f("f", 1), f("a", 0), f("b", 0)}));
  EXPECT_EQ(ids(fab).size(), 4u);

  Clause* pp = input({lit("q", true, {X(0)}), lit("q", false, {X(1)})});
  EXPECT_EQ(ids(pp), std::vector<unsigned>({p("q", 1)}));

  Clause* ffa = input({lit("r", true, {f1("f", f1("f", c("a")))})});
  EXPECT_EQ(asSet(ids(ffa)), std::set<unsigned>({p("r", 1), f("f", 1), f("a", 0)}));
  EXPECT_EQ(ids(ffa).size(), 3u);

  // a predicate and a function with the same number stay apart
  unsigned n = sig()->addPredicate("same", 1);
  while (sig()->functions() < n) {
    sig()->addFunction(("filler" + std::to_string(sig()->functions())).c_str(), 0);
  }
  ASSERT_EQ(sig()->addFunction("same", 0), n);
  Clause* same = input({Literal::create(n, true, {TermList(Term::createConstant(n))})});
  EXPECT_EQ(asSet(ids(same)), std::set<unsigned>({2 * n, 2 * n + 1}));

  Clause* empty = input({});
  EXPECT_TRUE(ids(empty).empty());
  UnitList* t = units("fof(t, axiom, $true).");
  EXPECT_TRUE(ids(t->head()).empty());
}

TEST_F(SineSelectorTest, IdsComeInOrderOfLastOccurrence)
{
  // q(a) | r(b) | q(c): the walk meets q last, so q comes last
  Clause* cl = input({lit("q", true, {c("a")}), lit("r", true, {c("b")}), lit("q", true, {c("c")})});
  EXPECT_EQ(ids(cl), std::vector<unsigned>({f("a", 0), p("r", 1), f("b", 0), p("q", 1), f("c", 0)}));
}

TEST_F(SineSelectorTest, SpecialTermsGiveTheSymbolsInside)
{
  UnitList* us = units("tff(s, type, s: $tType).\n"
                       "tff(c1, type, c1: s). tff(c2, type, c2: s). tff(c3, type, c3: s).\n"
                       "tff(pr, type, pr: s > $o). tff(cond, type, cond: $o).\n"
                       "tff(g, type, g: s > s).\n"
                       "tff(ite, axiom, pr($ite(cond, c1, c2))).\n"
                       "tff(let, axiom, $let(h: s, h := g(c3), pr(h))).\n");
  ASSERT_EQ(UnitList::length(us), 2u);
  EXPECT_EQ(asSet(ids(nth(us, 0))), std::set<unsigned>({p("pr", 1), p("cond", 0), f("c1", 0), f("c2", 0)}));
  std::set<unsigned> let = asSet(ids(nth(us, 1)));
  EXPECT_TRUE(let.count(f("g", 1)) && let.count(f("c3", 0)) && let.count(p("pr", 1))) << let.size();
}

TEST_F(SineSelectorTest, GeneralityCountsEachUnitOnce)
{
  struct Probe : Shell::SineBase {
    unsigned gen(unsigned id) const { return _gen[id]; }
  };
  UnitList* us = nullptr;
  UnitList::push(input({lit("q", true, {c("a")}), lit("q", true, {c("b")})}), us);
  UnitList::push(input({lit("q", false, {c("a")})}), us);
  UnitList::push(input({}), us);
  Probe probe;
  probe.initGeneralityFunction(us);
  EXPECT_EQ(probe.gen(p("q", 1)), 2u);
  EXPECT_EQ(probe.gen(f("a", 0)), 2u);
  EXPECT_EQ(probe.gen(f("b", 0)), 1u);
}

// The goal mentions only a; the axiom a => b has g(a) = 5 and g(b) = 2.
const char* const toleranceProblem = "fof(goal, conjecture, a).\n"
                                     "fof(ab, axiom, a => b).\n"
                                     "fof(a1, axiom, a | c1).\n"
                                     "fof(a2, axiom, a | c2).\n"
                                     "fof(a3, axiom, a | c3).\n"
                                     "fof(bd, axiom, b | d).\n";

TEST_F(SineSelectorTest, ToleranceWidensTheTriggers)
{
  struct Case {
    float tolerance;
    unsigned threshold;
    std::vector<std::string> kept;
  } cases[] = {
      {1.0f, 0, {"goal"}},
      // 2 * 3.0 >= 5: a triggers a => b, whose b triggers b | d
      {3.0f, 0, {"goal", "ab", "bd"}},
      {2.0f, 0, {"goal"}},
      // -1 leaves the bound unlimited
      {-1.0f, 0, {"goal", "a3", "a2", "a1", "ab", "bd"}},
      // 0.0 leaves the threshold rule alone
      {0.0f, 0, {"goal"}},
      {0.0f, 5, {"goal", "a3", "a2", "a1", "ab", "bd"}},
      // b, in two units, would trigger every unit it occurs in, but
      // nothing reached mentions b
      {1.0f, 2, {"goal"}},
      {1.0f, 5, {"goal", "a3", "a2", "a1", "ab", "bd"}},
  };
  const char* names[] = {"goal", "ab", "a1", "a2", "a3", "bd"};
  for (const Case& k : cases) {
    UnitList* us = units(toleranceProblem);
    unsigned first = us->head()->number();
    SineSelector(false, k.tolerance, 0, k.threshold).perform(us);
    std::vector<std::string> kept;
    for (UnitList* l = us; l; l = l->tail()) {
      kept.push_back(names[l->head()->number() - first]);
    }
    EXPECT_EQ(kept, k.kept) << "tolerance " << k.tolerance << " threshold " << k.threshold;
  }
}

// goal q0; q_i => q_(i+1) for i < n; $true without symbols; all triggers
// through the threshold.
std::string chain(unsigned n)
{
  std::string text = "fof(goal, conjecture, q0 & x = x).\nfof(t, axiom, $true).\n";
  for (unsigned i = 0; i < n; i++) {
    text += "fof(c" + std::to_string(i) + ", axiom, q" + std::to_string(i) + " => q" + std::to_string(i + 1) + ").\n";
  }
  return text;
}

TEST_F(SineSelectorTest, DepthLimitsTheSteps)
{
  struct Case {
    unsigned depth;
    size_t kept;
    unsigned iterations;
  } cases[] = {
      // the goal, what its symbols trigger, and the unit without symbols
      {1, 3, 1},
      {2, 4, 2},
      {0, 7, 6},
  };
  for (const Case& k : cases) {
    UnitList* us = units(chain(5));
    bool changed = SineSelector(false, 1.0f, k.depth, 100).perform(us);
    EXPECT_EQ(UnitList::length(us), k.kept) << "depth " << k.depth;
    EXPECT_EQ(changed, k.kept != 7) << "depth " << k.depth;
    EXPECT_EQ(Lib::env.statistics->sineIterations, k.iterations) << "depth " << k.depth;
    EXPECT_EQ(Lib::env.statistics->selectedBySineSelection, k.kept) << "depth " << k.depth;
    // the unit without symbols goes last
    EXPECT_EQ(us->last()->inference().rule(), InferenceRule::INPUT);
    EXPECT_FALSE(us->last()->isClause());
    EXPECT_EQ(us->last()->asFormulaUnit()->formula()->connective(), TRUE);
  }
}

TEST_F(SineSelectorTest, LevelsAndTheCounter)
{
  struct Case {
    unsigned chainLength;
    unsigned counterAfter;
  } cases[] = {
      {10, 12},
      // the counter stops at 255 from the 254th completed step on
      {300, 255},
  };
  for (const Case& k : cases) {
    Lib::env.maxSineLevel = 1;
    delete Lib::env.predicateSineLevels;
    Lib::env.predicateSineLevels = new Lib::DHMap<unsigned, unsigned>();
    UnitList* us = units(chain(k.chainLength));
    size_t before = UnitList::length(us);
    EXPECT_FALSE(SineSelector(false, 1.0f, 0, 100, true).perform(us));
    EXPECT_EQ(UnitList::length(us), before);
    EXPECT_EQ(Lib::env.maxSineLevel, k.counterAfter) << k.chainLength;
    // the list is untouched: goal, $true, c0, c1, ...
    EXPECT_EQ(nth(us, 0)->inference().getSineLevel(), 0u);
    EXPECT_EQ(nth(us, 1)->inference().getSineLevel(), 0u);
    for (unsigned i = 0; i < k.chainLength; i++) {
      unsigned expected = i + 1 < 255 ? i + 1 : 255;
      ASSERT_EQ(nth(us, 2 + i)->inference().getSineLevel(), expected) << "c" << i;
    }
    unsigned level;
    // equality and q0 are in the goal, handled at step 0
    ASSERT_TRUE(Lib::env.predicateSineLevels->find(0, level));
    EXPECT_EQ(level, 1u);
    ASSERT_TRUE(Lib::env.predicateSineLevels->find(sig()->addPredicate("q0", 0), level));
    EXPECT_EQ(level, 1u);
    // q3 first occurs in c2, reached at level 3 and handled a step later
    ASSERT_TRUE(Lib::env.predicateSineLevels->find(sig()->addPredicate("q3", 0), level));
    EXPECT_EQ(level, 4u);
  }
}

TEST_F(SineSelectorTest, UnreachedUnitsKeepTheirLevel)
{
  UnitList* us = units(toleranceProblem);
  SineSelector(false, 1.0f, 0, 0, true).perform(us);
  EXPECT_EQ(nth(us, 0)->inference().getSineLevel(), 0u);
  for (size_t i = 1; i < 6; i++) {
    EXPECT_EQ(nth(us, i)->inference().getSineLevel(), 255u) << i;
  }
  EXPECT_EQ(Lib::env.maxSineLevel, 2u);
}

TEST_F(SineSelectorTest, NoStartingUnits)
{
  Problem prb(units("fof(a, axiom, p).\nfof(b, axiom, p => q).\nfof(t, axiom, $true).\n"));
  SineSelector(false, 1.0f, 0).perform(prb);
  ASSERT_EQ(UnitList::length(prb.units()), 1u);
  EXPECT_EQ(prb.units()->head()->asFormulaUnit()->formula()->connective(), TRUE);
  EXPECT_EQ(Lib::env.statistics->sineIterations, 1u);
  EXPECT_TRUE(prb.completenessLost());
}

TEST_F(SineSelectorTest, EverythingReachedKeepsTheProblemComplete)
{
  Problem prb(units("fof(b, axiom, p => q).\nfof(g, conjecture, p & q).\n"));
  SineSelector(false, 1.0f, 0).perform(prb);
  ASSERT_EQ(UnitList::length(prb.units()), 2u);
  // the starting unit first
  EXPECT_NE(prb.units()->head()->inputType(), UnitInputType::AXIOM);
  EXPECT_FALSE(prb.completenessLost());
}

TEST_F(SineSelectorTest, CandidatesByKind)
{
  // a hypothesis starts the search unless goal guessing makes it a candidate
  const char* text = "fof(h, hypothesis, p).\nfof(a, axiom, q).\nfof(g, conjecture, r).\n";
  UnitList* us = units(text);
  SineSelector(false, 1.0f, 0).perform(us);
  EXPECT_EQ(UnitList::length(us), 2u);

  setOption("guess_the_goal", "exists_top", "off");
  us = units(text);
  SineSelector(false, 1.0f, 0).perform(us);
  EXPECT_EQ(UnitList::length(us), 1u);

  // on included: every unit not from an included file starts, axioms too
  us = units(text);
  nth(us, 1)->inference().markIncluded();
  nth(us, 2)->inference().markIncluded();
  SineSelector(true, 1.0f, 0).perform(us);
  ASSERT_EQ(UnitList::length(us), 1u);
  EXPECT_EQ(us->head()->inputType(), UnitInputType::HYPOTHESIS);
}

TEST_F(SineSelectorTest, AUnitTriggeredTwiceIsSelectedOnce)
{
  UnitList* us = units("fof(g, conjecture, p & q).\nfof(a, axiom, p | q).\n");
  SineSelector(false, 1.0f, 0, 5).perform(us);
  EXPECT_EQ(UnitList::length(us), 2u);
  EXPECT_EQ(Lib::env.statistics->selectedBySineSelection, 2u);
}

} // namespace
