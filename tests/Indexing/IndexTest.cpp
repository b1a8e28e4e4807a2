/*
 * Checks when an index hears of the clauses that enter and leave a container. A plain container
 * turns add and remove into events, and an index that overrides handleClause writes each call it
 * gets into a log owned by the test. The tests vary the order of attaching, adding and destroying,
 * then compare the log or look at whether the container's events still have subscribers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Indexing/Index.hpp"
#include "Saturation/ClauseContainer.hpp"

namespace {

using Kernel::Clause;

class PlainContainer : public Saturation::ClauseContainer {
public:
  void add(Clause* c) override { addedEvent.fire(c); }
  void remove(Clause* c) { removedEvent.fire(c); }
};

class RecordingIndex : public Indexing::Index {
public:
  explicit RecordingIndex(std::vector<std::pair<Clause*, bool>>& log) : _log(log) {}
  void handleClause(Clause* c, bool adding) override { _log.push_back({c, adding}); }

private:
  // A reference, so the calls can still be read once the index is destroyed.
  std::vector<std::pair<Clause*, bool>>& _log;
};

// The index only passes clauses on, so opaque addresses stand for them.
Clause* fakeClause(int i)
{
  // Eight bytes give distinct addresses for i from 0 to 7; they may be compared but not
  // dereferenced.
  static char storage[8];
  return reinterpret_cast<Clause*>(storage + i);
}

using Log = std::vector<std::pair<Clause*, bool>>;

TEST(IndexTest, OnlyEventsAfterAttachmentReachTheIndex)
{
  Log log;
  PlainContainer cc;
  cc.add(fakeClause(0));
  RecordingIndex idx(log);
  cc.add(fakeClause(1));
  idx.attachContainer(&cc);
  cc.add(fakeClause(2));
  // Clause 0 came in before the attachment, yet its removal is reported: removals are not filtered
  // by what the index saw added.
  cc.remove(fakeClause(0));
  cc.remove(fakeClause(2));
  EXPECT_EQ(log, (Log{{fakeClause(2), true}, {fakeClause(0), false}, {fakeClause(2), false}}));
}

TEST(IndexTest, DestroyedIndexIsNeverCalledAgain)
{
  Log log;
  PlainContainer cc;
  {
    RecordingIndex idx(log);
    idx.attachContainer(&cc);
    cc.add(fakeClause(1));
  }
  EXPECT_TRUE(cc.addedEvent.isEmpty());
  EXPECT_TRUE(cc.removedEvent.isEmpty());
  cc.add(fakeClause(2));
  cc.remove(fakeClause(1));
  EXPECT_EQ(log, (Log{{fakeClause(1), true}}));
}

TEST(IndexTest, ContainerDestroyedFirstCutsTheSubscriptions)
{
  Log log;
  auto* cc = new PlainContainer();
  RecordingIndex idx(log);
  idx.attachContainer(cc);
  cc->add(fakeClause(3));
  delete cc;
  // The index's destructor must find the subscriptions cut and leave the
  // freed container alone (the sanitizer build checks it).
  EXPECT_EQ(log, (Log{{fakeClause(3), true}}));
}

TEST(IndexTest, NeverAttachedIndexAndBaseHandlerTouchNothing)
{
  PlainContainer cc;
  {
    Indexing::Index unattached;
  }
  Indexing::Index base;
  base.attachContainer(&cc);
  cc.add(fakeClause(4));
  cc.remove(fakeClause(4));
  // The subscription lasts as long as base does, even though its handler does nothing.
  EXPECT_FALSE(cc.addedEvent.isEmpty());
}

} // namespace
