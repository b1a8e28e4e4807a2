// Which theory axioms a problem gets, in which order, with which literals;
// the level test of theory_axioms some; the boolean and datatype axioms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Kernel/TermAlgebra.hpp"
#include "Shell/Preprocessing/TheoryAxioms.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::TermAlgebra;
using Shell::TermAlgebraConstructor;
using Shell::TheoryAxioms;

namespace {

// Rule numbers in the order the axioms were offered, which is the reverse of their order in the
// problem's unit list.
typedef std::vector<unsigned> Rules;
typedef std::vector<std::string> Texts;

// rules of the families as they are offered
const Rules addition = {103, 104, 105, 107, 108, 110, 111, 112, 113, 115, 116};
// The eleven addition rules come first, then 103, 104 and 105 a second time, now for $product,
// then its own three: 17 in all. A test below uses that 17 as an offset into the units.
const Rules multiplication = {103, 104, 105, 107, 108, 110, 111, 112, 113, 115, 116, 103, 104, 105, 117, 118, 119};
const Rules division = {125, 126, 120, 121, 122};

// Takes the left list by value and appends to the copy, so the shared family constants stay
// unchanged. The order of the operands is the expected order of the axioms.
Rules operator+(Rules a, const Rules& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class TheoryAxiomsTest : public TestSupport::ParsedUnits {
protected:
  // The units in front of the problem's own, in the order they were offered.
  static std::vector<Unit*> added(Problem& prb, unsigned before)
  {
    std::vector<Unit*> res;
    unsigned n = static_cast<unsigned>(UnitList::length(prb.units())) - before;
    UnitList* c = prb.units();
    for (unsigned i = 0; i < n; i++, c = c->tail()) {
      res.insert(res.begin(), c->head());
    }
    return res;
  }
  // The units are read by the callers after the local Problem is gone, so they must outlive it.
  static std::vector<Unit*> applied(const std::string& problem)
  {
    Problem prb(parse(problem));
    unsigned before = static_cast<unsigned>(UnitList::length(prb.units()));
    TheoryAxioms(prb).apply();
    return added(prb, before);
  }
  static Rules rules(const std::vector<Unit*>& units)
  {
    Rules res;
    for (Unit* u : units) {
      res.push_back(static_cast<unsigned>(u->inference().rule()));
    }
    return res;
  }
  // Clauses are shown by their literals and formulas by the bare formula, so the expected texts do
  // not depend on unit numbers or on the inference.
  static std::string text(Unit* u)
  {
    if (u->isClause()) {
      return std::string(u->asClause()->literalsOnlyToString().c_str());
    }
    return std::string(u->asFormulaUnit()->formula()->toString().c_str());
  }
  static Texts texts(const std::vector<Unit*>& units)
  {
    Texts res;
    for (Unit* u : units) {
      res.push_back(text(u));
    }
    return res;
  }

  static unsigned sort(const char* name) { return Lib::env.sorts->addSort(name, false); }
  // destructors name_0, name_1, ...; a predicate for a $o argument
  static TermAlgebraConstructor* cons(const char* name, unsigned s, std::initializer_list<unsigned> args)
  {
    std::vector<unsigned> sorts(args);
    unsigned arity = static_cast<unsigned>(sorts.size());
    unsigned f = fun(name, arity);
    // The constructor takes the argument sorts in order and yields s. For cons with {$int, list}
    // this gives cons of two arguments, and the loop below adds cons_0 from list to $int and
    // cons_1 from list to list.
    sig()->getFunction(f)->setType(OperatorType::getFunctionType(arity, sorts.data(), s));
    Lib::Array<unsigned> destructors(arity);
    for (unsigned i = 0; i < arity; i++) {
      vstring d = vstring(name) + "_" + Lib::Int::toString(i);
      // A value of sort $o is given by a predicate, so the number stored here indexes the
      // predicates and not the functions. Whoever reads destructors[i] has to look at the
      // argument's sort to know which of the two it is.
      if (sorts[i] == Sorts::SRT_BOOL) {
        destructors[i] = pred(d.c_str(), 1);
        sig()->getPredicate(destructors[i])->setType(OperatorType::getPredicateType({s}));
      } else {
        destructors[i] = fun(d.c_str(), 1);
        sig()->getFunction(destructors[i])->setType(OperatorType::getFunctionType({s}, sorts[i]));
      }
    }
    return new TermAlgebraConstructor(f, destructors);
  }
  static TermAlgebra* algebra(unsigned s, std::vector<TermAlgebraConstructor*> cs, bool cyclic = false)
  {
    return new TermAlgebra(s, static_cast<unsigned>(cs.size()), cs.data(), cyclic);
  }
  // nil and cons(head: $int, tail: list)
  static TermAlgebra* list(bool cyclic = false)
  {
    unsigned l = sort("list");
    return algebra(l, {cons("nil", l, {}), cons("cons", l, {Sorts::SRT_INTEGER, l})}, cyclic);
  }
  // Runs the datatype builders in apply's order on one algebra.
  static std::vector<Unit*> datatypeAxioms(TermAlgebra* ta, bool acyclicity)
  {
    // The problem starts without units, so added(prb, 0) returns just what the builders put in.
    Problem prb(static_cast<UnitList*>(nullptr));
    TheoryAxioms axioms(prb);
    axioms.addExhaustivenessAxiom(ta);
    axioms.addDistinctnessAxiom(ta);
    axioms.addInjectivityAxiom(ta);
    // Gives units only for constructors that were given a tester, so algebras straight from list()
    // show none of this rule.
    axioms.addDiscriminationAxiom(ta);
    if (acyclicity) {
      axioms.addAcyclicityAxiom(ta);
    }
    return added(prb, 0);
  }

  // The uninterpreted symbols made since there were `functions` and
  // `predicates` that u holds, and the symbols recorded as brought by u:
  // both sorted by name.
  static std::pair<Texts, Texts> madeAndRecorded(Unit* u, unsigned functions, unsigned predicates)
  {
    std::string t = text(u);
    // Names are matched as whole words: sK1 must not be found inside sK10, nor cons inside cons_0.
    // Quotes and $ are no word characters, so a quoted predicate name is still found between its
    // quotes.
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto holds = [&](const std::string& name) {
      // A hit inside a longer word does not end the search: it goes on one character further, as
      // the name may still stand alone later in the text.
      for (size_t at = t.find(name); at != std::string::npos; at = t.find(name, at + 1)) {
        size_t end = at + name.size();
        if ((at == 0 || !word(t[at - 1])) && (end == t.size() || !word(t[end]))) {
          return true;
        }
      }
      return false;
    };
    Texts made, recorded;
    // Symbols are numbered in the order they are made, so those from the old count upwards are the
    // new ones. Interpreted symbols are left out, since an axiom may be the first to use one
    // without bringing it as a fresh name.
    for (unsigned f = functions; f < sig()->functions(); f++) {
      if (!sig()->getFunction(f)->interpreted() && holds(sig()->functionName(f).c_str())) {
        made.push_back(sig()->functionName(f).c_str());
      }
    }
    for (unsigned p = predicates; p < sig()->predicates(); p++) {
      if (!sig()->getPredicate(p)->interpreted() && holds(sig()->getPredicate(p)->name().c_str())) {
        made.push_back(sig()->getPredicate(p)->name().c_str());
      }
    }
    Lib::Stack<std::pair<bool, unsigned>>* symbols;
    // symbols is read only when the lookup succeeds; a unit with no record gives an empty list,
    // which must then match an empty list of made symbols.
    if (InferenceStore::instance()->findIntroducedSymbols(u->number(), symbols)) {
      for (size_t i = 0; i < symbols->size(); i++) {
        // The flag tells whether the number indexes the functions or the predicates; the same
        // number can stand for a symbol in each.
        auto [function, number] = (*symbols)[i];
        recorded.push_back(function ? sig()->functionName(number).c_str() : sig()->getPredicate(number)->name().c_str());
      }
    }
    // One list is in signature order and the other in the order of recording, so both are sorted
    // before they are compared.
    std::sort(made.begin(), made.end());
    std::sort(recorded.begin(), recorded.end());
    return {made, recorded};
  }
};

} // namespace

TEST_F(TheoryAxiomsTest, FamiliesChosenByTheOperationsUsed)
{
  // A single operation brings a whole family: $less alone asks for all the addition rules. The
  // families of different sorts follow one another, so the row with $int and $rat expects 11 + 1 +
  // 11 = 23 rules, with the gap rule 129 after the $int family only. The same function may ask for
  // different families by sort: $round brings the multiplication family for $rat but only addition
  // for $real.
  struct Case {
    const char* problem;
    Rules expected;
  } cases[] = {
      {"tff(a, axiom, ![X: $int]: $sum(X, 1) != X).", addition + Rules{129}},
      {"tff(a, axiom, ![X: $int]: $less(X, 1)).", addition + Rules{129}},
      {"tff(a, axiom, ![X: $int]: $product(X, 2) != 3).", multiplication + Rules{129}},
      {"tff(a, axiom, ![X: $int]: $abs(X) != 3).", multiplication + division + Rules{129}},
      {"tff(a, axiom, ![X: $int]: $remainder_e(X, 2) != 3).", multiplication + division + Rules{129}},
      // with division the divides axioms are left out
      {"tff(a, axiom, ![X: $int]: ($quotient_e(X, 2) != 3 | $divides(2, X))).",
       multiplication + division + Rules{129}},
      {"tff(a, axiom, ![X: $int]: $floor(X) != 3).", addition + Rules{129}},
      {"tff(a, axiom, ![X: $rat]: $sum(X, 1/2) != X).", addition},
      {"tff(a, axiom, ![X: $rat]: $round(X) != X).", multiplication + Rules{130, 131, 132, 133}},
      {"tff(a, axiom, ![X: $real]: $round(X) != X).", addition + Rules{130, 131, 132, 133}},
      {"tff(a, axiom, ![X: $rat]: $quotient(X, 2/1) != X).", multiplication + Rules{127, 128}},
      {"tff(a, axiom, ![X: $real]: $quotient(X, 2.0) != X).", multiplication + Rules{127, 128}},
      {"tff(a, axiom, ![X: $real]: $truncate(X) != X).", addition + Rules{134, 135, 136, 137}},
      {"tff(a, axiom, ![X: $rat]: $ceiling(X) != X).", addition + Rules{132, 133}},
      {"tff(a, axiom, ![X: $int, Y: $rat]: ($less(X, 0) | $less(Y, 0/1))).", addition + Rules{129} + addition},
      {"tff(a, axiom, ![X: $int]: $greater($difference(X, 1), X)).", {}},
      {"tff(a, axiom, ![X: $int]: $quotient_t(X, 2) != $to_int(1.5)).", {}},
  };
  // Whole lists are compared, so a rule that is missing, doubled or out of place fails the row.
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, rules(applied(c.problem))) << c.problem;
  }
}

