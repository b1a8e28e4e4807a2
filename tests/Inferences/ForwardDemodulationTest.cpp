/*
 * Keeps unit equalities in an index, lets ForwardDemodulation simplify a clause with them, and
 * checks the replacement, the unit named as premise and the statistics. The expected outcome comes
 * from a hand-written table, from truth in random finite structures, or from a naive search over
 * the same units. Each round sets its options, calls start(), indexes the units and only then
 * calls perform(). The tests loop over many set-ups, so they call TearDown and SetUp themselves
 * between rounds.
 */
#include "Inferences/ForwardDemodulation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/TermIterators.hpp"
#include "Support/DemodulationFixture.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/NaiveDemodulation.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using Inferences::ForwardDemodulation;

namespace {

class ForwardDemodulationTest : public TestSupport::DemodulationFixture {
protected:
  // There are three outcomes: done is false and the clause stays; done with a replacement, the
  // clause was rewritten; done without one, the clause is deleted because the rewrite made it a
  // tautology.
  struct Outcome {
    bool done = false;
    Clause* replacement = nullptr;
    std::vector<Clause*> premises;
  };
  // The premise iterator is read only when the engine reports success, since otherwise it need not
  // have been set.
  Outcome perform(Clause* cl)
  {
    Outcome o;
    Inferences::ClauseIterator premises;
    o.done = engine().perform(cl, o.replacement, premises);
    if (o.replacement) {
      keep(o.replacement);
    }
    while (o.done && premises.hasNext()) {
      o.premises.push_back(premises.next());
    }
    return o;
  }
  // The cast relies on start() having been given a ForwardDemodulation, so call this only after
  // start().
  ForwardDemodulation& engine() { return static_cast<ForwardDemodulation&>(*_simplifier); }
};

// In the last table row, h(c, X) = X matches nothing in p(g(a)) while g(X) = X does, so premise is
// 1, the index of the second unit.
struct Row {
  const char* name;
  std::vector<const char*> units; // kept unit equalities
  const char* clause;
  bool redundancyCheck;
  const char* result;  // the replacement; "" for deleted, nullptr for unchanged
  int premise;         // the unit used, -1 when unchanged
};

TEST_F(ForwardDemodulationTest, Table)
{
  // With the redundancy check on, a whole side of an equation is rewritten only if the result is
  // smaller than the other side. From f(c) = g(g(c)) the new side c is smaller than g(g(c)), so it
  // goes through; f(g(c)) = d would give g(c), which is not smaller than d, so it stays. Subterms
  // strictly inside a side are not held back by this.
  const Row rows[] = {
      {"inner subterm after its failed parent", {"g(a) = b"}, "p(f(g(a)))", true, "p(f(b))", 0},
      {"eq. taut. with the check off", {"f(X) = X"}, "f(c) = c", false, "", 0},
      {"unit clause left alone with the check on", {"f(X) = X"}, "f(c) = c", true, nullptr, -1},
      {"top level, smaller than the other side", {"f(X) = X"}, "f(c) = g(g(c))", true, "c = g(g(c))", 0},
      {"top level, not smaller than the other side", {"f(X) = X"}, "f(g(c)) = d", true, nullptr, -1},
      {"top level with the check off", {"f(X) = X"}, "f(g(c)) = d", false, "g(c) = d", 0},
      {"strictly inside, check on", {"f(X) = X"}, "g(f(c)) = d", true, "g(c) = d", 0},
      {"every occurrence in the literal, others wait", {"g(a) = b"}, "p(g(a), f(g(a))) | q(g(a))", true,
       "p(b,f(b)) | q(g(a))", 0},
      {"a repeated literal keeps its second copy", {"g(a) = b"}, "p(g(a)) | p(g(a))", true, "p(b) | p(g(a))", 0},
      {"second literal rewritten comes first", {"g(a) = b"}, "q(c) | p(g(a))", true, "p(b) | q(c)", 0},
      {"no non-variable subterm", {"g(a) = b"}, "p(X) | q(Y)", true, nullptr, -1},
      {"no instance", {"g(a) = b"}, "p(g(c))", true, nullptr, -1},
      {"variables of the clause carried over", {"f(X) = X"}, "p(f(g(Y)), Y)", true, "p(g(X0),X0)", 0},
      {"the second unit applies", {"h(c, X) = X", "g(X) = X"}, "p(g(a))", true, "p(a)", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Clause*> units;
    for (const char* u : row.units) {
      units.push_back(clause(u));
    }
    Clause* cl = clause(row.clause);
    if (!row.redundancyCheck) {
      setOption("demodulation_redundancy_check", "off", "on");
    }
    start(new ForwardDemodulation());
    for (Clause* u : units) {
      keepInIndex(u);
    }
    // Only differences are checked, so the counters need not start at zero.
    unsigned before = stats().fwDemodulations;
    unsigned beforeTaut = stats().fwDemodulationsToEqTaut;
    Outcome o = perform(cl);
    ASSERT_EQ(o.done, row.result != nullptr);
    if (row.result) {
      ASSERT_EQ(o.premises, std::vector<Clause*>{units[row.premise]});
      if (*row.result) {
        ASSERT_NE(o.replacement, nullptr);
        // read back, so that an equation prints in the sharing's own orientation
        EXPECT_EQ(text(o.replacement), text(clause(row.result)));
        EXPECT_EQ(ruleName(o.replacement), "forward demodulation");
        EXPECT_EQ(premisesOf(o.replacement), (std::vector<Unit*>{cl, units[row.premise]}));
        // A simplified clause keeps the age of the clause it replaces; it does not count as a
        // newly generated one.
        EXPECT_EQ(o.replacement->age(), cl->age());
        EXPECT_EQ(stats().fwDemodulations, before + 1);
        EXPECT_EQ(stats().fwDemodulationsToEqTaut, beforeTaut);
      } else {
        // f(c) = c turns into c = c, so there is no clause to hand back, and the event is counted
        // under the tautology counter alone.
        EXPECT_EQ(o.replacement, nullptr);
        EXPECT_EQ(stats().fwDemodulations, before);
        EXPECT_EQ(stats().fwDemodulationsToEqTaut, beforeTaut + 1);
      }
    } else {
      EXPECT_EQ(stats().fwDemodulations, before);
      EXPECT_EQ(stats().fwDemodulationsToEqTaut, beforeTaut);
    }
    // the tried-subterm set starts empty: the same call gives the same answer
    Outcome again = perform(cl);
    EXPECT_EQ(again.done, o.done);
    if (o.replacement) {
      ASSERT_NE(again.replacement, nullptr);
      EXPECT_EQ(text(again.replacement), text(o.replacement));
    }
    // The next row must not see this row's units or options. SetUp follows at once, which also
    // leaves a live fixture for the TearDown that gtest runs at the end.
    TearDown();
    SetUp();
  }
}

// An unorientable unit rewrites only where its instance decreases, and not
// at all when only preordered units may serve.
TEST_F(ForwardDemodulationTest, UnorientableUnit)
{
  for (bool preordered : {false, true}) {
    SCOPED_TRACE(preordered);
    Clause* comm = clause("h(X, Y) = h(Y, X)");
    Clause* ab = clause("p(h(a, b))");
    Clause* ba = clause("p(h(b, a))");
    Clause* cc = clause("p(h(c, c))");
    if (preordered) {
      setOption("forward_demodulation", "preordered", "all");
    }
    start(new ForwardDemodulation());
    keepInIndex(comm);
    Term* hab = (*ab)[0]->nthArgument(0)->term();
    Term* hba = (*ba)[0]->nthArgument(0)->term();
    // Which of the two terms is greater depends on the ordering in use, so the test asks it and
    // derives its expectations from the answer.
    bool abGreater = _alg->getOrdering().compare(TermList(hab), TermList(hba)) == Ordering::GREATER;
    Outcome oab = perform(ab);
    Outcome oba = perform(ba);
    // Swapping the arguments of h(c, c) gives the same term, so nothing decreases and the clause
    // stays in both modes.
    EXPECT_FALSE(perform(cc).done);
    if (preordered) {
      EXPECT_FALSE(oab.done);
      EXPECT_FALSE(oba.done);
    } else {
      EXPECT_EQ(oab.done, abGreater);
      // Relies on the ordering deciding between the two ground terms: exactly one direction is a
      // decrease, and the smaller term must not be turned back.
      EXPECT_EQ(oba.done, !abGreater);
      Outcome& done = abGreater ? oab : oba;
      ASSERT_NE(done.replacement, nullptr);
      EXPECT_EQ(text(done.replacement), abGreater ? "p(h(b,a))" : "p(h(a,b))");
    }
    TearDown();
    SetUp();
  }
}

// Over random kept unit equalities and random clauses, checked in random
// finite structures: a replacement holds wherever the clause and the unit
// do, the clause wherever the replacement and the unit do, and a deleted
// clause wherever the unit does.
TEST_F(ForwardDemodulationTest, SoundInRandomStructures)
{
  unsigned rewrites = 0;
  for (uint32_t seed = 1; seed <= 25; seed++) {
    SCOPED_TRACE(seed);
    TestSupport::RandomTerms rt(seed);
    std::vector<Clause*> units;
    for (unsigned i = 0; i < 6; i++) {
      units.push_back(TestSupport::RandomTerms::clause({rt.equality(true, rt.pick(2), 2)}));
      _premises.push_back(units.back());
    }
    std::vector<Clause*> clauses;
    for (unsigned i = 0; i < 20; i++) {
      clauses.push_back(rt.clause(1 + rt.pick(3), 3));
      _premises.push_back(clauses.back());
    }
    if (seed % 2 == 0) {
      // Odd seeds run with the redundancy check on, even ones with it off.
      setOption("demodulation_redundancy_check", "off", "on");
    }
    start(new ForwardDemodulation());
    for (Clause* u : units) {
      keepInIndex(u);
    }
    for (Clause* cl : clauses) {
      Outcome o = perform(cl);
      if (!o.done) {
        continue;
      }
      rewrites++;
      ASSERT_EQ(o.premises.size(), 1u);
      for (uint32_t s = 0; s < 12; s++) {
        // The seeds do not overlap between rounds: seed 3 uses 300 to 311.
        TestSupport::FiniteStructure structure(seed * 100 + s);
        // A rewrite is justified only by its unit, so structures where the unit fails say nothing.
        if (!structure.holdsAll(o.premises)) {
          continue;
        }
        if (!o.replacement) {
          EXPECT_TRUE(structure.holds(cl)) << cl->literalsOnlyToString();
          continue;
        }
        // Equality of the two truth values covers both directions at once: replacing equals by
        // equals may neither lose nor gain truth.
        EXPECT_EQ(structure.holds(cl), structure.holds(o.replacement))
            << cl->literalsOnlyToString() << " -> " << o.replacement->literalsOnlyToString();
      }
    }
    TearDown();
    SetUp();
  }
  // Without this bound the test would pass even if no clause out of the 500 were ever simplified.
  EXPECT_GT(rewrites, 10u);
}

// Over random kept unit equalities and random clauses, with the redundancy
// check on and off: a clause is simplified exactly when a naive search
// over the units finds a rewrite, and the rewrite made is one the naive
// search allows at the first subterm where one applies (literals in
// clause order, subterms in iterator order), by the unit named.
TEST_F(ForwardDemodulationTest, AgreesWithTheNaiveSearch)
{
  unsigned rewrites = 0;
  for (uint32_t seed = 1; seed <= 25; seed++) {
    SCOPED_TRACE(seed);
    TestSupport::RandomTerms rt(seed);
    std::vector<Clause*> units;
    for (unsigned i = 0; i < 6; i++) {
      units.push_back(TestSupport::RandomTerms::clause({rt.equality(true, rt.pick(2), 2)}));
      _premises.push_back(units.back());
    }
    std::vector<Clause*> clauses;
    for (unsigned i = 0; i < 20; i++) {
      clauses.push_back(rt.clause(1 + rt.pick(3), 3));
      _premises.push_back(clauses.back());
    }
    bool check = seed % 2 == 1;
    if (!check) {
      setOption("demodulation_redundancy_check", "off", "on");
    }
    start(new ForwardDemodulation());
    for (Clause* u : units) {
      keepInIndex(u);
    }
    TestSupport::NaiveDemodulation naive(_alg->getOrdering(), check);
    for (Clause* cl : clauses) {
      Outcome o = perform(cl);
      std::string ctx = cl->literalsOnlyToString().c_str();
      ASSERT_EQ(naive.forward(cl, units), o.done) << ctx;
      if (!o.done) {
        continue;
      }
      rewrites++;
      ASSERT_EQ(o.premises.size(), 1u);
      Clause* unit = o.premises[0];
      // the first subterm, in the engine's order, where some unit applies
      bool first = true;
      bool allowed = false;
      // Mirrors the engine's set of tried subterms, which spans the whole clause. Terms are
      // shared, so content() identifies a term; one that failed before cannot succeed later for
      // being the same, except as far as its position matters, and the engine does not retry it.
      std::vector<uint64_t> seen;
      for (unsigned pos = 0; pos < cl->length() && first; pos++) {
        NonVariableIterator it((*cl)[pos]);
        while (it.hasNext() && first) {
          TermList t = it.next();
          if (std::find(seen.begin(), seen.end(), t.content()) != seen.end()) {
            // The subterms of a term already seen were visited with it, so the iterator skips them
            // too.
            it.right();
            continue;
          }
          seen.push_back(t.content());
          bool some = false;
          // Asks whether any unit rewrites t here, not just the one the engine named; otherwise an
          // earlier subterm that the engine passed over would go unnoticed.
          for (Clause* u : units) {
            some = some || naive.rewrite(u, cl, pos, t);
          }
          if (!some) {
            continue;
          }
          first = false;
          // The engine may pick any applicable unit, but the one it names must itself apply at
          // this subterm. If it does not, allowed stays false and the check below fails.
          Literal* lit = naive.rewrite(unit, cl, pos, t);
          if (!lit) {
            break;
          }
          if (!o.replacement) {
            // Deletion is right only if the rewritten literal is a positive equation with
            // identical sides.
            allowed = lit->isEquality() && lit->isPositive() && *lit->nthArgument(0) == *lit->nthArgument(1);
          } else {
            // The rewritten literal comes first in the replacement, and shared literals can be
            // compared by pointer.
            allowed = (*o.replacement)[0] == lit;
          }
        }
      }
      if (o.replacement) {
        ctx += std::string(" -> ") + o.replacement->literalsOnlyToString().c_str();
      }
      EXPECT_TRUE(allowed) << ctx << " by " << unit->literalsOnlyToString();
    }
    TearDown();
    SetUp();
  }
  EXPECT_GT(rewrites, 10u);
}

} // namespace
