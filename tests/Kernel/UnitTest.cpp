/*
 * Checks what clauses and formula units have in common as units: one global number counter,
 * questions about a unit's ancestry, and operations that pick their behaviour by the unit's kind.
 * Tests that assert numbers set the counter first with resetNumberingForTesting, because creating
 * a unit of either kind advances it. The ancestry tests build small derivations by naming parent
 * clauses in the inference, then ask the last clause whether an input or a goal lies above it.
 */
#include "Kernel/Unit.hpp"

#include <gtest/gtest.h>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

class UnitTest : public TestSupport::UnitFixture {
protected:
  static FormulaUnit* formulaUnit(Literal* l, UnitInputType t = UnitInputType::AXIOM)
  {
    return new FormulaUnit(new LiteralFormula(l), FromInput(t));
  }
};

TEST_F(UnitTest, ClausesAndFormulaUnitsShareOneNumbering)
{
  // With the last number set to 0, the next unit gets 1, so the three units below are 1, 2 and 3
  // in the order they are created.
  Unit::resetNumberingForTesting(0, 0);
  Clause* first = input({lit("p", true)});
  FormulaUnit* second = formulaUnit(lit("q", true));
  Clause* third = input({});
  EXPECT_EQ(1u, first->number());
  EXPECT_EQ(2u, second->number());
  EXPECT_EQ(3u, third->number());
  EXPECT_EQ(3u, Unit::getLastNumber());
  EXPECT_EQ(COLOR_INVALID, first->inheritedColor());
  EXPECT_EQ(Unit::CLAUSE, first->kind());
  EXPECT_EQ(Unit::FORMULA, second->kind());
}

TEST_F(UnitTest, PreprocessingBoundaryIsTheNextNumber)
{
  Unit::resetNumberingForTesting(0, 0);
  Unit::onPreprocessingEnd();
  EXPECT_EQ(1u, Unit::getFirstNonPreprocessingNumber());
  // The boundary is the last number plus one: 41 gives 42, as 0 gave 1 above.
  Unit::resetNumberingForTesting(41, 0);
  Unit::onPreprocessingEnd();
  EXPECT_EQ(42u, Unit::getFirstNonPreprocessingNumber());
}

TEST_F(UnitTest, EmptyClauseWeightIsComputedAtEveryRequest)
{
  Clause* e = input({});
  EXPECT_EQ(0u, e->getWeight());
  EXPECT_EQ(0u, e->getWeight());
  Clause* p = input({lit("p", true)});
  EXPECT_EQ(1u, p->getWeight());
}

TEST_F(UnitTest, DerivedFromInput)
{
  Clause* in = input({lit("p", true)});
  EXPECT_TRUE(in->derivedFromInput());
  Clause* th = clause({lit("t", true)}, TheoryAxiom(InferenceRule::THEORY_AXIOM_COMMUTATIVITY));
  EXPECT_FALSE(th->derivedFromInput());
  Clause* fromTh = clause({lit("u", true)}, GeneratingInference1(InferenceRule::FACTORING, th));
  EXPECT_FALSE(fromTh->derivedFromInput());
  // One input ancestor is enough: fromTh descends from a theory axiom only, so the true answer
  // comes from the second parent, in.
  Clause* mixed = clause({lit("v", true)}, GeneratingInference2(InferenceRule::RESOLUTION, fromTh, in));
  EXPECT_TRUE(mixed->derivedFromInput());
}

TEST_F(UnitTest, DerivedFromGoalCheck)
{
  Clause* ax = input({lit("a", true)});
  Clause* hyp = input({lit("h", true)}, UnitInputType::HYPOTHESIS);
  Clause* goal = input({lit("g", true)}, UnitInputType::NEGATED_CONJECTURE);
  EXPECT_TRUE(goal->derivedFromGoalCheck());
  Clause* fromAxioms = clause({lit("x", true)}, GeneratingInference2(InferenceRule::RESOLUTION, ax, hyp));
  EXPECT_FALSE(fromAxioms->derivedFromGoalCheck());

  // A goal ancestor deep below a diamond-shaped derivation is found; the
  // derived record's own input type says so as well, so clear it on the way.
  Clause* g1 = clause({lit("y", true)}, GeneratingInference1(InferenceRule::FACTORING, goal));
  g1->setInputType(UnitInputType::AXIOM);
  Clause* d1 = clause({lit("d", true)}, GeneratingInference2(InferenceRule::RESOLUTION, g1, ax));
  Clause* d2 = clause({lit("e", true)}, GeneratingInference2(InferenceRule::RESOLUTION, g1, hyp));
  Clause* top = clause({lit("z", true)}, GeneratingInference2(InferenceRule::RESOLUTION, d1, d2));
  d1->setInputType(UnitInputType::AXIOM);
  d2->setInputType(UnitInputType::AXIOM);
  top->setInputType(UnitInputType::AXIOM);
  // With g1, d1, d2 and top all marked as axioms, goal alone still carries a goal type, and it is
  // reached only through g1, two steps below top.
  EXPECT_TRUE(top->derivedFromGoalCheck());
}

TEST_F(UnitTest, SharedAncestorsInALargeDiamondLattice)
{
  // Each level names the whole previous level twice over; without the
  // visited set the walk would take 2^40 steps.
  Clause* a = input({lit("a", true)});
  Clause* b = input({lit("b", true)});
  for (int i = 0; i < 40; i++) {
    Clause* na = clause({lit("a", true)}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
    Clause* nb = clause({lit("b", true)}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
    a = na;
    b = nb;
  }
  // No goal exists here, so the walk cannot stop early and has to exhaust the ancestors before it
  // answers false.
  EXPECT_FALSE(a->derivedFromGoalCheck());
}

TEST_F(UnitTest, CollectAtomsAndPredicatesOfAClause)
{
  Literal* pa = lit("p", true, {c("a")});
  Literal* npa = lit("p", false, {c("a")});
  Literal* nq = lit("q", false);
  Clause* cl = input({npa, pa, nq});
  Lib::Stack<Literal*> atoms;
  cl->collectAtoms(atoms);
  // The atoms keep literal order and duplicates: ~p(a) and p(a) both give the positive p(a).
  // Comparing pointers works because equal literals are shared.
  ASSERT_EQ(3u, atoms.size());
  EXPECT_EQ(pa, atoms[0]);
  EXPECT_EQ(pa, atoms[1]);
  EXPECT_EQ(lit("q", true), atoms[2]);

  Lib::Stack<unsigned> preds;
  cl->collectPredicates(preds);
  ASSERT_EQ(3u, preds.size());
  EXPECT_EQ(pa->functor(), preds[0]);
  EXPECT_EQ(pa->functor(), preds[1]);
  EXPECT_EQ(nq->functor(), preds[2]);
}

TEST_F(UnitTest, OperationsDispatchOnTheKind)
{
  Unit* fu = formulaUnit(lit("p", true, {X(0), X(1)}));
  EXPECT_EQ(2u, fu->varCnt());
  Unit* cl = input({lit("p", true, {X(0), X(0)})});
  // Variables are counted once each, so p(X0,X0) has one where p(X0,X1) has two.
  EXPECT_EQ(1u, cl->varCnt());
  Lib::Stack<unsigned> preds;
  fu->collectPredicates(preds);
  EXPECT_EQ(1u, preds.size());
  fu->destroy();
  cl->destroy();
}

} // namespace
