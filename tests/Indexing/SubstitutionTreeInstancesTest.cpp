/*
 * Checks retrieval of instances from a substitution tree: given a query, the tree must yield the
 * stored entries the query matches onto, with a substitution for each. Most tests fill the
 * fixture's tree, start a retrieval and compare either the entries found or the images of the
 * query's variables. One test drives the matcher by hand, one builds the iterator directly for a
 * term query, and the last holds the tree against a plain scan over random literals. The tree is
 * shared fixture state, filled before an iterator is taken from it.
 */
#include "Indexing/SubstitutionTreeInstances.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <sstream>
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

class SubstitutionTreeInstancesTest : public TestSupport::SubstitutionTreeFixture<ST::FastInstancesIterator> {};

TEST_F(SubstitutionTreeInstancesTest, FoundEntries)
{
  // Each case lists the stored literals, the query and the entries expected back. In the first, X0
  // goes to a, to g(X0) and to the stored X0 in turn; p(a,c) fails on c, and p(X0,X1) fails
  // because b cannot match a stored variable.
  checkFound({
      {{"p(a,b)", "p(g(X0),b)", "p(X0,b)", "p(a,c)", "p(X0,X1)"}, "p(X0,b)", {"p(a,b)", "p(g(X0),b)", "p(X0,b)"}},
      {{"p(a,a)", "p(g(a),g(a))", "p(a,b)", "p(X0,X0)", "p(X0,X1)"},
       "p(X0,X0)",
       {"p(a,a)", "p(g(a),g(a))", "p(X0,X0)"}},
      // A query variable met again below a special variable of the tree.
      {{"p(f(a,g(b)),g(b))", "p(f(a,g(c)),g(b))", "p(f(X0,X1),X1)", "p(f(a,X1),X1)"},
       "p(f(a,X0),X0)",
       {"p(f(a,g(b)),g(b))", "p(f(a,X1),X1)"}},
      // A query term against a stored variable is no instance.
      {{"p(X0,X1)", "p(g(X0),X1)"}, "p(g(a),X0)", {}},
      {{"~p(a,b)", "q(a)"}, "p(a,b)", {}},
  });
}

TEST_F(SubstitutionTreeInstancesTest, ImagesPerEntryInTheEntrysOwnVariables)
{
  insert(lit("p(g(a),g(a))"));
  insert(lit("p(g(b),g(b))"));
  std::set<TermList> images;
  auto it = retrieve(lit("p(X0,X0)"));
  while (it.hasNext()) {
    Indexing::SubstitutionTreeQueryResult r = it.next();
    // An instance is reached by binding the query alone, so the substitution has to leave the
    // stored entry as it is.
    EXPECT_TRUE(r.first.second->isIdentityOnResultWhenQueryBound());
    images.insert(r.first.second->applyToBoundQuery(t("X0")));
  }
  EXPECT_EQ(images, (std::set<TermList>{t("g(a)"), t("g(b)")}));

  // A fresh tree makes p(X5,X2) the sole entry, so the single result below is certain to be it.
  tree = std::make_unique<ST>(1, false);
  insert(lit("p(X5,X2)"));
  auto one = retrieve(lit("p(X1,X0)"));
  ASSERT_TRUE(one.hasNext());
  Indexing::ResultSubstitutionSP s = one.next().first.second;
  EXPECT_EQ(s->applyToBoundQuery(t("X1")), t("X5"));
  EXPECT_EQ(s->applyToBoundQuery(t("X0")), t("X2"));
  // A compound term goes through both bindings at once: X0 becomes X2 and X1 becomes X5, hence
  // g(X2,X5).
  EXPECT_EQ(s->applyToBoundQuery(t("g(X0,X1)")), t("g(X2,X5)"));
}

TEST_F(SubstitutionTreeInstancesTest, EntriesOfOneLeafShareTheMemoButNotTheirVariables)
{
  // Both normalise to p(f(X0),X1), so they sit in one leaf.
  insert(lit("p(f(X5),X2)"));
  insert(lit("p(f(X1),X3)"));
  std::multiset<std::string> images;
  // Whatever the two entries share, the images must be phrased in each entry's own variables: X0
  // gives f(X5) for one and f(X1) for the other.
  auto it = retrieve(lit("p(X0,X1)"));
  while (it.hasNext()) {
    Indexing::ResultSubstitutionSP s = it.next().first.second;
    images.insert(std::string(s->applyToBoundQuery(t("g(X0,X1)")).toString().c_str()));
  }
  EXPECT_EQ(images, (std::multiset<std::string>{"g(f(X5),X2)", "g(f(X1),X3)"}));
}

