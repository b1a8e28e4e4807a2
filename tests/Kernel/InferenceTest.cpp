/*
 * Checks how an inference record works out its age, input type, sine level, ancestor sums and
 * flags from the kind of step, the rule and the records of its premises. The tests make premise
 * clauses with chosen field values, hand them to one of the record builders and compare what the
 * new record derived. Building a record also takes references on its premises, and destroying it
 * drops them, so the tests that look at reference counts depend on the order of these calls. The
 * SAT tests go one step further and let a propositional refutation decide which premises a record
 * keeps.
 */
#include "Kernel/Inference.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "SAT/SATLiteral.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

class InferenceTest : public TestSupport::UnitFixture {
protected:
  // An input clause with the derived fields set as a test needs them.
  Clause* premise(unsigned age, unsigned sine = 255, UnitInputType t = UnitInputType::AXIOM, float th = 0,
                  float all = 1)
  {
    // The default arguments repeat what a fresh input record holds, namely sine level 255 and
    // ancestor sums 0 and 1, so premise(3) differs from one in its age alone.
    Clause* c = input({lit("p", true)}, t);
    c->inference().setAge(age);
    c->inference().setSineLevel(sine);
    c->inference().setThAncestors(th);
    c->inference().setAllAncestors(all);
    return c;
  }

  static std::vector<Unit*> premisesOf(const Inference& inf)
  {
    std::vector<Unit*> res;
    // The record's own iterator keeps order and repetitions, so a list holding q twice gives two
    // entries. The vector holds plain pointers and leaves the reference counts alone.
    Inference::Iterator it = inf.iterator();
    while (inf.hasNext(it)) {
      res.push_back(inf.next(it));
    }
    return res;
  }
};

TEST_F(InferenceTest, RecordsWithoutPremises)
{
  struct Case {
    const char* what;
    Inference inf;
    UnitInputType inputType;
    InferenceRule rule;
    bool pure;
    // Follows the rule and not the builder: TheoryAxiom with DEFINITION_UNFOLDING gives 0 and no
    // pure flag.
    float th;
  } cases[] = {
      {"input", FromInput(UnitInputType::NEGATED_CONJECTURE), UnitInputType::NEGATED_CONJECTURE,
       InferenceRule::INPUT, false, 0},
      {"external theory axiom", TheoryAxiom(InferenceRule::EXTERNAL_THEORY_AXIOM), UnitInputType::AXIOM,
       InferenceRule::EXTERNAL_THEORY_AXIOM, true, 1},
      {"theory axiom 120", TheoryAxiom(InferenceRule::THEORY_AXIOM_REMAINDER_DEFINITION), UnitInputType::AXIOM,
       InferenceRule::THEORY_AXIOM_REMAINDER_DEFINITION, true, 1},
      {"not a theory-axiom rule", TheoryAxiom(InferenceRule::DEFINITION_UNFOLDING), UnitInputType::AXIOM,
       InferenceRule::DEFINITION_UNFOLDING, false, 0},
      {"nonspecific", NonspecificInference0(UnitInputType::CLAIM, InferenceRule::CHOICE_AXIOM),
       UnitInputType::CLAIM, InferenceRule::CHOICE_AXIOM, false, 0},
  };
  for (const Case& c : cases) {
    // The kind names the layout, not the number of premises: a record without any still has the
    // layout for two.
    EXPECT_EQ(Inference::Kind::TWO_PREMISES, c.inf.kind()) << c.what;
    EXPECT_EQ(c.rule, c.inf.rule()) << c.what;
    EXPECT_EQ(c.inputType, c.inf.inputType()) << c.what;
    EXPECT_EQ(0u, c.inf.premiseCount()) << c.what;
    EXPECT_EQ(0u, c.inf.age()) << c.what;
    EXPECT_EQ(255u, c.inf.getSineLevel()) << c.what;
    EXPECT_EQ(0u, c.inf.inductionDepth()) << c.what;
    EXPECT_FALSE(c.inf.included()) << c.what;
    EXPECT_EQ(c.pure, c.inf.isPureTheoryDescendant()) << c.what;
    EXPECT_EQ(c.th, c.inf.th_ancestors()) << c.what;
    EXPECT_EQ(1.0f, c.inf.all_ancestors()) << c.what;
    EXPECT_EQ(nullptr, c.inf.splits()) << c.what;
  }
}

