#include "Indexing/SubstitutionTreeUnifications.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::SubstitutionTree;
using Indexing::SubstitutionTreeQueryResult;
using ST = SubstitutionTree;
using TestSupport::TermText;

namespace {

using ResultIt = Lib::VirtualIterator<SubstitutionTreeQueryResult>;

class SubstitutionTreeUnificationsTest : public TestSupport::FreshSignature {
protected:
  static Literal* lit(const std::string& s) { return TermText::literal(s); }

  // One root per predicate and one per sort of equality, so that no query
  // meets an equality of another sort (the literal index filters those).
  static unsigned rootOf(Literal* l)
  {
    if (!l->isEquality()) {
      return l->functor();
    }
    return SortHelper::getEqualityArgumentSort(l) == Sorts::SRT_DEFAULT ? 40 : 41;
  }
  // The normalised literal's arguments as the initial bindings, as the
  // literal index files them.
  void insert(Literal* l, Clause* c = nullptr)
  {
    ST::BindingMap m;
    tree->getBindings(Renaming::normalize(l), m);
    tree->insert(&tree->roots()[rootOf(l)], m, ST::LeafData(c, l));
  }
  ResultIt query(Literal* q, bool substitutions = true, bool reversed = false, bool constraints = false)
  {
    return ResultIt(new ST::UnificationsIterator(tree.get(), tree->roots()[rootOf(q)], TermList(q),
                                                 substitutions, reversed, false, constraints));
  }
  std::vector<std::string> results(Literal* q, bool reversed = false)
  {
    std::vector<std::string> out;
    ResultIt it = query(q, true, reversed);
    while (it.hasNext()) {
      out.push_back(it.next().first.first->literal->toString().c_str());
    }
    return out;
  }

