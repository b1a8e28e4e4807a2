// The TPTP proof printer: the three-line steps, their inference records,
// input names and file names as TPTP names, split levels, and the two
// steps of general splitting on hand-built units.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "Kernel/AxiomNames.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SplitNames.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SharedSet.hpp"
#include "Saturation/Splitter.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/TextOccurrences.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Lib::env;
using Printer = InferenceStore::TPTPProofPrinter;

namespace {

// Sets up TPTP proof output and supplies both sides of the comparisons: proof() gives the printed
// text, while step() and f() build the expected text.
class TPTPProofPrinterTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    setOption("proof", "tptp", "on");
    // The flag decides between fof and tff steps. It lives in the environment and outlasts a test,
    // so the old value is kept here and put back in TearDown.
    _hadTypes = env.statistics->hasTypes;
    env.statistics->hasTypes = false;
  }
  void TearDown() override
  {
    env.statistics->hasTypes = _hadTypes;
    // Some tests set this static prefix. Left in place, it would change the split names printed by
    // later tests.
    Kernel::SplitNames::prefix = "";
    UnitFixture::TearDown();
  }

  static InferenceStore* store() { return InferenceStore::instance(); }
  static std::string proof(Unit* refutation)
  {
    std::ostringstream out;
    store()->outputProof(out, refutation);
    return out.str();
  }
  // A unit's step name, such as f12 for number 12. It serves as the step's own name and as an
  // entry in premise lists.
  static std::string f(Unit* u) { return "f" + std::to_string(u->number()); }
  // Builds one step in the printer's exact layout, line breaks and indents included. With f11,
  // axiom, q and file(unknown,unknown) it gives the middle step of the superposition test below.
  static std::string step(const std::string& id, const char* role, const std::string& formula,
                          const std::string& inference)
  {
    return "fof(" + id + "," + role + ",(\n  " + formula + "),\n  " + inference + ").\n";
  }
  // Wraps a literal as a formula unit, for the rules that are tested on formulas and not on
  // clauses.
  static FormulaUnit* formula(Literal* l, const Inference& inf) { return new FormulaUnit(new LiteralFormula(l), inf); }

  bool _hadTypes;
};

TEST_F(TPTPProofPrinterTest, SuperpositionStepOfTwoInputs)
{
  // numbered 10, 11 and 12 as in the printed example, then back to fresh
  // numbers so no later test meets these again
  unsigned last = Unit::getLastNumber();
  // The next unit gets number 10, so the order in which the three clauses are created fixes the
  // numbers in the expected text.
  Unit::resetNumberingForTesting(9, 0);
  Clause* a = input({lit("p", true, {X(0)})});
  Clause* b = input({lit("q", true)});
  Clause* c12 = clause({lit("p", true, {X(0)}), lit("q", true)},
                       GeneratingInference2(InferenceRule::SUPERPOSITION, a, b));
  std::string printed = proof(c12);
  // Restored before the first check, because a failing ASSERT leaves the test at once and would
  // skip it.
  Unit::resetNumberingForTesting(last, 0);

  ASSERT_EQ(12u, c12->number());
  // The premise list reads f10, f11, but f11's step is printed first. X0 gets a quantifier since a
  // clause's variables are implicitly universal; q has none to bind.
  EXPECT_EQ("fof(f12,plain,(\n"
            "  ( ! [X0] : (p(X0) | q) )),\n"
            "  inference(superposition,[],[f10,f11])).\n"
            "fof(f11,axiom,(\n"
            "  q),\n"
            "  file(unknown,unknown)).\n"
            "fof(f10,axiom,(\n"
            "  ( ! [X0] : (p(X0)) )),\n"
            "  file(unknown,unknown)).\n",
            printed)
      << "steps come in walk order, the latest scheduled first";
}

