/*
 * Condensation per clause, side by side in one run: the full engine, the
 * fast engine and the naive search of the tests (every pair, every
 * unifier, a backtracking subsumption check), on the clausified problems
 * of the development library topped up with random clauses whose
 * predicates repeat, so that many pairs unify.
 *
 * Printed: microseconds per clause of each method, how many clauses each
 * shortened, and the naive time over the engine's. Figures, never
 * assertions. The library is the one beside the repository, or under
 * $ZELMARN_SHARED.
 */
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "Inferences/Condensation.hpp"
#include "Inferences/FastCondensation.hpp"
#include "Kernel/Clause.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/LibraryClauses.hpp"
#include "Support/NaiveCondensation.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double SECONDS = 0.5; // each method repeats whole passes this long

struct Figures {
  double microsPerClause = 0;
  size_t shortened = 0;
};

Figures measure(const std::vector<Clause*>& clauses, const std::function<bool(Clause*)>& condense)
{
  Figures f;
  size_t calls = 0;
  auto t0 = Clock::now();
  double elapsed = 0;
  do {
    bool first = calls == 0;
    for (Clause* c : clauses) {
      bool done = condense(c);
      if (first && done) {
        f.shortened++;
      }
    }
    calls += clauses.size();
    elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
  } while (elapsed < SECONDS);
  f.microsPerClause = elapsed * 1e6 / static_cast<double>(calls);
  return f;
}

void run(const char* name, const std::vector<Clause*>& clauses)
{
  Inferences::Condensation full;
  Inferences::FastCondensation fast;
  auto engine = [](Inferences::ImmediateSimplificationEngine& e) {
    return [&e](Clause* c) {
      Clause* d = e.simplify(c);
      if (d == c) {
        return false;
      }
      d->destroy();
      return true;
    };
  };
  Figures f = measure(clauses, engine(full));
  Figures q = measure(clauses, engine(fast));
  Figures n = measure(clauses, [](Clause* c) { return !TestSupport::naiveCondense(c).empty(); });
  std::printf("%-8s %6zu clauses | full %8.3f us (%zu shortened) | fast %8.3f us (%zu) | naive %8.3f us (%zu) | "
              "naive/full %.2f, naive/fast %.2f\n",
              name, clauses.size(), f.microsPerClause, f.shortened, q.microsPerClause, q.shortened,
              n.microsPerClause, n.shortened, n.microsPerClause / f.microsPerClause,
              n.microsPerClause / q.microsPerClause);
}

} // namespace

int main()
{
  // the program's own time limit would end the run part-way
  Lib::env.options->set(vstring("time_limit"), vstring("0"));

  std::vector<Clause*> library = TestSupport::libraryClauses(20000);
  std::vector<Clause*> longer;
  for (Clause* c : library) {
    if (c->length() >= 2) {
      longer.push_back(c);
    }
  }

  TestSupport::RandomTerms rt(5, 3, 1);
  rt.shape().variablesPerSort = 3;
  std::vector<Clause*> random;
  for (unsigned i = 0; i < 5000; i++) {
    std::vector<Literal*> lits = rt.literals(2 + rt.pick(5), rt.pick(3));
    if (rt.chance(20)) {
      lits.push_back(lits[rt.pick(lits.size())]);
    }
    random.push_back(TestSupport::RandomTerms::clause(lits));
  }
  run("library", longer);
  run("random", random);
  return 0;
}
