// Question answering under every literal selection and saturation
// algorithm, with answer literals and from the proof: on a theorem no run
// claims a model (an answer literal must not keep the search from an
// inference the problem without it makes), no printed tuple holds a symbol
// the problem lacks (a Skolem function is no answer), and E proves the
// conjecture's instance by every tuple printed, its terms taken for the
// quantifier's variables in the quantifier's order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Support/AnswerTuples.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProgramRuns.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

// named: the tests of this folder are compiled together
namespace answertuplestest {

using TestSupport::Claim;
using TestSupport::readFile;

// What a run may print as its tuple.
enum class Tuple {
  Any,  // a tuple or none; a printed one is checked
  Some, // the default search must print one
  None, // none: the only answers are disjunctive or need a Skolem function
};

// A theorem: the axioms and the conjecture ?[vars]: body.
struct Question {
  const char* name;
  const char* axioms;
  const char* vars; // "X,Y"
  const char* body;
  Tuple tuple;
};

const Question questions[] = {
    // the answer literal held the rewriting variable: a = X0 | ~ans0(X0)
    {"disequality", "fof(a0, axiom, a != b).", "X", "X != a", Tuple::Some},
    {"two-distinct", "fof(a0, axiom, a != b).", "X,Y", "X != Y", Tuple::Some},
    {"three-distinct", "fof(a0, axiom, a != b). fof(a1, axiom, b != c). fof(a2, axiom, a != c).", "X",
     "(X != a & X != b)", Tuple::Some},
    {"equation", "fof(a0, axiom, f(a) = b).", "X", "f(X) = b", Tuple::Some},
    {"chained-equations", "fof(a0, axiom, f(a) = b). fof(a1, axiom, f(b) = c).", "X", "f(f(X)) = c", Tuple::Some},
    {"equation-and-disequality", "fof(a0, axiom, f(b) != a). fof(a1, axiom, f(a) = b).", "X,Y",
     "(f(X) = Y & Y != X)", Tuple::Any},
    // the answers need a Skolem function: sK1, or a with sK1(a)
    {"existential-axiom", "fof(a0, axiom, ?[Y]: p(Y)).", "X", "p(X)", Tuple::None},
    {"skolem-function", "fof(a0, axiom, ![X]: ?[Y]: q(X,Y)).", "X,Y", "q(X,Y)", Tuple::None},
    {"skolem-or-constant", "fof(a0, axiom, ?[Y]: Y != a).", "X,W", "b != X", Tuple::None},
    {"existential-beside-unit", "fof(a0, axiom, ?[Y]: p(Y)). fof(a1, axiom, p(a)).", "X", "p(X)", Tuple::Any},
    // disjunctive
    {"disjunctive", "fof(a0, axiom, p(a) | p(b)).", "X", "p(X)", Tuple::None},
    // variables that play different parts, so that a tuple in another
    // order than the quantifier's, or a term given for the wrong variable,
    // makes a false instance
    {"pair", "fof(a0, axiom, q(a,b)).", "X,Y", "q(X,Y)", Tuple::Some},
    {"pair-listed-reversed", "fof(a0, axiom, q(a,b)).", "Y,X", "q(X,Y)", Tuple::Some},
    {"function-graph", "fof(a0, axiom, f(a) = b).", "X,Y", "f(X) = Y", Tuple::Some},
    {"function-value", "fof(a0, axiom, f(a) = b). fof(a1, axiom, p(b)).", "Y,X", "(f(X) = Y & p(Y))",
     Tuple::Some},
    {"three-rotated", "fof(a0, axiom, r(a,b,c)).", "Y,Z,X", "r(X,Y,Z)", Tuple::Some},
    {"three-chained", "fof(a0, axiom, q(b,c)). fof(a1, axiom, q(a,b)).", "Z,X,Y", "(q(X,Y) & q(Y,Z))",
     Tuple::Some},
    {"unused-variable", "fof(a0, axiom, q(a,b)).", "Y,W,X", "q(X,Y)", Tuple::Any},
    {"two-answers", "fof(a0, axiom, q(a,b)). fof(a1, axiom, q(c,d)).", "Y,X", "q(X,Y)", Tuple::Some},
    {"disjunctive-pairs", "fof(a0, axiom, q(a,b) | q(c,d)).", "Y,X", "q(X,Y)", Tuple::None},
    // each variable of its own sort: the answer predicate's sorts follow
    // the quantifier's list
    {"two-sorts",
     "tff(s1, type, s1: $tType). tff(s2, type, s2: $tType). tff(a, type, a: s1). tff(b, type, b: s2). "
     "tff(q, type, q: (s1 * s2) > $o). tff(a0, axiom, q(a,b)).",
     "Y:s2,X:s1", "q(X,Y)", Tuple::Some},
};

// The goal in the language of the axioms.
const char* goalKind(const Question& q) { return std::strstr(q.axioms, "tff(") ? "tff" : "fof"; }

std::string problemText(const Question& q)
{
  return std::string(q.axioms) + "\n" + goalKind(q) + "(goal, conjecture, ?[" + q.vars + "]: " + q.body + ").\n";
}

// The quantifier's variables in its order, without their sorts: the
// tuple's terms stand for them in this order.
std::vector<std::string> quantified(const Question& q)
{
  std::vector<std::string> vars;
  std::string v = q.vars;
  for (size_t at = 0; at <= v.size();) {
    size_t comma = v.find(',', at);
    comma = comma == std::string::npos ? v.size() : comma;
    std::string var = v.substr(at, comma - at);
    vars.push_back(var.substr(0, var.find(':')));
    at = comma + 1;
  }
  return vars;
}

// The conjecture with the tuple's terms for its variables, a variable of
// the tuple (any term will do) as a constant of its own.
std::string instanceText(const Question& q, const std::vector<std::string>& terms)
{
  std::vector<std::string> vars = quantified(q);
  std::string body = q.body;
  std::map<std::string, std::string> by;
  for (size_t i = 0; i < vars.size() && i < terms.size(); i++) {
    by[vars[i]] = std::regex_replace(terms[i], std::regex("\\bX([0-9]+)\\b"), "any_term_$1");
  }
  std::string out;
  std::regex var("\\b[A-Z][A-Za-z0-9_]*\\b");
  auto last = body.cbegin();
  for (auto it = std::sregex_iterator(body.begin(), body.end(), var); it != std::sregex_iterator(); ++it) {
    out.append(last, body.cbegin() + it->position());
    out += by.count(it->str()) ? by[it->str()] : it->str();
    last = body.cbegin() + it->position() + it->length();
  }
  out.append(last, body.cend());
  return std::string(q.axioms) + "\n" + goalKind(q) + "(goal, conjecture, " + out + ").\n";
}

std::set<std::string> problemSymbols(const Question& q)
{
  std::string text = std::string(q.axioms) + " " + q.body;
  std::set<std::string> names;
  std::regex word("(^|[^A-Za-z0-9_$])([a-z][A-Za-z0-9_]*)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[2]);
  }
  for (const char* word : {"fof", "tff", "axiom", "type"}) {
    names.erase(word);
  }
  return names;
}

const char* const selections[] = {"0",  "1",  "2",  "3",  "4",   "10",  "11",   "20",   "21",   "22",   "30",
                                  "31", "32", "33", "34", "35", "-10", "-11", "1002", "1003", "1004", "1010",
                                  "1011"};
const char* const algorithms[] = {"lrs", "discount", "otter"};

// The searches beside the table of selections: those the issue met, and
// the loops that take only answers from the proof.
const char* const others[] = {
    "-qa answer_literal -av off",
    "-qa answer_literal -av off --newcnf on",
    "-qa answer_literal -av off -gs on",
    "-qa answer_literal -av off -spb goal",
    "--mode casc -qa answer_literal -av off",
    "-qa from_proof -av off",
    "-qa from_proof -av off --newcnf on",
    "--mode casc -qa from_proof -av off",
    "-qa from_proof -av off -sa inst_gen",
};

struct QaRun {
  const Question* question;
  std::string options;
  std::string file;
};

bool incompleteSelection(const std::string& options)
{
  return std::regex_search(options, std::regex("-s -?10[0-9][0-9]\\b"));
}

TEST(AnswerTuples, EveryTupleProvedAndNoModelOfATheorem)
{
  if (std::system("command -v eprover >/dev/null 2>&1") != 0) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-answer-tuples-");
  ASSERT_FALSE(folder.empty());
  std::vector<QaRun> runs;
  for (const Question& q : questions) {
    std::string file = folder + "/" + q.name + ".p";
    std::ofstream(file) << problemText(q);
    for (const char* qa : {"answer_literal", "from_proof"}) {
      for (const char* sa : algorithms) {
        for (const char* s : selections) {
          runs.push_back({&q, std::string("-qa ") + qa + " -av off -sa " + sa + " -s " + s, file});
        }
      }
    }
    for (const char* o : others) {
      runs.push_back({&q, o, file});
    }
  }
  // each printed tuple once, with the runs that printed it
  std::map<std::pair<const Question*, std::vector<std::string>>, std::string> printed;
  auto line = [](const QaRun& r, const std::string& b) {
    return TestSupport::programLine(30, "-t 5 --statistics none --proof off " + r.options, r.file, b + ".out");
  };
  auto check = [&](const QaRun& r, const std::string& b) -> std::string {
    std::string out = readFile(b + ".out");
    std::string what = std::string(r.question->name) + " under " + r.options + ": ";
    Claim claim = TestSupport::claimOf(out);
    if (claim == Claim::Model) {
      return what + "a model of a theorem\n" + out.substr(0, 600);
    }
    bool stopped = out.find("Refutation not found, incomplete strategy") != std::string::npos;
    if (claim != Claim::Refutation && !(stopped && incompleteSelection(r.options))) {
      return what + "no refutation\n" + out.substr(0, 600);
    }
    std::vector<std::string> terms = TestSupport::tupleTerms(out);
    if (!TestSupport::printsTuple(out)) {
      bool wanted = r.question->tuple == Tuple::Some && r.options == "-qa answer_literal -av off";
      return wanted ? what + "no tuple\n" + out.substr(0, 600) : "";
    }
    if (r.question->tuple == Tuple::None) {
      return what + "a tuple where none is right\n" + out.substr(0, 600);
    }
    if (terms.size() != quantified(*r.question).size()) {
      return what + "a tuple of " + std::to_string(terms.size()) + " terms for " +
             std::to_string(quantified(*r.question).size()) + " variables\n" + out.substr(0, 600);
    }
    if (std::string s = TestSupport::foreignTupleSymbol(terms, problemSymbols(*r.question)); !s.empty()) {
      return what + "a tuple with the introduced symbol " + s + "\n" + out.substr(0, 600);
    }
    printed[{r.question, terms}] = r.options;
    return "";
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-answer-tuple-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  EXPECT_GE(printed.size(), 6u) << "too few tuples to check";
  for (const auto& [key, options] : printed) {
    const auto& [q, terms] = key;
    std::string instance = folder + "/instance.p";
    std::ofstream(instance) << instanceText(*q, terms);
    std::string out = folder + "/instance.out";
    std::system(("eprover --auto -s --cpu-limit=10 '" + instance + "' > '" + out + "' 2>&1").c_str());
    EXPECT_EQ(TestSupport::claimOf(readFile(out)), Claim::Refutation)
        << q->name << ": E does not prove the instance by the tuple of " << options << "\n"
        << readFile(instance);
  }
  std::filesystem::remove_all(folder);
}

} // namespace answertuplestest
