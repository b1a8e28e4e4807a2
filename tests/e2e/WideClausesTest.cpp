// A clause of a million literals, from a flat or a nested disjunction, a
// negated conjunction, equalities, distinct atoms and distinct arguments,
// in TPTP and in SMT-LIB (beside an if-then-else too), read, clausified,
// searched and printed in every mode that clausifies, on the default 8 MB
// stack: each run gives its answer, and none ends by a signal. A walk that
// takes a native stack frame for every literal, member or argument
// overflows near 200 000.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

const std::string wideProgram = ZELMARN_BINARY_DIR "/zelmarn";
const unsigned width = 1000000;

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

TEST(WideClauses, EveryModeAnswersOnAClauseOfAMillionLiterals)
{
  // the rows take a minute or more on a loaded machine
  TestSupport::NoTimeLimit noLimit;
  std::string dir = TestSupport::makeScratchFolder("zelmarn-wide-clauses-");
  ASSERT_FALSE(dir.empty());
  struct Row {
    std::string shape, mode, expected;
  };
  std::vector<Row> rows;
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Shape& shape : shapes()) {
    std::ofstream(dir + "/" + shape.name) << shape.text();
    for (const Mode& mode : modes) {
      std::string expected = expectedLine(shape, mode.name);
      if (expected.empty()) {
        continue;
      }
      TestSupport::ProcessJob job;
      // limits far past what a row takes (seconds), so that a loaded
      // machine fails none
      job.argv = {wideProgram, "-t", "240", "-m", "4000"};
      if (std::string(shape.name).ends_with(".smt2")) {
        job.argv.insert(job.argv.end(), {"--input_syntax", "smtlib2"});
      }
      job.argv.insert(job.argv.end(), mode.options.begin(), mode.options.end());
      job.argv.push_back(dir + "/" + shape.name);
      job.outFile = dir + "/" + std::to_string(jobs.size()) + ".out";
      job.wallLimit = 480;
      jobs.push_back(job);
      rows.push_back({shape.name, mode.name, expected});
    }
  }
  // each run holds a few hundred megabytes, more under the sanitizers
  std::vector<TestSupport::ProcessOutcome> outcomes =
      TestSupport::runBatch(jobs, std::min(4u, TestSupport::availableCores()));
  for (size_t i = 0; i < rows.size(); i++) {
    const Row& row = rows[i];
    const TestSupport::ProcessOutcome& o = outcomes[i];
    SCOPED_TRACE(row.shape + " in " + row.mode + " (" + std::to_string(o.wallSeconds) + " s)");
    EXPECT_TRUE(o.exited) << "signal " << o.signal << (o.wallKilled ? ", past its deadline" : "");
    EXPECT_EQ(0, o.status);
    Reading r = readOutput(jobs[i].outFile, row.expected);
    EXPECT_TRUE(r.found) << "no line " << row.expected.substr(0, 80);
    EXPECT_FALSE(r.signalled);
    std::filesystem::remove(jobs[i].outFile);
  }
  std::filesystem::remove_all(dir);
}

} // namespace
