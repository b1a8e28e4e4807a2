/*
 * The node kinds of the substitution tree: array and skip-list inner nodes
 * (with and without the record of children by sort), list and skip-list
 * leaves, their factories, conversions and iterative destruction.
 */
#include <iostream>

#include "Indexing/SubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/Exception.hpp"

namespace Indexing {

using namespace Kernel;
using namespace Lib;

using Node = SubstitutionTree::Node;
using IntermediateNode = SubstitutionTree::IntermediateNode;
using Leaf = SubstitutionTree::Leaf;
using LeafData = SubstitutionTree::LeafData;
using NodeIterator = SubstitutionTree::NodeIterator;
using LDIterator = SubstitutionTree::LDIterator;

namespace {

// Slots of an inline child array, up to the null after the last child; with
// onlyVars set, only those whose child's term is a variable.
class ArraySlotIterator : public IteratorCore<Node**> {
public:
  // The cursor rests on the next slot to hand out or on the terminating null, so skip must run
  // here as well as after each step; otherwise hasNext would answer for a slot that onlyVars
  // excludes.
  ArraySlotIterator(Node** slots, bool onlyVars) : _next(slots), _onlyVars(onlyVars) { skip(); }
  bool hasNext() override { return *_next != nullptr; }
  Node** next() override
  {
    // The cursor has already moved on when the slot is returned, so the caller may overwrite that
    // slot. Removing children while iterating does not work, since remove moves the last child
    // into the hole.
    Node** result = _next++;
    skip();
    return result;
  }

private:
  void skip()
  {
    while (_onlyVars && *_next && !SubstitutionTree::IsPtrToVarNodeFn()(_next)) {
      _next++;
    }
  }
  Node** _next;
  bool _onlyVars;
};

// Slots of a skip-list node in order; with onlyVars set, the leading run of
// variable children.
class SkipSlotIterator : public IteratorCore<Node**> {
public:
  SkipSlotIterator(SubstitutionTree::SListIntermediateNode::NodeSkipList& l, bool onlyVars)
      : _inner(l), _onlyVars(onlyVars), _peek(nullptr)
  {
    advance();
  }
  bool hasNext() override { return _peek != nullptr; }
  Node** next() override
  {
    Node** result = _peek;
    advance();
    return result;
  }

private:
  // Ends the iteration for good at the first non-variable child when onlyVars is set, because
  // _peek then stays null. This is complete only because variable children sort first: with X, Y,
  // f, g it yields X and Y.
  void advance()
  {
    SubstitutionTree::SListIntermediateNode::Child* c = _inner.hasNext() ? _inner.next() : nullptr;
    _peek = c && !(_onlyVars && !c->isVar()) ? &c->node : nullptr;
  }
  SubstitutionTree::SListIntermediateNode::NodeSkipList::PtrIterator _inner;
  bool _onlyVars;
  Node** _peek;
};

// The entry iterators of the leaves. Nearly every user of an entry loads
// its clause, a miss for each entry of a large leaf; handing out an entry,
// they start the loads of the following entry's clause and of the cell
// after it, so that those misses overlap the work on this entry. The cell
// of the following entry was itself fetched ahead one step before.
class ListEntryIterator : public IteratorCore<LeafData&> {
public:
  explicit ListEntryIterator(List<LeafData>* l) : _cell(l) {}
  bool hasNext() override { return _cell != nullptr; }
  LeafData& next() override
  {
    List<LeafData>* cell = _cell;
    _cell = cell->tail();
    if (_cell) {
      // The tail may be null here; a prefetch of a null address does not fault, so no test is
      // needed.
      __builtin_prefetch(_cell->tail());
      __builtin_prefetch(_cell->head().clause);
    }
    return cell->head();
  }

private:
  List<LeafData>* _cell;
};

// Inside this class Node names the skip list's own element, not a tree node.
class SkipEntryIterator : public IteratorCore<LeafData&> {
public:
  using Node = SubstitutionTree::SListLeaf::LDSkipList::Node;
  explicit SkipEntryIterator(SubstitutionTree::SListLeaf::LDSkipList& l) : _node(l.firstNode()) {}
  bool hasNext() override { return _node != nullptr; }
  LeafData& next() override
  {
    Node* node = _node;
    _node = node->link(0);
    if (_node) {
      __builtin_prefetch(_node->link(0));
      __builtin_prefetch(_node->value.clause);
    }
    return node->value;
  }

private:
  Node* _node;
};

// The result sort of a non-variable term when it is one of the recorded
// built-in sorts 1 to 4.
bool recordedSort(TermList t, unsigned& sort)
{
  // Callers must ignore sort when the answer is false, as it may be unset or out of range.
  if (!t.isTerm() || !SortHelper::tryGetResultSort(t, sort)) {
    return false;
  }
  // The bound also lets callers use sort directly as an index into _functors and _terms.
  return sort >= 1 && sort < SubstitutionTree::ChildBySortHelper::SORTS;
}

// Stack s newest first, without the terms of t's functor, mapped to the
// owner's slots that still hold a child.
class BySortIterator : public IteratorCore<Node**> {
public:
  // The stack's size is taken once, so terms recorded after construction are not visited.
  BySortIterator(IntermediateNode* owner, Stack<TermList>& s, unsigned functor)
      : _byTop(owner), _stack(s), _index(s.size()), _notTop(functor), _peek(nullptr)
  {
    advance();
  }
  bool hasNext() override { return _peek != nullptr; }
  Node** next() override
  {
    Node** result = _peek;
    advance();
    return result;
  }

private:
  void advance()
  {
    _peek = nullptr;
    while (_index > 0 && !_peek) {
      TermList u = _stack[--_index];
      // The record can name a functor whose child is gone, because an array node's remove does not
      // update it. Such a term maps to a null slot and the loop goes on to the next one.
      if (_notTop(u)) {
        _peek = _byTop(u);
      }
    }
  }
  SubstitutionTree::ByTopFn _byTop;
  Stack<TermList>& _stack;
  size_t _index;
  SubstitutionTree::NotTop _notTop;
  Node** _peek;
};

} // namespace

// ============================================================== Node

Node::~Node()
{
  // A variable has nothing to free and a shared term may be in use elsewhere, so only an unshared
  // term is destroyed with its node.
  if (term.isTerm() && !term.term()->shared()) {
    term.term()->destroyNonShared();
  }
}

// A fallback that throws. The leaf search and the two ensure functions call size on the nodes they
// meet, so those kinds need their own version.
int Node::size() const
{
  throw NotImplementedException("Indexing/SubstitutionTree", 198);
}

void Node::print(unsigned depth) const
{
  std::cout << std::string(depth, ' ') << '[' << term.toString() << ']' << std::endl;
}

// Puts a new inner node above *pnode, cutting the term at where. With term f(a), where at a and
// var 3, the new node gets f(S3) and child variable 3, S3 being special variable 3, and the old
// node keeps just a.
void Node::split(Node** pnode, TermList* where, int var)
{
  Node* node = *pnode;
  // The new node takes the same term word, so when where lies inside that term, the replacement
  // written through it below shows up in the new node's term.
  IntermediateNode* above = SubstitutionTree::createIntermediateNode(node->term, static_cast<unsigned>(var), node->withSorts());
  // When the whole term is cut, where is the old node's own field, which is about to be
  // overwritten; the variable has to go into the new node's field instead.
  if (where == &node->term) {
    where = &above->term;
  }
  node->term = *where;
  *where = TermList(static_cast<unsigned>(var), true);
  *above->childByTop(node->term, true) = node;
  *pnode = above;
}

// ============================================================== inner nodes

IntermediateNode::~IntermediateNode()
{
  delete childBySortHelper;
}

void IntermediateNode::print(unsigned depth) const
{
  std::cout << std::string(depth, ' ') << "I [" << childVar << "] with " << term.toString() << std::endl;
  NodeIterator children = const_cast<IntermediateNode*>(this)->allChildren();
  while (children.hasNext()) {
    (*children.next())->print(depth + 1);
  }
}

NodeIterator IntermediateNode::childBySort(TermList t)
{
  // A node built without sorts answers with no children at all, which does not mean that none
  // match.
  if (!childBySortHelper) {
    return NodeIterator::getEmpty();
  }
  return childBySortHelper->childBySort(t);
}

void IntermediateNode::mightExistAsTop(TermList t)
{
  if (childBySortHelper) {
    childBySortHelper->mightExistAsTop(t);
  }
}

// The children must have distinct tops: a second child with the same top would get the first one's
// slot and overwrite it.
void IntermediateNode::loadChildren(NodeIterator children)
{
  while (children.hasNext()) {
    Node* child = *children.next();
    *childByTop(child->term, true) = child;
  }
}

// Deletes the whole subtree below this node with an explicit stack, so a deep tree does not use up
// the call stack. This node itself is emptied but not deleted, since its own destructor is the
// caller.
void IntermediateNode::destroyChildren()
{
  // Shared by every call so the capacity it reached is kept; the
  // destructors below never start another destruction.
  static Stack<Node*> toDelete(8);
  toDelete.push(this);
  while (toDelete.isNonEmpty()) {
    Node* n = toDelete.pop();
    if (!n->isLeaf()) {
      IntermediateNode* in = static_cast<IntermediateNode*>(n);
      NodeIterator children = in->allChildren();
      while (children.hasNext()) {
        // Children are stacked before removeAllChildren drops the slots that lead to them.
        // Emptying the node first is also what keeps its destructor from calling destroyChildren
        // again while the shared stack is in use.
        toDelete.push(*children.next());
      }
      in->removeAllChildren();
    }
    if (n != this) {
      delete n;
    }
  }
}

SubstitutionTree::UArrIntermediateNode::~UArrIntermediateNode()
{
  // This has to happen here and not in the base destructor: destroyChildren calls allChildren and
  // removeAllChildren virtually, and they need this class's part of the object still alive.
  if (_size != 0) {
    destroyChildren();
  }
}

NodeIterator SubstitutionTree::UArrIntermediateNode::allChildren()
{
  return NodeIterator(new ArraySlotIterator(_nodes, false));
}

NodeIterator SubstitutionTree::UArrIntermediateNode::variableChildren()
{
  return NodeIterator(new ArraySlotIterator(_nodes, true));
}

Node** SubstitutionTree::UArrIntermediateNode::childByTop(TermList t, bool create)
{
  uint64_t top = topOf(t);
  for (int i = 0; i < _size; i++) {
    if (_tops[i] == top) {
      return &_nodes[i];
    }
  }
  if (!create) {
    return nullptr;
  }
  // No room check is made here; callers keep the array small by converting the node through
  // ensureIntermediateNodeEfficiency.
  mightExistAsTop(t);
  _tops[_size] = top;
  _size++;
  // The former terminator becomes the new slot and a new null goes behind it. With 2 children,
  // slot 2 is returned and slot 3 is set to null. The caller must fill the slot, as a null there
  // would end every walk of the array early.
  _nodes[_size] = nullptr;
  return &_nodes[_size - 1];
}

void SubstitutionTree::UArrIntermediateNode::remove(TermList t)
{
  uint64_t top = topOf(t);
  for (int i = 0; i < _size; i++) {
    if (_tops[i] == top) {
      // The last child fills the hole, so order is not kept and a slot pointer to the last child
      // goes stale: removing a from a, b, c leaves c, b. The record by sort is left alone;
      // BySortIterator skips what it no longer finds.
      _size--;
      _nodes[i] = _nodes[_size];
      _tops[i] = _tops[_size];
      _nodes[_size] = nullptr;
      return;
    }
  }
}

SubstitutionTree::UArrIntermediateNodeWithSorts::UArrIntermediateNodeWithSorts(TermList t, unsigned childVar)
    : UArrIntermediateNode(t, childVar)
{
  // The helper points back to this node, so it cannot be handed to another one; assimilate
  // therefore builds a new helper. The base destructor deletes it.
  childBySortHelper = new ChildBySortHelper(this);
}

SubstitutionTree::SListIntermediateNode::~SListIntermediateNode()
{
  if (_nodes.isNonEmpty()) {
    destroyChildren();
  }
  delete _byTopHash;
}

NodeIterator SubstitutionTree::SListIntermediateNode::allChildren()
{
  return NodeIterator(new SkipSlotIterator(_nodes, false));
}

NodeIterator SubstitutionTree::SListIntermediateNode::variableChildren()
{
  return NodeIterator(new SkipSlotIterator(_nodes, true));
}

// Index of the first entry whose top is not less than top, or the size when there is none, so
// callers must check the range. Usable only while _byTopHash is null, because hashTops empties the
// array. Ranges above 8 are halved, the rest scanned: with 20 entries, if entry 10 is smaller, the
// search goes on from 11 with 9 left.
size_t SubstitutionTree::SListIntermediateNode::lowerBound(uint64_t top) const
{
  const TopEntry* entries = _byTop.begin();
  size_t lo = 0;
  size_t n = _byTop.size();
  while (n > 8) {
    size_t half = n / 2;
    if (entries[lo + half].top < top) {
      lo += half + 1;
      n -= half + 1;
    } else {
      n = half;
    }
  }
  while (n > 0 && entries[lo].top < top) {
    lo++;
    n--;
  }
  return lo;
}

// Moves the index from the sorted array to a hash map. The switch is one way: later removals, even
// of all children, keep the map. The child pointers carry over because they refer to skip-list
// elements, which stay where they are.
void SubstitutionTree::SListIntermediateNode::hashTops()
{
  _byTopHash = new DHMap<uint64_t, Child*, TopHash>();
  for (const TopEntry& e : _byTop) {
    _byTopHash->insert(e.top, e.child);
  }
  // the array's room goes too
  Stack<TopEntry>().swap(_byTop);
}

// Finds the slot through whichever index is in use, the map or the sorted array. A new child has
// to enter both the skip list, which gives the order, and that index. The caller must fill a newly
// created slot.
Node** SubstitutionTree::SListIntermediateNode::childByTop(TermList t, bool create)
{
  uint64_t top = topOf(t);
  size_t at = 0;
  if (_byTopHash) {
    Child* found;
    if (_byTopHash->find(top, found)) {
      return &found->node;
    }
  } else {
    at = lowerBound(top);
    if (at < _byTop.size() && _byTop[at].top == top) {
      return &_byTop[at].child->node;
    }
  }
  if (!create) {
    return nullptr;
  }
  Child* slot = _nodes.insertPosition(top);
  slot->top = top;
  // The map is built from the old entries alone; the new one follows in the branch below, where
  // the test sees the map just made.
  if (!_byTopHash && _byTop.size() == SORTED_TOPS_LIMIT) {
    hashTops();
  }
  if (_byTopHash) {
    _byTopHash->insert(top, slot);
  } else {
    // The push only makes room, then the larger entries shift up by one. For tops 10, 20, 40 and a
    // new 30, at is 2: the array becomes 10, 20, 40, 30, then 10, 20, 40, 40, and finally 10, 20,
    // 30, 40.
    _byTop.push(TopEntry{top, slot});
    for (size_t i = _byTop.size() - 1; i > at; i--) {
      _byTop[i] = _byTop[i - 1];
    }
    _byTop[at] = TopEntry{top, slot};
  }
  mightExistAsTop(t);
  return &slot->node;
}

void SubstitutionTree::SListIntermediateNode::remove(TermList t)
{
  uint64_t top = topOf(t);
  _nodes.remove(top);
  if (_byTopHash) {
    _byTopHash->remove(top);
  } else {
    // A child with this top must exist: the entry at this position is dropped without comparing
    // its top, and the pop shortens the array in any case.
    size_t at = lowerBound(top);
    for (size_t i = at + 1; i < _byTop.size(); i++) {
      _byTop[i - 1] = _byTop[i];
    }
    _byTop.pop();
  }
  if (childBySortHelper) {
    childBySortHelper->remove(t);
  }
}

void SubstitutionTree::SListIntermediateNode::removeAllChildren()
{
  while (_nodes.isNonEmpty()) {
    // Only the list elements go; the child nodes are not deleted here, and destroyChildren has
    // already stacked them for that.
    _nodes.popFirst();
  }
  _byTop.reset();
  if (_byTopHash) {
    _byTopHash->reset();
  }
}

// Builds a skip-list node with orig's term, child variable and children, then deletes orig. The
// caller must replace its pointer with the result.
IntermediateNode* SubstitutionTree::SListIntermediateNode::assimilate(IntermediateNode* orig)
{
  SListIntermediateNode* res;
  if (orig->withSorts()) {
    res = new SListIntermediateNodeWithSorts(orig->term, orig->childVar);
    res->childBySortHelper = new ChildBySortHelper(res);
    // The record has to be copied before the children are loaded. Loading reports each child to
    // mightExistAsTop, which then finds its functor known and pushes nothing; in the other order
    // the copy would record terms twice.
    res->childBySortHelper->copyReversedFrom(*orig->childBySortHelper);
  } else {
    res = new SListIntermediateNode(orig->term, orig->childVar);
  }
  res->loadChildren(orig->allChildren());
  // Without this, deleting orig would also destroy the children, and an unshared term, that res
  // now holds.
  orig->makeEmpty();
  delete orig;
  return res;
}

// ============================================================== children by sort

void SubstitutionTree::ChildBySortHelper::mightExistAsTop(TermList t)
{
  unsigned sort;
  if (!recordedSort(t, sort)) {
    return;
  }
  // The functor set keeps one term per functor on the stack: after f(a), a report of f(b) adds
  // nothing. It also stops a second push when a child removed from an array node comes back.
  if (_functors[sort].insert(t.term()->functor())) {
    _terms[sort].push(t);
  }
}

void SubstitutionTree::ChildBySortHelper::remove(TermList t)
{
  unsigned sort;
  if (!recordedSort(t, sort) || !_functors[sort].remove(t.term()->functor())) {
    return;
  }
  Stack<TermList>& s = _terms[sort];
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i] == t) {
      // The top term fills the hole, so the order in which BySortIterator visits the rest can
      // change.
      s[i] = s.top();
      s.pop();
      return;
    }
  }
}