TEST_F(InferenceTest, AgeFollowsTheSortOfStep)
{
  Clause* p3 = premise(3);
  Clause* p7 = premise(7);
  Clause* p0 = premise(0);
  // A generating step is one older than its oldest premise, whichever side that is on: max(3, 7) +
  // 1 = 8.
  EXPECT_EQ(8u, Inference(GeneratingInference2(InferenceRule::SUPERPOSITION, p3, p7)).age());
  EXPECT_EQ(8u, Inference(GeneratingInference2(InferenceRule::SUPERPOSITION, p7, p3)).age());
  EXPECT_EQ(1u, Inference(GeneratingInference1(InferenceRule::FACTORING, p0)).age());
  // A simplifying step keeps the age of its main premise, the first argument, so p3 with p7 gives
  // 3 although p7 is older.
  EXPECT_EQ(7u, Inference(SimplifyingInference1(InferenceRule::CONDENSATION, p7)).age());
  EXPECT_EQ(3u, Inference(SimplifyingInference2(InferenceRule::FORWARD_DEMODULATION, p3, p7)).age());
  // Nonspecific steps and formula transformations start again at age 0.
  EXPECT_EQ(0u, Inference(NonspecificInference2(InferenceRule::GROUNDING, p3, p7)).age());
  EXPECT_EQ(0u, Inference(FormulaTransformation(InferenceRule::CLAUSIFY, p7)).age());
  // Without premises the largest age counts as 0, which gives 0 + 1 = 1.
  EXPECT_EQ(1u, Inference(GeneratingInferenceMany(InferenceRule::RESOLUTION, nullptr)).age());
  // Makes a new list at each call, so that no two records share list cells.
  auto list = [&]() { return Lib::List<Unit*>::cons(p3, Lib::List<Unit*>::cons(p7, Lib::List<Unit*>::singleton(p0))); };
  EXPECT_EQ(8u, Inference(GeneratingInferenceMany(InferenceRule::RESOLUTION, list())).age());
  // The head of the list is the main premise, here p3.
  EXPECT_EQ(3u, Inference(SimplifyingInferenceMany(InferenceRule::CONDENSATION, list())).age());
  EXPECT_EQ(0u, Inference(NonspecificInferenceMany(InferenceRule::GROUNDING, list())).age());
}

TEST_F(InferenceTest, SimplificationCombinesInputTypeAndSineLevel)
{
  Clause* main = premise(5, 2, UnitInputType::AXIOM);
  Clause* side = premise(9, 0, UnitInputType::NEGATED_CONJECTURE);
  Inference inf(SimplifyingInference2(InferenceRule::FORWARD_DEMODULATION, main, side));
  // The age comes from main alone, but the side premise still counts for the rest: the smaller
  // sine level of 2 and 0 is taken, and the negated conjecture outweighs the axiom.
  EXPECT_EQ(5u, inf.age());
  EXPECT_EQ(0u, inf.getSineLevel());
  EXPECT_EQ(UnitInputType::NEGATED_CONJECTURE, inf.inputType());
}

