/*
 * Checks how portfolio schedules are built, varied, timed and walked through, without starting a
 * prover process for a slice. A schedule is a list of text entries that end in "_" and a time in
 * deciseconds; the tests build short ones, hand them to the functions under test and compare the
 * resulting texts in order. Problem features and a category choose a leaf, the leaf chooses a
 * quick and a fallback schedule, and extra schedules are derived from those with longer times or
 * added options. The passes are driven through callbacks, so that running a schedule, deriving the
 * next one and reading the clock are all under the test's control. The last suite joins the
 * stages: it builds the schedules of all 41 leaves with their variants and decodes the distinct
 * entries, split into shards.
 */
#include "Portfolio/PortfolioMode.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "Portfolio/Schedules.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Support/EntryDecoding.hpp"
#include "Support/NoTimeLimit.hpp"

using namespace CASC;
using Lib::vstring;
using Shell::Options;
using Shell::Property;

namespace {

constexpr uint64_t INT_SORT = 0x80000;
// This is bit 40, so a feature mask must stay 64 bits wide on its whole way; cut to 32 bits it
// would read as 0 and the term algebra variants would vanish.
constexpr uint64_t TERM_ALGEBRA = 0x10000000000ULL;

// Copies by iteration order, so a comparison with a vector checks the order and number of entries
// as well as their texts.
std::vector<std::string> textsOf(const Schedule& s)
{
  std::vector<std::string> out;
  for (const vstring& e : s) {
    out.push_back(e.c_str());
  }
  return out;
}

Schedule scheduleOf(std::initializer_list<const char*> entries)
{
  Schedule s;
  for (const char* e : entries) {
    s.push(e);
  }
  return s;
}

// The expected value is the whole part of time times slowness, plus 1, and 1 more if that sum is
// below 10. Time 8 gives 9 and so 10, while 9 gives 10 at once; 5 at 1.3 is 6.5, which gives 7 and
// so 8. The 3000 row pins the float arithmetic: 1.3f lies just under 1.3, the product stays just
// under 3900, and the result is 3900 where exact arithmetic would give 3901.
TEST(PortfolioSliceTime, ScalesInSinglePrecision)
{
  struct Case {
    const char* time;
    unsigned plain, slow;
  } cases[] = {
      {"0", 2, 2},       {"1", 3, 3},       {"5", 7, 8},       {"7", 9, 10},      {"8", 10, 11},
      {"9", 10, 12},     {"10", 11, 14},    {"30", 31, 40},    {"100", 101, 131}, {"300", 301, 391},
      {"600", 601, 781}, {"3000", 3001, 3900},
  };
  PortfolioMode mode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    vstring entry = vstring("dis+11_1_av=off:sp=reverse_arity_") + c.time;
    mode.slowness = 1.0f;
    EXPECT_EQ(c.plain, mode.getSliceTime(entry));
    mode.slowness = 1.3f;
    EXPECT_EQ(c.slow, mode.getSliceTime(entry));
  }
}

TEST(PortfolioPriorities, StaticOnesCountUpAndResumedWorkersGoFirst)
{
  PortfolioProcessPriorityPolicy policy;
  // The counter may already have moved in this process, so the checks are relative to the first
  // value read.
  float first = policy.staticPriority("a_1");
  EXPECT_EQ(first + 1, policy.staticPriority("b_1"));
  // A fresh policy object goes on with the same count, and the entry "a_1" gets a new number the
  // second time: the priority depends on the order of calls, not on the object or the text.
  EXPECT_EQ(first + 2, PortfolioProcessPriorityPolicy().staticPriority("a_1"));
  // A lower value means an earlier turn, so a resumed worker goes ahead of every static priority
  // handed out from here on.
  EXPECT_LT(policy.dynamicPriority(123), first);
}

TEST(PortfolioExtraSchedules, WorkedExample)
{
  Schedule extra;
  // With the flag set, the entry comes first with its time multiplied (1200 * 3 = 3600), followed
  // by one variant per extra option string, each with the original 1200. The extra options are
  // joined to the existing ones by ":" and placed before the time.
  PortfolioMode::getExtraSchedules(INT_SORT, Options::Schedule::CASC, scheduleOf({"fmb+10_1_av=off:fmbsr=1.6_1200"}),
                                   extra, true, 3);
  const std::string s = "fmb+10_1_av=off:fmbsr=1.6";
  EXPECT_EQ((std::vector<std::string>{s + "_3600", s + ":slsq=on_1200", s + ":thsq=on:thsqd=16_1200",
                                      s + ":thsq=on_1200", s + ":sos=theory:sstl=5_1200", s + ":gve=on_1200",
                                      s + ":bsd=on:fsd=on_1200", s + ":plsq=on_1200", s + ":avsq=on_1200",
                                      s + ":sp=frequency_1200"}),
            textsOf(extra));

  Schedule doubled;
  // With the flag off only the multiplied entry is produced, here 1200 * 2 = 2400; the sorts in
  // the features then make no difference.
  PortfolioMode::getExtraSchedules(INT_SORT, Options::Schedule::CASC, scheduleOf({"fmb+10_1_av=off:fmbsr=1.6_1200"}),
                                   doubled, false, 2);
  EXPECT_EQ((std::vector<std::string>{s + "_2400"}), textsOf(doubled));
}

