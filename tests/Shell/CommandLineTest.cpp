/*
 * Feeds argument vectors to CommandLine::interpret and checks the option values stored, the error
 * text or what the process prints. Calls that return go through errorOf, which turns a user error
 * into a string, so one table can hold accepted and refused inputs side by side. Several tests
 * depend on the order of the arguments, since an argument takes effect where it stands and a later
 * value replaces an earlier one. Requests that end the process run in a child, so that the test
 * program outlives them.
 */
#include "Shell/CommandLine.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ChildProcess.hpp"

using namespace Shell;

namespace {

// An argument vector that outlives the command line reading it.
class Args {
public:
  // Lays the arguments out as main receives them: program name first, null pointer last. For
  // {"-h", "on"} argc() is 3 while _pointers holds 4 entries.
  Args(std::vector<const char*> args)
  {
    _texts.push_back("zelmarn");
    for (const char* a : args) {
      _texts.push_back(a);
    }
    // The pointers are taken in a second pass, once _texts has stopped growing: a push_back that
    // reallocates moves the strings and would leave earlier pointers dangling.
    for (std::string& t : _texts) {
      _pointers.push_back(t.data());
    }
    // argc() counts _texts and so leaves this terminator out.
    _pointers.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(_texts.size()); }
  char** argv() { return _pointers.data(); }

private:
  // Owns writable copies of the characters, since argv() hands out char* while the arguments come
  // in as const char*.
  std::vector<std::string> _texts;
  std::vector<char*> _pointers;
};

// Returns the message of the user error, or "<no error>" when interpret returns normally. Other
// exceptions are not caught and fail the test. The caller owns o and can look at its values
// afterwards.
std::string errorOf(Options& o, std::vector<const char*> list)
{
  Args args(std::move(list));
  try {
    CommandLine(args.argc(), args.argv()).interpret(o);
  } catch (Lib::UserErrorException& e) {
    return e.msg().c_str();
  }
  return "<no error>";
}

TEST(CommandLine, ReadsArgumentsInOrder)
{
  Options o;
  // a value that begins with "-" is still the value; the file may stand anywhere
  EXPECT_EQ("<no error>", errorOf(o, {"--selection", "-10", "dir/PUZ001+1.p", "-nm", "3", "--naming", "4"}));
  EXPECT_EQ(-10, o.selection());
  // -nm and --naming set the same option, so the later 4 replaces the 3.
  EXPECT_EQ(4, o.naming());
  EXPECT_EQ("dir/PUZ001+1.p", o.inputFile());
  // The problem name is the file name without its directory and its ending.
  EXPECT_EQ("PUZ001+1", o.problemName());
  EXPECT_TRUE(o.lookup().findLong("input_file")->isSet);

  Options h;
  EXPECT_EQ("<no error>", errorOf(h, {"-h", "on"}));
  EXPECT_TRUE(h.help()) << "-h before a value is the short name of help";

  // Only the program name is passed here; a missing input file is no error at this stage.
  Options none;
  EXPECT_EQ("<no error>", errorOf(none, {}));
  EXPECT_EQ("", none.inputFile());
}

TEST(CommandLine, ItsOwnErrors)
{
  struct Case {
    std::vector<const char*> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--time_limit"}, "no value specified for option --time_limit"},
      {{"-t", "5", "-nm"}, "no value specified for option -nm"},
      {{"a.p", "b.p"}, "two input file names specified"},
      {{"-", "x"}, " is not a valid short option (did you mean --?)"},
      {{"-h", "maybe"}, "maybe is an invalid value for h\nSee help or use explain i.e. zelmarn -explain mode"},
      {{"-t", "10x"}, "wrong value for time limit: 10x"},
      {{"--decode", "xyz_1"}, "bad test id xyz_1"},
  };
  for (const Case& c : cases) {
    Options o;
    EXPECT_EQ(c.error, errorOf(o, c.args)) << c.error;
  }
  // A find result of 0 means that the message begins with this text, so whatever the message adds
  // after it stays free.
  Options o;
  // "=" does not split an argument
  EXPECT_EQ(0u, errorOf(o, {"--time_limit=5", "x"}).find("time_limit=5 is not a valid option"));
}

// The passive queue divides by the shape frequency at every selection, and
// takes its shares of age and weight selections from the ratio.
TEST(CommandLine, SelectionRatioValuesTheQueueCannotUse)
{
  const char* invalid = " is an invalid value for awr\nSee help or use explain i.e. zelmarn -explain mode";
  struct Case {
    std::vector<const char*> args;
    // A std::string, because some entries are joined with invalid at run time and a char pointer
    // into such a temporary would dangle.
    std::string error;
  };
  const Case cases[] = {
      {{"-awrsf", "0"}, "\nBroken Constraint: age_weight_ratio_shape_frequency(0) must be greater than 0"},
      {{"-awrsf", "1"}, "<no error>"},
      {{"-awr", "0:0"}, std::string("0:0") + invalid},
      {{"-awr", "-1:3"}, std::string("-1:3") + invalid},
      {{"-awr", "3:-1"}, std::string("3:-1") + invalid},
      {{"-awr", "-2"}, std::string("-2") + invalid},
      {{"-awr", "0:1"}, "<no error>"},
      {{"-awr", "1:0"}, "<no error>"},
      {{"-awr", "0"}, "<no error>"},
  };
  for (const Case& c : cases) {
    Options o;
    EXPECT_EQ(c.error, errorOf(o, c.args)) << c.args[0] << " " << c.args[1];
  }
}

TEST(CommandLine, IgnoreMissingGovernsWhatFollowsIt)
{
  Options before;
  EXPECT_EQ(0u, errorOf(before, {"--bogus", "1", "--ignore_missing", "on"}).find("bogus is not a valid option"));
  Options after;
  EXPECT_EQ("<no error>", errorOf(after, {"--ignore_missing", "on", "--bogus", "1"}));
}

TEST(CommandLine, DecodeAndForcedOptions)
{
  // The id sets its options at its own place in the list: its nm=3 is overwritten by the later 4,
  // while its algorithm stays because nothing after it sets one.
  Options decodedFirst;
  errorOf(decodedFirst, {"--decode", "dis+11_1_nm=3_60", "--naming", "4"});
  EXPECT_EQ(4, decodedFirst.naming());
  EXPECT_EQ(Options::SaturationAlgorithm::DISCOUNT, decodedFirst.saturationAlgorithm());
  Options decodedLast;
  errorOf(decodedLast, {"--naming", "4", "--decode", "dis+11_1_nm=3_60"});
  EXPECT_EQ(3, decodedLast.naming());

  // forced options come after the whole command line, except in the portfolio
  Options forced;
  errorOf(forced, {"--forced_options", "nm=5", "--naming", "3"});
  EXPECT_EQ(5, forced.naming());
  Options portfolio;
  errorOf(portfolio, {"--mode", "portfolio", "--forced_options", "nm=5", "--naming", "3"});
  EXPECT_EQ(3, portfolio.naming());

  Options forbidden;
  // The value 3 is legal for nm in the tests above; it is refused here only because the forbidden
  // list names it.
  EXPECT_EQ("option nm uses forbidden value 3", errorOf(forbidden, {"--forbidden_options", "nm=3", "-nm", "3"}));
}

TEST(CommandLine, EncodeWritesALineOfItsOwn)
{
  Options o;
  testing::internal::CaptureStdout();
  errorOf(o, {"--encode", "on", "-nm", "3"});
  std::string out = testing::internal::GetCapturedStdout();
  // The line has the shape of the ids --decode reads: a prefix, then the options that were set,
  // then a last number. encode was itself set, so it is listed too.
  EXPECT_EQ(0u, out.find("lrs+10_1_"));
  EXPECT_NE(std::string::npos, out.find("encode=on"));
  EXPECT_NE(std::string::npos, out.find("nm=3"));
  EXPECT_TRUE(out.ends_with("_600\n")) << out;
}

const char* const USAGE_START = "=========== Usage ==========\nCall zelmarn using\n";

TEST(CommandLine, HelpAndVersionEndTheProcess)
{
  struct Case {
    std::vector<const char*> args;
    bool version;
  };
  const Case cases[] = {
      {{"--naming", "3", "--help", "--bogus"}, false}, // nothing after --help is read
      {{"-nm", "3", "-h"}, false},
      {{"--help"}, false},
      {{"--naming", "3", "--version", "--bogus"}, true},
  };
  for (const Case& c : cases) {
    Args args(c.args);
    TestSupport::ChildResult r = TestSupport::runInChild([&] {
      Options o;
      CommandLine(args.argc(), args.argv()).interpret(o);
      // Reached only if interpret returns; the word would then trail the output and break the full
      // match or the check of the ending below.
      std::cout << "returned";
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(0, r.status);
    if (c.version) {
      EXPECT_TRUE(std::regex_match(r.out, std::regex("Zelmarn [0-9.]+ \\(commit [^ ]+ on [^)]+\\)\n"))) << r.out;
    } else {
      EXPECT_EQ(0u, r.out.find(USAGE_START)) << r.out;
      EXPECT_TRUE(r.out.ends_with("=========== End ==========\n")) << r.out;
    }
  }

  // an error before the help request stops the program first
  Args bad({"--bogus", "1", "--help"});
  // Arguments are handled from left to right, so --bogus throws before --help is seen and no usage
  // text reaches the output.
  TestSupport::ChildResult r = TestSupport::runInChild([&] {
    Options o;
    try {
      CommandLine(bad.argc(), bad.argv()).interpret(o);
    } catch (Lib::UserErrorException&) {
      std::cout << "error";
    }
  });
  EXPECT_EQ("error", r.out);
}

} // namespace
