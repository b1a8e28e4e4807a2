// The SMT-LIB 2 reader's sorts, datatypes, terms and built-in symbols.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Parsing/SMTLIB2Fixture.hpp"
#include "Kernel/TermAlgebra.hpp"

using namespace Kernel;

namespace {

// Each helper parses with a new reader, so every script starts without declarations and may
// declare x again. The signature and the counter behind names such as sLF0 last for the whole
// test, so expected let names depend on the scripts read before them in the same test.
class SMTLIB2TermsTest : public TestSupport::SMTLIB2Fixture {
protected:
  // The table name of the sort that a sort expression denotes, after the
  // declarations.
  std::string sortOf(const std::string& declarations, const std::string& sortExpression)
  {
    // Appends a constant of the wanted sort and reads the sort back from that constant's type. The
    // name sortProbe is used again for every row of a table, so the declarations of a script must
    // not use it themselves.
    reader(declarations + " (declare-const sortProbe " + sortExpression + ")");
    unsigned f = sig()->getFunctionNumber("sortProbe", 0);
    return Lib::env.sorts->sortName(sig()->getFunction(f)->fnType()->result()).c_str();
  }

  // Errors of scripts, with the user-error prefix.
  struct ErrorCase {
    // The message leaves out the "User error: " prefix, which expectErrors adds. Errors with
    // another prefix, such as those of the lexer, have to be compared in full elsewhere.
    const char* script;
    const char* message;
  };
  // The array is taken by reference so that its length is deduced, and a table can grow without a
  // count to keep in step.
  template <size_t N>
  void expectErrors(const ErrorCase (&cases)[N])
  {
    for (const ErrorCase& c : cases) {
      EXPECT_EQ(std::string("User error: ") + c.message, error(c.script)) << c.script;
    }
  }

  // The formula of one assertion of an integer and one of a real
  // declaration context.
  static constexpr const char* ints = "(declare-const x Int) (declare-const y Int) (declare-fun h (Int) Int)"
                                      "(declare-fun g (Int) Int) (declare-fun f (Int Int) Int)";
  std::string intFormula(const std::string& e) { return formula(std::string(ints) + " (assert " + e + ")"); }
  std::string intError(const std::string& e) { return error(std::string(ints) + " (assert " + e + ")"); }
  static constexpr const char* props = "(declare-const p Bool) (declare-const q Bool) (declare-const r Bool)";
  // The same for assertions over the three propositional constants p, q and r.
  std::string propFormula(const std::string& e) { return formula(std::string(props) + " (assert " + e + ")"); }
};

} // namespace

// ---------------------------------------------------------------- sorts

TEST_F(SMTLIB2TermsTest, SortExpressions)
{
  struct Case {
    const char* declarations;
    const char* sort;
    const char* name;
  } cases[] = {
      {"", "Int", "$int"},
      {"", "Real", "$real"},
      {"(declare-sort U 0)", "U", "'U()'"},
      {"(declare-sort List 1)", "(List Int)", "'List(2)'"},
      {"(declare-sort List 1)", "(List Real)", "'List(4)'"},
      {"(declare-sort P 2)", "(P Int Real)", "'P(2,4)'"},
      {"(define-sort Pair (X Y) (Array X Y))", "(Pair Int Bool)", "$array($int,$o)"},
      {"(define-sort I () Int) (define-sort J () I)", "J", "$int"},
      // a parameter shadows a sort of the same name inside the body
      {"(declare-sort X 0) (define-sort F (X) (Array X X))", "(F Int)", "$array($int,$int)"},
      {"", "(Array Int (Array Int Real))", "$array($int,$array($int,$real))"},
  };
  // A declared sort is named with the numbers of its argument sorts: (List Int) is List(2) and
  // (List Real) is List(4), so (P Int Real) becomes P(2,4), and without arguments U() remains. A
  // defined sort leaves no name behind, as it expands to its body: (Pair Int Bool) is
  // $array($int,$o).
  for (const Case& c : cases) {
    EXPECT_EQ(c.name, sortOf(c.declarations, c.sort)) << c.declarations << " " << c.sort;
  }
}

TEST_F(SMTLIB2TermsTest, SortErrors)
{
  // Each circular definition is followed by a constant of that sort, and the error names the sort
  // whose expansion was asked for: A, in the cycle of A and B. The arity 4294967296 is 2^32, one
  // more than 32 unsigned bits hold, so it reads as a numeral but does not convert, whereas 007 is
  // no numeral because of its leading zeros. Sort names are case-sensitive, so bool is unknown.
  ErrorCase cases[] = {
      {"(declare-sort List 1) (declare-const c List)", "Malformed type expression List in line 1"},
      {"(declare-sort U 0) (declare-const c (U Int))", "Malformed type expression (U Int) in line 1"},
      {"(declare-const c ())", "Malformed type expression () in line 1"},
      {"(declare-const c (Int Int))", "Malformed type expression (Int Int) in line 1"},
      {"(declare-const c (Array Int))", "Malformed type expression (Array Int) in line 1"},
      {"(define-sort S () S) (declare-const c S)", "Expanding circular sort definition S in line 1"},
      {"(define-sort A () B) (define-sort B () A) (declare-const c A)", "Expanding circular sort definition A in line 1"},
      {"(define-sort Int () Real)", "Redeclaring built-in, declared or defined sort symbol: Int in line 1"},
      {"(declare-sort U 0) (define-sort U () Int)", "Redeclaring built-in, declared or defined sort symbol: U in line 1"},
      {"(declare-sort U x)", "Unrecognized declared sort arity: x in line 1"},
      {"(declare-sort U 007)", "Unrecognized declared sort arity: 007 in line 1"},
      {"(declare-sort U 4294967296)", "Couldn't convert sort arity: 4294967296 in line 1"},
      {"(declare-const c Foo)", "Unrecognized sort identifier Foo in line 1"},
      {"(declare-const c bool)", "Unrecognized sort identifier bool in line 1"},
  };
  expectErrors(cases);
}

// ---------------------------------------------------------------- datatypes

