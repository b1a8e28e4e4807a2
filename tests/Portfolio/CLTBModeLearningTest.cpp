#include "Portfolio/CLTBModeLearning.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Problem.hpp"
#include "Portfolio/CLTBProblemLearning.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/ProvingHelper.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/ProblemText.hpp"

using namespace CASC;
using Lib::vstring;

namespace {

// The maps serve the whole process: each test starts from nothing learned.
class LearnedSchedule : public ::testing::Test {
protected:
  void SetUp() override { forget(); }
  void TearDown() override { forget(); }
  static void forget()
  {
    CLTBModeLearning::ProbRecords::Iterator records(CLTBModeLearning::probRecords());
    while (records.hasNext()) {
      delete records.next();
    }
    CLTBModeLearning::StratWins::Iterator wins(CLTBModeLearning::stratWins());
    while (wins.hasNext()) {
      delete wins.next();
    }
    CLTBModeLearning::probRecords().reset();
    CLTBModeLearning::stratWins().reset();
  }

  static Schedule scheduleOf(const std::vector<std::string>& codes)
  {
    Schedule s;
    for (const std::string& c : codes) {
      s.push(c.c_str());
    }
    return s;
  }
  static std::vector<std::string> codesOf(const Schedule& s)
  {
    std::vector<std::string> out;
    for (const vstring& c : s) {
      out.push_back(c.c_str());
    }
    return out;
  }
  // The ranked lines that the scoring prints, without their prefix.
  static std::vector<std::string> score(Schedule& s)
  {
    testing::internal::CaptureStdout();
    CLTBModeLearning::computeScores(s);
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(out, line)) {
      lines.push_back(line.substr(line.find(") ") + 2));
    }
    return lines;
  }
  static void solved(const char* problem, std::initializer_list<const char*> codes)
  {
    for (const char* c : codes) {
      CLTBModeLearning::recordFeedback(c, problem, "0");
    }
  }
  static void failed(const char* problem, std::initializer_list<const char*> codes)
  {
    for (const char* c : codes) {
      CLTBModeLearning::recordFeedback(c, problem, "1");
    }
  }
};

TEST_F(LearnedSchedule, WithoutFeedbackTheOrderFollowsTheStackRemoval)
{
  Schedule s = scheduleOf({"a0", "a1", "a2", "a3", "a4"});
  EXPECT_EQ((std::vector<std::string>{"computing scores", "1:a0 (0)", "2:a3 (0)", "3:a2 (0)", "4:a1 (0)",
                                      "5:a4 (0)"}),
            score(s));
  EXPECT_EQ((std::vector<std::string>{"a0", "a3", "a2", "a1", "a4"}), codesOf(s));
  // records that no code solved change nothing
  failed("p", {"a0", "a1"});
  Schedule t = scheduleOf({"a0", "a1", "a2"});
  score(t);
  EXPECT_EQ((std::vector<std::string>{"a0", "a1", "a2"}), codesOf(t));
}

TEST_F(LearnedSchedule, AnUntriedCodeGetsTheRecordsWeight)
{
  solved("p", {"A", "B"});
  failed("p", {"C"});
  Schedule s = scheduleOf({"A", "B", "C", "D"});
  std::vector<std::string> lines = score(s);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ("1:D (1.5)", lines[1]);
  EXPECT_FLOAT_EQ(1.5f, CLTBModeLearning::probRecords().get("p")->weight);
}

TEST_F(LearnedSchedule, ATieGoesToTheCodeThatReachedTheScoreFirst)
{
  solved("p", {"A", "B"});
  Schedule s = scheduleOf({"A", "B"});
  // the codes are visited from the top: B reaches 1 first
  EXPECT_EQ((std::vector<std::string>{"computing scores", "1:B (1)", "2:A (0)"}), score(s));
}

