/*
 * Adds to a problem the axioms of the theories its symbols come from. apply() reads which
 * interpreted operations the problem uses, and the family methods for integers, fractions, arrays
 * and term algebras call the single-axiom methods, which build their terms through small helpers.
 * Every axiom ends in addAndOutputTheoryUnit(), which drops it or puts it in the unit list
 * according to its level. applyOverflownNumerals() and applyFOOL() are further entry points for
 * oversized numerals and the boolean sort. Each entry point that adds axioms also tells the
 * problem that equality has come in.
 */
#include "Shell/Preprocessing/TheoryAxioms.hpp"

#include <iostream>
#include <optional>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/NumeralValue.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Kernel/TermAlgebra.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

namespace {

typedef Theory::Interpretation Itp;

// theory_axioms as it was at the first offer; process-wide because the
// level test must not change between the problems of one run.
std::optional<Options::TheoryAxiomLevel> rememberedLevel;

// Terms are numbered as they are made, and the numbers decide how an
// equation's sides are stored and printed. Where an axiom makes several new
// terms, each is made into a named local, the last argument's first, so that
// the axioms come out the same whatever order a compiler evaluates function
// arguments in.
TermList var(unsigned n) { return TermList(n, false); }

// The symbol is found by interpretation and type. The nonpolymorphic type used here serves
// arithmetic; array operations need the type for their own array sort and are looked up in the
// array methods.
unsigned symbolOf(Itp i) { return env.signature->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i)); }

unsigned sortOf(Itp i) { return Theory::getOperationSort(i); }

TermList app1(Itp f, TermList a) { return TermList(Term::create1(symbolOf(f), a)); }
TermList app2(Itp f, TermList a, TermList b) { return TermList(Term::create2(symbolOf(f), a, b)); }
TermList app2(unsigned f, TermList a, TermList b) { return TermList(Term::create2(f, a, b)); }
TermList app3(unsigned f, TermList a, TermList b, TermList c) { return TermList(Term::create(f, {a, b, c})); }

Literal* pred2(Itp p, bool polarity, TermList a, TermList b)
{
  return Literal::create2(symbolOf(p), polarity, a, b);
}

Literal* eq(bool polarity, TermList a, TermList b, unsigned sort)
{
  return Literal::createEquality(polarity, a, b, sort);
}

Inference axiomInference(InferenceRule rule) { return Inference(TheoryAxiom(rule)); }

Formula* atom(Literal* l) { return new LiteralFormula(l); }

// c applied to the variables first, first + step, first + 2 * step, ...
TermList constructorTerm(unsigned functor, unsigned arity, unsigned first, unsigned step)
{
  Lib::Stack<TermList> args;
  for (unsigned i = 0; i < arity; i++) {
    args.push(var(first + i * step));
  }
  return TermList(Term::create(functor, arity, args.begin()));
}

// The cast is unchecked, so arraySort must be the number of an array sort.
Sorts::ArraySort* arrayInfo(unsigned arraySort)
{
  return static_cast<Sorts::ArraySort*>(env.sorts->getSortInfo(arraySort));
}

} // namespace

// ---------------------------------------------------------------- offering

void TheoryAxioms::addAndOutputTheoryUnit(Unit* unit, unsigned level)
{
  if (!rememberedLevel) {
    rememberedLevel = env.options->theoryAxioms();
  }
  // Axioms of level 0 go in under every setting, those of a higher level only under ON.
  // Transitivity (level 0) is thus added whenever it is offered, commutativity (level 1) only with
  // the full set.
  if (*rememberedLevel != Options::TheoryAxiomLevel::ON && level != 0) {
    return;
  }
  if (env.options->showEverything() || env.options->showTheoryAxioms()) {
    if (unit->isClause()) {
      Formula* f = Formula::fromClause(unit->asClause());
      // A clause is printed in the form of a formula, so a formula and a unit are built for the
      // output alone and destroyed again. The clause itself is what goes into the list.
      FormulaUnit* shown = new FormulaUnit(f, unit->inference());
      std::cout << "% Theory clause: " << shown->toString() << std::endl;
      shown->destroy();
      f->destroy();
    } else {
      std::cout << "% Theory formula: " << unit->toString() << std::endl;
    }
  }
  if (!unit->isClause()) {
    _prb.noteFormulasIntroduced();
  }
  UnitList::push(unit, _prb.unitList());
}

namespace {

// Callers pass the literals in a braced list, whose elements C++ evaluates from left to right, so
// the literals are created in the order in which they are written. The stack keeps that order for
// the clause.
Clause* theoryClause(std::initializer_list<Literal*> lits, InferenceRule rule)
{
  Lib::Stack<Literal*> st;
  for (Literal* l : lits) {
    st.push(l);
  }
  return Clause::fromStack(st, axiomInference(rule));
}

} // namespace

void TheoryAxioms::addTheoryClauseFromLits(std::initializer_list<Literal*> lits, InferenceRule rule,
                                           unsigned level)
{
  addAndOutputTheoryUnit(theoryClause(lits, rule), level);
}

void TheoryAxioms::addTheoryClauseFromLits(std::initializer_list<Literal*> lits, InferenceRule rule, unsigned level,
                                           unsigned skolem, bool function)
{
  Clause* axiom = theoryClause(lits, rule);
  // The record is tied to the axiom object and made before the level test, so it exists by the
  // time the axiom is offered. The flag tells a function symbol from a predicate; the subterm
  // predicate is passed with false.
  InferenceStore::instance()->recordIntroducedSymbol(axiom, function, skolem);
  addAndOutputTheoryUnit(axiom, level);
}

// ---------------------------------------------------------------- single axioms

void TheoryAxioms::addCommutativity(Itp op)
{
  TermList yx = app2(op, var(1), var(0));
  TermList xy = app2(op, var(0), var(1));
  addTheoryClauseFromLits({eq(true, xy, yx, sortOf(op))}, InferenceRule::THEORY_AXIOM_COMMUTATIVITY, 1);
}

