/*
 * Checks Substitution as a plain map from variable numbers to terms: binding, rebinding,
 * unbinding, lookup, copying and printing. An unbound variable stands for itself, and a binding is
 * applied once without looking inside the term it gives. The last test goes through Term::apply
 * and Literal::apply.
 */
#include "Kernel/Substitution.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "Runtime/Exception.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using TestSupport::T;

namespace {

class SubstitutionTest : public TestSupport::FreshSignature {
protected:
  static vstring text(const Substitution& s)
  {
    std::ostringstream out;
    out << s;
    return vstring(out.str().c_str());
  }
};

TEST_F(SubstitutionTest, BindKeepsTheFirstBindingRebindReplacesIt)
{
  Substitution s;
  EXPECT_EQ(X(5), s.apply(5));

  s.bind(2, T("s"));
  // Ignored, because variable 2 is already bound; replacing a binding takes rebind().
  s.bind(2, T("t"));
  EXPECT_EQ(T("s"), s.apply(2));
  s.rebind(2, T("t"));
  EXPECT_EQ(T("t"), s.apply(2));
  // Rebinding also works on a variable that had no binding, and here takes a Term pointer.
  s.rebind(3, T("u").term());
  EXPECT_EQ(T("u"), s.apply(3));

  // unbinding an unbound variable changes nothing; a bound one is freed
  s.unbind(7);
  EXPECT_EQ(T("t"), s.apply(2));
  s.unbind(2);
  EXPECT_EQ(X(2), s.apply(2));
  s.bind(2, T("s").term());
  EXPECT_EQ(T("s"), s.apply(2));
}

TEST_F(SubstitutionTest, BindingsAreNotFollowed)
{
  Substitution s;
  s.bind(0, X(1));
  s.bind(1, T("a"));
  s.bind(2, X(2));
  // X2 -> X2 and X3 -> f(X3) would never end if bindings were followed. Likewise X0 gives X1, not
  // a.
  s.bind(3, T("f(X3)"));
  EXPECT_EQ(X(1), s.apply(0));
  EXPECT_EQ(X(2), s.apply(2));
  EXPECT_EQ(T("f(X3)"), s.apply(3));
}

TEST_F(SubstitutionTest, FindBindingLeavesTheOutArgumentWhenUnbound)
{
  Substitution s;
  s.bind(1, T("a"));
  // Preset to b, so that a failed lookup that wrote to it would show.
  TermList out = T("b");
  EXPECT_FALSE(s.findBinding(0, out));
  EXPECT_EQ(T("b"), out);
  EXPECT_TRUE(s.findBinding(1, out));
  EXPECT_EQ(T("a"), out);
}

TEST_F(SubstitutionTest, CopiesAreIndependent)
{
  Substitution s;
  s.bind(0, T("a"));
  // Taken after X0 is bound and before X1 is, so the copy knows the first binding but not the
  // second.
  Substitution copy(s);
  s.bind(1, T("b"));
  copy.bind(2, T("c"));
  EXPECT_EQ(X(1), copy.apply(1));
  EXPECT_EQ(X(2), s.apply(2));
  EXPECT_EQ(T("a"), copy.apply(0));

  Substitution assigned;
  assigned = copy;
  // Clearing the source after the assignment shows that the assigned substitution holds its own
  // bindings.
  copy.reset();
  EXPECT_EQ(T("c"), assigned.apply(2));
}

TEST_F(SubstitutionTest, PrintedForm)
{
  Substitution s;
  EXPECT_EQ("[]", text(s));
  s.bind(0, T("a"));
  EXPECT_EQ("[0 -> a]", text(s));
  s.bind(1, T("f(X0)"));
  // two bindings: the order is the table's, the separator a bare comma
  vstring two = text(s);
  EXPECT_TRUE(two == "[0 -> a,1 -> f(X0)]" || two == "[1 -> f(X0),0 -> a]") << two;
  s.reset();
  EXPECT_EQ("[]", text(s));
  EXPECT_EQ(X(0), s.apply(0));
}

TEST_F(SubstitutionTest, TermAndLiteralApply)
{
  Substitution s;
  s.bind(0, T("a"));
  Term* t = T("f(X0,g(X1))").term();
  EXPECT_EQ(T("f(a,g(X1))").term(), t->apply(s));
  Literal* l = TestSupport::L("p(X0,X1)");
  EXPECT_EQ(TestSupport::L("p(a,X1)"), l->apply(s));
  Literal* ground = TestSupport::L("p(b)");
  // Parsed literals are shared, and a ground one comes back as the same object.
  EXPECT_EQ(ground, ground->apply(s));
}

} // namespace
