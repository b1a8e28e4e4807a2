/*
 * Checks how the premises of a derived SAT clause are gathered by walking its inference records
 * down to the leaves, and how those records are copied and released. The fixture builds one small
 * proof graph with a shared leaf, and most tests start a walk at its top or middle clause and
 * compare the exact order of what comes out. That order follows from a stack of pending clauses on
 * which the last premise is handled first. Results are appended to the caller's stack, and
 * duplicates in it are then reduced to the occurrence nearest the top.
 */
#include "SAT/SATInference.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Kernel/Clause.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/UniquePersistentIterator.hpp"
#include "SAT/SATClause.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/UnitFixture.hpp"

using namespace SAT;
using Kernel::Unit;
using TestSupport::satClause;
using TestSupport::satList;

namespace {

// A small proof graph over first-order clauses u1, u2, u3:
//   leaf1 -> u1, leaf2 -> u2, leaf3 -> u3, assumption a;
//   mid = (leaf1, leaf2); top = (mid, leaf2, a, leaf3)
// so leaf2 is reached along two paths.
class SATInferenceWalk : public TestSupport::UnitFixture {
protected:
  // Built from the leaves upwards, because each premise list stores pointers to clauses that must
  // already exist. The expected results depend on the inference records and not on the literals of
  // the SAT clauses.
  void SetUp() override
  {
    UnitFixture::SetUp();
    for (int i = 0; i < 3; i++) {
      Kernel::Clause* c = input({lit(i == 0 ? "p" : i == 1 ? "q" : "r", true)});
      units.push_back(c);
      leaves.push_back(satClause({i + 1}));
      leaves.back()->setInference(new FOConversionInference(c));
    }
    assumption = satClause({4});
    assumption->setInference(new AssumptionInference());
    mid = satClause({1, 2});
    mid->setInference(new PropInference(satList({leaves[0], leaves[1]})));
    top = satClause({});
    top->setInference(new PropInference(satList({mid, leaves[1], assumption, leaves[2]})));
  }

  // Takes over the list: its cells are destroyed after the copy, so the caller must not use the
  // pointer again. A null list gives an empty vector.
  static std::vector<Unit*> fromList(Lib::List<Unit*>* l)
  {
    std::vector<Unit*> res;
    for (Lib::List<Unit*>* c = l; c; c = c->tail()) {
      res.push_back(c->head());
    }
    Lib::List<Unit*>::destroy(l);
    return res;
  }
  // Index 0 of the stack is its bottom, so the result reads from the oldest entry to the newest.
  template <typename T>
  static std::vector<T> bottomUp(const Lib::Stack<T>& s)
  {
    std::vector<T> res;
    for (size_t i = 0; i < s.size(); i++) {
      res.push_back(s[i]);
    }
    return res;
  }