TEST_F(TheoryAxiomsTest, SumAloneGivesTwelveUnitsWithTheGapAxiomFirstInTheList)
{
  Problem prb(parse("tff(a, axiom, ![X: $int]: $sum(X, 1) != X)."));
  TheoryAxioms(prb).apply();
  // The problem's one unit and twelve axioms: the eleven of the addition family and the gap axiom.
  EXPECT_EQ(13, UnitList::length(prb.units()));
  // The gap axiom is offered last and so ends up at the head, while texts(added(...)) below shows
  // it at the end.
  EXPECT_EQ(InferenceRule::THEORY_AXIOM_INTEGER_SUCCESSOR_GAP, prb.units()->head()->inference().rule());
  EXPECT_EQ((Texts{"$sum(X1,X0) = $sum(X0,X1)", "$sum(X0,$sum(X1,X2)) = $sum($sum(X0,X1),X2)", "$sum(X0,0) = X0",
                   "$sum($uminus(X1),$uminus(X0)) = $uminus($sum(X0,X1))", "0 = $sum(X0,$uminus(X0))",
                   "~$less(X0,X0)", "~$less(X0,X1) | ~$less(X1,X2) | $less(X0,X2)",
                   "$less(X0,X1) | $less(X1,X0) | X0 = X1", "~$less(X0,X1) | $less($sum(X0,X2),$sum(X1,X2))",
                   "$less(X0,X1) | $less(X1,$sum(X0,1))", "$uminus($uminus(X0)) = X0",
                   "~$less(X0,X1) | ~$less(X1,$sum(X0,1))"}),
            texts(added(prb, 1)));
  EXPECT_TRUE(prb.hasEquality());
  // Adding axioms must drop the property computed for the old units, or later steps would read
  // stale counts.
  EXPECT_FALSE(prb.isPropertyUpToDate());
}

