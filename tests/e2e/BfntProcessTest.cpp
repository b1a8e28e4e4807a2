// The size search end to end as processes: under a time limit the whole run,
// parent and the child of the size being tried, ends soon after the limit,
// and no process of the run is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support/BfntTraceLines.hpp"
#include "Support/SessionProcesses.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

const std::string zelmarn = ZELMARN_BINARY_DIR "/zelmarn";

using TestSupport::processesInSession;
using TestSupport::sessionProcesses;

TEST(BfntProcesses, TheTimeLimitEndsParentAndChild)
{
  std::string dir = TestSupport::makeScratchFolder("bfnt-");
  std::string problem = dir + "/unsat.p";
  // no model of any size: the search goes on until the limit
  std::ofstream(problem) << "cnf(a, axiom, p(X)).\ncnf(b, axiom, ~p(a)).\n";
  std::string out = dir + "/out";
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    execl(zelmarn.c_str(), zelmarn.c_str(), "--bfnt", "on", "--time_limit", "2", problem.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(1, WEXITSTATUS(status));
  // a margin for loaded machines
  EXPECT_LT(seconds, 10.0);
  std::string text = TestSupport::withoutBfntTraceLines(out);
  EXPECT_NE(text.find("Time limit reached!"), std::string::npos) << text.substr(0, 2000);
  EXPECT_EQ(text.find("SZS status Satisfiable"), std::string::npos);
  // a child still finishing its exit gets a moment
  for (int i = 0; i < 50 && processesInSession(pid) > 0; i++) {
    usleep(100000);
  }
  EXPECT_EQ(0, processesInSession(pid)) << sessionProcesses(pid);
  if (processesInSession(pid) > 0) {
    kill(-pid, SIGKILL);
  }
  std::filesystem::remove_all(dir);
}

} // namespace
