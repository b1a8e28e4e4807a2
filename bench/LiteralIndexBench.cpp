/*
 * The literal index on a substitution tree beside a brute-force scan over
 * the same entries: 50,000 random stored literals, 10,000 queries of each
 * kind (unification, generalization, instance, variant), both giving the
 * number of results (an equality counts its two orientations apart). The
 * scan keeps the entries in one flat array, skips those of another
 * predicate or polarity, and tries the rest with RobSubstitution in banks 0
 * (query) and 1 (entry); a variant is an entry whose normalised literal is
 * the query's.
 *
 * The queries are random literals, stored literals with subterms made
 * variables, and instances of stored literals, so that answers from none to
 * thousands occur. The scan's answers are the reference; the tree must give
 * the same count for every query. One untimed round of tree queries warms
 * the work areas, then several timed rounds run without substitutions.
 *
 * Prints insertions and removals per second, bytes per stored entry, for
 * each kind queries per second of both and their ratio, over all queries
 * and over those answered by under 1% of the entries, and the memory the
 * allocator took from the system during the timed tree queries (0 when
 * nothing is allocated per query once warm).
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"

using Indexing::LiteralSubstitutionTree;
using Kernel::Clause;
using Kernel::Literal;
using Kernel::RobSubstitution;
using Kernel::Term;
using Kernel::TermList;

namespace {

constexpr size_t ENTRIES = 50000;
constexpr size_t QUERIES = 10000;
constexpr unsigned ROUNDS = 5;
constexpr unsigned VARIABLES = 6;
constexpr size_t SELECTIVE = ENTRIES / 100; // answers below this are under 1%

struct Generator {
  std::mt19937_64 rng{20261227};
  std::vector<unsigned> constants, unary, binary, ternary;
  std::vector<std::pair<unsigned, unsigned>> predicates; // number, arity

  bool chance(unsigned percent) { return rng() % 100 < percent; }
  template <class T>
  T pick(const std::vector<T>& v)
  {
    return v[rng() % v.size()];
  }

  TermList term(unsigned depth)
  {
    if (depth == 0 || chance(25)) {
      if (chance(35)) {
        return TermList(static_cast<unsigned>(rng() % VARIABLES), false);
      }
      return TermList(Term::createConstant(pick(constants)));
    }
    unsigned arity = 1 + static_cast<unsigned>(rng() % 3);
    TermList args[3];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(depth - 1);
    }
    return TermList(Term::create(pick(arity == 1 ? unary : arity == 2 ? binary : ternary), arity, args));
  }

  Literal* literal()
  {
    bool positive = chance(50);
    if (chance(25)) {
      return Literal::createEquality(positive, term(3), term(3), Kernel::Sorts::SRT_DEFAULT);
    }
    auto [p, arity] = pick(predicates);
    TermList args[3];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(3);
    }
    return Literal::create(p, arity, positive, false, args);
  }

  // t with some subterms replaced by variables (generalize) or some
  // variables replaced by terms (instantiate).
  TermList vary(TermList t, bool generalize)
  {
    if (t.isVar()) {
      return !generalize && chance(60) ? term(1) : t;
    }
    if (generalize && chance(20)) {
      return TermList(static_cast<unsigned>(rng() % VARIABLES), false);
    }
    Term* u = t.term();
    if (u->arity() == 0) {
      return t;
    }
    TermList args[3];
    for (unsigned i = 0; i < u->arity(); i++) {
      args[i] = vary(*u->nthArgument(i), generalize);
    }
    return TermList(Term::create(u->functor(), u->arity(), args));
  }
  Literal* vary(Literal* l, bool generalize)
  {
    TermList args[3];
    for (unsigned i = 0; i < l->arity(); i++) {
      args[i] = vary(*l->nthArgument(i), generalize);
    }
    if (l->isEquality()) {
      return Literal::createEquality(l->isPositive(), args[0], args[1], Kernel::Sorts::SRT_DEFAULT);
    }
    return Literal::create(l, args);
  }
};

enum Kind { UNIFICATIONS, GENERALIZATIONS, INSTANCES, VARIANTS };
const char* const KIND_NAMES[] = {"unification", "generalization", "instance", "variant"};

struct Entry {
  Literal* literal;
  Literal* normalized;
  Clause* clause;
};

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
  return std::chrono::duration<double>(b - a).count();
}

// The number of answers the scan finds for q.
size_t scan(Kind kind, Literal* q, const std::vector<Entry>& entries, RobSubstitution& s)
{
  size_t count = 0;
  if (kind == VARIANTS) {
    Literal* nq = Kernel::Renaming::normalize(q);
    for (const Entry& e : entries) {
      count += e.normalized == nq;
    }
    return count;
  }
  // one sort only, so an equality needs no sort check
  for (const Entry& e : entries) {
    Literal* l = e.literal;
    if (l->functor() != q->functor() || l->isPositive() != q->isPositive()) {
      continue;
    }
    for (unsigned swapped = 0; swapped < (q->isEquality() ? 2u : 1u); swapped++) {
      bool ok = true;
      for (unsigned i = 0; ok && i < q->arity(); i++) {
        TermList qa = *q->nthArgument(i);
        TermList la = *l->nthArgument(swapped ? 1 - i : i);
        switch (kind) {
        case UNIFICATIONS:
          ok = s.unify(qa, 0, la, 1);
          break;
        case GENERALIZATIONS:
          ok = s.match(la, 1, qa, 0);
          break;
        default:
          ok = s.match(qa, 0, la, 1);
          break;
        }
      }
      s.reset();
      count += ok;
    }
  }
  return count;
}

size_t treeQuery(Kind kind, Literal* q, LiteralSubstitutionTree& index)
{
  LiteralSubstitutionTree::ResultIterator it;
  switch (kind) {
  case UNIFICATIONS:
    it = index.getUnifications(q, false, false);
    break;
  case GENERALIZATIONS:
    it = index.getGeneralizations(q, false, false);
    break;
  case INSTANCES:
    it = index.getInstances(q, false, false);
    break;
  case VARIANTS:
    it = index.getVariants(q, false, false);
    break;
  }
  size_t count = 0;
  while (it.hasNext()) {
    it.next();
    count++;
  }
  return count;
}

// Queries per second of the tree over one group of queries.
double treeRate(Kind kind, const std::vector<Literal*>& group, LiteralSubstitutionTree& index, size_t& sink)
{
  if (group.empty()) {
    return 0;
  }
  auto t0 = std::chrono::steady_clock::now();
  for (unsigned r = 0; r < ROUNDS; r++) {
    for (Literal* q : group) {
      sink += treeQuery(kind, q, index);
    }
  }
  auto t1 = std::chrono::steady_clock::now();
  return double(ROUNDS) * group.size() / seconds(t0, t1);
}

} // namespace

int main()
{
  // the scans take longer than the default limit allows
  Lib::env.options->setTimeLimitInSeconds(0);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Generator gen;
  Kernel::Signature* sig = Lib::env.signature;
  for (unsigned k = 0; k < 8; k++) {
    std::string n = std::to_string(k);
    gen.constants.push_back(sig->addFunction(("c" + n).c_str(), 0));
    if (k < 4) {
      gen.unary.push_back(sig->addFunction(("f" + n).c_str(), 1));
      gen.binary.push_back(sig->addFunction(("g" + n).c_str(), 2));
      gen.ternary.push_back(sig->addFunction(("h" + n).c_str(), 3));
    }
  }
  for (unsigned k = 0; k < 12; k++) {
    unsigned arity = 1 + k % 3;
    gen.predicates.emplace_back(sig->addPredicate(("p" + std::to_string(k)).c_str(), arity), arity);
  }

  // Entries and queries first, so that the timed parts build no terms.
  std::vector<Entry> entries;
  for (size_t i = 0; i < ENTRIES; i++) {
    Literal* l = gen.literal();
    Lib::Stack<Literal*> lits;
    lits.push(l);
    Clause* c = Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
    entries.push_back(Entry{l, Kernel::Renaming::normalize(l), c});
  }
  std::vector<Literal*> queries;
  for (size_t i = 0; i < QUERIES; i++) {
    unsigned shape = static_cast<unsigned>(gen.rng() % 4);
    Literal* stored = entries[gen.rng() % ENTRIES].literal;
    queries.push_back(shape == 0 ? gen.literal() : shape == 1 ? stored : gen.vary(stored, shape == 2));
    Kernel::Renaming::normalize(queries.back());
  }

  // Insertion into an empty tree, and what it takes from the system.
  size_t memBefore = Lib::Allocator::getUsedMemory();
  LiteralSubstitutionTree* index = new LiteralSubstitutionTree();
  auto t0 = std::chrono::steady_clock::now();
  for (const Entry& e : entries) {
    index->insert(e.literal, e.clause);
  }
  auto t1 = std::chrono::steady_clock::now();
  size_t memAfter = Lib::Allocator::getUsedMemory();
  double insertRate = ENTRIES / seconds(t0, t1);

  std::printf("stored literals: %zu, queries per kind: %zu, timed rounds of tree queries: %u\n", ENTRIES, QUERIES,
              ROUNDS);
  std::printf("insertions: %.0f per second\n", insertRate);
  std::printf("memory: %.1f bytes per stored entry\n", double(memAfter - memBefore) / ENTRIES);

  RobSubstitution subst;
  size_t disagreements = 0;
  size_t grownBytes = 0;
  size_t sink = 0;
  for (Kind kind : {UNIFICATIONS, GENERALIZATIONS, INSTANCES, VARIANTS}) {
    // the scan, each query timed on its own so that groups can be summed
    std::vector<size_t> expected(QUERIES);
    std::vector<double> scanSeconds(QUERIES);
    size_t answers = 0;
    for (size_t i = 0; i < QUERIES; i++) {
      auto s0 = std::chrono::steady_clock::now();
      expected[i] = scan(kind, queries[i], entries, subst);
      scanSeconds[i] = seconds(s0, std::chrono::steady_clock::now());
      answers += expected[i];
    }
    std::vector<Literal*> selective, rest;
    double scanAll = 0, scanSelective = 0;
    for (size_t i = 0; i < QUERIES; i++) {
      // the untimed warming round, checked against the scan
      size_t got = treeQuery(kind, queries[i], *index);
      if (got != expected[i]) {
        if (disagreements++ < 5) {
          std::printf("disagreement: %s query %s: tree %zu, scan %zu\n", KIND_NAMES[kind],
                      queries[i]->toString().c_str(), got, expected[i]);
        }
      }
      scanAll += scanSeconds[i];
      if (expected[i] < SELECTIVE) {
        selective.push_back(queries[i]);
        scanSelective += scanSeconds[i];
      } else {
        rest.push_back(queries[i]);
      }
    }
    size_t before = Lib::Allocator::getUsedMemory();
    double selectiveRate = treeRate(kind, selective, *index, sink);
    double restRate = treeRate(kind, rest, *index, sink);
    grownBytes += Lib::Allocator::getUsedMemory() - before;
    // the rate over all queries from the two groups' times
    double treeSeconds = (selective.empty() ? 0 : selective.size() / selectiveRate) +
                         (rest.empty() ? 0 : rest.size() / restRate);
    double treeAll = QUERIES / treeSeconds;
    double scanAllRate = QUERIES / scanAll;
    std::printf("%s queries: %.1f answers per query on average\n", KIND_NAMES[kind], double(answers) / QUERIES);
    std::printf("  all %zu: tree %.0f queries per second, scan %.0f queries per second, ratio %.1fx\n", QUERIES,
                treeAll, scanAllRate, treeAll / scanAllRate);
    if (!selective.empty()) {
      double scanSelectiveRate = selective.size() / scanSelective;
      std::printf("  %zu answered by under 1%% of the entries: tree %.0f queries per second, scan %.0f queries per "
                  "second, ratio %.1fx\n",
                  selective.size(), selectiveRate, scanSelectiveRate, selectiveRate / scanSelectiveRate);
    }
  }
  // Both sides of a variant query normalise it first, which is a large
  // share of the tree's time there.
  auto n0 = std::chrono::steady_clock::now();
  for (unsigned r = 0; r < ROUNDS; r++) {
    for (Literal* q : queries) {
      sink += Kernel::Renaming::normalize(q)->weight();
    }
  }
  double normalizeRate = double(ROUNDS) * QUERIES / seconds(n0, std::chrono::steady_clock::now());
  std::printf("normalising a query alone, as every variant query does: %.0f per second\n", normalizeRate);
  std::printf("memory taken from the system during the timed tree queries: %zu bytes\n", grownBytes);

  // Removal of every entry in another order, leaving the tree empty.
  std::shuffle(entries.begin(), entries.end(), gen.rng);
  auto r0 = std::chrono::steady_clock::now();
  for (const Entry& e : entries) {
    index->remove(e.literal, e.clause);
  }
  auto r1 = std::chrono::steady_clock::now();
  std::printf("removals: %.0f per second\n", ENTRIES / seconds(r0, r1));
  bool empty = !index->getAll().hasNext();
  delete index;
  std::printf("disagreements with the scan: %zu%s\n", disagreements, empty ? "" : ", tree not empty after removals");
  std::printf("(%zu results in the timed rounds)\n", sink);
  return disagreements == 0 && empty ? 0 : 1;
}
