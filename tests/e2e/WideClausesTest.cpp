// A clause of a million literals, from a flat or a nested disjunction, a
// negated conjunction, equalities, distinct atoms and distinct arguments,
// in TPTP and in SMT-LIB (beside an if-then-else too), read, clausified,
// searched and printed in every mode that clausifies, on the default 8 MB
// stack: each run gives its answer, and none ends by a signal. A walk that
// takes a native stack frame for every literal, member or argument
// overflows near 200 000, and under the sanitizers, whose frames are
// bigger, near 40 000: there the shapes are a quarter of a million long,
// so that each test takes a fraction of what the million takes.
//
// Then formulas and terms nested as deep, under the option values that
// reach walks the default leaves out: naming off (Skolemisation's walks),
// theory flattening, the model builder's constraints and its check of its
// model, the path ordering under casc, and the portfolio whose first
// strategy turns naming off. Each run gives its
// answer or the report of its memory limit, and none ends by a signal.
//
// One test per shape, each running its rows side by side, so that no test
// takes the whole table's time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestSize.hpp"

namespace {

const std::string wideProgram = ZELMARN_BINARY_DIR "/zelmarn";
const unsigned width = TestSupport::testSize(1000000, 250000);

// a | a | ... | a, n members, each from member(i)
template <class Member>
std::string joined(const std::string& separator, Member member)
{
  std::string s;
  for (unsigned i = 0; i < width; i++) {
    s += (i ? separator : "") + member(i);
  }
  return s;
}

struct Shape {
  const char* name;   // the file's; its stem is what the status line names
  const char* status; // the problem's
  std::function<std::string()> text; // made when written, one at a time: they are big
};

std::vector<Shape> shapes()
{
  auto q = [](unsigned) { return std::string("q"); };
  // (q | (q | ... q)) or (or q (or q ... q)), width - 1 levels
  auto nested = [](const std::string& opening) {
    std::string s;
    for (unsigned i = 1; i < width; i++) {
      s += opening;
    }
    return s + "q" + std::string(width - 1, ')');
  };
  const std::string smtHead = "(set-logic QF_UF)\n(declare-fun q () Bool)\n(assert ";
  const std::string smtTail = ")\n(assert (not q))\n(check-sat)\n";
  return {
      {"flat.p", "Theorem", [=] { return "fof(a,axiom," + joined(" | ", q) + ").\nfof(c,conjecture,q).\n"; }},
      {"nested.p", "Theorem", [=] { return "fof(a,axiom," + nested("(q | ") + ").\nfof(c,conjecture,q).\n"; }},
      {"negated.p", "Theorem", [=] { return "fof(a,axiom,~(" + joined(" & ", q) + ")).\nfof(c,conjecture,~q).\n"; }},
      {"equalities.p", "Theorem",
       [] {
         return "fof(a,axiom," + joined(" | ", [](unsigned) { return std::string("a = b"); }) +
                ").\nfof(c,conjecture,a = b).\n";
       }},
      // pure atoms: the model or the saturated set is printed
      {"atoms.p", "CounterSatisfiable",
       [] {
         return "fof(a,axiom," + joined(" | ", [](unsigned i) { return "p" + std::to_string(i); }) + ").\n" +
                "fof(c,conjecture,q).\n";
       }},
      // p is not pure, so that the wide clause stays to be printed
      {"arguments.p", "CounterSatisfiable",
       [] {
         return "fof(a,axiom," + joined(" | ", [](unsigned i) { return "p(c" + std::to_string(i) + ")"; }) +
                ").\n" + "fof(b,axiom,~p(d)).\nfof(c,conjecture,q).\n";
       }},
      {"flat.smt2", "Unsatisfiable", [=] { return smtHead + "(or " + joined(" ", q) + ")" + smtTail; }},
      {"nested.smt2", "Unsatisfiable", [=] { return smtHead + nested("(or q ") + smtTail; }},
      // an if-then-else beside it: the unit's booleans are eliminated first,
      // by a walk of all its connectives
      {"boolean.smt2", "Unsatisfiable",
       [=] {
         return "(set-logic QF_UF)\n(declare-fun q () Bool)\n(declare-fun r () Bool)\n(assert (or (ite r q q) " +
                nested("(or q ") + ")" + smtTail;
       }},
  };
}

struct Mode {
  const char* name;
  std::vector<std::string> options;
};

const Mode modes[] = {
    {"default", {}},
    {"casc", {"--mode", "casc"}},
    {"casc_sat", {"--mode", "casc_sat"}},
    {"clausify", {"--mode", "clausify"}},
    {"tclausify", {"--mode", "tclausify"}},
    {"fmb", {"--saturation_algorithm", "fmb"}},
    {"inst_gen", {"--saturation_algorithm", "inst_gen", "--avatar", "off"}},
    {"newcnf", {"--newcnf", "on"}},
};

// The line the run prints, "" where the row is not run: the portfolio modes
// and the model builder find no model of the distinct arguments within the
// time.
std::string expectedLine(const Shape& s, const std::string& mode)
{
  std::string shape = s.name;
  if (mode == "clausify" || mode == "tclausify") {
    bool typed = mode == "tclausify";
    if (shape == "atoms.p") {
      return ""; // pure: nothing of the clause is left
    }
    if (shape == "arguments.p") {
      // the literals of l1 | ... | ln stand as [ln, ..., l1]
      std::string clause;
      for (unsigned i = width; i-- > 0;) {
        clause += "p(c" + std::to_string(i) + ")" + (i ? " | " : "");
      }
      return typed ? "    (" + clause + "))." : "    " + clause + ").";
    }
    if (shape == "equalities.p") {
      return typed ? "    (a = b))." : "    a = b).";
    }
    if (shape == "boolean.smt2") {
      return typed ? "    (iG0 | q))." : "    iG0 | q).";
    }
    return shape == "negated.p" ? "    ~q)." : "    q).";
  }
  // a million distinct literals stay in the clause: the portfolio's and the
  // builder's searches of it do not end within a row's time
  if (shape == "arguments.p" && (mode == "casc" || mode == "casc_sat" || mode == "fmb")) {
    return "";
  }
  return std::string("% SZS status ") + s.status + " for " + shape.substr(0, shape.find('.'));
}

// Whether the output holds the line, and whether it tells of a signal: a
// portfolio mode reports a worker's crash and answers from another worker.
struct Reading {
  bool found = false;
  bool signalled = false;
};

Reading readOutput(const std::string& file, const std::string& line)
{
  Reading r;
  std::ifstream in(file);
  std::string l;
  while (std::getline(in, l)) {
    r.found = r.found || l == line;
    r.signalled = r.signalled || l.find("Aborted by signal") != std::string::npos;
  }
  return r;
}

// One run of a shape: its options, the line it must print and its exit status.
struct Row {
  std::string mode;
  std::vector<std::string> options;
  std::string expected;
  int status = 0;
};

// Writes the shape, runs its rows side by side and checks each.
void runRows(const Shape& shape, const std::vector<Row>& rows)
{
  // the rows take a minute or more on a loaded machine
  TestSupport::NoTimeLimit noLimit;
  std::string dir = TestSupport::makeScratchFolder("zelmarn-wide-clauses-");
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir + "/" + shape.name) << shape.text();
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Row& row : rows) {
    TestSupport::ProcessJob job;
    // limits far past what a row takes (seconds), so that a loaded
    // machine fails none; a row's own options come after them
    job.argv = {wideProgram, "-t", "240", "-m", "4000"};
    if (std::string(shape.name).ends_with(".smt2")) {
      job.argv.insert(job.argv.end(), {"--input_syntax", "smtlib2"});
    }
    job.argv.insert(job.argv.end(), row.options.begin(), row.options.end());
    job.argv.push_back(dir + "/" + shape.name);
    job.outFile = dir + "/" + std::to_string(jobs.size()) + ".out";
    job.wallLimit = 480;
    jobs.push_back(job);
  }
  // each run holds a few hundred megabytes, more under the sanitizers
  std::vector<TestSupport::ProcessOutcome> outcomes =
      TestSupport::runBatch(jobs, std::min(4u, TestSupport::availableCores()));
  for (size_t i = 0; i < rows.size(); i++) {
    const Row& row = rows[i];
    const TestSupport::ProcessOutcome& o = outcomes[i];
    SCOPED_TRACE(std::string(shape.name) + " in " + row.mode + " (" + std::to_string(o.wallSeconds) + " s)");
    EXPECT_TRUE(o.exited) << "signal " << o.signal << (o.wallKilled ? ", past its deadline" : "");
    EXPECT_EQ(row.status, o.status);
    Reading r = readOutput(jobs[i].outFile, row.expected);
    EXPECT_TRUE(r.found) << "no line " << row.expected.substr(0, 80);
    EXPECT_FALSE(r.signalled);
    std::filesystem::remove(jobs[i].outFile);
  }
  std::filesystem::remove_all(dir);
}