TEST_F(TPTPProofPrinterTest, InputNames)
{
  // Lower-case words and plain numbers stay bare, the rest get single quotes. Ax1 needs them
  // because a capital starts a variable in TPTP, and the empty name because a bare one would leave
  // nothing to read.
  struct Case {
    const char* name;
    const char* printed;
  } cases[] = {
      {"my_axiom", "my_axiom"},
      {"a1_B", "a1_B"},
      {"x", "x"},
      {"123", "123"},
      {"Ax1", "'Ax1'"},
      {"1-a", "'1-a'"},
      {"", "''"},
      // neither is a TPTP name: a word starts with a letter
      {"1abc", "'1abc'"},
      {"1_a", "'1_a'"},
      {"_a", "'_a'"},
      {"Ax 1", "'Ax 1'"},
      // the reader keeps the escapes of a quoted name
      {"it\\'s", "'it\\'s'"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.printed, std::string(Printer::quoteAxiomName(k.name).c_str())) << k.name;
  }
}

TEST_F(TPTPProofPrinterTest, FileNames)
{
  // File names are raw text, unlike input names, so both quotes and backslashes are escaped here.
  // The last path, quote backslash quote, becomes three escaped pairs inside the outer quotes. An
  // empty path prints as the bare word unknown.
  struct Case {
    const char* path;
    const char* record;
  } cases[] = {
      {"", "file(unknown,ax)"},
      {"Problems/PUZ001+1.p", "file('Problems/PUZ001+1.p',ax)"},
      {"it's.p", "file('it\\'s.p',ax)"},
      {"back\\slash.p", "file('back\\\\slash.p',ax)"},
      {"'\\'", "file('\\'\\\\\\'',ax)"},
  };
  setOption("output_axiom_names", "on", "off");
  for (const Case& k : cases) {
    setOption("input_file", k.path, "");
    Clause* a = input({lit("p", true)});
    // Gives the clause the name that appears second in the file record, in place of unknown.
    AxiomNames::assign(a, "ax");
    EXPECT_EQ(step(f(a), "axiom", "p", k.record), proof(a)) << k.path;
  }
}

