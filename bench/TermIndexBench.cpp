/*
 * The substitution-tree indices against a brute-force scan over the same
 * entries: the term tree (Indexing::TermSubstitutionTree) and the literal
 * tree (Indexing::LiteralSubstitutionTree), each with 10,000 and 100,000
 * entries, drawn at random and taken from the clausified problems of the
 * development library.
 *
 * The scan keeps its entries in an array and tries every one with the
 * banked substitution (unify in banks 0 and 1, match one way), as a prover
 * without an index would. Printed per workload: insertions and removals per
 * second, then for unification, generalization and instance queries the
 * queries per second of both and their ratio (index / scan; above 1 the
 * index is faster), over all queries and over those whose answer holds
 * under 1% of the entries. Every query's answer count is compared with the
 * scan's; a mismatch is printed.
 *
 * Figures, never assertions.
 * usage: TermIndexBench [library-root [only workloads whose name holds this]]
 */
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../tests/Support/RandomTerms.hpp"
#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Indexing/TermSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/UIHelper.hpp"

using namespace Kernel;

namespace {

// CPU time of the process: the machine may be shared, and wall time would
// charge other processes' work to whichever side ran meanwhile.
struct Clock {
  using time_point = double;
  static double now()
  {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
  }
};

constexpr unsigned QUERIES = 200;
constexpr double MIN_TIMED_SECONDS = 0.3;
// Only the workloads whose name holds this text are measured.
std::string only;

enum Kind { UNIFICATION, GENERALIZATION, INSTANCE };
const char* const KIND_NAMES[] = {"unification", "generalization", "instance"};

double since(Clock::time_point start)
{
  return Clock::now() - start;
}

// ---------------------------------------------------------------- entries

struct TermEntry {
  TermList term;
  Literal* literal;
  Clause* clause;
  bool operator==(const TermEntry& o) const { return term == o.term && literal == o.literal && clause == o.clause; }
};

struct LiteralEntry {
  Literal* literal;
  Clause* clause;
  bool operator==(const LiteralEntry& o) const { return literal == o.literal && clause == o.clause; }
};

template <class E, class Q>
struct Workload {
  std::string name;
  std::vector<E> entries;
  std::vector<Q> queries;
};

using TermWorkload = Workload<TermEntry, TermList>;
using LiteralWorkload = Workload<LiteralEntry, Literal*>;

// ---------------------------------------------------------------- the two sides for terms

struct TermSide {
  static bool accepts(RobSubstitution& s, Kind kind, TermList q, const TermEntry& e)
  {
    switch (kind) {
    case UNIFICATION:
      return s.unify(q, 0, e.term, 1);
    case GENERALIZATION:
      return s.match(e.term, 1, q, 0);
    default:
      return s.match(q, 0, e.term, 1);
    }
  }
  static size_t scan(const std::vector<TermEntry>& entries, Kind kind, TermList q)
  {
    RobSubstitution s;
    size_t n = 0;
    for (const TermEntry& e : entries) {
      n += accepts(s, kind, q, e) ? 1 : 0;
      s.reset();
    }
    return n;
  }
  struct Index {
    Indexing::TermSubstitutionTree tree;
    void insert(const TermEntry& e) { tree.insert(e.term, e.literal, e.clause); }
    void remove(const TermEntry& e) { tree.remove(e.term, e.literal, e.clause); }
    size_t query(Kind kind, TermList q)
    {
      switch (kind) {
      case UNIFICATION:
        return Lib::countIteratorElements(tree.getUnifications(q, true));
      case GENERALIZATION:
        return Lib::countIteratorElements(tree.getGeneralizations(q, true));
      default:
        return Lib::countIteratorElements(tree.getInstances(q, true));
      }
    }
  };
};

// ---------------------------------------------------------------- and for literals

struct LiteralSide {
  // As the literal tree counts: an equality answers once per orientation
  // of its arguments that fits, and only within its own sort.
  static size_t accepts(RobSubstitution& s, Kind kind, Literal* q, const LiteralEntry& e)
  {
    Literal* l = e.literal;
    if (l->header() != q->header()) {
      return 0;
    }
    if (q->arity() == 0) {
      return 1;
    }
    if (q->isEquality() && SortHelper::getEqualityArgumentSort(q) != SortHelper::getEqualityArgumentSort(l)) {
      return 0;
    }
    size_t n = 0;
    for (bool swapped : {false, true}) {
      if (swapped && !q->isEquality()) {
        break;
      }
      bool ok = true;
      for (unsigned i = 0; ok && i < q->arity(); i++) {
        TermList qa = *q->nthArgument(i);
        TermList la = *l->nthArgument(swapped ? 1 - i : i);
        ok = kind == UNIFICATION ? s.unify(qa, 0, la, 1)
             : kind == GENERALIZATION ? s.match(la, 1, qa, 0)
                                      : s.match(qa, 0, la, 1);
      }
      s.reset();
      n += ok ? 1 : 0;
    }
    return n;
  }
  static size_t scan(const std::vector<LiteralEntry>& entries, Kind kind, Literal* q)
  {
    RobSubstitution s;
    size_t n = 0;
    for (const LiteralEntry& e : entries) {
      n += accepts(s, kind, q, e);
    }
    return n;
  }
  struct Index {
    Indexing::LiteralSubstitutionTree tree;
    void insert(const LiteralEntry& e) { tree.insert(e.literal, e.clause); }
    void remove(const LiteralEntry& e) { tree.remove(e.literal, e.clause); }
    size_t query(Kind kind, Literal* q)
    {
      switch (kind) {
      case UNIFICATION:
        return Lib::countIteratorElements(tree.getUnifications(q, false, true));
      case GENERALIZATION:
        return Lib::countIteratorElements(tree.getGeneralizations(q, false, true));
      default:
        // the literal tree gives no instance substitutions
        return Lib::countIteratorElements(tree.getInstances(q, false, false));
      }
    }
  };
};

// ---------------------------------------------------------------- measuring

struct Rates {
  double index = 0;
  double scan = 0;
};

void printRates(const char* what, const Rates& r)
{
  std::printf("  %-40s index %12.0f/s  scan %12.0f/s  ratio %9.2f\n", what, r.index, r.scan,
              r.scan > 0 ? r.index / r.scan : 0.0);
}

// Repeats the batch until it has run long enough to time.
template <class F>
double perSecond(size_t batch, F run)
{
  size_t rounds = 0;
  auto start = Clock::now();
  double elapsed = 0;
  do {
    run();
    rounds++;
    elapsed = since(start);
  } while (elapsed < MIN_TIMED_SECONDS);
  return double(rounds * batch) / elapsed;
}

template <class Side, class E, class Q>
void measure(const Workload<E, Q>& w)
{
  const size_t n = w.entries.size();
  if (w.name.find(only) == std::string::npos) {
    return;
  }
  if (n == 0) {
    std::printf("%s: no entries\n", w.name.c_str());
    return;
  }
  std::printf("%s, %zu entries\n", w.name.c_str(), n);
  std::mt19937 rng(7);
  std::vector<E> shuffled = w.entries;
  std::shuffle(shuffled.begin(), shuffled.end(), rng);

  // insertions and removals: the whole set in, then out in another order
  Rates ins;
  Rates rem;
  {
    std::vector<E> scanEntries;
    auto start = Clock::now();
    for (const E& e : w.entries) {
      scanEntries.push_back(e);
    }
    ins.scan = n / since(start);
    // a linear search per removal: a sample keeps the time bounded
    size_t sample = std::min<size_t>(n, 5000);
    start = Clock::now();
    for (size_t i = 0; i < sample; i++) {
      auto it = std::find(scanEntries.begin(), scanEntries.end(), shuffled[i]);
      *it = scanEntries.back();
      scanEntries.pop_back();
    }
    rem.scan = sample / since(start);
  }
  {
    typename Side::Index index;
    auto start = Clock::now();
    for (const E& e : w.entries) {
      index.insert(e);
    }
    ins.index = n / since(start);
    start = Clock::now();
    for (const E& e : shuffled) {
      index.remove(e);
    }
    rem.index = n / since(start);
  }
  printRates("insertions", ins);
  printRates("removals", rem);

  typename Side::Index index;
  for (const E& e : w.entries) {
    index.insert(e);
  }
  for (Kind kind : {UNIFICATION, GENERALIZATION, INSTANCE}) {
    std::vector<Q> all = w.queries;
    std::vector<Q> selective;
    size_t mismatches = 0;
    size_t selectiveAnswers = 0;
    for (const Q& q : all) {
      size_t got = index.query(kind, q);
      if (got != Side::scan(w.entries, kind, q)) {
        mismatches++;
      }
      if (got * 100 < n) {
        selective.push_back(q);
        selectiveAnswers += got;
      }
    }
    auto runIndex = [&](const std::vector<Q>& qs) {
      return perSecond(qs.size(), [&] {
        for (const Q& q : qs) {
          index.query(kind, q);
        }
      });
    };
    auto runScan = [&](const std::vector<Q>& qs) {
      return perSecond(qs.size(), [&] {
        for (const Q& q : qs) {
          Side::scan(w.entries, kind, q);
        }
      });
    };
    char label[96];
    std::snprintf(label, sizeof label, "%s, all %zu queries", KIND_NAMES[kind], all.size());
    printRates(label, Rates{runIndex(all), runScan(all)});
    if (!selective.empty()) {
      std::snprintf(label, sizeof label, "%s, %zu under 1%% (mean %.1f)", KIND_NAMES[kind], selective.size(),
                    double(selectiveAnswers) / selective.size());
      printRates(label, Rates{runIndex(selective), runScan(selective)});
    } else {
      std::printf("  %s: no query answered by under 1%% of the entries\n", KIND_NAMES[kind]);
    }
    if (mismatches) {
      std::printf("  %s: %zu answers differ from the scan's\n", KIND_NAMES[kind], mismatches);
    }
  }
  std::fflush(stdout);
}

// ---------------------------------------------------------------- random workloads

struct RandomSource {
  RandomSource() : gen(20261227, 30, 10)
  {
    gen.shape().variablePercent = 15;
    for (unsigned i = 0; i < 2000; i++) {
      clauses.push_back(gen.clause(1 + gen.pick(3), 2));
    }
  }
  Clause* clause() { return clauses[gen.pick(static_cast<unsigned>(clauses.size()))]; }

