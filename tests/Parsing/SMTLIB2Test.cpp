// The SMT-LIB 2 reader's commands: the command loop, logics, the end of
// reading, declarations, definitions, assertions and colours.
#include <gtest/gtest.h>

#include <sstream>

#include "Kernel/Signature.hpp"
#include "Parsing/SMTLIB2Fixture.hpp"
#include "Shell/Options/Options.hpp"

using namespace Kernel;
using Parse::SMTLIB2;

namespace {

// Feeds short SMT-LIB 2 scripts to the reader and compares the result with exact strings, so a
// changed message or printing order shows up as a failure. The inherited helpers give different
// views of one read: reader() returns the reader object to query, formula() and formulas() return
// the printed units, and error() returns the message, or "no error" on success. output() builds on
// error() and collects what is printed as priority output meanwhile. State in Lib::env outlives a
// single read, so the code that changes the output stream or the colour flag there puts it back
// itself.
class SMTLIB2Test : public TestSupport::SMTLIB2Fixture {
protected:
  // The program output while reading the script.
  std::string output(const std::string& script)
  {
    std::ostringstream out;
    // The environment holds a bare pointer to the local stream, so it has to be cleared again
    // before this method returns and the stream is destroyed.
    Lib::env.setPriorityOutput(&out);
    std::string err = error(script);
    Lib::env.setPriorityOutput(nullptr);
    // This check is non-fatal: after an unexpected error the caller still gets the text printed so
    // far and compares it too.
    EXPECT_EQ("no error", err);
    return out.str();
  }
};

} // namespace

TEST_F(SMTLIB2Test, LogicTableIsSortedForLookup)
{
  // Each name is looked up and must give back its own index, which ties the order of the name
  // table to the order of the enum. SMT_UNDEFINED bounds the loop, so it has to stay behind the
  // last named logic. A name entered twice would fail at one of its two indices.
  for (unsigned i = 0; i < Parse::SMT_UNDEFINED; i++) {
    EXPECT_EQ(i, SMTLIB2::getLogicFromString(SMTLIB2::s_smtlibLogicNameStrings[i])) << i;
  }
  // The same round trip for the built-in formula symbols; the value for user predicates marks the
  // end of the built-in range, so a new built-in belongs before it.
  for (unsigned i = 0; i < SMTLIB2::FS_USER_PRED_SYMBOL; i++) {
    EXPECT_EQ(i, SMTLIB2::getBuiltInFormulaSymbol(SMTLIB2::s_formulaSymbolNameStrings[i])) << i;
  }
  for (unsigned i = 0; i < SMTLIB2::TS_USER_FUNCTION; i++) {
    EXPECT_EQ(i, SMTLIB2::getBuiltInTermSymbol(SMTLIB2::s_termSymbolNameStrings[i])) << i;
  }
  // Sort names are case-sensitive: "Real" is found, while "real" gives BS_INVALID.
  EXPECT_EQ(SMTLIB2::BS_REAL, SMTLIB2::getBuiltInSortFromString("Real"));
  EXPECT_EQ(SMTLIB2::BS_INVALID, SMTLIB2::getBuiltInSortFromString("real"));
}

