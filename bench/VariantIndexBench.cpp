/*
 * Variant retrieval over the two clause variant indices beside a naive scan
 * that puts every stored clause through the same variant check, at 1,000,
 * 10,000 and 100,000 stored random clauses of one to four literals. Half of
 * the queries are renamed, permuted copies of stored clauses, the other
 * half fresh random clauses; the scan's answers are the reference and both
 * indices must give the same number for every query.
 *
 * Then global subsumption on one random clause stream, with each SAT
 * solver, in microseconds per clause, up to the first empty clause.
 *
 * Prints queries per second of each, the hashing index against the scan
 * and against the tree, and the time per clause of global subsumption.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "Indexing/ClauseVariantIndex.hpp"
#include "Indexing/GroundingIndex.hpp"
#include "Indexing/HashingClauseVariantIndex.hpp"
#include "Inferences/GlobalSubsumption.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/RandomTerms.hpp"

using Kernel::Clause;
using Kernel::Literal;
using Kernel::TermList;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

class Shift {
public:
  explicit Shift(unsigned by) : _by(by) {}
  TermList apply(unsigned v) { return TermList(v + 2 * _by, false); }

private:
  unsigned _by;
};

std::vector<Literal*> distinctLiterals(TestSupport::RandomTerms& rt, unsigned n)
{
  std::vector<Literal*> res;
  for (Literal* l : rt.literals(n, 2)) {
    if (std::find(res.begin(), res.end(), l) == res.end()) {
      res.push_back(l);
    }
  }
  return res;
}

using Query = std::vector<Literal*>;

// Queries per second and the total number of answers.
template <class Answer>
std::pair<double, size_t> timeQueries(const std::vector<Query>& queries, unsigned rounds, Answer answer)
{
  size_t total = 0;
  Clock::time_point start = Clock::now();
  for (unsigned r = 0; r < rounds; r++) {
    for (const Query& q : queries) {
      total += answer(q);
    }
  }
  return {static_cast<double>(queries.size()) * rounds / seconds(start), total / rounds};
}

size_t countAll(Indexing::ClauseVariantIndex& index, const Query& q)
{
  size_t n = 0;
  auto it = index.retrieveVariants(q.data(), static_cast<unsigned>(q.size()));
  while (it.hasNext()) {
    it.next();
    n++;
  }
  return n;
}

void variantRetrieval(TestSupport::RandomTerms& rt, std::mt19937& rng, size_t stored)
{
  std::vector<Clause*> clauses;
  Indexing::SubstitutionTreeClauseVariantIndex tree;
  Indexing::HashingClauseVariantIndex hashing;
  for (size_t i = 0; i < stored; i++) {
    Clause* c = TestSupport::RandomTerms::clause(distinctLiterals(rt, 1 + rt.pick(4)));
    clauses.push_back(c);
    tree.insert(c);
    hashing.insert(c);
  }
  std::vector<Query> queries;
  for (unsigned k = 0; k < 2000; k++) {
    if (k % 2 == 0) {
      Clause* base = clauses[rt.pick(static_cast<unsigned>(clauses.size()))];
      Shift s(1 + rt.pick(3));
      Query q;
      for (unsigned i = 0; i < base->length(); i++) {
        q.push_back(Kernel::SubstHelper::apply((*base)[i], s));
      }
      std::shuffle(q.begin(), q.end(), rng);
      queries.push_back(q);
    } else {
      queries.push_back(distinctLiterals(rt, 1 + rt.pick(4)));
    }
  }
  // the scan on fewer queries where it is slow; its answers checked on those
  std::vector<Query> scanQueries(queries.begin(), queries.begin() + (stored >= 100000 ? 100 : 1000));
  auto scan = [&](const Query& q) {
    Indexing::ClauseVariantIndex::ResultClauseToVariantClauseFn check(q.data(), static_cast<unsigned>(q.size()));
    size_t n = 0;
    for (Clause* c : clauses) {
      n += check(c) != nullptr;
    }
    return n;
  };
  for (const Query& q : scanQueries) {
    size_t expected = scan(q);
    if (countAll(tree, q) != expected || countAll(hashing, q) != expected) {
      std::printf("MISMATCH at %zu stored clauses: scan %zu, tree %zu, hashing %zu:", stored, expected,
                  countAll(tree, q), countAll(hashing, q));
      for (Literal* l : q) {
        std::printf(" %s", l->toString().c_str());
      }
      std::printf("\n");
      return;
    }
  }
  auto [scanRate, scanAnswers] = timeQueries(scanQueries, 1, scan);
  auto [treeRate, treeAnswers] = timeQueries(queries, 5, [&](const Query& q) { return countAll(tree, q); });
  auto [hashRate, hashAnswers] = timeQueries(queries, 5, [&](const Query& q) { return countAll(hashing, q); });
  std::printf("%7zu clauses: tree %10.0f/s  hashing %10.0f/s  naive scan %9.0f/s  hashing/scan %7.1fx  "
              "hashing/tree %5.2fx  (answers %zu, %zu)\n",
              stored, treeRate, hashRate, scanRate, hashRate / scanRate, hashRate / treeRate, treeAnswers,
              hashAnswers);
  (void)scanAnswers;
}

void globalSubsumption(const char* solver)
{
  // mostly positive clauses of two to five literals, so that the stream
  // stays satisfiable for long and shortenings are the exception
  TestSupport::RandomTerms rt(99, 6, 2);
  rt.shape().variablesPerSort = 2;
  rt.shape().positivePercent = 85;
  std::vector<Clause*> stream;
  for (unsigned i = 0; i < 5000; i++) {
    stream.push_back(rt.clause(2 + rt.pick(4), 1));
  }
  Shell::Options opts;
  opts.set(vstring("sat_solver"), vstring(solver));
  Indexing::GroundingIndex index(opts);
  Inferences::GlobalSubsumption gs(opts, &index);
  unsigned shortened = 0;
  size_t processed = 0;
  Lib::Stack<Kernel::Unit*> prems;
  Clock::time_point start = Clock::now();
  // up to the first empty clause, after which every clause is refuted alike
  for (Clause* c : stream) {
    processed++;
    Clause* res = gs.perform(c, prems);
    if (res != c) {
      shortened++;
      if (res->isEmpty()) {
        break;
      }
    }
  }
  double s = seconds(start);
  std::printf("global subsumption, %s: %.2f us per clause over %zu clauses (%u shortened)\n", solver,
              s * 1e6 / processed, processed, shortened);
}

} // namespace

int main()
{
  Lib::env.options->setTimeLimitInSeconds(0);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  TestSupport::RandomTerms rt(2026, 20, 6);
  std::mt19937 rng(7);
  for (size_t n : {1000u, 10000u, 100000u}) {
    variantRetrieval(rt, rng, n);
  }
  globalSubsumption("minisat");
  globalSubsumption("zelmarn");
  return 0;
}
