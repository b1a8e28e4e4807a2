// The step-by-step check of TPTP proofs: reading a proof, the problem each
// step becomes and the verdicts E gives on hand-made proofs; then the
// proofs of a fixed sample of DEV problems in both checkable formats,
// --proof tptp through the checker and every problem of --proof proofcheck
// given to E.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TptpProofCheck.hpp"

namespace {

using namespace TestSupport;

bool haveEprover() { return std::system("command -v eprover >/dev/null 2>&1") == 0; }

std::string step(const std::string& name, const std::string& role, const std::string& formula,
                 const std::string& source, const std::string& kind = "fof")
{
  return kind + "(" + name + "," + role + ",(\n  " + formula + "),\n  " + source + ").\n";
}

TEST(TptpProofReading, UnitsAndTheirRecords)
{
  std::string text = "tff(type_def_5, type, being: $tType).\n"
                     "% a comment between units\n" +
                     step("f1", "axiom", "! [X0] : (p(X0) => q(X0))", "file('dir/it\\'s, (odd).p','Ax, 1')") +
                     step("f7", "plain", "( ! [X0] : (~p(X0) | q(X0)) )", "inference(cnf_transformation,[],[f1])") +
                     step("f8", "plain", "q(sK0)",
                          "inference(skolemisation,[status(esa),new_symbols(skolem,[sK0,sK1])],[f1,f7])") +
                     step("f9", "plain", "a | ~sP0", "introduced(predicate_definition_introduction,[new_symbols(naming,[sP0])])") +
                     step("f10", "plain", "t", "introduced(theory_axiom,[])") +
                     step("f11", "plain", "q(sK1) | sP2",
                          "inference(cnf_transformation,[status(esa),new_symbols(skolem,[sK1]),"
                          "new_symbols(naming,[sP2])],[f1])") +
                     step("f12", "plain", "(~c => 2 = iG0)",
                          "inference('fool_$ite_elimination',[status(esa),new_symbols(naming,[iG0])],[f1])") +
                     step("f13", "plain", "d", "introduced('flattening_(finite_model_building)',[])");
  std::vector<std::string> faults;
  std::vector<TptpProofUnit> units = readTptpProof(text, faults);
  EXPECT_TRUE(faults.empty());
  ASSERT_EQ(9u, units.size());
  struct Case {
    const char* name;
    const char* role;
    const char* formula;
    TptpProofUnit::Source source;
    const char* rule;
    std::vector<std::string> parents;
    bool newSymbols;
    std::vector<std::string> symbols;
  } cases[] = {
      {"type_def_5", "type", "being: $tType", TptpProofUnit::None, "", {}, false, {}},
      {"f1", "axiom", "! [X0] : (p(X0) => q(X0))", TptpProofUnit::File, "", {}, false, {}},
      // only the printer's own parentheses come off
      {"f7", "plain", "( ! [X0] : (~p(X0) | q(X0)) )", TptpProofUnit::Inference, "cnf_transformation", {"f1"}, false, {}},
      {"f8", "plain", "q(sK0)", TptpProofUnit::Inference, "skolemisation", {"f1", "f7"}, true, {"sK0", "sK1"}},
      {"f9", "plain", "a | ~sP0", TptpProofUnit::Introduced, "predicate_definition_introduction", {}, true, {"sP0"}},
      {"f10", "plain", "t", TptpProofUnit::Introduced, "theory_axiom", {}, false, {}},
      // both records of a clause that brings a Skolem function and a name
      {"f11", "plain", "q(sK1) | sP2", TptpProofUnit::Inference, "cnf_transformation", {"f1"}, true, {"sK1", "sP2"}},
      // a rule name that is no lower word comes quoted, and reads as the rule's
      {"f12", "plain", "(~c => 2 = iG0)", TptpProofUnit::Inference, "fool_$ite_elimination", {"f1"}, true, {"iG0"}},
      {"f13", "plain", "d", TptpProofUnit::Introduced, "flattening_(finite_model_building)", {}, false, {}},
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    const Case& c = cases[i];
    const TptpProofUnit& u = units[i];
    EXPECT_EQ(c.name, u.name);
    EXPECT_EQ(c.role, u.role) << c.name;
    EXPECT_EQ(c.formula, u.formula) << c.name;
    EXPECT_EQ(c.source, u.source) << c.name;
    EXPECT_EQ(c.rule, u.rule) << c.name;
    EXPECT_EQ(c.parents, u.parents) << c.name;
    EXPECT_EQ(c.newSymbols, u.newSymbols) << c.name;
    EXPECT_EQ(c.symbols, u.symbols) << c.name;
  }

  std::vector<std::string> broken;
  readTptpProof("fof(f1,axiom,(p),file(unknown,unknown)).\nfof(f2,plain,(q)", broken);
  EXPECT_EQ(1u, broken.size());
}

// The derivation as a whole: each bad proof breaks one rule of its shape,
// next to good ones it must not be confused with.
TEST(TptpDerivation, ShapeOfTheWhole)
{
  const std::string in = "file('t.p',unknown)";
  const std::string inputs = step("f1", "axiom", "! [X0] : ? [X1] : p(X0,X1)", in) +
                             step("f2", "negated_conjecture", "! [X0] : ~p(a,X0)", in);
  const std::string skolemised =
      step("f3", "plain", "! [X0] : p(X0,sK0(X0))",
           "inference(cnf_transformation,[status(esa),new_symbols(skolem,[sK0])],[f1])");
  const std::string clause = step("f4", "plain", "( ! [X0] : p(X0,sK0(X0)) )", "inference(cnf_transformation,[],[f3])");
  const std::string refutation = step("f5", "plain", "$false", "inference(resolution,[],[f4,f2])");
  struct Case {
    const char* what;
    std::string proof;
    const char* fault; // nullptr: accepted
  } cases[] = {
      {"one introducing step", inputs + skolemised + clause + refutation, nullptr},
      {"a naming definition cited by the step it names in", "tff(type_def_1, type, sP0: $o).\n" + inputs +
           step("f6", "plain", "sP0 <=> p(a,a)", "introduced(predicate_definition_introduction,[new_symbols(naming,[sP0])])") +
           step("f3", "plain", "! [X0] : p(X0,sK0(X0))",
                "inference(cnf_transformation,[status(esa),new_symbols(skolem,[sK0])],[f1,f6])") +
           clause + refutation,
       nullptr},
      {"a saturation, with no $false step", inputs + skolemised + clause, nullptr},
      {"each clause listing the Skolem function", inputs +
           step("f3", "plain", "( ! [X0] : p(X0,sK0(X0)) )",
                "inference(cnf_transformation,[status(esa),new_symbols(skolem,[sK0])],[f1])") +
           step("f4", "plain", "( ! [X0] : (p(X0,sK0(X0)) | q) )",
                "inference(cnf_transformation,[status(esa),new_symbols(skolem,[sK0])],[f1])") +
           step("f5", "plain", "$false", "inference(resolution,[],[f3,f4,f2])"),
       "'f4' has a repeated new symbol sK0"},
      {"a missing parent", inputs + skolemised + clause + step("f5", "plain", "$false", "inference(resolution,[],[f4,f9])"),
       "'f5' has the parent 'f9', which is not printed"},
      {"a cycle", inputs + skolemised + step("f4", "plain", "( ! [X0] : p(X0,sK0(X0)) )",
                                            "inference(cnf_transformation,[],[f3,f5])") + refutation,
       "is its own ancestor"},
      {"two roots", inputs + skolemised + clause + refutation +
           step("f6", "plain", "p(a,sK0(a))", "inference(instantiation,[],[f4])"),
       "roots are f5, f6"},
      {"two refutations", inputs + skolemised + clause + refutation +
           step("f6", "plain", "$false", "inference(resolution,[],[f4,f2])"),
       "roots are f5, f6"},
      {"a dangling input", inputs + step("f7", "axiom", "q", in) + skolemised + clause + refutation, "roots are f7, f5"},
      {"a duplicate name", inputs + skolemised + clause + step("f4", "plain", "p(a,sK0(a))", "inference(instantiation,[],[f3])") +
           refutation,
       "'f4' is the name of two units"},
  };
  for (const Case& k : cases) {
    std::vector<std::string> faults;
    std::vector<TptpProofUnit> units = readTptpProof(k.proof, faults);
    ASSERT_TRUE(faults.empty()) << k.what;
    faults = derivationFaults(units);
    if (!k.fault) {
      EXPECT_TRUE(faults.empty()) << k.what << ": " << faults[0];
      continue;
    }
    bool found = false;
    for (const std::string& f : faults) {
      found = found || f.find(k.fault) != std::string::npos;
    }
    EXPECT_TRUE(found) << k.what << ": " << (faults.empty() ? "accepted" : faults[0]);
  }
}

class TptpProofCheckTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = makeScratchFolder("zelmarn-proofcheck-");
    ASSERT_FALSE(_dir.empty());
  }
  void TearDown() override
  {
    if (!_dir.empty()) {
      std::filesystem::remove_all(_dir);
    }
  }
  TptpProofCheck check(const std::string& proof)
  {
    std::string file = _dir + "/proof-" + std::to_string(_files++) + ".p";
    std::ofstream(file) << proof;
    TptpProofCheckOptions o;
    o.stepCpuSeconds = 5;
    o.retryCpuSeconds = 10;
    // hand-made steps, not whole derivations
    o.wholeDerivation = false;
    return checkTptpProof(file, o);
  }
  // runs the library proofs of new symbols under the options and checks them
  void expectNewSymbolsIntroducedOnce(const std::vector<std::string>& options);
  static StepVerdict verdictOf(const TptpProofCheck& c, const std::string& name)
  {
    for (const StepCheck& s : c.steps) {
      if (s.name == name) {
        return s.verdict;
      }
    }
    ADD_FAILURE() << "no step " << name;
    return StepVerdict::NotAsked;
  }

  struct Expected {
    const char* step;
    StepVerdict verdict;
  };
  // A check without faults that gives each step listed its verdict.
  static void expectVerdicts(const TptpProofCheck& c, std::initializer_list<Expected> steps)
  {
    EXPECT_TRUE(c.faults.empty()) << (c.faults.empty() ? "" : c.faults[0]);
    for (const Expected& k : steps) {
      EXPECT_EQ(k.verdict, verdictOf(c, k.step)) << k.step;
    }
  }

  // A check of a whole proof without faults and without a refuted step.
  static void expectSound(const TptpProofCheck& c, const std::string& what)
  {
    EXPECT_TRUE(c.faults.empty()) << what << ": " << (c.faults.empty() ? "" : c.faults[0]);
    for (const StepCheck& s : c.steps) {
      EXPECT_NE(StepVerdict::Refuted, s.verdict) << what << ": " << s.name << " (" << s.rule << ") " << s.note << "\n"
                                                 << s.problem;
    }
  }

  std::string _dir;
  unsigned _files = 0;
};