NodeIterator SubstitutionTree::ChildBySortHelper::childBySort(TermList t)
{
  unsigned sort;
  if (!recordedSort(t, sort)) {
    return NodeIterator::getEmpty();
  }
  return NodeIterator(new BySortIterator(_owner, _terms[sort], t.term()->functor()));
}

// Expects an empty helper, as terms are pushed without a check. A source stack a, b, c becomes c,
// b, a, so BySortIterator, which starts at the top, now yields a first.
void SubstitutionTree::ChildBySortHelper::copyReversedFrom(const ChildBySortHelper& other)
{
  for (unsigned s = 0; s < SORTS; s++) {
    DHSet<unsigned>::Iterator fs(other._functors[s]);
    while (fs.hasNext()) {
      _functors[s].insert(fs.next());
    }
    for (size_t i = other._terms[s].size(); i-- > 0;) {
      _terms[s].push(other._terms[s][i]);
    }
  }
}

// ============================================================== leaves

void Leaf::print(unsigned depth) const
{
  LDIterator entries = const_cast<Leaf*>(this)->allChildren();
  while (entries.hasNext()) {
    const LeafData& ld = entries.next();
    std::cout << std::string(depth, ' ') << "LD " << ld.literal->toString();
    if (!ld.term.isEmpty()) {
      std::cout << " with " << ld.term.toString();
    }
    std::cout << std::endl;
  }
}

