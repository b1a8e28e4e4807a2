// Whole runs of the instance-generation loop on small problems: the answer
// must match the problem's known status, and every model printed must make
// the problem's clauses true under the independent evaluator. For cnf input
// the clauses are the input itself; for fof they are what --mode clausify
// prints with the same options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TptpModelCheck.hpp"

namespace {

using TestSupport::readFile;

struct Outcome {
  std::string out;
  int status;
};

class InstGenRun : public ::testing::Test {
protected:
  void SetUp() override
  {
    _folder = TestSupport::makeScratchFolder("zelmarn-instgen-");
    ASSERT_FALSE(_folder.empty());
  }

  std::string write(const std::string& name, const std::string& text)
  {
    std::string path = _folder + "/" + name + ".p";
    std::ofstream(path) << text;
    return path;
  }

  Outcome zelmarn(const std::string& args)
  {
    std::string out = _folder + "/out";
    int rc = std::system(("'" ZELMARN_BINARY_DIR "/zelmarn' " + args + " > '" + out + "' 2>&1").c_str());
    return Outcome{readFile(out), WEXITSTATUS(rc)};
  }

  static std::string between(const std::string& text, const std::string& from, const std::string& to)
  {
    size_t a = text.find(from);
    if (a == std::string::npos) {
      return "";
    }
    a = text.find('\n', a) + 1;
    size_t b = text.find(to, a);
    return b == std::string::npos ? "" : text.substr(a, b - a);
  }

