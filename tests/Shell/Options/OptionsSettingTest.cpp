#include "Shell/Options/Options.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Support/TemporaryFolder.hpp"

using namespace Shell;

namespace {

// Bracketed output, where the warnings go, is caught.
// Makes an options object the process-wide one while it lives, so that
// nothing (the clock's handler included) sees a destroyed one. Only for
// what reads the process-wide settings (output mode, reporting), and never
// with a short time limit, which the clock would enforce on the test.
struct ProcessOptions {
  explicit ProcessOptions(Options& o) : saved(Lib::env.options) { Lib::env.options = &o; }
  ~ProcessOptions() { Lib::env.options = saved; }
  Options* saved;
};

class OptionsByName : public ::testing::Test {
protected:
  void SetUp() override { Lib::env.setPriorityOutput(&captured); }
  void TearDown() override { Lib::env.setPriorityOutput(nullptr); }
  std::string printed() const { return captured.str(); }
  std::string errorOf(const std::function<void()>& f)
  {
    try {
      f();
    } catch (Lib::UserErrorException& e) {
      return std::string(e.msg().c_str());
    }
    return "<no error>";
  }
  AbstractOptionValue* option(const char* longName) { return opts.lookup().findLong(longName); }

  Options opts;
  std::ostringstream captured;
};

TEST_F(OptionsByName, LongAndShortNames)
{
  opts.set("time_limit", "5", true);
  EXPECT_EQ(50, opts.timeLimit());
  opts.set("t", "7", false);
  EXPECT_EQ(70, opts.timeLimit());
  EXPECT_TRUE(option("time_limit")->isSet);
  opts.set(vstring("naming"), vstring("3"));
  EXPECT_EQ(3, opts.naming());
  // setting the default text makes the option set, still at its default
  opts.set("memory_limit", "3000", true);
  EXPECT_TRUE(option("memory_limit")->isSet);
  EXPECT_TRUE(option("memory_limit")->isDefault());
}

TEST_F(OptionsByName, NameNoOptionHas)
{
  const std::string hint = "\n\tYou can use -explain <option> to explain an option";
  EXPECT_EQ("tme_limit is not a valid option\n\tMaybe you meant time_limit" + hint,
            errorOf([&] { opts.set("tme_limit", "5", true); }));
  EXPECT_EQ("zzzzzzzzzzzzzzzzzzzz is not a valid option", errorOf([&] { opts.set("zzzzzzzzzzzzzzzzzzzz", "5", true); }));
  // an unregistered option is no option by name
  EXPECT_EQ(0u, std::string(errorOf([&] { opts.set("max_passive", "5", true); })).find("max_passive is not a valid option"));
  // the empty short name of a lone "-"
  EXPECT_EQ(" is not a valid short option (did you mean --?)", errorOf([&] { opts.set("", "5", false); }));

  // a long name after a single dash: the suggestions are long names, the
  // last found first
  Lib::Stack<vstring> similar = opts.getSimilarOptionNames("time_limit", false);
  ASSERT_GE(similar.size(), 1u);
  std::string expected = "time_limit is not a valid short option (did you mean --?)\n\tMaybe you meant ";
  if (similar.size() > 1) {
    expected += "one of:\n\t\t";
  }
  expected += similar.top().c_str();
  for (size_t i = similar.size() - 1; i-- > 0;) {
    expected += std::string("\n\t\t") + similar[i].c_str();
  }
  EXPECT_EQ(expected + hint, errorOf([&] { opts.set("time_limit", "5", false); }));
}

TEST_F(OptionsByName, MissingNamesAndBadValuesFollowIgnoreMissing)
{
  struct Case {
    const char* ignoreMissing;
    const char* name;
    const char* value;
    bool isLong;
    const char* error;   // null: none
    const char* warning; // what the bracket shows
  };
  const Case cases[] = {
      {"warn", "bogus", "1", true, nullptr, "% WARNING: bogus is not a valid option\n"},
      {"warn", "bogus", "1", false, nullptr, "% WARNING: bogus is not a valid short option (did you mean --?)\n"},
      {"on", "bogus", "1", true, nullptr, ""},
      {"off", "naming", "x", true, "x is an invalid value for naming\nSee help or use explain i.e. zelmarn -explain mode",
       ""},
      {"warn", "nm", "x", false, nullptr, "% WARNING: invalid value x for option nm\n"},
      {"on", "naming", "x", true, nullptr, ""},
  };
  for (const Case& c : cases) {
    Options fresh;
    captured.str("");
    fresh.set("ignore_missing", c.ignoreMissing, true);
    std::string error = errorOf([&] { fresh.set(c.name, c.value, c.isLong); });
    EXPECT_EQ(c.error ? c.error : "<no error>", error) << c.ignoreMissing << " " << c.name;
    EXPECT_EQ(c.warning, printed()) << c.ignoreMissing << " " << c.name;
    EXPECT_FALSE(fresh.lookup().findLong("naming")->isSet);
    EXPECT_EQ(8, fresh.naming());
  }
}

TEST_F(OptionsByName, WarningsOnlyWhereOutputIsAllowed)
{
  ProcessOptions current(opts);
  opts.set("ignore_missing", "warn", true);
  opts.set("output_mode", "smtcomp", true);
  opts.set("bogus", "1", true);
  opts.set("output_mode", "zelmarn", true);
  opts.set("bogus", "1", true);
  // no comment sign outside the szs mode
  EXPECT_EQ("WARNING: bogus is not a valid option\n", printed());
}

TEST_F(OptionsByName, RefusedValuesLeaveTheOptionAsItWas)
{
  opts.set("ignore_missing", "warn", true);
  opts.set("awr", "2:x", false);
  EXPECT_EQ("1:1", option("age_weight_ratio")->getStringOfActual());
  EXPECT_FALSE(option("age_weight_ratio")->isSet);
  opts.set("awr", "2:3", false);
  for (const char* refused : {"0:0", "0:x", "-1:0", "-4"}) {
    opts.set("awr", refused, false);
    EXPECT_EQ("2:3", option("age_weight_ratio")->getStringOfActual()) << refused;
  }
  // the time reader's own error is raised whatever ignore_missing says
  opts.set("ignore_missing", "on", true);
  EXPECT_EQ("wrong value for time limit: 10x", errorOf([&] { opts.set("t", "10x", false); }));
}

TEST_F(OptionsByName, OptionStrings)
{
  opts.readOptionsString("av=off:nm=3:include=a=b:", true);
  EXPECT_FALSE(opts.avatar());
  EXPECT_EQ(3, opts.naming());
  EXPECT_EQ("a=b", opts.include());
  EXPECT_TRUE(option("naming")->isSet);
  opts.readOptionsString("", true);

  struct Case {
    const char* text;
    const char* error;
  };
  const Case errors[] = {
      {"nm", "bad option specification 'nm'"},
      {"nm:3=x", "bad option specification 'nm:3=x'"},
      {"nm=4:sos", "bad option specification 'sos'"},
      {"nm=", "value  for option nm not known"},
      {"bogus=1", "option bogus not known"},
      {"max_passive=1", "option max_passive not known"},
  };
  for (const Case& c : errors) {
    EXPECT_EQ(c.error, errorOf([&] { opts.readOptionsString(c.text, true); })) << c.text;
  }
  EXPECT_EQ(4, opts.naming()) << "pairs before a bad one keep their values";

  opts.readOptionsString("ignore_missing=warn:bogus=1:nm=x:nm=6", true);
  EXPECT_EQ("% WARNING: option bogus not known.\n% WARNING: value x for option nm not known\n", printed());
  EXPECT_EQ(6, opts.naming());
  captured.str("");
  opts.readOptionsString("ignore_missing=on:bogus=1:nm=x:nm=7", true);
  EXPECT_EQ("", printed());
  EXPECT_EQ(7, opts.naming());
}

TEST_F(OptionsByName, ForcedAndForbiddenOptions)
{
  opts.set("naming", "3", true);
  opts.set("forced_options", "nm=5:nm=6", true);
  opts.setForcedOptionValues();
  EXPECT_EQ(6, opts.naming());
  EXPECT_TRUE(option("naming")->isSet);

  // values are compared as printed: a time in deciseconds with its "d"
  opts.readOptionsString("t=60:nm=5", false);
  EXPECT_EQ("option t uses forbidden value 600d", errorOf([&] { opts.readOptionsString("t=600d", false); }));
  EXPECT_EQ("option nm uses forbidden value 6", errorOf([&] { opts.readOptionsString("sos=all:nm=6", false); }));
  opts.set("ignore_missing", "on", true);
  EXPECT_EQ("option nm uses forbidden value 6", errorOf([&] { opts.readOptionsString("nm=6", false); }));
  opts.set("ignore_missing", "off", true);
  EXPECT_EQ("option bogus not known", errorOf([&] { opts.readOptionsString("bogus=6", false); }));

  opts.set("forbidden_options", "nm=6", true);
  EXPECT_EQ("option nm uses forbidden value 6", errorOf([&] { opts.checkGlobalOptionConstraints(false); }));
}

TEST_F(OptionsByName, SimilarNames)
{
  EXPECT_TRUE(opts.getSimilarOptionNames("", false).isEmpty());
  EXPECT_TRUE(opts.getSimilarOptionNames("", true).isEmpty());
  auto has = [](const Lib::Stack<vstring>& s, const char* n) { return s.find(vstring(n)); };
  // 9 bytes: up to three edits
  Lib::Stack<vstring> s = opts.getSimilarOptionNames("tme_limt", false);
  EXPECT_TRUE(has(s, "time_limit"));
  // 4 bytes: up to two edits; 3 bytes: one edit
  EXPECT_TRUE(has(opts.getSimilarOptionNames("mdoe", false), "mode"));
  EXPECT_FALSE(has(opts.getSimilarOptionNames("mdo", false), "mode"));
  EXPECT_TRUE(has(opts.getSimilarOptionNames("mod", false), "mode"));
  // case counts as an edit
  EXPECT_FALSE(has(opts.getSimilarOptionNames("MODE", false), "mode"));
  // short names: distance 0 or 1, options without one are no candidates
  Lib::Stack<vstring> shortOnes = opts.getSimilarOptionNames("tx", true);
  EXPECT_TRUE(has(shortOnes, "t"));
  for (const vstring& n : shortOnes) {
    EXPECT_FALSE(n.empty());
  }
}

// Include lookup, in a scratch directory that is the current directory.
class IncludeFiles : public OptionsByName {
protected:
  void SetUp() override
  {
    OptionsByName::SetUp();
    _dir = TestSupport::makeScratchFolder("zelmarn-include-");
    ASSERT_FALSE(_dir.empty());
    char cwd[4096];
    _oldCwd = getcwd(cwd, sizeof cwd);
    ASSERT_EQ(0, chdir(_dir.c_str()));
    mkdir("probs", 0700);
    touch("here.ax");
    touch("probs/beside.ax");
    const char* tptp = std::getenv("TPTP");
    _hadTptp = tptp != nullptr;
    if (tptp) {
      _oldTptp = tptp;
    }
  }
  void TearDown() override
  {
    if (_hadTptp) {
      setenv("TPTP", _oldTptp.c_str(), 1);
    } else {
      unsetenv("TPTP");
    }
    EXPECT_EQ(0, chdir(_oldCwd.c_str()));
    std::system(("rm -rf " + _dir).c_str());
    OptionsByName::TearDown();
  }
  static void touch(const char* path) { std::ofstream(path) << "x"; }

