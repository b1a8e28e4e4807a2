// A negated equation in the texts the program prints: the negated
// conjecture of an equation, a disequation, an equation between $o terms
// and an arithmetic one, as the TPTP proof, the numbered proof and
// tpreprocess write it, is ~(s = t) or ~(s != t) (typed TPTP reads ~ s = t
// as (~s) = t); and each text, given as an axiom beside the problem's
// axioms, is refuted by zelmarn, E and cvc5 alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProgramRuns.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::Claim;
using TestSupport::readFile;

const char* const declarations = "tff(t1,type,a: $i). tff(t2,type,b: $i). tff(t3,type,p: $o). tff(t4,type,q: $o).\n"
                                 "tff(t5,type,n: $int).\n";

struct Row {
  const char* shape;
  const char* axioms;
  const char* conjecture;
  const char* negated;      // in the proofs
  const char* preprocessed; // in tpreprocess, which may rewrite it
  bool arithmetic;          // E, without arithmetic, may leave it open
};

const Row rows[] = {
    {"an equation",
     "tff(stack_type,type,stack: $tType). tff(s_type,type,s: stack).\n"
     "tff(push_type,type,push: ($i * stack) > stack). tff(pop_type,type,pop: stack > stack).\n"
     "tff(top_type,type,top: stack > $i).\n"
     "tff(ax1,axiom,![X: $i, S: stack]: top(push(X,S)) = X).\n"
     "tff(ax2,axiom,![X: $i, S: stack]: pop(push(X,S)) = S).\n",
     "b = top(pop(push(a,push(b,s))))", "~(b = top(pop(push(a,push(b,s)))))", "~(b = top(pop(push(a,push(b,s)))))",
     false},
    {"a disequation", "tff(x1,axiom,a != b).\n", "b != a", "~(a != b)", "~(a != b)", false},
    {"between $o terms", "tff(x1,axiom,p). tff(x2,axiom,q).\n", "(p = q)", "~(p = q)", "~(p <=> q)", false},
    {"arithmetic", "", "$sum(n,1) != n", "~(n != $sum(n,1))", "~(n != $sum(n,1))", true},
};

struct Printer {
  const char* args;
  std::string (*framed)(const std::string& text);
};

const Printer printers[] = {
    {"--proof tptp", [](const std::string& t) { return "_conjecture,(\n  " + t + "),\n"; }},
    {"", [](const std::string& t) { return ". " + t + " [negated conjecture"; }},
    {"--mode tpreprocess", [](const std::string& t) { return "negated_conjecture,\n    (" + t + "))."; }},
};

TEST(PrintedNegatedEquations, EnclosedInEveryPrinterAndReadBackAlike)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-negated-equation-");
  ASSERT_FALSE(folder.empty());
  int n = 0;
  for (const Row& row : rows) {
    std::string b = folder + "/r" + std::to_string(n++);
    std::ofstream(b + ".p") << declarations << row.axioms << "tff(c,conjecture," << row.conjecture << ").\n";
    for (const Printer& printer : printers) {
      std::string out = b + ".out";
      ASSERT_EQ(0, std::system(TestSupport::programLine(20, printer.args, b + ".p", out).c_str()));
      std::string printed = readFile(out);
      bool tptp = std::string(printer.args).find("mode") != std::string::npos;
      std::string expected = printer.framed(tptp ? row.preprocessed : row.negated);
      EXPECT_NE(std::string::npos, printed.find(expected))
          << row.shape << ", " << printer.args << ": no\n" << expected << "\nin\n" << printed;
    }
    std::string text = b + "-text";
    std::ofstream(text + ".p") << declarations << row.axioms << "tff(nc,axiom," << row.negated << ").\n";
    ASSERT_EQ(0, std::system(TestSupport::readersLine(text).c_str()));
    for (const char* reader : {"zelmarn", "e", "cvc5"}) {
      std::string answer = readFile(text + "." + reader);
      Claim claim = TestSupport::claimOf(answer);
      bool open = row.arithmetic && std::string(reader) == "e" && claim == Claim::None;
      EXPECT_TRUE(claim == Claim::Refutation || open) << row.shape << ", " << reader << ":\n" << answer;
    }
  }
  std::filesystem::remove_all(folder);
}

} // namespace
