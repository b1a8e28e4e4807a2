/*
 * Checks how a symbol table names, numbers and types its symbols, from quoting and protected names
 * to fresh names, numerals, strings, distinct groups and interpreted operators. The fixture tests
 * start from a table that holds equality as predicate 0 and has no functions yet. The numbers
 * returned by the add methods are fed back into lookups such as getFunction or predicateName, and
 * adding an existing symbol again is expected to return its old number. Counts and generated names
 * depend on the order of calls within a test, so moving one call can change later expectations.
 */
#include "Kernel/Signature.hpp"

#include <gtest/gtest.h>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;
using Lib::env;

namespace {

// The empty subclass gives these tests their own suite name and inherits its behaviour from
// FreshSignature.
class SignatureTest : public TestSupport::FreshSignature {};

// Uses plain TEST because symbolNeedsQuoting is static and is called here without a signature.
TEST(SignatureNaming, Quoting)
{
  // The text alone does not settle the answer: "$sum" with arity 2 prints bare when interpreted
  // and quoted when it is not.
  struct Case {
    const char* name;
    bool interpreted;
    unsigned arity;
    bool quoted;
  } cases[] = {
      {"=", false, 2, false},        {"p", false, 1, false},       {"sK0", false, 0, false},
      {"fooBar_1", false, 2, false}, {"$$false", false, 0, false}, {"$$a_B1", false, 1, true},
      {"$$true", false, 0, false},    {"$$answer", false, 1, false}, {"$distinct", false, 2, false}, {"$array(a,b)", false, 0, false}, {"", false, 0, true},
      {"1234", true, 0, false},      {"$sum", true, 2, false},     {"$sum", false, 2, true},
      {"X", false, 0, true},         {"X1", false, 1, true},       {"1a", false, 0, true},
      {"a-b", false, 0, true},       {"f'", false, 1, true},       {"a.b", false, 0, true},
      {"[$i,$int]", false, 0, true}, {"caf\xc3\xa9", false, 0, true},
  };
  for (const Case& c : cases) {
    // The streamed name tells which row failed, since the rows share this one expectation.
    EXPECT_EQ(c.quoted, Signature::symbolNeedsQuoting(c.name, c.interpreted, c.arity)) << c.name;
  }
}

TEST_F(SignatureTest, ProtectedNames)
{
  EXPECT_TRUE(Signature::isProtectedName("$distinct"));
  EXPECT_FALSE(Signature::isProtectedName("p_a"));
  setOption("protected_prefix", "p_", "");
  EXPECT_TRUE(Signature::isProtectedName("p_a"));
  // A name equal to the prefix already matches, while the shorter "p" does not.
  EXPECT_TRUE(Signature::isProtectedName("p_"));
  EXPECT_FALSE(Signature::isProtectedName("p"));
  // Both symbols are created after the option is set, so their flags are expected to agree with
  // isProtectedName.
  EXPECT_TRUE(sig()->getFunction(fun("p_f", 1))->isProtected());
  EXPECT_FALSE(sig()->getFunction(fun("g", 1))->isProtected());
}

TEST_F(SignatureTest, FreshSignatureHoldsEqualityAndTheStringGroup)
{
  // ASSERT stops the test here if the count is wrong, because the checks below dereference
  // predicate 0.
  ASSERT_EQ(1u, sig()->predicates());
  EXPECT_EQ(0u, sig()->functions());
  Signature::Symbol* eq = sig()->getPredicate(0);
  EXPECT_EQ("=", eq->name());
  EXPECT_EQ(2u, eq->arity());
  EXPECT_TRUE(eq->interpreted());
  EXPECT_TRUE(eq->isProtected());
  EXPECT_TRUE(eq->skip());
  // Types are compared by address, so this relies on OperatorType handing out one object for equal
  // argument and result sorts.
  EXPECT_EQ(OperatorType::getPredicateType({0, 0}), eq->predType());
  EXPECT_EQ(1u, sig()->distinctGroupCount());
  EXPECT_EQ(nullptr, sig()->getDistinctGroupPremise(0));
  // Group 0 is taken from the start, so the first group created by a caller gets number 1.
  EXPECT_EQ(1u, sig()->createDistinctGroup());
}

TEST_F(SignatureTest, SymbolRecords)
{
  Signature::Symbol* p = sig()->getFunction(fun("p", 1));
  // One disjunction covers six flags: a single flag that is set makes it fail.
  EXPECT_FALSE(p->interpreted() || p->introduced() || p->isProtected() || p->skip() || p->label() || p->skolem());
  EXPECT_EQ(COLOR_TRANSPARENT, p->color());
  EXPECT_EQ(0u, p->usageCount());
  EXPECT_EQ(nullptr, p->distinctGroups());
  // No type has been given to p, yet fnType below supplies one built from its arity: one argument
  // of sort 0 and result sort 0. A second call returns the same object.
  EXPECT_FALSE(p->hasType());
  OperatorType* t = p->fnType();
  EXPECT_EQ(OperatorType::getFunctionType({0}, 0), t);
  EXPECT_EQ(t, p->fnType());
  EXPECT_EQ(OperatorType::getPredicateType({0, 0}), sig()->getPredicate(pred("q", 2))->predType());
  // The stored name already carries its quotes, as an upper-case first letter needs them.
  EXPECT_EQ("'Q'", sig()->getFunction(fun("Q", 0))->name());

  // Giving the same colour twice is accepted; the loop below shows that after left, both right and
  // transparent are refused.
  p->addColor(COLOR_LEFT);
  p->addColor(COLOR_LEFT);
  EXPECT_EQ(COLOR_LEFT, p->color());
  for (Color c : {COLOR_RIGHT, COLOR_TRANSPARENT}) {
    try {
      p->addColor(c);
      FAIL() << "a second colour was accepted";
    } catch (const Lib::UserErrorException& e) {
      EXPECT_EQ("A symbol cannot have two colors", e.msg());
    }
  }
  // The refused calls must leave the first colour in place.
  EXPECT_EQ(COLOR_LEFT, p->color());
}

TEST_F(SignatureTest, AddingByNameAndArity)
{
  bool added;
  // The flag is an output that tells a new symbol (true) from a found one (false); the returned
  // number is valid in both cases.
  unsigned f2 = sig()->addFunction("f", 2, added);
  EXPECT_TRUE(added);
  EXPECT_EQ(f2, sig()->addFunction("f", 2, added));
  EXPECT_FALSE(added);
  EXPECT_NE(f2, sig()->addFunction("f", 3, added));
  EXPECT_TRUE(sig()->functionExists("f", 3));
  // The odd start value shows that a failed lookup leaves the output untouched.
  unsigned n = 77;
  EXPECT_FALSE(sig()->tryGetFunctionNumber("f", 4, n));
  EXPECT_EQ(77u, n);
  // a function and a predicate may share name and arity
  sig()->addPredicate("f", 2, added);
  EXPECT_TRUE(added);
  // The key joins name and arity with an underscore, which is how "f" with arity 2 and "f" with
  // arity 3 stay apart.
  EXPECT_EQ("f_2", Signature::key("f", 2));
}

TEST_F(SignatureTest, ArityCheck)
{
  setOption("arity_check", "on", "off");
  // The message names the rejected use first and the existing one second: a function of arity 2
  // followed by one of arity 3 reads "arity 3 and ... arity 2".
  struct Case {
    bool firstIsFunction;
    unsigned firstArity;
    bool secondIsFunction;
    unsigned secondArity;
    const char* message;
  } cases[] = {
      {true, 2, true, 3, "Symbol s is used both as a function of arity 3 and a function of arity 2"},
      {true, 1, false, 0, "Symbol s is used both as a predicate of arity 0 and a function of arity 1"},
      {true, 2, false, 1, "Symbol s is used both as a predicate of arity 1 and a function of arity 2"},
      {false, 2, true, 0, "Symbol s is used both as a function of arity 0 and a predicate of arity 2"},
  };
  for (const Case& c : cases) {
    // Rebuilding the fixture by hand keeps "s" from the previous row out of the table. The calls
    // stay balanced: this TearDown closes the SetUp that gtest ran before the body, and gtest's
    // final TearDown closes the last SetUp here. The option is set after the rebuild so that it
    // holds for the new table.
    TearDown();
    SetUp();
    setOption("arity_check", "on", "off");
    bool added;
    c.firstIsFunction ? sig()->addFunction("s", c.firstArity, added) : sig()->addPredicate("s", c.firstArity, added);
    // Taken after the first add, so the comparison at the end of the loop shows that the rejected
    // symbol left no entry behind.
    unsigned before = sig()->functions() + sig()->predicates();
    try {
      c.secondIsFunction ? sig()->addFunction("s", c.secondArity, added)
                         : sig()->addPredicate("s", c.secondArity, added);
      // ADD_FAILURE does not return from the test, so the remaining rows still run.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Lib::UserErrorException& e) {
      EXPECT_EQ(c.message, e.msg());
    }
    EXPECT_EQ(before, sig()->functions() + sig()->predicates());
  }
}

TEST_F(SignatureTest, FreshNamesShareOneCounter)
{
  // These three calls draw 0, 1 and 2 from the counter, whether they make a function or a
  // predicate. A suffix goes after the number, giving "sK2_X".
  unsigned a = sig()->addFreshFunction(0, "sK");
  unsigned b = sig()->addNamePredicate(1);
  unsigned c = sig()->addFreshFunction(1, "sK", "X");
  EXPECT_EQ("sK0", sig()->functionName(a));
  EXPECT_EQ("sP1", sig()->predicateName(b));
  EXPECT_EQ("sK2_X", sig()->functionName(c));
  // Must be checked before "sK0" is requested by name at the end of the test, which clears the
  // flag.
  EXPECT_TRUE(sig()->getFunction(a)->introduced());
  EXPECT_TRUE(sig()->getFunction(a)->skip());
  // an input symbol of the next name makes the counter skip it
  fun("sK3", 0);
  EXPECT_EQ("sK4", sig()->functionName(sig()->addFreshFunction(0, "sK")));
  EXPECT_EQ("sK5", sig()->functionName(sig()->addFreshFunction(0, "sK")));
  // so does a name taken at another arity, or by a predicate: printed
  // text has one symbol a name
  fun("sK6", 2);
  // The counter stands at 7 here, so "sK7" comes first and 8 is next. "p8" is taken with arity 1,
  // which blocks it for the arity 0 request too and yields "p9".
  sig()->addPredicate("p8", 1);
  EXPECT_EQ("sK7", sig()->functionName(sig()->addFreshFunction(0, "sK")));
  EXPECT_EQ("p9", sig()->predicateName(sig()->addFreshPredicate(0, "p")));
  sig()->addPredicate("sK10", 2);
  // Number 10 is next, but a predicate already owns "sK10", so the function moves on to 11.
  EXPECT_EQ("sK11", sig()->functionName(sig()->addFreshFunction(1, "sK")));
  // asked for by name again, a fresh symbol is no longer introduced
  fun("sK0", 0);
  EXPECT_FALSE(sig()->getFunction(a)->introduced());
}

TEST_F(SignatureTest, SkolemSymbolsGetLaTeXNames)
{
  // The three Skolem symbols draw 0, 1 and 2 from one counter, and the LaTeX index follows that
  // number. The second function is therefore \sigma_{2}, and its suffix "arrayDiff" does not show
  // up in the LaTeX form.
  unsigned s0 = sig()->addSkolemFunction(2);
  unsigned p = sig()->addSkolemPredicate(1);
  unsigned s2 = sig()->addSkolemFunction(0, "arrayDiff");
  EXPECT_TRUE(sig()->getFunction(s0)->skolem());
  EXPECT_TRUE(sig()->getPredicate(p)->skolem());
  EXPECT_EQ("sK2_arrayDiff", sig()->functionName(s2));
  EXPECT_EQ("\\sigma_{0}(a0)", theory->tryGetInterpretedLaTeXName(s0, false));
  EXPECT_EQ("\\sigma_{2}(a0)", theory->tryGetInterpretedLaTeXName(s2, false));
}

TEST_F(SignatureTest, BooleanConstantsPrintAsTruthValues)
{
  unsigned f = fun("$$false", 0);
  unsigned t = fun("$$true", 0);
  // The false constant is passed first and the true one second; swapping them would exchange the
  // printed names.
  sig()->defineFoolConstants(f, t);
  EXPECT_EQ("$true", sig()->functionName(t));
  EXPECT_EQ("$false", sig()->functionName(f));
  EXPECT_TRUE(sig()->isFoolConstantSymbol(true, t));
  EXPECT_FALSE(sig()->isFoolConstantSymbol(true, f));
  // The symbol now prints under the name it was created with, so the choice is made when the name
  // is requested and not when the constants are defined.
  setOption("show_fool", "on", "off");
  EXPECT_EQ("$$true", sig()->functionName(t));
}

TEST_F(SignatureTest, IntegerNumerals)
{
  unsigned five = sig()->addIntegerConstant(IntegerConstantType(5));
  EXPECT_EQ(five, sig()->addIntegerConstant(IntegerConstantType(5)));
  // The value 5 reaches the same symbol whether it comes as a number or as text.
  EXPECT_EQ(five, sig()->addIntegerConstant("5", false));
  Signature::Symbol* s = sig()->getFunction(five);
  EXPECT_EQ("5", s->name());
  EXPECT_TRUE(s->interpreted() && s->isProtected() && s->integerConstant());
  EXPECT_EQ(OperatorType::getConstantsType(Sorts::SRT_INTEGER), s->fnType());
  // Three additions of 5 count as one integer, because the counter follows new symbols and not
  // calls.
  EXPECT_EQ(1u, sig()->integers());
  // This is the smallest 32-bit signed value and must still be accepted; 2147483648 below is one
  // above the largest and must throw.
  EXPECT_EQ("-2147483648", sig()->functionName(sig()->addIntegerConstant("-2147483648", false)));

  unsigned before = sig()->functions();
  EXPECT_THROW(sig()->addIntegerConstant("2147483648", false), MachineArithmeticException);
  EXPECT_THROW(sig()->addIntegerConstant("123456789012345678901234567890", true), MachineArithmeticException);
  // A numeral that overflows must throw before a symbol is entered.
  EXPECT_EQ(before, sig()->functions());
}

TEST_F(SignatureTest, DefaultSortNumeralSharesTheKey)
{
  // Order matters: the default-sort "5" is added first, so the later request for the integer 5
  // finds that symbol and returns it. It stays uninterpreted, and the integer count stays 0.
  unsigned n = sig()->addIntegerConstant("5", true);
  Signature::Symbol* s = sig()->getFunction(n);
  EXPECT_FALSE(s->interpreted());
  EXPECT_TRUE(s->numericConstant());
  EXPECT_EQ(OperatorType::getConstantsType(Sorts::SRT_DEFAULT), s->fnType());
  EXPECT_EQ(n, sig()->addIntegerConstant(IntegerConstantType(5)));
  EXPECT_EQ(0u, sig()->integers());
}

TEST_F(SignatureTest, RationalAndRealNumerals)
{
  // Fractions are reduced before lookup: 2/4 becomes 1/2 and so matches the constant built from 1
  // and 2.
  unsigned half = sig()->addRationalConstant("2", "4", false);
  EXPECT_EQ("1/2", sig()->functionName(half));
  EXPECT_EQ(half, sig()->addRationalConstant(RationalConstantType(1, 2)));
  EXPECT_TRUE(sig()->getFunction(half)->rationalConstant());
  EXPECT_EQ(1u, sig()->rationals());
  EXPECT_THROW(sig()->addRationalConstant("1", "0", false), DivByZeroException);

  unsigned r = sig()->addRealConstant("2.5", false);
  EXPECT_EQ("2.5", sig()->functionName(r));
  // The text 2.5 and the fraction 5/2 are one real value and share a symbol.
  EXPECT_EQ(r, sig()->addRealConstant(RealConstantType(RationalConstantType(5, 2))));
  EXPECT_EQ("3.0", sig()->functionName(sig()->addRealConstant("3", false)));
  EXPECT_TRUE(sig()->getFunction(r)->realConstant());
  // Counts 2.5 and 3; the check must stay above the 0.5 and 3.5 additions, which create further
  // reals.
  EXPECT_EQ(2u, sig()->reals());
  // the same value in two number sorts gives two symbols
  EXPECT_NE(sig()->addRealConstant("0.5", false), half);

  setOption("proof", "proofcheck", "on");
  // Under this option a real is written as a converted fraction, so 3.5 becomes 7/2.
  EXPECT_EQ("$to_real(7/2)", sig()->functionName(sig()->addRealConstant("3.5", false)));
}

TEST_F(SignatureTest, StringConstantsAndTheirGroup)
{
  unsigned abc = sig()->addStringConstant("abc");
  Signature::Symbol* s = sig()->getFunction(abc);
  // The double quotes are part of the stored name, although the caller passes the bare text.
  EXPECT_EQ("\"abc\"", s->name());
  EXPECT_TRUE(s->stringConstant());
  EXPECT_EQ(abc, sig()->addStringConstant("abc"));
  EXPECT_EQ(1u, sig()->strings());
  // ASSERT guards the head() call on the next line against a null list.
  ASSERT_NE(nullptr, s->distinctGroups());
  EXPECT_EQ(Signature::STRING_DISTINCT_GROUP, s->distinctGroups()->head());
  EXPECT_TRUE(sig()->hasDistinctGroups());
  EXPECT_EQ(1u, sig()->distinctGroupMembers(0).size());
}

TEST_F(SignatureTest, DistinctGroupMemberListsAreCapped)
{
  // With default options the member list stops at 141 of the 150 constants; either of the two
  // option settings keeps the full list. A null option means that the defaults are left alone.
  struct Case {
    const char* option;
    const char* value;
    const char* defaultValue;
    size_t expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, 141},
      {"bfnt", "on", "off", 150},
      {"saturation_algorithm", "fmb", "lrs", 150},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (c.option) {
      setOption(c.option, c.value, c.defaultValue);
    }
    unsigned group = sig()->createDistinctGroup();
    for (unsigned i = 0; i < 150; i++) {
      unsigned k = fun(("k" + std::to_string(i)).c_str(), 0);
      sig()->addToDistinctGroup(k, group);
      // Checked for all 150 constants, so a symbol records its group even when the capped member
      // list no longer takes it in.
      EXPECT_EQ(group, sig()->getFunction(k)->distinctGroups()->head());
    }
    EXPECT_EQ(c.expected, sig()->distinctGroupMembers(group).size()) << (c.option ? c.option : "defaults");
  }
}

