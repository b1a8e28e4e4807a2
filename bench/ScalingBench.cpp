/*
 * How time grows with the input, on shapes where the work is linear: each
 * shape is written at N and at 4N and run one job at a time, and the CPU
 * time (user + system, the kernel's figure for that child alone) at both
 * sizes is printed with their ratio. A ratio near 4 is linear; near 16,
 * quadratic.
 *
 * The shapes:
 *  1. N facts in one formula, p(c0) & ... & p(cN-1), conjecture p(cN-1),
 *     --proof off; beside it the same facts as cnf units, and E on both;
 *  2. a clause of N distinct constants, then N units q(di), --mode
 *     preprocess; beside it the big clause last, and E's clausal form
 *     (--cnf; its search on the shape does not end in two minutes);
 *  3. --proof proofcheck of an N-step chain p0, pi => pi+1, conjecture pN;
 *     beside it --proof tptp, and E's proof object (without --auto, under
 *     which this E aborts on the chain);
 *  4. --mode tclausify of the clause p(X0) | ... | p(XN-1) with ~p(a);
 *     beside it --mode clausify;
 *  5. -qa answer_literal -av off with N answer variables, ?[X0,...]:
 *     p(X0,...) over p(a0,...); beside it the same without -qa;
 *  6. tff $less(9...9, 10...0) of N and N+1 digits, --mode preprocess;
 *     beside it cvc5 on the same comparison in SMT-LIB;
 *  7. a $let of N definitions whose body uses each, and N $lets nested
 *     whose body uses the outermost N times; both reach the nesting
 *     limit's refusal after reading;
 *  8. the same two in SMT-LIB lets; beside the flat one cvc5;
 *  9. under --newcnf on, ![X0]: (p(X0) & ![X1]: (p(X1) & ...)) with
 *     conjecture p(b), --mode tclausify; beside it ![X0]: ?[X1]: (p(X0,X1)
 *     & ![X2]: ?[X3]: ...), N quantifiers, --mode clausify, whose Skolem
 *     terms each take one argument.
 *
 * With a second binary given (the one before a change), every zelmarn row
 * runs on both, side by side in the same run. Figures, never assertions.
 * usage: ScalingBench [old-zelmarn-binary] [zelmarn-binary]
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

using Writer = std::function<void(std::ostream&, unsigned)>;

// One line of a shape's table: a program on one form of the shape.
struct Row {
  std::string label;
  enum Program { ZELMARN, EPROVER, CVC5 } program;
  Writer write;
  std::vector<std::string> args; // before the file
};

struct Shape {
  std::string name;
  unsigned n;
  std::vector<Row> rows;
};

std::string joined(unsigned from, unsigned to, const std::string& sep, const std::function<std::string(unsigned)>& f)
{
  std::string s;
  for (unsigned i = from; i < to; i++) {
    s += (i > from ? sep : "") + f(i);
  }
  return s;
}

void factsInOneFormula(std::ostream& o, unsigned n)
{
  o << "fof(a,axiom, " << joined(0, n, " & ", [](unsigned i) { return "p(c" + std::to_string(i) + ")"; }) << ").\n";
  o << "fof(g,conjecture, p(c" << n - 1 << ")).\n";
}

void factsAsUnits(std::ostream& o, unsigned n)
{
  for (unsigned i = 0; i < n; i++) {
    o << "cnf(a" << i << ",axiom, p(c" << i << ")).\n";
  }
  o << "fof(g,conjecture, p(c" << n - 1 << ")).\n";
}

void bigClause(std::ostream& o, unsigned n)
{
  o << "cnf(big,axiom, " << joined(0, n, " | ", [](unsigned i) { return "p(c" + std::to_string(i) + ")"; }) << ").\n";
}

void units(std::ostream& o, unsigned n)
{
  for (unsigned i = 0; i < n; i++) {
    o << "cnf(u" << i << ",axiom, q(d" << i << ")).\n";
  }
}

void chain(std::ostream& o, unsigned n)
{
  o << "fof(a,axiom, p0).\n";
  for (unsigned i = 0; i < n; i++) {
    o << "fof(s" << i << ",axiom, p" << i << " => p" << i + 1 << ").\n";
  }
  o << "fof(g,conjecture, p" << n << ").\n";
}

void clauseOfVariables(std::ostream& o, unsigned n)
{
  o << "cnf(c,axiom, " << joined(0, n, " | ", [](unsigned i) { return "p(X" + std::to_string(i) + ")"; }) << ").\n";
  o << "cnf(n,axiom, ~p(a)).\n";
}

void answerVariables(std::ostream& o, unsigned n)
{
  o << "fof(a,axiom, p(" << joined(0, n, ",", [](unsigned i) { return "a" + std::to_string(i); }) << ")).\n";
  std::string vars = joined(0, n, ",", [](unsigned i) { return "X" + std::to_string(i); });
  o << "fof(g,conjecture, ?[" << vars << "]: p(" << vars << ")).\n";
}

void bigNumerals(std::ostream& o, unsigned n)
{
  o << "tff(c,conjecture,$less(" << std::string(n, '9') << ", 1" << std::string(n, '0') << ")).\n";
}

void bigNumeralsSmt(std::ostream& o, unsigned n)
{
  o << "(set-logic QF_LIA)\n(assert (not (< " << std::string(n, '9') << " 1" << std::string(n, '0')
    << ")))\n(check-sat)\n";
}

void flatLet(std::ostream& o, unsigned n)
{
  o << "tff(p, type, p : $i > $o).\n";
  o << "tff(a, axiom, $let([" << joined(0, n, ", ", [](unsigned i) { return "c" + std::to_string(i) + ": $i"; })
    << "], [" << joined(0, n, ", ", [](unsigned i) { return "c" + std::to_string(i) + " := a"; }) << "], "
    << joined(0, n, " & ", [](unsigned i) { return "p(c" + std::to_string(i) + ")"; }) << ")).\n";
}

void nestedLets(std::ostream& o, unsigned n)
{
  o << "tff(p, type, p : $i > $o).\n";
  o << "tff(a, axiom, " << joined(0, n, "", [](unsigned i) { return "$let(c" + std::to_string(i) + ": $i, c" +
                                                                    std::to_string(i) + " := a, "; })
    << joined(0, n, " & ", [](unsigned) { return "p(c0)"; }) << std::string(n, ')') << ").\n";
}

void flatLetSmt(std::ostream& o, unsigned n)
{
  o << "(set-logic QF_UF)\n(declare-sort U 0)\n(declare-fun a () U)\n(declare-fun p (U) Bool)\n";
  o << "(assert (let (" << joined(0, n, " ", [](unsigned i) { return "(x" + std::to_string(i) + " a)"; })
    << ") (and " << joined(0, n, " ", [](unsigned i) { return "(p x" + std::to_string(i) + ")"; })
    << ")))\n(check-sat)\n";
}

void nestedLetsSmt(std::ostream& o, unsigned n)
{
  o << "(set-logic QF_UF)\n(declare-sort U 0)\n(declare-fun a () U)\n(declare-fun p (U) Bool)\n";
  o << "(assert " << joined(0, n, "", [](unsigned i) { return "(let ((x" + std::to_string(i) + " a)) "; })
    << "(and " << joined(0, n, " ", [](unsigned) { return "(p x0)"; }) << ")" << std::string(n, ')')
    << ")\n(check-sat)\n";
}

void distinctAtoms(std::ostream& o, unsigned n)
{
  o << "fof(a,axiom, " << joined(0, n, " | ", [](unsigned i) { return "p" + std::to_string(i); })
    << ").\nfof(c,conjecture,q).\n";
}

void universalChain(std::ostream& o, unsigned n)
{
  o << "fof(a,axiom, " << joined(0, n, "", [](unsigned i) {
    return "![X" + std::to_string(i) + "]: (p(X" + std::to_string(i) + ") & ";
  }) << "p(a)" << std::string(n, ')') << ").\n";
  o << "fof(c,conjecture, p(b)).\n";
}

void alternatingChain(std::ostream& o, unsigned n)
{
  o << "fof(a,axiom, " << joined(0, n / 2, "", [](unsigned i) {
    std::string x = "X" + std::to_string(2 * i), y = "X" + std::to_string(2 * i + 1);
    return "![" + x + "]: ?[" + y + "]: (p(" + x + "," + y + ") & ";
  }) << "p(b,b)" << std::string(n / 2, ')') << ").\n";
  o << "fof(c,conjecture, p(c,c)).\n";
}

bool have(const char* program)
{
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
  // this program outlasts the library's default limit
  Lib::Timer::s_timeLimitEnforcement = false;
  std::string old = argc > 1 ? argv[1] : "";
  std::string zelmarn = argc > 2 ? argv[2] : buildDirOf(argv[0]) + "/zelmarn";
  std::string scratch = makeScratchFolder("zelmarn-scalingbench-");
  if (scratch.empty()) {
    std::printf("no scratch folder under %s\n", temporaryFolder().c_str());
    return 1;
  }
  bool haveE = have("eprover");
  bool haveCvc5 = have("cvc5");
  const std::vector<std::string> e = {"--auto", "-s", "--cpu-limit=120"};

  const std::vector<Shape> shapes = {
      {"1. N facts in one formula, --proof off",
       100000,
       {{"one formula", Row::ZELMARN, factsInOneFormula, {"--proof", "off"}},
        {"as cnf units", Row::ZELMARN, factsAsUnits, {"--proof", "off"}},
        {"one formula", Row::EPROVER, factsInOneFormula, e},
        {"as cnf units", Row::EPROVER, factsAsUnits, e}}},
      {"2. a clause of N constants, then N units, --mode preprocess",
       40000,
       {{"clause first", Row::ZELMARN,
         [](std::ostream& o, unsigned n) {
           bigClause(o, n);
           units(o, n);
         },
         {"--mode", "preprocess"}},
        {"clause last", Row::ZELMARN,
         [](std::ostream& o, unsigned n) {
           units(o, n);
           bigClause(o, n);
         },
         {"--mode", "preprocess"}},
        {"clause first, --cnf", Row::EPROVER,
         [](std::ostream& o, unsigned n) {
           bigClause(o, n);
           units(o, n);
         },
         {"--cnf", "--cpu-limit=120"}}}},
      {"3. an N-step chain, --proof proofcheck",
       8000,
       {{"--proof proofcheck", Row::ZELMARN, chain, {"--proof", "proofcheck"}},
        {"--proof tptp", Row::ZELMARN, chain, {"--proof", "tptp"}},
        {"proof object", Row::EPROVER, chain, {"-s", "--proof-object", "--cpu-limit=120"}}}},
      {"4. a clause of N variables, --mode tclausify",
       5000,
       {{"tclausify", Row::ZELMARN, clauseOfVariables, {"--mode", "tclausify"}},
        {"clausify", Row::ZELMARN, clauseOfVariables, {"--mode", "clausify"}}}},
      {"5. N answer variables, -qa answer_literal -av off",
       4000,
       {{"-qa answer_literal", Row::ZELMARN, answerVariables, {"-qa", "answer_literal", "-av", "off"}},
        {"without -qa", Row::ZELMARN, answerVariables, {"-av", "off"}}}},
      {"6. $less of N-digit numerals, --mode preprocess",
       10000,
       {{"preprocess", Row::ZELMARN, bigNumerals, {"--mode", "preprocess"}},
        {"SMT-LIB", Row::CVC5, bigNumeralsSmt, {}}}},
      // past the default time limit the old reader would stop before the refusal
      {"7. a $let of N definitions, N nested $lets",
       100000,
       {{"one $let", Row::ZELMARN, flatLet, {"-t", "300"}}, {"nested", Row::ZELMARN, nestedLets, {"-t", "300"}}}},
      {"8. an SMT-LIB let of N bindings, N nested lets",
       100000,
       {{"one let", Row::ZELMARN, flatLetSmt, {"-t", "300", "--input_syntax", "smtlib2"}},
        {"nested", Row::ZELMARN, nestedLetsSmt, {"-t", "300", "--input_syntax", "smtlib2"}},
        {"one let", Row::CVC5, flatLetSmt, {}}}},
      // with the pure atoms kept, condensation meets the whole clause
      {"9. a clause of N distinct atoms, -cond on -updr off",
       25000,
       {{"-cond on", Row::ZELMARN, distinctAtoms, {"-cond", "on", "-updr", "off"}},
        {"-cond off", Row::ZELMARN, distinctAtoms, {"-updr", "off"}},
        {"auto", Row::EPROVER, distinctAtoms, e}}},
      {"10. quantifier chains, --newcnf on",
       10000,
       {{"tclausify, ! chain", Row::ZELMARN, universalChain, {"--newcnf", "on", "--mode", "tclausify"}},
        {"clausify, !? chain", Row::ZELMARN, alternatingChain, {"--newcnf", "on", "--mode", "clausify"}}}},
  };

  std::printf("CPU seconds at N and 4N, one run at a time%s\n",
              old.empty() ? "" : "; old = the binary before, new = this build");
  std::printf("%-8s %-22s %9s %9s %9s %7s\n", "program", "run", "N", "at N", "at 4N", "4N/N");
  unsigned fileNumber = 0;
  for (const Shape& shape : shapes) {
    std::printf("\n%s\n", shape.name.c_str());
    for (const Row& row : shape.rows) {
      std::vector<std::pair<std::string, std::string>> programs; // label, binary
      if (row.program == Row::ZELMARN) {
        if (!old.empty()) {
          programs.push_back({"old", old});
        }
        programs.push_back({old.empty() ? "zelmarn" : "new", zelmarn});
      } else if (row.program == Row::EPROVER && haveE) {
        programs.push_back({"E", "eprover"});
      } else if (row.program == Row::CVC5 && haveCvc5) {
        programs.push_back({"cvc5", "cvc5"});
      }
      std::string files[2];
      for (unsigned k = 0; k < 2; k++) {
        files[k] = scratch + "/shape" + std::to_string(fileNumber++) + (row.program == Row::CVC5 ? ".smt2" : ".p");
        std::ofstream out(files[k]);
        row.write(out, k == 0 ? shape.n : 4 * shape.n);
      }
      for (const auto& [label, binary] : programs) {
        std::vector<ProcessJob> jobs;
        for (const std::string& file : files) {
          ProcessJob j;
          j.argv = {binary};
          j.argv.insert(j.argv.end(), row.args.begin(), row.args.end());
          j.argv.push_back(file);
          j.cpuLimit = 150;
          j.wallLimit = 300;
          jobs.push_back(j);
        }
        std::vector<ProcessOutcome> o = runBatch(jobs, 1);
        auto figure = [](const ProcessOutcome& r) {
          char b[32];
          if (!r.started) {
            std::snprintf(b, sizeof b, "no run");
          } else if (r.wallKilled || (!r.exited && (r.signal == SIGXCPU || r.signal == SIGKILL))) {
            std::snprintf(b, sizeof b, ">%.1f", r.cpuSeconds);
          } else if (!r.exited) {
            std::snprintf(b, sizeof b, "signal %d", r.signal);
          } else {
            std::snprintf(b, sizeof b, "%.2f", r.cpuSeconds);
          }
          return std::string(b);
        };
        double ratio = o[1].cpuSeconds / (o[0].cpuSeconds > 0.01 ? o[0].cpuSeconds : 0.01);
        std::printf("%-8s %-22s %9u %9s %9s %6.1fx\n", label.c_str(), row.label.c_str(), shape.n,
                    figure(o[0]).c_str(), figure(o[1]).c_str(), ratio);
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
