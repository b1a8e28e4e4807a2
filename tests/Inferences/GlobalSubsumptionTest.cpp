/*
 * Feeds clauses one by one to the global subsumption rule, which grounds them into a SAT solver
 * owned by a grounding index, and checks which literals each clause loses and which premises are
 * recorded. The fixture's start builds options, index, optional stub splitter and rule in that
 * order, and run then passes a clause through and returns readable text. What the solver has
 * learnt lasts until the next start, so the order of clauses is part of a test's input. Fixed
 * streams and split-level tables come first, then random clauses judged against finite structures,
 * and last two rules sharing the index manager's index.
 */
#include "Inferences/GlobalSubsumption.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Indexing/GroundingIndex.hpp"
#include "Indexing/IndexManager.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SharedSet.hpp"
#include "SAT/SATSolver.hpp"
#include "Saturation/Splitter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/FreshTables.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using Lib::env;
using Indexing::GroundingIndex;
using Inferences::GlobalSubsumption;

namespace {

// A splitter with nothing but a table of split records.
class StubSplitter : public Saturation::Splitter {
public:
  // level -> active; levels not listed have no record
  explicit StubSplitter(std::map<unsigned, bool> records)
  {
    for (auto& [level, active] : records) {
      // The table is indexed by level, so gaps are filled with null pointers. For {3: true} it
      // grows to four slots, of which 0 to 2 stay null and slot 3 holds an active record.
      if (level >= _records.size()) {
        _records.resize(level + 1);
      }
      _records[level] = std::make_unique<SplitRecord>(nullptr);
      _records[level]->active = active;
    }
  }
  // This is an upper bound on levels, not a number of records: for {3: true} it answers 4 although
  // one record exists.
  unsigned splitRecordCount() const override { return static_cast<unsigned>(_records.size()); }
  // The level must be below splitRecordCount, since the access is unchecked, and the result is
  // null for a level in a gap.
  const SplitRecord* splitRecord(unsigned level) const override { return _records[level].get(); }

  void init(Saturation::SaturationAlgorithm*) override {}
  void onNewClause(Clause*) override {}
  bool doSplitting(Clause*) override { return false; }
  void onClauseReduction(Clause*, Lib::VirtualIterator<Clause*>, Clause*) override {}
  bool handleEmptyClause(Clause*) override { return false; }
  void onAllProcessed() override {}
  Lib::List<Unit*>* explicateAssertionsForSaturatedClauseSet(Lib::List<Unit*>* set) override { return set; }

private:
  std::vector<std::unique_ptr<SplitRecord>> _records;
};

// Sorts a copy, so the levels may be given in any order and the caller's vector is left as it was.
const Lib::SharedSet<unsigned>* splitSet(const std::vector<unsigned>& levels)
{
  std::vector<unsigned> sorted = levels;
  std::sort(sorted.begin(), sorted.end());
  return Lib::SharedSet<unsigned>::getFromArray(sorted.data(), sorted.size());
}

using OptionList = std::vector<std::pair<const char*, const char*>>;

class GlobalSubsumptionTest : public TestSupport::GeneratingRuleFixture {
protected:
  // The rule holds plain pointers to the index and the splitter, so it is released before both of
  // them. The options, to which index and rule were given references, are left to the fixture's
  // destructor.
  void TearDown() override
  {
    _gs.reset();
    _index.reset();
    _splitter.reset();
    GeneratingRuleFixture::TearDown();
  }
  // May be called repeatedly within one test. Each call makes a new index, so clauses processed
  // before it no longer help to shorten later ones.
  GlobalSubsumption& start(const OptionList& options, std::map<unsigned, bool> records = {})
  {
    _opts = std::make_unique<Shell::Options>();
    for (auto& [name, value] : options) {
      _opts->set(vstring(name), vstring(value));
    }
    _index = std::make_unique<GroundingIndex>(*_opts);
    Saturation::Splitter* model = nullptr;
    // Without records the rule gets a null splitter; that is the state of all tests except the
    // full_model split cases.
    if (!records.empty()) {
      _splitter = std::make_unique<StubSplitter>(records);
      model = _splitter.get();
    }
    _gs = std::make_unique<GlobalSubsumption>(*_opts, _index.get(), model);
    return *_gs;
  }
  // The splits must be set before the clause goes to run. The same clause is returned so that the
  // call can be nested inside run.
  Clause* split(Clause* c, const std::vector<unsigned>& levels)
  {
    c->inference().setSplits(splitSet(levels));
    return c;
  }
  // "same" when the clause stays, else the new clause's text.
  std::string run(Clause* c, std::vector<std::string>* premises = nullptr)
  {
    Lib::Stack<Unit*> prems;
    Clause* res = _gs->perform(c, prems);
    // An unchanged clause is recognised by its address, so a new clause with equal literals would
    // not count as "same".
    if (res == c) {
      return "same";
    }
    keep(res);
    EXPECT_EQ("global subsumption", ruleName(res));
    EXPECT_TRUE(std::find(prems.begin(), prems.end(), c) != prems.end());
    // Premises are written out with variables renamed and then sorted, so expected lists do not
    // depend on the order in which the rule pushes them. On "same" the caller's vector is not
    // touched.
    if (premises) {
      for (Unit* u : prems) {
        premises->push_back(renamed(u->asClause()->literalsOnlyToString().c_str()));
      }
      std::sort(premises->begin(), premises->end());
    }
    return renamed(res->literalsOnlyToString().c_str());
  }
  // The number the solver gives its next new variable: 1 while nothing was
  // grounded into it.
  unsigned nextSolverVar() { return _index->getSolver()->newVar(); }

