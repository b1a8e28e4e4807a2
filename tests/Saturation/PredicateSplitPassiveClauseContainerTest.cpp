// Split passive queues: the tree the options build, the weighted round
// robin and its fall-back when the charged queue is empty, the layered
// arrangement, the limit queries over the queues, the ratio checks, and a
// clause that a leaf dropped by its limits and that is removed afterwards.
#include "Saturation/PredicateSplitPassiveClauseContainer.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/SharedSet.hpp"
#include "Saturation/AWPassiveClauseContainer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/TestSaturationAlgorithm.hpp"
#include "Support/UnitFixture.hpp"

using Kernel::Clause;
using Kernel::Literal;
using Saturation::AWPassiveClauseContainer;
using Saturation::PassiveClauseContainer;
using Saturation::PredicateSplitPassiveClauseContainer;

namespace {

// The limit setter of the leaves, opened for the tests.
class OpenAW : public AWPassiveClauseContainer {
public:
  using AWPassiveClauseContainer::AWPassiveClauseContainer;
  using AWPassiveClauseContainer::setLimits;
};

class SplitQueueTest : public TestSupport::UnitFixture {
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

  Shell::Options& options(const std::vector<std::pair<const char*, const char*>>& values)
  {
    _options.emplace_back(std::make_unique<Shell::Options>());
    for (auto [name, value] : values) {
      _options.back()->set(name, value, true);
    }
    return *_options.back();
  }

  // A clause of this age with this many positive literals (and one negative
  // one when it has none); clauses of equal positive count weigh the same,
  // so each leaf takes them by age.
  Clause* withPositives(unsigned positives, unsigned age)
  {
    static const char* const names[] = {"p0", "p1", "p2", "p3", "p4"};
    Lib::Stack<Literal*> lits;
    for (unsigned i = 0; i < positives; i++) {
      lits.push(lit(names[i], true));
    }
    if (positives == 0) {
      lits.push(lit("n", false));
    }
    Clause* cl = Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
    cl->inference().setAge(age);
    return cl;
  }

  static PredicateSplitPassiveClauseContainer& split(PassiveClauseContainer& pc)
  {
    return dynamic_cast<PredicateSplitPassiveClauseContainer&>(pc);
  }
  // The clauses a leaf holds, by walking its queue.
  static std::set<Clause*> held(PassiveClauseContainer& leaf)
  {
    auto& aw = dynamic_cast<AWPassiveClauseContainer&>(leaf);
    std::set<Clause*> out;
    for (Kernel::ClauseQueue::Iterator it(aw.ageQueue()); it.hasNext();) {
      out.insert(it.next());
    }
    return out;
  }
  static std::string errorOf(const Shell::Options& opt)
  {
    try {
      Saturation::makeLevel4(true, opt, "");
    } catch (const Lib::UserErrorException& e) {
      return std::string(e.msg().c_str());
    }
    return "";
  }

