/*
 * Exercises a substitution tree through insertion, removal and lookup, and judges it by a text
 * rendering of its nodes, by the algorithm number of its nodes and by the multiset of literals in
 * its leaves. Most operations take the same path: normalise the literal, let the tree turn its
 * arguments into bindings, then hand those bindings and a root slot to the tree. The fixture owns
 * the tree, and tests that need another configuration or an empty start replace it. Later tests
 * move from fixed small trees to refused calls, a long random run and a very deep term.
 */
#include "Indexing/SubstitutionTree.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Exception.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::SubstitutionTree;
using ST = SubstitutionTree;
using TestSupport::TermText;

namespace {

class SubstitutionTreeTest : public TestSupport::FreshSignature {
protected:
  static TermList t(const std::string& s) { return TermText::term(s); }
  static Literal* lit(const std::string& s) { return TermText::literal(s); }

  // Files a literal the way the literal index does: one root, the
  // normalised literal's arguments as initial bindings.
  void insert(Literal* l, Clause* c = nullptr)
  {
    ST::BindingMap m;
    tree->getBindings(Renaming::normalize(l), m);
    // The bindings come from the normalised literal, but the leaf keeps the literal as given.
    // Variants such as p(X0,X1) and p(X3,X2) therefore meet in one leaf as separate entries. The
    // address of the root slot is passed because an insertion may replace the node it points to.
    tree->insert(&tree->roots()[0], m, ST::LeafData(c, l));
  }
  // Takes the entry out by the same clause and literal pair that insert stored. A pair that is not
  // filed makes the tree throw, and removing the last entry sets the root slot to null.
  void remove(Literal* l, Clause* c = nullptr)
  {
    ST::BindingMap m;
    tree->getBindings(Renaming::normalize(l), m);
    tree->remove(&tree->roots()[0], m, ST::LeafData(c, l));
  }
  ST::Leaf* find(Literal* l)
  {
    ST::BindingMap m;
    tree->getBindings(Renaming::normalize(l), m);
    return ST::findLeaf(tree->roots()[0], m);
  }
  // The shape of a small tree: an inner node as "term/Sv{children}", a
  // leaf as "term#entries"; children in allChildren order.
  static std::string shape(ST::Node* n)
  {
    if (!n) {
      return "null";
    }
    // A root hangs under no binding, so its term is empty and its rendering starts directly with
    // "/S" or "#".
    std::string term = n->term.isEmpty() ? "" : n->term.toString().c_str();
    if (n->isLeaf()) {
      int count = 0;
      ST::LDIterator e = static_cast<ST::Leaf*>(n)->allChildren();
      while (e.hasNext()) {
        e.next();
        count++;
      }
      return term + "#" + std::to_string(count);
    }
    ST::IntermediateNode* in = static_cast<ST::IntermediateNode*>(n);
    // childVar is the special variable that the terms of the children bind: "/S0{a/S1{b#2}}" reads
    // as S0 bound to a, then S1 bound to b, with two entries in the leaf.
    std::string out = term + "/S" + std::to_string(in->childVar) + "{";
    ST::NodeIterator it = in->allChildren();
    bool first = true;
    while (it.hasNext()) {
      out += (first ? "" : ",") + shape(*it.next());
      first = false;
    }
    return out + "}";
  }
  std::string shape() { return shape(tree->roots()[0]); }
  std::string dump()
  {
    // print writes to standard output, so the text has to be captured. A null root gives an empty
    // string.
    testing::internal::CaptureStdout();
    if (tree->roots()[0]) {
      tree->roots()[0]->print(0);
    }
    return testing::internal::GetCapturedStdout();
  }
  std::multiset<Literal*> entries()
  {
    // A multiset, because the same literal may be filed several times and each copy must count.
    std::multiset<Literal*> out;
    ST::LeafIterator it(tree.get());
    while (it.hasNext()) {
      ST::LDIterator e = it.next()->allChildren();
      while (e.hasNext()) {
        out.insert(e.next().literal);
      }
    }
    return out;
  }

