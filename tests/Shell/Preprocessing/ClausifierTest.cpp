// The classic clausifier, $true/$false simplification, Skolemisation and
// naming, on formulas read as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/CNF.hpp"
#include "Shell/Preprocessing/Naming.hpp"
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"
#include "Shell/Preprocessing/Skolem.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;

namespace {

// Formulas are read from text and clauses are compared as text. The lists are compared in order,
// so a clausifier that pushes the same clauses or literals in another order fails these tests.
class ClausifierTest : public TestSupport::ParsedUnits {
protected:
  // the clauses in the order the clausifier pushes them, literals in order
  static std::vector<std::string> clauses(FormulaUnit* u)
  {
    Shell::CNF cnf;
    Lib::Stack<Clause*> out;
    cnf.clausify(u, out);
    std::vector<std::string> res;
    for (Clause* c : out) {
      std::string s;
      for (unsigned i = 0; i < c->length(); i++) {
        s += (i ? " | " : "") + std::string((*c)[i]->toString().c_str());
      }
      // The empty clause gets a visible mark, which keeps it apart from an empty list of clauses:
      // $false gives one clause "[]", while $true gives no clause at all.
      res.push_back(s.empty() ? "[]" : s);
    }
    return res;
  }
};

// Each clause takes one member from every conjunction it passes, so (a & b) | (c & d) gives 2 * 2
// = 4 clauses. The literals of a disjunction come out last member first, as in "c | a".
TEST_F(ClausifierTest, OneClausePerLiteralPath)
{
  typedef std::vector<std::string> V;
  EXPECT_EQ(clauses(fof("(a & b) | c")), (V{"c | a", "c | b"}));
  EXPECT_EQ(clauses(fof("c | (a & b)")), (V{"a | c", "b | c"}));
  EXPECT_EQ(clauses(fof("a & (b | c)")), (V{"a", "c | b"}));
  EXPECT_EQ(clauses(fof("(a & b) | (c & d)")), (V{"c | a", "c | b", "d | a", "d | b"}));
  EXPECT_EQ(clauses(fof("![X]: (p(X) | q(X))")), (V{"q(X0) | p(X0)"}));
  EXPECT_EQ(clauses(fof("a & b & c")), (V{"a", "b", "c"}));
  // Neither the repeated a nor the complementary pair is removed at this stage.
  EXPECT_EQ(clauses(fof("a | ~a | a")), (V{"a | ~a | a"}));
}

TEST_F(ClausifierTest, ConstantsAtTheTop)
{
  EXPECT_EQ(clauses(fof("$false")), std::vector<std::string>{"[]"});
  EXPECT_TRUE(clauses(fof("$true")).empty());
}

TEST_F(ClausifierTest, TrueFalseSimplification)
{
  // Constants work their way outwards: in ~(p & $false) the conjunction becomes $false first, and
  // the negation then turns that into $true. A quantifier over a constant disappears.
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"p & $true", "p"},
      {"p & $false", "$false"},
      {"$true & $true", "$true"},
      {"p | $false | q", "p | q"},
      {"![X]: $true", "$true"},
      {"?[X]: (p(X) & $false)", "$false"},
      {"$false => p", "$true"},
      {"p => $true", "$true"},
      {"$true => p", "p"},
      {"p => $false", "~p"},
      {"p <=> $false", "~p"},
      {"p <~> $false", "p"},
      {"$true <~> $true", "$false"},
      {"~(p & $false)", "$true"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(Shell::SimplifyFalseTrue::simplify(fof(c.input)->formula())), textOf(c.expected)) << c.input;
  }
  FormulaUnit* same = fof("p | q");
  // When there is nothing to simplify the same unit comes back, so a caller can detect a change by
  // comparing pointers.
  EXPECT_EQ(Shell::SimplifyFalseTrue::simplify(same), same);
  EXPECT_EQ(Shell::SimplifyFalseTrue::simplify(fof("p | $false"))->inference().rule(),
            InferenceRule::REDUCE_FALSE_TRUE);
}

// A Skolem function takes the universal variables used in the scope of its quantifier and not all
// that are bound around it. In the second case ?[X]: p(X,Z) uses only Z, which gives sK1(Z)
// although Y is bound there too.
TEST_F(ClausifierTest, SkolemArgumentsAreTheUsedUniversalVariables)
{
  struct Case {
    const char* input;
    const char* expected; // sK<n> numbered in order of creation
  } cases[] = {
      {"?[X]: p(X)", "p(sK0)"},
      {"![Y,Z]: (r(Y) & ?[X]: p(X,Z))", "![Y,Z]: (r(Y) & p(sK1(Z),Z))"},
      // W's scope holds X, so W's function takes X's argument Y too
      {"![Y]: (r(Y) | ?[X]: (s(X,Y) & ?[W]: q(W,X)))", "![Y]: (r(Y) | (s(sK2(Y),Y) & q(sK3(Y),sK2(Y))))"},
      {"![Y]: ?[X,W]: t(X,W,Y)", "![Y]: t(sK4(Y),sK5(Y),Y)"},
      // the last member is Skolemised first
      {"(?[X]: p(X)) & (?[W]: q(W))", "p(sK7) & q(sK6)"},
      // below a negation nothing is replaced
      {"~?[X]: p(X)", "~?[X]: p(X)"},
  };
  // Nothing is reset between the cases, so the numbering runs on from sK0 to sK7. Moving, adding
  // or removing a case changes the names expected by those after it.
  for (const Case& c : cases) {
    FormulaUnit* u = Shell::Skolem::skolemise(fof(c.input));
    EXPECT_EQ(text(u), textOf(c.expected)) << c.input;
  }
}

