/*
 * Exercises the clause splitter and its branch selector at three depths: static helpers checked
 * against fixed tables, whole refutation runs, and single hooks driven by hand. The fixture builds
 * a saturation loop from CNF text, installs a splitter and either runs it or stops after init, so
 * that a test can feed clauses and split levels directly. Splitter options live in a shared
 * environment, so what a test changes there is put back afterwards. Levels are plain numbers
 * throughout: two neighbours, such as 2 and 3, are the positive and negative literal of one SAT
 * variable. Results are read back from termination reasons, statistics, split records and the
 * trace output.
 */
#include "Saturation/Splitter.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Inferences/BinaryResolution.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/SplitNames.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/SharedSet.hpp"
#include "SAT/SATClause.hpp"
#include "Saturation/Otter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/SaturationLoopFixture.hpp"

using Kernel::Clause;
using Kernel::InferenceRule;
using Kernel::SplitNames;
using Saturation::Splitter;

namespace {

// The clause printer names split levels in Kernel without the SAT layer; the
// splitter's literals must read the same.
TEST(Splitter, LevelsAndSatLiteralsAgree)
{
  // The variable is level / 2 + 1 and an odd level is the negative literal. So 19 gives 19 / 2 + 1
  // = 10 with a tilde, and 200 gives 101 without one.
  struct Case {
    unsigned level;
    const char* text;
  } cases[] = {{0, "1"}, {1, "~1"}, {2, "2"}, {3, "~2"}, {19, "~10"}, {200, "101"}};
  for (const Case& c : cases) {
    SAT::SATLiteral lit = Splitter::getLiteralFromName(c.level);
    EXPECT_EQ(c.text, lit.toString()) << c.level;
    // The mapping must invert exactly, because levels are recovered from SAT literals elsewhere,
    // as when a test looks up the record behind a component's literal.
    EXPECT_EQ(c.level, Splitter::getNameFromLiteral(lit));
    EXPECT_EQ(c.text, SplitNames::splitsToString(Lib::SharedSet<unsigned>::getFromArray(&c.level, 1))) << c.level;
  }
}

const Lib::SharedSet<unsigned>* splitSet(std::vector<unsigned> levels)
{
  return Lib::SharedSet<unsigned>::getFromArray(levels.data(), levels.size());
}

// The literals opening every SAT clause the splitter makes: one assumption
// is false.
TEST(Splitter, DependenceLiteralsAreTheComplementsOfTheAssumptions)
{
  // Level 0 is literal 1 and level 3 is ~2, so a clause resting on {0, 3} yields their
  // complements, ~1 | 2. No assumptions yield no literals and an empty text.
  struct Case {
    std::vector<unsigned> levels;
    const char* clause;
  } cases[] = {{{}, ""}, {{0, 3}, "~1 | 2"}, {{2, 9}, "~2 | 5"}};
  for (const Case& c : cases) {
    Lib::Stack<SAT::SATLiteral> lits;
    Splitter::collectDependenceLits(splitSet(c.levels), lits);
    std::string text;
    for (SAT::SATLiteral l : lits) {
      // The separator is added only once text is non-empty, which keeps the empty case equal to ""
      // and avoids a leading bar.
      text += (text.empty() ? "" : " | ") + std::string(l.toString().c_str());
    }
    EXPECT_EQ(c.clause, text);
  }
}

// The flush period grows by the quotient and stops at the largest unsigned
// value; a deadline past it stays there instead of wrapping to a small count
// that would make every pass flush.
TEST(Splitter, FlushArithmeticSaturates)
{
  std::vector<unsigned> periods{1000};
  for (int i = 0; i < 4; i++) {
    periods.push_back(Splitter::nextFlushPeriod(periods.back(), 1.5f));
  }
  // Each period is built from the previous truncated one: 3375 * 1.5 is 5062.5, and the fraction
  // is dropped to give 5062.
  EXPECT_EQ((std::vector<unsigned>{1000, 1500, 2250, 3375, 5062}), periods);

  // The growth goes 1000, 1000000, 1000000000, and the third step would be 10^12, beyond 32 bits.
  // It is clamped to 4294967295, and the fourth step must leave it there.
  unsigned p = 1000;
  for (int i = 0; i < 4; i++) {
    p = Splitter::nextFlushPeriod(p, 1000.0f);
  }
  EXPECT_EQ(4294967295u, p);
  EXPECT_EQ(4294967295u, Splitter::nextFlushPeriod(4294967295u, 1.5f));
  // The true sum is 4400000000, which would wrap to 105032704 in 32 bits; the clamp keeps the
  // deadline far away instead.
  EXPECT_EQ(4294967295u, Splitter::saturatingAdd(4000000000u, 400000000u));
  EXPECT_EQ(4294967295u, Splitter::saturatingAdd(4294967295u, 1u));
  EXPECT_EQ(30u, Splitter::saturatingAdd(10u, 20u));
}

// Fixture for tests that need a real saturation loop. Options go through option() so that TearDown
// can undo them even when an ASSERT leaves the test early.
class SplitterLoopTest : public TestSupport::SaturationLoopFixture {
protected:
  // Restores the recorded defaults before the base class tears down. Repeated entries for one
  // option are harmless, since they carry the same default. The static splPrefix is cleared too,
  // as it would otherwise outlive the test.
  void TearDown() override
  {
    for (auto& [name, value] : _changed) {
      Lib::env.options->set(vstring(name.c_str()), vstring(value.c_str()));
    }
    _changed.clear();
    Splitter::splPrefix = "";
    SaturationLoopFixture::TearDown();
  }
  // Records the default before setting the new value. The caller supplies that default; the
  // current value is not read, so a wrong third argument would leak a setting into later tests.
  void option(const std::string& name, const std::string& value, const std::string& defaultValue)
  {
    _changed.emplace_back(name, defaultValue);
    Lib::env.options->set(vstring(name.c_str()), vstring(value.c_str()));
  }