  // Mostly compound terms, as the indices store subterms and sides of
  // clauses; now and then a constant or a bare variable (which every
  // unification and generalization query meets).
  TermList term(unsigned variablePerMille)
  {
    unsigned roll = gen.pick(1000);
    if (roll < variablePerMille) {
      return gen.variable(gen.pick(2));
    }
    if (roll < 100) {
      return gen.term(gen.pick(2), 0, true);
    }
    return TermList(gen.compoundTerm(gen.pick(2), 1 + gen.pick(4)));
  }
  TermWorkload terms(size_t n)
  {
    TermWorkload w{"random terms", {}, {}};
    for (size_t i = 0; i < n; i++) {
      Clause* c = clause();
      w.entries.push_back({term(1), (*c)[0], c});
    }
    // half of the queries are stored terms, half new ones
    for (unsigned i = 0; i < QUERIES; i++) {
      w.queries.push_back(i % 2 ? w.entries[gen.pick(static_cast<unsigned>(n))].term : term(20));
    }
    return w;
  }
  LiteralWorkload literals(size_t n)
  {
    LiteralWorkload w{"random literals", {}, {}};
    for (size_t i = 0; i < n; i++) {
      w.entries.push_back({gen.literal(1 + gen.pick(3)), clause()});
    }
    for (unsigned i = 0; i < QUERIES; i++) {
      w.queries.push_back(i % 2 ? w.entries[gen.pick(static_cast<unsigned>(n))].literal : gen.literal(1 + gen.pick(3)));
    }
    return w;
  }

