// The monotonicity check on its worked examples and against a brute-force
// enumerator of models, and the two rewritings that make sorts monotonic:
// sort predicates guarding every variable, sort functions around terms.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FiniteModels/ClauseFlattening.hpp"
#include "FiniteModels/Monotonicity.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/FreshTables.hpp"
#include "Support/ProblemText.hpp"
#include "Support/TinyProblems.hpp"
#include "Support/TestSize.hpp"

namespace {

using FMB::Monotonicity;
using Kernel::Clause;
using ClauseList = Lib::List<Clause*>;

class MonotonicityTest : public TestSupport::ProblemText {
protected:
  // The clauses of a TPTP text, in input order.
  static ClauseList* clauses(const std::string& text)
  {
    ClauseList* res = nullptr;
    for (Kernel::UnitList* us = units(text); us; us = us->tail()) {
      res = ClauseList::addLast(res, static_cast<Clause*>(us->head()));
    }
    return res;
  }
  static std::vector<std::string> texts(ClauseList* cs) { return TestSupport::clauseTexts(cs); }
  // the Skolem constant of the sort, the last function added
  static std::string skolem()
  {
    return Lib::env.signature->functionName(Lib::env.signature->functions() - 1).c_str();
  }
};

TEST_F(MonotonicityTest, WorkedExamples)
{
  struct Case {
    const char* text;
    bool monotonic;
  } cases[] = {
      // the safety clause of X is empty
      {"cnf(a, axiom, X = Y).", false},
      {"cnf(a, axiom, X = a | X = b).", false},
      // X's safety clause T(p) agrees with ~F(p) | T(p) from p(X)
      {"cnf(a, axiom, p(X) | X = a).", true},
      // the negative equality guards X
      {"cnf(a, axiom, X != a | X = b).", true},
      // a variable inside a function term is never examined
      {"cnf(a, axiom, p(f(X))).", true},
      {"cnf(a, axiom, f(X) = g(X)).", true},
      // p true on the new elements satisfies the first clause, but the
      // second then fails
      {"cnf(a, axiom, p(X) | X = a). cnf(b, axiom, ~p(X) | X = b).", false},
      {"cnf(a, axiom, ~p(X) | X = a).", true},
      // X != Y does not guard Y: both may be the same added element, and
      // the clause then says every element is a
      {"cnf(a, axiom, X != Y | Y = a).", false},
  };
  for (const Case& c : cases) {
    ClauseList* cs = clauses(c.text);
    EXPECT_EQ(c.monotonic, Monotonicity(cs, Kernel::Sorts::SRT_DEFAULT).isMonotonic()) << c.text;
    ClauseList::destroy(cs);
  }
}

TEST_F(MonotonicityTest, OnlyTheSortUnderTestCounts)
{
  using namespace TestSupport;
  // X0 = X1 over s0, p0(X0) over s1
  NProblem p;
  p.sorts = 2;
  p.preds.push_back({{1}, 0});
  NClause eq;
  eq.varSorts = {0, 0};
  eq.lits.push_back({true, true, 0, {NTerm{0, 0, {}}, NTerm{1, 0, {}}}});
  NClause unit;
  unit.varSorts = {1};
  unit.lits.push_back({true, false, 0, {NTerm{0, 0, {}}}});
  p.clauses = {eq, unit};
  KernelSymbols k;
  ClauseList* cs = nullptr;
  for (Kernel::UnitList* us = kernelUnits(p, k); us; us = us->tail()) {
    ClauseList::push(static_cast<Clause*>(us->head()), cs);
  }
  EXPECT_FALSE(Monotonicity(cs, k.sorts[0]).isMonotonic());
  EXPECT_TRUE(Monotonicity(cs, k.sorts[1]).isMonotonic());
  ClauseList::destroy(cs);
}

TEST_F(MonotonicityTest, AllMonotonicLeavesTheClausesAlone)
{
  ClauseList* cs = clauses("cnf(a, axiom, p(X) | q(f(X))). cnf(b, axiom, ~p(a)).");
  std::vector<Clause*> before = {cs->head(), cs->tail()->head()};
  unsigned predicates = Lib::env.signature->predicates();
  unsigned functions = Lib::env.signature->functions();
  Lib::DArray<unsigned> eliminated(functions);
  for (unsigned& e : eliminated) {
    e = 0;
  }
  Monotonicity::addSortPredicates(true, cs, eliminated);
  ASSERT_EQ(2u, ClauseList::length(cs));
  EXPECT_EQ(before[0], cs->head());
  EXPECT_EQ(before[1], cs->tail()->head());
  EXPECT_EQ(predicates, Lib::env.signature->predicates());
  EXPECT_EQ(functions, Lib::env.signature->functions());
  ClauseList::destroy(cs);
}

TEST_F(MonotonicityTest, SortPredicatesGuardAndListInTheirOrder)
{
  ClauseList* cs = clauses("cnf(a, axiom, X = Y | p(X)). cnf(b, axiom, q(a)). cnf(c, axiom, r(f(X), X)).");
  Clause* untouched = cs->tail()->head();
  unsigned f = Lib::env.signature->getFunctionNumber("f", 1);
  Lib::DArray<unsigned> eliminated(Lib::env.signature->functions());
  for (unsigned& e : eliminated) {
    e = 0;
  }
  eliminated[f] = 1; // an eliminated function gets no axiom
  Monotonicity::addSortPredicates(true, cs, eliminated);
  std::vector<std::string> got = texts(cs);
  ASSERT_EQ(5u, got.size());
  EXPECT_EQ(untouched, cs->head());
  // the guarded clauses, the last replaced first, then the axioms, the last
  // created first: the Skolem constant's after a's
  EXPECT_EQ("r(f(X0),X0) | ~'sortPredicate_0_$i'(X0)", got[1]);
  EXPECT_EQ("p(X0) | X0 = X1 | ~'sortPredicate_0_$i'(X1) | ~'sortPredicate_0_$i'(X0)", got[2]);
  EXPECT_EQ("'sortPredicate_0_$i'(" + skolem() + ")", got[3]);
  EXPECT_EQ("'sortPredicate_0_$i'(a)", got[4]);
  std::vector<Kernel::InferenceRule> rules;
  for (ClauseList* l = cs->tail(); l; l = l->tail()) {
    rules.push_back(l->head()->inference().rule());
  }
  using R = Kernel::InferenceRule;
  EXPECT_EQ((std::vector<R>{R::ADD_SORT_PREDICATES, R::ADD_SORT_PREDICATES, R::INPUT, R::INPUT}), rules);
  ClauseList::destroy(cs);
}

TEST_F(MonotonicityTest, AVariableBeyondTheCountIsGuardedToo)
{
  // X0 = X2: two distinct variables, numbered with a gap
  Kernel::Literal* eq = Kernel::Literal::createEquality(true, Kernel::TermList(0, false), Kernel::TermList(2, false),
                                                        Kernel::Sorts::SRT_DEFAULT);
  Lib::Stack<Kernel::Literal*> lits;
  lits.push(eq);
  Clause* c = Clause::fromStack(lits, Kernel::Inference(Kernel::FromInput(Kernel::UnitInputType::AXIOM)));
  ClauseList* cs = nullptr;
  ClauseList::push(c, cs);
  Lib::DArray<unsigned> eliminated(Lib::env.signature->functions());
  Monotonicity::addSortPredicates(true, cs, eliminated);
  std::vector<std::string> got = texts(cs);
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ("X0 = X2 | ~'sortPredicate_0_$i'(X2) | ~'sortPredicate_0_$i'(X0)", got[0]);
  ClauseList::destroy(cs);
}

TEST_F(MonotonicityTest, WithoutTheCheckEverySortIsGuarded)
{
  ClauseList* cs = clauses("cnf(a, axiom, p(X)).");
  Lib::DArray<unsigned> eliminated(Lib::env.signature->functions());
  Monotonicity::addSortPredicates(false, cs, eliminated);
  std::vector<std::string> got = texts(cs);
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ("p(X0) | ~'sortPredicate_0_$i'(X0)", got[0]);
  EXPECT_EQ("'sortPredicate_0_$i'(" + skolem() + ")", got[1]);
  ClauseList::destroy(cs);
}

TEST_F(MonotonicityTest, SortFunctionsWrapEveryTermOfANonMonotonicSort)
{
  struct Case {
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {"cnf(a, axiom, X = Y | p(f(X))).",
       {"p('sortFunction_0_$i'(f('sortFunction_0_$i'(X0)))) | 'sortFunction_0_$i'(X0) = 'sortFunction_0_$i'(X1)"}},
      // monotonic: nothing changes
      {"cnf(a, axiom, p(f(X))).", {"p(f(X0))"}},
  };
  for (const Case& c : cases) {
    TestSupport::FreshTables fresh;
    ClauseList* cs = clauses(c.text);
    Monotonicity::addSortFunctions(true, cs);
    EXPECT_EQ(c.expected, texts(cs)) << c.text;
    ClauseList::destroy(cs);
  }
}

// A sort the check calls monotonic must let every model grow in it: on
// seeded tiny problems, a model at sizes n gives one at n + 1 in that sort,
// the other sizes kept, both for the input clauses and for their flattened
// form (which the builder checks). Sizes go up to 3, grown to 4.
TEST_F(MonotonicityTest, AMonotonicSortLetsEveryModelGrow)
{
  // the sample takes longer than the default limit in a sanitizer build
  setOption("time_limit", "0", "60");
  using namespace TestSupport;
  std::mt19937 rng(4311);
  unsigned checkedSorts = 0, calledMonotonic = 0, grown = 0;
  const unsigned count = TestSupport::testSize(300, 120);
  for (unsigned n = 0; n < count; n++) {
    NProblem p = randomProblem(rng);
    std::string where = "problem " + std::to_string(n) + "\n" + problemText(p);
    std::vector<bool> monotonic(p.sorts);
    {
      FreshTables fresh;
      KernelSymbols k;
      ClauseList* input = nullptr;
      ClauseList* flat = nullptr;
      for (Kernel::UnitList* us = kernelUnits(p, k); us; us = us->tail()) {
        Clause* c = static_cast<Clause*>(us->head());
        ClauseList::push(c, input);
        ClauseList::push(FMB::ClauseFlattening::flatten(c), flat);
      }
      for (unsigned s = 0; s < p.sorts; s++) {
        bool onInput = Monotonicity(input, k.sorts[s]).isMonotonic();
        bool onFlat = Monotonicity(flat, k.sorts[s]).isMonotonic();
        monotonic[s] = onInput || onFlat;
      }
      ClauseList::destroy(input);
      ClauseList::destroy(flat);
    }
    for (unsigned s = 0; s < p.sorts; s++) {
      checkedSorts++;
      if (!monotonic[s]) {
        continue;
      }
      calledMonotonic++;
      std::vector<unsigned> sizes(p.sorts, 1);
      while (true) {
        {
          long steps = 20000;
          int here = modelAtSizes(p, sizes, steps);
          if (here == 1) {
            std::vector<unsigned> larger = sizes;
            larger[s]++;
            long more = 80000;
            int there = modelAtSizes(p, larger, more);
            EXPECT_NE(0, there) << where << "sort s" << s << " at sizes " << sizes[0]
                                << (p.sorts > 1 ? "," + std::to_string(sizes[1]) : "");
            grown += there == 1;
          }
        }
        size_t i = 0;
        for (; i < sizes.size() && ++sizes[i] > 3; i++) {
          sizes[i] = 1;
        }
        if (i == sizes.size()) {
          break;
        }
      }
    }
  }
  std::printf("[ sample   ] %u sorts, %u called monotonic, %u models grown\n", checkedSorts, calledMonotonic, grown);
}

} // namespace
