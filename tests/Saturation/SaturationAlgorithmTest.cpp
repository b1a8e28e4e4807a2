#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Inferences/BackwardSubsumptionResolution.hpp"
#include "Inferences/BinaryResolution.hpp"
#include "Inferences/Factoring.hpp"
#include "Inferences/ForwardSubsumptionAndResolution.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Saturation/Discount.hpp"
#include "Saturation/LRS.hpp"
#include "Saturation/Otter.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/SaturationLoopFixture.hpp"

namespace {

using Kernel::Clause;
using Kernel::MainLoopResult;
using Saturation::Discount;
using Saturation::Otter;
using Shell::Statistics;

// Gives the input clause the record of a theory axiom (rule 102).
void makeTheoryAxiom(Clause* cl)
{
  cl->inference().setRule(static_cast<Kernel::InferenceRule>(102));
  cl->inference().setPureTheoryDescendant(true);
}

class SaturationAlgorithmTest : public TestSupport::SaturationLoopFixture {
protected:
  // Whether a unit s(...) entered passive during a run over three theory
  // axioms that derive it at age 2.
  bool derivesOldTheoryUnit()
  {
    setOption("show_passive", "on", "off");
    TestSupport::LoopProbe<Otter>& alg = loop<Otter>(
        "cnf(a, axiom, p(X)). cnf(b, axiom, ~p(X) | r(X)). cnf(c, axiom, ~r(X) | s(X)).",
        {new Inferences::BinaryResolution()});
    for (const char* text : {"p(X0)", "~p(X0) | r(X0)", "~r(X0) | s(X0)"}) {
      makeTheoryAxiom(inputClause(text));
    }
    alg.run();
    std::istringstream in(traces());
    std::string line;
    static const std::regex unit("passive: [0-9]+\\. s\\(X[0-9]+\\) \\[");
    while (std::getline(in, line)) {
      if (std::regex_search(line, unit)) {
        return true;
      }
    }
    return false;
  }
  // How many lines of the traces contain needle.
  int lines(const std::string& needle) const
  {
    int n = 0;
    std::istringstream in(traces());
    std::string line;
    while (std::getline(in, line)) {
      n += line.find(needle) != std::string::npos;
    }
    return n;
  }
};

// The empty clause of the input ends the run as its refutation before any
// clause is activated.
TEST_F(SaturationAlgorithmTest, AnInputEmptyClauseRefutesBeforeAnyActivation)
{
  loop<Otter>("cnf(a, axiom, p(a)). cnf(e, axiom, $false). cnf(b, axiom, ~q(b)).",
              {new Inferences::BinaryResolution()});
  MainLoopResult res = run();
  EXPECT_EQ(Statistics::REFUTATION, res.terminationReason);
  ASSERT_NE(nullptr, res.refutation);
  EXPECT_TRUE(res.refutation->asClause()->isEmpty());
  EXPECT_EQ(0u, res.refutation->inference().premiseCount());
  EXPECT_EQ(3u, stats().initialClauses);
  EXPECT_EQ(0u, stats().activeClauses);
}

TEST_F(SaturationAlgorithmTest, ResolutionFindsARefutation)
{
  loop<Otter>("cnf(a, axiom, p(a) | q(a)). cnf(b, axiom, ~p(X)). cnf(c, axiom, ~q(a)).",
              {new Inferences::BinaryResolution()});
  MainLoopResult res = run();
  EXPECT_EQ(Statistics::REFUTATION, res.terminationReason);
  ASSERT_NE(nullptr, res.refutation);
  EXPECT_TRUE(Kernel::MainLoop::isRefutation(res.refutation->asClause()));
  EXPECT_EQ(stats().activeClauses, stats().finalActiveClauses);
}

// n pigeons in m holes: unsatisfiable when n > m.
std::string pigeonholes(unsigned n, unsigned m)
{
  std::string text;
  auto atom = [](unsigned p, unsigned h) { return "in(p" + std::to_string(p) + ", h" + std::to_string(h) + ")"; };
  for (unsigned p = 0; p < n; p++) {
    text += "cnf(some_hole, axiom, ";
    for (unsigned h = 0; h < m; h++) {
      text += (h ? " | " : "") + atom(p, h);
    }
    text += ").\n";
  }
  for (unsigned h = 0; h < m; h++) {
    for (unsigned p = 0; p < n; p++) {
      for (unsigned q = p + 1; q < n; q++) {
        text += "cnf(one_pigeon, axiom, ~" + atom(p, h) + " | ~" + atom(q, h) + ").\n";
      }
    }
  }
  return text;
}

struct SolveCase {
  unsigned pigeons;
  unsigned holes;
  Statistics::TerminationReason reason;
};

// Deletes a clause with a literal and its complement (shared literals
// compare by pointer).
class ComplementDeletion : public Inferences::ImmediateSimplificationEngine {
public:
  Clause* simplify(Clause* cl) override
  {
    for (unsigned i = 0; i < cl->length(); i++) {
      for (unsigned j = i + 1; j < cl->length(); j++) {
        if ((*cl)[j] == Kernel::Literal::complementaryLiteral((*cl)[i])) {
          return nullptr;
        }
      }
    }
    return cl;
  }
};

// Whole runs with resolution, factoring, tautology deletion and both
// subsumption directions, in which derived clauses are simplified away and
// freed all the time; a saturated run lists exactly its active clauses.
TEST_F(SaturationAlgorithmTest, EveryVariantDecidesSmallPigeonholeProblems)
{
  const SolveCase cases[] = {
      {3, 2, Statistics::REFUTATION},
      {4, 3, Statistics::REFUTATION},
      {2, 2, Statistics::SATISFIABLE},
      {3, 3, Statistics::SATISFIABLE},
  };
  const char* variants[] = {"discount", "otter", "lrs"};
  for (const char* variant : variants) {
    for (const SolveCase& c : cases) {
      SCOPED_TRACE(std::string(variant) + " " + std::to_string(c.pigeons) + " in " + std::to_string(c.holes));
      *Lib::env.statistics = Statistics();
      std::string problem = pigeonholes(c.pigeons, c.holes);
      std::initializer_list<Inferences::GeneratingInferenceEngine*> gies = {new Inferences::BinaryResolution(),
                                                                           new Inferences::Factoring()};
      Saturation::SaturationAlgorithm* alg;
      if (std::string(variant) == "discount") {
        alg = &loop<Discount>(problem, gies);
      } else if (std::string(variant) == "otter") {
        alg = &loop<Otter>(problem, gies);
      } else {
        alg = &loop<Saturation::LRS>(problem, gies);
      }
      alg->setImmediateSimplificationEngine(new ComplementDeletion());
      alg->addForwardSimplifierToFront(new Inferences::ForwardSubsumptionAndResolution(true));
      alg->addBackwardSimplifierToFront(new Inferences::BackwardSubsumptionResolution(false));
      MainLoopResult res = run();
      EXPECT_EQ(c.reason, res.terminationReason);
      if (c.reason == Statistics::REFUTATION) {
        ASSERT_NE(nullptr, res.refutation);
        EXPECT_TRUE(res.refutation->asClause()->isEmpty());
      } else {
        EXPECT_EQ(stats().finalActiveClauses, Lib::List<Kernel::Unit*>::length(res.saturatedSet));
      }
      EXPECT_GT(stats().generatedClauses, 0u);
    }
  }
}

struct EndCase {
  const char* name;
  const char* problem;
  bool incompleteMark;
  bool skippedForColours;
  const char* sos;
  const char* proof;
  Statistics::TerminationReason reason;
  std::vector<std::string> saturated;
  unsigned active;
};

// A run whose passive set runs empty is satisfiable only when the options
// are complete for the problem; only then, and only with proofs on, it
// carries the saturated set.
TEST_F(SaturationAlgorithmTest, AnEmptyPassiveSetEndsByCompleteness)
{
  const EndCase cases[] = {
      {"empty problem", "", false, false, "off", "on", Statistics::SATISFIABLE, {}, 0},
      {"saturated", "cnf(a, axiom, p(a)). cnf(b, axiom, q(b)).", false, false, "off", "on",
       Statistics::SATISFIABLE, {"p(a)", "q(b)"}, 2},
      {"no proof", "cnf(a, axiom, p(a)).", false, false, "off", "off", Statistics::SATISFIABLE, {}, 1},
      {"incomplete problem", "cnf(a, axiom, p(a)).", true, false, "off", "on", Statistics::REFUTATION_NOT_FOUND,
       {}, 1},
      {"colour skip", "cnf(a, axiom, p(a)).", false, true, "off", "on", Statistics::REFUTATION_NOT_FOUND, {}, 1},
      // the axioms go straight to active: passive is empty after intake
      {"set of support", "cnf(a, axiom, p(a)). cnf(b, axiom, q(b)).", false, false, "on", "on",
       Statistics::REFUTATION_NOT_FOUND, {}, 2},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    setOption("sos", c.sos, "off");
    setOption("proof", c.proof, "on");
    *Lib::env.statistics = Statistics();
    loop<Otter>(c.problem, {}, c.incompleteMark);
    if (c.skippedForColours) {
      stats().inferencesSkippedDueToColors = 1;
    }
    MainLoopResult res = run();
    EXPECT_EQ(c.reason, res.terminationReason);
    EXPECT_EQ(c.saturated, sortedClauses(res.saturatedSet));
    EXPECT_EQ(c.active, stats().activeClauses);
  }
}

struct SosCase {
  const char* sos;
  bool axiomActive;
  bool allSelected; // else the ordinary selector's choice
};

// Set-of-support axioms skip passive and are never given clauses; the goal
// clause always takes the ordinary road.
TEST_F(SaturationAlgorithmTest, SetOfSupportAxiomsGoStraightToActive)
{
  const SosCase cases[] = {
      {"off", false, false},
      {"on", true, false},
      {"all", true, true},
  };
  for (const SosCase& c : cases) {
    SCOPED_TRACE(c.sos);
    setOption("sos", c.sos, "off");
    *Lib::env.statistics = Statistics();
    TestSupport::LoopProbe<Otter>& alg =
        loop<Otter>("cnf(a, axiom, p(a) | ~q(b) | r(c)). cnf(g, negated_conjecture, s(a)).");
    alg.init();
    Clause* axiom = inputClause("p(a) | ~q(b) | r(c)");
    Clause* goal = inputClause("s(a)");
    EXPECT_EQ(c.axiomActive ? Clause::ACTIVE : Clause::NONE, axiom->store());
    EXPECT_EQ(c.axiomActive ? 1u : 0u, stats().activeClauses);
    EXPECT_EQ(Clause::NONE, goal->store());
    if (c.axiomActive) {
      EXPECT_EQ(c.allSelected, axiom->numSelected() == 3) << axiom->numSelected();
      EXPECT_GT(axiom->numSelected(), 0u);
    }
    EXPECT_EQ(2u, stats().initialClauses);
  }
}

struct TheorySosCase {
  const char* limit;
  bool theoryAxiomActive;
};

// Under sos theory with limit 0 the theory axioms are the set of support,
// with every literal selected; other axioms never are.
TEST_F(SaturationAlgorithmTest, TheorySetOfSupportTakesTheoryAxiomsOnlyWithLimitZero)
{
  const TheorySosCase cases[] = {{"0", true}, {"1", false}};
  setOption("sos", "theory", "off");
  for (const TheorySosCase& c : cases) {
    SCOPED_TRACE(c.limit);
    setOption("sos_theory_limit", c.limit, "0");
    TestSupport::LoopProbe<Otter>& alg = loop<Otter>("cnf(t, axiom, p(X) | ~q(X)). cnf(a, axiom, r(a) | ~s(a)).");
    Clause* theory = inputClause("p(X0) | ~q(X0)");
    Clause* plain = inputClause("r(a) | ~s(a)");
    makeTheoryAxiom(theory);
    alg.init();
    EXPECT_EQ(c.theoryAxiomActive ? Clause::ACTIVE : Clause::NONE, theory->store());
    EXPECT_EQ(Clause::NONE, plain->store());
    if (c.theoryAxiomActive) {
      EXPECT_EQ(2u, theory->numSelected());
    }
  }
}

TEST_F(SaturationAlgorithmTest, OldTheoryDescendantsAreKeptWithoutTheorySetOfSupport)
{
  EXPECT_TRUE(derivesOldTheoryUnit()) << traces();
}

// The loop reads the two settings once per process, so this runs in a
// process of its own.
TEST_F(SaturationAlgorithmTest, TheorySetOfSupportDropsTheoryDescendantsOlderThanTheLimit)
{
  TestSupport::inFreshProcess([this]() {
    setOption("sos", "theory", "off");
    setOption("sos_theory_limit", "1", "0");
    EXPECT_FALSE(derivesOldTheoryUnit()) << traces();
  });
}

// Each active clause is listed once, however many selected literals it has
// and whatever the engines asked of the indices.
TEST_F(SaturationAlgorithmTest, TheSaturatedSetListsEachActiveClauseOnce)
{
  const char* selections[] = {"0", "10"};
  for (const char* selection : selections) {
    SCOPED_TRACE(selection);
    setOption("selection", selection, "10");
    loop<Discount>("cnf(a, axiom, p(a) | q(b) | r(c)). cnf(b, axiom, s(a)).");
    MainLoopResult res = run();
    ASSERT_EQ(Statistics::SATISFIABLE, res.terminationReason);
    EXPECT_EQ((std::vector<std::string>{"p(a) | q(b) | r(c)", "s(a)"}), sortedClauses(res.saturatedSet));
  }
}

struct LimitCase {
  int limit;
  Statistics::TerminationReason reason;
  unsigned active;
};

// A limit of N lets N+1 steps run; 0 is no limit.
TEST_F(SaturationAlgorithmTest, TheActivationLimitCountsStepsAfterTheFirst)
{
  const LimitCase cases[] = {
      {1, Statistics::ACTIVATION_LIMIT, 2},
      {3, Statistics::ACTIVATION_LIMIT, 4},
      {4, Statistics::SATISFIABLE, 4},
      {0, Statistics::SATISFIABLE, 4},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.limit);
    setOption("activation_limit", std::to_string(c.limit).c_str(), "0");
    *Lib::env.statistics = Statistics();
    loop<Otter>("cnf(a, axiom, p(a)). cnf(b, axiom, q(a)). cnf(c, axiom, r(a)). cnf(d, axiom, s(a)).");
    MainLoopResult res = run();
    EXPECT_EQ(c.reason, res.terminationReason);
    EXPECT_EQ(c.active, stats().activeClauses);
    EXPECT_EQ(c.active, stats().finalActiveClauses);
    EXPECT_EQ(4 - c.active, stats().finalPassiveClauses);
  }
}

