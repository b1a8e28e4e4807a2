/*
 * Checks an index that keeps a clause code tree in step with a container and answers subsumption
 * and resolution queries through an iterator. Clauses arrive by container events or by direct
 * handleClause calls, where true adds and false removes. A query that finds the tree filled
 * borrows a matcher from a shared pool for as long as its iterator lives, and several tests count
 * the pool to see it taken and returned. Each result names the stored clause and tells whether it
 * subsumes the query or which query literal can go.
 */
#include "Indexing/CodeTreeSubsumptionIndex.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Indexing/ClauseSubsumptionIndex.hpp"
#include "Indexing/IndexManager.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Recycler.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SubsumptionOracle.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using Indexing::ClauseCodeTree;
using Indexing::ClauseSResQueryResult;
using Indexing::CodeTreeSubsumptionIndex;
using Oracle = TestSupport::SubsumptionOracle;
using TestSupport::L;
using TestSupport::TestSaturationAlgorithm;

namespace {

class CodeTreeSubsumptionIndexTest : public TestSupport::FreshSignature {
protected:
  static Clause* parsed(const std::vector<const char*>& texts)
  {
    std::vector<Literal*> lits;
    for (const char* t : texts) {
      lits.push_back(L(t));
    }
    return TestSupport::RandomTerms::clause(lits);
  }

  // The index the manager builds for the simplifying container.
  static CodeTreeSubsumptionIndex* request(TestSaturationAlgorithm& alg)
  {
    // The cast gives null if the manager hands back another kind of index, which the caller
    // asserts against. The request is paired with a release at the end of the test.
    return dynamic_cast<CodeTreeSubsumptionIndex*>(
        alg.getIndexManager()->request(Indexing::CODE_TREE_SUBSUMPTION_INDEX));
  }

  // Every result of one query by clause; a clause reported twice fails.
  static std::map<Clause*, ClauseSResQueryResult> query(CodeTreeSubsumptionIndex& index, Clause* q,
                                                        bool resolution)
  {
    std::map<Clause*, ClauseSResQueryResult> out;
    auto it = index.getSubsumingOrSResolvingClauses(q, resolution);
    while (it.hasNext()) {
      ClauseSResQueryResult r = it.next();
      EXPECT_TRUE(out.emplace(r.clause, r).second) << "reported twice: " << r.clause->toString();
    }
    return out;
  }

