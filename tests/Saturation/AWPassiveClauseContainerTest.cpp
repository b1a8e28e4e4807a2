// The age/weight passive container: the selection ratio and its shapes, the
// queues' orders, the dry run with the limits it sets and the clauses those
// limits discard; and the plain age/weight container.
#include "Saturation/AWPassiveClauseContainer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/TestSaturationAlgorithm.hpp"
#include "Support/UnitFixture.hpp"

using Kernel::Clause;
using Kernel::Inference;
using Kernel::Literal;
using Kernel::UnitInputType;
using Saturation::AWClauseContainer;
using Saturation::AWPassiveClauseContainer;
using Saturation::ClauseContainer;
using TestSupport::TestSaturationAlgorithm;

namespace {

constexpr unsigned NONE = AWPassiveClauseContainer::LIMIT_NONE;

// The protected rules, opened for the tests.
class OpenAW : public AWPassiveClauseContainer {
public:
  using AWPassiveClauseContainer::AWPassiveClauseContainer;
  using AWPassiveClauseContainer::byWeight;
  using AWPassiveClauseContainer::setLimits;
};

// What a container's events said, in order: "+c", "-c", "*c".
struct EventLog {
  void watch(ClauseContainer& cc)
  {
    subs.push_back(cc.addedEvent.subscribe(this, &EventLog::added));
    subs.push_back(cc.removedEvent.subscribe(this, &EventLog::removed));
    subs.push_back(cc.selectedEvent.subscribe(this, &EventLog::selected));
  }
  void added(Clause* c) { log.push_back("+" + names.at(c)); }
  void removed(Clause* c) { log.push_back("-" + names.at(c)); }
  void selected(Clause* c) { log.push_back("*" + names.at(c)); }

  std::map<Clause*, std::string> names;
  std::vector<std::string> log;
  std::vector<Lib::SubscriptionData> subs;
};

class AWPassiveTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    _savedStats = *Lib::env.statistics;
  }
  void TearDown() override
  {
    *Lib::env.statistics = _savedStats;
    UnitFixture::TearDown();
  }

  // Options with these long-named values on top of the defaults.
  Shell::Options& options(std::initializer_list<std::pair<const char*, const char*>> values)
  {
    _options.emplace_back(std::make_unique<Shell::Options>());
    for (auto [name, value] : values) {
      _options.back()->set(name, value, true);
    }
    return *_options.back();
  }

  // A literal of weight w.
  Literal* ofWeight(unsigned w)
  {
    Lib::Stack<Kernel::TermList> args;
    for (unsigned i = 1; i < w; i++) {
      args.push(c("a"));
    }
    return Literal::create(pred("w", w - 1), w - 1, true, false, args.begin());
  }
  // A clause of this age whose literals weigh these weights; with the
  // default options its selection weight is its weight.
  Clause* cls(const std::string& name, unsigned age, std::initializer_list<unsigned> weights,
              UnitInputType t = UnitInputType::AXIOM)
  {
    Lib::Stack<Literal*> lits;
    for (unsigned w : weights) {
      lits.push(ofWeight(w));
    }
    Clause* c = Clause::fromStack(lits, Kernel::FromInput(t));
    c->inference().setAge(age);
    _log.names[c] = name;
    return c;
  }
  Clause* withWeights(unsigned age, const std::vector<unsigned>& weights)
  {
    Lib::Stack<Literal*> lits;
    for (unsigned w : weights) {
      lits.push(ofWeight(w));
    }
    Clause* c = Clause::fromStack(lits, Kernel::FromInput(UnitInputType::AXIOM));
    c->inference().setAge(age);
    return c;
  }
  static Inference record(unsigned age, UnitInputType t = UnitInputType::AXIOM)
  {
    Inference inf{Kernel::FromInput(t)};
    inf.setAge(age);
    return inf;
  }

  // A container's changes in order: an addition (+), a removal (-) or a
  // selection (*) and its clause.
  using History = std::vector<std::pair<char, Clause*>>;
  // Makes the same changes to pc; each selection must take the same clause.
  static void replay(const History& history, AWPassiveClauseContainer& pc)
  {
    for (auto [op, c] : history) {
      if (op == '+') {
        pc.add(c);
      } else if (op == '-') {
        pc.remove(c);
      } else {
        EXPECT_EQ(c, pc.popSelected());
      }
    }
  }

  // Whether two containers set the same limits, judged on every age below
  // ages and every weight below weights.
  static void expectSameLimits(const AWPassiveClauseContainer& expected, const AWPassiveClauseContainer& actual,
                               unsigned ages, unsigned weights)
  {
    EXPECT_EQ(expected.ageLimited(), actual.ageLimited());
    EXPECT_EQ(expected.weightLimited(), actual.weightLimited());
    for (unsigned age = 0; age < ages; age++) {
      for (unsigned w = 0; w < weights; w++) {
        EXPECT_EQ(expected.fulfilsAgeLimit(w, 0, record(age)), actual.fulfilsAgeLimit(w, 0, record(age)));
        EXPECT_EQ(expected.fulfilsWeightLimit(w, 0, record(age)), actual.fulfilsWeightLimit(w, 0, record(age)));
      }
    }
  }

  // Brings the process-wide selection count to a multiple of freq, so that
  // a shape changes the ratios at the selections the test names.
  void alignSelections(unsigned freq)
  {
    AWPassiveClauseContainer pad(false, options({}), "pad");
    Clause* c = cls("pad", 0, {1});
    while (AWPassiveClauseContainer::selectionCount() % freq != 0) {
      pad.add(c);
      pad.popSelected();
    }
  }

  // "A" or "W" for each of n selections from clauses whose age and weight
  // orders are opposite: by age takes the youngest remaining, by weight the
  // oldest.
  std::string selections(AWPassiveClauseContainer& pc, unsigned n)
  {
    std::vector<Clause*> held;
    for (unsigned i = 0; i < n + 5; i++) {
      held.push_back(cls("c" + std::to_string(i), i, {n + 10 - i}));
      pc.add(held.back());
    }
    std::string res;
    for (unsigned i = 0; i < n; i++) {
      Clause* c = pc.popSelected();
      res += c == held.front() ? "A" : c == held.back() ? "W" : "?";
      held.erase(std::find(held.begin(), held.end(), c));
    }
    return res;
  }

  EventLog _log;
  Shell::Statistics _savedStats;
  std::vector<std::unique_ptr<Shell::Options>> _options;
};

