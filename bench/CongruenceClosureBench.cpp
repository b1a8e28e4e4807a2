/*
 * The congruence closure's getStatus on random ground sets of growing size:
 * positive equalities between constants and shallow applications over a
 * constant pool of half the set's size, with one disequality in twenty.
 * Conversion happens while literals are added and is not timed; each size
 * repeats reset, add and getStatus until half a second has passed and at
 * least three cycles are timed. The first cycle of a fresh procedure is
 * timed apart: it also grows the working storage that later cycles reuse
 * (class and use lists, the signature entries of the pair table), a cost
 * the loop of repeated checks pays once. Counted in with the rest it would
 * weigh one cycle in thousands at 1,000 literals but the whole figure at
 * 100,000, where half a second holds a single cycle.
 *
 * Printed: microseconds per literal of the repeated cycles at each size,
 * that figure over the one at 1,000 literals (union by size should keep it
 * near log n), and the first cycle's figure. Figures, never assertions.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Decision/SimpleCongruenceClosure.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

using namespace Kernel;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<Literal*> randomSet(unsigned n, std::mt19937& rng)
{
  unsigned pool = n / 2 + 2;
  std::vector<TermList> constants;
  for (unsigned i = 0; i < pool; i++) {
    constants.push_back(TermList(Term::createConstant(("c" + std::to_string(i)).c_str())));
  }
  unsigned f = Lib::env.signature->addFunction("f", 1);
  unsigned g = Lib::env.signature->addFunction("g", 2);
  auto term = [&]() {
    TermList c = constants[rng() % pool];
    switch (rng() % 4) {
    case 0: return TermList(Term::create1(f, c));
    case 1: return TermList(Term::create2(g, c, constants[rng() % pool]));
    default: return c;
    }
  };
  std::vector<Literal*> set;
  for (unsigned i = 0; i < n; i++) {
    set.push_back(Literal::createEquality(rng() % 20 != 0, term(), term(), Sorts::SRT_DEFAULT));
  }
  return set;
}

struct Figures {
  double first;    // the first cycle of a fresh procedure
  double repeated; // the cycles after it
};

Figures microsPerLiteral(const std::vector<Literal*>& set)
{
  DP::SimpleCongruenceClosure cc(nullptr);
  auto timedCycle = [&]() {
    cc.reset();
    for (Literal* l : set) {
      cc.addLiteral(l);
    }
    auto t0 = Clock::now();
    cc.getStatus(true);
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  double perLiteral = 1e6 / static_cast<double>(set.size());
  double first = timedCycle() * perLiteral;
  double timed = 0;
  unsigned cycles = 0;
  auto start = Clock::now();
  do {
    timed += timedCycle();
    cycles++;
  } while (cycles < 3 || std::chrono::duration<double>(Clock::now() - start).count() < 0.5);
  return Figures{first, timed * perLiteral / cycles};
}

} // namespace

int main()
{
  Lib::env.options->set(vstring("time_limit"), vstring("0"));
  std::mt19937 rng(11);
  double at1000 = 0;
  for (unsigned n : {100u, 1000u, 10000u, 100000u}) {
    Figures us = microsPerLiteral(randomSet(n, rng));
    if (n == 1000) {
      at1000 = us.repeated;
    }
    std::printf("%7u literals | getStatus %8.4f us per literal", n, us.repeated);
    if (at1000 > 0) {
      std::printf(" | %5.2f x the figure at 1,000", us.repeated / at1000);
    }
    std::printf(" | first cycle %8.4f\n", us.first);
  }
  return 0;
}