TEST_F(TheoryAxiomsTest, SomeKeepsOnlyTheOrderAxioms)
{
  // the level is read once per process, at the first offer
  TestSupport::inFreshProcess([this] {
    setOption("theory_axioms", "some", "on");
    // Of the twelve axioms this problem gets at the full level, irreflexivity, transitivity and
    // totality of $less are left.
    EXPECT_EQ((Rules{110, 111, 112}), rules(applied("tff(a, axiom, ![X: $int]: $sum(X, 1) != X).")));
    // the datatype axioms are all level 0
    EXPECT_EQ((Rules{149, 148, 150, 150}), rules(datatypeAxioms(list(), false)));
    // and the value stays what it was at the first offer
    setOption("theory_axioms", "on", "on");
    // The option says on again, yet a $real problem still gets three rules and not eleven. This is
    // why the test needs a process of its own: the level read here would otherwise decide the
    // axioms of the tests after it.
    EXPECT_EQ((Rules{110, 111, 112}), rules(applied("tff(a, axiom, ![X: $real]: $sum(X, 1.0) != X).")));
  });
}

TEST_F(TheoryAxiomsTest, UnusedOperationsLeaveThePropertyValid)
{
  Problem prb(parse("tff(a, axiom, ![X: $int]: $greater($difference(X, 1), X))."));
  // Computes the property beforehand, so that the check after apply tells whether apply dropped it
  // without having added a unit.
  prb.getProperty();
  TheoryAxioms(prb).apply();
  EXPECT_EQ(1, UnitList::length(prb.units()));
  EXPECT_TRUE(prb.isPropertyUpToDate());
}

