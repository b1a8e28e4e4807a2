// The stand-in for the external SMT solver, on benchmarks printed by
// SMTBenchmark, answers as z3 does on hand-written SMT-LIB 2 copies of
// them; unreadable input and a time-out answer "unknown".
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Runtime/Stack.hpp"
#include "Runtime/System.hpp"
#include "Shell/SMTFormula.hpp"

namespace {

using Shell::SMTBenchmark;
using Shell::SMTFormula;

// Joins the captured lines with a newline after each one, so output that ends without a newline
// still compares equal to text such as "unknown\n", and no output gives an empty string. The exit
// status comes back through the reference.
std::string runProgram(std::initializer_list<const char*> args, const std::string& input, int& status)
{
  Lib::Stack<vstring> argv;
  for (const char* a : args) {
    argv.push(a);
  }
  Lib::Stack<vstring> lines;
  status = Lib::System::executeProgram(argv, vstring(input.c_str(), input.size()), lines);
  std::string out;
  for (const vstring& l : lines) {
    out += std::string(l.c_str()) + "\n";
  }
  return out;
}

// The time-out is passed on as a whole argument, so a caller can also hand over a malformed one.
std::string standIn(const std::string& benchmark, const char* timeout, int& status)
{
  return runProgram({ZELMARN_BINARY_DIR "/yices", "-smt", "-e", timeout}, benchmark, status);
}

// Pigeon i sits in hole j. The name parts must match those declared in the pigeonhole test.
SMTFormula pigeon(int i, int j)
{
  return SMTFormula::name(("p" + std::to_string(i)).c_str(), std::to_string(j).c_str());
}

// Without a newline, find gives npos and substr returns the whole string.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

bool haveZ3()
{
  int status;
  runProgram({"/usr/bin/z3", "-version"}, "", status);
  return status == 0;
}

std::string printed(const SMTBenchmark& b)
{
  std::ostringstream out;
  b.output(out);
  return out.str();
}

// a and b with a cost, bounded by the given bound
SMTBenchmark choice(unsigned bound)
{
  SMTBenchmark b;
  SMTFormula a = SMTFormula::name("a");
  // The variable is c because b is already the benchmark; the constant it names is still "b".
  SMTFormula c = SMTFormula::name("b");
  SMTFormula cost = SMTFormula::name("cost");
  b.declarePropositionalConstant(SMTFormula::name("a"));
  b.declarePropositionalConstant(SMTFormula::name("b"));
  b.declareRealConstant(SMTFormula::name("cost"));
  b.addFormula(SMTFormula::disjunction(a, c), "one of them");
  b.addFormula(cost == (SMTFormula::condNumber(a, 3) + SMTFormula::condNumber(c, 5)));
  // The comparison is passed as ready-made text in the place of a name.
  b.addFormula(SMTFormula::name(("(< cost " + SMTFormula::unsignedValue(bound).toString() + ")").c_str()));
  return b;
}

// Must state the same constraints as choice(); a change to one needs the same change here, or the
// two answers are no longer comparable.
std::string choiceInSmt2(unsigned bound)
{
  return "(set-logic QF_LRA)\n(declare-fun a () Bool)\n(declare-fun b () Bool)\n(declare-fun cost () Real)\n"
         "(assert (or a b))\n(assert (= cost (+ (ite a 3.0 0.0) (ite b 5.0 0.0))))\n(assert (< cost " +
         std::to_string(bound) + ".0))\n(check-sat)\n";
}

TEST(YicesStandIn, AnswersAsZ3)
{
  if (!haveZ3()) {
    GTEST_SKIP() << "z3 is not installed";
  }
  // The cheapest choice is a alone, at cost 3. Bound 4 admits it (3 < 4), while bound 3 is strict
  // and leaves nothing.
  for (unsigned bound : {4u, 3u}) {
    int status;
    std::string got = standIn(printed(choice(bound)), "--timeout=2", status);
    std::string z3 = runProgram({"/usr/bin/z3", "-smt2", "-in"}, choiceInSmt2(bound), status);
    EXPECT_EQ(firstLine(z3), firstLine(got)) << bound;
    if (firstLine(got) == "sat") {
      // Under bound 4 this is the only model, since b alone costs 5 and both cost 8, so the full
      // text can be compared.
      EXPECT_EQ("sat\n(= cost 3.0)\n(= a true)\n(= b false)\n", got);
    }
  }
}

TEST(YicesStandIn, UnreadableInputAndTimeOutAreUnknown)
{
  if (!haveZ3()) {
    GTEST_SKIP() << "z3 is not installed";
  }
  // the pigeonhole principle, 12 into 11: far beyond a second
  SMTBenchmark php;
  for (int i = 0; i < 12; i++) {
    // False is neutral in a disjunction, so it can start the chain.
    SMTFormula somewhere = SMTFormula::getFalse();
    for (int j = 0; j < 11; j++) {
      php.declarePropositionalConstant(SMTFormula::name(("p" + std::to_string(i)).c_str(), std::to_string(j).c_str()));
      somewhere = SMTFormula::disjunction(somewhere, pigeon(i, j));
    }
    php.addFormula(somewhere);
  }
  for (int j = 0; j < 11; j++) {
    for (int i = 0; i < 12; i++) {
      // Starting at i + 1 takes each pair once: 66 pairs for each of the 11 holes.
      for (int k = i + 1; k < 12; k++) {
        php.addFormula(!SMTFormula::conjunction(pigeon(i, j), pigeon(k, j)));
      }
    }
  }
  // The last case pairs a benchmark that is solvable under a proper limit with a limit that is no
  // number, so only the argument can cause "unknown".
  struct Case {
    std::string input;
    const char* timeout;
  } cases[] = {
      {printed(php), "--timeout=1"},
      {"(benchmark x :formula (frobnicate a))", "--timeout=2"},
      {"(benchmark x :formula ((and a b)", "--timeout=2"},
      {"", "--timeout=2"},
      {printed(choice(4)), "--timeout=soon"},
  };
  for (const Case& c : cases) {
    int status;
    // Only the first 60 characters label a failure, as the pigeonhole text is long.
    EXPECT_EQ("unknown\n", standIn(c.input, c.timeout, status)) << c.input.substr(0, 60);
    EXPECT_NE(0, status);
  }
}

} // namespace