TEST_F(SignatureTest, InterpretedSymbols)
{
  OperatorType* sumType = theory->getNonpolymorphicOperatorType(Theory::INT_SUM);
  // an input symbol took the standard name: the interpreted one gets a digit
  fun("$sum", 2);
  fun("$sum0", 2);
  // "$sum" and "$sum0" are both taken by input symbols, so the digit goes up to 1.
  unsigned sum = sig()->getInterpretingSymbol(Theory::INT_SUM, sumType);
  EXPECT_EQ("$sum1", sig()->functionName(sum));
  EXPECT_EQ(sum, sig()->getInterpretingSymbol(Theory::INT_SUM, sumType));
  EXPECT_TRUE(sig()->getFunction(sum)->isProtected());
  EXPECT_EQ(sumType, sig()->getFunction(sum)->fnType());
  // The static_cast is not checked at run time; it relies on the number having come from
  // getInterpretingSymbol.
  EXPECT_EQ(Theory::INT_SUM, static_cast<Signature::InterpretedSymbol*>(sig()->getFunction(sum))->getInterpretation());

  unsigned less = sig()->getInterpretingSymbol(Theory::RAT_LESS, theory->getNonpolymorphicOperatorType(Theory::RAT_LESS));
  // No input symbol claims this name, so it is used without a digit.
  EXPECT_EQ("$less", sig()->predicateName(less));

  // Asking again under the name the symbol already has returns its number. A different name for
  // the same interpretation is an error, and the message gives the existing name before the
  // requested one.
  EXPECT_EQ(sum, sig()->addInterpretedFunction(Theory::INT_SUM, sumType, "$sum1"));
  try {
    sig()->addInterpretedFunction(Theory::INT_SUM, sumType, "plus");
    FAIL();
  } catch (const Lib::UserErrorException& e) {
    EXPECT_EQ("Interpreted function '$sum1' has the same interpretation as 'plus' should have", e.msg());
  }
}

TEST_F(SignatureTest, TermAlgebraConstructorOfAPlainFunctionIsNull)
{
  // A function that is no constructor yields null and not an error.
  EXPECT_EQ(nullptr, sig()->getTermAlgebraConstructor(fun("f", 1)));
  EXPECT_FALSE(sig()->hasTermAlgebras());
}

} // namespace