TEST_F(SMTLIB2Test, Logics)
{
  // Numerals are read as reals under the purely real logics QF_RDL and UFLRA, but not under
  // AUFLIRA, which mixes integers and reals. Without a set-logic command the logic stays
  // SMT_UNDEFINED and numerals are integers.
  struct Case {
    const char* script;
    unsigned logic;
    bool realNumerals;
  } cases[] = {
      {"(assert true)", Parse::SMT_UNDEFINED, false},
      {"(set-logic ALL)", Parse::SMT_ALL, false},
      {"(set-logic QF_RDL)", Parse::SMT_QF_RDL, true},
      {"(set-logic UFLRA)", Parse::SMT_UFLRA, true},
      {"(set-logic AUFLIRA)", Parse::SMT_AUFLIRA, false},
      {"(set-logic UFNIA)", Parse::SMT_UFNIA, false},
  };
  for (const Case& c : cases) {
    SMTLIB2& r = reader(c.script);
    EXPECT_EQ(c.logic, r.getLogic()) << c.script;
    EXPECT_EQ(c.realNumerals, r.realNumerals()) << c.script;
  }
  // One assertion under two logics: the numeral 1 becomes the integer 1 under QF_LIA and the real
  // 1.0 under QF_LRA. The printed equality has its sides the other way round from the script,
  // which other expected strings here share.
  EXPECT_EQ("3 = $sum(1,2)", formula("(set-logic QF_LIA) (assert (= (+ 1 2) 3))"));
  EXPECT_EQ("3.0 = $sum(1.0,2.0)", formula("(set-logic QF_LRA) (assert (= (+ 1 2) 3))"));
}

TEST_F(SMTLIB2Test, CommandErrors)
{
  // The hint after a refused logic depends on its name. QF_ABVFP has both BV and FP in it and gets
  // the bit-vector hint; QF_S and QF_SLIA get the string hint, but QF_UFSLRA, which also contains
  // an S, gets none. Quoting matters as well: |:status| does not count as a keyword, whereas
  // |QF_XY| is reported without its bars. Where an atom is missing at the end of a list, the
  // message is "atom expected: <eol>" and carries no line number.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"(set-logic QF_LIA) (set-logic QF_LIA)", "set-logic can appear only once in a problem in line 1"},
      {"(set-logic QF_BV)", "unsupported logic QF_BV in line 1: bit-vectors are not supported"},
      {"(set-logic UFBV)", "unsupported logic UFBV in line 1: bit-vectors are not supported"},
      {"(set-logic QF_ABVFP)", "unrecognized logic QF_ABVFP in line 1: bit-vectors are not supported"},
      {"(set-logic QF_FP)", "unrecognized logic QF_FP in line 1: floating point is not supported"},
      {"(set-logic QF_S)", "unrecognized logic QF_S in line 1: strings are not supported"},
      {"(set-logic QF_SLIA)", "unrecognized logic QF_SLIA in line 1: strings are not supported"},
      {"(set-logic QF_UFSLRA)", "unrecognized logic QF_UFSLRA in line 1"},
      {"(set-logic qf_lia)", "unrecognized logic qf_lia in line 1"},
      {"(set-logic QF_LIA extra)", "<eol> expected: extra in line 1"},
      {"(set-info :status (sat))", "atom expected: (sat) in line 1"},
      {"(set-info :status)", "atom expected: <eol>"},
      {"(set-info |:status| sat)", "set-info expects a keyword, not |:status| in line 1"},
      {"(set-info source x)", "set-info expects a keyword, not source in line 1"},
      {"(set-info :smt-lib-version)", "Missing attribute value in (set-info :smt-lib-version) in line 1"},
      {"(set-logic |QF_XY|)", "unrecognized logic QF_XY in line 1"},
      // a character no simple symbol has: the peers read "a" and then "#1"
      {"(declare-fun a#1 () Bool)", "symbol expected: a#1 in line 1"},
      {"(declare-fun p\xc3\xa9 () Bool)", "symbol expected: p\xc3\xa9 in line 1"},
      {"(assert (let ((a#1 true)) a#1))", "symbol expected: a#1 in line 1"},
      {"(declare-fun |a#1| () Bool) (assert a#1)", "Unrecognized term identifier a#1 in line 1"},
      {"(declare-sort U)", "Unspecified arity while declaring sort: U in line 1"},
      {"(declare-sort U (0))", "Unspecified arity while declaring sort: U in line 1"},
      {"assert", "list expected: assert in line 1"},
      {"((assert true))", "atom expected: (assert true) in line 1"},
      {"()", "atom expected: <eol>"},
      {"(pop 1)", "unrecognized entry pop in line 1"},
      {"(get-model)", "unrecognized entry get-model in line 1"},
      {"(declare-datatype D ((a)))", "unrecognized entry declare-datatype in line 1"},
      {"(assert true false)", "<eol> expected: false in line 1"},
      {"(assert)", "Missing expression in (assert) in line 1"},
      {"(declare-const c)", "Missing sort in (declare-const c) in line 1"},
      {"(define-fun f () Int)", "Missing body in (define-fun f () Int) in line 1"},
      {"(color-symbol c :middle)", "':middle' is not a color keyword in line 1"},
      {"(exit extra)", "<eol> expected: extra in line 1"},
      {"(check-sat) x", "list expected: x in line 1"},
  };
  for (const Case& c : cases) {
    // The prefix is added to every row, so a script that reads without error cannot be listed in
    // this table.
    EXPECT_EQ(std::string("User error: ") + c.message, error(c.script)) << c.script;
  }
}

