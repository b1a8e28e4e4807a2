/*
 * Unit-resulting resolution (Inferences::URResolution, through the unit
 * and non-unit literal indices) against the naive search of the tests
 * (every unit tried at every position, unified with RobSubstitution), on
 * active sets of 100, 1,000 and 10,000 distinct random unit clauses, mostly
 * ground, none propositional.
 *
 * The same 200 given clauses (160 of two or three literals, 40 units, which
 * also take the backward direction) are active beside the units and are
 * taken as given clauses in turn. Printed per set: the distinct
 * conclusions (up to renaming, per given clause), which the two must agree
 * on, each side's distinct conclusions per second and their ratio (engine /
 * naive), and how many clauses each built: the naive search builds one
 * conclusion once per way to reach it, where the engine, seeing the
 * remaining literals ground, takes one unit. Both are timed after an
 * untimed round of the engine has shared the conclusions' terms.
 *
 * Figures, never assertions. The target: at least 10 times the naive
 * search at 10,000 units.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <vector>

#include "Inferences/URResolution.hpp"
#include "Kernel/Clause.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/NaiveURResolution.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;

namespace {

constexpr unsigned GIVEN_LONG = 160;
constexpr unsigned GIVEN_UNITS = 40;

double seconds(std::chrono::steady_clock::time_point from)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void measure(TestSupport::RandomTerms& rt, const std::vector<Clause*>& given, unsigned units)
{
  std::vector<Clause*> active = given;
  rt.shape().variablePercent = 10;
  // distinct units of non-propositional literals: repeated ones would only
  // multiply the naive search's copies of one conclusion
  std::set<Literal*> seen;
  while (seen.size() < units) {
    Literal* l = rt.literal(2, !rt.chance(20));
    if (l->arity() > 0 && seen.insert(l).second) {
      active.push_back(TestSupport::RandomTerms::clause({l}));
    }
  }
  TestSupport::TestSaturationAlgorithm alg;
  Inferences::URResolution engine;
  engine.attach(&alg);
  for (Clause* c : active) {
    c->setSelectedCount(c->length());
    alg.generating.add(c);
  }

  // Each conclusion is a unit with normalised variables or the empty
  // clause, so its shared literal (null for the empty clause) names it up
  // to renaming; one list of them per given clause.
  std::vector<std::vector<Literal*>> fastSeen(given.size());
  std::vector<std::vector<Literal*>> slowSeen(given.size());
  auto nameOf = [](Clause* c) { return c->length() ? (*c)[0] : nullptr; };
  auto engineRound = [&]() {
    size_t n = 0;
    for (size_t i = 0; i < given.size(); i++) {
      fastSeen[i].clear();
      Lib::VirtualIterator<Clause*> it = engine.generateClauses(given[i]);
      while (it.hasNext()) {
        Clause* c = it.next();
        fastSeen[i].push_back(nameOf(c));
        c->destroy();
        n++;
      }
    }
    return n;
  };
  engineRound();
  auto t0 = std::chrono::steady_clock::now();
  size_t fast = engineRound();
  double fastTime = seconds(t0);

  TestSupport::NaiveURResolution naive(false);
  size_t slow = 0;
  t0 = std::chrono::steady_clock::now();
  for (size_t i = 0; i < given.size(); i++) {
    for (Clause* c : naive.conclusions(given[i], active)) {
      slowSeen[i].push_back(nameOf(c));
      c->destroy();
      slow++;
    }
  }
  double slowTime = seconds(t0);

  size_t distinct = 0;
  bool same = true;
  for (size_t i = 0; i < given.size(); i++) {
    std::set<Literal*> f(fastSeen[i].begin(), fastSeen[i].end());
    std::set<Literal*> n(slowSeen[i].begin(), slowSeen[i].end());
    distinct += f.size();
    same = same && f == n;
  }

  for (Clause* c : active) {
    alg.generating.remove(c);
  }
  engine.detach();
  for (size_t i = given.size(); i < active.size(); i++) {
    active[i]->destroy();
  }

  double fastRate = fastTime > 0 ? distinct / fastTime : 0;
  double slowRate = slowTime > 0 ? distinct / slowTime : 0;
  std::printf("%6u units, %zu given, %zu distinct conclusions%s: engine %.0f/s (%zu built), naive %.0f/s (%zu "
              "built); ratio %.1f\n",
              units, given.size(), distinct, same ? "" : " (the two differ)", fastRate, fast, slowRate, slow,
              slowRate > 0 ? fastRate / slowRate : 0.0);
}

} // namespace

int main()
{
  // the program's own time limit would end the run part-way
  Lib::env.options->set(vstring("time_limit"), vstring("0"));
  Lib::env.options->set(vstring("memory_limit"), vstring("8000"));
  Lib::env.options->set(vstring("unit_resulting_resolution"), vstring("on"));

  TestSupport::RandomTerms rt(11, 20, 6);
  rt.shape().equalityPercent = 0;
  std::vector<Clause*> given;
  for (unsigned i = 0; i < GIVEN_LONG + GIVEN_UNITS; i++) {
    rt.shape().variablePercent = 40;
    std::vector<Literal*> lits;
    while (lits.size() < (i < GIVEN_LONG ? 2 + rt.pick(2) : 1)) {
      Literal* l = rt.literal(2);
      if (l->arity() > 0 && std::find(lits.begin(), lits.end(), l) == lits.end()) {
        lits.push_back(l);
      }
    }
    given.push_back(TestSupport::RandomTerms::clause(lits));
  }
  for (unsigned units : {100u, 1000u, 10000u}) {
    measure(rt, given, units);
  }
  return 0;
}
