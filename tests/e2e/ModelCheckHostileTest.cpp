// The model check mode on input made to hurt it: tables far past any
// memory, a model cut off in the middle, definitions that give no element,
// and formulas nested deeper than the native stack. Each run must end as
// the program ends (a user error with status 4, or a completed check with
// status 1), never by a signal, and within its memory limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

std::string domain(unsigned n)
{
  std::string d = "fof(finite_domain, axiom, ! [X] : (";
  for (unsigned i = 1; i <= n; i++) {
    d += (i > 1 ? " | X = c" : "X = c") + std::to_string(i);
  }
  return d + ")).\n";
}

std::string repeated(const std::string& piece, unsigned n)
{
  std::string s;
  s.reserve(piece.size() * n);
  for (unsigned i = 0; i < n; i++) {
    s += piece;
  }
  return s;
}

const std::string start = "zelmarn(model_check, model_start).\n";
const std::string end = "zelmarn(model_check, model_end).\n";

struct Case {
  const char* name;
  std::string problem;
  const char* memoryLimit; // MB, for -m
  int status;
  std::string lastLine; // the last line of standard output; prefix when it ends with "..."
};

std::vector<Case> cases()
{
  std::string cutOff = start + domain(3) + "fof(f_def, axiom, f(c1) = c2 & f(c2) = c3 & f(c";
  return {
      // the domain constants alone need 10^10 entries, long before f
      {"hundred thousand constants and a binary function",
       start + domain(100000) + "fof(f_def, axiom, f(c1, c1) = c1).\n" + end + "fof(g, axiom, ! [X, Y] : f(X, Y) = X).\n",
       "3000", 4, "User error: Model too large: the values of function c..."},
      {"arity 8 over 50 elements",
       start + domain(50) + "fof(r_def, axiom, r(c1, c1, c1, c1, c1, c1, c1, c1)).\n" + end +
           "fof(g, axiom, ? [X] : r(X, X, X, X, X, X, X, X)).\n",
       "3000", 4,
       "User error: Model too large: the values of predicate r (arity 8) over 50 elements pass the limit of "
       "268435456 table entries"},
      // 600 * 600 entries for the domain constants and 600^3 for f fit the
      // table cap, but not 400 MB
      {"a binary function past the memory limit",
       start + domain(600) + "fof(f_def, axiom, f(c1, c1) = c1).\n" + end + "fof(g, axiom, f(c1, c1) = c1).\n",
       "400", 4, "User error: Model too large: its tables of 216360004 entries over 600 elements do not fit in the memory limit"},
      {"a file cut off in the middle of the model", cutOff, "3000", 4, "term or formula expected at position 145 (text: <eof>)"},
      {"a definition whose value is a term",
       start + domain(2) + "fof(f_def, axiom, f(c1) = g(c2)).\n" + end + "fof(g, axiom, ? [X] : f(X) = X).\n", "3000",
       4, "User error: Expect domain constant on right of definition"},
      {"a definition between two constants that are no elements",
       start + domain(2) + "fof(a_def, axiom, a = b).\n" + end + "fof(g, axiom, a = b).\n", "3000", 4,
       "User error: Expect domain constant on right of definition"},
      {"a hundred thousand nested connectives",
       start + domain(2) + "fof(p_def, axiom, p(c1) & ~p(c2) & q(c1) & q(c2)).\n" + end + "fof(g, axiom, ! [X] : " +
           repeated("(q(X) <=> ", 100000) + "p(X)" + repeated(")", 100000) + ").\n",
       "3000", 1, "Evaluates to False"},
      {"a hundred thousand nested quantifiers",
       start + domain(2) + "fof(q_def, axiom, q(c1) & q(c2)).\n" + end + "fof(g, axiom, " +
           repeated("! [X] : ", 100000) + "q(X)).\n",
       "3000", 1, "Evaluates to True"},
  };
}

TEST(ModelCheckHostileInput, EndsWithAUserErrorOrAVerdictNeverACrash)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-model-check-");
  ASSERT_FALSE(folder.empty());
  std::vector<Case> all = cases();
  std::vector<TestSupport::ProcessJob> jobs;
  for (size_t i = 0; i < all.size(); i++) {
    std::string base = folder + "/case" + std::to_string(i);
    std::ofstream(base + ".p") << all[i].problem;
    TestSupport::ProcessJob job;
    job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "--mode", "model_check", "-m", all[i].memoryLimit, base + ".p"};
    job.outFile = base + ".out";
    job.errFile = base + ".err";
    job.wallLimit = 120;
    jobs.push_back(job);
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);
  for (size_t i = 0; i < all.size(); i++) {
    const Case& c = all[i];
    const TestSupport::ProcessOutcome& o = outcomes[i];
    EXPECT_TRUE(o.exited) << c.name << ": signal " << o.signal;
    EXPECT_EQ(c.status, o.status) << c.name;
    std::string out = TestSupport::readFile(jobs[i].outFile);
    while (!out.empty() && out.back() == '\n') {
      out.pop_back();
    }
    std::string last = out.substr(out.rfind('\n') + 1);
    if (c.lastLine.size() > 3 && c.lastLine.compare(c.lastLine.size() - 3, 3, "...") == 0) {
      EXPECT_EQ(0u, last.find(c.lastLine.substr(0, c.lastLine.size() - 3))) << c.name << ": " << last;
    } else {
      EXPECT_EQ(c.lastLine, last) << c.name;
    }
    // the resident peak stays below the limit the run was given
    EXPECT_LT(o.peakKiB, std::stol(c.memoryLimit) * 1024) << c.name;
  }
  std::filesystem::remove_all(folder);
}

} // namespace
