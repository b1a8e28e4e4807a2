/*
 * Runs Property::scan on small TPTP texts and hand-built clauses, and compares the category,
 * counts, feature bits, symbol counters and report strings with values worked out by hand. The
 * fixture keeps the latest property and deletes it before the next scan or at teardown. Two kinds
 * of result come out of a scan: what the Property object holds, and the usage counters and marks
 * it leaves on the symbols of the shared signature. Symbols, sorts and numerals stay in that
 * signature from one scan to the next within a test, so the order of scans and of table rows can
 * matter.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ProblemText.hpp"

using namespace Kernel;
using Shell::Property;

namespace {

// Holds at most one property at a time. Tests either go through scan() or, for hand-built units,
// assign _prop themselves and must then delete the old one first.
class PropertyScan : public TestSupport::ProblemText {
protected:
  // Deleting a property can also clear Lib::env.property, as CopiesShareNothing checks, so it
  // happens before the base fixture is torn down.
  void TearDown() override
  {
    delete _prop;
    ProblemText::TearDown();
  }

  // The property of a TPTP text; owned by the fixture.
  Property& scan(const std::string& text)
  {
    // A reference returned by an earlier call dangles from here on, so a test that needs old
    // results must save them first, for instance as a summary() string. On the first call _prop is
    // null and the delete does nothing.
    delete _prop;
    _prop = Property::scan(units(text));
    return *_prop;
  }

  // Every count and flag, as one line, to compare two scans.
  static std::string summary(const Property& p)
  {
    std::ostringstream s;
    // The order is fixed by the tests that compare literal strings: 23 counts, then " | ", the
    // feature word, the category, six flags printed without spaces and the number of sorts used. A
    // new count has to go in front of the bar and be added to those strings too.
    s << p.goalClauseCount() << " " << p.axiomClauseCount() << " " << p.positiveEqualityAtomCount() << " "
      << p.equalityAtomCount() << " " << p.atomCount() << " " << p.goalFormulaCount() << " "
      << p.axiomFormulaCount() << " " << p.subformulaCount() << " " << p.termCount() << " " << p.unitGoalCount()
      << " " << p.unitAxiomCount() << " " << p.hornGoalCount() << " " << p.hornAxiomCount() << " "
      << p.equationalClauseCount() << " " << p.pureEqualityClauseCount() << " " << p.groundUnitAxiomCount() << " "
      << p.positiveAxiomCount() << " " << p.groundPositiveAxiomCount() << " " << p.groundGoalCount() << " "
      << p.maxFunctionArity() << " " << p.maxPredicateArity() << " " << p.variableCount() << " "
      << p.maxClauseVariables() << " | " << p.features() << " " << p.categoryString() << " "
      << p.hasInterpretedOperations() << p.hasInterpretedEquality() << p.usesNonDefaultSorts() << p.hasFOOL()
      << p.allClausesGround() << p.noUniversalQuantifiers() << " " << p.sortsUsedCount();
    return s.str();
  }

  // Usage count, unit count and the two marks of every symbol.
  static std::string symbolCounters()
  {
    std::ostringstream s;
    // A symbol used twice in one unit, marked as in a goal but not in a unit clause, prints as
    // "p:2/110": usage, slash, units, then the two marks as single digits.
    for (unsigned f = 0; f < sig()->functions(); f++) {
      Signature::Symbol* sym = sig()->getFunction(f);
      s << sym->name() << ":" << sym->usageCount() << "/" << sym->unitUsageCount() << sym->inGoal()
        << sym->inUnit() << " ";
    }
    // Starts at 1, so the counters of predicate 0 take no part in the comparison.
    for (unsigned p = 1; p < sig()->predicates(); p++) {
      Signature::Symbol* sym = sig()->getPredicate(p);
      s << sym->name() << ":" << sym->usageCount() << "/" << sym->unitUsageCount() << sym->inGoal()
        << sym->inUnit() << " ";
    }
    return s.str();
  }

  // Owned; null means there is nothing to delete at teardown.
  Property* _prop = nullptr;
};

// ---------------------------------------------------------------- category

struct CategoryCase {
  const char* text;
  const char* category;
};

// Neighbouring rows differ in one respect that moves the category. p(f(a)) with a=b is Horn and
// gives HEQ, while a second positive literal, p(f(a))|q(a), makes it NEQ. The row with p(a) and
// a=b comes after rows that already put f into the signature and still gives EPR, so function
// arity must be taken from the scanned units, not from the signature.
TEST_F(PropertyScan, CategoryOfClausesAndFormulas)
{
  const CategoryCase cases[] = {
      {"", "UEQ"},
      {"cnf(a,axiom,p(a)). cnf(b,axiom,~p(X)|q(X)).", "EPR"},
      {"cnf(a,axiom,a=b).", "UEQ"},
      {"cnf(a,axiom,a=b|c=d).", "PEQ"},
      {"cnf(a,axiom,f(X)=a).", "UEQ"},
      {"cnf(a,axiom,f(X)=g(X)|f(a)=b).", "PEQ"},
      // without functions of arity 1 or more equality does not make HEQ or NEQ
      {"cnf(a,axiom,p(a)). cnf(b,axiom,a=b).", "EPR"},
      {"cnf(a,axiom,p(f(a))). cnf(b,axiom,a=b).", "HEQ"},
      {"cnf(a,axiom,p(f(a))|q(a)). cnf(b,axiom,a=b).", "NEQ"},
      {"cnf(a,axiom,p(f(X))|~q(X)). cnf(b,negated_conjecture,~p(f(a))).", "HNE"},
      {"cnf(a,axiom,p(f(X))|q(X)).", "NNE"},
      // one formula unit decides, whatever the clauses are
      {"fof(a,axiom,p(a)). cnf(b,axiom,f(X)=a).", "FEQ"},
      {"fof(a,axiom,p(a)). cnf(b,axiom,p(f(X))|q(X)).", "FNE"},
      {"fof(a,conjecture,![X]:(p(X)=>p(f(X)))).", "FNE"},
  };
  for (const CategoryCase& c : cases) {
    EXPECT_EQ(c.category, scan(c.text).categoryString()) << c.text;
  }
}

TEST_F(PropertyScan, EmptyProblem)
{
  Property& p = scan("");
  // The feature word 8589934592 is 2^33, the ground bit alone. The flags 000011 say that with no
  // units at all, both allClausesGround and noUniversalQuantifiers hold vacuously.
  EXPECT_EQ("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 | 8589934592 UEQ 000011 0", summary(p));
  EXPECT_TRUE(p.hasFeature(Property::FEAT_GROUND));
  EXPECT_EQ(Property::UEQ, p.category());
}

// ---------------------------------------------------------------- counts

TEST_F(PropertyScan, ClauseCounts)
{
  Property& p = scan("cnf(a,axiom,~q(X)|p(f(X))). cnf(b,axiom,~p(Y)|r(Y)). cnf(c,negated_conjecture,~r(a)).");
  EXPECT_EQ(1, p.goalClauseCount());
  // The report below has one unit clause, and it is the goal: both axioms have two literals.
  EXPECT_EQ(2, p.axiomClauseCount());
  EXPECT_EQ(5, p.atomCount());
  EXPECT_EQ(1, p.unitGoalCount());
  EXPECT_EQ(1, p.hornGoalCount());
  EXPECT_EQ(2, p.hornAxiomCount());
  EXPECT_EQ(1, p.groundGoalCount());
  // Variables are counted by occurrence, not by name: X twice in the first clause and Y twice in
  // the second make 4, and the maximum for one clause is 2, though no clause has more than one
  // distinct variable.
  EXPECT_EQ(4, p.variableCount());
  EXPECT_EQ(2, p.maxClauseVariables());
  EXPECT_EQ(1, p.maxFunctionArity());
  EXPECT_EQ(1, p.maxPredicateArity());
  // X, f(X), X; Y, Y; a
  EXPECT_EQ(6, p.termCount());
  EXPECT_EQ(0, p.positiveAxiomCount());
  EXPECT_EQ("TPTP class: HNE\n"
            "Clauses: 3 (1 unit, 1 goal, 0 equational)\n"
            "Variables: 4 (2 maximum in a single clause)\n"
            "Atoms: 5 (0 equality)\n",
            p.toString());
}

TEST_F(PropertyScan, GroundAndPositiveAxioms)
{
  Property& p = scan("cnf(a,axiom,p(a)). cnf(b,axiom,p(X)). cnf(c,axiom,p(a)|q(b)). cnf(d,axiom,p(a)|q(X)). "
                     "cnf(e,axiom,~p(a)|q(b)). cnf(g,axiom,a=b|f(X)!=X).");
  // Only clause a is both ground and a unit.
  EXPECT_EQ(1, p.groundUnitAxiomCount());
  // Clauses a, b, c and d have no negative literal; of these a and c are also ground, which gives
  // the 2 below.
  EXPECT_EQ(4, p.positiveAxiomCount());
  EXPECT_EQ(2, p.groundPositiveAxiomCount());
  // Clause g is the one with equalities. Both its literals are equalities, so it is also the pure
  // equality clause, and only a=b counts as positive.
  EXPECT_EQ(1, p.equationalClauseCount());
  EXPECT_EQ(1, p.pureEqualityClauseCount());
  EXPECT_EQ(2, p.equalityAtomCount());
  EXPECT_EQ(1, p.positiveEqualityAtomCount());
  EXPECT_FALSE(p.allClausesGround());
}

TEST_F(PropertyScan, EmptyClauseAsGoalAndAsAxiom)
{
  // An empty clause has no literal to break a condition, so it counts as Horn, ground and pure
  // equality, but having no literal it is not a unit.
  Clause* goal = input({}, UnitInputType::NEGATED_CONJECTURE);
  _prop = Property::scan(new Lib::List<Unit*>(goal));
  // The ones stand for goal clauses, Horn goals, pure equality clauses and ground goals. Cutting
  // at " |" keeps the features and flags out of the comparison.
  EXPECT_EQ("1 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 1 0 0 0 0", summary(*_prop).substr(0, summary(*_prop).find(" |")));
  // one pure-equality clause that is not a unit
  EXPECT_EQ(Property::PEQ, _prop->category());
  // This test bypasses scan(), so it has to free the first property itself before assigning the
  // next.
  delete _prop;

  Clause* axiom = input({});
  _prop = Property::scan(new Lib::List<Unit*>(axiom));
  EXPECT_EQ(0, _prop->atomCount());
  EXPECT_EQ(1, _prop->hornAxiomCount());
  EXPECT_EQ(1, _prop->pureEqualityClauseCount());
  // With no negative literal the empty axiom is positive too, and ground as well.
  EXPECT_EQ(1, _prop->positiveAxiomCount());
  EXPECT_EQ(1, _prop->groundPositiveAxiomCount());
  EXPECT_EQ(0, _prop->unitAxiomCount());
}

TEST_F(PropertyScan, FormulaCounts)
{
  // the conjecture is read as the negation of its closure
  Property& p = scan("fof(a,axiom,![X]:(p(X)<=>X=a)). fof(b,conjecture,?[Y]:~q(Y,f(Y))).");
  EXPECT_EQ(1, p.axiomFormulaCount());
  EXPECT_EQ(1, p.goalFormulaCount());
  // p(X), X=a and q(Y,f(Y)).
  EXPECT_EQ(3, p.atomCount());
  EXPECT_EQ(1, p.equalityAtomCount());
  // under an equivalence an equality counts as positive
  EXPECT_EQ(1, p.positiveEqualityAtomCount());
  // ![X]:, <=>, p(X), X=a; ~, ?[Y]:, ~q(Y,f(Y)) (the reader keeps the
  // negation in the literal)
  EXPECT_EQ(7, p.subformulaCount());
  EXPECT_EQ(0, p.clauses());
  EXPECT_EQ("TPTP class: FEQ\nFormulas: 2 (1 goal)\nSubformulas: 7\nAtoms: 3 (1 equality)\n", p.toString());
}

// add() must accumulate onto an earlier scan, both in the property and in the symbol counters, so
// that splitting a unit list in two gives the same result as scanning it whole.
TEST_F(PropertyScan, ScanThenAddEqualsOneScan)
{
  Lib::List<Unit*>* all = units("cnf(a,axiom,p(f(X))|~q(X)). fof(b,axiom,![X]:(q(X)=>X=c)). "
                                "cnf(c,negated_conjecture,~p(f(c))). cnf(d,hypothesis,q(g(c,d))|X=Y).");
  _prop = Property::scan(all);
  // Both strings are taken before the second scan, which restarts the counters kept in the
  // signature and would overwrite what is compared.
  std::string whole = summary(*_prop);
  std::string wholeSymbols = symbolCounters();
  delete _prop;

  // New list cells around the same first two units, so all keeps its tail for add(). The first
  // part has an axiom clause and a formula, the second a goal and a hypothesis, so counts of
  // several kinds must carry across the split.
  Lib::List<Unit*>* firstTwo = new Lib::List<Unit*>(all->head(), new Lib::List<Unit*>(all->tail()->head()));
  _prop = Property::scan(firstTwo);
  _prop->add(all->tail()->tail());
  EXPECT_EQ(whole, summary(*_prop));
  EXPECT_EQ(wholeSymbols, symbolCounters());
}

// ---------------------------------------------------------------- feature bits

struct FeatureCase {
  const char* text;
  Property::Feature feature;
  bool set;
};

// The equality rows turn on polarity and quantifiers. X=Y counts only where it is positive and its
// variables are in effect universal, so ?[X,Y] and ~![X,Y] leave the bit clear. An inequality is
// deletable when one side is a variable that does not occur in the other: X!=f(Y) qualifies,
// X!=f(X) and X!=X do not. In X=f(a)=>p(X) the equality is on the left of the implication and so
// acts as an inequality.
TEST_F(PropertyScan, FeatureBits)
{
  // the sort table and the signature are the test's: sorts and numerals
  // added by one case are there for the later ones
  const FeatureCase cases[] = {
      {"cnf(a,axiom,p(a)).", Property::FEAT_DECLARED_SORTS, false},
      {"cnf(a,axiom,p(a)).", Property::FEAT_INTEGERS, false},
      {"cnf(a,axiom,p(X)|X=Y).", Property::FEAT_X_EQUALS_Y, true},
      {"cnf(a,axiom,p(X)|X!=Y).", Property::FEAT_X_EQUALS_Y, false},
      {"cnf(a,axiom,X=X).", Property::FEAT_X_EQUALS_Y, false},
      {"fof(a,axiom,![X,Y]:X=Y).", Property::FEAT_X_EQUALS_Y, true},
      {"fof(a,axiom,?[X,Y]:X=Y).", Property::FEAT_X_EQUALS_Y, false},
      {"fof(a,axiom,~![X,Y]:X=Y).", Property::FEAT_X_EQUALS_Y, false},
      {"cnf(a,axiom,X!=f(Y)).", Property::FEAT_DELETABLE_INEQUALITY, true},
      {"cnf(a,axiom,X!=Y).", Property::FEAT_DELETABLE_INEQUALITY, true},
      {"cnf(a,axiom,X!=f(X)).", Property::FEAT_DELETABLE_INEQUALITY, false},
      {"cnf(a,axiom,X!=X).", Property::FEAT_DELETABLE_INEQUALITY, false},
      {"cnf(a,axiom,X=f(Y)).", Property::FEAT_DELETABLE_INEQUALITY, false},
      {"fof(a,axiom,![X]:(X=f(a)=>p(X))).", Property::FEAT_DELETABLE_INEQUALITY, true},
      {"cnf(a,axiom,p(a)). cnf(b,axiom,~p(b)).", Property::FEAT_GROUND, true},
      {"cnf(a,axiom,p(a)). cnf(b,axiom,~p(X)).", Property::FEAT_GROUND, false},
      {"fof(a,axiom,?[X]:p(X)).", Property::FEAT_GROUND, true},
      {"fof(a,axiom,![X]:p(X)).", Property::FEAT_GROUND, false},
      {"fof(a,axiom,~?[X]:p(X)).", Property::FEAT_GROUND, false},
      {"tff(a,axiom,$less(1,2)).", Property::FEAT_INTEGER_COMPARISON, true},
      {"tff(a,axiom,$lesseq(1.5,2.0)).", Property::FEAT_REAL_COMPARISON, true},
      {"tff(a,axiom,$less(1/2,2/3)).", Property::FEAT_RATIONAL_COMPARISON, true},
      {"tff(a,axiom,$sum(1,2)=3).", Property::FEAT_INTEGER_LINEAR, true},
      {"tff(a,axiom,$sum(1,2)=3).", Property::FEAT_INTEGER_NONLINEAR, false},
      {"tff(a,axiom,![X:$int]:$product(X,X)=4).", Property::FEAT_INTEGER_NONLINEAR, true},
      {"tff(a,axiom,$to_real(1)=1.0).", Property::FEAT_NUMBER_CONVERSION, true},
      {"tff(a,axiom,$to_real(1)=1.0).", Property::FEAT_REALS, true},
      {"cnf(a,axiom,p(\"text\")).", Property::FEAT_STRINGS, true},
      {"tff(bp,type,bp:$o > $o). tff(a,axiom,bp($true)).", Property::FEAT_BOOLEAN_TERMS, true},
      {"tff(s,type,s:$tType).", Property::FEAT_DECLARED_SORTS, true},
      {"tff(a,axiom,![A:$array($int,$int)]:$select(A,1)=2).", Property::FEAT_ARRAYS, true},
      {"tff(a,axiom,![A:$array($int,$int)]:$select(A,1)=2).", Property::FEAT_INTEGERS, true},
      {"tff(a,axiom,![X:$int]:$ite($less(X,0),$uminus(X),X)=1).", Property::FEAT_IF_THEN_ELSE, true},
      {"tff(a,axiom,$let(c:$int,c:=1,$less(c,2))).", Property::FEAT_LET, true},
  };
  // The rows run in table order, and the ones expecting no declared sorts and no integers must
  // stay first: a numeral left in the signature by a later row is enough to set FEAT_INTEGERS, as
  // the next test shows.
  for (const FeatureCase& c : cases) {
    EXPECT_EQ(c.set, scan(c.text).hasFeature(c.feature)) << c.text << " bit " << c.feature;
  }
}

TEST_F(PropertyScan, IntegerNumeralInTheSignatureAlone)
{
  // The constant is put in the signature but in no unit. The feature bit looks at the signature,
  // while the sort queries look at the scanned units, so the two disagree here.
  sig()->addIntegerConstant(IntegerConstantType(5));
  Property& p = scan("cnf(a,axiom,p(a)).");
  EXPECT_TRUE(p.hasFeature(Property::FEAT_INTEGERS));
  EXPECT_FALSE(p.sortUsed(Sorts::SRT_INTEGER));
  EXPECT_FALSE(p.usesNonDefaultSorts());
}

TEST_F(PropertyScan, InterpretedOperationsAndSorts)
{
  Property& p = scan("tff(a,axiom,![X:$int]:($less(X,$sum(X,1)) | X=2)). "
                     "tff(b,axiom,![A:$array($int,$real)]:$select(A,1)=2.0).");
  EXPECT_TRUE(p.hasInterpretedOperations());
  EXPECT_TRUE(p.hasInterpretedEquality());
  EXPECT_TRUE(p.interpretationUsed(Theory::INT_LESS));
  EXPECT_TRUE(p.interpretationUsed(Theory::INT_SUM));
  EXPECT_TRUE(p.interpretationUsed(Theory::ARRAY_SELECT));
  EXPECT_FALSE(p.interpretationUsed(Theory::INT_PRODUCT));
  // A number that none of the scanned operations has must answer false; sortUsed(1000) below
  // checks the same for sorts.
  EXPECT_FALSE(p.interpretationUsed(200));
  // one polymorphic operation, with the type of its symbol
  unsigned count = 0;
  // $less and $sum on integers are not in this set; only $select is, since its type depends on the
  // array sort. Here the array maps $int to $real, so the result sort is real.
  Lib::DHSet<Property::PolymorphicOperation>::Iterator it(p.polymorphicOperations());
  while (it.hasNext()) {
    Property::PolymorphicOperation op = it.next();
    EXPECT_EQ(Theory::ARRAY_SELECT, op.first);
    EXPECT_EQ(Sorts::SRT_REAL, op.second->result());
    count++;
  }
  EXPECT_EQ(1u, count);
  EXPECT_TRUE(p.sortUsed(Sorts::SRT_INTEGER));
  EXPECT_TRUE(p.sortUsed(Sorts::SRT_REAL));
  EXPECT_FALSE(p.sortUsed(Sorts::SRT_RATIONAL));
  EXPECT_FALSE(p.sortUsed(1000));
  EXPECT_TRUE(p.usesNonDefaultSorts());
  // This flag lives in the global statistics, not in the property.
  EXPECT_TRUE(Lib::env.statistics->hasTypes);
  EXPECT_TRUE(p.hasFeature(Property::FEAT_REALS));
  EXPECT_FALSE(p.hasFeature(Property::FEAT_RATIONALS));
}

TEST_F(PropertyScan, TermAlgebraSorts)
{
  unsigned comps[] = {Sorts::SRT_DEFAULT, Sorts::SRT_DEFAULT};
  unsigned tuple = Theory::tuples()->getFunctor(2, comps);
  unsigned tupleSort = sig()->getFunction(tuple)->fnType()->result();
  unsigned p = pred("p", 1);
  // The predicate must take the tuple sort before the literal is built, so that the pair is a
  // well-sorted argument.
  sig()->getPredicate(p)->setType(OperatorType::getPredicateType({tupleSort}));
  Literal* l = Literal::create1(p, true, TermList(Term::create2(tuple, c("a"), c("b"))));
  _prop = Property::scan(new Lib::List<Unit*>(input({l})));
  EXPECT_TRUE(_prop->hasFeature(Property::FEAT_TERM_ALGEBRAS));
  EXPECT_FALSE(_prop->hasFeature(Property::FEAT_CYCLIC_TERM_ALGEBRAS));
  // the one constructor takes arguments, none of its own sort
  EXPECT_FALSE(_prop->allTermAlgebrasFinite());
  // Not being finite does not make an algebra infinite here: a pair of $i elements is not a plain
  // constant, but it does not contain another pair either.
  EXPECT_FALSE(_prop->someTermAlgebraInfinite());
  EXPECT_TRUE(_prop->hasFeature(Property::FEAT_DECLARED_SORTS));
  EXPECT_EQ(2u, _prop->sortsUsedCount()); // $i and the pair sort
}

// ---------------------------------------------------------------- symbol counters

TEST_F(PropertyScan, SymbolCountersAndMarks)
{
  scan("cnf(a,axiom,p(f(a))|p(a)|q). cnf(b,hypothesis,r(b)). cnf(c,negated_conjecture,~r(f(c))).");
  Signature::Symbol* p = sig()->getPredicate(sig()->getPredicateNumber("p", 1));
  Signature::Symbol* r = sig()->getPredicate(sig()->getPredicateNumber("r", 1));
  Signature::Symbol* f = sig()->getFunction(sig()->getFunctionNumber("f", 1));
  Signature::Symbol* a = sig()->getFunction(sig()->getFunctionNumber("a", 0));
  Signature::Symbol* b = sig()->getFunction(sig()->getFunctionNumber("b", 0));
  // p(f(a)) and p(a) are two uses within one clause. The constant a is likewise used twice in one
  // unit, inside f and directly under p, while f is used once in each of two units.
  EXPECT_EQ(2u, p->usageCount());
  EXPECT_EQ(1u, p->unitUsageCount()); // once per unit
  EXPECT_EQ(2u, f->usageCount());
  EXPECT_EQ(2u, f->unitUsageCount());
  EXPECT_EQ(2u, a->usageCount());
  EXPECT_EQ(1u, a->unitUsageCount());
  // a hypothesis is a goal clause but does not mark its symbols
  EXPECT_FALSE(b->inGoal());
  EXPECT_TRUE(b->inUnit());
  EXPECT_TRUE(r->inGoal());
  EXPECT_TRUE(f->inGoal());
  // The clause holding p has three literals, so it is not a unit.
  EXPECT_FALSE(p->inUnit());
  EXPECT_EQ(2, _prop->goalClauseCount());

  // a new whole scan restarts the counters
  scan("cnf(a,axiom,p(c)).");
  // The Symbol pointers outlive the second scan because the signature is kept; only the counters
  // on them start again.
  EXPECT_EQ(0u, r->usageCount());
  EXPECT_EQ(1u, p->usageCount());
}

// `weighted` is read once per process, so the weighted count is checked in
// a fresh process.
TEST_F(PropertyScan, WeightedFrequencyCountsClauseLength)
{
  // The threadsafe style runs the test binary again for the child, so `weighted` is read there
  // after the option is set. Each occurrence in a clause then counts the clause length: q occurs
  // twice in a clause of three literals, giving 6, and p once, giving 3. The p(b) in the formula
  // adds nothing.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setOption("symbol_precedence", "weighted_frequency", "arity");
        scan("cnf(a,axiom,p(a)|q(a)|q(b)). fof(b,axiom,p(b)).");
        Signature::Symbol* p = sig()->getPredicate(sig()->getPredicateNumber("p", 1));
        Signature::Symbol* q = sig()->getPredicate(sig()->getPredicateNumber("q", 1));
        std::cerr << p->usageCount() << " " << q->usageCount();
        std::_Exit(0); // no leak report from the child
      },
      ::testing::ExitedWithCode(0), "^3 6$");
}

// The same units as in the weighted test, but here the formula counts too: p occurs once in the
// clause and once in the formula, q twice in the clause.
TEST_F(PropertyScan, PlainFrequencyCountsOccurrences)
{
  scan("cnf(a,axiom,p(a)|q(a)|q(b)). fof(b,axiom,p(b)).");
  EXPECT_EQ(2u, sig()->getPredicate(sig()->getPredicateNumber("p", 1))->usageCount());
  EXPECT_EQ(2u, sig()->getPredicate(sig()->getPredicateNumber("q", 1))->usageCount());
}

// ---------------------------------------------------------------- copies and the environment

TEST_F(PropertyScan, CopiesShareNothing)
{
  Property& p = scan("cnf(a,axiom,p(f(X))|~q(X)).");
  // Property::scan registers its result in the environment.
  EXPECT_EQ(&p, Lib::env.property);
  std::string before = summary(p);

  Property* copy = new Property(p);
  EXPECT_EQ(&p, Lib::env.property); // a copy does not take the environment's place
  EXPECT_EQ(before, summary(*copy));

  copy->add(units("tff(a,axiom,$less(1,2)). fof(b,axiom,a=b)."));
  EXPECT_EQ(before, summary(p));
  EXPECT_TRUE(copy->sortUsed(Sorts::SRT_INTEGER));
  EXPECT_FALSE(p.sortUsed(Sorts::SRT_INTEGER));
  // The added units bring a formula and an equality, which turns the copy's category into FEQ.
  EXPECT_EQ("FEQ", copy->categoryString());

  // either may go first
  delete _prop;
  // Keeps TearDown from deleting the property a second time.
  _prop = nullptr;
  EXPECT_EQ(nullptr, Lib::env.property);
  copy->add(units("cnf(c,axiom,r(a))."));
  // Two atoms from the copied clause, two from the units added before the original was deleted,
  // and r(a).
  EXPECT_EQ(5, copy->atomCount());
  delete copy;
}

// ---------------------------------------------------------------- report

TEST(PropertyReport, CategoryNames)
{
  // A name's place in the array is the number of its Category value, so reordering the enum breaks
  // this test. EPR stands at both 7 and 9, so a name does not identify a single number.
  const char* names[] = {"NEQ", "HEQ", "PEQ", "HNE", "NNE", "FEQ", "FNE", "EPR", "UEQ", "EPR"};
  for (unsigned c = 0; c < 10; c++) {
    EXPECT_EQ(names[c], Property::categoryToString(static_cast<Property::Category>(c))) << c;
  }
}

TEST_F(PropertyScan, DatabaseLine)
{
  Property& p = scan("");
  // The quote in the name is doubled, as SQL requires inside a string. The property prints as 0
  // although the ground bit, 2^33, is set: it lies above the low 32 bits.
  EXPECT_EQ("UPDATE problem SET property=0,category='UEQ' WHERE name='it''s';", p.toBrisel("it's"));
  p.addFeature(Property::FEAT_REAL_NONLINEAR);
  p.addFeature(Property::FEAT_X_EQUALS_Y);
  // The two added bits together are 2^31 + 1, which read as a signed 32-bit number is -2147483647.
  EXPECT_EQ("UPDATE problem SET property=-2147483647,category='UEQ' WHERE name='PUZ001-1';", p.toBrisel("PUZ001-1"));
  // With neither clauses nor formulas the report leaves out their lines, and features added by
  // hand do not change the category.
  EXPECT_EQ("TPTP class: UEQ\nAtoms: 0 (0 equality)\n", p.toString());
}

} // namespace
