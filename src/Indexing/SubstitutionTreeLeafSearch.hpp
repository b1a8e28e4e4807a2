/*
 * SubstitutionTreeLeafSearch: the depth-first walk to matching leaves that
 * generalization and instance retrieval share.
 *
 * Both extend one matcher node by node and undo it through a trail cut by
 * marks; they differ only in which children of a node can match. The
 * retrieval (Derived) says that in chooseChildren, which picks the first
 * child to try and a cursor to the first untried sibling, and in
 * VARIABLE_SIBLINGS_ONLY, set when no sibling but a variable one can match
 * after the chosen child. Per level with untried children the walk keeps
 * that cursor (an array slot or a skip-list element), so moving on to a
 * sibling copies nothing; a chain of single-child array nodes costs no
 * stack entry and no mark.
 *
 * Derived provides:
 *   static constexpr bool VARIABLE_SIBLINGS_ONLY;
 *   Matcher& matcher();   // matchNext(var, term, separate), backtrack(), onLeaf()
 *   void* chooseChildren(SubstitutionTree::IntermediateNode* node, SubstitutionTree::Node*& chosen);
 * chooseChildren sets chosen to null when no child can match, and returns
 * the cursor, null when no sibling remains; the cursor must be one that
 * nextSibling would reach.
 */
#ifndef INDEXING_SUBSTITUTIONTREELEAFSEARCH_HPP
#define INDEXING_SUBSTITUTIONTREELEAFSEARCH_HPP

#include "Indexing/SubstitutionTree.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {

template <class Derived>
class SubstitutionTreeLeafSearch {
protected:
  using Node = SubstitutionTree::Node;
  using IntermediateNode = SubstitutionTree::IntermediateNode;
  using Leaf = SubstitutionTree::Leaf;
  using LeafData = SubstitutionTree::LeafData;
  using LDIterator = SubstitutionTree::LDIterator;
  using ArrayNode = SubstitutionTree::UArrIntermediateNode;
  using ListNode = SubstitutionTree::SListIntermediateNode;
  using SkipNode = SubstitutionTree::SListIntermediateNode::NodeSkipList::Node;

  // root: an intermediate node.
  explicit SubstitutionTreeLeafSearch(Node* root)
      : _atLeaf(false),
        _leafEntries(LDIterator::getEmpty()),
        _pendingRoot(root),
        _siblingCursors(64),
        _levelVars(64),
        _levelKinds(64)
  {
  }

  bool hasNextEntry()
  {
    while (!_leafEntries.hasNext() && findNextLeaf()) {
    }
    return _leafEntries.hasNext();
  }
  LeafData& nextEntry()
  {
    hasNextEntry();
    return _leafEntries.next();
  }

  // The array sibling after slot that may match, null when none remains.
  static Node** nextSibling(Node** slot)
  {
    Node** next = slot + 1;
    if constexpr (Derived::VARIABLE_SIBLINGS_ONLY) {
      while (*next && !(*next)->term.isVar()) {
        next++;
      }
    }
    return *next ? next : nullptr;
  }
  // The same in a skip-list node, whose variable children come first.
  static SkipNode* nextSibling(SkipNode* element)
  {
    SkipNode* next = element->link(0);
    if constexpr (Derived::VARIABLE_SIBLINGS_ONLY) {
      return next && next->value.isVar() ? next : nullptr;
    }
    return next;
  }

private:
  Derived& derived() { return static_cast<Derived&>(*this); }

  // Chooses the first child of node to try and records the others; chosen
  // is null when no child can match. Answers whether siblings remain.
  bool enterNode(IntermediateNode* node, Node*& chosen)
  {
    void* cursor = derived().chooseChildren(node, chosen);
    if (!chosen) {
      return false;
    }
    _levelVars.push(node->childVar);
    if (cursor) {
      _siblingCursors.push(cursor);
      _levelKinds.push(node->algorithm());
    }
    return cursor != nullptr;
  }

  bool findNextLeaf()
  {
    auto& matcher = derived().matcher();
    Node* curr = nullptr;
    unsigned var = 0;
    bool siblingsRemain = false;
    if (_atLeaf) {
      if (_siblingCursors.isEmpty()) {
        return false;
      }
      matcher.backtrack();
      _atLeaf = false;
    } else {
      if (!_pendingRoot) {
        return false;
      }
      Node* root = _pendingRoot;
      _pendingRoot = nullptr;
      siblingsRemain = enterNode(static_cast<IntermediateNode*>(root), curr);
      if (curr) {
        var = siblingsRemain ? _levelVars.top() : _levelVars.pop();
      }
    }
    for (;;) {
      if (!curr) {
        if (_siblingCursors.isEmpty()) {
          return false;
        }
        void* cursor = _siblingCursors.pop();
        void* next;
        if (_levelKinds.top() == 1) {
          Node** slot = static_cast<Node**>(cursor);
          curr = *slot;
          next = nextSibling(slot);
        } else {
          SkipNode* element = static_cast<SkipNode*>(cursor);
          curr = element->value.node;
          next = nextSibling(element);
        }
        siblingsRemain = next != nullptr;
        if (siblingsRemain) {
          _siblingCursors.push(next);
          var = _levelVars.top();
        } else {
          _levelKinds.pop();
          var = _levelVars.pop();
        }
      }

      if (!matcher.matchNext(var, curr->term, siblingsRemain)) {
        curr = nullptr;
        if (!siblingsRemain && _siblingCursors.isNonEmpty()) {
          matcher.backtrack();
        }
        continue;
      }

      bool failed = false;
      while (!curr->isLeaf() && curr->algorithm() == 1 && curr->size() == 1) {
        ArrayNode* only = static_cast<ArrayNode*>(curr);
        Node* child = only->_nodes[0];
        if (!matcher.matchNext(only->childVar, child->term, false)) {
          failed = true;
          break;
        }
        curr = child;
      }
      if (failed) {
        if (_siblingCursors.isNonEmpty()) {
          matcher.backtrack();
        }
        curr = nullptr;
        continue;
      }

      if (curr->isLeaf()) {
        _leafEntries = static_cast<Leaf*>(curr)->allChildren();
        matcher.onLeaf();
        _atLeaf = true;
        return true;
      }

      Node* chosen;
      siblingsRemain = enterNode(static_cast<IntermediateNode*>(curr), chosen);
      curr = chosen;
      if (!chosen) {
        if (_siblingCursors.isNonEmpty()) {
          matcher.backtrack();
        }
        continue;
      }
      var = siblingsRemain ? _levelVars.top() : _levelVars.pop();
    }
  }

  bool _atLeaf;
  LDIterator _leafEntries;
  Node* _pendingRoot;                // the root, until the first search
  Lib::Stack<void*> _siblingCursors; // array slot or skip-list element of the next child to try
  Lib::Stack<unsigned> _levelVars;   // child variable of each level with untried children
  Lib::Stack<int> _levelKinds;       // 1 array node, 2 skip-list node
};

} // namespace Indexing

#endif