void TheoryAxioms::addAssociativity(Itp op)
{
  TermList lhs = app2(op, var(0), app2(op, var(1), var(2)));
  TermList rhs = app2(op, app2(op, var(0), var(1)), var(2));
  addTheoryClauseFromLits({eq(true, lhs, rhs, sortOf(op))}, InferenceRule::THEORY_AXIOM_ASSOCIATIVITY, 1);
}

void TheoryAxioms::addRightIdentity(Itp op, TermList e)
{
  addTheoryClauseFromLits({eq(true, app2(op, var(0), e), var(0), sortOf(op))},
                          InferenceRule::THEORY_AXIOM_RIGHT_IDENTITY, 1);
}

// Right identity and right inverse are enough because commutativity is added with them: e + x = x
// follows from x + e = x. The law for the inverse of a sum, -(x + y) = -y + -x, also follows from
// the others and is given as a ready lemma.
void TheoryAxioms::addCommutativeGroupAxioms(Itp op, Itp inverse, TermList e)
{
  unsigned srt = sortOf(op);
  addCommutativity(op);
  addAssociativity(op);
  addRightIdentity(op, e);
  TermList inverseX = app1(inverse, var(0));
  TermList inverseY = app1(inverse, var(1));
  TermList sumOfInverses = app2(op, inverseY, inverseX);
  TermList inverseOfSum = app1(inverse, app2(op, var(0), var(1)));
  addTheoryClauseFromLits({eq(true, inverseOfSum, sumOfInverses, srt)}, InferenceRule::THEORY_AXIOM_INVERSE_OF_SUM,
                          1);
  addTheoryClauseFromLits({eq(true, app2(op, var(0), app1(inverse, var(0))), e, srt)},
                          InferenceRule::THEORY_AXIOM_INVERSE_CANCELS, 1);
}

// This and the other order axioms are written with less alone, so a bound x <= y appears as the
// negative literal ~(y < x).
void TheoryAxioms::addNonReflexivity(Itp less)
{
  addTheoryClauseFromLits({pred2(less, false, var(0), var(0))}, InferenceRule::THEORY_AXIOM_IRREFLEXIVITY, 0);
}

void TheoryAxioms::addTransitivity(Itp less)
{
  addTheoryClauseFromLits({pred2(less, false, var(0), var(1)), pred2(less, false, var(1), var(2)),
                           pred2(less, true, var(0), var(2))},
                          InferenceRule::THEORY_AXIOM_TRANSITIVITY, 0);
}

void TheoryAxioms::addOrderingTotality(Itp less)
{
  unsigned srt = Theory::getOperationSort(less);
  addTheoryClauseFromLits({pred2(less, true, var(0), var(1)), pred2(less, true, var(1), var(0)),
                           eq(true, var(0), var(1), srt)},
                          InferenceRule::THEORY_AXIOM_TOTALITY, 0);
}

// From x < y follows x + z < y + z: 2 < 3 gives 2 + 10 < 3 + 10. Commutativity of plus covers a z
// added on the left.
void TheoryAxioms::addMonotonicity(Itp less, Itp plus)
{
  Literal* notLess = pred2(less, false, var(0), var(1));
  TermList yz = app2(plus, var(1), var(2));
  TermList xz = app2(plus, var(0), var(2));
  addTheoryClauseFromLits({notLess, pred2(less, true, xz, yz)}, InferenceRule::THEORY_AXIOM_MONOTONICITY, 1);
}

// ---------------------------------------------------------------- arithmetic families

void TheoryAxioms::addAdditionAndOrderingAxioms(Itp plus, Itp unaryMinus, TermList zero, TermList one, Itp less)
{
  addCommutativeGroupAxioms(plus, unaryMinus, zero);
  addNonReflexivity(less);
  addTransitivity(less);
  addOrderingTotality(less);
  addMonotonicity(less, plus);
  // Either x < y or y < x + 1. With x = 2 and y = 2.5 the first literal holds, with x = y = 2 the
  // second. This ties the constant one to the order: at x = y = 0 irreflexivity rules out the
  // first literal and leaves 0 < 0 + 1.
  addTheoryClauseFromLits({pred2(less, true, var(0), var(1)), pred2(less, true, var(1), app2(plus, var(0), one))},
                          InferenceRule::THEORY_AXIOM_PLUS_ONE_GREATER, 1);
  addTheoryClauseFromLits({eq(true, app1(unaryMinus, app1(unaryMinus, var(0))), var(0), sortOf(plus))},
                          InferenceRule::THEORY_AXIOM_DOUBLE_INVERSE, 1);
}

// Multiplication comes on top of the whole additive set, since distributivity and cancellation
// speak of plus and zero. A caller that uses this method must not add the additive axioms as well,
// or they would be there twice.
void TheoryAxioms::addAdditionOrderingAndMultiplicationAxioms(Itp plus, Itp unaryMinus, TermList zero,
                                                              TermList one, Itp less, Itp multiply)
{
  unsigned srt = sortOf(plus);
  addAdditionAndOrderingAxioms(plus, unaryMinus, zero, one, less);
  addCommutativity(multiply);
  addAssociativity(multiply);
  addRightIdentity(multiply, one);
  addTheoryClauseFromLits({eq(true, app2(multiply, var(0), zero), zero, srt)},
                          InferenceRule::THEORY_AXIOM_TIMES_ZERO, 1);
  TermList xz = app2(multiply, var(0), var(2));
  TermList xy = app2(multiply, var(0), var(1));
  TermList sumOfProducts = app2(plus, xy, xz);
  TermList productOfSum = app2(multiply, var(0), app2(plus, var(1), var(2)));
  addTheoryClauseFromLits({eq(true, productOfSum, sumOfProducts, srt)}, InferenceRule::THEORY_AXIOM_DISTRIBUTIVITY,
                          1);
  // Cancellation: if x is not 0 and both x * z and x * w equal y, then z = w. The variable y
  // stands for the common product: with x = 3 and y = 12, z and w must both be 4. Without the
  // literal x = 0, the case x = 0 and y = 0 would make all values equal.
  addTheoryClauseFromLits({eq(true, var(0), zero, srt), eq(false, app2(multiply, var(0), var(2)), var(1), srt),
                           eq(false, app2(multiply, var(0), var(3)), var(1), srt), eq(true, var(2), var(3), srt)},
                          InferenceRule::THEORY_AXIOM_CANCELLATION, 1);
}

