#include "Indexing/LiteralMiniIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Support/GeneratingRuleFixture.hpp"

using namespace Kernel;
using Indexing::LiteralMiniIndex;

namespace {

class LiteralMiniIndexTest : public TestSupport::GeneratingRuleFixture {
protected:
  // The printed literals of the probe's candidate run.
  static std::vector<std::string> run(const LiteralMiniIndex& index, Literal* probe)
  {
    std::vector<std::string> res;
    for (LiteralMiniIndex::CandidateIterator it(index, probe); it.hasNext();) {
      res.push_back(it.next()->toString().c_str());
    }
    return res;
  }
  // The instances of the probe among its candidate run, as users find them.
  static std::vector<std::string> instances(const LiteralMiniIndex& index, Literal* probe)
  {
    std::vector<std::string> res;
    for (LiteralMiniIndex::CandidateIterator it(index, probe); it.hasNext();) {
      Literal* l = it.next();
      if (LiteralMiniIndex::isInstance(probe, l)) {
        res.push_back(l->toString().c_str());
      }
    }
    return res;
  }
  Literal* lit(const std::string& text) { return (*cls(text, 0))[0]; }
};

TEST_F(LiteralMiniIndexTest, EntriesAreSortedAndClosedBySentinel)
{
  Clause* c = cls("q(a) | ~p(f(f(a))) | p(a) | ~p(a) | r", 0);
  LiteralMiniIndex index(c);
  ASSERT_EQ(index.literalCount(), 5u);
  for (unsigned i = 0; i + 1 < 5; i++) {
    EXPECT_FALSE(LiteralMiniIndex::literalHeaderComparator(index.entry(i + 1), index.entry(i))) << i;
  }
  EXPECT_EQ(index.entry(5).header, UINT32_MAX);
  EXPECT_EQ(index.entry(5).literal, nullptr);
}

TEST_F(LiteralMiniIndexTest, EmptyClauseHasOnlySentinel)
{
  Clause* c = cls("$false", 0);
  ASSERT_EQ(c->length(), 0u);
  LiteralMiniIndex index(c);
  EXPECT_EQ(index.literalCount(), 0u);
  EXPECT_EQ(index.entry(0).header, UINT32_MAX);
  EXPECT_TRUE(run(index, lit("p(a)")).empty());
}

struct RunRow {
  const char* indexed;
  const char* probe;
  std::vector<std::string> instances; // what the match test keeps from the run
};

// Every run holds only literals of the probe's header, every instance of
// the probe among the indexed literals, and the match test keeps exactly
// the expected ones. (Lighter literals of the header may open the run,
// depending on where the search starts; the match test rejects them.)
TEST_F(LiteralMiniIndexTest, CandidateRuns)
{
  const RunRow rows[] = {
      // one literal: same header found, a greater or smaller header not
      {"q(a)", "q(X)", {"q(a)"}},
      {"q(a)", "r(X)", {}},
      {"q(a)", "p(X)", {}},
      // a lighter literal of the probe's header is rejected
      {"q(a)", "q(f(X))", {}},
      {"p(a) | q(a)", "q(f(X))", {}},
      {"p(a) | q(a) | r(a)", "q(f(X))", {}},
      {"p(a) | q(a) | q(b) | r(a)", "q(f(X))", {}},
      {"p(a) | q(f(b)) | q(a) | q(b) | r(a)", "q(f(X))", {"q(f(b))"}},
      // opposite polarities are in different runs
      {"p(a) | ~p(a)", "~p(X)", {"~p(a)"}},
      {"p(a) | ~p(a)", "p(X)", {"p(a)"}},
      // the last header's run ends at the sentinel
      {"p(a) | r(a) | r(f(b)) | r(f(f(b)))", "r(f(X))", {"r(f(b))", "r(f(f(b)))"}},
      {"r(f(f(b))) | r(a) | p(a) | r(f(b))", "r(f(X))", {"r(f(b))", "r(f(f(b)))"}},
      // a repeated literal is indexed twice
      {"p(a) | q(b) | p(a)", "p(X)", {"p(a)", "p(a)"}},
      // one-way matching: the probe is the more general one
      {"p(X) | s(a, b) | s(Y, Y) | s(b, a) | s(a, a)", "s(Z, Z)", {"s(X0,X0)", "s(a,a)"}},
      {"s(a, Y)", "s(a, b)", {}},
  };
  for (const RunRow& row : rows) {
    Clause* c = cls(row.indexed, 0);
    LiteralMiniIndex index(c);
    Literal* probe = lit(row.probe);
    std::vector<Literal*> inRun;
    for (LiteralMiniIndex::CandidateIterator it(index, probe); it.hasNext();) {
      Literal* l = it.next();
      EXPECT_EQ(LiteralMiniIndex::literalHeader(l), LiteralMiniIndex::literalHeader(probe)) << row.indexed;
      inRun.push_back(l);
    }
    for (unsigned i = 0; i < c->length(); i++) {
      if (MatchingUtils::match(probe, (*c)[i], false)) {
        EXPECT_NE(std::count(inRun.begin(), inRun.end(), (*c)[i]), 0) << row.indexed << " / " << row.probe;
      }
    }
    std::vector<std::string> got = instances(index, probe);
    for (std::string& s : got) {
      s = renamed(s);
    }
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = row.instances;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << row.indexed << " / " << row.probe;
  }
}

TEST_F(LiteralMiniIndexTest, ArrayConstructorIndexesOnlyTheGivenCount)
{
  Clause* c = cls("p(a) | p(b) | p(c)", 0);
  LiteralMiniIndex index(c->literals(), 2);
  EXPECT_EQ(index.literalCount(), 2u);
  EXPECT_EQ(run(index, lit("p(X)")).size(), 2u);
  EXPECT_EQ(index.entry(2).header, UINT32_MAX);
}

} // namespace
