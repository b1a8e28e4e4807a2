#include "Portfolio/FeedbackPipe.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Exception.hpp"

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

// A slice's send: under the pipe's write right.
bool send(FeedbackPipe& pipe, const std::string& code, const std::string& problem, bool proved)
{
  pipe.pipe().acquireWrite();
  bool sent = pipe.send(code.c_str(), problem.c_str(), proved);
  pipe.pipe().releaseWrite();
  return sent;
}

// The batch process's wait for a child, draining the pipe meanwhile.
int waitDraining(FeedbackPipe& pipe, pid_t child, Lib::Stack<FeedbackRecord>& records)
{
  int status;
  while (waitpid(child, &status, WNOHANG) != child) {
    pipe.collect(records);
    usleep(2000);
  }
  pipe.collect(records);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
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

TEST(FeedbackRecords, ARecordThatWouldShiftTheLinesOrCouldBeCutIsRefused)
{
  FeedbackPipe pipe;
  EXPECT_FALSE(send(pipe, "a\nb", "p", true));
  EXPECT_FALSE(send(pipe, "a", "p\n", true));
  EXPECT_FALSE(send(pipe, "", "p", true));
  // more than one atomic write: a writer killed in the middle would leave a
  // piece
  EXPECT_FALSE(send(pipe, std::string(PIPE_BUF, 'x'), "p", true));
  EXPECT_TRUE(send(pipe, "a", "p", true));
  EXPECT_TRUE(send(pipe, std::string(PIPE_BUF - 5, 'y'), "q", false));
  EXPECT_EQ(2, pipe.unread());
  Lib::Stack<FeedbackRecord> records;
  pipe.collect(records);
  EXPECT_EQ((std::vector<std::string>{"a|p|0", std::string(PIPE_BUF - 5, 'y') + "|q|1"}), texts(records));
  EXPECT_EQ(0, pipe.unread());
  pipe.collect(records);
  EXPECT_EQ(2u, records.size()) << "an empty pipe gives nothing and does not block";
}

TEST(FeedbackRecords, WritingWithoutTheWriteRightIsRefused)
{
  FeedbackPipe pipe;
  try {
    pipe.send("a", "p", true);
    ADD_FAILURE() << "no write right";
  } catch (Lib::InvalidOperationException& e) {
    EXPECT_EQ("Unallowed write to pipe.", e.msg());
  }
  EXPECT_EQ(0, pipe.unread());
}

// A character that a reader in another process took from the pipe without
// delivering it reaches the batch process's next collection first.
TEST(FeedbackPipeProcesses, ACharacterReadAheadElsewhereStartsTheNextCollection)
{
  FeedbackPipe pipe;
  ASSERT_TRUE(send(pipe, "a", "p", true));
  pid_t peeker = fork();
  if (peeker == 0) {
    pipe.pipe().acquireRead();
    int c = pipe.pipe().in().peek();
    pipe.pipe().releaseRead();
    _exit(c == 'a' ? 0 : 1);
  }
  int status;
  ASSERT_EQ(peeker, waitpid(peeker, &status, 0));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Lib::Stack<FeedbackRecord> records;
  pipe.collect(records);
  EXPECT_EQ((std::vector<std::string>{"a|p|0"}), texts(records));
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
          if (!send(pipe, code, "prob" + std::to_string(s), i % 2 == 0)) {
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
  EXPECT_EQ(0, waitDraining(pipe, problem, records));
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
        send(pipe, "killed" + std::to_string(i) + padding, "killedprob", false);
      }
    }
    usleep(static_cast<useconds_t>(2000 + round * 3000));
    kill(writer, SIGKILL);
    waitDraining(pipe, writer, records);
    pid_t next = fork();
    if (next == 0) {
      for (int i = 0; i < 3; i++) {
        send(pipe, "after" + std::to_string(round) + "_" + std::to_string(i), "p", true);
      }
      _exit(0);
    }
    waitDraining(pipe, next, records);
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