// No integer lies strictly between x and x + 1: for x = 2, no y has both 2 < y and y < 3. Among
// fractions 2.5 does, so the axiom would be wrong there and is added for integers alone.
void TheoryAxioms::addExtraIntegerOrderingAxiom(Itp plus, TermList one, Itp less)
{
  addTheoryClauseFromLits({pred2(less, false, var(0), var(1)), pred2(less, false, var(1), app2(plus, var(0), one))},
                          InferenceRule::THEORY_AXIOM_INTEGER_SUCCESSOR_GAP, 1);
}

void TheoryAxioms::addIntegerAbsAxioms(Itp abs, Itp less, Itp unaryMinus, TermList zero)
{
  unsigned srt = sortOf(abs);
  addTheoryClauseFromLits({pred2(less, false, zero, var(1)), eq(true, app1(abs, var(1)), var(1), srt)},
                          InferenceRule::THEORY_AXIOM_ABS_POSITIVE, 1);
  Literal* notNegative = pred2(less, false, var(1), zero);
  TermList minusY = app1(unaryMinus, var(1));
  TermList absY = app1(abs, var(1));
  addTheoryClauseFromLits({notNegative, eq(true, absY, minusY, srt)}, InferenceRule::THEORY_AXIOM_ABS_NEGATIVE, 1);
}

void TheoryAxioms::addIntegerDivisionWithModuloAxioms(Itp plus, Itp unaryMinus, Itp less, Itp multiply,
                                                      Itp quotientE, Itp /*divides*/, Itp remainderE, Itp abs,
                                                      TermList zero, TermList one)
{
  unsigned srt = sortOf(plus);
  addIntegerAbsAxioms(abs, less, unaryMinus, zero);
  // Dividing y by z gives a quotient q and a remainder r with y = r + z * q. For y = -7 and z = 2,
  // r is 1 and q is -4, since 1 + 2 * -4 = -7. The literal z = 0 leaves division by zero open. The
  // remainder term is built once and used in all three remainder axioms.
  TermList rem = app2(remainderE, var(1), var(2));
  addTheoryClauseFromLits({eq(true, var(2), zero, srt),
                           eq(true, var(1), app2(plus, rem, app2(multiply, var(2), app2(quotientE, var(1), var(2)))),
                              srt)},
                          InferenceRule::THEORY_AXIOM_REMAINDER_DEFINITION, 1);
  addTheoryClauseFromLits({eq(true, var(2), zero, srt), pred2(less, false, rem, zero)},
                          InferenceRule::THEORY_AXIOM_REMAINDER_NONNEGATIVE, 1);
  // The upper bound r <= |z| - 1 is written as ~(|z| + -1 < r). For z = -3 the bound is 2, so
  // together with the lower bound r is 0, 1 or 2. The absolute value in it is defined by the
  // axioms added at the top of this method.
  Literal* divisorZero = eq(true, var(2), zero, srt);
  TermList minusOne = app1(unaryMinus, one);
  TermList absZ = app1(abs, var(2));
  addTheoryClauseFromLits({divisorZero, pred2(less, false, app2(plus, absZ, minusOne), rem)},
                          InferenceRule::THEORY_AXIOM_REMAINDER_BOUND, 1);
}

// Here n is one fixed numeral, not a variable, and the method is called once for each divisor. The
// two clauses are the two directions of one statement: n divides y exactly when some z has z * n =
// y.
void TheoryAxioms::addIntegerDividesAxioms(Itp divides, Itp multiply, TermList /*zero*/, TermList n)
{
  unsigned srt = sortOf(multiply);
  addTheoryClauseFromLits({pred2(divides, true, n, var(1)), eq(false, app2(multiply, var(2), n), var(1), srt)},
                          InferenceRule::THEORY_AXIOM_DIVIDES_MULTIPLE, 1);
  // The second direction needs a name for that z. Each call makes its own Skolem function of n and
  // y; for n = 3 and y = 12 its value is 4. Its type is set before the first term over it is
  // built.
  unsigned skolem = env.signature->addSkolemFunction(2);
  env.signature->getFunction(skolem)->setType(OperatorType::getFunctionType({srt, srt}, srt));
  TermList witness = app2(skolem, n, var(1));
  addTheoryClauseFromLits({pred2(divides, false, n, var(1)), eq(true, app2(multiply, witness, n), var(1), srt)},
                          InferenceRule::THEORY_AXIOM_DIVIDES_WITNESS, 1, skolem);
}

// Both axioms carry the literal y = 0 for the divisor, so they say nothing about division by zero.
// The second one undoes a product: z = 5 and y = 2 give (5 * 2) / 2 = 5.
void TheoryAxioms::addQuotientAxioms(Itp quotient, Itp multiply, TermList zero, TermList one, Itp /*less*/)
{
  unsigned srt = sortOf(quotient);
  addTheoryClauseFromLits({eq(true, var(1), zero, srt), eq(false, app2(quotient, one, var(1)), zero, srt)},
                          InferenceRule::THEORY_AXIOM_QUOTIENT_NONZERO, 1);
  addTheoryClauseFromLits({eq(true, var(1), zero, srt),
                           eq(true, app2(quotient, app2(multiply, var(2), var(1)), var(1)), var(2), srt)},
                          InferenceRule::THEORY_AXIOM_QUOTIENT_OF_PRODUCT, 1);
}

// The floor is boxed in by floor(x) <= x and x - 1 < floor(x). For x = 2.5 the band runs from just
// above 1.5 up to 2.5 and holds one whole number, 2.
void TheoryAxioms::addFloorAxioms(Itp floor, Itp less, Itp unaryMinus, Itp plus, TermList one)
{
  addTheoryClauseFromLits({pred2(less, false, var(0), app1(floor, var(0)))}, InferenceRule::THEORY_AXIOM_FLOOR_BELOW,
                          1);
  TermList floorX = app1(floor, var(0));
  TermList xMinusOne = app2(plus, var(0), app1(unaryMinus, one));
  addTheoryClauseFromLits({pred2(less, true, xMinusOne, floorX)}, InferenceRule::THEORY_AXIOM_FLOOR_ABOVE, 1);
}