TEST_F(TPTPProofPrinterTest, RolesAndRecords)
{
  Clause* conj = input({lit("p", true)}, UnitInputType::CONJECTURE);
  Clause* hyp = input({lit("r", true)}, UnitInputType::HYPOTHESIS);
  // One premise, so its proof prints two steps: this clause, then the conjecture it negates.
  Clause* neg = clause({lit("p", false)}, NonspecificInference1(InferenceRule::NEGATED_CONJECTURE, conj));
  // it follows from the conjecture's negation: "cth", not the "thm" an empty status means
  EXPECT_EQ(step(f(neg), "negated_conjecture", "~p",
                 "inference(negated_conjecture,[status(cth)],[" + f(conj) + "])") +
                step(f(conj), "conjecture", "p", "file(unknown,unknown)"),
            proof(neg));
  // A hypothesis is printed with the role axiom.
  EXPECT_EQ(step(f(hyp), "axiom", "r", "file(unknown,unknown)"), proof(hyp));

  // Skolemisation records its symbols latest first, so they print in the
  // order they were made
  unsigned sk0 = fun("sK0", 0);
  unsigned sk1 = fun("sK1", 0);
  FormulaUnit* premise = formula(lit("q", true, {X(0)}), FromInput(UnitInputType::AXIOM));
  FormulaUnit* skolemised = formula(lit("q", true, {TermList(Term::createConstant(sk0))}),
                                    FormulaTransformation(InferenceRule::SKOLEMIZE, premise));
  // The flag is true for function symbols, as here, and false for predicates such as sP0 below.
  // Function and predicate numbers are separate, so a wrong flag would name another symbol.
  store()->recordIntroducedSymbol(skolemised, true, sk1);
  store()->recordIntroducedSymbol(skolemised, true, sk0);
  // Skolemised without a recorded symbol: the status must stay, while the new_symbols entry must
  // disappear.
  FormulaUnit* bare = formula(lit("q", true, {c("b")}), FormulaTransformation(InferenceRule::SKOLEMIZE, premise));

  unsigned sP0 = pred("sP0", 0);
  // No premises, so the record starts with "introduced" where a derived step has "inference".
  FormulaUnit* named = formula(Literal::create(sP0, true, {}),
                               NonspecificInference0(UnitInputType::AXIOM, InferenceRule::PREDICATE_DEFINITION));
  store()->recordIntroducedSymbol(named, false, sP0);
  FormulaUnit* theory = formula(lit("t", true), NonspecificInference0(UnitInputType::AXIOM,
                                                                       InferenceRule::THEORY_AXIOM_COMMUTATIVITY));
  FormulaUnit* avatar = formula(lit("s", true), NonspecificInference0(UnitInputType::AXIOM,
                                                                       InferenceRule::AVATAR_DEFINITION));
  // A split name is recorded as text because it is not a signature symbol, yet it prints in the
  // same new_symbols(naming,...) form.
  store()->recordIntroducedSplitName(avatar, "spl0_3");

  // folding q into a name: by "~sP1 | q" only satisfiability is kept, by
  // "sP2 <=> q" the folded formula follows
  unsigned sP1 = pred("sP1", 0), sP2 = pred("sP2", 0);
  FormulaUnit* folded = formula(lit("q", true), FromInput(UnitInputType::AXIOM));
  auto definition = [](Formula* body) {
    return new FormulaUnit(body, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::PREDICATE_DEFINITION));
  };
  Formula* q = new LiteralFormula(lit("q", true));
  FormulaUnit* half = definition(new JunctionFormula(
      OR, new FormulaList(new NegatedFormula(new LiteralFormula(Literal::create(sP1, true, {}))), new FormulaList(q))));
  FormulaUnit* whole = definition(new BinaryFormula(IFF, new LiteralFormula(Literal::create(sP2, true, {})), q));
  // Builds a unit that states just the name, with the folded formula and the definition as
  // premises in that order, which is the order the record lists them in.
  auto fold = [&](unsigned name, FormulaUnit* def) {
    return formula(Literal::create(name, true, {}),
                   FormulaTransformationMany(InferenceRule::DEFINITION_FOLDING,
                                             new Lib::List<Unit*>(folded, new Lib::List<Unit*>(def))));
  };
  // When q holds, ~sP1 | q is true whatever sP1 is, so sP1 does not follow and the step needs esa.
  // With sP2 <=> q, q forces sP2, and the empty status is right.
  FormulaUnit* byHalf = fold(sP1, half);
  FormulaUnit* byWhole = fold(sP2, whole);

  struct Case {
    Unit* unit;
    std::string inference;
  } cases[] = {
      {skolemised, "inference(skolemisation,[status(esa),new_symbols(skolem,[sK0,sK1])],[" + f(premise) + "])"},
      {bare, "inference(skolemisation,[status(esa)],[" + f(premise) + "])"},
      {named, "introduced(predicate_definition_introduction,[new_symbols(naming,[sP0])])"},
      {theory, "introduced(" + std::string(Printer::tptpRuleName(InferenceRule::THEORY_AXIOM_COMMUTATIVITY).c_str()) +
                   ",[])"},
      {avatar, "introduced(avatar_definition,[new_symbols(naming,[spl0_3])])"},
      {byHalf, "inference(definition_folding,[status(esa)],[" + f(folded) + "," + f(half) + "])"},
      {byWhole, "inference(definition_folding,[],[" + f(folded) + "," + f(whole) + "])"},
  };
  for (const Case& k : cases) {
    // the unit's own step comes first, its premises' after it
    std::string printed = proof(k.unit);
    // Cuts after the first step's closing ").\n", which is three characters long. Without that
    // ending, npos + 3 wraps round to 2 and the comparison below fails.
    std::string own = printed.substr(0, printed.find(").\n") + 3);
    // The formula text comes from the unit itself, so this loop tests the record and layout, not
    // formula printing.
    std::string body = k.unit->asFormulaUnit()->formula()->toString().c_str();
    EXPECT_EQ(step(f(k.unit), "plain", body, k.inference), own) << k.inference;
  }
}

