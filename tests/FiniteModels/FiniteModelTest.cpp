// The single-sorted model: where each entry sits in the flat tables, the
// refusal of tables too large for the model's limits, ground evaluation of
// undefined values, the quantifier expansion and the order of partial
// evaluation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FiniteModels/FiniteModel.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Exception.hpp"
#include "Support/ParsedUnits.hpp"

namespace {

using FMB::FiniteModel;
using Kernel::Formula;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::DArray;

// The elements count from 1, as the model's do. The array is made exactly as long as the list,
// because the model refuses an entry whose argument count differs from the symbol's arity.
DArray<unsigned> tuple(std::initializer_list<unsigned> elements)
{
  DArray<unsigned> a(elements.size());
  size_t i = 0;
  for (unsigned e : elements) {
    a[i++] = e;
  }
  return a;
}

// Turns the outcome of a call into text that a test can compare. An empty result means nothing was
// thrown, a user error gives its bare message, and another library exception gets the prefix
// "other: ", so an exact comparison with the bare message fails for it.
std::string userError(const std::function<void()>& body)
{
  try {
    body();
  } catch (Lib::UserErrorException& e) {
    return std::string(e.msg().c_str());
  } catch (Lib::Exception& e) {
    return "other: " + std::string(e.msg().c_str());
  }
  return "";
}

class FiniteModelTest : public TestSupport::ParsedUnits {
protected:
  // Parsing also enters the symbols of the text in the signature. Several tests rely on this and
  // parse before they build a model, since a model refuses entries for symbols newer than itself.
  static Formula* formula(const std::string& text) { return fof(text)->formula(); }
};

// A symbol of arity n takes size^(n+1) entries, and each block starts where the one before it
// ends. At size 3, p takes 27 entries from 1 and q takes 3 from 28, so the blocks end before 31
// and the table holds 32 entries. With no symbols the next free offset is still 1, which gives 2
// entries.
TEST_F(FiniteModelTest, BlocksFollowEachOtherFromOffsetOne)
{
  struct Symbol {
    const char* name;
    unsigned arity;
    bool predicate;
  };
  struct Case {
    unsigned size;
    std::vector<Symbol> symbols;
    std::vector<unsigned> functionOffsets;
    std::vector<unsigned> predicateOffsets; // from predicate 1
    size_t functionEntries;
    size_t predicateEntries;
  } cases[] = {
      // f: 2^2 entries from 1, c: 2 entries from 5, one more than the end
      {2, {{"f", 1, false}, {"c", 0, false}}, {1, 5}, {}, 8, 2},
      // p of arity 2 at size 3: 3^3 = 27 entries
      {3, {{"p", 2, true}, {"q", 0, true}}, {}, {1, 28}, 2, 32},
      {3, {}, {}, {}, 2, 2},
      {1, {{"g", 3, false}, {"r", 3, true}}, {1}, {1}, 3, 3},
      // size 0: every block is empty
      {0, {{"f", 2, false}, {"p", 1, true}}, {1}, {1}, 2, 2},
  };
  for (const Case& c : cases) {
    // The model lays out its tables from the whole signature, so the symbols of the previous case
    // have to go before this case declares its own.
    FreshSignature::TearDown();
    FreshSignature::SetUp();
    for (const Symbol& s : c.symbols) {
      s.predicate ? pred(s.name, s.arity) : fun(s.name, s.arity);
    }
    // The symbols have to be declared by now, because the offsets are fixed when the model is
    // built.
    FiniteModel model(c.size);
    ASSERT_EQ(c.functionOffsets.size(), model.functionTableOffsets().size()) << c.size;
    for (size_t i = 0; i < c.functionOffsets.size(); i++) {
      EXPECT_EQ(c.functionOffsets[i], model.functionTableOffsets()[i]) << c.size << " function " << i;
    }
    // Predicate 0 is equality, which has a slot in the offsets but no block in the table. The
    // expected list therefore starts at predicate 1, and the indices below are shifted by one.
    ASSERT_EQ(c.predicateOffsets.size() + 1, model.predicateTableOffsets().size()) << c.size;
    EXPECT_EQ(0u, model.predicateTableOffsets()[0]);
    for (size_t i = 0; i < c.predicateOffsets.size(); i++) {
      EXPECT_EQ(c.predicateOffsets[i], model.predicateTableOffsets()[i + 1]) << c.size << " predicate " << i + 1;
    }
    EXPECT_EQ(c.functionEntries, model.functionTable().size()) << c.size;
    EXPECT_EQ(c.predicateEntries, model.predicateTable().size()) << c.size;
  }
}

// An entry sits at offset + (a1 - 1) + (a2 - 1) * size, and so on with higher powers of the size.
// The raw tables are read here as well as functionValue, since a swapped argument order used alike
// for writing and reading would not show otherwise.
TEST_F(FiniteModelTest, TheFirstArgumentVariesFastest)
{
  unsigned f = fun("f", 1);
  unsigned c = fun("c", 0);
  FiniteModel two(2);
  two.addFunctionDefinition(f, tuple({2}), 1);
  two.addConstantDefinition(c, 2);
  // f starts at 1 and argument 2 adds 1, which gives index 2. The block of f has 2^2 entries, so c
  // starts at 5.
  EXPECT_EQ(1u, two.functionTable()[2]);
  EXPECT_EQ(2u, two.functionTable()[5]);

  // The model of size 2 has no blocks for these new symbols, so a second model is built after they
  // are declared.
  unsigned g = fun("g", 2);
  unsigned p = pred("p", 2);
  FiniteModel three(3);
  unsigned pAt = three.predicateTableOffsets()[p];
  three.addPredicateDefinition(p, tuple({2, 3}), true);
  three.addPredicateDefinition(p, tuple({3, 2}), false);
  // Predicate entries hold 2 for true and 1 for false, which leaves 0 for undefined. The tuple (2,
  // 3) lies 1 + 2 * 3 = 7 past the start of the block, and (3, 2) lies 2 + 1 * 3 = 5 past it.
  EXPECT_EQ(2u, three.predicateTable()[pAt + 1 + 2 * 3]);
  EXPECT_EQ(1u, three.predicateTable()[pAt + 2 + 1 * 3]);
  unsigned gAt = three.functionTableOffsets()[g];
  three.addFunctionDefinition(g, tuple({1, 3}), 3);
  EXPECT_EQ(3u, three.functionTable()[gAt + 6]);
  EXPECT_EQ(3u, three.functionValue(g, tuple({1, 3})));
  // The tuple (3, 1) lies 2 past the start of g, while (1, 3) lies 6 past it. Only the second was
  // set, so the mirrored lookup has to give 0, the mark of an undefined value.
  EXPECT_EQ(0u, three.functionValue(g, tuple({3, 1})));
}

TEST_F(FiniteModelTest, EntriesOutsideTheTablesAreRefused)
{
  unsigned f = fun("f", 2);
  unsigned p = pred("p", 1);
  FiniteModel model(3);
  // Declared after the model on purpose: the signature knows this symbol, but the model has no
  // block for it.
  unsigned later = fun("later", 0);
  struct Case {
    std::function<void()> add;
    const char* message;
  } cases[] = {
      {[&] { model.addFunctionDefinition(f, tuple({1, 4}), 1); }, "Cannot enter a value of f in the model: an argument is not a domain element"},
      {[&] { model.addFunctionDefinition(f, tuple({0, 1}), 1); }, "Cannot enter a value of f in the model: an argument is not a domain element"},
      {[&] { model.addFunctionDefinition(f, tuple({1, 1}), 4); }, "Cannot enter a value of f in the model: the value is not a domain element"},
      {[&] { model.addFunctionDefinition(f, tuple({1}), 1); }, "Cannot enter a value of f in the model: wrong number of arguments"},
      {[&] { model.addPredicateDefinition(p, tuple({1, 2}), true); }, "Cannot enter a value of p in the model: wrong number of arguments"},
      {[&] { model.addConstantDefinition(later, 1); }, "the symbol is newer than the model"},
      {[&] { model.addPropositionalDefinition(0, true); }, "the symbol is equality or newer than the model"},
  };
  for (const Case& c : cases) {
    // The messages are matched as substrings, because the last two cases give only the reason and
    // not the whole text.
    EXPECT_NE(std::string::npos, userError(c.add).find(c.message)) << c.message;
  }
  // A refused entry must leave no trace, so each function entry still has to be undefined after
  // the failed calls.
  for (unsigned v : model.functionTable()) {
    EXPECT_EQ(0u, v);
  }
}

// The symbol named is the one whose block takes the running total past the limit, not simply the
// first one declared. In the first case c needs only 100000 entries and passes, while f needs
// 100000^3. In the last case g and p need 144,000,000 entries each, and their sum of 288,000,000
// is over the limit.
TEST_F(FiniteModelTest, TablesPastTheLimitsAreRefusedNamingTheSymbol)
{
  struct Symbol {
    const char* name;
    unsigned arity;
    bool predicate;
  };
  struct Case {
    unsigned size;
    std::vector<Symbol> symbols;
    const char* refused; // "function f (arity 2) over 100000"
  } cases[] = {
      {100000, {{"c", 0, false}, {"f", 2, false}}, "function f (arity 2) over 100000"},
      {50, {{"q", 0, true}, {"r", 8, true}}, "predicate r (arity 8) over 50"},
      // 65536^4 is 2^64, which wraps to 0 in 64 bits
      {65536, {{"h", 3, false}}, "function h (arity 3) over 65536"},
      {4294967295u, {{"a", 0, false}}, "function a (arity 0) over 4294967295"},
      // each table alone fits; together they pass the cap
      {12000, {{"g", 1, false}, {"p", 1, true}}, "predicate p (arity 1) over 12000"},
  };
  for (const Case& c : cases) {
    FreshSignature::TearDown();
    FreshSignature::SetUp();
    for (const Symbol& s : c.symbols) {
      s.predicate ? pred(s.name, s.arity) : fun(s.name, s.arity);
    }
    EXPECT_EQ("Model too large: the values of " + std::string(c.refused) +
                  " elements pass the limit of 268435456 table entries",
              userError([&] { FiniteModel model(c.size); }))
        << c.refused;
  }
}

TEST_F(FiniteModelTest, TablesPastTheMemoryLimitAreRefused)
{
  fun("f", 2);
  // The limit holds for the whole process. It is saved here and put back before the result is
  // checked, so that a failed expectation cannot leave later tests with the small limit.
  size_t limit = Lib::Allocator::getMemoryLimit();
  // 1000^3 entries pass the cap; 200^3 = 8,000,000 entries (32 MB) do not
  Lib::Allocator::setMemoryLimit(Lib::Allocator::getUsedMemory() + 1000000);
  std::string message = userError([&] { FiniteModel model(200); });
  Lib::Allocator::setMemoryLimit(limit);
  // The count covers both tables: f has 200^3 entries, which with the two spare ones makes
  // 8,000,002, and the predicate table without predicates adds 2.
  EXPECT_EQ("Model too large: its tables of 8000004 entries over 200 elements do not fit in the memory limit", message);
}

TEST_F(FiniteModelTest, GroundEvaluationOfUndefinedValues)
{
  // a = 1, b = 2, c undefined; f(1) = 2, f(2) undefined; g(1) = 1;
  // p(2) true, p(1) undefined
  formula("p(f(a)) & p(f(b)) & p(g(c)) & p(a) & f(a) != a & q(c, g(a))");
  // The model comes after the parse above, whose formula is not evaluated and serves only to
  // declare a, b, c, f, g, p and q.
  FiniteModel model(2);
  model.addConstantDefinition(sig()->getFunctionNumber("a", 0), 1);
  model.addConstantDefinition(sig()->getFunctionNumber("b", 0), 2);
  model.addFunctionDefinition(sig()->getFunctionNumber("f", 1), tuple({1}), 2);
  model.addFunctionDefinition(sig()->getFunctionNumber("g", 1), tuple({1}), 1);
  model.addPredicateDefinition(sig()->getPredicateNumber("p", 1), tuple({2}), true);
  // The parser takes formulas, so a term is wrapped as the argument of p and then taken out again.
  auto term = [&](const std::string& text) { return formula("p(" + text + ")")->literal()->nthArgument(0)->term(); };
  auto literal = [&](const std::string& text) { return formula(text)->literal(); };

  EXPECT_EQ(2u, model.evaluateGroundTerm(term("f(a)")));
  EXPECT_EQ(1u, model.evaluateGroundTerm(term("g(g(a))")));
  // an undefined top value is 0, not an error
  EXPECT_EQ(0u, model.evaluateGroundTerm(term("f(b)")));
  EXPECT_EQ(0u, model.evaluateGroundTerm(term("c")));
  // An undefined value is an error once it is needed as an argument. The message names the
  // innermost term with such an argument: f(b) is undefined, so f(f(b)) is named, but in f(g(c))
  // it is already c that has no value, so g(c) is named.
  EXPECT_EQ("Could not evaluate f(f(b))", userError([&] { model.evaluateGroundTerm(term("f(f(b))")); }));
  EXPECT_EQ("Could not evaluate g(c)", userError([&] { model.evaluateGroundTerm(term("f(g(c))")); }));

  EXPECT_TRUE(model.evaluateGroundLiteral(literal("p(f(a))")));
  EXPECT_TRUE(model.evaluateGroundLiteral(literal("f(a) != a")));
  EXPECT_FALSE(model.evaluateGroundLiteral(literal("f(a) = a")));
  EXPECT_FALSE(model.evaluateGroundLiteral(literal("~p(f(a))")));
  // Two failures are told apart here. With "on" the message names an argument that has no value;
  // without it, as for p(a) below, the arguments have values but the predicate's own entry is
  // undefined.
  EXPECT_EQ("Could not evaluate p(f(b)) on f(b), probably a partial model",
            userError([&] { model.evaluateGroundLiteral(literal("p(f(b))")); }));
  EXPECT_EQ("Could not evaluate p(a), probably a partial model",
            userError([&] { model.evaluateGroundLiteral(literal("p(a)")); }));
  EXPECT_EQ("Could not evaluate q(c,g(a)) on c, probably a partial model",
            userError([&] { model.evaluateGroundLiteral(literal("q(c, g(a))")); }));
  // Here the failure comes from evaluating the argument g(c), before p is looked at, so the
  // message names the term and not the literal.
  EXPECT_EQ("Could not evaluate g(c)", userError([&] { model.evaluateGroundLiteral(literal("p(g(c))")); }));
}

TEST_F(FiniteModelTest, FormulasOverSmallDomains)
{
  // Both predicates are declared before the loop, so each model has blocks for them and the
  // formulas parsed later refer to the same symbols.
  unsigned p = pred("p", 1);
  unsigned r = pred("r", 2);
  struct Case {
    unsigned size;
    const char* formula;
    bool value;
  } cases[] = {
      {0, "! [X] : p(X)", true},
      {0, "? [X] : p(X)", false},
      {0, "! [X] : ? [Y] : r(X, Y)", true},
      {1, "! [X] : p(X)", true},
      {2, "! [X] : p(X)", false},
      {2, "? [X] : ~p(X)", true},
      // r is the order 1 < 2: reflexive, total, with a least element
      {2, "! [X, Y] : (r(X, Y) | r(Y, X))", true},
      {2, "? [X] : ! [Y] : r(X, Y)", true},
      {2, "! [X] : ? [Y] : (r(X, Y) & X != Y)", false},
      {2, "! [X, Y] : ((r(X, Y) & r(Y, X)) => X = Y)", true},
      {2, "! [X, Y, Z] : ((r(X, Y) & r(Y, Z)) => r(X, Z))", true},
      {2, "? [X, Y] : (r(X, Y) <~> r(Y, X))", true},
  };
  for (const Case& c : cases) {
    FiniteModel model(c.size);
    // Size 0 has no element to define p on. At size 1, r is left undefined, which is fine as long
    // as the formulas of that size do not use it.
    if (c.size >= 1) {
      model.addPredicateDefinition(p, tuple({1}), true);
    }
    // All four entries of r are set, since an undefined one would make evaluation fail. As an
    // example, "! [X] : ? [Y] : (r(X, Y) & X != Y)" is false because X = 2 has no larger element:
    // r(2, 1) is false and Y = 2 equals X.
    if (c.size == 2) {
      model.addPredicateDefinition(p, tuple({2}), false);
      for (unsigned x = 1; x <= 2; x++) {
        for (unsigned y = 1; y <= 2; y++) {
          model.addPredicateDefinition(r, tuple({x, y}), x <= y);
        }
      }
    }
    EXPECT_EQ(c.value, model.evaluate(fof(c.formula))) << c.formula << " at size " << c.size;
  }
}

TEST_F(FiniteModelTest, EmptyJunctionsAndConstants)
{
  FiniteModel model(1);
  EXPECT_TRUE(model.evaluate(new Kernel::JunctionFormula(Kernel::AND, nullptr)));
  EXPECT_FALSE(model.evaluate(new Kernel::JunctionFormula(Kernel::OR, nullptr)));
  EXPECT_TRUE(model.evaluate(Formula::trueFormula()));
  EXPECT_FALSE(model.evaluate(new Kernel::NegatedFormula(Formula::trueFormula())));
  // implication does not look at its right side when the left is false
  unsigned q = pred("q", 0);
  // q is declared after the model was built and has no entry in it, so evaluating this literal
  // could not give a value. The implication below can succeed only if it is left alone.
  Formula* undefined = new Kernel::LiteralFormula(Literal::create(q, 0, true, false, nullptr));
  EXPECT_TRUE(model.evaluate(new Kernel::BinaryFormula(Kernel::IMP, Formula::falseFormula(), undefined)));
  EXPECT_EQ("Was not expecting free variables in p(X0)",
            userError([&] { model.evaluate(new Kernel::LiteralFormula(Literal::create1(pred("p", 1), true, X(0)))); }));
  Formula* boolTerm = new Kernel::BoolTermFormula(TermList(Term::createConstant("b")));
  EXPECT_NE(std::string::npos, userError([&] { model.evaluate(boolTerm); }).find(", not supported"));
  EXPECT_NE(std::string::npos, userError([&] { model.partialEvaluate(boolTerm); }).find(", not supported"));
}

// With a = 1, p(a) and s(a) are true and q(a) is false. Each ground literal is replaced by its
// truth value, but the formula around it is not simplified, so "$true | ..." stays a disjunction.
TEST_F(FiniteModelTest, PartialEvaluationSettlesEveryGroundLiteral)
{
  Formula* f = formula("(p(a) & q(a) & r(X)) | s(a)");
  FiniteModel model(1);
  model.addConstantDefinition(sig()->getFunctionNumber("a", 0), 1);
  model.addPredicateDefinition(sig()->getPredicateNumber("p", 1), tuple({1}), true);
  model.addPredicateDefinition(sig()->getPredicateNumber("q", 1), tuple({1}), false);
  model.addPredicateDefinition(sig()->getPredicateNumber("s", 1), tuple({1}), true);
  // the members come out reversed; r(X) holds a variable and stays
  EXPECT_EQ(text(formula("$true | (r(X) & $false & $true)")), text(model.partialEvaluate(f)));

  // q(a) is false, yet the undefined r(a) beside it is evaluated too
  EXPECT_EQ("Could not evaluate r(a), probably a partial model",
            userError([&] { model.evaluate(fof("q(a) & r(a)")); }));
}

// Quantifiers are expanded by putting a constant in place of the variable for each domain element.
// These constants enter the signature, so making new ones for each formula would let it grow with
// every evaluation.
TEST_F(FiniteModelTest, ElementConstantsAreMadeOncePerElement)
{
  unsigned r = pred("r", 2);
  FiniteModel model(3);
  for (unsigned x = 1; x <= 3; x++) {
    for (unsigned y = 1; y <= 3; y++) {
      model.addPredicateDefinition(r, tuple({x, y}), true);
    }
  }
  // Symbols are numbered in order of creation, so this count is also the number of the first
  // constant that the evaluation adds. It is used as such further down.
  unsigned before = sig()->functions();
  EXPECT_TRUE(model.evaluate(fof("! [X, Y] : r(X, Y)")));
  EXPECT_EQ(before + 3, sig()->functions());
  EXPECT_TRUE(model.evaluate(fof("! [X] : ? [Y] : r(Y, X)")));
  EXPECT_EQ(before + 3, sig()->functions());
  const Kernel::Signature::Symbol* c = sig()->getFunction(before);
  EXPECT_TRUE(c->introduced());
  EXPECT_EQ(0u, c->fnType()->result());
}

TEST_F(FiniteModelTest, ModelText)
{
  unsigned a = fun("a", 0);
  unsigned b = fun("b", 0);
  unsigned f = fun("f", 2);
  unsigned p = pred("p", 1);
  unsigned q = pred("q", 0);
  unsigned s = pred("s", 0);
  // This introduced function gets a value below, yet it does not appear in the expected text: the
  // printed model leaves such symbols out.
  unsigned fresh = sig()->addFreshFunction(0, "sk");
  FiniteModel model(2);
  model.addConstantDefinition(a, 2);
  model.addFunctionDefinition(f, tuple({1, 1}), 1);
  model.addFunctionDefinition(f, tuple({2, 1}), 2);
  model.addFunctionDefinition(f, tuple({2, 2}), 1);
  model.addPredicateDefinition(p, tuple({1}), false);
  model.addPredicateDefinition(p, tuple({2}), true);
  model.addPropositionalDefinition(q, false);
  model.addConstantDefinition(fresh, 1);
  (void)b;
  (void)s;
  // Constants and propositions get a line of their own, and other symbols get one block each. In a
  // block the last argument varies fastest, so f(fmb1,fmb2) comes before f(fmb2,fmb1), the reverse
  // of the table order. Undefined entries become comment lines without a connective, which keeps
  // the conjunction around them well formed.
  EXPECT_EQ("fof(finite_domain,axiom,\n"
            "      ! [X] : (\n"
            "         X = fmb1 | X = fmb2\n"
            "      ) ).\n"
            "fof(distinct_domain,axiom,\n"
            "         fmb1 != fmb2\n"
            ").\n"
            "fof(a_definition,axiom,a = fmb2).\n"
            "% b undefined in model\n"
            "fof(function_f,axiom,\n"
            "           f(fmb1,fmb1) = fmb1\n"
            "%         f(fmb1,fmb2) undefined in model\n"
            "         & f(fmb2,fmb1) = fmb2\n"
            "         & f(fmb2,fmb2) = fmb1\n"
            ").\n"
            "fof(predicate_p,axiom,\n"
            "           ~p(fmb1)\n"
            "         & p(fmb2)\n"
            ").\n"
            "fof(q_definition,axiom,~q).\n"
            "% s undefined\n",
            model.toString());
}

TEST_F(FiniteModelTest, LongDomainsBreakEveryFifthElement)
{
  FiniteModel model(6);
  std::string text(model.toString().c_str());
  // Position 0 means that the output starts with this text; what follows is not compared. The
  // sixth element goes on a new line without a trailing bar, and the five inequalities of fmb1
  // fill the first line of the distinctness axiom. Each pair is written once, smaller element
  // first, so fmb2 starts with fmb3.
  EXPECT_EQ(0u, text.find("fof(finite_domain,axiom,\n      ! [X] : (\n"
                          "         X = fmb1 | X = fmb2 | X = fmb3 | X = fmb4 | X = fmb5 |\n"
                          "         X = fmb6\n      ) ).\n"
                          "fof(distinct_domain,axiom,\n"
                          "         fmb1 != fmb2 & fmb1 != fmb3 & fmb1 != fmb4 & fmb1 != fmb5 & fmb1 != fmb6 &\n"
                          "         fmb2 != fmb3 & "));
}

} // namespace