// The mirror image of the floor bounds: x <= ceiling(x) and ceiling(x) < x + 1. For x = 2.5 the
// band runs from 2.5 to just below 3.5 and holds 3.
void TheoryAxioms::addCeilingAxioms(Itp ceiling, Itp less, Itp plus, TermList one)
{
  addTheoryClauseFromLits({pred2(less, false, app1(ceiling, var(0)), var(0))},
                          InferenceRule::THEORY_AXIOM_CEILING_ABOVE, 1);
  TermList xPlusOne = app2(plus, var(0), one);
  TermList ceilingX = app1(ceiling, var(0));
  addTheoryClauseFromLits({pred2(less, true, ceilingX, xPlusOne)}, InferenceRule::THEORY_AXIOM_CEILING_BELOW, 1);
}

// Truncation goes towards zero, so the clauses split on the sign of x. From zero upwards the
// result is bounded like a floor, below zero like a ceiling: 2.5 gives 2, and -2.5 gives -2, since
// -2.5 <= -2 < -1.5. Zero itself falls in the first case, because x < 0 is false there.
void TheoryAxioms::addTruncateAxioms(Itp truncate, Itp less, Itp unaryMinus, Itp plus, TermList zero, TermList one)
{
  TermList t = app1(truncate, var(0));
  addTheoryClauseFromLits({pred2(less, true, var(0), zero), pred2(less, false, var(0), t)},
                          InferenceRule::THEORY_AXIOM_TRUNCATE_1, 1);
  addTheoryClauseFromLits({pred2(less, true, var(0), zero),
                           pred2(less, true, app2(plus, var(0), app1(unaryMinus, one)), t)},
                          InferenceRule::THEORY_AXIOM_TRUNCATE_2, 1);
  addTheoryClauseFromLits({pred2(less, false, var(0), zero), pred2(less, false, t, var(0))},
                          InferenceRule::THEORY_AXIOM_TRUNCATE_3, 1);
  addTheoryClauseFromLits({pred2(less, false, var(0), zero), pred2(less, true, t, app2(plus, var(0), one))},
                          InferenceRule::THEORY_AXIOM_TRUNCATE_4, 1);
}

// ---------------------------------------------------------------- arrays

void TheoryAxioms::addArrayExtensionalityAxioms(unsigned arraySort, unsigned skolem)
{
  Sorts::ArraySort* info = arrayInfo(arraySort);
  unsigned select = env.signature->getInterpretingSymbol(
      Theory::ARRAY_SELECT, theory->getArrayOperatorType(arraySort, Theory::ARRAY_SELECT));
  // The Skolem function takes both arrays and names an index at which they differ if they are
  // different. If the values at that one index agree, the arrays are equal, which is how a single
  // index can stand for a comparison at all of them.
  TermList diff = app2(skolem, var(0), var(1));
  Literal* same = eq(true, var(0), var(1), arraySort);
  TermList atY = app2(select, var(1), diff);
  TermList atX = app2(select, var(0), diff);
  addTheoryClauseFromLits({same, eq(false, atX, atY, info->getValueSort())},
                          InferenceRule::THEORY_AXIOM_ARRAY_EXTENSIONALITY, 0, skolem);
}

// The select on $o values is a predicate, so the two values cannot be compared by an equality of
// terms as in the other extensionality axiom. The exclusive or of the two atoms says that they
// differ, and the axiom is therefore a formula unit and not a clause.
void TheoryAxioms::addBooleanArrayExtensionalityAxioms(unsigned arraySort, unsigned skolem)
{
  unsigned select = env.signature->getInterpretingSymbol(
      Theory::ARRAY_BOOL_SELECT, theory->getArrayOperatorType(arraySort, Theory::ARRAY_BOOL_SELECT));
  TermList diff = app2(skolem, var(0), var(1));
  Formula* atY = atom(Literal::create2(select, true, var(1), diff));
  Formula* atX = atom(Literal::create2(select, true, var(0), diff));
  Formula* differ = new BinaryFormula(XOR, atX, atY);
  Formula* body = new BinaryFormula(IMP, atom(eq(false, var(0), var(1), arraySort)), differ);
  // Pushing puts an element in front, so variable 1 goes first to give the list 0, 1. Sorts belong
  // to variables by position; here both are the array sort.
  VList* vars = nullptr;
  VList::push(1, vars);
  VList::push(0, vars);
  SList* sorts = nullptr;
  SList::push(arraySort, sorts);
  SList::push(arraySort, sorts);
  Formula* closed = new QuantifiedFormula(FORALL, vars, sorts, body);
  FormulaUnit* axiom =
      new FormulaUnit(closed, axiomInference(InferenceRule::THEORY_AXIOM_BOOLEAN_ARRAY_EXTENSIONALITY));
  // the Skolem function is the axiom's own, as in the other extensionality axiom
  InferenceStore::instance()->recordIntroducedSymbol(axiom, true, skolem);
  addAndOutputTheoryUnit(axiom, 0);
}

void TheoryAxioms::addArrayWriteAxioms(unsigned arraySort)
{
  Sorts::ArraySort* info = arrayInfo(arraySort);
  unsigned select = env.signature->getInterpretingSymbol(
      Theory::ARRAY_SELECT, theory->getArrayOperatorType(arraySort, Theory::ARRAY_SELECT));
  unsigned store = env.signature->getInterpretingSymbol(
      Theory::ARRAY_STORE, theory->getArrayOperatorType(arraySort, Theory::ARRAY_STORE));
  unsigned valueSort = info->getValueSort();
  // Variable 3 is the array, 0 the index written, 2 the value and 1 another index. Reading the
  // index just written gives the written value, and reading a different one gives what the array
  // held before: after writing 7 at index 3, index 3 reads 7 and index 4 is unchanged.
  addTheoryClauseFromLits({eq(true, app2(select, app3(store, var(3), var(0), var(2)), var(0)), var(2), valueSort)},
                          InferenceRule::THEORY_AXIOM_ARRAY_WRITE_1, 0);
  Literal* sameIndex = eq(true, var(0), var(1), info->getIndexSort());
  TermList before = app2(select, var(3), var(1));
  TermList after = app2(select, app3(store, var(3), var(0), var(2)), var(1));
  addTheoryClauseFromLits({sameIndex, eq(true, after, before, valueSort)}, InferenceRule::THEORY_AXIOM_ARRAY_WRITE_2,
                          0);
}

