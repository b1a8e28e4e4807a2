/*
 * Checks how NumeralValue reads numerals, fractions and decimals from text and orders the values
 * exactly, from short ones to numerals of thousands of digits. Most tests go through compareTexts,
 * which parses both texts and returns -1, 0 or 1. The last two tests compare values built from
 * RationalConstantType with their texts and list texts that give no value.
 */
#include "Kernel/NumeralValue.hpp"

#include <gtest/gtest.h>

#include <climits>

using namespace Kernel;

namespace {

int compareTexts(const char* a, const char* b)
{
  std::optional<NumeralValue> x = NumeralValue::parse(a);
  std::optional<NumeralValue> y = NumeralValue::parse(b);
  EXPECT_TRUE(x.has_value()) << a;
  EXPECT_TRUE(y.has_value()) << b;
  // 2 matches no expected order, so a text that fails to parse also fails the caller's check
  // instead of an empty optional being read.
  return x && y ? NumeralValue::compare(*x, *y) : 2;
}

TEST(NumeralValue, ComparesTextsOfAnyLength)
{
  // Fractions can be followed by cross products: 1/3 against 33333333333/100000000000 sets
  // 100000000000 against 99999999999 and gives 1, while -1/3 against -2/6 sets -6 against -6 and
  // gives 0.
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"2147483648", "2147483649", -1},
      {"9223372036854775807", "9223372036854775806", 1},
      {"12345678901234567890", "12345678901234567891", -1},
      {"+2147483648", "2147483648", 0},
      {"-2147483649", "-2147483648", -1},
      {"-12345678901234567890", "3", -1},
      {"0", "-0", 0},
      {"007", "7", 0},
      // fractions by cross multiplication, whatever their normal form
      {"4294967296/2", "2147483648", 0},
      {"2147483648/2", "1073741824", 0},
      {"-1/3", "-2/6", 0},
      {"1/3", "33333333333/100000000000", 1},
      {"-1/3", "-33333333333/100000000000", -1},
      // decimals and exponents
      {"1.5e20", "150000000000000000000.0", 0},
      {"1.5e20", "150000000000000000001", -1},
      {"12345678901.25", "4938271560500/400", 0},
      {"2.5E-3", "1/400", 0},
      {"5.", "5", 0},
      {"-0.000000000001", "0", -1},
      // products across limbs of nine digits and past trailing zeros
      {"999999999999999999/999999999", "1000000001", 0},
      {"1000000000000000000/1000000000", "1000000000", 0},
      {"1000000001000000000/1000000001", "1000000000", 0},
      {"200175453925319600719851432421480822012680000000/166300050130500000", "1203700502605000330005306007760", 0},
      {"200175453925319600719851432421480822012680000001/166300050130500000", "1203700502605000330005306007760", 1},
      {"-200175453925319600719851432421480822012679999999/166300050130500000", "-1203700502605000330005306007760", 1},
      {"1194050290005833046223755500000000/118327300000000", "10091080334004351035", 0},
      {"1194050290005833046223755500000001/118327300000000", "10091080334004351035", 1},
      {"0012.50", "00025/0002", 0},
      {"-0.0000000001e10", "-1", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.order, compareTexts(c.a, c.b)) << c.a << " vs " << c.b;
    EXPECT_EQ(-c.order, compareTexts(c.b, c.a)) << c.b << " vs " << c.a;
  }
}

TEST(NumeralValue, ComparesNumeralsOfThousandsOfDigits)
{
  // nines is 10^20000 - 1 and power is 10^20000, so they differ by one but have 20000 and 20001
  // digits; the minus signs in the second check turn the order round.
  vstring nines(20000, '9');
  vstring power = "1" + vstring(20000, '0');
  EXPECT_EQ(-1, compareTexts(nines.c_str(), power.c_str()));
  EXPECT_EQ(1, compareTexts(("-" + nines).c_str(), ("-" + power).c_str()));
  EXPECT_EQ(0, compareTexts(("-1" + vstring(4000, '0')).c_str(), "-1e4000"));
  // decimals of 4000 places against each other and against a fraction
  vstring fraction = "0." + vstring(4000, '9');
  EXPECT_EQ(-1, compareTexts(fraction.c_str(), "1"));
  EXPECT_EQ(1, compareTexts(fraction.c_str(), ("0." + vstring(3999, '9') + "8").c_str()));
  EXPECT_EQ(0, compareTexts(fraction.c_str(), (vstring(4000, '9') + "/1" + vstring(4000, '0')).c_str()));
}

TEST(NumeralValue, LongNumeratorsAndDenominators)
{
  // (10^n + 3)(10^n - 7) = 10^2n - 4 * 10^n - 21, with factors of n digits
  // on both sides of the cross products; n runs past the length where the
  // products change method and through odd limb counts
  for (size_t n : {5u, 300u, 301u, 1000u, 2503u}) {
    // For n = 5 the three texts are 100003, 99993 and 9999599979, the last being 10000000000 -
    // 400000 - 21.
    vstring plus3 = "1" + vstring(n - 1, '0') + "3";
    vstring minus7 = vstring(n - 1, '9') + "3";
    vstring product = vstring(n - 1, '9') + "5" + vstring(n - 2, '9') + "79";
    EXPECT_EQ(0, compareTexts((product + "/" + plus3).c_str(), minus7.c_str())) << n;
    EXPECT_EQ(0, compareTexts((product + "/" + minus7).c_str(), plus3.c_str())) << n;
    // Ends in 80 where product ends in 79, so it is one more, and its quotient by plus3 passes
    // minus7 by just 1/(10^n + 3).
    vstring above = product.substr(0, product.size() - 2) + "80";
    EXPECT_EQ(1, compareTexts((above + "/" + plus3).c_str(), minus7.c_str())) << n;
    EXPECT_EQ(-1, compareTexts(("-" + above + "/" + minus7).c_str(), ("-" + plus3).c_str())) << n;
  }
}

TEST(NumeralValue, InRangeValuesMeetTheirTexts)
{
  struct Case {
    // INT_MIN has no positive counterpart in int, and 1 over -4 carries its sign in the
    // denominator; both must still equal their texts.
    RationalConstantType value;
    const char* text;
  } cases[] = {
      {RationalConstantType(INT_MIN, 1), "-2147483648"},
      {RationalConstantType(INT_MAX, 1), "2147483647"},
      {RationalConstantType(-3, 4), "-0.75"},
      {RationalConstantType(1, -4), "-0.25"},
      {RationalConstantType(0, 5), "0"},
  };
  for (const Case& c : cases) {
    std::optional<NumeralValue> text = NumeralValue::parse(c.text);
    ASSERT_TRUE(text.has_value()) << c.text;
    EXPECT_EQ(0, NumeralValue::compare(NumeralValue::of(c.value), *text)) << c.text;
  }
}

TEST(NumeralValue, TextsWithoutAValue)
{
  // Besides malformed texts and zero denominators, numerals with a far too large or too small
  // exponent are refused: 1e1234567 and 1e-5000 give no value, while -1e4000 in an earlier test
  // parses.
  for (const char* text : {"", "-", "1/0", "3/00", "1e", "1e+", "1e1234567", "1e-5000", "x", "1.2.3", "/2", "1/",
                           "1..", ".5e1x", "1e2.5"}) {
    EXPECT_FALSE(NumeralValue::parse(text).has_value()) << text;
  }
}

} // namespace
