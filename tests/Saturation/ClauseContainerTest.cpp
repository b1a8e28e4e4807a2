// The unprocessed and active containers, attachment to an algorithm, the
// passive containers' updateLimits, and the active container's removal of
// clauses the passive limits make useless.
#include "Saturation/ClauseContainer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Runtime/Environment.hpp"
#include "Saturation/AWPassiveClauseContainer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/TestSaturationAlgorithm.hpp"
#include "Support/UnitFixture.hpp"

using Kernel::Clause;
using Saturation::ActiveClauseContainer;
using Saturation::ClauseContainer;
using Saturation::PassiveClauseContainer;
using Saturation::UnprocessedClauseContainer;
using TestSupport::TestSaturationAlgorithm;

namespace {

// What a container's events said, in order: "+c", "-c", "*c" for added,
// removed and selected, c the clause's name.
struct EventLog {
  void watch(ClauseContainer& cc)
  {
    // All three events write to one vector, so the log shows how additions, removals and
    // selections interleave.
    subs.push_back(cc.addedEvent.subscribe(this, &EventLog::added));
    subs.push_back(cc.removedEvent.subscribe(this, &EventLog::removed));
    subs.push_back(cc.selectedEvent.subscribe(this, &EventLog::selected));
  }
  // The name is looked up when the event fires, not when watch is called, so clauses may be named
  // after subscribing. at throws std::out_of_range for an unnamed clause, so a clause must be in
  // names before it enters a watched container.
  void added(Clause* c) { log.push_back("+" + names.at(c)); }
  void removed(Clause* c) { log.push_back("-" + names.at(c)); }
  void selected(Clause* c) { log.push_back("*" + names.at(c)); }

  std::map<Clause*, std::string> names;
  std::vector<std::string> log;
  std::vector<Lib::SubscriptionData> subs;
};

class ClauseContainerTest : public TestSupport::UnitFixture {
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

  Clause* named(const std::string& name)
  {
    Clause* c = input({lit(("p_" + name).c_str(), true)});
    _log.names[c] = name;
    return c;
  }

  EventLog _log;
  Shell::Statistics _savedStats;
};

// ---------------------------------------------------------------- unprocessed

TEST_F(ClauseContainerTest, UnprocessedIsLastInFirstOut)
{
  UnprocessedClauseContainer u;
  _log.watch(u);
  EXPECT_TRUE(u.isEmpty());
  Clause* a = named("a");
  Clause* b = named("b");
  Clause* c = named("c");
  u.add(a);
  u.add(b);
  u.add(c);
  EXPECT_EQ(c, u.pop());
  EXPECT_EQ(b, u.pop());
  // After c and b are popped the container holds just a; adding a again makes it hold a twice, and
  // both pops return it. Duplicates are therefore kept, and each entry reports its own selection,
  // the two "*a" at the end of the log.
  u.add(a);
  EXPECT_EQ(a, u.pop());
  EXPECT_EQ(a, u.pop());
  EXPECT_TRUE(u.isEmpty());
  EXPECT_EQ((std::vector<std::string>{"+a", "+b", "+c", "*c", "*b", "+a", "*a", "*a"}), _log.log);
}

TEST_F(ClauseContainerTest, UnprocessedGrowsPastItsFirstRoomAndReleasesWhatIsLeft)
{
  std::vector<Clause*> cls;
  for (int i = 0; i < 200; i++) {
    cls.push_back(input({lit("p", true)}));
    // The store is set by hand so that the checks at the end can tell released clauses, which go
    // to NONE, from popped ones, whose store pop leaves as it was.
    cls.back()->setStore(Clause::UNPROCESSED);
  }
  {
    UnprocessedClauseContainer u;
    for (Clause* c : cls) {
      u.add(c);
    }
    // i is compared before it is decremented, so the body sees 199 down to 150: 50 clauses are
    // popped in reverse order, and 0 to 149 stay behind for the destructor at the end of this
    // block.
    for (size_t i = cls.size(); i-- > 150;) {
      ASSERT_EQ(cls[i], u.pop());
    }
    // the test's clauses are numbered before preprocessing ended: released, not freed
  }
  for (size_t i = 0; i < 150; i++) {
    EXPECT_EQ(Clause::NONE, cls[i]->store()) << i;
  }
  for (size_t i = 150; i < cls.size(); i++) {
    EXPECT_EQ(Clause::UNPROCESSED, cls[i]->store()) << i;
  }
}

// ---------------------------------------------------------------- active

TEST_F(ClauseContainerTest, ActiveCountsAndReportsWithoutHoldingClauses)
{
  ActiveClauseContainer act;
  _log.watch(act);
  Clause* a = named("a");
  Clause* b = named("b");
  act.add(a);
  act.add(b);
  EXPECT_EQ(2u, act.sizeEstimate());
  act.remove(a);
  EXPECT_EQ(1u, act.sizeEstimate());
  act.remove(b);
  EXPECT_EQ(0u, act.sizeEstimate());
  EXPECT_EQ((std::vector<std::string>{"+a", "+b", "-a", "-b"}), _log.log);
}

// A passive container whose limit answers the test sets, and which notes
// each clause it was asked about.
class ScriptedPassive : public PassiveClauseContainer {
public:
  ScriptedPassive() : PassiveClauseContainer(true, *Lib::env.options, "scripted") {}

