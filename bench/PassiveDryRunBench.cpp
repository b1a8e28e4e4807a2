/*
 * The limited-resource dry run over a large passive container: the walk
 * along the age and weight queues that sets the age and weight limits,
 * which a long run repeats every few dozen selections.
 *
 * Clauses of many ages and weights are added in random order, so that
 * neighbours in either queue lie apart in memory, as in a real run. Each
 * timed round makes one real selection, then a dry run of half as many
 * selections as the container holds. Prints nanoseconds per simulated
 * selection for a few age:weight ratios, both for the loop's own container
 * (which marks by the keys in the queues) and for a queue of a split
 * container (which marks the clauses).
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Saturation/AWPassiveClauseContainer.hpp"
#include "Shell/Options/Options.hpp"

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;

namespace {

constexpr size_t CLAUSES = 200000;
constexpr unsigned ROUNDS = 30;
constexpr unsigned MAX_AGE = 30;
constexpr unsigned MAX_DEPTH = 40;

} // namespace

int main()
{
  Kernel::Signature* sig = Lib::env.signature;
  unsigned c = sig->addFunction("c", 0);
  unsigned f = sig->addFunction("f", 1);
  unsigned p = sig->addPredicate("p", 1);

  // f^d(c) for each depth d, so that weights spread
  std::vector<TermList> chains{TermList(Term::create(c, 0, nullptr))};
  for (unsigned d = 1; d <= MAX_DEPTH; d++) {
    TermList arg = chains.back();
    chains.push_back(TermList(Term::create(f, 1, &arg)));
  }

  std::mt19937_64 rng(20261227);
  std::vector<Clause*> clauses;
  for (size_t i = 0; i < CLAUSES; i++) {
    Lib::Stack<Literal*> lits;
    unsigned n = 1 + static_cast<unsigned>(rng() % 3);
    for (unsigned k = 0; k < n; k++) {
      TermList arg = chains[rng() % chains.size()];
      lits.push(Literal::create(p, 1, rng() % 2 == 0, false, &arg));
    }
    Clause* cl = Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
    cl->inference().setAge(static_cast<unsigned>(rng() % (MAX_AGE + 1)));
    clauses.push_back(cl);
  }

  std::printf("clauses: %zu, timed rounds: %u, each a selection and a dry run of half the held clauses\n", CLAUSES,
              ROUNDS);
  for (bool outermost : {true, false}) {
    for (const char* ratio : {"1:1", "1:5", "5:1"}) {
      Shell::Options opt;
      opt.set("age_weight_ratio", ratio, true);
      Saturation::AWPassiveClauseContainer pc(outermost, opt, "bench");
      std::vector<Clause*> order = clauses;
      std::shuffle(order.begin(), order.end(), rng);
      for (Clause* cl : order) {
        pc.add(cl);
      }
      pc.updateLimits(static_cast<long long>(CLAUSES / 2)); // untimed: warms the caches of the walk's code

      double steps = 0;
      auto t0 = std::chrono::steady_clock::now();
      for (unsigned r = 0; r < ROUNDS; r++) {
        pc.popSelected();
        long long k = pc.sizeEstimate() / 2;
        pc.updateLimits(k);
        steps += static_cast<double>(k);
      }
      auto t1 = std::chrono::steady_clock::now();
      std::printf("%s, age:weight %s: %6.1f ns per simulated selection\n",
                  outermost ? "marks by keys" : "marks on clauses", ratio,
                  std::chrono::duration<double>(t1 - t0).count() * 1e9 / steps);
    }
  }
  return 0;
}