  std::vector<Kernel::Clause*> units;
  std::vector<SATClause*> leaves;
  SATClause* assumption;
  SATClause* mid;
  SATClause* top;
};

TEST_F(SATInferenceWalk, SharedPremiseIsCollectedOnce)
{
  // popped: leaf3, a, leaf2, mid, then below mid leaf2 (seen) and leaf1
  Lib::Stack<Unit*> acc;
  SATInference::collectFOPremises(top, acc);
  EXPECT_EQ((std::vector<Unit*>{units[2], units[1], units[0]}), bottomUp(acc));

  Lib::Stack<SATClause*> axioms;
  SATInference::collectPropAxioms(top, axioms);
  EXPECT_EQ((std::vector<SATClause*>{leaves[2], leaves[1], leaves[0]}), bottomUp(axioms));
}

TEST_F(SATInferenceWalk, LastPremiseIsPoppedFirst)
{
  // The premises of mid are leaf1 and leaf2, so leaf2 is handled first and u2 comes before u1. The
  // list from getFOPremises has its head where the stack version has its bottom.
  EXPECT_EQ((std::vector<Unit*>{units[1], units[0]}), fromList(SATInference::getFOPremises(mid)));
  Lib::Stack<Unit*> acc;
  SATInference::collectFOPremises(mid, acc);
  EXPECT_EQ((std::vector<Unit*>{units[1], units[0]}), bottomUp(acc));
}

TEST_F(SATInferenceWalk, LeavesOfTheirOwn)
{
  Lib::Stack<SATClause*> axioms;
  // A walk may start at a leaf. A converted clause is then its own axiom, while an assumption adds
  // nothing and yields a null list of premises.
  SATInference::collectPropAxioms(leaves[0], axioms);
  EXPECT_EQ((std::vector<SATClause*>{leaves[0]}), bottomUp(axioms));

  axioms.reset();
  SATInference::collectPropAxioms(assumption, axioms);
  EXPECT_TRUE(axioms.isEmpty());
  EXPECT_EQ(nullptr, SATInference::getFOPremises(assumption));
}

TEST_F(SATInferenceWalk, EarlierContentsStayAndTopMostOccurrenceWins)
{
  // leaf1 was there before and is collected again: it moves to the top
  Lib::Stack<SATClause*> axioms;
  axioms.push(leaves[0]);
  axioms.push(assumption);
  axioms.push(assumption);
  // The walk appends leaf2 and leaf1 to leaf1, a, a. Keeping the topmost copy of each entry then
  // leaves a, leaf2, leaf1, so entries the caller put there can be moved or merged.
  SATInference::collectPropAxioms(mid, axioms);
  EXPECT_EQ((std::vector<SATClause*>{assumption, leaves[1], leaves[0]}), bottomUp(axioms));
}

TEST_F(SATInferenceWalk, AssumptionOnlyRefutationHasNoPremises)
{
  SATClause* refuted = satClause({});
  // Both premises are assumptions, so the walk reaches no first-order clause and the result is the
  // null list.
  refuted->setInference(new PropInference(satList({assumption, assumption})));
  EXPECT_EQ(nullptr, SATInference::getFOPremises(refuted));
  refuted->destroy();
}

TEST_F(SATInferenceWalk, FilterCutsBranchesAndAsksAgain)
{
  struct Case {
    const char* name;
    std::vector<SATClause*> rejected;
    std::vector<int> expected; // indexes into units, bottom first
  } cases[] = {
      {"nothing rejected", {}, {2, 1, 0}},
      {"mid rejected: leaf1 is out of reach", {mid}, {2, 1}},
      {"leaf2 rejected on both paths", {leaves[1]}, {2, 0}},
      {"top rejected", {top}, {}},
  };
  for (const Case& c : cases) {
    int asked = 0;
    // The filter counts its calls as well as answering. Rejecting a clause also cuts off whatever
    // is reachable through it alone: without mid, leaf1 is lost, but leaf2 is still a direct
    // premise of top.
    auto filter = [&](SATClause* cl) {
      asked++;
      for (SATClause* r : c.rejected) {
        if (r == cl) {
          return false;
        }
      }
      return true;
    };
    Lib::Stack<Unit*> acc;
    SATInference::collectFilteredFOPremises(top, acc, filter);
    std::vector<Unit*> expected;
    for (int i : c.expected) {
      expected.push_back(units[i]);
    }
    EXPECT_EQ(expected, bottomUp(acc)) << c.name;
    if (c.rejected.size() == 1 && c.rejected[0] == leaves[1]) {
      // a rejected clause is not marked as seen: met twice, asked twice
      EXPECT_EQ(7, asked) << c.name;
    }
  }
}

TEST_F(SATInferenceWalk, ClauseWithoutRecordIsAnError)
{
  SATClause* bare = satClause({5});
  SATClause* derived = satClause({});
  // The clause without a record is the last premise, so it is met first and the exception leaves
  // the walk while leaf1 is still pending. The later walk from mid needs leaf1 again and would
  // show any leftover state.
  derived->setInference(new PropInference(satList({leaves[0], bare})));
  Lib::Stack<Unit*> acc;
  EXPECT_THROW(SATInference::collectFOPremises(derived, acc), Lib::InvalidOperationException);
  Lib::Stack<SATClause*> axioms;
  EXPECT_THROW(SATInference::collectPropAxioms(derived, axioms), Lib::InvalidOperationException);
  EXPECT_THROW(SATInference::getFOPremises(bare), Lib::InvalidOperationException);
  // the walks' work areas do not keep anything from the failed walk
  EXPECT_EQ((std::vector<Unit*>{units[1], units[0]}), fromList(SATInference::getFOPremises(mid)));
  derived->destroy();
}

TEST_F(SATInferenceWalk, ConversionRecordHoldsAReference)
{
  Kernel::Clause* c = units[0];
  unsigned before = c->refCnt();
  // The copy counts as a further holder of the first-order clause, so the count rises by one and
  // falls back when the copy is deleted.
  SATInference* cp = SATInference::copy(leaves[0]->inference());
  EXPECT_EQ(SATInference::FO_CONVERSION, cp->getType());
  EXPECT_EQ(c, static_cast<FOConversionInference*>(cp)->origin());
  EXPECT_EQ(before + 1, c->refCnt());
  delete cp;
  EXPECT_EQ(before, c->refCnt());
}

TEST_F(SATInferenceWalk, CopiedPropositionalRecordSharesClausesNotCells)
{
  auto* original = static_cast<PropInference*>(mid->inference());
  // The copy must own list cells of its own, since deleting it would otherwise destroy the list
  // the original still uses. The clauses in the cells are the same objects.
  auto* cp = static_cast<PropInference*>(SATInference::copy(original));
  EXPECT_EQ(TestSupport::clausesOf(original->premises()), TestSupport::clausesOf(cp->premises()));
  EXPECT_NE(original->premises(), cp->premises());
  delete cp;
  // the original's list is untouched
  EXPECT_EQ((std::vector<SATClause*>{leaves[0], leaves[1]}), TestSupport::clausesOf(original->premises()));

  PropInference empty(nullptr);
  auto* emptyCopy = static_cast<PropInference*>(SATInference::copy(&empty));
  EXPECT_EQ(nullptr, emptyCopy->premises());
  delete emptyCopy;
}

TEST(MakeUnique, KeepsTopMostOccurrences)
{
  // For 1, 2, 1, 3 the lower 1 is dropped and the rest keeps its order, giving 2, 1, 3.
  struct Case {
    std::vector<int> in, out;
  } cases[] = {
      {{}, {}}, {{1}, {1}}, {{1, 2, 1, 3}, {2, 1, 3}}, {{5, 5, 5}, {5}}, {{1, 2, 3, 2, 1}, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    Lib::Stack<int> s;
    for (int x : c.in) {
      s.push(x);
    }
    Lib::makeUnique(s);
    std::vector<int> got;
    for (size_t i = 0; i < s.size(); i++) {
      got.push_back(s[i]);
    }
    EXPECT_EQ(c.out, got);
  }
}

} // namespace
