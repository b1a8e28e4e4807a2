// The program runner beside executeCommand: the program's own folder from
// /proc/self/exe, and a child run by argument vector with no shell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Runtime/Stack.hpp"
#include "Runtime/System.hpp"

namespace {

using Lib::Stack;
using Lib::System;

// The runner's temporary files of this process.
int leftoverFiles()
{
  // An unset or empty TMPDIR falls back to /tmp.
  const char* folder = std::getenv("TMPDIR");
  std::string dir = folder && *folder ? folder : "/tmp";
  // The pid in the stem keeps the files of other test processes running meanwhile out of the
  // count.
  std::string stem = "zelmarn_executeCommand_" + std::to_string(getpid()) + "_";
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    // Searching backwards from position 0 can match only at the start, so this adds 1 just for
    // names beginning with the stem.
    n += e.path().filename().string().rfind(stem, 0) == 0;
  }
  return n;
}

TEST(ProgramRunner, ProgramDirectoryIsTheBinarysFolder)
{
  EXPECT_EQ(std::filesystem::canonical(ZELMARN_BINARY_DIR).string(), System::programDirectory().c_str());
}

TEST(ProgramRunner, ArgumentsReachTheProgramUnchanged)
{
  // Compared with the count after the run, so files that were there already do no harm.
  int before = leftoverFiles();
  Stack<vstring> argv;
  argv.push("/usr/bin/printf");
  // The argument holds a backslash and an n; printf itself turns them into the newline that ends
  // the one output line.
  argv.push("%s|%s\\n");
  argv.push("a path with blanks/and 'quotes\" ; $(x)");
  argv.push("*");
  Stack<vstring> out;
  EXPECT_EQ(0, System::executeProgram(argv, "", out));
  ASSERT_EQ(1u, out.size());
  EXPECT_EQ("a path with blanks/and 'quotes\" ; $(x)|*", std::string(out[0].c_str()));
  EXPECT_EQ(before, leftoverFiles()) << "no temporary file is left";
}

TEST(ProgramRunner, InputStatusAndMissingProgram)
{
  Stack<vstring> argv;
  argv.push("/usr/bin/tr");
  argv.push("a-z");
  argv.push("A-Z");
  Stack<vstring> out;
  EXPECT_EQ(0, System::executeProgram(argv, "one\ntwo\n", out));
  ASSERT_EQ(2u, out.size());
  EXPECT_EQ("ONE", std::string(out[0].c_str()));
  EXPECT_EQ("TWO", std::string(out[1].c_str()));

  Stack<vstring> missing;
  missing.push("/no/such/program");
  // out still holds ONE and TWO here, so the isEmpty check below also shows that a run drops
  // earlier output.
  EXPECT_EQ(127, System::executeProgram(missing, "", out));
  EXPECT_TRUE(out.isEmpty());

  Stack<vstring> failing;
  failing.push("/bin/false");
  EXPECT_EQ(1, System::executeProgram(failing, "", out));
}

} // namespace