TEST_F(LearnedSchedule, EachReportOfTheChosenCodeIsSubtracted)
{
  struct Case {
    int reportsOfA;
    const char* second;
  } cases[] = {{1, "2:B (2)"}, {2, "2:B (1)"}, {3, "2:B (0)"}, {4, "2:B (0)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reportsOfA);
    forget();
    for (int i = 0; i < c.reportsOfA; i++) {
      solved("p1", {"A"});
    }
    solved("p1", {"B"});
    for (const char* q : {"q1", "q2", "q3"}) {
      solved(q, {"A"});
      failed(q, {"B"});
    }
    for (const char* r : {"r1", "r2"}) {
      solved(r, {"B"});
      failed(r, {"A"});
    }
    Schedule s = scheduleOf({"A", "B"});
    // a negative score leaves the rank to the top element with 0
    EXPECT_EQ((std::vector<std::string>{"computing scores", "1:A (4)", c.second}), score(s));
  }
}

TEST_F(LearnedSchedule, ReportsFillBothMaps)
{
  struct Case {
    const char* result;
    bool proved;
  } cases[] = {{"0", true}, {"1", false}, {"7", false}, {"x", false}, {"", false}, {"-0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    forget();
    CLTBModeLearning::recordFeedback("code", "prob", c.result);
    ProbRecord* record = CLTBModeLearning::probRecords().get("prob");
    EXPECT_EQ(c.proved, record->succeeded.contains("code"));
    EXPECT_EQ(!c.proved, record->failed.contains("code"));
    EXPECT_EQ(c.proved, CLTBModeLearning::stratWins().find("code"));
  }
  forget();
  CLTBModeLearning::recordFeedback("code", "prob", "0");
  CLTBModeLearning::recordFeedback("code", "prob", "0");
  CLTBModeLearning::recordFeedback("code", "prob", "1");
  EXPECT_EQ(2u, CLTBModeLearning::stratWins().get("code")->size());
  ProbRecord* record = CLTBModeLearning::probRecords().get("prob");
  EXPECT_TRUE(record->succeeded.contains("code") && record->failed.contains("code"));
}

TEST_F(LearnedSchedule, TheReshuffleDrawsBySeed)
{
  std::vector<std::string> codes{"a", "b", "c", "d", "e"};
  // the draws the reshuffle makes under seed 7, replayed by hand
  std::srand(7);
  std::vector<std::string> left = codes;
  std::vector<std::string> drawn;
  while (!left.empty()) {
    size_t i = static_cast<size_t>(std::rand()) % left.size();
    drawn.push_back(left[i]);
    left[i] = left.back();
    left.pop_back();
  }
  std::vector<std::string> expected(drawn.rbegin(), drawn.rend());

  Schedule s = scheduleOf(codes);
  std::srand(7);
  CLTBModeLearning::reshuffle(s);
  EXPECT_EQ(expected, codesOf(s));
  // the one drawn last starts first
  EXPECT_EQ(drawn.back(), codesOf(s).front());
}

} // namespace

namespace {

TEST(LearnedTime, SliceBudgetsAreStretchedInDoublePrecision)
{
  struct Case {
    const char* code;
    int timeLeft;
    bool starts;
    unsigned budget;
  } cases[] = {
      // 6100 x 1.15 lies just below 7015
      {"dis+11_1_av=off_60", 100000, true, 7014},
      {"dis+11_1_av=off_60", 150, true, 150},
      {"dis+11_1_av=off_60", 100, true, 100},
      {"dis+11_1_av=off_60", 99, false, 0},
      {"dis+11_1_av=off_0", 100000, true, 229},
      {"dis+11_1_av=off_8", 100000, true, 1150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.timeLeft));
    unsigned budget = 0;
    EXPECT_EQ(c.starts, CLTBModeLearning::sliceBudget(c.code, c.timeLeft, budget));
    if (c.starts) {
      EXPECT_EQ(c.budget, budget);
    }
  }
  EXPECT_EQ(3449, CLTBModeLearning::scaledSimulatedTimeLimit(3000));
  EXPECT_EQ(0, CLTBModeLearning::scaledSimulatedTimeLimit(0));
}

TEST(LearnedTime, SurplusAndTrainingPasses)
{
  // a startup training of 12 s, then a problem that used 10 s of its 60 s
  int surplus = CLTBModeLearning::surplusAfterProblem(-12000, 60000, 10000);
  EXPECT_EQ(38000, surplus);
  EXPECT_TRUE(CLTBModeLearning::trainsOnSurplus(surplus));
  EXPECT_FALSE(CLTBModeLearning::trainsOnSurplus(5000));
  EXPECT_TRUE(CLTBModeLearning::trainsOnSurplus(5001));

  struct Case {
    int time;
    unsigned pool;
    unsigned trained;
  } cases[] = {
      // only an overall limit: a startup budget of 0 still trains once
      {0, 10, 1},
      // twice a 60 s problem limit, 5 s a problem
      {120000, 100, 24},
      {38000, 100, 7},
      {120000, 3, 3},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    unsigned left = c.pool;
    int remaining = 0;
    unsigned trained = CLTBModeLearning::trainingPass(
        c.time, [&] { return left > 0; },
        [&] {
          left--;
          return CLTBModeLearning::TRAINING_PROBLEM_MS;
        },
        remaining);
    EXPECT_EQ(c.trained, trained);
    EXPECT_EQ(c.time - static_cast<int>(trained) * 5000, remaining);
  }
}

// Time a problem saves is surplus once: the budgets after it are shares of
// the batch time less what is held for training, and a training pass never
// takes more than the batch has left.
TEST(LearnedTime, SurplusIsCountedOnceAndTrainingEndsWithTheBatch)
{
  struct Case {
    int batchLeft;
    unsigned left;
    int surplus;
    int problemLimit;
    int budget;
  } cases[] = {
      {40000, 4, 0, 0, 10000},
      // a debt is not held back from the problems
      {40000, 4, -5000, 0, 10000},
      {30000, 3, 4000, 0, 8666},
      // the last problem: what is held for training is not its own too
      {16000, 1, 4000, 0, 12000},
      {30000, 3, 4000, 7000, 7000},
      {1000, 2, 4000, 0, -1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.batchLeft) + " " + std::to_string(c.surplus));
    EXPECT_EQ(c.budget, CLTBModeLearning::problemBudget(c.batchLeft, c.left, c.surplus, c.problemLimit));
  }

  // 4 s carried to the last problem, with 16 s left: it gets 12 s and uses
  // 0.3 s, and the surplus is then the 15.7 s left, not 4 s more
  int budget = CLTBModeLearning::problemBudget(16000, 1, 4000, 0);
  int surplus = CLTBModeLearning::surplusAfterProblem(4000, budget, 300);
  EXPECT_EQ(16000 - 300, surplus);
  // a pass gets its budget, or what is left of the batch when that is less
  EXPECT_EQ(15700, CLTBModeLearning::trainingBudget(surplus, 16000 - 300));
  EXPECT_EQ(11700, CLTBModeLearning::trainingBudget(surplus, 11700));
  // twice a problem limit that an int cannot double
  EXPECT_EQ(3000, CLTBModeLearning::trainingBudget(2LL * 2147483000, 3000));
  EXPECT_EQ(-200, CLTBModeLearning::trainingBudget(0, -200));
}

} // namespace

