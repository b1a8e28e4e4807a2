/*
 * Checks how MainLoop::run turns the end of a run into a MainLoopResult, what counts as a
 * refutation, and how a result is written to the global statistics. ScriptedLoop lets a test throw
 * from init, which comes first, or from runImpl, and records whether the second was reached. The
 * fixture saves and restores the statistics around each test, since they are shared through the
 * environment.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Kernel/Clause.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/SharedSet.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/UnitFixture.hpp"

namespace {

using Kernel::Clause;
using Kernel::MainLoop;
using Kernel::MainLoopResult;
using Shell::Statistics;

// A loop whose init and runImpl do what the test says.
class ScriptedLoop : public MainLoop {
public:
  ScriptedLoop(Kernel::Problem& prb, std::function<void()> initBody, std::function<MainLoopResult()> runBody)
      : MainLoop(prb, *Lib::env.options), _init(std::move(initBody)), _run(std::move(runBody))
  {
  }
  bool ranImpl = false;

protected:
  void init() override { _init(); }
  MainLoopResult runImpl() override
  {
    ranImpl = true;
    return _run();
  }

private:
  std::function<void()> _init;
  std::function<MainLoopResult()> _run;
};

class MainLoopTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    // Saved by value after the base fixture is set up and put back before it is torn down. Without
    // that, the reason and induction depth recorded by one test would be seen by the next.
    _saved = *Lib::env.statistics;
  }
  void TearDown() override
  {
    *Lib::env.statistics = _saved;
    UnitFixture::TearDown();
  }

  Kernel::Problem _prb{static_cast<Kernel::UnitList*>(nullptr)};

private:
  Statistics _saved;
};

enum class Thrown { REFUTATION, TIME_LIMIT, ACTIVATION_LIMIT, FINISHED };

struct EndCase {
  Thrown thrown;
  bool inInit;
  Statistics::TerminationReason reason;
};

// Every way a run ends becomes the result, whether it ends while the loop
// takes in its clauses or while it steps.
TEST_F(MainLoopTest, EachEndingThrowableBecomesItsResult)
{
  const EndCase cases[] = {
      {Thrown::REFUTATION, true, Statistics::REFUTATION},
      {Thrown::REFUTATION, false, Statistics::REFUTATION},
      {Thrown::TIME_LIMIT, true, Statistics::TIME_LIMIT},
      {Thrown::TIME_LIMIT, false, Statistics::TIME_LIMIT},
      {Thrown::ACTIVATION_LIMIT, true, Statistics::ACTIVATION_LIMIT},
      {Thrown::ACTIVATION_LIMIT, false, Statistics::ACTIVATION_LIMIT},
      {Thrown::FINISHED, true, Statistics::REFUTATION_NOT_FOUND},
      {Thrown::FINISHED, false, Statistics::REFUTATION_NOT_FOUND},
  };
  Clause* empty = input({});
  Lib::List<Kernel::Unit*>* set = Lib::List<Kernel::Unit*>::singleton(empty);
  for (const EndCase& c : cases) {
    // Each enumerator throws, so a call never returns normally and the UNKNOWN result in the run
    // body is not reached. The finished case carries a complete result inside the exception, and
    // run has to hand on its reason and its set.
    auto throwIt = [&c, empty, set]() {
      switch (c.thrown) {
      case Thrown::REFUTATION: throw MainLoop::RefutationFoundException(empty);
      case Thrown::TIME_LIMIT: throw Lib::TimeLimitExceededException();
      case Thrown::ACTIVATION_LIMIT: throw Lib::ActivationLimitExceededException();
      case Thrown::FINISHED:
        throw MainLoop::MainLoopFinishedException(MainLoopResult(Statistics::REFUTATION_NOT_FOUND, nullptr, set));
      }
    };
    ScriptedLoop loop(
        _prb, [&]() { if (c.inInit) throwIt(); },
        [&]() -> MainLoopResult {
          throwIt();
          return MainLoopResult(Statistics::UNKNOWN);
        });
    MainLoopResult res = loop.run();
    // Gives each row its own number in a failure message: TIME_LIMIT thrown in init is 1 * 2 + 1 =
    // 3.
    SCOPED_TRACE(static_cast<int>(c.thrown) * 2 + c.inInit);
    EXPECT_EQ(c.reason, res.terminationReason);
    // A throw from init has to end the run before runImpl is entered.
    EXPECT_EQ(!c.inInit, loop.ranImpl);
    EXPECT_EQ(c.thrown == Thrown::REFUTATION ? empty : nullptr, res.refutation);
    EXPECT_EQ(c.thrown == Thrown::FINISHED ? set : nullptr, res.saturatedSet);
  }
  // The eight cases share one list and one clause, and the results point to them, so both are
  // released only after the loop.
  Lib::List<Kernel::Unit*>::destroy(set);
  empty->destroy();
}

TEST_F(MainLoopTest, OtherErrorsPassThrough)
{
  ScriptedLoop loop(_prb, []() { throw Lib::UserErrorException("bad"); },
                    []() { return MainLoopResult(Statistics::UNKNOWN); });
  EXPECT_THROW(loop.run(), Lib::UserErrorException);
}

TEST_F(MainLoopTest, ARefutationIsAnEmptyClauseWithoutSplits)
{
  Clause* empty = input({});
  Clause* unit = input({lit("p", true)});
  Clause* split = input({});
  Lib::Stack<unsigned> levels;
  levels.push(3);
  // An empty clause that depends on split level 3 is no refutation by itself. Once its split set
  // is replaced by the empty set below, the same clause counts as one.
  split->setSplits(Lib::SharedSet<unsigned>::create(levels));

  EXPECT_TRUE(MainLoop::isRefutation(empty));
  EXPECT_FALSE(MainLoop::isRefutation(unit));
  EXPECT_FALSE(MainLoop::isRefutation(split));
  split->setSplits(Lib::SharedSet<unsigned>::getEmpty());
  EXPECT_TRUE(MainLoop::isRefutation(split));
  for (Clause* cl : {empty, unit, split}) {
    cl->destroy();
  }
}

// Both pointers are copied as they are: a later result without them clears
// what an earlier one recorded.
TEST_F(MainLoopTest, UpdateStatisticsCopiesEveryField)
{
  Clause* empty = input({});
  empty->inference().setInductionDepth(5);
  Lib::List<Kernel::Unit*>* set = Lib::List<Kernel::Unit*>::singleton(empty);
  Statistics& stats = *Lib::env.statistics;

  MainLoopResult(Statistics::REFUTATION, empty, set).updateStatistics();
  EXPECT_EQ(Statistics::REFUTATION, stats.terminationReason);
  EXPECT_EQ(empty, stats.refutation);
  EXPECT_EQ(set, stats.saturatedSet);
  EXPECT_EQ(5u, stats.maxInductionDepth);

  MainLoopResult(Statistics::TIME_LIMIT).updateStatistics();
  EXPECT_EQ(Statistics::TIME_LIMIT, stats.terminationReason);
  EXPECT_EQ(nullptr, stats.refutation);
  EXPECT_EQ(nullptr, stats.saturatedSet);
  // Unlike the two pointers, the depth is not reset by a result that has no clause: the 5 from the
  // first update stays.
  EXPECT_EQ(5u, stats.maxInductionDepth);

  Lib::List<Kernel::Unit*>::destroy(set);
  empty->destroy();
}

} // namespace
