/*
 * The forward and backward simplification engines against the naive
 * searches of the tests, side by side in one run, on one stream of
 * clauses: the clausified problems of the development library, topped up
 * with random clauses, and queries made from them (held-back library
 * clauses, instances of kept random clauses, some with a literal
 * complemented, and fresh random clauses).
 *
 * - Forward subsumption (ForwardSubsumptionAndResolution, resolution off
 *   and on): perform calls per second at 1,000 and 10,000 kept clauses,
 *   against naive pairwise subsumption (SubsumptionOracle, and the naive
 *   resolution test when resolution is on), with the clause code tree
 *   (CodeTreeSubsumptionIndex) beside them on the same queries.
 * - Forward demodulation: perform calls per second at 1,000 and 10,000
 *   kept unit equalities, against the naive search over them
 *   (NaiveDemodulation).
 * - Backward demodulation and backward subsumption resolution: premises per
 *   second against the naive search over every kept clause.
 *
 * Printed per line: each method's rate, the engine's ratio to naive, and
 * how many queries each found simplifiable on the queries both ran (the
 * naive searches stop after a few seconds, so they may cover a prefix).
 * Figures, never assertions; the one target (forward subsumption at least
 * ten times naive with 10,000 kept clauses) is printed beside its figure.
 * The library is the one beside the repository, or under $ZELMARN_SHARED.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "Indexing/ClauseSubsumptionIndex.hpp"
#include "Indexing/IndexManager.hpp"
#include "Inferences/BackwardDemodulation.hpp"
#include "Inferences/BackwardSubsumptionResolution.hpp"
#include "Inferences/ForwardDemodulation.hpp"
#include "Inferences/ForwardSubsumptionAndResolution.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/LibraryClauses.hpp"
#include "Support/NaiveDemodulation.hpp"
#include "Support/NaiveSubsumptionResolution.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SubsumptionOracle.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using Clock = std::chrono::steady_clock;
using TestSupport::SubsumptionOracle;

namespace {

constexpr size_t QUERIES = 2000;
constexpr double NAIVE_SECONDS = 3.0; // a naive pass stops after this long
constexpr double ENGINE_SECONDS = 0.3; // engine passes repeat until this long

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// One method's answers over a prefix of the queries (for a forward
// engine 1 when the query is simplified, for a backward one the number of
// kept clauses it simplifies), and its rate.
struct Run {
  std::vector<size_t> answers;
  double rate = 0;
};

// Whole passes over the queries until ENGINE_SECONDS have gone by; the
// answers are those of the first pass.
template <class Query>
Run repeatedPasses(const std::vector<Query>& queries, const std::function<size_t(Query)>& answer)
{
  Run run;
  size_t calls = 0;
  auto t0 = Clock::now();
  do {
    bool first = run.answers.empty();
    for (Query q : queries) {
      size_t a = answer(q);
      if (first) {
        run.answers.push_back(a);
      }
    }
    calls += queries.size();
  } while (seconds(t0) < ENGINE_SECONDS);
  run.rate = calls / seconds(t0);
  return run;
}

// One pass, stopped after NAIVE_SECONDS.
template <class Query>
Run cappedPass(const std::vector<Query>& queries, const std::function<size_t(Query)>& answer)
{
  Run run;
  auto t0 = Clock::now();
  for (Query q : queries) {
    run.answers.push_back(answer(q));
    if (seconds(t0) > NAIVE_SECONDS) {
      break;
    }
  }
  run.rate = run.answers.size() / seconds(t0);
  return run;
}

size_t hits(const Run& r, size_t prefix)
{
  size_t sum = 0;
  for (size_t i = 0; i < prefix; i++) {
    sum += r.answers[i];
  }
  return sum;
}

void report(const char* what, const char* unit, const Run& engine, const Run& naive, const Run* codeTree = nullptr)
{
  size_t both = std::min(engine.answers.size(), naive.answers.size());
  std::printf("  %-34s engine %9.0f %s/s  naive %9.0f %s/s  ratio %7.1f", what, engine.rate, unit, naive.rate, unit,
              naive.rate > 0 ? engine.rate / naive.rate : 0.0);
  if (codeTree) {
    std::printf("  code tree %9.0f %s/s (%.1f x naive)", codeTree->rate, unit,
                naive.rate > 0 ? codeTree->rate / naive.rate : 0.0);
  }
  std::printf("  | simplified over the first %zu: engine %zu, naive %zu", both, hits(engine, both), hits(naive, both));
  if (codeTree) {
    std::printf(", code tree %zu", hits(*codeTree, both));
  }
  std::printf("\n");
}

bool isUnitEquality(Clause* c) { return c->length() == 1 && (*c)[0]->isEquality() && (*c)[0]->isPositive(); }

// The stream: kept clauses (library and random, interleaved, as many as
// asked for) and queries.
struct Stream {
  std::vector<Clause*> kept;
  std::vector<Clause*> queries;
  std::vector<Clause*> held; // the library clauses not kept
};

Stream makeStream(const std::vector<Clause*>& library, TestSupport::RandomTerms& rt, size_t keptCount)
{
  Stream s;
  // half the library is kept, the other half held back for queries
  std::vector<Clause*> libKept;
  std::vector<Clause*>& libHeld = s.held;
  for (size_t i = 0; i < library.size(); i++) {
    (i % 2 == 0 ? libKept : libHeld).push_back(library[i]);
  }
  std::vector<Clause*> randomKept;
  size_t li = 0;
  while (s.kept.size() < keptCount) {
    if (li < libKept.size() && s.kept.size() % 2 == 0) {
      s.kept.push_back(libKept[li++]);
    } else {
      Clause* c = rt.clause(1 + rt.pick(rt.chance(40) ? 2 : 4), 1 + rt.pick(2), rt.chance(15));
      s.kept.push_back(c);
      randomKept.push_back(c);
    }
  }
  size_t hi = 0;
  for (size_t i = 0; s.queries.size() < QUERIES; i++) {
    if (i % 4 == 0 && hi < libHeld.size()) {
      s.queries.push_back(libHeld[hi++]);
      continue;
    }
    Clause* q = SubsumptionOracle::randomQuery(rt, randomKept, static_cast<unsigned>(i % 3));
    if (q->length() > 0) {
      s.queries.push_back(q);
    }
  }
  return s;
}

void forwardSubsumption(const std::vector<Clause*>& library, TestSupport::RandomTerms& rt, size_t keptCount)
{
  Stream s = makeStream(library, rt, keptCount);
  TestSupport::TestSaturationAlgorithm alg;
  Inferences::ForwardSubsumptionAndResolution subsumption(false);
  Inferences::ForwardSubsumptionAndResolution withResolution(true);
  subsumption.attach(&alg);
  withResolution.attach(&alg);
  auto* codeTree = static_cast<Indexing::ClauseSubsumptionIndex*>(
      alg.getIndexManager()->request(Indexing::CODE_TREE_SUBSUMPTION_INDEX));
  for (Clause* c : s.kept) {
    alg.simplifying.add(c);
  }

  std::printf("forward subsumption, %zu kept clauses, %zu queries\n", s.kept.size(), s.queries.size());
  for (bool resolution : {false, true}) {
    Inferences::ForwardSubsumptionAndResolution& engine = resolution ? withResolution : subsumption;
    Run e = repeatedPasses<Clause*>(s.queries, [&](Clause* q) {
      Clause* replacement = nullptr;
      Inferences::ClauseIterator premises;
      bool done = engine.perform(q, replacement, premises);
      if (replacement) {
        replacement->destroy();
      }
      return done ? 1 : 0;
    });
    Run ct = repeatedPasses<Clause*>(s.queries, [&](Clause* q) {
      return codeTree->getSubsumingOrSResolvingClauses(q, resolution).hasNext() ? 1 : 0;
    });
    Run n = cappedPass<Clause*>(s.queries, [&](Clause* q) {
      for (Clause* c : s.kept) {
        if (SubsumptionOracle::subsumes(c, q)) {
          return 1;
        }
        for (unsigned pos = 0; resolution && pos < q->length(); pos++) {
          if (TestSupport::naiveResolves(c, q, pos)) {
            return 1;
          }
        }
      }
      return 0;
    });
    report(resolution ? "subsumption and resolution" : "subsumption", "calls", e, n, &ct);
    if (!resolution && keptCount >= 10000) {
      double ratio = n.rate > 0 ? e.rate / n.rate : 0;
      std::printf("  target: engine at least 10 x naive at 10,000 kept: %.1f x, %s\n", ratio,
                  ratio >= 10 ? "met" : "MISSED");
    }
  }

  for (Clause* c : s.kept) {
    alg.simplifying.remove(c);
  }
  alg.getIndexManager()->release(Indexing::CODE_TREE_SUBSUMPTION_INDEX);
  withResolution.detach();
  subsumption.detach();
}

// Up to half count positive unit equalities of the library, topped up
// with random ones (their left sides usually the heavier) of left sides
// at least minDepth deep.
std::vector<Clause*> unitEqualities(const std::vector<Clause*>& library, TestSupport::RandomTerms& rt, size_t count,
                                    unsigned minDepth)
{
  std::vector<Clause*> units;
  for (Clause* c : library) {
    if (units.size() < count / 2 && isUnitEquality(c)) {
      units.push_back(c);
    }
  }
  unsigned variables = rt.shape().variablePercent;
  rt.shape().variablePercent = minDepth > 1 ? 10 : variables;
  while (units.size() < count) {
    unsigned sort = rt.pick(2);
    TermList l(rt.compoundTerm(sort, minDepth + rt.pick(3)));
    TermList r = rt.term(sort, rt.pick(2));
    units.push_back(TestSupport::RandomTerms::clause({Literal::createEquality(true, l, r, rt.sort(sort))}));
  }
  rt.shape().variablePercent = variables;
  return units;
}

void demodulation(const std::vector<Clause*>& library, TestSupport::RandomTerms& rt, size_t keptCount)
{
  std::vector<Clause*> allUnits = unitEqualities(library, rt, 10000, 1);
  Stream s = makeStream(library, rt, keptCount);
  // the ordering is made once every symbol is there
  Problem prb(nullptr);
  Lib::SmartPtr<Ordering> ord(new KBO(prb, *Lib::env.options));
  TestSupport::NaiveDemodulation naive(*ord, Lib::env.options->demodulationRedundancyCheck());

  for (size_t unitCount : {1000, 10000}) {
    std::vector<Clause*> units(allUnits.begin(), allUnits.begin() + static_cast<long>(unitCount));
    TestSupport::TestSaturationAlgorithm alg(TestSupport::TestSaturationAlgorithm::Manager::OWN, nullptr, ord);
    Inferences::ForwardDemodulation engine;
    engine.attach(&alg);
    for (Clause* u : units) {
      alg.simplifying.add(u);
    }
    std::printf("forward demodulation, %zu kept unit equalities, %zu queries\n", units.size(), s.queries.size());
    Run e = repeatedPasses<Clause*>(s.queries, [&](Clause* q) {
      Clause* replacement = nullptr;
      Inferences::ClauseIterator premises;
      bool done = engine.perform(q, replacement, premises);
      if (replacement) {
        replacement->destroy();
      }
      return done ? 1 : 0;
    });
    Run n = cappedPass<Clause*>(s.queries, [&](Clause* q) { return naive.forward(q, units) ? 1 : 0; });
    report("demodulation", "calls", e, n);
    for (Clause* u : units) {
      alg.simplifying.remove(u);
    }
    engine.detach();
  }

  // premises: unit equalities not kept, each against every kept clause;
  // the random ones deeper, since a shallow left side with variables in
  // the small random signature rewrites a good part of the kept set
  std::vector<Clause*> premises = unitEqualities(s.held, rt, 500, 2);
  {
    TestSupport::TestSaturationAlgorithm alg(TestSupport::TestSaturationAlgorithm::Manager::OWN, nullptr, ord);
    Inferences::BackwardDemodulation engine;
    engine.attach(&alg);
    for (Clause* c : s.kept) {
      alg.simplifying.add(c);
    }
    std::printf("backward demodulation, %zu kept clauses, %zu premises\n", s.kept.size(), premises.size());
    Run e = repeatedPasses<Clause*>(premises, [&](Clause* p) {
      Inferences::BwSimplificationRecordIterator records;
      engine.perform(p, records);
      size_t count = 0;
      while (records.hasNext()) {
        Inferences::BwSimplificationRecord r = records.next();
        if (r.replacement) {
          r.replacement->destroy();
        }
        count++;
      }
      return count;
    });
    Run n = cappedPass<Clause*>(premises, [&](Clause* p) {
      size_t count = 0;
      for (Clause* c : s.kept) {
        count += naive.backward(p, c) ? 1 : 0;
      }
      return count;
    });
    report("demodulation", "premises", e, n);
    for (Clause* c : s.kept) {
      alg.simplifying.remove(c);
    }
    engine.detach();
  }
}

void backwardSubsumptionResolution(const std::vector<Clause*>& library, TestSupport::RandomTerms& rt,
                                   size_t keptCount)
{
  Stream s = makeStream(library, rt, keptCount);
  TestSupport::TestSaturationAlgorithm alg;
  Inferences::BackwardSubsumptionResolution engine(false);
  engine.attach(&alg);
  for (Clause* c : s.kept) {
    alg.simplifying.add(c);
  }
  // premises: unit and non-unit queries apart, since for a unit premise
  // the engine finds every resolvable clause and for a longer one its
  // filters may pass some over
  std::vector<Clause*> units;
  std::vector<Clause*> longer;
  for (Clause* q : s.queries) {
    std::vector<Clause*>& to = q->length() == 1 ? units : longer;
    if (to.size() < 250) {
      to.push_back(q);
    }
  }
  std::printf("backward subsumption resolution, %zu kept clauses, %zu unit and %zu longer premises\n",
              s.kept.size(), units.size(), longer.size());
  for (const std::vector<Clause*>* premises : {&units, &longer}) {
    Run e = repeatedPasses<Clause*>(*premises, [&](Clause* p) {
      Inferences::BwSimplificationRecordIterator records;
      engine.perform(p, records);
      size_t count = 0;
      while (records.hasNext()) {
        Inferences::BwSimplificationRecord r = records.next();
        if (r.replacement) {
          r.replacement->destroy();
        }
        count++;
      }
      return count;
    });
    Run n = cappedPass<Clause*>(*premises, [&](Clause* p) {
      size_t count = 0;
      for (Clause* c : s.kept) {
        bool resolved = false;
        for (unsigned pos = 0; pos < c->length() && c->length() >= p->length() && !resolved; pos++) {
          resolved = TestSupport::naiveResolves(p, c, pos);
        }
        count += resolved ? 1 : 0;
      }
      return count;
    });
    report(premises == &units ? "subsumption resolution, units" : "subsumption resolution, longer", "premises", e,
           n);
  }
  for (Clause* c : s.kept) {
    alg.simplifying.remove(c);
  }
  engine.detach();
}

} // namespace

int main()
{
  // the program's own time limit would end the run part-way
  Lib::env.options->set(vstring("time_limit"), vstring("0"));

  // the library first: its problems must meet the signature as they left it
  std::vector<Clause*> library = TestSupport::libraryClauses(20000);
  std::printf("%zu library clauses\n", library.size());

  TestSupport::RandomTerms rt(11, 6, 3);
  rt.shape().variablesPerSort = 3;
  rt.shape().equalityPercent = 30;

  forwardSubsumption(library, rt, 1000);
  forwardSubsumption(library, rt, 10000);
  demodulation(library, rt, 10000);
  backwardSubsumptionResolution(library, rt, 10000);
  return 0;
}
