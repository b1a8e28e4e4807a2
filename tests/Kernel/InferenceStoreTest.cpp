// The proof store's records, the parents it hands out, the native proof
// printer's walk and step format, the proof-check printer and the closed
// text of a unit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TypeDeclarations.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Set.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Lib::env;

namespace {

// Expected proof texts are put together from the units' own numbers and texts, so the tests do not
// depend on where the numbering starts.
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
  // Goes through asClause, so it fits clause units only; the lines of formula units are spelled
  // out in their tests.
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

  // Both flag values go into one stack per unit, and the order of recording is kept across them.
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
  // As with the split name, a second record for the same unit leaves the first in place; the
  // result is compared by address.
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
  // Starts with a value other than INPUT, so that the INPUT expected after the first call can only
  // have been written by getParents.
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
  // An input clause has a line of its own in the native proof, so the empty text shows that the
  // option silences even the root.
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
  // The premise list of e runs d, c, a, and b is reached only through c, yet the lines come out by
  // unit number: the order of the walk does not show.
  EXPECT_EQ(line(a) + line(b) + line(c) + line(d) + line(e), proof(e));
}

TEST_F(InferenceStoreTest, NativeFormulaSteps)
{
  FormulaUnit* p = formula("p", FromInput(UnitInputType::AXIOM));
  FormulaUnit* q = formula("q", FromInput(UnitInputType::AXIOM));
  FormulaUnit* r = formula("r", NonspecificInference2(InferenceRule::RECTIFY, p, q));
  // If the three units were numbered 5, 6 and 7, the last line would be "7. r [rectify 5,6]", with
  // no space after the comma.
  EXPECT_EQ(n(p) + ". p [input]\n" + n(q) + ". q [input]\n" + n(r) + ". r [rectify " + n(p) + "," + n(q) + "]\n",
            proof(r));

  // inherited colours show only while colours are in use
  env.colorUsed = true;
  FormulaUnit* coloured = formula("s", FromInput(UnitInputType::AXIOM));
  coloured->setInheritedColor(COLOR_LEFT);
  FormulaUnit* plain = formula("t", FromInput(UnitInputType::AXIOM));
  std::string colouredText = proof(coloured);
  std::string plainText = proof(plain);
  // The flag belongs to the shared environment, so it is cleared as soon as both texts are taken
  // and before they are compared.
  env.colorUsed = false;
  // COLOR_LEFT shows as IC1 after two spaces. The unit t has no inherited colour set here and gets
  // no mark, although the flag was on for it too.
  EXPECT_EQ(n(coloured) + ".  IC1 s [input]\n", colouredText);
  EXPECT_EQ(n(plain) + ". t [input]\n", plainText);
}

TEST_F(InferenceStoreTest, InputNamesFollowInputFormulasOnlyWhenAsked)
{
  setOption("output_axiom_names", "on", "off");
  std::istringstream text("fof(ax1, axiom, p).\ncnf(cl1, axiom, q).\n");
  Parse::TPTP reader(text);
  reader.parse();
  // The reader's list keeps the order of the text: ax1 comes first, cl1 second.
  Unit* formulaUnit = reader.units()->head();
  Unit* clauseUnit = reader.units()->tail()->head();
  EXPECT_EQ(n(formulaUnit) + ". p [input ax1]\n", proof(formulaUnit));
  EXPECT_EQ(line(clauseUnit), proof(clauseUnit)) << "clauses never show input names";
  setOption("output_axiom_names", "off", "off");
  // The same unit loses its name once the option is off, so the option is consulted at printing
  // and not only at parsing.
  EXPECT_EQ(n(formulaUnit) + ". p [input]\n", proof(formulaUnit));
}

