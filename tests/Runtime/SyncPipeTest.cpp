/*
 * Runs a locked pipe between real processes, then the descriptor stream buffer on a plain pipe.
 * Forked children write or read under the pipe's lock and report through their exit status or
 * through the text itself, which the parent compares. A process must acquire a right before it
 * uses the matching stream and release it so that others get their turn. The parent gives up
 * writing before it reads to the end, because a pipe reports its end only when no writer is left.
 */
#include "Runtime/SyncPipe.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/FdStream.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/System.hpp"
#include "Support/ForkedChild.hpp"

using namespace Lib;
using Lib::Sys::SyncPipe;
using TestSupport::forkChild;
using TestSupport::waitChild;

namespace {

// E is named by the caller and F is deduced. Only E is caught, so an exception of an unrelated
// type escapes and fails the test. The text is copied into a string while the exception still
// exists.
template <class E, class F>
std::string messageOf(F f)
{
  try {
    f();
  } catch (E& e) {
    return e.msg().c_str();
  }
  return "no exception";
}

TEST(SyncPipe, ChildResultReachesTheParentIntact)
{
  SyncPipe pipe;
  forkChild([&] {
    pipe.neverRead();
    pipe.acquireWrite();
    pipe.out() << "result 42\n" << std::string(3000, 'x') << "\nlast line\n";
    pipe.releaseWrite();
  });
  pipe.neverWrite();
  // Waits before reading, so the 3021 bytes must fit into the pipe's buffer: a child blocked on a
  // full pipe would never end.
  EXPECT_EQ(0, waitChild());
  pipe.acquireRead();
  std::string a, b, c, d;
  std::getline(pipe.in(), a);
  std::getline(pipe.in(), b);
  std::getline(pipe.in(), c);
  EXPECT_EQ("result 42", a);
  EXPECT_EQ(std::string(3000, 'x'), b);
  EXPECT_EQ("last line", c);
  EXPECT_FALSE(std::getline(pipe.in(), d)) << "the only writer is gone";
  pipe.releaseRead();
}

TEST(SyncPipe, WritersTakeTurnsLineBlocksStayWhole)
{
  SyncPipe pipe;
  const int writers = 4, lines = 40;
  for (int w = 0; w < writers; w++) {
    forkChild([&, w] {
      pipe.acquireWrite();
      for (int i = 0; i < lines; i++) {
        // several writes per line, so only the lock keeps blocks apart
        pipe.out() << w << ' ' << i << ' ' << std::string(100, char('a' + w)) << '\n';
      }
      pipe.releaseWrite();
    });
  }
  pipe.neverWrite();
  pipe.acquireRead();
  std::map<int, int> next;
  int current = -1, got = 0;
  std::string line;
  while (std::getline(pipe.in(), line)) {
    // The writer's number is a single digit, so the line number starts at index 2; stoi stops at
    // the blank after it.
    int w = line[0] - '0', i = std::stoi(line.substr(2));
    if (current != w) {
      // A writer seen for the first time has 0 here, the map's default. One that comes back after
      // another writer has a larger number, which shows that its block was split.
      EXPECT_EQ(0, next[w]) << "writer " << w << " was interrupted";
      current = w;
    }
    EXPECT_EQ(next[w], i);
    next[w] = i + 1;
    got++;
  }
  pipe.releaseRead();
  EXPECT_EQ(writers * lines, got);
  // Reaped only after reading, so writers that meet a full pipe can go on while the parent empties
  // it.
  for (int w = 0; w < writers; w++) {
    EXPECT_EQ(0, waitChild());
  }
}

TEST(SyncPipe, CharacterReadAheadPassesToTheNextReader)
{
  struct Case {
    const char* name;
    std::string text;
    bool peek;     // the first reader looks at the next character
    int leftOver;  // what it leaves for the next reader, 256 for nothing
  } cases[] = {
      {"nothing peeked", "first\nsecond\n", false, 256},
      {"a peeked character", "first\nsecond\n", true, 's'},
      {"byte 255", "first\n\xff" "rest\n", true, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SyncPipe pipe;
    pipe.acquireWrite();
    pipe.out() << c.text;
    pipe.releaseWrite();
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    forkChild([&] {
      pipe.acquireRead();
      std::string first;
      std::getline(pipe.in(), first);
      // 256 lies outside the byte values 0 to 255 and so cannot be mistaken for a peeked
      // character.
      int seen = c.peek ? pipe.in().peek() : 256;
      pipe.releaseRead();
      // The parent sees only the exit status, so both conditions are folded into it. _exit ends
      // the child without running the rest of the test program's cleanup.
      _exit(first == "first" && seen == c.leftOver ? 0 : 1);
    });
    EXPECT_EQ(0, waitChild());
    pipe.acquireRead();
    std::string second;
    std::getline(pipe.in(), second);
    pipe.releaseRead();
    // Skips the 6 characters of the first line and drops the final newline: of 13 characters, 6
    // remain, "second". A peeked character that was lost would be missing at the front.
    EXPECT_EQ(c.text.substr(6, c.text.size() - 7), second);
    close(ready[0]);
    close(ready[1]);
  }
}

TEST(SyncPipe, StreamsNeedTheirRight)
{
  SyncPipe pipe;
  EXPECT_EQ("Unallowed read from pipe.", messageOf<InvalidOperationException>([&] { pipe.in(); }));
  EXPECT_EQ("Unallowed write to pipe.", messageOf<InvalidOperationException>([&] { pipe.out(); }));
  pipe.acquireWrite();
  EXPECT_TRUE(pipe.isWriting());
  // Gives back the right without naming it; the stream must be refused again afterwards.
  pipe.releasePrivileges();
  EXPECT_FALSE(pipe.isWriting());
  EXPECT_EQ("Unallowed write to pipe.", messageOf<InvalidOperationException>([&] { pipe.out(); }));
}

TEST(SyncPipe, RightsHeldAtTheEndAreGivenBack)
{
  SyncPipe pipe;
  struct Case {
    const char* name;
    std::function<void()> end;
  } cases[] = {
      {"termination handlers", [] { System::terminateImmediately(0); }},
      {"killed by the kernel", [] { raise(SIGKILL); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forkChild([&] {
      pipe.acquireWrite();
      // Not followed by a release, yet the line is expected below, so it must be in the pipe
      // before the child ends.
      pipe.out() << c.name << "\n";
      c.end();
    });
    // The status is not compared, as the second child dies by a signal.
    waitChild();
    // would wait for ever if the child's lock were still taken
    pipe.acquireWrite();
    pipe.releaseWrite();
  }
  pipe.acquireRead();
  std::string a, b;
  std::getline(pipe.in(), a);
  std::getline(pipe.in(), b);
  pipe.releaseRead();
  EXPECT_EQ("termination handlers", a);
  EXPECT_EQ("killed by the kernel", b);
}

TEST(SyncPipe, OutputBracketWritesThroughThePipe)
{
  SyncPipe pipe;
  env.setPipeOutput(&pipe);
  EXPECT_EQ("Unallowed write to pipe.", messageOf<InvalidOperationException>([] { env.out(); }));
  env.beginOutput();
  env.beginOutput();
  EXPECT_TRUE(pipe.isWriting());
  env.out() << "through the pipe\n";
  env.endOutput();
  EXPECT_TRUE(pipe.isWriting()) << "inner brackets only count";
  env.endOutput();
  EXPECT_FALSE(pipe.isWriting());
  // env outlives this test while the pipe is local, so the pointer must be taken out before the
  // pipe is destroyed.
  env.setPipeOutput(nullptr);
  pipe.acquireRead();
  std::string line;
  std::getline(pipe.in(), line);
  pipe.releaseRead();
  EXPECT_EQ("through the pipe", line);
}

// ---------------------------------------------------------------- descriptor streams

class DescriptorStream : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(0, pipe(_fds)); }
  void TearDown() override
  {
    close(_fds[0]);
    // endInput() sets the descriptor to -1, which keeps it from being closed twice.
    if (_fds[1] >= 0) {
      close(_fds[1]);
    }
  }
  void put(const std::string& s)
  {
    ASSERT_EQ(ssize_t(s.size()), write(_fds[1], s.data(), s.size()));
  }
  void endInput()
  {
    // The reader gets the end of input only once the write end is closed; otherwise it would wait.
    close(_fds[1]);
    _fds[1] = -1;
  }
  int _fds[2];
};

TEST_F(DescriptorStream, EndOfInputWithoutLookahead)
{
  endInput();
  basic_fdstream in(_fds[0]);
  std::streambuf* buf = in.rdbuf();
  char s[4];
  EXPECT_EQ(EOF, buf->sgetc());
  EXPECT_EQ(EOF, buf->sbumpc());
  EXPECT_EQ(0, buf->sgetn(s, 4));
}

TEST_F(DescriptorStream, LookaheadIsDeliveredFirst)
{
  put("abcdef");
  basic_fdstream in(_fds[0]);
  std::streambuf* buf = in.rdbuf();
  EXPECT_EQ('a', buf->sgetc());
  EXPECT_EQ('a', buf->sgetc()) << "looking does not take";
  EXPECT_EQ('a', in.buffer()->lookahead());
  char s[8] = {};
  // This one character comes from the lookahead, and the next look then has to fetch 'b' from the
  // pipe.
  EXPECT_EQ(1, buf->sgetn(s, 1));
  EXPECT_EQ('a', s[0]);
  EXPECT_EQ('b', buf->sgetc());
  // Joins the held 'b' with 'c' and 'd' read from the pipe.
  EXPECT_EQ(3, buf->sgetn(s, 3));
  EXPECT_EQ("bcd", std::string(s, 3));
  EXPECT_EQ('e', buf->sbumpc());
  EXPECT_EQ(0xff & 'f', buf->sgetc());
  EXPECT_EQ(0, buf->pubsync());
  EXPECT_EQ(-1, in.buffer()->lookahead()) << "sync drops the lookahead";
  // a short read returns what there is
  put("xy");
  // The write end is still open, so waiting for all 8 characters would never finish. The dropped
  // 'f' does not come back in front of "xy".
  EXPECT_EQ(2, buf->sgetn(s, 8));
}

TEST_F(DescriptorStream, HighBytesAndWrites)
{
  basic_fdstream out(_fds[1]);
  out << "ab" << char(0xff);
  out.put('z');
  out.flush();
  basic_fdstream in(_fds[0]);
  EXPECT_EQ('a', in.get());
  EXPECT_EQ('b', in.get());
  // The byte must come out as 255: passed on as a negative char it would equal EOF, which is -1,
  // and look like the end of input.
  EXPECT_EQ(255, in.rdbuf()->sgetc());
  EXPECT_EQ(255, in.rdbuf()->sbumpc());
  EXPECT_EQ('z', in.get());
  EXPECT_EQ(-1, in.rdbuf()->sungetc()) << "no put-back";
}

} // namespace