TEST_F(SMTLIB2Test, SkippedCommands)
{
  // Skipped commands do not have their arguments checked, so (push 1 2 (x)) passes, and :notes may
  // have a list as its value although :status may not. Both assertions must survive, in script
  // order.
  EXPECT_EQ((std::vector<std::string>{"p", "q"}),
            formulas("(declare-fun p () Bool) (declare-fun q () Bool)"
                     "(set-option :produce-models true) (assert p) (push 1 2 (x))"
                     "(get-info :reason-unknown) (set-info :smt-lib-version 2.6) (set-info :notes (a b))"
                     "(assert q)"));
  // The bars around a quoted logic name are dropped before the lookup, but the source text keeps
  // its bars and its line break.
  SMTLIB2& r = reader("(set-logic |QF_LRA|) (set-info :status sat) (set-info :source |from\nsomewhere|)");
  EXPECT_EQ(Parse::SMT_QF_LRA, r.getLogic());
  EXPECT_EQ("sat", r.infoStatus());
  EXPECT_EQ("|from\nsomewhere|", r.infoSource());
}

TEST_F(SMTLIB2Test, CheckSatEndsReading)
{
  // An exit directly after check-sat, with nothing behind it, does not count as skipped input and
  // draws no warning.
  EXPECT_EQ("", output("(assert true) (check-sat) (exit)"));
  EXPECT_EQ("", output("(assert true) (check-sat)"));
  // The warning appears once, however many entries follow. get-model would be an error if it were
  // read as a command, so the empty error also shows that the rest is not interpreted. A bare atom
  // right after check-sat is still refused, as the last row in CommandErrors shows.
  EXPECT_EQ("% Warning: check-sat is not the last entry. Skipping the rest!\n",
            output("(assert true) (check-sat) (get-model) (exit) (nonsense"  "\n)"));
  EXPECT_EQ("% Warning: check-sat is not the last entry. Skipping the rest!\n",
            output("(check-sat) (assert false) (bad-command)"));
  EXPECT_EQ((std::vector<std::string>{"$true"}), formulas("(assert true) (check-sat) (assert false)"));
}

// exit ends the script as check-sat does: what follows is skipped with a
// warning, malformed commands included.
TEST_F(SMTLIB2Test, ExitEndsReading)
{
  EXPECT_EQ("", output("(assert true) (exit)"));
  EXPECT_EQ("% Warning: exit is not the last entry. Skipping the rest!\n",
            output("(assert true) (exit) (assert false) (bad-command)"));
  EXPECT_EQ((std::vector<std::string>{"$true"}), formulas("(assert true) (exit) (assert false)"));
}

TEST_F(SMTLIB2Test, CheckSatWarningOnlyWhereOutputIsAllowed)
{
  const char* script = "(check-sat) (get-model)";
  setOption("mode", "brisel", "zelmarn");
  EXPECT_EQ("", output(script));
  // The mode goes back first, so that the next two empty outputs are due to output_mode alone. The
  // final szs case prints the warning under this same mode, which shows that the mode is not what
  // silences them.
  setOption("mode", "zelmarn", "zelmarn");
  // in smtcomp output the line would sit among the sat/unsat answers
  setOption("output_mode", "smtcomp", "zelmarn");
  EXPECT_EQ("", output(script));
  setOption("output_mode", "brisel", "zelmarn");
  EXPECT_EQ("", output(script));
  setOption("output_mode", "szs", "zelmarn");
  EXPECT_EQ("% Warning: check-sat is not the last entry. Skipping the rest!\n", output(script));
}