TEST_F(TheoryAxiomsTest, DivisorNumeralsNewestFirstEachWithItsOwnWitness)
{
  // The numerals are registered as 2 and then 3, and the expected axioms speak of 3 first. The
  // first witness function, sK0, therefore belongs to 3 and sK1 to 2.
  sig()->addDivisorNumeral(TermList(theory->representConstant(IntegerConstantType(2))));
  sig()->addDivisorNumeral(TermList(theory->representConstant(IntegerConstantType(3))));
  std::vector<Unit*> units = applied("tff(a, axiom, ![X: $int]: $divides(2, X)).");
  EXPECT_EQ((multiplication + Rules{123, 124, 123, 124, 129}), rules(units));
  Texts all = texts(units);
  // Skips the 17 units of the multiplication family and takes the two pairs for the numerals 3 and
  // 2; the gap axiom at position 21 stays out.
  Texts divides(all.begin() + 17, all.begin() + 21);
  EXPECT_EQ((Texts{"$divides(3,X1) | $product(X2,3) != X1", "~$divides(3,X1) | $product(sK0(3,X1),3) = X1",
                   "$divides(2,X1) | $product(X2,2) != X1", "~$divides(2,X1) | $product(sK1(2,X1),2) = X1"}),
            divides);
}

TEST_F(TheoryAxiomsTest, ArrayAxiomsByTheOperationsUsed)
{
  // the extensionality Skolem functions are kept per process
  TestSupport::inFreshProcess([] {
    // Select alone brings only extensionality, while store adds the axioms on reading a stored
    // cell: two for a plain array, three for a boolean one, where storing $true and storing $false
    // have an axiom each.
    struct Case {
      const char* problem;
      Rules expected;
    } cases[] = {
        {"tff(a, type, a1: $array($int, $int)).\ntff(b, axiom, $select(a1, 1) = 2).", {138}},
        {"tff(a, type, a2: $array($int, $int)).\ntff(b, axiom, $select($store(a2, 1, 3), 1) = 2).",
         {138, 142, 143}},
        {"tff(a, type, a3: $array($int, $o)).\ntff(b, axiom, $select($store(a3, 1, $true), 2)).",
         {139, 140, 140, 141}},
        // without select or store the sort's arrays still differ only where their values do
        {"tff(a, type, a4: $array($rat, $int)).\ntff(b, axiom, a4 = a4).", {138}},
    };
    std::vector<Texts> shown;
    for (const Case& c : cases) {
      std::vector<Unit*> units = applied(c.problem);
      EXPECT_EQ(c.expected, rules(units)) << c.problem;
      shown.push_back(texts(units));
    }
    Texts& plain = shown[1];
    // Stops here on a wrong count, as the lines below index into the list.
    ASSERT_EQ(3u, plain.size());
    EXPECT_EQ("$select($store(X3,X0,X2),X0) = X2", plain[1]);
    EXPECT_EQ("X0 = X1 | $select(X3,X1) = $select($store(X3,X0,X2),X1)", plain[2]);
    Texts& boolean = shown[2];
    ASSERT_EQ(4u, boolean.size());
    // The two $array($int,$int) rows before this one share a single Skolem function, so the
    // function for $array($int,$o) is the second and carries the number 1. Adding or moving rows
    // can change that number.
    EXPECT_EQ("! [X0 : $array($int,$o),X1 : $array($int,$o)] : (X0 != X1 => ($select(X0,sK1_arrayDiff(X0,X1)) <~> "
              "$select(X1,sK1_arrayDiff(X0,X1))))",
              boolean[0]);
    EXPECT_EQ("~$select($store(X0,X1,$false),X1)", boolean[1]);
    EXPECT_EQ("$select($store(X0,X1,$true),X1)", boolean[2]);
    EXPECT_EQ("X1 != X3 => ($select($store(X0,X1,X2),X3) <=> $select(X0,X3))", boolean[3]);
  });
}

