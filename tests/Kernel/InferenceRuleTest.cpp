/*
 * Pins down what ruleName and isTheoryAxiomRule answer for raw rule numbers, so that a renumbered
 * or renamed rule shows up here.
 */
#include "Kernel/InferenceRule.hpp"

#include <gtest/gtest.h>

using namespace Kernel;

namespace {

InferenceRule R(unsigned n) { return static_cast<InferenceRule>(n); }

TEST(InferenceRule, NamesByNumber)
{
  // Rules 20 and 47 share a name, so a printed name does not identify a rule.
  struct Case {
    unsigned rule;
    const char* name;
  } cases[] = {
    {0, "input"},
    {14, "cnf transformation"},
    {20, "equality resolution"},
    {47, "equality resolution"},
    {22, "forward demodulation"},
    {74, "fool $ite elimination"},
    {91, "flattening (finite model building)"},
    {101, "theory tautology sat conflict"},
    {102, "theory axiom 102"},
    {129, "theory axiom 129"},
    {143, "theory axiom 143"},
    {144, "term algebras acyclicity"},
    {152, "fool axiom"},
    {154, "external theory axiom"},
    {155, "theory axiom overflown numerals"},
    // reserved numbers without a name of their own
    {1, "external theory axiom"},
    {15, "external theory axiom"},
    {16, "external theory axiom"},
    {38, "external theory axiom"},
    {39, "external theory axiom"},
    {56, "external theory axiom"},
    {145, "external theory axiom"},
    {146, "external theory axiom"},
    {153, "external theory axiom"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.name, ruleName(R(c.rule))) << "rule " << c.rule;
  }
}

TEST(InferenceRule, EveryNumberHasAName)
{
  for (unsigned n = 0; n < INFERENCE_RULE_COUNT; n++) {
    EXPECT_FALSE(ruleName(R(n)).empty()) << n;
  }
  // 200 is tried apart from the loop and gets the same name as the reserved numbers above.
  EXPECT_EQ("external theory axiom", ruleName(R(200)));
}

TEST(InferenceRule, TheoryAxiomRules)
{
  for (unsigned n = 0; n < INFERENCE_RULE_COUNT; n++) {
    // 153 is left out although its name is the same as that of 154, so the answer cannot be read
    // off the name.
    bool expected = (n >= 102 && n <= 152) || n == 154 || n == 155;
    EXPECT_EQ(expected, isTheoryAxiomRule(R(n))) << n;
  }
}

} // namespace
