// The schedule of the instance-generation loop (batch size, restart period,
// the balance between activations and resolution steps) and the ground
// instances the model printer enumerates.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "InstanceGeneration/IGAlgorithm.hpp"
#include "InstanceGeneration/ModelPrinter.hpp"
#include "Support/UnitFixture.hpp"

namespace {

using InstGen::IGAlgorithm;
using InstGen::ModelPrinter;
using Kernel::Literal;
using Kernel::TermList;

// The batch is a quarter of the passive clauses but at least 10: 39 and 40 both give 10, 44 gives
// 11 and 100 gives 25.
TEST(IGSchedule, BatchSizeFollowsThePassiveContainer)
{
  struct Row {
    unsigned passive;
    unsigned batch;
  } rows[] = {{0, 10}, {39, 10}, {40, 10}, {44, 11}, {100, 25}};
  for (const Row& r : rows) {
    EXPECT_EQ(IGAlgorithm::batchSize(r.passive), r.batch) << r.passive << " passive clauses";
  }
}

TEST(IGSchedule, RestartPeriodGrowsByTheQuotientRoundingUp)
{
  std::vector<int> periods{1000};
  // Each period is computed from the one before, so roundings feed forward: 3375 * 1.5 is 5062.5
  // and becomes 5063.
  while (periods.size() < 5) {
    periods.push_back(IGAlgorithm::grownRestartPeriod(periods.back(), 1.5f));
  }
  EXPECT_EQ(periods, (std::vector<int>{1000, 1500, 2250, 3375, 5063}));
  EXPECT_EQ(IGAlgorithm::grownRestartPeriod(1000, 1.0f), 1000);
}

TEST(IGSchedule, RestartPeriodSaturatesInsteadOfOverflowing)
{
  // INT_MAX / 2 + 1 is 2^30, so doubling it passes INT_MAX by exactly one; 2000000000 * 1.1 is
  // about 2.2 billion, also out of range.
  struct Row {
    int period;
    float quotient;
  } rows[] = {{INT_MAX / 2 + 1, 2.0f}, {INT_MAX, 1.5f}, {1000, INFINITY}, {2000000000, 1.1f}};
  for (const Row& r : rows) {
    EXPECT_EQ(IGAlgorithm::grownRestartPeriod(r.period, r.quotient), INT_MAX) << r.period << " * " << r.quotient;
  }
  // 2^20 * 2^10 is 2^30, which still fits in an int, so a large quotient alone does not saturate.
  EXPECT_EQ(IGAlgorithm::grownRestartPeriod(1 << 20, 1024.0f), 1 << 30);
}

// Runs the loop's schedule (activations while due, then resolution steps
// while due) and returns the lengths of the alternating runs, activations
// first.
std::vector<int> runs(IGAlgorithm::Balance b, unsigned count)
{
  std::vector<int> out;
  // Runs are added in pairs and the length is checked only between pairs, so a count of 3 returns
  // 4 runs.
  while (out.size() < count) {
    int n = 0;
    while (b.activationDue()) {
      b.onActivation();
      n++;
    }
    out.push_back(n);
    n = 0;
    while (b.resolutionDue()) {
      b.onResolutionStep();
      n++;
    }
    out.push_back(n);
  }
  return out;
}

TEST(IGSchedule, InterleavingOneToOneAlternatesRunsOfAHundred)
{
  // The value starts at 0, falls to -50 and then swings between 50 and -50, so only the first run
  // is half as long.
  EXPECT_EQ(runs(IGAlgorithm::Balance(1, 1), 3), (std::vector<int>{50, 100, 100, 100}));
}

TEST(IGSchedule, InterleavingOneToEightMakesEightResolutionStepsPerActivation)
{
  std::vector<int> r = runs(IGAlgorithm::Balance(1, 8), 40);
  EXPECT_EQ(r[0], 7);   // 0 down to -56
  EXPECT_EQ(r[1], 106); // -56 up to 50
  EXPECT_EQ(r[2], 13);  // 50 down to -54
  long activations = 0;
  long resolutions = 0;
  for (size_t i = 0; i < r.size(); i += 2) {
    activations += r[i];
    resolutions += r[i + 1];
  }
  // The first pair, 7 and 106, is lopsided because the value starts at 0. The 19 later pairs are
  // 13 and 104, exactly 1 to 8, so the totals are 254 and 2082, a ratio of about 8.2.
  EXPECT_NEAR(static_cast<double>(resolutions) / static_cast<double>(activations), 8.0, 0.2);
}

TEST(IGSchedule, ResolutionOffMeansActivationAlwaysDue)
{
  IGAlgorithm::Balance b(1, 1);
  // Sixty activations, made without asking whether they are due, take the value to -60, past the
  // point where resolution takes over.
  for (int i = 0; i < 60; i++) {
    b.onActivation();
  }
  ASSERT_TRUE(b.resolutionDue());
  b.switchOff();
  for (int i = 0; i < 1000; i++) {
    ASSERT_TRUE(b.activationDue());
    b.onActivation();
  }
  // The thousand activations after switchOff() have not pulled the value down.
  EXPECT_EQ(b.value(), 1);
}

class PrinterInstances : public TestSupport::UnitFixture {
protected:
  static std::vector<std::string> instances(std::vector<Literal*> lits, std::vector<TermList> domain)
  {
    Lib::Stack<Literal*> ls;
    for (Literal* l : lits) {
      ls.push(l);
    }
    Lib::Stack<TermList> dom;
    for (TermList t : domain) {
      dom.push(t);
    }
    Lib::Stack<Literal*> out;
    ModelPrinter::getInstances(ls, dom, out);
    std::vector<std::string> texts;
    for (Literal* l : out) {
      texts.push_back(l->toString().c_str());
    }
    return texts;
  }
};

TEST_F(PrinterInstances, GroundLiteralDecidesBeforeTheVariableOne)
{
  // either order of the true literals: p(a) has fewer variables and goes first
  std::vector<std::string> expected{"p(a)", "~p(b)"};
  EXPECT_EQ(instances({lit("p", false, {X(0)}), lit("p", true, {c("a")})}, {c("a"), c("b")}), expected);
  EXPECT_EQ(instances({lit("p", true, {c("a")}), lit("p", false, {X(0)})}, {c("a"), c("b")}), expected);
}

TEST_F(PrinterInstances, RepeatedVariableGivesOnlyTheDiagonal)
{
  // Both positions take the same value, so two domain elements give two instances, not four.
  EXPECT_EQ(instances({lit("p", true, {X(0), X(0)})}, {c("a"), c("b")}),
            (std::vector<std::string>{"p(a,a)", "p(b,b)"}));
}

TEST_F(PrinterInstances, VariablesRunAsAnOdometerFirstPositionSlowest)
{
  EXPECT_EQ(instances({lit("q", false, {X(0), X(1)})}, {c("a"), c("b")}),
            (std::vector<std::string>{"~q(a,a)", "~q(a,b)", "~q(b,a)", "~q(b,b)"}));
}

TEST_F(PrinterInstances, GroundDisequalityBlocksTheEqualityInEitherOrder)
{
  // The disequality has no variables and goes first. It then blocks both a = b and b = a, which
  // are the same atom.
  std::vector<std::string> got = instances({eq(true, X(0), X(1)), eq(false, c("a"), c("b"))}, {c("a"), c("b")});
  std::vector<std::string> expected{"a != b", "a = a", "b = b"};
  EXPECT_EQ(got, expected);
}

TEST_F(PrinterInstances, NoDomainLeavesOnlyPropositionalAtoms)
{
  // With an empty domain X0 has no value to take, so p(X0) has no instance, while r needs none.
  EXPECT_EQ(instances({lit("p", true, {X(0)}), lit("r", true)}, {}), (std::vector<std::string>{"r"}));
}

} // namespace