TEST_F(TheoryAxiomsTest, BooleanAxioms)
{
  // the shared $true and $false are kept per process
  TestSupport::inFreshProcess([this] {
    // With the option off both axioms are expected, that $true and $false differ and that there is
    // no third boolean; with it on only the first remains.
    for (const char* paramodulation : {"off", "on"}) {
      setOption("fool_paramodulation", paramodulation, "off");
      Problem prb(static_cast<UnitList*>(nullptr));
      TheoryAxioms(prb).applyFOOL();
      std::vector<Unit*> units = added(prb, 0);
      if (std::string(paramodulation) == "off") {
        EXPECT_EQ((Rules{151, 152}), rules(units));
        EXPECT_EQ((Texts{"($true != $false)", "($true = X0) | ($false = X0)"}), texts(units));
      } else {
        EXPECT_EQ((Rules{151}), rules(units));
      }
    }
  });
}

TEST_F(TheoryAxiomsTest, ListAlgebraUnitsInOrder)
{
  // Exhaustiveness, distinctness, then injectivity with one clause for each argument: cons has two
  // arguments and gives two clauses, nil has none and gives none.
  Texts plain = {"nil = X0 | cons(cons_0(X0),cons_1(X0)) = X0", "nil != cons(X0,X1)",
                 "cons(X0,X2) != cons(X1,X3) | X0 = X1", "cons(X0,X2) != cons(X1,X3) | X2 = X3"};
  Texts acyclic = plain;
  // The tail is a subterm of its cons, a subterm stays one under a further cons, and no term is
  // its own subterm. Together they refute X = cons(a, cons(b, X)): X is below the inner cons,
  // hence below the outer one, which is X. The head is an $int and gets no such clause.
  for (const char* t : {"'$subtermlist'(X1,cons(X0,X1))", "~'$subtermlist'(X2,X1) | '$subtermlist'(X2,cons(X0,X1))",
                        "~'$subtermlist'(X0,X0)"}) {
    acyclic.push_back(t);
  }
  EXPECT_EQ(plain, texts(datatypeAxioms(list(), false)));
  EXPECT_EQ((Rules{149, 148, 150, 150}), rules(datatypeAxioms(list(), false)));
  EXPECT_EQ(acyclic, texts(datatypeAxioms(list(), true)));
  EXPECT_EQ((Rules{149, 148, 150, 150, 145, 146, 144}), rules(datatypeAxioms(list(), true)));
}

TEST_F(TheoryAxiomsTest, AcyclicityOnlyForRecursiveAlgebrasWithoutCycles)
{
  // The list has no $o argument, so building it makes no predicate and the count below rises by
  // the subterm predicate alone.
  unsigned before = sig()->predicates();
  EXPECT_EQ((Rules{149, 148, 150, 150}), rules(datatypeAxioms(list(true), true)));
  // the predicate is made all the same
  EXPECT_EQ(before + 1, sig()->predicates());
  unsigned pair = sort("pair");
  TermAlgebra* flat = algebra(pair, {cons("mk", pair, {Sorts::SRT_INTEGER, Sorts::SRT_INTEGER})});
  // One constructor leaves nothing to tell apart, so rule 148 is absent; the two arguments of mk
  // give 150 twice. No argument is of the sort pair, so acyclicity adds nothing.
  EXPECT_EQ((Rules{149, 150, 150}), rules(datatypeAxioms(flat, true)));
}

