/*
 * Runs BackwardDemodulation against small sets of kept clauses and checks which clauses it
 * removes, what replaces them and what it counts. A test builds its premises and kept clauses,
 * calls start(), puts the kept clauses in the index and then collects the records through
 * perform(). The expected results come from a table of worked rows, from truth in random finite
 * structures, and from a naive search over the same clauses. Tests that loop rebuild the fixture
 * with TearDown() and SetUp() after each round, so that clauses, options and counters do not carry
 * over.
 */
#include "Inferences/BackwardDemodulation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Support/DemodulationFixture.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/NaiveDemodulation.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using Inferences::BackwardDemodulation;
using Inferences::BwSimplificationRecord;

namespace {

// perform() relies on start() having been given a BackwardDemodulation, because the static_cast to
// that type is unchecked. It pulls the iterator to its end, so tests see the whole list of records
// at once.
class BackwardDemodulationTest : public TestSupport::DemodulationFixture {
protected:
  // The records of one perform, each replacement kept to be destroyed.
  std::vector<BwSimplificationRecord> perform(Clause* premise)
  {
    Inferences::BwSimplificationRecordIterator it;
    static_cast<BackwardDemodulation&>(*_simplifier).perform(premise, it);
    // everything is computed, and counted, before the first record is pulled
    _countedBeforePull = stats().bwDemodulations + stats().bwDemodulationsToEqTaut;
    std::vector<BwSimplificationRecord> res;
    while (it.hasNext()) {
      res.push_back(it.next());
      // A null replacement marks a clause that is deleted outright, which leaves nothing to
      // destroy later.
      if (res.back().replacement) {
        keep(res.back().replacement);
      }
    }
    return res;
  }
  // Sum of both demodulation counters, read after perform() on the rule returns and before
  // hasNext() is first called. If the rule did its work lazily, this would fall short of the
  // totals the table expects.
  unsigned _countedBeforePull = 0;
};

// One table case. The int in a record is a position in kept, so {2, {"q(c)"}} says that the third
// kept clause was rewritten to q(c).
struct Row {
  const char* name;
  const char* premise;
  std::vector<const char*> kept;
  const char* option; // "name=value" set for the row, or nullptr
  // per record, in order: the kept clause removed and its replacement's
  // alternatives ("" for none)
  std::vector<std::pair<int, std::vector<const char*>>> records;
  // In these rows a record raises just one of the two totals. Rewriting f(c) = c with f(X) = X
  // gives c = c, which counts under toEqTaut and leaves demodulations at 0.
  unsigned demodulations;
  unsigned toEqTaut;
};

TEST_F(BackwardDemodulationTest, Table)
{
  // Some rows traced: p(f(f(a))) matches f(X) with X as f(a) and with X as a, both give p(f(a)),
  // and one record is expected. With the check on, f(c) = c stays because the premise instance
  // that would rewrite it is that very equation. In g(f(c)) = d the rewritten term lies below the
  // top of a side, so the check lets it through. The premise f(a) = a has no variable to match
  // f(b), so p(f(b)) stays.
  const Row rows[] = {
      {"negative equality premise", "~ (f(X) = X)", {"p(f(a))"}, nullptr, {}, 0, 0},
      {"non-equality premise", "p(X)", {"p(f(a))"}, nullptr, {}, 0, 0},
      {"premise of two literals", "f(X) = X | q(c)", {"p(f(a))"}, nullptr, {}, 0, 0},
      {"one record, first instance rewritten, its literal first", "f(X) = X", {"p(f(a)) | q(f(b))"}, nullptr,
       {{0, {"p(a) | q(f(b))", "q(b) | p(f(a))"}}}, 1, 0},
      {"reached through two subterms", "f(X) = X", {"p(f(f(a)))"}, nullptr, {{0, {"p(f(a))"}}}, 1, 0},
      {"two kept clauses", "f(X) = X", {"p(f(a))", "q(c)", "q(f(c))"}, nullptr,
       {{0, {"p(a)"}}, {2, {"q(c)"}}}, 2, 0},
      {"premise among the kept clauses", "g(X) = X", {"g(X) = X"}, nullptr, {}, 0, 0},
      {"unit kept clause, check on", "f(X) = X", {"f(c) = c"}, nullptr, {}, 0, 0},
      {"unit kept clause, check off", "f(X) = X", {"f(c) = c"}, "demodulation_redundancy_check=off", {{0, {""}}}, 0, 1},
      {"repeated literal keeps its second copy", "f(X) = X", {"p(f(a)) | p(f(a))"}, nullptr,
       {{0, {"p(a) | p(f(a))"}}}, 1, 0},
      {"variables of the kept clause", "f(X) = X", {"p(f(g(Y)), Y)"}, nullptr, {{0, {"p(g(X0),X0)"}}}, 1, 0},
      {"strictly inside an equation, check on", "f(X) = X", {"g(f(c)) = d"}, nullptr, {{0, {"g(c) = d"}}}, 1, 0},
      {"top level not smaller than the other side", "f(X) = X", {"f(g(c)) = d"}, nullptr, {}, 0, 0},
      {"unorientable premise under preordered", "h(X, Y) = h(Y, X)", {"p(h(a, b))", "p(h(b, a))"},
       "backward_demodulation=preordered", {}, 0, 0},
      {"no instance", "f(a) = a", {"p(f(b))"}, nullptr, {}, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Clause* premise = clause(row.premise);
    std::vector<Clause*> kept;
    for (const char* k : row.kept) {
      kept.push_back(clause(k));
    }
    // every symbol is read before the ordering is made
    clause("p(h(a, b)) | p(h(b, a))");
    // Options have to be in place before start(). The text is split at its first '=', and the
    // third argument is "all" for backward_demodulation and "on" for any other name, which a row
    // with a new option has to suit.
    if (row.option) {
      std::string o = row.option;
      std::string name = o.substr(0, o.find('='));
      setOption(name, o.substr(o.find('=') + 1), name == "backward_demodulation" ? "all" : "on");
    }
    start(new BackwardDemodulation());
    for (Clause* k : kept) {
      keepInIndex(k);
    }
    std::vector<BwSimplificationRecord> recs = perform(premise);
    // Fatal on purpose: the loop below indexes row.records with positions from recs, so the sizes
    // must agree first.
    ASSERT_EQ(recs.size(), row.records.size());
    for (unsigned i = 0; i < recs.size(); i++) {
      const auto& [which, alternatives] = row.records[i];
      // Records are compared by position, so the table also fixes the order in which kept clauses
      // are reported.
      EXPECT_EQ(recs[i].toRemove, kept[which]) << i;
      if (!*alternatives[0]) {
        EXPECT_EQ(recs[i].replacement, nullptr);
        continue;
      }
      ASSERT_NE(recs[i].replacement, nullptr);
      std::string got = text(recs[i].replacement);
      // A clause with several rewritable literals has one acceptable text for each choice: p(f(a))
      // | q(f(b)) may become p(a) | q(f(b)) or q(b) | p(f(a)), with the rewritten literal in
      // front.
      bool found = false;
      for (const char* a : alternatives) {
        // read back, so that an equation prints in the sharing's own orientation
        found = found || got == text(clause(a));
      }
      EXPECT_TRUE(found) << got;
      EXPECT_EQ(ruleName(recs[i].replacement), "backward demodulation");
      // The order of the premises matters here: the rewritten clause comes first, the equation
      // second.
      EXPECT_EQ(premisesOf(recs[i].replacement), (std::vector<Unit*>{kept[which], premise}));
      // The replacement takes over the age of the clause it replaces instead of counting as a
      // newer one.
      EXPECT_EQ(recs[i].replacement->age(), kept[which]->age());
    }
    EXPECT_EQ(stats().bwDemodulations, row.demodulations);
    EXPECT_EQ(stats().bwDemodulationsToEqTaut, row.toEqTaut);
    EXPECT_EQ(_countedBeforePull, row.demodulations + row.toEqTaut);
    // The row ends with a fresh SetUp() so that the TearDown() gtest runs after the body, or after
    // a failed ASSERT, has a fixture to take down.
    TearDown();
    SetUp();
  }
}

// Both sides of an unorientable premise qualify; each kept clause is
// rewritten where the instance decreases, once.
TEST_F(BackwardDemodulationTest, UnorientablePremise)
{
  Clause* premise = clause("h(X, Y) = h(Y, X)");
  Clause* ab = clause("p(h(a, b)) | q(h(a, b))");
  Clause* ba = clause("p(h(b, a)) | q(h(b, a))");
  start(new BackwardDemodulation());
  keepInIndex(ab);
  keepInIndex(ba);
  // Both terms are the argument of p in the first literal, h(a,b) and h(b,a). They are compared
  // only after start(), as the ordering is taken from the algorithm.
  TermList hab = *(*ab)[0]->nthArgument(0);
  TermList hba = *(*ba)[0]->nthArgument(0);
  // Which term is greater depends on the ordering, so it is asked instead of assumed. If h(a,b) is
  // greater, only ab can shrink, since rewriting h(b,a) to h(a,b) would go upwards.
  bool abGreater = _alg->getOrdering().compare(hab, hba) == Ordering::GREATER;
  std::vector<BwSimplificationRecord> recs = perform(premise);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].toRemove, abGreater ? ab : ba);
  ASSERT_NE(recs[0].replacement, nullptr);
  // one literal rewritten, whichever the index gives first
  std::string got = text(recs[0].replacement);
  if (abGreater) {
    EXPECT_TRUE(got == "p(h(b,a)) | q(h(a,b))" || got == "q(h(b,a)) | p(h(a,b))") << got;
  } else {
    EXPECT_TRUE(got == "p(h(a,b)) | q(h(b,a))" || got == "q(h(a,b)) | p(h(b,a))") << got;
  }
  EXPECT_EQ(stats().bwDemodulations, 1u);
}

