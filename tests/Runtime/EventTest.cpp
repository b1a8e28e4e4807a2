/*
 * Checks the firing order of event handlers and who owns them. An event owns its handlers and
 * deletes them on unsubscribing or at its own destruction. The subscription object handed back can
 * end or query the link, but dropping it does not stop the handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Event.hpp"

using Lib::PlainEvent;
using Lib::SingleParamEvent;
using Lib::SubscriptionData;

namespace {

struct Listener {
  std::vector<int>* log;
  int id;
  // Packs the listener and the value into one number: listener 2 receiving 7 logs 207.
  void onValue(int x) { log->push_back(id * 100 + x); }
  void onPlain() { log->push_back(id); }
};

// A handler that counts its deletion.
struct CountingHandler : SingleParamEvent<int>::SpecificHandlerStruct {
  // Static, so the count can still be read after the handlers themselves are gone.
  static int deleted;
  int* fired;
  explicit CountingHandler(int* f) : fired(f) {}
  ~CountingHandler() override { deleted++; }
  void fire(int) override { (*fired)++; }
};
int CountingHandler::deleted = 0;

class EventTest : public ::testing::Test {
protected:
  // The count carries over from one test to the next unless it is zeroed here.
  void SetUp() override { CountingHandler::deleted = 0; }
  std::vector<int> log;
};

} // namespace

TEST_F(EventTest, NewestSubscriberFiresFirst)
{
  SingleParamEvent<int> ev;
  Listener a{&log, 1};
  Listener b{&log, 2};
  SubscriptionData sa = ev.subscribe(&a, &Listener::onValue);
  SubscriptionData sb = ev.subscribe(&b, &Listener::onValue);
  ev.fire(7);
  EXPECT_EQ(log, (std::vector<int>{207, 107}));
  EXPECT_TRUE(sa->belongsTo(ev));

  PlainEvent plain;
  SubscriptionData pa = plain.subscribe(&a, &Listener::onPlain);
  SubscriptionData pb = plain.subscribe(&b, &Listener::onPlain);
  log.clear();
  plain.fire();
  EXPECT_EQ(log, (std::vector<int>{2, 1}));
  EXPECT_FALSE(pa->belongsTo(ev));
}

TEST_F(EventTest, UnsubscribingThroughTheSubscription)
{
  SingleParamEvent<int> ev;
  int fired = 0;
  {
    SubscriptionData s = ev.subscribe(new CountingHandler(&fired));
    s->unsubscribe();
    // The handler is deleted at once, while the subscription object is still held, so later calls
    // on that object must not reach the handler.
    EXPECT_EQ(CountingHandler::deleted, 1);
    EXPECT_FALSE(s->isSubscribed());
    s->unsubscribe(); // a second call does nothing
  }
  EXPECT_TRUE(ev.isEmpty());
  ev.fire(1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(CountingHandler::deleted, 1);
}

TEST_F(EventTest, DroppingTheSubscriptionLeavesTheHandlerFiring)
{
  int fired = 0;
  {
    SingleParamEvent<int> ev;
    {
      SubscriptionData s = ev.subscribe(new CountingHandler(&fired));
      SubscriptionData replaced = ev.subscribe(new CountingHandler(&fired));
      replaced = s; // releases the second subscription object only
    }
    ev.fire(1);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(CountingHandler::deleted, 0);
  }
  // the event's destruction deleted both handlers
  EXPECT_EQ(CountingHandler::deleted, 2);
}

TEST_F(EventTest, SubscriptionOutlivingItsEvent)
{
  int fired = 0;
  // Declared outside the block so that it outlives the event.
  SubscriptionData kept;
  {
    SingleParamEvent<int> ev;
    kept = ev.subscribe(new CountingHandler(&fired));
    SubscriptionData other = ev.subscribe(new CountingHandler(&fired));
    // unsubscribing one handler leaves the other in place
    other->unsubscribe();
    ev.fire(0);
    EXPECT_EQ(fired, 1);
  }
  // One deletion came from unsubscribing the other handler, the second from the event's
  // destruction.
  EXPECT_EQ(CountingHandler::deleted, 2);
  // The event's destruction has to mark the subscription as ended; otherwise the unsubscribe below
  // would follow a pointer to a destroyed event.
  EXPECT_FALSE(kept->isSubscribed());
  kept->unsubscribe(); // nothing left to do, and nothing touched
}