TEST_F(SMTLIB2Test, ResetDropsEverythingBeforeIt)
{
  // what came before the reset must not make the rest unsatisfiable
  EXPECT_EQ((std::vector<std::string>{"p"}),
            formulas("(set-logic QF_UF) (declare-fun p () Bool) (assert (not p)) (reset)"
                     "(set-logic QF_UF) (declare-fun p () Bool) (assert p) (check-sat)"));
  // Declarations are forgotten, so a constant or sort from before the reset is unknown afterwards.
  EXPECT_EQ("User error: Unrecognized term identifier c in line 1",
            error("(declare-const c Int) (reset) (assert (= c 1))"));
  EXPECT_EQ("User error: Unrecognized sort identifier U in line 1", error("(declare-sort U 0) (reset) (declare-const c U)"));
  // If QF_LRA survived the reset, the numeral 1 would be read as 1.0 and compared with an Int
  // constant. The logic, the numeral reading and the status must all return to their initial
  // values.
  SMTLIB2& r = reader("(set-logic QF_LRA) (set-info :status unsat) (reset) (declare-const c Int) (assert (= c 1))");
  EXPECT_EQ(Parse::SMT_UNDEFINED, r.getLogic());
  EXPECT_FALSE(r.realNumerals());
  EXPECT_EQ("", r.infoStatus());
  // Without the reset, the second declare-const would be refused as a redeclaration of c.
  EXPECT_EQ((std::vector<std::string>{"1 = c"}), formulas("(declare-const c Int) (reset) (declare-const c Int) (assert (= c 1))"));
  // a redeclaration after the reset may give the name another type
  EXPECT_EQ((std::vector<std::string>{"2.0 = f(1.5)"}),
            formulas("(declare-fun f (Int) Int) (assert (= (f 1) 2)) (reset)"
                     "(declare-fun f (Real) Real) (assert (= (f 1.5) 2.0))"));
}

TEST_F(SMTLIB2Test, ResetAfterDatatypesOrColoursIsRefused)
{
  // Reading stops at the reset itself, so the later declare-sort of the same name D is never
  // reached.
  EXPECT_EQ("User error: reset after declare-datatypes, declare-codatatypes or color-symbol is not supported: (reset) in line 1",
            error("(declare-datatypes ((D 0)) (((a) (b)))) (reset) (declare-sort D 0)"));
  EXPECT_EQ("User error: reset after declare-datatypes, declare-codatatypes or color-symbol is not supported: (reset) in line 1",
            error("(declare-fun p () Bool) (color-symbol p :left) (reset)"));
}

