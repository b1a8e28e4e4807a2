/*
 * Sets each kind of option from text and compares the stored fields, the printed form and the help
 * block, then does the same for the constraints and conditions attached to options. A refused text
 * makes setValue return false and keep the old value, except that time limits throw a
 * UserErrorException instead. Printing and reading form a pair, since what getStringOfActual
 * writes has to be accepted by setValue. The later tests turn to ownership: constraints and
 * conditions are handed over as raw pointers, travel with a moved option and are freed with it.
 */
#include "Shell/Options/OptionValues.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "Runtime/Exception.hpp"

using namespace Shell;

namespace {

struct TextCase {
  const char* text;
  bool accepted;
};

// ---------------------------------------------------------------- reading texts

TEST(OptionValues, BoolReadsExactWordsOnly)
{
  BoolOptionValue b("b", "", false);
  for (const char* t : {"on", "true"}) {
    // Starts from the opposite value, so a setValue that returned true without storing anything
    // would be noticed.
    b.actualValue = false;
    EXPECT_TRUE(b.setValue(t)) << t;
    EXPECT_TRUE(b.actualValue) << t;
  }
  for (const char* t : {"off", "false"}) {
    b.actualValue = true;
    EXPECT_TRUE(b.setValue(t)) << t;
    EXPECT_FALSE(b.actualValue) << t;
  }
  for (const char* t : {"On", "TRUE", "1", "yes", "", " on"}) {
    b.actualValue = true;
    EXPECT_FALSE(b.setValue(t)) << t;
    EXPECT_TRUE(b.actualValue) << "refused " << t << " changed the value";
  }
  // The printed form is the option's own word for the value, not the text it was read from.
  b.setValue("true");
  EXPECT_EQ("on", b.getStringOfActual());
}

// Leading blanks and a plus sign are fine, but anything after the digits is refused. The bounds
// are exact: 2147483647 is stored, while one more is refused instead of wrapping round.
TEST(OptionValues, IntAndUnsignedRanges)
{
  const TextCase ints[] = {{"42", true},  {" 42", true},         {"+42", true},          {"42 ", false},
                           {"12abc", false}, {"", false},          {"2147483648", false}, {"-2147483648", true},
                           {"2147483647", true}};
  for (const TextCase& c : ints) {
    IntOptionValue o("i", "", 7);
    EXPECT_EQ(c.accepted, o.setValue(c.text)) << c.text;
    if (!c.accepted) {
      EXPECT_EQ(7, o.actualValue) << c.text;
    }
  }
  IntOptionValue i("i", "", 0);
  i.setValue("-2147483648");
  // Written as a difference because 2147483648 does not fit an int, so the negated literal would
  // have a wider type.
  EXPECT_EQ(-2147483647 - 1, i.actualValue);

  // Unsigned options read only the non-negative half of the int range: 2147483648 would fit 32
  // unsigned bits and is still refused.
  const TextCase unsigneds[] = {{"0", true}, {"2147483647", true}, {"-1", false}, {"2147483648", false}};
  for (const TextCase& c : unsigneds) {
    UnsignedOptionValue o("u", "", 5);
    EXPECT_EQ(c.accepted, o.setValue(c.text)) << c.text;
    if (!c.accepted) {
      EXPECT_EQ(5u, o.actualValue) << c.text;
    }
  }
}

TEST(OptionValues, FloatReadsAndPrints)
{
  FloatOptionValue f("f", "", 2.0f);
  // An empty text counts as zero here, whereas integer options and time limits refuse it.
  EXPECT_TRUE(f.setValue(""));
  EXPECT_EQ(0.0f, f.actualValue);
  EXPECT_TRUE(f.setValue("1e3"));
  EXPECT_EQ(1000.0f, f.actualValue);
  EXPECT_TRUE(f.setValue("0x1p2"));
  EXPECT_EQ(4.0f, f.actualValue);
  EXPECT_TRUE(f.setValue("inf"));
  EXPECT_TRUE(std::isinf(f.actualValue));
  // Set to 3 first, so that storing the readable part 1.5 of the refused text would show.
  f.actualValue = 3.0f;
  EXPECT_FALSE(f.setValue("1.5x"));
  EXPECT_EQ(3.0f, f.actualValue);
  f.setValue("1.1");
  EXPECT_EQ("1.1", f.getStringOfActual());
  // Printing keeps six significant digits, so a value can change on the way through text: 1234567
  // prints as 1.23457e+06, which reads back as 1234570.
  f.setValue("1234567");
  EXPECT_EQ("1.23457e+06", f.getStringOfActual());
}

// The placeholder works in both directions, so setValue cannot store the literal text <empty>; it
// always becomes the empty string.
TEST(OptionValues, StringEmptyIsWrittenAsPlaceholder)
{
  StringOptionValue s("s", "", "x");
  EXPECT_TRUE(s.setValue(""));
  EXPECT_EQ("", s.actualValue);
  EXPECT_EQ("<empty>", s.getStringOfActual());
  s.actualValue = "x";
  EXPECT_TRUE(s.setValue("<empty>"));
  EXPECT_EQ("", s.actualValue);
  EXPECT_TRUE(s.setValue("a b=c"));
  EXPECT_EQ("a b=c", s.getStringOfActual());
}

// A lone number n is read as 1:n, so "3" gives 1 and 3, and "0" gives 1 and 0. Either side may be
// zero but not both, and a negative number is refused on either side.
TEST(OptionValues, RatioStoresOnlyWhatItAccepts)
{
  struct Case {
    const char* text;
    bool accepted;
    int left, right; // stored afterwards, starting from 5:6
  };
  const Case cases[] = {
      {"2:3", true, 2, 3},    {"3", true, 1, 3},      {"0:0", false, 5, 6}, {"2:x", false, 5, 6},
      {":3", false, 5, 6},    {"2:3:4", false, 5, 6}, {"x", false, 5, 6},   {"-2:7", false, 5, 6},
      {"2:-7", false, 5, 6},  {"-3", false, 5, 6},    {"0:1", true, 0, 1},  {"1:0", true, 1, 0},
      {"0", true, 1, 0},
  };
  for (const Case& c : cases) {
    RatioOptionValue r("age_weight_ratio", "awr", 1, 1, ':');
    // The start 5:6 differs from the default 1:1, so both a reset to the default and a half-done
    // update show up. In "2:x" the left part is readable, yet 5 has to survive.
    r.actualValue = 5;
    r.otherValue = 6;
    EXPECT_EQ(c.accepted, r.setValue(c.text)) << c.text;
    EXPECT_EQ(c.left, r.actualValue) << c.text;
    EXPECT_EQ(c.right, r.otherValue) << c.text;
  }

  // a text with the separator of 128 characters or more is refused untouched
  RatioOptionValue r("age_weight_ratio", "awr", 1, 1, ':');
  // Two characters plus 126 digits make exactly 128, the shortest length that is refused.
  std::string longText = "2:" + std::string(126, '1');
  EXPECT_FALSE(r.setValue(vstring(longText.c_str())));
  EXPECT_EQ(1, r.actualValue);
  EXPECT_EQ(1, r.otherValue);

  // another separator is not recognised
  RatioOptionValue slash("inst_gen_resolution_ratio", "igrr", 1, 1, '/');
  // Tells the stored right side apart from its default of 1, so the refusal of "1:2" can be seen
  // to leave it alone.
  slash.otherValue = 4;
  EXPECT_FALSE(slash.setValue("1:2"));
  EXPECT_EQ(1, slash.actualValue);
  EXPECT_EQ(4, slash.otherValue);
  EXPECT_TRUE(slash.setValue("3/2"));
  EXPECT_EQ("3/2", slash.getStringOfActual());
}

// Limits are stored in tenths of a second, and a number without a unit means seconds. Case matters
// in the unit: 25d is 25 tenths, while 1D is a day, 86400 seconds or 864000 tenths. "1.5m" is 90
// seconds, hence 900.
TEST(OptionValues, TimeUnitsAndRounding)
{
  struct Case {
    const char* text;
    int deciseconds;
  };
  // Values are rounded to the nearest tenth, so 0.06 seconds, or 0.6 tenths, becomes 1. A value
  // too large for an int is held at 2147483647, and a unit with no number before it counts as
  // zero.
  const Case cases[] = {{"60", 600},   {"60s", 600},    {"25d", 25},  {"1.5m", 900}, {"2h", 72000},
                        {"1D", 864000}, {"0.06", 1},    {"s", 0},     {"0", 0},      {"0.05", 1},
                        {"1e30", 2147483647},
                        // a positive limit below the clock's unit is that unit, not none
                        {"0.04", 1}, {"0.049", 1}, {"0.01", 1}, {"0.001", 1}, {"1e-3", 1}, {"1e-30", 1}, {"0.1d", 1}};
  for (const Case& c : cases) {
    TimeLimitOptionValue t("time_limit", "t", 600);
    EXPECT_TRUE(t.setValue(c.text)) << c.text;
    EXPECT_EQ(c.deciseconds, t.actualValue) << c.text;
  }
  // a negative limit, in any unit, is refused like a malformed one
  for (const char* bad : {"10x", "", "nan", "1.5.2s", "-1", "-5s", "-0.06", "-0.04", "-1e-3", "-1e30"}) {
    TimeLimitOptionValue t("time_limit", "t", 600);
    try {
      t.setValue(bad);
      // Records the failure without leaving the loop body, so the stored value is still compared
      // below.
      ADD_FAILURE() << "accepted " << bad;
    } catch (Lib::UserErrorException& e) {
      EXPECT_EQ(vstring("wrong value for time limit: ") + bad, e.msg());
    }
    EXPECT_EQ(600, t.actualValue);
  }
  // All digits, so it is the length of 128 characters that gets this text refused.
  EXPECT_THROW(TimeLimitOptionValue("t", "", 0).setValue(vstring(128, '1')), Lib::UserErrorException);

  // The constructor takes tenths of a second and cuts the fraction off, unlike setValue, which
  // rounds: 600.9 becomes 600, not 601.
  TimeLimitOptionValue t("time_limit", "t", 600.9f);
  EXPECT_EQ(600, t.defaultValue);
  EXPECT_EQ("600d", t.getStringOfActual());
  // The printed d is what makes this work: a bare 600 would be read as seconds and stored as 6000.
  t.setValue(t.getStringOfActual());
  EXPECT_EQ(600, t.actualValue);
}

// Only listed numbers are accepted, with either sign; being in range is not enough, as 10 and 11
// are valid but 12 is not. The last refused text is the lowest int, whose negation would overflow,
// so it is worth its own case.
TEST(OptionValues, SelectionNumbers)
{
  for (const char* good : {"10", "-10", "0", "1011", "-1004", "35", "-1"}) {
    SelectionOptionValue s("selection", "s", 10);
    EXPECT_TRUE(s.setValue(good)) << good;
  }
  for (const char* bad : {"5", "12", "36", "1005", "-1012", "-0x", "-2147483648"}) {
    SelectionOptionValue s("selection", "s", 10);
    EXPECT_FALSE(s.setValue(bad)) << bad;
    EXPECT_EQ(10, s.actualValue) << bad;
  }
}

// The weight is kept as a float and also as a fraction. A value that is read becomes hundredths,
// so 1.5 gives 150 over 100, while the constructor's 1.0 gives 1 over 1.
TEST(OptionValues, NonGoalWeightKeepsAFraction)
{
  NonGoalWeightOptionValue w("nongoal_weight_coefficient", "nwc", 1.0f);
  EXPECT_EQ(1, w.numerator);
  EXPECT_EQ(1, w.denominator);
  // Zero, negative, non-numeric and huge weights are all refused, and the fraction stays as it was
  // along with the float.
  for (const char* bad : {"0", "-1", "x", "nan", "1e30"}) {
    EXPECT_FALSE(w.setValue(bad)) << bad;
    EXPECT_EQ(1.0f, w.actualValue) << bad;
    EXPECT_EQ(1, w.numerator) << bad;
  }
  EXPECT_TRUE(w.setValue("0.5"));
  EXPECT_EQ(50, w.numerator);
  EXPECT_EQ(100, w.denominator);
  EXPECT_TRUE(w.setValue("1.5"));
  EXPECT_EQ(150, w.numerator);
  // Accepted because it is positive, but the numerator holds whole hundredths, so half of one is
  // cut to 0.
  EXPECT_TRUE(w.setValue("0.005"));
  EXPECT_EQ(0, w.numerator);
  EXPECT_TRUE(w.setValue("1"));
  EXPECT_EQ(100, w.numerator);
  EXPECT_EQ("1", w.getStringOfActual());
}

// The name runs from the last slash to the last dot after it. In "x/y.z/w" the dot belongs to a
// directory and cuts nothing, and in "a.b.c" only the last part goes.
TEST(OptionValues, InputFileNamesTheProblem)
{
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {{"/a/b/PUZ001+1.p", "PUZ001+1"}, {"x/y.z/w", "w"}, {"a.b.c", "a.b"},
                        {"dir/", ""},                      {".p", ""},       {"plain", "plain"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.problem, InputFileOptionValue::problemNameOf(c.file)) << c.file;
  }
  InputFileOptionValue f("input_file", "", "", nullptr);
  EXPECT_TRUE(f.setValue(""));
  // An empty file name prints as nothing, not as the <empty> that string options use.
  EXPECT_EQ("", f.getStringOfActual());
}

// The numeric value of an enumerator is its index in the list of names, so the names given to a
// choice option must follow this order.
enum class Shade : unsigned { DARK, LIGHT, MIDDLE };

TEST(OptionValues, ChoicesMatchWholeNamesExactly)
{
  ChoiceOptionValue<Shade> c("shade", "", Shade::LIGHT, OptionChoiceValues{"dark", "light", "middle"});
  EXPECT_TRUE(c.setValue("middle"));
  EXPECT_EQ(Shade::MIDDLE, c.actualValue);
  // A different case, a mere prefix, a trailing blank and an empty text all fail to match.
  for (const char* bad : {"Dark", "mid", "light ", ""}) {
    EXPECT_FALSE(c.setValue(bad)) << bad;
    EXPECT_EQ(Shade::MIDDLE, c.actualValue) << bad;
  }
  EXPECT_EQ("dark", c.getStringOfValue(Shade::DARK));
  EXPECT_EQ(-1, OptionChoiceValues().find("x"));
  // the first of two equal names wins
  EXPECT_EQ(0, (OptionChoiceValues{"a", "a"}).find("a"));
}

// Every kind reads back what it prints.
TEST(OptionValues, PrintedValuesReadBack)
{
  // One option of each kind, set up so that printed and typed text often differ: "true" prints as
  // on, "5" as 1:5 and "1.5h" as 54000d. That is why the loop compares the printed form before and
  // after reading it back, not the text first typed.
  BoolOptionValue b("b", "", false);
  IntOptionValue i("i", "", 0);
  UnsignedOptionValue u("u", "", 0);
  LongOptionValue l("l", "", 0);
  FloatOptionValue f("f", "", 0);
  StringOptionValue s("s", "", "");
  RatioOptionValue r("r", "", 1, 1, ':');
  TimeLimitOptionValue t("t", "", 0);
  SelectionOptionValue sel("sel", "", 10);
  NonGoalWeightOptionValue w("w", "", 1);
  ChoiceOptionValue<Shade> c("c", "", Shade::DARK, OptionChoiceValues{"dark", "light", "middle"});
  struct Case {
    AbstractOptionValue* option;
    const char* text;
  };
  const Case cases[] = {{&b, "true"},   {&i, "-17"},      {&u, "2147483647"}, {&l, "-9223372036854775808"},
                        {&f, "0.125"},  {&s, ""},         {&s, "text"},       {&r, "7:3"},
                        {&r, "5"},      {&t, "1.5h"},     {&sel, "-1011"},    {&w, "2.5"},
                        {&c, "light"}};
  for (const Case& k : cases) {
    ASSERT_TRUE(k.option->setValue(k.text)) << k.text;
    vstring printed = k.option->getStringOfActual();
    ASSERT_TRUE(k.option->setValue(printed)) << printed;
    EXPECT_EQ(printed, k.option->getStringOfActual()) << k.text;
  }
}

// ---------------------------------------------------------------- defaults, moving, owning

TEST(OptionValues, DefaultTests)
{
  // Floats are compared by exact value, without a tolerance. "1.50" is the same float as 1.5, but
  // 1.5000001 rounds to the next float up and no longer counts as the default, although six
  // printed digits would not show the difference.
  FloatOptionValue f("f", "", 1.5f);
  f.setValue("1.50");
  EXPECT_TRUE(f.isDefault());
  f.setValue("1.5000001");
  EXPECT_FALSE(f.isDefault());
  // A nan is unequal to everything, so it is never the default.
  f.setValue("nan");
  EXPECT_FALSE(f.isDefault());
  FloatOptionValue z("z", "", 0.0f);
  // Negative zero compares equal to zero, so it still counts as the default.
  z.setValue("-0");
  EXPECT_TRUE(z.isDefault());

  RatioOptionValue r("age_weight_ratio", "awr", 1, 1, ':');
  // Each text keeps one side at its default of 1, so a test that looked at one side only would
  // miss one of them.
  for (const char* t : {"1:2", "2:1"}) {
    r.setValue(t);
    EXPECT_FALSE(r.isDefault()) << t;
    // The option does not keep this object; the caller has to delete it.
    OptionValueConstraint<int>* nd = r.getNotDefault();
    EXPECT_TRUE(nd->check(r)) << t;
    delete nd;
  }
  r.setValue("1:1");
  EXPECT_TRUE(r.isDefault());

  BoolOptionValue fresh("fresh", "", true);
  EXPECT_TRUE(fresh.isDefault());
  EXPECT_FALSE(fresh.isSet);
  EXPECT_FALSE(fresh.experimental);
  EXPECT_EQ(14, fresh.tag);
  EXPECT_TRUE(fresh.shouldCopy);
  EXPECT_TRUE(fresh.modes.isEmpty());
  EXPECT_FALSE(DecodeOptionValue("decode", "", "", nullptr).shouldCopy);
  EXPECT_FALSE(DecodeOptionValue().shouldCopy);

  // Each call makes a new object, so both are deleted below. Such a constraint is soft and cannot
  // be forced: force returns false and leaves the value alone.
  OptionValueConstraint<bool>* a = fresh.getNotDefault();
  OptionValueConstraint<bool>* b = fresh.getNotDefault();
  EXPECT_NE(a, b);
  EXPECT_FALSE(a->isHard());
  EXPECT_FALSE(a->force(&fresh));
  EXPECT_TRUE(fresh.actualValue);
  delete a;
  delete b;
}

TEST(OptionValues, MoveCarriesEveryField)
{
  // Starts out empty and receives its whole identity by assignment, so a field left out of the
  // move would keep the placeholder's value and fail below.
  RatioOptionValue placeholder;
  RatioOptionValue built("inst_gen_resolution_ratio", "igrr", 2, 3, '/');
  built.description = "d";
  built.tag = 4;
  built.addConstraint(notDefault<int>());
  // The two texts form one set of choices, which is why the size expected below is 1 and not 2.
  built.setRandomChoices({"1/1", "2/1"});
  placeholder = std::move(built);
  EXPECT_EQ("inst_gen_resolution_ratio", placeholder.longName);
  EXPECT_EQ("igrr", placeholder.shortName);
  EXPECT_EQ('/', placeholder.separator);
  EXPECT_EQ(3, placeholder.defaultOtherValue);
  EXPECT_EQ(3, placeholder.otherValue);
  EXPECT_EQ(2, placeholder.defaultValue);
  EXPECT_EQ(4, placeholder.tag);
  EXPECT_EQ(1u, placeholder.constraints.size());
  EXPECT_EQ(1u, placeholder.randomChoices.size());
  // The source must give up its pointers: if both options still held the constraint, both would
  // delete it.
  EXPECT_TRUE(built.constraints.isEmpty());
  EXPECT_TRUE(built.randomChoices.isEmpty());

  ChoiceOptionValue<Shade> c;
  // The temporary is gone after this statement, so the names looked up next must have moved into
  // c.
  c = ChoiceOptionValue<Shade>("c", "", Shade::LIGHT, OptionChoiceValues{"dark", "light"});
  EXPECT_TRUE(c.setValue("dark"));
  EXPECT_EQ("dark", c.getStringOfActual());
}

// ---------------------------------------------------------------- constraints

TEST(OptionValues, ValueConstraintsCheckAndExplain)
{
  IntOptionValue n("naming", "nm", 8);
  BoolOptionValue on("flag", "", false);
  n.actualValue = 3;

  // Row i of cs, holds, msgs and broken describes the same constraint, so a new one needs an entry
  // at the same place in all four. A second argument of true makes a bound inclusive: with the
  // value 3, less than 3 fails and less than or equal to 3 holds.
  OptionValueConstraint<int>* cs[] = {new Equal<int>(3),          new NotEqual<int>(3),
                                      new LessThan<int>(3),       new LessThan<int>(3, true),
                                      new GreaterThan<int>(2),    new GreaterThan<int>(3, true),
                                      notDefault<int>(),          If(equal(3)).then(on.is(equal(true))),
                                      And(greaterThan(0), lessThan(2)), Or(equal(0), greaterThan(2))};
  // The eighth entry is false because its condition, naming equal to 3, is met while flag is off.
  const bool holds[] = {true, false, false, true, true, true, true, false, false, true};
  const char* msgs[] = {"naming(3) is equal to 3",
                        "naming(3) is not equal to 3",
                        "naming(3) is less than 3",
                        "naming(3) is less than or equal to 3",
                        "naming(3) is greater than 2",
                        "naming(3) is greater than or equal to 3",
                        "naming(3) is not default(8)",
                        "if naming(3) is equal to 3 then flag(off) is equal to on",
                        "naming(3) is greater than 0 and naming(3) is less than 2",
                        "naming(3) is equal to 0 or naming(3) is greater than 2"};
  // a report of a broken bound says what the value must be; the others,
  // and bounds inside them, say it as msg does
  const char* broken[] = {"naming(3) is equal to 3",
                          "naming(3) is not equal to 3",
                          "naming(3) must be less than 3",
                          "naming(3) must be at most 3",
                          "naming(3) must be greater than 2",
                          "naming(3) must be at least 3",
                          "naming(3) is not default(8)",
                          "if naming(3) is equal to 3 then flag(off) is equal to on",
                          "naming(3) is greater than 0 and naming(3) is less than 2",
                          "naming(3) is equal to 0 or naming(3) is greater than 2"};
  // The count comes from holds, so cs and the two message arrays must be at least as long.
  for (unsigned i = 0; i < sizeof(holds) / sizeof(holds[0]); i++) {
    EXPECT_EQ(holds[i], cs[i]->check(n)) << msgs[i];
    EXPECT_EQ(msgs[i], cs[i]->msg(n));
    // brokenMsg only words the rule and does not test it, so it is compared for constraints that
    // hold as well.
    EXPECT_EQ(broken[i], cs[i]->brokenMsg(n));
    delete cs[i];
  }

  UnsignedOptionValue u("u", "", 0);
  // Assigned directly because setValue stops at 2147483647. Taken as a signed 32-bit number this
  // would be negative, and so below 5.
  u.actualValue = 3000000000u;
  LessThan<unsigned> below(5);
  EXPECT_FALSE(below.check(u)) << "unsigned values compare as unsigned";

  IntOptionValue sel("selection", "s", 10);
  isLookAheadSelectionConstraint la;
  for (int v : {11, 1011, -11, -1011}) {
    sel.actualValue = v;
    EXPECT_TRUE(la.check(sel)) << v;
  }
  sel.actualValue = 10;
  EXPECT_FALSE(la.check(sel));
  // This message states the failure, not the requirement, so it reads correctly when the check has
  // returned false.
  EXPECT_EQ("selection(10) is not lookahead selection", la.msg(sel));

  BoolOptionValue a("a", "", false), b("b", "", false), c("c", "", false);
  // A constraint made with is carries its own option, so check and msg take no argument. Values
  // are read at the time of the call, so changing c after the Or was built turns the result to
  // true.
  AbstractWrappedConstraint* any = Or(a.is(equal(true)), b.is(equal(true)), c.is(equal(true)));
  EXPECT_FALSE(any->check());
  c.actualValue = true;
  EXPECT_TRUE(any->check());
  EXPECT_EQ("a(off) is equal to on or b(off) is equal to on or c(on) is equal to on", any->msg());
  delete any;
}

// reliesOn adds one soft constraint that passes while the option is at its default. At 1.0 the
// other option may be off; at 2.0 it has to be on.
TEST(OptionValues, ReliesOnIsTestedOnlyOffTheDefault)
{
  BoolOptionValue other("other", "", false);
  FloatOptionValue f("f", "", 1.0f);
  f.reliesOn(other.is(equal(true)));
  ASSERT_EQ(1u, f.constraints.size());
  OptionValueConstraint<float>* c = f.constraints[0];
  EXPECT_FALSE(c->isHard());
  EXPECT_TRUE(c->check(f));
  f.actualValue = 2.0f;
  EXPECT_FALSE(c->check(f));
  other.actualValue = true;
  EXPECT_TRUE(c->check(f));

  f.addHardConstraint(lessThan(5.0f));
  // top gives the constraint added last, here the hard one, with the soft one from reliesOn below
  // it.
  EXPECT_TRUE(f.constraints.top()->isHard());
}

// Counts the destructions of a condition, to show that each is freed once.
struct CountedCondition : public OptionProblemConstraint {
  // The counter is borrowed and written to in the destructor, so it must outlive each condition
  // that points to it.
  explicit CountedCondition(int* c) : count(c) {}
  ~CountedCondition() override { (*count)++; }
  bool check(Property*) override { return true; }
  vstring msg() override { return " counted"; }
  int* count;
};

TEST(OptionValues, OwnedConditionsAreFreedWithTheOption)
{
  int freed = 0;
  {
    BoolOptionValue b("b", "", false);
    b.addProblemConstraint(new CountedCondition(&freed));
    b.addProblemConstraint(And(new CountedCondition(&freed), new CountedCondition(&freed)));
    b.setRandomChoices(new CountedCondition(&freed), {"on"});
    BoolOptionValue target;
    target.addProblemConstraint(new CountedCondition(&freed));
    // Drops the target's own condition at once and takes over the other four, leaving b with
    // nothing to free.
    target = std::move(b);
    EXPECT_EQ(1, freed) << "what the placeholder held is dropped";
  }
  // Both options are destroyed by now. The five are one plain condition, two inside And, one
  // guarding the random choices and the one the target held first; a higher number would mean that
  // something was freed twice.
  EXPECT_EQ(5, freed);
}

TEST(OptionValues, ProblemConditionMessages)
{
  EXPECT_EQ(" not useful for property not in category UEQ", CategoryCondition(CategoryCondition::UEQ, true).msg());
  // The two blanks are deliberate: the word not would stand between them.
  EXPECT_EQ(" not useful for property  in category EPR", CategoryCondition(CategoryCondition::EPR, false).msg());
  EXPECT_EQ(" not with more than 4000 atoms", AtomConstraint(4000, true).msg());
  EXPECT_EQ(" not with less than 10 atoms", AtomConstraint(10, false).msg());
  // The parts are listed in reverse order of the arguments and joined with "and", although the
  // conditions are combined by Or.
  OptionProblemConstraint* all = Or(new UsesEquality(), new HasNonUnits(), new HasPredicates());
  EXPECT_EQ(" only useful with predicates,and\n only useful with non-unit clauses,and\n only useful with equality",
            all->msg());
  delete all;
  EXPECT_EQ("random_strategy has value on", OptionHasValue("random_strategy", "on").msg());
}

// ---------------------------------------------------------------- help blocks

std::string block(const AbstractOptionValue& o, bool wrap = true)
{
  // Gives the help text as a string; wrapping is on unless the caller turns it off.
  std::ostringstream s;
  o.output(s, wrap);
  return s.str();
}

TEST(OptionValues, HelpBlocks)
{
  BoolOptionValue sos("sos", "sos", false);
  // Without a description a stock line takes its place, so the block keeps its shape.
  EXPECT_EQ("--sos (-sos)\n\tno description provided!\n\tdefault: off\n", block(sos));

  TimeLimitOptionValue t("time_limit", "t", 600);
  t.description = "Time limit";
  t.experimental = true;
  EXPECT_EQ("--time_limit (-t)\n\t[experimental]\n\tTime limit\n\tdefault: 600d\n", block(t));

  RatioOptionValue r("age_weight_ratio", "awr", 1, 1, ':');
  r.description = "Ratio";
  EXPECT_EQ("--age_weight_ratio (-awr)\n\tRatio\n\tdefault left: 1\n\tdefault right: 1\n", block(r));

  StringOptionValue e("explain_option", "explain", "");
  e.description = "line one\nline two\n";
  // Each line break in the description is followed by a tab, so the one at the end leaves a line
  // holding just a tab.
  EXPECT_EQ("--explain_option (-explain)\n\tline one\n\tline two\n\t\n\tdefault: <empty>\n", block(e));

  InputFileOptionValue f("input_file", "", "", nullptr);
  f.description = "x";
  // With no short name the parentheses are left out too.
  EXPECT_EQ("--input_file\n\tx\n\tdefault: \n", block(f));

  // Shade serves only as an index here: MIDDLE is 2, which picks soft, the third name.
  ChoiceOptionValue<Shade> bad("bad_option", "", Shade::MIDDLE, OptionChoiceValues{"hard", "forced", "soft"});
  bad.description = "x";
  EXPECT_EQ("--bad_option\n\tx\n\tdefault: soft\n\tvalues: hard,forced,soft\n", block(bad));
}

TEST(OptionValues, HelpLineWrapping)
{
  // 75 characters: the first blank at or after the 71st character breaks
  std::string words;
  // Stops at 70 characters, the last of them a blank. That blank lies just before the range in
  // which a break is allowed, so the next one, after "tail", is used.
  while (words.size() < 70) {
    words += "abcd ";
  }
  words += "tail end";
  BoolOptionValue b("b", "", false);
  b.description = words.c_str();
  std::string wrapped = block(b, true);
  // The blank at the break stays at the end of the first line, so no character of the description
  // is lost.
  EXPECT_EQ("--b\n\t" + words.substr(0, 75) + "\n\t" + words.substr(75) + "\n\tdefault: off\n", wrapped);
  EXPECT_EQ("--b\n\t" + words + "\n\tdefault: off\n", block(b, false));

  // a long run without blanks is not broken
  b.description = vstring(100, 'x');
  EXPECT_EQ("--b\n\t" + std::string(100, 'x') + "\n\tdefault: off\n", block(b, true));

  // No enumerators are needed: the fixed underlying type makes Mode(19) a valid value, and 19 is
  // the index of the last of the twenty names.
  enum class Mode : unsigned {};
  ChoiceOptionValue<Mode> mode("mode", "", Mode(19),
                               OptionChoiceValues{"axiom_selection", "casc", "casc_sat", "casc_ltb", "clausify",
                                                  "consequence_elimination", "grounding", "model_check", "output",
                                                  "portfolio", "preprocess", "preprocess2", "profile",
                                                  "random_strategy", "sat_solver", "smtcomp", "brisel", "tclausify",
                                                  "tpreprocess", "zelmarn"});
  mode.description = "m";
  // The list breaks after a comma, never inside a name, and the eight blanks after the tab line up
  // the next names under the first one, past "values: ".
  EXPECT_EQ("--mode\n\tm\n\tdefault: zelmarn\n"
            "\tvalues: axiom_selection,casc,casc_sat,casc_ltb,clausify,consequence_elimination,grounding,\n"
            "\t        model_check,output,portfolio,preprocess,preprocess2,profile,\n"
            "\t        random_strategy,sat_solver,smtcomp,brisel,tclausify,tpreprocess,\n"
            "\t        zelmarn\n",
            block(mode, true));
  // Looks for the indent of a continued line, which must not occur when wrapping is off.
  EXPECT_EQ(std::string::npos, block(mode, false).find("\n\t        "));
}

} // namespace