void TheoryAxioms::addBooleanArrayWriteAxioms(unsigned arraySort)
{
  Sorts::ArraySort* info = arrayInfo(arraySort);
  unsigned select = env.signature->getInterpretingSymbol(
      Theory::ARRAY_BOOL_SELECT, theory->getArrayOperatorType(arraySort, Theory::ARRAY_BOOL_SELECT));
  unsigned store = env.signature->getInterpretingSymbol(
      Theory::ARRAY_STORE, theory->getArrayOperatorType(arraySort, Theory::ARRAY_STORE));
  InferenceRule write1 = InferenceRule::THEORY_AXIOM_BOOLEAN_ARRAY_WRITE_1;
  // The written value is split into false and true instead of being a variable, so that each case
  // is a single literal: the select atom at the written index is false in the first unit and true
  // in the second.
  TermList storedFalse = app3(store, var(0), var(1), TermList(Term::foolFalse()));
  addAndOutputTheoryUnit(
      new FormulaUnit(atom(Literal::create2(select, false, storedFalse, var(1))), axiomInference(write1)), 0);
  TermList storedTrue = app3(store, var(0), var(1), TermList(Term::foolTrue()));
  addAndOutputTheoryUnit(
      new FormulaUnit(atom(Literal::create2(select, true, storedTrue, var(1))), axiomInference(write1)), 0);
  // Variable 0 is the array, 1 the index written, 2 the value and 3 the index read. If the two
  // indices differ, the select atoms before and after the write are equivalent, whatever the value
  // was.
  Formula* before = atom(Literal::create2(select, true, var(0), var(3)));
  Formula* after = atom(Literal::create2(select, true, app3(store, var(0), var(1), var(2)), var(3)));
  Formula* same = new BinaryFormula(IFF, after, before);
  Formula* f = new BinaryFormula(IMP, atom(eq(false, var(1), var(3), info->getIndexSort())), same);
  addAndOutputTheoryUnit(new FormulaUnit(f, axiomInference(InferenceRule::THEORY_AXIOM_BOOLEAN_ARRAY_WRITE_2)), 0);
}

// ---------------------------------------------------------------- term algebras

void TheoryAxioms::addExhaustivenessAxiom(TermAlgebra* ta)
{
  // The disjunction of no equalities is the empty clause, which would make
  // every problem unsatisfiable.
  if (ta->constructorCount() == 0) {
    throw Lib::InvalidOperationException("a term algebra without constructors has no exhaustiveness axiom");
  }
  // For each constructor c this gathers the equality x = c(d1(x), ..., dn(x)) over its destructors
  // d1 to dn. For lists the result is x = nil | x = cons(head(x), tail(x)): every value is built
  // by some constructor.
  Lib::Stack<Literal*> equalities;
  bool booleanArgument = false;
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    TermAlgebraConstructor* c = ta->constructor(i);
    Lib::Stack<TermList> args;
    for (unsigned j = 0; j < c->arity(); j++) {
      if (c->argSort(j) == Sorts::SRT_BOOL) {
        booleanArgument = true;
        // The destructor of a $o argument is a predicate, so its atom must be wrapped as a formula
        // term before it can stand as an argument. One such argument in any constructor turns the
        // whole axiom into a formula unit.
        Literal* test = Literal::create1(c->destructorFunctor(j), true, var(0));
        args.push(TermList(Term::createFormula(atom(test))));
      } else {
        args.push(TermList(Term::create1(c->destructorFunctor(j), var(0))));
      }
    }
    TermList built(Term::create(c->functor(), c->arity(), args.begin()));
    equalities.push(eq(true, var(0), built, ta->sort()));
  }
  Inference inf = axiomInference(InferenceRule::TERM_ALGEBRA_EXHAUSTIVENESS_AXIOM);
  if (!booleanArgument) {
    addAndOutputTheoryUnit(Clause::fromStack(equalities, inf), 0);
    return;
  }
  Formula* body;
  if (equalities.size() == 1) {
    body = atom(equalities[0]);
  } else {
    // pushing front leaves the disjuncts from the last constructor to the first
    FormulaList* disjuncts = nullptr;
    for (Literal* l : equalities) {
      FormulaList::push(atom(l), disjuncts);
    }
    body = new JunctionFormula(OR, disjuncts);
  }
  VList* vars = nullptr;
  VList::push(0, vars);
  SList* sorts = nullptr;
  SList::push(ta->sort(), sorts);
  Formula* closed = new QuantifiedFormula(FORALL, vars, sorts, body);
  _prb.noteFOOLIntroduced();
  addAndOutputTheoryUnit(new FormulaUnit(closed, inf), 0);
}

void TheoryAxioms::addDistinctnessAxiom(TermAlgebra* ta)
{
  Lib::Stack<TermList> terms;
  // Each constructor term gets its own block of variables, so that no clause ties the arguments of
  // two constructors together. With arities 0, 2 and 1 the second term uses X0 and X1 and the
  // third X2. Three constructors give three clauses, one for each pair, and a single constructor
  // gives none.
  unsigned next = 0;
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    TermAlgebraConstructor* c = ta->constructor(i);
    terms.push(constructorTerm(c->functor(), c->arity(), next, 1));
    next += c->arity();
  }
  for (unsigned i = 0; i < terms.size(); i++) {
    for (unsigned j = i + 1; j < terms.size(); j++) {
      addTheoryClauseFromLits({eq(false, terms[i], terms[j], ta->sort())},
                              InferenceRule::TERM_ALGEBRA_DISTINCTNESS_AXIOM, 0);
    }
  }
}