TEST_F(TheoryAxiomsTest, DistinctnessNumbersVariablesAcrossConstructors)
{
  unsigned s = sort("s");
  TermAlgebra* ta =
      algebra(s, {cons("nil", s, {}), cons("cons", s, {Sorts::SRT_INTEGER, s}), cons("mk", s, {s, s})});
  std::vector<Unit*> units = datatypeAxioms(ta, false);
  Texts distinct;
  for (Unit* u : units) {
    if (u->inference().rule() == InferenceRule::TERM_ALGEBRA_DISTINCTNESS_AXIOM) {
      distinct.push_back(text(u));
    }
  }
  // Three constructors make three pairs. Variables are numbered once across all constructors and
  // not anew for each pair: mk keeps X2 and X3 even beside nil, where X0 and X1 are not used.
  EXPECT_EQ((Texts{"nil != cons(X0,X1)", "nil != mk(X2,X3)", "cons(X0,X1) != mk(X2,X3)"}), distinct);
}

TEST_F(TheoryAxiomsTest, TestersGiveDiscriminationUnits)
{
  TermAlgebra* ta = list();
  // The testers have to be set before the builders run, because the discrimination axioms are made
  // from the testers found on the constructors.
  for (unsigned i = 0; i < 2; i++) {
    TermAlgebraConstructor* c = ta->constructor(i);
    unsigned p = pred(c->discriminatorName().c_str(), 1);
    sig()->getPredicate(p)->setType(OperatorType::getPredicateType({ta->sort()}));
    c->setDiscriminator(p);
  }
  Texts discrimination;
  for (Unit* u : datatypeAxioms(ta, false)) {
    if (u->inference().rule() == InferenceRule::TERM_ALGEBRA_DISCRIMINATION_AXIOM) {
      discrimination.push_back(text(u));
    }
  }
  // Each tester is stated for each constructor, positive on its own and negative on the other: two
  // testers and two constructors give four units.
  EXPECT_EQ((Texts{"'$isnil'(nil)", "~'$isnil'(cons(X0,X1))", "~'$iscons'(nil)", "'$iscons'(cons(X0,X1))"}), discrimination);
}

TEST_F(TheoryAxiomsTest, BooleanArgumentMakesExhaustivenessAFormula)
{
  unsigned s = sort("s");
  TermAlgebra* ta = algebra(s, {cons("none", s, {}), cons("flag", s, {Sorts::SRT_BOOL})});
  Problem prb(static_cast<UnitList*>(nullptr));
  TheoryAxioms(prb).addExhaustivenessAxiom(ta);
  std::vector<Unit*> units = added(prb, 0);
  ASSERT_EQ(1u, units.size());
  ASSERT_FALSE(units[0]->isClause());
  // The destructor of a $o argument is a predicate, and here its atom stands as the argument of
  // flag. That is why the axiom is a formula with its own quantifier, where the list algebra gave
  // a clause.
  EXPECT_EQ("! [X0 : s] : (none = X0 | X0 = flag(flag_0(X0)))", text(units[0]));
  // The builder itself has to report the boolean term and the formula, since the problem had no
  // units that could have shown either.
  EXPECT_TRUE(prb.hasFOOL());
  EXPECT_TRUE(prb.hasFormulas());
}

TEST_F(TheoryAxiomsTest, AlgebraWithoutConstructorsIsRefused)
{
  Problem prb(static_cast<UnitList*>(nullptr));
  TermAlgebra* empty = algebra(sort("void"), {});
  EXPECT_THROW(TheoryAxioms(prb).addExhaustivenessAxiom(empty), Lib::InvalidOperationException);
  // The refusal comes before anything is added, so the problem is left without units.
  EXPECT_EQ(0, UnitList::length(prb.units()));
}