namespace {

TEST(LearnedTable, HasTheFamiliesAndEveryEntryIsACleanStrategy)
{
  Schedule table;
  CLTBModeLearning::fillSchedule(table);
  ASSERT_EQ(120u, table.size());
  std::set<std::string> distinct;
  std::map<std::string, int> families;
  int axiomSelecting = 0;
  for (const vstring& v : table) {
    std::string code = v.c_str();
    SCOPED_TRACE(code);
    distinct.insert(code);
    std::string family = code.substr(0, 3);
    families[family]++;
    EXPECT_EQ("_60", code.substr(code.size() - 3));
    EXPECT_EQ(family == "lrs", code.find("stl=300") != std::string::npos);
    axiomSelecting += code.find("ss=axioms") != std::string::npos;
    // a code the build refuses would run as a slice that reports nothing
    Shell::Options options;
    EXPECT_NO_THROW({
      options.readFromEncodedOptions(v);
      options.setForcedOptionValues();
      options.checkGlobalOptionConstraints();
    });
    EXPECT_EQ(v, options.testId());
  }
  EXPECT_EQ(120u, distinct.size());
  EXPECT_EQ((std::map<std::string, int>{{"dis", 51}, {"ins", 8}, {"lrs", 51}, {"ott", 10}}), families);
  EXPECT_EQ(117, axiomSelecting);
  // the telling rows hold their places
  EXPECT_EQ(0u, std::string(table[0].c_str()).find("ins+11_3_"));
  EXPECT_EQ(0u, std::string(table[1].c_str()).find("lrs-4_5:4_bd=off:bs=unit_only"));
  EXPECT_EQ(0u, std::string(table[2].c_str()).find("dis+1002_1_ep=RST"));
  EXPECT_EQ(0u, std::string(table[119].c_str()).find("dis+1002_3_ep=RST:fde=unused"));
}

TEST_F(LearnedSchedule, ATrainingSliceSkipsACodeRecordedEitherWay)
{
  CLTBModeLearning::recordFeedback("a_60", "p.p", "0");
  CLTBModeLearning::recordFeedback("b_60", "p.p", "1");
  CLTBModeLearning::recordFeedback("c_60", "q.p", "x");
  struct Case {
    const char* problem;
    const char* code;
    bool tried;
  } cases[] = {
      {"p.p", "a_60", true},  {"p.p", "b_60", true},  {"p.p", "c_60", false},
      {"q.p", "c_60", true},  {"q.p", "a_60", false}, {"r.p", "a_60", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.problem) + " " + c.code);
    EXPECT_EQ(c.tried, CLTBProblemLearning::triedBefore(c.problem, c.code));
  }
}

} // namespace

