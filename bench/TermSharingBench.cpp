/*
 * Term sharing against std::unordered_set: the same stream of insert-or-find
 * requests (random terms over constants, unary, binary and ternary symbols
 * and a few variables, half of the requests repeating an earlier one) goes
 * once through the term bank and once through a hash-consing set built on
 * std::unordered_set of the same term blocks, with the same term hash.
 *
 * Prints nanoseconds per request for both, their ratio, and the bytes per
 * distinct term (term blocks plus table) against the bytes of the terms'
 * own words.
 */
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"

using Kernel::Term;
using Kernel::TermList;

namespace {

constexpr size_t REQUESTS = 4000000;
constexpr unsigned SYMBOLS_PER_ARITY = 8;
constexpr unsigned VARIABLES = 8;

// An argument is a variable (negative: -1 - number) or the result of an
// earlier request (its index).
struct Request {
  unsigned functor;
  unsigned arity;
  int64_t args[3];
};

std::vector<Request> makeRequests(const std::vector<unsigned> (&symbols)[4])
{
  std::mt19937_64 rng(20261221);
  std::vector<Request> reqs;
  reqs.reserve(REQUESTS);
  for (size_t i = 0; i < REQUESTS; i++) {
    if (i > 0 && rng() % 2 == 0) {
      reqs.push_back(reqs[rng() % i]);
      continue;
    }
    // constants only until there is something to build on
    unsigned arity = i < 16 ? 0 : static_cast<unsigned>(rng() % 4);
    Request r;
    r.arity = arity;
    r.functor = symbols[arity][rng() % SYMBOLS_PER_ARITY];
    for (unsigned a = 0; a < arity; a++) {
      if (rng() % 5 == 0) {
        r.args[a] = -1 - static_cast<int64_t>(rng() % VARIABLES);
      } else {
        r.args[a] = static_cast<int64_t>(rng() % i);
      }
    }
    reqs.push_back(r);
  }
  return reqs;
}

TermList argument(int64_t code, const std::vector<Term*>& results)
{
  if (code < 0) {
    return TermList(static_cast<unsigned>(-1 - code), false);
  }
  return TermList(results[static_cast<size_t>(code)]);
}

// ---- the baseline: hash-consing through std::unordered_set

struct TermHash {
  size_t operator()(const Term* t) const { return t->hash(); }
};
struct TermEq {
  bool operator()(const Term* s, const Term* t) const
  {
    if (s->functor() != t->functor()) {
      return false;
    }
    return std::memcmp(s->nthArgument(s->arity() - 1), t->nthArgument(t->arity() - 1),
                       s->arity() * sizeof(TermList)) == 0;
  }
};

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
  return std::chrono::duration<double>(b - a).count();
}

} // namespace

int main()
{
  // the workload is larger than the default memory limit
  Lib::Allocator::setMemoryLimit(size_t(8) << 30);
  std::vector<unsigned> symbols[4];
  for (unsigned arity = 0; arity < 4; arity++) {
    for (unsigned k = 0; k < SYMBOLS_PER_ARITY; k++) {
      std::string name = "f" + std::to_string(arity) + "_" + std::to_string(k);
      symbols[arity].push_back(Lib::env.signature->addFunction(name.c_str(), arity));
    }
  }
  std::vector<Request> reqs = makeRequests(symbols);

  // ---- the term bank
  std::vector<Term*> results(REQUESTS);
  unsigned termsBefore = Lib::env.sharing->termCount();
  size_t ownBytes = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (size_t i = 0; i < REQUESTS; i++) {
    const Request& r = reqs[i];
    TermList args[3];
    for (unsigned a = 0; a < r.arity; a++) {
      args[a] = argument(r.args[a], results);
    }
    results[i] = Term::create(r.functor, r.arity, args);
  }
  auto t1 = std::chrono::steady_clock::now();
  size_t distinct = Lib::env.sharing->termCount() - termsBefore;
  {
    std::unordered_set<const Term*> seen;
    for (Term* t : results) {
      if (seen.insert(t).second) {
        ownBytes += Term::blockSize(t->arity());
      }
    }
  }
  size_t bankTable = size_t(Lib::env.sharing->termTableCapacity()) * 16;

  // ---- the baseline, over its own blocks
  std::vector<Term*> baseResults(REQUESTS);
  std::unordered_set<Term*, TermHash, TermEq> set;
  auto t2 = std::chrono::steady_clock::now();
  for (size_t i = 0; i < REQUESTS; i++) {
    const Request& r = reqs[i];
    Term* t = new (r.arity) Term();
    t->setFunctor(r.functor);
    t->setArity(r.arity);
    for (unsigned a = 0; a < r.arity; a++) {
      *t->nthArgument(a) = argument(r.args[a], baseResults);
    }
    auto ins = set.insert(t);
    if (!ins.second) {
      t->destroy();
    }
    baseResults[i] = *ins.first;
  }
  auto t3 = std::chrono::steady_clock::now();
  // a node holds the next pointer, the element and the cached hash, plus the
  // allocator's size header
  size_t baseTable = set.size() * 32 + set.bucket_count() * sizeof(void*);

  double bankNs = seconds(t0, t1) * 1e9 / REQUESTS;
  double baseNs = seconds(t2, t3) * 1e9 / REQUESTS;
  double own = double(ownBytes) / distinct;
  std::printf("requests: %zu, distinct terms: %zu (baseline %zu)\n", REQUESTS, distinct, set.size());
  std::printf("term bank:          %.1f ns per insert-or-find, %.1f bytes per distinct term\n", bankNs,
              double(ownBytes + bankTable) / distinct);
  std::printf("std::unordered_set: %.1f ns per insert-or-find, %.1f bytes per distinct term\n", baseNs,
              double(ownBytes + baseTable) / distinct);
  std::printf("time ratio bank/unordered_set: %.2f\n", bankNs / baseNs);
  std::printf("terms' own words: %.1f bytes per distinct term; bank uses %.2fx, unordered_set %.2fx\n", own,
              double(ownBytes + bankTable) / ownBytes, double(ownBytes + baseTable) / ownBytes);
  return 0;
}