  std::unique_ptr<ST> tree = std::make_unique<ST>(64, false);
};

// Whether stored unifies with q, arguments paired straight or swapped,
// through a substitution with no tree: query in bank 0, entry in bank 1.
bool scanUnifies(Literal* q, Literal* stored, bool reversed)
{
  if (q->functor() != stored->functor() ||
      (q->isEquality() && SortHelper::getEqualityArgumentSort(q) != SortHelper::getEqualityArgumentSort(stored))) {
    return false;
  }
  RobSubstitution s;
  for (unsigned i = 0; i < q->arity(); i++) {
    unsigned j = reversed ? 1 - i : i;
    if (!s.unify(*q->nthArgument(i), 0, *stored->nthArgument(j), 1)) {
      return false;
    }
  }
  return true;
}

TEST_F(SubstitutionTreeUnificationsTest, EdgeCases)
{
  struct Case {
    std::vector<const char*> stored;
    const char* query;
    bool reversed;
    std::vector<std::string> expected; // in the order the walk gives
  };
  const std::vector<Case> cases = {
      {{}, "p(a)", false, {}},                                   // null root
      {{"q", "q"}, "q", false, {"q", "q"}},                      // the root is a leaf
      {{"p(f(a))", "p(f(b))"}, "p(f(X0))", false, {"p(f(a))", "p(f(b))"}},
      {{"p(X0)"}, "p(a)", false, {"p(X0)"}},
      {{"p(a,b)", "p(a,a)"}, "p(X0,X0)", false, {"p(a,a)"}},
      {{"p(a,b)", "p(c,c)", "p(X1,X1)"}, "p(X0,b)", false, {"p(a,b)", "p(X1,X1)"}},
      // the occurs check through the special variables
      {{"p(X0,f(X0))"}, "p(X1,X1)", false, {}},
  };
  for (const Case& c : cases) {
    tree = std::make_unique<ST>(64, false);
    for (const char* l : c.stored) {
      insert(lit(l));
    }
    std::vector<std::string> expected;
    for (const std::string& e : c.expected) {
      expected.push_back(lit(e)->toString().c_str());
    }
    std::vector<std::string> got = results(lit(c.query), c.reversed);
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << c.query << (c.reversed ? " reversed" : "");
  }
}

// Over c = f(d) and f(c) = d, the query X0 = f(X1) finds each equality in
// one orientation; sharing may store either side first, so the scan says
// which orientation finds which.
TEST_F(SubstitutionTreeUnificationsTest, ReversedIteratorTakesTheOtherOrientation)
{
  Literal* e1 = lit("c = f(d)");
  Literal* e2 = lit("f(c) = d");
  insert(e1);
  insert(e2);
  Literal* q = lit("X0 = f(X1)");
  std::vector<std::string> both;
  for (bool reversed : {false, true}) {
    std::vector<std::string> expected;
    for (Literal* e : {e1, e2}) {
      if (scanUnifies(q, e, reversed)) {
        expected.push_back(e->toString().c_str());
      }
    }
    std::vector<std::string> got = results(q, reversed);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << (reversed ? "reversed" : "straight");
    both.insert(both.end(), got.begin(), got.end());
  }
  std::sort(both.begin(), both.end());
  both.erase(std::unique(both.begin(), both.end()), both.end());
  EXPECT_EQ(both.size(), 2u);
}

TEST_F(SubstitutionTreeUnificationsTest, BindingsLastUntilTheNextHasNext)
{
  insert(lit("p(f(a))"));
  insert(lit("p(f(b))"));
  Literal* q = lit("p(f(X0))");
  TermList x(0, false);
  ResultIt it = query(q);
  ASSERT_TRUE(it.hasNext());
  SubstitutionTreeQueryResult r = it.next();
  TermList image = r.first.second->applyToQuery(x);
  ASSERT_TRUE(image.isTerm());
  EXPECT_TRUE(image == TermText::term("a") || image == TermText::term("b")) << image.toString();
  EXPECT_EQ(r.first.second->applyToQuery(q), r.first.second->applyToResult(r.first.first->literal));
  ASSERT_TRUE(it.hasNext());
  // The first result's substitution is the same proxy: X0 is free again.
  EXPECT_TRUE(r.first.second->applyToQuery(x).isVar());
  SubstitutionTreeQueryResult r2 = it.next();
  EXPECT_NE(r2.first.second->applyToQuery(x), image);
  EXPECT_TRUE(r2.first.second->applyToQuery(x).isTerm());
  EXPECT_FALSE(it.hasNext());
  EXPECT_TRUE(r2.first.second->applyToQuery(x).isVar());
}

TEST_F(SubstitutionTreeUnificationsTest, WithoutSubstitutionsNothingIsBound)
{
  insert(lit("p(a)"));
  ResultIt it = query(lit("p(X0)"), false);
  ASSERT_TRUE(it.hasNext());
  SubstitutionTreeQueryResult r = it.next();
  EXPECT_TRUE(r.first.second.isEmpty());
  EXPECT_TRUE(r.second.isEmpty());
  EXPECT_FALSE(it.hasNext());
}

// Swapping arguments needs exactly two of them: anything else is refused
// before the walk starts.
TEST_F(SubstitutionTreeUnificationsTest, ReversedQueryNeedsTwoArguments)
{
  insert(lit("p(a)"));
  Literal* q = lit("p(X0)");
  EXPECT_THROW(query(q, true, true), Lib::InvalidOperationException);
}

// Counts the node terms the walk tries to unify.
class CountingIterator : public ST::UnificationsIterator {
public:
  using ST::UnificationsIterator::UnificationsIterator;
  unsigned tried = 0;

protected:
  bool associate(unsigned specialVar, TermList nodeTerm, Lib::BacktrackData& bd) override
  {
    tried++;
    return ST::UnificationsIterator::associate(specialVar, nodeTerm, bd);
  }
};

// Only the child with the binding's top and the variable children are
// tried, in the inline and in the skip-list node alike, unless the binding
// is an unbound variable.
TEST_F(SubstitutionTreeUnificationsTest, PruningByTopSymbol)
{
  struct Case {
    std::vector<const char*> stored;
    const char* query;
    unsigned tried;
  };
  const std::vector<Case> cases = {
      {{"p(a)", "p(b)", "p(X0)"}, "p(a)", 2},
      {{"p(a)", "p(b)", "p(X0)"}, "p(c)", 1},
      {{"p(a)", "p(b)", "p(X0)"}, "p(X1)", 3},
      {{"p(a)", "p(b)", "p(c)", "p(d)", "p(e)", "p(X0)"}, "p(a)", 2},
      {{"p(a)", "p(b)", "p(c)", "p(d)", "p(e)", "p(X0)"}, "p(X1)", 6},
  };
  for (const Case& c : cases) {
    tree = std::make_unique<ST>(64, false);
    for (const char* l : c.stored) {
      insert(lit(l));
    }
    Literal* q = lit(c.query);
    CountingIterator* core = new CountingIterator(tree.get(), tree->roots()[rootOf(q)], TermList(q), false);
    ResultIt it(core);
    while (it.hasNext()) {
      it.next();
    }
    EXPECT_EQ(core->tried, c.tried) << c.query << " over " << c.stored.size();
  }
}

// An iterator dropped in the middle of its walk undoes what it bound and
// leaves the tree to answer the next query the same way.
TEST_F(SubstitutionTreeUnificationsTest, AbandonedMidWalk)
{
  for (const char* l : {"p(f(a),b)", "p(f(X1),c)", "p(X1,X1)", "p(g(a),b)"}) {
    insert(lit(l));
  }
  Literal* q = lit("p(f(X0),X2)");
  std::vector<std::string> all = results(q);
  EXPECT_EQ(all.size(), 3u);
  {
    ResultIt it = query(q);
    ASSERT_TRUE(it.hasNext());
    SubstitutionTreeQueryResult r = it.next();
    EXPECT_EQ(r.first.second->applyToQuery(q), r.first.second->applyToResult(r.first.first->literal));
  }
  EXPECT_EQ(results(q), all);
}

// The walk keeps its own stacks, so a very deep term neither overflows the
// call stack on the way down nor when its unifier is applied.
TEST_F(SubstitutionTreeUnificationsTest, DeepTerm)
{
  TermList a = TermText::term("a");
  TermList deep = a;
  TermList open(0, false);
  unsigned f = TermText::term("f(a)").term()->functor();
  for (unsigned i = 0; i < 100000; i++) {
    deep = TermList(Term::create1(f, deep));
    if (i < 99999) {
      open = TermList(Term::create1(f, open));
    }
  }
  unsigned p = TermText::literal("p(a)")->functor();
  Literal* stored = Literal::create1(p, true, deep);
  insert(stored);
  Literal* q = Literal::create1(p, true, TermList(Term::create1(f, open)));
  ResultIt it = query(q);
  ASSERT_TRUE(it.hasNext());
  SubstitutionTreeQueryResult r = it.next();
  EXPECT_EQ(r.first.first->literal, stored);
  EXPECT_EQ(r.first.second->applyToQuery(q), stored);
  EXPECT_FALSE(it.hasNext());
}

// Random entries against a scan: the multiset of results, and each
// substitution right after next. An equality is filed under its normalised
// form, whose sides sharing may order either way, so for an equality query
// the straight and the reversed iterator together answer what the scan
// counts in both orientations.
TEST_F(SubstitutionTreeUnificationsTest, AgreesWithAScan)
{
  TestSupport::RandomTerms gen(11);
  std::vector<Literal*> stored = gen.literals(1500, 3);
  std::vector<Clause*> clauses;
  for (Literal* l : stored) {
    clauses.push_back(TestSupport::RandomTerms::clause({l}));
    insert(l, clauses.back());
  }
  unsigned nonEmpty = 0;
  for (unsigned n = 0; n < 300; n++) {
    Literal* q = gen.literal(2);
    std::map<Clause*, int> expected;
    std::map<Clause*, int> got;
    for (bool reversed : {false, true}) {
      if (reversed && !q->isEquality()) {
        continue;
      }
      for (size_t i = 0; i < stored.size(); i++) {
        if (scanUnifies(q, stored[i], reversed)) {
          expected[clauses[i]]++;
        }
      }
      ResultIt it = query(q, true, reversed);
      while (it.hasNext()) {
        SubstitutionTreeQueryResult r = it.next();
        Literal* s = r.first.first->literal;
        got[r.first.first->clause]++;
        std::vector<TermList> qs, ss;
        for (unsigned i = 0; i < q->arity(); i++) {
          qs.push_back(r.first.second->applyToQuery(*q->nthArgument(i)));
          ss.push_back(r.first.second->applyToResult(*s->nthArgument(i)));
        }
        bool same = qs == ss || (q->isEquality() && qs[0] == ss[1] && qs[1] == ss[0]);
        EXPECT_TRUE(same) << q->toString() << " with " << s->toString() << (reversed ? " reversed" : "");
      }
    }
    EXPECT_EQ(got, expected) << q->toString();
    nonEmpty += !expected.empty();
  }
  // the draws must exercise the walk, not only empty answers
  EXPECT_GT(nonEmpty, 100u);
}

// The mismatch handler reads its option once per process, hence the fresh
// process. Over p(f(c),a) and p(X1,b), the query p(f(e),X0) meets the clash
// of e and c on the first entry's path only: that result carries it, the
// other none, and without constraints only the second is returned.
TEST_F(SubstitutionTreeUnificationsTest, ConstraintsBelongToTheirPath)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    Literal* clashing = lit("p(f(c),a)");
    Literal* plain = lit("p(X1,b)");
    insert(clashing);
    insert(plain);
    Literal* q = lit("p(f(e),X0)");
    EXPECT_EQ(results(q), std::vector<std::string>{plain->toString().c_str()});
    auto byContent = [](TermList x, TermList y) { return x.content() < y.content(); };
    ResultIt it = query(q, true, false, true);
    std::vector<Literal*> found;
    while (it.hasNext()) {
      SubstitutionTreeQueryResult r = it.next();
      Literal* l = r.first.first->literal;
      found.push_back(l);
      ASSERT_FALSE(r.second.isEmpty());
      if (l == plain) {
        EXPECT_EQ(r.second->size(), 0u);
        continue;
      }
      ASSERT_EQ(r.second->size(), 1u);
      const MismatchConstraint& c = (*r.second)[0];
      std::vector<TermList> sides = {r.first.second->applyTo(c.first.first, c.first.second),
                                     r.first.second->applyTo(c.second.first, c.second.second)};
      std::vector<TermList> expected = {TermText::term("e"), TermText::term("c")};
      std::sort(sides.begin(), sides.end(), byContent);
      std::sort(expected.begin(), expected.end(), byContent);
      EXPECT_EQ(sides, expected);
    }
    std::sort(found.begin(), found.end());
    std::vector<Literal*> both = {clashing, plain};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(found, both);
  });
}