void TheoryAxioms::addInjectivityAxiom(TermAlgebra* ta)
{
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    TermAlgebraConstructor* c = ta->constructor(i);
    if (c->arity() == 0) {
      continue;
    }
    // The left term takes the even variables and the right one the odd: c(X0, X2) and c(X1, X3)
    // for two arguments, so argument j is the pair 2j and 2j + 1. One clause is added per
    // argument, saying that equal terms have equal arguments at that position.
    TermList left = constructorTerm(c->functor(), c->arity(), 0, 2);
    TermList right = constructorTerm(c->functor(), c->arity(), 1, 2);
    for (unsigned j = 0; j < c->arity(); j++) {
      addTheoryClauseFromLits({eq(false, left, right, ta->sort()), eq(true, var(2 * j), var(2 * j + 1), c->argSort(j))},
                              InferenceRule::TERM_ALGEBRA_INJECTIVITY_AXIOM, 0);
    }
  }
}

// A discriminator holds exactly for the terms of its own constructor, so the sign of the literal
// is l == m. For lists, the discriminator of nil is asserted of nil and denied of cons(X0, X1).
void TheoryAxioms::addDiscriminationAxiom(TermAlgebra* ta)
{
  for (unsigned l = 0; l < ta->constructorCount(); l++) {
    TermAlgebraConstructor* tested = ta->constructor(l);
    if (!tested->hasDiscriminator()) {
      continue;
    }
    for (unsigned m = 0; m < ta->constructorCount(); m++) {
      TermAlgebraConstructor* c = ta->constructor(m);
      TermList t = constructorTerm(c->functor(), c->arity(), 0, 1);
      addTheoryClauseFromLits({Literal::create1(tested->discriminator(), l == m, t)},
                              InferenceRule::TERM_ALGEBRA_DISCRIMINATION_AXIOM, 0);
    }
  }
}

void TheoryAxioms::addAcyclicityAxiom(TermAlgebra* ta)
{
  unsigned subterm = ta->getSubtermPredicate();
  if (ta->cyclicTermsAllowed() || ta->constructorCount() == 0) {
    return;
  }
  bool any = false;
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    // The call stands on the right of |= and so runs for every constructor; a short-circuiting ||
    // would skip the definitions of the later ones after the first success.
    any |= addSubtermDefinitions(subterm, ta->constructor(i));
  }
  // Denying that a term is its own subterm is useful only once some constructor has an argument of
  // the algebra's own sort; otherwise no axiom would make the predicate true of anything.
  if (any) {
    addTheoryClauseFromLits({Literal::create2(subterm, false, var(0), var(0))},
                            InferenceRule::TERM_ALGEBRA_ACYCLICITY_AXIOM, 0, subterm, false);
  }
}

// For cons(X0, X1) with a recursive second argument, n is 2 and k is 1: X1 is a subterm of the
// whole term, and so is every subterm of X1. The latter is variable 2, numbered n to keep it apart
// from the term's own variables 0 to n - 1.
bool TheoryAxioms::addSubtermDefinitions(unsigned subtermPredicate, TermAlgebraConstructor* c)
{
  unsigned n = c->arity();
  TermList t = constructorTerm(c->functor(), n, 0, 1);
  bool added = false;
  for (unsigned k = 0; k < n; k++) {
    if (c->argSort(k) != c->rangeSort()) {
      continue;
    }
    added = true;
    // the subterm predicate is the axioms' own: each says it brings it
    addTheoryClauseFromLits({Literal::create2(subtermPredicate, true, var(k), t)},
                            InferenceRule::TERM_ALGEBRA_DIRECT_SUBTERMS_AXIOM, 0, subtermPredicate, false);
    addTheoryClauseFromLits({Literal::create2(subtermPredicate, false, var(n), var(k)),
                             Literal::create2(subtermPredicate, true, var(n), t)},
                            InferenceRule::TERM_ALGEBRA_SUBTERMS_TRANSITIVE_AXIOM, 0, subtermPredicate, false);
  }
  return added;
}

// ---------------------------------------------------------------- choosing the axioms

void TheoryAxioms::addIntegerAxioms(Property* prop)
{
  auto used = [prop](Itp i) { return prop->interpretationUsed(i); };
  TermList zero(theory->representConstant(IntegerConstantType(0)));
  TermList one(theory->representConstant(IntegerConstantType(1)));
  // Quotient, remainder and absolute value are treated as one group because one method axiomatises
  // them together. Their axioms use products, so the multiplication axioms are added for them even
  // if the problem itself multiplies nothing.
  bool division = used(Theory::INT_QUOTIENT_E) || used(Theory::INT_REMAINDER_E) || used(Theory::INT_ABS);
  bool multiplication = used(Theory::INT_PRODUCT);
  bool divides = used(Theory::INT_DIVIDES);
  if (multiplication || division || divides) {
    addAdditionOrderingAndMultiplicationAxioms(Theory::INT_SUM, Theory::INT_UMINUS, zero, one, Theory::INT_LESS,
                                               Theory::INT_PRODUCT);
    if (division) {
      addIntegerDivisionWithModuloAxioms(Theory::INT_SUM, Theory::INT_UMINUS, Theory::INT_LESS, Theory::INT_PRODUCT,
                                         Theory::INT_QUOTIENT_E, Theory::INT_DIVIDES, Theory::INT_REMAINDER_E,
                                         Theory::INT_ABS, zero, one);
    } else if (divides) {
      const Lib::Stack<TermList>& numerals = env.signature->divisorNumerals();
      for (size_t i = numerals.size(); i > 0; i--) {
        addIntegerDividesAxioms(Theory::INT_DIVIDES, Theory::INT_PRODUCT, zero, numerals[i - 1]);
      }
    }
  } else {
    addAdditionAndOrderingAxioms(Theory::INT_SUM, Theory::INT_UMINUS, zero, one, Theory::INT_LESS);
  }
  addExtraIntegerOrderingAxiom(Theory::INT_SUM, one, Theory::INT_LESS);
}

