/*
 * Drives the checks of a constrained option named naming, held at 3, and compares what they print,
 * raise and return under different process-wide settings. The fixture points Lib::env.options at
 * its own Options object, so a settings.set call in a test steers how the next check reports. Its
 * check helper gathers standard output and the error text in one call, while tests that need other
 * streams, a fork or problem constraints call the option directly.
 */
#include "Shell/Options/OptionValues.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"

using namespace Shell;

namespace {

// How a broken constraint is reported follows the process-wide options.
class BrokenConstraints : public ::testing::Test {
protected:
  // TearDown must put the old pointer back: settings dies with the fixture, and the process-wide
  // pointer would otherwise dangle.
  void SetUp() override
  {
    _saved = Lib::env.options;
    Lib::env.options = &settings;
    // Assigning the field leaves isSet alone, which the problem constraint test relies on.
    naming.actualValue = 3;
  }
  void TearDown() override { Lib::env.options = _saved; }

  // what checking prints on standard output, and the error it raises
  std::pair<std::string, std::string> check(AbstractOptionValue& o, bool& result)
  {
    // GoogleTest allows one capture of standard output at a time, so the capture is ended after
    // the catch, on the normal and the error path alike.
    testing::internal::CaptureStdout();
    std::string error = "<no error>";
    // Keeps this value when the check throws, so callers may read result only if the error is "<no
    // error>".
    result = true;
    try {
      result = o.checkConstraints();
    } catch (Lib::UserErrorException& e) {
      error = e.msg().c_str();
    }
    return {testing::internal::GetCapturedStdout(), error};
  }

