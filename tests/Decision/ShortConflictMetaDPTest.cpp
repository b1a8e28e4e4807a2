/*
 * Runs ShortConflictMetaDP over a fake decision procedure whose status and cores are fixed in
 * advance, and a fake SAT solver that knows just which variables are implied at level zero. Each
 * test builds cores of chosen lengths, asks the wrapper for its status and then reads back the
 * sizes of the cores it still offers. The SAT2FO map links the two fakes, since it turns the
 * literals of the cores into the solver's variables.
 */
#include "Decision/ShortConflictMetaDP.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using DP::DecisionProcedure;
using DP::ShortConflictMetaDP;

namespace {

// Answers with fixed cores, and records what it was asked.
class FixedCores : public DecisionProcedure {
public:
  FixedCores(Status status, std::vector<std::vector<Literal*>> cores) : _status(status), _cores(std::move(cores)) {}
  void addLiterals(Lib::VirtualIterator<Literal*>, bool) override {}
  Status getStatus(bool retrieveMultipleCores) override
  {
    askedForMultiple = retrieveMultipleCores;
    return _status;
  }
  void getModel(Lib::Stack<Literal*>&) override {}
  unsigned getUnsatCoreCount() override { return static_cast<unsigned>(_cores.size()); }
  // The literals go on top of whatever the stack already holds, and i has to be below the core
  // count, as it is not checked.
  void getUnsatCore(Lib::Stack<Literal*>& core, unsigned i) override
  {
    for (Literal* l : _cores[i]) {
      core.push(l);
    }
  }
  // The cores stay here, so when the wrapper reports none after its own reset, it has dropped them
  // itself.
  void reset() override {}

  bool askedForMultiple = false;

private:
  Status _status;
  std::vector<std::vector<Literal*>> _cores;
};

// Only the level-zero question matters to the wrapper.
class ZeroImplied : public SAT::SATSolver {
public:
  explicit ZeroImplied(std::set<unsigned> vars) : _vars(std::move(vars)) {}
  void addClause(SAT::SATClause*) override {}
  Status solve(unsigned) override { return UNKNOWN; }
  VarAssignment getAssignment(unsigned) override { return DONT_CARE; }
  bool isZeroImplied(unsigned var) override { return _vars.count(var); }
  void collectZeroImplied(Lib::Stack<SAT::SATLiteral>&) override {}
  SAT::SATClause* getZeroImpliedCertificate(unsigned) override { return nullptr; }
  unsigned newVar() override { return 0; }
  void suggestPolarity(unsigned, unsigned) override {}
  SAT::SATClause* getRefutation() override { return nullptr; }
  void recordSource(unsigned, Literal*) override {}

private:
  std::set<unsigned> _vars;
};

class ShortConflicts : public TestSupport::FreshSignature {
protected:
  // Different prefixes give cores without a common literal: core(2, "c") is c0 = b and c1 = b.
  std::vector<Literal*> core(unsigned size, const std::string& prefix)
  {
    std::vector<Literal*> c;
    for (unsigned i = 0; i < size; i++) {
      c.push_back(TestSupport::TermText::literal(prefix + std::to_string(i) + " = b"));
    }
    return c;
  }
  static std::vector<unsigned> retainedSizes(ShortConflictMetaDP& dp)
  {
    std::vector<unsigned> sizes;
    for (unsigned i = 0; i < dp.getUnsatCoreCount(); i++) {
      Lib::Stack<Literal*> c;
      c.push(nullptr); // replaced, not appended to
      dp.getUnsatCore(c, i);
      sizes.push_back(static_cast<unsigned>(c.size()));
    }
    return sizes;
  }
};

TEST_F(ShortConflicts, KeepsTheShortestAndThoseOneLonger)
{
  SAT::SAT2FO names;
  ZeroImplied solver({});
  // The shortest core has 3 literals, so those of up to 4 stay and the one of 5 is dropped.
  std::vector<std::vector<Literal*>> cores = {core(3, "a"), core(4, "c"), core(5, "d"), core(3, "e")};
  ShortConflictMetaDP dp(new FixedCores(DecisionProcedure::UNSATISFIABLE, cores), names, &solver);
  ASSERT_EQ(DecisionProcedure::UNSATISFIABLE, dp.getStatus(true));
  // newest first: the second 3, the 4, the first 3
  ASSERT_EQ((std::vector<unsigned>{3, 4, 3}), retainedSizes(dp));
  Lib::Stack<Literal*> c;
  dp.getUnsatCore(c, 0);
  EXPECT_EQ(cores[3][0], c[0]);
  dp.reset();
  EXPECT_EQ(0u, dp.getUnsatCoreCount());
}

TEST_F(ShortConflicts, LevelZeroLiteralsDoNotCount)
{
  SAT::SAT2FO names;
  std::vector<Literal*> longCore = core(5, "a");
  std::vector<Literal*> shortCore = core(2, "c");
  std::set<unsigned> fixed;
  for (unsigned i = 0; i < 4; i++) {
    // The variable numbers have to come from the same map that the wrapper is given, or the solver
    // would answer about other literals.
    fixed.insert(names.toSAT(longCore[i]).var());
  }
  ZeroImplied solver(fixed);
  // Four of the five literals in longCore are fixed, so it counts as 1 and shortCore as 2, and
  // both stay. By plain length 2 would be the shortest and the core of 5 would go. The sizes read
  // back still include the fixed literals.
  ShortConflictMetaDP dp(new FixedCores(DecisionProcedure::UNSATISFIABLE, {shortCore, longCore}), names, &solver);
  Lib::Stack<Literal*> asStack;
  for (Literal* l : longCore) {
    asStack.push(l);
  }
  EXPECT_EQ(1u, dp.getCoreSize(asStack));
  ASSERT_EQ(DecisionProcedure::UNSATISFIABLE, dp.getStatus(true));
  EXPECT_EQ((std::vector<unsigned>{5, 2}), retainedSizes(dp));
}

TEST_F(ShortConflicts, OneCoreOrNoneAndOtherAnswers)
{
  SAT::SAT2FO names;
  ZeroImplied solver({});
  FixedCores* single = new FixedCores(DecisionProcedure::UNSATISFIABLE, {core(9, "a")});
  ShortConflictMetaDP one(single, names, &solver);
  EXPECT_EQ(DecisionProcedure::UNSATISFIABLE, one.getStatus(false));
  EXPECT_FALSE(single->askedForMultiple);
  EXPECT_EQ(std::vector<unsigned>{9}, retainedSizes(one));
  for (DecisionProcedure::Status s : {DecisionProcedure::SATISFIABLE, DecisionProcedure::UNKNOWN}) {
    // The inner procedure offers two cores here, yet the wrapper must show none, because the
    // status is not UNSATISFIABLE.
    ShortConflictMetaDP dp(new FixedCores(s, {core(1, "a"), core(1, "c")}), names, &solver);
    EXPECT_EQ(s, dp.getStatus(true));
    EXPECT_EQ(0u, dp.getUnsatCoreCount());
  }
}

} // namespace