TEST_F(TptpProofCheckTest, VerdictsOfSteps)
{
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  const std::string in = "file('t.p',unknown)";
  std::string proof =
      step("f1", "axiom", "! [X0] : (p(X0) => q(X0))", in) + step("f2", "axiom", "p(a)", in) +
      step("f3", "conjecture", "? [X0] : q(X0)", in) +
      step("f4", "negated_conjecture", "~? [X0] : q(X0)", "inference(negated_conjecture,[],[f3])") +
      step("f5", "plain", "q(a)", "inference(resolution,[],[f1,f2])") +
      // does not follow
      step("f6", "plain", "r(a)", "inference(superposition,[],[f5])") +
      step("f7", "plain", "q(sK0)", "inference(skolemisation,[status(esa),new_symbols(skolem,[sK0])],[f3])") +
      step("f8", "plain", "b | ~sP0", "introduced(predicate_definition_introduction,[new_symbols(naming,[sP0])])") +
      // follows from the definition of sP0, which is no premise of it
      step("f9", "plain", "~sP0 | b | q(a)", "inference(cnf_transformation,[],[f5])") +
      // folds by the half definition f8 (sP0 => b), so it does not follow:
      // printed so it fails, marked it is exempt
      step("f10", "plain", "sP0 | q(a)", "inference(definition_folding,[],[f11,f8])") +
      step("f19", "plain", "sP0 | q(a)", "inference(definition_folding,[status(esa)],[f11,f8])") +
      // folds by an equivalence, so it follows
      step("f20", "plain", "sP1 | q(a)", "inference(definition_folding,[],[f11,f21])") +
      step("f21", "plain", "sP1 <=> b", "introduced(predicate_definition_introduction,[new_symbols(naming,[sP1])])") +
      step("f11", "axiom", "b | q(a)", in) +
      // arithmetic goes to cvc5: evaluation and theory axioms by their rule
      step("f12", "plain", "$less(1,2)", "inference(evaluation,[],[f5])", "tff") +
      step("f13", "plain", "! [X0:$int] : $sum(X0,0) = X0", "introduced(theory_axiom_105,[])", "tff") +
      step("f14", "plain", "$false", "inference(resolution,[],[f4,f5])") +
      step("f15", "plain", "$less(2,1)", "inference(evaluation,[],[f5])", "tff") +
      // no checker for arithmetic under this rule
      step("f16", "plain", "$less(1,2) | q(a)", "inference(cnf_transformation,[],[f5])", "tff") +
      // a congruence-closure conflict must hold in pure equality alone
      step("f17", "plain", "c != d | d != e | g(c) = g(e)", "introduced(theory_tautology_sat_conflict,[])") +
      step("f18", "plain", "c != d | g(c) = g(e)", "introduced(theory_tautology_sat_conflict,[])");
  TptpProofCheck c = check(proof);
  expectVerdicts(c, {
      {"f4", StepVerdict::Confirmed}, {"f5", StepVerdict::Confirmed},   {"f6", StepVerdict::Refuted},
      {"f7", StepVerdict::Exempt},    {"f8", StepVerdict::Exempt},      {"f9", StepVerdict::Confirmed},
      {"f10", StepVerdict::Refuted},  {"f19", StepVerdict::Exempt},     {"f20", StepVerdict::Confirmed},
      {"f12", StepVerdict::Confirmed}, {"f13", StepVerdict::Confirmed},
      {"f14", StepVerdict::Confirmed}, {"f15", StepVerdict::Refuted},   {"f16", StepVerdict::Unconfirmed},
      {"f17", StepVerdict::Confirmed}, {"f18", StepVerdict::Refuted},
  });
  EXPECT_EQ("confirmed 8, exempt 4, unconfirmed 1, refuted 4", c.summary());
  EXPECT_FALSE(c.passed());
}