TEST_F(InferenceTest, AncestorSumsCopyTheMainPremiseOnlyForSimplifications)
{
  // A rule from the simplifying range copies the sums of cl, 2 and 5. Other rules add those of
  // unitEq, giving 2 + 1 = 3 and 5 + 1 = 6.
  Clause* cl = premise(0, 255, UnitInputType::AXIOM, 2, 5);
  Clause* unitEq = premise(0, 255, UnitInputType::AXIOM, 1, 1);
  struct Case {
    InferenceRule rule;
    float th, all;
  } cases[] = {
      {InferenceRule::FORWARD_DEMODULATION, 2, 5},             // 22, simplifying
      {InferenceRule::REORDER_LITERALS, 2, 5},                 // 17, first of the range
      {InferenceRule::GAUSSIAN_VARIABLE_ELIMINATION, 2, 5},    // 37, last of the range
      {InferenceRule::SUPERPOSITION, 3, 6},                    // 44
      {InferenceRule::SIMPLIFYING_BLOCK_LAST, 3, 6},           // 38, just past the range
  };
  for (const Case& c : cases) {
    // The builder is the same for all the rules, so the difference in the sums comes from the rule
    // number alone.
    Inference inf(SimplifyingInference2(c.rule, cl, unitEq));
    EXPECT_EQ(c.th, inf.th_ancestors()) << ruleName(c.rule);
    EXPECT_EQ(c.all, inf.all_ancestors()) << ruleName(c.rule);
    // Drops the references on cl and unitEq, which the next case uses again.
    inf.destroy();
  }
  // a list counts a repeated premise twice
  Lib::List<Unit*>* twice = Lib::List<Unit*>::cons(unitEq, Lib::List<Unit*>::singleton(unitEq));
  Inference many(GeneratingInferenceMany(InferenceRule::RESOLUTION, twice));
  EXPECT_EQ(2.0f, many.th_ancestors());
  EXPECT_EQ(2.0f, many.all_ancestors());
}

TEST_F(InferenceTest, PureTheoryDescendantNeedsEveryPremise)
{
  Clause* th1 = clause({lit("t", true)}, TheoryAxiom(InferenceRule::THEORY_AXIOM_COMMUTATIVITY));
  Clause* th2 = clause({lit("u", true)}, TheoryAxiom(InferenceRule::THEORY_AXIOM_ASSOCIATIVITY));
  Clause* ax = premise(0);
  EXPECT_TRUE(Inference(GeneratingInference2(InferenceRule::SUPERPOSITION, th1, th2)).isPureTheoryDescendant());
  // One ordinary premise is enough to lose the flag.
  EXPECT_FALSE(Inference(GeneratingInference2(InferenceRule::SUPERPOSITION, th1, ax)).isPureTheoryDescendant());
  EXPECT_TRUE(Inference(GeneratingInference1(InferenceRule::FACTORING, th1)).isPureTheoryDescendant());
  // no premises: the rule decides
  EXPECT_TRUE(Inference(GeneratingInferenceMany(InferenceRule::FOOL_AXIOM_TRUE_NEQ_FALSE, nullptr))
                  .isPureTheoryDescendant());
}

TEST_F(InferenceTest, InductionDepthIsTheLargestAmongPremises)
{
  Clause* a = premise(0);
  Clause* b = premise(0);
  a->inference().setInductionDepth(2);
  b->inference().setInductionDepth(5);
  // The depth is passed on without an increment, unlike the age of a generating step.
  EXPECT_EQ(5u, Inference(GeneratingInference2(InferenceRule::RESOLUTION, a, b)).inductionDepth());
  EXPECT_EQ(2u, Inference(GeneratingInference1(InferenceRule::FACTORING, a)).inductionDepth());
  Lib::List<Unit*>* l = Lib::List<Unit*>::cons(b, Lib::List<Unit*>::singleton(a));
  EXPECT_EQ(5u, Inference(NonspecificInferenceMany(InferenceRule::GROUNDING, l)).inductionDepth());
}

TEST_F(InferenceTest, IncludedFlagPassesOnlyThroughFormulaTransformations)
{
  Clause* incl = premise(0);
  incl->inference().markIncluded();
  EXPECT_TRUE(Inference(FormulaTransformation(InferenceRule::CLAUSIFY, incl)).included());
  EXPECT_FALSE(Inference(SimplifyingInference1(InferenceRule::CONDENSATION, incl)).included());
  // Only the first of the two premises is marked, and that is enough for the flag to pass.
  Lib::List<Unit*>* l = Lib::List<Unit*>::cons(incl, Lib::List<Unit*>::singleton(premise(0)));
  EXPECT_TRUE(Inference(FormulaTransformationMany(InferenceRule::CLAUSIFY, l)).included());
}