// In a tree that keeps children by sort, the numerals 1 and 2 under one
// node are both reached from the query p(3) although their tops differ;
// each result carries only the clash of its own numeral.
TEST_F(SubstitutionTreeUnificationsTest, ChildrenOfOtherTopsBySort)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    tree = std::make_unique<ST>(64, true);
    unsigned intSort = Sorts::SRT_INTEGER;
    unsigned pr = pred("p", 1);
    sig()->getPredicate(pr)->setType(OperatorType::getPredicateType(1, &intSort));
    auto num = [](int n) { return TermList(theory->representConstant(IntegerConstantType(n))); };
    Literal* one = Literal::create1(pr, true, num(1));
    Literal* two = Literal::create1(pr, true, num(2));
    insert(one);
    insert(two);
    Literal* q = Literal::create1(pr, true, num(3));
    EXPECT_TRUE(results(q).empty());
    ResultIt it = query(q, true, false, true);
    std::vector<Literal*> found;
    while (it.hasNext()) {
      SubstitutionTreeQueryResult r = it.next();
      Literal* l = r.first.first->literal;
      found.push_back(l);
      ASSERT_EQ(r.second->size(), 1u) << l->toString();
      const MismatchConstraint& c = (*r.second)[0];
      TermList a = r.first.second->applyTo(c.first.first, c.first.second);
      TermList b = r.first.second->applyTo(c.second.first, c.second.second);
      TermList own = *l->nthArgument(0);
      EXPECT_TRUE((a == num(3) && b == own) || (a == own && b == num(3))) << a.toString() << " " << b.toString();
    }
    std::sort(found.begin(), found.end());
    std::vector<Literal*> both = {one, two};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(found, both);
  });
}