TEST_F(SMTLIB2TermsTest, Datatypes)
{
  reader("(declare-datatypes ((Nat 0)) (((zero) (succ (pred Nat)))))");
  unsigned nat;
  // The table name is Nat(), with the empty argument list; the quotes seen in printed types are
  // not part of it.
  ASSERT_TRUE(Lib::env.sorts->findSort("Nat()", nat));
  ASSERT_TRUE(sig()->isTermAlgebraSort(nat));
  Shell::TermAlgebra* ta = sig()->getTermAlgebraOfSort(nat);
  EXPECT_EQ(2u, ta->constructorCount());
  EXPECT_FALSE(ta->cyclicTermsAllowed());
  unsigned succ = sig()->getFunctionNumber("succ", 1);
  // Constructors keep their declaration order, so zero is number 0 and succ number 1, and the
  // destructors of each are numbered from 0 in the same way.
  EXPECT_EQ(succ, ta->constructor(1)->functor());
  EXPECT_TRUE(sig()->getFunction(succ)->termAlgebraCons());
  EXPECT_EQ(sig()->getFunctionNumber("pred", 1), ta->constructor(1)->destructorFunctor(0));
  EXPECT_EQ("('Nat()') > 'Nat()'", sig()->getFunction(sig()->getFunctionNumber("pred", 1))->fnType()->toString());
  EXPECT_EQ(0u, ta->constructor(0)->arity());

  // constructors and selectors are declared symbols; selectors of Bool are predicates
  EXPECT_EQ("zero = pred(succ(zero))", formula("(declare-datatypes ((N 0)) (((zero) (succ (pred N)))))"
                                               "(assert (= (pred (succ zero)) zero))"));
  // flag has sort Bool, so its application is asserted directly as a formula, while the constant
  // true inside mk becomes the term $true.
  EXPECT_EQ("flag(mk(1,$true))",
            formula("(declare-datatypes ((R 0)) (((mk (num Int) (flag Bool))))) (assert (flag (mk 1 true)))"));
}

TEST_F(SMTLIB2TermsTest, DatatypesMayReferToEachOther)
{
  // node uses Forest before the definition of Forest is reached, so all sort names of one command
  // must be known before any constructor is read.
  reader("(declare-datatypes ((Tree 0) (Forest 0))"
         " (((node (kids Forest))) ((nil) (cons (head Tree) (tail Forest)))))"
         "(declare-codatatypes ((Stream 0)) (((scons (shd Int) (stl Stream)))))");
  unsigned tree;
  unsigned stream;
  ASSERT_TRUE(Lib::env.sorts->findSort("Tree()", tree));
  ASSERT_TRUE(Lib::env.sorts->findSort("Stream()", stream));
  // Tree has a value only by way of the other sort: nil is a Forest, so node(nil) is a Tree.
  EXPECT_FALSE(sig()->getTermAlgebraOfSort(tree)->emptyDomain());
  // The only constructor of Stream needs another Stream. That is accepted for a codatatype, which
  // allows cyclic terms, while a datatype of the same shape is refused in DatatypeErrors.
  EXPECT_TRUE(sig()->getTermAlgebraOfSort(stream)->cyclicTermsAllowed());
  // a value of the second sort gives the first one its value
  reader("(declare-datatypes ((P 0) (Q 0)) (((mp (tq Q))) ((q0) (mq (tp P)))))");
  unsigned p;
  ASSERT_TRUE(Lib::env.sorts->findSort("P()", p));
  EXPECT_TRUE(sig()->isTermAlgebraSort(p));
}

TEST_F(SMTLIB2TermsTest, DatatypeErrors)
{
  // The rows on empty sorts expect the first sort, in declaration order, that has no value. With
  // a0 present A is inhabited and B is named instead. In the cycle of three, the Int argument of
  // mc does not help, since mc needs an A as well. A codatatype without constructors is empty too.
  ErrorCase cases[] = {
      {"(declare-datatypes ((A 0) (B 0)) (((a))))",
       "declare-datatype(s) declaration mismatch between declared datatypes and definitions in line 1"},
      {"(declare-datatypes () ((Nat zero (succ (pred Nat)))))",
       "declare-datatype(s) declaration mismatch between declared datatypes and definitions in line 1"},
      {"(declare-datatypes ((L 1)) (((nil))))", "unsupported parametric datatype declaration in line 1"},
      {"(declare-datatypes ((L x)) (((nil))))", "datatype arity not given in line 1"},
      {"(declare-datatypes ((Int 0)) (((nil))))",
       "Redeclaring built-in, declared or defined sort symbol as datatype: Int in line 1"},
      {"(declare-datatypes ((E 0)) (()))", "Datatype E() defines an empty sort in line 1"},
      {"(declare-codatatypes ((E 0)) (()))", "Datatype E() defines an empty sort in line 1"},
      {"(declare-datatypes ((E 0)) (((c (s E)))))", "Datatype E() defines an empty sort in line 1"},
      // each needs a value of the other, and neither has one
      {"(declare-datatypes ((A 0) (B 0)) (((ma (ta B))) ((mb (tb A)))))", "Datatype A() defines an empty sort in line 1"},
      {"(declare-datatypes ((A 0) (B 0)) (((a0) (ma (ta B))) ((mb (tb B)))))", "Datatype B() defines an empty sort in line 1"},
      {"(declare-datatypes ((A 0) (B 0) (C 0)) (((ma (ta B))) ((mb (tb C))) ((mc (tc A) (ti Int)))))",
       "Datatype A() defines an empty sort in line 1"},
      {"(declare-datatypes ((D 0)) (((c (s Int Int)))))", "Bad constructor argument:(s Int Int) in line 1"},
      {"(declare-datatypes ((D 0)) (((c (s)))))", "Missing selector sort in (s) in line 1"},
      {"(declare-datatypes ((D 0)) (((c s))))", "list expected: s in line 1"},
      {"(declare-datatypes ((D 0)) (((a) (a))))", "Redeclaring function symbol: a in line 1"},
      {"(declare-datatypes ((D 0)) (((a (s Int)) (b (s Int)))))", "Redeclaring function symbol: s in line 1"},
      {"(declare-fun a () Int) (declare-datatypes ((D 0)) (((a))))", "Redeclaring function symbol: a in line 1"},
      {"(declare-datatypes (D) (((a))))", "list expected: D in line 1"},
      {"(declare-datatypes ((P 0 Bool)) (((mk))))", "<eol> expected: Bool in line 1"},
      {"(declare-datatypes ((E 0)) ((:named (nil))))", "constructor name expected: :named in line 1"},
      {"(declare-datatypes ((E 0)) (((mk) 1.5)))", "constructor name expected: 1.5 in line 1"},
      {"(declare-datatypes ((E 0)) (((mk) \"s\")))", "constructor name expected: \"s\" in line 1"},
      {"(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))(assert ((_ is nil nil) nil))",
       "<eol> expected: nil in line 1"},
  };
  expectErrors(cases);
}

TEST_F(SMTLIB2TermsTest, Testers)
{
  const char* list = "(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L))))) (declare-const l L)";
  // The three assertions give three units in command order. A tester takes any term of the
  // datatype, such as tl(l), and prints as a predicate named $is followed by the constructor.
  std::vector<std::string> fs =
      formulas(std::string(list) + "(assert ((_ is cons) l)) (assert ((_ is cons) (tl l))) (assert ((_ is nil) l))");
  EXPECT_EQ((std::vector<std::string>{"'$iscons'(l)", "'$iscons'(tl(l))", "'$isnil'(l)"}), fs);
  unsigned isCons = sig()->getPredicateNumber("$iscons", 1);
  // The tester is the discriminator that the term algebra keeps for the constructor, not a second
  // predicate with the same meaning.
  EXPECT_EQ(isCons, sig()->getTermAlgebraConstructor(sig()->getFunctionNumber("cons", 2))->discriminator());

  // An ordinary function and an undeclared name are refused alike. In the last row a is a
  // constructor, but 1 is an integer and not a value of D.
  ErrorCase cases[] = {
      {"(declare-fun f (Int) Int) (assert ((_ is f) 1))", "'f' is not a datatype constructor in line 1"},
      {"(assert ((_ is undeclared) 1))", "'undeclared' is not a datatype constructor in line 1"},
      {"(declare-datatypes ((D 0)) (((a) (b)))) (assert ((_ is a) 1))",
       "Not enough arguments or wrong sorts for ranked function symbol application ((_ is a) 1) in line 1"},
  };
  expectErrors(cases);
}