TEST_F(TheoryAxiomsTest, AxiomsRecordTheSymbolsTheyBring)
{
  // the extensionality Skolem functions are kept per process
  TestSupport::inFreshProcess([] {
    sig()->addDivisorNumeral(TermList(theory->representConstant(IntegerConstantType(2))));
    // The witness of $divides and the Skolem function of extensionality each stand in one axiom.
    // The subterm predicate of the list stands in all three acyclicity axioms, and each of them
    // has to record it although it is made once.
    struct Case {
      const char* problem; // empty: the list datatype's axioms with acyclicity
      unsigned bringing;   // axioms that bring a symbol
    } cases[] = {
        {"tff(a, axiom, ![X: $int]: $divides(2, X)).", 1},
        {"tff(a, type, a: $array($int, $int)).\ntff(b, axiom, $select(a, 1) = 2).", 1},
        {"tff(a, type, b: $array($int, $o)).\ntff(b, axiom, $select(b, 1)).", 1},
        {"", 3},
    };
    for (const Case& c : cases) {
      std::string problem = c.problem;
      // The algebra is built before the counts are taken, so nil, cons and the destructors do not
      // pass as symbols made by the axioms. The symbols of a parsed problem do come after the
      // counts, but they matter only if an axiom's text holds them.
      TermAlgebra* ta = problem.empty() ? list() : nullptr;
      unsigned functions = sig()->functions();
      unsigned predicates = sig()->predicates();
      std::vector<Unit*> units = ta ? datatypeAxioms(ta, true) : applied(problem);
      unsigned bringing = 0;
      for (Unit* u : units) {
        auto [made, recorded] = madeAndRecorded(u, functions, predicates);
        // Checked for each unit, also for those that bring nothing, where both lists have to be
        // empty.
        EXPECT_EQ(made, recorded) << text(u);
        bringing += !made.empty();
      }
      EXPECT_EQ(c.bringing, bringing) << problem;
    }
  });
}

namespace {

// The axioms of the numerals past the 32 bits in one problem, as texts.
struct OverflownCase {
  const char* problem;
  Texts axioms;
};

// Adds no members: it joins the helpers of TheoryAxiomsTest with a parameter, so one test body
// serves all the cases.
class OverflownNumeralAxioms : public TheoryAxiomsTest, public testing::WithParamInterface<OverflownCase> {};

TEST_P(OverflownNumeralAxioms, ValuesAgainstTheNumeralsOfTheSort)
{
  // each problem reads into a signature of its own
  TestSupport::inFreshProcess([] {
    Problem prb(parse(GetParam().problem));
    unsigned before = static_cast<unsigned>(UnitList::length(prb.units()));
    // Only the numeral axioms are made here, which is why rule 155 is the one rule expected below.
    TheoryAxioms(prb).applyOverflownNumerals();
    std::vector<Unit*> units = added(prb, before);
    for (Unit* u : units) {
      EXPECT_EQ(155u, static_cast<unsigned>(u->inference().rule())) << text(u);
    }
    Texts got = texts(units);
    Texts want = GetParam().axioms;
    // Both sides are sorted, so the cases fix which axioms are made but not their order.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, got);
  });
}

// A pair gets an axiom when at least one of its numerals is past the 32 bits. In the first case
// 2147483648 and 2147483649 are, while 7 and -2147483648 fit: that is one pair of the two and 2 *
// 2 mixed ones, five in all, and none for 7 against -2147483648. In the rational case three of the
// four numerals are past the range, so all 4 * 3 / 2 = 6 pairs appear; 2147483648/2 equals
// 1073741824/1 by value.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverflownNumeralAxioms,
    testing::Values(
        // differences only where no comparison is used, with in-range numerals too
        OverflownCase{"tff(a, axiom, 2147483648 = 2147483649 | 7 = -2147483648).",
                      {"2147483648 != 2147483649", "2147483648 != 7", "2147483648 != -2147483648",
                       "2147483649 != 7", "2147483649 != -2147483648"}},
        // the order where the problem compares numbers of the sort
        OverflownCase{"tff(a, axiom, $greater(-4294967296, 3)).",
                      {"-4294967296 != 3", "$less(-4294967296,3)", "~$less(3,-4294967296)"}},
        // one value in two texts is an equality, and a rational may be one of $int's
        OverflownCase{"tff(a, axiom, 2147483648/2 != 1073741824/1 | +4294967296/1 = 4294967296/1).",
                      {"2147483648/2 = 1073741824/1", "2147483648/2 != +4294967296/1",
                       "1073741824/1 != +4294967296/1", "+4294967296/1 = 4294967296/1",
                       "1073741824/1 != 4294967296/1", "2147483648/2 != 4294967296/1"}},
        // a sort without an overflown numeral gets nothing; an exponent too
        // long to expand is no value
        OverflownCase{"tff(a, axiom, 1.5 = 2.5 | 1e5000 = 2e5000).", {}},
        OverflownCase{"tff(a, axiom, 2147483648.5 = 0.5 | 7 = 8).", {"2147483648.5 != 0.5"}}));

} // namespace
