/*
 * Tests the search for stored literals and terms that are more general than a query, along with
 * the substitutions that carry them onto it. Entries are filed in normalised form, yet a result's
 * substitution accepts the entry's original variables. The tests go from small hand-made trees,
 * through the matcher's undo steps and iterators running side by side, to a random comparison with
 * a plain scan. That comparison covers the entries found, how often each is found, and the image
 * of each under its substitution.
 */
#include "Indexing/SubstitutionTreeGeneralizations.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SubstitutionTreeFixture.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::SubstitutionTree;
using ST = SubstitutionTree;
using TestSupport::TermText;

namespace {

class SubstitutionTreeGeneralizationsTest : public TestSupport::SubstitutionTreeFixture<ST::FastGeneralizationsIterator> {};

TEST_F(SubstitutionTreeGeneralizationsTest, FoundEntries)
{
  // Each case lists the stored literals, the query and the entries expected. In the first,
  // p(X0,X0) drops out because X0 would have to be both a and b, and p(a,c) because c is not b.
  checkFound({
      {{"p(X0,b)", "p(a,X0)", "p(X0,X1)", "p(X0,X0)", "p(a,c)"}, "p(a,b)", {"p(X0,b)", "p(a,X0)", "p(X0,X1)"}},
      // A query variable is matched only by a stored variable.
      {{"p(X0,X0)", "p(X0,X1)", "p(a,X0)"}, "p(X5,X5)", {"p(X0,X0)", "p(X0,X1)"}},
      // Repeated stored variables meet the very same shared term.
      {{"p(X0,X0)"}, "p(g(a),g(a))", {"p(X0,X0)"}},
      {{"p(X0,X0)"}, "p(g(a),g(b))", {}},
      // Deep terms below a variable child and a same-functor child at once.
      {{"p(f(X0,g(X1)),X1)", "p(X0,X1)", "p(f(a,g(b)),b)", "p(f(a,X0),c)"},
       "p(f(a,g(b)),b)",
       {"p(f(X0,g(X1)),X1)", "p(X0,X1)", "p(f(a,g(b)),b)"}},
      // Polarity and predicate select the root.
      {{"~p(X0,X1)", "q(X0)"}, "p(a,b)", {}},
      // A stored variable numbered beyond the query's size never matches.
      {{"p(X0,X1)"}, "p(X3,X2)", {"p(X0,X1)"}},
  });
}

TEST_F(SubstitutionTreeGeneralizationsTest, EqualityInEitherOrder)
{
  // Term sharing fixes the order of equality sides, so the expected side
  // of each search follows from the filed literal's own order.
  Literal* e = lit("X0=b");
  Literal* q = lit("a=b");
  insert(e);
  Literal* filed = Renaming::normalize(e);
  bool forward = MatchingUtils::matchArgs(filed, q);
  bool reversed = MatchingUtils::matchReversedArgs(filed, q);
  // Just one direction can match: lined up one way X0 takes a and b meets b, the other way X0
  // takes b but b meets a. So one of the two searches below finds the entry and the other finds
  // nothing.
  ASSERT_NE(forward, reversed);
  EXPECT_EQ(found(q).size(), forward ? 1u : 0u);
  EXPECT_EQ(found(q, true).size(), reversed ? 1u : 0u);
}

TEST_F(SubstitutionTreeGeneralizationsTest, SubstitutionImagesInTheEntrysOwnNumbering)
{
  // The tree files this as p(X0,X1), so the substitution has to translate back: X7 gives a and X3
  // gives b, although neither number occurs in the filed form.
  Literal* stored = lit("p(X7,X3)");
  insert(stored);
  auto it = retrieve(lit("p(a,b)"));
  ASSERT_TRUE(it.hasNext());
  Indexing::SubstitutionTreeQueryResult r = it.next();
  EXPECT_EQ(r.first.first->literal, stored);
  // The raw pointer is borrowed from r, which stays in scope for as long as s is used.
  Indexing::ResultSubstitution* s = r.first.second.ptr();
  EXPECT_EQ(s->applyToBoundResult(t("X7")), t("a"));
  EXPECT_EQ(s->applyToBoundResult(t("X3")), t("b"));
  EXPECT_EQ(s->applyToBoundResult(t("g(X3,X7)")), t("g(b,a)"));
  // A special variable is not bound by the match and comes back unchanged.
  EXPECT_EQ(s->applyToBoundResult(t("S2")), t("S2"));
  EXPECT_EQ(s->applyToBoundResult(stored), lit("p(a,b)"));
  EXPECT_TRUE(s->isIdentityOnQueryWhenResultBound());
  EXPECT_FALSE(it.hasNext());
}

TEST_F(SubstitutionTreeGeneralizationsTest, HasNextIsIdempotentAndLeavesComeWhole)
{
  for (const char* s : {"p(a,X0)", "p(X0,b)", "p(a,X1)"}) {
    insert(lit(s));
  }
  std::vector<Literal*> once;
  auto a = retrieve(lit("p(a,b)"), false, false);
  while (a.hasNext()) {
    once.push_back(a.next().first.first->literal);
  }
  std::vector<Literal*> twice;
  auto b = retrieve(lit("p(a,b)"), false, false);
  // If hasNext moved the iterator on, the doubled call would skip entries and this list would come
  // out shorter than the first.
  while (b.hasNext() && b.hasNext()) {
    twice.push_back(b.next().first.first->literal);
  }
  EXPECT_EQ(once, twice);
  ASSERT_EQ(once.size(), 3u);
  // p(a,X0) and p(a,X1) normalise alike and share a leaf.
  size_t first = once[0] == lit("p(X0,b)") ? 1 : 0;
  // The two entries of the shared leaf must be neighbours: at places 1 and 2 when p(X0,b) came
  // first, otherwise at 0 and 1. An iterator that left the leaf halfway would put p(X0,b) between
  // them.
  EXPECT_NE(once[first], lit("p(X0,b)"));
  EXPECT_NE(once[first + 1], lit("p(X0,b)"));
  EXPECT_FALSE(a.hasNext());
}

TEST_F(SubstitutionTreeGeneralizationsTest, NoMatchingChild)
{
  // Both entries start with a constant other than b and no variable child exists, so the search
  // must end at the first argument even though X0 in the second entry would accept b.
  insert(lit("p(a,b)"));
  insert(lit("p(c,X0)"));
  EXPECT_FALSE(retrieve(lit("p(b,b)")).hasNext());
}

TEST_F(SubstitutionTreeGeneralizationsTest, TermQueriesNormaliseTheStoredTerm)
{
  TermList stored = t("f(X4,g(X2))");
  insertTerm(stored);
  insertTerm(t("f(a,X0)"));
  TermList query = t("f(a,g(b))");
  // Built directly on the root for the query's top functor, since the searches through retrieve
  // start from a literal.
  ST::FastGeneralizationsIterator it(tree.get(), tree->roots()[query.term()->functor()], query.term(), true,
                                     false, false, false);
  int n = 0;
  while (it.hasNext()) {
    Indexing::SubstitutionTreeQueryResult r = it.next();
    // For the first entry X4 becomes a and X2 becomes b; for the second X0 becomes g(b). Both
    // images must be the query itself.
    EXPECT_EQ(r.first.second->applyToBoundResult(r.first.first->term), query);
    n++;
  }
  EXPECT_EQ(n, 2);
}

TEST_F(SubstitutionTreeGeneralizationsTest, MatcherUndoesBySegments)
{
  Literal* q = lit("p(a,b)");
  // The bound 2 admits only X0 and X1. Passing true opens a new segment for backtracking, while
  // false adds the bindings to the segment already open.
  ST::GenMatcher m(q, 2);
  m.createInitialBindings(q);
  EXPECT_FALSE(m.matchNext(0, t("X3"), true)); // beyond the query's size
  EXPECT_TRUE(m.matchNext(0, t("X0"), true));
  // A failed match must leave no segment behind. If it did, X1 would land in a segment of its own,
  // the backtrack below would undo X1 alone, and X0 could not then be bound to b.
  EXPECT_FALSE(m.matchNext(1, t("X0"), true)); // X0 is a, not b
  EXPECT_TRUE(m.matchNext(1, t("X1"), false));
  m.backtrack();                               // X0 and X1 go together
  EXPECT_TRUE(m.matchNext(1, t("X0"), true));
  EXPECT_TRUE(m.matchNext(0, t("X0"), false) == false);
  // One segment is open here, holding X0 as b, so the first call undoes it and the second finds
  // nothing left.
  EXPECT_TRUE(m.tryBacktrack());
  EXPECT_FALSE(m.tryBacktrack());
}

TEST_F(SubstitutionTreeGeneralizationsTest, GrownNodesAreSearchedToo)
{
  for (const char* s : {"p(X0,a)", "p(X0,b)", "p(X0,c)", "p(X0,f(X1))", "p(X0,X1)", "p(X0,X0)", "p(X0,g(a))"}) {
    insert(lit(s));
  }
  // The seven different second arguments are there to make a node grow into a skip list; without
  // one the searches below would not reach the code this test is about.
  ASSERT_TRUE(hasSkipListNode(tree->roots()[rootOf(lit("p(a,a)"))]));
  EXPECT_EQ(found(lit("p(a,f(a))")), (std::multiset<std::string>{"p(X0,f(X1))", "p(X0,X1)"}));
  EXPECT_EQ(found(lit("p(b,b)")), (std::multiset<std::string>{"p(X0,b)", "p(X0,X1)", "p(X0,X0)"}));
}

TEST_F(SubstitutionTreeGeneralizationsTest, InterleavedIteratorsKeepTheirOwnBindings)
{
  for (const char* s : {"p(X0,b)", "p(a,X0)", "p(X0,X1)", "p(X0,X0)"}) {
    insert(lit(s));
  }
  Literal* q1 = lit("p(a,b)");
  Literal* q2 = lit("p(c,c)");
  auto a = retrieve(q1);
  auto b = retrieve(q2);
  int n1 = 0;
  int n2 = 0;
  // Steps alternate between the two searches, so bindings kept in common would spoil the images:
  // X0 has to be a for q1 and c for q2 in the same stored p(X0,X1). The counts differ, so one
  // iterator goes on after the other has run out.
  while (a.hasNext() || b.hasNext()) {
    if (a.hasNext()) {
      Indexing::SubstitutionTreeQueryResult r = a.next();
      EXPECT_EQ(r.first.second->applyToBoundResult(r.first.first->literal), q1);
      n1++;
    }
    if (b.hasNext()) {
      Indexing::SubstitutionTreeQueryResult r = b.next();
      EXPECT_EQ(r.first.second->applyToBoundResult(r.first.first->literal), q2);
      n2++;
    }
  }
  EXPECT_EQ(n1, 3);
  EXPECT_EQ(n2, 2);
}

// Every stored generalization of a query found by the tree is found by a scan
// matching stored onto query, and the other way round; each result's
// substitution takes its stored literal to the query.
TEST_F(SubstitutionTreeGeneralizationsTest, AgreesWithAScan)
{
  TestSupport::RandomTerms gen(23);
  std::vector<Literal*> storedList = insertRandomLiterals(gen, 400);
  struct Instantiate {
    TestSupport::RandomTerms* gen;
    // Each call draws a new term, so a literal that repeats a variable may turn into something
    // that is not its instance. The expected set therefore comes from the scan and not from the
    // literal the query was made of.
    TermList apply(unsigned v) { return gen->term(TestSupport::RandomTerms::variableSortIndex(v), 1); }
  };
  Instantiate inst{&gen};
  std::mt19937 rng(5);
  int hits = 0;
  for (int k = 0; k < 400; k++) {
    // Even rounds instantiate a stored literal, which makes matches likely; odd rounds use an
    // unrelated random literal, where misses are just as informative.
    Literal* q = k % 2 ? gen.literal(3) : SubstHelper::apply(storedList[rng() % storedList.size()], inst);
    if (q->arity() == 0) {
      continue;
    }
    // The tree files the normalised literal, whose equality sides term
    // sharing may have put in the other order.
    std::multiset<Literal*> expected =
        scan(storedList, q, [q](Literal* filed) { return MatchingUtils::matchArgs(filed, q); });
    std::multiset<Literal*> got;
    auto it = retrieve(q);
    while (it.hasNext()) {
      Indexing::SubstitutionTreeQueryResult r = it.next();
      Literal* s = r.first.first->literal;
      got.insert(s);
      // Stops at a wrong hit and names it; missing entries and wrong counts show in the comparison
      // after the loop.
      ASSERT_TRUE(expected.count(s)) << s->toString() << " onto " << q->toString();
      ASSERT_EQ(r.first.second->applyToBoundResult(s), q) << s->toString() << " onto " << q->toString();
    }
    ASSERT_EQ(got, expected) << q->toString();
    hits += static_cast<int>(got.size());
    if (q->isEquality()) {
      std::multiset<Literal*> expectedReversed =
          scan(storedList, q, [q](Literal* filed) { return MatchingUtils::matchReversedArgs(filed, q); });
      std::multiset<Literal*> gotReversed;
      auto rev = retrieve(q, true);
      while (rev.hasNext()) {
        Indexing::SubstitutionTreeQueryResult r = rev.next();
        gotReversed.insert(r.first.first->literal);
        // Even after matching crosswise the image is the query itself, because an equality is one
        // shared literal whichever way its sides are given.
        ASSERT_EQ(r.first.second->applyToBoundResult(r.first.first->literal), q);
      }
      ASSERT_EQ(gotReversed, expectedReversed) << "reversed " << q->toString();
    }
  }
  // Guards against a run in which both methods agree merely because hardly anything matched.
  EXPECT_GT(hits, 200);
}

} // namespace