// ---------------------------------------------------------------- terms

TEST_F(SMTLIB2TermsTest, Applications)
{
  // b is translated before a, and f takes them in order
  EXPECT_EQ("h(x) = f(x,y)", intFormula("(= (f x y) (h x))"));
  // the atom g takes the result of 3
  EXPECT_EQ("1 = h(g(3))", intFormula("(= (h g 3) 1)"));
  // h takes one argument, so y is left over after the application has been built, and that is what
  // the error reports.
  EXPECT_EQ("User error: Too many arguments in (h x y) in line 1", intError("(= (h x y) 1)"));
  EXPECT_EQ("User error: Unrecognized term identifier z in line 1", intError("(= z 1)"));
  EXPECT_EQ("User error: Missing function symbol in () in line 1", intError("(= () 1)"));
  // Earlier calls in this test declared x, yet it is unknown here, because error gets this script
  // alone and declarations end with their reader.
  EXPECT_EQ("User error: Unrecognized term identifier x in line 1", error("(assert (= x 1))"));
}

TEST_F(SMTLIB2TermsTest, Numerals)
{
  // The sides of a printed equation need not follow the script: (= 0 x) prints as x = 0. An
  // expected text that looks reversed in these tests is not a mistake in the row.
  EXPECT_EQ("x = 0", intFormula("(= 0 x)"));
  EXPECT_EQ("5.0 = 0.5", formula("(assert (= 0.5 5.0))"));
  // The digits after the point are missing, and this fails in the lexer, with a prefix of its own
  // that the table below could not express.
  EXPECT_EQ("Lexer exception: incorrect number format in 5. in line 1", error("(assert (= 0.5 5.))"));
  // Negative numbers are written as applications of the minus sign and stay so, as $uminus(5). A
  // bare -5 reads as an unknown symbol, as the table below shows.
  EXPECT_EQ("x = $uminus(5)", intFormula("(= (- 5) x)"));
  ErrorCase cases[] = {
      {"(assert (= -5 1))", "Unrecognized term identifier -5 in line 1"},
      {"(assert (= 007 1))", "Unrecognized term identifier 007 in line 1"},
      {"(assert (= 0.5 1))", "Not enough arguments or wrong sorts for built-in symbol application (= 0.5 1) in line 1"},
  };
  expectErrors(cases);

  // too large for the number types: an uninterpreted constant of sort $int
  std::string big = "1234567890123456789012345678901234567890";
  // The value has 40 digits. It is kept by its text and prints unchanged, which is why the digits
  // themselves serve as the function name in the lookup below.
  EXPECT_EQ("x = " + big, intFormula("(= " + big + " x)"));
  unsigned c = sig()->getFunctionNumber(big.c_str(), 0);
  // The flag marks the constant as an overflown number, so that it can be told from a declared
  // symbol, and its sort is still that of an integer.
  EXPECT_TRUE(sig()->getFunction(c)->overflownConstant());
  EXPECT_EQ(Sorts::SRT_INTEGER, sig()->getFunction(c)->fnType()->result());
}

TEST_F(SMTLIB2TermsTest, Let)
{
  // A bound name is replaced by a new symbol, sLF for a term and sLP for a formula. One counter
  // serves both and runs on through the test, so adding a script with a let here shifts every
  // later number.
  EXPECT_EQ("$let(sLF0: $int, sLF0 := 1, sLF0 = x)", intFormula("(let ((z 1)) (= z x))"));
  EXPECT_EQ("User error: Unrecognized term identifier x in line 1", error("(assert (let ((x 1) (y x)) (= y 1)))"));
  // values see the bindings around the let, not those of the same let
  EXPECT_EQ("$let(sLF2: $int, sLF2 := x, $let(sLF1: $int, sLF1 := 1, sLF1 = sLF2))",
            intFormula("(let ((x 1) (y x)) (= y x))"));
  // The binding is of sort Bool, so the symbol is a predicate with type $o. Both uses of b refer
  // to the same sLP3, and p appears only once, as its value.
  EXPECT_EQ("$let(sLP3: $o, sLP3 := p, (sLP3 & sLP3))", propFormula("(let ((b p)) (and b b))"));
  // an inner let or binder hides an outer name for its body only (the
  // arguments are translated last first, so the inner one comes first)
  EXPECT_EQ("$let(sLF4: $int, sLF4 := 1, (x = sLF4 & $let(sLF5: $int, sLF5 := 2, x = sLF5)))",
            intFormula("(let ((z 1)) (and (= z x) (let ((z 2)) (= z x))))"));
  // One name has three meanings here: z is X0 in the first conjunct, X1 under the inner exists,
  // and sLF6 in the let. None of the inner ones reaches a neighbouring conjunct.
  EXPECT_EQ("! [X0 : $int] : (x = X0 & ? [X1 : $int] : x = X1 & $let(sLF6: $int, sLF6 := 2, x = sLF6))",
            intFormula("(forall ((z Int)) (and (= z x) (exists ((z Int)) (= z x)) (let ((z 2)) (= z x))))"));
  // The message for a binding without a value echoes that binding alone, (x), while a duplicate
  // name or a missing body echoes the whole let.
  ErrorCase cases[] = {
      {"(assert (let ((x 1) (x 2)) (= x 1)))", "Multiple bindings of symbol x in let expression (let ((x 1) (x 2)) (= x 1)) in line 1"},
      {"(assert (let ((x 1))))", "Not enough arguments or wrong sorts for let application (let ((x 1))) in line 1"},
      {"(assert (let ((x)) true))", "Missing value in (x) in line 1"},
      {"(assert (let ((x 1)) true false))", "<eol> expected: false in line 1"},
  };
  expectErrors(cases);
}