// The statistics printed while a run is cut short show the containers as
// they stand, not as the last result left them.
TEST_F(SaturationAlgorithmTest, PrintingTheStatisticsRefreshesTheFinalCounts)
{
  setOption("statistics", "full", "brief");
  TestSupport::LoopProbe<Otter>& alg = loop<Otter>("cnf(a, axiom, p(a)). cnf(b, axiom, q(a)). cnf(c, axiom, r(a)).");
  alg.init();
  alg.doOneAlgorithmStep();
  stats().finalActiveClauses = 7;
  stats().finalPassiveClauses = 7;
  std::ostringstream printed;
  stats().print(printed);
  EXPECT_EQ(1u, stats().finalActiveClauses);
  EXPECT_EQ(2u, stats().finalPassiveClauses);
  EXPECT_NE(std::string::npos, printed.str().find("Final active clauses: 1")) << printed.str();
}

// Removes the chosen clauses from passive or active while it generates,
// and notes each one's store right after.
class RemovingGIE : public Inferences::GeneratingInferenceEngine {
public:
  explicit RemovingGIE(std::vector<Clause*>* targets) : _targets(targets) {}
  Inferences::ClauseIterator generateClauses(Clause*) override
  {
    for (Clause* cl : *_targets) {
      static_cast<Saturation::SaturationAlgorithm*>(getSaturationAlgorithm())->removeActiveOrPassiveClause(cl);
      storesDuring.push_back(cl->store());
    }
    _targets->clear();
    return Inferences::ClauseIterator::getEmpty();
  }
  std::vector<Clause::Store> storesDuring;

private:
  std::vector<Clause*>* _targets;
};

