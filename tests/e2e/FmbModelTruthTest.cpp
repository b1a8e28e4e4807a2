// Every finite model the builder prints must be a model of the problem as
// read: each formula evaluated in the printed tables, with no code shared
// with the prover. The cases are those where the model searched is not the
// model of the input: equality read as the equality proxy's predicate
// (whose classes are the input's elements), element names that a constant
// or sort of the problem already has, and $o arguments of symbols that
// preprocessing takes out of the clauses. A proxy without congruence keeps
// no answer sound, so there no problem is answered satisfiable that is not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ModelEvaluator.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProgramRuns.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::Szs;

std::string modelOf(const std::string& output)
{
  size_t start = output.find("% SZS output start FiniteModel");
  if (start == std::string::npos) {
    return "";
  }
  start = output.find('\n', start) + 1;
  return output.substr(start, output.find("% SZS output end FiniteModel", start) - start);
}

struct Setting {
  std::vector<std::string> options;
  bool modelDue; // the builder must find and print a model
};

// The start sizes 1 to 4, with and without the sort guards, under each
// proxy value: only RSTC keeps the proxy complete and owes a model.
std::vector<Setting> underEveryProxy()
{
  std::vector<Setting> settings;
  for (const char* proxy : {"R", "RS", "RST", "RSTC"}) {
    for (const char* start : {"1", "2", "3", "4"}) {
      for (const char* adjust : {"group", "predicate"}) {
        settings.push_back({{"-sa", "fmb", "-ep", proxy, "-fmbss", start, "-fmbas", adjust},
                            std::string(proxy) == "RSTC"});
      }
    }
  }
  return settings;
}

std::vector<Setting> withAndWithoutNewCnf()
{
  std::vector<Setting> settings;
  for (const char* newcnf : {"off", "on"}) {
    for (const char* start : {"1", "2"}) {
      settings.push_back({{"-sa", "fmb", "--newcnf", newcnf, "-fmbss", start}, true});
      settings.push_back({{"-sa", "fmb", "--newcnf", newcnf, "-fmbss", start, "-ep", "RSTC"}, true});
    }
  }
  return settings;
}

// Loops that may answer Satisfiable, under the proxies without congruence.
std::vector<Setting> weakProxyLoops()
{
  std::vector<Setting> settings;
  for (const char* proxy : {"R", "RS", "RST"}) {
    for (std::vector<std::string> loop : {std::vector<std::string>{"-sa", "fmb"}, {"--bfnt", "on"},
                                          {"-sa", "lrs"}, {"-sa", "discount", "-av", "off"}}) {
      loop.insert(loop.end(), {"-ep", proxy});
      settings.push_back({loop, false});
    }
  }
  return settings;
}