TEST_F(SMTLIB2TermsTest, Quantifiers)
{
  EXPECT_EQ("! [X0 : $int,X1 : $real] : $less(X0,x)", intFormula("(forall ((a Int) (b Real)) (< a x))"));
  // nested quantifiers over one name bind two variables, numbered in opening order
  EXPECT_EQ("? [X0 : $int] : ! [X1 : $int] : $less(X1,X0)", intFormula("(exists ((a Int)) (forall ((b Int)) (< b a)))"));
  // Both occurrences of a mean the inner variable X1, so the outer X0 is bound but never used.
  EXPECT_EQ("? [X0 : $int] : ! [X1 : $int] : $less(X1,X1)",
            intFormula("(exists ((a Int)) (forall ((a Int)) (< a a)))"));
  // Two variables of one quantifier may not share a name, unlike variables of nested quantifiers.
  // The last row puts forall where an argument stands, and there it is refused by name.
  ErrorCase cases[] = {
      {"(assert (forall ((x Int) (x Int)) true))",
       "Multiple occurrence of variable x in quantification (forall ((x Int) (x Int)) true) in line 1"},
      {"(assert (forall ((x Int)) 1))",
       "Not enough arguments or wrong sorts for built-in symbol application (forall ((x Int)) 1) in line 1"},
      {"(assert (forall ((x Int))))", "Missing body in (forall ((x Int))) in line 1"},
      {"(assert (forall ((x)) true))", "Missing variable sort in (x) in line 1"},
      {"(assert (and forall true))", "Quantifier forall used outside the head of a quantified formula: forall in line 1"},
  };
  expectErrors(cases);
}

// Attributes but :named are dropped; a :named term defines its name, and
// the terms of a :pattern are read as terms and dropped.
TEST_F(SMTLIB2TermsTest, Annotations)
{
  // The unit that defines n is made while the assertion is being read, so it comes before it. The
  // assertion keeps p itself and does not mention n; only the later use prints n.
  EXPECT_EQ((std::vector<std::string>{"n <=> p", "p & q", "~n"}),
            formulas(std::string(props) + "(assert (and (! p :named n) q)) (assert (not n))"));
  EXPECT_EQ((std::vector<std::string>{"'a b' <=> p", "p", "'a b'"}),
            formulas(std::string(props) + "(assert (! p :named |a b|)) (assert |a b|)"));
  // A named term that is no formula gets an equation as its definition, where a formula gets an
  // equivalence.
  EXPECT_EQ((std::vector<std::string>{"$sum(x,1) = t", "2 = $sum(x,1)", "t = 3"}),
            formulas(std::string(ints) + "(assert (= (! (+ x 1) :named t) 2)) (assert (= t 3))"));
  // Attribute values are not looked up: q1 is declared nowhere and causes no error.
  EXPECT_EQ("p", propFormula("(! p :weight 3 :qid q1 :no-pattern (q))"));
  // Patterns leave no trace in the formula, but their terms have to be valid. An undeclared q
  // inside a pattern is an error in the table below.
  EXPECT_EQ("! [X0 : $int] : h(X0) = X0",
            intFormula("(forall ((z Int)) (! (= (h z) z) :pattern ((h z)) :pattern ((g z) (h (g z)))))"));
  // A name is a constant and cannot stand for p(z), whose meaning changes with z, so :named is
  // refused under a binder. A :named name also counts as a declaration, so it clashes with symbols
  // declared before it and after it.
  ErrorCase cases[] = {
      {"(assert (!))", "Missing term in (!) in line 1"},
      {"(declare-const p Bool) (assert (! p))", "Missing attribute in (! p) in line 1"},
      {"(declare-const p Bool) (assert (! p p))", "attribute keyword expected: p in line 1"},
      {"(declare-const p Bool) (assert (! p :named))", "symbol expected after :named: :named in line 1"},
      {"(declare-const p Bool) (assert (! p :named 1))", "symbol expected: 1 in line 1"},
      {"(declare-const p Bool) (assert (! p :named p))", "Redeclaring function symbol: p in line 1"},
      {"(declare-const p Bool) (assert (! p :named |p|))", "Redeclaring function symbol: p in line 1"},
      {"(declare-const p Bool) (assert (! p :named n)) (declare-const n Bool)",
       "Redeclaring function symbol: n in line 1"},
      {"(declare-fun p (Int) Bool) (assert (forall ((z Int)) (! (p z) :named n)))",
       "A :named term under a quantifier, let or function parameters is not supported: (! (p z) :named n) in line 1"},
      {"(declare-fun p (Int) Bool) (assert (forall ((z Int)) (! (p z) :pattern ((q z)))))",
       "Unrecognized term identifier q in line 1"},
      {"(declare-fun p (Int) Bool) (assert (forall ((z Int)) (! (p z) :pattern (p z))))",
       "Too many arguments in (! (p z) :pattern (p z)) in line 1"},
      {"(declare-fun p (Int) Bool) (assert (forall ((z Int)) (! (p z) :pattern ())))",
       "list of pattern terms expected: () in line 1"},
      {"(declare-fun p (Int) Bool) (assert (forall ((z Int)) (! (p z) :pattern)))",
       "list of pattern terms expected: :pattern in line 1"},
  };
  expectErrors(cases);
}

