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
  return x && y ? NumeralValue::compare(*x, *y) : 2;
}

TEST(NumeralValue, ComparesTextsOfAnyLength)
{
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.order, compareTexts(c.a, c.b)) << c.a << " vs " << c.b;
    EXPECT_EQ(-c.order, compareTexts(c.b, c.a)) << c.b << " vs " << c.a;
  }
}

TEST(NumeralValue, InRangeValuesMeetTheirTexts)
{
  struct Case {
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
  for (const char* text : {"", "-", "1/0", "3/00", "1e", "1e+", "1e1234567", "1e-5000", "x", "1.2.3", "/2", "1/",
                           "1..", ".5e1x", "1e2.5"}) {
    EXPECT_FALSE(NumeralValue::parse(text).has_value()) << text;
  }
}

} // namespace