// Steps over $o alone, which neither E nor cvc5 reads when they hold $ite
// or $let, are decided by trying every assignment. f3 is the ENNF step
// that lost the negation of the variable branch X0.
TEST_F(TptpProofCheckTest, StepsOverBoolTriedOnEveryAssignment)
{
  const std::string in = "file('t.p',unknown)";
  std::string proof =
      step("f1", "axiom", "~? [X0 : $o] : ($ite(X0, $false,$true) & $ite($false, $true,X0))", in) +
      step("f2", "plain", "~? [X0 : $o] : ($ite(X0, $false,$true) & $ite($false, $true,X0))",
           "inference(rectify,[],[f1])") +
      step("f3", "plain", "! [X0 : $o] : ($ite(X0, $true,$false) | $ite($false, $false,X0))",
           "inference(ennf_transformation,[],[f2])") +
      step("f4", "plain", "! [X0 : $o] : ($ite(X0, $true,$false) | $ite($false, $false,~X0))",
           "inference(ennf_transformation,[],[f2])") +
      step("f5", "axiom", "~! [X0 : $o] : $let(l0: $o, l0 := ~X0, X0 & l0)", in) +
      step("f6", "plain", "? [X0 : $o] : $let(l0: $o, l0 := ~X0, ~X0 | ~l0)", "inference(ennf_transformation,[],[f5])") +
      // the let body keeps its polarity: wrong
      step("f7", "plain", "? [X0 : $o] : $let(l0: $o, l0 := ~X0, X0 & l0)", "inference(ennf_transformation,[],[f5])") +
      step("f8", "axiom", "q <=> ($ite(q, $true, $false) | ? [X1 : $o, X2 : $o] : (X1 != X2))", in, "tff") +
      step("f9", "plain", "(q = $true) <~> $false", "inference(fool_elimination,[],[f8])", "tff") +
      // an application of a symbol: nothing to try
      step("f10", "axiom", "$ite(p(a), $true, r)", in) +
      step("f11", "plain", "p(a) | r", "inference(ennf_transformation,[],[f10])");
  TptpProofCheck c = check(proof);
  expectVerdicts(c, {
      {"f2", StepVerdict::Confirmed}, {"f3", StepVerdict::Refuted},   {"f4", StepVerdict::Confirmed},
      {"f6", StepVerdict::Confirmed}, {"f7", StepVerdict::Refuted},   {"f9", StepVerdict::Confirmed},
      {"f11", StepVerdict::Unconfirmed},
  });
  EXPECT_FALSE(c.passed());
}

