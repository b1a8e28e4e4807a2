// The clause skip list under the passive queues: order, removal of held and
// absent clauses, the top level, and the random bits its levels take.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/ClauseQueue.hpp"
#include "Runtime/Random.hpp"
#include "Support/UnitFixture.hpp"

using Kernel::Clause;
using Kernel::ClauseQueue;

namespace {

// Ordered by a key the test gives each clause; equal keys are not ordered,
// so that the place of equal clauses shows.
class KeyQueue : public ClauseQueue {
public:
  explicit KeyQueue(const std::map<Clause*, int>& keys) : _keys(keys) {}

protected:
  bool lessThan(Clause* c1, Clause* c2) override { return _keys.at(c1) < _keys.at(c2); }

private:
  const std::map<Clause*, int>& _keys;
};

class ClauseQueueTest : public TestSupport::UnitFixture {
protected:
  // A fresh clause with this key.
  Clause* keyed(int key)
  {
    Clause* c = input({lit("p", true)});
    _keys[c] = key;
    return c;
  }
  std::vector<Clause*> contents(const ClauseQueue& q)
  {
    std::vector<Clause*> res;
    ClauseQueue::Iterator it(q);
    while (it.hasNext()) {
      res.push_back(it.next());
    }
    return res;
  }
  std::vector<Clause*> drain(ClauseQueue& q)
  {
    std::vector<Clause*> res;
    while (!q.isEmpty()) {
      res.push_back(q.pop());
    }
    return res;
  }