// Over random kept clauses and random unit equality premises, checked in
// random finite structures: where the premise holds, a replacement holds
// exactly where the clause it replaces does, and a clause removed without
// replacement holds. No kept clause is named twice.
TEST_F(BackwardDemodulationTest, SoundInRandomStructures)
{
  unsigned rewrites = 0;
  for (uint32_t seed = 1; seed <= 25; seed++) {
    SCOPED_TRACE(seed);
    TestSupport::RandomTerms rt(seed);
    std::vector<Clause*> kept;
    for (unsigned i = 0; i < 20; i++) {
      kept.push_back(rt.clause(1 + rt.pick(3), 3));
      _premises.push_back(kept.back());
    }
    std::vector<Clause*> units;
    for (unsigned i = 0; i < 6; i++) {
      units.push_back(TestSupport::RandomTerms::clause({rt.equality(true, rt.pick(2), 2)}));
      _premises.push_back(units.back());
    }
    // Even seeds run with the redundancy check off and odd seeds with it on, so both settings face
    // the same soundness test.
    if (seed % 2 == 0) {
      setOption("demodulation_redundancy_check", "off", "on");
    }
    start(new BackwardDemodulation());
    for (Clause* k : kept) {
      keepInIndex(k);
    }
    for (Clause* premise : units) {
      std::vector<BwSimplificationRecord> recs = perform(premise);
      // Starts empty for every premise. The loop never takes a reported clause out of the index,
      // so a later premise may report it again, but one premise may not do so twice.
      std::vector<Clause*> removed;
      for (const BwSimplificationRecord& r : recs) {
        EXPECT_EQ(std::count(removed.begin(), removed.end(), r.toRemove), 0);
        removed.push_back(r.toRemove);
        rewrites++;
        for (uint32_t s = 0; s < 12; s++) {
          // Seed 1 uses structures 100 to 111 and seed 2 uses 200 to 211; with s below 100, no two
          // rounds share a structure.
          TestSupport::FiniteStructure structure(seed * 100 + s);
          // A rewrite preserves truth only where the equation holds. Where f(X) = X fails, p(f(a))
          // and p(a) may well differ.
          if (!structure.holds(premise)) {
            continue;
          }
          if (!r.replacement) {
            EXPECT_TRUE(structure.holds(r.toRemove)) << r.toRemove->literalsOnlyToString();
            continue;
          }
          // Equality checks both directions: the replacement must follow from the old clause and
          // must not be weaker than it.
          EXPECT_EQ(structure.holds(r.toRemove), structure.holds(r.replacement))
              << r.toRemove->literalsOnlyToString() << " -> " << r.replacement->literalsOnlyToString();
        }
      }
    }
    TearDown();
    SetUp();
  }
  // Guards against a generator that yields hardly any rewrites, which would let the checks above
  // pass without testing much.
  EXPECT_GT(rewrites, 10u);
}

