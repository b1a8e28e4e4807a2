// The induction rule: the axioms of each schema, written out by hand, with
// their clauses after resolution against the premise; which premises,
// literals and terms it takes; the memory of inductions done; the induction
// depth at its top; the generalisation over occurrences; and the two ways a
// naive reading would be unsound (codatatypes and placeholder names).
//
// The rule reads its settings and keeps its memory once per process, so
// every case runs in a fresh process of its own.
#include "Inferences/Induction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Parsing/SMTLIB2.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/ProvingHelper.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Kernel/TermAlgebra.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/GeneratingRuleFixture.hpp"

using namespace Kernel;
using Inferences::Induction;
using Inferences::LiteralSubsetReplacement;
using Lib::env;

namespace {

using Texts = std::vector<std::string>;

// name, value, default
using Setting = std::tuple<const char*, const char*, const char*>;

// Lists (nil, cons with head and tail), a lazy-list codatatype of the same
// shape, an enumeration of two colours, and integers, with predicates over
// them.
const char* const declarations = "tff(t1, type, list: $tType).\n"
                                 "tff(t2, type, nil: list).\n"
                                 "tff(t3, type, cons: ($i * list) > list).\n"
                                 "tff(t4, type, head: list > $i).\n"
                                 "tff(t5, type, tail: list > list).\n"
                                 "tff(t6, type, p: list > $o).\n"
                                 "tff(t7, type, a: list).\n"
                                 "tff(t8, type, b: list).\n"
                                 "tff(t9, type, c: $i).\n"
                                 "tff(t10, type, f: list > list).\n"
                                 "tff(t11, type, r: (list * list) > $o).\n"
                                 "tff(t12, type, q: $int > $o).\n"
                                 "tff(t13, type, n: $int).\n"
                                 "tff(t14, type, g: $int > $int).\n"
                                 "tff(t15, type, s: (list * $int) > $o).\n"
                                 "tff(t16, type, llist: $tType).\n"
                                 "tff(t17, type, lnil: llist).\n"
                                 "tff(t18, type, lcons: ($i * llist) > llist).\n"
                                 "tff(t19, type, lhd: llist > $i).\n"
                                 "tff(t20, type, ltl: llist > llist).\n"
                                 "tff(t21, type, lq: llist > $o).\n"
                                 "tff(t22, type, w: llist).\n"
                                 "tff(t23, type, placeholder_list: list).\n"
                                 "tff(t24, type, colour: $tType).\n"
                                 "tff(t25, type, red: colour).\n"
                                 "tff(t26, type, green: colour).\n"
                                 "tff(t27, type, pc: colour > $o).\n"
                                 "tff(t28, type, k: colour).\n";

class InductionTest : public TestSupport::GeneratingRuleFixture {
protected:
  void start(const std::vector<Setting>& settings)
  {
    for (const Setting& s : settings) {
      setOption(std::get<0>(s), std::get<1>(s), std::get<2>(s));
    }
    parse(declarations);
    algebra("list", {{"nil", {}}, {"cons", {"head", "tail"}}}, false);
    algebra("llist", {{"lnil", {}}, {"lcons", {"lhd", "ltl"}}}, true);
    algebra("colour", {{"red", {}}, {"green", {}}}, false);
    algorithm();
    engine(new Induction());
  }

  // A term algebra over the declared constructors, each with its
  // destructors in argument order.
  void algebra(const char* sortName, std::vector<std::pair<const char*, std::vector<const char*>>> constructors,
               bool cyclic)
  {
    unsigned sort = env.sorts->addSort(sortName, false);
    std::vector<Shell::TermAlgebraConstructor*> cs;
    for (auto& [name, destructors] : constructors) {
      unsigned arity = static_cast<unsigned>(destructors.size());
      unsigned f = sig()->getFunctionNumber(name, arity);
      Lib::Array<unsigned> ds(arity);
      for (unsigned i = 0; i < arity; i++) {
        ds[i] = sig()->getFunctionNumber(destructors[i], 1);
      }
      sig()->getFunction(f)->markTermAlgebraCons();
      cs.push_back(new Shell::TermAlgebraConstructor(f, ds));
    }
    sig()->addTermAlgebra(new Shell::TermAlgebra(sort, static_cast<unsigned>(cs.size()), cs.data(), cyclic));
  }

