// The problem conditions of the option constraints read the scanned
// property of a real problem: each holds on some problems and fails on
// others, so none passes without looking.
#include <gtest/gtest.h>

#include <memory>

#include "Shell/Options/OptionValues.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Support/ProblemText.hpp"

using namespace Shell;

namespace {

using PropertyConditions = TestSupport::ProblemText;

TEST_F(PropertyConditions, EachConditionReadsTheProblem)
{
  // a unit equality problem and a non-unit one without equality
  std::unique_ptr<Property> ueq(Property::scan(units("cnf(a,axiom,f(X)=X). cnf(g,negated_conjecture,f(a)!=a).")));
  std::unique_ptr<Property> hne(Property::scan(units("cnf(a,axiom,p(a)|~p(X)). cnf(b,axiom,~p(b)).")));
  ASSERT_EQ(Property::UEQ, ueq->category());

  // condition, on the unit equality problem, on the other one
  const struct {
    OptionProblemConstraint* condition;
    bool onUeq;
    bool onHne;
  } cases[] = {
      {new UsesEquality(), true, false},
      {new HasNonUnits(), false, true},
      {new HasPredicates(), false, true},
      {new CategoryCondition(CategoryCondition::UEQ, true), true, false},
      {new CategoryCondition(CategoryCondition::UEQ, false), false, true},
      {new AtomConstraint(2, true), false, true},
      {new AtomConstraint(3, false), true, false},
  };
  for (const auto& c : cases) {
    std::unique_ptr<OptionProblemConstraint> owned(c.condition);
    EXPECT_EQ(c.onUeq, c.condition->check(ueq.get())) << c.condition->msg();
    EXPECT_EQ(c.onHne, c.condition->check(hne.get())) << c.condition->msg();
  }
}

} // namespace
