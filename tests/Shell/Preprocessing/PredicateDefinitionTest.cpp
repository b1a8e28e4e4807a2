// Pure predicates and predicate definitions: what the step leaves of a
// problem, the cascades, the splicing of junctions around $true and $false,
// weakened definitions for both polarities of the head, and goal units,
// which are always counted.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/PredicateDefinition.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::PredicateDefinition;

namespace {

typedef std::vector<std::string> V;

class PredicateDefinitionTest : public TestSupport::ParsedUnits {
protected:
  static std::string textOfUnit(Unit* u)
  {
    return u->isClause() ? std::string(u->asClause()->literalsOnlyToString().c_str()) : text(u->asFormulaUnit());
  }
  static V texts(UnitList* units)
  {
    V res;
    for (UnitList* l = units; l; l = l->tail()) {
      res.push_back(textOfUnit(l->head()));
    }
    return res;
  }
  static V run(Problem& prb)
  {
    PredicateDefinition().removeUnusedDefinitionsAndPurePredicates(prb);
    return texts(prb.units());
  }
  static V run(const std::string& problem)
  {
    Problem prb(parse(problem));
    return run(prb);
  }
  static unsigned predicate(const char* name, unsigned arity) { return sig()->getPredicateNumber(name, arity); }

  // ---- formulas built node by node, where the reader would flatten them
  static Formula* atom(const char* name, std::initializer_list<TermList> args = {})
  {
    return new LiteralFormula(lit(name, true, args));
  }
  static Formula* junction(Connective c, std::initializer_list<Formula*> args)
  {
    FormulaList* list = nullptr;
    FormulaList** link = &list;
    for (Formula* f : args) {
      *link = new FormulaList(f);
      link = (*link)->tailRef();
    }
    return new JunctionFormula(c, list);
  }
  static FormulaUnit* axiom(Formula* f) { return new FormulaUnit(f, FromInput(UnitInputType::AXIOM)); }
};

TEST_F(PredicateDefinitionTest, WhatTheStepLeaves)
{
  struct {
    const char* problem;
    V result;
  } cases[] = {
      // p is pure; then ~q(c) is all that holds q, and q is pure too
      {"cnf(a, axiom, p(a) | q(b)). cnf(b, axiom, p(b)). cnf(c, axiom, ~q(c)).", {}},
      {"fof(a, axiom, p(a) & r). cnf(b, axiom, ~r | t). cnf(c, axiom, r | ~t).", {"r", "t | ~r", "~t | r"}},
      {"fof(a, axiom, ~p(a)).", {}}, // $true, gone from the list
      // the definition goes first; then q and r have no double occurrence left
      {"fof(d, axiom, ![X]: (p(X) <=> (q(X) & r(X)))). cnf(a, axiom, q(a)). cnf(b, axiom, ~r(b)).", {}},
      // weakened to the one direction the other occurrences need
      {"fof(d, axiom, ![X]: (p(X) <=> q(X))). cnf(a, axiom, p(a)). cnf(b, axiom, ~q(b)).",
       {"! [X0] : (p(X0) => q(X0))", "p(a)", "~q(b)"}},
      {"fof(d, axiom, ![X]: (p(X) <=> q(X))). cnf(a, axiom, ~p(a)). cnf(b, axiom, q(b)).",
       {"! [X0] : (q(X0) => p(X0))", "~p(a)", "q(b)"}},
      // a predicate under two equivalences is never pure, its definition kept
      {"fof(d, axiom, ![X]: (p(X) <=> q(X))). fof(e, axiom, p(a) <=> (s & t)). cnf(c, axiom, p(b)).",
       {"! [X0] : (p(X0) <=> q(X0))", "p(a) <=> (t & s)", "p(b)"}},
      // p(a) <=> s defines s, used nowhere else; then p's definition is
      // weakened and the rest follows
      {"fof(d, axiom, ![X]: (p(X) <=> q(X))). fof(e, axiom, p(a) <=> s). cnf(c, axiom, p(b)).", {}},
      {"cnf(a, axiom, a = b). cnf(b, axiom, c != d).", {"a = b", "c != d"}}, // equality is built in
      // two disjuncts: the quantifier over one of its own kind is merged
      {"fof(a, axiom, ![X,Z]: (p(X) & ![Y]: q(X,Y,Z))). cnf(b, axiom, ~q(a,b,c)).",
       {"! [X1,X0,X2] : q(X0,X2,X1)", "~q(a,b,c)"}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(run(c.problem), c.result) << c.problem;
  }
}

TEST_F(PredicateDefinitionTest, TheCascadeIsCountedAndRecorded)
{
  Problem prb(parse("cnf(a, axiom, p(a) | q(b)). cnf(b, axiom, p(b)). cnf(c, axiom, ~q(c))."));
  unsigned before = Lib::env.statistics->purePredicates;
  EXPECT_EQ(run(prb), V{});
  EXPECT_EQ(Lib::env.statistics->purePredicates - before, 2u);
  bool value;
  ASSERT_TRUE(prb.trivialPredicateValues().find(predicate("p", 1), value));
  EXPECT_TRUE(value);
  ASSERT_TRUE(prb.trivialPredicateValues().find(predicate("q", 1), value));
  EXPECT_FALSE(value);
}

TEST_F(PredicateDefinitionTest, DefinitionsAreRecordedAndCounted)
{
  Problem removed(parse("fof(d, axiom, ![X]: (p(X) <=> q(X))). cnf(a, axiom, q(a) | ~q(b))."));
  unsigned before = Lib::env.statistics->unusedPredicateDefinitions;
  EXPECT_EQ(run(removed), V{"~q(b) | q(a)"});
  EXPECT_TRUE(removed.predicateDefinitionRecords().find(predicate("p", 1)));
  EXPECT_EQ(Lib::env.statistics->unusedPredicateDefinitions - before, 1u);

  Problem weakened(parse("fof(d, axiom, ![X]: (r(X) <=> s(X))). cnf(a, axiom, r(a)). cnf(b, axiom, ~s(b))."));
  run(weakened);
  EXPECT_TRUE(weakened.partialPredicateDefinitionRecords().find(predicate("r", 1)));
  Unit* impl = weakened.units()->head();
  EXPECT_EQ(impl->inference().rule(), InferenceRule::UNUSED_PREDICATE_DEFINITION_REMOVAL);
}

// ~p(X) <=> F: a negative head, weakened by the polarity of p elsewhere.
TEST_F(PredicateDefinitionTest, NegativeHeads)
{
  struct {
    const char* elsewhere;
    const char* weakened;
  } cases[] = {
      {"cnf(a, axiom, p(a)).", "! [X0] : ((r | q(X0)) => ~p(X0))"},
      {"cnf(a, axiom, ~p(a)).", "! [X0] : (~p(X0) => (r | q(X0)))"},
  };
  for (auto& c : cases) {
    V res = run("fof(d, axiom, ![X]: (~p(X) <=> (q(X) | r))). cnf(b, axiom, ~q(b) | ~r). cnf(c, axiom, q(c) | r). " +
                std::string(c.elsewhere));
    ASSERT_EQ(res.size(), 4u) << c.elsewhere;
    EXPECT_EQ(res[0], c.weakened) << c.elsewhere;
  }
}

TEST_F(PredicateDefinitionTest, WhichFormulasAreDefinitions)
{
  struct {
    const char* formula;
    const char* defines;
  } cases[] = {
      {"![X]: (p(X) <=> ?[Y]: r(X,Y))", "p"},
      {"![X]: ((q(X) & s) <=> p(X))", "p"},
      {"![X]: (q(X) <=> p(X))", "q"}, // the left side is tried first
      {"p <=> (q & s)", "p"},
      {"![X,Y]: (p(X) <=> r(X,Y))", "r"}, // Y is free in p's body, not in r's
      {"![X]: (p(X,X) <=> (q(X) & s))", ""},
      {"p(a) <=> (q & s)", ""},
      {"![X]: (p(X) <=> (p(X) | q))", ""},
      {"![X,Y]: (X = Y <=> (q & s))", ""},
      {"![X]: (p(X) => q(X))", ""},
  };
  for (auto& c : cases) {
    FormulaUnit* u = fof(c.formula);
    PredicateDefinition pd;
    pd.scan(u);
    std::string defined;
    for (unsigned p = 0; p < sig()->predicates(); p++) {
      if (pd.data(p).definitionUnit == u) {
        defined += sig()->predicateName(p).c_str();
      }
    }
    EXPECT_EQ(defined, c.defines) << c.formula;
  }
}

// Junction members of the parent's connective are spliced in behind the
// others, the last such member's first; a decided member ends the walk.
// (The printer lists a junction's members last first.)
TEST_F(PredicateDefinitionTest, FormulasAreSplicedAroundTheValues)
{
  TermList d = c("d"), e = c("e");
  struct {
    Formula* formula;
    const char* result;
  } cases[] = {
      {junction(AND, {junction(OR, {atom("p", {d}), atom("e")}), junction(AND, {atom("a"), atom("b")})}), "b & a"},
      {junction(AND, {junction(AND, {atom("a"), atom("b")}), atom("p", {e}), junction(AND, {atom("c"), atom("d")}),
                      atom("f")}),
       "b & a & d & c & f"},
      {junction(AND, {atom("a"), new NegatedFormula(atom("p", {d}))}), "a"},
      // the right side, taken first, decides the implication
      {junction(AND, {atom("a"), new BinaryFormula(IMP, atom("b"), atom("p", {d}))}), "a"},
      {new BinaryFormula(IMP, atom("a"), atom("p", {d})), ""}, // $true: gone
      {junction(OR, {junction(OR, {atom("a"), atom("b")}), junction(AND, {atom("c"), atom("p", {d})})}), "b | a | c"},
  };
  for (auto& k : cases) {
    Problem prb(new UnitList(axiom(k.formula)));
    // every other predicate occurs with both polarities
    Lib::List<Unit*>* other = parse("cnf(x, axiom, a | b | c | d | e | f). cnf(y, axiom, ~a | ~b | ~c | ~d | ~e | ~f).");
    prb.addUnits(other);
    V res = run(prb);
    ASSERT_EQ(res.size(), std::string(k.result).empty() ? 2u : 3u) << text(k.formula);
    if (res.size() == 3) {
      EXPECT_EQ(res[2], k.result) << text(k.formula);
    }
  }
}

TEST_F(PredicateDefinitionTest, APureReplacementNamesItsUnit)
{
  Problem prb(parse("fof(a, axiom, p(a) & r). cnf(b, axiom, ~r | t). cnf(c, axiom, r | ~t)."));
  Unit* before = prb.units()->head();
  run(prb);
  Unit* after = prb.units()->head();
  EXPECT_EQ(after->inference().rule(), InferenceRule::PURE_PREDICATE_REMOVAL);
  Inference::Iterator it = after->inference().iterator();
  ASSERT_TRUE(after->inference().hasNext(it));
  EXPECT_EQ(after->inference().next(it), before);
}

// Goal units always count: under ignore_conjecture_in_preprocessing they
// are only kept from being rewritten.
TEST_F(PredicateDefinitionTest, GoalUnitsAreCounted)
{
  struct {
    const char* problem;
    V plain;
    V ignoringConjecture;
  } cases[] = {
      // a theorem: the axiom must stay
      {"fof(a, axiom, p(a)). fof(g, conjecture, p(a)).", {"p(a)", "~p(a)"}, {"p(a)", "~p(a)"}},
      // a definition used only by the goal is weakened, not deleted
      {"fof(d, axiom, ![X]: (p(X) <=> q(X))). fof(a, axiom, q(a)). fof(g, conjecture, p(a)).",
       {"! [X0] : (q(X0) => p(X0))", "q(a)", "~p(a)"},
       {"! [X0] : (q(X0) => p(X0))", "q(a)", "~p(a)"}},
      // p is pure; the goal clause holding it is kept as it is
      {"cnf(a, axiom, p(a)). cnf(g, negated_conjecture, p(b) | r). cnf(b, axiom, ~r).", {}, {"r | p(b)", "~r"}},
      // a goal's definition is not one that may be rewritten
      {"fof(a, axiom, p(a)). fof(g, negated_conjecture, ![X]: (p(X) <=> q(X))).", {},
       {"p(a)", "! [X0] : (p(X0) <=> q(X0))"}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(run(c.problem), c.plain) << c.problem;
  }
  setOption("ignore_conjecture_in_preprocessing", "on", "off");
  for (auto& c : cases) {
    EXPECT_EQ(run(c.problem), c.ignoringConjecture) << c.problem;
  }
}

} // namespace
