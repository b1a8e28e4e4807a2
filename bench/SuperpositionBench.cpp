/*
 * Superposition (Inferences::Superposition, through its two term indices)
 * against the naive enumeration of the tests (every premise pair and
 * position, unified with RobSubstitution), on active sets of 1,000 clauses:
 * one taken from the clausified problems of the development library, one
 * drawn at random.
 *
 * All clauses of a set are active, each with its first literal selected
 * (the literals of a clausified problem are in no particular order, so any
 * one stands for a selection); a sample of them is then taken as given
 * clauses in turn. Printed per set: conclusions per second of the engine
 * and of the naive version on the same given clauses, their ratio (engine /
 * naive), and whether the two found as many conclusions. Both are timed
 * after an untimed round of the engine has shared the conclusions' terms, so
 * that the first side timed does not pay alone for sharing them. Where
 * nearly every candidate pair yields a conclusion (small random signatures),
 * building the conclusions dominates both and the ratio stays small; the
 * index pays where most pairs do not unify, as in the library's problems.
 *
 * Figures, never assertions. The library is the one beside the repository,
 * or the one under $ZELMARN_SHARED.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Inferences/Superposition.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/LibraryClauses.hpp"
#include "Support/NaiveSuperposition.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;

namespace {

constexpr size_t ACTIVE = 1000;
constexpr size_t GIVEN = 1000;

double seconds(std::chrono::steady_clock::time_point from)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Prefers clauses with an equality, so that the set has something to
// rewrite with, then fills up with the rest.
std::vector<Clause*> pick(const std::vector<Clause*>& pool)
{
  std::vector<Clause*> out;
  for (int pass = 0; pass < 2 && out.size() < ACTIVE; pass++) {
    for (Clause* c : pool) {
      if (out.size() >= ACTIVE) {
        break;
      }
      bool eq = false;
      for (unsigned i = 0; i < c->length(); i++) {
        eq = eq || (*c)[i]->isEquality();
      }
      if (eq == (pass == 0)) {
        out.push_back(c);
      }
    }
  }
  return out;
}

void measure(const char* name, const std::vector<Clause*>& active)
{
  if (active.empty()) {
    std::printf("%-8s no clauses\n", name);
    return;
  }
  Problem prb(nullptr);
  Lib::SmartPtr<Ordering> ord(new KBO(prb, *Lib::env.options));
  TestSupport::TestSaturationAlgorithm alg(TestSupport::TestSaturationAlgorithm::Manager::OWN, nullptr, ord);
  Inferences::Superposition engine;
  engine.attach(&alg);
  for (Clause* c : active) {
    c->setSelectedCount(1);
    alg.generating.add(c);
  }
  size_t step = active.size() / GIVEN ? active.size() / GIVEN : 1;
  std::vector<Clause*> given;
  for (size_t i = 0; i < active.size() && given.size() < GIVEN; i += step) {
    given.push_back(active[i]);
  }

  auto engineRound = [&]() {
    size_t n = 0;
    for (Clause* g : given) {
      Lib::VirtualIterator<Clause*> it = engine.generateClauses(g);
      while (it.hasNext()) {
        it.next()->destroy();
        n++;
      }
    }
    return n;
  };
  // An untimed round first puts every conclusion's terms into the term
  // bank, so that neither timed side pays for their first sharing.
  engineRound();
  auto t0 = std::chrono::steady_clock::now();
  size_t fast = engineRound();
  double fastTime = seconds(t0);

  TestSupport::NaiveSuperposition naive(alg.getOrdering(), Lib::env.options->superpositionFromVariables());
  size_t slow = 0;
  t0 = std::chrono::steady_clock::now();
  for (Clause* g : given) {
    for (Clause* c : naive.conclusions(g, active)) {
      c->destroy();
      slow++;
    }
  }
  double slowTime = seconds(t0);

  for (Clause* c : active) {
    alg.generating.remove(c);
  }
  engine.detach();

  double fastRate = fastTime > 0 ? fast / fastTime : 0;
  double slowRate = slowTime > 0 ? slow / slowTime : 0;
  std::printf("%-8s %zu active, %zu given: engine %zu conclusions, %.0f/s; naive %zu, %.0f/s; ratio %.1f%s\n", name,
              active.size(), given.size(), fast, fastRate, slow, slowRate, slowRate > 0 ? fastRate / slowRate : 0.0,
              fast == slow ? "" : "  (counts differ)");
}

} // namespace

int main()
{
  // the program's own time limit would end the run part-way
  Lib::env.options->set(vstring("time_limit"), vstring("0"));

  // the library first: its problems must meet the signature as they left it
  measure("library", pick(TestSupport::libraryClauses(20 * ACTIVE)));

  TestSupport::RandomTerms rt(7, 20, 8);
  rt.shape().equalityPercent = 50;
  rt.shape().variablePercent = 10;
  std::vector<Clause*> random;
  for (size_t i = 0; i < ACTIVE; i++) {
    random.push_back(rt.clause(1 + rt.pick(3), 1 + rt.pick(3)));
  }
  measure("random", random);
  return 0;
}
