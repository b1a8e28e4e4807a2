/*
 * Checks the defaults of the literal and term indexing structures and the result types their
 * queries return. Two small structures stand in for real indices: one overrides just insert and
 * remove, so its queries fall through to the defaults that throw, while the other also answers
 * unification queries by a linear scan. The scan gives the inherited getUnificationCount something
 * to count. The remaining tests build query results by hand, copy them, map them to clauses and
 * provoke the iterators' own exceptions.
 */
#include "Indexing/LiteralIndexingStructure.hpp"
#include "Indexing/TermIndexingStructure.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Indexing/SLQueryResult.hpp"
#include "Indexing/TermQueryResult.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Indexing;
using namespace Kernel;
using TestSupport::L;
using TestSupport::T;

namespace {

// Runs op and returns what the exception prints about itself. If op returns normally the result is
// the empty string, so a query that fails to throw shows up as a text mismatch; an exception of
// another type passes through to the test.
std::string notImplementedText(const std::function<void()>& op)
{
  try {
    op();
  } catch (const Lib::NotImplementedException& e) {
    std::ostringstream out;
    e.cry(out);
    return out.str();
  }
  return "";
}

// Results held by the iterator itself, handed out in order.
struct OwnedResults {
  using ElementType = SLQueryResult;
  std::vector<SLQueryResult> items;
  size_t pos = 0;
  bool hasNext() const { return pos < items.size(); }
  // Does no bounds check, so hasNext must have returned true first.
  SLQueryResult next() { return items[pos++]; }
};

// Stores pairs and answers unification queries by unifying with each one;
// every other query keeps its default.
class ScanIndex : public LiteralIndexingStructure {
public:
  void insert(Literal* lit, Clause* cls) override { _entries.emplace_back(lit, cls); }
  void remove(Literal*, Clause*) override {}
  // Does the whole scan before returning, so the iterator owns its results and later inserts do
  // not change them. The results carry no substitution even when one is asked for; the flag is
  // just noted for the test.
  ResultIterator getUnifications(Literal* lit, bool complementary, bool retrieveSubstitutions) override
  {
    calls++;
    lastRetrieveSubstitutions = retrieveSubstitutions;
    OwnedResults found;
    // A positive query with complementary set gives true != true, so negative literals are wanted;
    // without it true != false keeps the positive ones.
    bool polarity = lit->isPositive() != complementary;
    for (auto& [stored, cls] : _entries) {
      // A new substitution for each entry, so bindings left by one attempt cannot spoil the next.
      RobSubstitution subst;
      // The functors are compared first because unifyArgs pairs arguments by position. Banks 0 and
      // 1 keep the variables apart: X0 in the query is not X0 in the stored literal.
      if (stored->functor() == lit->functor() && stored->isPositive() == polarity &&
          subst.unifyArgs(lit, 0, stored, 1)) {
        found.items.emplace_back(stored, cls);
      }
    }
    return Lib::pvi(std::move(found));
  }