  std::string _dir, _oldCwd, _oldTptp;
  bool _hadTptp = false;
};

TEST_F(IncludeFiles, Rules)
{
  unsetenv("TPTP");
  EXPECT_EQ("/abs/x.ax", opts.includeFileName("/abs/x.ax"));
  EXPECT_EQ("./nowhere.ax", opts.includeFileName("nowhere.ax"));
  setenv("TPTP", "/tptp", 1);
  EXPECT_EQ("/tptp/nowhere.ax", opts.includeFileName("nowhere.ax"));

  opts.setInputFile("probs/p.p");
  EXPECT_EQ("probs/beside.ax", opts.includeFileName("beside.ax"));
  EXPECT_EQ("/tptp/nowhere.ax", opts.includeFileName("nowhere.ax"));

  opts.set("include", "/inc", true);
  EXPECT_EQ("/abs/x.ax", opts.includeFileName("/abs/x.ax"));
  EXPECT_EQ("here.ax", opts.includeFileName("here.ax")) << "the current directory comes before include";
  EXPECT_EQ("/inc/beside.ax", opts.includeFileName("beside.ax")) << "include is taken without a test";
}

// A problem named without a directory, or read from standard input, must
// not send the search to the root of the file system.
TEST_F(IncludeFiles, ProblemWithoutDirectoryDoesNotProbeTheRoot)
{
  std::string probe = "zelmarn-root-probe-" + std::to_string(getpid()) + ".ax";
  std::string atRoot = "/" + probe;
  std::ofstream f(atRoot);
  if (!f) {
    GTEST_SKIP() << "cannot write to /";
  }
  f << "x";
  f.close();
  setenv("TPTP", "/tptp", 1);
  const vstring viaTptp = ("/tptp/" + probe).c_str();
  EXPECT_EQ(viaTptp, opts.includeFileName(probe.c_str())) << "standard input";
  opts.setInputFile("p.p");
  EXPECT_EQ(viaTptp, opts.includeFileName(probe.c_str())) << "problem in the current directory";
  opts.setInputFile("/p.p");
  EXPECT_EQ(vstring(atRoot.c_str()), opts.includeFileName(probe.c_str())) << "a problem that does lie at the root";
  unlink(atRoot.c_str());
}

} // namespace

// A quotient that is not a finite number would overflow the flush period;
// the bound check alone lets inf pass and only warns about nan.
TEST_F(OptionsByName, FlushQuotientMustBeFinite)
{
  struct Case {
    const char* value;
    bool refused;
  } cases[] = {{"inf", true}, {"nan", true}, {"1.5", false}, {"1000", false}};
  for (const Case& c : cases) {
    std::string err = errorOf([&] {
      opts.set("avatar_flush_quotient", c.value, true);
      opts.checkGlobalOptionConstraints(false);
    });
    EXPECT_EQ(c.refused, err.find("avatar_flush_quotient") != std::string::npos) << c.value << ": " << err;
  }
}