// The counts add up from 5 basic strings, 4 more for arithmetic and 6 more for term algebras, so
// both together give 15. Two different bits each switch on the arithmetic group, and likewise for
// term algebras, but a group is added once.
TEST(PortfolioExtraSchedules, VariantCountsFollowTheSorts)
{
  struct Case {
    uint64_t features;
    Options::Schedule schedule;
    size_t count;
    const char* ninth; // the entry after the arithmetic ones, counted from the last added
  } cases[] = {
      {0, Options::Schedule::CASC, 5, "slsq=on"},
      {INT_SORT, Options::Schedule::CASC, 9, "slsq=on"},
      {0x200000, Options::Schedule::CASC, 9, "slsq=on"},
      {TERM_ALGEBRA, Options::Schedule::CASC, 11, "slsq=on"},
      {0x20000000000ULL, Options::Schedule::CASC, 11, "slsq=on"},
      {INT_SORT | TERM_ALGEBRA, Options::Schedule::CASC, 15, "slsq=on"},
      {INT_SORT, Options::Schedule::SMTCOMP_2018, 9, "slsq=on"},
      {INT_SORT, Options::Schedule::SMTCOMP, 9, "gtg=exists_all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Lib::Stack<vstring> strings = PortfolioMode::extraOptionStrings(c.features, c.schedule);
    ASSERT_EQ(c.count, strings.size());
    // Four basic strings lie at the bottom of the stack, then the four arithmetic ones if present,
    // so the string looked for sits at index 4 or 8. Term algebra strings come above it and do not
    // move it.
    size_t withoutArithmetic = (c.features & INT_SORT) || (c.features & 0x200000) ? 8 : 4;
    EXPECT_EQ(c.ninth, std::string(strings[withoutArithmetic].c_str()));

    Schedule extra;
    PortfolioMode::getExtraSchedules(c.features, c.schedule, scheduleOf({"dis+11_1_10", "lrs+1_2:1_nwc=2_20"}), extra,
                                     true, 3);
    // Each of the two entries yields a block of 1 + count: its multiplied form at the block's
    // start, then its variants from the top of the stack down. With a count of 5, the first block
    // is 0 to 5 and the second starts at 6.
    ASSERT_EQ(2 * (1 + c.count), extra.size());
    EXPECT_EQ("dis+11_1_30", std::string(extra[0].c_str()));
    // a strategy without settings gets the extra one as its option part
    EXPECT_EQ("dis+11_1_sp=frequency_10", std::string(extra[c.count].c_str()));
    EXPECT_EQ("lrs+1_2:1_nwc=2_60", std::string(extra[c.count + 1].c_str()));
    EXPECT_EQ("lrs+1_2:1_nwc=2:" + std::string(strings.top().c_str()) + "_20", std::string(extra[c.count + 2].c_str()));
  }
  Schedule none;
  PortfolioMode::getExtraSchedules(0, Options::Schedule::CASC, Schedule(), none, true, 3);
  EXPECT_TRUE(none.isEmpty());
}

// The rows cover the limits in turn: 4000000000 does not fit an int and becomes INT_MAX, 600 is
// cut to the cap of 500, and a time of 700 that already exceeds the cap is kept rather than
// shortened.
TEST(PortfolioExtraSchedules, MultipliedTimesSaturate)
{
  struct Case {
    const char* entry;
    int multiplier, cap;
    const char* result;
  } cases[] = {
      {"dis+11_1_2000000000", 2, INT_MAX, "dis+11_1_2147483647"},
      {"dis+11_1_300", 2, 500, "dis+11_1_500"},
      {"dis+11_1_700", 2, 500, "dis+11_1_700"},
      {"dis+11_1_300", 2, 10000, "dis+11_1_600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Schedule out;
    PortfolioMode::getExtraSchedules(0, Options::Schedule::CASC, scheduleOf({c.entry}), out, false, c.multiplier, c.cap);
    EXPECT_EQ((std::vector<std::string>{c.result}), textsOf(out));
  }
}

// Runs the passes over single-entry schedules named by their pass letters,
// failing every schedule, until `runs` schedules have run.
std::vector<std::string> passOrder(Options::Schedule schedule, size_t runs, int remainingMs = 100000)
{
  std::vector<std::string> ran;
  Lib::Stack<Schedule> pass = PortfolioMode::firstPass(scheduleOf({"M_10"}), scheduleOf({"F_10"}),
                                                       scheduleOf({"EM_10"}), scheduleOf({"EF_10"}), schedule);
  // The clock callback drops to 99 ms once enough schedules have run, which is below the 100 ms
  // that a further run needs; this ends a loop in which no schedule succeeds.
  bool result = PortfolioMode::runPasses(
      pass,
      [&](Schedule& s) {
        ran.push_back(s[0].c_str());
        return false;
      },
      [](const Schedule& s, Schedule& d, int cap) {
        // The cap comes from runPasses and is in deciseconds; it must be passed on, or the
        // doubling would not stop at the remaining time.
        PortfolioMode::getExtraSchedules(0, Options::Schedule::CASC, s, d, false, 2, cap);
      },
      [&] { return ran.size() >= runs ? 99 : remainingMs; });
  EXPECT_FALSE(result);
  return ran;
}

// Each new pass begins with the schedule that ended the one before, hence EF_10 followed by EF_20
// and M_20 by M_40. SMTCOMP swaps the two middle schedules of the first pass; SMTCOMP_2018 keeps
// the CASC order.
TEST(PortfolioPasses, AlternateTheirDirectionWithDoubledTimes)
{
  EXPECT_EQ((std::vector<std::string>{"M_10", "F_10", "EM_10", "EF_10", "EF_20", "EM_20", "F_20", "M_20", "M_40",
                                      "F_40", "EM_40", "EF_40", "EF_80"}),
            passOrder(Options::Schedule::CASC, 13));
  EXPECT_EQ((std::vector<std::string>{"M_10", "EM_10", "F_10", "EF_10", "EF_20", "F_20", "EM_20", "M_20", "M_40"}),
            passOrder(Options::Schedule::SMTCOMP, 9));
  EXPECT_EQ(passOrder(Options::Schedule::CASC, 9), passOrder(Options::Schedule::SMTCOMP_2018, 9));
}

TEST(PortfolioPasses, TimesStopAtTheRemainingTimeAndNeverWrap)
{
  // 100 s left: no time beyond 1000 ds, however many passes
  std::vector<std::string> ran = passOrder(Options::Schedule::CASC, 200);
  ASSERT_EQ(200u, ran.size());
  for (const std::string& e : ran) {
    int time = std::stoi(e.substr(e.rfind('_') + 1));
    EXPECT_GE(time, 10) << e;
    EXPECT_LE(time, 1000) << e;
  }
  EXPECT_EQ("1000", ran.back().substr(ran.back().rfind('_') + 1));
}

TEST(PortfolioPasses, StopAtOnceOnSuccessOrWithoutTime)
{
  int runs = 0;
  Lib::Stack<Schedule> pass;
  pass.push(scheduleOf({"a_1"}));
  pass.push(scheduleOf({"b_1"}));
  auto derive = [](const Schedule& s, Schedule& d, int cap) {
    PortfolioMode::getExtraSchedules(0, Options::Schedule::CASC, s, d, false, 2, cap);
  };
  // Both schedules fail in the first pass, so the third call falls in the second pass, and its
  // success must prevent the fourth.
  EXPECT_TRUE(PortfolioMode::runPasses(
      pass, [&](Schedule&) { return ++runs == 3; }, derive, [] { return 60000; }));
  EXPECT_EQ(3, runs);

  runs = 0;
  // The callback would report success, so a false result with a count of 0 shows that the time is
  // checked before the first run.
  EXPECT_FALSE(PortfolioMode::runPasses(
      pass, [&](Schedule&) { return ++runs, true; }, derive, [] { return 99; }));
  EXPECT_EQ(0, runs);

  // empty schedules only: nothing would ever run, even without a time limit
  Lib::Stack<Schedule> empty;
  empty.push(Schedule());
  EXPECT_FALSE(PortfolioMode::runPasses(
      empty, [&](Schedule&) { return false; }, derive, [] { return 60000; }));
}

// Rows on both sides of a limit fix which side it belongs to: 1000001 atoms give leaf 12 and
// 1000000 give leaf 13. Other rows fix the order of the questions: INT_SORT with 5000000 atoms
// ends in leaf 3, so the sort is asked about before the size. Category 9 matches none of the named
// ones and falls through to leaf 41.
TEST(Casc2019Leaves, BoundariesOfTheDecision)
{
  struct Case {
    uint64_t features;
    unsigned category, atoms, leaf;
  } cases[] = {
      {0x24080000, Property::FEQ, 10, 1},
      {0x24080001, Property::FEQ, 10, 2},
      {INT_SORT | 0x4000000, Property::NEQ, 10, 2},
      {INT_SORT, Property::FEQ, 5000000, 3},
      {0x100000, Property::UEQ, 10, 3},
      {0x1, Property::NEQ, 10, 4},
      {0x3, Property::NEQ, 10, 5},
      {0x2, Property::NEQ, 10, 6},
      {0, Property::HEQ, 10, 7},
      {0x1, Property::PEQ, 10, 8},
      {0x3, Property::PEQ, 10, 9},
      {0, Property::HNE, 10, 10},
      {0, Property::NNE, 10, 11},
      {0, Property::FEQ, 1000001, 12},
      {0, Property::FEQ, 1000000, 13},
      {0, Property::FEQ, 500000, 14},
      {0, Property::FEQ, 240000, 15},
      {0, Property::FEQ, 200000, 16},
      {0, Property::FEQ, 130000, 17},
      {0, Property::FEQ, 50000, 18},
      {0x2, Property::FEQ, 20000, 21},
      {0, Property::FEQ, 21, 19},
      {0, Property::FEQ, 22, 20},
      {0x20000, Property::FEQ, 10, 22},
      {0x20001, Property::FEQ, 150, 23},
      {0x20001, Property::FEQ, 151, 24},
      {0x20003, Property::FEQ, 10, 25},
      {0x2000f, Property::FEQ, 10, 26},
      {0x1, Property::FEQ, 10, 27},
      {0, Property::FNE, 1000, 28},
      {0, Property::FNE, 1001, 29},
      {0x8, Property::EPR, 100000, 30},
      {0, Property::EPR, 2000, 31},
      {0, Property::EPR, 1999, 32},
      {0x1000, Property::UEQ, 10, 33},
      {0x2, Property::UEQ, 14, 34},
      {0x2, Property::UEQ, 15, 35},
      {0x2, Property::UEQ, 17, 35},
      {0x2, Property::UEQ, 18, 36},
      {0, Property::UEQ, 13, 37},
      {0, Property::UEQ, 10, 38},
      {0, Property::UEQ, 11, 39},
      {0, Property::UEQ, 12, 39},
      {0x1002, Property::UEQ, 10, 40},
      {0, 9, 10, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("features " + std::to_string(c.features) + ", category " + std::to_string(c.category) + ", atoms " +
                 std::to_string(c.atoms));
    EXPECT_EQ(c.leaf, Schedules::casc2019Leaf(c.features, c.category, c.atoms));
  }
}

TEST(Casc2019Schedule, FallbackEndsAndSchedulesOnlyGrow)
{
  const std::string last = "dis+11_1_3600";
  struct Case {
    const char* name;
    uint64_t features;
    unsigned category;
    bool finalEntry;
  } cases[] = {
      {"NEQ", 0, Property::NEQ, true},     {"FEQ", 0, Property::FEQ, true}, {"UEQ", 0, Property::UEQ, true},
      {"FNE", 0, Property::FNE, true},     {"EPR", 0, Property::EPR, false}, {"numeric", INT_SORT, Property::FEQ, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists start out filled, so that the checks on index 0 show that entries are appended and
    // earlier ones stay in front.
    Schedule quick = scheduleOf({"kept_1"});
    Schedule fallback = scheduleOf({"kept_2"});
    Schedules::getCasc2019Schedule(c.features, c.category, 10, quick, fallback);
    EXPECT_EQ("kept_1", std::string(quick[0].c_str()));
    EXPECT_EQ("kept_2", std::string(fallback[0].c_str()));
    EXPECT_GT(quick.size(), 1u);
    std::vector<std::string> fb = textsOf(fallback);
    // The two checks belong together: where the closing entry is expected it must be the last one,
    // and elsewhere it must not occur at any position.
    EXPECT_EQ(c.finalEntry, std::find(fb.begin(), fb.end(), last) != fb.end());
    EXPECT_EQ(c.finalEntry, fb.back() == last);
  }
  Schedule quick;
  Schedule fallback;
  // An unknown category gets no quick entries, yet the fallback still holds the closing entry and
  // is not empty.
  Schedules::getCasc2019Schedule(0, 9, 10, quick, fallback);
  EXPECT_TRUE(quick.isEmpty());
  EXPECT_EQ((std::vector<std::string>{last}), textsOf(fallback));
}

// One problem per leaf, as the leaf table above reaches it.
struct LeafProblem {
  uint64_t features;
  unsigned category, atoms;
};

class Casc2019ScheduleEntries : public testing::TestWithParam<unsigned> {};

TEST_P(Casc2019ScheduleEntries, EveryEntryAndVariantDecodesAndPassesTheChecks)
{
  // the whole list, its building and its decoding, outlasts the default limit
  TestSupport::NoTimeLimit noLimit;
  // Categories are plain numbers here: 5 stands where the leaf table has FEQ, and 8 where it has
  // UEQ.
  const LeafProblem problems[] = {
      {0x24080000, 5, 10}, {0x24080001, 5, 10}, {INT_SORT, 5, 10}, {0x1, 0, 10},   {0x3, 0, 10},
      {0x2, 0, 10},        {0, 1, 10},          {0x1, 2, 10},      {0x3, 2, 10},   {0, 3, 10},
      {0, 4, 10},          {0, 5, 1000001},     {0, 5, 1000000},   {0, 5, 500000}, {0, 5, 240000},
      {0, 5, 200000},      {0, 5, 130000},      {0, 5, 50000},     {0, 5, 21},     {0, 5, 22},
      {0x2, 5, 10},        {0x20000, 5, 10},    {0x20001, 5, 150}, {0x20001, 5, 151}, {0x20003, 5, 10},
      {0x2000f, 5, 10},    {0x1, 5, 10},        {0, 6, 1000},      {0, 6, 1001},   {0x8, 7, 10},
      {0, 7, 2000},        {0, 7, 1999},        {0x1000, 8, 10},   {0x2, 8, 14},   {0x2, 8, 15},
      {0x2, 8, 18},        {0, 8, 13},          {0, 8, 10},        {0, 8, 11},     {0x1002, 8, 10},
      {0, 9, 10},
  };
  std::vector<unsigned> leaves;
  Schedule all;
  for (const LeafProblem& p : problems) {
    leaves.push_back(Schedules::casc2019Leaf(p.features, p.category, p.atoms));
    Schedule quick;
    Schedule fallback;
    Schedules::getCasc2019Schedule(p.features, p.category, p.atoms, quick, fallback);
    // the variants of every sort and of both extra lists
    for (const Schedule* s : {&quick, &fallback}) {
      // Successive calls add to the same list. This one brings all 15 CASC variants; the next is
      // needed for the strings that only the SMTCOMP list has.
      PortfolioMode::getExtraSchedules(INT_SORT | TERM_ALGEBRA, Options::Schedule::CASC, *s, all, true, 3);
      PortfolioMode::getExtraSchedules(INT_SORT, Options::Schedule::SMTCOMP, *s, all, true, 3);
    }
  }
  // Guards the problem list itself: if the decision changes and a leaf is no longer reached, its
  // schedules would otherwise drop out of the test unnoticed.
  for (unsigned leaf = 1; leaf <= 41; leaf++) {
    EXPECT_NE(leaves.end(), std::find(leaves.begin(), leaves.end(), leaf)) << "no problem reaches leaf " << leaf;
  }

  // a fallback group follows many leaves: each distinct entry once
  std::set<std::string> distinct;
  for (const vstring& entry : all) {
    distinct.insert(entry.c_str());
  }
  // The index counts pairs of mode and entry and advances for skipped ones too. As the set is
  // sorted, every shard numbers the pairs alike, which the split between them relies on.
  size_t index = 0;
  for (Options::Mode mode : {Options::Mode::CASC, Options::Mode::PORTFOLIO}) {
    for (const std::string& entry : distinct) {
      if (!TestSupport::inEntryShard(index++, GetParam())) {
        continue;
      }
      TestSupport::expectEntryDecodes(entry, [mode](Options& options) {
        options.setMode(mode);
        if (mode == Options::Mode::CASC) {
          options.setSchedule(Options::Schedule::CASC);
          options.set("output_axiom_names", "on");
          options.setOutputMode(Options::Output::SZS);
          options.setProof(Options::Proof::TPTP);
          options.setMemoryLimit(Options::memoryLimitBound(Lib::System::getSystemMemory()));
        }
      });
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, Casc2019ScheduleEntries, testing::Range(0u, TestSupport::entryShards));

} // namespace