// With constraints collected, every plain result is still found, and no
// entry comes twice.
TEST_F(SubstitutionTreeUnificationsTest, ConstraintsOnlyAddResults)
{
  TestSupport::inFreshProcess([&]() {
    Lib::env.options->set(vstring("unification_with_abstraction"), vstring("all"));
    TestSupport::RandomTerms gen(5);
    std::vector<Literal*> stored = gen.literals(400, 3);
    for (Literal* l : stored) {
      insert(l, TestSupport::RandomTerms::clause({l}));
    }
    for (unsigned n = 0; n < 100; n++) {
      Literal* q = gen.literal(2);
      std::map<Clause*, int> plain;
      ResultIt it = query(q);
      while (it.hasNext()) {
        plain[it.next().first.first->clause]++;
      }
      std::map<Clause*, int> withConstraints;
      ResultIt cit = query(q, true, false, true);
      while (cit.hasNext()) {
        SubstitutionTreeQueryResult r = cit.next();
        withConstraints[r.first.first->clause]++;
      }
      for (const auto& [c, k] : withConstraints) {
        EXPECT_EQ(k, 1) << q->toString();
      }
      for (const auto& [c, k] : plain) {
        EXPECT_EQ(withConstraints[c], k) << q->toString();
      }
    }
  });
}

} // namespace