void Leaf::loadChildren(LDIterator children)
{
  while (children.hasNext()) {
    insert(children.next());
  }
}

SubstitutionTree::UListLeaf::~UListLeaf()
{
  List<LeafData>::destroy(_children);
}

LDIterator SubstitutionTree::UListLeaf::allChildren()
{
  return LDIterator(new ListEntryIterator(_children));
}

// Adds at the front without looking for an equal entry, so duplicates are kept and the newest
// entry comes first.
void SubstitutionTree::UListLeaf::insert(LeafData ld)
{
  List<LeafData>::push(ld, _children);
  _size++;
}

bool SubstitutionTree::UListLeaf::remove(LeafData ld)
{
  // Walks by the address of each link, so the head needs no special case. One matching entry goes
  // per call, the newest; with no match the leaf is unchanged and the answer is false.
  for (List<LeafData>** link = &_children; *link; link = (*link)->tailRef()) {
    if ((*link)->head() == ld) {
      List<LeafData>* cell = *link;
      *link = cell->tail();
      delete cell;
      _size--;
      return true;
    }
  }
  return false;
}

// The clause's number is copied once, with 0 standing for no clause; a later change of the number
// does not reach the entry.
SubstitutionTree::LeafData::LeafData(Kernel::Clause* c, Kernel::Literal* l, Kernel::TermList t)
    : clause(c), literal(l), term(t), clauseNumber(c ? c->number() : 0)
{
}