// A bar-quoted symbol is its name: |x| and x are one symbol wherever a
// symbol stands, and a quoted name that is no simple symbol is an
// ordinary symbol, never a numeral, keyword or reserved word.
TEST_F(SMTLIB2TermsTest, QuotedSymbolsAreTheirNames)
{
  struct Case {
    const char* script;
    const char* formula;
  } cases[] = {
      {"(declare-const |a| Bool) (assert a)", "a"},
      {"(declare-const a Bool) (assert |a|)", "a"},
      {"(assert (not |true|))", "~$true"},
      {"(declare-const p Bool) (assert (|and| p |false|))", "p & $false"},
      {"(declare-sort |U| 0) (declare-const |x| U) (declare-const y |U|) (assert (= x |y|))", "y = x"},
      {"(declare-fun |f| (|Int|) Int) (assert (= (f 1) 2))", "2 = f(1)"},
      {"(define-sort |S| () Int) (declare-const x S) (assert (= x 1))", "x = 1"},
      {"(define-sort S (|X|) (Array X X)) (declare-const a (S Int)) (assert (= (|select| a 1) 2))",
       "2 = $select(a,1)"},
      {"(declare-fun p (Int) Bool) (assert (forall ((|z| Int)) (p z)))", "! [X0 : $int] : p(X0)"},
      {"(declare-fun p (Int) Bool) (assert (exists ((z Int)) (p |z|)))", "? [X0 : $int] : p(X0)"},
      {"(declare-const y Bool) (assert (let ((|y| true)) y))", "$let(sLP0: $o, sLP0 := $true, sLP0)"},
      {"(declare-datatypes ((|L| 0)) (((|nil|) (|cons| (|hd| Int) (tl L))))) (declare-const l L)"
       "(assert ((_ is |cons|) l))",
       "'$iscons'(l)"},
      {"(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L))))) (declare-const l L) (assert ((_ |is| nil) l))",
       "'$isnil'(l)"},
      {"(declare-const x Int) (assert ((_ |divisible| 2) x))", "$divides(2,x)"},
      {"(declare-datatypes ((M 0)) ((none (more (first Int) (rest M))))) (declare-const m |M|)"
       "(assert (= (|first| m) (first (|rest| m))))",
       "first(rest(m)) = first(m)"},
      // names that need the bars are plain symbols
      {"(declare-const |1| Int) (assert (= |1| 1))", "1 = '1'"},
      {"(declare-const |a b| Bool) (assert |a b|)", "'a b'"},
      {"(declare-const |x;y| Bool) (assert |x;y|)", "'x;y'"},
      {"(declare-const || Bool) (assert ||)", "''"},
      {"(declare-const |:named| Bool) (assert (! |:named| :named n))", "<2 units>"},
      {"(declare-const |forall| Bool) (declare-const |let| Bool) (assert (and |forall| |let|))", "forall & let"},
      // the printed name escapes ' and \ for TPTP
      {"(declare-const |it's| Bool) (assert |it's|)", "'it\\'s'"},
      {"(declare-const |a\\\\b| Bool) (assert |a\\\\b|)", "'a\\\\b'"},
      {"(declare-const |A| Bool) (declare-const |$x| Bool) (declare-const |$$y| Bool) (assert (and |A| |$x| |$$y|))",
       "'A' & '$x' & '$$y'"},
  };
  // In the row with |:named| the bars make an ordinary symbol, while the bare :named stays an
  // attribute and defines n. That makes two units, the definition and the assertion, and so the
  // expected text is a count.
  for (const Case& c : cases) {
    EXPECT_EQ(c.formula, formula(c.script)) << c.script;
  }
  // The bars around f and z belong to the spelling only: f is defined with them and applied both
  // with and without, and the parameter |z| is the z of the body. The definition is a unit of its
  // own, before the assertion.
  EXPECT_EQ((std::vector<std::string>{"$sum(X0,1) = f(X0)", "3 = f(2)"}),
            formulas("(define-fun |f| ((|z| Int)) Int (+ z 1)) (assert (= (|f| 2) 3))"));
  // The numeral 1 and the declared constant |1| are different things, so (= 1 |1| 2) compares
  // three integers and is accepted. Without the declaration, |1| is an unknown identifier, and the
  // error keeps its bars.
  ErrorCase errors[] = {
      {"(declare-const |p| Bool) (declare-const p Bool)", "Redeclaring function symbol: p in line 1"},
      {"(declare-const p Bool) (declare-fun |p| () Bool)", "Redeclaring function symbol: p in line 1"},
      {"(declare-const |and| Bool)", "Redeclaring function symbol: and in line 1"},
      {"(declare-sort |U| 0) (declare-sort U 0)", "Redeclaring built-in, declared or defined sort symbol: U in line 1"},
      {"(declare-sort |Int| 0)", "Redeclaring built-in, declared or defined sort symbol: Int in line 1"},
      {"(declare-datatypes ((D 0)) ((mk))) (declare-const |mk| Int)", "Redeclaring function symbol: mk in line 1"},
      {"(declare-const |1| Int) (assert (= 1 |1| 2))", "no error"},
      {"(assert |1|)", "Unrecognized term identifier |1| in line 1"},
      {"(declare-const :k Bool)", "symbol expected: :k in line 1"},
      {"(declare-const \"s\" Bool)", "symbol expected: \"s\" in line 1"},
      {"(declare-fun p (Int) Bool) (assert (forall ((1 Int)) (p 1)))", "symbol expected: 1 in line 1"},
      {"(assert (let ((forall true)) forall))", "symbol expected: forall in line 1"},
      {"(declare-fun p (Int) Bool) (assert (forall ((z Int) (|z| Int)) (p z)))",
       "Multiple occurrence of variable z in quantification (forall ((z Int) (|z| Int)) (p z)) in line 1"},
      {"(assert (let ((y true) (|y| false)) y))",
       "Multiple bindings of symbol y in let expression (let ((y true) (|y| false)) y) in line 1"},
  };
  // expectErrors would put the prefix before "no error" as well, so a table with a row that must
  // succeed needs its own loop.
  for (const ErrorCase& c : errors) {
    std::string want = std::string(c.message) == "no error" ? c.message : std::string("User error: ") + c.message;
    EXPECT_EQ(want, error(c.script)) << c.script;
  }
}

// A reserved word declared with bars reads the same bare wherever a symbol
// stands alone; at the head of a list forall, exists, let, ! and _ keep
// their meaning, so that (! c) is no application of a declared |!|.
TEST_F(SMTLIB2TermsTest, ReservedWordsDeclaredQuotedReadBare)
{
  // Q is the word in bars, @ the word as used
  const char* uses[] = {
      "(declare-const Q Bool) (assert @)",
      "(declare-sort U 0) (declare-const Q U) (declare-fun p (U) Bool) (assert (p @))",
      "(declare-sort Q 0) (declare-const c @) (declare-fun p (Q) Bool) (assert (p c))",
      "(declare-sort U 0) (declare-fun p (U) Bool) (assert (forall ((Q U)) (p @)))",
      "(assert (let ((Q true)) @))",
      "(define-fun f ((Q Bool)) Bool @) (assert (f true))",
      "(declare-const p Bool) (assert (! p :named Q)) (assert @)",
      "(declare-datatypes ((D 0)) ((Q (other)))) (declare-const d D) (assert (= d @))",
  };
  // Here the word stands at the head of a list, the one place where its meaning as a reserved word
  // may win over the declaration.
  const char* heads = "(declare-sort U 0) (declare-const c U) (declare-fun Q (U) Bool) (assert (@ c))";
  // Fills in a template: with the word par used bare, (let ((Q true)) @) becomes (let ((|par|
  // true)) par). The search starts from the front after each replacement, so the loop ends only
  // because no word contains Q or @. For the same reason a template must not use either character
  // for anything else.
  auto spelled = [](std::string script, const std::string& word, const std::string& use) {
    for (size_t at; (at = script.find_first_of("Q@")) != std::string::npos;) {
      script.replace(at, 1, script[at] == 'Q' ? "|" + word + "|" : use);
    }
    return script;
  };
  // every unit, as each let names its binding anew
  auto read = [this](const std::string& script) {
    // The two scripts of a pair are read one after the other, so their let symbols have different
    // numbers, such as sLP0 and sLP1. Cutting the numbers off makes the texts comparable; sLP is
    // enough because the let in the templates binds a formula.
    std::string all;
    // formulas lets a reader's error out as an exception, so two scripts that are refused alike
    // fail the test and cannot pass as equal.
    for (const std::string& f : formulas(script)) {
      all += std::regex_replace(f, std::regex("sLP[0-9]+"), "sLP") + "; ";
    }
    return all;
  };
  // Eight words in eight places give 64 pairs, each comparing the use in bars with the bare use.
  for (const char* word : {"forall", "exists", "let", "!", "_", "par", "as", "match"}) {
    std::string quoted = std::string("|") + word + "|";
    for (const char* use : uses) {
      EXPECT_EQ(read(spelled(use, word, quoted)), read(spelled(use, word, word))) << word << ": " << use;
    }
  }
  // These three words have no meaning of their own at the head of a list here, so a declared
  // function of that name can be applied bare.
  for (const char* word : {"par", "as", "match"}) {
    EXPECT_EQ(read(spelled(heads, word, std::string("|") + word + "|")), read(spelled(heads, word, word))) << word;
  }
  struct Head {
    const char* word;
    const char* message;
  } refused[] = {
      {"forall", "list expected: c in line 1"},
      {"exists", "list expected: c in line 1"},
      {"let", "list expected: c in line 1"},
      {"!", "Missing attribute in (! c) in line 1"},
      {"_", "Indexed identifiers in general term position are not supported: (_ c) in line 1"},
  };
  // The function is declared in each script, and still the bare head is read as the reserved word.
  // With forall, for instance, c is taken for the list of variables, hence "list expected".
  for (const Head& h : refused) {
    EXPECT_EQ(std::string("User error: ") + h.message, error(spelled(heads, h.word, h.word))) << h.word;
  }
}

