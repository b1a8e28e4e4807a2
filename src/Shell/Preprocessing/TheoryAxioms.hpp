/*
 * TheoryAxioms: adds to a problem the axioms of the built-in theories it
 * uses: ordered group and ring axioms for $int, $rat and $real, integer
 * division and divisibility, quotient, floor, ceiling and truncation,
 * extensionality and read-over-write for arrays, the axioms of every term
 * algebra, and (in calls of their own) the two axioms of the boolean sort
 * and the values of the numerals too large for the number types.
 *
 * Each axiom is a clause or a formula unit with a theory-axiom inference of
 * a fixed rule number, offered with a level: level-1 axioms are dropped
 * unless theory_axioms is on. Offered units are prepended to the problem's
 * list, so the list ends up holding them in reverse order of offering.
 */
#ifndef SHELL_THEORYAXIOMS_HPP
#define SHELL_THEORYAXIOMS_HPP

#include <initializer_list>

#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"

namespace Kernel {
class Literal;
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class Property;
class TermAlgebra;
class TermAlgebraConstructor;

class TheoryAxioms {
public:
  typedef Kernel::Theory::Interpretation Interpretation;

  explicit TheoryAxioms(Kernel::Problem& prb) : _prb(prb) {}

  // ---- the two entry points of the pipeline
  void apply();
  void applyFOOL();
  // Such a numeral is a constant named by its text: these axioms say which
  // numerals of its sort it differs from, equals and lies below.
  void applyOverflownNumerals();

  // The axioms of every term algebra (exhaustiveness, distinctness,
  // injectivity, the testers used), and of acyclicity when asked: apply's
  // share, and all the output mode can say in TPTP of the datatypes.
  void addTermAlgebraAxioms(bool acyclicity);

  // ---- offering units
  void addAndOutputTheoryUnit(Kernel::Unit* unit, unsigned level);
  void addTheoryClauseFromLits(std::initializer_list<Kernel::Literal*> lits, Kernel::InferenceRule rule,
                               unsigned level);
  // An axiom that brings a symbol no input holds (a Skolem function, or a
  // predicate when function is false): the symbol is recorded, so that the
  // proof says the axiom only keeps satisfiability.
  void addTheoryClauseFromLits(std::initializer_list<Kernel::Literal*> lits, Kernel::InferenceRule rule,
                               unsigned level, unsigned skolem, bool function = true);

  // ---- arithmetic families
  void addAdditionAndOrderingAxioms(Interpretation plus, Interpretation unaryMinus, Kernel::TermList zero,
                                    Kernel::TermList one, Interpretation less);
  void addAdditionOrderingAndMultiplicationAxioms(Interpretation plus, Interpretation unaryMinus,
                                                  Kernel::TermList zero, Kernel::TermList one, Interpretation less,
                                                  Interpretation multiply);
  void addExtraIntegerOrderingAxiom(Interpretation plus, Kernel::TermList one, Interpretation less);
  void addIntegerDivisionWithModuloAxioms(Interpretation plus, Interpretation unaryMinus, Interpretation less,
                                          Interpretation multiply, Interpretation quotientE,
                                          Interpretation divides, Interpretation remainderE, Interpretation abs,
                                          Kernel::TermList zero, Kernel::TermList one);
  void addIntegerAbsAxioms(Interpretation abs, Interpretation less, Interpretation unaryMinus,
                           Kernel::TermList zero);
  void addIntegerDividesAxioms(Interpretation divides, Interpretation multiply, Kernel::TermList zero,
                               Kernel::TermList n);
  void addQuotientAxioms(Interpretation quotient, Interpretation multiply, Kernel::TermList zero,
                         Kernel::TermList one, Interpretation less);
  void addFloorAxioms(Interpretation floor, Interpretation less, Interpretation unaryMinus, Interpretation plus,
                      Kernel::TermList one);
  void addCeilingAxioms(Interpretation ceiling, Interpretation less, Interpretation plus, Kernel::TermList one);
  void addTruncateAxioms(Interpretation truncate, Interpretation less, Interpretation unaryMinus,
                         Interpretation plus, Kernel::TermList zero, Kernel::TermList one);

  // ---- single axioms the families share
  void addCommutativity(Interpretation op);
  void addAssociativity(Interpretation op);
  void addRightIdentity(Interpretation op, Kernel::TermList e);
  void addCommutativeGroupAxioms(Interpretation op, Interpretation inverse, Kernel::TermList e);
  void addNonReflexivity(Interpretation less);
  void addTransitivity(Interpretation less);
  void addOrderingTotality(Interpretation less);
  void addMonotonicity(Interpretation less, Interpretation plus);

  // ---- arrays
  void addArrayExtensionalityAxioms(unsigned arraySort, unsigned skolem);
  void addBooleanArrayExtensionalityAxioms(unsigned arraySort, unsigned skolem);
  void addArrayWriteAxioms(unsigned arraySort);
  void addBooleanArrayWriteAxioms(unsigned arraySort);

  // ---- term algebras
  void addExhaustivenessAxiom(TermAlgebra* ta);
  void addDistinctnessAxiom(TermAlgebra* ta);
  void addInjectivityAxiom(TermAlgebra* ta);
  void addDiscriminationAxiom(TermAlgebra* ta);
  void addAcyclicityAxiom(TermAlgebra* ta);
  bool addSubtermDefinitions(unsigned subtermPredicate, TermAlgebraConstructor* c);

private:
  void addIntegerAxioms(Property* prop);
  // Runs the block of $rat (rational) or $real; whether it ran.
  bool addFractionalAxioms(Property* prop, bool rational);
  bool addArrayAxioms(Property* prop);
  // Those of one numeric sort; whether there were any.
  bool addOverflownNumeralAxioms(Property* prop, unsigned sort);

  Kernel::Problem& _prb;
};

} // namespace Shell

#endif
