/*
 * The congruence closure's getStatus on random ground sets of growing size:
 * positive equalities between constants and shallow applications over a
 * constant pool of half the set's size, with one disequality in twenty.
 * Conversion happens while literals are added and is not timed; each size
 * repeats reset, add and getStatus until half a second has passed.
 *
 * Printed: microseconds per literal at each size, and that figure over the
 * one at 1,000 literals (union by size should keep it near log n).
 * Figures, never assertions.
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
#include "Shell/Options.hpp"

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

double microsPerLiteral(const std::vector<Literal*>& set)
{
  DP::SimpleCongruenceClosure cc(nullptr);
  double timed = 0;
  size_t literals = 0;
  auto start = Clock::now();
  do {
    cc.reset();
    for (Literal* l : set) {
      cc.addLiteral(l);
    }
    auto t0 = Clock::now();
    cc.getStatus(true);
    timed += std::chrono::duration<double>(Clock::now() - t0).count();
    literals += set.size();
  } while (std::chrono::duration<double>(Clock::now() - start).count() < 0.5);
  return timed * 1e6 / static_cast<double>(literals);
}

} // namespace

int main()
{
  Lib::env.options->set(vstring("time_limit"), vstring("0"));
  std::mt19937 rng(11);
  double at1000 = 0;
  for (unsigned n : {100u, 1000u, 10000u, 100000u}) {
    double us = microsPerLiteral(randomSet(n, rng));
    if (n == 1000) {
      at1000 = us;
    }
    std::printf("%7u literals | getStatus %8.4f us per literal", n, us);
    if (at1000 > 0) {
      std::printf(" | %.2f x the figure at 1,000", us / at1000);
    }
    std::printf("\n");
  }
  return 0;
}