// Binders bind something; divisible needs a divisor of at least 1.
TEST_F(SMTLIB2TermsTest, EmptyBindersAndZeroDivisorAreRefused)
{
  ErrorCase cases[] = {
      {"(declare-const p Bool) (assert (exists () p))", "A quantifier exists binds no variable: (exists () p) in line 1"},
      {"(declare-const p Bool) (assert (forall () p))", "A quantifier forall binds no variable: (forall () p) in line 1"},
      {"(declare-const p Bool) (assert\n (let () p))", "A let binds no name: (let () p) in line 2"},
      {"(declare-const x Int) (assert ((_ divisible 0) x))",
       "The divisor of divisible must be at least 1: (_ divisible 0) in line 1"},
  };
  expectErrors(cases);
  // A divisor of 1 is the smallest accepted, right next to the refused 0.
  EXPECT_EQ("$divides(1,x)", intFormula("((_ divisible 1) x)"));
}

// ---------------------------------------------------------------- built-in symbols

TEST_F(SMTLIB2TermsTest, Connectives)
{
  struct Case {
    const char* term;
    const char* formula;
  } cases[] = {
      {"(and p)", "p"},
      {"(and p q r)", "p & q & r"},
      {"(or p q)", "p | q"},
      {"(not p)", "~p"},
      {"(=> p q r)", "p => (q => r)"},
      {"(xor p q)", "p <~> q"},
      {"(= p q)", "p <=> q"},
      {"(= p q r)", "(p <=> q) & (q <=> r)"},
      {"(distinct p q)", "(p != q)"},
      {"true", "$true"},
  };
  // A conjunction of one formula is that formula. Implication groups to the right, p => (q => r),
  // and equality chains over neighbours. Between formulas = prints as an equivalence, but distinct
  // becomes a disequation of $o terms, (p != q), with parentheses of its own.
  for (const Case& c : cases) {
    EXPECT_EQ(c.formula, propFormula(c.term)) << c.term;
  }
  // and needs at least one argument and => at least two, so there is no default value for an empty
  // list.
  EXPECT_EQ("User error: Not enough arguments or wrong sorts for built-in symbol application (and) in line 1", error("(assert (and))"));
  EXPECT_EQ("User error: Not enough arguments or wrong sorts for built-in symbol application (=> true) in line 1",
            error("(assert (=> true))"));
  // not takes exactly one argument. A surplus one is reported as left over, while an argument of a
  // wrong sort gives the other message, as in (not 1).
  EXPECT_EQ("User error: Too many arguments in (not true false) in line 1", error("(assert (not true false))"));
  EXPECT_EQ("User error: Not enough arguments or wrong sorts for built-in symbol application (not 1) in line 1", error("(assert (not 1))"));
}

TEST_F(SMTLIB2TermsTest, EqualityAndComparisons)
{
  struct Case {
    const char* term;
    const char* formula;
  } cases[] = {
      {"(< x y 1)", "$less(x,y) & $less(y,1)"},
      {"(<= x y)", "$lesseq(x,y)"},
      {"(> x y)", "$greater(x,y)"},
      {"(>= x y)", "$greatereq(x,y)"},
      {"(= x y 1)", "y = x & 1 = y"},
      {"(distinct x y 1)", "y != x & 1 != x & 1 != y"},
      {"(distinct x y)", "y != x"},
      {"(is_int (to_real x))", "$is_int($to_real(x))"},
      {"(= (to_int (to_real 3)) x)", "x = $to_int($to_real(3))"},
  };
  // Comparisons and = chain over neighbours, so three arguments give two atoms. distinct needs
  // every pair, so x, y and 1 give three: y != x, 1 != x and 1 != y.
  for (const Case& c : cases) {
    EXPECT_EQ(c.formula, intFormula(c.term)) << c.term;
  }
  // a formula and a boolean term compare as terms
  EXPECT_EQ("(p = $ite(q, $true,$false))", propFormula("(= p (ite q true false))"));
  // A comparison needs two arguments of one numeric sort. When the arguments agree but the
  // operator has no meaning for their sort, as in (< true false), the message names the sort and
  // gives no line. is_int asks for a real, so an integer is refused rather than converted.
  ErrorCase cases2[] = {
      {"(declare-const x Int) (assert (< x))", "Not enough arguments or wrong sorts for built-in symbol application (< x) in line 1"},
      {"(declare-const x Int) (assert (= x true))",
       "Not enough arguments or wrong sorts for built-in symbol application (= x true) in line 1"},
      {"(assert (< true false))", "invalid sort $o for interpretation <"},
      {"(declare-const x Int) (assert (is_int x))",
       "Not enough arguments or wrong sorts for built-in symbol application (is_int x) in line 1"},
      {"(declare-const x Int) (assert (distinct x))",
       "Not enough arguments or wrong sorts for built-in symbol application (distinct x) in line 1"},
  };
  expectErrors(cases2);
}

