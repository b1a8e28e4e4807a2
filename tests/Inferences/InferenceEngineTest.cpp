/*
 * Checks how a composite engine drives its members, using two kinds of member that append what
 * they are asked to a log shared with the test. Each test fills a composite through addFront, runs
 * it and compares the log with the expected order of events. Since addFront puts a member ahead of
 * those already there, members are added last to first. The fixture holds the log and the clauses,
 * so both outlast the engines that refer to them.
 */
#include "Inferences/InferenceEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"
#include "Support/TestSaturationAlgorithm.hpp"
#include "Support/UnitFixture.hpp"

using namespace Inferences;
using Kernel::Clause;

namespace {

// What the members did, in order, as "name:event".
using Log = std::vector<std::string>;

// Answers simplify with a fixed result: KEEP gives the clause back, DELETE
// null, REPLACE the clause given as replacement.
class LoggingISE : public ImmediateSimplificationEngine {
public:
  enum Answer { KEEP, DELETE, REPLACE };
  LoggingISE(std::string name, Log& log, Answer answer, Clause* replacement = nullptr)
      : _name(std::move(name)), _log(log), _answer(answer), _replacement(replacement)
  {
  }
  void attach(Inferences::EngineHost* salg) override
  {
    _log.push_back(_name + ":attach");
    ImmediateSimplificationEngine::attach(salg);
  }
  void detach() override
  {
    _log.push_back(_name + ":detach");
    ImmediateSimplificationEngine::detach();
  }
  Clause* simplify(Clause* cl) override
  {
    // The number is read before the answer is chosen, so cl must not be null; the null clause
    // further down goes to a composite without members.
    _log.push_back(_name + ":simplify " + std::to_string(cl->number()));
    // REPLACE with the default null replacement looks the same as DELETE to the caller, so a
    // REPLACE member needs a clause.
    return _answer == KEEP ? cl : _answer == DELETE ? nullptr : _replacement;
  }

private:
  std::string _name;
  Log& _log;
  Answer _answer;
  Clause* _replacement;
};

// Yields its clauses, logging when it is asked and each clause it gives.
class LoggingGIE : public GeneratingInferenceEngine {
public:
  LoggingGIE(std::string name, Log& log, std::vector<Clause*> yields)
      : _name(std::move(name)), _log(log), _yields(std::move(yields))
  {
  }
  ~LoggingGIE() override { _log.push_back(_name + ":deleted"); }
  void attach(Inferences::EngineHost* salg) override
  {
    _log.push_back(_name + ":attach");
    GeneratingInferenceEngine::attach(salg);
  }
  void detach() override
  {
    // Logged before the base call, so the suffix appears only if the algorithm was already gone
    // when detach was called.
    _log.push_back(_name + ":detach" + (getSaturationAlgorithm() ? "" : " detached"));
    GeneratingInferenceEngine::detach();
  }
  ClauseIterator generateClauses(Clause*) override
  {
    _log.push_back(_name + ":asked");
    _stack.reset();
    for (Clause* c : _yields) {
      _stack.push(c);
    }
    return Lib::pvi(Lib::getMappingIterator(Lib::getArrayishObjectIterator(_stack), Logged{this}));
  }

private:
  struct Logged {
    LoggingGIE* self;
    Clause* operator()(Clause* c) const
    {
      // Runs as a clause is handed out, not when the iterator is built, which shows a test how far
      // the composite has read. The iterator holds a plain pointer to the engine, so the engine
      // must outlive it.
      self->_log.push_back(self->_name + ":yield " + std::to_string(c->number()));
      return c;
    }
  };
  std::string _name;
  Log& _log;
  std::vector<Clause*> _yields;
  Lib::Stack<Clause*> _stack; // what the last call yields
};

class CompositeTest : public TestSupport::UnitFixture {
protected:
  void TearDown() override
  {
    for (Clause* c : _clauses) {
      c->destroy();
    }
    UnitFixture::TearDown();
  }
  Clause* fresh()
  {
    // Every clause holds the same literal p, so tests tell them apart by pointer and by number.
    _clauses.push_back(input({lit("p", true)}));
    return _clauses.back();
  }
  std::string num(Clause* c) { return std::to_string(c->number()); }