  std::unique_ptr<ST> tree = std::make_unique<ST>(1, false);
};


TEST_F(SubstitutionTreeTest, InsertionShapes)
{
  struct Case {
    std::vector<const char*> literals;
    const char* shape;
    int nextVar;
  };
  // The last column is the arity plus the variables made for splits: p(f(a)) and p(f(X0)) share
  // f(S1), so S1 is added to S0 and the next is 2. In the second row S2, which sits above S1 after
  // the first insertion, ends up below b, where c and d part. The literal q has no arguments, so
  // its root is itself a leaf.
  const std::vector<Case> cases = {
      {{"p(a,b,c)"}, "/S0{a/S2{c/S1{b#1}}}", 3},
      {{"p(a,b,c)", "p(a,b,d)"}, "/S0{a/S1{b/S2{c#1,d#1}}}", 3},
      {{"p(f(a))", "p(f(X0))"}, "/S0{f(S1)/S1{a#1,X0#1}}", 2},
      {{"q", "q"}, "#2", 0},
      {{"p(a,b,c)", "p(a,b,c)"}, "/S0{a/S2{c/S1{b#2}}}", 3},
      // The root collapses into its child, so the split lands at the bottom.
      {{"p(a,b,c)", "p(e,b,c)"}, "/S2{c/S1{b/S0{a#1,e#1}}}", 3},
  };
  for (const Case& c : cases) {
    // The variable counter belongs to the tree, so each row needs a new tree for its nextVar to
    // count from zero.
    tree = std::make_unique<ST>(1, false);
    for (const char* l : c.literals) {
      insert(lit(l));
    }
    EXPECT_EQ(shape(), c.shape) << c.literals.back();
    EXPECT_EQ(tree->nextVar(), c.nextVar) << c.literals.back();
  }
}

TEST_F(SubstitutionTreeTest, PendingSplitOrder)
{
  // A clone outside term sharing has to be destroyed by hand, which must wait until the last
  // comparison has used it.
  TermList unshared = TermList(Term::cloneNonShared(t("f(a)").term()));
  struct Case {
    ST::UnresolvedSplitRecord a, b;
    Lib::Comparison expected;
  };
  // Sharing outranks the variable number: 9 with an unshared compound comes after 1 with a shared
  // constant. Between two unshared compounds the number decides again, so 4 comes before 3.
  const std::vector<Case> cases = {
      {{5, t("a")}, {2, t("b")}, Lib::LESS},           // the larger variable first
      {{2, t("X0")}, {5, t("f(a)")}, Lib::GREATER},    // shared terms and variables alike
      {{9, unshared}, {1, t("a")}, Lib::GREATER},      // unshared compounds last
      {{1, TermList(3, true)}, {9, unshared}, Lib::LESS},
      {{4, unshared}, {3, unshared}, Lib::LESS},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ST::BindingComparator::compare(c.a, c.b), c.expected) << c.a.var << " " << c.b.var;
  }
  unshared.term()->destroyNonShared();
}

TEST_F(SubstitutionTreeTest, LeavesComeByRootThenDepthFirst)
{
  Literal* pa = lit("p(a)");
  Literal* pb = lit("p(b)");
  Literal* q = lit("q");
  auto file = [&](unsigned root, Literal* l) {
    ST::BindingMap m;
    tree->getBindings(l, m);
    tree->insert(&tree->roots()[root], m, ST::LeafData(nullptr, l));
  };
  // Roots are filled in the order 3, 6, 3, 1, so the expected order 1, 3, 3, 6 cannot come from
  // insertion order. Within root 3, p(a) precedes p(b).
  file(3, pa);
  file(6, q);
  file(3, pb);
  file(1, q);
  std::vector<Literal*> order;
  ST::LeafIterator it(tree.get());
  while (it.hasNext()) {
    order.push_back(it.next()->allChildren().next().literal);
  }
  EXPECT_EQ(order, (std::vector<Literal*>{q, pa, pb, q}));
}

TEST_F(SubstitutionTreeTest, PrintOfAFiledLiteral)
{
  insert(lit("p(a,b)"));
  // Each level is indented by one more blank. The leaf's own term b gets no line; only its entry
  // is printed.
  EXPECT_EQ(dump(), "I [0] with <empty TermList>\n I [1] with a\n  LD p(a,b)\n");
}

TEST_F(SubstitutionTreeTest, LeafAndNodeConversionThroughInsertion)
{
  std::vector<Literal*> same;
  for (int i = 0; i < 7; i++) {
    same.push_back(lit("p(a)"));
  }
  for (int i = 0; i < 6; i++) {
    // Six entries still fit the first leaf form, and the seventh makes the tree switch to the
    // second.
    insert(same[i]);
  }
  ST::Leaf* leaf = find(lit("p(a)"));
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->algorithm(), 1);
  insert(same[6]);
  // The leaf is looked up again because the conversion may have put a different object in its
  // place.
  leaf = find(lit("p(a)"));
  EXPECT_EQ(leaf->algorithm(), 2);
  for (const char* l : {"p(b)", "p(c)"}) {
    insert(lit(l));
  }
  // With p(a), p(b) and p(c) the root has three children and keeps the first form; the fourth,
  // p(d), converts it. The conversions must lose nothing: 7 copies of p(a) and 3 others make 10
  // entries.
  EXPECT_EQ(tree->roots()[0]->algorithm(), 1);
  insert(lit("p(d)"));
  EXPECT_EQ(tree->roots()[0]->algorithm(), 2);
  EXPECT_EQ(entries().size(), 10u);
}