// A step that brings a symbol must say so with status(esa) and its new
// symbols; one that does not is refuted, by E when E is asked about it and
// outright when not (a parentless choice axiom is never asked).
TEST_F(TptpProofCheckTest, StepsThatBringSymbolsWithoutSayingSo)
{
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  const std::string in = "file('t.p',unknown)";
  const std::string ennf = step("f1", "axiom", "! [X0] : (p(X0) => ? [X1] : q(X0,X1))", in) +
                           step("f2", "plain", "! [X0] : (? [X1] : q(X0,X1) | ~p(X0))",
                                "inference(ennf_transformation,[],[f1])");
  const std::string clause = "( ! [X0] : (q(X0,sK0(X0)) | ~p(X0)) )";
  const std::string skolemised = "! [X0] : (q(X0,sK0(X0)) | ~p(X0))";
  const std::string choice =
      step("f4", "plain", "! [X0] : (? [X1] : q(X0,X1) => q(X0,sK0(X0)))", "introduced(choice_axiom,[])");
  struct Case {
    const char* what;
    std::string proof;
    const char* step; // the refuted one, or none
    const char* note;
  } cases[] = {
      {"the definitional clausifier's clause, plain",
       ennf + step("f3", "plain", clause, "inference(cnf_transformation,[],[f2])"), "f3", "E says CounterSatisfiable"},
      {"the same not asked", ennf + step("f3", "plain", clause, "inference(cnf_transformation,[],[f2])"), "f3",
       "introduces sK0 without saying so"},
      {"the same marked", ennf + step("f3", "plain", clause,
                                      "inference(cnf_transformation,[status(esa),new_symbols(skolem,[sK0])],[f2])"),
       nullptr, ""},
      {"Skolemisation without its status", ennf + choice +
           step("f5", "plain", skolemised, "inference(skolemisation,[new_symbols(skolem,[sK0])],[f2,f4])"),
       "f5", "introduces sK0 without status(esa)"},
      {"Skolemisation without its record", ennf + choice +
           step("f5", "plain", skolemised, "inference(skolemisation,[],[f2,f4])"),
       "f4", "introduces sK0 without saying so"},
      {"Skolemisation as printed", ennf + choice +
           step("f5", "plain", skolemised,
                "inference(skolemisation,[status(esa),new_symbols(skolem,[sK0])],[f2,f4])") +
           step("f6", "plain", clause, "inference(cnf_transformation,[],[f5])"),
       nullptr, ""},
      // a checker that leaves a step open does not pass one that brings a
      // symbol without saying so (the theory axiom goes to a cvc5 that
      // answers nothing here)
      {"a theory axiom left open", ennf + step("f3", "plain", clause, "introduced(theory_axiom_0,[])"), "f3",
       "introduces sK0 without saying so (cvc5 says nothing)"},
      {"the same marked", ennf + step("f3", "plain", clause, "introduced(theory_axiom_0,[new_symbols(naming,[sK0])])"),
       nullptr, ""},
  };
  for (const Case& k : cases) {
    std::string file = _dir + "/proof-" + std::to_string(_files++) + ".p";
    std::ofstream(file) << k.proof;
    TptpProofCheckOptions o;
    o.stepCpuSeconds = 5;
    o.retryCpuSeconds = 10;
    o.cvc5 = "true";
    o.wholeDerivation = false;
    bool askE = std::string(k.what) != "the same not asked";
    std::vector<ProcessJob> jobs;
    std::vector<TptpProofCheck> checks{
        planTptpProofCheck(file, o, jobs, [&](const std::string& rule) { return askE || rule != "cnf_transformation"; })};
    runTptpProofChecks(checks, o, jobs);
    const TptpProofCheck& c = checks[0];
    EXPECT_TRUE(c.faults.empty()) << k.what << ": " << (c.faults.empty() ? "" : c.faults[0]);
    for (const StepCheck& s : c.steps) {
      bool refuted = k.step && s.name == k.step;
      EXPECT_EQ(refuted, s.verdict == StepVerdict::Refuted) << k.what << ": " << s.name << " " << s.note;
      if (refuted) {
        EXPECT_EQ(k.note, s.note) << k.what;
      }
    }
  }
}

TEST_F(TptpProofCheckTest, ProofsThatFailWhole)
{
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  const std::string in = "file('t.p',unknown)";
  struct Case {
    std::string proof;
    const char* fault;
  } cases[] = {
      {step("f1", "axiom", "p", in) + step("f2", "plain", "p", "inference(rectify,[],[f1,f9])"),
       "f2 (rectify) uses f9, which the proof does not hold"},
      // p with two arities
      {step("f1", "axiom", "p(a)", in) + step("f2", "plain", "p", "inference(rectify,[],[f1])"),
       "E cannot read the proof"},
      {step("f1", "axiom", "p", in) + step("f2", "plain", "p", "inference(rectify,[],[f1])").substr(1),
       "E cannot read the proof"},
  };
  for (const Case& k : cases) {
    TptpProofCheck c = check(k.proof);
    EXPECT_FALSE(c.passed()) << k.proof;
    bool found = false;
    for (const std::string& f : c.faults) {
      found = found || f.find(k.fault) != std::string::npos;
    }
    EXPECT_TRUE(found) << k.fault << "\n" << k.proof;
  }
  TptpProofCheck good = check(step("f1", "axiom", "p", in) + step("f2", "plain", "p", "inference(rectify,[],[f1])"));
  EXPECT_TRUE(good.passed()) << (good.faults.empty() ? "" : good.faults[0]);
  EXPECT_EQ("confirmed 1, exempt 0, unconfirmed 0, refuted 0", good.summary());
}