TEST_F(SubstitutionTreeInstancesTest, EqualityInEitherOrder)
{
  Literal* e = lit("a=b");
  Literal* q = lit("X0=b");
  insert(e);
  // Which side of the filed equality holds a is not assumed. The query is matched both ways;
  // exactly one can succeed, because its b fits only one side of a=b, and the expected counts
  // follow from that.
  Literal* filed = Renaming::normalize(e);
  bool forward = MatchingUtils::matchArgs(q, filed);
  bool reversed = MatchingUtils::matchReversedArgs(q, filed);
  ASSERT_NE(forward, reversed);
  EXPECT_EQ(found(q).size(), forward ? 1u : 0u);
  EXPECT_EQ(found(q, true).size(), reversed ? 1u : 0u);
}

TEST_F(SubstitutionTreeInstancesTest, MatcherBindsBothSidesAndUndoesBySegments)
{
  Literal* q = lit("p(X0,b)");
  ST::InstMatcher m;
  m.createInitialBindings(q);
  // Node terms holding special variables are never shared.
  Term* node = Term::cloneNonShared(t("f(S2)").term());
  EXPECT_TRUE(m.matchNext(0, TermList(node), true));
  ST::InstMatcher::TermSpec x = m.deref(t("X0"));
  EXPECT_FALSE(x.fromQuery);
  EXPECT_EQ(x.term, TermList(node));
  // S2 sits inside the term bound to X0, so binding S2 to a completes the image of X0 to f(a).
  EXPECT_TRUE(m.matchNext(2, t("a"), false));
  EXPECT_EQ(m.derefQueryBinding(0), t("f(a)"));
  EXPECT_FALSE(m.matchNext(1, t("X0"), true)); // b against a stored variable
  // One step back undoes both bindings: the call for S2 passed false and joined the segment of the
  // first, and the failed match left no segment behind. A second step therefore finds nothing to
  // undo.
  EXPECT_TRUE(m.tryBacktrack());
  EXPECT_FALSE(m.deref(t("X0")).term.isTerm());
  EXPECT_FALSE(m.tryBacktrack());
  // The test owns the clone and frees it only after the backtracking has dropped the bindings to
  // it.
  node->destroyNonShared();
}

TEST_F(SubstitutionTreeInstancesTest, GrownNodesAreSearchedToo)
{
  // The first arguments have six different tops (a, b, c, f, X0 and g), enough to force a node
  // into its skip-list form.
  for (const char* s : {"p(a,a)", "p(b,a)", "p(c,a)", "p(f(a),b)", "p(X0,X1)", "p(X0,X0)", "p(g(b),g(b))"}) {
    insert(lit(s));
  }
  ASSERT_TRUE(hasSkipListNode(tree->roots()[rootOf(lit("p(a,a)"))]));
  EXPECT_EQ(found(lit("p(X0,X0)")), (std::multiset<std::string>{"p(a,a)", "p(X0,X0)", "p(g(b),g(b))"}));
  EXPECT_EQ(found(lit("p(f(X0),X1)")), (std::multiset<std::string>{"p(f(a),b)"}));
}

TEST_F(SubstitutionTreeInstancesTest, InterleavedIteratorsKeepTheirOwnBindings)
{
  for (const char* s : {"p(a,a)", "p(b,b)", "p(a,b)"}) {
    insert(lit(s));
  }
  auto a = retrieve(lit("p(X0,X0)"));
  auto b = retrieve(lit("p(a,X0)"));
  std::multiset<std::string> imagesA;
  std::multiset<std::string> imagesB;
  // The two searches advance in turn over one tree, so bindings kept in the tree itself would let
  // one disturb the other.
  while (a.hasNext() || b.hasNext()) {
    if (a.hasNext()) {
      imagesA.insert(a.next().first.second->applyToBoundQuery(t("X0")).toString().c_str());
    }
    if (b.hasNext()) {
      imagesB.insert(b.next().first.second->applyToBoundQuery(t("X0")).toString().c_str());
    }
  }
  EXPECT_EQ(imagesA, (std::multiset<std::string>{"a", "b"}));
  EXPECT_EQ(imagesB, (std::multiset<std::string>{"a", "b"}));
}

