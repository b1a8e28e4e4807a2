/*
 * Checks which engines the engine tables choose for given problem facts and options, and in what
 * order they list them. Most tests fill in the facts by hand, set options by their string names
 * and compare engine names with written-out lists, so no problem is parsed for them. The tables
 * are first asked one at a time; later their four results are joined and passed through available.
 * The last test goes the other way and derives the facts from small parsed problems. The
 * process-wide options are shared state that the immediate table also reads, so a test that
 * changes them has to change them back.
 */
#include "Saturation/EngineTables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ProblemText.hpp"

using Saturation::Engine;
using Saturation::EngineTables;

namespace {

using Names = std::vector<std::string>;
using Settings = std::vector<std::pair<const char*, const char*>>;
using Facts = EngineTables::ProblemFacts;

// Turns engines into their names so that a failed comparison prints readable lists. The order is
// kept, because the tests compare it too.
Names names(const EngineTables::EngineList& list)
{
  Names result;
  for (Engine e : list) {
    result.push_back(EngineTables::name(e));
  }
  return result;
}

void apply(Shell::Options& opt, const Settings& settings)
{
  for (const auto& s : settings) {
    opt.set(vstring(s.first), vstring(s.second));
  }
}

// The later flags default to false, so facts(true, false, true) means equality and term algebras,
// with no interpreted operations and no distinct groups.
Facts facts(bool equality, bool interpreted = false, bool termAlgebras = false, bool distinctGroups = false)
{
  Facts f;
  f.hasEquality = equality;
  f.hasInterpretedOperations = interpreted;
  f.hasTermAlgebras = termAlgebras;
  f.hasDistinctGroups = distinctGroups;
  return f;
}

// Binary resolution is the one rule switched off here, which is why BinaryResolution is missing
// from the expected generating list. Where a value picks between engines, one is chosen: fast
// gives FastCondensation and rule gives AcyclicityGIE, while other cases cover Condensation and
// AcyclicityGIE1.
const Settings everythingOn = {
    {"induction", "struct"},
    {"instantiation", "on"},
    {"binary_resolution", "off"},
    {"unit_resulting_resolution", "on"},
    {"extensionality_resolution", "filter"},
    {"fool_paramodulation", "on"},
    {"term_algebra_acyclicity", "rule"},
    {"inner_rewriting", "on"},
    {"hyper_superposition", "on"},
    {"global_subsumption", "on"},
    {"forward_literal_rewriting", "on"},
    {"forward_subsumption_demodulation", "on"},
    {"forward_demodulation", "preordered"},
    {"backward_demodulation", "preordered"},
    {"backward_subsumption_demodulation", "on"},
    {"backward_subsumption", "unit_only"},
    {"backward_subsumption_resolution", "on"},
    {"equational_tautology_removal", "on"},
    {"condensation", "fast"},
};

// The equality-only rules, asked for on a problem without equality.
const Settings equalityRulesOn = {
    {"forward_subsumption_demodulation", "on"}, {"backward_subsumption_demodulation", "on"},
    {"inner_rewriting", "on"},                  {"equational_tautology_removal", "on"},
    {"forward_demodulation", "all"},            {"backward_demodulation", "all"},
};

const Names defaultIse = {"TautologyDeletionISE", "DuplicateLiteralRemovalISE"};
// Equality puts TrivialInequalitiesRemovalISE in front of the two defaults, so it runs after them;
// DuplicateLiteralRemovalISE, attached last, runs first in both lists.
const Names equalityIse = {"TrivialInequalitiesRemovalISE", "TautologyDeletionISE", "DuplicateLiteralRemovalISE"};
const Names superpositionCalculus = {"EqualityFactoring", "EqualityResolution", "Superposition", "Factoring",
                                     "BinaryResolution"};

// Each list in the order of attachment: the last one runs first.
TEST(EngineTables, ListsFollowTheOptionsAndTheProblem)
{
  struct Case {
    const char* name;
    Facts problem;
    Settings settings;
    Names generating, forward, backward, immediate;
  } cases[] = {
      {"defaults without equality",
       facts(false),
       {},
       {"Factoring", "BinaryResolution"},
       {"ForwardSubsumptionAndResolution"},
       {},
       defaultIse},
      {"defaults with equality",
       facts(true),
       {},
       superpositionCalculus,
       {"ForwardDemodulation", "ForwardSubsumptionAndResolution"},
       {"BackwardDemodulation"},
       equalityIse},
      {"equality rules without equality",
       facts(false),
       equalityRulesOn,
       {"Factoring", "BinaryResolution"},
       {"ForwardSubsumptionAndResolution"},
       {},
       defaultIse},
      {"abstraction without equality still resolves equalities",
       facts(false),
       {{"unification_with_abstraction", "one_side_interpreted"}},
       {"EqualityResolution", "Factoring", "BinaryResolution"},
       {"ForwardSubsumptionAndResolution"},
       {},
       defaultIse},
      {"abstraction with equality adds nothing",
       facts(true),
       {{"unification_with_abstraction", "all"}},
       superpositionCalculus,
       {"ForwardDemodulation", "ForwardSubsumptionAndResolution"},
       {"BackwardDemodulation"},
       equalityIse},
      {"everything on",
       facts(true, true, true, true),
       everythingOn,
       {"Induction", "Instantiation", "EqualityFactoring", "EqualityResolution", "Superposition", "Factoring",
        "URResolution", "ExtensionalityResolution", "FOOLParamodulation", "AcyclicityGIE", "InjectivityGIE"},
       {"InnerRewriting", "HyperSuperposition", "GlobalSubsumption", "ForwardLiteralRewriting",
        "ForwardSubsumptionDemodulation", "ForwardDemodulation", "ForwardSubsumptionAndResolution"},
       {"BackwardDemodulation", "BackwardSubsumptionDemodulation", "SLQueryBackwardSubsumption",
        "BackwardSubsumptionResolution"},
       {"EquationalTautologyRemoval", "FastCondensation", "DistinctEqualitySimplifier", "DistinctnessISE",
        "InjectivityISE", "NegativeInjectivityISE", "InterpretedEvaluation", "TrivialInequalitiesRemovalISE",
        "TautologyDeletionISE", "DuplicateLiteralRemovalISE"}},
      {"term algebras without equality get no term algebra rules",
       facts(false, false, true, true),
       {{"term_algebra_acyclicity", "rule"}},
       {"Factoring", "BinaryResolution"},
       {"ForwardSubsumptionAndResolution"},
       {},
       defaultIse},
      {"light acyclicity, term algebra rules off",
       facts(true, false, true),
       {{"term_algebra_acyclicity", "light"}, {"term_algebra_rules", "off"}},
       {"EqualityFactoring", "EqualityResolution", "Superposition", "Factoring", "BinaryResolution",
        "AcyclicityGIE1"},
       {"ForwardDemodulation", "ForwardSubsumptionAndResolution"},
       {"BackwardDemodulation"},
       equalityIse},
      {"acyclicity by axioms is no engine",
       facts(true, false, true),
       {{"term_algebra_acyclicity", "axiom"}},
       {"EqualityFactoring", "EqualityResolution", "Superposition", "Factoring", "BinaryResolution",
        "InjectivityGIE"},
       {"ForwardDemodulation", "ForwardSubsumptionAndResolution"},
       {"BackwardDemodulation"},
       {"DistinctnessISE", "InjectivityISE", "NegativeInjectivityISE", "TrivialInequalitiesRemovalISE",
        "TautologyDeletionISE", "DuplicateLiteralRemovalISE"}},
      {"no simplifiers at all",
       facts(true),
       {{"forward_subsumption", "off"},
        {"forward_subsumption_resolution", "off"},
        {"forward_demodulation", "off"},
        {"backward_demodulation", "off"}},
       superpositionCalculus,
       {},
       {},
       equalityIse},
      {"subsumption without resolution, full condensation",
       facts(false),
       {{"forward_subsumption_resolution", "off"}, {"condensation", "on"}, {"backward_subsumption", "on"}},
       {"Factoring", "BinaryResolution"},
       {"ForwardSubsumptionAndResolution"},
       {"SLQueryBackwardSubsumption"},
       {"Condensation", "TautologyDeletionISE", "DuplicateLiteralRemovalISE"}},
  };
  for (const Case& c : cases) {
    // New options for each case keep one row's settings out of the next, and make an empty
    // settings list mean the defaults.
    Shell::Options opt;
    apply(opt, c.settings);
    // one_side_interpreted on a problem without equality adds just EqualityResolution, ahead of
    // Factoring. With equality that engine is in the list already, and setting the option to all
    // does not add it a second time.
    EXPECT_EQ(c.generating, names(EngineTables::generating(c.problem, opt))) << c.name;
    // One engine covers both forward subsumption and its resolution: with only the resolution
    // switched off ForwardSubsumptionAndResolution stays, and with both off it goes, which
    // together with demodulation off leaves the list empty.
    EXPECT_EQ(c.forward, names(EngineTables::forward(c.problem, opt))) << c.name;
    // Backward demodulation depends on the problem as well as on its option: equalityRulesOn sets
    // it to all, yet with facts(false) the expected list is empty.
    EXPECT_EQ(c.backward, names(EngineTables::backward(c.problem, opt))) << c.name;
    // Term algebras together with equality add the distinctness and injectivity entries. Without
    // equality they add none, and the distinct group flag adds nothing either, so that case
    // expects defaultIse. With term_algebra_rules off these entries go, while AcyclicityGIE1 in
    // the generating list still follows its own option.
    EXPECT_EQ(c.immediate, names(EngineTables::immediate(c.problem, opt))) << c.name;
  }
}

// Gaussian elimination reads the process-wide options, not the ones given.
TEST(EngineTables, GaussianEliminationFollowsTheProcessOptions)
{
  Shell::Options local;
  local.set(vstring("gaussian_variable_elimination"), vstring("on"));
  // The option is on in local but not in the process-wide options, and the engine does not appear.
  // InterpretedEvaluation comes from the interpreted flag, which needs no equality.
  EXPECT_EQ((Names{"InterpretedEvaluation", "TautologyDeletionISE", "DuplicateLiteralRemovalISE"}),
            names(EngineTables::immediate(facts(false, true), local)));
  Lib::env.options->set(vstring("gaussian_variable_elimination"), vstring("on"));
  // The options passed in here are fresh, so the extra engine can only come from the process-wide
  // ones. The list is taken before the option is switched back and compared afterwards.
  Names withGlobal = names(EngineTables::immediate(facts(false, true), Shell::Options()));
  // The process-wide options outlive this test, so without this line later tests in the same
  // process could find GaussianVariableElimination in their immediate lists.
  Lib::env.options->set(vstring("gaussian_variable_elimination"), vstring("off"));
  EXPECT_EQ((Names{"GaussianVariableElimination", "InterpretedEvaluation", "TautologyDeletionISE",
                   "DuplicateLiteralRemovalISE"}),
            withGlobal);
}

TEST(EngineTables, SubsumptionResolutionNeedsSubsumption)
{
  Shell::Options opt;
  // Only subsumption is switched off; its resolution stays at the default, which is on, and that
  // combination is refused. Switching both off is accepted, as in the case without simplifiers
  // above.
  opt.set(vstring("forward_subsumption"), vstring("off"));
  try {
    EngineTables::forward(facts(true), opt);
    ADD_FAILURE() << "accepted";
  } catch (const Lib::UserErrorException& e) {
    EXPECT_EQ("Forward subsumption resolution requires forward subsumption to be enabled.",
              std::string(e.msg().c_str()));
  }
}

EngineTables::EngineList allTables(const Facts& f, const Shell::Options& opt)
{
  EngineTables::EngineList all;
  // The order is generating, immediate, forward, backward, and the kept lists below depend on it.
  // The four lists are temporaries held by the braced list, which lives until the loop ends.
  for (const EngineTables::EngineList& list : {EngineTables::generating(f, opt), EngineTables::immediate(f, opt),
                                               EngineTables::forward(f, opt), EngineTables::backward(f, opt)}) {
    for (Engine e : list) {
      all.push(e);
    }
  }
  return all;
}

// A missing engine that an option asks for stops the run; one that only the
// problem calls for is left out.
TEST(EngineTables, MissingEnginesAreRefusedOrLeftOut)
{
  struct Case {
    Settings settings;
    Facts problem;
    const char* message; // null: no refusal
    // Expected result of available for the joined list, so it reads in the order of allTables: for
    // induction set to math, Induction and two more generating engines come first, then two
    // immediate ones, then the forward one, with nothing backward.
    Names kept;
  } cases[] = {
      {{{"induction", "math"}},
       facts(false),
       nullptr,
       {"Induction", "Factoring", "BinaryResolution", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionAndResolution"}},
      {{{"unit_resulting_resolution", "ec_only"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "URResolution", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionAndResolution"}},
      {{{"extensionality_resolution", "known"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "ExtensionalityResolution", "TautologyDeletionISE",
        "DuplicateLiteralRemovalISE", "ForwardSubsumptionAndResolution"}},
      {{{"fool_paramodulation", "on"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "FOOLParamodulation", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionAndResolution"}},
      {{{"term_algebra_rules", "on"}},
       facts(true, false, true),
       nullptr,
       {"EqualityFactoring", "EqualityResolution", "Superposition", "Factoring", "BinaryResolution",
        "InjectivityGIE", "DistinctnessISE", "InjectivityISE", "NegativeInjectivityISE",
        "TrivialInequalitiesRemovalISE", "TautologyDeletionISE", "DuplicateLiteralRemovalISE", "ForwardDemodulation",
        "ForwardSubsumptionAndResolution", "BackwardDemodulation"}},
      {{{"hyper_superposition", "on"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "TautologyDeletionISE", "DuplicateLiteralRemovalISE", "HyperSuperposition",
        "ForwardSubsumptionAndResolution"}},
      {{{"backward_subsumption", "on"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionAndResolution", "SLQueryBackwardSubsumption"}},
      {{{"inner_rewriting", "on"}, {"forward_demodulation", "off"}, {"backward_demodulation", "off"}},
       facts(true),
       nullptr,
       {"EqualityFactoring", "EqualityResolution", "Superposition", "Factoring", "BinaryResolution",
        "TrivialInequalitiesRemovalISE", "TautologyDeletionISE", "DuplicateLiteralRemovalISE", "InnerRewriting",
        "ForwardSubsumptionAndResolution"}},
      {{{"global_subsumption", "on"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "TautologyDeletionISE", "DuplicateLiteralRemovalISE", "GlobalSubsumption",
        "ForwardSubsumptionAndResolution"}},
      {{{"condensation", "fast"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "FastCondensation", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionAndResolution"}},
      {{{"condensation", "on"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "Condensation", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionAndResolution"}},
      {{{"forward_literal_rewriting", "on"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardLiteralRewriting", "ForwardSubsumptionAndResolution"}},
      // asked for, but not for this problem: nothing to refuse
      {{{"inner_rewriting", "on"}},
       facts(false),
       nullptr,
       {"Factoring", "BinaryResolution", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionAndResolution"}},
      // called for by the problem alone: every engine built
      {{},
       facts(true, true, true, true),
       nullptr,
       {"EqualityFactoring", "EqualityResolution", "Superposition", "Factoring", "BinaryResolution",
        "InjectivityGIE", "DistinctEqualitySimplifier", "DistinctnessISE", "InjectivityISE",
        "NegativeInjectivityISE", "InterpretedEvaluation", "TrivialInequalitiesRemovalISE", "TautologyDeletionISE", "DuplicateLiteralRemovalISE", "ForwardDemodulation",
        "ForwardSubsumptionAndResolution", "BackwardDemodulation"}},
      {{{"forward_subsumption_demodulation", "on"}, {"backward_subsumption_resolution", "unit_only"}},
       facts(true),
       nullptr,
       {"EqualityFactoring", "EqualityResolution", "Superposition", "Factoring", "BinaryResolution",
        "TrivialInequalitiesRemovalISE", "TautologyDeletionISE", "DuplicateLiteralRemovalISE",
        "ForwardSubsumptionDemodulation", "ForwardDemodulation", "ForwardSubsumptionAndResolution",
        "BackwardDemodulation", "BackwardSubsumptionResolution"}},
  };
  for (const Case& c : cases) {
    Shell::Options opt;
    apply(opt, c.settings);
    // Rows are named by their first option. The empty check has to come first, because settings[0]
    // on an empty vector is undefined.
    std::string label = c.settings.empty() ? "defaults" : c.settings[0].first;
    try {
      // The same options go to the tables and to available, which needs them to tell an engine
      // asked for by an option from one that the problem calls for.
      Names kept = names(EngineTables::available(allTables(c.problem, opt), opt));
      EXPECT_EQ(nullptr, c.message) << label << " was not refused";
      EXPECT_EQ(c.kept, kept) << label;
    } catch (const Lib::UserErrorException& e) {
      // With a null message a refusal is a failure, and the assertion must stop here because the
      // next line would compare a null pointer with a string. It leaves the whole test, so the
      // remaining rows do not run.
      ASSERT_NE(nullptr, c.message) << label << ": " << e.msg();
      EXPECT_EQ(c.message, std::string(e.msg().c_str())) << label;
    }
  }
}

// An empty subclass is enough: it brings in units from ProblemText and gives the test a suite name
// of its own, since GoogleTest does not allow TEST and TEST_F to share one.
class EngineTablesProblems : public TestSupport::ProblemText {};

TEST_F(EngineTablesProblems, FactsComeFromTheProblem)
{
  // Equality is reported for a negated equation such as X != a as much as for a positive one. $sum
  // over integers counts as an interpreted operation and, with no equation in the text, leaves the
  // equality fact false.
  struct Case {
    const char* text;
    bool equality;
    bool interpreted;
  } cases[] = {
      {"cnf(a, axiom, p(X) | ~q(X)).", false, false},
      {"cnf(a, axiom, f(X) = X | p(X)).", true, false},
      {"cnf(a, axiom, X != a).", true, false},
      {"tff(r, type, r: $int > $o). tff(a, axiom, ![X: $int]: r($sum(X, 1))).", false, true},
  };
  for (const Case& c : cases) {
    Kernel::Problem prb(units(c.text));
    Facts f = Facts::of(prb);
    EXPECT_EQ(c.equality, f.hasEquality) << c.text;
    EXPECT_EQ(c.interpreted, f.hasInterpretedOperations) << c.text;
    // None of the texts declares a term algebra, so one expectation serves all rows and the table
    // needs no column for it.
    EXPECT_FALSE(f.hasTermAlgebras) << c.text;
  }
}

} // namespace