TEST_F(ClausifierTest, SkolemisedUnitNamesItsChoiceAxioms)
{
  FormulaUnit* u = fof("![Y]: ?[X]: p(X,Y)", "negated_conjecture");
  // The role matters: the Skolem function made from this goal must be marked as belonging to the
  // goal, which is checked at the end through inGoal.
  FormulaUnit* v = Shell::Skolem::skolemise(u);
  ASSERT_NE(v, u);
  EXPECT_EQ(v->inference().rule(), InferenceRule::SKOLEMIZE);
  ASSERT_EQ(v->inference().premiseCount(), 2u);
  auto it = v->inference().iterator();
  // The original unit is the first premise, and the choice axiom for the introduced function
  // follows it.
  EXPECT_EQ(v->inference().next(it), u);
  Unit* axiom = v->inference().next(it);
  EXPECT_EQ(axiom->inference().rule(), InferenceRule::CHOICE_AXIOM);
  EXPECT_EQ(text(axiom->asFormulaUnit()), textOf("![Y]: ((?[X]: p(X,Y)) => p(sK0(Y),Y))"));
  unsigned fn;
  // The arity is 1 because sK0 takes the single universal variable Y.
  ASSERT_TRUE(sig()->tryGetFunctionNumber("sK0", 1, fn));
  EXPECT_TRUE(sig()->getFunction(fn)->inGoal());
  EXPECT_TRUE(sig()->getFunction(fn)->skolem());

  FormulaUnit* plain = fof("![X]: p(X)");
  EXPECT_EQ(Shell::Skolem::skolemise(plain), plain);
}

// The three conjunctions multiply to 3 * 3 * 3 = 27 clauses. Naming the first leaves 1 * 3 * 3 =
// 9, still above 8, and naming the second leaves 3, so the third stays as it is.
TEST_F(ClausifierTest, NamingTheLargestConjunctionsOfATopDisjunction)
{
  Shell::Naming naming(8, false);
  FormulaUnit* u = fof("(a1 & a2 & a3) | (b1 & b2 & b3) | (c1 & c2 & c3)");
  Lib::List<Unit*>* defs;
  FormulaUnit* v = naming.apply(u, defs);
  ASSERT_NE(v, u);
  EXPECT_EQ(v->inference().rule(), InferenceRule::DEFINITION_FOLDING);
  EXPECT_EQ(text(v), textOf("sP0 | sP1 | (c1 & c2 & c3)"));
  ASSERT_EQ(Lib::List<Unit*>::length(defs), 2u);
  // newest first: the second conjunction's definition, in implication form
  EXPECT_EQ(text(defs->head()->asFormulaUnit()), textOf("~sP1 | (b1 & b2 & b3)"));
  // Each definition states only that the name implies its conjunction. This is enough because the
  // names occur only positively in the folded formula.
  EXPECT_EQ(text(defs->tail()->head()->asFormulaUnit()), textOf("~sP0 | (a1 & a2 & a3)"));
  EXPECT_EQ(defs->head()->inference().rule(), InferenceRule::PREDICATE_DEFINITION);
}

TEST_F(ClausifierTest, NamingLeavesSmallFormulasAlone)
{
  Shell::Naming naming(8, false);
  // defs starts without a value: apply has to set it on every call, to null when nothing is named.
  Lib::List<Unit*>* defs;
  // Clause counts add up over a conjunction and multiply over a disjunction. The first formula
  // gives 1 + 1 + 1 + 1 + 1 = 5 clauses, and the second gives a product of ones, which is 1
  // however many members there are.
  const char* unchanged[] = {
      "(a1 | a2) & (b1 | b2) & (c1 | c2) & (d1 | d2) & (e1 | e2)", // a conjunction at the top
      "a1 | a2 | a3 | a4 | a5 | a6 | a7 | a8 | a9 | a10 | a11",     // every member counts 1
      "a <=> b",
      "$true",
  };
  for (const char* f : unchanged) {
    FormulaUnit* u = fof(f);
    EXPECT_EQ(naming.apply(u, defs), u) << f;
    EXPECT_EQ(defs, nullptr) << f;
  }
}

TEST_F(ClausifierTest, NamedSubformulaTakesItsFreeVariablesAndSorts)
{
  // threshold 4: the product 4 names the first conjunction, then 2 stops
  Shell::Naming naming(3, false);
  FormulaUnit* u = fof("![X,Y]: ((p(X) & q(Y)) | (r(X) & s(Y)))");
  Lib::List<Unit*>* defs;
  FormulaUnit* v = naming.apply(u, defs);
  ASSERT_NE(v, u);
  ASSERT_EQ(Lib::List<Unit*>::length(defs), 1u);
  // the name's arguments in the order of the formula's variable iterator
  EXPECT_EQ(text(v), "! [X0,X1] : ((s(X1) & r(X0)) | sP0(X1,X0))");
  // The variables are bound in the same order in which the name takes them, X1 before X0, matching
  // the atom sP0(X1,X0) in the folded formula.
  EXPECT_EQ(text(defs->head()->asFormulaUnit()), "! [X1,X0] : ((q(X1) & p(X0)) | ~sP0(X1,X0))");
}

} // namespace