  void add(Clause*) override {}
  void remove(Clause*) override {}
  unsigned sizeEstimate() const override { return 0; }
  bool isEmpty() const override { return true; }
  Clause* popSelected() override { return nullptr; }
  // order is dereferenced unchecked, so it must be set before changedEvent fires on an attached
  // container. The test that calls the active container's onLimitsUpdated directly neither
  // attaches this one nor fires the event, and leaves it null.
  void onLimitsUpdated() override { order->push_back("passive"); }

  bool ageLimited() const override { return age; }
  bool weightLimited() const override { return weight; }
  bool childrenPotentiallyFulfilLimits(Clause* c, unsigned k) const override
  {
    // The question is logged with repeats kept, so a clause asked about twice shows up twice. The
    // answer is yes unless the test put the clause in hopeless.
    asked.push_back({c, k});
    return !hopeless.count(c);
  }

  bool age = true;
  bool weight = true;
  std::set<Clause*> hopeless;
  mutable std::vector<std::pair<Clause*, unsigned>> asked;
  std::vector<std::string>* order = nullptr;
};

// An active container that also notes when its limit update runs.
class NotedActive : public ActiveClauseContainer {
public:
  void onLimitsUpdated() override
  {
    order->push_back("active");
    ActiveClauseContainer::onLimitsUpdated();
  }
  std::vector<std::string>* order = nullptr;
};

TEST_F(ClauseContainerTest, AttachedContainersHearTheLimitsPassiveFirst)
{
  std::vector<std::string> order;
  TestSaturationAlgorithm alg;
  ScriptedPassive passive;
  passive.order = &order;
  alg.setPassiveClauseContainer(&passive);
  NotedActive active;
  active.order = &order;

  passive.changedEvent.fire(); // nobody attached yet
  EXPECT_TRUE(order.empty());

  // the loop attaches the active container first
  active.attach(&alg);
  passive.attach(&alg);
  passive.changedEvent.fire();
  // The newest subscriber hears the event first: active was attached before passive, so passive is
  // told first. The attachment order is thus the reverse of the calling order.
  EXPECT_EQ((std::vector<std::string>{"passive", "active"}), order);

  // attaching again replaces the subscription
  active.attach(&alg);
  order.clear();
  passive.changedEvent.fire();
  // The re-attached active container is now the newest subscriber and moves to the front. It
  // appears once, which shows that its earlier subscription is gone; a leftover one would add
  // another "active".
  EXPECT_EQ((std::vector<std::string>{"active", "passive"}), order);

  active.detach();
  passive.detach();
  order.clear();
  passive.changedEvent.fire();
  EXPECT_TRUE(order.empty());
}

TEST_F(ClauseContainerTest, ActiveLimitUpdateRemovesEachHopelessClauseOnce)
{
  struct Case {
    const char* what;
    bool ageLimited, weightLimited;
    bool examined; // the passive container was asked at all
    std::vector<std::string> removed;
  } cases[] = {
      {"both limits in force", true, true, true, {"-b", "-a"}},
      {"only the age limit", true, false, false, {}},
      {"only the weight limit", false, true, false, {}},
      {"no limit", false, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *Lib::env.statistics = _savedStats;
    EventLog log;
    TestSaturationAlgorithm alg;
    ScriptedPassive passive;
    passive.age = c.ageLimited;
    passive.weight = c.weightLimited;
    alg.setPassiveClauseContainer(&passive);
    ActiveClauseContainer active;
    log.watch(active);
    active.attach(&alg);

    // a and b have two and three selected literals, so several index entries each
    Clause* a = input({lit("q", true, {this->c("a")}), lit("q", false, {this->c("b")}), lit("r", true)});
    Clause* b = input({lit("s", true), lit("t", true), lit("q", true, {this->c("c")})});
    Clause* k = input({lit("u", true)});
    // The counts are set before the clauses go into the index. With 2, 3 and 1 selected literals
    // it gets six entries for three clauses, so an update that walks the entries has to recognise
    // repeats to remove a and b once each.
    a->setSelectedCount(2);
    b->setSelectedCount(3);
    k->setSelectedCount(1);
    log.names = {{a, "a"}, {b, "b"}, {k, "k"}};
    for (Clause* cl : {a, b, k}) {
      alg.generating.add(cl); // into the generating literal index
      active.add(cl);
    }
    passive.hopeless = {a, b};
    log.log.clear();

    active.onLimitsUpdated();

    std::vector<std::string> removed = log.log;
    std::sort(removed.begin(), removed.end());
    std::vector<std::string> expected = c.removed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, removed);
    // This compares an absolute count, which works because the statistics are reset at the start
    // of every case and the saved copy starts from zero. With both limits on, two clauses are
    // counted as discarded and 3 - 2 = 1 stays in the active container.
    EXPECT_EQ(c.removed.size(), Lib::env.statistics->discardedNonRedundantClauses);
    EXPECT_EQ(3u - c.removed.size(), active.sizeEstimate());
    if (c.examined) {
      std::map<Clause*, unsigned> asked;
      for (auto [cl, n] : passive.asked) {
        // A map alone would swallow a repeated question, so the count is checked before the entry
        // is written.
        EXPECT_EQ(0u, asked.count(cl)) << log.names[cl] << " asked twice";
        asked[cl] = n;
      }
      // each with the number of its selected literals
      EXPECT_EQ((std::map<Clause*, unsigned>{{a, 2}, {b, 3}, {k, 1}}), asked);
    } else {
      EXPECT_TRUE(passive.asked.empty());
    }
    active.detach();
    for (Clause* cl : {a, b, k}) {
      alg.generating.remove(cl);
    }
  }
}

TEST_F(ClauseContainerTest, ActiveLimitUpdateWithoutAlgorithmOrPassiveDoesNothing)
{
  ActiveClauseContainer unattached;
  unattached.add(named("a"));
  unattached.onLimitsUpdated();
  EXPECT_EQ(1u, unattached.sizeEstimate());

  TestSaturationAlgorithm alg; // no passive container
  ActiveClauseContainer active;
  active.attach(&alg);
  Clause* a = named("a");
  // A selected literal in the index gives the update something to examine, so the unchanged size
  // comes from the absent passive container and not from an empty index.
  a->setSelectedCount(1);
  alg.generating.add(a);
  active.add(a);
  active.onLimitsUpdated();
  EXPECT_EQ(1u, active.sizeEstimate());
  active.detach();
  alg.generating.remove(a);
}

// ---------------------------------------------------------------- updateLimits

// The passive queue's dry run, noted step by step.
class NotedPassive : public PassiveClauseContainer {
public:
  // size is what sizeEstimate reports, selectable is how many pops it takes until
  // simulationHasNext turns false, and stricter is the answer setLimitsFromSimulation gives. size
  // and selectable are independent, so the queue can run out before the reported size is reached.
  NotedPassive(unsigned size, unsigned selectable, bool stricter)
      : PassiveClauseContainer(true, *Lib::env.options, "noted"), _size(size), _left(selectable), _stricter(stricter)
  {
  }