// The removal waits for the activation to end, and then takes only a clause
// that is still passive or active.
TEST_F(SaturationAlgorithmTest, ARemovalDuringAnActivationIsPostponed)
{
  std::vector<Clause*> targets;
  auto* remover = new RemovingGIE(&targets);
  TestSupport::LoopProbe<Otter>& alg =
      loop<Otter>("cnf(a, axiom, p(a)). cnf(b, axiom, q(a) | q(b)). cnf(c, axiom, r(a) | r(b) | r(c)).", {remover});
  alg.init();
  Clause* b = inputClause("q(a) | q(b)");
  Clause* c = inputClause("r(a) | r(b) | r(c)");
  targets = {b, c, b};
  // the lightest clause, p(a), is the given one
  alg.doOneAlgorithmStep();
  EXPECT_EQ((std::vector<Clause::Store>{Clause::PASSIVE, Clause::PASSIVE, Clause::PASSIVE}), remover->storesDuring);
  EXPECT_EQ(Clause::NONE, b->store());
  EXPECT_EQ(Clause::NONE, c->store());
  EXPECT_EQ(0u, alg.getPassiveClauseContainer()->sizeEstimate());
  EXPECT_EQ(1u, alg.getActiveClauseContainer()->sizeEstimate());
}

struct VariantCase {
  const char* name;
  bool otter;
};