LDIterator SubstitutionTree::SListLeaf::allChildren()
{
  return LDIterator(new SkipEntryIterator(_children));
}

Leaf* SubstitutionTree::SListLeaf::assimilate(Leaf* orig)
{
  SListLeaf* res = new SListLeaf(orig->term);
  res->loadChildren(orig->allChildren());
  // As for inner nodes, orig must give up what res now holds before it is deleted.
  orig->makeEmpty();
  delete orig;
  return res;
}

// ============================================================== factories

IntermediateNode* SubstitutionTree::createIntermediateNode(TermList t, unsigned childVar, bool useC)
{
  // New inner nodes start as arrays; ensureIntermediateNodeEfficiency turns them into skip lists
  // as they grow.
  if (useC) {
    return new UArrIntermediateNodeWithSorts(t, childVar);
  }
  return new UArrIntermediateNode(t, childVar);
}

void SubstitutionTree::ensureLeafEfficiency(Leaf** leaf)
{
  // A list leaf of 5 entries stays and one of 6 is converted. The old leaf is deleted, so leaf
  // must be the address of the link that the tree itself uses.
  if ((*leaf)->algorithm() == 1 && (*leaf)->size() > 5) {
    *leaf = SListLeaf::assimilate(*leaf);
  }
}

void SubstitutionTree::ensureIntermediateNodeEfficiency(IntermediateNode** inode)
{
  // The fourth child triggers the conversion. Slots obtained from the array node before this call
  // are dead afterwards and must be looked up again.
  if ((*inode)->algorithm() == 1 && (*inode)->size() > 3) {
    *inode = SListIntermediateNode::assimilate(*inode);
  }
}

} // namespace Indexing