  // Counts the idle matchers; one held by a live iterator is missing from the number.
  static size_t pooledMatchers() { return Lib::Recycler::getStore<ClauseCodeTree::ClauseMatcher>().size(); }
};

// Random clauses enter and leave the simplifying container; every query
// reports exactly the stored clauses the naive test finds subsuming or
// resolving, each with a literal the naive test confirms.
TEST_F(CodeTreeSubsumptionIndexTest, ContainerEventsKeepItInStepWithTheNaiveTest)
{
  for (uint32_t seed = 1; seed <= 4; seed++) {
    TestSupport::RandomTerms rt(seed, 2, 1);
    rt.shape().variablesPerSort = 2;
    rt.shape().equalityPercent = 35;
    TestSaturationAlgorithm alg;
    // Requested while the container is still empty, so what the tree holds later came in through
    // events.
    CodeTreeSubsumptionIndex* index = request(alg);
    ASSERT_NE(index, nullptr);
    std::vector<Clause*> stored;
    for (unsigned step = 0; step < 300; step++) {
      if (!stored.empty() && rt.chance(stored.size() > 50 ? 55 : 30)) {
        size_t i = rt.pick(static_cast<unsigned>(stored.size()));
        // Goes through the container, not the index, so the test fails if the removal event does
        // not reach the tree.
        alg.simplifying.remove(stored[i]);
        stored.erase(stored.begin() + static_cast<long>(i));
      } else {
        unsigned len = rt.chance(3) ? 0 : 1 + rt.pick(rt.chance(50) ? 2 : 5);
        Clause* c = rt.clause(len, 1, rt.chance(15));
        // the generating container is not the index's
        if (rt.chance(10)) {
          // Such a clause is not put into stored, and the step ends without a query. Had it
          // reached the tree, the isEmpty check at the end of the seed would fail.
          alg.generating.add(c);
          continue;
        }
        alg.simplifying.add(c);
        stored.push_back(c);
      }
      if (step % 3 != 0) {
        continue;
      }
      for (unsigned k = 0; k < 3; k++) {
        Clause* q = Oracle::randomQuery(rt, stored, k);
        for (bool resolution : {false, true}) {
          std::map<Clause*, ClauseSResQueryResult> got = query(*index, q, resolution);
          for (Clause* s : stored) {
            bool sub = Oracle::subsumes(s, q);
            bool res = false;
            for (unsigned pos = 0; resolution && pos < q->length(); pos++) {
              res = res || Oracle::resolves(s, q, pos);
            }
            auto found = got.find(s);
            std::string ctx = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " stored " +
                              s->toString().c_str() + " query " + q->toString().c_str() +
                              (resolution ? " with resolution" : "");
            ASSERT_EQ(found != got.end(), sub || res) << ctx;
            if (found == got.end()) {
              continue;
            }
            const ClauseSResQueryResult& r = found->second;
            if (!r.resolved) {
              EXPECT_TRUE(sub) << ctx;
              // Zero is also a valid literal position, so the field means something only when
              // resolved is true.
              EXPECT_EQ(r.resolvedQueryLiteral, 0u) << ctx;
            } else {
              EXPECT_TRUE(resolution) << ctx;
              EXPECT_TRUE(Oracle::resolves(s, q, r.resolvedQueryLiteral)) << ctx << " on " << r.resolvedQueryLiteral;
            }
          }
          // The loop above looks up stored clauses alone, so a report of some other clause would
          // pass it unseen. This bound catches such a report once it pushes the count past the
          // stored set.
          EXPECT_LE(got.size(), stored.size());
        }
      }
    }
    while (!stored.empty()) {
      alg.simplifying.remove(stored.back());
      stored.pop_back();
    }
    EXPECT_TRUE(index->tree.isEmpty()) << "seed " << seed;
    // Comes after the last use of index, since the pointer need not outlive the release.
    alg.getIndexManager()->release(Indexing::CODE_TREE_SUBSUMPTION_INDEX);
  }
}

// How a matcher's answer becomes a result.
TEST_F(CodeTreeSubsumptionIndexTest, ResultsSaySubsumptionOrWhichLiteralGoes)
{
  // resolved and literal are the expected result fields. For ~p(X0) | q(X0) against r, q(a), p(a)
  // the complement of p(a) is found with X0 = a, so the literal is 2, counted in the order in
  // which the query is written.
  struct Row {
    const char* what;
    std::vector<const char*> stored;
    std::vector<const char*> query;
    bool resolution;
    bool resolved;
    unsigned literal;
  };
  const Row rows[] = {
      {"subsumption", {"p(X0)", "q(X0)"}, {"q(a)", "r", "p(a)"}, true, false, 0},
      {"resolution on the first literal", {"~p(X0)", "q(X0)"}, {"p(a)", "q(a)", "r"}, true, true, 0},
      {"resolution on the last literal", {"~p(X0)", "q(X0)"}, {"r", "q(a)", "p(a)"}, true, true, 2},
      {"a reversed equality", {"f(X0) = a"}, {"r", "a = f(b)"}, false, false, 0},
  };
  for (const Row& row : rows) {
    CodeTreeSubsumptionIndex index;
    Clause* s = parsed(row.stored);
    // Feeds the index directly, as a container event would, so no saturation algorithm is needed
    // here.
    index.handleClause(s, true);
    std::map<Clause*, ClauseSResQueryResult> got = query(index, parsed(row.query), row.resolution);
    ASSERT_EQ(got.size(), 1u) << row.what;
    const ClauseSResQueryResult& r = got.begin()->second;
    EXPECT_EQ(r.clause, s) << row.what;
    EXPECT_EQ(r.resolved, row.resolved) << row.what;
    EXPECT_EQ(r.resolvedQueryLiteral, row.literal) << row.what;
  }
}

// hasNext fetches once and stays false at the end; the matcher goes back to
// the pool with the iterator.
TEST_F(CodeTreeSubsumptionIndexTest, TheIteratorFetchesOnceAndGivesItsMatcherBack)
{
  CodeTreeSubsumptionIndex index;
  Clause* c1 = parsed({"p(X0)"});
  Clause* c2 = parsed({"q(X0)"});
  index.handleClause(c1, true);
  index.handleClause(c2, true);
  Clause* q = parsed({"p(a)", "q(b)"});
  size_t pooled;
  {
    // Making and dropping one iterator leaves at least one matcher in the pool. Without it the
    // pool could be empty, and the pooled - 1 below would wrap round, being unsigned.
    auto warm = index.getSubsumingOrSResolvingClauses(q, false);
  }
  pooled = pooledMatchers();
  ASSERT_GE(pooled, 1u);
  std::vector<Clause*> seen;
  {
    auto it = index.getSubsumingOrSResolvingClauses(q, false);
    // The matcher is taken when the iterator is made, before the first hasNext.
    EXPECT_EQ(pooledMatchers(), pooled - 1);
    EXPECT_FALSE(it.knowsSize());
    while (it.hasNext()) {
      // A second call must not move on. If it fetched again, a clause would be skipped and fewer
      // than two would be seen.
      EXPECT_TRUE(it.hasNext());
      seen.push_back(it.next().clause);
    }
    EXPECT_FALSE(it.hasNext());
    EXPECT_FALSE(it.hasNext());
  }
  EXPECT_EQ(seen.size(), 2u);
  // The order of the answers is left open; they just have to be different clauses.
  EXPECT_NE(seen[0], seen[1]);
  // The iterator has gone out of scope by now, so its matcher must be back in the pool.
  EXPECT_EQ(pooledMatchers(), pooled);
}

// An empty index answers with the shared empty iterator and takes no
// matcher; so does one whose clauses have all gone.
TEST_F(CodeTreeSubsumptionIndexTest, AnEmptyIndexTakesNoMatcher)
{
  CodeTreeSubsumptionIndex index;
  Clause* q = parsed({"p(a)"});
  // The first round asks an index that was never filled, the second one whose only clause was
  // added and removed again at the end of the first.
  for (int round = 0; round < 2; round++) {
    size_t pooled = pooledMatchers();
    auto it = index.getSubsumingOrSResolvingClauses(q, true);
    EXPECT_TRUE(it.knowsSize()) << round; // the shared empty iterator knows it holds nothing
    EXPECT_FALSE(it.hasNext()) << round;
    // Checked while the iterator is still alive, so an equal count means that no matcher was
    // borrowed, not that one was returned.
    EXPECT_EQ(pooledMatchers(), pooled) << round;
    Clause* c = parsed({"p(X0)", "q(X0)"});
    index.handleClause(c, true);
    index.handleClause(c, false);
  }
}

TEST_F(CodeTreeSubsumptionIndexTest, MisuseRaisesItsError)
{
  // the interface answers nothing itself
  Indexing::ClauseSubsumptionIndex base;
  try {
    base.getSubsumingOrSResolvingClauses(parsed({"p(a)"}), true);
    FAIL() << "no error";
  } catch (const Lib::NotImplementedException& e) {
    std::ostringstream out;
    e.cry(out);
    EXPECT_EQ(out.str(), "Not implemented at Indexing/Index:160\n");
  }

  // a clause the index never got leaves it unchanged
  CodeTreeSubsumptionIndex index;
  Clause* c = parsed({"p(X0)", "q(X0)"});
  index.handleClause(c, true);
  // This clause has the same literals as c but is another object, and the index removes by object.
  // The query below still finds c.
  EXPECT_THROW(index.handleClause(parsed({"p(X0)", "q(X0)"}), false), Lib::InvalidOperationException);
  EXPECT_EQ(query(index, parsed({"p(a)", "q(a)"}), false).size(), 1u);

  // a wrapping time stamp refuses the query and keeps the matcher in the pool
  size_t pooled = pooledMatchers();
  // Saved so that the index can go on with its own stamp after the refusal.
  unsigned stamp = index.tree.timeStamp;
  index.tree.timeStamp = UINT_MAX;
  EXPECT_THROW(index.getSubsumingOrSResolvingClauses(parsed({"p(a)"}), false), Lib::NotImplementedException);
  // The exception leaves the caller without an iterator that could return a matcher, so the
  // refused query itself must leave the pool as it was.
  EXPECT_EQ(pooledMatchers(), pooled);
  EXPECT_EQ(index.tree.timeStamp, UINT_MAX);
  index.tree.timeStamp = stamp;
  // With the old stamp back the clause is found again, so the refused query did no harm to the
  // tree.
  EXPECT_EQ(query(index, parsed({"p(a)", "q(a)"}), false).size(), 1u);
}

} // namespace