  // Members are destroyed in reverse order of declaration, so the rule goes first and the options
  // last; keep this order.
  std::unique_ptr<Shell::Options> _opts;
  std::unique_ptr<GroundingIndex> _index;
  std::unique_ptr<StubSplitter> _splitter;
  std::unique_ptr<GlobalSubsumption> _gs;
};

const std::vector<const char*> solvers = {"minisat", "zelmarn"};

// One run of the rule: the clauses in before fill the solver, then clause is processed and its
// text compared with expected, where variables appear renamed as X0, X1 and so on.
struct StreamCase {
  const char* name;
  OptionList options;
  std::vector<const char*> before; // processed first, results ignored
  const char* clause;
  const char* expected; // "same" when unchanged
  // where the MiniSat adapter differs: it may report every assumption as
  // failed, and then nothing is shortened
  const char* minisatExpected = nullptr;
};

TEST_F(GlobalSubsumptionTest, StreamsOfClauses)
{
  // Needed for the case with the four clauses over p, q and r. With p assumed false they become q
  // | r, q | ~r, ~q | r and ~q | ~r. None is a unit, so propagation derives nothing, but either
  // choice for q forces both r and ~r. Hence p follows and p | s loses s.
  const OptionList full = {{"global_subsumption_sat_solver_power", "full"}};
  const std::vector<StreamCase> cases = {
      {"a variant of a processed literal drops the rest", {}, {"p(Y)"}, "p(X) | q(X)", "p(X0)"},
      {"a unit is never shortened", {}, {}, "p(X)", "same"},
      {"an empty clause stays", {}, {"p(X)"}, "$false", "same"},
      {"and makes the next clause empty", {}, {"$false"}, "p(X) | q(X)", "$false"},
      {"nothing implied", {}, {"p(a)"}, "q(X) | r(X)", "same"},
      {"an instance is not a variant", {}, {"p(a)"}, "p(X) | q(X)", "same"},
      {"nor is a clause with variables identified", {}, {"p(X,X)"}, "p(X,Y) | q(X)", "same"},
      {"the complement of a processed unit gives the empty clause", {}, {"p(X)"}, "~p(Y)", "$false"},
      {"after that every clause becomes empty", {}, {"p(X)", "~p(Y)"}, "q(a) | r(b)", "$false"},
      {"propagation only misses what needs a decision",
       {},
       {"p | q | r", "p | q | ~r", "p | ~q | r", "p | ~q | ~r"},
       "p | s",
       "same"},
      {"the full solver finds it",
       full,
       {"p | q | r", "p | q | ~r", "p | ~q | r", "p | ~q | ~r"},
       "p | s",
       "p",
       "same"},
      {"explicit minimisation keeps a needed literal",
       {{"global_subsumption_explicit_minim", "on"}},
       {"p(Y)"},
       "p(X) | q(X)",
       "p(X0)"},
      {"randomised minimisation too",
       {{"global_subsumption_explicit_minim", "randomized"}},
       {"p(Y)"},
       "p(X) | q(X)",
       "p(X0)"},
  };
  for (const char* solver : solvers) {
    for (const StreamCase& tc : cases) {
      SCOPED_TRACE(std::string(solver) + ": " + tc.name);
      OptionList options = tc.options;
      options.push_back({"sat_solver", solver});
      start(options);
      for (const char* b : tc.before) {
        run(cls(b, 0));
      }
      // Clauses in before may be shortened and counted too, as ~p(Y) is after p(X). Zeroing here
      // makes the count below concern the last clause alone.
      stats().globalSubsumptions = 0;
      std::string expected = tc.minisatExpected && std::string(solver) == "minisat" ? tc.minisatExpected : tc.expected;
      EXPECT_EQ(expected, run(cls(tc.clause, 0)));
      EXPECT_EQ(expected == "same" ? 0u : 1u, stats().globalSubsumptions);
    }
  }
}

TEST_F(GlobalSubsumptionTest, PremisesAreTheClauseAndWhatItRestsOn)
{
  for (const char* solver : solvers) {
    SCOPED_TRACE(solver);
    start({{"sat_solver", solver}});
    run(cls("p(Y)", 0));
    run(cls("r(a) | s(b)", 0));
    std::vector<std::string> premises;
    EXPECT_EQ("p(X0)", run(cls("p(X) | q(X)", 0), &premises));
    // Checks that the two premises are contained, not that they are the whole list, so a solver
    // that reports more premises still passes.
    EXPECT_TRUE(std::find(premises.begin(), premises.end(), "p(X0) | q(X0)") != premises.end());
    EXPECT_TRUE(std::find(premises.begin(), premises.end(), "p(X0)") != premises.end());
  }
}

TEST_F(GlobalSubsumptionTest, ForwardPerformHandsOutReplacementAndPremises)
{
  start({});
  Clause* first = cls("p(Y)", 0);
  Clause* replacement = nullptr;
  Inferences::ClauseIterator premises;
  // The result is false because a lone unit stays, yet p(Y) has now entered the solver, and the
  // second call rests on it.
  EXPECT_FALSE(_gs->perform(first, replacement, premises));
  EXPECT_EQ(nullptr, replacement);
  Clause* c = cls("p(X) | q(X)", 0);
  ASSERT_TRUE(_gs->perform(c, replacement, premises));
  keep(replacement);
  EXPECT_EQ("p(X0)", renamed(replacement->literalsOnlyToString().c_str()));
  std::vector<Clause*> got;
  while (premises.hasNext()) {
    got.push_back(premises.next());
  }
  ASSERT_FALSE(got.empty());
  EXPECT_TRUE(std::find(got.begin(), got.end(), c) != got.end());
  EXPECT_TRUE(std::find(got.begin(), got.end(), first) != got.end());
  // The replacement takes over the age of the clause it shortens instead of counting as one
  // generation younger.
  EXPECT_EQ(c->age(), replacement->age());
}

// Left-coloured clauses and, with split assumptions off, clauses with splits
// never reach the solver.
TEST_F(GlobalSubsumptionTest, GatesKeepClausesFromTheSolver)
{
  start({});
  env.signature->getPredicate(env.signature->addPredicate("lp", 1))->addColor(COLOR_LEFT);
  // The flag is global, so its old value is put back once the coloured clause has been run.
  bool colorUsed = env.colorUsed;
  env.colorUsed = true;
  Clause* left = cls("lp(X) | q(X)", 0);
  EXPECT_EQ("same", run(left));
  env.colorUsed = colorUsed;
  EXPECT_EQ("same", run(split(cls("p(Y)", 0), {3})));
  // Asking for the number creates the variable, so this check works once per start. The next line
  // therefore tests by behaviour: had p(Y) been grounded, p(X) | q(X) would shrink to p(X0).
  EXPECT_EQ(1u, nextSolverVar());
  EXPECT_EQ("same", run(cls("p(X) | q(X)", 0)));
}

// A clause in before with levels holds under those levels alone. So p(Y) on level 1 shortens p(X)
// | q(X) when level 1 is assumed, and not when level 2 is. Expected premises must be listed in
// sorted text order, because run sorts them.
struct SplitCase {
  const char* name;
  const char* mode;
  std::map<unsigned, bool> records; // full_model's table
  std::vector<std::pair<const char*, std::vector<unsigned>>> before;
  std::vector<unsigned> clauseSplits; // of p(X) | q(X), or of the unit below
  const char* clause;
  const char* expected;
  std::vector<std::string> premises; // when shortened
};

TEST_F(GlobalSubsumptionTest, SplitLevelAssumptions)
{
  // In the case of p on levels 1 and 2, level 1 would suffice to derive p, but no literal can be
  // dropped, so the clause stays rather than being rebuilt with fewer levels.
  const std::vector<SplitCase> cases = {
      {"own levels assumed", "from_current", {}, {{"p(Y)", {1}}}, {1}, "p(X) | q(X)", "p(X0)", {"p(X0)", "p(X0) | q(X0)"}},
      {"a level the clause lacks is not assumed", "from_current", {}, {{"p(Y)", {1}}}, {}, "p(X) | q(X)", "same", {}},
      {"another level is no help", "from_current", {}, {{"p(Y)", {1}}}, {2}, "p(X) | q(X)", "same", {}},
      {"clauses on unassumed levels are no premises",
       "from_current",
       {},
       {{"r(a)", {2}}, {"p(Y)", {1}}},
       {1},
       "p(X) | q(X)",
       "p(X0)",
       {"p(X0)", "p(X0) | q(X0)"}},
      {"all literals but only some levels needed", "from_current", {}, {{"p", {1}}}, {1, 2}, "p", "same", {}},
      {"active model levels assumed", "full_model", {{1, true}, {2, false}}, {{"p(Y)", {1}}}, {}, "p(X) | q(X)", "p(X0)", {"p(X0)", "p(X0) | q(X0)"}},
      {"inactive model levels not", "full_model", {{1, false}, {2, true}}, {{"p(Y)", {1}}}, {}, "p(X) | q(X)", "same", {}},
      {"levels without a record skipped", "full_model", {{3, true}}, {{"p(Y)", {1}}}, {}, "p(X) | q(X)", "same", {}},
  };
  for (const char* solver : solvers) {
    for (const SplitCase& tc : cases) {
      SCOPED_TRACE(std::string(solver) + ": " + tc.name);
      start({{"sat_solver", solver}, {"global_subsumption_avatar_assumptions", tc.mode}}, tc.records);
      for (auto& [text, levels] : tc.before) {
        Clause* b = cls(text, 0);
        if (!levels.empty()) {
          split(b, levels);
        }
        run(b);
      }
      Clause* c = cls(tc.clause, 0);
      if (!tc.clauseSplits.empty()) {
        split(c, tc.clauseSplits);
      }
      std::vector<std::string> premises;
      EXPECT_EQ(tc.expected, run(c, &premises));
      if (std::string(tc.expected) != "same") {
        // Here the list must match exactly, which shows that r(a) on the unassumed level 2 is not
        // recorded.
        EXPECT_EQ(tc.premises, premises);
      }
    }
  }
}

// Every shortened clause holds in each sampled structure where its recorded
// first-order premises hold, split sets ignored; and it keeps only
// literals of the clause it came from.
TEST(GlobalSubsumptionSoundness, ResultsFollowFromRecordedPremises)
{
  Shell::Statistics savedStats = *env.statistics;
  unsigned shortened = 0;
  for (unsigned seed = 1; seed <= 60; seed++) {
    // Declared ahead of the index and the rule, so that the tables of this seed outlive both.
    TestSupport::FreshTables tables;
    TestSupport::RandomTerms rt(seed, 1);
    rt.shape().variablesPerSort = 3;
    rt.shape().variablePercent = 60;
    rt.shape().equalityPercent = 15;
    Shell::Options opts;
    opts.set(vstring("sat_solver"), vstring(rt.chance(50) ? "minisat" : "zelmarn"));
    opts.set(vstring("global_subsumption_sat_solver_power"), vstring(rt.chance(50) ? "full" : "propagation_only"));
    const char* minim[] = {"off", "on", "randomized"};
    opts.set(vstring("global_subsumption_explicit_minim"), vstring(minim[rt.pick(3)]));
    bool splits = rt.chance(50);
    opts.set(vstring("global_subsumption_avatar_assumptions"), vstring(splits ? "from_current" : "off"));
    GroundingIndex index(opts);
    GlobalSubsumption gs(opts, &index);
    for (unsigned k = 0; k < 30; k++) {
      Clause* c = rt.clause(1 + rt.pick(3), 1);
      if (splits && rt.chance(40)) {
        std::vector<unsigned> levels = {rt.pick(3)};
        if (rt.chance(30)) {
          // The first level lies in 0 to 2 and the second in 3 to 4, so the two never coincide.
          levels.push_back(3 + rt.pick(2));
        }
        c->inference().setSplits(splitSet(levels));
      }
      Lib::Stack<Unit*> prems;
      Clause* res = gs.perform(c, prems);
      if (res == c) {
        continue;
      }
      shortened++;
      ASSERT_LT(res->length(), c->length());
      for (unsigned i = 0; i < res->length(); i++) {
        // Literals are compared by pointer: the shortened clause must reuse the literals of its
        // parent, and a mere variant would fail.
        ASSERT_TRUE(std::find(c->literals(), c->literals() + c->length(), (*res)[i]) != c->literals() + c->length());
      }
      std::vector<Clause*> premises;
      for (Unit* u : prems) {
        premises.push_back(u->asClause());
      }
      for (uint32_t s = 0; s < 20; s++) {
        // With s below 20 the seeds of different rounds do not overlap: round 1 uses 100 to 119,
        // round 2 uses 200 to 219. A structure that falsifies some premise says nothing and is
        // passed over.
        TestSupport::FiniteStructure m(seed * 100 + s, 2, 3);
        if (m.holdsAll(premises)) {
          ASSERT_TRUE(m.holds(res)) << "seed " << seed << ": " << res->toString() << " from " << c->toString();
        }
      }
    }
  }
  *env.statistics = savedStats;
  // Guards against a vacuous pass in which no clause was ever shortened.
  EXPECT_GT(shortened, 0u);
}

// The index manager builds one grounding index for type 15 and shares it;
// container events do not reach it.
TEST_F(GlobalSubsumptionTest, AttachSharesTheManagersGroundingIndex)
{
  algorithm();
  GlobalSubsumption a(*env.options);
  GlobalSubsumption b(*env.options);
  a.attach(_alg.get());
  b.attach(_alg.get());
  auto* index = static_cast<GroundingIndex*>(_alg->getIndexManager()->get(Indexing::GROUNDING_INDEX));
  _alg->simplifying.add(cls("p(a)", 0));
  // Still variable 1, so adding p(a) to the container grounded nothing.
  EXPECT_EQ(1u, index->getSolver()->newVar());
  Lib::Stack<Unit*> prems;
  Clause* first = cls("p(Y)", 0);
  // Rule a leaves p(Y) unchanged but grounds it in the shared solver. Rule b can shorten the next
  // clause because it works on that same solver.
  EXPECT_EQ(first, a.perform(first, prems));
  Clause* c = cls("p(X) | q(X)", 0);
  Clause* res = b.perform(c, prems);
  EXPECT_NE(c, res);
  keep(res);
  a.detach();
  // The index survives as long as one of the two rules is attached and disappears from the manager
  // with the last detach.
  EXPECT_TRUE(_alg->getIndexManager()->contains(Indexing::GROUNDING_INDEX));
  b.detach();
  EXPECT_FALSE(_alg->getIndexManager()->contains(Indexing::GROUNDING_INDEX));
}

} // namespace
