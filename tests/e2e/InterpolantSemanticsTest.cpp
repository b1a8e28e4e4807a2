// Printed interpolants checked by E: for a coloured problem with left part
// A, right part B and uncoloured background T, every interpolant I that the
// program prints after a refutation must follow from A and T, must refute B
// with T, and must hold uncoloured input symbols only. Both algorithms, with
// AVATAR on and off, on hand-written problems and on seeded random ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/ColouredProblems.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestSize.hpp"

namespace {

using TestSupport::ColouredProblem;
using TestSupport::readFile;

struct Outcome {
  bool refuted = false;
  std::string interpolant; // empty when none was printed
  int weight = -1;          // its printed weight
  std::string output;
};

int run(const std::string& cmd) { return std::system(cmd.c_str()); }

Outcome prove(const std::string& dir, const std::string& file, const std::string& mode, const std::string& options)
{
  std::string out = dir + "/out.txt";
  std::string syntax = file.ends_with(".smt2") ? " --input_syntax smtlib2" : "";
  run("cd '" + dir + "' && '" ZELMARN_BINARY_DIR "/zelmarn' --statistics none -t 10 --show_interpolant " + mode +
      " " + options + syntax + " '" + file + "' > '" + out + "' 2>&1");
  Outcome o;
  o.output = readFile(out);
  o.refuted = o.output.find("% Refutation found.") != std::string::npos;
  o.interpolant = TestSupport::printedInterpolant(o.output);
  size_t w = o.output.find("Actual weight: ");
  if (w != std::string::npos) {
    o.weight = std::stoi(o.output.substr(w + 15));
  }
  return o;
}

// E's answer on the file.
std::string eAnswer(const std::string& dir, const std::string& text)
{
  std::string file = dir + "/e.p";
  std::ofstream(file) << text;
  std::string out = dir + "/e.out";
  run("eprover --auto --tstp-format -s --cpu-limit=20 '" + file + "' > '" + out + "' 2>&1");
  return readFile(out);
}

// E proves the conjecture of the file (or refutes its axioms).
bool eProves(const std::string& dir, const std::string& text)
{
  return TestSupport::isRefutation(TestSupport::szsAnswerOf(eAnswer(dir, text)));
}

// What is wrong with the interpolant of the problem, or nothing.
std::string checkInterpolant(const std::string& dir, const ColouredProblem& p, const std::string& i)
{
  std::string fault = TestSupport::interpolantSymbolFault(p, i);
  for (bool left : {true, false}) {
    if (fault.empty()) {
      std::string problem = left ? TestSupport::leftImpliesProblem(p, i) : TestSupport::rightRefutedProblem(p, i);
      fault = TestSupport::interpolantPropertyFault(eAnswer(dir, problem), left);
    }
  }
  return fault;
}

std::vector<ColouredProblem> handWritten()
{
  return {
      {"propositional",
       {"p/0"},
       {"r/0"},
       "fof(a1, axiom, p). fof(a2, axiom, p => q).",
       "fof(b1, axiom, q => r). fof(b2, axiom, ~r).",
       ""},
      {"epr",
       {"p/1", "a/0"},
       {"r/1"},
       "fof(a1, axiom, ![X]: (p(X) => q(X, b))). fof(a2, axiom, p(a)).",
       "fof(b1, axiom, ![X, Y]: (q(X, Y) => r(Y))). fof(b2, axiom, ~r(b)).",
       ""},
      {"equality",
       {"f/1"},
       {"g/1"},
       "fof(a1, axiom, ![X]: f(X) = h(X)). fof(a2, axiom, f(c) = d).",
       "fof(b1, axiom, ![X]: g(X) = h(X)). fof(b2, axiom, g(c) != d).",
       ""},
      {"conjecture_right",
       {"p/1"},
       {"r/1"},
       "fof(a1, axiom, ![X]: (p(X) => q(X))). fof(a2, axiom, p(c)).",
       "fof(b1, axiom, ![X]: (q(X) => r(X))). fof(b2, conjecture, r(c)).",
       ""},
      {"background",
       {"p/1"},
       {"r/1"},
       "fof(a1, axiom, ![X]: (p(X) => s(X))). fof(a2, axiom, p(c)).",
       "fof(b1, axiom, ![X]: (q(X) => r(X))). fof(b2, axiom, ~r(c)).",
       "fof(t1, axiom, ![X]: (s(X) => q(X)))."},
      {"skolem_witness",
       {"p/1"},
       {"r/1"},
       "fof(a1, axiom, ?[X]: (p(X) & q(X))).",
       "fof(b1, axiom, ![X]: (q(X) => r(X))). fof(b2, axiom, ![X]: ~r(X)).",
       ""},
      {"right_skolem",
       {"p/1"},
       {"r/1"},
       "fof(a1, axiom, ![X]: (q(X) => p(X))). fof(a2, axiom, ![X]: ~p(X)).",
       "fof(b1, axiom, ?[X]: (r(X) & q(X))).",
       ""},
      {"smtlib",
       {"p/1"},
       {"r/1"},
       "fof(a1, axiom, ![X]: (p(X) => q(X))). fof(a2, axiom, p(c)).",
       "fof(b1, axiom, ![X]: (q(X) => r(X))). fof(b2, axiom, ~r(c)).",
       "fof(t1, axiom, q(d)).",
       "(set-logic UF)\n(declare-sort U 0)\n(declare-fun c () U)\n(declare-fun d () U)\n"
       "(declare-fun p (U) Bool)\n(declare-fun q (U) Bool)\n(declare-fun r (U) Bool)\n"
       "(color-symbol p :left)\n(color-symbol r :right)\n"
       "(assert (forall ((x U)) (=> (p x) (q x))))\n(assert (p c))\n(assert (q d))\n"
       "(assert (forall ((x U)) (=> (q x) (r x))))\n(assert (not (r c)))\n(check-sat)\n"},
      {"two_steps",
       {"p/1", "f/1"},
       {"r/1"},
       "fof(a1, axiom, ![X]: (p(X) => q(f(X)))). fof(a2, axiom, ![X]: p(X)). "
       "fof(a3, axiom, ![X]: (q(f(X)) => s(X))).",
       "fof(b1, axiom, ![X]: (s(X) => r(X))). fof(b2, axiom, ~r(c) | ~r(d)).",
       ""},
  };
}

// Random clause sets over left, shared and right predicates on two shared
// constants; only those the program refutes are checked.
std::vector<ColouredProblem> randomProblems(unsigned count)
{
  std::mt19937 rng(20261227);
  std::vector<ColouredProblem> out;
  const char* leftPreds[] = {"pa", "pb"};
  const char* sharedPreds[] = {"sa", "sb", "sc"};
  const char* rightPreds[] = {"ra", "rb"};
  const char* args[] = {"X", "k", "m"};
  auto literal = [&](bool leftSide) {
    std::uniform_int_distribution<int> which(0, 4);
    int w = which(rng);
    std::string pred = w < 2 ? (leftSide ? leftPreds[w] : rightPreds[w]) : sharedPreds[w - 2];
    std::string lit = pred + "(" + args[rng() % 3] + ")";
    return (rng() % 2 ? "~" : "") + lit;
  };
  auto clauses = [&](bool leftSide, const std::string& stem) {
    std::string text;
    for (int c = 0; c < 6; c++) {
      int len = 1 + static_cast<int>(rng() % 2);
      std::string body = literal(leftSide);
      for (int l = 1; l < len; l++) {
        body += " | " + literal(leftSide);
      }
      text += "fof(" + stem + std::to_string(c) + ", axiom, ![X]: (" + body + ")). ";
    }
    return text;
  };
  for (unsigned i = 0; i < count; i++) {
    out.push_back({"random" + std::to_string(i), {"pa/1", "pb/1"}, {"ra/1", "rb/1"}, clauses(true, "a"),
                   clauses(false, "b"), ""});
  }
  return out;
}

void checkAll(const std::vector<ColouredProblem>& problems, bool mustRefute)
{
  TestSupport::NoTimeLimit noLimit;
  if (run("command -v eprover > /dev/null") != 0) {
    GTEST_SKIP() << "eprover is not installed";
  }
  std::string dir = TestSupport::makeScratchFolder("zelmarn-interpolants-");
  ASSERT_FALSE(dir.empty());
  int checked = 0;
  for (const ColouredProblem& p : problems) {
    std::string file = p.smt.empty() ? "problem.p" : "problem.smt2";
    std::ofstream(dir + "/" + file) << (p.smt.empty() ? TestSupport::colouredProblemText(p) : p.smt);
    for (const char* avatar : {"on", "off"}) {
      int oldWeight = -1;
      for (const char* mode : {"old", "new_heur", "old_opt"}) {
        std::string what = p.name + " " + mode + " -av " + avatar;
        Outcome o = prove(dir, file, mode, std::string("-av ") + avatar);
        if (!o.refuted) {
          EXPECT_FALSE(mustRefute) << what << ": not refuted\n" << o.output;
          continue;
        }
        if (o.interpolant.empty()) {
          ADD_FAILURE() << what << ": no interpolant printed\n" << o.output;
          continue;
        }
        std::string fault = checkInterpolant(dir, p, o.interpolant);
        EXPECT_EQ(fault, "") << what << ": " << o.interpolant << "\n" << o.output;
        checked++;
        // the minimiser never does worse than the walk it starts from
        int weight = o.weight;
        if (std::string(mode) == "old") {
          oldWeight = weight;
        } else if (std::string(mode) == "old_opt" && oldWeight >= 0) {
          EXPECT_LE(weight, oldWeight) << what << "\n" << o.output;
        }
      }
    }
  }
  std::filesystem::remove_all(dir);
  EXPECT_GT(checked, 0);
  std::cout << checked << " interpolants checked\n";
}

// The text with each conjecture turned into the axiom of its negation.
std::string negatedConjectures(std::string text)
{
  const std::string role = ", conjecture, ";
  for (size_t at = text.find(role); at != std::string::npos; at = text.find(role)) {
    size_t start = at + role.size();
    size_t end = start;
    for (int depth = 0; depth >= 0; end++) {
      depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
    }
    end--; // the closing parenthesis of the annotated formula
    text = text.substr(0, at) + ", axiom, ~(" + text.substr(start, end - start) + ")" + text.substr(end);
  }
  return text;
}

// Every claim of the symbol-elimination output names no coloured symbol
// and follows from the input; E reads it, so it is TPTP.
void checkClaims(const std::vector<ColouredProblem>& problems)
{
  TestSupport::NoTimeLimit noLimit;
  if (run("command -v eprover > /dev/null") != 0) {
    GTEST_SKIP() << "eprover is not installed";
  }
  std::string dir = TestSupport::makeScratchFolder("zelmarn-symel-");
  ASSERT_FALSE(dir.empty());
  std::regex claim("^tff\\((inv[0-9]+), claim, (.*)\\)\\.$");
  int checked = 0;
  for (const ColouredProblem& p : problems) {
    if (!p.smt.empty()) {
      continue;
    }
    std::ofstream(dir + "/problem.p") << TestSupport::colouredProblemText(p);
    std::set<std::string> coloured;
    for (const std::string& sym : p.left) {
      coloured.insert(sym.substr(0, sym.find('/')));
    }
    for (const std::string& sym : p.right) {
      coloured.insert(sym.substr(0, sym.find('/')));
    }
    for (const char* avatar : {"on", "off"}) {
      std::string out = dir + "/out.txt";
      run("cd '" + dir + "' && '" ZELMARN_BINARY_DIR "/zelmarn' --statistics none --proof off -t 5 -av " +
          avatar + " --show_symbol_elimination on problem.p > '" + out + "' 2>&1");
      std::istringstream lines(readFile(out));
      std::string declarations;
      for (std::string line; std::getline(lines, line);) {
        if (line.find(", type, ") != std::string::npos) {
          declarations += line + "\n";
        }
        std::smatch m;
        if (!std::regex_match(line, m, claim)) {
          continue;
        }
        std::string what = p.name + " -av " + avatar + ": " + line;
        for (const std::string& sym : TestSupport::tptpSymbols(m[2])) {
          EXPECT_EQ(0u, coloured.count(sym)) << what;
        }
        std::string problem = p.a + "\n" + negatedConjectures(p.b) + "\n" + p.t + "\n" + declarations;
        problem += "tff(" + std::string(m[1]) + ", conjecture, " + std::string(m[2]) + ").\n";
        EXPECT_TRUE(eProves(dir, problem)) << what;
        checked++;
      }
    }
  }
  std::filesystem::remove_all(dir);
  EXPECT_GT(checked, 0);
  std::cout << checked << " claims checked\n";
}

// The searches a coloured problem may be refuted by, with the options
// that pick them. The builder and instance generation are asked for
// without AVATAR, as a user of them would.
struct Search {
  const char* name;
  const char* options;
  bool saturation; // a saturation loop, whose refutations interpolants are read from
};
const Search searches[] = {
    {"default", "", true},
    {"discount", "-sa discount", true},
    {"otter", "-sa otter", true},
    {"inst_gen", "-sa inst_gen -av off", false},
    {"fmb", "-sa fmb -av off", false},
    {"casc", "--mode casc", false},
    {"casc_sat", "--mode casc_sat", false},
};

// Left lp0 => sp0 and lp0, right sp0 => rp0 and ~rp0: the interpolant is
// sp0, and a search that refutes it without a readable step (the builder's
// exhausted sizes, instance generation's SAT refutation of both sides'
// clauses) must say that none was computed.
ColouredProblem chain()
{
  return {"chain", {"lp0/0"}, {"rp0/0"}, "fof(a1, axiom, lp0 => sp0). fof(a2, axiom, lp0).",
          "fof(b1, axiom, sp0 => rp0). fof(b2, axiom, ~rp0).", ""};
}

// Every search under every algorithm: a refutation either prints an
// interpolant that E confirms, or says that none could be computed; the
// saturation loops print one on these problems, the builder never does.
TEST(InterpolantSemantics, EverySearchAndAlgorithm)
{
  TestSupport::NoTimeLimit noLimit;
  if (run("command -v eprover > /dev/null") != 0) {
    GTEST_SKIP() << "eprover is not installed";
  }
  std::string dir = TestSupport::makeScratchFolder("zelmarn-interpolant-searches-");
  ASSERT_FALSE(dir.empty());
  std::vector<ColouredProblem> problems = handWritten();
  problems.insert(problems.begin(), chain());
  std::map<std::string, int> printed, refused;
  for (const ColouredProblem& p : problems) {
    std::string file = p.smt.empty() ? "problem.p" : "problem.smt2";
    std::ofstream(dir + "/" + file) << (p.smt.empty() ? TestSupport::colouredProblemText(p) : p.smt);
    for (const Search& search : searches) {
      for (const char* mode : {"old", "new_heur", "old_opt"}) {
        std::string what = p.name + " " + search.name + " " + mode;
        Outcome o = prove(dir, file, mode, search.options);
        if (!o.refuted) {
          EXPECT_FALSE(search.saturation) << what << ": not refuted\n" << o.output;
          continue;
        }
        bool none = TestSupport::saysNoInterpolant(o.output);
        EXPECT_NE(!o.interpolant.empty(), none) << what << ": an interpolant or why there is none\n" << o.output;
        EXPECT_FALSE(search.saturation && none) << what << "\n" << o.output;
        EXPECT_FALSE(std::string(search.name) == "fmb" && !none) << what << "\n" << o.output;
        if (!o.interpolant.empty()) {
          EXPECT_EQ(checkInterpolant(dir, p, o.interpolant), "") << what << ": " << o.interpolant << "\n" << o.output;
          printed[search.name]++;
        } else {
          refused[search.name]++;
        }
        if (p.name == "chain" && std::string(search.name) == "inst_gen") {
          EXPECT_TRUE(none) << what << "\n" << o.output;
        }
      }
    }
  }
  std::filesystem::remove_all(dir);
  for (const Search& search : searches) {
    std::cout << search.name << ": " << printed[search.name] << " interpolants checked, " << refused[search.name]
              << " refutations without one\n";
  }
  EXPECT_GT(refused["fmb"], 0);
}

TEST(InterpolantSemantics, HandWrittenProblems) { checkAll(handWritten(), true); }

TEST(InterpolantSemantics, SeededRandomProblems) { checkAll(randomProblems(TestSupport::testSize(30, 15)), false); }

TEST(SymbolEliminationSemantics, ClaimsFollowFromTheInput)
{
  std::vector<ColouredProblem> problems = handWritten();
  for (const ColouredProblem& p : randomProblems(30)) {
    problems.push_back(p);
  }
  checkClaims(problems);
}

} // namespace
