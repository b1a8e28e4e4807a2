/*
 * Checks how sorts are worked out for terms and variables from the symbols around them, and how
 * clashes are found. Variables carry no sort themselves, so the tests build literals, formulas and
 * special terms (if-then-else, let, formula as term) from symbols with declared types and ask what
 * sort a variable gets from its position. Some queries return one sort through an output argument,
 * while others fill a VarSortMap that carries what was learned from one call to the next. Symbols
 * must have their types set before terms using them are queried.
 */
#include "Kernel/SortHelper.hpp"

#include <gtest/gtest.h>

#include "Kernel/Formula.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Stack.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;

namespace {

// Adds helpers that declare a symbol and its type in one step, so no test can query a symbol
// between the two.
class SortHelperTest : public TestSupport::FreshSignature {
protected:
  // a function over the given argument sorts into `result`
  static unsigned typedFun(const char* name, std::initializer_list<unsigned> args, unsigned result)
  {
    // The arity comes from the length of the sort list, which keeps it in step with the type set
    // on the next line.
    unsigned f = fun(name, static_cast<unsigned>(args.size()));
    sig()->getFunction(f)->setType(OperatorType::getFunctionType(args, result));
    return f;
  }
  static unsigned typedPred(const char* name, std::initializer_list<unsigned> args)
  {
    unsigned p = pred(name, static_cast<unsigned>(args.size()));
    sig()->getPredicate(p)->setType(OperatorType::getPredicateType(args));
    return p;
  }
};

TEST_F(SortHelperTest, ResultAndEqualitySorts)
{
  // With variables on both sides neither can supply a sort, so it has to come from the sort passed
  // in.
  Literal* xy = Literal::createEquality(true, X(0), X(1), Sorts::SRT_INTEGER);
  EXPECT_EQ(Sorts::SRT_INTEGER, SortHelper::getEqualityArgumentSort(xy));
  EXPECT_EQ(Sorts::SRT_INTEGER, SortHelper::getArgSort(xy, 0));
  EXPECT_EQ(Sorts::SRT_INTEGER, SortHelper::getArgSort(xy, 1));
  unsigned a = typedFun("a", {}, Sorts::SRT_RATIONAL);
  // Here the non-variable side decides: a is rational, and that is the sort reported for both the
  // equality and its right argument.
  Literal* xa = Literal::createEquality(true, X(0), TermList(Term::create(a, 0, nullptr)), 0);
  EXPECT_EQ(Sorts::SRT_RATIONAL, SortHelper::getEqualityArgumentSort(xa));
  EXPECT_EQ(Sorts::SRT_RATIONAL, SortHelper::getArgSort(xa, 1));

  unsigned sort = 77;
  // A lone variable has no result sort; the call fails and leaves the 77 in place.
  EXPECT_FALSE(SortHelper::tryGetResultSort(X(0), sort));
  EXPECT_EQ(77u, sort);
  Formula* p = new LiteralFormula(Literal::create(pred("p", 0), true, {}));
  Term* ft = Term::createFormula(p);
  EXPECT_TRUE(SortHelper::tryGetResultSort(TermList(ft), sort));
  EXPECT_EQ(Sorts::SRT_BOOL, sort);
  // The body is a bare variable, so the real sort can only come from the one given to the let
  // itself.
  Term* let = Term::createLet(fun("k", 0), nullptr, c("b"), X(0), Sorts::SRT_REAL);
  EXPECT_TRUE(SortHelper::tryGetResultSort(TermList(let), sort));
  EXPECT_EQ(Sorts::SRT_REAL, sort);

  TermList master;
  // For a variable the call returns false and hands the variable back through the last argument.
  EXPECT_FALSE(SortHelper::getResultSortOrMasterVariable(X(3), sort, master));
  EXPECT_EQ(X(3), master);
  // The special terms are destroyed by hand, unlike the ordinary terms and literals in these
  // tests.
  ft->destroy();
  let->destroy();
}

TEST_F(SortHelperTest, VariableSortsInTerms)
{
  unsigned f = typedFun("f", {Sorts::SRT_INTEGER}, Sorts::SRT_DEFAULT);
  unsigned p = typedPred("p", {Sorts::SRT_DEFAULT});
  Literal* pfx = Literal::create1(p, true, TermList(Term::create1(f, X(0))));
  unsigned sort = 0;
  // In p(f(X0)) the innermost symbol counts: f takes an integer, so X0 is an integer even though p
  // takes the default sort.
  EXPECT_TRUE(SortHelper::tryGetVariableSort(X(0), pfx, sort));
  EXPECT_EQ(Sorts::SRT_INTEGER, sort);
  EXPECT_FALSE(SortHelper::tryGetVariableSort(X(1), pfx, sort));

  Formula* cond = new LiteralFormula(Literal::create(pred("q", 0), true, {}));
  // A variable standing as a branch takes the sort of the whole if-then-else.
  Term* ite = Term::createITE(cond, X(2), c("a"), Sorts::SRT_RATIONAL);
  EXPECT_TRUE(SortHelper::tryGetVariableSort(X(2), ite, sort));
  EXPECT_EQ(Sorts::SRT_RATIONAL, sort);

  unsigned k = typedFun("k", {}, Sorts::SRT_REAL);
  // X3 is the value bound to k, so it takes the result sort of k (real) and not the sort of the
  // let (default).
  Term* bindsVar = Term::createLet(k, nullptr, X(3), c("a"), Sorts::SRT_DEFAULT);
  EXPECT_TRUE(SortHelper::tryGetVariableSort(X(3), bindsVar, sort));
  EXPECT_EQ(Sorts::SRT_REAL, sort);
  // X4 is the body, so this time the sort of the let applies and k's real sort plays no part.
  Term* bodyVar = Term::createLet(k, nullptr, c("b"), X(4), Sorts::SRT_INTEGER);
  EXPECT_TRUE(SortHelper::tryGetVariableSort(X(4), bodyVar, sort));
  EXPECT_EQ(Sorts::SRT_INTEGER, sort);
  ite->destroy();
  bindsVar->destroy();
  bodyVar->destroy();
}

TEST_F(SortHelperTest, VariableSortsInFormulas)
{
  unsigned a = typedFun("a", {}, Sorts::SRT_INTEGER);
  Literal* eq = Literal::createEquality(true, X(0), TermList(Term::create(a, 0, nullptr)), 0);
  Formula* asFormula = new BoolTermFormula(X(1));
  // Binds X2 over a body that does not mention it, and comes first in the conjunction, so the
  // search has to get past it to reach X0 and X1.
  Formula* quantified = new QuantifiedFormula(FORALL, Lib::List<int>::cons(2, nullptr), nullptr,
                                              new LiteralFormula(Literal::create(pred("p", 0), true, {})));
  FormulaList* members = FormulaList::cons(new LiteralFormula(eq), FormulaList::cons(asFormula, nullptr));
  Formula* f = new JunctionFormula(AND, FormulaList::cons(quantified, members));
  unsigned sort = 0;
  EXPECT_TRUE(SortHelper::tryGetVariableSort(0u, f, sort));
  EXPECT_EQ(Sorts::SRT_INTEGER, sort);
  EXPECT_TRUE(SortHelper::tryGetVariableSort(1u, f, sort));
  EXPECT_EQ(Sorts::SRT_BOOL, sort);
  EXPECT_FALSE(SortHelper::tryGetVariableSort(2u, f, sort)); // only in the quantifier's list
}

// Runs the batch lookup and the single lookup over the same formula and compares them variable by
// variable, then pins some sorts so that both being wrong in the same way would still fail.
TEST_F(SortHelperTest, SortsOfManyVariablesInOneWalkAsOneAtATime)
{
  unsigned a = typedFun("a", {}, Sorts::SRT_INTEGER);
  unsigned f = typedFun("f", {Sorts::SRT_RATIONAL}, Sorts::SRT_DEFAULT);
  unsigned k = typedFun("k", {}, Sorts::SRT_REAL);
  unsigned p = typedPred("p", {Sorts::SRT_DEFAULT});
  unsigned q = typedPred("q", {Sorts::SRT_INTEGER, Sorts::SRT_REAL});
  Formula* cond = new LiteralFormula(Literal::create(pred("r", 0), true, {}));
  Term* ite = Term::createITE(cond, X(2), TermList(Term::create(a, 0, nullptr)), Sorts::SRT_INTEGER);
  Term* let = Term::createLet(k, nullptr, X(3), c("b"), Sorts::SRT_DEFAULT);
  Lib::Stack<Formula*> members;
  members.push(new LiteralFormula(Literal::createEquality(true, X(0), TermList(Term::create(a, 0, nullptr)), 0)));
  members.push(new BoolTermFormula(X(1)));
  // One equality hides two variables in special terms: X2 gets the integer sort of the
  // if-then-else, and X3 the real sort of k.
  members.push(new LiteralFormula(Literal::createEquality(true, TermList(ite), TermList(let), Sorts::SRT_INTEGER)));
  // X5 is met as a rational first, then as an integer: the first wins
  members.push(new LiteralFormula(Literal::create1(p, true, TermList(Term::create1(f, X(5))))));
  members.push(new LiteralFormula(Literal::create2(q, true, X(5), X(7))));
  members.push(new LiteralFormula(Literal::createEquality(true, X(8), X(9), Sorts::SRT_REAL)));
  FormulaList* list = nullptr;
  // Walks from the last member to the first because cons adds at the front. The list thus keeps
  // the push order, which the result for X5 depends on.
  for (size_t i = members.size(); i-- > 0;) {
    list = FormulaList::cons(members[i], list);
  }
  Formula* body = new JunctionFormula(AND, list);
  Lib::List<int>* vars = nullptr;
  // Gives the list 0 to 9. It includes 4 and 6, which do not occur in the formula.
  for (int v = 10; v-- > 0;) {
    vars = Lib::List<int>::cons(v, vars);
  }
  SortHelper::VarSortMap all;
  SortHelper::tryGetVariableSorts(vars, body, all);
  for (unsigned v = 0; v < 10; v++) {
    unsigned one = Sorts::SRT_DEFAULT;
    bool known = SortHelper::tryGetVariableSort(v, body, one);
    // An unlikely start value, so a batch result that was never written cannot pass for a real
    // sort.
    unsigned batch = 12345;
    EXPECT_EQ(known, all.find(v, batch)) << "X" << v;
    if (known) {
      EXPECT_EQ(one, batch) << "X" << v;
    }
  }
  unsigned sort = 0;
  EXPECT_FALSE(all.find(4u, sort));
  EXPECT_FALSE(all.find(6u, sort));
  ASSERT_TRUE(all.find(5u, sort));
  EXPECT_EQ(Sorts::SRT_RATIONAL, sort);
  ASSERT_TRUE(all.find(9u, sort));
  EXPECT_EQ(Sorts::SRT_REAL, sort);
  ASSERT_TRUE(all.find(3u, sort));
  EXPECT_EQ(Sorts::SRT_REAL, sort);
  // Ten variables were asked for; X4 and X6 get no entry, which leaves eight.
  EXPECT_EQ(8, all.size());
}

TEST_F(SortHelperTest, SortChecks)
{
  unsigned f = typedFun("f", {Sorts::SRT_INTEGER}, Sorts::SRT_DEFAULT);
  // The copy is unshared so that its argument can be overwritten below without changing the shared
  // f(X0).
  Term* fa = Term::createNonShared(Term::create1(f, X(0)));
  *fa->nthArgument(0) = c("a");
  EXPECT_FALSE(SortHelper::areImmediateSortsValid(fa));
  // A variable argument passes, as it has no sort of its own that could clash with f's integer
  // argument.
  EXPECT_TRUE(SortHelper::areImmediateSortsValid(Term::create1(f, X(5))));
  fa->destroy();

  unsigned p = typedPred("p", {Sorts::SRT_DEFAULT});
  unsigned q = typedPred("q", {Sorts::SRT_INTEGER});
  SortHelper::VarSortMap map;
  EXPECT_TRUE(SortHelper::areSortsValid(Literal::create1(p, true, X(0)), map));
  // The map remembers X0 with the default sort from the call above, so q asking for an integer is
  // a clash. Literals checked against one map must agree with each other.
  EXPECT_FALSE(SortHelper::areSortsValid(Literal::create1(q, true, X(0)), map));
  // Without the reset, X0 would keep its earlier entry and the calls below would not start fresh.
  map.reset();
  EXPECT_TRUE(SortHelper::areSortsValid(Literal::create1(p, true, X(1)), map));
  EXPECT_TRUE(SortHelper::areSortsValid(Literal::create1(p, true, X(0)), map));
}

TEST_F(SortHelperTest, CollectingVariableSorts)
{
  unsigned p = typedPred("p", {Sorts::SRT_DEFAULT});
  unsigned q = typedPred("q", {Sorts::SRT_INTEGER});
  SortHelper::VarSortMap map;
  // the first sort recorded for a variable stays
  SortHelper::collectVariableSorts(Literal::create1(p, true, X(0)), map);
  // Unlike areSortsValid, collecting does not report the clash between p and q.
  SortHelper::collectVariableSorts(Literal::create1(q, true, X(0)), map);
  EXPECT_EQ(Sorts::SRT_DEFAULT, map.get(0));

  Formula* cond = new LiteralFormula(Literal::create(pred("c", 0), true, {}));
  Term* ite = Term::createITE(cond, X(1), X(2), Sorts::SRT_INTEGER);
  map.reset();
  // The sort passed in reaches both branches, X1 and X2.
  SortHelper::collectVariableSortsSpecialTerm(ite, Sorts::SRT_INTEGER, map);
  EXPECT_EQ(Sorts::SRT_INTEGER, map.get(1));
  EXPECT_EQ(Sorts::SRT_INTEGER, map.get(2));

  unsigned g = typedFun("g", {Sorts::SRT_INTEGER, Sorts::SRT_RATIONAL}, Sorts::SRT_DEFAULT);
  // The list order matches the argument order of g: X3 takes the first sort, integer, and X4 the
  // second, rational. X5 is the body and takes the sort passed to the collecting call.
  Lib::List<int>* yz = Lib::List<int>::cons(3, Lib::List<int>::cons(4, nullptr));
  Term* let = Term::createLet(g, yz, c("a"), X(5), Sorts::SRT_DEFAULT);
  map.reset();
  SortHelper::collectVariableSorts(TermList(let), Sorts::SRT_DEFAULT, map);
  EXPECT_EQ(Sorts::SRT_INTEGER, map.get(3));
  EXPECT_EQ(Sorts::SRT_RATIONAL, map.get(4));
  EXPECT_EQ(Sorts::SRT_DEFAULT, map.get(5));
  ite->destroy();
  let->destroy();
}

} // namespace