TEST_F(SMTLIB2TermsTest, Arithmetic)
{
  struct Case {
    const char* term;
    const char* formula;
  } cases[] = {
      {"(= (+ 1 2 3) x)", "x = $sum($sum(1,2),3)"},
      {"(= (- x) y)", "y = $uminus(x)"},
      {"(= (- x y 1) 0)", "0 = $difference($difference(x,y),1)"},
      {"(= (* x y) 0)", "0 = $product(x,y)"},
      {"(= (div x 2) 0)", "0 = $quotient_e(x,2)"},
      {"(= (mod x 2) 0)", "0 = $remainder_e(x,2)"},
      {"(= (abs x) 0)", "0 = $abs(x)"},
      {"(= (ite (< x 0) (- x) x) y)", "$ite($less(x,0), $uminus(x),x) = y"},
  };
  // Sums and differences group to the left. For subtraction this decides the value: (- x y 1) is
  // (x - y) - 1. With a single argument the minus sign means negation and gives $uminus.
  for (const Case& c : cases) {
    EXPECT_EQ(c.formula, intFormula(c.term)) << c.term;
  }
  // The logic decides how integer numerals are read: under QF_LRA or NRA, 1 becomes 1.0. Without a
  // logic they are integers, and so (/ 1 2) is refused for its sort in the table below.
  EXPECT_EQ("0.5 = $quotient(1.0,2.0)", formula("(set-logic QF_LRA) (assert (= (/ 1 2) 0.5))"));
  EXPECT_EQ("6.0 = $sum($sum(1.0,2.0),3.0)", formula("(set-logic NRA) (assert (= (+ 1 2 3) 6))"));
  // Integers and reals never mix silently: (+ x 1.5), the branches of an ite, and (mod 1.0 2) are
  // all refused. The operators / and div are tied to one sort each, / to reals and div to
  // integers.
  ErrorCase cases2[] = {
      {"(declare-const x Int) (assert (= (* x) 1))",
       "Not enough arguments or wrong sorts for built-in symbol application (* x) in line 1"},
      {"(assert (= (/ 1 2) 0))", "invalid sort $int for interpretation /"},
      {"(assert (= (div 1.0 2.0) 0.5))", "invalid sort $real for interpretation div"},
      {"(assert (= (- true) 1))", "invalid sort $o for interpretation -"},
      {"(declare-const x Int) (assert (= (+ x 1.5) 1))",
       "Not enough arguments or wrong sorts for built-in symbol application (+ x 1.5) in line 1"},
      {"(assert (= (ite true 1 2.0) 1))",
       "Not enough arguments or wrong sorts for built-in symbol application (ite true 1 2.0) in line 1"},
      {"(assert (= (ite 1 1 2) 1))", "Not enough arguments or wrong sorts for built-in symbol application (ite 1 1 2) in line 1"},
      {"(assert (= (mod 1.0 2) 1))", "Not enough arguments or wrong sorts for built-in symbol application (mod 1.0 2) in line 1"},
      {"(assert (= (to_int 1) 1))", "Not enough arguments or wrong sorts for built-in symbol application (to_int 1) in line 1"},
  };
  expectErrors(cases2);
}

TEST_F(SMTLIB2TermsTest, Arrays)
{
  const char* arrays = "(declare-const a (Array Int Int)) (declare-const b (Array Int Bool))";
  EXPECT_EQ("2 = $select(a,1)", formula(std::string(arrays) + "(assert (= (select a 1) 2))"));
  // The elements of b are of sort Bool, so the selection is itself a formula and can be asserted
  // without an equation.
  EXPECT_EQ("$select(b,1)", formula(std::string(arrays) + "(assert (select b 1))"));
  EXPECT_EQ("a = $store(a,1,2)", formula(std::string(arrays) + "(assert (= (store a 1 2) a))"));
  // The array, the index and the stored value are each checked against the array's sort. The last
  // two rows differ from valid uses only by true where an integer belongs.
  ErrorCase cases[] = {
      {"(assert (= (select 1 1) 2))", "Not enough arguments or wrong sorts for built-in symbol application (select 1 1) in line 1"},
      {"(declare-const a (Array Int Int)) (assert (= (select a true) 2))",
       "Not enough arguments or wrong sorts for built-in symbol application (select a true) in line 1"},
      {"(declare-const a (Array Int Int)) (assert (= (store a 1 true) a))",
       "Not enough arguments or wrong sorts for built-in symbol application (store a 1 true) in line 1"},
  };
  expectErrors(cases);
}

TEST_F(SMTLIB2TermsTest, IndexedSymbols)
{
  EXPECT_EQ("$divides(3,x)", intFormula("((_ divisible 3) x)"));
  // The divisor is also recorded in the signature. The size is 1 because the test has its own
  // signature and only one divisor has been read so far.
  EXPECT_EQ(1u, sig()->divisorNumerals().size());
  EXPECT_EQ("3", sig()->divisorNumerals()[0].toString());
  // An index must be a numeral, so k is refused. In the last row the head of the application is a
  // list that starts with as, where only _ is accepted.
  ErrorCase cases[] = {
      {"(declare-const x Int) (assert ((_ divisible k) x))",
       "Expected numeral as an argument of a ranked function in (_ divisible k) in line 1"},
      {"(assert ((_ divisible 3) 1.5))",
       "Not enough arguments or wrong sorts for ranked function symbol application ((_ divisible 3) 1.5) in line 1"},
      {"(declare-const x Int) (assert (= ((_ extract 7 0) x) x))",
       "Ranked function application extract not known in line 1: bit-vectors are not supported"},
      {"(assert (= (_ bv5 8) 1))", "Unsupported identifier (_ bv5 8) in line 1: bit-vectors are not supported"},
      {"(declare-const x Int) (assert (= ((as const (Array Int Int)) 0) x))", "atom \"_\" expected: as in line 1"},
  };
  expectErrors(cases);
}

// Names of theories the reader does not take are refused with the theory
// named, and where they are; unknown names of no such theory only where.
TEST_F(SMTLIB2TermsTest, UnsupportedTheoriesAreNamed)
{
  // The first rows spread over several lines to check that the line is that of the offending name
  // and not of the start of the script. In the row with str.len the error names "ab", the
  // argument, and not the function. The constant bvx shows that a name is not taken for a
  // bit-vector symbol just because it starts with bv.
  ErrorCase cases[] = {
      {"(set-logic ALL)\n(declare-fun b () (_ BitVec 8))",
       "Unsupported identifier (_ BitVec 8) in line 2: bit-vectors are not supported"},
      {"(declare-const x Int)\n\n(assert (= x (bvadd x x)))",
       "Unrecognized term identifier bvadd in line 3: bit-vectors are not supported"},
      {"(declare-const x Int) (assert (= x #b0101))",
       "Unrecognized term identifier #b0101 in line 1: bit-vectors are not supported"},
      {"(declare-const s String)", "Unrecognized sort identifier String in line 1: strings are not supported"},
      {"(declare-const x Int) (assert (> x (str.len \"ab\")))",
       "Unrecognized term identifier \"ab\" in line 1: strings are not supported"},
      {"(declare-const r (Seq Int))", "Unrecognized sort identifier Seq in line 1: sequences are not supported"},
      {"(declare-const f Float32)", "Unrecognized sort identifier Float32 in line 1: floating point is not supported"},
      {"(declare-const f (_ FloatingPoint 8 24))",
       "Unsupported identifier (_ FloatingPoint 8 24) in line 1: floating point is not supported"},
      {"(declare-const m RoundingMode)",
       "Unrecognized sort identifier RoundingMode in line 1: floating point is not supported"},
      {"(declare-fun v () (_ Foo 3))", "Indexed identifiers as sorts are not supported: (_ Foo 3) in line 1"},
      {"(declare-const x Int) (assert (= x bogus))", "Unrecognized term identifier bogus in line 1"},
      {"(declare-const bvx Int) (assert (= bvx 1))", "no error"},
  };
  for (const ErrorCase& c : cases) {
    // The prefix is added for every row but the one that has to be accepted.
    std::string want = std::string(c.message) == "no error" ? "no error" : std::string("User error: ") + c.message;
    EXPECT_EQ(want, error(c.script)) << c.script;
  }
}

