/*
 * Checks the LaTeX templates that the theory object gives back for a symbol number. One test
 * registers templates and sees how they win over the built-in ones and over each other; the other
 * walks tables of interpreted predicates and functions and compares the built-in text. The
 * fixture's static helpers turn names and interpretations into symbol numbers, which the tests
 * then use as keys. An empty string means that the symbol has no template.
 */
#include <gtest/gtest.h>

#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"

using namespace Kernel;

namespace {

// Templates are kept by symbol number for the whole process, so these
// tests use the process's signature, where numbers are never reused.
class LaTeXNames : public ::testing::Test {
protected:
  static Signature* sig() { return Lib::env.signature; }
  static unsigned fun(const char* name, unsigned arity) { return sig()->addFunction(name, arity); }
  static unsigned pred(const char* name, unsigned arity) { return sig()->addPredicate(name, arity); }
  static unsigned interpreted(Theory::Interpretation i)
  {
    return sig()->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i));
  }
};

TEST_F(LaTeXNames, RegisteredTemplates)
{
  unsigned p = pred("lt", 2);
  theory->registerLaTeXPredName(p, true, "a0 \\prec a1");
  theory->registerLaTeXPredName(p, false, "a0 \\not\\prec a1");
  // A second text for the same number and polarity is dropped, so the lookup below still finds the
  // first one.
  theory->registerLaTeXPredName(p, false, "ignored");
  EXPECT_EQ("a0 \\prec a1", theory->tryGetInterpretedLaTeXName(p, true, true));
  EXPECT_EQ("a0 \\not\\prec a1", theory->tryGetInterpretedLaTeXName(p, true, false));
  unsigned q = pred("only_negative", 1);
  theory->registerLaTeXPredName(q, false, "N(a0)");
  // With only the negative form registered, the positive one is made by negating it: "N(a0)" comes
  // back as "\neg (N(a0))".
  EXPECT_EQ("\\neg (N(a0))", theory->tryGetInterpretedLaTeXName(q, true, true));
  EXPECT_EQ("", theory->tryGetInterpretedLaTeXName(pred("plain", 1), true, true));

  // a registered template wins over the built-in one
  unsigned sum = interpreted(Theory::INT_SUM);
  EXPECT_EQ("a0 + a1", theory->tryGetInterpretedLaTeXName(sum, false));
  // From here on INT_SUM answers with this text, so the built-in form has to be checked before
  // this call.
  theory->registerLaTeXFuncName(sum, "a0 \\oplus a1");
  EXPECT_EQ("a0 \\oplus a1", theory->tryGetInterpretedLaTeXName(sum, false));
}

TEST_F(LaTeXNames, BuiltInTemplates)
{
  struct {
    Theory::Interpretation itp;
    const char* positive;
    // Derived from the positive text by putting " \not " before the operator, hence the two
    // spaces: "a0 < a1" becomes "a0  \not < a1".
    const char* negative;
  } cases[] = {
      {Theory::INT_LESS, "a0 < a1", "a0  \\not < a1"},
      {Theory::RAT_GREATEREQ, "a0 \\geq a1", "a0  \\not \\geq a1"},
      {Theory::INT_DIVIDES, "a0 \\| a1", "a0  \\not \\| a1"},
      {Theory::INT_IS_INT, "", ""},
      {Theory::REAL_IS_RAT, "", ""},
  };
  for (auto& c : cases) {
    unsigned p = interpreted(c.itp);
    EXPECT_EQ(c.positive, theory->tryGetInterpretedLaTeXName(p, true, true)) << c.itp;
    EXPECT_EQ(c.negative, theory->tryGetInterpretedLaTeXName(p, true, false)) << c.itp;
  }
  struct {
    Theory::Interpretation itp;
    const char* text;
  } functions[] = {
      {Theory::INT_SUCCESSOR, "a0++"},     {Theory::REAL_UMINUS, "-a0"},
      {Theory::RAT_DIFFERENCE, "a0 - a1"}, {Theory::REAL_PRODUCT, "a0 \\cdot a1"},
      {Theory::RAT_QUOTIENT, "a0 / a1"},   {Theory::INT_QUOTIENT_E, ""},
      {Theory::REAL_FLOOR, ""},            {Theory::INT_TO_REAL, ""},
  };
  for (auto& f : functions) {
    unsigned s = f.itp == Theory::INT_TO_REAL
                     ? sig()->getInterpretingSymbol(f.itp, theory->getConversionOperationType(f.itp))
                     : interpreted(f.itp);
    EXPECT_EQ(f.text, theory->tryGetInterpretedLaTeXName(s, false)) << f.itp;
  }
  // numerals and uninterpreted functions have none
  EXPECT_EQ("", theory->tryGetInterpretedLaTeXName(theory->representConstant(IntegerConstantType(3))->functor(), false));
  EXPECT_EQ("", theory->tryGetInterpretedLaTeXName(fun("f", 2), false));
}

} // namespace