  Log _log;
  std::vector<Clause*> _clauses;
};

TEST_F(CompositeTest, ImmediateChainStopsAtTheFirstChange)
{
  Clause* cl = fresh();
  Clause* other = fresh();
  using A = LoggingISE;
  struct Case {
    const char* name;
    std::vector<A::Answer> answers; // of the members in run order
    Clause* expected;
    size_t membersAsked;
  } cases[] = {
      {"empty composite", {}, cl, 0},
      {"nobody changes it", {A::KEEP, A::KEEP}, cl, 2},
      {"first member deletes", {A::DELETE, A::KEEP}, nullptr, 1},
      {"replacement unseen by later members", {A::KEEP, A::REPLACE, A::DELETE}, other, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    _log.clear();
    CompositeISE ise;
    // Counts down because addFront prepends: with three answers i is 2, 1, 0, which leaves m0 in
    // front. With no answers the body does not run.
    for (size_t i = k.answers.size(); i-- > 0;) {
      ise.addFront(new A("m" + std::to_string(i), _log, k.answers[i], other));
    }
    // no saturation algorithm at all: members that need none still run
    EXPECT_EQ(k.expected, ise.simplify(cl));
    // A member logs one line when asked, so the log size is the number asked. For KEEP, REPLACE,
    // DELETE it is 2: m0 gives cl back, m1 answers other, and m2, which would have returned null,
    // is not reached.
    ASSERT_EQ(k.membersAsked, _log.size());
    for (size_t i = 0; i < _log.size(); i++) {
      EXPECT_EQ("m" + std::to_string(i) + ":simplify " + num(cl), _log[i]);
    }
  }
  CompositeISE empty;
  EXPECT_EQ(nullptr, empty.simplify(nullptr));
}

TEST_F(CompositeTest, GeneratingMembersAreAskedOnlyWhenThePreviousIsExhausted)
{
  Clause* premise = fresh();
  Clause* c1 = fresh();
  Clause* c2 = fresh();
  Clause* c3 = fresh();
  {
    CompositeGIE gie;
    gie.addFront(new LoggingGIE("third", _log, {c3}));
    gie.addFront(new LoggingGIE("second", _log, {c1, c2}));
    gie.addFront(new LoggingGIE("first", _log, {}));
    ClauseIterator it = gie.generateClauses(premise);
    // Building the iterator already asks the first member; the second is asked once the first
    // turns out to be empty.
    EXPECT_EQ(Log{"first:asked"}, _log);
    std::vector<Clause*> got;
    while (it.hasNext()) {
      got.push_back(it.next());
      // Both clauses of the second member are out by now, yet the third member must not be asked
      // before the next hasNext.
      if (got.size() == 2) {
        EXPECT_EQ((Log{"first:asked", "second:asked", "second:yield " + num(c1), "second:yield " + num(c2)}), _log);
      }
    }
    EXPECT_EQ((std::vector<Clause*>{c1, c2, c3}), got);
    // Cleared so that the log then holds just the deletions at the end of the scope, where the
    // composite deletes its members front to back.
    _log.clear();
  }
  EXPECT_EQ((Log{"first:deleted", "second:deleted", "third:deleted"}), _log);

  CompositeGIE empty;
  EXPECT_FALSE(empty.generateClauses(premise).hasNext());
}

TEST_F(CompositeTest, AttachAndDetachReachEveryMemberInListOrder)
{
  TestSupport::TestSaturationAlgorithm alg;
  CompositeGIE gie;
  gie.addFront(new LoggingGIE("b", _log, {}));
  gie.addFront(new LoggingGIE("a", _log, {}));
  gie.attach(&alg);
  EXPECT_EQ(&alg, gie.getSaturationAlgorithm());
  gie.detach();
  EXPECT_EQ(nullptr, gie.getSaturationAlgorithm());
  // members are detached while they still hold the algorithm
  EXPECT_EQ((Log{"a:attach", "b:attach", "a:detach", "b:detach"}), _log);

  _log.clear();
  CompositeISE ise;
  ise.addFront(new LoggingISE("y", _log, LoggingISE::KEEP));
  ise.addFront(new LoggingISE("x", _log, LoggingISE::KEEP));
  ise.attach(&alg);
  EXPECT_EQ(&alg, ise.getSaturationAlgorithm());
  ise.detach();
  EXPECT_EQ((Log{"x:attach", "y:attach", "x:detach", "y:detach"}), _log);
}

} // namespace
