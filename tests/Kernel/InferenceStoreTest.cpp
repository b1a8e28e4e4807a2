// The proof store's records, the parents it hands out, and the native proof
// printer's walk and step format.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Problem.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Statistics.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Lib::env;

namespace {

class InferenceStoreTest : public TestSupport::UnitFixture {
protected:
  static InferenceStore* store() { return InferenceStore::instance(); }
  static FormulaUnit* formula(const char* p, const Inference& inf)
  {
    return new FormulaUnit(new LiteralFormula(lit(p, true)), inf);
  }
  static std::string proof(Unit* refutation)
  {
    std::ostringstream out;
    store()->outputProof(out, refutation);
    return out.str();
  }
  static std::string line(Unit* u) { return std::string(u->asClause()->toString().c_str()) + "\n"; }
  static std::string n(Unit* u) { return std::to_string(u->number()); }
};

TEST_F(InferenceStoreTest, RecordsKeepTheFirstNameAndEverySymbol)
{
  Unit* u = input({lit("p", true)});
  store()->recordIntroducedSplitName(u, "first");
  store()->recordIntroducedSplitName(u, "second");
  vstring name;
  ASSERT_TRUE(store()->findIntroducedSplitName(u->number(), name));
  EXPECT_EQ("first", name);

  store()->recordIntroducedSymbol(u, true, 4);
  store()->recordIntroducedSymbol(u, false, 2);
  store()->recordIntroducedSymbol(u, true, 9);
  Lib::Stack<std::pair<bool, unsigned>>* symbols;
  ASSERT_TRUE(store()->findIntroducedSymbols(u->number(), symbols));
  ASSERT_EQ(3u, symbols->size());
  EXPECT_EQ(std::make_pair(true, 4u), (*symbols)[0]);
  EXPECT_EQ(std::make_pair(false, 2u), (*symbols)[1]);
  EXPECT_EQ(std::make_pair(true, 9u), (*symbols)[2]);

  Literal* a = lit("a", true);
  store()->recordSplittingNameLiteral(u, a);
  store()->recordSplittingNameLiteral(u, lit("b", true));
  Literal* found;
  ASSERT_TRUE(store()->findSplittingNameLiteral(u, found));
  EXPECT_EQ(a, found);
}

TEST_F(InferenceStoreTest, ParentsAndIdentifiers)
{
  Unit* a = input({lit("p", true)});
  Unit* b = input({lit("p", false)});
  Unit* c = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  InferenceRule rule = InferenceRule::RESOLUTION;
  auto none = store()->getParents(a, rule);
  EXPECT_FALSE(none.hasNext());
  EXPECT_EQ(InferenceRule::INPUT, rule);
  auto parents = store()->getParents(c, rule);
  EXPECT_EQ(InferenceRule::RESOLUTION, rule);
  ASSERT_TRUE(parents.hasNext());
  EXPECT_EQ(a, parents.next());
  EXPECT_EQ(b, parents.next());
  EXPECT_FALSE(parents.hasNext());
  EXPECT_EQ(n(c), std::string(store()->getUnitIdStr(c).c_str()));
}

TEST_F(InferenceStoreTest, ProofOffPrintsNothing)
{
  setOption("proof", "off", "on");
  Unit* a = input({});
  EXPECT_EQ("", proof(a));
}

TEST_F(InferenceStoreTest, NativeProofListsEachStepOnceInUnitOrder)
{
  Clause* a = input({lit("p", true)});
  Clause* b = input({lit("p", false), lit("q", true)});
  Clause* c = clause({lit("q", true)}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  Clause* d = input({lit("q", false)});
  // a is a premise of c and of the refutation: printed once
  Clause* e = clause({}, GeneratingInferenceMany(InferenceRule::RESOLUTION,
                                                 UnitList::cons(d, UnitList::cons(c, UnitList::singleton(a)))));
  EXPECT_EQ(line(a) + line(b) + line(c) + line(d) + line(e), proof(e));
}

TEST_F(InferenceStoreTest, NativeFormulaSteps)
{
  FormulaUnit* p = formula("p", FromInput(UnitInputType::AXIOM));
  FormulaUnit* q = formula("q", FromInput(UnitInputType::AXIOM));
  FormulaUnit* r = formula("r", NonspecificInference2(InferenceRule::RECTIFY, p, q));
  EXPECT_EQ(n(p) + ". p [input]\n" + n(q) + ". q [input]\n" + n(r) + ". r [rectify " + n(p) + "," + n(q) + "]\n",
            proof(r));

  // inherited colours show only while colours are in use
  env.colorUsed = true;
  FormulaUnit* coloured = formula("s", FromInput(UnitInputType::AXIOM));
  coloured->setInheritedColor(COLOR_LEFT);
  FormulaUnit* plain = formula("t", FromInput(UnitInputType::AXIOM));
  std::string colouredText = proof(coloured);
  std::string plainText = proof(plain);
  env.colorUsed = false;
  EXPECT_EQ(n(coloured) + ".  IC1 s [input]\n", colouredText);
  EXPECT_EQ(n(plain) + ". t [input]\n", plainText);
}

TEST_F(InferenceStoreTest, InputNamesFollowInputFormulasOnlyWhenAsked)
{
  setOption("output_axiom_names", "on", "off");
  std::istringstream text("fof(ax1, axiom, p).\ncnf(cl1, axiom, q).\n");
  Parse::TPTP reader(text);
  reader.parse();
  Unit* formulaUnit = reader.units()->head();
  Unit* clauseUnit = reader.units()->tail()->head();
  EXPECT_EQ(n(formulaUnit) + ". p [input ax1]\n", proof(formulaUnit));
  EXPECT_EQ(line(clauseUnit), proof(clauseUnit)) << "clauses never show input names";
  setOption("output_axiom_names", "off", "off");
  EXPECT_EQ(n(formulaUnit) + ". p [input]\n", proof(formulaUnit));
}

TEST_F(InferenceStoreTest, PrintedInductionStepsAreCounted)
{
  Shell::Statistics& stats = *env.statistics;
  unsigned steps = stats.inductionStepsInProof;
  unsigned generalized = stats.generalizedInductionInProof;
  Clause* hyp = clause({lit("p", true)}, NonspecificInference0(UnitInputType::AXIOM,
                                                               InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS));
  Clause* plain = clause({lit("q", true)}, NonspecificInference0(UnitInputType::AXIOM,
                                                                 InferenceRule::INDUCTION_HYPOTHESIS));
  Clause* e = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, hyp, plain));
  proof(e);
  EXPECT_EQ(steps + 2, stats.inductionStepsInProof);
  EXPECT_EQ(generalized + 1, stats.generalizedInductionInProof);
}

TEST_F(InferenceStoreTest, ListOfUnitsIsPrintedTogether)
{
  Clause* a = input({lit("p", true)});
  Clause* b = clause({lit("q", true)}, GeneratingInference1(InferenceRule::RESOLUTION, a));
  Clause* c = input({lit("r", true)});
  UnitList* units = UnitList::cons(c, UnitList::singleton(b));
  std::ostringstream out;
  store()->outputProof(out, units);
  EXPECT_EQ(line(a) + line(b) + line(c), out.str());
  std::ostringstream none;
  store()->outputProof(none, static_cast<UnitList*>(nullptr));
  EXPECT_EQ("", none.str());
  UnitList::destroy(units);
}

} // namespace
