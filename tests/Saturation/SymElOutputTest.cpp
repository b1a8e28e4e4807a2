// Symbol-elimination output driven by hand with the events the saturation
// loop sends: p is coloured left, q and s are transparent.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SharedSet.hpp"
#include "Saturation/SymElOutput.hpp"
#include "Support/UnitFixture.hpp"

namespace {

using namespace Kernel;
using Saturation::SymElOutput;

// Colour mode and the priority output live in the global environment, so SetUp saves the old flag
// and points the output at _out, and TearDown undoes both; otherwise later tests would inherit
// them.
class SymElOutputTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    _colorUsed = Lib::env.colorUsed;
    Lib::env.colorUsed = true;
    sig()->getPredicate(pred("p", 1))->addColor(COLOR_LEFT);
    Lib::env.setPriorityOutput(&_out);
  }
  void TearDown() override
  {
    // _out dies with the fixture, so the environment must let go of its address first.
    Lib::env.setPriorityOutput(nullptr);
    Lib::env.colorUsed = _colorUsed;
    UnitFixture::TearDown();
  }

  // The coloured parent p(a): a transparent child reported under it is what begins a record.
  Clause* left() { return input({lit("p", true, {c("a")})}); }
  Clause* grey(const char* name, const char* constant)
  {
    return input({lit(name, true, {c(constant)})});
  }
  std::string printed() { return _out.str(); }

  std::ostringstream _out;

private:
  bool _colorUsed = false;
};

// The counter starts at 0: inv0 is taken by a nullary predicate, so q(a) gets inv1; inv2 exists
// only with arity 1, so q(b) may still use it.
TEST_F(SymElOutputTest, ClaimNamesSkipNullaryPredicates)
{
  pred("inv0", 0);
  pred("inv2", 1); // another arity is no clash
  SymElOutput out;
  Clause* parent = left();
  Clause* a = grey("q", "a");
  Clause* b = grey("q", "b");
  out.onParenthood(a, parent);
  out.onParenthood(b, parent);
  out.onNonRedundantClause(a);
  out.onNonRedundantClause(b);
  EXPECT_EQ("%Left symbol elimination\ntff(inv1, claim, q(a)).\n"
            "%Left symbol elimination\ntff(inv2, claim, q(b)).\n",
            printed());
}

// The child s(a) carries no splits itself, but its parent q(a) was never recorded, so it has no
// record to take over and stays unprinted too.
TEST_F(SymElOutputTest, SplitDependentClauseIsNotRecorded)
{
  SymElOutput out;
  Clause* dependent = grey("q", "a");
  unsigned level = 3;
  dependent->setSplits(Lib::SharedSet<unsigned>::getFromArray(&level, 1));
  Clause* below = grey("s", "a");
  out.onParenthood(dependent, left());
  out.onParenthood(below, dependent);
  out.onNonRedundantClause(dependent);
  out.onNonRedundantClause(below);
  EXPECT_EQ("", printed());
}

// s(a) takes over the record q(a) got from p(a), so the heading still says Left although neither
// s(a) nor its direct parent is coloured.
TEST_F(SymElOutputTest, ReplacedRecordClauseIsPrintedOnceThroughItsReplacement)
{
  SymElOutput out;
  Clause* recorded = grey("q", "a");
  Clause* replacement = grey("s", "a");
  out.onParenthood(recorded, left());
  out.onParenthood(replacement, recorded);
  out.onNonRedundantClause(replacement);
  EXPECT_EQ("%Left symbol elimination\ntff(inv0, claim, s(a)).\n", printed());
}

// onAllProcessed discards the pending records, so the later announcement of q(a) finds nothing to
// print.
TEST_F(SymElOutputTest, FamilyAnnouncedAfterItsDrainIsNeverPrinted)
{
  SymElOutput out;
  Clause* recorded = grey("q", "a");
  out.onParenthood(recorded, left());
  out.onAllProcessed();
  out.onNonRedundantClause(recorded);
  EXPECT_EQ("", printed());
}

// A record holds one counted reference to its clause from onParenthood until onAllProcessed; the
// counts are compared with the starting value, whatever that is.
TEST_F(SymElOutputTest, RecordedClausesAreHeldUntilTheDrainEnds)
{
  SymElOutput out;
  Clause* recorded = grey("q", "a");
  unsigned before = recorded->refCnt();
  out.onParenthood(recorded, left());
  EXPECT_EQ(before + 1, recorded->refCnt());
  out.onAllProcessed();
  EXPECT_EQ(before, recorded->refCnt());
}

} // namespace