// An AVATAR step follows from what it cites, the definitions of the split
// names among them: a SAT refutation over a congruence-closure conflict
// that cites neither the conflict in split names nor the definitions tying
// the names to their atoms is refuted, though the definitions are in the
// proof.
TEST_F(TptpProofCheckTest, AvatarStepsTakeOnlyTheDefinitionsTheyCite)
{
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  const std::string in = "file('t.p',unknown)";
  auto definition = [](const char* name, const char* formula, const char* symbol) {
    return step(name, "plain", formula,
                std::string("introduced(avatar_definition,[new_symbols(naming,[") + symbol + "])])");
  };
  std::string proof =
      step("f1", "axiom", "a = b", in) + step("f2", "axiom", "p(a)", in) + step("f3", "axiom", "~p(b)", in) +
      definition("f4", "spl0_1 <=> a = b", "spl0_1") + definition("f5", "spl0_2 <=> p(a)", "spl0_2") +
      definition("f6", "spl0_3 <=> p(b)", "spl0_3") +
      step("f7", "plain", "spl0_1", "inference(avatar_split_clause,[],[f1,f4])") +
      step("f8", "plain", "spl0_2", "inference(avatar_split_clause,[],[f2,f5])") +
      step("f9", "plain", "~spl0_3", "inference(avatar_split_clause,[],[f3,f6])") +
      // a split clause that does not cite its definition
      step("f10", "plain", "~spl0_3", "inference(avatar_split_clause,[],[f3])") +
      step("f11", "plain", "a != b | p(b) | ~p(a)", "introduced(theory_tautology_sat_conflict,[])") +
      step("f12", "plain", "$false", "inference(avatar_sat_refutation,[],[f7,f8,f9,f11])") +
      step("f13", "plain", "$false", "inference(avatar_sat_refutation,[],[f7,f8,f9,f11,f4,f5,f6])") +
      step("f14", "plain", "~spl0_1 | ~spl0_2 | spl0_3", "inference(avatar_split_clause,[],[f11,f6,f5,f4])") +
      step("f15", "plain", "$false", "inference(avatar_sat_refutation,[],[f7,f8,f9,f14])");
  expectVerdicts(check(proof), {
      {"f7", StepVerdict::Confirmed}, {"f9", StepVerdict::Confirmed},  {"f10", StepVerdict::Refuted},
      {"f11", StepVerdict::Confirmed}, {"f12", StepVerdict::Refuted}, {"f13", StepVerdict::Confirmed},
      {"f14", StepVerdict::Confirmed}, {"f15", StepVerdict::Confirmed},
  });
}

// The proofs found under the congruence closure (-acc on and model), whose
// SAT refutations rest on its conflicts, pass the step check with every
// AVATAR step taken: the problem of the issue, the one of who killed Aunt
// Agatha and small shared problems.
TEST_F(TptpProofCheckTest, ProofsUnderCongruenceClosurePassTheStepCheck)
{
  // the runs and their checks may outlast this process's own limit on a
  // loaded machine
  NoTimeLimit noLimit;
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  struct Problem {
    const char* name;
    const char* text; // null: a library problem (its copy in the repository)
  } problems[] = {
      {"ab_or_cd.p",
       "fof(ab_or_cd,axiom,a = b | c = d).\nfof(pa_pc,axiom,p(a) & p(c)).\nfof(npb_npd,axiom,~p(b) & ~p(d)).\n"},
      {"agatha.p",
       "fof(pel55_1,axiom,? [X] : (lives(X) & killed(X,agatha))).\nfof(pel55_2_1,axiom,lives(agatha)).\n"
       "fof(pel55_2_2,axiom,lives(butler)).\nfof(pel55_2_3,axiom,lives(charles)).\n"
       "fof(pel55_3,axiom,! [X] : (lives(X) => (X = agatha | X = butler | X = charles))).\n"
       "fof(pel55_4,axiom,! [X,Y] : (killed(X,Y) => hates(X,Y))).\n"
       "fof(pel55_5,axiom,! [X,Y] : (killed(X,Y) => ~richer(X,Y))).\n"
       "fof(pel55_6,axiom,! [X] : (hates(agatha,X) => ~hates(charles,X))).\n"
       "fof(pel55_7,axiom,! [X] : (X != butler => hates(agatha,X))).\n"
       "fof(pel55_8,axiom,! [X] : (~richer(X,agatha) => hates(butler,X))).\n"
       "fof(pel55_9,axiom,! [X] : (hates(agatha,X) => hates(butler,X))).\n"
       "fof(pel55_10,axiom,! [X] : ? [Y] : ~hates(X,Y)).\nfof(pel55_11,axiom,agatha != butler).\n"
       "fof(pel55,conjecture,killed(agatha,agatha)).\n"},
      {"Problems/GEO/GEO086+1.p", nullptr},
      {"Problems/SWC/SWC132+1.p", nullptr},
      {"Problems/GRA/GRA008+2.p", nullptr},
  };
  std::string root = libraryCopies();
  std::vector<ProcessJob> runs;
  std::vector<std::string> what;
  for (const Problem& p : problems) {
    std::string file = root + "/" + p.name;
    if (p.text) {
      file = _dir + "/" + p.name;
      std::ofstream(file) << p.text;
    }
    for (const char* acc : {"on", "model"}) {
      ProcessJob job;
      // limits far past what these need, as the sanitizer build shares a
      // loaded machine: GRA008+2 takes 3.3 s there alone, and a loaded
      // machine took it past a 10 s CPU limit or a 40 s clock
      job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "-acc", acc, "--proof", "tptp", "--time_limit", "100", file};
      job.outFile = _dir + "/run-" + std::to_string(runs.size()) + ".out";
      job.env = {{"TPTP", root}};
      job.cpuLimit = 30;
      job.wallLimit = 120;
      runs.push_back(job);
      what.push_back(std::string(p.name) + " -acc " + acc);
    }
  }
  runBatch(runs, availableCores());
  TptpProofCheckOptions o;
  o.stepCpuSeconds = 3;
  std::vector<ProcessJob> jobs;
  std::vector<TptpProofCheck> checks;
  unsigned conflicts = 0;
  for (size_t i = 0; i < runs.size(); i++) {
    std::string proof;
    ASSERT_TRUE(proofOf(readFile(runs[i].outFile), proof)) << what[i] << " is no longer proved";
    conflicts += proof.find("theory_tautology_sat_conflict") != std::string::npos;
    std::string file = _dir + "/" + std::to_string(i) + ".proof.p";
    std::ofstream(file) << proof;
    checks.push_back(planTptpProofCheck(file, o, jobs));
  }
  EXPECT_EQ(runs.size(), conflicts) << "a proof without a congruence-closure conflict";
  runTptpProofChecks(checks, o, jobs);
  for (size_t i = 0; i < checks.size(); i++) {
    expectSound(checks[i], what[i]);
    for (const StepCheck& s : checks[i].steps) {
      if (s.rule == "avatar_sat_refutation") {
        EXPECT_EQ(StepVerdict::Confirmed, s.verdict) << what[i] << ": " << s.name << " " << s.note;
      }
    }
  }
}

