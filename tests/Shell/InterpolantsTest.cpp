// The preparation of a refutation for interpolation and the two interpolant
// algorithms, on small derivations built by hand: premises given as lists,
// sides given as inherited colours, p coloured left and r coloured right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SharedSet.hpp"
#include "Shell/Interpolants.hpp"
#include "Shell/InterpolantsNew.hpp"
#include "Support/ParsedUnits.hpp"

namespace {

using namespace Kernel;
using Shell::Interpolants;
using Shell::InterpolantsNew;

// Sides reach a unit in two ways here: through the colour of a symbol it holds, or through the
// inherited colour given to leaf and derived. Many tests set one against the other, for example a
// left input over shared symbols only.
class InterpolantsTest : public TestSupport::ParsedUnits {
protected:
  void SetUp() override
  {
    ParsedUnits::SetUp();
    // The flag is global to the program; TearDown restores it before the base class is torn down.
    _colorUsed = Lib::env.colorUsed;
    Lib::env.colorUsed = true;
    // The symbols are coloured before a test parses its formulas, so each later p(c) or r(c)
    // already carries its side. Only the one-argument symbols are coloured.
    sig()->getPredicate(pred("p", 1))->addColor(COLOR_LEFT);
    sig()->getPredicate(pred("r", 1))->addColor(COLOR_RIGHT);
  }
  void TearDown() override
  {
    Lib::env.colorUsed = _colorUsed;
    ParsedUnits::TearDown();
  }

  // An input unit with the given side. The default COLOR_INVALID records no side, which differs
  // from COLOR_TRANSPARENT, the mark of background knowledge in these tests.
  static FormulaUnit* leaf(const char* formula, Color side = COLOR_INVALID)
  {
    FormulaUnit* u = fof(formula);
    u->setInheritedColor(side);
    return u;
  }
  // A unit with the given conclusion and any number of premises. The step is labelled resolution
  // but need not be a sound one; only the shape and the colours matter.
  static FormulaUnit* derived(const char* formula, std::vector<Unit*> premises, Color side = COLOR_INVALID)
  {
    Lib::List<Unit*>* list = nullptr;
    // push puts each item in front, so the vector is walked from its end. This keeps the premises
    // in the order given, on which the test of the first coloured premise depends.
    for (auto it = premises.rbegin(); it != premises.rend(); ++it) {
      Lib::List<Unit*>::push(*it, list);
    }
    FormulaUnit* u = new FormulaUnit(fof(formula)->formula(),
                                     Inference(NonspecificInferenceMany(InferenceRule::RESOLUTION, list)));
    u->setInheritedColor(side);
    return u;
  }
  // The direct premises in the order the inference store gives them; an input gives an empty
  // vector.
  static std::vector<Unit*> parents(Unit* u)
  {
    std::vector<Unit*> res;
    auto it = InferenceStore::instance()->getParents(u);
    while (it.hasNext()) {
      res.push_back(it.next());
    }
    return res;
  }
  // the interpolant as text, with the diagnostic lines the walk printed
  static std::string old(Unit* refutation, std::string* printed = nullptr)
  {
    testing::internal::CaptureStdout();
    Interpolants algorithm;
    Formula* i = algorithm.getInterpolant(refutation);
    std::string out = testing::internal::GetCapturedStdout();
    if (printed) {
      *printed = out;
    }
    // A missing interpolant becomes a string with the reason, so a failed comparison shows why
    // there was none.
    return i ? text(i) : "null: " + std::string(algorithm.failure().c_str());
  }

private:
  bool _colorUsed = false;
};

// ---------------------------------------------------------------- preparation

TEST_F(InterpolantsTest, FormulaUnitRootIsItsOwnCopy)
{
  FormulaUnit* root = derived("$false", {leaf("q(c)", COLOR_LEFT)});
  // Read after the refutation is built, so only units made by the call itself could move it.
  unsigned last = Unit::getLastNumber();
  EXPECT_EQ(root, Interpolants::formulifyRefutation(root));
  EXPECT_EQ(last, Unit::getLastNumber()) << "nothing is created";
}

TEST_F(InterpolantsTest, SharedPremiseIsCopiedOnce)
{
  // One input feeds two steps that meet again in the empty clause. The steps carry different
  // rules, so that the copies can be told apart and their order checked.
  Clause* input = clause({lit("q", true, {c("c")})}, FromInput(UnitInputType::AXIOM));
  input->setInheritedColor(COLOR_LEFT);
  Clause* left = clause({lit("s", true, {c("c")})}, GeneratingInference1(InferenceRule::RESOLUTION, input));
  Clause* right = clause({lit("s", false, {c("c")})}, GeneratingInference1(InferenceRule::FACTORING, input));
  Clause* empty = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, left, right));

  Unit* root = Interpolants::formulifyRefutation(empty);
  ASSERT_FALSE(root->isClause());
  EXPECT_EQ("$false", text(root->asFormulaUnit()));
  std::vector<Unit*> ps = parents(root);
  ASSERT_EQ(2u, ps.size());
  EXPECT_EQ(InferenceRule::RESOLUTION, ps[0]->inference().rule());
  EXPECT_EQ(InferenceRule::FACTORING, ps[1]->inference().rule());
  std::vector<Unit*> a = parents(ps[0]);
  std::vector<Unit*> b = parents(ps[1]);
  ASSERT_EQ(1u, a.size());
  ASSERT_EQ(1u, b.size());
  // The pointers are compared: one copy for each path would give two units with the same text.
  EXPECT_EQ(a[0], b[0]) << "one copy of the shared premise";
  EXPECT_FALSE(a[0]->isClause());
  // The side has to survive the copying, since q itself has no colour that would show it.
  EXPECT_EQ(COLOR_LEFT, a[0]->inheritedColor());
  EXPECT_EQ(0u, parents(a[0]).size());
  EXPECT_EQ("q(c)", text(a[0]->asFormulaUnit()));
}