namespace {

TEST(LearnedPool, AnExhaustedWalkRestartsWithTheBatchProblemsMostRecentFirst)
{
  Lib::Stack<vstring> pool;
  pool.push("t1");
  pool.push("t2");
  Lib::Stack<vstring> met;
  size_t next = 0;
  CLTBModeLearning::restartPoolWalk(pool, met, next);
  std::vector<std::string> walked;
  while (next > 0) {
    walked.push_back(pool[--next].c_str());
  }
  EXPECT_EQ((std::vector<std::string>{"t2", "t1"}), walked);

  met.push("b1");
  met.push("b2");
  CLTBModeLearning::restartPoolWalk(pool, met, next);
  EXPECT_TRUE(met.isEmpty());
  walked.clear();
  while (next > 0) {
    walked.push_back(pool[--next].c_str());
  }
  EXPECT_EQ((std::vector<std::string>{"b2", "b1", "t2", "t1"}), walked);
}

// Only a learning batch records: a proof search of any other mode, in a
// process of its own, leaves both maps empty at its end.
class LearningMapsElsewhere : public TestSupport::ProblemText {};

TEST_F(LearningMapsElsewhere, AProofSearchOfAnotherModeLeavesBothMapsEmpty)
{
  TestSupport::inFreshProcess([] {
    Shell::Options opt;
    Kernel::Problem prb(units("fof(a, axiom, ![X]: (h(X) => m(X))). fof(b, axiom, h(s)). fof(c, conjecture, m(s))."));
    Saturation::ProvingHelper::runZelmarn(prb, opt);
    EXPECT_EQ(Shell::Statistics::REFUTATION, Lib::env.statistics->terminationReason);
    EXPECT_EQ(0u, CLTBModeLearning::probRecords().size());
    EXPECT_EQ(0u, CLTBModeLearning::stratWins().size());
  });
}

} // namespace
