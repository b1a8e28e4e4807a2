// The test-side model evaluator must reject every kind of bad model, or the
// DEV runs that lean on it would pass wrong models.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Support/ModelEvaluator.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::ModelEvaluator;

// p holds of a only; f swaps a and b; the conjecture p(b) must fail.
const char* const problem = "fof(ax1,axiom,p(a) & ~p(b)).\n"
                            "fof(ax2,axiom,! [X] : (f(f(X)) = X & f(X) != X)).\n"
                            "cnf(c1,axiom,~p(X) | X = a).\n"
                            "fof(goal,conjecture,p(b)).\n";

// The bad models below are cut from this text by literal replacement, so its spaces and line
// breaks count: changing the layout can leave a replacement without a match.
const char* const goodModel = "tff(declare_$i1,type,a:$i).\n"
                              "tff(declare_$i2,type,b:$i).\n"
                              "tff(finite_domain,axiom,\n"
                              "      ! [X:$i] : (\n"
                              "         X = a | X = b\n"
                              "      ) ).\n\n"
                              "tff(distinct_domain,axiom,\n"
                              "         a != b\n"
                              ").\n\n"
                              "tff(declare_f,type,f: $i > $i).\n"
                              "tff(function_f,axiom,\n"
                              "           f(a) = b\n"
                              "         & f(b) = a\n\n"
                              ").\n\n"
                              "tff(declare_p,type,p: $i > $o ).\n"
                              "tff(predicate_p,axiom,\n"
                              "           p(a)\n"
                              "         & ~p(b)\n\n"
                              ").\n\n";

// Changes the first occurrence only. A piece that is not found fails the test, since the case
// would otherwise not contain the damage it is named for.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// One way to spoil goodModel, with the text the evaluator must give as its reason, so that a
// rejection for some other cause does not count.
struct BadModel {
  const char* what;
  std::string model;
  const char* reason; // a piece of the error text
};

TEST(ModelEvaluator, AcceptsAModelOfTheAxiomsThatFalsifiesTheConjecture)
{
  ModelEvaluator ev;
  ASSERT_TRUE(ev.readProblemText(problem)) << ev.error();
  ASSERT_TRUE(ev.readModel(goodModel)) << ev.error();
  // A pass needs both halves: the axioms and the clause hold, and the conjecture p(b) comes out
  // false.
  EXPECT_TRUE(ev.check()) << ev.error();
  EXPECT_EQ(ev.domainSize("$i"), 2u);
}

TEST(ModelEvaluator, RejectsBadModels)
{
  // Some cases need two replacements to stay consistent. Making f the identity takes f(a) = a and
  // f(b) = b: f(f(X)) = X still holds, but f(X) != X fails, so ax2 is named. Swapping the signs of
  // p gives each element still one value and makes ax1 false.
  const BadModel cases[] = {
      {"an axiom false", replaced(replaced(goodModel, "f(a) = b", "f(a) = a"), "f(b) = a", "f(b) = b"), "ax2"},
      {"a clause false", replaced(replaced(goodModel, "~p(b)", "p(b)"), "p(a)\n", "~p(a)\n"), "ax1"},
      {"a symbol without a value", replaced(goodModel, "         & f(b) = a\n", "%         f(b) undefined\n"),
       "without a value"},
      {"a symbol missing", replaced(goodModel, "tff(declare_p,type,p: $i > $o ).\n", ""), "undeclared"},
      {"a repeated name", replaced(goodModel, "tff(declare_f,", "tff(declare_$i1,"), "repeats"},
      {"no text at all that parses", replaced(goodModel, "a != b", "a != "), "does not parse"},
      {"elements not distinct", replaced(goodModel, "a != b", "a = a"), "pairwise distinct"},
      {"a value outside the domain", replaced(goodModel, "f(a) = b", "f(a) = c"), "element"},
      {"two values", replaced(goodModel, "& f(b) = a", "& f(b) = a & f(b) = b"), "two values"},
  };
  for (const BadModel& c : cases) {
    ModelEvaluator ev;
    ASSERT_TRUE(ev.readProblemText(problem)) << ev.error();
    // Damage may be noticed while the model is read or only when the formulas are evaluated.
    // Either counts as a rejection, and the error text below tells the kinds apart.
    bool ok = ev.readModel(c.model) && ev.check();
    EXPECT_FALSE(ok) << c.what;
    EXPECT_NE(ev.error().find(c.reason), std::string::npos) << c.what << ": " << ev.error();
  }
}

