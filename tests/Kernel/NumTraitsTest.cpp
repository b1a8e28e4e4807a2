/*
 * Checks that NumTraits gives, for integers, rationals and reals, zero and one as constants and as
 * terms, and function symbols that the theory interprets as the expected operations. expectTraits
 * tests one number type, expectAll runs it for the three, and the single test calls expectAll
 * under two signatures in turn.
 */
#include "Kernel/NumTraits.hpp"

#include <gtest/gtest.h>

#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Support/FreshTables.hpp"

namespace {

using namespace Kernel;

template <class T>
void expectTraits(Theory::Interpretation minus, Theory::Interpretation add, Theory::Interpretation mul,
                  Theory::Interpretation div)
{
  typedef NumTraits<T> N;
  EXPECT_TRUE(N::zeroC().isZero());
  EXPECT_TRUE(N::oneC() == -(-N::oneC()));
  EXPECT_FALSE(N::oneC().isZero());
  EXPECT_TRUE(theory->isZero(N::zeroT()));
  T one;
  ASSERT_TRUE(theory->tryInterpretConstant(N::oneT().term(), one));
  EXPECT_TRUE(one == N::oneC());
  struct Row {
    unsigned symbol;
    Theory::Interpretation itp;
  } rows[] = {{N::minusF(), minus}, {N::addF(), add}, {N::mulF(), mul}, {N::divF(), div}};
  for (const Row& r : rows) {
    // A number kept from another signature could lie past the end of this one, so the range is
    // checked before the theory looks the symbol up.
    ASSERT_LT(r.symbol, Lib::env.signature->functions());
    ASSERT_TRUE(theory->isInterpretedFunction(r.symbol));
    EXPECT_EQ(r.itp, theory->interpretFunction(r.symbol));
  }
}

void expectAll()
{
  expectTraits<IntegerConstantType>(Theory::INT_UMINUS, Theory::INT_SUM, Theory::INT_PRODUCT, Theory::INT_QUOTIENT_E);
  expectTraits<RationalConstantType>(Theory::RAT_UMINUS, Theory::RAT_SUM, Theory::RAT_PRODUCT, Theory::RAT_QUOTIENT);
  expectTraits<RealConstantType>(Theory::REAL_UMINUS, Theory::REAL_SUM, Theory::REAL_PRODUCT, Theory::REAL_QUOTIENT);
}

// The symbols are kept per signature: a replaced signature, whose symbol
// numbers differ, gets them looked up again.
TEST(NumTraits, SymbolsOfTheCurrentSignature)
{
  {
    // The block ends the life of first before second is built, so the two do not overlap.
    TestSupport::FreshTables first;
    expectAll();
  }
  TestSupport::FreshTables second;
  // other symbols first, so that the numbers move
  Lib::env.signature->addFunction("f", 3);
  Lib::env.signature->addFunction("g", 2);
  expectAll();
}

} // namespace
