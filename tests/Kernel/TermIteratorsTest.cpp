/*
 * Runs term iterators over small hand-built terms and compares the whole sequence they yield,
 * order and repeats included. The fixture base supplies the builders, and texts() drains an
 * iterator into printed terms so that expectations read as lists. Iterators that yield numbers or
 * pairs are drained by loops inside their own tests. hasNext() comes before next() throughout,
 * which TermVarIterator needs in order to advance.
 */
#include "Kernel/TermIterators.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Support/FreshSignature.hpp"

using namespace Kernel;

namespace {

class TermIteratorsTest : public TestSupport::FreshSignature {
protected:
  // The iterator is taken by reference and left exhausted, so a second walk over the same term
  // needs a new iterator.
  template <class It>
  static std::vector<std::string> texts(It& it)
  {
    std::vector<std::string> res;
    while (it.hasNext()) {
      res.push_back(it.next().toString().c_str());
    }
    return res;
  }
  using Texts = std::vector<std::string>;
};

TEST_F(TermIteratorsTest, SubtermIterator)
{
  // Only proper subterms are yielded, so a constant gives nothing.
  SubtermIterator constant(c("a").term());
  EXPECT_FALSE(constant.hasNext());

  Term* t = f2("f", X(0), f1("g", X(1))).term();
  SubtermIterator all(t);
  EXPECT_EQ((Texts{"X0", "g(X1)", "X1"}), texts(all));

  SubtermIterator skipping(t);
  ASSERT_TRUE(skipping.hasNext());
  EXPECT_EQ(X(0), skipping.next());
  ASSERT_TRUE(skipping.hasNext());
  EXPECT_EQ("g(X1)", skipping.next().toString());
  // right() drops the arguments of the term just returned. Without it X1 would follow g(X1), as in
  // the full walk above.
  skipping.right();
  EXPECT_FALSE(skipping.hasNext());
}

TEST_F(TermIteratorsTest, PolishSubtermIteratorIsPostOrder)
{
  Term* t = f2("f", f2("g", c("a"), X(0)), c("b")).term();
  // Starting at the argument list covers the first argument and its right siblings, which is why b
  // appears and the enclosing f term does not.
  PolishSubtermIterator it(t->args());
  EXPECT_EQ((Texts{"a", "X0", "g(a,X0)", "b"}), texts(it));
  PolishSubtermIterator none(c("a").term()->args());
  EXPECT_FALSE(none.hasNext());
}

TEST_F(TermIteratorsTest, NonVariableIterator)
{
  Term* t = f2("f", X(0), c("a")).term();
  // The flag adds the term itself to the walk; left out, as below, only proper subterms come.
  NonVariableIterator withSelf(t, true);
  EXPECT_EQ((Texts{"f(X0,a)", "a"}), texts(withSelf));
  NonVariableIterator without(t);
  EXPECT_EQ((Texts{"a"}), texts(without));
  // A term precedes its own subterms, but later arguments are expanded before earlier ones, so
  // h(b) and b come before g(a) and a.
  NonVariableIterator rightToLeft(f2("f", f1("g", c("a")), f1("h", c("b"))).term());
  EXPECT_EQ((Texts{"h(b)", "b", "g(a)", "a"}), texts(rightToLeft));
}

TEST_F(TermIteratorsTest, VariableIterator)
{
  VariableIterator repeated(f2("f", X(0), f2("g", c("a"), X(0))).term());
  EXPECT_EQ((Texts{"X0", "X0"}), texts(repeated));
  VariableIterator ground(f1("g", c("a")).term());
  EXPECT_FALSE(ground.hasNext());
  VariableIterator bare(X(7));
  EXPECT_EQ((Texts{"X7"}), texts(bare));
  VariableIterator special(f1("g", S(2)).term());
  EXPECT_EQ((Texts{"S2"}), texts(special));
  VariableIterator twoVarEq(Literal::createEquality(true, X(1), X(2), 0));
  EXPECT_EQ((Texts{"X1", "X2"}), texts(twoVarEq));
}

TEST_F(TermIteratorsTest, TermVarIteratorAdvancesInHasNext)
{
  Term* t = f2("f", X(3), f1("g", X(3))).term();
  TermVarIterator it(t);
  std::vector<unsigned> vars;
  while (it.hasNext()) {
    vars.push_back(it.next());
  }
  EXPECT_EQ((std::vector<unsigned>{3, 3}), vars);

  TermVarIterator skipping(f2("f", X(1), X(2)).term());
  // hasNext() itself moves the iterator and next() only reads the current variable. The first call
  // settles on X1, the second steps to X2, and so next() gives 2.
  ASSERT_TRUE(skipping.hasNext());
  ASSERT_TRUE(skipping.hasNext());
  EXPECT_EQ(2u, skipping.next());
}

TEST_F(TermIteratorsTest, TermFunIterator)
{
  Term* t = f2("f", X(0), f1("g", c("a"))).term();
  TermFunIterator it(t);
  std::vector<unsigned> funs;
  while (it.hasNext()) {
    funs.push_back(it.next());
  }
  // Functors come outermost first, and X0 contributes nothing as it has no functor. fun() returns
  // the numbers already registered while building t.
  EXPECT_EQ((std::vector<unsigned>{fun("f", 2), fun("g", 1), fun("a", 0)}), funs);
}

TEST_F(TermIteratorsTest, DisagreementSetIterator)
{
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  auto pairs = [](DisagreementSetIterator& it) {
    Pairs res;
    while (it.hasNext()) {
      auto p = it.next();
      res.emplace_back(p.first.toString().c_str(), p.second.toString().c_str());
    }
    return res;
  };
  Term* s = f2("f", c("a"), X(0)).term();
  Term* t = f2("f", c("b"), X(1)).term();
  DisagreementSetIterator d1(s, t, false);
  EXPECT_EQ((Pairs{{"a", "b"}, {"X0", "X1"}}), pairs(d1));

  Term* fa = f1("f", c("a")).term();
  DisagreementSetIterator same(fa, fa, false);
  EXPECT_EQ(Pairs{}, pairs(same));

  Term* fx = f1("f", X(0)).term();
  // The last argument tells whether variables of the two sides are distinct. With true, X0 against
  // X0 is a disagreement even though both sides are the same pointer; with false it is not.
  DisagreementSetIterator apart(fx, fx, true);
  EXPECT_EQ((Pairs{{"X0", "X0"}}), pairs(apart));
  DisagreementSetIterator together{TermList(fx), TermList(fx), false};
  EXPECT_EQ(Pairs{}, pairs(together));

  // Passed as TermLists, the two words themselves are compared, so differing constants form a pair
  // of their own.
  DisagreementSetIterator words(c("a"), c("b"), false);
  EXPECT_EQ((Pairs{{"a", "b"}}), pairs(words));

  // a reused instance forgets its previous walk
  static DisagreementSetIterator reused;
  reused.reset(s, t, false);
  ASSERT_TRUE(reused.hasNext());
  reused.next();
  // One next() has left the pair X0 and X1 of the first walk pending. reset() has to discard it,
  // or it would appear beside a and b.
  reused.reset(fa, f1("f", c("b")).term(), false);
  EXPECT_EQ((Pairs{{"a", "b"}}), pairs(reused));
}

} // namespace