// The axiom holds here, but so does the conjecture, with X = a. Such a model refutes nothing, so
// check() must refuse it although no axiom is false.
TEST(ModelEvaluator, RejectsAModelOfTheConjecture)
{
  ModelEvaluator ev;
  ASSERT_TRUE(ev.readProblemText("fof(ax,axiom,p(a)).\nfof(goal,conjecture,? [X] : p(X)).\n"));
  ASSERT_TRUE(ev.readModel("tff(d,type,a:$i).\ntff(finite_domain,axiom,! [X:$i] : (X = a)).\n"
                           "tff(declare_p,type,p: $i > $o ).\ntff(predicate_p,axiom,p(a)).\n"))
      << ev.error();
  EXPECT_FALSE(ev.check());
  EXPECT_NE(ev.error().find("conjecture is true"), std::string::npos) << ev.error();
}

// Sort s is declared but no axiom lists its elements. Reading succeeds and check() must refuse:
// over no elements the axiom ! [X:s] : q(X) would hold vacuously, and the model would pass.
TEST(ModelEvaluator, RejectsAnEmptyDomain)
{
  ModelEvaluator ev;
  ASSERT_TRUE(ev.readProblemText("tff(s,type,s:$tType).\ntff(q,type,q:s > $o).\n"
                                 "tff(ax,axiom,! [X:s] : q(X)).\n"));
  ASSERT_TRUE(ev.readModel("tff(declare_s,type,s:$tType).\ntff(declare_q,type,q: s > $o ).\n")) << ev.error();
  EXPECT_FALSE(ev.check());
  EXPECT_NE(ev.error().find("no elements"), std::string::npos) << ev.error();
}

// Connectives, quoted names, distinct objects and a typed sort in one
// problem: a wrong reading of any of them turns the verdict.
TEST(ModelEvaluator, EvaluatesEveryConnective)
{
  // Sort s has two elements, r holds of 'x y' only, q is false, and $i consists of the distinct
  // object "one". The expected truth values below follow from these facts.
  const char* const model = "tff(declare_s,type,s:$tType).\n"
                            "tff('declare_s1',type,'x y':s).\n"
                            "tff(declare_s2,type,e2:s).\n"
                            "tff(finite_domain,axiom,! [X:s] : (X = 'x y' | X = e2)).\n"
                            "tff(distinct_domain,axiom,'x y' != e2).\n"
                            "tff(finite_domain_2,axiom,! [X:$i] : (X = \"one\")).\n"
                            "tff(declare_r,type,r: s > $o ).\n"
                            "tff(predicate_r,axiom,r('x y') & ~r(e2)).\n"
                            "tff(declare_q,type,q: $o).tff(q_definition,axiom,~q).\n";
  // Each verdict tells its connective from a likely misreading. With <= taken as =>, r(e2) <= r('x
  // y') would be true instead of false. Both operands of ~| are false, so it is true, and both of
  // ~& are true, so it is false.
  struct Case {
    const char* formula;
    bool holds;
  } cases[] = {
      {"r('x y') & ~r(e2)", true},   {"r(e2) | q", false},
      {"q => r(e2)", true},          {"r(e2) <= r('x y')", false},
      {"q <=> r(e2)", true},         {"q <~> r(e2)", false},
      {"q ~| r(e2)", true},          {"r('x y') ~& $true", false},
      {"! [X:s] : r(X)", false},     {"? [X:s] : r(X)", true},
      {"! [X:s,Y:s] : ((r(X) & r(Y)) => X = Y)", true},
      {"? [X:s,Y:s] : (X != Y & ~r(X) & ~r(Y))", false},
      {"! [X] : X = \"one\"", true}, {"$false | ~$false", true},
  };
  for (const Case& c : cases) {
    ModelEvaluator ev;
    // The formula is the only axiom and there is no conjecture, so the result of check() is the
    // truth value of the formula. The symbols are declared first because they are typed.
    std::string text = "tff(s,type,s:$tType).\ntff(x,type,'x y':s).\ntff(e,type,e2:s).\ntff(r,type,r:s > $o).\n"
                       "tff(q,type,q:$o).\ntff(t,axiom," +
                       std::string(c.formula) + ").\n";
    ASSERT_TRUE(ev.readProblemText(text)) << c.formula << ": " << ev.error();
    ASSERT_TRUE(ev.readModel(model)) << ev.error();
    EXPECT_EQ(ev.check(), c.holds) << c.formula << ": " << ev.error();
  }
}

