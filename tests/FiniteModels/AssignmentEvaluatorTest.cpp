// Evaluation under an assignment must give the model's own answer on every
// connective and quantifier, check clauses over all values of their
// variables, and throw where a value is undefined, so that callers can wait
// for it.
#include <gtest/gtest.h>

#include <string>

#include "FiniteModels/AssignmentEvaluator.hpp"
#include "FiniteModels/FiniteModelMultiSorted.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Support/ParsedUnits.hpp"

namespace {

using FMB::AssignmentEvaluator;
using FMB::FiniteModelMultiSorted;

// $i of two elements: a is 1, b is 2, f swaps them, p holds of 1 only, q
// is true; g is left undefined on 2.
class AssignmentEvaluatorTest : public TestSupport::ParsedUnits {
protected:
  static Lib::DHMap<unsigned, unsigned> sizes()
  {
    Lib::DHMap<unsigned, unsigned> m;
    for (unsigned s = 0; s < Lib::env.sorts->count(); s++) {
      m.insert(s, s == Kernel::Sorts::SRT_DEFAULT ? 2 : 0);
    }
    return m;
  }
  static Lib::DArray<unsigned> one(unsigned e)
  {
    Lib::DArray<unsigned> a(1);
    a[0] = e;
    return a;
  }
  static void fill(FiniteModelMultiSorted& m)
  {
    m.addConstantDefinition(sig()->getFunctionNumber("a", 0), 1);
    m.addConstantDefinition(sig()->getFunctionNumber("b", 0), 2);
    unsigned f = sig()->getFunctionNumber("f", 1);
    m.addFunctionDefinition(f, one(1), 2);
    m.addFunctionDefinition(f, one(2), 1);
    m.addFunctionDefinition(sig()->getFunctionNumber("g", 1), one(1), 1);
    unsigned p = sig()->getPredicateNumber("p", 1);
    m.addPredicateDefinition(p, one(1), true);
    m.addPredicateDefinition(p, one(2), false);
    m.addPropositionalDefinition(sig()->getPredicateNumber("q", 0), true);
  }
  // every symbol declared before the model is built, which sizes its tables
  static void declare() { parse("fof(d, axiom, p(f(a)) | p(g(b)) | q | a = b)."); }
};

TEST_F(AssignmentEvaluatorTest, AgreesWithTheModelsOwnEvaluation)
{
  declare();
  const char* formulas[] = {
      "p(a) & q & p(a)",
      "p(b) | ~q | p(f(a))",
      "q => p(b)",
      "p(a) <=> p(b)",
      "p(a) <~> p(b)",
      "f(f(a)) = a & f(a) != a & b = f(a)",
      "! [X] : p(X)",
      "? [X] : (p(X) & X != a)",
      "! [X] : (p(X) | p(f(X)))",
      "! [X, Y] : (X = Y | f(X) = Y)",
      "? [X, Y] : (p(X) & p(Y) & X != Y)",
      "! [X] : ? [Y] : (f(Y) = X & ~(p(X) <=> p(Y)))",
      "! [X] : (p(X) => ? [X] : ~p(X))",
      "$true & ~$false",
  };
  for (const char* text : formulas) {
    Kernel::FormulaUnit* u = fof(text);
    FiniteModelMultiSorted m(sizes());
    fill(m);
    AssignmentEvaluator ev(m);
    bool direct = ev.holds(u->formula());
    EXPECT_EQ(m.evaluate(u), direct) << text;
  }
}

TEST_F(AssignmentEvaluatorTest, ChecksAClauseOverEveryValueOfItsVariables)
{
  declare();
  Lib::List<Kernel::Unit*>* units = parse("cnf(c1, axiom, p(X) | p(f(X))).\n"
                                          "cnf(c2, axiom, p(X) | X != Y | ~p(Y)).\n"
                                          "cnf(c3, axiom, p(X) | X = Y).");
  FiniteModelMultiSorted m(sizes());
  fill(m);
  AssignmentEvaluator ev(m);
  bool expected[] = {true, true, false};
  unsigned i = 0;
  for (Lib::List<Kernel::Unit*>* us = units; us; us = us->tail(), i++) {
    EXPECT_EQ(expected[i], ev.holdsEverywhere(us->head()->asClause())) << i;
  }
}

TEST_F(AssignmentEvaluatorTest, ThrowsOnAnUndefinedValue)
{
  declare();
  FiniteModelMultiSorted m(sizes());
  fill(m);
  AssignmentEvaluator ev(m);
  EXPECT_TRUE(ev.holds(fof("g(a) = a")->formula()));
  EXPECT_THROW(ev.holds(fof("p(g(b))")->formula()), Lib::UserErrorException);
  EXPECT_THROW(ev.holds(fof("! [X] : g(X) = a")->formula()), Lib::UserErrorException);
}

} // namespace