TEST_F(InferenceStoreTest, PrintedInductionStepsAreCounted)
{
  Shell::Statistics& stats = *env.statistics;
  // The counters live in the shared statistics, so only their growth from these starting values is
  // checked.
  unsigned steps = stats.inductionStepsInProof;
  unsigned generalized = stats.generalizedInductionInProof;
  Clause* hyp = clause({lit("p", true)}, NonspecificInference0(UnitInputType::AXIOM,
                                                               InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS));
  Clause* plain = clause({lit("q", true)}, NonspecificInference0(UnitInputType::AXIOM,
                                                                 InferenceRule::INDUCTION_HYPOTHESIS));
  Clause* e = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, hyp, plain));
  // The text is dropped; the call is made for what printing does to the counters.
  proof(e);
  // Both hypothesis steps add to the first counter, but only hyp adds to the second: 2 and 1. The
  // resolution step adds to neither.
  EXPECT_EQ(steps + 2, stats.inductionStepsInProof);
  EXPECT_EQ(generalized + 1, stats.generalizedInductionInProof);
}

TEST_F(InferenceStoreTest, ListOfUnitsIsPrintedTogether)
{
  Clause* a = input({lit("p", true)});
  Clause* b = clause({lit("q", true)}, GeneratingInference1(InferenceRule::RESOLUTION, a));
  Clause* c = input({lit("r", true)});
  // c stands before b and a is missing from the list; a is still printed as the premise of b, and
  // the lines follow the unit numbers.
  UnitList* units = UnitList::cons(c, UnitList::singleton(b));
  std::ostringstream out;
  store()->outputProof(out, units);
  EXPECT_EQ(line(a) + line(b) + line(c), out.str());
  std::ostringstream none;
  // The cast selects the overload for lists, since a bare nullptr would fit a pointer to a single
  // unit as well.
  store()->outputProof(none, static_cast<UnitList*>(nullptr));
  EXPECT_EQ("", none.str());
  // Printing does not take the list over, so its cells are freed here.
  UnitList::destroy(units);
}

// ---- the proof-check printer and the closed text

class ProofCheckPrinterTest : public InferenceStoreTest {
protected:
  void SetUp() override
  {
    InferenceStoreTest::SetUp();
    setOption("proof", "proofcheck", "on");
    // hasTypes is shared state that outlasts a test, so the old value is kept for TearDown. While
    // it is false the steps are written as fof; the typed test turns it on and gets tff.
    _hadTypes = env.statistics->hasTypes;
    env.statistics->hasTypes = false;
  }
  void TearDown() override
  {
    env.statistics->hasTypes = _hadTypes;
    InferenceStoreTest::TearDown();
  }

  // A null exclude binds every free variable. A list passed in still belongs to the caller, who
  // frees it after the call.
  static std::string closed(Unit* u, Lib::List<unsigned>* exclude = nullptr)
  {
    // The characters are copied into the returned std::string before the temporary vstring goes
    // away.
    return getQuantifiedStr(u, exclude).c_str();
  }
  // The variables as the prefix lists them: in the order of the set of
  // variable numbers, whatever their order in the text.
  static std::string prefixOf(std::initializer_list<unsigned> vars)
  {
    // The order in which a hash set is walked can depend on the order of insertion when numbers
    // collide, so callers give the variables as they occur in the text: {1, 0} for p(X1) |
    // q(X0,X1).
    Lib::Set<unsigned, Lib::Hash> set;
    for (unsigned v : vars) {
      set.insert(v);
    }
    std::string res;
    Lib::Set<unsigned, Lib::Hash>::Iterator it(set);
    while (it.hasNext()) {
      // The first number gets no comma: a walk that meets 1 and then 0 gives "X1,X0".
      res += (res.empty() ? "X" : ",X") + std::to_string(it.next());
    }
    return res;
  }
  static std::string declarations()
  {
    // The result is compared word for word with the head of a typed step, so the sorts must be
    // written before the symbols here too.
    std::ostringstream out;
    Kernel::TypeDeclarations::outputSortDeclarations(out);
    Kernel::TypeDeclarations::outputSymbolDeclarations(out);
    return out.str();
  }

