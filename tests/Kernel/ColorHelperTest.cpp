// Colour unblocking's replacement of coloured terms by transparent Skolem
// terms: one function for variant terms, outermost coloured terms taken
// whole, and an inner replacement that leaves an unregistered outer term
// (pp(g(f(a)), f(a)): f(a) is replaced first, and g(sK) gets its own).
#include <gtest/gtest.h>

#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/ColorHelper.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Support/UnitFixture.hpp"

namespace {

using namespace Kernel;

// Switches colours on for the duration of a test and compares the unblocked clause as text, since
// the names of the Skolem functions are known only after the call.
class ColorHelperTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    // The flag lives in the global environment and outlasts the fixture, so the old value is kept
    // here and put back in TearDown.
    _colorUsed = Lib::env.colorUsed;
    Lib::env.colorUsed = true;
  }
  void TearDown() override
  {
    Lib::env.colorUsed = _colorUsed;
    UnitFixture::TearDown();
  }
  static void colour(const char* name, unsigned arity, Color c) { sig()->getFunction(fun(name, arity))->addColor(c); }
  static std::string unblocked(Clause* cl)
  {
    // A null result means that the clause had no coloured term to replace; it becomes the text
    // "null" so that the tests can compare strings in both cases.
    Clause* d = ColorHelper::skolemizeColoredTerms(cl);
    return d ? std::string(d->literalsOnlyToString().c_str()) : "null";
  }

private:
  bool _colorUsed = false;
};

TEST_F(ColorHelperTest, VariantTermsShareOneSkolemFunction)
{
  colour("g", 2, COLOR_LEFT);
  Clause* cl = input({lit("pp", true, {f2("g", X(0), X(1))}), lit("qq", true, {f2("g", X(2), X(3))})});
  // Counted after the clause is built, because parsing its terms may register functions too. New
  // functions get the next numbers, so the first Skolem function has number before.
  unsigned before = sig()->functions();
  std::string text = unblocked(cl);
  ASSERT_EQ(before + 1, sig()->functions());
  std::string s = sig()->functionName(before).c_str();
  EXPECT_NE(std::string::npos, s.find("CU")) << s;
  // g(X0,X1) and g(X2,X3) differ only in variable names, so they share the function, but each
  // occurrence keeps its own variables as arguments.
  EXPECT_EQ("pp(" + s + "(X0,X1)) | qq(" + s + "(X2,X3))", text);
  EXPECT_EQ(COLOR_TRANSPARENT, sig()->getFunction(before)->color());
}

TEST_F(ColorHelperTest, OutermostColouredTermIsReplacedWhole)
{
  // With g and f both coloured, g(f(X0)) goes as a whole and leaves S(X0). With only k coloured,
  // h(k(X0)) keeps its transparent h and becomes h(S(X0)). The two rows use different symbols
  // because a colour given in the first round would still hold in the second.
  struct Case {
    const char* g;
    const char* f;
    bool gColoured;
    std::string expected; // with S for the Skolem function
  } cases[] = {
      {"g", "f", true, "pp(S(X0))"},
      {"h", "k", false, "pp(h(S(X0)))"},
  };
  for (const Case& c : cases) {
    if (c.gColoured) {
      colour(c.g, 1, COLOR_LEFT);
    }
    colour(c.f, 1, COLOR_LEFT);
    Clause* cl = input({lit("pp", true, {f1(c.g, f1(c.f, X(0)))})});
    unsigned before = sig()->functions();
    std::string text = unblocked(cl);
    ASSERT_EQ(before + 1, sig()->functions()) << "one function only";
    std::string expected = c.expected;
    // The name is put in only now, since the function does not exist until the clause has been
    // unblocked.
    expected.replace(expected.find('S'), 1, sig()->functionName(before).c_str());
    EXPECT_EQ(expected, text);
  }
}

TEST_F(ColorHelperTest, OuterTermMetOnlyAfterAnInnerReplacement)
{
  colour("f", 1, COLOR_LEFT);
  colour("g", 1, COLOR_LEFT);
  Clause* cl = input({lit("pp", true, {f1("g", f1("f", c("a"))), f1("f", c("a"))})});
  // The three functions are numbered in the order of their creation: before for f(a), before + 1
  // for g(f(a)) and before + 2 for g(sK). The middle one does not occur in the result, because
  // f(a) inside g has already been replaced when g is reached.
  unsigned before = sig()->functions();
  std::string text = unblocked(cl);
  // registered: f(a), then g(f(a)); on demand: g(sK) for f(a) replaced
  ASSERT_EQ(before + 3, sig()->functions());
  EXPECT_EQ("pp(" + std::string(sig()->functionName(before + 2).c_str()) + "," +
                sig()->functionName(before).c_str() + ")",
            text);
}

TEST_F(ColorHelperTest, NothingToUnblock)
{
  colour("g", 1, COLOR_LEFT);
  // The predicate gets the opposite colour to g, so that rr(g(a)) mixes left and right in one
  // literal.
  sig()->getPredicate(pred("rr", 1))->addColor(COLOR_RIGHT);
  EXPECT_EQ("null", unblocked(input({lit("pp", true, {c("a")})})));
  EXPECT_EQ("null", unblocked(input({})));
  Clause* colouredPredicate = input({lit("rr", true, {f1("g", c("a"))})});
  EXPECT_TRUE(ColorHelper::hasColoredPredicates(colouredPredicate));
  EXPECT_FALSE(ColorHelper::hasColoredPredicates(input({})));
  unsigned before = sig()->functions();
  ColorHelper::tryUnblock(colouredPredicate, nullptr);
  EXPECT_EQ(before, sig()->functions()) << "a clause with a coloured predicate is left alone";
}

TEST_F(ColorHelperTest, GroundColouredTermGetsAConstant)
{
  colour("g", 1, COLOR_LEFT);
  Clause* cl = input({lit("pp", true, {f1("g", c("a"))})});
  unsigned before = sig()->functions();
  // The resulting text is not needed. The arity comes from the variables of the replaced term, so
  // g(a), which has none, yields a constant, while g(X0,X1) above needed two arguments.
  unblocked(cl);
  ASSERT_EQ(before + 1, sig()->functions());
  EXPECT_EQ(0u, sig()->getFunction(before)->arity());
}

} // namespace