// ---------------------------------------------------------------- selection

TEST_F(AWPassiveTest, SelectionsFollowTheRatio)
{
  struct Case {
    const char* awr;
    const char* expected;
  } cases[] = {
      {"1:5", "WAWWWWWAWWWWWA"},
      {"1:1", "WAWAWAWA"},
      {"5:1", "AWAAAAAWAAAAAW"},
      {"2:3", "WAWAWWAWAW"},
      {"0:1", "WWWWWW"},
      {"1:0", "AAAAAA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awr);
    AWPassiveClauseContainer pc(false, options({{"age_weight_ratio", c.awr}}), "test");
    EXPECT_EQ(c.expected, selections(pc, static_cast<unsigned>(std::strlen(c.expected))));
  }
}

TEST_F(AWPassiveTest, AnUnusedRatioKeepsItsQueueEmpty)
{
  struct Case {
    const char* awr;
    bool ageQueueUsed, weightQueueUsed;
  } cases[] = {{"0:1", false, true}, {"1:0", true, false}, {"3:2", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awr);
    AWPassiveClauseContainer pc(false, options({{"age_weight_ratio", c.awr}}), "test");
    Clause* a = cls("a", 0, {2});
    Clause* b = cls("b", 1, {1});
    pc.add(a);
    pc.add(b);
    EXPECT_EQ(2u, pc.sizeEstimate());
    EXPECT_EQ(!c.ageQueueUsed, pc.ageQueue().isEmpty());
    EXPECT_EQ(!c.weightQueueUsed, pc.weightQueue().isEmpty());
    pc.remove(a);
    EXPECT_EQ(1u, pc.sizeEstimate());
    EXPECT_FALSE(pc.isEmpty());
    EXPECT_EQ(b, pc.popSelected());
    EXPECT_TRUE(pc.isEmpty());
    EXPECT_EQ(0u, pc.sizeEstimate());
  }
}

// The reader refuses a pair that selects nothing, but options reach the
// container by other paths too: such a pair must still hold every clause.
TEST_F(AWPassiveTest, ARatioThatSelectsNothingLosesNoClause)
{
  const std::pair<int, int> pairs[] = {{0, 0}, {-1, 0}, {0, -3}, {-2, -5}};
  for (auto [age, weight] : pairs) {
    for (const char* shape : {"constant", "converge", "decay"}) {
      SCOPED_TRACE(std::to_string(age) + ":" + std::to_string(weight) + " " + shape);
      Shell::Options& opt = options({{"age_weight_ratio_shape", shape}, {"age_weight_ratio_shape_frequency", "1"}});
      auto* ratio = static_cast<Shell::RatioOptionValue*>(opt.findOptionByAnyName("age_weight_ratio"));
      ratio->actualValue = age;
      ratio->otherValue = weight;
      AWPassiveClauseContainer pc(false, opt, "test");
      std::set<Clause*> added;
      for (unsigned i = 0; i < 6; i++) {
        Clause* c = cls("c" + std::to_string(i), i, {6 - i});
        pc.add(c);
        added.insert(c);
        EXPECT_FALSE(pc.isEmpty());
      }
      EXPECT_EQ(6u, pc.sizeEstimate());
      std::set<Clause*> selected;
      while (!pc.isEmpty()) {
        selected.insert(pc.popSelected());
      }
      EXPECT_EQ(added, selected);
    }
    AWClauseContainer cc(options({}));
    cc.setAgeWeightRatio(age, weight);
    std::set<Clause*> added, selected;
    for (unsigned i = 0; i < 4; i++) {
      Clause* c = cls("d" + std::to_string(i), i, {4 - i});
      cc.add(c);
      added.insert(c);
    }
    while (!cc.isEmpty()) {
      selected.insert(cc.popSelected());
    }
    EXPECT_EQ(added, selected);
  }
}

TEST_F(AWPassiveTest, ShapesChangeTheRatiosEveryFrequencySelections)
{
  struct Change {
    unsigned fromSelection;
    int age, weight;
  };
  struct Case {
    const char* awr;
    const char* shape;
    std::vector<Change> changes;
  } cases[] = {
      {"1:10", "converge", {{0, 1, 1}, {100, 1, 6}, {200, 1, 8}, {300, 1, 9}, {400, 1, 10}}},
      {"10:1", "decay", {{0, 10, 1}, {100, 5, 1}, {200, 3, 1}, {300, 2, 1}, {400, 1, 1}}},
      {"0:4", "converge", {{0, 1, 1}, {100, 1, 3}, {200, 1, 4}}}, // a target of 0 stays at 1
      {"1:10", "constant", {{0, 1, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.awr) + " " + c.shape);
    Shell::Options& opt = options({{"age_weight_ratio", c.awr}, {"age_weight_ratio_shape", c.shape},
                                   {"age_weight_ratio_shape_frequency", "100"}});
    alignSelections(100);
    AWPassiveClauseContainer pc(false, opt, "test");
    Clause* a = cls("a", 0, {1});
    EXPECT_EQ(c.changes[0].age, pc.ageRatio());
    EXPECT_EQ(c.changes[0].weight, pc.weightRatio());
    for (unsigned sel = 1; sel <= 450; sel++) {
      pc.add(a);
      pc.popSelected();
      const Change* now = &c.changes[0];
      for (const Change& ch : c.changes) {
        if (ch.fromSelection <= sel) {
          now = &ch;
        }
      }
      ASSERT_EQ(now->age, pc.ageRatio()) << "after selection " << sel;
      ASSERT_EQ(now->weight, pc.weightRatio()) << "after selection " << sel;
    }
  }
}

// At equal age and selection weight the goal descendant comes first, and at
// equal input type the older unit.
TEST_F(AWPassiveTest, TiesInBothQueues)
{
  for (const char* awr : {"1:0", "0:1"}) {
    SCOPED_TRACE(awr);
    AWPassiveClauseContainer pc(false, options({{"age_weight_ratio", awr}}), "test");
    Clause* ax1 = cls("ax1", 2, {3});
    Clause* ax2 = cls("ax2", 2, {3});
    Clause* goal = cls("goal", 2, {3}, UnitInputType::NEGATED_CONJECTURE);
    Clause* conj = cls("conj", 2, {3}, UnitInputType::CONJECTURE);
    for (Clause* c : {ax2, conj, ax1, goal}) {
      pc.add(c);
    }
    std::vector<Clause*> order;
    while (!pc.isEmpty()) {
      order.push_back(pc.popSelected());
    }
    EXPECT_EQ((std::vector<Clause*>{goal, conj, ax1, ax2}), order);
  }
}

TEST_F(AWPassiveTest, TheSelectionRuleOnABalance)
{
  struct Case {
    const char* awr;
    int balance;
    bool byWeight;
  } cases[] = {
      {"1:1", 0, true},  {"1:1", 1, true},  {"1:1", -1, false}, {"2:1", 0, false}, {"2:1", 1, true},
      {"1:2", 0, true},  {"0:1", -5, true}, {"1:0", 5, false},
  };
  for (const Case& c : cases) {
    OpenAW pc(false, options({{"age_weight_ratio", c.awr}}), "test");
    EXPECT_EQ(c.byWeight, pc.byWeight(c.balance)) << c.awr << " at " << c.balance;
  }
}

TEST_F(AWPassiveTest, OnlyTheOutermostFiresAndReleases)
{
  for (bool outermost : {true, false}) {
    SCOPED_TRACE(outermost);
    EventLog log;
    Clause* a = cls("a", 0, {1});
    Clause* b = cls("b", 1, {2});
    Clause* absent = cls("x", 1, {2});
    log.names = _log.names;
    a->setStore(Clause::PASSIVE);
    b->setStore(Clause::PASSIVE);
    {
      AWPassiveClauseContainer pc(outermost, options({}), "test");
      log.watch(pc);
      pc.add(a);
      pc.add(b);
      pc.remove(absent); // reported all the same, and nothing else changes
      EXPECT_EQ(2u, pc.sizeEstimate());
      EXPECT_EQ(a, pc.popSelected());
      EXPECT_EQ(1u, pc.sizeEstimate());
    }
    std::vector<std::string> expected;
    if (outermost) {
      expected = {"+a", "+b", "-x", "*a"};
    }
    EXPECT_EQ(expected, log.log);
    // what it still held is released by the outermost container only; the
    // test's clauses are numbered before preprocessing ended, so not freed
    EXPECT_EQ(outermost ? Clause::NONE : Clause::PASSIVE, b->store());
    EXPECT_EQ(Clause::PASSIVE, a->store());
  }
}

TEST_F(AWPassiveTest, ReleasesFromTheWeightQueueWhenTheAgeQueueIsUnused)
{
  Clause* a = cls("a", 0, {1});
  a->setStore(Clause::PASSIVE);
  {
    AWPassiveClauseContainer pc(true, options({{"age_weight_ratio", "0:1"}}), "test");
    pc.add(a);
  }
  EXPECT_EQ(Clause::NONE, a->store());
}

// ---------------------------------------------------------------- limits

TEST_F(AWPassiveTest, WithoutLimitsEverythingFulfilsThem)
{
  AWPassiveClauseContainer pc(true, options({}), "test");
  Clause* heavy = cls("heavy", 4000000, {60, 60, 60});
  EXPECT_FALSE(pc.ageLimited());
  EXPECT_FALSE(pc.weightLimited());
  EXPECT_TRUE(pc.fulfilsAgeLimit(heavy));
  EXPECT_TRUE(pc.fulfilsWeightLimit(heavy));
  EXPECT_TRUE(pc.fulfilsAgeLimit(1000000, 5, record(4000000)));
  EXPECT_TRUE(pc.fulfilsWeightLimit(1000000, 5, record(4000000)));
  EXPECT_TRUE(pc.childrenPotentiallyFulfilLimits(heavy, 3));
}

TEST_F(AWPassiveTest, SetLimitsReportsStricterPairs)
{
  struct Case {
    const char* what;
    unsigned before[4];
    unsigned after[4];
    bool stricter;
  } cases[] = {
      {"from none", {NONE, NONE, NONE, NONE}, {3, 9, 9, 3}, true},
      {"equal", {3, 9, 9, 3}, {3, 9, 9, 3}, false},
      {"looser age", {3, 9, 9, 3}, {4, 9, 9, 3}, false},
      {"age stays, its weight falls", {3, 9, 9, 3}, {3, 8, 9, 3}, true},
      {"age stays, its weight rises", {3, 9, 9, 3}, {3, 10, 9, 3}, false},
      {"age falls, its weight rises", {3, 9, 9, 3}, {2, 20, 9, 3}, true},
      {"weight falls", {3, 9, 9, 3}, {3, 9, 8, 7}, true},
      {"weight stays, its age falls", {3, 9, 9, 3}, {3, 9, 9, 2}, true},
      {"one looser, one stricter", {3, 9, 9, 3}, {5, 9, 8, 3}, true},
      {"lifted", {3, 9, 9, 3}, {NONE, NONE, NONE, NONE}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenAW pc(true, options({}), "test");
    pc.setLimits(c.before[0], c.before[1], c.before[2], c.before[3]);
    EXPECT_EQ(c.stricter, pc.setLimits(c.after[0], c.after[1], c.after[2], c.after[3]));
    // the new values are in force, whatever the report
    EXPECT_EQ(c.after[0] != NONE, pc.ageLimited());
    EXPECT_TRUE(pc.fulfilsAgeLimit(0, 0, record(c.after[0])));
    EXPECT_EQ(c.after[0] == NONE, pc.fulfilsAgeLimit(0, 0, record(c.after[0] + 1)));
  }
}

TEST_F(AWPassiveTest, LimitQueriesCompareWithTheMaximalValues)
{
  OpenAW pc(true, options({}), "test");
  pc.setLimits(2, 30, 5, 7); // maximal age 2, maximal selection weight 5
  EXPECT_TRUE(pc.ageLimited());
  EXPECT_TRUE(pc.weightLimited());
  struct Case {
    unsigned age;
    std::vector<unsigned> weights;
    bool age_, weight_;
  } cases[] = {
      {2, {5}, true, true}, {3, {5}, false, true}, {2, {4, 2}, true, false}, {0, {1}, true, true},
  };
  for (const Case& c : cases) {
    Clause* cl = withWeights(c.age, c.weights);
    EXPECT_EQ(c.age_, pc.fulfilsAgeLimit(cl)) << c.age;
    EXPECT_EQ(c.weight_, pc.fulfilsWeightLimit(cl)) << c.age;
    EXPECT_NE(0u, cl->storedSelectionWeight()); // cached on the way
  }
  // a clause about to be built: its record's age, and the weight given
  EXPECT_TRUE(pc.fulfilsAgeLimit(99, 0, record(2)));
  EXPECT_FALSE(pc.fulfilsAgeLimit(0, 0, record(3)));
  EXPECT_TRUE(pc.fulfilsWeightLimit(5, 3, record(9)));
  EXPECT_FALSE(pc.fulfilsWeightLimit(6, 0, record(0, UnitInputType::NEGATED_CONJECTURE)));
}

TEST_F(AWPassiveTest, ChildrenOfAClauseAtTheAgeLimitAreJudgedByWeight)
{
  OpenAW pc(true, options({}), "test");
  pc.setLimits(1, 5, 4, 1); // maximal age 1, maximal selection weight 4
  struct Case {
    unsigned age;
    std::vector<unsigned> weights;
    unsigned selectable;
    bool possible;
  } cases[] = {
      {0, {9, 9}, 1, true},     // below the age limit: its children may still be selected by age
      {2, {9, 9}, 1, true},     // above it: the same
      {1, {3}, 1, true},        // the child loses the only literal
      {1, {2, 7}, 2, true},     // 9 - 7
      {1, {2, 7}, 1, false},    // only the first literal may be selected: 9 - 2
      {1, {2, 7}, 0, false},    // none may: 9
      {1, {7, 2}, 1, true},     // 9 - 7
      {1, {3, 3, 3}, 5, false}, // more than its length: 9 - 3
      {1, {2, 3}, 2, true},     // 5 - 3, just within
  };
  for (const Case& c : cases) {
    Clause* cl = withWeights(c.age, c.weights);
    EXPECT_EQ(c.possible, pc.childrenPotentiallyFulfilLimits(cl, c.selectable))
        << "age " << c.age << ", " << c.weights.size() << " literals, " << c.selectable << " selectable";
  }
}

TEST_F(AWPassiveTest, LimitUpdateDiscardsWhatTheLimitsExclude)
{
  struct Case {
    const char* what;
    unsigned limits[4];
    std::vector<std::string> removed; // in the order of the removals
  } cases[] = {
      // p: at the age limit, fulfils it, but its lightest child (10 - 5) is over the weight limit
      // q: fulfils neither; r: below the age limit, however heavy; s: within the weight limit
      {"both limits", {1, 5, 4, 1}, {"-p", "-q"}}, // the walk by weight met q first
      {"only the weight limit", {NONE, NONE, 4, 1}, {}},
      {"only the age limit", {1, 5, NONE, NONE}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *Lib::env.statistics = _savedStats;
    EventLog log;
    OpenAW pc(true, options({}), "test");
    log.watch(pc);
    Clause* p = cls("p", 1, {5, 5});
    Clause* q = cls("q", 2, {5});
    Clause* r = cls("r", 0, {20});
    Clause* s = cls("s", 2, {3});
    log.names = _log.names;
    for (Clause* cl : {p, q, r, s}) {
      pc.add(cl);
    }
    log.log.clear();
    pc.setLimits(c.limits[0], c.limits[1], c.limits[2], c.limits[3]);
    pc.onLimitsUpdated();
    EXPECT_EQ(c.removed, log.log);
    EXPECT_EQ(c.removed.size(), Lib::env.statistics->discardedNonRedundantClauses);
    EXPECT_EQ(4u - c.removed.size(), pc.sizeEstimate());
  }
}

// ---------------------------------------------------------------- the dry run

// Four clauses a, b, c, d of (age, selection weight) (0, 5), (1, 3), (2, 4),
// (3, 2), b a unit clause, in a container attached to an algorithm so that
// a stricter limit runs onLimitsUpdated.
class AWDryRunTest : public AWPassiveTest {
protected:
  struct Run {
    std::vector<std::string> log;
    unsigned changes;
    unsigned discarded;
  };

  Run run(const char* awr, long long estimate, bool weightLimitOnly = false)
  {
    *Lib::env.statistics = _savedStats;
    Shell::Options& opt = options({{"age_weight_ratio", awr}, {"lrs_weight_limit_only", weightLimitOnly ? "on" : "off"}});
    if (_pc) {
      _pc->detach();
    }
    _pc = std::make_unique<AWPassiveClauseContainer>(true, opt, "test");
    _alg = std::make_unique<TestSaturationAlgorithm>();
    _alg->setPassiveClauseContainer(_pc.get());
    _pc->attach(_alg.get());
    EventLog log;
    log.watch(*_pc);
    Clause* a = cls("a", 0, {5});
    Clause* b = cls("b", 1, {3});
    Clause* c = cls("c", 2, {4});
    Clause* d = cls("d", 3, {2});
    log.names = _log.names;
    for (Clause* cl : {a, b, c, d}) {
      _pc->add(cl);
    }
    log.log.clear();
    unsigned changes = 0;
    struct Counter {
      void fired() { (*n)++; }
      unsigned* n;
    } counter{&changes};
    Lib::SubscriptionData sub = _pc->changedEvent.subscribe(&counter, &Counter::fired);
    _pc->updateLimits(estimate);
    sub->unsubscribe();
    Run res{log.log, changes, Lib::env.statistics->discardedNonRedundantClauses};
    log.subs.clear();
    return res;
  }
  // Whether the limits are exactly these: maximal age and maximal selection
  // weight, NONE for a limit not in force.
  void expectLimits(unsigned maxAge, unsigned maxWeight)
  {
    EXPECT_EQ(maxAge != NONE, _pc->ageLimited());
    EXPECT_EQ(maxWeight != NONE, _pc->weightLimited());
    if (maxAge != NONE) {
      EXPECT_TRUE(_pc->fulfilsAgeLimit(0, 0, record(maxAge)));
      EXPECT_FALSE(_pc->fulfilsAgeLimit(0, 0, record(maxAge + 1)));
    }
    if (maxWeight != NONE) {
      EXPECT_TRUE(_pc->fulfilsWeightLimit(maxWeight, 0, record(0)));
      EXPECT_FALSE(_pc->fulfilsWeightLimit(maxWeight + 1, 0, record(0)));
    }
  }
  void TearDown() override
  {
    if (_pc) {
      _pc->detach();
    }
    _pc.reset();
    _alg.reset();
    AWPassiveTest::TearDown();
  }

  std::unique_ptr<AWPassiveClauseContainer> _pc;
  std::unique_ptr<TestSaturationAlgorithm> _alg;
};

// The dry run marks d (by weight), then a (by age); both positions end at b.
// Then d stays (within the weight limit, age not at the limit), b stays (its
// child weighs 0), c goes (fulfils neither), a stays (within the age limit).
TEST_F(AWDryRunTest, TheWorkedExample)
{
  Run r = run("1:1", 2);
  expectLimits(1, 3);
  EXPECT_EQ(1u, r.changes);
  EXPECT_EQ((std::vector<std::string>{"-c"}), r.log);
  EXPECT_EQ(1u, r.discarded);
  EXPECT_EQ(3u, _pc->sizeEstimate());
}

TEST_F(AWDryRunTest, EstimatesAndTheirLimits)
{
  struct Case {
    const char* awr;
    long long estimate;
    unsigned maxAge, maxWeight;
    std::vector<std::string> removed;
    bool weightLimitOnly;
  } cases[] = {
      // no selection: the first clause of each queue, a and d; b and c go, last marked first
      {"1:1", 0, 0, 2, {"-c", "-b"}, false},
      {"1:1", -4, 0, 2, {"-c", "-b"}, false},
      // W d, A a, W b: positions at c in both queues
      {"1:1", 3, 2, 4, {}, false},
      // the dry run reaches the end of both queues: no limit
      {"1:1", 4, NONE, NONE, {}, false},
      // more than held: no dry run, no limit
      {"1:1", 5, NONE, NONE, {}, false},
      // by age only, the position reaches d, the last node: no age limit; no weight queue
      {"1:0", 3, NONE, NONE, {}, false},
      // A a, A b: position at c; the weight limit is 0 and not in force
      {"1:0", 2, 2, NONE, {}, false},
      // by weight only: d, b; position at c (weight 4)
      {"0:1", 2, NONE, 4, {}, false},
      // only the weight limit reflects the dry run (position at b), the age limit is 0
      {"1:1", 2, 0, 3, {"-c"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.awr) + " estimate " + std::to_string(c.estimate));
    _log.names.clear();
    Run r = run(c.awr, c.estimate, c.weightLimitOnly);
    expectLimits(c.maxAge, c.maxWeight);
    EXPECT_EQ(c.removed, r.log);
    EXPECT_EQ(c.removed.size(), r.discarded);
  }
}

TEST_F(AWDryRunTest, OnlyStricterLimitsFireTheChangedEvent)
{
  run("1:1", 2); // limits 1 and 3, c discarded
  unsigned changes = 0;
  struct Counter {
    void fired() { (*n)++; }
    unsigned* n;
  } counter{&changes};
  Lib::SubscriptionData sub = _pc->changedEvent.subscribe(&counter, &Counter::fired);

  _pc->updateLimits(2); // a, b, d held: W d, A a; both positions at b, as before
  EXPECT_EQ(0u, changes);
  expectLimits(1, 3);

  _pc->updateLimits(1); // W d: positions at a and b; the age limit falls to 0
  EXPECT_EQ(1u, changes);
  expectLimits(0, 3);

  _pc->updateLimits(2); // looser again: stored, not reported
  EXPECT_EQ(1u, changes);
  expectLimits(1, 3);

  _pc->updateLimits(10); // lifted
  EXPECT_EQ(1u, changes);
  expectLimits(NONE, NONE);
  sub->unsubscribe();
}

// The dry run marks exactly the clauses that as many real selections take.
TEST_F(AWPassiveTest, TheDryRunMarksWhatTheSelectionsWouldTake)
{
  for (const char* awr : {"1:1", "3:1", "1:3", "2:5", "1:0", "0:1"}) {
    Shell::Options& opt = options({{"age_weight_ratio", awr}});
    std::vector<Clause*> held;
    for (unsigned i = 0; i < 12; i++) {
      held.push_back(cls("c" + std::to_string(i), i, {(i * 7) % 12 + 1}));
    }
    for (unsigned k = 0; k + 1 < held.size(); k++) {
      SCOPED_TRACE(std::string(awr) + ", " + std::to_string(k) + " selections");
      AWPassiveClauseContainer simulated(false, opt, "simulated");
      AWPassiveClauseContainer real(false, opt, "real");
      for (Clause* c : held) {
        simulated.add(c);
        real.add(c);
      }
      // a selection made before leaves the balance off 0
      ASSERT_EQ(simulated.popSelected(), real.popSelected());
      simulated.updateLimits(static_cast<long long>(k));
      std::set<Clause*> marked;
      for (Clause* c : held) {
        if (c->hasAux()) {
          marked.insert(c);
        }
      }
      std::set<Clause*> taken;
      for (unsigned i = 0; i < k; i++) {
        taken.insert(real.popSelected());
      }
      EXPECT_EQ(taken, marked);
    }
  }
}

// Dry runs one after another on one container, with clauses removed, added
// and selected between them: each marks what as many selections would take
// at that point, whatever earlier runs marked, and a removed clause's nodes
// leave no trace.
TEST_F(AWPassiveTest, EachOfSeveralDryRunsMarksWhatTheSelectionsWouldThenTake)
{
  for (const char* awr : {"1:1", "3:1", "1:3", "1:0", "0:1"}) {
    Shell::Options& opt = options({{"age_weight_ratio", awr}});
    History history;
    AWPassiveClauseContainer simulated(false, opt, "simulated");
    std::vector<Clause*> held;
    unsigned made = 0;
    auto fresh = [&]() {
      Clause* c = cls("c" + std::to_string(made), made % 5, {(made * 7) % 11 + 1});
      made++;
      simulated.add(c);
      history.emplace_back('+', c);
      held.push_back(c);
    };
    for (unsigned i = 0; i < 14; i++) {
      fresh();
    }
    for (unsigned round = 0; round < 8; round++) {
      SCOPED_TRACE(std::string(awr) + ", round " + std::to_string(round));
      Clause* gone = held[(round * 5) % held.size()];
      simulated.remove(gone);
      history.emplace_back('-', gone);
      held.erase(std::find(held.begin(), held.end(), gone));
      fresh();
      Clause* taken = simulated.popSelected();
      history.emplace_back('*', taken);
      held.erase(std::find(held.begin(), held.end(), taken));

      unsigned k = (round * 3) % (held.size() - 1) + 1;
      simulated.updateLimits(static_cast<long long>(k));
      std::set<Clause*> marked;
      for (Clause* c : held) {
        if (c->hasAux()) {
          marked.insert(c);
        }
      }
      AWPassiveClauseContainer real(false, opt, "real");
      replay(history, real);
      std::set<Clause*> wouldTake;
      for (unsigned i = 0; i < k; i++) {
        wouldTake.insert(real.popSelected());
      }
      EXPECT_EQ(wouldTake, marked);
    }
  }
}

// The loop's own container marks by the keys of the last entries it took
// on each side, a queue of a split container on the clauses: on the same
// clauses, with ties, several selections made before and runs of many
// lengths, both end at the same positions and so set the same limits; in
// one block of the queues and over many. The loop's whole run in one call
// ends there too.
TEST_F(AWPassiveTest, MarksByKeysAndOnClausesSetTheSameLimits)
{
  struct Shape {
    unsigned clauses, ages, weights, lengthStep;
  } shapes[] = {{16, 6, 7, 1}, {400, 40, 23, 17}};
  for (const Shape& shape : shapes) {
    for (const char* awr : {"1:1", "3:1", "1:3", "2:5", "1:0", "0:1"}) {
      Shell::Options& opt = options({{"age_weight_ratio", awr}});
      std::vector<Clause*> held;
      for (unsigned i = 0; i < shape.clauses; i++) {
        held.push_back(cls("c" + std::to_string(i), i % shape.ages, {(i * 5) % shape.weights + 1}));
      }
      for (unsigned before = 0; before < 3; before++) {
        for (unsigned k = 0; k <= held.size(); k += shape.lengthStep) {
          SCOPED_TRACE(std::string(awr) + ", " + std::to_string(before) + " taken, " + std::to_string(k) + " simulated");
          OpenAW byKeys(true, opt, "keys");
          OpenAW onClauses(false, opt, "clauses");
          OpenAW wholeRun(true, opt, "run");
          for (Clause* c : held) {
            byKeys.add(c);
            onClauses.add(c);
            wholeRun.add(c);
          }
          for (unsigned i = 0; i < before; i++) {
            ASSERT_EQ(byKeys.popSelected(), onClauses.popSelected());
            wholeRun.popSelected();
          }
          Clause::advanceAuxTimestamp();
          byKeys.simulationInit();
          onClauses.simulationInit();
          wholeRun.simulationInit();
          wholeRun.simulationRun(k);
          wholeRun.setLimitsFromSimulation();
          for (unsigned i = 0; i < k; i++) {
            bool more = byKeys.simulationHasNext();
            ASSERT_EQ(more, onClauses.simulationHasNext());
            if (!more) {
              break;
            }
            byKeys.simulationPopSelected();
            onClauses.simulationPopSelected();
          }
          EXPECT_EQ(byKeys.simulationHasNext(), onClauses.simulationHasNext());
          byKeys.setLimitsFromSimulation();
          onClauses.setLimitsFromSimulation();
          for (OpenAW* other : {&byKeys, &wholeRun}) {
            expectSameLimits(onClauses, *other, shape.ages + 2, shape.weights + 3);
          }
        }
      }
    }
  }
}

// The loop's container resumes a dry run from the states its last one kept
// while its queues stayed as they were: runs of falling, rising, repeated
// and over-long lengths, across the kept states' stride and past the point
// where the run meets the end, with a change of the queues between some of
// them, set the limits a container that never ran before sets.
TEST_F(AWPassiveTest, ARepeatedDryRunSetsTheLimitsOfAFirstOne)
{
  struct Step {
    char change; // '+' adds a clause, '-' removes one, '*' selects, ' ' none
    long long count;
  } steps[] = {{' ', 300}, {' ', 250}, {' ', 129}, {' ', 128}, {' ', 127}, {' ', 0},  {' ', 64},
               {' ', 400}, {' ', 500}, {' ', 390}, {'*', 200}, {' ', 70},  {'+', 70}, {' ', 600},
               {'-', 65},  {' ', 66},  {' ', 1},   {'*', 380}, {' ', 379}, {' ', 5}};
  for (const char* awr : {"1:1", "3:1", "1:3", "2:5", "1:0", "0:1"}) {
    Shell::Options& opt = options({{"age_weight_ratio", awr}});
    std::vector<Clause*> held;
    History history;
    unsigned made = 0;
    auto fresh = [&]() {
      Clause* c = cls("c" + std::to_string(made), made % 40, {(made * 5) % 23 + 1});
      made++;
      history.emplace_back('+', c);
      held.push_back(c);
      return c;
    };
    OpenAW repeated(true, opt, "repeated");
    for (unsigned i = 0; i < 400; i++) {
      repeated.add(fresh());
    }
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(awr) + ", " + step.change + " then " + std::to_string(step.count));
      if (step.change == '+') {
        repeated.add(fresh());
      } else if (step.change == '-') {
        Clause* gone = held[made % held.size()];
        repeated.remove(gone);
        history.emplace_back('-', gone);
        held.erase(std::find(held.begin(), held.end(), gone));
      } else if (step.change == '*') {
        Clause* taken = repeated.popSelected();
        history.emplace_back('*', taken);
        held.erase(std::find(held.begin(), held.end(), taken));
      }
      OpenAW first(true, opt, "first");
      replay(history, first);
      for (OpenAW* pc : {&repeated, &first}) {
        pc->simulationInit();
        pc->simulationRun(step.count);
        pc->setLimitsFromSimulation();
      }
      expectSameLimits(first, repeated, 42, 26);
    }
  }
}

// ---------------------------------------------------------------- AWClauseContainer

TEST_F(AWPassiveTest, ThePlainContainer)
{
  AWClauseContainer cc(options({}));
  _log.watch(cc);
  Clause* a = cls("a", 0, {5});
  Clause* b = cls("b", 1, {3});
  Clause* c = cls("c", 2, {4});
  Clause* d = cls("d", 3, {2});
  Clause* x = cls("x", 0, {1});
  for (Clause* cl : {a, b, c, d}) {
    cc.add(cl);
  }
  EXPECT_FALSE(cc.remove(x));
  EXPECT_EQ(4u, cc.size());
  EXPECT_TRUE(cc.remove(c));
  EXPECT_FALSE(cc.remove(c));
  EXPECT_EQ(3u, cc.size());
  // 1:1 from weight: d, a, b
  EXPECT_EQ(d, cc.popSelected());
  EXPECT_EQ(a, cc.popSelected());
  EXPECT_EQ(b, cc.popSelected());
  EXPECT_TRUE(cc.isEmpty());
  EXPECT_EQ(0u, cc.size());
  EXPECT_EQ((std::vector<std::string>{"+a", "+b", "+c", "+d", "-c", "*d", "*a", "*b"}), _log.log);
}

TEST_F(AWPassiveTest, ThePlainContainerWithOneQueue)
{
  struct Case {
    int age, weight;
    const char* expected;
  } cases[] = {{1, 0, "abcd"}, {0, 1, "dbca"}, {2, 1, "adbc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    AWClauseContainer cc(options({}));
    cc.setAgeWeightRatio(c.age, c.weight);
    std::map<Clause*, char> name;
    for (auto [n, age, w] : {std::tuple{'a', 0u, 5u}, {'b', 1u, 3u}, {'c', 2u, 4u}, {'d', 3u, 2u}}) {
      Clause* cl = cls(std::string(1, n), age, {w});
      name[cl] = n;
      cc.add(cl);
    }
    Clause* gone = nullptr;
    for (auto& [cl, n] : name) {
      if (n == 'c') {
        gone = cl;
      }
    }
    EXPECT_TRUE(cc.remove(gone));
    cc.add(gone);
    std::string order;
    while (!cc.isEmpty()) {
      order += name[cc.popSelected()];
    }
    EXPECT_EQ(c.expected, order);
  }
}

} // namespace
