#include <gtest/gtest.h>

#include "Runtime/System.hpp"
#include "Support/ChildProcess.hpp"

namespace {

// Deep enough to pass any stack limit; the frame's array keeps the calls
// from being turned into a loop, and the never-met end keeps the compiler
// from calling it endless.
volatile int neverReached = -1;

int descend(int depth)
{
  if (depth == neverReached) {
    return 0;
  }
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  return descend(depth + 1) + frame[0];
}

TEST(StackOverflow, IsReportedAsAFault)
{
  auto r = TestSupport::runInChild([] {
    Lib::System::setSignalHandlers();
    std::cout << descend(0);
  });
  ASSERT_TRUE(r.exited) << "killed by signal " << r.signal;
  EXPECT_EQ(2, r.status);
  EXPECT_NE(std::string::npos, r.out.find(" Aborted by signal SIGSEGV")) << r.out;
}

} // namespace