// Over random kept clauses and random unit equality premises, with the
// redundancy check on and off: the kept clauses rewritten are exactly
// those a naive search over every literal and subterm finds.
TEST_F(BackwardDemodulationTest, RewritesExactlyWhatTheNaiveSearchFinds)
{
  unsigned rewritten = 0;
  for (uint32_t seed = 1; seed <= 25; seed++) {
    SCOPED_TRACE(seed);
    TestSupport::RandomTerms rt(seed);
    std::vector<Clause*> kept;
    for (unsigned i = 0; i < 20; i++) {
      kept.push_back(rt.clause(1 + rt.pick(3), 3));
      _premises.push_back(kept.back());
    }
    std::vector<Clause*> units;
    for (unsigned i = 0; i < 6; i++) {
      units.push_back(TestSupport::RandomTerms::clause({rt.equality(true, rt.pick(2), 2)}));
      _premises.push_back(units.back());
    }
    // The same flag sets the option and configures the naive search; if the two disagreed, the
    // comparison would fail for reasons unrelated to the rule.
    bool check = seed % 2 == 1;
    if (!check) {
      setOption("demodulation_redundancy_check", "off", "on");
    }
    start(new BackwardDemodulation());
    for (Clause* k : kept) {
      keepInIndex(k);
    }
    // Built after start(), because it has to judge terms by the very ordering the rule uses.
    TestSupport::NaiveDemodulation naive(_alg->getOrdering(), check);
    for (Clause* premise : units) {
      std::vector<Clause*> removed;
      for (const BwSimplificationRecord& r : perform(premise)) {
        removed.push_back(r.toRemove);
      }
      for (Clause* k : kept) {
        // Comparing over all kept clauses catches a missed rewrite as well as a spurious one. Only
        // the choice of clauses is compared here, not the text of the replacements.
        bool got = std::count(removed.begin(), removed.end(), k) > 0;
        EXPECT_EQ(naive.backward(premise, k), got)
            << premise->literalsOnlyToString() << " on " << k->literalsOnlyToString();
        rewritten += got ? 1 : 0;
      }
    }
    TearDown();
    SetUp();
  }
  EXPECT_GT(rewritten, 10u);
}

} // namespace
