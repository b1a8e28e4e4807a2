#include "Portfolio/Schedules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Parsing/SMTLIB2.hpp"
#include "Portfolio/PortfolioMode.hpp"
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
constexpr uint64_t TERM_ALGEBRA = 0x10000000000ULL;

std::vector<std::string> textsOf(const Schedule& s)
{
  std::vector<std::string> out;
  for (const vstring& e : s) {
    out.push_back(e.c_str());
  }
  return out;
}

struct Pair {
  std::vector<std::string> main, fallback;
};

Pair satSchedule(unsigned category, unsigned atoms)
{
  Schedule main;
  Schedule fallback;
  Schedules::getCascSat2019Schedule(category, atoms, main, fallback);
  return {textsOf(main), textsOf(fallback)};
}

Pair smtSchedule(unsigned logic)
{
  Schedule main;
  Schedule fallback;
  Schedules::getSmtcomp2018Schedule(logic, main, fallback);
  return {textsOf(main), textsOf(fallback)};
}

unsigned logicNamed(const char* name) { return Parse::SMTLIB2::getLogicFromString(name); }

bool refused(unsigned logic)
{
  std::string name = logic < Parse::SMT_UNDEFINED ? Parse::SMTLIB2::s_smtlibLogicNameStrings[logic] : "";
  return logic >= Parse::SMT_UNDEFINED || name.rfind("QF_", 0) == 0 || name == "BV" || name == "UFBV";
}

std::vector<std::string> ltb(void (*list)(Schedule&))
{
  Schedule s;
  list(s);
  return textsOf(s);
}

// ---------------------------------------------------------------- satisfiability

