// A run whose standard output cannot be written says why, in every mode:
// "Cannot write the standard output: REASON" on standard error, once, the
// reason that of the first write that failed, and exit status 4. A full
// device, a closed descriptor and a file-size limit each have their own
// reason; the last fails the write (EFBIG) instead of ending the process.
// A descriptor opened only for reading fails as a closed one does, be it a
// file, /dev/null, or the read end of a pipe or FIFO, through which a
// descriptor of the writer's own, opened by its path, could write. A pipe
// without a reader fails the write where the caller ignores SIGPIPE.
// A pipe closed by its reader ends the run by SIGPIPE, as it does cat and
// grep, and leaves no process and no semaphore set behind.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "Support/AdoptedProcesses.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SemaphoreSets.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

const std::string failureProgram = ZELMARN_BINARY_DIR "/zelmarn";
const std::string failureExamples = ZELMARN_SOURCE_DIR "/examples/";

struct OutputTarget {
  const char* shell;  // how the run's standard output is set up
  const char* reason; // what the run says of it
  bool portfolioToo;  // the portfolio modes' workers hold their output
};

const OutputTarget outputTargets[] = {
    {"exec %s >/dev/full", "No space left on device", true},
    {"exec %s >&-", "Bad file descriptor", true},
    {": >read-only.txt && exec %s 1<read-only.txt", "Bad file descriptor", true},
    {"exec %s 1</dev/null", "Bad file descriptor", true},
    // the writer of the pipe is gone, and its reader is the run's output
    {"exec 3< <(:) && exec %s 1<&3 3<&-", "Bad file descriptor", true},
    // the shell's own end for both lets the opening for reading go on
    {"mkfifo fifo && exec 3<>fifo && exec %s 1<fifo 3<&-", "Bad file descriptor", true},
    // a pipe that has lost its reader, with SIGPIPE ignored by the caller:
    // the write fails instead of ending the run
    {"trap '' PIPE && mkfifo fifo && exec 3<>fifo && exec %s 1>fifo 3>&-", "Broken pipe", true},
    // the limit is the run's alone: its standard error goes to a pipe
    {"(ulimit -f 0 && exec %s >out.txt) 2>&1 | cat >&2", "File too large", false},
};

struct OutputRun {
  std::string args;
  bool portfolio;
};

std::vector<OutputRun> outputFailureRuns()
{
  const std::string p = "'" + failureExamples + "socrates.p'";
  const std::string sat = "'" + failureExamples + "converse.p'";
  return {
      {p, false},
      {"-sa fmb " + sat, false},
      {"--mode output " + p, false},
      {"--mode clausify " + p, false},
      {"--mode tclausify " + p, false},
      {"--mode preprocess " + p, false},
      {"--mode tpreprocess " + p, false},
      {"--mode axiom_selection " + p, false},
      {"--mode grounding " + p, false},
      {"--mode sat_solver '" + failureExamples + "chain.cnf'", false},
      {"--mode model_check '" + failureExamples + "converse-model.p'", false},
      {"--mode profile " + p, false},
      {"--mode random_strategy " + p, false},
      {"--mode brisel " + p, false},
      {"--mode consequence_elimination " + p, false},
      {"--version", false},
      {"--show_options on", false},
      {"--explain_option mode", false},
      {"--mode casc -t 10 " + p, true},
      {"--mode casc_sat --cores 2 -t 10 " + sat, true},
      {"--mode portfolio --cores 2 -t 10 " + p, true},
      {"--mode smtcomp '" + failureExamples + "socrates.smt2'", true},
      {"--mode casc_ltb --ltb_directory . '" + failureExamples + "ltb/batch.txt'", true},
  };
}

TEST(StandardOutputFailure, EveryModeSaysWhyItsOutputIsLost)
{
  std::string dir = TestSupport::makeScratchFolder("zelmarn-output-failure-");
  ASSERT_FALSE(dir.empty());
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<std::string> what;
  std::vector<const char*> reasons;
  for (const OutputRun& r : outputFailureRuns()) {
    for (const OutputTarget& t : outputTargets) {
      if (r.portfolio && !t.portfolioToo) {
        continue;
      }
      std::string command = t.shell;
      command.replace(command.find("%s"), 2, "'" + failureProgram + "' " + r.args);
      // each run its own folder: the batch mode writes its answers there
      std::string runDir = dir + "/" + std::to_string(jobs.size());
      std::filesystem::create_directory(runDir);
      TestSupport::ProcessJob j;
      j.argv = {"bash", "-c", "set -o pipefail; cd '" + runDir + "' && " + command};
      j.errFile = runDir + "/err";
      j.wallLimit = 120;
      jobs.push_back(j);
      what.push_back(command);
      reasons.push_back(t.reason);
    }
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 3);
  for (size_t i = 0; i < jobs.size(); i++) {
    SCOPED_TRACE(what[i]);
    ASSERT_TRUE(outcomes[i].exited) << "signal " << outcomes[i].signal;
    EXPECT_EQ(4, outcomes[i].status);
    EXPECT_EQ("Cannot write the standard output: " + std::string(reasons[i]) + "\n", readFile(jobs[i].errFile));
  }
  std::filesystem::remove_all(dir);
}

TEST(StandardOutputFailure, APipeClosedByItsReaderEndsTheRunBySigpipeAndLeavesNothing)
{
  TestSupport::RunSemaphoreSets sets;
  TestSupport::AdoptedProcesses adopted;
  const std::string p = "'" + failureExamples + "socrates.p'";
  // the batch's answers go here, where no other run writes files of their names
  const std::string answers = TestSupport::makeScratchFolder("zelmarn-closed-pipe-");
  ASSERT_FALSE(answers.empty());
  struct PipeRun {
    std::string args;
    bool statusChecked;
  } runs[] = {
      {p, true},
      {"--mode casc -t 20 " + p, true},
      {"--mode casc_sat --cores 2 -t 5 '" + failureExamples + "converse.p'", true},
      {"--mode portfolio --cores 3 -t 20 " + p, true},
      // the parent writes nothing once a worker has claimed the answer: the
      // run's status is then that of the claim, which this test leaves alone
      {"--mode smtcomp '" + failureExamples + "socrates.smt2'", false},
      {"--mode casc_ltb --ltb_directory '" + answers + "' '" + failureExamples + "ltb/batch.txt'", true},
  };
  std::vector<TestSupport::ProcessJob> jobs;
  for (const PipeRun& r : runs) {
    TestSupport::ProcessJob j;
    // the reader takes one character and is gone long before the run writes
    j.argv = {"bash", "-c",
              "set -o pipefail; { echo x; sleep 2; exec '" + failureProgram + "' " + r.args + "; } | head -c 1 >/dev/null"};
    j.wallLimit = 120;
    jobs.push_back(j);
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 3);
  for (size_t i = 0; i < jobs.size(); i++) {
    SCOPED_TRACE(runs[i].args);
    ASSERT_TRUE(outcomes[i].exited);
    if (runs[i].statusChecked) {
      EXPECT_EQ(128 + SIGPIPE, outcomes[i].status);
    }
  }
  std::string processes;
  for (const std::string& left : adopted.left()) {
    processes += left + "\n";
  }
  EXPECT_EQ("", processes) << "processes left";
  std::filesystem::remove_all(answers);
  // the run's group is killed as soon as it ends: its keeper must have
  // left the group by then, or the sets it was told of stay
  if (sets.isolated()) {
    std::set<int> left = sets.left();
    EXPECT_TRUE(left.empty()) << left.size() << " semaphore sets left";
  }
}

} // namespace