  // Runs resolution with a splitter over cnf.
  Kernel::MainLoopResult runSplitting(const std::string& cnf)
  {
    // The splitter has to be installed between building the loop and running it. Options must be
    // set even earlier, before this method is called.
    auto& alg = loop<Saturation::Otter>(cnf, {new Inferences::BinaryResolution()});
    alg.setSplitter(new Splitter());
    return run();
  }

  // The input unit clause whose text starts with prefix.
  Clause* inputStarting(const std::string& prefix)
  {
    // Walks the problem's own clauses and matches on printed text, so "r(" finds the unit r(Z)
    // while a longer clause such as p(X) | r(Y) is skipped by the length test. A miss records a
    // test failure and returns null.
    Lib::VirtualIterator<Clause*> it = _prb->clauseIterator();
    while (it.hasNext()) {
      Clause* cl = it.next();
      // rfind with position 0 can match only at the start of the text, which makes it a prefix
      // test.
      if (cl->length() == 1 && std::string(cl->literalsOnlyToString().c_str()).rfind(prefix, 0) == 0) {
        return cl;
      }
    }
    ADD_FAILURE() << "no input clause " << prefix;
    return nullptr;
  }

  // The rules of every step of the proof of cl.
  static std::set<InferenceRule> proofRules(Kernel::Unit* cl)
  {
    std::set<InferenceRule> rules;
    std::vector<Kernel::Unit*> todo{cl};
    std::set<Kernel::Unit*> seen;
    while (!todo.empty()) {
      Kernel::Unit* u = todo.back();
      todo.pop_back();
      if (!seen.insert(u).second) {
        continue;
      }
      rules.insert(u->inference().rule());
      Kernel::Inference::Iterator it = u->inference().iterator();
      while (u->inference().hasNext(it)) {
        todo.push_back(u->inference().next(it));
      }
    }
    return rules;
  }

private:
  // Option name and the default to restore, one entry for each call of option().
  std::vector<std::pair<std::string, std::string>> _changed;
};

// p(X) and q(Y) share no variable, so the first clause splits in two. The units ~p(a) and ~q(b)
// each close one branch, so a refutation needs both branches and a SAT conflict between them.
const char* const twoComponents = "cnf(a, axiom, p(X) | q(Y)). cnf(b, axiom, ~p(a)). cnf(c, axiom, ~q(b)).";

// Every setting that changes how the splitter works still refutes a problem
// that needs a split, through a SAT refutation.
TEST_F(SplitterLoopTest, RefutesThroughTheSatSolverUnderEverySetting)
{
  // Each row changes a single option from its default; the first row keeps avatar at its default
  // and serves as the baseline.
  struct Case {
    const char* name;
    const char* value;
    const char* defaultValue;
  } cases[] = {
      {"avatar", "on", "on"},
      {"avatar_delete_deactivated", "large", "on"},
      {"avatar_delete_deactivated", "off", "on"},
      {"avatar_nonsplittable_components", "all", "known"},
      {"avatar_nonsplittable_components", "none", "known"},
      {"avatar_fast_restart", "on", "off"},
      {"avatar_flush_period", "1", "0"},
      {"avatar_eager_removal", "off", "on"},
      {"avatar_minimize_model", "off", "all"},
      {"avatar_minimize_model", "sco", "all"},
      {"avatar_buffered_solver", "on", "off"},
      {"avatar_add_complementary", "none", "ground"},
      {"avatar_literal_polarity_advice", "true", "none"},
      {"sat_solver", "zelmarn", "minisat"},
      {"split_at_activation", "on", "off"},
      {"use_hashing_clause_variant_index", "on", "off"},
  };
  for (const Case& c : cases) {
    option(c.name, c.value, c.defaultValue);
    Kernel::MainLoopResult res = runSplitting(twoComponents);
    EXPECT_EQ(Shell::Statistics::REFUTATION, res.terminationReason) << c.name << " " << c.value;
    // The guard lets a row that ends without a refutation fail on the termination reason alone and
    // the remaining rows still run.
    if (res.refutation) {
      EXPECT_EQ(InferenceRule::AVATAR_REFUTATION, res.refutation->inference().rule()) << c.name;
      std::set<InferenceRule> rules = proofRules(res.refutation);
      for (InferenceRule r : {InferenceRule::AVATAR_SPLIT_CLAUSE, InferenceRule::AVATAR_COMPONENT,
                              InferenceRule::AVATAR_CONTRADICTION_CLAUSE}) {
        EXPECT_TRUE(rules.count(r)) << c.name << " " << c.value << " lacks rule " << static_cast<int>(r);
      }
    }
    // At least one clause must really have been split, so a setting that quietly bypassed the
    // splitter would fail here.
    EXPECT_LE(1u, stats().splitClauses) << c.name;
    // Resets at once, not just in TearDown, so that settings do not pile up from row to row.
    Lib::env.options->set(vstring(c.name), vstring(c.defaultValue));
  }
}

// A split whose every branch can be closed must not be reported as
// satisfiable, and one with an open branch must not be refuted.
TEST_F(SplitterLoopTest, AnswersFollowTheBranches)
{
  // In the first row nothing contradicts q(Y), and in the second r(a) stays open. The third adds
  // ~r(a) and closes the last branch. In the fourth each branch needs a resolution step first:
  // p(X) gives r(X) against ~r(a), and q(Y) gives s(Y) against ~s(b).
  struct Case {
    const char* cnf;
    Shell::Statistics::TerminationReason reason;
  } cases[] = {
      {"cnf(a, axiom, p(X) | q(Y)). cnf(b, axiom, ~p(a)).", Shell::Statistics::SATISFIABLE},
      {"cnf(a, axiom, p(X) | q(Y) | r(a)). cnf(b, axiom, ~p(a)). cnf(c, axiom, ~q(b)).",
       Shell::Statistics::SATISFIABLE},
      {"cnf(a, axiom, p(X) | q(Y) | r(a)). cnf(b, axiom, ~p(a)). cnf(c, axiom, ~q(b)). cnf(d, axiom, ~r(a)).",
       Shell::Statistics::REFUTATION},
      {"cnf(a, axiom, p(X) | q(Y)). cnf(b, axiom, ~p(X) | r(X)). cnf(c, axiom, ~r(a)). cnf(d, axiom, ~q(Y) | "
       "s(Y)). cnf(e, axiom, ~s(b)).",
       Shell::Statistics::REFUTATION},
  };
  for (const Case& c : cases) {
    Kernel::MainLoopResult res = runSplitting(c.cnf);
    EXPECT_EQ(c.reason, res.terminationReason) << c.cnf;
  }
}

// p(X) | q(Y) | r(a) splits into three components; r(a) is named by its
// own SAT literal and, by default, its complement gets a record too.
TEST_F(SplitterLoopTest, GroundComponentsNameTheirComplement)
{
  // With no inference rules and no run, the only split records are those made by the direct calls
  // below. init() must come before doSplitting().
  auto& alg = loop<Saturation::Otter>("cnf(a, axiom, p(X) | q(Y) | r(a)).", {});
  Splitter* sp = new Splitter();
  alg.setSplitter(sp);
  alg.init();
  Clause* cl = inputClause("p(X0) | q(X1) | r(a)");
  Lib::Stack<Lib::Stack<Kernel::Literal*>> comps;
  ASSERT_TRUE(Splitter::getComponents(cl, comps));
  ASSERT_EQ(3u, comps.size());
  // Components come out in the reverse of the clause's literal order, so index 0 is the ground
  // r(a), on which the later lookups rely.
  EXPECT_EQ("r(a)", std::string(comps[0][0]->toString().c_str()));
  EXPECT_EQ("q(X1)", std::string(comps[1][0]->toString().c_str()));
  EXPECT_EQ("p(X0)", std::string(comps[2][0]->toString().c_str()));

  EXPECT_TRUE(sp->doSplitting(cl));
  unsigned withRecord = 0;
  for (unsigned i = 0; i < sp->splitRecordCount(); i++) {
    // Levels are handed out in pairs, but a level may have no record, so the count of levels is
    // not the count of components.
    withRecord += sp->splitRecord(i) != nullptr;
  }
  // Three components plus ~r(a). The complements of p(X) and q(Y) get no record, because those
  // components are not ground.
  EXPECT_EQ(4u, withRecord);
  // Flipping the lowest bit of a level moves to the opposite literal of the same SAT variable, so
  // groundName ^ 1 is the name of ~r(a).
  unsigned groundName = Splitter::getNameFromLiteral(sp->satNaming().toSAT(comps[0][0]));
  ASSERT_NE(nullptr, sp->splitRecord(groundName ^ 1));
  EXPECT_EQ("~r(a)", std::string(sp->getComponentClause(groundName ^ 1)->literalsOnlyToString().c_str()));
  // the same clause again reuses every name
  unsigned before = sp->splitRecordCount();
  EXPECT_TRUE(sp->doSplitting(cl));
  EXPECT_EQ(before, sp->splitRecordCount());
}

TEST_F(SplitterLoopTest, ComponentsAndLinkedClausesAreNotSplit)
{
  // A single literal is one component. In the second row p(X) and r(Y) share no variable with each
  // other, but q(X,Y) shares one with each and ties all three together.
  struct Case {
    const char* cnf;
    const char* clause;
  } cases[] = {{"cnf(a, axiom, p(X)).", "p(X0)"},
               {"cnf(a, axiom, p(X) | q(X,Y) | r(Y)).", "p(X0) | q(X0,X1) | r(X1)"}};
  for (const Case& c : cases) {
    loop<Saturation::Otter>(c.cnf, {});
    Lib::Stack<Lib::Stack<Kernel::Literal*>> comps;
    EXPECT_FALSE(Splitter::getComponents(inputClause(c.clause), comps)) << c.cnf;
  }
}

TEST_F(SplitterLoopTest, ShowSplittingTracesTheSplitAndTheModels)
{
  // Has to be set before the loop is built and run, since the messages checked below are written
  // during the run.
  option("show_splitting", "on", "off");
  Kernel::MainLoopResult res = runSplitting(twoComponents);
  EXPECT_EQ(Shell::Statistics::REFUTATION, res.terminationReason);
  std::string out = traces();
  EXPECT_NE(std::string::npos, out.find("[AVATAR] split a clause: ")) << out;
  EXPECT_NE(std::string::npos, out.find("[AVATAR] recomputeModel: +")) << out;
  EXPECT_NE(std::string::npos, out.find("[AVATAR] proved ")) << out;
}

// Which one-component clauses are traded for a name, by the option, for a
// clause with and without a variant component and with and without
// assumptions.
TEST_F(SplitterLoopTest, NonSplittableTable)
{
  // The rows differ in what justifies a name: "known" needs an existing variant component,
  // "all_dependent" also accepts a clause with assumptions, "all" accepts both fresh clauses as
  // well, and "none" refuses even a variant.
  struct Case {
    const char* value;
    bool variantNamed;     // r(X) has a variant component
    bool freshNamed;       // s(X), no variant, no assumptions
    bool freshDependent;   // s(X) depending on a level
  } cases[] = {{"all", true, true, true},
               {"all_dependent", true, false, true},
               {"known", true, false, false},
               {"none", false, false, false}};
  for (const Case& c : cases) {
    option("avatar_nonsplittable_components", c.value, "known");
    auto& alg = loop<Saturation::Otter>(
        "cnf(a, axiom, p(X) | r(Y)). cnf(b, axiom, r(Z)). cnf(c, axiom, s(X)).", {});
    Splitter* sp = new Splitter();
    alg.setSplitter(sp);
    alg.init();
    // This split creates the component r(X), the variant that the unit r(Z) is later matched
    // against. Without it the first column would test nothing but fresh clauses.
    ASSERT_TRUE(sp->doSplitting(inputClause("p(X0) | r(X1)")));
    unsigned name;
    Clause* comp;
    EXPECT_EQ(c.variantNamed, sp->shouldAddClauseForNonSplittable(inputStarting("r("), name, comp)) << c.value;
    EXPECT_EQ(c.freshNamed, sp->shouldAddClauseForNonSplittable(inputStarting("s("), name, comp)) << c.value;
    Clause* dependent = inputStarting("s(");
    // The clause belongs to the problem, so its original split set is kept and put back after the
    // check. Level 0 is borrowed just to make s(X) count as dependent.
    const Lib::SharedSet<unsigned>* own = dependent->splits();
    unsigned level = 0;
    dependent->setSplits(Lib::SharedSet<unsigned>::getFromArray(&level, 1));
    EXPECT_EQ(c.freshDependent, sp->shouldAddClauseForNonSplittable(dependent, name, comp)) << c.value;
    dependent->setSplits(own);
    Lib::env.options->set("avatar_nonsplittable_components", "known");
  }
}

// An empty clause under assumptions {0, 3} becomes the SAT clause ~1 | 2,
// whose proof unit reads 2 | ~1 (highest level first).
TEST_F(SplitterLoopTest, EmptyClauseUnderAssumptionsBecomesAConflict)
{
  // Turned on for the "proved" message that the test looks for at the end.
  option("show_splitting", "on", "off");
  auto& alg = loop<Saturation::Otter>("cnf(a, axiom, p(X) | q(Y)). cnf(b, axiom, $false).", {});
  Splitter* sp = new Splitter();
  alg.setSplitter(sp);
  alg.init();
  ASSERT_TRUE(sp->doSplitting(inputClause("p(X0) | q(X1)")));
  Clause* empty = nullptr;
  Lib::VirtualIterator<Clause*> it = _prb->clauseIterator();
  while (it.hasNext()) {
    Clause* cl = it.next();
    if (cl->isEmpty()) {
      empty = cl;
    }
  }
  ASSERT_NE(nullptr, empty);
  unsigned noLevels = 0;
  // While the empty clause has no assumptions it is a plain refutation, so the splitter must
  // decline it and leave it to the caller.
  EXPECT_FALSE(sp->handleEmptyClause(empty));
  // Levels 0 and 2 are the positive names of SAT variables 1 and 2, the two components of the
  // clause split above.
  unsigned levels[] = {0, 2};
  empty->setSplits(Lib::SharedSet<unsigned>::getFromArray(levels, 2));
  EXPECT_TRUE(sp->handleEmptyClause(empty));
  // Only the second call counts as a SAT splitting refutation; the declined one must not have
  // raised the counter.
  EXPECT_EQ(1u, stats().satSplittingRefutations);
  EXPECT_NE(std::string::npos, traces().find("[AVATAR] proved ")) << traces();
  empty->setSplits(Lib::SharedSet<unsigned>::getFromArray(&noLevels, 0));
}

// The model-following steps opened to the test.
class OpenSplitter : public Splitter {
public:
  using Splitter::addComponents;
  using Splitter::removeComponents;
};

// Builds the stack that addComponents and removeComponents take, pushing the levels in the order
// written.
Lib::Stack<unsigned> levels(std::initializer_list<unsigned> ls)
{
  Lib::Stack<unsigned> st;
  for (unsigned l : ls) {
    st.push(l);
  }
  return st;
}

// Under off a clause frozen by deactivating both its levels returns only
// once both are active again, and a clause reduced under two extra levels
// returns at the first deactivation only.
TEST_F(SplitterLoopTest, FrozenAndReducedClausesReturnOnce)
{
  option("avatar_delete_deactivated", "off", "on");
  option("show_new", "on", "off");
  auto& alg = loop<Saturation::Otter>("cnf(a, axiom, p(X) | q(Y)). cnf(b, axiom, r(X) | s(Y)). "
                                      "cnf(c, axiom, t(a)). cnf(d, axiom, w(b)). cnf(e, axiom, v(c)).",
                                      {});
  OpenSplitter* sp = new OpenSplitter();
  alg.setSplitter(sp);
  alg.init();
  ASSERT_TRUE(sp->doSplitting(inputClause("p(X0) | q(X1)")));
  ASSERT_TRUE(sp->doSplitting(inputClause("r(X0) | s(X1)")));
  // Two components from each of the two splits take the even levels 0, 2, 4 and 6. The steps below
  // use these numbers directly, so the test stops if one lacks a record.
  for (unsigned l : {0u, 2u, 4u, 6u}) {
    ASSERT_NE(nullptr, sp->splitRecord(l)) << l;
  }
  // Activates all four levels by hand, with no SAT model involved, so the order of later changes
  // is fully under the test's control.
  sp->addComponents(levels({0, 2, 4, 6}));
  // Counts the "new" trace lines whose clause text, the part after the number and ". ", starts
  // with lit. The trace only grows, so callers compare with a count taken beforehand.
  auto returned = [&](const char* lit) {
    int n = 0;
    std::string out = traces();
    for (size_t at = out.find("[SA] new: "); at != std::string::npos; at = out.find("[SA] new: ", at + 1)) {
      n += out.compare(out.find(". ", at) + 2, std::strlen(lit), lit) == 0;
    }
    return n;
  };

  Clause* frozen = inputStarting("t(");
  // t(a) is made to depend on levels 2 and 4. Both are switched off, then 4 comes back alone: one
  // of its levels is still inactive, so the clause must not return. Reactivating 2 completes the
  // set and gives exactly one return.
  unsigned both[] = {2, 4};
  sp->assignClauseSplitSet(frozen, Lib::SharedSet<unsigned>::getFromArray(both, 2));
  int before = returned("t(a)");
  sp->removeComponents(levels({2}));
  sp->removeComponents(levels({4}));
  sp->addComponents(levels({4}));
  EXPECT_EQ(before, returned("t(a)"));
  sp->addComponents(levels({2}));
  EXPECT_EQ(before + 1, returned("t(a)"));

  Clause* premise = inputStarting("v(");
  // The premise v(c) rests on levels 4 and 6 while w(b) has no assumptions. The reduction of w(b)
  // therefore holds only while both levels are active, and losing either one must bring w(b) back.
  unsigned extra[] = {4, 6};
  sp->assignClauseSplitSet(premise, Lib::SharedSet<unsigned>::getFromArray(extra, 2));
  Clause* reduced = inputStarting("w(");
  unsigned stamp = reduced->getReductionTimestamp();
  sp->onClauseReduction(reduced, Lib::pvi(Lib::getSingletonIterator(premise)), nullptr);
  // The reduction has to advance the stamp by exactly one, which sets this reduction apart from
  // earlier and later ones of the same clause.
  EXPECT_EQ(stamp + 1, reduced->getReductionTimestamp());
  before = returned("w(b)");
  sp->removeComponents(levels({4}));
  EXPECT_EQ(before + 1, returned("w(b)"));
  sp->removeComponents(levels({6}));
  // Level 6 was also a condition of the reduction, but w(b) already came back when 4 went, so the
  // count must stay where it is.
  EXPECT_EQ(before + 1, returned("w(b)"));
}

// With a conflict pending, the fast restart holds clauses back; the next
// model brings back those whose levels it keeps and drops the others.
TEST_F(SplitterLoopTest, FastRestartHoldsClausesBack)
{
  option("avatar_fast_restart", "on", "off");
  option("show_new", "on", "off");
  auto& alg = loop<Saturation::Otter>(
      "cnf(a, axiom, p(X) | q(Y)). cnf(b, axiom, $false). cnf(c, axiom, t(a) | u(X)). cnf(d, axiom, w(b) | u(X)).", {});
  Splitter* sp = new Splitter();
  alg.setSplitter(sp);
  alg.init();
  ASSERT_TRUE(sp->doSplitting(inputClause("p(X0) | q(X1)")));
  ASSERT_NE(nullptr, sp->splitRecord(0));
  ASSERT_NE(nullptr, sp->splitRecord(2));
  Clause* empty = nullptr;
  Lib::VirtualIterator<Clause*> it = _prb->clauseIterator();
  while (it.hasNext()) {
    Clause* cl = it.next();
    empty = cl->isEmpty() ? cl : empty;
  }
  ASSERT_NE(nullptr, empty);
  // Putting the empty clause under level 0 produces the conflict ~1. Together with 1 | 2 from the
  // split, the next model has to make 2 true, so level 2 stays active and level 0 does not.
  unsigned zero = 0, two = 2;
  const Lib::SharedSet<unsigned>* none = empty->splits();
  empty->setSplits(Lib::SharedSet<unsigned>::getFromArray(&zero, 1));
  ASSERT_TRUE(sp->handleEmptyClause(empty));
  empty->setSplits(none);

  // Both clauses fall into two variable-disjoint parts and would normally be split. One is placed
  // under the level that survives the conflict, the other under the level that it refutes.
  Clause* kept = inputClause("t(a) | u(X0)");
  Clause* dropped = inputClause("w(b) | u(X0)");
  kept->setSplits(Lib::SharedSet<unsigned>::getFromArray(&two, 1));
  dropped->setSplits(Lib::SharedSet<unsigned>::getFromArray(&zero, 1));
  unsigned splitsBefore = stats().splitClauses;
  EXPECT_TRUE(sp->doSplitting(kept));
  EXPECT_TRUE(sp->doSplitting(dropped));
  // A return value of true says only that the splitter took the clause over. The unchanged counter
  // shows that it was held back and not split.
  EXPECT_EQ(splitsBefore, stats().splitClauses) << "held back, not split";
  // Remembers the trace length so that only output written by onAllProcessed is searched.
  size_t mark = traces().size();
  sp->onAllProcessed();
  std::string after = traces().substr(mark);
  EXPECT_NE(std::string::npos, after.find("t(a)")) << after;
  EXPECT_EQ(std::string::npos, after.find("w(b)")) << after;
}

// The selection that a variable's value makes, with and without eager
// removal, for a variable whose both names have records.
class RecordsOnly : public Splitter {
public:
  // Creates records for levels 0 up to levels - 1 without any component clause. The branch
  // selector can then be tested with a parent that has no loop, problem or SAT solver behind it.
  explicit RecordsOnly(unsigned levels)
  {
    for (unsigned i = 0; i < levels; i++) {
      _own.push_back(std::make_unique<SplitRecord>(nullptr));
    }
  }
  unsigned splitRecordCount() const override { return static_cast<unsigned>(_own.size()); }
  const SplitRecord* splitRecord(unsigned level) const override
  {
    // A level beyond the end gives null, which is how a name without a record appears to the
    // selector.
    return level < _own.size() ? _own[level].get() : nullptr;
  }

private:
  std::vector<std::unique_ptr<SplitRecord>> _own;
};

TEST(SplittingBranchSelector, SelectionFollowsTheValue)
{
  // Variable 1 owns levels 0 and 1. Value 0 selects level 0, value 1 selects level 1, and value 2
  // selects neither: eager removal then drops the current level, otherwise it is kept. In the last
  // row level 1 survives value 2 and is removed only when value 0 selects its opposite.
  struct Case {
    bool eager;
    std::vector<unsigned> values; // applied in turn to variable 1
    std::vector<unsigned> added;
    std::vector<unsigned> removed;
  } cases[] = {
      {true, {0}, {0}, {}},
      {true, {1}, {1}, {}},
      {true, {0, 1}, {0, 1}, {0}},
      {true, {0, 2}, {0}, {0}},
      {false, {0, 2}, {0}, {}},
      {false, {1, 2, 0}, {1, 0}, {1}},
  };
  for (const Case& c : cases) {
    RecordsOnly parent(2);
    Saturation::SplittingBranchSelector sel(parent);
    // A local options object carries the setting, so the shared environment is untouched and needs
    // no restoring.
    Shell::Options opt;
    opt.set("avatar_eager_removal", c.eager ? "on" : "off");
    sel.init(opt);
    Lib::Stack<unsigned> added;
    Lib::Stack<unsigned> removed;
    // The two stacks are not cleared between updates, so the expected lists hold the whole history
    // of the row in order.
    for (unsigned v : c.values) {
      sel.updateSelection(1, v, added, removed);
    }
    EXPECT_EQ(c.added, std::vector<unsigned>(added.begin(), added.end()));
    EXPECT_EQ(c.removed, std::vector<unsigned>(removed.begin(), removed.end()));
  }
}

// A name without a record is never selected, but its partner still goes.
TEST(SplittingBranchSelector, NameWithoutRecordIsNotSelected)
{
  // Only level 0 has a record. Value 1 points to level 1, so nothing is added, yet level 0
  // contradicts that value and still has to be removed.
  RecordsOnly parent(1);
  Saturation::SplittingBranchSelector sel(parent);
  sel.init(*Lib::env.options);
  Lib::Stack<unsigned> added;
  Lib::Stack<unsigned> removed;
  sel.updateSelection(1, 0, added, removed);
  sel.updateSelection(1, 1, added, removed);
  EXPECT_EQ((std::vector<unsigned>{0}), std::vector<unsigned>(added.begin(), added.end()));
  EXPECT_EQ((std::vector<unsigned>{0}), std::vector<unsigned>(removed.begin(), removed.end()));
}

TEST(SplittingBranchSelector, EmptyInterpolantIsTrue)
{
  // With no SAT clauses there is nothing to constrain the result, so it must print as the constant
  // true, like an empty conjunction.
  RecordsOnly parent(0);
  Saturation::SplittingBranchSelector sel(parent);
  EXPECT_EQ("$true", std::string(sel.interpolantFormula(Lib::Stack<SAT::SATClause*>())->toString().c_str()));
}

} // namespace