TEST_F(InterpolantsTest, NegatedConjectureReachedTwiceIsCutOnce)
{
  // The negated conjecture is reached through a and through b. The first visit cuts its premise
  // off and hands it the conjecture's colour; the second finds it already a leaf and must not undo
  // this.
  FormulaUnit* conjecture = leaf("q(c)", COLOR_RIGHT);
  FormulaUnit* negated =
      new FormulaUnit(fof("~q(c)")->formula(), Inference(FormulaTransformation(InferenceRule::NEGATED_CONJECTURE,
                                                                                conjecture)));
  FormulaUnit* a = derived("s(c)", {negated});
  FormulaUnit* b = derived("~s(c)", {negated});
  FormulaUnit* root = derived("$false", {a, b});
  Interpolants::removeConjectureNodesFromRefutation(root);
  EXPECT_TRUE(parents(negated).empty());
  EXPECT_EQ(COLOR_RIGHT, negated->inheritedColor());
  // The rule is kept although the step no longer has a premise.
  EXPECT_EQ(InferenceRule::NEGATED_CONJECTURE, negated->inference().rule());
  EXPECT_EQ(UnitInputType::NEGATED_CONJECTURE, negated->inputType());
  // Only the link below the negated conjecture is cut; the links from a and b to it remain.
  EXPECT_EQ(std::vector<Unit*>{negated}, parents(a));
  EXPECT_EQ(std::vector<Unit*>{negated}, parents(b));
}