// Several leaves may record one symbol (the axioms that together define a
// datatype's subterm predicate): the derivation names it new in the first
// step printed alone, and every step keeps its rule.
TEST_F(TPTPProofPrinterTest, ASymbolThatSeveralStepsRecordIsNamedNewOnce)
{
  unsigned sP3 = pred("sP3", 1);
  // Makes a clause without premises and records the same predicate for it, so the two leaves below
  // compete to introduce sP3.
  auto leaf = [&](bool positive, InferenceRule rule) {
    Clause* c = clause({Literal::create(sP3, positive, {X(0)})}, NonspecificInference0(UnitInputType::AXIOM, rule));
    store()->recordIntroducedSymbol(c, false, sP3);
    return c;
  };
  Clause* direct = leaf(true, InferenceRule::TERM_ALGEBRA_DIRECT_SUBTERMS_AXIOM);
  Clause* acyclic = leaf(false, InferenceRule::TERM_ALGEBRA_ACYCLICITY_AXIOM);
  // The empty clause has both leaves as premises, which puts both introductions into one proof.
  Clause* refutation = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, direct, acyclic));
  std::string printed = proof(refutation);
  EXPECT_EQ(1u, TestSupport::occurrences(printed, "new_symbols(naming,[sP3])")) << printed;
  // Both leaves still print an introduced record with their own rule; just one of them carries the
  // symbol entry.
  EXPECT_EQ(2u, TestSupport::occurrences(printed, "introduced(")) << printed;
  // a second proof printed by another printer names it again
  EXPECT_EQ(1u, TestSupport::occurrences(proof(refutation), "new_symbols(naming,[sP3])"));
}

TEST_F(TPTPProofPrinterTest, RuleNamesUseUnderscores)
{
  // Blanks turn into underscores. The name with parentheses cannot be a lower word even then, so
  // it is quoted as well.
  struct Case {
    InferenceRule rule;
    const char* name;
  } cases[] = {
      {InferenceRule::NEGATED_CONJECTURE, "negated_conjecture"},
      {static_cast<InferenceRule>(91), "'flattening_(finite_model_building)'"},
      {InferenceRule::SUPERPOSITION, "superposition"},
      {InferenceRule::GENERAL_SPLITTING_COMPONENT, "general_splitting_component_introduction"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.name, std::string(Printer::tptpRuleName(k.rule).c_str()));
  }
}

// Every rule's printed name is one TPTP atomic word, a lower word or a
// single-quoted atom, that stands for the rule's name with "_" for each
// blank: a reader takes it whole and unchanged. A name a lower word could
// write is not quoted, since TPTP takes 'abc' and abc for one name.
TEST_F(TPTPProofPrinterTest, EveryRuleNameIsATptpWord)
{
  const std::regex lowerWord("[a-z][A-Za-z0-9_]*");
  // The ranges cover printable ASCII except the quote and the backslash, which are accepted only
  // after a backslash. At least one character must stand between the quotes.
  const std::regex singleQuoted("'([ -&(-\\[\\]-~]|\\\\['\\\\])+'");
  // Casting each number below the count to a rule assumes that the enumerators run from 0 without
  // gaps.
  for (unsigned r = 0; r < INFERENCE_RULE_COUNT; r++) {
    InferenceRule rule = static_cast<InferenceRule>(r);
    std::string printed = Printer::tptpRuleName(rule).c_str();
    std::string meant = ruleName(rule).c_str();
    std::replace(meant.begin(), meant.end(), ' ', '_');
    if (std::regex_match(printed, lowerWord)) {
      EXPECT_EQ(meant, printed) << "rule " << r;
      continue;
    }
    // An assertion, because the unquoting below relies on the outer quotes and on every backslash
    // having a partner.
    ASSERT_TRUE(std::regex_match(printed, singleQuoted)) << "rule " << r << " prints " << printed;
    std::string unquoted;
    for (size_t i = 1; i + 1 < printed.size(); i++) {
      // The comparison adds 1 at a backslash, which skips it and keeps the character it escapes:
      // 'a\'b' is read as a'b. The loop bounds leave out the outer quotes.
      i += printed[i] == '\\';
      unquoted += printed[i];
    }
    EXPECT_EQ(meant, unquoted) << "rule " << r;
    EXPECT_FALSE(std::regex_match(unquoted, lowerWord)) << "rule " << r << " is quoted needlessly";
  }
}