TEST_F(SubstitutionTreeInstancesTest, TermSpecText)
{
  std::ostringstream out;
  out << ST::InstMatcher::TermSpec(true, t("f(X0)")) << " " << ST::InstMatcher::TermSpec(false, t("X1"));
  EXPECT_EQ(out.str(), "q|f(X0) n|X1");
}

TEST_F(SubstitutionTreeInstancesTest, TermQueries)
{
  insertTerm(t("f(g(X3),X3)"));
  insertTerm(t("f(a,b)"));
  TermList query = t("f(X0,X1)");
  // The root is picked by the functor of the query term, the counterpart of the predicate for
  // literals.
  ST::FastInstancesIterator it(tree.get(), tree->roots()[query.term()->functor()], query.term(), true, false,
                               false, false);
  int n = 0;
  while (it.hasNext()) {
    Indexing::SubstitutionTreeQueryResult r = it.next();
    EXPECT_EQ(r.first.second->applyToBoundQuery(query), r.first.first->term);
    n++;
  }
  EXPECT_EQ(n, 2);
}

// The tree finds exactly the stored literals a scan matches the query onto,
// and each result's substitution takes every query argument to the stored
// argument.
TEST_F(SubstitutionTreeInstancesTest, AgreesWithAScan)
{
  TestSupport::RandomTerms gen(31);
  std::vector<Literal*> storedList = insertRandomLiterals(gen, 400);
  std::mt19937 rng(9);
  int hits = 0;
  for (int k = 0; k < 400; k++) {
    Literal* q;
    if (k % 2) {
      q = gen.literal(2);
    } else {
      // A stored literal with its variables renamed and one argument made a
      // variable: always a generalization of its source.
      Literal* s = storedList[rng() % storedList.size()];
      std::vector<TermList> args;
      for (unsigned i = 0; i < s->arity(); i++) {
        args.push_back(*s->nthArgument(i));
      }
      unsigned i = static_cast<unsigned>(rng() % args.size());
      // Matching does not look at sorts, so any fresh variable will do; a
      // two-variable equality would need building of its own.
      if (s->isEquality() && args[1 - i].isVar()) {
        continue;
      }
      args[i] = TermList(40, false);
      q = Literal::create(s, args.data());
    }
    if (q->arity() == 0) {
      continue;
    }
    // Multisets count the entries, so a literal yielded twice or missed once makes the comparison
    // fail.
    std::multiset<Literal*> expected =
        scan(storedList, q, [q](Literal* filed) { return MatchingUtils::matchArgs(q, filed); });
    std::multiset<Literal*> got;
    auto it = retrieve(q);
    while (it.hasNext()) {
      Indexing::SubstitutionTreeQueryResult r = it.next();
      Literal* s = r.first.first->literal;
      got.insert(s);
      ASSERT_TRUE(expected.count(s)) << s->toString() << " from " << q->toString();
      Literal* filed = Renaming::normalize(s);
      // Filing may swap the sides of an equality. If the query fits the filed form but not the
      // literal as stored, argument 0 of the query belongs to argument 1 of the stored literal and
      // the other way round.
      bool reordered = filed->isEquality() && !MatchingUtils::matchArgs(q, s);
      for (unsigned i = 0; i < q->arity(); i++) {
        TermList image = r.first.second->applyToBoundQuery(*q->nthArgument(i));
        TermList want = *s->nthArgument(reordered ? 1 - i : i);
        ASSERT_EQ(image, want) << "argument " << i << " of " << q->toString() << " onto " << s->toString();
      }
    }
    ASSERT_EQ(got, expected) << q->toString();
    hits += static_cast<int>(got.size());
    if (q->isEquality()) {
      std::multiset<Literal*> expectedReversed =
          scan(storedList, q, [q](Literal* filed) { return MatchingUtils::matchReversedArgs(q, filed); });
      std::multiset<Literal*> gotReversed;
      auto rev = retrieve(q, true);
      while (rev.hasNext()) {
        gotReversed.insert(rev.next().first.first->literal);
      }
      ASSERT_EQ(gotReversed, expectedReversed) << "reversed " << q->toString();
    }
  }
  // Agreement on empty results alone would prove little, so the rounds must produce more than 200
  // hits between them.
  EXPECT_GT(hits, 200);
}

} // namespace
