/*
 * Pins down the conversions between numbers and text in both directions. The parsers return
 * whether the text was accepted and write the number through a reference. They differ in what they
 * leave there on failure, so their tests preset the variable and look at it after a refused text
 * too. They also differ on empty text: the integer parsers refuse it, the floating-point ones read
 * it as zero.
 */
#include "Runtime/Int.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Lib;

namespace {

TEST(Int, NumberToText)
{
  EXPECT_EQ("-42", Int::toString(-42));
  EXPECT_EQ("-9223372036854775807", Int::toString(-9223372036854775807L));
  EXPECT_EQ("4294967295", Int::toString(4294967295u));
  EXPECT_EQ("18446744073709551615", Int::toString(18446744073709551615ul));
  EXPECT_EQ("-5", Int::toString(-5ll));
  EXPECT_EQ("18446744073709551615", Int::toString(18446744073709551615ull));
  // A char is printed as its code, not as a letter.
  EXPECT_EQ("65", Int::toString('A'));
  EXPECT_EQ("0.1", Int::toString(0.1f));
  EXPECT_EQ("0.5", Int::toString(0.5));
  EXPECT_EQ("1e-07", Int::toString(1e-7));
  // Doubles keep six significant digits, so 1234567 is rounded to 1.23457e+06.
  EXPECT_EQ("1.23457e+06", Int::toString(1234567.0));
  EXPECT_EQ("3", Int::toString(3.0));
  EXPECT_EQ("0xff", Int::toHexString(255ul));
  EXPECT_EQ("0x0", Int::toHexString(0ul));
}

TEST(Int, TextToInt)
{
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"42", true, 42},          {" 42", true, 42},        {"+42", true, 42},
      {"-2147483648", true, INT_MIN}, {"2147483647", true, INT_MAX},
      {"42 ", false, 0},         {"", false, 0},           {"2147483648", false, 0},
      {"-2147483649", false, 0}, {"4x", false, 0},         {"-", false, 0},
      {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    // No row expects 7, so a 7 afterwards shows that nothing was written.
    int v = 7;
    EXPECT_EQ(c.ok, Int::stringToInt(c.text, v)) << c.text;
    // written only on success
    EXPECT_EQ(c.ok ? c.value : 7, v) << c.text;
    // The vstring overload must accept the same texts. Only its result is compared, as v may
    // already hold the number from the first call.
    EXPECT_EQ(c.ok, Int::stringToInt(vstring(c.text), v)) << c.text;
  }
}

TEST(Int, TextToUnsignedStopsAtIntRange)
{
  struct Case {
    const char* text;
    bool ok;
    unsigned value;
  } cases[] = {
      {"0", true, 0}, {"2147483647", true, 2147483647u}, {"2147483648", false, 0}, {"-1", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    unsigned v = 9;
    EXPECT_EQ(c.ok, Int::stringToUnsignedInt(c.text, v)) << c.text;
    EXPECT_EQ(c.ok ? c.value : 9u, v) << c.text;
  }
}

TEST(Int, TextToLong)
{
  long v = 5;
  EXPECT_FALSE(Int::stringToLong("", v));
  EXPECT_EQ(5, v); // the empty text writes nothing
  EXPECT_TRUE(Int::stringToLong("0", v));
  EXPECT_EQ(0, v);
  EXPECT_TRUE(Int::stringToLong("9223372036854775807", v));
  EXPECT_EQ(9223372036854775807L, v);
  // clamped with a range error; the clamped value is still written
  EXPECT_FALSE(Int::stringToLong("9223372036854775808", v));
  EXPECT_EQ(9223372036854775807L, v);
  EXPECT_FALSE(Int::stringToLong("-9223372036854775809", v));
  EXPECT_FALSE(Int::stringToLong("12ab", v));
  // The number read before the bad character is written although the call fails.
  EXPECT_EQ(12, v);
}

TEST(Int, TextToDoubleAndFloat)
{
  double d = 9;
  EXPECT_TRUE(Int::stringToDouble("", d));
  EXPECT_EQ(0.0, d);
  EXPECT_TRUE(Int::stringToDouble("2.5e3", d));
  EXPECT_EQ(2500.0, d);
  EXPECT_FALSE(Int::stringToDouble("1e-400", d)); // underflow to zero
  EXPECT_TRUE(Int::stringToDouble("1e400", d));   // overflow is fine
  EXPECT_TRUE(std::isinf(d));
  EXPECT_FALSE(Int::stringToDouble("1.5x", d));
  EXPECT_EQ(1.5, d); // always written

  float f = 9;
  EXPECT_TRUE(Int::stringToFloat("", f));
  EXPECT_EQ(0.0f, f);
  EXPECT_TRUE(Int::stringToFloat("0.25", f));
  EXPECT_EQ(0.25f, f);
  // Preset again, since f still holds 0.25 from the call above.
  f = 9;
  EXPECT_FALSE(Int::stringToFloat("1.5x", f));
  // Unlike stringToDouble, trailing text leaves the float untouched.
  EXPECT_EQ(9.0f, f);
  EXPECT_FALSE(Int::stringToFloat("1e-400", f));
  // beyond float's range but not double's
  EXPECT_TRUE(Int::stringToFloat("1e300", f));
  EXPECT_TRUE(std::isinf(f));
}

TEST(Int, TextToUnsigned64)
{
  struct Case {
    const char* text;
    bool ok;
    unsigned long long value;
  } cases[] = {
      {"000", true, 0},
      {"0012", true, 12},
      {"18446744073709551615", true, 18446744073709551615ull},
      {"18446744073709551616", false, 1844674407370955161ull}, // the digits before the last
      {"+1", false, 0},
      {"", false, 0},
      {" 1", false, 0},
      {"12a", false, 12},
  };
  for (const Case& c : cases) {
    // The refused rows expect 0, 12 or a long prefix, never 77, so a failing call must overwrite v
    // too: "12a" leaves 12 and "+1" leaves 0.
    unsigned long long v = 77;
    EXPECT_EQ(c.ok, Int::stringToUnsigned64(c.text, v)) << c.text;
    EXPECT_EQ(c.value, v) << c.text;
  }
}

// A minus sign needs a digit after it. A plus sign or a leading space is refused here, though
// stringToInt takes both.
TEST(Int, IsInteger)
{
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"-", false}, {"-0", true}, {"+5", false}, {"", false}, {"123", true}, {"1-", false}, {" 1", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.ok, Int::isInteger(c.text)) << c.text;
  }
}

} // namespace