// Discount simplifies passive clauses only when they are selected; Otter
// does as soon as they arrive. p(a) subsumes the second clause.
TEST_F(SaturationAlgorithmTest, DiscountSimplifiesTheGivenClauseAtSelection)
{
  const VariantCase cases[] = {{"discount", false}, {"otter", true}};
  setOption("show_active", "on", "off");
  setOption("show_reductions", "on", "off");
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.name);
    *Lib::env.statistics = Statistics();
    const char* problem = "cnf(a, axiom, p(a)). cnf(b, axiom, p(a) | q(a)).";
    Saturation::SaturationAlgorithm& alg =
        c.otter ? static_cast<Saturation::SaturationAlgorithm&>(loop<Otter>(problem)) : loop<Discount>(problem);
    alg.addForwardSimplifierToFront(new Inferences::ForwardSubsumptionAndResolution(false));
    size_t before = traces().size();
    MainLoopResult res = run();
    std::string shown = traces().substr(before);
    EXPECT_EQ(Statistics::SATISFIABLE, res.terminationReason);
    EXPECT_EQ(1u, stats().activeClauses) << shown;
    EXPECT_EQ(c.otter ? 1u : 2u, stats().passiveClauses) << shown;
    size_t reduce = shown.find("[SA] forward reduce: ");
    size_t active = shown.find("[SA] active: ");
    ASSERT_NE(std::string::npos, reduce) << shown;
    ASSERT_NE(std::string::npos, active) << shown;
    EXPECT_EQ(!c.otter, reduce > active) << shown;
    EXPECT_EQ(std::string::npos, shown.find("[SA] active: ", active + 1)) << shown;
    EXPECT_NE(std::string::npos, shown.find("q(a)", reduce)) << shown;
  }
}

