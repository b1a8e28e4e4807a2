#include "Portfolio/FeedbackPipe.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Support/TemporaryFolder.hpp"

using namespace CASC;
using Lib::vstring;

namespace {

std::vector<std::string> texts(const Lib::Stack<FeedbackRecord>& records)
{
  std::vector<std::string> out;
  for (const FeedbackRecord& r : records) {
    out.push_back(std::string(r.code.c_str()) + "|" + r.problem.c_str() + "|" + (r.proved ? "0" : "1"));
  }
  return out;
}

TEST(FeedbackRecords, ReadWholeAndBackInStepAfterACutOne)
{
  struct Case {
    const char* text;
    std::vector<std::string> records;
    unsigned dropped;
    const char* left;
  } cases[] = {
      {"a\np\n0\nb\nq\n1\n", {"a|p|0", "b|q|1"}, 0, ""},
      // a record still arriving waits
      {"a\np\n0\nb\nq", {"a|p|0"}, 0, "b\nq"},
      {"a\np\n", {}, 0, "a\np\n"},
      // a cut record: the next one is the one that ends at the next result
      {"a\np\nb\nq\n1\nc\nr\n0\n", {"b|q|1", "c|r|0"}, 1, ""},
      {"a\nb\nq\n0\n", {"b|q|0"}, 1, ""},
      {"1\nb\nq\n0\n", {"b|q|0"}, 1, ""},
      {"a\np\nx\nb\nq\n1\n", {"b|q|1"}, 1, ""},
      {"a\np\nx\ny\n", {}, 0, "a\np\nx\ny\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    vstring text(c.text);
    Lib::Stack<FeedbackRecord> records;
    EXPECT_EQ(c.dropped, FeedbackPipe::takeRecords(text, records));
    EXPECT_EQ(c.records, texts(records));
    EXPECT_EQ(c.left, text);
  }
}

TEST(FeedbackRecords, ARecordThatWouldShiftTheLinesIsRefused)
{
  FeedbackPipe pipe;
  EXPECT_FALSE(pipe.send("a\nb", "p", true));
  EXPECT_FALSE(pipe.send("a", "p\n", true));
  EXPECT_FALSE(pipe.send("", "p", true));
  EXPECT_FALSE(pipe.send("@a", "p", true));
  EXPECT_TRUE(pipe.send("a", "p", true));
  EXPECT_EQ(1, pipe.unread());
  Lib::Stack<FeedbackRecord> records;
  pipe.collect(records);
  EXPECT_EQ((std::vector<std::string>{"a|p|0"}), texts(records));
  EXPECT_EQ(0, pipe.unread());
}

// A record longer than one atomic write goes through a file that the reader
// removes; the records around it keep their order.
TEST(FeedbackRecords, ARecordTooLongForOneWriteArrivesThroughAFile)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn_spill_");
  ASSERT_FALSE(folder.empty());
  const char* old = std::getenv("TMPDIR");
  std::string saved = old ? old : "";
  setenv("TMPDIR", folder.c_str(), 1);
  {
    FeedbackPipe pipe;
    std::string longCode(PIPE_BUF, 'x');
    std::string longProblem(3000, 'p');
    EXPECT_TRUE(pipe.send("a", "p", false));
    EXPECT_TRUE(pipe.send(longCode.c_str(), "q", true));
    EXPECT_TRUE(pipe.send("b", longProblem.c_str(), false));
    EXPECT_EQ(3, pipe.unread());
    Lib::Stack<FeedbackRecord> records;
    pipe.collect(records);
    EXPECT_EQ((std::vector<std::string>{"a|p|1", longCode + "|q|0", "b|" + longProblem + "|1"}), texts(records));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
  if (old) {
    setenv("TMPDIR", saved.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  std::filesystem::remove_all(folder);
}

// Many slices of one problem write more records than the kernel's pipe
// buffer holds, while the batch process only waits for the problem
// process: every record arrives whole, once.
TEST(FeedbackPipeProcesses, MoreRecordsThanThePipeHoldsAllArriveWhole)
{
  FeedbackPipe pipe;
  const int slices = 200;
  const int perSlice = 10;
  // about 200 bytes a record, 400 KB in all
  std::string padding(180, 'o');
  pid_t problem = fork();
  if (problem == 0) {
    for (int s = 0; s < slices; s++) {
      if (fork() == 0) {
        for (int i = 0; i < perSlice; i++) {
          std::string code = "code" + std::to_string(s) + "_" + std::to_string(i) + "_" + padding;
          if (!pipe.send(code.c_str(), ("prob" + std::to_string(s)).c_str(), i % 2 == 0)) {
            _exit(3);
          }
        }
        _exit(0);
      }
    }
    int status;
    int failures = 0;
    while (wait(&status) > 0) {
      failures += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    _exit(failures == 0 ? 0 : 1);
  }
  Lib::Stack<FeedbackRecord> records;
  EXPECT_EQ(0, pipe.waitForChild(problem, records));
  ASSERT_EQ(static_cast<size_t>(slices * perSlice), records.size());
  std::map<std::string, int> seen;
  for (const FeedbackRecord& r : records) {
    std::string code(r.code.c_str());
    size_t first = code.find('_');
    int s = std::stoi(code.substr(4, first - 4));
    int i = std::stoi(code.substr(first + 1));
    EXPECT_EQ("code" + std::to_string(s) + "_" + std::to_string(i) + "_" + padding, code);
    EXPECT_EQ("prob" + std::to_string(s), r.problem.c_str());
    EXPECT_EQ(i % 2 == 0, r.proved);
    seen[code]++;
  }
  EXPECT_EQ(static_cast<size_t>(slices * perSlice), seen.size());
  EXPECT_EQ(0, pipe.unread());
}

// A writer killed at any moment leaves no part of a record behind it.
TEST(FeedbackPipeProcesses, AWriterKilledWhileWritingLeavesTheNextRecordsRight)
{
  FeedbackPipe pipe;
  Lib::Stack<FeedbackRecord> records;
  std::string padding(300, 'k');
  for (int round = 0; round < 5; round++) {
    pid_t writer = fork();
    if (writer == 0) {
      for (int i = 0;; i++) {
        pipe.send(("killed" + std::to_string(i) + padding).c_str(), "killedprob", false);
      }
    }
    usleep(static_cast<useconds_t>(2000 + round * 3000));
    kill(writer, SIGKILL);
    pipe.waitForChild(writer, records);
    pid_t next = fork();
    if (next == 0) {
      for (int i = 0; i < 3; i++) {
        pipe.send(("after" + std::to_string(round) + "_" + std::to_string(i)).c_str(), "p", true);
      }
      _exit(0);
    }
    pipe.waitForChild(next, records);
  }
  int after = 0;
  for (const FeedbackRecord& r : records) {
    std::string code(r.code.c_str());
    if (code.rfind("after", 0) == 0) {
      after++;
      EXPECT_EQ("p", r.problem);
      EXPECT_TRUE(r.proved);
    } else {
      EXPECT_EQ(0u, code.rfind("killed", 0)) << code;
      EXPECT_EQ(code.size(), code.find(padding) + padding.size()) << code;
      EXPECT_EQ("killedprob", r.problem);
      EXPECT_FALSE(r.proved);
    }
  }
  EXPECT_EQ(15, after);
}

} // namespace