TEST_F(TPTPProofPrinterTest, SplitLevelsStandOutsideThePrefix)
{
  // Serves only as a premise for the clauses below; its own text is not checked.
  Clause* a = input({lit("p", true, {X(0)})});
  struct Case {
    // A level prints as the number level / 2 + 1, negated when the level is even. Level 0 gives
    // ~1, level 3 gives 2, and level 2 with a prefix gives ~spl0_2. Several levels form one
    // parenthesised disjunction, and an empty set adds nothing.
    std::initializer_list<unsigned> levels;
    const char* prefix;
    std::string text;
  } cases[] = {
      {{}, "", "$false"},
      {{0}, "", "$false | ~1"},
      {{3}, "", "$false | 2"},
      {{0, 3}, "", "$false | (~1 | 2)"},
      {{2}, "spl0_", "$false | ~spl0_2"},
  };
  for (const Case& k : cases) {
    Kernel::SplitNames::prefix = k.prefix;
    Clause* e = clause({}, GeneratingInference1(InferenceRule::RESOLUTION, a));
    e->setSplits(Lib::SharedSet<unsigned>::getFromArray(k.levels.begin(), k.levels.size()));
    EXPECT_EQ(k.text, std::string(Printer::getFormulaString(e).c_str()));
  }
  // Clears the prefix left by the last case, so that level 1 below prints as plain 1.
  Kernel::SplitNames::prefix = "";
  Clause* open = clause({lit("q", true, {X(1)})}, GeneratingInference1(InferenceRule::RESOLUTION, a));
  open->setSplits(Lib::SharedSet<unsigned>::getFromArray(std::initializer_list<unsigned>{1}.begin(), 1));
  // The split name follows the closing parenthesis of the quantifier, since it does not depend on
  // X1.
  EXPECT_EQ("( ! [X1] : (q(X1)) ) | 1", std::string(Printer::getFormulaString(open).c_str()));
}

TEST_F(TPTPProofPrinterTest, SplitNamesOfLevels)
{
  // Here an even level that is not negated is the positive name: 6 is 4 and 7 is ~4, both from
  // level / 2 + 1. This is the opposite sign to the clause texts in the test above, where level 0
  // appears as ~1.
  struct Case {
    unsigned level;
    bool negated;
    const char* name;
  } cases[] = {
      {0, false, "1"}, {0, true, "~1"}, {1, false, "~1"}, {1, true, "1"}, {6, true, "~4"}, {7, false, "~4"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.name, std::string(Saturation::Splitter::getFormulaStringFromName(k.level, k.negated).c_str()));
  }
  // Both names reach the same prefix, so TearDown's reset of SplitNames::prefix undoes this
  // assignment too.
  Saturation::Splitter::splPrefix = "spl3_";
  EXPECT_EQ("spl3_2", std::string(Saturation::Splitter::getFormulaStringFromName(2, false).c_str()));
  EXPECT_EQ("spl3_", std::string(Kernel::SplitNames::prefix.c_str())) << "one prefix behind both names";
}

