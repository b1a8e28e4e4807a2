/*
 * Runs the current test case again in a fresh process of the same test
 * executable, for settings the program reads once per process and keeps
 * (a fork would inherit what earlier cases of this process have read).
 * The fresh process runs the body; the calling one waits for it and fails
 * with its output when it fails.
 */
#ifndef TESTS_SUPPORT_FRESHPROCESS_HPP
#define TESTS_SUPPORT_FRESHPROCESS_HPP

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace TestSupport {

inline void inFreshProcess(const std::function<void()>& body)
{
  if (std::getenv("ZELMARN_FRESH_PROCESS")) {
    body();
    return;
  }
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = '\0';
  std::string cmd = "ZELMARN_FRESH_PROCESS=1 '" + std::string(exe) + "' --gtest_filter=" + info->test_suite_name() +
                    "." + info->name() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, p);
  std::string out;
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, p)) > 0) {
    out.append(buf, got);
  }
  EXPECT_EQ(0, pclose(p)) << out;
}

} // namespace TestSupport

#endif