TEST(CascSat2019Leaves, BoundariesOfTheDecision)
{
  struct Case {
    unsigned category, atoms, leaf;
  } cases[] = {
      {Property::NEQ, 10, 1},    {Property::HEQ, 10, 1},       {Property::UEQ, 10, 1},
      {Property::PEQ, 10, 2},    {Property::HNE, 10, 3},       {Property::NNE, 10, 3},
      {Property::FEQ, 10, 4},    {Property::FNE, 5000000, 5},  {Property::EPR, 0, 6},
      {Property::EPR, 10000, 6}, {Property::EPR, 10001, 7},    {Property::EPR, 4000000000u, 7},
      {9, 10, 8},                {0xffffffffu, 10, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("category " + std::to_string(c.category) + ", atoms " + std::to_string(c.atoms));
    EXPECT_EQ(c.leaf, Schedules::cascSat2019Leaf(c.category, c.atoms));
  }
}

TEST(CascSat2019Schedule, SharedLeavesAndOneFallback)
{
  Pair neq = satSchedule(Property::NEQ, 10);
  EXPECT_FALSE(neq.main.empty());
  EXPECT_EQ(neq.main, satSchedule(Property::HEQ, 500).main);
  EXPECT_EQ(neq.main, satSchedule(Property::UEQ, 7).main);
  EXPECT_EQ(satSchedule(Property::HNE, 10).main, satSchedule(Property::NNE, 99999).main);
  EXPECT_NE(satSchedule(Property::EPR, 10000).main, satSchedule(Property::EPR, 10001).main);
  EXPECT_NE(neq.main, satSchedule(Property::PEQ, 10).main);

  // the fallback is the same for every problem, outside categories included
  ASSERT_FALSE(neq.fallback.empty());
  EXPECT_EQ("fmb+10_1_av=off:bce=on:fmbes=contour:fmbsr=1.4:fde=unused:updr=off_900", neq.fallback.back());
  for (unsigned category = 0; category <= 10; category++) {
    SCOPED_TRACE(category);
    Pair p = satSchedule(category, 20000);
    EXPECT_EQ(neq.fallback, p.fallback);
    EXPECT_EQ(category > 8, p.main.empty());
  }
}

TEST(CascSat2019Schedule, EntriesAlreadyThereStayInFrontAndASecondCallPushesAgain)
{
  Schedule main;
  Schedule fallback;
  main.push("kept_1");
  fallback.push("kept_2");
  Schedules::getCascSat2019Schedule(Property::EPR, 10, main, fallback);
  Schedules::getCascSat2019Schedule(Property::EPR, 10, main, fallback);
  Pair once = satSchedule(Property::EPR, 10);
  std::vector<std::string> wantMain = {"kept_1"};
  std::vector<std::string> wantFallback = {"kept_2"};
  for (int i = 0; i < 2; i++) {
    wantMain.insert(wantMain.end(), once.main.begin(), once.main.end());
    wantFallback.insert(wantFallback.end(), once.fallback.begin(), once.fallback.end());
  }
  EXPECT_EQ(wantMain, textsOf(main));
  EXPECT_EQ(wantFallback, textsOf(fallback));

  // one outside the categories still gets the whole fallback, main untouched
  Schedule outsideMain;
  Schedule outsideFallback;
  outsideMain.push("kept_1");
  Schedules::getCascSat2019Schedule(9, 10, outsideMain, outsideFallback);
  EXPECT_EQ(std::vector<std::string>{"kept_1"}, textsOf(outsideMain));
  EXPECT_EQ(once.fallback, textsOf(outsideFallback));
}

// ---------------------------------------------------------------- SMT-COMP

TEST(Smtcomp2018Schedule, RefusalsPushNothing)
{
  const std::string bitVectors = "Sorry, we don't deal with bit-vectors!";
  const std::string quantifierFree = "Kein Kinderspiel, Bruder, use Z3 for quantifier-free problems!";
  const std::string noLogic = "This version cannot be used with this logic!";
  struct Case {
    unsigned logic;
    const std::string& message;
  } cases[] = {
      {logicNamed("BV"), bitVectors},         {logicNamed("UFBV"), bitVectors},
      {logicNamed("QF_UF"), quantifierFree},  {logicNamed("QF_ABV"), quantifierFree},
      {logicNamed("QF_UFNRA"), quantifierFree}, {Property::NO_LOGIC, noLogic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logic);
    Schedule main;
    Schedule fallback;
    main.push("kept_1");
    fallback.push("kept_2");
    std::string error = "<none>";
    try {
      Schedules::getSmtcomp2018Schedule(c.logic, main, fallback);
    } catch (Lib::UserErrorException& e) {
      error = e.msg().c_str();
    }
    EXPECT_EQ(c.message, error);
    EXPECT_EQ(std::vector<std::string>{"kept_1"}, textsOf(main));
    EXPECT_EQ(std::vector<std::string>{"kept_2"}, textsOf(fallback));
  }

  // every quantifier-free logic of the table is refused the same way
  unsigned quantifierFreeCount = 0;
  for (unsigned logic = 0; logic < Parse::SMT_UNDEFINED; logic++) {
    std::string name = Parse::SMTLIB2::s_smtlibLogicNameStrings[logic];
    if (name.rfind("QF_", 0) != 0) {
      continue;
    }
    quantifierFreeCount++;
    Schedule main;
    Schedule fallback;
    EXPECT_THROW(Schedules::getSmtcomp2018Schedule(logic, main, fallback), Lib::UserErrorException) << name;
  }
  EXPECT_EQ(23u, quantifierFreeCount);
}

TEST(Smtcomp2018Schedule, SharedRowsAllAndOneFallback)
{
  Pair all = smtSchedule(logicNamed("ALL"));
  EXPECT_TRUE(all.main.empty());
  ASSERT_FALSE(all.fallback.empty());

  const std::vector<std::vector<const char*>> shared = {
      {"AUFDTLIA", "AUFDTLIRA", "AUFDTNIRA"},
      {"AUFLIA", "AUFLIRA"},
      {"UFDTLIA", "UFDTLIRA", "UFDTNIA", "UFDTNIRA"},
  };
  for (const auto& row : shared) {
    for (const char* logic : row) {
      SCOPED_TRACE(logic);
      EXPECT_EQ(smtSchedule(logicNamed(row[0])).main, smtSchedule(logicNamed(logic)).main);
    }
  }
  EXPECT_FALSE(smtSchedule(logicNamed("UF")).main.empty());
  EXPECT_NE(smtSchedule(logicNamed("UF")).main, smtSchedule(logicNamed("UFDT")).main);

  unsigned accepted = 0;
  for (unsigned logic = 0; logic < Parse::SMT_UNDEFINED; logic++) {
    if (refused(logic)) {
      continue;
    }
    accepted++;
    SCOPED_TRACE(Parse::SMTLIB2::s_smtlibLogicNameStrings[logic]);
    EXPECT_EQ(all.fallback, smtSchedule(logic).fallback);
  }
  EXPECT_EQ(23u, accepted); // ALL and the 22 logic rows
}

TEST(Smtcomp2018Schedule, EntriesAlreadyThereStayInFrontAndASecondCallPushesAgain)
{
  unsigned uf = logicNamed("UF");
  Pair once = smtSchedule(uf);
  Schedule main;
  Schedule fallback;
  main.push("kept_1");
  fallback.push("kept_2");
  Schedules::getSmtcomp2018Schedule(uf, main, fallback);
  Schedules::getSmtcomp2018Schedule(uf, main, fallback);
  std::vector<std::string> wantMain = {"kept_1"};
  std::vector<std::string> wantFallback = {"kept_2"};
  for (int i = 0; i < 2; i++) {
    wantMain.insert(wantMain.end(), once.main.begin(), once.main.end());
    wantFallback.insert(wantFallback.end(), once.fallback.begin(), once.fallback.end());
  }
  EXPECT_EQ(wantMain, textsOf(main));
  EXPECT_EQ(wantFallback, textsOf(fallback));
}

// ---------------------------------------------------------------- large theories

TEST(Ltb2017Schedules, TheDefaultListInterleavesTheDivisionLists)
{
  std::vector<std::string> hh4 = ltb(Schedules::ltb2017Hh4);
  std::vector<std::string> isa = ltb(Schedules::ltb2017Isa);
  std::vector<std::string> hll = ltb(Schedules::ltb2017Hll);
  std::vector<std::string> mzr = ltb(Schedules::ltb2017Mzr);
  std::vector<std::string> def = ltb(Schedules::ltb2017Default);
  ASSERT_FALSE(hh4.empty() || isa.empty() || hll.empty() || mzr.empty());

  // the first twenty of Hll (all of it when shorter), then the first of
  // Isa, Hh4 and Mzr, then Hll's 21st where there is one
  size_t head = std::min<size_t>(20, hll.size());
  ASSERT_GE(def.size(), head + 3);
  EXPECT_EQ(std::vector<std::string>(hll.begin(), hll.begin() + head),
            std::vector<std::string>(def.begin(), def.begin() + head));
  EXPECT_EQ(isa[0], def[head]);
  EXPECT_EQ(hh4[0], def[head + 1]);
  EXPECT_EQ(mzr[0], def[head + 2]);
  if (hll.size() > 20) {
    EXPECT_EQ(hll[20], def[23]);
  }
  // the k-th round holds the k-th entries of the lists that have one
  size_t expected = head;
  for (size_t k = 0; k < 30; k++) {
    expected += (k < isa.size()) + (k < hh4.size()) + (k < mzr.size()) + (20 + k < hll.size());
  }
  EXPECT_EQ(expected, def.size());
}

TEST(Ltb2017Schedules, ListsAreDisjointWithoutRepeatsAndSixtyDeciseconds)
{
  struct List {
    const char* name;
    std::vector<std::string> entries;
  } lists[] = {
      {"Hh4", ltb(Schedules::ltb2017Hh4)}, {"Isa", ltb(Schedules::ltb2017Isa)}, {"Hll", ltb(Schedules::ltb2017Hll)},
      {"Mzr", ltb(Schedules::ltb2017Mzr)}, {"Default", ltb(Schedules::ltb2017Default)},
  };
  std::set<std::string> divisions;
  size_t divisionEntries = 0;
  for (const List& l : lists) {
    SCOPED_TRACE(l.name);
    std::set<std::string> strategies;
    for (const std::string& e : l.entries) {
      EXPECT_EQ("_60", e.substr(e.size() - 3)) << e;
      EXPECT_TRUE(strategies.insert(e.substr(0, e.rfind('_'))).second) << "twice: " << e;
    }
    if (std::string(l.name) != "Default") {
      divisionEntries += l.entries.size();
      divisions.insert(l.entries.begin(), l.entries.end());
    } else {
      for (const std::string& e : l.entries) {
        EXPECT_TRUE(divisions.count(e)) << "the default list holds an entry of its own: " << e;
      }
    }
  }
  EXPECT_EQ(divisionEntries, divisions.size()) << "the division lists share an entry";
  EXPECT_NE(lists[3].entries.end(), std::find(lists[3].entries.begin(), lists[3].entries.end(), "dis+11_5_60"));
}

TEST(Ltb2017Schedules, CountsAlgorithmMixAndOptionOrder)
{
  // the lists' options always stand in this order
  const std::vector<std::string> order = {
      "bd",  "bs",  "bsr", "br",   "ccuc", "cond", "ep",   "er",    "fsr", "fde", "gsp", "gs",
      "gsaa", "gsem", "gsssp", "igbrr", "igpr", "igrr", "igrp", "igrpq", "igs", "igwr", "lcm", "lwlo",
      "nm",  "nwc", "nicw", "stl", "sd",   "ss",   "st",   "sos",   "av",  "sac", "aac", "acc",
      "add", "aer", "afr", "afp",  "afq",  "amm",  "anc",  "sp",    "urr", "updr", "uhcvi"};
  struct List {
    void (*fill)(Schedule&);
    size_t count;
    std::map<std::string, size_t> mix;
  } lists[] = {
      {Schedules::ltb2017Hh4, 139, {{"dis", 51}, {"ins", 8}, {"lrs", 65}, {"ott", 15}}},
      {Schedules::ltb2017Isa, 81, {{"dis", 48}, {"ins", 4}, {"lrs", 23}, {"ott", 6}}},
      {Schedules::ltb2017Hll, 73, {{"dis", 25}, {"ins", 8}, {"lrs", 39}, {"ott", 1}}},
      {Schedules::ltb2017Mzr, 68, {{"dis", 26}, {"ins", 7}, {"lrs", 28}, {"ott", 7}}},
  };
  for (const List& l : lists) {
    std::vector<std::string> entries = ltb(l.fill);
    ASSERT_EQ(l.count, entries.size());
    std::map<std::string, size_t> mix;
    for (const std::string& e : entries) {
      mix[e.substr(0, 3)]++;
      size_t at = 0;
      std::string opts = e.substr(0, e.rfind('_'));
      if (std::count(opts.begin(), opts.end(), '_') < 2) {
        continue;
      }
      opts = opts.substr(opts.find('_', opts.find('_') + 1) + 1);
      for (size_t from = 0; from <= opts.size();) {
        size_t to = std::min(opts.find(':', from), opts.size());
        std::string name = opts.substr(from, opts.find('=', from) - from);
        auto it = std::find(order.begin() + static_cast<long>(at), order.end(), name);
        EXPECT_NE(order.end(), it) << "out of order or unknown: " << name << " in " << e;
        at = static_cast<size_t>(it - order.begin());
        from = to + 1;
      }
    }
    EXPECT_EQ(l.mix, mix) << entries[0];
  }
  EXPECT_EQ("dis+11_5_60", ltb(Schedules::ltb2017Mzr)[62]);
  EXPECT_EQ(140u, ltb(Schedules::ltb2017Default).size());
}

TEST(Ltb2017Schedules, AppendToWhatTheListHolds)
{
  std::vector<std::string> isa = ltb(Schedules::ltb2017Isa);
  Schedule s;
  s.push("kept_1");
  Schedules::ltb2017Isa(s);
  Schedules::ltb2017Isa(s);
  std::vector<std::string> want = {"kept_1"};
  want.insert(want.end(), isa.begin(), isa.end());
  want.insert(want.end(), isa.begin(), isa.end());
  EXPECT_EQ(want, textsOf(s));
}

// ---------------------------------------------------------------- every entry decodes

// The options of a slice under mode's presets.
void presetOptions(Options& options, Options::Mode mode)
{
  options.setMode(mode);
  unsigned memory = Options::memoryLimitBound(Lib::System::getSystemMemory());
  switch (mode) {
  case Options::Mode::CASC_SAT:
    options.setSchedule(Options::Schedule::CASC_SAT);
    options.set("output_axiom_names", "on");
    options.setOutputMode(Options::Output::SZS);
    options.setProof(Options::Proof::TPTP);
    options.setMemoryLimit(memory < 128000 ? memory : 128000);
    break;
  case Options::Mode::SMTCOMP:
    options.setInputSyntax(Options::InputSyntax::SMTLIB2);
    options.setOutputMode(Options::Output::SMTCOMP);
    options.setSchedule(Options::Schedule::SMTCOMP);
    options.setProof(Options::Proof::OFF);
    options.setCores(0);
    options.setMemoryLimit(memory < 128000 ? memory : 128000);
    options.setStatistics(Options::Statistics::NONE);
    options.setTimeLimitInDeciseconds(1000000);
    break;
  default:
    break;
  }
}

void expectEveryEntryDecodes(const Schedule& entries, Options::Mode mode, unsigned shard)
{
  // the fallback entries recur for every leaf: each distinct entry once
  std::set<std::string> distinct;
  for (const vstring& entry : entries) {
    distinct.insert(entry.c_str());
  }
  size_t index = 0;
  for (const std::string& entry : distinct) {
    if (!TestSupport::inEntryShard(index++, shard)) {
      continue;
    }
    TestSupport::expectEntryDecodes(entry, [mode](Options& options) { presetOptions(options, mode); });
  }
}

// The schedules with their variants of every sort, as the passes add them.
void addWithVariants(const Schedule& s, Options::Schedule schedule, Schedule& all)
{
  PortfolioMode::getExtraSchedules(INT_SORT | TERM_ALGEBRA, schedule, s, all, true, 3);
}

class OtherScheduleEntries : public testing::TestWithParam<unsigned> {};

TEST_P(OtherScheduleEntries, EveryEntryAndVariantDecodesAndPassesTheChecks)
{
  // the whole list, its building and its decoding, outlasts the default limit
  TestSupport::NoTimeLimit noLimit;
  Schedule sat;
  for (unsigned category = 0; category <= 9; category++) {
    for (unsigned atoms : {10u, 10001u}) {
      Schedule main;
      Schedule fallback;
      Schedules::getCascSat2019Schedule(category, atoms, main, fallback);
      addWithVariants(main, Options::Schedule::CASC_SAT, sat);
      addWithVariants(fallback, Options::Schedule::CASC_SAT, sat);
    }
  }
  expectEveryEntryDecodes(sat, Options::Mode::CASC_SAT, GetParam());

  Schedule smt;
  for (unsigned logic = 0; logic < Parse::SMT_UNDEFINED; logic++) {
    if (refused(logic)) {
      continue;
    }
    Schedule main;
    Schedule fallback;
    Schedules::getSmtcomp2018Schedule(logic, main, fallback);
    addWithVariants(main, Options::Schedule::SMTCOMP, smt);
    addWithVariants(fallback, Options::Schedule::SMTCOMP, smt);
  }
  expectEveryEntryDecodes(smt, Options::Mode::SMTCOMP, GetParam());

  Schedule large;
  for (void (*list)(Schedule&) : {Schedules::ltb2017Hh4, Schedules::ltb2017Isa, Schedules::ltb2017Hll,
                                  Schedules::ltb2017Mzr, Schedules::ltb2017Default}) {
    Schedule s;
    list(s);
    addWithVariants(s, Options::Schedule::LTB_DEFAULT_2017, large);
  }
  expectEveryEntryDecodes(large, Options::Mode::PORTFOLIO, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shards, OtherScheduleEntries, testing::Range(0u, TestSupport::entryShards));

} // namespace