  int calls = 0;
  bool lastRetrieveSubstitutions = true;

private:
  std::vector<std::pair<Literal*, Clause*>> _entries;
};

class NoTermQueries : public TermIndexingStructure {
public:
  void insert(TermList, Literal*, Clause*) override {}
  void remove(TermList, Literal*, Clause*) override {}
};

class IndexingStructureTest : public TestSupport::FreshSignature {
protected:
  static Clause* clause(const char* text)
  {
    Lib::Stack<Literal*> lits;
    lits.push(L(text));
    return Clause::fromStack(lits, FromInput(UnitInputType::AXIOM));
  }
};

TEST_F(IndexingStructureTest, LiteralQueriesReportTheirPlace)
{
  ScanIndex index;
  Literal* l = L("p(X0)");
  // The last row names the base class in its call, because ScanIndex overrides getUnifications and
  // would otherwise answer it. The whole text is compared, with its number and newline.
  struct Case {
    const char* what;
    std::function<void()> op;
    const char* text;
  } cases[] = {
      {"getAll", [&] { index.getAll(); }, "Not implemented at Indexing/LiteralIndexingStructure:40\n"},
      {"getUnificationsWithConstraints", [&] { index.getUnificationsWithConstraints(l, false, true); },
       "Not implemented at Indexing/LiteralIndexingStructure:44\n"},
      {"getGeneralizations", [&] { index.getGeneralizations(l, true, false); },
       "Not implemented at Indexing/LiteralIndexingStructure:46\n"},
      {"getInstances", [&] { index.getInstances(l, false, false); },
       "Not implemented at Indexing/LiteralIndexingStructure:48\n"},
      {"getVariants", [&] { index.getVariants(l, false, true); },
       "Not implemented at Indexing/LiteralIndexingStructure:50\n"},
      {"getUnifications", [&] { index.LiteralIndexingStructure::getUnifications(l, false, true); },
       "Not implemented at Indexing/LiteralIndexingStructure:42\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, notImplementedText(c.op)) << c.what;
  }
}

TEST_F(IndexingStructureTest, TermQueriesReportTheirPlace)
{
  NoTermQueries index;
  TermList t = T("f(X0)");
  struct Case {
    const char* what;
    std::function<void()> op;
    const char* text;
  } cases[] = {
      {"getUnifications", [&] { index.getUnifications(t, true); },
       "Not implemented at Indexing/TermIndexingStructure:40\n"},
      {"getUnificationsWithConstraints", [&] { index.getUnificationsWithConstraints(t, false); },
       "Not implemented at Indexing/TermIndexingStructure:42\n"},
      {"getGeneralizations", [&] { index.getGeneralizations(t, true); },
       "Not implemented at Indexing/TermIndexingStructure:44\n"},
      {"getInstances", [&] { index.getInstances(t, false); },
       "Not implemented at Indexing/TermIndexingStructure:46\n"},
      {"generalizationExists", [&] { index.generalizationExists(t); },
       "Not implemented at Indexing/TermIndexingStructure:48\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, notImplementedText(c.op)) << c.what;
  }
}

TEST_F(IndexingStructureTest, UnificationCountWalksTheUnificationsWithoutSubstitutions)
{
  ScanIndex index;
  Clause* c1 = clause("p(a,X0)");
  Clause* c2 = clause("~p(X0,b)");
  Clause* c3 = clause("p(X0,X0)");
  index.insert(L("p(a,X0)"), c1);
  index.insert(L("~p(X0,b)"), c2);
  index.insert(L("p(X0,X0)"), c3);
  // The scan does not ask whether the literal belongs to the clause, so c1 can serve for a second
  // pair.
  index.insert(L("p(b,c)"), c1);
  struct Case {
    const char* query;
    bool complementary;
    // Worked by hand: p(X1,X2) unifies with p(a,X0), p(X0,X0) and p(b,c), which makes 3, and its
    // complementary query finds ~p(X0,b) alone. p(a,b) fails on p(X0,X0), as X0 cannot be both a
    // and b, so p(a,X0) is its one partner.
    uint64_t count;
  } cases[] = {
      {"p(a,b)", false, 1},
      {"p(X1,X2)", false, 3},
      {"~p(X1,X2)", true, 3},
      {"p(X1,X2)", true, 1},
      {"p(c,c)", false, 1},
      {"q(a)", false, 0},
      {"p(c,a)", true, 0},
  };
  for (const Case& c : cases) {
    Literal* q = L(c.query);
    index.lastRetrieveSubstitutions = true;
    uint64_t walked = Lib::countIteratorElements(index.getUnifications(q, c.complementary, false));
    // The count is taken after the walk, so if it asked for substitutions the flag would be left
    // true and the next check would fail.
    EXPECT_EQ(walked, index.getUnificationCount(q, c.complementary)) << c.query;
    EXPECT_FALSE(index.lastRetrieveSubstitutions) << c.query;
    EXPECT_EQ(c.count, walked) << c.query;
  }
}

TEST_F(IndexingStructureTest, QueryResultsCarryTheirParts)
{
  Clause* cls = clause("p(X0)");
  Literal* lit = (*cls)[0];
  ResultSubstitutionSP id = IdentitySubstitution::instance();
  UnificationConstraintStackSP constraints(new UnificationConstraintStack());
  constraints->push(MismatchConstraint({T("a"), 0u}, {T("b"), 1u}));

  SLQueryResult bare(lit, cls);
  EXPECT_EQ(nullptr, bare.substitution.ptr());
  EXPECT_EQ(nullptr, bare.constraints.ptr());
  SLQueryResult full(lit, cls, id, constraints);
  // Copying shares the substitution instead of cloning it, which the pointer comparison below
  // shows.
  SLQueryResult copy = full;
  EXPECT_EQ(lit, copy.literal);
  EXPECT_EQ(id.ptr(), copy.substitution.ptr());
  EXPECT_EQ(1u, copy.constraints->size());
  EXPECT_EQ(cls, SLQueryResult::ClauseExtractFn()(copy));

  OwnedResults results;
  // The second result has no clause. The extractor must pass the null on as an ordinary element,
  // not as the end of the sequence.
  results.items = {full, SLQueryResult(lit, nullptr)};
  auto clauses = Lib::getMappingIterator(std::move(results), SLQueryResult::ClauseExtractFn());
  ASSERT_TRUE(clauses.hasNext());
  EXPECT_EQ(cls, clauses.next());
  ASSERT_TRUE(clauses.hasNext());
  EXPECT_EQ(nullptr, clauses.next());
  EXPECT_FALSE(clauses.hasNext());

  TermQueryResult term(T("f(X0)"), lit, cls, id);
  EXPECT_EQ(T("f(X0)"), term.term);
  EXPECT_EQ(lit, term.literal);
  EXPECT_EQ(cls, term.clause);
  EXPECT_EQ(nullptr, term.constraints.ptr());
  EXPECT_TRUE(TermQueryResult().term.isEmpty());
}

TEST_F(IndexingStructureTest, ResultIteratorsRefuseWhatTheyCannotAnswer)
{
  // Like notImplementedText, gives an empty string when nothing is thrown, which matches neither
  // expected message.
  auto invalidText = [](const std::function<void()>& op) {
    try {
      op();
    } catch (const Lib::InvalidOperationException& e) {
      return e.msg();
    }
    return vstring();
  };
  EXPECT_EQ("next() called on EmptyIterator object",
            invalidText([] { LiteralIndexingStructure::ResultIterator::getEmpty().next(); }));
  EXPECT_EQ("next() called on EmptyIterator object",
            invalidText([] { TermIndexingStructure::ResultIterator::getEmpty().next(); }));
  ScanIndex index;
  LiteralIndexingStructure::ResultIterator results = index.getUnifications(L("p(a)"), false, false);
  // OwnedResults has no way to tell its size. It can still be wrapped and walked, and the refusal
  // comes when size is called.
  EXPECT_EQ("This iterator cannot retrieve its size.", invalidText([&] { results.size(); }));
}

} // namespace