  Options settings;
  IntOptionValue naming{"naming", "nm", 8};

private:
  Options* _saved;
};

// In the forced row the bound cannot be made to hold, so that setting ends in an error too, with
// its own wording.
TEST_F(BrokenConstraints, SoftOnesFollowBadOption)
{
  naming.addConstraint(new LessThan<int>(2));
  struct Case {
    const char* badOption;
    const char* printed;
    const char* error;
  };
  const Case cases[] = {
      {"soft", "WARNING Broken Constraint: naming(3) must be less than 2\n", "<no error>"},
      {"off", "", "<no error>"},
      {"hard", "", "\nBroken Constraint: naming(3) must be less than 2"},
      {"forced", "", "\nCould not force Constraint: naming(3) must be less than 2"},
  };
  for (const Case& c : cases) {
    settings.set("bad_option", c.badOption);
    bool result;
    auto [printed, error] = check(naming, result);
    EXPECT_EQ(c.printed, printed) << c.badOption;
    EXPECT_EQ(c.error, error) << c.badOption;
    if (error == "<no error>") {
      EXPECT_FALSE(result) << c.badOption;
    }
  }
  // bad_option is still forced from the last row, so a bound wrongly taken as broken would raise
  // an error here.
  naming.actualValue = 1;
  bool result;
  EXPECT_EQ("", check(naming, result).first);
  EXPECT_TRUE(result);
}

// Setting bad_option to off does not silence a hard constraint, and random_strategy alone does not
// either.
TEST_F(BrokenConstraints, HardOnesAreErrorsUnlessDrawingRandomly)
{
  naming.addHardConstraint(new Equal<int>(8));
  settings.set("bad_option", "off");
  settings.set("random_strategy", "on");
  bool result;
  EXPECT_EQ("\nBroken Constraint: naming(3) is equal to 8", check(naming, result).second);
  // Lives to the end of the test, so the second check runs while a draw is under way and fails
  // without a word.
  OptionReporting::RandomDraw drawing;
  auto [printed, error] = check(naming, result);
  EXPECT_EQ("", printed);
  EXPECT_EQ("<no error>", error);
  EXPECT_FALSE(result);
}

// Where standard output must hold only the answer, warnings go to standard
// error; either way the line is out before the check returns.
TEST_F(BrokenConstraints, WarningsKeepOffAnAnswerOnlyOutput)
{
  naming.addConstraint(new LessThan<int>(2));
  settings.set("bad_option", "soft");
  for (const char* mode : {"smtcomp", "brisel"}) {
    settings.set("output_mode", mode);
    // Must be fetched in the same round, before the next mode starts a new capture.
    testing::internal::CaptureStderr();
    bool result;
    EXPECT_EQ("", check(naming, result).first) << mode;
    EXPECT_EQ("WARNING Broken Constraint: naming(3) must be less than 2\n", testing::internal::GetCapturedStderr()) << mode;
  }
}

// A line still in the buffer at a fork would be printed by the child too.
TEST_F(BrokenConstraints, WarningsAreFlushedBeforeTheCheckReturns)
{
  naming.addConstraint(new LessThan<int>(2));
  settings.set("bad_option", "soft");
  testing::internal::CaptureStdout();
  naming.checkConstraints();
  // The child inherits a copy of any unflushed text, and its fflush would write the line a second
  // time.
  pid_t child = fork();
  if (child == 0) {
    std::fflush(stdout);
    // Leaves without running exit handlers or the rest of the test in the child.
    _exit(0);
  }
  int status = 0;
  // Waiting first makes sure that anything the child writes is in the captured text.
  waitpid(child, &status, 0);
  EXPECT_EQ("WARNING Broken Constraint: naming(3) must be less than 2\n", testing::internal::GetCapturedStdout());
}

TEST_F(BrokenConstraints, NewestFirstAndTheFirstBrokenDecides)
{
  naming.addConstraint(new LessThan<int>(1));    // broken, but never reached
  naming.addConstraint(new GreaterThan<int>(5)); // broken, checked first
  settings.set("bad_option", "soft");
  bool result;
  EXPECT_EQ("WARNING Broken Constraint: naming(3) must be greater than 5\n", check(naming, result).first);
}

// Here brisel is the value of mode; as an output_mode it only moves the warning to standard error.
TEST_F(BrokenConstraints, BriselModeIsAnErrorForEveryKind)
{
  naming.addConstraint(new LessThan<int>(2));
  settings.set("bad_option", "off");
  settings.set("mode", "brisel");
  bool result;
  EXPECT_EQ("\nBroken Constraint: naming(3) must be less than 2", check(naming, result).second);
}

struct Fails : public OptionProblemConstraint {
  bool check(Property*) override { return false; }
  // Starts with a blank because it is appended straight to the option's name.
  vstring msg() override { return " only useful with something"; }
};

TEST_F(BrokenConstraints, ProblemConstraintsOfSetOptionsOnly)
{
  int fakeProblem = 0;
  // Only a non-null address to pass along: Fails ignores it, and it must never be dereferenced.
  Property* prop = reinterpret_cast<Property*>(&fakeProblem);
  naming.addProblemConstraint(new Fails());
  testing::internal::CaptureStdout();
  EXPECT_TRUE(naming.checkProblemConstraints(prop)) << "not set";
  naming.isSet = true;
  EXPECT_FALSE(naming.checkProblemConstraints(prop));
  settings.set("bad_option", "off");
  EXPECT_FALSE(naming.checkProblemConstraints(prop));
  // Three calls, one line: the unset option is not tested, and under off the check fails silently.
  EXPECT_EQ("WARNING: naming only useful with something\n", testing::internal::GetCapturedStdout());

  settings.set("mode", "brisel");
  EXPECT_THROW(naming.checkProblemConstraints(prop), Lib::UserErrorException);
}

TEST_F(BrokenConstraints, OptionHasValueReadsTheProcessWideOptions)
{
  OptionHasValue saIsInstGen("sa", "inst_gen");
  OptionHasValue randOn("random_strategy", "on");
  // OptionHasValue does not need a property, hence the null.
  EXPECT_FALSE(saIsInstGen.check(nullptr));
  settings.set("saturation_algorithm", "inst_gen");
  EXPECT_TRUE(saIsInstGen.check(nullptr)) << "found by its short name";
  Options other;
  other.set("random_strategy", "on");
  EXPECT_FALSE(randOn.check(nullptr)) << "another options object plays no part";
}

} // namespace