  TestSupport::RandomTerms gen;
  std::vector<Clause*> clauses;
};

// ---------------------------------------------------------------- the library's problems

void collect(const std::filesystem::path& dir, std::vector<std::string>& out)
{
  if (!std::filesystem::is_directory(dir)) {
    return;
  }
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.is_regular_file() && e.path().extension() == ".p") {
      out.push_back(e.path().string());
    }
  }
}

// Every clause of every problem that reads and clausifies in this one
// process (symbols of the same name and arity are shared between problems).
std::vector<Clause*> libraryClauses(const std::string& root, size_t& problems, size_t& failed)
{
  std::vector<std::string> files;
  collect(std::filesystem::path(root) / "Problems", files);
  collect(std::filesystem::path(root) / "Generated", files);
  std::sort(files.begin(), files.end());
  setenv("TPTP", root.c_str(), 1);
  std::vector<Clause*> clauses;
  problems = files.size();
  failed = 0;
  for (const std::string& f : files) {
    try {
      Lib::env.options->setInputFile(vstring(f.c_str()));
      Problem* prb = Shell::UIHelper::getInputProblem(*Lib::env.options);
      Shell::Preprocess(*Lib::env.options).preprocess(*prb);
      for (UnitList* u = prb->units(); u; u = u->tail()) {
        if (u->head()->isClause()) {
          clauses.push_back(u->head()->asClause());
        }
      }
    } catch (const Lib::ThrowableBase&) {
      failed++;
    }
  }
  return clauses;
}