// Errors echo a long expression cut to one line.
TEST_F(SMTLIB2TermsTest, EchoedExpressionsAreCut)
{
  // The sum has 20000 numerals after x, far more than a message should repeat, and it is asserted
  // although it is no formula, which provokes an error that echoes it.
  std::string sum = "(+ x";
  for (int i = 0; i < 20000; i++) {
    sum += " " + std::to_string(i);
  }
  sum += ")";
  std::string message = intError("\n" + sum);
  EXPECT_EQ("User error: Asserted expression of non-boolean sort (+ x 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 "
            "18 19 20 21 22 23 24 25 26 27 2... in line 2",
            message);
}

// The stages after reading recurse on if-then-else, let and formula terms,
// so their nesting is refused past 2000 levels, whichever of them nest.
TEST_F(SMTLIB2TermsTest, SpecialTermNestingPastTheLimitIsRefused)
{
  // The common start of the refusals; what follows is the echoed expression, which differs from
  // case to case.
  const char* refusal = "User error: if-then-else, let and formula terms nested more than 2000 levels deep are "
                        "not supported: ";
  const std::string decls = "(declare-sort U 0) (declare-const a U) (declare-const p Bool) (declare-const q Bool)"
                            " (declare-fun f (Bool) Bool)\n";
  auto repeat = [](const std::string& s, int n) {
    std::string res;
    for (int i = 0; i < n; i++) {
      res += s;
    }
    return res;
  };
  // n bindings of y0, y1, ... to value
  auto bindings = [](const std::string& value, int n) {
    // For example, bindings("a", 2) gives (y0 a)(y1 a). The names have to differ, since one let
    // may not bind a name twice.
    std::string res;
    for (int i = 0; i < n; i++) {
      res += "(y" + std::to_string(i) + " " + value + ")";
    }
    return res;
  };
  struct Case {
    const char* name;
    std::function<std::string(int)> assertion;
    // The limit itself is 2000 in every case. The value is 1999 where the assertion adds a level
    // that n does not count, such as the innermost formula standing as a term.
    int deepestRead; // levels written at the limit
  } cases[] = {
      {"term if-then-else", [&](int n) { return "(= a " + repeat("(ite p ", n) + "a" + repeat(" a)", n) + ")"; },
       2000},
      {"term let", [&](int n) { return "(= a " + repeat("(let ((y a)) ", n) + "y" + repeat(")", n) + ")"; }, 2000},
      // the innermost q is a formula term too
      {"formula if-then-else", [&](int n) { return repeat("(ite p ", n) + "q" + repeat(" q)", n); }, 1999},
      {"formula let", [&](int n) { return repeat("(let ((y p)) ", n) + "y" + repeat(")", n); }, 1999},
      // the bindings of one let are lets nested one in the other
      {"bindings of a term let", [&](int n) { return "(= a (let (" + bindings("a", n) + ") y0))"; }, 2000},
      {"bindings of a formula let", [&](int n) { return "(let (" + bindings("p", n) + ") y0)"; }, 1999},
      {"condition", [&](int n) { return repeat("(ite ", n) + "p" + repeat(" p q)", n); }, 1999},
      {"boolean arguments", [&](int n) { return repeat("(f ", n) + "p" + repeat(")", n); }, 2000},
  };
  for (const Case& c : cases) {
    // Each shape is tried on both sides of the limit: with deepestRead levels it must be read
    // without error, and with one more it must be refused.
    std::string atLimit = decls + "(assert " + c.assertion(c.deepestRead) + ")";
    EXPECT_EQ("no error", error(atLimit)) << c.name;
    std::string message = error(decls + "(assert " + c.assertion(c.deepestRead + 1) + ")");
    // Finding the refusal at position 0 tests for a prefix, because the rest of the message is the
    // echoed expression.
    EXPECT_EQ(0u, message.rfind(refusal, 0)) << c.name << ": " << message;
    EXPECT_NE(std::string::npos, message.find("... in line 2")) << c.name << ": " << message;
  }
  // The check has to hold far past the limit as well, where going down level by level would be
  // most costly.
  EXPECT_EQ(0u, error(decls + "(assert (let (" + bindings("p", 100000) + ") y0))").rfind(refusal, 0));
  // The limit applies to the body of a defined function as it does to an assertion; 2001 levels
  // are one too many.
  std::string body = repeat("(ite p ", 2001) + "a" + repeat(" a)", 2001);
  EXPECT_EQ(0u, error(decls + "(define-fun g () U " + body + ")").rfind(refusal, 0));
  // deep nesting of ordinary terms and formulas is read whole
  EXPECT_EQ("no error", error(decls + "(assert " + repeat("(not ", 5000) + "p" + repeat(")", 5000) + ")"));
}

TEST_F(SMTLIB2TermsTest, DeepNestingNeedsNoCallStack)
{
  // The formula is examined as an object and never printed, so this test covers reading alone.
  const int depth = 100000;
  std::string script = std::string(ints) + " (assert (= x ";
  for (int i = 0; i < depth; i++) {
    script += "(- ";
  }
  script += "x";
  script += std::string(depth, ')');
  script += "))";
  Lib::List<Unit*>* units = reader(script).getFormulas();
  ASSERT_EQ(1u, Lib::List<Unit*>::length(units));
  Formula* f = static_cast<FormulaUnit*>(units->head())->formula();
  ASSERT_EQ(LITERAL, f->connective());
  // Either side of the equation may come first, so the side without arguments, the constant x, is
  // skipped in favour of the other one.
  Term* t = f->literal()->nthArgument(0)->term();
  if (t->arity() == 0) {
    t = f->literal()->nthArgument(1)->term();
  }
  unsigned depthSeen = 0;
  // A loop goes down the one argument of each minus until it reaches x, which has no arguments, so
  // the test needs no deep call stack either.
  for (; t->arity() == 1; t = t->nthArgument(0)->term()) {
    depthSeen++;
  }
  EXPECT_EQ(static_cast<unsigned>(depth), depthSeen);

  // sort expressions too; each array sort is named after its parts, so
  // the names alone grow with the square of the depth
  std::string sort = "Int";
  // Each round wraps the sort once more and leaves the bracket open; the 2000 closing brackets are
  // added after the loop.
  for (int i = 0; i < 2000; i++) {
    sort = "(Array Int " + sort;
  }
  sort += std::string(2000, ')');
  EXPECT_EQ("no error", error("(declare-const c " + sort + ")"));
}
