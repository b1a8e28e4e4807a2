// The runners' process pool: what each job is given (its output files, its
// variables, its own process group) and how it is stopped (the CPU limit,
// the wall-clock deadline), and a program that cannot be started.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

TEST(ProcessPool, JobsGetTheirFilesVariablesGroupAndLimits)
{
  std::string dir = makeScratchFolder("zelmarn-pool-");
  ASSERT_FALSE(dir.empty());
  std::string out = dir + "/out";
  std::string err = dir + "/err";
  std::vector<ProcessJob> jobs(4);
  // its own group, a variable set on top of ours, and stdin at end of file
  jobs[0].argv = {"sh", "-c", "test \"$(ps -o pgid= $$)\" -eq $$ && echo \"$ZELMARN_POOL_TEST\" && cat && echo e >&2"};
  jobs[0].env = {{"ZELMARN_POOL_TEST", "seen"}};
  jobs[0].outFile = out;
  jobs[0].errFile = err;
  jobs[1].argv = {"sh", "-c", "while :; do :; done"};
  jobs[1].cpuLimit = 1;
  jobs[1].wallLimit = 60;
  jobs[2].argv = {"sleep", "60"};
  jobs[2].wallLimit = 1;
  jobs[3].argv = {"zelmarn-no-such-program"};
  std::vector<ProcessOutcome> o = runBatch(jobs, 4);

  EXPECT_TRUE(o[0].started && o[0].exited);
  EXPECT_EQ(0, o[0].status);
  EXPECT_EQ("seen\n", readFile(out));
  EXPECT_EQ("e\n", readFile(err));
  EXPECT_FALSE(o[1].exited);
  EXPECT_EQ(SIGXCPU, o[1].signal);
  EXPECT_TRUE(o[2].wallKilled);
  EXPECT_EQ(SIGKILL, o[2].signal);
  EXPECT_FALSE(o[3].started);
  std::filesystem::remove_all(dir);
}

// A callback that runs a pool of its own, while jobs of the outer pool are
// still running, must not take their ends from it: the outer pool then
// waited for them for ever.
TEST(ProcessPool, APoolInACallbackLeavesTheOuterPoolsJobs)
{
  JobPool pool(2);
  ProcessJob slow;
  slow.argv = {"sh", "-c", "sleep 0.3; exit 7"};
  ProcessJob quick;
  quick.argv = {"true"};
  std::vector<ProcessOutcome> inner;
  size_t slowId = pool.add(slow);
  pool.add(quick, 1, [&](size_t) { inner = runBatch({slow}, 1); });
  pool.run();
  ASSERT_EQ(1u, inner.size());
  EXPECT_EQ(7, inner[0].status);
  EXPECT_TRUE(pool.outcome(slowId).exited);
  EXPECT_EQ(7, pool.outcome(slowId).status);
}

} // namespace
