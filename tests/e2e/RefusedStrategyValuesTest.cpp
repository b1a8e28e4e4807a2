// Values that an option refuses, given in every way a strategy is given: in
// the fields of an encoded strategy (a ratio that selects nothing under each
// saturation loop, a selection that is none), in its option field, on the
// command line, in forced options and beside a random strategy. A run either
// ends with the user error and exit status 4 or answers rightly: Theorem on
// a theorem, CounterSatisfiable only on a problem that has a counter-model,
// both as E says. A value ignore_missing passes over leaves its option as it
// was, as the run's own encoding shows beside that of a run without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProgramRuns.hpp"
#include "Support/SzsStatus.hpp"

namespace refusedstrategyvaluestest {

using TestSupport::readFile;
using TestSupport::Szs;

const std::string examples = ZELMARN_SOURCE_DIR "/examples/";

// A theorem and a problem with a counter-model, each small enough that any
// strategy settles it at once.
const char* const problems[] = {"socrates.p", "converse.p"};

// The refused values, each with how the run must end: refused, or answered.
struct Given {
  std::string args;
  bool refused;
};

std::vector<Given> givenValues()
{
  std::vector<Given> given;
  // the ratio and selection fields are passed over, leaving the defaults
  for (const char* loop : {"lrs", "dis", "ott"}) {
    for (const char* field : {"+11_0:0", "+11_0:-1", "+11_-2:0", "+11_-4", "+11_0:x", "+5_1", "-1005_1",
                              "+99999999999_1"}) {
      given.push_back({std::string("--decode ") + loop + field + "_10", false});
    }
  }
  // the option field: one refused value of each kind of option
  const char* const refusedPairs[] = {"awr=-1",         "awr=x",  "s=12",  "s=1005", "nwc=0",     "nwc=-1",
                                      "nwc=nan",        "av=maybe", "sos=sometimes", "nm=x", "nm=99999999999",
                                      "awrsf=-1",       "afq=1.5x", "afq=nan", "igrr=0/0", "igs=7"};
  for (const char* pair : refusedPairs) {
    given.push_back({std::string("--decode lrs+11_1_") + pair + "_10", true});
    given.push_back({std::string("--ignore_missing on --decode dis+11_1_") + pair + "_10", false});
    given.push_back({std::string("--ignore_missing warn --decode ott+11_1_") + pair + "_10", false});
    given.push_back({std::string("--forced_options ") + pair, true});
    given.push_back({std::string("--ignore_missing on --forced_options ") + pair, false});
  }
  // a value that reads but breaks a hard constraint, and a time that does
  // not read, are refused whatever ignore_missing says
  for (const char* ignore : {"off", "on"}) {
    given.push_back({std::string("--ignore_missing ") + ignore + " --decode lrs+11_1_awrsf=0_10", true});
    given.push_back({std::string("--ignore_missing ") + ignore + " --decode lrs+11_1_stl=x_10", true});
    given.push_back({std::string("--ignore_missing ") + ignore + " --decode dis+11_1_x", true});
  }
  for (const char* loop : {"lrs", "discount", "otter"}) {
    given.push_back({std::string("-sa ") + loop + " -awr 0:0", true});
    given.push_back({std::string("--ignore_missing on -sa ") + loop + " -awr 0:0", false});
    given.push_back({std::string("--ignore_missing warn -sa ") + loop + " -awr 0:0", false});
  }
  // a random strategy may draw an incomplete selection, which gives up on
  // the counter-satisfiable problem: only a wrong answer fails there
  given.push_back({"--ignore_missing on -awr 0:0 --random_strategy on", false});
  given.push_back({"--ignore_missing on -awr -3:1 -s 5 --random_strategy on", false});
  return given;
}

// A run with ignored values beside one without them: the options each
// ends with must be the same.
struct Twin {
  const char* ignoring;
  const char* plain;
};

const Twin twins[] = {
    {"--ignore_missing on --decode lrs+11_0:0_s=12:nwc=0:av=maybe:nm=x:afq=nan:igrr=0/0:awr=-1_10",
     "--decode lrs+11_1_10"},
    {"--ignore_missing on --decode dis+1005_-1:0_awrsf=-1:sos=sometimes_10", "--decode dis+10_1_10"},
    {"--ignore_missing warn --decode ott+11_2:3_awr=-1:nwc=0_10", "--decode ott+11_2:3_10"},
    {"--ignore_missing on -sa discount -awr 2:3 -awr 0:0 -s 5", "-sa discount -awr 2:3"},
    {"--ignore_missing warn -sa otter -awr 0:0 -nwc 0 -s 1005", "-sa otter"},
};

struct ValueRun {
  std::string args;
  std::string problem;
  bool refused;
  int twin; // the index into twins of an encoding run, else -1
  bool plain;
};

int statusOf(const std::string& base) { return std::atoi(readFile(base + ".status").c_str()); }

// The line of an output that holds its encoded strategy.
std::string encodingOf(const std::string& out)
{
  std::smatch m;
  std::regex line("(^|\n)((dis|lrs|ott|fmb|ins)[+-][^\n]*)");
  return std::regex_search(out, m, line) ? m[2].str() : "";
}

TEST(RefusedStrategyValues, RefusedOrAnsweredRightlyAndIgnoredValuesLeaveTheOption)
{
  if (std::system("command -v eprover >/dev/null 2>&1") != 0) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  TestSupport::NoTimeLimit noLimit;
  std::vector<ValueRun> runs;
  for (const Given& g : givenValues()) {
    for (const char* p : problems) {
      runs.push_back({g.args, examples + p, g.refused, -1, false});
    }
  }
  for (int i = 0; i < static_cast<int>(std::size(twins)); i++) {
    runs.push_back({std::string(twins[i].ignoring) + " --encode on", examples + "socrates.p", false, i, false});
    runs.push_back({std::string(twins[i].plain) + " --encode on", examples + "socrates.p", false, i, true});
  }
  // E settles what each problem is, on the same kind of run
  for (const char* p : problems) {
    runs.push_back({"", examples + p, false, -1, false});
  }
  auto line = [](const ValueRun& r, const std::string& base) {
    if (r.args.empty()) {
      return "eprover --auto -s --cpu-limit=10 '" + r.problem + "' > '" + base + ".out' 2>&1; true";
    }
    return "timeout 30 '" ZELMARN_BINARY_DIR "/zelmarn' -p off -t 10 " + r.args + " '" + r.problem + "' > '" + base +
           ".out' 2>&1; echo $? > '" + base + ".status'";
  };
  std::vector<std::string> outputs(runs.size());
  std::vector<int> statuses(runs.size(), -1);
  auto check = [&](const ValueRun& r, const std::string& base) -> std::string {
    size_t i = static_cast<size_t>(&r - runs.data());
    outputs[i] = readFile(base + ".out");
    statuses[i] = r.args.empty() ? 0 : statusOf(base);
    return "";
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-refused-values-", line, check)) {
    ADD_FAILURE() << f;
  }

  Szs truth[2];
  for (int p = 0; p < 2; p++) {
    truth[p] = TestSupport::szsAnswerOf(outputs[runs.size() - 2 + p]);
  }
  ASSERT_EQ(Szs::Theorem, truth[0]) << "E on " << problems[0];
  ASSERT_EQ(Szs::CounterSatisfiable, truth[1]) << "E on " << problems[1];

  std::string twinEncodings[std::size(twins)][2];
  for (size_t i = 0; i + 2 < runs.size(); i++) {
    const ValueRun& r = runs[i];
    const std::string& out = outputs[i];
    std::string what = r.args + " on " + r.problem.substr(examples.size()) + ": ";
    if (r.refused) {
      EXPECT_EQ(4, statuses[i]) << what << out;
      EXPECT_NE(std::string::npos, out.find("User error: ")) << what << out;
      EXPECT_EQ(Szs::None, TestSupport::szsAnswerOf(out)) << what << out;
      continue;
    }
    Szs want = r.problem.find(problems[0]) != std::string::npos ? truth[0] : truth[1];
    Szs got = TestSupport::szsAnswerOf(out);
    if (r.args.find("--random_strategy") != std::string::npos && got != want) {
      EXPECT_FALSE(TestSupport::contradicts(want, got)) << what << out;
      EXPECT_NE(std::string::npos, out.find("incomplete strategy")) << what << out;
      continue;
    }
    EXPECT_EQ(0, statuses[i]) << what << out;
    EXPECT_EQ(TestSupport::szsName(want), std::string(TestSupport::szsName(got))) << what << out;
    if (r.twin >= 0) {
      twinEncodings[r.twin][r.plain ? 1 : 0] = encodingOf(out);
    }
  }
  for (size_t i = 0; i < std::size(twins); i++) {
    EXPECT_FALSE(twinEncodings[i][1].empty()) << twins[i].plain;
    EXPECT_EQ(twinEncodings[i][1], twinEncodings[i][0]) << twins[i].ignoring;
  }
}

} // namespace refusedstrategyvaluestest