bool TheoryAxioms::addFractionalAxioms(Property* prop, bool rational)
{
  auto itp = [rational](Itp ratOp) {
    // A real operation is found by its distance from unary minus, so the rational and the real
    // operations must be numbered in the same order. RAT_SUM, for example, is moved by REAL_UMINUS
    // - RAT_UMINUS. The less predicate is picked by name and must not go through this mapping.
    return rational ? ratOp : static_cast<Itp>(ratOp - Theory::RAT_UMINUS + Theory::REAL_UMINUS);
  };
  auto used = [prop, itp](Itp ratOp) { return prop->interpretationUsed(itp(ratOp)); };
  Itp less = rational ? Theory::RAT_LESS : Theory::REAL_LESS;
  bool any = prop->interpretationUsed(less);
  for (Itp op : {Theory::RAT_UMINUS, Theory::RAT_SUM, Theory::RAT_PRODUCT, Theory::RAT_QUOTIENT, Theory::RAT_FLOOR,
                 Theory::RAT_CEILING, Theory::RAT_TRUNCATE, Theory::RAT_ROUND}) {
    any |= used(op);
  }
  if (!any) {
    return false;
  }
  TermList zero;
  TermList one;
  if (rational) {
    zero = TermList(theory->representConstant(RationalConstantType(0, 1)));
    one = TermList(theory->representConstant(RationalConstantType(1, 1)));
  } else {
    zero = TermList(theory->representConstant(RealConstantType(0, 1)));
    one = TermList(theory->representConstant(RealConstantType(1, 1)));
  }
  Itp plus = itp(Theory::RAT_SUM);
  Itp minus = itp(Theory::RAT_UMINUS);
  bool round = used(Theory::RAT_ROUND);
  // $round multiplies only on $rat: on $real it asks for floor and ceiling alone
  bool multiplication = used(Theory::RAT_PRODUCT) || used(Theory::RAT_QUOTIENT) || (rational && round);
  if (multiplication) {
    addAdditionOrderingAndMultiplicationAxioms(plus, minus, zero, one, less, itp(Theory::RAT_PRODUCT));
    if (used(Theory::RAT_QUOTIENT)) {
      addQuotientAxioms(itp(Theory::RAT_QUOTIENT), itp(Theory::RAT_PRODUCT), zero, one, less);
    }
  } else {
    addAdditionAndOrderingAxioms(plus, minus, zero, one, less);
  }
  if (used(Theory::RAT_FLOOR) || round) {
    addFloorAxioms(itp(Theory::RAT_FLOOR), less, minus, plus, one);
  }
  if (used(Theory::RAT_CEILING) || round) {
    addCeilingAxioms(itp(Theory::RAT_CEILING), less, plus, one);
  }
  if (used(Theory::RAT_TRUNCATE)) {
    addTruncateAxioms(itp(Theory::RAT_TRUNCATE), less, minus, plus, zero, one);
  }
  return true;
}

bool TheoryAxioms::addArrayAxioms(Property* prop)
{
  const Lib::DHSet<Property::PolymorphicOperation>& ops = prop->polymorphicOperations();
  // The constants of a $distinct become disequalities only after the axioms
  // are added, so their sorts are not yet the property's.
  Lib::DHSet<unsigned> distinctSorts;
  for (unsigned g = 0; g < env.signature->distinctGroupCount(); g++) {
    for (unsigned c : env.signature->distinctGroupMembers(g)) {
      distinctSorts.insert(env.signature->getFunction(c)->fnType()->result());
    }
  }
  bool any = false;
  Lib::VirtualIterator<unsigned> it = env.sorts->getStructuredSorts(Sorts::StructuredSort::ARRAY);
  while (it.hasNext()) {
    unsigned arraySort = it.next();
    bool boolean = arrayInfo(arraySort)->getValueSort() == Sorts::SRT_BOOL;
    Itp select = boolean ? Theory::ARRAY_BOOL_SELECT : Theory::ARRAY_SELECT;
    // Array operations are polymorphic, so a use is looked up as the pair of the operation and its
    // type for this very sort; a store on another array sort does not count.
    bool selectUsed = ops.contains({select, theory->getArrayOperatorType(arraySort, select)});
    bool storeUsed = ops.contains({Theory::ARRAY_STORE, theory->getArrayOperatorType(arraySort, Theory::ARRAY_STORE)});
    // Without select an array sort still holds only the functions from its
    // index sort to its value sort, and two arrays are equal when their values
    // are: extensionality keeps distinct arrays from outnumbering them.
    if (!selectUsed && !storeUsed && !prop->sortUsed(arraySort) && !distinctSorts.contains(arraySort)) {
      continue;
    }
    any = true;
    unsigned skolem = theory->getArrayExtSkolemFunction(arraySort);
    if (boolean) {
      addBooleanArrayExtensionalityAxioms(arraySort, skolem);
    } else {
      addArrayExtensionalityAxioms(arraySort, skolem);
    }
    if (storeUsed) {
      if (boolean) {
        addBooleanArrayWriteAxioms(arraySort);
      } else {
        addArrayWriteAxioms(arraySort);
      }
    }
    // the difference Skolem of a $o index and the boolean write axioms are
    // terms of $o, which need its two values even where the problem had none
    if ((boolean && storeUsed) || arrayInfo(arraySort)->getIndexSort() == Sorts::SRT_BOOL) {
      _prb.noteFOOLIntroduced();
    }
  }
  return any;
}

void TheoryAxioms::apply()
{
  // read once: formula axioms mark the property stale, and what the axioms
  // use must not call for more axioms
  Property* prop = _prb.getProperty();
  bool modified = false;
  static const Itp integerTriggers[] = {Theory::INT_LESS,       Theory::INT_UMINUS,     Theory::INT_SUM,
                                        Theory::INT_DIVIDES,    Theory::INT_PRODUCT,    Theory::INT_QUOTIENT_E,
                                        Theory::INT_REMAINDER_E, Theory::INT_ABS,       Theory::INT_FLOOR,
                                        Theory::INT_CEILING,    Theory::INT_TRUNCATE,   Theory::INT_ROUND};
  bool integers = false;
  for (Itp i : integerTriggers) {
    integers |= prop->interpretationUsed(i);
  }
  if (integers) {
    addIntegerAxioms(prop);
    modified = true;
  }
  modified |= addFractionalAxioms(prop, true);
  modified |= addFractionalAxioms(prop, false);
  modified |= addArrayAxioms(prop);

  if (env.signature->hasTermAlgebras()) {
    addTermAlgebraAxioms(env.options->termAlgebraAcyclicity() == Options::TACyclicityCheck::AXIOM);
    modified = true;
  }

  if (modified) {
    _prb.noteEqualityIntroduced();
  }
}