TEST_F(SubstitutionTreeTest, RemovalClearsTheRootOrKeepsTheNodes)
{
  insert(lit("p(a,f(b))"));
  remove(lit("p(a,f(b))"));
  EXPECT_EQ(tree->roots()[0], nullptr);

  // Two entries with one literal but different clauses share a leaf. Removing one must leave the
  // nodes standing, and removing the other empties the root.
  Clause* c = TestSupport::RandomTerms::clause({lit("p(a,b)")});
  insert(lit("p(a,b)"));
  insert(lit("p(a,b)"), c);
  std::string before = shape();
  remove(lit("p(a,b)"));
  EXPECT_EQ(shape(), "/S0{a/S1{b#1}}");
  EXPECT_EQ(before, "/S0{a/S1{b#2}}");
  remove(lit("p(a,b)"), c);
  EXPECT_EQ(tree->roots()[0], nullptr);

  insert(lit("q"));
  remove(lit("q"));
  EXPECT_EQ(tree->roots()[0], nullptr);
}

TEST_F(SubstitutionTreeTest, FindLeafForVariants)
{
  insert(lit("p(X0,X1)"));
  struct Case {
    const char* query;
    bool found;
  };
  // Lookup accepts variants, not instances: p(X3,X2) normalises to the stored form, while p(X0,X0)
  // and p(a,X0) are only instances of it.
  for (const Case& c : std::vector<Case>{{"p(X0,X1)", true}, {"p(X3,X2)", true}, {"p(X0,X0)", false}, {"p(a,X0)", false}}) {
    EXPECT_EQ(find(lit(c.query)) != nullptr, c.found) << c.query;
  }
  insert(lit("p(f(X0),a)"));
  EXPECT_NE(find(lit("p(f(X2),a)")), nullptr);
  EXPECT_EQ(find(lit("p(f(a),a)")), nullptr);
  EXPECT_EQ(find(lit("p(g(X0),a)")), nullptr);
}

TEST_F(SubstitutionTreeTest, RefusedRemovalsLeaveTheTreeAsItWas)
{
  insert(lit("p(a,f(b))"));
  insert(lit("p(a,c)"));
  insert(lit("p(X0,X1)"));
  std::string before = shape();
  auto before_entries = entries();
  Clause* c = TestSupport::RandomTerms::clause({lit("p(a,c)")});
  // The literals fail at different places: p(e,c) has no child e under S0, p(a,d) gets past a
  // first, and p(a,f(c)) meets a child with the right top f but another argument.
  for (const char* absent : {"p(e,c)", "p(a,f(c))", "p(a,g(b))", "p(X0,X0)", "p(a,d)"}) {
    EXPECT_THROW(remove(lit(absent)), Lib::InvalidOperationException) << absent;
  }
  // Here the walk reaches the right leaf, but no entry there carries this clause.
  EXPECT_THROW(remove(lit("p(a,c)"), c), Lib::InvalidOperationException) << "another clause";
  EXPECT_THROW(remove(lit("q")), Lib::InvalidOperationException) << "another key";
  EXPECT_EQ(shape(), before);
  EXPECT_EQ(entries(), before_entries);
  ST empty(1, false);
  ST::BindingMap m;
  EXPECT_THROW(empty.remove(&empty.roots()[0], m, ST::LeafData(nullptr, lit("q"))), Lib::InvalidOperationException);
}

TEST_F(SubstitutionTreeTest, MissingBindingsAreRefused)
{
  insert(lit("p(a,b)"));
  ST::BindingMap m;
  // Only S0 is bound, so the walk gets past a and then finds no binding for S1. The insertion
  // below binds only S1 and fails at the root, which asks for S0.
  m.insert(0, t("a"));
  EXPECT_THROW(ST::findLeaf(tree->roots()[0], m), Lib::InvalidOperationException);
  ST::BindingMap r;
  r.insert(0, t("a"));
  EXPECT_THROW(tree->remove(&tree->roots()[0], r, ST::LeafData(nullptr, lit("p(a,b)"))), Lib::InvalidOperationException);
  ST::BindingMap i;
  i.insert(1, t("a"));
  EXPECT_THROW(tree->insert(&tree->roots()[0], i, ST::LeafData(nullptr, lit("p(a,b)"))), Lib::InvalidOperationException);
}

TEST_F(SubstitutionTreeTest, WithSortsTreesMakeWithSortsNodes)
{
  tree = std::make_unique<ST>(1, true);
  // The first arguments have five different tops, a, e, f, g and h, which is enough to convert the
  // root, so both node forms are checked for the sort flag.
  for (const char* l : {"p(a,b)", "p(a,c)", "p(e,b)", "p(f(a),b)", "p(g(a),b)", "p(h(a),b)"}) {
    insert(lit(l));
  }
  std::vector<ST::Node*> todo{tree->roots()[0]};
  int inner = 0;
  while (!todo.empty()) {
    ST::Node* n = todo.back();
    todo.pop_back();
    if (n->isLeaf()) {
      continue;
    }
    inner++;
    EXPECT_TRUE(n->withSorts());
    ST::NodeIterator it = static_cast<ST::IntermediateNode*>(n)->allChildren();
    while (it.hasNext()) {
      todo.push_back(*it.next());
    }
  }
  EXPECT_GT(inner, 2);
  EXPECT_EQ(tree->roots()[0]->algorithm(), 2);
}