  bool _hadTypes;
};

TEST_F(ProofCheckPrinterTest, EachStepIsAProblemOfItsOwn)
{
  TermList a = c("a");
  // X1 occurs before X0, so text order and number order differ, and the expected prefix has to be
  // worked out by prefixOf.
  Clause* pq = input({lit("p", true, {X(1)}), lit("q", true, {X(0), X(1)})});
  Clause* npa = input({lit("p", false, {a})});
  Clause* qa = clause({lit("q", true, {X(0), a})}, GeneratingInference2(InferenceRule::RESOLUTION, pq, npa));
  Clause* nqba = input({lit("q", false, {c("b"), a})});
  Clause* refutation = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, qa, nqba));
  std::string pqText = "( ! [" + prefixOf({1, 0}) + "] : (p(X1) | q(X0,X1)) )";
  // no sorts, so the declarations of each step are empty
  ASSERT_EQ("", declarations());
  // A step opens with the derived unit as a conjecture named r plus its number, followed by each
  // premise as an axiom named pr plus its number, and closes with %#. One more %# ends the proof,
  // so two steps give three marks. The input clauses get no problem of their own, and qa appears
  // twice: first as a conjecture, then as an axiom.
  EXPECT_EQ("fof(r" + n(qa) + ",conjecture, ( ! [X0] : (q(X0,a)) ) ). %resolution\n"
            "fof(pr" + n(pq) + ",axiom, " + pqText + " ).\n"
            "fof(pr" + n(npa) + ",axiom, ~p(a) ).\n"
            "%#\n"
            "fof(r" + n(refutation) + ",conjecture, $false ). %resolution\n"
            "fof(pr" + n(qa) + ",axiom, ( ! [X0] : (q(X0,a)) ) ).\n"
            "fof(pr" + n(nqba) + ",axiom, ~q(b,a) ).\n"
            "%#\n"
            "%#\n",
            proof(refutation));
}

TEST_F(ProofCheckPrinterTest, HiddenRulesGiveNoProblemButTheirPremisesDo)
{
  // the hidden rules, and neighbours of theirs in the rule numbering
  struct Case {
    // The hidden numbers form several runs with gaps between them. 80 to 84 are hidden, for
    // instance, while 79 and 85 on either side are shown, so a bound that is off by one fails
    // here.
    unsigned rule;
    bool hidden;
  } cases[] = {
      {0, true},   {1, false},  {2, true},   {3, false},  {4, false},  {5, true},   {6, false},  {7, true},
      {8, true},   {9, true},   {10, false}, {12, false}, {13, true},  {14, true},  {15, false}, {56, false},
      {57, true},  {58, true},  {59, true},  {60, false}, {61, true},  {62, false}, {65, false}, {66, true},
      {67, true},  {68, false}, {71, false}, {72, true},  {73, true},  {74, true},  {75, true},  {76, false},
      {79, false}, {80, true},  {81, true},  {82, true},  {83, true},  {84, true},  {85, false}, {96, false},
      {97, true},  {98, false},
  };
  for (const Case& k : cases) {
    InferenceRule rule = static_cast<InferenceRule>(k.rule);
    Clause* premise = input({lit("p", true)});
    // q does not follow from p, which does not matter here: the printer writes the problem down
    // without trying to prove it.
    Clause* step = clause({lit("q", true)}, NonspecificInference1(rule, premise));
    // Built for hidden rules as well and then dropped by the choice below.
    std::string problem = "fof(r" + n(step) + ",conjecture, q ). %" + ruleName(rule).c_str() + "\n" +
                          "fof(pr" + n(premise) + ",axiom, p ).\n%#\n";
    // Rule 1 gives the problem and the closing %#, rule 2 the closing %# alone. The premise is an
    // input, whose rule 0 is itself hidden, so it adds nothing in either case.
    EXPECT_EQ((k.hidden ? "" : problem) + "%#\n", proof(step)) << ruleName(rule);
  }

  // a hidden step between two shown ones: walked, so the lower one shows
  Clause* a = input({lit("p", true)});
  Clause* b = input({lit("p", false), lit("q", true)});
  Clause* resolved = clause({lit("q", true)}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  // Has the same literal as its premise but a number of its own, which lets the expected text tell
  // the two apart.
  Clause* hidden = clause({lit("q", true)}, NonspecificInference1(InferenceRule::CLAUSIFY, resolved));
  Clause* d = input({lit("q", false)});
  Clause* refutation = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, hidden, d));
  // The first problem proves q under the number of resolved, while the second assumes q under the
  // number of hidden. No problem connects the two names, because that is the step left out.
  EXPECT_EQ("fof(r" + n(resolved) + ",conjecture, q ). %resolution\n"
            "fof(pr" + n(a) + ",axiom, p ).\n"
            "fof(pr" + n(b) + ",axiom, ~p | q ).\n"
            "%#\n"
            "fof(r" + n(refutation) + ",conjecture, $false ). %resolution\n"
            "fof(pr" + n(hidden) + ",axiom, q ).\n"
            "fof(pr" + n(d) + ",axiom, ~q ).\n"
            "%#\n"
            "%#\n",
            proof(refutation));
}

