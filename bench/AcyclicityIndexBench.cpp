/*
 * Cycle queries of the acyclicity index (Indexing::AcyclicityIndex) on
 * stored sets of 100 and 1,000 equalities of a list-like and a tree-like
 * datatype. Most equalities link constants in rings of one to four,
 * k = cons(a, k') and t = node(t', a, leaf), so that cycles exist; a third
 * as many lead from a ring to a constant without equalities or into a ring
 * from one, so that searches branch and fail; a few have a non-constructor
 * side f(k), and one a variable side, which the term index answers for
 * every subterm asked.
 *
 * Every stored equality is queried once per round and all its cycles are
 * taken; rounds repeat until the time is long enough to read. Printed per
 * set: insertions per second, cycle queries per second, and the cycles
 * found per query.
 *
 * Figures, never assertions.
 */
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "Indexing/AcyclicityIndex.hpp"
#include "Indexing/TermSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"
#include "Kernel/TermAlgebra.hpp"

using namespace Kernel;
using Indexing::AcyclicityIndex;
using Indexing::CycleQueryResult;

namespace {

// CPU time of the process, so that other load on the machine is not charged.
double cpuNow()
{
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

constexpr double MIN_TIMED_SECONDS = 0.5;

unsigned typed(const std::string& name, std::vector<unsigned> args, unsigned result)
{
  unsigned fn = Lib::env.signature->addFunction(vstring(name), static_cast<unsigned>(args.size()));
  Lib::env.signature->getFunction(fn)->setType(
      OperatorType::getFunctionType(static_cast<unsigned>(args.size()), args.data(), result));
  return fn;
}

void algebra(unsigned sort, std::vector<unsigned> constructors)
{
  std::vector<Shell::TermAlgebraConstructor*> cs;
  for (unsigned c : constructors) {
    Lib::env.signature->getFunction(c)->markTermAlgebraCons();
    unsigned arity = Lib::env.signature->getFunction(c)->arity();
    Lib::Array<unsigned> destructors(arity);
    for (unsigned i = 0; i < arity; i++) {
      destructors[i] = c; // never read by the index
    }
    cs.push_back(new Shell::TermAlgebraConstructor(c, destructors));
  }
  Lib::env.signature->addTermAlgebra(new Shell::TermAlgebra(sort, static_cast<unsigned>(cs.size()), cs.data(), false));
}

TermList app(unsigned fn, std::vector<TermList> args = {})
{
  return TermList(Term::create(fn, static_cast<unsigned>(args.size()), args.data()));
}

struct Symbols {
  unsigned elem, list, tree;
  unsigned a, b, nil, cons, leaf, node, f, g;
};

Symbols makeSymbols()
{
  Symbols s;
  s.elem = Lib::env.sorts->addSort("elem", false);
  s.list = Lib::env.sorts->addSort("list", false);
  s.tree = Lib::env.sorts->addSort("tree", false);
  s.a = typed("a", {}, s.elem);
  s.b = typed("b", {}, s.elem);
  s.nil = typed("nil", {}, s.list);
  s.cons = typed("cons", {s.elem, s.list}, s.list);
  s.leaf = typed("leaf", {}, s.tree);
  s.node = typed("node", {s.tree, s.elem, s.tree}, s.tree);
  s.f = typed("f", {s.list}, s.list);
  s.g = typed("g", {s.tree}, s.tree);
  algebra(s.list, {s.nil, s.cons});
  algebra(s.tree, {s.leaf, s.node});
  return s;
}

std::vector<Clause*> makeEqualities(const Symbols& s, unsigned n, unsigned seed)
{
  std::mt19937 rng(seed);
  auto pick = [&](unsigned k) { return std::uniform_int_distribution<unsigned>(0, k - 1)(rng); };
  std::string tag = std::to_string(n) + "_" + std::to_string(seed) + "_";
  std::vector<TermList> ks, ts, dead;
  auto fresh = [&](std::vector<TermList>& pool, const char* prefix, unsigned sort) {
    pool.push_back(app(typed(prefix + tag + std::to_string(pool.size()), {}, sort)));
    return pool.back();
  };
  auto e = [&]() { return app(pick(2) ? s.a : s.b); };
  std::vector<Literal*> lits;
  bool madeVariableSide = false;
  while (lits.size() < n) {
    unsigned r = pick(100);
    if (r < 60 || ks.empty()) {
      // a ring of one to four links over fresh constants: cycles to find
      bool isList = pick(2);
      unsigned len = 1 + pick(4);
      std::vector<TermList> ring;
      for (unsigned i = 0; i < len; i++) {
        ring.push_back(isList ? fresh(ks, "k", s.list) : fresh(ts, "t", s.tree));
      }
      for (unsigned i = 0; i < len; i++) {
        TermList next = ring[(i + 1) % len];
        lits.push_back(isList ? Literal::createEquality(true, ring[i], app(s.cons, {e(), next}), s.list)
                              : Literal::createEquality(true, ring[i], app(s.node, {next, e(), app(s.leaf)}), s.tree));
      }
    } else if (r < 80) {
      // a branch off a ring that leads nowhere: its constant has no equality
      TermList from = ks[pick(static_cast<unsigned>(ks.size()))];
      TermList to = fresh(dead, "d", s.list);
      lits.push_back(Literal::createEquality(true, from, app(s.cons, {e(), to}), s.list));
    } else if (r < 90) {
      // a way into a ring from a constant that nothing leads to
      TermList from = fresh(dead, "d", s.list);
      TermList to = ks[pick(static_cast<unsigned>(ks.size()))];
      lits.push_back(Literal::createEquality(true, from, app(s.cons, {e(), to}), s.list));
    } else if (r < 99 || madeVariableSide) {
      TermList k = ks[pick(static_cast<unsigned>(ks.size()))];
      TermList other = ks[pick(static_cast<unsigned>(ks.size()))];
      lits.push_back(Literal::createEquality(true, app(s.f, {k}), app(s.cons, {e(), app(s.f, {other})}), s.list));
    } else {
      // one per set: a variable side unifies with every subterm asked
      madeVariableSide = true;
      TermList x(0, false);
      lits.push_back(Literal::createEquality(true, x, app(s.cons, {e(), app(s.f, {x})}), s.list));
    }
  }
  lits.resize(n);
  std::vector<Clause*> res;
  for (Literal* lit : lits) {
    Lib::Stack<Literal*> one;
    one.push(lit);
    Clause* c = Clause::fromStack(one, FromInput(UnitInputType::AXIOM));
    c->setSelectedCount(1);
    res.push_back(c);
  }
  return res;
}

void run(const Symbols& s, unsigned n)
{
  std::vector<Clause*> clauses = makeEqualities(s, n, 7);
  AcyclicityIndex index(new Indexing::TermSubstitutionTree());

  double t0 = cpuNow();
  for (Clause* c : clauses) {
    index.handleClause(c, true);
  }
  double insertSeconds = cpuNow() - t0;

  unsigned long queries = 0, cycles = 0, links = 0;
  double elapsed = 0;
  t0 = cpuNow();
  do {
    for (Clause* c : clauses) {
      auto it = index.queryCycles((*c)[0], c);
      while (it.hasNext()) {
        CycleQueryResult* r = it.next();
        cycles++;
        for (auto* i = r->instances; i; i = i->tail()) {
          links++;
          i->head()->destroy();
        }
        delete r;
      }
      queries++;
    }
    elapsed = cpuNow() - t0;
  } while (elapsed < MIN_TIMED_SECONDS);

  std::printf("%5u equalities: %10.0f insertions/s  %10.0f cycle queries/s  %6.2f cycles/query  %5.2f links/cycle\n",
              n, insertSeconds > 0 ? double(n) / insertSeconds : 0.0, double(queries) / elapsed,
              double(cycles) / double(queries), cycles ? double(links) / double(cycles) : 0.0);
  for (Clause* c : clauses) {
    index.handleClause(c, false);
  }
}

} // namespace

int main()
{
  // the program's own time limit would end the run part-way
  Lib::env.options->set(vstring("time_limit"), vstring("0"));
  Symbols s = makeSymbols();
  run(s, 100);
  run(s, 1000);
  return 0;
}
