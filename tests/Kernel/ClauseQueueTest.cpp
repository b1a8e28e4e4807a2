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

// Equal clauses over several blocks: they keep their insertion order, each
// is found for removal wherever the blocks split the run of them, and an
// equal clause not held is not.
TEST_F(ClauseQueueTest, ARunOfEqualClausesOverSeveralBlocks)
{
  KeyQueue q(_keys);
  std::vector<Clause*> equal;
  for (unsigned i = 0; i < 3 * ClauseQueue::CAPACITY + 5; i++) {
    equal.push_back(keyed(1));
    q.insert(equal.back());
  }
  EXPECT_EQ(equal, contents(q));
  EXPECT_FALSE(q.remove(keyed(1)));
  for (size_t i = 0; i < equal.size(); i += 3) {
    EXPECT_TRUE(q.remove(equal[i])) << i;
  }
  std::vector<Clause*> left;
  for (size_t i = 0; i < equal.size(); i++) {
    if (i % 3 != 0) {
      left.push_back(equal[i]);
    }
  }
  EXPECT_EQ(left, contents(q));
  EXPECT_EQ(left, drain(q));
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
  EXPECT_TRUE(q.first().atEnd());

  q.insert(a);
  EXPECT_FALSE(q.isEmpty());
  EXPECT_EQ(a, q.first().clause());
  EXPECT_TRUE(q.first().isLast());
  EXPECT_EQ(a, q.pop());
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(0u, q.topLevel());

  q.insert(a);
  EXPECT_TRUE(q.remove(a));
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(0u, q.topLevel());
  EXPECT_FALSE(q.remove(a)); // gone already
}

// Every insertion takes the random bits of one skip-list level, the 1 bits
// up to the first 0 bit, whether or not it makes a block: replaying the
// same seed predicts the next random number afterwards. The top level
// rises by at most one per insertion, never past what the bits allow, and
// falls back to 0 once the queue is empty.
TEST_F(ClauseQueueTest, EachInsertionTakesTheRandomBitsOfOneLevel)
{
  for (int seed : {1, 7, 12345}) {
    SCOPED_TRACE(seed);
    Lib::Random::setSeed(seed);
    std::vector<unsigned> allowedTops;
    unsigned allowed = 0;
    for (int i = 0; i < 1000; i++) {
      unsigned level = 0;
      while (Lib::Random::getBit()) {
        level++;
      }
      if (level > allowed && allowed < ClauseQueue::MAX_LEVEL) {
        allowed++;
      }
      allowedTops.push_back(allowed);
    }
    int expectedNext = Lib::Random::getInteger(1000000);

    Lib::Random::setSeed(seed);
    KeyQueue q(_keys);
    unsigned previous = 0;
    for (int i = 0; i < 1000; i++) {
      q.insert(keyed(i % 17));
      ASSERT_LE(q.topLevel(), allowedTops[static_cast<size_t>(i)]) << "after insertion " << i;
      ASSERT_LE(q.topLevel(), previous + 1) << "after insertion " << i;
      previous = q.topLevel();
    }
    EXPECT_EQ(expectedNext, Lib::Random::getInteger(1000000));
    EXPECT_GT(q.topLevel(), 0u); // many blocks, some of them raised
    EXPECT_EQ(1000u, drain(q).size());
    EXPECT_EQ(0u, q.topLevel());
  }
}

// Against a sorted model, over random insertions, removals of held and
// absent clauses, and pops: first mostly growing, so that blocks fill and
// split, then mostly shrinking, so that they thin, join and go; the top
// level falls back to 0 once empty. The keys are distinct, as the passive
// queues' orders are total.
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
  for (int step = 0; step < 6000; step++) {
    int op = Lib::Random::getInteger(10);
    int insertions = step < 3000 ? 6 : 3; // of 10
    if (op < insertions || model.empty()) {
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