TEST_F(InferenceTest, PremiseReferencesAreTakenAndDropped)
{
  Clause* p = premise(0);
  Clause* q = premise(0);
  Inference two(GeneratingInference2(InferenceRule::RESOLUTION, p, q));
  EXPECT_EQ(1u, p->refCnt());
  EXPECT_EQ((std::vector<Unit*>{p, q}), premisesOf(two));

  Lib::List<Unit*>* l = Lib::List<Unit*>::cons(q, Lib::List<Unit*>::singleton(q));
  Inference many(GeneratingInferenceMany(InferenceRule::RESOLUTION, l));
  EXPECT_EQ(Inference::Kind::PREMISE_LIST, many.kind());
  // One reference from the first record and two from the list, which names q twice. Destroying the
  // list record takes two away again, and destroying the first takes the last.
  EXPECT_EQ(3u, q->refCnt());
  EXPECT_EQ((std::vector<Unit*>{q, q}), premisesOf(many));
  many.destroy();
  EXPECT_EQ(1u, q->refCnt());
  two.destroy();
  EXPECT_EQ(0u, p->refCnt());
  EXPECT_EQ(0u, q->refCnt());
}

TEST_F(InferenceTest, OnePremiseIsYieldedOnce)
{
  Clause* p = premise(0);
  // The layout has room for two premises; the unused place must not come out as a null entry.
  EXPECT_EQ((std::vector<Unit*>{p}), premisesOf(Inference(GeneratingInference1(InferenceRule::FACTORING, p))));
}

TEST_F(InferenceTest, DumpOfTheFields)
{
  Clause* p = premise(4, 3, UnitInputType::CONJECTURE, 2, 7);
  Inference inf(GeneratingInference1(InferenceRule::FACTORING, p));
  // it is the number of the input type, taken from the premise like the sine level 3 and the sums
  // 2 and 7. The age is 4 + 1 = 5.
  EXPECT_EQ("INFERENCE_012, (factoring), it: 2, incl: 0, ptd: 0, id: 0, sl: 3, age: 5, thAx:2, allAx:7",
            inf.toString());
  Inference many(GeneratingInferenceMany(InferenceRule::RESOLUTION, nullptr));
  // With no premises the fields show their starting values, apart from the age of 1 that a
  // generating step gives.
  EXPECT_EQ("INFERENCE_MANY, (resolution), it: 0, incl: 0, ptd: 0, id: 0, sl: 255, age: 1, thAx:0, allAx:1",
            many.toString());
}

TEST_F(InferenceTest, MinimizePremisesLeavesOrdinaryRecordsAlone)
{
  Clause* p = premise(0);
  Lib::List<Unit*>* l = Lib::List<Unit*>::singleton(p);
  Inference inf(GeneratingInferenceMany(InferenceRule::RESOLUTION, l));
  // A record that does not come from a SAT refutation has nothing to minimise, so its list stays
  // as it is.
  inf.minimizePremises();
  EXPECT_EQ((std::vector<Unit*>{p}), premisesOf(inf));
}

