// Function definitions: which unit equalities define which symbol, unused
// removal with its cascade, and elimination by unfolding with blocked
// cycles, dropped arguments and arguments unfolded once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/FunctionDefinition.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::FunctionDefinition;

namespace {

typedef std::vector<std::string> V;

class FunctionDefinitionTest : public TestSupport::ParsedUnits {
protected:
  static Clause* clauseOf(const std::string& cnf, const char* role = "axiom")
  {
    return parse("cnf(c, " + std::string(role) + ", " + cnf + ").")->head()->asClause();
  }
  // the symbol the unit defines, "" for none
  static std::string defined(FunctionDefinition::Def* d)
  {
    std::string res = d ? sig()->functionName(static_cast<unsigned>(d->functor)).c_str() : "";
    FunctionDefinition::deleteDef(d);
    return res;
  }
  static std::string definedBy(Unit& u) { return defined(FunctionDefinition::isFunctionDefinition(u)); }
  static std::string definedBy(const std::string& cnf)
  {
    Clause* c = clauseOf(cnf);
    return c->length() == 1 ? defined(FunctionDefinition::isFunctionDefinition((*c)[0])) : definedBy(*c);
  }

  static V texts(UnitList* units)
  {
    V res;
    for (UnitList* l = units; l; l = l->tail()) {
      res.push_back(l->head()->asClause()->literalsOnlyToString().c_str());
    }
    return res;
  }
  static std::vector<std::string> eliminated(const Problem& prb)
  {
    std::vector<std::string> res;
    for (unsigned f = 0; f < sig()->functions(); f++) {
      if (prb.functionDefinitionRecords().find(f)) {
        res.push_back(sig()->functionName(f).c_str());
      }
    }
    return res;
  }
};

TEST_F(FunctionDefinitionTest, WhichSymbolALiteralDefines)
{
  struct {
    const char* clause;
    const char* defines;
  } cases[] = {
      {"f(X,Y) = g(Y,X)", "f"},
      {"f(X,X) = g(X)", "g"}, // f's arguments repeat a variable, g's do not
      {"f(X,Y) = g(X)", "f"}, // an argument may be dropped
      {"f(X) = g(X,X)", "f"},
      {"f(X) = c", "f"},
      {"c = d", "c"},
      {"f(a) = b", ""},
      {"f(X) = f(a)", ""},
      {"f(X) = g(Y)", ""},
      {"X = f(X)", ""},
      {"c = g(a)", ""}, // a constant only by a constant
      {"f(X) != g(X)", ""},
      {"f(X) = g(X) | p(X)", ""},
      {"p(X)", ""},
      {"\"s\" = c", "c"}, // a distinct-group member is not defined; the other side is
  };
  for (auto& c : cases) {
    EXPECT_EQ(definedBy(c.clause), c.defines) << c.clause;
  }
}

TEST_F(FunctionDefinitionTest, AProtectedSymbolIsNotDefined)
{
  setOption("protected_prefix", "pr", "");
  // the other orientation is still tried
  EXPECT_EQ(definedBy("prf(X) = g(X)"), "g");
  EXPECT_EQ(definedBy("prc = d"), "d");
  EXPECT_EQ(definedBy("prf(X) = prg(X)"), "");
}

TEST_F(FunctionDefinitionTest, UnitsAndIgnoredConjectures)
{
  EXPECT_EQ(definedBy(*fof("![X]: f(X) = g(X)")), "f");
  EXPECT_EQ(definedBy(*fof("![X]: (f(X) = g(X) & p)")), "");
  Clause* goal = clauseOf("f(X) = g(X)", "negated_conjecture");
  EXPECT_EQ(definedBy(*goal), "f");
  setOption("ignore_conjecture_in_preprocessing", "on", "off");
  // not reported to the property scan, still a definition as a literal
  EXPECT_EQ(definedBy(*goal), "");
  EXPECT_EQ(defined(FunctionDefinition::isFunctionDefinition((*goal)[0])), "f");
}

TEST_F(FunctionDefinitionTest, UnusedDefinitionsGoAndTheKeptOnesComeFirst)
{
  struct {
    const char* problem;
    V result;
    V eliminated;
  } cases[] = {
      // the cascade: g's last use outside its own left side was f's
      {"cnf(a, axiom, f(X) = g(X)). cnf(b, axiom, g(X) = h(X)). cnf(c, axiom, p(h(a))).",
       {"p(h(a))"},
       {"f", "g"}},
      // a cycle keeps every count at 2
      {"cnf(a, axiom, f(X) = g(X)). cnf(b, axiom, g(X) = f(X)). cnf(c, axiom, p(a)).",
       {"f(X0) = g(X0)", "f(X0) = g(X0)", "p(a)"}, // one shared literal, printed alike
       {}},
      {"cnf(a, axiom, p(a)). cnf(b, axiom, f(X) = g(X)). cnf(c, axiom, q(f(a))).",
       {"f(X0) = g(X0)", "p(a)", "q(f(a))"},
       {}},
      // the second definition of f stays in place and uses f
      {"cnf(a, axiom, p(a)). cnf(b, axiom, f(X) = g(X)). cnf(c, axiom, f(X) = h(X)).",
       {"f(X0) = g(X0)", "p(a)", "f(X0) = h(X0)"},
       {}},
  };
  for (auto& c : cases) {
    Problem prb(parse(c.problem));
    FunctionDefinition::removeUnusedDefinitions(prb);
    EXPECT_EQ(texts(prb.units()), c.result) << c.problem;
    EXPECT_EQ(eliminated(prb), c.eliminated) << c.problem;
  }
}

TEST_F(FunctionDefinitionTest, UnfoldingEliminatesEveryDefinitionNotBlocked)
{
  struct {
    const char* problem;
    V result;
    unsigned unfolded;
  } cases[] = {
      {"cnf(a, axiom, f(X) = g(X)). cnf(b, axiom, g(X) = h(X)). cnf(c, axiom, p(f(a))).", {"p(h(a))"}, 2},
      // the blocked member of the cycle comes back first, unfolded with the other
      {"cnf(a, axiom, f(X) = g(X)). cnf(b, axiom, g(X) = f(X)). cnf(c, axiom, p(f(a))).",
       {"g(X0) = g(X0)", "p(g(a))"},
       1},
      // a cycle through a dropped argument is none; h1(X) = f1(X) comes first
      // with terms new to the table, so that the shared equality lists h1(X)
      // first and defines h1
      {"cnf(c, axiom, h1(X) = f1(X)). cnf(a, axiom, g1(X,Y) = k1(X)). cnf(b, axiom, f1(X) = g1(X, h1(X))). "
       "cnf(d, axiom, p(h1(a))).",
       {"p(k1(a))"},
       3},
      // the second definition of f is an ordinary clause
      {"cnf(a, axiom, f(X) = g(X)). cnf(b, axiom, f(X) = h(X)). cnf(c, axiom, p(f(a))).",
       {"g(X0) = h(X0)", "p(g(a))"},
       1},
      {"cnf(a, axiom, f(X) = c). cnf(b, axiom, c = d). cnf(c, axiom, p(f(a)) | q(c)).", {"q(d) | p(d)"}, 2},
  };
  for (auto& c : cases) {
    Problem prb(parse(c.problem));
    unsigned before = Lib::env.statistics->functionDefinitions;
    FunctionDefinition().removeAllDefinitions(prb);
    EXPECT_EQ(texts(prb.units()), c.result) << c.problem;
    EXPECT_EQ(Lib::env.statistics->functionDefinitions - before, c.unfolded) << c.problem;
  }
}

// An argument is unfolded once however often the right side uses it, and
// not at all when it drops it; the premises say which definitions were used.
TEST_F(FunctionDefinitionTest, ArgumentsAreUnfoldedLazily)
{
  struct {
    const char* problem;
    const char* result;
    unsigned premises; // the clause, then one per unfolding
  } cases[] = {
      {"cnf(a, axiom, f(X,Y) = g(Y)). cnf(b, axiom, h(X) = k(X)). cnf(c, axiom, p(f(h(a), b))).", "p(g(b))", 2},
      {"cnf(a, axiom, f(X) = g(X,X)). cnf(b, axiom, h(X) = k(X)). cnf(c, axiom, p(f(h(a)))).", "p(g(k(a),k(a)))", 3},
      {"cnf(a, axiom, h(X) = k(X)). cnf(c, axiom, p(h(a)) | q(h(b))).", "q(k(b)) | p(k(a))", 3},
  };
  for (auto& c : cases) {
    Problem prb(parse(c.problem));
    Clause* input = prb.units()->lastCell()->head()->asClause();
    input->inference().setAge(7);
    FunctionDefinition().removeAllDefinitions(prb);
    ASSERT_EQ(UnitList::length(prb.units()), 1u) << c.problem;
    Clause* res = prb.units()->head()->asClause();
    EXPECT_EQ(std::string(res->literalsOnlyToString().c_str()), c.result) << c.problem;
    EXPECT_EQ(res->age(), 7u);
    EXPECT_EQ(res->inference().rule(), InferenceRule::DEFINITION_UNFOLDING);
    Inference::Iterator it = res->inference().iterator();
    ASSERT_TRUE(res->inference().hasNext(it));
    EXPECT_EQ(res->inference().next(it), input);
    unsigned premises = 1;
    while (res->inference().hasNext(it)) {
      res->inference().next(it);
      premises++;
    }
    EXPECT_EQ(premises, c.premises) << c.problem;
  }
}

TEST_F(FunctionDefinitionTest, AClauseWithoutDefinedSymbolsStaysItself)
{
  Problem prb(parse("cnf(a, axiom, f(X) = g(X)). cnf(b, axiom, p(a) | q(g(b))). cnf(c, axiom, p(f(a)))."));
  Clause* untouched = prb.units()->tail()->head()->asClause();
  FunctionDefinition().removeAllDefinitions(prb);
  EXPECT_EQ(prb.units()->head(), untouched);
  EXPECT_TRUE(prb.functionDefinitionRecords().find(sig()->getFunctionNumber("f", 1)));
}

TEST_F(FunctionDefinitionTest, NoDefinitionLeavesTheProblemAlone)
{
  Problem prb(parse("cnf(a, axiom, f(a) = g(b)). cnf(b, axiom, p(f(a)))."));
  UnitList* before = prb.units();
  FunctionDefinition().removeAllDefinitions(prb);
  EXPECT_EQ(prb.units(), before);
  EXPECT_EQ(texts(prb.units()), (V{"f(a) = g(b)", "p(f(a))"}));
}

// Terms far deeper than the native stack: the check, the argument analysis
// and the unfolding keep their own stacks.
TEST_F(FunctionDefinitionTest, DeepTermsUnfold)
{
  const unsigned depth = 200000;
  std::string deep;
  for (unsigned i = 0; i < depth; i++) {
    deep += "f(";
  }
  deep += "X" + std::string(depth, ')');
  Problem prb(parse("cnf(a, axiom, h(X) = g(" + deep + ")). cnf(b, axiom, f(X) = k(X)). cnf(c, axiom, p(h(a)))."));
  FunctionDefinition().removeAllDefinitions(prb);
  ASSERT_EQ(UnitList::length(prb.units()), 1u);
  Literal* lit = (*prb.units()->head()->asClause())[0];
  Term* t = lit->nthArgument(0)->term()->nthArgument(0)->term();
  unsigned k = sig()->getFunctionNumber("k", 1);
  unsigned n = 0;
  while (t->functor() == k) {
    n++;
    t = t->nthArgument(0)->term();
  }
  EXPECT_EQ(n, depth);
  EXPECT_EQ(t->functor(), sig()->getFunctionNumber("a", 0));
}

} // namespace
