// Printed interpolants checked by E: for a coloured problem with left part
// A, right part B and uncoloured background T, every interpolant I that the
// program prints after a refutation must follow from A and T, must refute B
// with T, and must hold uncoloured input symbols only. Both algorithms, with
// AVATAR on and off, on hand-written problems and on seeded random ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestSize.hpp"

namespace {

using TestSupport::readFile;

struct ColouredProblem {
  std::string name;
  std::vector<std::string> left;  // predicates and functions coloured left
  std::vector<std::string> right; // and right
  std::string a;                  // TPTP formulas of each part
  std::string b;
  std::string t;
  std::string smt = ""; // the problem as SMT-LIB 2, when it is given so
};

const char* const kinds[] = {"predicate", "function"};

// Each coloured name as "kind:name/arity" so the directive can be written.
std::string problemText(const ColouredProblem& p, const std::vector<std::string>& declarations)
{
  std::string text;
  for (const std::string& d : declarations) {
    text += d + "\n";
  }
  text += p.t + "\nzelmarn(left_formula).\n" + p.a + "\nzelmarn(end_formula).\n";
  text += "zelmarn(right_formula).\n" + p.b + "\nzelmarn(end_formula).\n";
  return text;
}

// "p/1" in left gives zelmarn(symbol, predicate, p, 1, left); a name that
// starts with p, q, r or s is a predicate, any other a function.
std::vector<std::string> declarations(const ColouredProblem& p)
{
  std::vector<std::string> out;
  auto add = [&](const std::string& sym, const char* colour) {
    std::string name = sym.substr(0, sym.find('/'));
    std::string arity = sym.substr(sym.find('/') + 1);
    bool function = std::string("pqrs").find(name[0]) == std::string::npos;
    out.push_back(std::string("zelmarn(symbol, ") + kinds[function ? 1 : 0] + ", " + name + ", " + arity + ", " +
                  colour + ").");
  };
  for (const std::string& s : p.left) {
    add(s, "left");
  }
  for (const std::string& s : p.right) {
    add(s, "right");
  }
  return out;
}

struct Outcome {
  bool refuted = false;
  std::string interpolant; // empty when none was printed
  int weight = -1;          // its printed weight
  std::string output;
};

int run(const std::string& cmd) { return std::system(cmd.c_str()); }

Outcome prove(const std::string& dir, const std::string& file, const std::string& mode, const std::string& avatar)
{
  std::string out = dir + "/out.txt";
  std::string syntax = file.ends_with(".smt2") ? " --input_syntax smtlib2" : "";
  run("cd '" + dir + "' && '" ZELMARN_BINARY_DIR "/zelmarn' --statistics none -t 10 --show_interpolant " + mode +
      " -av " + avatar + syntax + " '" + file + "' > '" + out + "' 2>&1");
  Outcome o;
  o.output = readFile(out);
  o.refuted = o.output.find("% Refutation found.") != std::string::npos;
  const std::string tag = "Symbol-weight minimized interpolant: ";
  size_t at = o.output.find(tag);
  if (at != std::string::npos) {
    size_t start = at + tag.size();
    o.interpolant = o.output.substr(start, o.output.find('\n', start) - start);
  }
  size_t w = o.output.find("Actual weight: ");
  if (w != std::string::npos) {
    o.weight = std::stoi(o.output.substr(w + 15));
  }
  return o;
}

// E proves the conjecture of the file (or refutes its axioms).
bool eProves(const std::string& dir, const std::string& text)
{
  std::string file = dir + "/e.p";
  std::ofstream(file) << text;
  std::string out = dir + "/e.out";
  run("eprover --auto --tstp-format -s --cpu-limit=20 '" + file + "' > '" + out + "' 2>&1");
  std::string got = readFile(out);
  return got.find("SZS status Theorem") != std::string::npos ||
         got.find("SZS status Unsatisfiable") != std::string::npos ||
         got.find("SZS status ContradictoryAxioms") != std::string::npos;
}

// The names of the symbols in a formula's TPTP text.
std::set<std::string> symbolsOf(const std::string& text)
{
  std::set<std::string> names;
  std::regex word("(^|[^$A-Za-z0-9_'])([a-z][A-Za-z0-9_]*)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[2]);
  }
  return names;
}

// What is wrong with the interpolant of the problem, or nothing.
std::string checkInterpolant(const std::string& dir, const ColouredProblem& p, const std::string& i)
{
  std::set<std::string> input = symbolsOf(p.a + p.b + p.t);
  std::set<std::string> coloured;
  for (const std::string& s : p.left) {
    coloured.insert(s.substr(0, s.find('/')));
  }
  for (const std::string& s : p.right) {
    coloured.insert(s.substr(0, s.find('/')));
  }
  for (const std::string& s : symbolsOf(i)) {
    if (coloured.count(s) || !input.count(s)) {
      return "symbol " + s + " is coloured or not from the input";
    }
  }
  if (!eProves(dir, p.a + "\n" + p.t + "\nfof(interpolant, conjecture, " + i + ").\n")) {
    return "A and T do not imply it";
  }
  if (!eProves(dir, p.b + "\n" + p.t + "\nfof(interpolant, axiom, " + i + ").\n")) {
    return "it does not refute B with T";
  }
  return "";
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
    std::ofstream(dir + "/" + file) << (p.smt.empty() ? problemText(p, declarations(p)) : p.smt);
    for (const char* avatar : {"on", "off"}) {
      int oldWeight = -1;
      for (const char* mode : {"old", "new_heur", "old_opt"}) {
        std::string what = p.name + " " + mode + " -av " + avatar;
        Outcome o = prove(dir, file, mode, avatar);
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
    std::ofstream(dir + "/problem.p") << problemText(p, declarations(p));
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
        for (const std::string& sym : symbolsOf(m[2])) {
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