TEST_F(SMTLIB2Test, DeclaredFunctionsAndPredicates)
{
  EXPECT_EQ("p(3)", formula("(declare-fun p (Int) Bool) (assert (p 3))"));
  // declare-const and declare-fun with an empty parameter list both introduce a constant that is
  // written without parentheses.
  EXPECT_EQ("c = f(a,b)",
            formula("(declare-sort U 0) (declare-fun f (U U) U) (declare-const a U) (declare-fun b () U)"
                    "(declare-const c U) (assert (= (f a b) c))"));
  // Too few arguments and wrongly sorted ones share a message, while too many have their own.
  // Built-in names such as and, + and ite are refused as redeclarations, but let is not accepted
  // as a symbol at all. A numeral cannot be a name unless it is quoted, as the last row shows.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"(declare-fun p (Int) Bool) (assert (p true))",
       "Not enough arguments or wrong sorts for user defined symbol application (p true) in line 1"},
      {"(declare-fun p (Int) Bool) (assert (p))",
       "Not enough arguments or wrong sorts for user defined symbol application (p) in line 1"},
      {"(declare-fun p (Int) Bool) (assert (p 1 2))", "Too many arguments in (p 1 2) in line 1"},
      // an application needs arguments: neither is the bare constant
      {"(declare-const c Int) (assert (= (c) 1))", "function application without arguments: (c) in line 1"},
      {"(assert (<= (3) 2))", "function application without arguments: (3) in line 1"},
      {"(declare-const c Int) (declare-fun c () Int)", "Redeclaring function symbol: c in line 1"},
      {"(declare-fun c () Int) (declare-const c Real)", "Redeclaring function symbol: c in line 1"},
      {"(declare-fun and () Bool)", "Redeclaring function symbol: and in line 1"},
      {"(declare-fun + (Int Int) Int)", "Redeclaring function symbol: + in line 1"},
      {"(declare-const ite Int)", "Redeclaring function symbol: ite in line 1"},
      {"(declare-const let Int)", "symbol expected: let in line 1"},
      {"(declare-fun f (Foo) Int)", "Unrecognized sort identifier Foo in line 1"},
      {"(declare-const 99999999999999999999 Int)", "symbol expected: 99999999999999999999 in line 1"},
      {"(declare-const |99999999999999999999| Int)", "no error"},
  };
  for (const Case& c : cases) {
    // error() returns "no error" without a prefix, so the row that expects success is compared as
    // it stands.
    std::string want = std::string(c.message) == "no error" ? c.message : std::string("User error: ") + c.message;
    EXPECT_EQ(want, error(c.script)) << c.script;
  }
}

TEST_F(SMTLIB2Test, NullaryNameOfAnOverflowedNumeral)
{
  // The numeral is too large for 64 bits, and using it in the assertion first is what makes the
  // later declaration collide. The quoted declaration on its own is accepted in the test above, so
  // the order of the two commands matters. This message names no line.
  EXPECT_EQ("User error: Cannot use name '99999999999999999999' as an atom name since it collides with an integer number",
            error("(assert (= 99999999999999999999 1)) (declare-const |99999999999999999999| Int)"));
}

TEST_F(SMTLIB2Test, DefineFun)
{
  // A definition yields a unit of its own, an equation with the body on the left, placed before
  // the assertion that uses it. Parameters become variables numbered in order of declaration, so x
  // is X0 here, and a and b below are X0 and X1.
  EXPECT_EQ((std::vector<std::string>{"$sum(X0,1) = f(X0)", "3 = f(2)"}),
            formulas("(define-fun f ((x Int)) Int (+ x 1)) (assert (= (f 2) 3))"));
  EXPECT_EQ("(q = $true)", formula("(define-fun q () Bool true)"));
  EXPECT_EQ("g(X0,X1) = $ite(X1, X0,0)", formula("(define-fun g ((a Int) (b Bool)) Int (ite b a 0))"));
  // A function's name is not yet known inside its own body, so the recursive (f x) fails as an
  // unrecognized identifier.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"(define-fun f () Int true)", "Defined function body true in line 1 has different sort than declared Int in line 1"},
      {"(define-fun f ((x Int)) Int (f x))", "Unrecognized term identifier f in line 1"},
      {"(define-fun f ((x Int) (x Int)) Int x)", "Multiple occurrence of variable x in the definition of function f in line 1"},
      {"(define-fun f ((x)) Int 1)", "Missing parameter sort in (x) in line 1"},
      {"(define-fun f ((x Int Int)) Int 1)", "<eol> expected: Int in line 1"},
      {"(define-fun f (x) Int 1)", "list expected: x in line 1"},
      {"(define-fun or () Bool true)", "Redeclaring function symbol: or in line 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string("User error: ") + c.message, error(c.script)) << c.script;
  }
}