  // The clause of this clause text, with the role's input type.
  Clause* premise(const std::string& text, const char* role = "negated_conjecture")
  {
    Clause* c = parse("cnf(c, " + std::string(role) + ", " + text + ").")->head()->asClause();
    _premises.push_back(c);
    return c;
  }

  Clause* keepPremise(Clause* c)
  {
    _premises.push_back(c);
    return c;
  }

  // The axioms behind the conclusions, each once, in order of appearance.
  static Texts axioms(const std::vector<Clause*>& conclusions)
  {
    Texts res;
    for (Clause* c : conclusions) {
      std::string a = axiomOf(c);
      if (std::find(res.begin(), res.end(), a) == res.end()) {
        res.push_back(a);
      }
    }
    return res;
  }
  static std::string axiomOf(Unit* u)
  {
    std::vector<Unit*> todo{u};
    while (!todo.empty()) {
      Unit* v = todo.back();
      todo.pop_back();
      InferenceRule r = v->inference().rule();
      if (r == InferenceRule::INDUCTION_HYPOTHESIS || r == InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS) {
        return static_cast<FormulaUnit*>(v)->formula()->toString().c_str();
      }
      Inference::Iterator it = v->inference().iterator();
      while (v->inference().hasNext(it)) {
        todo.push_back(v->inference().next(it));
      }
    }
    return "<no axiom>";
  }
  // The conclusions' texts without renaming, Skolem constants as made.
  static Texts plain(const std::vector<Clause*>& cs)
  {
    Texts res;
    for (Clause* c : cs) {
      res.push_back(c->literalsOnlyToString().c_str());
    }
    return res;
  }
};

// ------------------------------------------------------------------ schemas

struct SchemaCase {
  const char* name;
  std::vector<Setting> settings;
  const char* premise;
  Texts axioms;  // in order of appearance: a later axiom's clauses come first
  Texts clauses; // in the order the rule hands them out
  unsigned inductions;
  unsigned generalized;
};

void PrintTo(const SchemaCase& k, std::ostream* os) { *os << k.name; }

class InductionSchemaTest : public InductionTest, public ::testing::WithParamInterface<SchemaCase> {};

// The printer lists the members of a conjunction or disjunction last first,
// so C = (cons case) & (nil case) reads "p(nil) & (...)". The blank that
// keys the memory takes the first fresh number, so Skolem constants start
// at sK1.
TEST_P(InductionSchemaTest, AxiomsAndResolvents)
{
  TestSupport::inFreshProcess([this] {
    const SchemaCase& k = GetParam();
    start(k.settings);
    std::vector<Clause*> got = generate(premise(k.premise));
    EXPECT_EQ(k.axioms, axioms(got));
    EXPECT_EQ(k.clauses, plain(got));
    EXPECT_EQ(k.inductions, stats().inductionInferences);
    EXPECT_EQ(k.generalized, stats().generalizedInduction);
    for (Clause* c : got) {
      EXPECT_EQ(1u, c->inference().inductionDepth()) << c->toString();
    }
  });
}

const char* const listOne = "! [X1 : list,X0] : (p(nil) & (p(X1) => p(cons(X0,X1)))) => ! [X2 : list] : p(X2)";
const char* const listTwo =
    "! [X1 : list] : p(X1) | ? [X0 : list] : ((cons(head(X0),tail(X0)) = X0 => p(tail(X0))) & ~p(X0))";
const char* const listThree =
    "! [X0 : list] : p(X0) | ? [X1 : list] : (~p(X1) & (cons(head(X1),tail(X1)) = X1 => smallerThan1(tail(X1))) & "
    "! [X3,X4 : list] : (smallerThan1(cons(X3,X4)) => smallerThan1(X4)) & ! [X2 : list] : (smallerThan1(X2) => "
    "p(X2)))";

const SchemaCase schemaCases[] = {
    // ((p(x1) -> p(cons(x0,x1))) & p(nil)) -> p(x2): p fails at nil or at
    // cons(s0,s1) with p(s1)
    {"StructOneOnLists",
     {{"induction", "struct", "none"}},
     "~p(a)",
     {listOne},
     {"p(sK1) | ~p(nil)", "~p(cons(sK2,sK1)) | ~p(nil)"},
     1,
     0},
    // a counterexample s1 whose tail satisfies p
    {"StructTwoOnLists",
     {{"induction", "struct", "none"}, {"structural_induction_kind", "two", "one"}},
     "~p(a)",
     {listTwo},
     {"sK1 != cons(head(sK1),tail(sK1)) | p(tail(sK1))", "~p(sK1)"},
     1,
     0},
    // a counterexample s2 and a fresh relation below it, closed under tail,
    // on which p holds
    {"StructThreeOnLists",
     {{"induction", "struct", "none"}, {"structural_induction_kind", "three", "one"}},
     "~p(a)",
     {listThree},
     {"~smallerThan1(cons(X3,X4)) | smallerThan1(X4)", "~smallerThan1(X2) | p(X2)",
      "sK2 != cons(head(sK2),tail(sK2)) | smallerThan1(tail(sK2))", "~p(sK2)"},
     1,
     0},
    // one, two, three in this order, each counted; three's clauses first
    {"StructAllOnLists",
     {{"induction", "struct", "none"}, {"structural_induction_kind", "all", "one"}},
     "~p(a)",
     {"! [X0 : list] : p(X0) | ? [X1 : list] : (~p(X1) & (cons(head(X1),tail(X1)) = X1 => smallerThan4(tail(X1))) & "
      "! [X3,X4 : list] : (smallerThan4(cons(X3,X4)) => smallerThan4(X4)) & ! [X2 : list] : (smallerThan4(X2) => "
      "p(X2)))",
      listTwo, listOne},
     {"~smallerThan4(cons(X3,X4)) | smallerThan4(X4)", "~smallerThan4(X2) | p(X2)",
      "sK5 != cons(head(sK5),tail(sK5)) | smallerThan4(tail(sK5))", "~p(sK5)",
      "sK3 != cons(head(sK3),tail(sK3)) | p(tail(sK3))", "~p(sK3)", "p(sK1) | ~p(nil)",
      "~p(cons(sK2,sK1)) | ~p(nil)"},
     3,
     0},
    // an enumeration: no step case, no destructor case; three keeps only
    // the hypothesis about sm and the counterexample
    {"StructAllOnAnEnumeration",
     {{"induction", "struct", "none"}, {"structural_induction_kind", "all", "one"}},
     "~pc(k)",
     {"! [X0 : colour] : pc(X0) | ? [X1 : colour] : (~pc(X1) & ! [X2 : colour] : (smallerThan2(X2) => pc(X2)))",
      "! [X1 : colour] : pc(X1) | ? [X0 : colour] : ~pc(X0)", "(pc(red) & pc(green)) => ! [X0 : colour] : pc(X0)"},
     {"~smallerThan2(X2) | pc(X2)", "~pc(sK3)", "~pc(sK1)", "~pc(green) | ~pc(red)"},
     3,
     0},
    // upward from 0 (made first, so handed out last) and downward: n < 0 or
    // q fails at 0 or at some s1 >= 0 with q(s1) and not q(s1 + 1)
    {"MathOneOnAnIntegerConstant",
     {{"induction", "math", "none"}},
     "~q(n)",
     {"(! [X0 : $int] : ((q(X0) & ~$less(0,X0)) => q($sum(X0,-1))) & q(0)) => ! [X1 : $int] : (~$less(0,X1) => "
      "q(X1))",
      "(! [X0 : $int] : ((q(X0) & ~$less(X0,0)) => q($sum(X0,1))) & q(0)) => ! [X1 : $int] : (~$less(X1,0) => "
      "q(X1))"},
     {"~q(0) | ~$less(0,sK2) | $less(0,n)", "~q(0) | q(sK2) | $less(0,n)", "~q(0) | ~q($sum(sK2,-1)) | $less(0,n)",
      "~q(0) | ~$less(sK1,0) | $less(n,0)", "~q(0) | q(sK1) | $less(n,0)", "~q(0) | ~q($sum(sK1,1)) | $less(n,0)"},
     2,
     0},
};

INSTANTIATE_TEST_SUITE_P(Induction, InductionSchemaTest, ::testing::ValuesIn(schemaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ choice of premises, literals and terms

struct Premise {
  const char* text;
  const char* role;
  unsigned depth;
  // for a unit the clause reader cannot take (numerals, typed variables)
  Literal* (*built)() = nullptr;
};

TermList constant(const char* name)
{
  return TermList(Term::createConstant(env.signature->getFunctionNumber(name, 0)));
}
TermList three() { return TermList(theory->representConstant(IntegerConstantType(3))); }
Literal* qOfThree() { return Literal::create1(env.signature->getPredicateNumber("q", 1), false, three()); }
Literal* nBelowThree()
{
  unsigned less =
      env.signature->getInterpretingSymbol(Theory::INT_LESS, theory->getNonpolymorphicOperatorType(Theory::INT_LESS));
  return Literal::create2(less, true, constant("n"), three());
}
Literal* rOfAAndVariable()
{
  return Literal::create2(env.signature->getPredicateNumber("r", 2), false, constant("a"), TermList(0, false));
}

struct ChoiceCase {
  const char* name;
  std::vector<Setting> settings;
  std::vector<Premise> premises; // activated in this order
  std::vector<const char*> goalSymbols;
  std::vector<const char*> inductionSkolems;
  unsigned inductions;
  unsigned processLines;
};

void PrintTo(const ChoiceCase& k, std::ostream* os) { *os << k.name; }

class InductionChoiceTest : public InductionTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(InductionChoiceTest, AxiomsMade)
{
  TestSupport::inFreshProcess([this] {
    const ChoiceCase& k = GetParam();
    std::vector<Setting> settings = k.settings;
    settings.emplace_back("show_induction", "on", "off");
    start(settings);
    for (const char* name : k.goalSymbols) {
      sig()->getFunction(sig()->getFunctionNumber(name, 0))->markInGoal();
    }
    for (const char* name : k.inductionSkolems) {
      sig()->getFunction(sig()->getFunctionNumber(name, 0))->markInductionSkolem();
    }
    std::ostringstream out;
    env.setPriorityOutput(&out);
    size_t conclusions = 0;
    for (const Premise& p : k.premises) {
      Clause* c = p.built ? keepPremise(input({p.built()})) : premise(p.text, p.role);
      c->inference().setInductionDepth(p.depth);
      conclusions += generate(c).size();
    }
    env.setPriorityOutput(nullptr);
    EXPECT_EQ(k.inductions, stats().inductionInferences);
    std::istringstream lines(out.str());
    std::string line;
    unsigned processed = 0, generated = 0;
    while (std::getline(lines, line)) {
      processed += line.rfind("[Induction] process ", 0) == 0;
      generated += line.rfind("[Induction] generate ", 0) == 0;
    }
    EXPECT_EQ(k.processLines, processed) << out.str();
    EXPECT_EQ(conclusions, generated) << out.str();
  });
}

const Setting structural{"induction", "struct", "none"};
const Setting mathematical{"induction", "math", "none"};
const Setting both{"induction", "both", "none"};
const Setting complexTerms{"induction_on_complex_terms", "on", "off"};

const ChoiceCase choiceCases[] = {
    {"NegatedGoal", {structural}, {{"~p(a)", "negated_conjecture", 0}}, {}, {}, 1, 1},
    // unit_only by default: not even looked at
    {"TwoLiteralsWithUnitsOnly", {structural}, {{"~p(a) | ~p(b)", "axiom", 0}}, {}, {}, 0, 0},
    // both literals looked at; the second differs from the first only in
    // the induction term, so it is done already
    {"TwoLiteralsWithoutUnitsOnly",
     {structural, {"induction_unit_only", "off", "on"}},
     {{"~p(a) | ~p(b)", "axiom", 0}},
     {},
     {},
     1,
     2},
    {"AnotherTermOfTheSameSortIsDone",
     {structural},
     {{"~p(a)", "axiom", 0}, {"~p(b)", "axiom", 0}},
     {},
     {},
     1,
     2},
    {"ThePremiseTwice", {structural}, {{"~p(a)", "axiom", 0}, {"~p(a)", "axiom", 0}}, {}, {}, 1, 2},
    // neg_only by default
    {"PositiveLiteral", {structural}, {{"p(a)", "axiom", 0}}, {}, {}, 0, 1},
    {"PositiveComparison", {mathematical}, {{"", "axiom", 0, nBelowThree}}, {}, {}, 2, 1},
    {"PositiveLiteralWithoutNegOnly",
     {structural, {"induction_neg_only", "off", "on"}},
     {{"p(a)", "axiom", 0}},
     {},
     {},
     1,
     1},
    {"NotGround", {structural}, {{"", "axiom", 0, rOfAAndVariable}}, {}, {}, 0, 1},
    // only a; with complex terms f(a) as well
    {"ComplexTermsOff", {structural}, {{"~p(f(a))", "axiom", 0}}, {}, {}, 1, 1},
    {"ComplexTermsOn", {structural, complexTerms}, {{"~p(f(a))", "axiom", 0}}, {}, {}, 2, 1},
    // a constant constructor never; a constructor term only with complex terms
    {"ConstantConstructor", {structural, complexTerms}, {{"~p(nil)", "axiom", 0}}, {}, {}, 0, 1},
    {"ConstructorTermComplexOff", {structural}, {{"~p(cons(c,nil))", "axiom", 0}}, {}, {}, 0, 1},
    {"ConstructorTermComplexOn", {structural, complexTerms}, {{"~p(cons(c,nil))", "axiom", 0}}, {}, {}, 1, 1},
    {"Numeral", {mathematical}, {{"", "axiom", 0, qOfThree}}, {}, {}, 0, 1},
    // a datatype constant for struct, an integer one for math (two axioms)
    {"BothKinds", {both}, {{"~s(a,n)", "axiom", 0}}, {}, {}, 3, 1},
    {"StructOnly", {structural}, {{"~s(a,n)", "axiom", 0}}, {}, {}, 1, 1},
    {"MathOnly", {mathematical}, {{"~s(a,n)", "axiom", 0}}, {}, {}, 2, 1},
    // from the goal only, and then only on goal symbols
    {"GoalChoiceAxiomPremise",
     {structural, {"induction_choice", "goal", "all"}},
     {{"~p(a)", "axiom", 0}},
     {"a"},
     {},
     0,
     0},
    {"GoalChoiceNoGoalSymbol",
     {structural, {"induction_choice", "goal", "all"}},
     {{"~r(a,b)", "negated_conjecture", 0}},
     {},
     {},
     0,
     1},
    {"GoalChoiceGoalSymbol",
     {structural, {"induction_choice", "goal", "all"}},
     {{"~r(a,b)", "negated_conjecture", 0}},
     {"a"},
     {"b"},
     1,
     1},
    {"GoalPlusTakesInductionSkolems",
     {structural, {"induction_choice", "goal_plus", "all"}},
     {{"~r(a,b)", "negated_conjecture", 0}},
     {"a"},
     {"b"},
     2,
     1},
    // below the maximal depth only
    {"AtMaxDepth", {structural, {"induction_max_depth", "2", "0"}}, {{"~p(a)", "axiom", 2}}, {}, {}, 0, 0},
    {"BelowMaxDepth", {structural, {"induction_max_depth", "2", "0"}}, {{"~p(a)", "axiom", 1}}, {}, {}, 1, 1},
    // a codatatype has infinite values, over which induction does not hold
    {"Codatatype", {structural}, {{"~lq(w)", "axiom", 0}}, {}, {}, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Induction, InductionChoiceTest, ::testing::ValuesIn(choiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The trace: each literal before any test, each conclusion as it is handed out.
TEST_F(InductionTest, TraceLines)
{
  TestSupport::inFreshProcess([this] {
    start({structural, {"show_induction", "on", "off"}});
    Clause* c = premise("~p(a)");
    std::ostringstream out;
    env.setPriorityOutput(&out);
    std::vector<Clause*> got = generate(c);
    env.setPriorityOutput(nullptr);
    ASSERT_EQ(2u, got.size());
    std::string expected = "[Induction] process ~p(a) in " + std::string(c->toString().c_str()) + "\n";
    for (Clause* g : got) {
      expected += "[Induction] generate " + std::string(g->toString().c_str()) + "\n";
    }
    EXPECT_EQ(expected, out.str());
  });
}

// ------------------------------------------------------------------ induction depth

TEST_F(InductionTest, DepthGrowsByOneAndStopsAtTheTop)
{
  TestSupport::inFreshProcess([this] {
    start({structural});
    struct Case {
      const char* premise;
      unsigned depth;
      unsigned expected;
    } cases[] = {{"~p(a)", 0, 1}, {"~p(f(a))", 7, 8}, {"~p(f(f(a)))", 30, 31}, {"~p(f(f(f(a))))", 31, 31}};
    for (const Case& k : cases) {
      SCOPED_TRACE(k.premise);
      Clause* c = premise(k.premise);
      c->inference().setInductionDepth(k.depth);
      std::vector<Clause*> got = generate(c);
      ASSERT_FALSE(got.empty());
      for (Clause* g : got) {
        EXPECT_EQ(k.expected, g->inference().inductionDepth());
      }
    }
  });
}

// ------------------------------------------------------------------ placeholders

// An input constant named as the placeholder of its type would otherwise be
// abstracted with the occurrences it stands for: the axiom would be about
// r(x,x), and its conclusion no complement of the premise.
TEST_F(InductionTest, AnInputConstantNamedLikeAPlaceholderStaysFixed)
{
  TestSupport::inFreshProcess([this] {
    start({structural, {"induction_gen", "on", "off"}});
    std::vector<Clause*> got = generate(premise("~r(a,placeholder_list)"));
    EXPECT_EQ((Texts{"! [X1 : list,X0] : (r(a,nil) & (r(a,X1) => r(a,cons(X0,X1)))) => ! [X2 : list] : r(a,X2)",
                     "! [X1 : list,X0] : (r(nil,placeholder_list) & (r(X1,placeholder_list) => "
                     "r(cons(X0,X1),placeholder_list))) => ! [X2 : list] : r(X2,placeholder_list)"}),
              axioms(got));
    unsigned input = sig()->getFunctionNumber("placeholder_list", 0);
    for (unsigned f = 0; f < sig()->functions(); f++) {
      if (f != input && sig()->getFunction(f)->name().find("placeholder_") == 0) {
        EXPECT_TRUE(sig()->getFunction(f)->introduced());
      }
    }
  });
}

TEST_F(InductionTest, TermsOfOneTypeShareAPlaceholder)
{
  TestSupport::inFreshProcess([this] {
    start({structural});
    Term* a = Term::createConstant(sig()->getFunctionNumber("a", 0));
    Term* b = Term::createConstant(sig()->getFunctionNumber("b", 0));
    Term* fa = Term::create1(sig()->getFunctionNumber("f", 1), TermList(a));
    Term* pa = Inferences::InductionClauseIterator::getPlaceholderForTerm(a);
    EXPECT_EQ(pa, Inferences::InductionClauseIterator::getPlaceholderForTerm(b));
    Term* pf = Inferences::InductionClauseIterator::getPlaceholderForTerm(fa);
    EXPECT_NE(pa, pf);
    unsigned list = env.sorts->addSort("list", false);
    EXPECT_EQ(OperatorType::getConstantsType(list), sig()->getFunction(pa->functor())->fnType());
    EXPECT_EQ(OperatorType::getConstantsType(list), sig()->getFunction(pf->functor())->fnType());
    EXPECT_NE(pa, a);
  });
}

// ------------------------------------------------------------------ generalisation

struct SubsetCase {
  unsigned occurrences;
  const char* bound;
  Texts first;         // the first literals, "e" the term and "h" the placeholder
  unsigned iterations;
  unsigned generalized;
  unsigned largestProperSubset;
};

void PrintTo(const SubsetCase& k, std::ostream* os) { *os << k.occurrences << " occurrences, bound " << k.bound; }

class InductionSubsetTest : public TestSupport::GeneratingRuleFixture,
                            public ::testing::WithParamInterface<SubsetCase> {};

TEST_P(InductionSubsetTest, Sequence)
{
  TestSupport::inFreshProcess([this] {
    const SubsetCase& k = GetParam();
    setOption("max_induction_gen_subset_size", k.bound, "3");
    TermList e = c("e");
    TermList h = c("h");
    Lib::Stack<TermList> args;
    for (unsigned i = 0; i < k.occurrences; i++) {
      args.push(e);
    }
    Literal* l = Literal::create(pred("big", k.occurrences), k.occurrences, false, false, args.begin());
    LiteralSubsetReplacement subsets(l, e.term(), h);
    InferenceRule rule;
    Texts seen;
    unsigned iterations = 0, generalized = 0, largest = 0;
    std::set<std::string> distinct;
    while (Literal* g = subsets.transformSubset(rule)) {
      iterations++;
      std::string text = g->toString().c_str();
      distinct.insert(text);
      if (seen.size() < k.first.size()) {
        seen.push_back(text);
      }
      unsigned replaced = g->countSubtermOccurrences(h);
      EXPECT_EQ(k.occurrences - replaced, g->countSubtermOccurrences(e));
      if (rule == InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS) {
        generalized++;
        largest = std::max(largest, replaced);
        EXPECT_LT(replaced, k.occurrences);
      } else {
        EXPECT_EQ(InferenceRule::INDUCTION_HYPOTHESIS, rule);
        EXPECT_EQ(k.occurrences, replaced) << "only the full set is the plain hypothesis";
      }
      EXPECT_GT(replaced, 0u);
    }
    EXPECT_EQ(k.first, seen);
    EXPECT_EQ(k.iterations, iterations);
    EXPECT_EQ(k.iterations, distinct.size());
    EXPECT_EQ(k.generalized, generalized);
    EXPECT_EQ(k.largestProperSubset, largest);
    EXPECT_EQ(nullptr, subsets.transformSubset(rule)) << "stays exhausted";
  });
}

const SubsetCase subsetCases[] = {
    {1, "3", {"~big(h)"}, 1, 0, 0},
    {2, "3", {"~big(h,e)", "~big(e,h)", "~big(h,h)"}, 3, 2, 1},
    // the 5 + 10 + 10 subsets of one to three, then the full set
    {5, "3", {"~big(h,e,e,e,e)", "~big(e,h,e,e,e)", "~big(h,h,e,e,e)"}, 26, 25, 3},
    {5, "0", {"~big(h,e,e,e,e)"}, 31, 30, 4},
    {5, "1", {"~big(h,e,e,e,e)", "~big(e,h,e,e,e)", "~big(e,e,h,e,e)"}, 6, 5, 1},
    // beyond twenty occurrences only the full set
    {21, "3", {"~big(h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h,h)"}, 1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Induction, InductionSubsetTest, ::testing::ValuesIn(subsetCases),
                         [](const auto& info) {
                           return std::to_string(info.param.occurrences) + "OccurrencesBound" + info.param.bound;
                         });

// With generalisation, each subset of the occurrences gives its own axiom,
// counted as generalized unless it is the full set.
TEST_F(InductionTest, GeneralisedAxiomsOverTwoOccurrences)
{
  TestSupport::inFreshProcess([this] {
    start({structural, {"induction_gen", "on", "off"}});
    std::vector<Clause*> got = generate(premise("~r(a,a)"));
    EXPECT_EQ((Texts{"! [X1 : list,X0] : (r(nil,nil) & (r(X1,X1) => r(cons(X0,X1),cons(X0,X1)))) => ! [X2 : list] : "
                     "r(X2,X2)",
                     "! [X1 : list,X0] : (r(a,nil) & (r(a,X1) => r(a,cons(X0,X1)))) => ! [X2 : list] : r(a,X2)",
                     "! [X1 : list,X0] : (r(nil,a) & (r(X1,a) => r(cons(X0,X1),a))) => ! [X2 : list] : r(X2,a)"}),
              axioms(got));
    EXPECT_EQ(3u, stats().inductionInferences);
    EXPECT_EQ(2u, stats().generalizedInduction);
    for (Clause* c : got) {
      for (unsigned i = 0; i < c->length(); i++) {
        EXPECT_EQ(std::string::npos, std::string((*c)[i]->toString().c_str()).find("placeholder"))
            << c->toString();
      }
    }
  });
}

// ------------------------------------------------------------------ whole problems

struct ProblemCase {
  const char* name;
  const char* script;
  bool refuted;
};

void PrintTo(const ProblemCase& k, std::ostream* os) { *os << k.name; }

class InductionProblemTest : public TestSupport::UnitFixture, public ::testing::WithParamInterface<ProblemCase> {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    _savedStats = *env.statistics;
    *env.statistics = Shell::Statistics();
  }
  void TearDown() override
  {
    *env.statistics = _savedStats;
    UnitFixture::TearDown();
  }

private:
  Shell::Statistics _savedStats;
};

TEST_P(InductionProblemTest, Answer)
{
  TestSupport::inFreshProcess([this] {
    const ProblemCase& k = GetParam();
    setOption("induction", "struct", "none");
    setOption("time_limit", "10", "0");
    Parse::SMTLIB2 reader(*env.options);
    std::istringstream in(k.script);
    reader.parse(in);
    Problem prb(reader.getFormulas());
    Saturation::ProvingHelper::runZelmarn(prb, *env.options);
    EXPECT_EQ(k.refuted, env.statistics->terminationReason == Shell::Statistics::REFUTATION);
  });
}

// q holds on nil and is kept by cons, w = cons(a, w) and not q(w). Over a
// datatype no such w exists; over a codatatype q may hold exactly on the
// finite lists, so the problem is satisfiable.
const char* const lazyLists =
    "(set-logic UFDT)\n"
    "(declare-sort E 0)\n"
    "(declare-codatatypes ((L 0)) (((lnil) (lcons (lhd E) (ltl L)))))\n"
    "(declare-fun q (L) Bool)\n"
    "(declare-const a E)\n"
    "(declare-const w L)\n"
    "(assert (q lnil))\n"
    "(assert (forall ((y E) (z L)) (=> (q z) (q (lcons y z)))))\n"
    "(assert (= w (lcons a w)))\n"
    "(assert (not (q w)))\n";
const char* const finiteLists =
    "(set-logic UFDT)\n"
    "(declare-sort E 0)\n"
    "(declare-datatypes ((L 0)) (((lnil) (lcons (lhd E) (ltl L)))))\n"
    "(declare-fun q (L) Bool)\n"
    "(declare-const a E)\n"
    "(declare-const w L)\n"
    "(assert (q lnil))\n"
    "(assert (forall ((y E) (z L)) (=> (q z) (q (lcons y z)))))\n"
    "(assert (= w (lcons a w)))\n"
    "(assert (not (q w)))\n";

const ProblemCase problemCases[] = {
    {"Codatatype", lazyLists, false},
    {"Datatype", finiteLists, true},
};

INSTANTIATE_TEST_SUITE_P(Induction, InductionProblemTest, ::testing::ValuesIn(problemCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
