/*
 * Checks text helpers that split, parse, replace and classify strings, mostly by tables of inputs
 * and expected results. Beside the return values, the tests fix what happens to output arguments:
 * whether they are appended to, left alone or partly filled when the input is refused.
 */
#include "Runtime/StringUtils.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace Lib;

namespace {

// Copies the parts from the bottom of the stack up, which is their order in the text.
std::vector<vstring> split(const char* text, char sep)
{
  Stack<vstring> parts;
  StringUtils::splitStr(text, sep, parts);
  return std::vector<vstring>(parts.begin(), parts.end());
}

TEST(StringUtils, SplitStr)
{
  EXPECT_EQ((std::vector<vstring>{"a", "", "b"}), split("a::b", ':'));
  // The number of parts is one more than the number of separators, so an empty text gives one
  // empty part, not none.
  EXPECT_EQ((std::vector<vstring>{""}), split("", ':'));
  EXPECT_EQ((std::vector<vstring>{"", ""}), split(":", ':'));
  EXPECT_EQ((std::vector<vstring>{"a longer part than eight", "x"}), split("a longer part than eight:x", ':'));
  // appends, never clears
  Stack<vstring> parts;
  parts.push("old");
  StringUtils::splitStr("p", ':', parts);
  EXPECT_EQ(2u, parts.size());
  EXPECT_EQ("old", parts[0]);
}

TEST(StringUtils, ReadEquality)
{
  struct Case {
    const char* text;
    bool ok;
    const char* left;
    const char* right;
  } cases[] = {
      {"a=b", true, "a", "b"}, {"a=", true, "a", ""},       {"=b", true, "", "b"},
      {"a=b=c", false, "L", "R"}, {"ab", false, "L", "R"}, {"", false, "L", "R"},
  };
  for (const Case& c : cases) {
    // Start values that no input contains: a refused text, with no separator or more than one,
    // must leave both unchanged.
    vstring l = "L", r = "R";
    EXPECT_EQ(c.ok, StringUtils::readEquality(c.text, '=', l, r)) << c.text;
    EXPECT_EQ(c.left, l) << c.text;
    EXPECT_EQ(c.right, r) << c.text;
  }
}

TEST(StringUtils, ReadEqualities)
{
  DHMap<vstring, vstring, Hash, Hash> map;
  EXPECT_TRUE(StringUtils::readEqualities("x=1:x=2:y=3", ':', '=', map));
  EXPECT_EQ("1", map.get("x")); // the first occurrence wins
  EXPECT_EQ("3", map.get("y"));
  // The two items for x share one entry. As items go from the last, x=1 is handled after x=2 and
  // its value remains.
  EXPECT_EQ(2, map.size());

  DHMap<vstring, vstring, Hash, Hash> partial;
  // items go from the last: z=9 is stored before y fails
  EXPECT_FALSE(StringUtils::readEqualities("x=1:y:z=9", ':', '=', partial));
  EXPECT_TRUE(partial.find("z"));
  // The walk stops at the bad item y, so x=1 in front of it is never stored.
  EXPECT_FALSE(partial.find("x"));

  DHMap<vstring, vstring, Hash, Hash> none;
  EXPECT_FALSE(StringUtils::readEqualities("", ':', '=', none));
  EXPECT_TRUE(none.isEmpty());
}

TEST(StringUtils, ReplaceAndSanitize)
{
  EXPECT_EQ("a_b_c", StringUtils::replaceChar("a b c", ' ', '_'));
  EXPECT_EQ("", StringUtils::replaceChar("", ' ', '_'));
  // the buffer grew for the long text; a short one after it is not padded
  EXPECT_EQ(vstring(100, 'y'), StringUtils::replaceChar(vstring(100, 'x'), 'x', 'y'));
  EXPECT_EQ("yy", StringUtils::replaceChar("xx", 'x', 'y'));
  EXPECT_EQ("f_a_b__p", StringUtils::sanitizeSuffix("f(a,b).p"));
  // Each of the eight special characters becomes its own underscore; runs are not merged.
  EXPECT_EQ("________ok", StringUtils::sanitizeSuffix("\"$%'(),.ok"));
}

TEST(StringUtils, NumeralSyntax)
{
  // The table fixes the edges: an empty text passes both checks, a leading zero is accepted only
  // alone or right before the point, and the point needs a digit before it but none after it.
  // Signs are refused.
  struct Case {
    const char* text;
    bool integer;
    bool decimal;
  } cases[] = {
      {"0", true, true},     {"12", true, true},    {"", true, true},      {"012", false, false},
      {"0.5", false, true},  {"12.5", false, true}, {"5.", false, true},   {"00.5", false, false},
      {"05", false, false},  {".5", false, false},  {"1.2.3", false, false}, {"-1", false, false},
      {"1a", false, false},  {"0.", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.integer, StringUtils::isPositiveInteger(c.text)) << c.text;
    EXPECT_EQ(c.decimal, StringUtils::isPositiveDecimal(c.text)) << c.text;
  }
}

} // namespace