TEST_F(ProofCheckPrinterTest, TypedProblemsRepeatTheirDeclarationsInEveryStep)
{
  env.statistics->hasTypes = true;
  unsigned s = env.sorts->addSort("s", false);
  // Only the argument of p gets the sort s. The argument of r keeps the default sort, which a
  // prefix leaves unwritten, so X0 appears as X0:s and X1 stays plain.
  sig()->getPredicate(pred("p", 1))->setType(OperatorType::getPredicateType({s}));
  Clause* ps = input({lit("p", true, {X(0)}), lit("r", true, {X(1)})});
  Clause* nr = input({lit("r", false, {c("a")})});
  Clause* step = clause({lit("p", true, {X(0)})}, GeneratingInference2(InferenceRule::RESOLUTION, ps, nr));
  Clause* np = clause({lit("p", false, {X(0)})}, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::INPUT));
  Clause* refutation = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, step, np));
  // Taken once all sorts and symbols of the test exist, so that it matches what the printer writes
  // at the head of both steps.
  std::string decl = declarations();
  // With an empty text the comparison below would hold even if the printer wrote no declarations
  // at all.
  ASSERT_NE(std::string::npos, decl.find("tff(type_def_")) << decl;
  // prefixOf knows nothing of sorts, so it is only asked for the order, and the sorted prefix is
  // written out for either outcome.
  std::string psText = "( ! [" + (prefixOf({0, 1}) == "X0,X1" ? std::string("X0:s,X1") : "X1,X0:s") +
                       "] : (p(X0) | r(X1)) )";
  // The declarations stand before each conjecture, which makes every step readable without the
  // others; none precede the final %#.
  EXPECT_EQ(decl + "tff(r" + n(step) + ",conjecture, ( ! [X0:s] : (p(X0)) ) ). %resolution\n" +
                "tff(pr" + n(ps) + ",axiom, " + psText + " ).\n" +
                "tff(pr" + n(nr) + ",axiom, ~r(a) ).\n%#\n" +
            decl + "tff(r" + n(refutation) + ",conjecture, $false ). %resolution\n" +
                "tff(pr" + n(step) + ",axiom, ( ! [X0:s] : (p(X0)) ) ).\n" +
                "tff(pr" + n(np) + ",axiom, ( ! [X0:s] : (~p(X0)) ) ).\n%#\n" +
            "%#\n",
            proof(refutation));
}