// Under Otter a kept clause simplifies the passive ones at once: ~p(a)
// cuts p(a) | q(b) down to q(b) before anything is selected. Under
// Discount passive clauses are never simplified backward.
TEST_F(SaturationAlgorithmTest, OtterSimplifiesPassiveClausesBackward)
{
  const VariantCase cases[] = {{"discount", false}, {"otter", true}};
  setOption("show_reductions", "on", "off");
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.name);
    *Lib::env.statistics = Statistics();
    const char* problem = "cnf(a, axiom, p(a) | q(b)). cnf(b, axiom, ~p(a)).";
    TestSupport::LoopProbe<Otter>* otter = nullptr;
    TestSupport::LoopProbe<Discount>* discount = nullptr;
    if (c.otter) {
      otter = &loop<Otter>(problem);
    } else {
      discount = &loop<Discount>(problem);
    }
    _alg->addBackwardSimplifierToFront(new Inferences::BackwardSubsumptionResolution(false));
    size_t before = traces().size();
    if (otter) {
      otter->init();
      otter->doOneAlgorithmStep();
    } else {
      discount->init();
      discount->doOneAlgorithmStep();
    }
    std::string shown = traces().substr(before);
    Clause* cut = inputClause("p(a) | q(b)");
    if (c.otter) {
      EXPECT_NE(std::string::npos, shown.find("[SA] backward reduce: ")) << shown;
      EXPECT_NE(std::string::npos, shown.find("     replaced by ")) << shown;
      EXPECT_NE(std::string::npos, shown.find("     using ")) << shown;
      EXPECT_EQ(Clause::NONE, cut->store());
    } else {
      EXPECT_EQ("", shown);
      EXPECT_EQ(Clause::PASSIVE, cut->store());
    }
  }
}