// A test's name for a shape's file name: its letters and digits.
std::string testName(const std::string& file)
{
  std::string name;
  for (char c : file) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

class WideClauses : public testing::TestWithParam<size_t> {};

TEST_P(WideClauses, EveryModeAnswersOnAClauseOfAMillionLiterals)
{
  Shape shape = shapes()[GetParam()];
  std::vector<Row> rows;
  for (const Mode& mode : modes) {
    std::string expected = expectedLine(shape, mode.name);
    if (!expected.empty()) {
      rows.push_back({mode.name, mode.options, expected});
    }
  }
  runRows(shape, rows);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideClauses, testing::Range(size_t(0), shapes().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           return testName(shapes()[info.param].name);
                         });

// ---- deep shapes under the option values that reach other walks

struct DeepShape {
  Shape shape;
  std::vector<Row> rows;
};

// depth levels of opening, then the innermost text and the closing brackets
std::string deep(const std::function<std::string(unsigned)>& opening, const std::string& innermost,
                 unsigned depth = width)
{
  std::string s;
  for (unsigned i = 0; i < depth; i++) {
    s += opening(i);
  }
  return s + innermost + std::string(depth, ')');
}

std::vector<DeepShape> deepShapes()
{
  auto status = [](const char* file, const char* answer) {
    std::string stem = file;
    return std::string("% SZS status ") + answer + " for " + stem.substr(0, stem.find('.'));
  };
  // naming off leaves the connectives as deep as they came, and the
  // clausifier's copies of them fill the memory limit; so does the
  // portfolio's first strategy, after which another one answers
  const std::string memoryOut = "% Termination reason: Memory limit";
  const std::vector<std::string> noNaming = {"-nm", "0", "-m", "1000"};
  auto with = [](std::vector<std::string> options, std::initializer_list<std::string> more) {
    options.insert(options.end(), more);
    return options;
  };
  const std::vector<std::string> portfolio = {"--mode", "casc_sat", "--cores", "1", "-m", "1000"};
  auto nand = [](unsigned i) { return "(p(c" + std::to_string(i % 2) + ") ~| "; };
  return {
      // (p(c0) ~| (p(c1) ~| ( ... ~| p(c1))))
      {{"nand.p", "Satisfiable", [=] { return "fof(c,axiom," + deep(nand, "p(c1)") + ").\n"; }},
       {{"no naming", noNaming, memoryOut, 1},
        {"clausify, no naming", with(noNaming, {"--mode", "clausify"}), memoryOut, 1},
        {"tclausify, no naming", with(noNaming, {"--mode", "tclausify"}), memoryOut, 1}}},
      // the same for the portfolio, 200 000 deep: its first strategy's time
      // ends before a million levels reach Skolemisation
      {{"nand-portfolio.p", "Satisfiable",
        [=] { return "fof(c,axiom," + deep(nand, "p(c1)", std::min(width, 200000u)) + ").\n"; }},
       {{"casc_sat", portfolio, status("nand-portfolio.p", "Satisfiable")}}},
      // ((( ... (p0 => p1) => p2) ... ) => p49), kept whole by -updr off
      {{"implications.p", "Theorem",
        [] {
          std::string s = "fof(c,axiom," + std::string(width, '(') + "p0";
          for (unsigned i = 1; i <= width; i++) {
            s += " => p" + std::to_string(i % 50) + ")";
          }
          return s + ").\nfof(g,conjecture,p1 | ~p1).\n";
        }},
       {{"no naming", with(noNaming, {"-updr", "off"}), memoryOut, 1},
        {"casc_sat", portfolio, status("implications.p", "Theorem")}}},
      // ![X0]: (p(X0) & ![X1]: (p(X1) & ...)): no naming cuts it, under any value
      {{"quantified.p", "Theorem",
        [] {
          return "fof(a,axiom," +
                 deep([](unsigned i) { return "![X" + std::to_string(i) + "]: (p(X" + std::to_string(i) + ") & "; },
                      "q") +
                 ").\nfof(c,conjecture,p(a)).\n";
        }},
       {{"default", {}, status("quantified.p", "Theorem")},
        {"no naming", noNaming, status("quantified.p", "Theorem")}}},
      // the same below an existential quantifier, whose choice axiom copies it
      {{"existential.p", "Theorem",
        [] {
          return "fof(a,axiom,?[Z]: (p(Z) & " +
                 deep([](unsigned i) { return "![X" + std::to_string(i) + "]: (p(X" + std::to_string(i) + ") & "; },
                      "q") +
                 ")).\nfof(c,conjecture,p(a)).\n";
        }},
       {{"default", {}, status("existential.p", "Theorem")}}},
      // p(f(f( ... f(a) ...)))
      {{"term.p", "CounterSatisfiable",
        [] { return "fof(a,axiom,p(" + deep([](unsigned) { return "f("; }, "a") + ")).\nfof(c,conjecture,p(a)).\n"; }},
       {{"theory flattening", {"-thf", "on"}, status("term.p", "CounterSatisfiable")},
        {"clausify, theory flattening", {"-thf", "on", "--mode", "clausify"}, "    ~p(a))."}}},
      // an even number of $uminus over x
      {{"negations.p", "Theorem",
        [] {
          return "tff(p_t,type,p: $int > $o).\ntff(x_t,type,x: $int).\ntff(a,axiom,p(" +
                 deep([](unsigned) { return "$uminus("; }, "x") + ")).\ntff(c,conjecture,p(x)).\n";
        }},
       {{"theory flattening", {"-thf", "on"}, status("negations.p", "Theorem")}}},
      // f(f( ... f(a) ...)) = a: the model found is checked against it
      {{"cycle.p", "Satisfiable",
        [] { return "fof(a,axiom," + deep([](unsigned) { return "f("; }, "a") + " = a).\n"; }},
       {{"fmb", {"-sa", "fmb"}, status("cycle.p", "Satisfiable")}}},
      // f(f( ... f(a) ...)) = f(f( ... f(b) ...)) and its converse: the path
      // ordering compares the two sides level by level
      {{"ordered.p", "Theorem",
        [] {
          std::string fa = deep([](unsigned) { return "f("; }, "a");
          std::string fb = deep([](unsigned) { return "f("; }, "b");
          return "fof(a,axiom," + fa + " = " + fb + ").\nfof(c,conjecture," + fb + " = " + fa + ").\n";
        }},
       {{"casc, path ordering", {"--term_ordering", "lpo", "--mode", "casc", "--cores", "1"},
         status("ordered.p", "Theorem")}}},
      // p(f(f( ... f(a) ...))) and ~p(X) | p(f(X)): the model builder's
      // constraints and its check of the model walk the deep term
      {{"successors.p", "Satisfiable",
        [] {
          return "cnf(a,axiom,p(" + deep([](unsigned) { return "f("; }, "a") +
                 ")).\ncnf(b,axiom,~p(X) | p(f(X))).\n";
        }},
       {{"fmb", {"-sa", "fmb"}, status("successors.p", "Satisfiable")}}},
  };
}

class DeepShapes : public testing::TestWithParam<size_t> {};

TEST_P(DeepShapes, EachOptionValueAnswersOrReportsItsLimit)
{
  DeepShape shape = deepShapes()[GetParam()];
  runRows(shape.shape, shape.rows);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeepShapes, testing::Range(size_t(0), deepShapes().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           return testName(deepShapes()[info.param].shape.name);
                         });

} // namespace