TEST_F(ProofCheckPrinterTest, ClosedTextOfUnits)
{
  sig()->getPredicate(pred("i", 1))->setType(OperatorType::getPredicateType({Sorts::SRT_INTEGER}));
  Clause* twoVars = input({lit("p", true, {X(1)}), lit("q", true, {X(0), X(1)})});
  // Excluding variables changes the prefix only, so the three cases for twoVars share this body.
  std::string twoVarsBody = "p(X1) | q(X0,X1)";
  Lib::List<unsigned>* excludeOne = Lib::List<unsigned>::singleton(1);
  // With both variables excluded nothing is left to bind, and the surrounding parentheses
  // disappear along with the prefix.
  Lib::List<unsigned>* excludeBoth = Lib::List<unsigned>::cons(0, Lib::List<unsigned>::singleton(1));
  struct Case {
    Unit* unit;
    Lib::List<unsigned>* exclude;
    std::string expected;
  } cases[] = {
      // ground units and the empty clause: the text alone
      {input({lit("p", true, {c("a")}), lit("r", false)}), nullptr, "p(a) | ~r"},
      {input({}), nullptr, "$false"},
      {formula("r", FromInput(UnitInputType::AXIOM)), nullptr, "r"},
      // a repeated variable is bound once
      {input({lit("q", true, {X(3), X(3)})}), nullptr, "( ! [X3] : (q(X3,X3)) )"},
      {twoVars, nullptr, "( ! [" + prefixOf({1, 0}) + "] : (" + twoVarsBody + ") )"},
      // excluded variables stay free
      {twoVars, excludeOne, "( ! [X0] : (" + twoVarsBody + ") )"},
      {twoVars, excludeBoth, twoVarsBody},
      // a sort other than the default one is named
      {input({lit("i", true, {X(2)})}), nullptr, "( ! [X2:$int] : (i(X2)) )"},
      // the free variables of a formula unit
      {new FormulaUnit(new LiteralFormula(lit("p", false, {X(4)})), FromInput(UnitInputType::AXIOM)), nullptr,
       "( ! [X4] : (~p(X4)) )"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.expected, closed(k.unit, k.exclude)) << k.expected;
  }
  // The cases merely point at these lists, so they can go only after the loop has read them.
  Lib::List<unsigned>::destroy(excludeOne);
  Lib::List<unsigned>::destroy(excludeBoth);
}

TEST_F(ProofCheckPrinterTest, ClosedTextOverAVariableList)
{
  Lib::DHMap<unsigned, unsigned> sorts;
  sorts.insert(2, Sorts::SRT_INTEGER);
  // X0 is entered with the default sort and is still written without one, so it is the sort that
  // decides and not whether the map has an entry.
  sorts.insert(0, Sorts::SRT_DEFAULT);
  Lib::List<unsigned>* vars = Lib::List<unsigned>::cons(2, Lib::List<unsigned>::singleton(0));
  struct Case {
    Lib::List<unsigned>* vars;
    bool sorted;
    // Puts the body in parentheses, but only below a prefix: without variables the text stays B
    // whatever this says.
    bool surround;
    std::string expected;
  } cases[] = {
      // list order, not number order; only a sort other than $i is written
      {vars, true, true, "( ! [X2:$int,X0] : (B) )"},
      {vars, true, false, "( ! [X2:$int,X0] : B )"},
      {vars, false, true, "( ! [X2,X0] : (B) )"},
      {vars, false, false, "( ! [X2,X0] : B )"},
      {nullptr, true, true, "B"},
      {nullptr, false, false, "B"},
  };
  for (const Case& k : cases) {
    // The overload without the map has no sorts to write, so X2 appears there without its $int.
    vstring got = k.sorted ? getQuantifiedStr(k.vars, "B", sorts, k.surround) : getQuantifiedStr(k.vars, "B", k.surround);
    EXPECT_EQ(k.expected, std::string(got.c_str())) << k.expected;
  }
  Lib::List<unsigned>::destroy(vars);
}

} // namespace