TEST_F(InterpolantsTest, FakeNodesAreNeverShared)
{
  FormulaUnit* grey1 = leaf("q(c)", COLOR_LEFT);
  FormulaUnit* grey2 = leaf("q(d)", COLOR_LEFT);
  FormulaUnit* coloured = leaf("p(c)", COLOR_LEFT);
  FormulaUnit* background = leaf("s(c)", COLOR_TRANSPARENT);
  FormulaUnit* root = derived("$false", {grey1, grey2, coloured, background});
  Interpolants::fakeNodesFromRightButGrayInputsRefutation(root);

  // Each grey leaf with a side gets an empty clause of that side's colour as its premise. Both
  // leaves are left ones, so the two clauses are alike, and yet each leaf must have its own.
  std::vector<Unit*> f1 = parents(grey1);
  std::vector<Unit*> f2 = parents(grey2);
  ASSERT_EQ(1u, f1.size());
  ASSERT_EQ(1u, f2.size());
  EXPECT_NE(f1[0], f2[0]);
  for (Unit* fake : {f1[0], f2[0]}) {
    ASSERT_TRUE(fake->isClause());
    EXPECT_EQ(0u, fake->asClause()->length());
    EXPECT_EQ(COLOR_LEFT, fake->getColor());
    EXPECT_EQ(COLOR_LEFT, fake->inheritedColor());
    EXPECT_EQ(1u, fake->asClause()->refCnt());
  }
  // The side has moved to the fake premise, so the leaf no longer records one, and it still counts
  // as an input although it now has a premise.
  EXPECT_EQ(COLOR_INVALID, grey1->inheritedColor());
  EXPECT_EQ(InferenceRule::INPUT, grey1->inference().rule());
  EXPECT_TRUE(parents(coloured).empty()) << "a leaf with a colour of its own";
  EXPECT_TRUE(parents(background).empty()) << "a leaf of neither side";
}

// ---------------------------------------------------------------- the pair-list walk

