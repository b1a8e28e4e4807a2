#include "SAT/MinisatInterfacing.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Runtime/Allocator.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Sanitizers.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/RandomCnf.hpp"

using namespace SAT;
using TestSupport::Cnf;

namespace {

using S = SATSolver;
constexpr unsigned NO_LIMIT = UINT_MAX;

// literals as signed numbers: 3 is x3, -3 is ~x3
SATLiteral lit(int l) { return SATLiteral(l < 0 ? -l : l, l > 0); }
int num(SATLiteral l) { return l.isPositive() ? static_cast<int>(l.var()) : -static_cast<int>(l.var()); }

SATClause* clauseOf(const std::vector<int>& lits)
{
  Lib::Stack<SATLiteral> st;
  for (int l : lits) {
    st.push(lit(l));
  }
  return SATClause::fromStack(st);
}

// bottom first
Lib::Stack<SATLiteral> stackOf(const std::vector<int>& lits)
{
  Lib::Stack<SATLiteral> st;
  for (int l : lits) {
    st.push(lit(l));
  }
  return st;
}

std::vector<int> sorted(const Lib::Stack<SATLiteral>& st)
{
  std::vector<int> out;
  for (size_t i = 0; i < st.size(); i++) {
    out.push_back(num(st[i]));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The options of the adapters built in the test process: no address-space
// limit, which would stay on every later test of the process.
const Shell::Options& unlimited()
{
  static Shell::Options* opts = [] {
    auto* o = new Shell::Options();
    o->setMemoryLimit(0);
    return o;
  }();
  return *opts;
}

template <class A>
std::unique_ptr<A> adapterWith(const Cnf& cnf, int vars)
{
  auto a = std::make_unique<A>(unlimited(), true);
  a->ensureVarCount(static_cast<unsigned>(vars));
  for (const std::vector<int>& c : cnf) {
    a->addClause(clauseOf(c));
  }
  return a;
}

bool holdsIn(SATSolver& s, int l) { return s.getAssignment(static_cast<unsigned>(l < 0 ? -l : l)) == (l > 0 ? S::TRUE : S::FALSE); }

// The model of the last solve: every variable valued, every clause and
// every given literal true.
void expectModel(SATSolver& s, const Cnf& cnf, int vars, const std::vector<int>& assumed)
{
  for (int v = 1; v <= vars; v++) {
    ASSERT_NE(S::DONT_CARE, s.getAssignment(static_cast<unsigned>(v))) << "x" << v;
  }
  EXPECT_TRUE(TestSupport::satisfies(cnf, [&](int v) { return s.getAssignment(static_cast<unsigned>(v)) == S::TRUE; }));
  for (int l : assumed) {
    EXPECT_TRUE(holdsIn(s, l)) << l;
  }
}

bool programRefutes(const Cnf& cnf, const std::vector<int>& units, int vars)
{
  int answer = TestSupport::minisatProgramAnswer(cnf, units, vars);
  EXPECT_TRUE(answer == 10 || answer == 20) << "the minisat program answered " << answer;
  return answer == 20;
}

template <class A>
class MinisatAdapters : public ::testing::Test {};

using Adapters = ::testing::Types<MinisatInterfacing, MinisatInterfacingNewSimp>;
class AdapterNames {
public:
  template <class T>
  static std::string GetName(int)
  {
    return std::is_same_v<T, MinisatInterfacing> ? "Plain" : "Simplifying";
  }
};
TYPED_TEST_SUITE(MinisatAdapters, Adapters, AdapterNames);

TYPED_TEST(MinisatAdapters, NoClausesIsSatisfiableWithEveryVariableValued)
{
  auto a = adapterWith<TypeParam>({}, 3);
  EXPECT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
  expectModel(*a, {}, 3, {});
  EXPECT_EQ(4u, a->newVar());
  EXPECT_EQ(S::DONT_CARE, a->getAssignment(4));
  EXPECT_EQ(S::DONT_CARE, a->getAssignment(100));
  a->ensureVarCount(5);
  EXPECT_EQ(6u, a->newVar());
  a->ensureVarCount(2);
  EXPECT_EQ(7u, a->newVar());
}

TYPED_TEST(MinisatAdapters, EmptyClauseRefutesForGood)
{
  auto a = adapterWith<TypeParam>({{1, 2}, {}}, 2);
  EXPECT_EQ(S::UNSATISFIABLE, a->solve(NO_LIMIT));
  EXPECT_EQ(S::UNSATISFIABLE, a->solve(0));
  EXPECT_EQ(S::UNSATISFIABLE, a->solveUnderAssumptions(stackOf({1, -2}), NO_LIMIT, false));
  EXPECT_TRUE(a->failedAssumptions().isEmpty());
  for (unsigned v = 1; v <= 2; v++) {
    EXPECT_EQ(S::DONT_CARE, a->getAssignment(v));
  }
}

TYPED_TEST(MinisatAdapters, FailedAssumptionsFromTheFinalConflict)
{
  struct Case {
    const char* name;
    Cnf cnf;
    std::vector<int> pending;     // by addAssumption first
    std::vector<int> assumptions; // bottom first
    S::Status answer;
    std::vector<int> failed; // sorted
  } cases[] = {
      {"one assumption refuted", {{1, 2}, {-1, 2}}, {}, {-2}, S::UNSATISFIABLE, {-2}},
      {"an unused assumption is not failed", {{1, 2}, {-1, 2}}, {}, {3, -2, -4}, S::UNSATISFIABLE, {-2}},
      {"pending assumptions take part", {{1, 2}}, {-1}, {-2}, S::UNSATISFIABLE, {-2, -1}},
      {"satisfiable", {{1, 2}}, {-1}, {3}, S::SATISFIABLE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = adapterWith<TypeParam>(c.cnf, 4);
    // Left over from an earlier call: emptied by every solving under
    // assumptions. Assuming every variable on the first solve keeps the
    // simplifying adapter from eliminating any.
    EXPECT_EQ(S::UNSATISFIABLE, a->solveUnderAssumptions(stackOf({1, 2, 3, 4, -1}), NO_LIMIT, false));
    EXPECT_FALSE(a->failedAssumptions().isEmpty());
    for (int l : c.pending) {
      a->addAssumption(lit(l));
    }
    EXPECT_EQ(!c.pending.empty(), a->hasAssumptions());
    EXPECT_EQ(c.answer, a->solveUnderAssumptions(stackOf(c.assumptions), NO_LIMIT, false));
    EXPECT_FALSE(a->hasAssumptions());
    if (c.answer == S::UNSATISFIABLE) {
      EXPECT_EQ(c.failed, sorted(a->failedAssumptions()));
    } else {
      EXPECT_TRUE(a->failedAssumptions().isEmpty());
      std::vector<int> all = c.pending;
      all.insert(all.end(), c.assumptions.begin(), c.assumptions.end());
      expectModel(*a, c.cnf, 4, all);
    }
    // nothing stays pending
    EXPECT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
  }
}

TYPED_TEST(MinisatAdapters, PendingAssumptionsStayForSolveUntilRetracted)
{
  auto a = adapterWith<TypeParam>({{1, 2}}, 2);
  a->addAssumption(lit(-1));
  a->addAssumption(lit(-2));
  EXPECT_EQ(S::UNSATISFIABLE, a->solve(NO_LIMIT));
  EXPECT_TRUE(a->hasAssumptions());
  EXPECT_EQ(S::UNSATISFIABLE, a->solve(NO_LIMIT));
  a->retractAllAssumptions();
  EXPECT_FALSE(a->hasAssumptions());
  EXPECT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
}

// A limit of 0 asserts and propagates every assumption, learning from the
// conflicts on the way, and never answers SATISFIABLE. Plain MiniSat 2.2
// stops before its first assumption and answers l_Undef to all of these.
TYPED_TEST(MinisatAdapters, LimitZeroPropagatesTheAssumptions)
{
  struct Case {
    const char* name;
    Cnf cnf;
    std::vector<int> assumptions; // bottom first
    S::Status answer;
    std::vector<int> failed; // sorted
    S::Status fullAnswer;     // with no limit, after the limit-0 solve
  } cases[] = {
      {"satisfiable: UNKNOWN", {{1, 2}}, {}, S::UNKNOWN, {}, S::SATISFIABLE},
      {"every variable fixed: still UNKNOWN", {{1}, {-1, 2}}, {}, S::UNKNOWN, {}, S::SATISFIABLE},
      {"refuted by propagation", {{1}, {-1, 2}, {-2}}, {}, S::UNSATISFIABLE, {}, S::UNSATISFIABLE},
      {"(~a | b), (~b), assumption a", {{-1, 2}, {-2}}, {1}, S::UNSATISFIABLE, {1}, S::UNSATISFIABLE},
      {"an implication chain", {{-1, 2}, {-2, 3}, {-3, -4}}, {4, 1}, S::UNSATISFIABLE, {1, 4}, S::UNSATISFIABLE},
      {"two assumptions both needed", {{-1, -4, 5}, {-5}}, {1, 4}, S::UNSATISFIABLE, {1, 4}, S::UNSATISFIABLE},
      {"a conflict learnt at the first assumption",
       {{-1, 2, 3}, {-1, 2, -3}, {-2}},
       {1},
       S::UNSATISFIABLE,
       {1},
       S::UNSATISFIABLE},
      {"a conflict learnt at the second assumption",
       {{-1, -4, 5}, {-1, -4, -5}},
       {1, 4},
       S::UNSATISFIABLE,
       {1, 4},
       S::UNSATISFIABLE},
      {"assumptions propagated without conflict", {{-1, 2}, {-2, 3}}, {1}, S::UNKNOWN, {}, S::SATISFIABLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = adapterWith<TypeParam>(c.cnf, 5);
    EXPECT_EQ(c.answer, a->solveUnderAssumptions(stackOf(c.assumptions), 0, true));
    if (c.answer == S::UNSATISFIABLE) {
      EXPECT_EQ(c.failed, sorted(a->failedAssumptions()));
    }
    for (unsigned v = 1; v <= 5; v++) {
      EXPECT_EQ(S::DONT_CARE, a->getAssignment(v));
    }
    // back at level 0 with the assumptions gone
    EXPECT_EQ(c.fullAnswer, a->solveUnderAssumptions(stackOf(c.assumptions), NO_LIMIT, true));
    if (c.fullAnswer == S::SATISFIABLE) {
      expectModel(*a, c.cnf, 5, c.assumptions);
    }
    // solve(0) with the same assumptions pending
    for (int l : c.assumptions) {
      a->addAssumption(lit(l));
    }
    EXPECT_EQ(c.answer, a->solve(0));
    a->retractAllAssumptions();
  }
}

TYPED_TEST(MinisatAdapters, ZeroImpliedLiteralsInVariableOrder)
{
  auto a = adapterWith<TypeParam>({{-3}, {1}, {-1, 2}, {4, 5}}, 5);
  Lib::Stack<SATLiteral> acc;
  acc.push(lit(9));
  a->collectZeroImplied(acc);
  ASSERT_EQ(4u, acc.size());
  EXPECT_EQ(9, num(acc[0]));
  EXPECT_EQ(1, num(acc[1]));
  EXPECT_EQ(2, num(acc[2]));
  EXPECT_EQ(-3, num(acc[3]));
  EXPECT_EQ(3u, acc[3].var());
  EXPECT_EQ(0u, acc[3].polarity());
  EXPECT_TRUE(a->isZeroImplied(3));
  EXPECT_FALSE(a->isZeroImplied(4));
  EXPECT_EQ(nullptr, a->getZeroImpliedCertificate(3));
}

TYPED_TEST(MinisatAdapters, SuggestedPolaritiesAreTheNextModel)
{
  constexpr int vars = 40;
  auto a = adapterWith<TypeParam>({}, vars);
  // every variable assumed on the first solve, so that none is eliminated
  std::vector<int> all;
  for (int v = 1; v <= vars; v++) {
    all.push_back(v);
  }
  ASSERT_EQ(S::SATISFIABLE, a->solveUnderAssumptions(stackOf(all), NO_LIMIT, false));
  std::mt19937 rng(5);
  std::vector<unsigned> pol(vars + 1);
  for (unsigned v = 1; v <= vars; v++) {
    pol[v] = rng() & 1;
    a->suggestPolarity(v, pol[v]);
  }
  ASSERT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
  for (unsigned v = 1; v <= vars; v++) {
    EXPECT_EQ(pol[v] ? S::TRUE : S::FALSE, a->getAssignment(v)) << "x" << v;
  }

  Lib::Random::setSeed(11);
  for (unsigned v = 1; v <= vars; v++) {
    pol[v] = Lib::Random::getBit();
  }
  Lib::Random::setSeed(11);
  a->randomizeForNextAssignment(vars);
  ASSERT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
  for (unsigned v = 1; v <= vars; v++) {
    EXPECT_EQ(pol[v] ? S::TRUE : S::FALSE, a->getAssignment(v)) << "x" << v;
  }
}

TYPED_TEST(MinisatAdapters, SimplifyKeepsTheModelAWholeOne)
{
  std::mt19937 rng(77);
  for (double ratio : {1.5, 3.0, 4.26}) {
    for (int round = 0; round < 6; round++) {
      int vars = 20 + 8 * round;
      Cnf cnf = TestSupport::randomKSat(rng, vars, ratio);
      // fixed variables, so that level-0 simplification has satisfied clauses to remove
      cnf.push_back({1});
      cnf.push_back({-2});
      auto a = adapterWith<TypeParam>(cnf, vars);
      a->simplify();
      S::Status st = a->solve(NO_LIMIT);
      ASSERT_NE(S::UNKNOWN, st);
      EXPECT_EQ(programRefutes(cnf, {}, vars), st == S::UNSATISFIABLE);
      if (st == S::SATISFIABLE) {
        expectModel(*a, cnf, vars, {});
        // and after a simplification that follows a solve
        a->simplify();
        ASSERT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
        expectModel(*a, cnf, vars, {});
      }
    }
  }
}

TYPED_TEST(MinisatAdapters, VariablesTheSolverDoesNotHaveAreRefused)
{
  auto a = adapterWith<TypeParam>({{1, -2}}, 5);
  struct Case {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"a clause", [&] { a->addClause(clauseOf({1, 6})); }},
      {"variable 0 in a clause", [&] { a->addClause(clauseOf({0})); }},
      {"an assumption", [&] { a->addAssumption(lit(-6)); }},
      {"an assumption stack", [&] { a->solveUnderAssumptions(stackOf({1, 6, 2}), NO_LIMIT, false); }},
      {"a suggested polarity", [&] { a->suggestPolarity(6, 1); }},
  };
  a->addAssumption(lit(2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(c.call(), Lib::InvalidOperationException);
  }
  EXPECT_FALSE(a->isZeroImplied(6));
  EXPECT_FALSE(a->isZeroImplied(0));
  // only the assumption made before is pending, and the refused clauses
  // are not there
  EXPECT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
  EXPECT_EQ(S::TRUE, a->getAssignment(1));
  EXPECT_EQ(S::TRUE, a->getAssignment(2));
  EXPECT_EQ(S::DONT_CARE, a->getAssignment(6));
  a->retractAllAssumptions();
  // x2, assumed on the first solve, is not eliminated
  EXPECT_EQ(S::SATISFIABLE, a->solveUnderAssumptions(stackOf({-2}), NO_LIMIT, false));
  EXPECT_EQ(S::FALSE, a->getAssignment(2));
}

TYPED_TEST(MinisatAdapters, RandomThreeSatUnderAssumptions)
{
  std::mt19937 rng(20261227);
  std::uniform_int_distribution<int> varCount(10, 60);
  int answers[2] = {0, 0};
  for (int round = 0; round < 60; round++) {
    int vars = varCount(rng);
    Cnf cnf = TestSupport::randomKSat(rng, vars, 4.26);
    std::vector<int> assumed = TestSupport::randomLiterals(rng, vars, 6);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(vars) + " variables");

    auto a = adapterWith<TypeParam>(cnf, vars);
    S::Status st = a->solveUnderAssumptions(stackOf(assumed), NO_LIMIT, false);
    ASSERT_NE(S::UNKNOWN, st);
    answers[st]++;
    EXPECT_EQ(programRefutes(cnf, assumed, vars), st == S::UNSATISFIABLE);
    if (st == S::SATISFIABLE) {
      expectModel(*a, cnf, vars, assumed);
      continue;
    }
    std::vector<int> failed = sorted(a->failedAssumptions());
    for (int l : failed) {
      EXPECT_NE(assumed.end(), std::find(assumed.begin(), assumed.end(), l)) << l << " was not assumed";
    }
    EXPECT_TRUE(programRefutes(cnf, failed, vars));

    std::vector<int> minimal = sorted(a->explicitlyMinimizedFailedAssumptions(NO_LIMIT, round % 2 == 1));
    EXPECT_TRUE(std::includes(failed.begin(), failed.end(), minimal.begin(), minimal.end()));
    EXPECT_TRUE(programRefutes(cnf, minimal, vars));
    for (size_t i = 0; i < minimal.size(); i++) {
      std::vector<int> less = minimal;
      less.erase(less.begin() + static_cast<long>(i));
      EXPECT_FALSE(programRefutes(cnf, less, vars)) << "without " << minimal[i];
    }
  }
  EXPECT_LE(5, answers[S::SATISFIABLE]);
  EXPECT_LE(5, answers[S::UNSATISFIABLE]);
}

TYPED_TEST(MinisatAdapters, RandomThreeSatLimitZero)
{
  std::mt19937 rng(4260);
  std::uniform_int_distribution<int> varCount(10, 60);
  int refutedByPropagation = 0;
  for (int round = 0; round < 80; round++) {
    int vars = varCount(rng);
    Cnf cnf = TestSupport::randomKSat(rng, vars, 4.26);
    std::vector<int> assumed = TestSupport::randomLiterals(rng, vars, vars / 2);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(vars) + " variables");

    auto a = adapterWith<TypeParam>(cnf, vars);
    // first, so that the simplifying adapter eliminates none of them
    S::Status st = a->solveUnderAssumptions(stackOf(assumed), 0, true);
    EXPECT_NE(S::SATISFIABLE, st);
    if (TestSupport::propagationRefutes(cnf, assumed, vars)) {
      refutedByPropagation++;
      EXPECT_EQ(S::UNSATISFIABLE, st);
    }
    if (st == S::UNSATISFIABLE) {
      std::vector<int> failed = sorted(a->failedAssumptions());
      for (int l : failed) {
        EXPECT_NE(assumed.end(), std::find(assumed.begin(), assumed.end(), l)) << l << " was not assumed";
      }
      EXPECT_TRUE(programRefutes(cnf, failed, vars));
    }
    EXPECT_NE(S::SATISFIABLE, a->solve(0));
    // the full answer after it
    st = a->solveUnderAssumptions(stackOf(assumed), NO_LIMIT, true);
    EXPECT_EQ(programRefutes(cnf, assumed, vars), st == S::UNSATISFIABLE);
  }
  EXPECT_LE(10, refutedByPropagation);
}

TEST(MinisatInterfacingAdapter, RefutationListsEveryClauseNewestFirst)
{
  MinisatInterfacing a(unlimited(), true);
  a.ensureVarCount(3);
  std::vector<SATClause*> added;
  for (const std::vector<int>& c : Cnf{{1, 2}, {3}, {-1}, {-2}}) {
    added.push_back(clauseOf(c));
    a.addClause(added.back());
  }
  ASSERT_EQ(S::UNSATISFIABLE, a.solve(NO_LIMIT));
  SATClause* ref = a.getRefutation();
  EXPECT_EQ(0u, ref->length());
  std::vector<SATClause*> premises;
  for (auto* l = static_cast<PropInference*>(ref->inference())->premises(); l; l = l->tail()) {
    premises.push_back(l->head());
  }
  // {3} took no part, and is there all the same
  EXPECT_EQ(std::vector<SATClause*>(added.rbegin(), added.rend()), premises);
  EXPECT_EQ(a.getRefutationPremiseList(), static_cast<PropInference*>(ref->inference())->premises());
}

TEST(MinisatInterfacingNewSimp, KeepsNoRefutation)
{
  MinisatInterfacingNewSimp a(unlimited(), true);
  EXPECT_EQ(nullptr, a.getRefutationPremiseList());
  EXPECT_THROW(a.getRefutation(), Lib::InvalidOperationException);
}

// An elimination stopped by an interrupt keeps what is left and goes on
// from there when called again; the answer and the extended model are
// those of an elimination never stopped.
TEST(MinisatInterfacingNewSimp, InterruptedEliminationResumes)
{
  using Solver = PropagatingMinisat<Minisat::SimpSolver>;
  std::mt19937 rng(20261228);
  std::uniform_int_distribution<int> varCount(20, 80);
  int answers[2] = {0, 0};
  int resumed = 0;
  for (int round = 0; round < 40; round++) {
    int vars = varCount(rng);
    Cnf cnf = TestSupport::randomKSat(rng, vars, 4.26);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(vars) + " variables");
    Solver s;
    for (int v = 0; v < vars; v++) {
      s.newVar();
    }
    bool added = true;
    for (const std::vector<int>& cl : cnf) {
      Minisat::vec<Minisat::Lit> lits;
      for (int l : cl) {
        lits.push(MinisatInterfacing::toMinisat(lit(l)));
      }
      added = s.addClause(lits) && added;
    }
    ASSERT_TRUE(added);
    s.interrupt();
    Minisat::lbool stopped = s.eliminateResumably();
    if (stopped == l_Undef) {
      resumed++;
      EXPECT_TRUE(s.eliminationPending());
    }
    s.clearInterrupt();
    Minisat::lbool done = stopped == l_False ? stopped : s.eliminateResumably();
    ASSERT_NE(l_Undef, done);
    if (done == l_True) {
      EXPECT_FALSE(s.eliminationPending());
      done = s.solve_(false, false);
    }
    bool refuted = done == l_False;
    answers[refuted ? 1 : 0]++;
    EXPECT_EQ(programRefutes(cnf, {}, vars), refuted);
    if (!refuted) {
      EXPECT_TRUE(TestSupport::satisfies(cnf, [&](int v) { return s.model[v - 1] == l_True; }));
    }
  }
  EXPECT_LE(5, answers[0]);
  EXPECT_LE(5, answers[1]);
  EXPECT_LE(30, resumed);
}

// MiniSat answers wrongly, without a word, about a clause or an assumption
// on a variable its first solve eliminated: the adapter refuses them.
TEST(MinisatInterfacingNewSimp, RefusesEliminatedVariablesAfterTheFirstSolve)
{
  std::mt19937 rng(31);
  constexpr int vars = 30;
  Cnf cnf = TestSupport::randomKSat(rng, vars, 2.0);
  int refused = 0;
  for (int v = 1; v <= vars; v++) {
    SCOPED_TRACE("x" + std::to_string(v));
    auto a = adapterWith<MinisatInterfacingNewSimp>(cnf, vars);
    ASSERT_EQ(S::SATISFIABLE, a->solve(NO_LIMIT));
    bool clauseRefused = false;
    try {
      a->addClause(clauseOf({-v}));
    } catch (Lib::InvalidOperationException& e) {
      clauseRefused = true;
      EXPECT_NE(std::string::npos, std::string(e.msg().c_str()).find("variable " + std::to_string(v)));
    }
    bool assumptionRefused = false;
    try {
      a->addAssumption(lit(v));
    } catch (Lib::InvalidOperationException&) {
      assumptionRefused = true;
    }
    EXPECT_EQ(clauseRefused, assumptionRefused);
    EXPECT_THROW(
        {
          if (clauseRefused) {
            a->solveUnderAssumptions(stackOf({v}), NO_LIMIT, false);
          } else {
            throw Lib::InvalidOperationException("not eliminated");
          }
        },
        Lib::InvalidOperationException);
    if (clauseRefused) {
      refused++;
      continue;
    }
    // a variable that is still there answers soundly
    Cnf more = cnf;
    more.push_back({-v});
    a->retractAllAssumptions();
    S::Status st = a->solve(NO_LIMIT);
    EXPECT_EQ(programRefutes(more, {}, vars), st == S::UNSATISFIABLE);
    if (st == S::SATISFIABLE) {
      expectModel(*a, more, vars, {});
    }
  }
  EXPECT_LT(0, refused);
}

// ---------------------------------------------------------------- resources

// MiniSat's memory counts against the memory limit: a limit a little above
// what the process holds stops MiniSat with the limit's report, once.
// MiniSat's exception is neither a Lib::Exception nor std::bad_alloc: left
// to pass, it ends the process in std::terminate.
void starveUnderTheLimit(void (*starve)(), size_t headroom)
{
  TestSupport::ChildResult r = TestSupport::runInChild([&] {
    // the ceiling (the limit and a tenth) headroom above what the process holds
    Lib::Allocator::setMemoryLimit((Lib::Allocator::getHeldMemory() + headroom) /
                                   11 * 10);
    starve();
    std::cout << "not starved";
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(1, r.status);
  // the report's first line (a comment in SZS output), the statistics, once
  EXPECT_EQ(0u, r.out.find(r.out.substr(0, 2) == "% " ? "% Memory limit exceeded!\n" : "Memory limit exceeded!\n"))
      << r.out;
  EXPECT_EQ(r.out.find("Memory limit exceeded!"), r.out.rfind("Memory limit exceeded!")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("Termination reason: Memory limit\n")) << r.out;
}

// Each adapter, starved as it is built, as it takes variables and as it
// takes clauses, ends the process with the memory report.
template <class Adapter>
void starveAdapter()
{
  struct Case {
    const char* name;
    size_t headroom;
    void (*starve)();
  } cases[] = {
      // MiniSat's solver takes a clause arena of 4 MB as it is built
      {"construction", 1u << 20, [] { Adapter a(unlimited(), true); }},
      {"variables", 40u << 20, [] {
         Adapter a(unlimited(), true);
         a.ensureVarCount(1u << 22); // some 300 MB, should the limit not hold
       }},
      {"clauses", 40u << 20, [] {
         Adapter a(unlimited(), true);
         a.ensureVarCount(1u << 16);
         Lib::Stack<SATLiteral> lits;
         for (unsigned v = 1; v <= (1u << 16); v++) {
           lits.push(SATLiteral(v, 1));
         }
         // one clause object, so that only MiniSat's copies take memory
         SATClause* cl = SATClause::fromStack(lits);
         for (int i = 0; i < 1000; i++) { // 250 MB, should the limit not hold
           a.addClause(cl);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    starveUnderTheLimit(c.starve, c.headroom);
  }
}

TEST(MinisatInterfacingNewSimp, StarvedMinisatEndsTheProcessWithTheMemoryReport)
{
  starveAdapter<MinisatInterfacingNewSimp>();
}

TEST(MinisatInterfacingAdapter, StarvedMinisatEndsTheProcessWithTheMemoryReport)
{
  starveAdapter<MinisatInterfacing>();
}

} // namespace
