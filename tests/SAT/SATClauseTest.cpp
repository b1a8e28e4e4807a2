/*
 * Tests SATClause by itself: printed and DIMACS forms, sorting, the check for repeated variables,
 * creation counters, copying and the lifetime of premises. Clauses are made from signed integers
 * by the TestSupport helpers and given back with destroy. The exception is a clause named as a
 * premise in a PropInference: it becomes undeletable and stays readable after destroy, which the
 * last tests rely on.
 */
#include "SAT/SATClause.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Runtime/Environment.hpp"
#include "SAT/SATInference.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/SATClauseText.hpp"

using namespace SAT;
using TestSupport::Lits;
using TestSupport::litsOf;
using TestSupport::satClause;

namespace {

TEST(SATClauseForms, PrintAndDIMACS)
{
  // Both forms keep the order and the repetitions of the literals. In DIMACS a 0 ends the clause,
  // so the empty clause is a lone "0".
  struct Case {
    Lits lits;
    const char* text;
    const char* dimacs;
  } cases[] = {
      {{}, "#", "0"},
      {{3, -5}, "3 | ~5", "3 -5 0"},
      {{-12}, "~12", "-12 0"},
      {{7, 2, 7}, "7 | 2 | 7", "7 2 7 0"},
      {{1073741823, -1}, "1073741823 | ~1", "1073741823 -1 0"},
  };
  for (const Case& c : cases) {
    SATClause* cl = satClause(c.lits);
    EXPECT_EQ(c.text, std::string(cl->toString().c_str()));
    EXPECT_EQ(c.dimacs, std::string(cl->toDIMACSString().c_str()));
    cl->destroy();
  }
}

TEST(SATClauseForms, SortIsDescendingByWord)
{
  // The word is twice the variable plus one when positive, so 5, 3 and -3 have the words 11, 7 and
  // 6. The positive literal of a variable therefore comes right before the negative one, and
  // repetitions end up side by side.
  struct Case {
    Lits in, sorted;
  } cases[] = {
      {{}, {}},
      {{-3, 5, 3}, {5, 3, -3}},
      {{-4, 2}, {-4, 2}},
      {{1, 2, -2, 10, 1}, {10, 2, -2, 1, 1}},
  };
  for (const Case& c : cases) {
    SATClause* cl = satClause(c.in);
    cl->sort();
    EXPECT_EQ(c.sorted, litsOf(cl));
    cl->destroy();
  }
}

TEST(SATClauseForms, UniqueVariablesWhateverThePolarity)
{
  struct Case {
    // Polarity plays no part: {4, -4} repeats a variable just as {4, 5, 4} does.
    Lits lits;
    bool unique;
  } cases[] = {
      {{}, true}, {{4}, true}, {{4, -4}, false}, {{4, 5, -6}, true}, {{4, 5, 4}, false}, {{1, 2, 3, -1}, false},
  };
  for (const Case& c : cases) {
    SATClause* cl = satClause(c.lits);
    EXPECT_EQ(c.unique, cl->hasUniqueVariables()) << cl->toString();
    // the set of the last call must not leak into the next
    EXPECT_EQ(c.unique, cl->hasUniqueVariables());
    cl->destroy();
  }
}

TEST(SATClauseForms, FromStackKeepsRepetitionsAndOrder)
{
  SATClause* cl = satClause({7, 2, 7});
  EXPECT_EQ(3u, cl->length());
  EXPECT_EQ(Lits({7, 2, 7}), litsOf(cl));
  // A new clause starts out kept and without a record.
  EXPECT_TRUE(cl->kept());
  EXPECT_EQ(nullptr, cl->inference());
  cl->destroy();
}

// A snapshot of the three clause counters. They belong to the whole program, so a test takes one
// snapshot before its work and looks at the difference.
struct Counts {
  unsigned all, unit, binary;
  static Counts now()
  {
    Shell::Statistics& st = *Lib::env.statistics;
    return {st.satSolverClauses, st.satSolverUnitClauses, st.satSolverBinaryClauses};
  }
  Counts since(const Counts& before) const { return {all - before.all, unit - before.unit, binary - before.binary}; }
};

TEST(SATClauseCounters, CreationAndCopyCountByLength)
{
  struct Case {
    Lits lits;
    unsigned unit, binary;
  } cases[] = {{{}, 0, 0}, {{4}, 1, 0}, {{4, -5}, 0, 1}, {{1, 2, 3}, 0, 0}};
  for (const Case& c : cases) {
    Counts before = Counts::now();
    SATClause* cl = satClause(c.lits);
    Counts made = Counts::now().since(before);
    EXPECT_EQ(1u, made.all);
    EXPECT_EQ(c.unit, made.unit);
    EXPECT_EQ(c.binary, made.binary);
    SATClause* cp = SATClause::copy(cl);
    Counts both = Counts::now().since(before);
    EXPECT_EQ(2u, both.all);
    // A copy counts as a creation of its own, so the numbers double. A clause of length 0 or 3
    // adds to the total alone.
    EXPECT_EQ(2 * c.unit, both.unit);
    EXPECT_EQ(2 * c.binary, both.binary);
    cp->destroy();
    cl->destroy();
  }
}

TEST(SATClauseCopy, FreshFlagsSameLiterals)
{
  SATClause* cl = satClause({3, -1, 3});
  // Activity and the kept flag are moved off their starting values, so that a copy which took them
  // over would be noticed.
  cl->setActivity(2.5);
  cl->setKept(false);
  SATClause* cp = SATClause::copy(cl);
  EXPECT_NE(cl, cp);
  EXPECT_EQ(Lits({3, -1, 3}), litsOf(cp));
  EXPECT_EQ(0.0, cp->activity());
  EXPECT_TRUE(cp->kept());
  EXPECT_FALSE(cp->undeletable());
  EXPECT_EQ(nullptr, cp->inference());
  cp->destroy();
  cl->destroy();
}

TEST(SATClauseCopy, CopiedPropositionalRecordPinsThePremises)
{
  SATClause* p1 = satClause({1});
  SATClause* p2 = satClause({-1});
  SATClause* derived = satClause({});
  derived->setInference(new PropInference(TestSupport::satList({p1, p2})));
  // the copy's record is new but names the same premises
  SATClause* cp = SATClause::copy(derived);
  ASSERT_NE(nullptr, cp->inference());
  EXPECT_NE(derived->inference(), cp->inference());
  ASSERT_EQ(SATInference::PROPOSITIONAL, cp->inference()->getType());
  auto* copied = static_cast<PropInference*>(cp->inference());
  EXPECT_EQ((std::vector<SATClause*>{p1, p2}), TestSupport::clausesOf(copied->premises()));
  // The copy has its own premise list with the same clauses in it, so destroying the copy first
  // leaves the original's record whole.
  EXPECT_NE(static_cast<PropInference*>(derived->inference())->premises(), copied->premises());
  // Copying pins the premises, not the copy, which can still be destroyed.
  EXPECT_FALSE(cp->undeletable());
  cp->destroy();
  derived->destroy();
  // pinned: neither destroy frees them
  EXPECT_TRUE(p1->undeletable());
  EXPECT_TRUE(p2->undeletable());
  EXPECT_EQ(Lits({1}), litsOf(p1));
}

TEST(SATClauseCopy, AssumptionRecordIsCopiedByKind)
{
  SATClause* cl = satClause({5});
  cl->setInference(new AssumptionInference());
  SATClause* cp = SATClause::copy(cl);
  ASSERT_NE(nullptr, cp->inference());
  // Each clause has its own record of the same kind, so the two can be destroyed independently.
  EXPECT_NE(cl->inference(), cp->inference());
  EXPECT_EQ(SATInference::ASSUMPTION, cp->inference()->getType());
  cp->destroy();
  cl->destroy();
}

TEST(SATClausePinning, DestroyLeavesAPinnedClauseAndItsRecord)
{
  // A chain of records: derived names premise, and premise names leaf. This makes premise both
  // pinned and the owner of a record that must survive with it.
  SATClause* leaf = satClause({2});
  SATClause* premise = satClause({1, 2});
  premise->setInference(new PropInference(TestSupport::satList({leaf})));
  SATClause* derived = satClause({1});
  derived->setInference(new PropInference(TestSupport::satList({premise})));
  ASSERT_TRUE(premise->undeletable());
  premise->destroy();
  // still there, record and all
  EXPECT_EQ(Lits({1, 2}), litsOf(premise));
  ASSERT_NE(nullptr, premise->inference());
  EXPECT_EQ((std::vector<SATClause*>{leaf}),
            TestSupport::clausesOf(static_cast<PropInference*>(premise->inference())->premises()));
  derived->destroy();
  // Destroying the clause that pinned it does not free the premise either.
  EXPECT_EQ(Lits({1, 2}), litsOf(premise));
}

} // namespace