  std::vector<std::unique_ptr<Shell::Options>> _options;
  Shell::Statistics _savedStats;
};

TEST_F(SplitQueueTest, TheTreeFollowsTheOptions)
{
  std::unique_ptr<PassiveClauseContainer> plain = Saturation::makeLevel4(true, options({}), "");
  EXPECT_NE(nullptr, dynamic_cast<AWPassiveClauseContainer*>(plain.get()));

  std::unique_ptr<PassiveClauseContainer> theory =
      Saturation::makeLevel4(true, options({{"theory_split_queue", "on"}}), "");
  PredicateSplitPassiveClauseContainer& th = split(*theory);
  ASSERT_EQ(4u, th.queueCount());
  EXPECT_TRUE(th.layered());
  EXPECT_EQ(3u, th.bestQueue(80.5f));
  EXPECT_EQ(0u, th.bestQueue(-1.0f));
  for (unsigned i = 0; i < 4; i++) {
    EXPECT_NE(nullptr, dynamic_cast<AWPassiveClauseContainer*>(&th.queue(i)));
  }

  // PLSQ above ThSQ: two queues of four leaves each
  std::unique_ptr<PassiveClauseContainer> both = Saturation::makeLevel4(
      true, options({{"theory_split_queue", "on"}, {"positive_literal_split_queue", "on"}}), "");
  PredicateSplitPassiveClauseContainer& pl = split(*both);
  ASSERT_EQ(2u, pl.queueCount());
  EXPECT_FALSE(pl.layered());
  EXPECT_EQ(4u, split(pl.queue(1)).queueCount());
}

TEST_F(SplitQueueTest, RoundRobinByTheRatios)
{
  struct Case {
    const char* cutoffs;
    const char* ratios;
    std::vector<unsigned> start; // the queues taken first
    std::vector<unsigned> perRound; // selections per queue in one round
  } cases[] = {
      {"0,1,2", "20,10,10,1", {0, 1, 2, 3, 0, 0, 1, 2, 0, 0, 1, 2}, {20, 10, 10, 1}},
      {"0", "1,4", {0, 1, 1, 1, 1, 0, 1, 1, 1, 1}, {1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratios);
    std::unique_ptr<PassiveClauseContainer> pc = Saturation::makeLevel4(
        false, options({{"positive_literal_split_queue", "on"},
                        {"positive_literal_split_queue_cutoffs", c.cutoffs},
                        {"positive_literal_split_queue_ratios", c.ratios}}),
        "");
    unsigned queues = static_cast<unsigned>(c.perRound.size());
    unsigned round = 0;
    for (unsigned n : c.perRound) {
      round += n;
    }
    // enough clauses in every queue for two rounds
    for (unsigned age = 0; age < 2 * round; age++) {
      for (unsigned q = 0; q < queues; q++) {
        pc->add(withPositives(q, age));
      }
    }
    std::vector<unsigned> taken;
    for (unsigned i = 0; i < 2 * round; i++) {
      taken.push_back(pc->popSelected()->numPositiveLiterals());
    }
    EXPECT_EQ(c.start, std::vector<unsigned>(taken.begin(), taken.begin() + c.start.size()));
    for (unsigned r = 0; r < 2; r++) {
      std::vector<unsigned> counts(queues, 0);
      for (unsigned i = r * round; i < (r + 1) * round; i++) {
        counts[taken[i]]++;
      }
      EXPECT_EQ(c.perRound, counts) << "round " << r;
    }
  }
}

// A leaf's age/weight pair that selects nothing, reaching the options by a
// path other than the reader, still leaves every clause to be selected.
TEST_F(SplitQueueTest, NoLeafLosesAClauseToARatioThatSelectsNothing)
{
  for (const char* layered : {"off", "on"}) {
    SCOPED_TRACE(layered);
    Shell::Options& opt = options({{"positive_literal_split_queue", "on"},
                                   {"positive_literal_split_queue_cutoffs", "0,1"},
                                   {"positive_literal_split_queue_ratios", "1,2,3"},
                                   {"positive_literal_split_queue_layered_arrangement", layered}});
    auto* ratio = static_cast<Shell::RatioOptionValue*>(opt.findOptionByAnyName("age_weight_ratio"));
    ratio->actualValue = 0;
    ratio->otherValue = 0;
    std::unique_ptr<PassiveClauseContainer> pc = Saturation::makeLevel4(false, opt, "");
    std::set<Clause*> added;
    for (unsigned age = 0; age < 4; age++) {
      for (unsigned positives = 0; positives < 3; positives++) {
        Clause* c = withPositives(positives, age);
        pc->add(c);
        added.insert(c);
      }
    }
    std::set<Clause*> selected;
    while (!pc->isEmpty()) {
      selected.insert(pc->popSelected());
    }
    EXPECT_EQ(added, selected);
  }
}

// Ratios 1,1,1 charge the queues 0, 1, 2, 0, ...; an empty charged queue
// hands over to the next non-empty one to its right, else to its left, and
// is charged all the same.
TEST_F(SplitQueueTest, AnEmptyChargedQueueHandsOver)
{
  struct Case {
    std::vector<unsigned> sizes;   // clauses per queue
    std::vector<unsigned> sources; // the queue of each selected clause
  } cases[] = {
      {{0, 2, 2}, {1, 1, 2, 2}},
      {{2, 0, 1}, {0, 2, 0}},
      {{1, 0, 0}, {0}},
      {{0, 0, 1}, {2}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<PassiveClauseContainer> pc = Saturation::makeLevel4(
        false, options({{"positive_literal_split_queue", "on"},
                        {"positive_literal_split_queue_cutoffs", "0,1"},
                        {"positive_literal_split_queue_ratios", "1,1,1"}}),
        "");
    unsigned age = 0;
    for (unsigned q = 0; q < c.sizes.size(); q++) {
      for (unsigned i = 0; i < c.sizes[q]; i++) {
        pc->add(withPositives(q, age++));
      }
    }
    std::vector<unsigned> sources;
    while (!pc->isEmpty()) {
      sources.push_back(pc->popSelected()->numPositiveLiterals());
    }
    EXPECT_EQ(c.sources, sources) << ::testing::PrintToString(c.sizes);
  }
}

// Theory feature 8 * th - all with the default cutoffs 0, 32, 80: an input
// clause (-1) sits in every queue, the others from their own queue on.
TEST_F(SplitQueueTest, LayeredClausesSitInEveryLaterQueue)
{
  struct Case {
    float th;
    float all;
    unsigned first; // the first queue holding it
  } cases[] = {{0, 1, 0}, {4, 1, 1}, {5, 6, 2}, {20, 1, 3}};
  std::unique_ptr<PassiveClauseContainer> pc =
      Saturation::makeLevel4(true, options({{"theory_split_queue", "on"}}), "");
  PredicateSplitPassiveClauseContainer& th = split(*pc);
  std::vector<Clause*> clauses;
  for (const Case& c : cases) {
    Clause* cl = withPositives(1, static_cast<unsigned>(clauses.size()));
    cl->inference().setThAncestors(c.th);
    cl->inference().setAllAncestors(c.all);
    clauses.push_back(cl);
    th.add(cl);
  }
  for (unsigned k = 0; k < clauses.size(); k++) {
    for (unsigned q = 0; q < 4; q++) {
      EXPECT_EQ(q >= cases[k].first, held(th.queue(q)).count(clauses[k]) == 1) << "clause " << k << " queue " << q;
    }
  }
  EXPECT_EQ(4u, th.sizeEstimate());
  EXPECT_EQ(1u, th.queue(0).sizeEstimate());

  // queue 0 is charged first and holds only the input clause
  EXPECT_EQ(clauses[0], th.popSelected());
  for (unsigned q = 0; q < 4; q++) {
    EXPECT_EQ(0u, held(th.queue(q)).count(clauses[0])) << q;
  }
  EXPECT_EQ(3u, th.sizeEstimate());
  EXPECT_TRUE(th.queue(0).isEmpty());
  EXPECT_FALSE(th.isEmpty());
}

TEST_F(SplitQueueTest, SplitSetsAndSineLevelsPickTheQueue)
{
  std::unique_ptr<PassiveClauseContainer> avatar =
      Saturation::makeLevel4(false, options({{"avatar_split_queue", "on"}}), "");
  auto& av = split(*avatar);
  Clause* plain = withPositives(1, 0);
  Clause* splitOne = withPositives(1, 1);
  unsigned levels[] = {3};
  splitOne->setSplits(Lib::SharedSet<unsigned>::getFromArray(levels, 1));
  EXPECT_EQ(0u, av.bestQueue(av.evaluateFeature(plain)));
  EXPECT_EQ(1u, av.bestQueue(av.evaluateFeature(splitOne)));
  EXPECT_EQ(1u, av.bestQueue(av.evaluateFeatureEstimate(0, splitOne->inference())));

  // SInE levels as SInE selection writes them; 255 is no level
  std::unique_ptr<PassiveClauseContainer> sine =
      Saturation::makeLevel4(false, options({{"sine_level_split_queue", "on"}}), "");
  auto& sl = split(*sine);
  struct Case {
    unsigned level;
    unsigned queue;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {255, 2}};
  for (const Case& c : cases) {
    Clause* cl = withPositives(1, 0);
    cl->inference().setSineLevel(c.level);
    EXPECT_EQ(c.queue, sl.bestQueue(sl.evaluateFeature(cl))) << c.level;
    EXPECT_EQ(c.queue, sl.bestQueue(sl.evaluateFeatureEstimate(1, cl->inference()))) << c.level;
  }
}

TEST_F(SplitQueueTest, BadRatiosAreUserErrors)
{
  struct Case {
    std::vector<std::pair<const char*, const char*>> values;
    std::string message;
  } cases[] = {
      {{{"theory_split_queue", "on"}, {"theory_split_queue_ratios", "1,2,3"}},
       "Queue ThSQ: The number of ratios needs to match the number of queues, but 3 != 4"},
      {{{"theory_split_queue", "on"}, {"positive_literal_split_queue", "on"}, {"theory_split_queue_ratios", "1,2,3"}},
       "Queue PLSQ0:ThSQ: The number of ratios needs to match the number of queues, but 3 != 4"},
      {{{"positive_literal_split_queue", "on"}, {"positive_literal_split_queue_ratios", "4294967297,1"}},
       "Each ratio (supplied by option '-plsqr') needs to fit in 32 bits"},
      {{{"avatar_split_queue", "on"}, {"avatar_split_queue_ratios", "65536,65537"}},
       "The least common multiple of the ratios (supplied by option '-avsqr') needs to fit in 32 bits"},
      {{{"avatar_split_queue", "on"}, {"avatar_split_queue_ratios", "0,1"}},
       "Each ratio (supplied by option '-avsqr') needs to be a positive integer"},
      {{{"positive_literal_split_queue", "on"}, {"positive_literal_split_queue_ratios", "2147483647,1"}}, ""},
      {{{"positive_literal_split_queue", "on"}, {"positive_literal_split_queue_ratios", "65536,65536"}}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message, errorOf(options(c.values)));
  }

  std::unique_ptr<PassiveClauseContainer> pc = Saturation::makeLevel4(
      false, options({{"positive_literal_split_queue", "on"}, {"positive_literal_split_queue_ratios", "2147483647,1"}}),
      "");
  EXPECT_EQ(1u, split(*pc).queueRatio(0));
  EXPECT_EQ(2147483647u, split(*pc).queueRatio(1));

  // out-of-range fields saturate instead of wrapping into small numbers
  auto list = Shell::parseCommaSeparatedList<int>("4294967297,-4294967297,7");
  EXPECT_EQ((std::vector<int>{INT_MAX, INT_MIN, 7}), std::vector<int>(list.begin(), list.end()));
}

// A leaf with limits answers for the clauses of its queue; a would-be clause
// may still land in any queue from its estimate on, in both arrangements.
TEST_F(SplitQueueTest, LimitQueriesAskTheRightQueues)
{
  for (bool layered : {false, true}) {
    SCOPED_TRACE(layered);
    const Shell::Options& opt = options({{"positive_literal_split_queue_layered_arrangement", layered ? "on" : "off"}});
    PredicateSplitPassiveClauseContainer::Queues queues;
    queues.emplace_back(new OpenAW(false, opt, "q0"));
    queues.emplace_back(new OpenAW(false, opt, "q1"));
    OpenAW& strict = static_cast<OpenAW&>(*queues[0]);
    strict.setLimits(0, 0, 0, 0);
    Saturation::PositiveLiteralMultiSplitPassiveClauseContainer pc(false, opt, "PLSQ", std::move(queues));

    Clause* negative = withPositives(0, 5);
    Clause* positive = withPositives(1, 5);
    EXPECT_EQ(layered, pc.fulfilsWeightLimit(negative));
    EXPECT_EQ(layered, pc.fulfilsAgeLimit(negative));
    EXPECT_TRUE(pc.fulfilsWeightLimit(positive));
    EXPECT_TRUE(pc.fulfilsWeightLimit(9, 0, negative->inference()));
    EXPECT_TRUE(pc.fulfilsAgeLimit(9, 0, negative->inference()));
    EXPECT_TRUE(pc.ageLimited());

    static_cast<OpenAW&>(pc.queue(1)).setLimits(0, 0, 0, 0);
    strict.setLimits(AWPassiveClauseContainer::LIMIT_NONE, AWPassiveClauseContainer::LIMIT_NONE,
                     AWPassiveClauseContainer::LIMIT_NONE, AWPassiveClauseContainer::LIMIT_NONE);
    EXPECT_FALSE(pc.fulfilsWeightLimit(9, 1, negative->inference()));
    EXPECT_TRUE(pc.fulfilsWeightLimit(9, 0, negative->inference()));
    EXPECT_FALSE(pc.fulfilsWeightLimit(positive));
  }
}

// The leaves of an attached tree drop clauses by their own limits without
// telling the loop; removing such a clause later (as backward
// simplification does) must leave every leaf as it was, and the clauses
// still held come out once each.
TEST_F(SplitQueueTest, AClauseALeafDroppedCanStillBeRemoved)
{
  for (bool layered : {false, true}) {
    SCOPED_TRACE(layered);
    *Lib::env.statistics = _savedStats;
    const Shell::Options& opt =
        options({{"positive_literal_split_queue", "on"},
                 {"positive_literal_split_queue_layered_arrangement", layered ? "on" : "off"}});
    std::unique_ptr<PassiveClauseContainer> pc = Saturation::makeLevel4(true, opt, "");
    TestSupport::TestSaturationAlgorithm alg;
    alg.setPassiveClauseContainer(pc.get());
    pc->attach(&alg);

    unsigned removedEvents = 0;
    struct Counter {
      void fired(Clause*) { (*n)++; }
      unsigned* n;
    } counter{&removedEvents};
    Lib::SubscriptionData sub = pc->removedEvent.subscribe(&counter, &Counter::fired);

    std::vector<Clause*> all;
    for (unsigned age = 0; age < 12; age++) {
      for (unsigned positives : {0u, 1u, 2u}) {
        Clause* cl = withPositives(positives, age);
        cl->setStore(Clause::PASSIVE);
        all.push_back(cl);
        pc->add(cl);
      }
    }
    pc->updateLimits(2);
    ASSERT_GT(Lib::env.statistics->discardedNonRedundantClauses, 0u);
    EXPECT_EQ(0u, removedEvents) << "the leaves are not outermost";

    // a clause that the queue of its feature no longer holds
    auto& sp = split(*pc);
    Clause* dropped = nullptr;
    for (Clause* cl : all) {
      if (!held(sp.queue(sp.bestQueue(sp.evaluateFeature(cl)))).count(cl)) {
        dropped = cl;
        break;
      }
    }
    ASSERT_NE(nullptr, dropped);
    std::vector<std::set<Clause*>> before;
    for (unsigned q = 0; q < sp.queueCount(); q++) {
      std::set<Clause*> h = held(sp.queue(q));
      h.erase(dropped);
      before.push_back(h);
    }
    pc->remove(dropped);
    EXPECT_EQ(1u, removedEvents);
    std::set<Clause*> remaining;
    for (unsigned q = 0; q < sp.queueCount(); q++) {
      EXPECT_EQ(before[q], held(sp.queue(q))) << q;
      EXPECT_EQ(before[q].size(), sp.queue(q).sizeEstimate()) << q;
      remaining.insert(before[q].begin(), before[q].end());
    }

    std::set<Clause*> selected;
    while (!pc->isEmpty()) {
      Clause* cl = pc->popSelected();
      EXPECT_TRUE(selected.insert(cl).second) << "selected twice";
      EXPECT_NE(dropped, cl);
    }
    EXPECT_EQ(remaining, selected);
    EXPECT_EQ(0u, pc->sizeEstimate());
    sub->unsubscribe();
    pc->detach();
  }
}

TEST_F(SplitQueueTest, TheOutermostReleasesEachHeldClauseOnce)
{
  Clause* input = withPositives(1, 1); // in all four theory queues
  input->setStore(Clause::PASSIVE);
  Clause* selected = withPositives(1, 0);
  selected->setStore(Clause::PASSIVE);
  {
    std::unique_ptr<PassiveClauseContainer> pc =
        Saturation::makeLevel4(true, options({{"theory_split_queue", "on"}}), "");
    pc->add(selected);
    pc->add(input);
    EXPECT_EQ(selected, pc->popSelected());
  }
  EXPECT_EQ(Clause::NONE, input->store());
  EXPECT_EQ(Clause::PASSIVE, selected->store());
}

} // namespace