// The stored sets cycle through the pool when it holds fewer entries than
// asked for; the queries are pool entries, as an inference would ask.
template <class E, class Q, class QueryOf>
Workload<E, Q> fromPool(const char* name, const std::vector<E>& pool, size_t n, QueryOf queryOf)
{
  Workload<E, Q> w{name, {}, {}};
  if (pool.empty()) {
    return w;
  }
  for (size_t i = 0; i < n; i++) {
    w.entries.push_back(pool[i % pool.size()]);
  }
  std::mt19937 rng(3);
  for (unsigned i = 0; i < QUERIES; i++) {
    w.queries.push_back(queryOf(pool[rng() % pool.size()]));
  }
  return w;
}

} // namespace

int main(int argc, char** argv)
{
  // the program's own time limit would end the run part-way
  Lib::env.options->set(vstring("time_limit"), vstring("0"));
  std::string root;
  if (argc > 2) {
    only = argv[2];
  }
  if (argc > 1 && *argv[1]) {
    root = argv[1];
  } else if (const char* shared = std::getenv("ZELMARN_SHARED")) {
    root = std::string(shared) + "/problems/tptp";
  } else {
    // the benchmark sits in build/, beside the repository's other folders
    char resolved[4096];
    std::string exe = realpath(argv[0], resolved) ? resolved : ".";
    std::string build = exe.substr(0, exe.rfind('/'));
    root = build.substr(0, build.rfind('/')) + "/../shared/problems/tptp";
  }

  // the library first: its problems must meet the signature as they left it
  size_t problems = 0;
  size_t failed = 0;
  std::vector<Clause*> clauses = libraryClauses(root, problems, failed);
  std::vector<TermEntry> termPool;
  std::vector<LiteralEntry> literalPool;
  for (Clause* c : clauses) {
    for (unsigned i = 0; i < c->length(); i++) {
      Literal* l = (*c)[i];
      literalPool.push_back({l, c});
      // each distinct non-variable proper subterm once per literal, as the
      // demodulation subterm index stores them
      Lib::DHSet<TermList, TermListHash, Lib::Hash> seen;
      NonVariableIterator it(l);
      while (it.hasNext()) {
        TermList t = it.next();
        if (!seen.insert(t)) {
          it.right();
          continue;
        }
        termPool.push_back({t, l, c});
      }
    }
  }

  RandomSource random;
  std::printf("queries per workload: %u; the library: %zu problems (%zu not clausified here), %zu clauses, "
              "%zu subterm entries, %zu literal entries\n\n",
              QUERIES, problems, failed, clauses.size(), termPool.size(), literalPool.size());
  for (size_t n : {size_t(10000), size_t(100000)}) {
    measure<TermSide>(random.terms(n));
    measure<LiteralSide>(random.literals(n));
    measure<TermSide>(fromPool<TermEntry, TermList>("library subterms", termPool, n,
                                                   [](const TermEntry& e) { return e.term; }));
    measure<LiteralSide>(fromPool<LiteralEntry, Literal*>("library literals", literalPool, n,
                                                         [](const LiteralEntry& e) { return e.literal; }));
    std::printf("\n");
  }
  return 0;
}