  void add(Clause*) override {}
  void remove(Clause*) override {}
  unsigned sizeEstimate() const override { return _size; }
  bool isEmpty() const override { return _size == 0; }
  Clause* popSelected() override { return nullptr; }

  void simulationInit() override { calls += "I"; }
  bool simulationHasNext() override
  {
    calls += "H";
    return _left > 0;
  }
  void simulationPopSelected() override
  {
    calls += "P";
    _left--;
  }
  bool setLimitsToMax() override
  {
    calls += "M";
    return false;
  }
  bool setLimitsFromSimulation() override
  {
    calls += "S";
    return _stricter;
  }
  void onLimitsUpdated() override { calls += "U"; }

  std::string calls;

private:
  unsigned _size;
  unsigned _left;
  bool _stricter;
};

TEST_F(ClauseContainerTest, UpdateLimitsRunsTheDryRunAsFarAsTheEstimate)
{
  struct Case {
    long long estimate;
    unsigned size, selectable;
    bool stricter;
    const char* calls;
    bool timestampAdvanced;
  } cases[] = {
      {5, 4, 4, true, "M", false},          // every clause can still be selected
      {4, 4, 4, true, "IHPHPHPHPHSU", true}, // as many as held: the dry run runs
      {2, 4, 4, false, "IHPHPHS", true},    // one more look after the last pop; nothing stricter
      {0, 4, 4, true, "IHSU", true},        // no selection at all
      {-3, 4, 4, true, "IHSU", true},
      {3, 4, 1, true, "IHPHSU", true},      // the queue ran out first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.estimate);
    TestSaturationAlgorithm alg;
    NotedPassive passive(c.size, c.selectable, c.stricter);
    alg.setPassiveClauseContainer(&passive);
    passive.attach(&alg);
    uint64_t before = Clause::auxCurrentTimestamp();
    passive.updateLimits(c.estimate);
    // Each pop follows a look, and the look comes before the estimate is compared: an estimate of
    // 2 gives HP, HP, H and then S, and an estimate of 0 or -3 still gives one H. U follows when
    // setLimitsFromSimulation returned true; setLimitsToMax returns false here, so M stands alone.
    EXPECT_EQ(c.calls, passive.calls);
    // The counter is global and keeps growing over the cases, so it is compared with its value
    // just before the call. A dry run advances it by one no matter how many pops it makes; the
    // case with an estimate of 5 for 4 held clauses leaves it unchanged.
    EXPECT_EQ(before + (c.timestampAdvanced ? 1 : 0), Clause::auxCurrentTimestamp());
    passive.detach();
  }
}

} // namespace