// The simplifier that removes a clause is the last one tried on it, and
// the clause never reaches passive.
TEST_F(SaturationAlgorithmTest, ForwardReductionsAreTracedOnceAndStopTheChain)
{
  setOption("show_reductions", "on", "off");
  setOption("show_passive", "on", "off");
  Saturation::SaturationAlgorithm& alg = loop<Otter>("cnf(a, axiom, p(a)). cnf(b, axiom, p(a)).");
  // applied first: the one added last
  alg.addForwardSimplifierToFront(new Inferences::ForwardSubsumptionAndResolution(false));
  alg.addForwardSimplifierToFront(new Inferences::ForwardSubsumptionAndResolution(false));
  run();
  EXPECT_EQ(1, lines("[SA] forward reduce: ")) << traces();
  EXPECT_EQ(1, lines("     using ")) << traces();
  EXPECT_EQ(1, lines("[SA] passive: ")) << traces();
  EXPECT_EQ(1u, stats().passiveClauses);
}

} // namespace

// With sine_to_age the SInE level of an input clause becomes its age at
// intake, so clauses far from the goal are selected late by age.
TEST_F(SaturationAlgorithmTest, SineToAgeMakesTheLevelTheAgeOfInputClauses)
{
  for (const char* value : {"off", "on"}) {
    SCOPED_TRACE(value);
    setOption("sine_to_age", value, "off");
    loop<Otter>("cnf(a, axiom, p(a)). cnf(b, axiom, q(b)).");
    inputClause("p(a)")->inference().setSineLevel(3);
    run();
    bool on = std::string(value) == "on";
    EXPECT_EQ(inputClause("p(a)")->age(), on ? 3u : 0u);
    EXPECT_EQ(inputClause("q(b)")->age(), on ? 255u : 0u);
  }
}