// A refutation of [x1], [~x1], [x2] standing for three clauses keeps only the
// first two once its premises are minimised.
TEST_F(InferenceTest, SatRefutationKeepsOnlyTheNeededPremises)
{
  Clause* u1 = premise(0);
  Clause* u2 = premise(0);
  Clause* u3 = premise(0);
  // Makes a clause of one literal whose inference points back to origin. This link leads from a
  // SAT clause needed in the refutation to the unit that must be kept.
  auto satClause = [](SAT::SATLiteral l, Clause* origin) {
    Lib::Stack<SAT::SATLiteral> st;
    st.push(l);
    SAT::SATClause* sc = SAT::SATClause::fromStack(st);
    sc->setInference(new SAT::FOConversionInference(origin));
    return sc;
  };
  // The second argument is the polarity, so s1 and s2 contradict each other, while s3 is about
  // another variable and plays no part.
  SAT::SATClause* s1 = satClause(SAT::SATLiteral(1, 1), u1);
  SAT::SATClause* s2 = satClause(SAT::SATLiteral(1, 0), u2);
  SAT::SATClause* s3 = satClause(SAT::SATLiteral(2, 1), u3);
  Lib::List<SAT::SATClause*>* satPrems =
      Lib::List<SAT::SATClause*>::cons(s1, Lib::List<SAT::SATClause*>::cons(s2, Lib::List<SAT::SATClause*>::singleton(s3)));
  Lib::List<Unit*>* prems = Lib::List<Unit*>::cons(u1, Lib::List<Unit*>::cons(u2, Lib::List<Unit*>::singleton(u3)));
  Lib::Stack<SAT::SATLiteral> assumptions;

  Clause* refutation = clause({}, SAT::fromSatRefutation(InferenceRule::AVATAR_REFUTATION, prems, satPrems, assumptions));
  EXPECT_EQ(Inference::Kind::SAT_REFUTATION, refutation->inference().kind());
  EXPECT_EQ(2u, u3->refCnt()); // the record's and the SAT clause's

  InferenceRule rule;
  // Asking for the parents is what sets off the minimisation: nothing before this line has reduced
  // the premises.
  Lib::VirtualIterator<Unit*> parents = InferenceStore::instance()->getParents(refutation, rule);
  EXPECT_EQ(InferenceRule::AVATAR_REFUTATION, rule);
  std::vector<Unit*> got;
  while (parents.hasNext()) {
    got.push_back(parents.next());
  }
  // which of the kept premises comes first is the SAT solver's matter
  std::sort(got.begin(), got.end());
  std::vector<Unit*> expected{u1, u2};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, got);
  // The record itself has shrunk, not just the answer of getParents. u3 therefore loses the
  // record's reference and keeps that of its SAT clause, while u1 keeps both.
  std::vector<Unit*> kept = premisesOf(refutation->inference());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(expected, kept);
  EXPECT_EQ(1u, u3->refCnt());
  EXPECT_EQ(2u, u1->refCnt());
  EXPECT_EQ(Inference::Kind::SAT_REFUTATION, refutation->inference().kind());

  // the data is used up: a second call changes nothing
  std::vector<Unit*> before = premisesOf(refutation->inference());
  refutation->inference().minimizePremises();
  EXPECT_EQ(before, premisesOf(refutation->inference()));
  // The record does not take over the SAT list, which is freed only after the minimisation is done
  // with it.
  Lib::List<SAT::SATClause*>::destroy(satPrems);
}

TEST_F(InferenceTest, WithoutSatPremisesARefutationIsAPlainList)
{
  Clause* p = premise(0);
  Lib::Stack<SAT::SATLiteral> assumptions;
  // Without SAT premises there is nothing to minimise from, so the ordinary list layout is used.
  Inference inf(SAT::fromSatRefutation(InferenceRule::AVATAR_REFUTATION, Lib::List<Unit*>::singleton(p), nullptr, assumptions));
  EXPECT_EQ(Inference::Kind::PREMISE_LIST, inf.kind());
  EXPECT_EQ(0u, inf.age());
}

TEST_F(InferenceTest, InputTypeOfAList)
{
  Lib::List<Unit*>* l = Lib::List<Unit*>::cons(
      premise(0, 255, UnitInputType::HYPOTHESIS),
      Lib::List<Unit*>::cons(premise(0, 255, UnitInputType::CLAIM), Lib::List<Unit*>::singleton(premise(0))));
  // The claim stands in the middle of the list and still wins over the hypothesis and the axiom,
  // so position does not matter.
  EXPECT_EQ(UnitInputType::CLAIM, getInputType(l));
  EXPECT_EQ(UnitInputType::CONJECTURE, getInputType(UnitInputType::CONJECTURE, UnitInputType::AXIOM));
  // No record was built from this list, so the test has to free it.
  Lib::List<Unit*>::destroy(l);
}

} // namespace