TEST(FmbModelTruth, EveryModelPrintedIsAModelOfTheInput)
{
  struct Case {
    const char* name;
    const char* text;
    Szs known;
    std::vector<Setting> settings;
  } cases[] = {
      // a and b are one class of the proxy: a1 holds at b only through it
      {"proxy_classes",
       "fof(a1, axiom, ![X]: (p(X) => X = a)).\n"
       "fof(a2, axiom, p(b)).\n"
       "fof(a3, axiom, ![X]: p(f(X))).\n"
       "fof(c, conjecture, q).\n",
       Szs::CounterSatisfiable, underEveryProxy()},
      {"proxy_classes_sorted",
       "tff(s_t, type, s: $tType). tff(a_t, type, a: s). tff(b_t, type, b: s).\n"
       "tff(f_t, type, f: s > s). tff(p_t, type, p: s > $o). tff(q_t, type, q: $i > $o).\n"
       "tff(a1, axiom, ![X: s]: (p(X) => X = a)).\n"
       "tff(a2, axiom, p(b)).\n"
       "tff(a3, axiom, ![X: s]: p(f(X))).\n"
       "tff(a4, axiom, ?[X: $i]: ~q(X)).\n",
       Szs::Satisfiable, underEveryProxy()},
      // r is eliminated by its definition, whose equality is the input's
      {"proxy_eliminated_definition",
       "fof(d, axiom, ![X, Y]: (r(X, Y) <=> (X = Y | s(X, Y)))).\n"
       "fof(a, axiom, r(a, b)).\n"
       "fof(c, axiom, ![X]: ~s(X, f(X))).\n"
       "fof(g, axiom, ![X]: (p(X) => X = a)).\n"
       "fof(h, axiom, p(b)).\n",
       Szs::Satisfiable, underEveryProxy()},
      {"proxy_nested_terms",
       "fof(a0, axiom, (?[X0]: f1(c0,f1(X0,c0)) = f1(f2(X0),f1(c0,c0)))).\n"
       "fof(a1, axiom, f2(f2(f1(c0,c0))) = f2(f1(f2(c0),c0))).\n"
       "fof(c, conjecture, ~((p3 & (![X1]: (f1(X1,X1) = f1(X1,X1) <=> f1(c0,X1) = f2(c0))) & (![X2]: c0 = X2)))).\n",
       Szs::CounterSatisfiable, underEveryProxy()},
      // the second element's own name is the constant's
      {"element_named_like_a_constant", "fof(a, axiom, ?[X]: X != 'fmb_$i_2').\n", Szs::Satisfiable,
       withAndWithoutNewCnf()},
      {"element_named_like_a_sorted_constant",
       "tff(s_t, type, s: $tType). tff(c_t, type, fmb_s_2: s). tff(p_t, type, fmb_s_1: s > $o).\n"
       "tff(a, axiom, ?[X: s]: (X != fmb_s_2 & fmb_s_1(X))).\n",
       Szs::Satisfiable, withAndWithoutNewCnf()},
      // p goes pure, and under the new clausifier no clause keeps $o
      {"boolean_argument_of_a_pure_predicate", "tff(p_t, type, p: $o > $o). tff(a, axiom, ~p($false)).\n",
       Szs::Satisfiable, withAndWithoutNewCnf()},
      {"boolean_argument_in_a_tautology",
       "tff(p_t, type, p: $o > $o). tff(a, axiom, p($false) | ~p($false)). tff(b, axiom, q).\n", Szs::Satisfiable,
       withAndWithoutNewCnf()},
      // the proxy of $o may not join $true and $false, which no clause of
      // the new clausifier tells apart
      {"boolean_classes_of_the_proxy", "tff(g_t, type, g: $o > $i). tff(a, axiom, ![X: $o, Y: $o]: g(X) = g(Y)).\n",
       Szs::Satisfiable, withAndWithoutNewCnf()},
      // unsatisfiable only through congruence
      {"congruence_of_a_predicate", "cnf(a, axiom, q | a = b). cnf(b, axiom, ~q). cnf(c, axiom, p(a)).\n"
                                    "cnf(d, axiom, ~p(b)).\n",
       Szs::Unsatisfiable, weakProxyLoops()},
      {"congruence_of_a_function", "cnf(a, axiom, q | a = b). cnf(b, axiom, ~q). cnf(c, axiom, f(a) != f(b)).\n",
       Szs::Unsatisfiable, weakProxyLoops()},      // numerals of fof text are constants of $i, which the model may join
      {"untyped_numerals", "fof(a, axiom, p(1) | c = 1). fof(b, axiom, ~p(1)). fof(c, conjecture, c = 2).\n",
       Szs::CounterSatisfiable, withAndWithoutNewCnf()},
      {"untyped_numerals_joined", "fof(a, axiom, 1 = 2). fof(b, axiom, p(1)). fof(c, axiom, ~p(3)).\n",
       Szs::Satisfiable, withAndWithoutNewCnf()},
  };

  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-truth-");
  ASSERT_FALSE(folder.empty());
  struct Run {
    const Case* c;
    const Setting* s;
    std::string problem;
    std::string out;
  };
  std::vector<Run> runs;
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Case& c : cases) {
    std::string problem = folder + "/" + c.name + ".p";
    std::ofstream(problem) << c.text;
    for (const Setting& s : c.settings) {
      std::string base = folder + "/" + std::to_string(runs.size());
      TestSupport::ProcessJob job;
      job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "--statistics", "none", "-t", "10"};
      job.argv.insert(job.argv.end(), s.options.begin(), s.options.end());
      job.argv.push_back(problem);
      job.outFile = base + ".out";
      job.wallLimit = 60;
      jobs.push_back(job);
      runs.push_back({&c, &s, problem, job.outFile});
    }
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, TestSupport::availableCores());

  for (size_t i = 0; i < runs.size(); i++) {
    const Run& r = runs[i];
    std::string options;
    for (const std::string& o : r.s->options) {
      options += " " + o;
    }
    std::string where = std::string(r.c->name) + options;
    std::string output = TestSupport::readFile(r.out);
    EXPECT_TRUE(outcomes[i].exited) << where;
    Szs answer = TestSupport::szsAnswerOf(output);
    EXPECT_FALSE(TestSupport::contradicts(answer, r.c->known)) << where << ":\n" << output;
    std::string model = modelOf(output);
    if (r.s->modelDue) {
      EXPECT_EQ(answer, r.c->known) << where << ":\n" << output;
      EXPECT_FALSE(model.empty()) << where << ":\n" << output;
    }
    if (!model.empty()) {
      TestSupport::ModelEvaluator evaluator;
      ASSERT_TRUE(evaluator.readProblemFile(r.problem, "")) << where << ": " << evaluator.error();
      EXPECT_TRUE(evaluator.readModel(model) && evaluator.check())
          << where << ": " << evaluator.error() << "\n" << output;
    }
  }
  std::filesystem::remove_all(folder);
}

