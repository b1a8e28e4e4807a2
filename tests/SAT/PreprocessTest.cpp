/*
 * Tests the clause transformations of Preprocess: removal of repeated literals, pure-literal
 * elimination, unit propagation, renaming of variables and random generation. Clauses are written
 * as signed integers and converted by the TestSupport helpers in both directions. The table tests
 * pin exact results including the order of clauses and literals, which several of the calls change
 * by sorting or reversing. The fixture near the end compares random problems before and after a
 * call under all assignments of seven variables.
 */
#include "SAT/Preprocess.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/SATClauseText.hpp"

using namespace SAT;
using TestSupport::clausesOf;
using TestSupport::Lits;
using TestSupport::litsOf;
using TestSupport::satClause;
using TestSupport::satClauses;
using TestSupport::satList;

namespace {

TEST(PreprocessDuplicates, SingleClause)
{
  // SAME means that the very object passed in comes back, NEW that another clause replaces it, and
  // TAUTOLOGY that the result is null. SAME still allows sorting in place: {2, -4} comes back as
  // {-4, 2}, because literals are ordered by descending word, and -4 has the word 8 while 2 has 5.
  enum Outcome { SAME, NEW, TAUTOLOGY };
  struct Case {
    Lits in;
    Outcome outcome;
    Lits out;
  } cases[] = {
      {{3, 1, 3}, NEW, {3, 1}},
      {{1, 1, 1}, NEW, {1}},
      {{2, -2, 5}, TAUTOLOGY, {}},
      {{-4, 2}, SAME, {-4, 2}},
      {{2, -4}, SAME, {-4, 2}},
      {{7}, SAME, {7}},
      {{}, SAME, {}},
      // a repetition and then a complement further on
      {{3, 3, 1, -1}, TAUTOLOGY, {}},
      {{5, 2, 5, 2, 9}, NEW, {9, 5, 2}},
      {{-6, 4, -6, 4, -6}, NEW, {-6, 4}},
  };
  for (const Case& c : cases) {
    SATClause* in = satClause(c.in);
    // pinned, so that the argument can be looked at whatever becomes of it
    SATClause* holder = satClause({});
    // Being named as a premise in a PropInference makes a clause undeletable, so the call cannot
    // free it when it returns a replacement or null.
    holder->setInference(new PropInference(satList({in})));
    SATClause* out = Preprocess::removeDuplicateLiterals(in);
    switch (c.outcome) {
    case SAME:
      EXPECT_EQ(in, out);
      break;
    case NEW:
      EXPECT_NE(in, out);
      EXPECT_EQ(nullptr, out->inference()) << "no record: the argument had none";
      break;
    case TAUTOLOGY:
      EXPECT_EQ(nullptr, out);
      break;
    }
    if (out) {
      EXPECT_EQ(c.out, litsOf(out));
      EXPECT_TRUE(out->hasUniqueVariables());
    }
  }
}

TEST(PreprocessDuplicates, ReplacedClauseWithRecordBecomesThePinnedPremise)
{
  SATClause* in = satClause({3, 1, 3});
  // Unlike the clauses in the table above, this one has a record, so its replacement must say
  // where it came from.
  in->setInference(new AssumptionInference());
  SATClause* out = Preprocess::removeDuplicateLiterals(in);
  ASSERT_NE(in, out);
  EXPECT_EQ(Lits({3, 1}), litsOf(out));
  ASSERT_NE(nullptr, out->inference());
  // The static_cast on the next line is valid for this type alone, so a mismatch has to stop the
  // test here.
  ASSERT_EQ(SATInference::PROPOSITIONAL, out->inference()->getType());
  EXPECT_EQ((std::vector<SATClause*>{in}), clausesOf(static_cast<PropInference*>(out->inference())->premises()));
  EXPECT_TRUE(in->undeletable());
  // The replaced clause keeps all three literals, since the replacement's record still refers to
  // it.
  EXPECT_EQ(3u, in->length());
}

TEST(PreprocessDuplicates, SequenceDropsTautologiesAndReverses)
{
  std::vector<SATClause*> got =
      clausesOf(Preprocess::removeDuplicateLiterals(satClauses({{1, 2}, {2, -2}, {3, 3}})));
  // {1, 2} is sorted to {2, 1}, {2, -2} is dropped and {3, 3} shrinks to {3}. The last clause read
  // comes out first.
  EXPECT_EQ((std::vector<Lits>{{3}, {2, 1}}), litsOf(got));
  EXPECT_TRUE(clausesOf(Preprocess::removeDuplicateLiterals(satClauses({}))).empty());
}

// A running total over the whole program, so callers compare the values before and after a call.
unsigned pureCount() { return Lib::env.statistics->purePropositionalVariablesEliminatedBySatSolver; }

TEST(PreprocessPureLiterals, ListForm)
{
  // A variable is pure when it occurs in one polarity only. In the chain, 3 is pure and takes {-2,
  // 3} with it; that leaves 2 pure, which occurs in both other clauses. The count of 3 shows that
  // variable 1 is counted as well. A result of true means that something was removed.
  struct Case {
    const char* name;
    unsigned varCnt;
    std::vector<Lits> in;
    bool found;
    std::vector<Lits> left;
    unsigned pure;
  } cases[] = {
      {"no pure variable", 3, {{1, 2}, {-1, 3}, {-2, -3}}, false, {{1, 2}, {-1, 3}, {-2, -3}}, 0},
      {"a chain: 3, then 2, then 1", 3, {{1, 2}, {-1, 2}, {-2, 3}}, true, {}, 3},
      {"one clause goes", 3, {{1, 2}, {-1, -2}, {1, -2}, {-1, 2}, {-1, 3}}, true, {{1, 2}, {-1, -2}, {1, -2}, {-1, 2}},
       1},
      // variable 4 occurs nowhere and is not pure
      {"unused variables", 4, {{1, -2}, {-1, 2}}, false, {{1, -2}, {-1, 2}}, 0},
      {"both polarities in one clause", 2, {{1, -1}, {2}}, true, {{1, -1}}, 1},
      {"empty list", 3, {}, false, {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<SATClause*> made;
    for (const Lits& l : c.in) {
      made.push_back(satClause(l));
    }
    // The call changes the list through l, so made holds on to the clauses in order to check the
    // flags of the removed ones too.
    SATClauseList* l = satList(made);
    unsigned before = pureCount();
    EXPECT_EQ(c.found, Preprocess::filterPureLiterals(c.varCnt, l)) << c.name;
    EXPECT_EQ(c.left, litsOf(clausesOf(l))) << c.name;
    EXPECT_EQ(c.pure, pureCount() - before) << c.name;
    for (SATClause* m : made) {
      bool present = false;
      for (SATClause* k : clausesOf(l)) {
        present = present || k == m;
      }
      // the flag marks what is still present; the removed clauses live on
      EXPECT_EQ(present, m->kept()) << c.name;
    }
    SATClauseList::destroy(l);
  }
}

TEST(PreprocessPureLiterals, TablesGrowForMoreVariables)
{
  // more variables than the tables start with, then fewer again
  std::vector<Lits> in;
  // The clauses form a chain {1, -2}, {2, -3} up to {299, -300}. Variable 1 occurs only positively
  // and 300 only negatively; taking away an end clause makes the next variable pure, until nothing
  // is left.
  for (int v = 1; v < 300; v++) {
    in.push_back({v, -(v + 1)});
  }
  std::vector<SATClause*> got = clausesOf(Preprocess::filterPureLiterals(300, satClauses(in)));
  EXPECT_TRUE(got.empty());
  // All four sign combinations of 1 and 2 leave neither variable pure. Entries surviving from the
  // larger call could upset this.
  got = clausesOf(Preprocess::filterPureLiterals(2, satClauses({{1, 2}, {-1, -2}, {1, -2}, {-1, 2}})));
  EXPECT_EQ(4u, got.size());
}

TEST(PreprocessPureLiterals, VariableAboveTheCountIsRefused)
{
  SATClauseList* l = satList({satClause({1, 2}), satClause({-1, 9})});
  EXPECT_THROW(Preprocess::filterPureLiterals(2, l), Lib::InvalidOperationException);
  // The refused call must leave the list whole and in order, including the clause that came before
  // the offending one.
  EXPECT_EQ((std::vector<Lits>{{1, 2}, {-1, 9}}), litsOf(clausesOf(l)));
  // the tables are clean for the next call
  SATClauseList* m = satList({satClause({1}), satClause({-1})});
  // Variable 2 occurs in the refused list but not in this one; an entry left behind could make it
  // look pure.
  EXPECT_FALSE(Preprocess::filterPureLiterals(2, m));
  SATClauseList::destroy(l);
  SATClauseList::destroy(m);
}

TEST(PreprocessPureLiterals, IteratorFormReversesTheInput)
{
  std::vector<SATClause*> got = clausesOf(Preprocess::filterPureLiterals(3, satClauses({{1, 2}, {-1, -2}, {3, 1}})));
  // Variable 3 is pure and takes {3, 1} with it. The other clauses come out last first, with their
  // literals in the order given.
  EXPECT_EQ((std::vector<Lits>{{-1, -2}, {1, 2}}), litsOf(got));
  got = clausesOf(Preprocess::filterPureLiterals(2, satClauses({{1, 2}, {-1, -2}, {-1, 2}, {1, -2}})));
  EXPECT_EQ((std::vector<Lits>{{1, -2}, {-1, 2}, {-1, -2}, {1, 2}}), litsOf(got));
}

TEST(PreprocessUnits, Propagation)
{
  // Units come out latest first. In the second-pass case, 1 shortens {-1, 2} to the unit 2, which
  // then shortens {-2, 3, 4} to {3, 4}. A contradiction shows up as an empty clause in rest:
  // complementary input units leave no units at all, whereas in "conflict in a pass" the units -2
  // and 1 remain beside it.
  struct Case {
    const char* name;
    std::vector<Lits> in;
    std::vector<Lits> units, rest;
  } cases[] = {
      {"complementary units", {{1}, {-1}}, {}, {{}}},
      {"a unit twice", {{1}, {1}}, {{1}}, {}},
      {"the last clause shortened in the second pass", {{1}, {-1, 2}, {-2, 3, 4}}, {{2}, {1}}, {{3, 4}}},
      {"conflict in a pass", {{1}, {-1, 2}, {-1, -2}}, {{-2}, {1}}, {{}}},
      {"true clauses go", {{1}, {1, 2}, {3, 1, -4}, {3, 4}}, {{1}}, {{3, 4}}},
      {"nothing bound", {{1, 2}, {-1, -2}}, {}, {{-1, -2}, {1, 2}}},
      {"an empty input clause stays", {{}, {1}, {-1, 2, 3}}, {{1}}, {{2, 3}, {}}},
      {"no input", {}, {}, {}},
  };
  for (const Case& c : cases) {
    // Both iterators are outputs that propagateUnits fills in; they start out unset.
    SATClauseIterator units, rest;
    Preprocess::propagateUnits(satClauses(c.in), units, rest);
    EXPECT_EQ(c.units, litsOf(clausesOf(units))) << c.name;
    EXPECT_EQ(c.rest, litsOf(clausesOf(rest))) << c.name;
  }
}

TEST(PreprocessUnits, ConflictStopsReading)
{
  // the clause after the conflicting units is never read, so not destroyed
  SATClause* late = satClause({5, 6});
  std::vector<SATClause*> in = {satClause({2}), satClause({-2}), late};
  SATClauseList* l = satList(in);
  SATClauseIterator units, rest;
  Preprocess::propagateUnits(Lib::pvi(SATClauseList::DestructiveIterator(l)), units, rest);
  EXPECT_FALSE(units.hasNext());
  EXPECT_EQ(Lits({5, 6}), litsOf(late));
}

TEST(PreprocessRenaming, SwapsVariablesAndSorts)
{
  // Indexed by the old variable: 1 becomes 2, 2 becomes 1 and 3 stays. Variables start at 1, so
  // entry 0 is a filler. {1, -2} turns into {2, -1}, and {3, 2, 1} into {3, 1, 2}, which is sorted
  // back to {3, 2, 1}.
  unsigned permutation[] = {0, 2, 1, 3};
  std::vector<SATClause*> got =
      clausesOf(Preprocess::permutateVariables(3, satClauses({{1, -2}, {3, 2, 1}}), permutation));
  EXPECT_EQ((std::vector<Lits>{{3, 2, 1}, {2, -1}}), litsOf(got));
}

TEST(PreprocessGenerate, SortedRandomClauses)
{
  Lib::Random::setSeed(7);
  std::vector<SATClause*> got = clausesOf(Preprocess::generate(3, 10, 4.5f));
  // Ten variables at 4.5 clauses each.
  ASSERT_EQ(45u, got.size());
  for (SATClause* c : got) {
    ASSERT_EQ(3u, c->length());
    for (unsigned i = 0; i < 3; i++) {
      EXPECT_GE((*c)[i].var(), 1u);
      EXPECT_LE((*c)[i].var(), 10u);
      if (i) {
        // Neighbours may be equal, so the check does not rule out a literal repeated within a
        // clause.
        EXPECT_GE((*c)[i - 1].content(), (*c)[i].content());
      }
    }
  }
  // the same seed gives the same problem
  Lib::Random::setSeed(7);
  EXPECT_EQ(litsOf(got), litsOf(clausesOf(Preprocess::generate(3, 10, 4.5f))));

  struct Case {
    unsigned k, n;
    float ratio;
    // The number of clauses is n times ratio with the fraction dropped: 7 * 0.5 = 3.5 gives 3. No
    // variables or a negative ratio give no clauses.
    size_t clauses;
  } cases[] = {{3, 0, 4.5f, 0}, {2, 7, 0.5f, 3}, {3, 10, -1.0f, 0}, {1, 3, 1.0f, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.clauses, clausesOf(Preprocess::generate(c.k, c.n, c.ratio)).size());
  }
}

// Random small problems checked against every assignment: propagation keeps
// the models, pure-literal elimination keeps satisfiability, and duplicate
// removal keeps each clause's meaning.
class PreprocessAgainstTruthTables : public ::testing::Test {
protected:
  static constexpr int VARS = 7;

  // True when some literal agrees with its bit. Assignment 6 has bits 1 and 2 set, so {-1, 3}
  // fails under it: x1 is true and x3 false. An empty clause has no literal to agree and is false.
  static bool holds(const Lits& c, unsigned assignment)
  {
    for (int l : c) {
      bool value = assignment >> (l < 0 ? -l : l) & 1;
      if (value == (l > 0)) {
        return true;
      }
    }
    return false;
  }
  // A set without clauses holds under each assignment, which is what an emptied problem has to
  // mean.
  static bool holds(const std::vector<Lits>& cs, unsigned assignment)
  {
    for (const Lits& c : cs) {
      if (!holds(c, assignment)) {
        return false;
      }
    }
    return true;
  }
  // bit v of an assignment is variable v; bit 0 is unused
  static unsigned models(const std::vector<Lits>& cs, std::vector<unsigned>* all = nullptr)
  {
    unsigned n = 0;
    // Steps of two keep the unused bit 0 at zero, so each of the 128 assignments of seven
    // variables is visited once. They are collected in ascending order, so two lists can be
    // compared directly.
    for (unsigned a = 0; a < (1u << (VARS + 1)); a += 2) {
      if (holds(cs, a)) {
        n++;
        if (all) {
          all->push_back(a);
        }
      }
    }
    return n;
  }
  std::vector<Lits> randomProblem()
  {
    std::vector<Lits> cs;
    // Up to 13 clauses of up to three literals, drawn without any filtering, so empty clauses,
    // repetitions and tautologies turn up as well.
    unsigned n = _gen() % 14;
    for (unsigned i = 0; i < n; i++) {
      Lits c;
      unsigned len = _gen() % 4;
      for (unsigned j = 0; j < len; j++) {
        int v = static_cast<int>(_gen() % VARS) + 1;
        c.push_back(_gen() & 1 ? v : -v);
      }
      cs.push_back(c);
    }
    return cs;
  }

  // GoogleTest builds a new fixture for each test, so each of them starts from this seed and draws
  // the same sequence of problems.
  std::mt19937 _gen{2024};
};

TEST_F(PreprocessAgainstTruthTables, PropagationKeepsTheModels)
{
  for (int round = 0; round < 400; round++) {
    std::vector<Lits> in = randomProblem();
    SATClauseIterator units, rest;
    Preprocess::propagateUnits(satClauses(in), units, rest);
    std::vector<Lits> out = litsOf(clausesOf(units));
    for (const Lits& c : litsOf(clausesOf(rest))) {
      // Units belong in the other output; one left in rest would mean that propagation stopped
      // early.
      EXPECT_NE(1u, c.size()) << "a unit left among the other clauses";
      out.push_back(c);
    }
    std::vector<unsigned> before, after;
    models(in, &before);
    models(out, &after);
    // Equality of the full lists is stricter than equal counts: the units and the rest together
    // must have exactly the models of the input.
    EXPECT_EQ(before, after) << "round " << round;
  }
}

TEST_F(PreprocessAgainstTruthTables, PureLiteralsKeepSatisfiability)
{
  for (int round = 0; round < 400; round++) {
    std::vector<Lits> in = randomProblem();
    std::vector<Lits> out = litsOf(clausesOf(Preprocess::filterPureLiterals(VARS, satClauses(in))));
    // Just the existence of a model is compared, because dropping clauses can add models: {1}
    // alone has 64 of the 128, and the empty set left after its removal has all of them.
    EXPECT_EQ(models(in) != 0, models(out) != 0) << "round " << round;
    EXPECT_LE(out.size(), in.size());
  }
}

TEST_F(PreprocessAgainstTruthTables, DuplicateRemovalKeepsEachClause)
{
  for (int round = 0; round < 400; round++) {
    std::vector<Lits> in = randomProblem();
    for (const Lits& c : in) {
      SATClause* out = Preprocess::removeDuplicateLiterals(satClause(c));
      std::vector<unsigned> before, after;
      models({c}, &before);
      if (!out) {
        // 1 << 7 is the number of assignments tried, so the dropped clause was true under each of
        // them.
        EXPECT_EQ(1u << VARS, before.size()) << "only a tautology is dropped";
        continue;
      }
      EXPECT_TRUE(out->hasUniqueVariables());
      models({litsOf(out)}, &after);
      EXPECT_EQ(before, after);
      out->destroy();
    }
  }
}

} // namespace
