// The frame around a batch mode: a batch that ran to its end succeeds, one
// that died of a system failure says so and fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

#include "Runtime/Exception.hpp"
#include "Shell/BatchRun.hpp"
#include "Support/ChildProcess.hpp"

namespace {

TEST(BatchRun, EndedBatchSucceedsWhateverItSolved)
{
  bool ran = false;
  EXPECT_EQ(0, Shell::runBatchMode([&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST(BatchRun, SystemFailureIsToldAndFails)
{
  auto r = TestSupport::runInChild([] {
    int status = Shell::runBatchMode([] { throw Lib::SystemFailException("fork failed", 11); });
    std::cout << status;
  });
  EXPECT_EQ("4", r.out);
  std::ostringstream report;
  Lib::SystemFailException("fork failed", 11).cry(report);
  std::string pid = r.err.substr(8, r.err.find(' ', 8) - 8);
  EXPECT_EQ("Process " + pid + " received SystemFailException\n" + report.str() + " and will now die\n", r.err);
}

TEST(BatchRun, OtherErrorsPassThrough)
{
  EXPECT_THROW(Shell::runBatchMode([] { throw Lib::UserErrorException("bad"); }), Lib::UserErrorException);
}

} // namespace