TEST_F(SubstitutionTreeTest, RandomSequencesAgreeWithAMultiset)
{
  TestSupport::RandomTerms gen(7);
  std::vector<Literal*> pool;
  for (int i = 0; i < 300; i++) {
    pool.push_back(gen.literal(3));
  }
  std::multiset<Literal*> kept;
  std::vector<Literal*> stored;
  std::mt19937 rng(11);
  for (int op = 0; op < 200000; op++) {
    // Three draws in five insert, so the tree keeps growing while removals are mixed in. With 300
    // literals in the pool, repeated entries are common.
    if (stored.empty() || rng() % 5 < 3) {
      Literal* l = pool[rng() % pool.size()];
      ST::BindingMap m;
      Literal* n = Renaming::normalize(l);
      tree->getBindings(n, m);
      // Each predicate gets two neighbouring roots, one per polarity: functor 3 goes to 6 when
      // negative and 7 when positive. Removal and lookup must compute the same key.
      unsigned key = 2 * l->functor() + (l->polarity() ? 1 : 0);
      tree->insert(&tree->roots()[key], m, ST::LeafData(nullptr, l));
      kept.insert(l);
      stored.push_back(l);
    } else {
      size_t k = rng() % stored.size();
      Literal* l = stored[k];
      // Overwriting the slot with the last element makes the random removal constant time; the
      // order of stored does not matter.
      stored[k] = stored.back();
      stored.pop_back();
      ST::BindingMap m;
      tree->getBindings(Renaming::normalize(l), m);
      unsigned key = 2 * l->functor() + (l->polarity() ? 1 : 0);
      tree->remove(&tree->roots()[key], m, ST::LeafData(nullptr, l));
      // Erasing through an iterator drops one copy; erasing by value would drop all copies of the
      // literal.
      kept.erase(kept.find(l));
    }
    if (op % 1000 == 999) {
      ASSERT_EQ(entries(), kept) << "after operation " << op;
      Literal* probe = stored.empty() ? nullptr : stored[rng() % stored.size()];
      if (probe) {
        ST::BindingMap m;
        tree->getBindings(Renaming::normalize(probe), m);
        ST::Leaf* leaf = ST::findLeaf(tree->roots()[2 * probe->functor() + (probe->polarity() ? 1 : 0)], m);
        ASSERT_NE(leaf, nullptr) << probe->toString();
        bool there = false;
        ST::LDIterator e = leaf->allChildren();
        while (e.hasNext()) {
          // Finding a leaf is not enough, since variants share it, so the probe itself must be
          // among the entries.
          there |= e.next().literal == probe;
        }
        EXPECT_TRUE(there) << probe->toString();
      }
    }
  }
  for (Literal* l : stored) {
    ST::BindingMap m;
    tree->getBindings(Renaming::normalize(l), m);
    tree->remove(&tree->roots()[2 * l->functor() + (l->polarity() ? 1 : 0)], m, ST::LeafData(nullptr, l));
  }
  // After all stored entries are drained, each root slot must be null again.
  for (size_t i = 0; i < tree->roots().capacity(); i++) {
    EXPECT_EQ(tree->roots()[i], nullptr) << i;
  }
}

TEST_F(SubstitutionTreeTest, DeepTermIsInsertedFoundAndRemoved)
{
  unsigned f = Lib::env.signature->addFunction("f", 1);
  TermList deep = t("a");
  // Nests f 100000 times, so code that recursed once per level would risk exhausting the call
  // stack.
  for (int i = 0; i < 100000; i++) {
    deep = TermList(Term::create1(f, deep));
  }
  TermList other = TermList(Term::create1(f, t("b")));
  unsigned p = Lib::env.signature->addPredicate("p", 1);
  Literal* l = Literal::create(p, true, {deep});
  Literal* m = Literal::create(p, true, {other});
  // With f(b) filed first, inserting the deep term has to split below the shared f instead of just
  // filling an empty root.
  insert(m);
  insert(l);
  EXPECT_NE(find(l), nullptr);
  remove(l);
  EXPECT_EQ(find(l), nullptr);
  insert(l);
  // Removing the short literal first this time leaves the deep one as the last entry, whose
  // removal must clear the root.
  remove(m);
  remove(l);
  EXPECT_EQ(tree->roots()[0], nullptr);
}

} // namespace
