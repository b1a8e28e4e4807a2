/*
 * Checks two clause variant indexes, one tree-based and one hashing, against hand-written cases
 * and against a brute-force search for a consistent variable renaming. The parameterised tests
 * fill a new index for each case or round, drain its retrieval iterator and compare the clause
 * pointers with the expected ones, repeats included. The other tests probe the parts beneath: the
 * clause hash, the choice of main literal and the literal comparator, whose results must survive a
 * renaming of variables. The random tests set up their tables first, then the generator, then
 * derive renamed copies whose results are compared with the originals'.
 */
#include "Indexing/ClauseVariantIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Indexing/HashingClauseVariantIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/LiteralComparators.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Support/FreshTables.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using Indexing::ClauseVariantIndex;
using Indexing::HashingClauseVariantIndex;
using Indexing::SubstitutionTreeClauseVariantIndex;
using TestSupport::RandomTerms;

namespace {

// ---- a naive variant test: some pairing of the literals with one
// consistent renaming (a bijection between the two clauses' variables)

struct Renaming2 {
  // Variable numbers of the first side mapped to those of the second, with bwd as the inverse.
  // With fwd alone, X and Y could both go to U, and p(X,Y) would pass as a variant of p(U,U).
  std::map<unsigned, unsigned> fwd;
  std::map<unsigned, unsigned> bwd;
};

// Walks both terms in step and extends r at each new pair of variables. On failure r keeps the
// bindings made so far, so a caller must pass a copy it can throw away.
bool termsVariant(TermList a, TermList b, Renaming2& r)
{
  if (a.isVar() || b.isVar()) {
    if (!a.isVar() || !b.isVar() || a.isSpecialVar() != b.isSpecialVar()) {
      return false;
    }
    auto f = r.fwd.find(a.var());
    auto g = r.bwd.find(b.var());
    // A new pair is bound only when neither side is bound yet. For p(X,X) against p(U,V), the
    // first argument binds X to U; at the second, X is bound but V is not, so the match fails.
    if (f == r.fwd.end() && g == r.bwd.end()) {
      r.fwd[a.var()] = b.var();
      r.bwd[b.var()] = a.var();
      return true;
    }
    return f != r.fwd.end() && g != r.bwd.end() && f->second == b.var() && g->second == a.var();
  }
  Term* s = a.term();
  Term* t = b.term();
  if (s->functor() != t->functor()) {
    return false;
  }
  // Equal functors have equal arity, so the bound taken from s also holds for t.
  for (unsigned i = 0; i < s->arity(); i++) {
    if (!termsVariant(*s->nthArgument(i), *t->nthArgument(i), r)) {
      return false;
    }
  }
  return true;
}

// Every way l1 is a variant of l2 extending r (equalities both ways round).
std::vector<Renaming2> literalVariants(Literal* l1, Literal* l2, const Renaming2& r)
{
  std::vector<Renaming2> res;
  if (l1->functor() != l2->functor() || l1->isPositive() != l2->isPositive() || l1->arity() != l2->arity()) {
    return res;
  }
  // Both orientations are tried, and both can succeed with different renamings. In X = Y | p(X)
  // against U = V | p(V), the straight match sends X to U and then fails on p; only the crossed
  // one, X to V, completes.
  unsigned ways = l1->isEquality() ? 2 : 1;
  for (unsigned w = 0; w < ways; w++) {
    // Each orientation starts from its own copy of r, so bindings left by a failed first try can't
    // spoil the second.
    Renaming2 x = r;
    bool ok = true;
    for (unsigned i = 0; ok && i < l1->arity(); i++) {
      // The second way crosses the sides: with arity 2, i = 0 meets j = 1 and i = 1 meets j = 0.
      unsigned j = w ? l1->arity() - 1 - i : i;
      ok = termsVariant(*l1->nthArgument(i), *l2->nthArgument(j), x);
    }
    if (ok && l1->isEquality() && l1->isTwoVarEquality() != l2->isTwoVarEquality()) {
      ok = false;
    }
    if (ok) {
      res.push_back(x);
    }
  }
  return res;
}

// Backtracking search: matches q[i] with each free literal of c under each possible renaming, then
// recurses for i + 1 with that renaming. Stopping at the first literal that fits would be wrong,
// since its bindings may block a later literal. An empty q succeeds at once.
bool pairUp(const std::vector<Literal*>& q, Clause* c, unsigned i, std::vector<bool>& used, const Renaming2& r)
{
  if (i == q.size()) {
    return true;
  }
  for (unsigned j = 0; j < c->length(); j++) {
    if (used[j]) {
      continue;
    }
    for (const Renaming2& x : literalVariants(q[i], (*c)[j], r)) {
      used[j] = true;
      if (pairUp(q, c, i + 1, used, x)) {
        // The mark is cleared on success too, so used leaves the call as it entered.
        used[j] = false;
        return true;
      }
      used[j] = false;
    }
  }
  return false;
}

bool naiveVariant(const std::vector<Literal*>& q, Clause* c)
{
  // The search only asks that each query literal finds a partner. Without this test p(X) would
  // count as a variant of p(X) | q(X), with the second literal left over.
  if (q.size() != c->length()) {
    return false;
  }
  std::vector<bool> used(c->length(), false);
  return pairUp(q, c, 0, used, Renaming2());
}

// Variable v to v + 2 * shift, which keeps its sort in RandomTerms.
class Shift {
public:
  explicit Shift(unsigned by) : _by(by) {}
  // With _by = 2, variable 1 becomes 5. The step is even, so odd numbers stay odd and even ones
  // even; a shift of 0 changes nothing.
  TermList apply(unsigned v) { return TermList(v + 2 * _by, false); }

private:
  unsigned _by;
};

std::vector<Literal*> renamedPermuted(const std::vector<Literal*>& lits, unsigned shift, std::mt19937& rng)
{
  std::vector<Literal*> res;
  // One Shift serves the whole clause, so a variable shared by several literals is still shared
  // after renaming.
  Shift s(shift);
  for (Literal* l : lits) {
    res.push_back(SubstHelper::apply(l, s));
  }
  std::shuffle(res.begin(), res.end(), rng);
  return res;
}

enum class Kind { TREE, HASHING };

std::unique_ptr<ClauseVariantIndex> makeIndex(Kind k)
{
  if (k == Kind::TREE) {
    return std::make_unique<SubstitutionTreeClauseVariantIndex>();
  }
  return std::make_unique<HashingClauseVariantIndex>();
}

// Keeps the iterator's order and its repeats, as the callers check how often a clause comes back
// and, for the hashing index, in which order.
std::vector<Clause*> retrieve(ClauseVariantIndex& index, const std::vector<Literal*>& q)
{
  std::vector<Clause*> res;
  auto it = index.retrieveVariants(q.data(), static_cast<unsigned>(q.size()));
  while (it.hasNext()) {
    res.push_back(it.next());
  }
  return res;
}

// ---- cases written as clause text

class ClauseVariantIndexTest : public TestSupport::GeneratingRuleFixture, public testing::WithParamInterface<Kind> {
protected:
  Clause* c(const std::string& text) { return cls(text, 0); }
  std::vector<Literal*> q(const std::string& text)
  {
    Clause* cl = c(text);
    return std::vector<Literal*>(cl->literals(), cl->literals() + cl->length());
  }
  // Builds a clause with no literals directly instead of from text, and records it in the
  // fixture's _premises.
  Clause* empty()
  {
    Clause* e = Clause::fromStack(Lib::Stack<Literal*>(), FromInput(UnitInputType::AXIOM));
    _premises.push_back(e);
    return e;
  }
};

struct TextCase {
  const char* name;
  std::vector<const char*> stored; // "" for the empty clause
  const char* query;               // "" for the empty query
  std::vector<unsigned> expected;  // positions in stored, in retrieval order
};

TEST_P(ClauseVariantIndexTest, TableOfCases)
{
  // Where two positions are expected, the later insertion comes first: {3, 0} means the second
  // p(a) is returned before the first. In the case with other variable links, p binds X to U, and
  // q then asks for X to V, so nothing matches.
  const std::vector<TextCase> cases = {
      {"empty query, one empty clause stored", {"p(a)", ""}, "", {1}},
      {"empty query, no empty clause stored", {"p(a)", "p(X)"}, "", {}},
      {"ground unit finds exactly its literal", {"p(a)", "p(b)", "p(X)", "p(a)"}, "p(a)", {3, 0}},
      {"unit with variables never finds a ground unit", {"p(a)", "p(X)"}, "p(Y)", {1}},
      {"two ground literals in either order", {"p(a) | q(b)"}, "q(b) | p(a)", {0}},
      {"permuted and renamed", {"p(X,Y) | q(Y) | ~r(X)"}, "~r(U) | q(V) | p(U,V)", {0}},
      {"same main literal, other variable links", {"p(X,Y) | q(X)"}, "p(U,V) | q(V)", {}},
      {"a length nothing was stored for", {"p(X) | q(X)"}, "p(X) | q(X) | r(X)", {}},
      {"inserted twice, returned twice", {"p(X) | q(Y)", "p(X) | q(Y)"}, "q(Z) | p(W)", {1, 0}},
      {"polarity counts", {"~p(X) | q(X)"}, "p(X) | q(X)", {}},
      {"a repeated variable is no pair of variables", {"p(X,X)"}, "p(X,Y)", {}},
      {"equalities whichever side stands first", {"X = f(a) | p(X)"}, "p(Y) | f(a) = Y", {0}},
  };
  for (const TextCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::unique_ptr<ClauseVariantIndex> index = makeIndex(GetParam());
    std::vector<Clause*> stored;
    for (const char* s : tc.stored) {
      Clause* cl = std::string(s).empty() ? empty() : c(s);
      index->insert(cl);
      // Each clause goes in at the position it has in the table, which lets expected name clauses
      // by number.
      stored.push_back(cl);
    }
    std::vector<Literal*> query = std::string(tc.query).empty() ? std::vector<Literal*>() : q(tc.query);
    std::vector<Clause*> got = retrieve(*index, query);
    std::vector<Clause*> expected;
    for (unsigned i : tc.expected) {
      expected.push_back(stored[i]);
    }
    // The hashing index must return the exact order. With fewer than two results there is no order
    // to differ, so the tree is compared directly as well.
    if (GetParam() == Kind::HASHING || tc.expected.size() < 2) {
      EXPECT_EQ(expected, got);
    } else {
      // the tree's order of leaves is its own
      std::sort(expected.begin(), expected.end());
      std::sort(got.begin(), got.end());
      EXPECT_EQ(expected, got);
    }
  }
}

// Random literals without repeats: the check knows a literal of a
// candidate by its first position, and the loop's clauses repeat none.
std::vector<Literal*> distinctLiterals(RandomTerms& rt, unsigned n, bool ground)
{
  std::vector<Literal*> res;
  for (Literal* l : rt.literals(n, 2, ground)) {
    // The comparison is by pointer, so p(X) and p(Y) both stay. The result can be shorter than n,
    // since dropped repeats aren't replaced.
    if (std::find(res.begin(), res.end(), l) == res.end()) {
      res.push_back(l);
    }
  }
  return res;
}

// Every query, random or a renamed and permuted copy of a stored clause,
// gets exactly the stored clauses the naive test accepts, each as often as
// it was stored.
TEST_P(ClauseVariantIndexTest, AgreesWithNaiveVariantTest)
{
  // Declared first so that it is set up before the generator and the indexes and destroyed after
  // them.
  TestSupport::FreshTables tables;
  // enough symbols that renaming often turns the sides of an equality round
  RandomTerms rt(7, 8, 3);
  rt.shape().variablesPerSort = 2;
  std::mt19937 rng(11);
  for (unsigned round = 0; round < 40; round++) {
    std::unique_ptr<ClauseVariantIndex> index = makeIndex(GetParam());
    std::vector<Clause*> stored;
    for (unsigned i = 0; i < 40; i++) {
      // The pick is below 4, so clauses have at most three literals and may be empty, which also
      // keeps the naive search short.
      unsigned len = rt.pick(4);
      Clause* cl = RandomTerms::clause(distinctLiterals(rt, len, rt.chance(20)));
      stored.push_back(cl);
      index->insert(cl);
      if (rt.chance(10)) {
        // The same pointer goes in twice and is listed twice, so the naive side expects it twice
        // and an index that merged repeats would fail.
        stored.push_back(cl);
        index->insert(cl);
      }
    }
    for (unsigned k = 0; k < 40; k++) {
      std::vector<Literal*> query;
      if (rt.chance(50)) {
        Clause* base = stored[rt.pick(static_cast<unsigned>(stored.size()))];
        query = renamedPermuted(std::vector<Literal*>(base->literals(), base->literals() + base->length()),
                                rt.pick(3), rng);
      } else {
        query = distinctLiterals(rt, rt.pick(4), rt.chance(20));
      }
      std::vector<Clause*> expected;
      for (Clause* cl : stored) {
        if (naiveVariant(query, cl)) {
          expected.push_back(cl);
        }
      }
      std::vector<Clause*> got = retrieve(*index, query);
      // Sorting by pointer removes the retrieval order but keeps repeats, so the comparison still
      // counts how often each clause was returned.
      std::sort(expected.begin(), expected.end());
      std::sort(got.begin(), got.end());
      std::string qt;
      for (Literal* l : query) {
        qt += std::string(l->toString().c_str()) + " ";
      }
      std::string st;
      for (Clause* cl : expected) {
        st += std::string(cl->literalsOnlyToString().c_str()) + "; ";
      }
      ASSERT_EQ(expected, got) << "query " << qt << " naive finds " << st;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ClauseVariantIndexTest, testing::Values(Kind::TREE, Kind::HASHING),
                         [](const testing::TestParamInfo<Kind>& info) {
                           // The returned text becomes the last part of the test name, which
                           // googletest requires to be unique and alphanumeric.
                           return info.param == Kind::TREE ? "SubstitutionTree" : "Hashing";
                         });

// ---- the hash

class HashingClauseVariantIndexTest : public TestSupport::GeneratingRuleFixture {
protected:
  unsigned hashOf(const std::string& text)
  {
    if (text.empty()) {
      // The hash must accept a null pointer when the length is zero.
      return HashingClauseVariantIndex::computeHash(nullptr, 0);
    }
    Clause* cl = cls(text, 0);
    return HashingClauseVariantIndex::computeHash(cl->literals(), cl->length());
  }
};

TEST_F(HashingClauseVariantIndexTest, HashEqualitiesAndDifferences)
{
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Equal hashes don't prove a variant: p(X,Y) | q(X) and p(X,Y) | q(Y) agree here though no
  // renaming links them, because links between literals don't show. A repeat inside one literal
  // does show, as p(X,X) against p(X,Y) has to differ.
  const std::vector<Case> cases = {
      {"p(X) | q(Y)", "q(Z) | p(W)", true},
      {"X = f(a)", "f(a) = Y", true},
      {"p(X,Y) | q(X)", "p(X,Y) | q(Y)", true},
      {"p(X,X)", "p(X,Y)", false},
      {"p(a)", "p(b)", false},
      {"p(X) | ~p(X)", "~p(Y) | p(Y)", true},
      {"p(X)", "~p(X)", false},
      {"p(f(X),a) | q(X)", "q(Y) | p(f(Y),a)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.same, hashOf(c.a) == hashOf(c.b));
  }
  EXPECT_EQ(2166136261u, hashOf(""));
}

// A stored clause of another length with the seed's hash never answers the
// empty query.
TEST_F(HashingClauseVariantIndexTest, EmptyQueryChecksLength)
{
  HashingClauseVariantIndex index;
  Clause* e = Clause::fromStack(Lib::Stack<Literal*>(), FromInput(UnitInputType::AXIOM));
  _premises.push_back(e);
  index.insert(cls("p(a)", 0));
  EXPECT_FALSE(index.retrieveVariants(nullptr, 0).hasNext());
  index.insert(e);
  auto it = index.retrieveVariants(nullptr, 0);
  // An assertion that ends the test, since the next line may only take an element that exists.
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(e, it.next());
  EXPECT_FALSE(it.hasNext());
}

TEST(HashingClauseVariantIndexProperty, InvariantUnderRenamingAndPermutation)
{
  TestSupport::FreshTables tables;
  RandomTerms rt(3);
  std::mt19937 rng(5);
  for (unsigned i = 0; i < 300; i++) {
    std::vector<Literal*> lits = rt.literals(1 + rt.pick(5), 3);
    // The shift is at least 1, so each variable really changes its number, and the shuffle moves
    // literals; the hash may depend on neither.
    std::vector<Literal*> copy = renamedPermuted(lits, 1 + rt.pick(4), rng);
    EXPECT_EQ(HashingClauseVariantIndex::computeHash(lits.data(), static_cast<unsigned>(lits.size())),
              HashingClauseVariantIndex::computeHash(copy.data(), static_cast<unsigned>(copy.size())));
  }
}

// ---- the main literal and its comparator

TEST(SubstitutionTreeClauseVariantIndexProperty, MainLiteralIsTheSameInEveryVariant)
{
  TestSupport::FreshTables tables;
  RandomTerms rt(9);
  std::mt19937 rng(2);
  for (unsigned i = 0; i < 300; i++) {
    std::vector<Literal*> lits = rt.literals(2 + rt.pick(4), 2);
    unsigned shift = 1 + rt.pick(3);
    std::vector<Literal*> copy = renamedPermuted(lits, shift, rng);
    Literal* m = SubstitutionTreeClauseVariantIndex::getMainLiteral(lits.data(), static_cast<unsigned>(lits.size()));
    Literal* mc = SubstitutionTreeClauseVariantIndex::getMainLiteral(copy.data(), static_cast<unsigned>(copy.size()));
    Shift s(shift);
    // If p(X) and p(Y) tie for main literal, the shuffled copy may pick the other one. The
    // pointers then differ, and only the comparator can show that the choice is equivalent.
    Literal* renamedMain = SubstHelper::apply(m, s);
    // the copy's main literal is the renamed original one, or a variant of
    // it among equal-valued literals
    EXPECT_TRUE(mc == renamedMain ||
                LiteralComparators::NormalizedLinearComparatorByWeight<false>().compare(mc, renamedMain) ==
                    Lib::EQUAL)
        << m->toString() << " / " << mc->toString();
  }
}

TEST(NormalizedLinearComparatorByWeightProperty, VariantsEqualRenamingBlindAntisymmetricTransitive)
{
  TestSupport::FreshTables tables;
  RandomTerms rt(4);
  LiteralComparators::NormalizedLinearComparatorByWeight<false> cmp;
  LiteralComparators::NormalizedLinearComparatorByWeight<true> cmpIgnoring;
  for (unsigned i = 0; i < 500; i++) {
    Literal* a = rt.literal(2);
    Literal* b = rt.literal(2);
    Literal* c = rt.literal(2);
    Shift s(1 + rt.pick(3));
    Literal* ra = SubstHelper::apply(a, s);
    EXPECT_EQ(Lib::EQUAL, cmp.compare(a, ra)) << a->toString() << " / " << ra->toString();
    EXPECT_EQ(cmp.compare(a, b), cmp.compare(ra, b));
    EXPECT_EQ(cmp.compare(b, a), cmp.compare(b, ra));
    // Negation works here only if the values for less and greater are opposite numbers and the one
    // for equal is zero.
    EXPECT_EQ(cmp.compare(a, b), -cmp.compare(b, a));
    EXPECT_EQ(cmpIgnoring.compare(a, b), -cmpIgnoring.compare(b, a));
    Lib::Comparison ab = cmp.compare(a, b);
    // Transitivity is checked only when both steps go the same strict way: a below b and b below c
    // must give a below c. Chains of equal literals are handled separately below.
    if (ab != Lib::EQUAL && ab == cmp.compare(b, c)) {
      EXPECT_EQ(ab, cmp.compare(a, c));
    }
    if (ab == Lib::EQUAL && cmp.compare(b, c) == Lib::EQUAL) {
      EXPECT_EQ(Lib::EQUAL, cmp.compare(a, c));
    }
  }
}

TEST(NormalizedLinearComparatorByWeight, PolarityOnlyWhenNotIgnored)
{
  TestSupport::FreshTables tables;
  RandomTerms rt(6);
  rt.shape().equalityPercent = 0;
  LiteralComparators::NormalizedLinearComparatorByWeight<false> cmp;
  LiteralComparators::NormalizedLinearComparatorByWeight<true> cmpIgnoring;
  // Has to be set before the literal is drawn, as the expected GREATER relies on pos being the
  // positive one of the pair.
  rt.shape().positivePercent = 100;
  Literal* pos = rt.literal(2);
  Literal* neg = Literal::complementaryLiteral(pos);
  // The two literals differ in polarity alone, so this fixes the positive one as the greater,
  // while the ignoring comparator must see no difference.
  EXPECT_EQ(Lib::GREATER, cmp.compare(pos, neg));
  EXPECT_EQ(Lib::EQUAL, cmpIgnoring.compare(pos, neg));
}

} // namespace