// Proofs of library problems with Skolem functions and names, FOF and TFF,
// under the definitional clausifier and under the CASC schedule (which
// turns it on in some of its strategies), and one with $ite and $let: each
// new symbol is introduced by one step, and every step holds. One test for
// each of the two, so that neither comes near a test's limit on two busy
// cores.
void TptpProofCheckTest::expectNewSymbolsIntroducedOnce(const std::vector<std::string>& options)
{
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  if (libraryProblems().empty()) {
    GTEST_SKIP() << "no DEV library at " << libraryRoot();
  }
  const char* const problems[] = {
      "Problems/ALG/ALG016+1.p", "Problems/COM/COM003+3.p", "Problems/GEO/GEO082+1.p", "Problems/MGT/MGT022+2.p",
      "Problems/CSR/CSR005+2.p", "Problems/PUZ/PUZ031+1.p", "Problems/KRS/KRS150+1.p", "Problems/SET/SET047+1.p",
      "Problems/SWC/SWC065+1.p", "Generated/tff/int-lt-succ-le.p", "ite-let.p",
  };
  // eleven runs and their steps outlast the process's own limit
  NoTimeLimit noLimit;
  std::string ite = _dir + "/ite-let.p";
  std::ofstream(ite) << "tff(p_type,type,p: $i > $o).\ntff(f_type,type,f: $i > $i).\ntff(a_type,type,a: $i).\n"
                        "tff(ax1,axiom,! [X: $i] : ? [Y: $i] : $ite(p(X), f(Y) = X, p(Y))).\n"
                        "tff(ax2,axiom,$let(b: $i, b := f(a), ! [X: $i] : (p(X) | X = b))).\n"
                        "tff(goal,conjecture,? [X: $i] : (p(X) | p(f(X)) | f(X) = f(a))).\n";
  std::string root = libraryRoot();
  std::vector<ProcessJob> runs;
  std::vector<std::string> what;
  for (const char* p : problems) {
    std::string file = std::string(p) == "ite-let.p" ? ite : root + "/" + p;
    // the limits leave room for the sanitizer build on a busy machine, where
    // CSR005+2 takes some seconds (about one in the Release build)
    ProcessJob job;
    job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "--proof", "tptp"};
    job.argv.insert(job.argv.end(), options.begin(), options.end());
    job.argv.insert(job.argv.end(), {"--time_limit", "60", file});
    job.outFile = _dir + "/run-" + std::to_string(runs.size()) + ".out";
    job.env = {{"TPTP", root}};
    job.cpuLimit = 90;
    job.wallLimit = 150;
    runs.push_back(job);
    what.push_back(std::string(p) + " " + options[0] + " " + options[1]);
  }
  runBatch(runs, availableCores());
  TptpProofCheckOptions o;
  o.stepCpuSeconds = 3;
  std::vector<ProcessJob> jobs;
  std::vector<TptpProofCheck> checks;
  for (size_t i = 0; i < runs.size(); i++) {
    std::string proof;
    ASSERT_TRUE(proofOf(readFile(runs[i].outFile), proof)) << what[i] << " is no longer proved";
    EXPECT_NE(std::string::npos, proof.find("new_symbols(")) << what[i] << " introduces nothing";
    std::string file = _dir + "/" + std::to_string(i) + ".proof.p";
    std::ofstream(file) << proof;
    checks.push_back(planTptpProofCheck(file, o, jobs));
  }
  runTptpProofChecks(checks, o, jobs);
  for (size_t i = 0; i < checks.size(); i++) {
    expectSound(checks[i], what[i]);
  }
}

