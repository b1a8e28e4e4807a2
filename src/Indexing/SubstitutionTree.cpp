/*
 * The substitution tree core: bindings, insertion with its collapse and
 * split steps, removal, the exact-path lookup and the leaf enumeration.
 */
#include "Indexing/SubstitutionTree.hpp"

#include <algorithm>
#include <utility>

#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"

namespace Indexing {

using namespace Kernel;
using namespace Lib;

using Node = SubstitutionTree::Node;
using IntermediateNode = SubstitutionTree::IntermediateNode;
using Leaf = SubstitutionTree::Leaf;

namespace {

bool isUnsharedCompound(TermList t)
{
  return t.isTerm() && !t.term()->shared();
}

// The binding of an inner node's child variable, which every descent needs.
TermList childBinding(SubstitutionTree::BindingMap& svBindings, unsigned var, const char* operation)
{
  TermList b;
  if (!svBindings.find(var, b)) {
    throw InvalidOperationException(vstring("SubstitutionTree::") + operation + ": no binding for special variable S" +
                                    Int::toString(var));
  }
  return b;
}

using PositionPair = std::pair<TermList*, const TermList*>;

// Walks a node term against a binding that is known (or checked) to follow
// it, binding the special variables met in the node term. Answers false when
// the two part ways; checkTops off trusts the caller that they never do.
bool bindAlong(TermList* nodeTerm, const TermList* query, SubstitutionTree::BindingMap& svBindings, bool checkTops)
{
  // Reused by every walk; the walk calls nothing that could start another.
  static Stack<PositionPair> pairs(64);
  pairs.reset();
  pairs.push(PositionPair(nodeTerm, query));
  while (pairs.isNonEmpty()) {
    PositionPair pq = pairs.pop();
    TermList p = *pq.first;
    TermList q = *pq.second;
    if (p == q) {
      continue;
    }
    if (p.isSpecialVar()) {
      svBindings.set(p.var(), q);
      continue;
    }
    if (p.isTerm() && q.isTerm() && p.term()->functor() == q.term()->functor()) {
      Term* pt = p.term();
      const Term* qt = q.term();
      for (unsigned i = pt->arity(); i-- > 0;) {
        pairs.push(PositionPair(pt->nthArgument(i), qt->nthArgument(i)));
      }
      continue;
    }
    if (checkTops) {
      return false;
    }
  }
  return true;
}

} // namespace

// The least record is popped first and ends up lowest in the tree. With S1 taking an unshared
// f(S5) and S5 taking a shared constant, S5 is popped first, so its node stands below the one for
// S1, whose term mentions it.
Comparison SubstitutionTree::BindingComparator::compare(const UnresolvedSplitRecord& a, const UnresolvedSplitRecord& b)
{
  bool aLate = isUnsharedCompound(a.original);
  bool bLate = isUnsharedCompound(b.original);
  if (aLate != bLate) {
    return aLate ? GREATER : LESS;
  }
  if (a.var == b.var) {
    return EQUAL;
  }
  return a.var > b.var ? LESS : GREATER;
}

SubstitutionTree::SubstitutionTree(int nodes, bool useC)
    : _tagged(false), _nodes(static_cast<size_t>(nodes)), _nextVar(0), _useC(useC)
{
}

SubstitutionTree::~SubstitutionTree()
{
  for (size_t i = 0; i < _nodes.capacity(); i++) {
    delete _nodes[i];
  }
}

// Raises _nextVar past the argument positions, so that variables invented by insert cannot collide
// with them: after a term of arity 3 the next one is S3 or higher.
void SubstitutionTree::getBindings(Term* t, BindingMap& svBindings)
{
  for (unsigned i = 0; i < t->arity(); i++) {
    if (_nextVar <= static_cast<int>(i)) {
      _nextVar = static_cast<int>(i) + 1;
    }
    svBindings.insert(i, *t->nthArgument(i));
  }
}

// Files ld below *pnode and uses svBindings up on the way: a level takes out its child variable
// and adds the special variables met in the child's term. The entry goes into a leaf once the map
// is empty. The static containers rule out nested calls.
void SubstitutionTree::insert(Node** pnode, BindingMap& svBindings, LeafData ld)
{
  // Pending splits, reused by every insertion; emptied at its start.
  static BinaryHeap<UnresolvedSplitRecord, BindingComparator> unresolvedSplits;
  // The bindings left for a new path, reused likewise.
  static Stack<std::pair<unsigned, TermList>> rest(16);

  if (*pnode == nullptr) {
    if (svBindings.isEmpty()) {
      *pnode = createLeaf();
    } else {
      BindingMap::Iterator it(svBindings);
      *pnode = createIntermediateNode(it.nextKey(), _useC);
    }
  }
  if (svBindings.isEmpty()) {
    if (!(*pnode)->isLeaf()) {
      throw InvalidOperationException("SubstitutionTree::insert: no bindings left above an inner node");
    }
    // This may exchange the leaf for another kind, so it is read from *pnode again afterwards.
    ensureLeafEfficiency(reinterpret_cast<Leaf**>(pnode));
    static_cast<Leaf*>(*pnode)->insert(ld);
    return;
  }

  unresolvedSplits.reset();
  for (;;) {
    // Collapse single-child array nodes whose child the entry leaves.
    bool descendNow = false;
    while (!(*pnode)->isLeaf() && (*pnode)->algorithm() == 1 && (*pnode)->size() == 1) {
      UArrIntermediateNode* inode = static_cast<UArrIntermediateNode*>(*pnode);
      Node* child = inode->_nodes[0];
      TermList b;
      bool collapse;
      if (svBindings.find(inode->childVar, b)) {
        // Everything below this node lies under its one child, so when the entry goes there too,
        // pending splits can wait for a lower level.
        if (inode->childByTop(b, false)) {
          descendNow = true;
          break;
        }
        collapse = true;
      } else {
        // The entry lacks this variable when it occurs inside a term that a pending split cut out.
        // With S7 waiting to take f(S5) and S5 taking an unshared g(S6), the heap would pop S7
        // first, as the larger number, and put it below S5; so collapsing stops at an unshared
        // child.
        collapse = !isUnsharedCompound(child->term);
      }
      if (!collapse) {
        break;
      }
      // The child moves up into its parent's place and takes over the parent's term; its own term
      // waits as a pending split.
      unresolvedSplits.insert(UnresolvedSplitRecord(inode->childVar, child->term));
      child->term = inode->term;
      *pnode = child;
      // Emptied first, so that the delete does not release the term and the child, which live on
      // in the tree.
      inode->makeEmpty();
      delete inode;
    }

    if (!descendNow) {
      // A split goes on top of those popped before it. The new node takes over the old one's term,
      // so the parent's slot still fits, and the old node keeps the term that was cut out.
      while (!unresolvedSplits.isEmpty()) {
        UnresolvedSplitRecord srec = unresolvedSplits.pop();
        Node* n = *pnode;
        IntermediateNode* split = createIntermediateNode(n->term, srec.var, _useC);
        n->term = srec.original;
        *split->childByTop(srec.original, true) = n;
        *pnode = split;
      }
    }

    if ((*pnode)->isLeaf()) {
      throw InvalidOperationException("SubstitutionTree::insert: bindings left at a leaf");
    }
    IntermediateNode* inode = static_cast<IntermediateNode*>(*pnode);
    TermList b = childBinding(svBindings, inode->childVar, "insert");
    svBindings.remove(inode->childVar);
    Node** slot = inode->childByTop(b, true);

    if (*slot == nullptr) {
      rest.reset();
      BindingMap::Iterator it(svBindings);
      while (it.hasNext()) {
        unsigned v;
        TermList s;
        it.next(v, s);
        rest.push(std::make_pair(v, s));
      }
      // Sorting makes the path independent of how the map iterates. With b for S0, and S1 to c and
      // S2 to d left over, the path is a node b with child variable S2, a node d with child
      // variable S1, and a leaf c.
      std::sort(rest.begin(), rest.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
      TermList t = b;
      for (size_t i = 0; i < rest.size(); i++) {
        IntermediateNode* path = createIntermediateNode(t, rest[i].first, _useC);
        *slot = path;
        t = rest[i].second;
        slot = path->childByTop(t, true);
      }
      Leaf* leaf = createLeaf(t);
      *slot = leaf;
      leaf->insert(ld);
      ensureIntermediateNodeEfficiency(reinterpret_cast<IntermediateNode**>(pnode));
      return;
    }

    Node* m = *slot;
    // The comparison walk: generalise m's term where the entry differs,
    // copying shared subterms before writing into them.
    {
      // Reused by every insertion; the walk calls nothing that could start another.
      static Stack<PositionPair> pairs(64);
      pairs.reset();
      pairs.push(PositionPair(&m->term, &b));
      while (pairs.isNonEmpty()) {
        PositionPair pq = pairs.pop();
        TermList* p = pq.first;
        TermList q = *pq.second;
        if (*p == q) {
          continue;
        }
        if (p->isTerm() && q.isTerm() && p->term()->functor() == q.term()->functor()) {
          if (p->term()->shared()) {
            *p = TermList(Term::cloneNonShared(p->term()));
          }
          Term* pt = p->term();
          const Term* qt = q.term();
          for (unsigned i = pt->arity(); i-- > 0;) {
            pairs.push(PositionPair(pt->nthArgument(i), qt->nthArgument(i)));
          }
          continue;
        }
        if (p->isSpecialVar()) {
          svBindings.set(p->var(), q);
          continue;
        }
        // A new variable stands for the difference. With _nextVar at 7, stored g(a,c) against
        // entry g(b,c) becomes g(S7,c); a waits as a split and b as the entry's binding, and once
        // the split is made the two branch under S7.
        unsigned x = static_cast<unsigned>(_nextVar++);
        unresolvedSplits.insert(UnresolvedSplitRecord(x, *p));
        *p = TermList(x, true);
        svBindings.set(x, q);
      }
    }

    // The walk binds the variables it invents, so an empty map also means that it left no new
    // split open.
    if (svBindings.isEmpty()) {
      if (!m->isLeaf()) {
        throw InvalidOperationException("SubstitutionTree::insert: no bindings left above an inner node");
      }
      ensureLeafEfficiency(reinterpret_cast<Leaf**>(slot));
      static_cast<Leaf*>(*slot)->insert(ld);
      return;
    }
    pnode = slot;
  }
}

// Follows the bindings to the entry's leaf, takes ld out, then deletes the nodes this leaves
// empty, from the leaf upwards. history holds slots rather than nodes, because a node may be
// exchanged behind its slot.
void SubstitutionTree::remove(Node** pnode, BindingMap& svBindings, LeafData ld)
{
  // The path from the root, reused by every removal; emptied at its start.
  static Stack<Node**> history(1000);
  history.reset();

  if (*pnode == nullptr) {
    throw InvalidOperationException("SubstitutionTree::remove: the entry is not stored (empty root)");
  }
  // Descend first: nothing in the tree changes until the entry is found.
  while (!(*pnode)->isLeaf()) {
    IntermediateNode* inode = static_cast<IntermediateNode*>(*pnode);
    history.push(pnode);
    TermList b = childBinding(svBindings, inode->childVar, "remove");
    pnode = inode->childByTop(b, false);
    if (!pnode) {
      throw InvalidOperationException("SubstitutionTree::remove: the entry is not stored (no child)");
    }
    // childByTop looked at the top alone, so the rest is checked here. The walk also supplies what
    // deeper levels look up: g(S7,c) against g(b,c) binds S7 to b.
    if ((*pnode)->term != b && !bindAlong(&(*pnode)->term, &b, svBindings, true)) {
      throw InvalidOperationException("SubstitutionTree::remove: the entry is not stored (another term)");
    }
  }

  if (!static_cast<Leaf*>(*pnode)->remove(ld)) {
    throw InvalidOperationException("SubstitutionTree::remove: the entry is not stored (not in its leaf)");
  }

  ensureLeafEfficiency(reinterpret_cast<Leaf**>(pnode));
  while ((*pnode)->isEmpty()) {
    Node* node = *pnode;
    // With no ancestor left this is the root; its slot becomes null, which insert, findLeaf and
    // LeafIterator take as empty.
    if (history.isEmpty()) {
      delete node;
      *pnode = nullptr;
      return;
    }
    IntermediateNode* parent = static_cast<IntermediateNode*>(*history.top());
    // Must precede the delete, as the parent finds the child by the node's term.
    parent->remove(node->term);
    delete node;
    pnode = history.pop();
    ensureIntermediateNodeEfficiency(reinterpret_cast<IntermediateNode**>(pnode));
  }
}

// Null means an empty root or a path that departs from the entry; a missing binding throws
// instead. The map may gain bindings even when the search fails.
Leaf* SubstitutionTree::findLeaf(Node* root, BindingMap& svBindings)
{
  Node* node = root;
  while (node && !node->isLeaf()) {
    IntermediateNode* inode = static_cast<IntermediateNode*>(node);
    TermList b = childBinding(svBindings, inode->childVar, "findLeaf");
    Node** slot = inode->childByTop(b, false);
    if (!slot) {
      return nullptr;
    }
    node = *slot;
    if (node->term != b && !bindAlong(&node->term, &b, svBindings, true)) {
      return nullptr;
    }
  }
  return static_cast<Leaf*>(node);
}

SubstitutionTree::LeafIterator::LeafIterator(SubstitutionTree* tree)
    : _tree(tree), _nextRoot(0), _curr(nullptr), _nodeIterators(8)
{
}

// Moves on to the next leaf, depth first, so call it once per leaf; next() just returns the leaf
// reached. The stack holds iterators over children, so the tree must not change during the
// enumeration.
bool SubstitutionTree::LeafIterator::hasNext()
{
  for (;;) {
    while (_nodeIterators.isNonEmpty() && !_nodeIterators.top().hasNext()) {
      _nodeIterators.pop();
    }
    Node* n;
    if (_nodeIterators.isEmpty()) {
      Lib::ZIArray<Node*>& roots = _tree->_nodes;
      while (_nextRoot < roots.capacity() && roots[_nextRoot] == nullptr) {
        _nextRoot++;
      }
      if (_nextRoot >= roots.capacity()) {
        _curr = nullptr;
        return false;
      }
      n = roots[_nextRoot++];
    } else {
      n = *_nodeIterators.top().next();
    }
    if (n->isLeaf()) {
      _curr = static_cast<Leaf*>(n);
      return true;
    }
    _nodeIterators.push(static_cast<IntermediateNode*>(n)->allChildren());
  }
}

} // namespace Indexing