  std::map<Clause*, int> _keys;
};

TEST_F(ClauseQueueTest, PopsInOrderWhateverTheInsertionOrder)
{
  struct Case {
    std::vector<int> insertedKeys;
  } cases[] = {
      {{1, 2, 3}}, {{3, 2, 1}}, {{2, 3, 1}}, {{5, 1, 4, 2, 3, 0}}, {{7}},
  };
  for (const Case& c : cases) {
    KeyQueue q(_keys);
    std::vector<Clause*> byKey;
    for (int k : c.insertedKeys) {
      Clause* cl = keyed(k);
      q.insert(cl);
      byKey.push_back(cl);
    }
    std::sort(byKey.begin(), byKey.end(), [&](Clause* a, Clause* b) { return _keys[a] < _keys[b]; });
    EXPECT_EQ(byKey, contents(q));
    EXPECT_EQ(byKey, drain(q));
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(0u, q.topLevel());
  }
}

TEST_F(ClauseQueueTest, AnEqualClauseGoesAfterThoseAlreadyThere)
{
  KeyQueue q(_keys);
  Clause* first = keyed(1);
  Clause* second = keyed(1);
  Clause* third = keyed(1);
  Clause* before = keyed(0);
  q.insert(first);
  q.insert(second);
  q.insert(before);
  q.insert(third);
  EXPECT_EQ((std::vector<Clause*>{before, first, second, third}), drain(q));
}

// Removal searches by the order, which the passive queues make total.
TEST_F(ClauseQueueTest, RemovingAHeldOrAnAbsentClause)
{
  struct Case {
    int removed;           // index into the inserted clauses, or -1 for an absent one
    int absentKey;
    bool found;
    std::vector<int> left; // indices, in queue order
  } cases[] = {
      {0, 0, true, {1, 2, 3}},
      {1, 0, true, {0, 2, 3}},
      {3, 0, true, {0, 1, 2}},
      {-1, 25, false, {0, 1, 2, 3}}, // between held ones
      {-1, 20, false, {0, 1, 2, 3}}, // equal in order to a held one, but not it
      {-1, 99, false, {0, 1, 2, 3}}, // after all of them
      {-1, 1, false, {0, 1, 2, 3}},  // before all of them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    SCOPED_TRACE(c.absentKey);
    KeyQueue q(_keys);
    std::vector<Clause*> cls = {keyed(10), keyed(20), keyed(30), keyed(40)};
    for (Clause* cl : {cls[2], cls[0], cls[3], cls[1]}) {
      q.insert(cl);
    }
    Clause* target = c.removed < 0 ? keyed(c.absentKey) : cls[c.removed];
    EXPECT_EQ(c.found, q.remove(target));
    std::vector<Clause*> expected;
    for (int i : c.left) {
      expected.push_back(cls[i]);
    }
    EXPECT_EQ(expected, contents(q));
    EXPECT_EQ(expected, drain(q));
  }
}

TEST_F(ClauseQueueTest, EdgeCasesOfTheEmptyAndTheSingleClauseQueue)
{
  KeyQueue q(_keys);
  Clause* a = keyed(1);
  EXPECT_TRUE(q.isEmpty());
  EXPECT_FALSE(q.remove(a)); // nothing held
  EXPECT_EQ(nullptr, q.firstNode());

  q.insert(a);
  EXPECT_FALSE(q.isEmpty());
  EXPECT_EQ(a, q.firstNode()->clause);
  EXPECT_EQ(nullptr, q.firstNode()->links[0]);
  EXPECT_EQ(a, q.pop());
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(0u, q.topLevel());

  q.insert(a);
  EXPECT_TRUE(q.remove(a));
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(0u, q.topLevel());
  EXPECT_FALSE(q.remove(a)); // gone already
}

// The node levels follow the random bits: the 1 bits before the first 0 bit,
// raising the top level by at most one. Replaying the same seed predicts the
// top level after every insertion and the next random number afterwards.
TEST_F(ClauseQueueTest, LevelsTakeTheRandomBitsUpToTheFirstZero)
{
  for (int seed : {1, 7, 12345}) {
    SCOPED_TRACE(seed);
    Lib::Random::setSeed(seed);
    std::vector<unsigned> expectedTops;
    unsigned top = 0;
    for (int i = 0; i < 300; i++) {
      unsigned level = 0;
      while (Lib::Random::getBit()) {
        level++;
      }
      if (level > top && top < ClauseQueue::MAX_LEVEL) {
        top++;
      }
      expectedTops.push_back(top);
    }
    int expectedNext = Lib::Random::getInteger(1000000);

    Lib::Random::setSeed(seed);
    KeyQueue q(_keys);
    std::vector<unsigned> tops;
    for (int i = 0; i < 300; i++) {
      q.insert(keyed(i % 17));
      tops.push_back(q.topLevel());
    }
    EXPECT_EQ(expectedTops, tops);
    EXPECT_EQ(expectedNext, Lib::Random::getInteger(1000000));
  }
}

// Against a sorted model, over random insertions, removals of held and
// absent clauses, and pops; the top level falls back to 0 once empty. The
// keys are distinct, as the passive queues' orders are total.
TEST_F(ClauseQueueTest, RandomOperationsAgreeWithASortedModel)
{
  Lib::Random::setSeed(3);
  KeyQueue q(_keys);
  std::vector<Clause*> model; // in queue order
  auto place = [&](Clause* cl) {
    auto it = std::upper_bound(model.begin(), model.end(), cl,
                               [&](Clause* a, Clause* b) { return _keys[a] < _keys[b]; });
    model.insert(it, cl);
  };
  std::vector<Clause*> absent;
  for (int step = 0; step < 3000; step++) {
    int op = Lib::Random::getInteger(10);
    if (op < 5 || model.empty()) {
      Clause* cl = keyed(Lib::Random::getInteger(40) * 10000 + step);
      q.insert(cl);
      place(cl);
    } else if (op < 8) {
      size_t i = static_cast<size_t>(Lib::Random::getInteger(static_cast<int>(model.size())));
      Clause* cl = model[i];
      ASSERT_TRUE(q.remove(cl));
      model.erase(model.begin() + static_cast<long>(i));
      absent.push_back(cl);
    } else if (op == 8 && !absent.empty()) {
      ASSERT_FALSE(q.remove(absent[static_cast<size_t>(Lib::Random::getInteger(static_cast<int>(absent.size())))]));
    } else {
      ASSERT_EQ(model.front(), q.pop());
      model.erase(model.begin());
    }
    ASSERT_EQ(model, contents(q)) << "after step " << step;
  }
  EXPECT_EQ(model, drain(q));
  EXPECT_EQ(0u, q.topLevel());
}

} // namespace