TEST_F(TptpProofCheckTest, ProofsWithNewSymbolsIntroduceEachOnceUnderTheNewClausifier)
{
  expectNewSymbolsIntroducedOnce({"--newcnf", "on"});
}

TEST_F(TptpProofCheckTest, ProofsWithNewSymbolsIntroduceEachOnceUnderCasc)
{
  expectNewSymbolsIntroducedOnce({"--mode", "casc"});
}

// The numerals of fof input are constants of $i, which another numeral may
// equal: the TPTP proof quotes them (bare, E takes 1 = c for an $int beside
// an $i and refuses the text), and so does every problem of the proof-check
// format, each of which E proves.
TEST_F(TptpProofCheckTest, ProofsOfUntypedNumeralsReadAsTheInput)
{
  NoTimeLimit noLimit;
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  struct Problem {
    const char* name;
    const char* text;
  } problems[] = {
      {"numeral_beside_a_constant.p",
       "fof(a,axiom, p(1) | c = 1). fof(b,axiom, ~p(1)). fof(c,conjecture, c = 1).\n"},
      // a theorem only where 1 and 2 may be equal
      {"numerals_equal.p", "fof(a,axiom, 1 = 2). fof(b,axiom, p(1)). fof(c,conjecture, p(2)).\n"},
  };
  std::vector<ProcessJob> runs;
  std::vector<std::string> what;
  for (const Problem& p : problems) {
    std::string file = _dir + "/" + p.name;
    std::ofstream(file) << p.text;
    for (std::vector<std::string> options : {std::vector<std::string>{"--proof", "tptp"},
                                             std::vector<std::string>{"--mode", "casc"},
                                             // AVATAR's steps are none of the format's
                                             std::vector<std::string>{"--proof", "proofcheck", "-av", "off"}}) {
      ProcessJob job;
      job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "--time_limit", "20"};
      job.argv.insert(job.argv.end(), options.begin(), options.end());
      job.argv.push_back(file);
      job.outFile = _dir + "/run-" + std::to_string(runs.size()) + ".out";
      job.cpuLimit = 30;
      job.wallLimit = 60;
      runs.push_back(job);
      what.push_back(std::string(p.name) + " " + options[0] + " " + options[1]);
    }
  }
  runBatch(runs, availableCores());
  TptpProofCheckOptions o;
  o.stepCpuSeconds = 3;
  std::vector<ProcessJob> jobs;
  std::vector<TptpProofCheck> checks;
  std::vector<std::string> checked;
  std::vector<ProcessJob> stepJobs;
  std::vector<std::string> stepWhat;
  for (size_t i = 0; i < runs.size(); i++) {
    std::string output = readFile(runs[i].outFile);
    EXPECT_NE(std::string::npos, output.find("'1'")) << what[i] << ": no quoted numeral\n" << output;
    if (what[i].find("proofcheck") != std::string::npos) {
      std::vector<ProofCheckStep> steps = proofCheckSteps(output);
      EXPECT_FALSE(steps.empty()) << what[i] << "\n" << output;
      for (const ProofCheckStep& s : steps) {
        std::string file = _dir + "/step-" + std::to_string(stepJobs.size()) + ".p";
        std::ofstream(file) << s.text;
        stepJobs.push_back(eproverJob(o, file, o.stepCpuSeconds, false));
        stepWhat.push_back(what[i] + ": " + s.conclusion + " (" + s.rule + ")\n" + s.text);
      }
      continue;
    }
    std::string proof;
    ASSERT_TRUE(proofOf(output, proof)) << what[i] << " is no longer proved";
    std::string file = _dir + "/" + std::to_string(i) + ".proof.p";
    std::ofstream(file) << proof;
    checks.push_back(planTptpProofCheck(file, o, jobs));
    checked.push_back(what[i]);
  }
  runTptpProofChecks(checks, o, jobs);
  for (size_t i = 0; i < checks.size(); i++) {
    expectSound(checks[i], checked[i]);
    EXPECT_GT(checks[i].count(StepVerdict::Confirmed), 0u) << checked[i];
  }
  runBatch(stepJobs, o.jobs);
  for (size_t i = 0; i < stepJobs.size(); i++) {
    std::string said = readFile(stepJobs[i].outFile);
    EXPECT_TRUE(isRefutation(szsAnswerOf(said))) << stepWhat[i] << "\nE: " << said.substr(0, 500);
  }
}

// Proved by the default configuration within seconds, with steps of
// equality, sorts, Skolemisation, naming and definition folding among them.
const char* const provedSample[] = {
    "Generated/cnf/grp-right-identity.p", "Generated/tff/sorted-order-trans.p", "Problems/SYN/SYN960+1.p",
    "Problems/GEO/GEO086+1.p",            "Problems/KRS/KRS100+1.p",           "Problems/PUZ/PUZ060+1.p",
    "Problems/SET/SET047+1.p",            "Generated/cnf/chain10-reach.p",     "Problems/NUM/NUM333+1.p",
    "Problems/ALG/ALG173+1.p",
};

class DevSampleProofs : public TptpProofCheckTest {
protected:
  // a step that E's first strategy does not prove soon goes to its schedule
  static TptpProofCheckOptions options()
  {
    TptpProofCheckOptions o;
    o.stepCpuSeconds = 3;
    return o;
  }

