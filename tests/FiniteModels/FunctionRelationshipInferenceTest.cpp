// Size relations from function properties: the claims made, a bijection's
// two relations, and on seeded tiny problems every relation found holds in
// every model that a brute-force enumerator finds. Each inference runs in a
// forked child, as its inner saturation run leaves process-wide state.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "FiniteModels/FunctionRelationshipInference.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ForkedChild.hpp"
#include "Support/ProblemText.hpp"
#include "Support/TinyProblems.hpp"
#include "Support/TestSize.hpp"

namespace {

using namespace TestSupport;
using FMB::FunctionRelationshipInference;

// Bits of the child's answer: s0 >= s1, s1 >= s0, s0 > s1, s1 > s0.
enum : int { GE01 = 1, GE10 = 2, GT01 = 4, GT10 = 8, ANSWERED = 100 };

int relationsInChild(const NProblem& p)
{
  pid_t pid = forkChild([&]() {
    std::fflush(stdout);
    if (!std::freopen("/dev/null", "w", stdout)) {
      Lib::System::terminateImmediately(1);
    }
    KernelSymbols k;
    Kernel::Problem prb(kernelUnits(p, k));
    // the inner limit counts from the start of the process: two seconds
    // from now
    Lib::Timer::syncClock();
    int seconds = Lib::env.timer->elapsedMilliseconds() / 1000 + 2;
    Lib::env.options->set(vstring("time_limit"), vstring("0"));
    Lib::env.options->set(vstring("fmb_detect_sort_bounds_time_limit"), vstring(std::to_string(seconds).c_str()));
    FunctionRelationshipInference::Relations nonStrict, strict;
    Lib::Stack<Lib::DHSet<unsigned>*> groups;
    FunctionRelationshipInference().findFunctionRelationships(prb.clauseIterator(), groups, nonStrict, strict);
    int answer = 0;
    auto bit = [&](const FunctionRelationshipInference::Relations& r, unsigned a, unsigned b, int mask) {
      if (r.contains({k.sorts[a], k.sorts[b]})) {
        answer |= mask;
      }
    };
    if (p.sorts == 2) {
      bit(nonStrict, 0, 1, GE01);
      bit(nonStrict, 1, 0, GE10);
      bit(strict, 0, 1, GT01);
      bit(strict, 1, 0, GT10);
    }
    Lib::System::terminateImmediately(ANSWERED + answer);
  });
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) - ANSWERED : -1;
}

class FunctionRelationshipInferenceTest : public ProblemText {};

TEST_F(FunctionRelationshipInferenceTest, ClaimsOnlyForPlacesOfAnotherSort)
{
  struct Case {
    const char* text;
    size_t labels; // four per examined place
  } cases[] = {
      {"cnf(a, axiom, p(f(X), g(X, Y))).", 0},
      {"tff(s, type, s: $tType). tff(f, type, f: s > $i). tff(g, type, g: ($i * s * s) > $i).\n"
       "tff(a, type, a: s). tff(c, axiom, p(f(a))).",
       12},
  };
  for (const Case& c : cases) {
    units(c.text);
    unsigned before = Lib::env.signature->predicates();
    FunctionRelationshipInference fri;
    Lib::List<Kernel::Clause*>* claims = fri.getCheckingClauses();
    EXPECT_EQ(c.labels, Lib::env.signature->predicates() - before) << c.text;
    EXPECT_EQ(c.labels == 0, claims == nullptr) << c.text;
    Lib::List<Kernel::Clause*>::destroy(claims);
    TearDown();
    SetUp();
  }
}

TEST_F(FunctionRelationshipInferenceTest, ABijectionGivesBothNonStrictRelations)
{
  // f0: s0 -> s1 and f1: s1 -> s0 inverse to each other
  NProblem p;
  p.sorts = 2;
  p.fns.push_back({{0}, 1});
  p.fns.push_back({{1}, 0});
  NClause left, right;
  left.varSorts = {0};
  left.lits.push_back({true, true, 0, {NTerm{-1, 1, {NTerm{-1, 0, {NTerm{0, 0, {}}}}}}, NTerm{0, 0, {}}}});
  right.varSorts = {1};
  right.lits.push_back({true, true, 0, {NTerm{-1, 0, {NTerm{-1, 1, {NTerm{0, 0, {}}}}}}, NTerm{0, 0, {}}}});
  p.clauses = {left, right};
  EXPECT_EQ(GE01 | GE10, relationsInChild(p));
}

// A parent that switched enforcement off (a portfolio or batch parent) must
// not find it on again, and the run's own limit comes back.
TEST_F(FunctionRelationshipInferenceTest, TheCallersTimeSettingsComeBack)
{
  for (bool enforcement : {false, true}) {
    pid_t pid = forkChild([&]() {
      std::fflush(stdout);
      if (!std::freopen("/dev/null", "w", stdout)) {
        Lib::System::terminateImmediately(1);
      }
      Lib::Timer::s_timeLimitEnforcement = enforcement;
      Lib::env.options->setTimeLimitInDeciseconds(12345);
      FunctionRelationshipInference::Relations nonStrict, strict;
      Lib::Stack<Lib::DHSet<unsigned>*> groups;
      Kernel::Problem prb(units("cnf(a, axiom, p(f(X)))."));
      FunctionRelationshipInference().findFunctionRelationships(prb.clauseIterator(), groups, nonStrict, strict);
      bool back = Lib::Timer::s_timeLimitEnforcement == enforcement && Lib::env.options->timeLimit() == 12345;
      Lib::System::terminateImmediately(back ? ANSWERED : 2);
    });
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(ANSWERED, WEXITSTATUS(status)) << "enforcement " << enforcement;
  }
}

TEST_F(FunctionRelationshipInferenceTest, EveryRelationFoundHoldsInEveryModel)
{
  // the sample takes longer than the default limit in a sanitizer build
  setOption("time_limit", "0", "60");
  std::mt19937 rng(7719);
  unsigned problems = 0, withRelations = 0, modelsChecked = 0;
  const unsigned count = TestSupport::testSize(60, 20);
  for (unsigned n = 0; problems < count && n < 2000; n++) {
    NProblem p = randomProblem(rng);
    bool across = false;
    for (const NSymbol& f : p.fns) {
      for (unsigned a : f.args) {
        across = across || a != f.result;
      }
    }
    if (p.sorts != 2 || !across) {
      continue;
    }
    problems++;
    int found = relationsInChild(p);
    ASSERT_GE(found, 0) << "problem " << n << "\n" << problemText(p);
    if (found == 0) {
      continue;
    }
    withRelations++;
    for (unsigned n0 = 1; n0 <= 3; n0++) {
      for (unsigned n1 = 1; n1 <= 3; n1++) {
        long steps = 50000;
        if (modelAtSizes(p, {n0, n1}, steps) != 1) {
          continue;
        }
        modelsChecked++;
        std::string where = "problem " + std::to_string(n) + " at sizes " + std::to_string(n0) + "," +
                            std::to_string(n1) + "\n" + problemText(p);
        EXPECT_FALSE((found & GE01) && n0 < n1) << where << "s0 >= s1 claimed";
        EXPECT_FALSE((found & GE10) && n1 < n0) << where << "s1 >= s0 claimed";
        EXPECT_FALSE((found & GT01) && n0 <= n1) << where << "s0 > s1 claimed";
        EXPECT_FALSE((found & GT10) && n1 <= n0) << where << "s1 > s0 claimed";
      }
    }
  }
  std::printf("[ sample   ] %u problems, %u with relations, %u models checked against them\n", problems,
              withRelations, modelsChecked);
}

} // namespace