void TheoryAxioms::addTermAlgebraAxioms(bool acyclicity)
{
  Lib::VirtualIterator<TermAlgebra*> tas = env.signature->termAlgebrasIterator();
  while (tas.hasNext()) {
    TermAlgebra* ta = tas.next();
    addExhaustivenessAxiom(ta);
    addDistinctnessAxiom(ta);
    addInjectivityAxiom(ta);
    addDiscriminationAxiom(ta);
    // without a recursive constructor, or with cyclic values, there is
    // nothing to say, and the subterm predicate would only be one more
    // symbol to declare
    if (acyclicity && ta->infiniteDomain() && !ta->cyclicTermsAllowed()) {
      addAcyclicityAxiom(ta);
    }
  }
}

bool TheoryAxioms::addOverflownNumeralAxioms(Property* prop, unsigned sort)
{
  struct Numeral {
    TermList term;
    NumeralValue value;
    bool overflown;
  };
  std::vector<Numeral> numerals;
  bool overflown = false;
  // Collects every constant of the sort whose value is known, whether it fits the number type or
  // not. Constants without a value, such as an uninterpreted c, are left out.
  for (unsigned f = 0; f < env.signature->functions(); f++) {
    Signature::Symbol* sym = env.signature->getFunction(f);
    if (sym->arity() != 0 || sym->fnType()->result() != sort) {
      continue;
    }
    Term* constant = Term::createConstant(f);
    std::optional<NumeralValue> value;
    if (sym->overflownConstant()) {
      // a text whose value is not expanded (a long exponent) gets no axiom
      value = NumeralValue::parse(sym->name());
      overflown |= value.has_value();
    } else if (sort == Sorts::SRT_INTEGER) {
      IntegerConstantType n;
      if (theory->tryInterpretConstant(constant, n)) {
        value = NumeralValue::of(RationalConstantType(n, 1));
      }
    } else if (sort == Sorts::SRT_RATIONAL) {
      RationalConstantType q;
      if (theory->tryInterpretConstant(constant, q)) {
        value = NumeralValue::of(q);
      }
    } else {
      RealConstantType r;
      if (theory->tryInterpretConstant(constant, r)) {
        value = NumeralValue::of(r);
      }
    }
    if (value) {
      numerals.push_back({TermList(constant), *value, sym->overflownConstant()});
    }
  }
  if (!overflown) {
    return false;
  }
  Itp first = sort == Sorts::SRT_INTEGER    ? Theory::INT_GREATER
              : sort == Sorts::SRT_RATIONAL ? Theory::RAT_GREATER
                                            : Theory::REAL_GREATER;
  // the comparisons are numbered greater, greatereq, less, lesseq
  bool ordered = false;
  for (unsigned i = 0; i < 4; i++) {
    ordered |= prop->interpretationUsed(static_cast<Itp>(first + i));
  }
  Itp less = static_cast<Itp>(first + 2);
  for (size_t i = 0; i < numerals.size(); i++) {
    for (size_t j = i + 1; j < numerals.size(); j++) {
      const Numeral& a = numerals[i];
      const Numeral& b = numerals[j];
      // For 5, 7 and one overflown numeral N, the pairs 5, N and 7, N get axioms and the pair 5, 7
      // gets none.
      if (!a.overflown && !b.overflown) {
        continue;
      }
      int c = NumeralValue::compare(a.value, b.value);
      // The comparison decides the sign of the equality: two spellings of one value are made
      // equal, and two different values are made unequal.
      addTheoryClauseFromLits({eq(c == 0, a.term, b.term, sort)}, InferenceRule::THEORY_AXIOM_OVERFLOWN_NUMERALS, 0);
      if (c != 0 && ordered) {
        TermList low = c < 0 ? a.term : b.term;
        TermList high = c < 0 ? b.term : a.term;
        // Both facts are stated outright, low < high and ~(high < low), so that neither has to be
        // derived from the order axioms, which are added elsewhere.
        addTheoryClauseFromLits({pred2(less, true, low, high)}, InferenceRule::THEORY_AXIOM_OVERFLOWN_NUMERALS, 0);
        addTheoryClauseFromLits({pred2(less, false, high, low)}, InferenceRule::THEORY_AXIOM_OVERFLOWN_NUMERALS, 0);
      }
    }
  }
  return true;
}

void TheoryAxioms::applyOverflownNumerals()
{
  Property* prop = _prb.getProperty();
  bool any = false;
  for (unsigned sort : {Sorts::SRT_INTEGER, Sorts::SRT_RATIONAL, Sorts::SRT_REAL}) {
    any |= addOverflownNumeralAxioms(prop, sort);
  }
  if (any) {
    _prb.noteEqualityIntroduced();
  }
}

void TheoryAxioms::applyFOOL()
{
  TermList t(Term::foolTrue());
  TermList f(Term::foolFalse());
  // Keeps the two truth values apart. The second axiom says that there is no third, so that
  // together they give $o exactly two values.
  addTheoryClauseFromLits({eq(false, t, f, Sorts::SRT_BOOL)}, InferenceRule::FOOL_AXIOM_TRUE_NEQ_FALSE, 0);
  // With FOOL paramodulation on, the second axiom is left out and only the disequality goes in.
  if (!env.options->foolParamodulation()) {
    addTheoryClauseFromLits({eq(true, var(0), t, Sorts::SRT_BOOL), eq(true, var(0), f, Sorts::SRT_BOOL)},
                            InferenceRule::FOOL_AXIOM_ALL_TRUE_OR_FALSE, 0);
  }
  // both axioms are equalities at $o, where the input may have had none
  _prb.noteEqualityIntroduced();
}

} // namespace Shell