TEST_F(InterpolantsTest, RefutationWithoutPremises)
{
  // The base case of the walk: a left input is its own interpolant, and a right one gives its
  // negation. A unit without a side is treated like a left one.
  struct Case {
    Color side;
    const char* interpolant;
  } cases[] = {
      {COLOR_LEFT, "q(c)"},
      {COLOR_RIGHT, "~q(c)"},
      {COLOR_INVALID, "q(c)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.interpolant, old(leaf("q(c)", c.side))) << c.side;
  }
}

TEST_F(InterpolantsTest, UncolouredRefutationGivesTrue)
{
  // Neither leaf has a side, so the walk has nothing to combine and returns the constant $true.
  // The whole output is compared, so no other diagnostic line may appear.
  FormulaUnit* root = derived("$false", {leaf("q(c)"), leaf("~q(c)")});
  std::string printed;
  EXPECT_EQ("$true", old(root, &printed));
  EXPECT_EQ("Before simplification: $true\nWeight before simplification: 1\n", printed);
}

TEST_F(InterpolantsTest, DuplicatePremiseGivesItsPairOnce)
{
  FormulaUnit* a = leaf("q(c)", COLOR_LEFT);
  FormulaUnit* b = leaf("~q(c)", COLOR_RIGHT);
  std::string once;
  std::string twice;
  // The same leaves serve both refutations, so the repeated a is the only difference between the
  // runs. The double q(c) below appears already with a single a and does not come from the
  // repetition.
  old(derived("$false", {a, b}), &once);
  old(derived("$false", {a, a, b}), &twice);
  EXPECT_EQ(once, twice);
  EXPECT_NE(std::string::npos, once.find("Before simplification: q(c) | q(c)\n")) << once;
}

TEST_F(InterpolantsTest, TransparentUnitTakesItsFirstColouredPremisesColour)
{
  // q(c) is derived from a right and a left unit; as a right unit it hands
  // its conclusion no left pairs, as a left one it does
  struct Case {
    bool rightFirst;
    const char* before;
  } cases[] = {
      {true, "Before simplification: $true\n"},
      // the printer shows junction members last first
      {false, "Before simplification: q(c) | ~$true\n"},
  };
  for (const Case& c : cases) {
    // These leaves record no side; they get theirs from the coloured symbols r and p.
    FormulaUnit* right = leaf("r(c)");
    FormulaUnit* left = leaf("p(c)");
    // The colourless s comes first, so the test tells the first coloured premise from the first
    // premise.
    std::vector<Unit*> ps = {leaf("s")};
    ps.push_back(c.rightFirst ? right : left);
    ps.push_back(c.rightFirst ? left : right);
    std::string printed;
    old(derived("$false", {derived("q(c)", ps)}), &printed);
    EXPECT_EQ(0u, printed.find(c.before)) << printed;
  }
}

TEST_F(InterpolantsTest, SplitLevelWithoutComponentGivesNoInterpolant)
{
  // The split level is put on the clause by hand and no component is registered for it, so the
  // clause cannot be turned into a formula.
  Clause* split = clause({lit("q", true, {c("c")})}, FromInput(UnitInputType::AXIOM));
  unsigned level = 7;
  split->setSplits(Lib::SharedSet<unsigned>::getFromArray(&level, 1));
  split->setInheritedColor(COLOR_LEFT);
  Interpolants algorithm;
  testing::internal::CaptureStdout();
  Formula* i = algorithm.getInterpolant(split);
  std::string printed = testing::internal::GetCapturedStdout();
  // The failure shows as a null result with a reason in failure(), not as an exception.
  EXPECT_EQ(nullptr, i);
  EXPECT_EQ("", printed) << "no formula at all";
  EXPECT_NE(std::string::npos, std::string(algorithm.failure().c_str()).find("split level 7"));
}

TEST_F(InterpolantsTest, ForeignSymbols)
{
  // The signature chooses the name of the Skolem constant, so both the formula and the expected
  // answer are put together from it at run time.
  unsigned sk = sig()->addSkolemFunction(0);
  struct Case {
    std::string formula;
    std::string foreign;
  } cases[] = {
      {"![X]: (q(X) | s)", ""},
      {"q(c) & p(c)", "left symbol p"},
      {"~r(d)", "right symbol r"},
      {"q(" + std::string(sig()->functionName(sk).c_str()) + ")",
       "introduced symbol " + std::string(sig()->functionName(sk).c_str())},
  };
  for (const Case& c : cases) {
    // The empty answer means that the formula holds shared symbols only.
    EXPECT_EQ(c.foreign, Interpolants::foreignSymbol(fof(c.formula)->formula()).c_str()) << c.formula;
  }
}

// A step is read as a deduction within one side: the builder's exhausted
// search, which has no premises, and a step over both sides' symbols (a
// SAT refutation of both sides' instances) give no interpolant; a step of
// many premises over one side and the background does.
TEST_F(InterpolantsTest, StepsNoInterpolantIsReadFrom)
{
  // Like derived, but with a free choice of rule, a fixed conclusion $false and no recorded side.
  auto step = [](InferenceRule rule, std::vector<Unit*> premises) {
    Lib::List<Unit*>* list = nullptr;
    for (auto it = premises.rbegin(); it != premises.rend(); ++it) {
      Lib::List<Unit*>::push(*it, list);
    }
    return new FormulaUnit(fof("$false")->formula(), Inference(NonspecificInferenceMany(rule, list)));
  };
  // A step with no premises that is not an input. The second case places it below another step, so
  // looking at the root alone would miss it.
  Unit* noModel = new FormulaUnit(fof("$false")->formula(),
                                  Inference(NonspecificInference0(UnitInputType::AXIOM, InferenceRule::MODEL_NOT_FOUND)));
  // The colours of the symbols decide whether a step mixes the sides, not the recorded sides of
  // its premises. In "one side" a left and a right input meet, but p is the only coloured symbol,
  // so the step can be read. In "both sides below" the fault lies in the step that derives q(c),
  // and it is named although the root is in order.
  struct Case {
    const char* what;
    Unit* refutation;
    std::string reason;
  } cases[] = {
      {"no model", noModel, "the refutation is a finite model not found step, which has no premises to read one from"},
      {"no model below", derived("$false", {leaf("q(c)", COLOR_LEFT), noModel}),
       "the refutation is a finite model not found step, which has no premises to read one from"},
      {"both sides",
       step(InferenceRule::SAT_INSTGEN_REFUTATION, {leaf("p(c)", COLOR_LEFT), leaf("q(c)"), leaf("~r(c)", COLOR_RIGHT)}),
       "the refutation holds a sat instgen refutation step whose premises hold symbols of both sides"},
      {"both sides below",
       derived("$false", {derived("q(c)", {leaf("p(c)", COLOR_LEFT), leaf("r(c)", COLOR_RIGHT)}), leaf("~q(c)")}),
       "the refutation holds a resolution step whose premises hold symbols of both sides"},
      {"one side",
       step(InferenceRule::SAT_INSTGEN_REFUTATION, {leaf("p(c)", COLOR_LEFT), leaf("~q(c)", COLOR_RIGHT), leaf("q(c)")}),
       ""},
      {"a side's input over shared symbols", derived("$false", {leaf("q(c)", COLOR_LEFT), leaf("~q(c)", COLOR_RIGHT)}),
       ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.reason, Interpolants::unreadableStep(c.refutation).c_str()) << c.what;
  }
}

// ---------------------------------------------------------------- the splitting function

TEST_F(InterpolantsTest, EvenVoteGoesRight)
{
  struct Case {
    const char* leftFormula;
    Color expected;
  } cases[] = {
      {"q(c)", COLOR_RIGHT},    // weights 2 and 2
      {"q(f(c))", COLOR_LEFT},  // 3 against 2
  };
  for (const Case& c : cases) {
    FormulaUnit* l = leaf(c.leftFormula, COLOR_LEFT);
    FormulaUnit* r = leaf("s(c)", COLOR_RIGHT);
    // t(c) holds no coloured symbol, so the weights of its premises decide its side. The term
    // q(f(c)) counts q, f and c and outweighs s(c); with equal weights the right side wins.
    FormulaUnit* u = derived("t(c)", {l, r});
    InterpolantsNew algorithm;
    InterpolantsNew::SplittingFunction splitting;
    // The call fills the map passed in. The two leaves keep their own sides whatever the vote
    // says.
    algorithm.computeSplittingFunction(u, InterpolantsNew::UnitWeight::WEIGHT, splitting);
    EXPECT_EQ(c.expected, splitting.get(u)) << c.leftFormula;
    EXPECT_EQ(COLOR_LEFT, splitting.get(l));
    EXPECT_EQ(COLOR_RIGHT, splitting.get(r));
  }
}

TEST_F(InterpolantsTest, Nestedness)
{
  // a left unit derived from a right one puts that one on the incoming
  // boundary, which nests an implication
  struct Case {
    bool rightPremise;
    const char* printed;
  } cases[] = {
      {false, "Nestedness: 0\nBefore simplification: $false\n"},
      {true, "Nestedness: 1\nBefore simplification: s(c) => $false\n"},
  };
  for (const Case& c : cases) {
    // Left empty, this makes p(c) a step without premises. The symbol p keeps p(c) on the left
    // either way; with s(c) from the right below it, the left part holds only under the assumption
    // s(c), hence "s(c) => $false" and a nestedness of 1.
    std::vector<Unit*> below;
    if (c.rightPremise) {
      below.push_back(leaf("s(c)", COLOR_RIGHT));
    }
    FormulaUnit* root = derived("$false", {derived("p(c)", below), leaf("~p(c)", COLOR_LEFT)});
    InterpolantsNew algorithm;
    algorithm.removeTheoryInferences(root);
    testing::internal::CaptureStdout();
    algorithm.getInterpolant(root, InterpolantsNew::UnitWeight::WEIGHT);
    std::string printed = testing::internal::GetCapturedStdout();
    // Only the start of the output is compared; the lines after the formula are left open.
    EXPECT_EQ(0u, printed.find(c.printed)) << printed;
  }
}

TEST_F(InterpolantsTest, TheoryPremisesArePrunedInReverseOrder)
{
  FormulaUnit* theory = leaf("s(c)", COLOR_TRANSPARENT);
  FormulaUnit* a = leaf("q(c)", COLOR_LEFT);
  FormulaUnit* b = leaf("q(d)", COLOR_RIGHT);
  FormulaUnit* mixed = derived("t(c)", {a, theory, b});
  FormulaUnit* onlyTheory = derived("t(d)", {theory});
  FormulaUnit* root = derived("$false", {mixed, onlyTheory});
  InterpolantsNew().removeTheoryInferences(root);
  // The theory premise is dropped and the remaining ones come out reversed: {a, theory, b} becomes
  // {b, a}. Code that runs after this call cannot rely on the original order of the premises.
  EXPECT_EQ((std::vector<Unit*>{b, a}), parents(mixed));
  // Dropping its only premise would turn this step into a leaf. It keeps the premise instead and
  // is itself marked as background.
  EXPECT_EQ(std::vector<Unit*>{theory}, parents(onlyTheory)) << "all theory: kept";
  EXPECT_EQ(COLOR_TRANSPARENT, onlyTheory->inheritedColor());
}

} // namespace
