#include "Kernel/MismatchHandler.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "Kernel/OperatorType.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using TestSupport::L;
using TestSupport::T;
using Mode = UWAMismatchHandler::Mode;

namespace {

class MismatchHandlerTest : public TestSupport::FreshSignature {
protected:
  static TermList num(int n) { return TermList(theory->representConstant(IntegerConstantType(n))); }
  static TermList plus(TermList a, TermList b)
  {
    OperatorType* type = theory->getNonpolymorphicOperatorType(Theory::INT_SUM);
    unsigned sum = sig()->getInterpretingSymbol(Theory::INT_SUM, type);
    return TermList(Term::create2(sum, a, b));
  }
  // Uninterpreted symbols over the integers, so that they may meet numerals.
  static TermList intTerm(const char* name, std::initializer_list<TermList> args = {})
  {
    unsigned arity = static_cast<unsigned>(args.size());
    unsigned f = fun(name, arity);
    std::vector<unsigned> sorts(arity, Sorts::SRT_INTEGER);
    sig()->getFunction(f)->setType(OperatorType::getFunctionType(arity, sorts.data(), Sorts::SRT_INTEGER));
    return TermList(Term::create(f, arity, args.begin()));
  }
  static Literal* p(TermList t)
  {
    unsigned q = pred("p", 1);
    unsigned sort = Sorts::SRT_INTEGER;
    sig()->getPredicate(q)->setType(OperatorType::getPredicateType(1, &sort));
    return Literal::create1(q, true, t);
  }

  // The option is read once per process, so each value is tried in a child.
  // The body checks with the test macros: a failed check prints its text
  // and place in the child's output, which the parent shows.
  template <class Body>
  void inChildUnder(const char* value, Body body)
  {
    TestSupport::ChildResult r = TestSupport::runInChild([&]() {
      Lib::env.options->set(vstring("unification_with_abstraction"), vstring(value));
      body();
      if (::testing::Test::HasFailure()) {
        std::fflush(stdout);
        _exit(1);
      }
    });
    EXPECT_TRUE(r.exited) << value;
    EXPECT_EQ(0, r.status) << "under unification_with_abstraction=" << value << ":\n" << r.out << r.err;
  }
};

TEST_F(MismatchHandlerTest, WhichClashesPass)
{
  TermList one = num(1);
  TermList two = num(2);
  TermList a = intTerm("a");
  TermList sum = plus(a, two);
  TermList fx = intTerm("f", {X(0)});
  TermList fa = intTerm("f", {a});
  TermList gb = intTerm("g", {intTerm("b")});
  struct Case {
    TermList s, t;
    bool interpretedOnly, oneSideInterpreted, oneSideConstant, all;
  };
  const Case cases[] = {
      {one, sum, true, true, true, true},
      {one, two, false, false, false, true},
      {a, one, false, true, false, true},
      {fx, one, false, true, true, true},
      {fa, gb, false, false, false, true},
      {sum, plus(X(0), one), true, true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(UWAMismatchHandler::checkUWA(c.s, c.t, Mode::OFF));
    EXPECT_EQ(c.interpretedOnly, UWAMismatchHandler::checkUWA(c.s, c.t, Mode::INTERPRETED_ONLY)) << c.s << c.t;
    EXPECT_EQ(c.oneSideInterpreted, UWAMismatchHandler::checkUWA(c.s, c.t, Mode::ONE_SIDE_INTERPRETED)) << c.s << c.t;
    EXPECT_EQ(c.oneSideConstant, UWAMismatchHandler::checkUWA(c.s, c.t, Mode::ONE_SIDE_CONSTANT)) << c.s << c.t;
    EXPECT_EQ(c.all, UWAMismatchHandler::checkUWA(c.s, c.t, Mode::ALL));
    EXPECT_EQ(c.all, UWAMismatchHandler::checkUWA(c.s, c.t, Mode::GROUND));
  }
}

TEST_F(MismatchHandlerTest, OffLetsNothingPass)
{
  inChildUnder("off", [&]() {
    Lib::Stack<MismatchConstraint> constraints;
    UWAMismatchHandler h(constraints);
    RobSubstitution s;
    EXPECT_FALSE(s.unify(TermList(p(num(1))), 0, TermList(p(plus(intTerm("a"), num(2)))), 1, &h));
    EXPECT_TRUE(constraints.isEmpty());
  });
}

TEST_F(MismatchHandlerTest, InterpretedClashesBecomeConstraints)
{
  inChildUnder("interpreted_only", [&]() {
    Lib::Stack<MismatchConstraint> constraints;
    UWAMismatchHandler h(constraints);
    RobSubstitution s;
    // p(1) against p(a+2): nothing bound, one constraint with both banks
    TermList one = num(1);
    TermList sum = plus(intTerm("a"), num(2));
    ASSERT_TRUE(s.unify(TermList(p(one)), 0, TermList(p(sum)), 1, &h));
    EXPECT_EQ(0u, s.size());
    ASSERT_EQ(1u, constraints.size());
    MismatchConstraint c = constraints.pop();
    EXPECT_TRUE(c.first == std::make_pair(one, 0u));
    EXPECT_TRUE(c.second == std::make_pair(sum, 1u));

    // X0+1 against 3: recorded as met, the unbound X0 named on the way
    TermList open = plus(X(0), num(1));
    ASSERT_TRUE(s.unify(open, 2, num(3), 3, &h));
    ASSERT_EQ(1u, constraints.size());
    EXPECT_TRUE(constraints.top().first == std::make_pair(open, 2u));
    RobSubstitution::TermSpec named;
    ASSERT_TRUE(s.findBinding(RobSubstitution::VarSpec(0, 2), named));
    EXPECT_EQ(RobSubstitution::UNBOUND_INDEX, named.bankIndex);

    // a clash that does not pass takes the fresh names back, not the count
    RobSubstitution r;
    constraints.reset();
    TermList left = intTerm("k", {plus(X(0), num(1)), intTerm("a")});
    TermList right = intTerm("k", {num(3), intTerm("b")});
    EXPECT_FALSE(r.unify(left, 0, right, 1, &h));
    EXPECT_EQ(0u, r.size());
    EXPECT_EQ(1u, r.nextFreshVar());
    // only uninterpreted on one side, or two numerals: no
    EXPECT_FALSE(UWAMismatchHandler(constraints).checkUWA(intTerm("a"), num(1)));
    EXPECT_FALSE(UWAMismatchHandler(constraints).checkUWA(num(1), num(2)));
    // the value was read once: a later change is not seen
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("off"));
    RobSubstitution q;
    EXPECT_TRUE(q.unify(one, 0, sum, 1, &h));
  });
}

TEST_F(MismatchHandlerTest, AllLetsUninterpretedClashesPass)
{
  inChildUnder("all", [&]() {
    Lib::Stack<MismatchConstraint> constraints;
    UWAMismatchHandler h(constraints);
    RobSubstitution s;
    // a variable against a term is no clash; f(a) against g(b) is
    EXPECT_TRUE(s.unify(T("h(f(a),X0)"), 0, T("h(g(b),c)"), 1, &h));
    EXPECT_EQ(1u, constraints.size());
    EXPECT_EQ(T("c"), s.apply(X(0), 0));
  });
}

} // namespace