TEST_F(SMTLIB2Test, AssertionsAndUnitOrder)
{
  // getFormulas() lists the newest unit first: the definition of r, then q, then p. formulas()
  // gives script order instead.
  SMTLIB2& r = reader("(declare-fun p () Bool) (declare-fun q () Bool) (assert p) (assert q) (define-fun r () Int 1)");
  Lib::List<Unit*>* units = r.getFormulas();
  // A fatal check, because the lines below follow the list three units deep without testing for
  // its end.
  ASSERT_EQ(3u, Lib::List<Unit*>::length(units));
  EXPECT_EQ("1 = r", formulaOf(units->head()));
  EXPECT_EQ("q", formulaOf(units->tail()->head()));
  EXPECT_EQ("p", formulaOf(units->tail()->tail()->head()));
  for (Lib::List<Unit*>* l = units; l; l = l->tail()) {
    EXPECT_EQ(UnitInputType::HYPOTHESIS, l->head()->inputType());
  }

  // boolean terms become formulas: a variable, an if-then-else, a let
  EXPECT_EQ("! [X0 : $o] : X0", formula("(assert (forall ((b Bool)) b))"));
  // A Bool constant may serve both as the condition and as a branch of the same ite.
  EXPECT_EQ("$ite(c, c,$false)", formula("(declare-const c Bool) (assert (ite c c false))"));
  EXPECT_EQ("User error: Asserted expression of non-boolean sort 5 in line 1", error("(assert 5)"));
  // assert-not checks the sort of its argument just as assert does, and the message quotes the
  // term as written.
  EXPECT_EQ("User error: Asserted expression of non-boolean sort (+ 1 2) in line 1", error("(assert-not (+ 1 2))"));
}

TEST_F(SMTLIB2Test, AssertNotIsANegatedConjecture)
{
  SMTLIB2& r = reader("(declare-sort U 0) (declare-fun p (U) Bool) (declare-const a U) (assert-not (p a))");
  Lib::List<Unit*>* units = r.getFormulas();
  // Only the negated formula is in the list; the conjecture it came from is reached through the
  // inference, as its single premise.
  ASSERT_EQ(1u, Lib::List<Unit*>::length(units));
  Unit* negated = units->head();
  EXPECT_EQ("~p(a)", formulaOf(negated));
  EXPECT_EQ(InferenceRule::NEGATED_CONJECTURE, negated->inference().rule());
  const Inference& inf = negated->inference();
  // Fatal, since taking the next premise below requires that there is one.
  ASSERT_EQ(1u, inf.premiseCount());
  Inference::Iterator it = inf.iterator();
  Unit* premise = inf.next(it);
  EXPECT_EQ("p(a)", formulaOf(premise));
  EXPECT_EQ(UnitInputType::CONJECTURE, premise->inputType());
}

TEST_F(SMTLIB2Test, ColorSymbol)
{
  // The flag belongs to the shared environment and reading a color-symbol command sets it, so the
  // old value is saved here and put back once the flag has been checked. Otherwise later tests in
  // the same process would start with colours marked as used.
  bool colorUsed = Lib::env.colorUsed;
  reader("(declare-fun p (Int) Bool) (declare-fun f (Int) Int) (color-symbol p :left) (color-symbol f :right)");
  // Symbols are looked up by name and arity, so the 1 must match the single Int parameter in the
  // declaration.
  EXPECT_EQ(COLOR_LEFT, sig()->getPredicate(sig()->getPredicateNumber("p", 1))->color());
  EXPECT_EQ(COLOR_RIGHT, sig()->getFunction(sig()->getFunctionNumber("f", 1))->color());
  EXPECT_TRUE(Lib::env.colorUsed);
  Lib::env.colorUsed = colorUsed;
  // Only declared functions and predicates can be coloured: an undeclared name and a declared sort
  // get the same message.
  EXPECT_EQ("User error: 'q' is not a user symbol in line 1", error("(color-symbol q :left)"));
  EXPECT_EQ("User error: 'U' is not a user symbol in line 1", error("(declare-sort U 0) (color-symbol U :left)"));
}