TEST_F(TPTPProofPrinterTest, GeneralSplittingComponentAndRemainder)
{
  // p(X0,X1) | q(X1,X2) | r(X2) cut at X2: component q(X1,X2) | r(X2)
  // named n(X1), remainder p(X0,X1) | ~n(X1)
  Clause* original = input({lit("p", true, {X(0), X(1)}), lit("q", true, {X(1), X(2)}), lit("r", true, {X(2)})});
  // The name takes X1 as its argument because both parts of the cut use that variable.
  unsigned n = pred("sP1", 1);
  Literal* name = Literal::create(n, true, {X(1)});
  Clause* component = clause({lit("q", true, {X(1), X(2)}), lit("r", true, {X(2)}), name},
                             NonspecificInference0(UnitInputType::AXIOM, InferenceRule::GENERAL_SPLITTING_COMPONENT));
  // Tells the printer which of the component's three literals is the name, so that it can split
  // the clause into a definition with the suffix _D and a step derived from it.
  store()->recordSplittingNameLiteral(component, name);
  // Carries the complement of the name, so that resolving it with the component on sP1(X1) gives
  // the original clause back.
  Clause* remainder = clause({lit("p", true, {X(0), X(1)}), Literal::complementaryLiteral(name)},
                             NonspecificInference2(InferenceRule::GENERAL_SPLITTING, original, component));
  // a one-literal component is not parenthesised, and a ground name binds
  // nothing around the equivalence
  unsigned m = pred("sP2", 0);
  Literal* ground = Literal::create(m, true, {});
  Clause* single = clause({lit("s", true, {X(3)}), ground},
                          NonspecificInference0(UnitInputType::AXIOM, InferenceRule::GENERAL_SPLITTING_COMPONENT));
  // The same recording for a name without arguments. The component is the single literal s(X3).
  store()->recordSplittingNameLiteral(single, ground);

  std::string closedComponent = std::string(Printer::getFormulaString(component).c_str());
  // The component follows from an equivalence that introduces the name. X2 occurs only in the
  // component's own literals and is bound inside the equivalence, while X1 is also the name's
  // argument and is bound around it. The name is negated there because q | r | sP1 says that ~sP1
  // implies q | r.
  std::string componentSteps =
      step(f(component), "plain", closedComponent, "inference(cnf_transformation,[],[" + f(component) + "_D])") +
      step(f(component) + "_D", "plain", "( ! [X1] : (( ! [X2] : (q(X1,X2) | r(X2)) ) <=> ~sP1(X1)) )",
           "introduced(general_splitting_component_introduction,[new_symbols(naming,[sP1])])");
  std::string originalStep =
      step(f(original), "axiom", std::string(Printer::getFormulaString(original).c_str()), "file(unknown,unknown)");
  // The remainder cites the component's definition, not the component clause. The component's two
  // steps still come before the original's, as the later premise is printed first.
  EXPECT_EQ(step(f(remainder), "plain", std::string(Printer::getFormulaString(remainder).c_str()),
                 "inference(general_splitting,[],[" + f(original) + "," + f(component) + "_D])") +
                componentSteps + originalStep,
            proof(remainder));
  EXPECT_EQ(step(f(single), "plain", std::string(Printer::getFormulaString(single).c_str()),
                 "inference(cnf_transformation,[],[" + f(single) + "_D])") +
                step(f(single) + "_D", "plain", "( ! [X3] : s(X3) ) <=> ~sP2",
                     "introduced(general_splitting_component_introduction,[new_symbols(naming,[sP2])])"),
            proof(single));
}

TEST_F(TPTPProofPrinterTest, TypedProblemsPrintTffWithDeclarationsFirst)
{
  // Switches the steps from fof to tff. TearDown puts the old value back.
  env.statistics->hasTypes = true;
  unsigned s = env.sorts->addSort("s", false);
  // The predicate's type gives X0 its sort, which is what appears as X0:s in the printed step.
  sig()->getPredicate(pred("p", 1))->setType(OperatorType::getPredicateType({s}));
  Clause* a = input({lit("p", true, {X(0)})});
  std::ostringstream declarations;
  // the declarations go to the environment's stream, whatever the proof's
  std::ostream* saved = env.getPriorityOutput();
  // The stream is a local object, so the environment must get its old pointer back before this
  // test ends. All checks stand after that, and none can leave the test in between.
  env.setPriorityOutput(&declarations);
  std::string printed = proof(a);
  env.setPriorityOutput(saved);
  EXPECT_NE(std::string::npos, declarations.str().find("tff(type_def_")) << declarations.str();
  // Comparing the whole proof text also shows that no declaration ended up in the proof's own
  // stream.
  EXPECT_EQ("tff(" + f(a) + ",axiom,(\n  ( ! [X0:s] : (p(X0)) )),\n  file(unknown,unknown)).\n", printed);
}

} // namespace
