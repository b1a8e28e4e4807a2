// What each output mode lets the other layers print: ordinary text, SZS
// lines, the comment sign with the process id under several cores, and the
// benchmark-runner status line that only brisel mode writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <sstream>
#include <string>

#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Support/FreshSignature.hpp"

using Lib::env;

namespace {

class OutputConventionsTest : public TestSupport::FreshSignature {
protected:
  void SetUp() override
  {
    FreshSignature::SetUp();
    _problemName = env.options->problemName();
    _testId = env.options->testId();
  }
  void TearDown() override
  {
    env.setPriorityOutput(nullptr);
    env.options->setProblemName(_problemName);
    env.options->setTestId(_testId);
    FreshSignature::TearDown();
  }
  static std::string commentSign()
  {
    std::ostringstream out;
    Shell::addCommentSignForSZS(out) << "x";
    return out.str();
  }

private:
  vstring _problemName;
  vstring _testId;
};

TEST_F(OutputConventionsTest, EachOutputMode)
{
  // mode, ordinary text allowed, SZS lines, what the comment sign puts before "x"
  const struct {
    const char* mode;
    bool ordinary;
    bool szs;
    const char* comment;
  } cases[] = {
      {"smtcomp", false, false, "x"},
      {"brisel", false, false, "x"},
      {"szs", true, true, "% x"},
      {"zelmarn", true, false, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    setOption("output_mode", c.mode, "szs");
    EXPECT_EQ(c.ordinary, Shell::outputAllowed());
    EXPECT_EQ(c.szs, Shell::szsOutputMode());
    EXPECT_EQ(c.comment, commentSign());
  }
}

// No blank follows the process id: the text starts right after it.
TEST_F(OutputConventionsTest, CommentSignCarriesTheProcessIdUnderSeveralCores)
{
  setOption("cores", "4", "1");
  EXPECT_EQ("% (" + std::to_string(getpid()) + ")x", commentSign());
}

TEST_F(OutputConventionsTest, StatusLineOnlyInBriselMode)
{
  env.options->setProblemName("prob");
  env.options->setTestId("t7");
  std::ostringstream out;
  env.setPriorityOutput(&out);
  Shell::reportBriselStatus('m');
  EXPECT_EQ("", out.str());

  setOption("output_mode", "brisel", "szs");
  Shell::reportBriselStatus('m');
  Shell::reportBriselFail();
  EXPECT_TRUE(std::regex_match(out.str(), std::regex("m prob [0-9]+ t7\n! prob [0-9]+ t7\n"))) << out.str();
}

} // namespace
