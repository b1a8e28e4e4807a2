/*
 * Exercises the nodes of the substitution tree on their own, building intermediate nodes and
 * leaves by hand and checking their order, lookup, removal, conversion and printing. The factories
 * start with a small form (algorithm 1), and the ensure functions swap a node that has grown for a
 * skip-list form (algorithm 2), which is why they take the address of the caller's pointer. A
 * child is added by asking childByTop for a slot and storing the new node in it. Nodes created
 * with sorts also carry a record through which childBySort finds children of the query's sort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Indexing/SubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Indexing::SubstitutionTree;
using ST = SubstitutionTree;
using TestSupport::TermText;

namespace {

class SubstitutionTreeNodesTest : public TestSupport::FreshSignature {
protected:
  static TermList t(const std::string& s) { return TermText::term(s); }

  // A child leaf for term s stored into its slot the way the tree does it.
  static void addChild(ST::IntermediateNode** slot, const std::string& s)
  {
    TermList term = t(s);
    ST::Node** c = (*slot)->childByTop(term, true);
    // A filled slot would mean that the node already has a child with this top, and storing over
    // it would lose that child.
    ASSERT_EQ(*c, nullptr);
    *c = ST::createLeaf(term);
    // The check comes after the slot is filled, so that the new child is counted and carried over.
    // It may replace the node, so neither c nor an older copy of the node pointer may be used
    // afterwards.
    ST::ensureIntermediateNodeEfficiency(slot);
  }

  // The texts come in the node's own iteration order, which lets the tests pin that order down.
  static std::vector<std::string> childTerms(ST::IntermediateNode* n)
  {
    std::vector<std::string> out;
    ST::NodeIterator it = n->allChildren();
    while (it.hasNext()) {
      out.push_back((*it.next())->term.toString().c_str());
    }
    return out;
  }

  // Sets the type explicitly, because the constants the tests read through t have the default
  // sort, which the sort record leaves out.
  static TermList constantOfSort(const char* name, unsigned sort)
  {
    unsigned f = Lib::env.signature->addFunction(name, 0);
    Lib::env.signature->getFunction(f)->setType(OperatorType::getConstantsType(sort));
    return TermList(Term::createConstant(f));
  }
  static TermList intConstant(const char* name) { return constantOfSort(name, Sorts::SRT_INTEGER); }

  // The children childBySort yields for q, in order.
  static std::vector<TermList> bySort(ST::IntermediateNode* n, TermList q)
  {
    std::vector<TermList> out;
    ST::NodeIterator it = n->childBySort(q);
    while (it.hasNext()) {
      out.push_back((*it.next())->term);
    }
    return out;
  }
  // Fetches the child before unlinking it, since remove only detaches the node and leaves the
  // deletion to the caller. The term must be a present child, because an absent one gives a null
  // slot here.
  static void removeChild(ST::IntermediateNode* n, TermList term)
  {
    ST::Node* gone = *n->childByTop(term, false);
    n->remove(term);
    delete gone;
  }

  // Winds the unit counter back to number - 1 so that the next clause gets the wanted number, then
  // sets it to the larger of the old value and number so that later units do not repeat one. With
  // the counter at 7 and number 3, it goes to 2, the clause becomes 3 and the counter returns to
  // 7. The number must be at least 1, as 0 would wrap round.
  static Clause* numberedClause(unsigned number, Literal* lit)
  {
    unsigned last = Unit::getLastNumber();
    Unit::resetNumberingForTesting(number - 1, 0);
    Clause* c = TestSupport::RandomTerms::clause({lit});
    Unit::resetNumberingForTesting(last > number ? last : number, 0);
    return c;
  }
};

TEST_F(SubstitutionTreeNodesTest, FreshArrayNodeIsEmpty)
{
  ST::IntermediateNode* n = ST::createIntermediateNode(5, false);
  EXPECT_TRUE(n->isEmpty());
  EXPECT_EQ(n->size(), 0);
  EXPECT_EQ(n->algorithm(), 1);
  EXPECT_EQ(n->childVar, 5u);
  EXPECT_TRUE(n->term.isEmpty());
  EXPECT_EQ(n->childBySortHelper, nullptr);
  EXPECT_FALSE(n->withSorts());
  // With false, a lookup of an absent top returns null and must not reserve a slot, so the size is
  // still 0 afterwards.
  EXPECT_EQ(n->childByTop(t("a"), false), nullptr);
  EXPECT_EQ(n->size(), 0);
  delete n;
}

TEST_F(SubstitutionTreeNodesTest, ArrayNodeConvertsAtTheFourthChild)
{
  ST::IntermediateNode* n = ST::createIntermediateNode(t("f(a)"), 3, false);
  addChild(&n, "g(a)");
  addChild(&n, "X2");
  addChild(&n, "b");
  EXPECT_EQ(n->algorithm(), 1);
  // Children are told apart by their top alone: g(b) has the same functor as g(a), so even a call
  // that may insert returns the slot of g(a).
  EXPECT_EQ(n->childByTop(t("g(b)"), true), n->childByTop(t("g(a)"), false)) << "an existing top adds nothing";
  EXPECT_EQ(n->size(), 3);
  addChild(&n, "X0");
  ASSERT_EQ(n->algorithm(), 2);
  EXPECT_EQ(n->childVar, 3u);
  EXPECT_EQ(n->term, t("f(a)"));
  EXPECT_EQ(n->size(), 4);
  // Variables by number, then terms by functor number (g was made before b).
  EXPECT_EQ(childTerms(n), (std::vector<std::string>{"X0", "X2", "g(a)", "b"}));
  std::vector<std::string> vars;
  ST::NodeIterator vit = n->variableChildren();
  while (vit.hasNext()) {
    vars.push_back((*vit.next())->term.toString().c_str());
  }
  EXPECT_EQ(vars, (std::vector<std::string>{"X0", "X2"}));
  for (const char* gone : {"X0", "b"}) {
    ST::Node* child = *n->childByTop(t(gone), false);
    n->remove(t(gone));
    delete child;
  }
  // Two children would fit the array form again, but the check works in one direction only.
  ST::ensureIntermediateNodeEfficiency(&n);
  EXPECT_EQ(n->size(), 2);
  EXPECT_EQ(n->algorithm(), 2) << "never converted back";
  delete n;
}

TEST_F(SubstitutionTreeNodesTest, ArrayRemovalMovesTheLastChild)
{
  struct Case {
    const char* removed;
    std::vector<std::string> left;
  };
  // The last child fills the gap. Out of a, b, c, removing a leaves c, b; removing b leaves a, c;
  // removing c moves nothing.
  for (const Case& c : std::vector<Case>{{"b", {"a", "c"}}, {"a", {"c", "b"}}, {"c", {"a", "b"}}}) {
    ST::IntermediateNode* n = ST::createIntermediateNode(0, false);
    addChild(&n, "a");
    addChild(&n, "b");
    addChild(&n, "c");
    ST::Node* gone = *n->childByTop(t(c.removed), false);
    n->remove(t(c.removed));
    delete gone;
    EXPECT_EQ(childTerms(n), c.left) << c.removed;
    // The vacated last slot has to be cleared, or the moved child would be held in two slots.
    EXPECT_EQ(static_cast<ST::UArrIntermediateNode*>(n)->_nodes[2], nullptr);
    delete n;
  }
}

TEST_F(SubstitutionTreeNodesTest, SkipListNodeKeysVariablesByNumberOnly)
{
  ST::SListIntermediateNode n(TermList::empty(), 0);
  ST::Node** slot = n.childByTop(TermList(2, false), true);
  *slot = ST::createLeaf(TermList(2, false));
  // The flag that marks a special variable is ignored, so S2 finds the slot of X2. One node
  // therefore cannot hold an ordinary and a special variable of the same number as separate
  // children.
  EXPECT_EQ(n.childByTop(TermList(2, true), false), slot);
  EXPECT_EQ(n._nodes.levels(), 1u) << "the first element always gets height index 0";
}

TEST_F(SubstitutionTreeNodesTest, SkipListNodeFindsEveryChildAfterInsertionsAndRemovalsAnywhere)
{
  // Enough children that a lookup halves its range before it scans, and
  // enough that the node keeps its tops hashed, added and removed in an
  // order unrelated to the children's own; the removed ones come back.
  for (unsigned pairs : {30u, 300u}) {
    SCOPED_TRACE(pairs);
    ST::SListIntermediateNode n(TermList::empty(), 0);
    std::vector<TermList> terms;
    // Constants land on even indices and variables on odd ones; the order check further down
    // relies on this.
    for (unsigned i = 0; i < pairs; i++) {
      terms.push_back(t("c" + std::to_string(i)));
      terms.push_back(TermList(i, false));
    }
    size_t count = terms.size();
    for (size_t k = 0; k < count; k++) {
      // The count is 60 or 600, and 37 shares no factor with either, so each term is inserted
      // exactly once but in scattered order: for 60 the indices run 0, 37, 14 and so on.
      TermList term = terms[(k * 37) % count];
      ST::Node** slot = n.childByTop(term, true);
      ASSERT_EQ(*slot, nullptr);
      *slot = ST::createLeaf(term);
    }
    std::vector<bool> present(count, true);
    // Removes a third of the terms, 20 of 60 or 200 of 600. As 41 shares no factor with the count
    // either, no index comes up twice and removeChild always meets a present child.
    for (size_t k = 0; k < count; k += 3) {
      size_t i = (k * 41) % count;
      removeChild(&n, terms[i]);
      present[i] = false;
    }
    // The first round checks the node with its gaps and then puts the removed terms back; the
    // second checks it full again.
    for (int round = 0; round < 2; round++) {
      int kept = 0;
      for (size_t i = 0; i < count; i++) {
        ST::Node** slot = n.childByTop(terms[i], false);
        if (!present[i]) {
          EXPECT_EQ(slot, nullptr) << terms[i].toString();
          continue;
        }
        kept++;
        ASSERT_NE(slot, nullptr) << terms[i].toString();
        EXPECT_EQ((*slot)->term, terms[i]);
        EXPECT_EQ(n.childByTop(terms[i], true), slot) << "an existing top adds nothing";
      }
      EXPECT_EQ(n.size(), kept);
      // Variables by number, then constants by functor number (made c0 first).
      std::vector<std::string> order;
      for (int constants = 0; constants < 2; constants++) {
        // Pass 0 starts at index 1 and walks the variables, pass 1 starts at index 0 and walks the
        // constants.
        for (size_t i = static_cast<size_t>(1 - constants); i < count; i += 2) {
          if (present[i]) {
            order.push_back(terms[i].toString().c_str());
          }
        }
      }
      EXPECT_EQ(childTerms(&n), order);
      // Going from the last index down brings the terms back against the expected order, so the
      // order seen in the next round cannot come from the insertions.
      for (size_t i = count; i-- > 0;) {
        if (!present[i]) {
          *n.childByTop(terms[i], true) = ST::createLeaf(terms[i]);
          present[i] = true;
        }
      }
    }
  }
}

TEST_F(SubstitutionTreeNodesTest, SkipListHeightsFollowTheSeed)
{
  // With a fixed seed the shape repeats, and a list never grows by more
  // than one level per insertion.
  std::vector<unsigned> levels[2];
  for (int run = 0; run < 2; run++) {
    // Seeding again at the start of each run gives both lists the same random draws; without it
    // the second run would go on from where the first stopped.
    Lib::Random::setSeed(12345);
    ST::SListIntermediateNode n(TermList::empty(), 0);
    for (unsigned v = 0; v < 200; v++) {
      unsigned before = n._nodes.levels();
      *n.childByTop(TermList(v, false), true) = ST::createLeaf(TermList(v, false));
      ASSERT_LE(n._nodes.levels(), before + 1);
      levels[run].push_back(n._nodes.levels());
    }
  }
  EXPECT_EQ(levels[0], levels[1]);
  // A list stuck at one level would satisfy the checks above, so it must also have grown.
  EXPECT_GT(levels[0].back(), 1u);
}

TEST_F(SubstitutionTreeNodesTest, ListLeafConvertsBeforeTheSeventhEntry)
{
  Literal* lit = TermText::literal("p(a)");
  ST::Leaf* leaf = ST::createLeaf(t("a"));
  for (int i = 0; i < 5; i++) {
    ST::ensureLeafEfficiency(&leaf);
    // Clause and literal are the same throughout, so the variable number alone tells the entries
    // apart and decides their order.
    leaf->insert(ST::LeafData(nullptr, lit, TermList(static_cast<unsigned>(i), false)));
  }
  // The check runs before an insertion, not after it. A list leaf can thus hold six entries for a
  // while, and the next check is what converts it.
  ST::ensureLeafEfficiency(&leaf);
  EXPECT_EQ(leaf->algorithm(), 1) << "five entries";
  leaf->insert(ST::LeafData(nullptr, lit, TermList(5, false)));
  ST::ensureLeafEfficiency(&leaf);
  ASSERT_EQ(leaf->algorithm(), 2) << "six entries";
  EXPECT_EQ(leaf->term, t("a"));
  // The skip-list form does not offer a size, so the entries have to be counted by iterating.
  EXPECT_THROW(leaf->size(), Lib::NotImplementedException);
  int n = 0;
  ST::LDIterator it = leaf->allChildren();
  while (it.hasNext()) {
    EXPECT_EQ(it.next().term.var(), static_cast<unsigned>(n++));
  }
  EXPECT_EQ(n, 6);
  for (unsigned i = 0; i < 6; i++) {
    EXPECT_TRUE(leaf->remove(ST::LeafData(nullptr, lit, TermList(i, false))));
    ST::ensureLeafEfficiency(&leaf);
  }
  EXPECT_TRUE(leaf->isEmpty());
  // Emptying the leaf does not bring the list form back, although the check ran after each
  // removal.
  EXPECT_EQ(leaf->algorithm(), 2);
  delete leaf;
}

TEST_F(SubstitutionTreeNodesTest, LeafRemovalOfAnAbsentEntryChangesNothing)
{
  Literal* lit = TermText::literal("p(a)");
  // Two entries stay in the list form and eight end up in the skip-list form, so both ways of
  // removing are covered.
  for (unsigned entries : {2u, 8u}) {
    ST::Leaf* leaf = ST::createLeaf(t("a"));
    for (unsigned i = 0; i < entries; i++) {
      leaf->insert(ST::LeafData(nullptr, lit, TermList(i, false)));
      ST::ensureLeafEfficiency(&leaf);
    }
    SCOPED_TRACE(leaf->algorithm());
    // The stored variables are numbered 0 to entries - 1, so this number is one past the last and
    // matches no entry.
    EXPECT_FALSE(leaf->remove(ST::LeafData(nullptr, lit, TermList(entries, false))));
    EXPECT_TRUE(leaf->remove(ST::LeafData(nullptr, lit, TermList(0, false))));
    // The first removal took the only entry with variable 0, so repeating it has to report failure
    // and leave the others in place.
    EXPECT_FALSE(leaf->remove(ST::LeafData(nullptr, lit, TermList(0, false))));
    unsigned left = 0;
    ST::LDIterator it = leaf->allChildren();
    while (it.hasNext()) {
      it.next();
      left++;
    }
    EXPECT_EQ(left, entries - 1);
    delete leaf;
  }
}

TEST_F(SubstitutionTreeNodesTest, SkipListLeafOrder)
{
  Literal* lit = TermText::literal("p(a)");
  Literal* other = TermText::literal("p(b)");
  // The clauses are made and inserted in the order 7, 3, 5, so an outcome of 3, 5, 7 can only come
  // from comparing their numbers.
  Clause* c7 = numberedClause(7, lit);
  Clause* c3 = numberedClause(3, lit);
  Clause* c5 = numberedClause(5, lit);
  ST::SListLeaf leaf(TermList::empty());
  leaf.insert(ST::LeafData(c7, lit));
  leaf.insert(ST::LeafData(c3, lit));
  leaf.insert(ST::LeafData(c5, lit));
  std::vector<unsigned> numbers;
  ST::LDIterator it = leaf.allChildren();
  while (it.hasNext()) {
    numbers.push_back(it.next().clause->number());
  }
  EXPECT_EQ(numbers, (std::vector<unsigned>{3, 5, 7}));

  // One clause and literal: variables by number, then terms by id.
  TermList fa = t("f(a)"), ga = t("g(a)");
  ST::SListLeaf terms(t("a"));
  terms.insert(ST::LeafData(c3, lit, ga));
  terms.insert(ST::LeafData(c3, lit, TermList(4, false)));
  terms.insert(ST::LeafData(c3, lit, fa));
  terms.insert(ST::LeafData(c3, lit, TermList(1, false)));
  std::vector<TermList> seen;
  ST::LDIterator tit = terms.allChildren();
  while (tit.hasNext()) {
    seen.push_back(tit.next().term);
  }
  EXPECT_EQ(seen, (std::vector<TermList>{TermList(1, false), TermList(4, false), fa, ga}));

  // Null clauses are ordered by their literals; a duplicate is kept.
  ST::SListLeaf nulls(TermList::empty());
  nulls.insert(ST::LeafData(nullptr, other));
  nulls.insert(ST::LeafData(nullptr, lit));
  nulls.insert(ST::LeafData(nullptr, lit));
  ST::LDIterator nit = nulls.allChildren();
  EXPECT_EQ(nit.next().literal, lit);
  EXPECT_EQ(nit.next().literal, lit);
  EXPECT_EQ(nit.next().literal, other);
  // One call removes one of the two equal entries, so a single p(a) is left in front of p(b).
  nulls.remove(ST::LeafData(nullptr, lit));
  ST::LDIterator nit2 = nulls.allChildren();
  EXPECT_EQ(nit2.next().literal, lit);
  EXPECT_EQ(nit2.next().literal, other);
  EXPECT_FALSE(nit2.hasNext());
}

TEST_F(SubstitutionTreeNodesTest, DestroyChildrenOfAMillionNodeChain)
{
  // Builds a chain in which each node has one child, a million levels deep. Destroying it with one
  // nested call per level would exhaust the stack, so destroyChildren has to work without such
  // recursion.
  ST::IntermediateNode* top = ST::createIntermediateNode(t("a"), 0, false);
  ST::IntermediateNode* cur = top;
  for (unsigned i = 1; i < 1000000; i++) {
    ST::IntermediateNode* next = ST::createIntermediateNode(TermList(0, false), i, false);
    *cur->childByTop(next->term, true) = next;
    cur = next;
  }
  *cur->childByTop(TermList(0, false), true) = ST::createLeaf(TermList(0, false));
  top->destroyChildren();
  EXPECT_TRUE(top->isEmpty());
  // Only what hangs below is destroyed; the top node keeps its term and is still the caller's to
  // delete.
  EXPECT_EQ(top->term, t("a"));
  delete top;
}

TEST_F(SubstitutionTreeNodesTest, PrintText)
{
  Literal* lit = TermText::literal("p(a,X0)");
  ST::IntermediateNode* n = ST::createIntermediateNode(t("f(a)"), 3, false);
  ST::Leaf* leaf = ST::createLeaf(t("b"));
  leaf->insert(ST::LeafData(nullptr, lit));
  leaf->insert(ST::LeafData(nullptr, lit, t("g(b)")));
  *n->childByTop(leaf->term, true) = leaf;
  testing::internal::CaptureStdout();
  n->print(2);
  std::string out = testing::internal::GetCapturedStdout();
  // The node is indented by the 2 passed in and its entries by one more. The brackets hold the
  // node's child variable, the leaf gets no line of its own, and the entry inserted last is
  // printed first.
  EXPECT_EQ(out, "  I [3] with f(a)\n   LD p(a,X0) with g(b)\n   LD p(a,X0)\n");
  delete n;
}

TEST_F(SubstitutionTreeNodesTest, WithSortsFlagAndKinds)
{
  ST::IntermediateNode* plain = ST::createIntermediateNode(0, false);
  ST::IntermediateNode* sorted = ST::createIntermediateNode(0, true);
  ST::Leaf* leaf = ST::createLeaf();
  EXPECT_FALSE(plain->withSorts());
  EXPECT_TRUE(sorted->withSorts());
  EXPECT_NE(sorted->childBySortHelper, nullptr);
  EXPECT_FALSE(leaf->withSorts());
  for (const char* s : {"a", "b", "c", "d"}) {
    addChild(&sorted, s);
  }
  EXPECT_EQ(sorted->algorithm(), 2);
  EXPECT_TRUE(sorted->withSorts());
  // The array node the record began with has been replaced, so the record must now name the new
  // node as its owner.
  EXPECT_EQ(sorted->childBySortHelper->_owner, sorted);
  delete plain;
  delete sorted;
  delete leaf;
}

TEST_F(SubstitutionTreeNodesTest, ChildBySortOnArrayNodes)
{
  TermList f = intConstant("f"), g = intConstant("g"), h = intConstant("h");
  ST::IntermediateNode* n = ST::createIntermediateNode(0, true);
  ST::ChildBySortHelper* rec = n->childBySortHelper;
  // Nothing is recorded for variables or for terms of the default sort.
  n->mightExistAsTop(TermList(0, false));
  n->mightExistAsTop(t("a"));
  for (unsigned s = 0; s < ST::ChildBySortHelper::SORTS; s++) {
    EXPECT_TRUE(rec->_terms[s].isEmpty());
  }
  for (TermList x : {f, g, h}) {
    *n->childByTop(x, true) = ST::createLeaf(x);
  }
  EXPECT_EQ(rec->_terms[Sorts::SRT_INTEGER].size(), 3u);
  auto bySort = [&](TermList q) {
    std::vector<TermList> out;
    ST::NodeIterator it = n->childBySort(q);
    while (it.hasNext()) {
      out.push_back((*it.next())->term);
    }
    return out;
  };
  // The record is read from the latest entry back, and the query's own top is left out: with f, g
  // and h recorded, the query g yields h, then f.
  EXPECT_EQ(bySort(g), (std::vector<TermList>{h, f}));
  EXPECT_TRUE(bySort(t("a")).empty());

  // Removal from an array node keeps the record but the child is skipped.
  ST::Node* gone = *n->childByTop(f, false);
  n->remove(f);
  delete gone;
  EXPECT_EQ(bySort(g), (std::vector<TermList>{h}));
  *n->childByTop(f, true) = ST::createLeaf(f);
  // Since f never left the record, putting it back adds no second entry, and it keeps its old
  // place behind h.
  EXPECT_EQ(rec->_terms[Sorts::SRT_INTEGER].size(), 3u);
  EXPECT_EQ(bySort(g), (std::vector<TermList>{h, f}));
  delete n;
}

TEST_F(SubstitutionTreeNodesTest, ChildBySortAfterConversion)
{
  TermList f = intConstant("f"), g = intConstant("g"), h = intConstant("h");
  ST::IntermediateNode* n = ST::createIntermediateNode(0, true);
  *n->childByTop(f, true) = ST::createLeaf(f);
  *n->childByTop(h, true) = ST::createLeaf(h);
  *n->childByTop(t("a"), true) = ST::createLeaf(t("a"));
  *n->childByTop(t("b"), true) = ST::createLeaf(t("b"));
  // The fourth child makes the node due for conversion. The record holds only f and h at this
  // point, as a and b have the default sort.
  ST::ensureIntermediateNodeEfficiency(&n);
  ASSERT_EQ(n->algorithm(), 2);
  auto bySort = [&](TermList q) {
    std::vector<TermList> out;
    ST::NodeIterator it = n->childBySort(q);
    while (it.hasNext()) {
      out.push_back((*it.next())->term);
    }
    return out;
  };
  EXPECT_EQ(bySort(g), (std::vector<TermList>{f, h})) << "the copied stack is reversed";

  // A skip-list node unregisters; a later child is pushed on top again.
  ST::Node* gone = *n->childByTop(f, false);
  n->remove(f);
  delete gone;
  // The functor must leave the set along with the stack entry, or f would pass for already
  // recorded when it comes back.
  EXPECT_FALSE(n->childBySortHelper->_functors[Sorts::SRT_INTEGER].contains(f.term()->functor()));
  EXPECT_EQ(bySort(g), (std::vector<TermList>{h}));
  *n->childByTop(f, true) = ST::createLeaf(f);
  // The order is the same as before the removal only because f was on top then too; the new entry
  // is pushed above h.
  EXPECT_EQ(bySort(g), (std::vector<TermList>{f, h}));
  delete n;
}

// User sorts are numbered from the end of the record's array on: the first
// one is exactly one past it. Their children, like those of $i, are never
// recorded, never yielded, and their removal touches no record; only the
// $int children are reached by sort, and only on nodes with a record.
TEST_F(SubstitutionTreeNodesTest, ChildBySortLeavesUserSortsOut)
{
  unsigned u = Lib::env.sorts->addSort("u", false);
  unsigned v = Lib::env.sorts->addSort("v", false);
  ASSERT_EQ(u, ST::ChildBySortHelper::SORTS);
  ASSERT_GT(v, u);
  TermList f = intConstant("f"), g = intConstant("g"), h = intConstant("h");
  TermList u1 = constantOfSort("u1", u), u2 = constantOfSort("u2", u);
  TermList v1 = constantOfSort("v1", v), v2 = constantOfSort("v2", v);
  TermList a = t("a"), b = t("b");

  struct Case {
    const char* kind;
    bool withSorts;
    bool converted;
    std::vector<TermList> forG;      // childBySort(g) with every child in
    std::vector<TermList> forGNoF;   // and once f has gone
  };
  // An array node yields the latest child first, conversion turns that order round, and a node
  // without sorts has no record and so yields nothing.
  const std::vector<Case> cases = {
      {"array node with sorts", true, false, {h, f}, {h}},
      {"skip-list node with sorts", true, true, {f, h}, {h}},
      {"array node", false, false, {}, {}},
      {"skip-list node", false, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ST::IntermediateNode* n = ST::createIntermediateNode(0, c.withSorts);
    for (TermList x : {f, h, u1, v1}) {
      *n->childByTop(x, true) = ST::createLeaf(x);
    }
    // The four children just added are enough for conversion. The constant a follows afterwards,
    // so that an insertion into the converted node is covered as well.
    if (c.converted) {
      ST::ensureIntermediateNodeEfficiency(&n);
      ASSERT_EQ(n->algorithm(), 2);
      *n->childByTop(a, true) = ST::createLeaf(a);
    }
    ASSERT_EQ(n->withSorts(), c.withSorts);
    ASSERT_EQ(n->childBySortHelper != nullptr, c.withSorts);
    if (ST::ChildBySortHelper* rec = n->childBySortHelper) {
      for (unsigned s = 0; s < ST::ChildBySortHelper::SORTS; s++) {
        // Only f and h count, under the integer sort; u1, v1 and, in a converted node, a must
        // leave no trace under any sort.
        size_t expected = s == Sorts::SRT_INTEGER ? 2 : 0;
        EXPECT_EQ(rec->_terms[s].size(), expected) << "sort " << s;
        EXPECT_EQ(static_cast<size_t>(rec->_functors[s].size()), expected) << "sort " << s;
      }
    }
    EXPECT_EQ(bySort(n, g), c.forG);
    // other tops of the query's own sort are present, and still not yielded
    for (TermList q : {u2, v2, b}) {
      EXPECT_TRUE(bySort(n, q).empty()) << q.toString();
    }
    // registration from outside the insertion path records nothing either
    n->mightExistAsTop(u2);
    n->mightExistAsTop(v2);
    EXPECT_TRUE(bySort(n, u1).empty());

    removeChild(n, u1);
    removeChild(n, v1);
    EXPECT_EQ(bySort(n, g), c.forG) << "a user-sort removal leaves the record";
    removeChild(n, f);
    EXPECT_EQ(bySort(n, g), c.forGNoF);
    delete n;
  }
}

TEST_F(SubstitutionTreeNodesTest, SplitPutsANodeAbove)
{
  // Splitting overwrites an argument of the term in place. A shared term would change for all its
  // users, hence the private clone.
  TermList fab = TermList(Term::cloneNonShared(t("f(a,b)").term()));
  ST::Node* slot = ST::createLeaf(fab);
  ST::Node* leaf = slot;
  // The second argument, b, is cut out and S4 put in its place. The new node takes over f(a,S4)
  // and the slot, while the old leaf keeps only b and becomes its child.
  ST::Node::split(&slot, fab.term()->nthArgument(1), 4);
  ASSERT_FALSE(slot->isLeaf());
  ST::IntermediateNode* above = static_cast<ST::IntermediateNode*>(slot);
  EXPECT_EQ(above->childVar, 4u);
  EXPECT_EQ(above->term.toString(), "f(a,S4)");
  EXPECT_EQ(leaf->term, t("b"));
  EXPECT_EQ(*above->childByTop(t("b"), false), leaf);

  // At the whole term the new node binds S6 and the old one keeps its term.
  ST::Node* middle = slot;
  // Passing the address of the node's own term field selects the whole term as the part to cut
  // out.
  ST::Node::split(&slot, &slot->term, 6);
  EXPECT_EQ(slot->term, TermList(6, true));
  EXPECT_EQ(static_cast<ST::IntermediateNode*>(slot)->childVar, 6u);
  EXPECT_EQ(middle->term.toString(), "f(a,S4)");
  EXPECT_EQ(*static_cast<ST::IntermediateNode*>(slot)->childByTop(middle->term, false), middle);
  // One delete at the top is the cleanup for the whole chain: the S6 node, the middle node and the
  // leaf.
  delete slot;
}

} // namespace
