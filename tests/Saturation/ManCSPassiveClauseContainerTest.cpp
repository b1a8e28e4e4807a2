// Manual clause selection: the question, the error line for a word that
// names no passive clause, the order kept, and the end of the input.
#include "Saturation/ManCSPassiveClauseContainer.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/UnitFixture.hpp"

using Kernel::Clause;
using Saturation::ManCSPassiveClauseContainer;

namespace {

class ManCSTest : public TestSupport::UnitFixture {};

// Three passive clauses; in the answers, A, B and C stand for their
// numbers. Clause B is the one picked, when any is.
TEST_F(ManCSTest, AsksUntilAPassiveClauseIsNamed)
{
  // Both the answers and the rejected words pass through numbered() below, so capital letters in
  // either become clause numbers.
  struct Case {
    std::string answers;
    std::vector<std::string> rejected; // the words reported, in order
    bool picked;                       // false: the input ends first
  } cases[] = {
      {"B", {}, true},
      {"X B", {"X"}, true},
      {"  +B\n", {}, true},
      {"Bx B", {"Bx"}, true},
      {"abc 99999999999 -1 B", {"abc", "99999999999", "-1"}, true},
      {"", {}, false},
      {"X", {"X"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    Clause* a = input({lit("a", true)});
    Clause* b = input({lit("b", true)});
    Clause* cc = input({lit("c", true)});
    // 1000 past the last clause made, so X names none of the three.
    unsigned unused = cc->number() + 1000;
    // Replaces the capitals A, B, C and X and copies everything else, which is why the junk words
    // are in lower case. If B were clause 12, "Bx B" would become "12x 12": the first word is
    // refused whole, not read as 12.
    auto numbered = [&](std::string text) {
      const std::pair<char, unsigned> names[] = {{'A', a->number()}, {'B', b->number()}, {'C', cc->number()},
                                                 {'X', unused}};
      std::string out;
      for (char ch : text) {
        bool replaced = false;
        for (auto [name, number] : names) {
          if (ch == name) {
            out += Lib::Int::toString(number).c_str();
            replaced = true;
          }
        }
        if (!replaced) {
          out += ch;
        }
      }
      return out;
    };
    std::istringstream in(numbered(c.answers));
    std::ostringstream out;
    Shell::Options opt;
    ManCSPassiveClauseContainer pc(false, opt, in, out);
    pc.add(a);
    pc.add(b);
    pc.add(cc);

    std::string expected = "Pick a clause:\n";
    for (const std::string& w : c.rejected) {
      // Each refusal prints the question again. For the answer "X" that gives question, error,
      // question, and only then does the input end.
      expected += "User error: No clause in Passive has id " + numbered(w) + "!\nPick a clause:\n";
    }
    if (c.picked) {
      EXPECT_EQ(b, pc.popSelected());
      EXPECT_EQ(2u, pc.sizeEstimate());
    } else {
      // Running out of input throws and leaves all three clauses in place, whereas a successful
      // pick takes one out.
      EXPECT_THROW(pc.popSelected(), Lib::UserErrorException);
      EXPECT_EQ(3u, pc.sizeEstimate());
    }
    EXPECT_EQ(expected, out.str());
  }
}

TEST_F(ManCSTest, KeepsTheOrderAndNoLimits)
{
  Clause* a = input({lit("a", true)});
  Clause* b = input({lit("b", true)});
  Clause* c = input({lit("c", true)});
  std::istringstream in(Lib::Int::toString(c->number()).c_str());
  std::ostringstream out;
  Shell::Options opt;
  ManCSPassiveClauseContainer pc(true, opt, in, out);
  std::vector<Clause*> events;
  // One recorder serves all three events, so the list shows their order relative to each other but
  // not which event made an entry.
  struct Log {
    void seen(Clause* cl) { list->push_back(cl); }
    std::vector<Clause*>* list;
  } log{&events};
  Lib::SubscriptionData subs[] = {pc.addedEvent.subscribe(&log, &Log::seen),
                                  pc.removedEvent.subscribe(&log, &Log::seen),
                                  pc.selectedEvent.subscribe(&log, &Log::seen)};
  // Clause a is added twice on purpose, and the container keeps both entries.
  for (Clause* cl : {a, b, c, a}) {
    pc.add(cl);
  }
  pc.remove(a);
  EXPECT_EQ(c, pc.popSelected());
  // Four additions give a, b, c, a; the removal gives a; the pick gives c. Four entries less one
  // removed and one picked leave the 2 checked next, so remove takes out a single entry of a.
  EXPECT_EQ((std::vector<Clause*>{a, b, c, a, a, c}), events);
  EXPECT_EQ(2u, pc.sizeEstimate());

  // Even an estimate of no reachable clauses sets no limit here, and a weight of 1000000 still
  // passes.
  pc.updateLimits(0);
  EXPECT_FALSE(pc.ageLimited());
  EXPECT_FALSE(pc.weightLimited());
  EXPECT_TRUE(pc.fulfilsAgeLimit(a));
  EXPECT_TRUE(pc.fulfilsWeightLimit(1000000, 0, a->inference()));
  // The subscriptions point at the local log, so they end while both it and the container are
  // alive.
  for (auto& s : subs) {
    s->unsubscribe();
  }
}

} // namespace
