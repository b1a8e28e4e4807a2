// Deep terms where the model builder evaluates them in the model it found:
// a function definition eliminated before the search gets its values by
// evaluating its body in the model, once per argument tuple. The body is a
// million levels deep; each run answers, and none ends by a signal. A walk
// that takes a native stack frame per level overflows near 100 000, and
// under the sanitizers, whose frames are bigger, sooner: there the shapes
// are a quarter of a million deep, which still overflows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestSize.hpp"

namespace {

const unsigned depth = TestSupport::testSize(1000000, 250000);

// g(g( ... g(inner) ...)), depth levels
std::string deep(const std::string& inner)
{
  std::string s;
  for (unsigned i = 0; i < depth; i++) {
    s += "g(";
  }
  return s + inner + std::string(depth, ')');
}

struct Case {
  const char* name; // the file's; its stem is what the status line names
  std::string text;
  std::vector<std::string> options;
  const char* status; // the line the run prints
};

std::vector<Case> cases()
{
  return {
      // one element: h's one value is g's, a million times over
      {"definition", "fof(d,axiom,![X]: h(X) = " + deep("X") + ").\nfof(a,axiom,p(h(a))).\n",
       {"-sa", "fmb"}, "% SZS status Satisfiable for definition"},
      // a binary function's definition, with a conjecture; one element
      // still, since the search's clauses take a variable per level
      {"definition-binary",
       "fof(d,axiom,![X,Y]: h(X,Y) = " + deep("k(Y,X)") + ").\nfof(a,axiom,p(h(a,b))).\nfof(c,conjecture,q).\n",
       {"-sa", "fmb"}, "% SZS status CounterSatisfiable for definition-binary"},
  };
}

TEST(DeepModels, EvaluatingAMillionLevelsInTheModelAnswers)
{
  TestSupport::NoTimeLimit noLimit;
  std::string dir = TestSupport::makeScratchFolder("zelmarn-deep-models-");
  ASSERT_FALSE(dir.empty());
  std::vector<Case> all = cases();
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Case& c : all) {
    std::string file = dir + "/" + c.name + ".p";
    std::ofstream(file) << c.text;
    TestSupport::ProcessJob job;
    // limits far past what a run takes (about a second)
    job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "-t", "120", "-m", "4000"};
    job.argv.insert(job.argv.end(), c.options.begin(), c.options.end());
    job.argv.push_back(file);
    job.outFile = dir + "/" + c.name + ".out";
    job.wallLimit = 240;
    jobs.push_back(job);
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 2);
  for (size_t i = 0; i < all.size(); i++) {
    const TestSupport::ProcessOutcome& o = outcomes[i];
    SCOPED_TRACE(std::string(all[i].name) + " (" + std::to_string(o.wallSeconds) + " s)");
    EXPECT_TRUE(o.exited) << "signal " << o.signal << (o.wallKilled ? ", past its deadline" : "");
    EXPECT_EQ(0, o.status);
    std::ifstream in(jobs[i].outFile);
    bool found = false;
    bool signalled = false;
    for (std::string line; std::getline(in, line);) {
      found = found || line == all[i].status;
      signalled = signalled || line.find("Aborted by signal") != std::string::npos;
    }
    EXPECT_TRUE(found) << "no line " << all[i].status;
    EXPECT_FALSE(signalled);
  }
  std::filesystem::remove_all(dir);
}

} // namespace