  // Runs the problem, expects a printed model and checks it.
  void expectCheckedModel(const std::string& name, const std::string& text, const std::string& options = "")
  {
    std::string path = write(name, text);
    std::string common = "--avatar off --saturation_algorithm inst_gen " + options + " ";
    Outcome run = zelmarn(common + "-t 10 '" + path + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_NE(run.out.find("atisfiable for " + name + "\n"), std::string::npos) << run.out;
    std::string model = between(run.out, "% SZS output start FiniteModel", "% SZS output end FiniteModel");
    ASSERT_FALSE(model.empty()) << run.out;

    std::string clauses = text;
    if (text.find("fof(") != std::string::npos) {
      Outcome cnf = zelmarn(common + "--mode clausify '" + path + "'");
      ASSERT_EQ(cnf.status, 0) << cnf.out;
      clauses = cnf.out;
    }
    TestSupport::TptpModelCheck check;
    ASSERT_TRUE(check.readClauses(clauses)) << check.error() << "\n" << clauses;
    ASSERT_TRUE(check.readModel(model)) << check.error() << "\n" << model;
    EXPECT_TRUE(check.check()) << check.error() << "\n" << model;
  }

  std::string _folder;
};

TEST_F(InstGenRun, PrintedModelsSatisfyTheirProblems)
{
  struct Row {
    const char* name;
    const char* text;
    const char* options = "";
  } rows[] = {
      // no function symbols: a domain is still needed for p and q
      {"novars", "cnf(a,axiom, p(X) | q(X)). cnf(b,axiom, ~p(X) | ~q(X))."},
      {"ground_and_general", "cnf(a,axiom, p(a)). cnf(b,axiom, ~p(X) | q(X)). cnf(c,axiom, ~q(b))."},
      {"diagonal", "cnf(a,axiom, r(X,X)). cnf(b,axiom, ~r(a,b)). cnf(c,axiom, a != b)."},
      // a, b and c share an element only while preprocessing keeps the
      // equations (it would otherwise unfold them as definitions)
      {"classes", "cnf(a,axiom, a = b). cnf(b,axiom, b = c). cnf(c,axiom, p(d)). cnf(d,axiom, ~p(a)).",
       "--function_definition_elimination none"},
      {"disequal_pair", "cnf(a,axiom, a != b). cnf(b,axiom, X = Y | p(X) | p(Y)). cnf(c,axiom, ~p(a) | ~p(b))."},
      // b occurs only in a literal that is not selected
      {"unselected_constant", "cnf(a,axiom, p(a) | q(b)). cnf(b,axiom, ~q(X) | r(X))."},
      // the distinct object "a" and the constant a are different elements
      {"distinct_object", "cnf(a,axiom, p(a)). cnf(b,axiom, ~p(\"a\")). cnf(c,axiom, q(\"b\") | ~p(X))."},
      // r occurs only positively: preprocessing removes it as pure
      {"trivial_binary", "cnf(a,axiom, r(X,Y) | p(a)). cnf(b,axiom, ~p(a) | q(b)). cnf(c,axiom, ~q(X))."},
      {"propositional", "cnf(a,axiom, p | q). cnf(b,axiom, ~p)."},
      {"fof_epr", "fof(a,axiom, ![X]: (h(X) => m(X))). fof(b,axiom, h(s)). fof(c,conjecture, m(t))."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    expectCheckedModel(r.name, r.text, r.options);
  }
}

TEST_F(InstGenRun, ModelsAlsoHoldUnderTheOtherSelections)
{
  const char* text = "cnf(a,axiom, p(X) | q(X) | r(X)). cnf(b,axiom, ~p(a) | ~q(b)). cnf(c,axiom, ~r(X) | s(X,c)). "
                     "cnf(d,axiom, ~s(a,X) | p(X)).";
  const char* options[] = {"--inst_gen_selection 1011", "--inst_gen_passive_reactivation on",
                           "--inst_gen_with_resolution on", "--inst_gen_restart_period 2 --inst_gen_restart_period_quotient 2 --inst_gen_big_restart_ratio 0.5"};
  for (const char* o : options) {
    SCOPED_TRACE(o);
    expectCheckedModel("mixed", text, o);
  }
}

// The traces of a run, one entry per "[IG] ..." line.
std::vector<std::string> traceLines(const std::string& out)
{
  std::vector<std::string> lines;
  size_t at = 0;
  while ((at = out.find("[IG] ", at)) != std::string::npos) {
    size_t end = out.find('\n', at);
    lines.push_back(out.substr(at, end - at));
    at = end;
  }
  return lines;
}

TEST_F(InstGenRun, UnifiersThatOnlyRenameGiveNoInstance)
{
  std::string path = write("renaming", "cnf(a,axiom, p(X) | q(X)). cnf(b,axiom, ~p(Y) | r(Y)).");
  Outcome run = zelmarn("--avatar off --saturation_algorithm inst_gen --show_new on '" + path + "'");
  EXPECT_NE(run.out.find("atisfiable for renaming"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("instance generation"), std::string::npos) << run.out;
}

// The partner's instance comes first when the partner is a unit clause,
// the activated clause's instance first otherwise.
TEST_F(InstGenRun, AUnitPartnersInstanceComesFirst)
{
  struct Row {
    const char* name;
    const char* text;
    bool partnerIsUnit;
  } rows[] = {
      // ~s(c) and ~r(c) keep preprocessing from removing s and r as pure
      {"unit_partner", "cnf(a,axiom, p(X,a)). cnf(b,axiom, ~p(b,Y) | s(Y)). cnf(c,axiom, ~s(c)).", true},
      {"no_unit", "cnf(a,axiom, p(X,a) | r(X)). cnf(b,axiom, ~p(b,Y) | s(Y)). cnf(c,axiom, ~s(c)). "
                  "cnf(d,axiom, ~r(c)).",
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Outcome run = zelmarn("--avatar off --saturation_algorithm inst_gen --show_new on --show_active on '" +
                          write(r.name, r.text) + "'");
    std::vector<std::string> lines = traceLines(run.out);
    // the first instance follows the activation that produced it
    size_t first = 0;
    while (first < lines.size() && lines[first].find("instance generation") == std::string::npos) {
      first++;
    }
    ASSERT_LT(first + 1, lines.size()) << run.out;
    ASSERT_GT(first, 0u);
    std::string activated = lines[first - 1];
    ASSERT_EQ(activated.rfind("[IG] active: ", 0), 0u) << activated;
    bool activatedIsP = activated.find("~p(") == std::string::npos;
    bool firstIsP = lines[first].find("~p(") == std::string::npos;
    bool firstIsPartners = firstIsP != activatedIsP;
    bool partnerIsUnit = r.partnerIsUnit && !activatedIsP;
    EXPECT_EQ(firstIsPartners, partnerIsUnit) << activated << "\n" << lines[first];
    EXPECT_NE(lines[first + 1].find("instance generation"), std::string::npos) << "both sides change";
  }
}

TEST_F(InstGenRun, EvaluatorRejectsWrongAndMalformedModels)
{
  TestSupport::TptpModelCheck wrong;
  ASSERT_TRUE(wrong.readClauses("cnf(a,axiom, p(a)). cnf(b,axiom, ~p(\"a\"))."));
  ASSERT_TRUE(wrong.readModel("fof(model1,interpretation_domain, ! [X] : ( X = \"a\" ) ).\n"
                              "fof(model2,interpretation_terms, ( a = \"a\") ).\n"
                              "fof(model3,interpretation_atoms, ( p(\"a\") ) )."));
  EXPECT_FALSE(wrong.check());

  TestSupport::TptpModelCheck open;
  ASSERT_TRUE(open.readClauses("cnf(a,axiom, p(X) | q(b))."));
  ASSERT_TRUE(open.readModel("fof(model1,interpretation_domain, ! [X] : ( X = \"e\" ) )."));
  EXPECT_FALSE(open.check()) << "an atom the model does not list decides nothing";

  TestSupport::TptpModelCheck malformed;
  EXPECT_FALSE(malformed.readModel("fof(model1,interpretation_domain, ! [X] : ( X = ) )."));
}

TEST_F(InstGenRun, AnswersAgreeWithTheKnownStatus)
{
  struct Row {
    const char* name;
    const char* text;
    const char* status;
  } rows[] = {
      {"unsat_chain", "cnf(a,axiom, p(a)). cnf(b,axiom, ~p(X) | p(f(X))). cnf(c,axiom, ~p(f(f(a))))."
                      " cnf(d,axiom, q | ~q).",
       "Unsatisfiable"},
      {"unsat_eq", "cnf(a,axiom, a = b). cnf(b,axiom, p(a)). cnf(c,axiom, ~p(b)).", "Unsatisfiable"},
      {"empty_input", "cnf(a,axiom, $false).", "Unsatisfiable"},
      // a unary function: no model text, the saturated set instead
      {"unary_function", "cnf(a,axiom, p(f(a))). cnf(b,axiom, ~p(a)).", "Satisfiable"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Outcome run = zelmarn("--avatar off --saturation_algorithm inst_gen -t 10 '" + write(r.name, r.text) + "'");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(std::string("% SZS status ") + r.status + " for " + r.name), std::string::npos) << run.out;
  }
  Outcome sat = zelmarn("--avatar off --saturation_algorithm inst_gen '" + _folder + "/unary_function.p'");
  EXPECT_NE(sat.out.find("SZS output start Saturation"), std::string::npos) << sat.out;
  EXPECT_EQ(sat.out.find("FiniteModel"), std::string::npos) << sat.out;
}

} // namespace