// The builder's model is tff, where a bare numeral is an $int, and E and
// cvc5 read a bare numeral of fof as one too: the numerals of fof input,
// constants of $i, print quoted in the builder's model and in instance
// generation's, as the printed problem has them. Beside that problem, the
// model is satisfiable to cvc5, and with the conjecture it falsifies taken
// as an axiom refuted by E and cvc5. (Instance generation's formulas have
// roles of their own, which the readers do not take: they read as axioms.)
TEST(FmbModelTruth, ModelsOfUntypedNumeralsReadInCvc5AndE)
{
  struct Case {
    const char* name;
    const char* axioms;
    const char* conjecture; // the model falsifies it
  } cases[] = {
      {"numeral_beside_a_constant", "fof(a, axiom, p(1) | c = 1). fof(b, axiom, ~p(1)).\n", "c = 2"},
      // 1 and 2 one element, which bare they could not be
      {"numerals_joined", "fof(a, axiom, 1 = 2). fof(b, axiom, p(1)). fof(c, axiom, ~p(3)).\n", "p(3)"},
  };
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-numerals-");
  ASSERT_FALSE(folder.empty());
  struct Search {
    const char* name;
    const char* options;
  } searches[] = {{"fmb", "-sa fmb"}, {"inst_gen", "-sa inst_gen -av off"}};
  for (const Search& s : searches) {
    for (const Case& c : cases) {
      std::string b = folder + "/" + c.name + "_" + s.name;
      std::ofstream(b + ".p") << c.axioms << "fof(g, conjecture, " << c.conjecture << ").\n";
      std::string options = s.options + std::string(" --statistics none");
      ASSERT_EQ(0, std::system(TestSupport::programLine(20, options, b + ".p", b + ".out").c_str()));
      std::string output = TestSupport::readFile(b + ".out");
      std::string model = std::regex_replace(modelOf(output), std::regex(",interpretation_[a-z]+,"), ",axiom,");
      ASSERT_FALSE(model.empty()) << c.name << ", " << s.name << ":\n" << output;
      EXPECT_NE(std::string::npos, model.find("'2'")) << c.name << ", " << s.name << ":\n" << model;
      // the problem as printed, its numerals quoted alike
      ASSERT_EQ(0, std::system(TestSupport::programLine(20, "--mode output", b + ".p", b + ".text").c_str()));
      std::string text = TestSupport::readFile(b + ".text");
      std::ofstream(b + "-sat.p") << model << text;
      std::string asAxiom = text;
      size_t role = asAxiom.find(",conjecture,");
      ASSERT_NE(std::string::npos, role) << text;
      asAxiom.replace(role, 12, ",axiom,");
      std::ofstream(b + "-refuted.p") << model << asAxiom;
      // E does not saturate the domain's axiom soon
      ASSERT_EQ(0, std::system(("timeout 20 cvc5 --lang=tptp --tlimit=10000 --finite-model-find '" + b + "-sat.p' > '" +
                                b + "-sat.cvc5' 2>&1; true")
                                   .c_str()));
      ASSERT_EQ(0, std::system(TestSupport::readersLine(b + "-refuted").c_str()));
      std::string sat = TestSupport::readFile(b + "-sat.cvc5");
      EXPECT_EQ(TestSupport::Claim::Model, TestSupport::claimOf(sat))
          << c.name << ", " << s.name << ", cvc5:\n" << model << text << sat;
      for (const char* reader : {"e", "cvc5"}) {
        std::string said = TestSupport::readFile(b + "-refuted." + reader);
        EXPECT_EQ(TestSupport::Claim::Refutation, TestSupport::claimOf(said))
            << c.name << ", " << s.name << ", " << reader << " with the conjecture as an axiom:\n"
            << model << asAxiom << said;
      }
    }
  }
  std::filesystem::remove_all(folder);
}

} // namespace