// A model of a FOOL problem takes $true and $false as arguments; its tables
// come out by element names, for a check by another solver.
TEST(ModelEvaluator, GivesTheTablesOfAModelWithBooleanArguments)
{
  // No problem is read: the tables come from the model text alone.
  ModelEvaluator ev;
  ASSERT_TRUE(ev.readModel("tff(s,type,s:$tType).\ntff(d1,type,a:s).\ntff(d2,type,'fmb_s_2':s).\n"
                           "tff(finite_domain,axiom,! [X:s] : (X = a | X = 'fmb_s_2')).\n"
                           "tff(distinct_domain,axiom,a != 'fmb_s_2').\n"
                           "tff(declare_f,type,f: ($o * s) > s).\n"
                           "tff(function_f,axiom,f($false,a) = a & f($false,'fmb_s_2') = a\n"
                           "  & f($true,a) = 'fmb_s_2' & f($true,'fmb_s_2') = a).\n"
                           "tff(declare_p,type,p: $o > $o).\ntff(predicate_p,axiom,~p($false) & p($true)).\n"))
      << ev.error();
  ModelEvaluator::Tables t = ev.tables();
  // Only s appears as a domain; $o has no entry although it is used as an argument sort. The
  // quoted element name comes out without its quotes.
  EXPECT_EQ(t.domains, (std::map<std::string, std::vector<std::string>>{{"s", {"a", "fmb_s_2"}}}));
  EXPECT_EQ(t.types["f"].first, (std::vector<std::string>{"$o", "s"}));
  // A set makes the comparison independent of the order in which the entries are listed.
  std::set<std::string> entries;
  for (const ModelEvaluator::Entry& e : t.entries) {
    std::string args;
    for (const std::string& a : e.args) {
      args += " " + a;
    }
    // Each entry becomes one line such as "f $true a -> fmb_s_2". Two truth values times two
    // elements give four lines for f, and p adds two.
    entries.insert(e.symbol + args + " -> " + e.value);
  }
  EXPECT_EQ(entries, (std::set<std::string>{"f $false a -> a", "f $false fmb_s_2 -> a", "f $true a -> fmb_s_2",
                                            "f $true fmb_s_2 -> a", "p $false -> $false", "p $true -> $true"}));
}

// An array sort is one name, declared or not, in types and quantifiers alike.
TEST(ModelEvaluator, ReadsArraySortsWhole)
{
  ModelEvaluator ev;
  // The sort names contain commas and nested parentheses, so cutting them at the first comma or
  // closing parenthesis would break them. The first sort is declared with $tType; the second,
  // $array($o,$o), is only used.
  ASSERT_TRUE(ev.readModel("tff(s,type,$array($o,$array(s,$o)):$tType).\ntff(d1,type,a:$array($o,$array(s,$o))).\n"
                           "tff(finite_domain,axiom,! [X:$array($o,$array(s,$o))] : X = a).\n"
                           "tff(d2,type,k:$array($o,$o)).\ntff(finite_domain_2,axiom,! [X:$array($o,$o)] : X = k).\n"
                           "tff(declare_p,type,p: $array($o,$o) > $o).\ntff(predicate_p,axiom,p(k)).\n"))
      << ev.error();
  ModelEvaluator::Tables t = ev.tables();
  EXPECT_EQ(t.domains, (std::map<std::string, std::vector<std::string>>{{"$array($o,$array(s,$o))", {"a"}},
                                                                        {"$array($o,$o)", {"k"}}}));
  // One argument sort, not two: the comma inside the parentheses does not separate arguments.
  EXPECT_EQ(t.types["p"].first, (std::vector<std::string>{"$array($o,$o)"}));
}

// Writes a problem that includes one of two axioms from a file, checks it, and then tries an
// include whose file does not exist.
TEST(ModelEvaluator, ReadsIncludesWithTheirSelection)
{
  std::string dir = TestSupport::makeScratchFolder("evaluator");
  // Must stop the test here: with an empty folder name the paths below would start at the root of
  // the file system.
  ASSERT_FALSE(dir.empty());
  ASSERT_EQ(mkdir((dir + "/Axioms").c_str(), 0700), 0);
  // The two axioms contradict each other, so if the selection [a1] were ignored, no model could
  // pass the check below. The stream is a temporary, closed at the end of the statement, so the
  // file is complete before it is read.
  std::ofstream(dir + "/Axioms/A.ax") << "fof(a1,axiom,p(a)).\nfof(a2,axiom,~p(a)).\n";
  std::ofstream(dir + "/P.p") << "include('Axioms/A.ax',[a1]).\nfof(c,conjecture,~p(a)).\n";
  ModelEvaluator ev;
  ASSERT_TRUE(ev.readProblemFile(dir + "/P.p", dir)) << ev.error();
  // The selected axiom and the conjecture; a2 would make it three.
  EXPECT_EQ(ev.inputUnitCount(), 2u);
  ASSERT_TRUE(ev.readModel("tff(d,type,a:$i).\ntff(finite_domain,axiom,! [X:$i] : (X = a)).\n"
                           "tff(declare_p,type,p: $i > $o ).\ntff(predicate_p,axiom,p(a)).\n"));
  EXPECT_TRUE(ev.check()) << ev.error();

  ModelEvaluator missing;
  // An include that cannot be found must fail the reading. Passing over it would lose axioms, and
  // a model that breaks them could then be accepted.
  EXPECT_FALSE(missing.readProblemText("include('Axioms/None.ax').\n", dir));
}

} // namespace