  // zelmarn on every sample problem with the proof format; the proofs' texts
  std::vector<std::string> proofs(const char* format)
  {
    std::vector<ProcessJob> jobs;
    std::string root = libraryRoot();
    for (const char* p : provedSample) {
      ProcessJob job;
      job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "--proof", format, "--time_limit", "2", root + "/" + p};
      job.outFile = _dir + "/" + std::to_string(jobs.size()) + "." + format + ".out";
      job.env = {{"TPTP", root}};
      job.cpuLimit = 5;
      job.wallLimit = 120;
      jobs.push_back(job);
    }
    runBatch(jobs, availableCores());
    std::vector<std::string> texts;
    for (size_t i = 0; i < jobs.size(); i++) {
      std::string proof;
      EXPECT_TRUE(proofOf(readFile(jobs[i].outFile), proof)) << provedSample[i] << " is no longer proved";
      texts.push_back(proof);
    }
    return texts;
  }
};

TEST_F(DevSampleProofs, TptpProofsPassTheStepCheck)
{
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  if (libraryProblems().empty()) {
    GTEST_SKIP() << "no DEV library at " << libraryRoot();
  }
  std::vector<std::string> texts = proofs("tptp");
  TptpProofCheckOptions o = options();
  std::vector<ProcessJob> jobs;
  std::vector<TptpProofCheck> checks;
  for (size_t i = 0; i < texts.size(); i++) {
    std::string file = _dir + "/" + std::to_string(i) + ".proof.p";
    std::ofstream(file) << texts[i];
    checks.push_back(planTptpProofCheck(file, o, jobs));
  }
  runTptpProofChecks(checks, o, jobs);
  for (size_t i = 0; i < checks.size(); i++) {
    TptpProofCheck& c = checks[i];
    std::printf("%s: %s\n", provedSample[i], c.summary().c_str());
    for (const StepCheck& s : c.steps) {
      if (s.verdict == StepVerdict::Unconfirmed) {
        std::printf("  unconfirmed %s (%s, %s)\n", s.name.c_str(), s.rule.c_str(), s.note.c_str());
      }
      EXPECT_NE(StepVerdict::Refuted, s.verdict) << provedSample[i] << ": " << s.name << " (" << s.rule << ")\n"
                                                 << s.problem;
    }
    EXPECT_TRUE(c.faults.empty()) << provedSample[i] << ": " << (c.faults.empty() ? "" : c.faults[0]);
    EXPECT_GT(c.count(StepVerdict::Confirmed), 0u) << provedSample[i];
  }
}

TEST_F(DevSampleProofs, EveryProofCheckProblemIsProvedByE)
{
  if (!haveEprover()) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  if (libraryProblems().empty()) {
    GTEST_SKIP() << "no DEV library at " << libraryRoot();
  }
  // the rules whose steps the printer leaves out
  const std::set<std::string> hidden = {
      "input", "negated conjecture", "rectify", "flattening", "ennf transformation", "nnf transformation",
      "skolemisation", "cnf transformation", "equality proxy replacement", "equality proxy definition",
      "equality proxy axiom", "predicate definition introduction", "inequality splitting",
      "inequality splitting name introduction", "boolean term encoding", "fool elimination",
      "fool $ite elimination", "fool $let elimination", "avatar definition", "avatar component clause",
      "avatar sat refutation", "avatar split clause", "avatar contradiction clause", "choice axiom",
  };
  std::vector<std::string> texts = proofs("proofcheck");
  TptpProofCheckOptions o = options();
  std::vector<ProcessJob> jobs;
  std::vector<ProofCheckStep> steps;
  std::vector<size_t> of;
  for (size_t i = 0; i < texts.size(); i++) {
    for (const ProofCheckStep& s : proofCheckSteps(texts[i])) {
      EXPECT_EQ(0u, hidden.count(s.rule)) << provedSample[i] << ": " << s.conclusion << " (" << s.rule << ")";
      // a definition folding step needs its definitions as equivalences
      std::string file = _dir + "/check-" + std::to_string(steps.size()) + ".p";
      std::ofstream(file) << (s.rule == "definition folding" ? foldingStepForE(s.text) : s.text);
      jobs.push_back(eproverJob(o, file, o.stepCpuSeconds, false));
      steps.push_back(s);
      of.push_back(i);
    }
  }
  runBatch(jobs, o.jobs);
  std::vector<ProcessJob> retries;
  std::vector<size_t> retried;
  for (size_t i = 0; i < jobs.size(); i++) {
    if (!isRefutation(szsAnswerOf(readFile(jobs[i].outFile)))) {
      retries.push_back(eproverJob(o, jobs[i].argv.back(), o.retryCpuSeconds, true));
      retried.push_back(i);
    }
  }
  runBatch(retries, o.jobs);
  for (size_t r = 0; r < retries.size(); r++) {
    size_t i = retried[r];
    Szs e = szsAnswerOf(readFile(retries[r].outFile));
    if (!isRefutation(e) && !isSatisfiable(e)) {
      std::printf("not proved by E within its limit: %s %s (%s)\n", provedSample[of[i]], steps[i].conclusion.c_str(),
                  steps[i].rule.c_str());
    }
    EXPECT_FALSE(isSatisfiable(e)) << provedSample[of[i]] << ": " << steps[i].conclusion << " (" << steps[i].rule
                                   << ")\n"
                                   << steps[i].text;
  }
  std::printf("%zu proof-check problems, %zu proved by E's first strategy\n", jobs.size(),
              jobs.size() - retries.size());
  EXPECT_FALSE(jobs.empty());
}

} // namespace
