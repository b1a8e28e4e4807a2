/*
 * SubstitutionTree: the shared core of the term and literal indices.
 *
 * Entries are filed under normalised terms as chains of bindings of special
 * variables: a node's term is the binding that its parent's child variable
 * takes for every entry below it, and composing the bindings along a path
 * gives back the normalised term of each entry in the leaf at its end.
 *
 * Small inner nodes keep up to four children inline and small leaves a
 * linked list; grown ones switch to skip lists and never switch back. Every
 * walk uses explicit stacks, so the depth of a term never reaches the call
 * stack.
 */
#ifndef INDEXING_SUBSTITUTIONTREE_HPP
#define INDEXING_SUBSTITUTIONTREE_HPP

#include <cstdint>

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/BinaryHeap.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SkipList.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
}

namespace Indexing {

class SubstitutionTree {
public:
  USE_ALLOCATOR(SubstitutionTree)

  class Node;
  class IntermediateNode;
  class Leaf;
  class ChildBySortHelper;
  class UnificationsIterator;
  class SubstitutionTreeMismatchHandler;
  class GenMatcher;
  class FastGeneralizationsIterator;
  class InstMatcher;
  class FastInstancesIterator;

  // ---- the stored entry
  struct LeafData {
    LeafData() : clause(nullptr), literal(nullptr), term(), clauseNumber(0) {}
    LeafData(Kernel::Clause* c, Kernel::Literal* l, Kernel::TermList t = Kernel::TermList::empty());
    bool operator==(const LeafData& o) const { return clause == o.clause && literal == o.literal && term == o.term; }

    Kernel::Clause* clause;   // may be null
    Kernel::Literal* literal;
    Kernel::TermList term;    // empty in trees of whole literals
    // The clause's number, which orders a leaf's entries: kept here so that
    // the search along a leaf does not load every clause it passes.
    unsigned clauseNumber;    // 0 without a clause
  };

  using BindingMap = Lib::DHMap<unsigned, Kernel::TermList, Lib::IdentityHash>;
  using NodeIterator = Lib::VirtualIterator<Node**>;
  using LDIterator = Lib::VirtualIterator<LeafData&>;

  // ---- nodes
  class Node {
  public:
    USE_ALLOCATOR(Node)

    Node() : term() {}
    explicit Node(Kernel::TermList t) : term(t) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Releases the unshared parts of the term; shared parts belong to term
    // sharing.
    virtual ~Node();

    virtual bool isLeaf() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool withSorts() const { return false; }
    virtual int size() const;
    virtual int algorithm() const = 0;
    virtual void makeEmpty() { term.makeEmpty(); }
    virtual void print(unsigned depth) const;

    // Puts a new inner node with child variable var above the node in
    // pnode: the new node takes the term, the subterm at where (a position
    // in that term, unshared unless it is the whole term) becomes the old
    // node's term and S_var takes its place.
    static void split(Node** pnode, Kernel::TermList* where, int var);

    Kernel::TermList term;
  };

  class IntermediateNode : public Node {
  public:
    IntermediateNode(Kernel::TermList t, unsigned childVar) : Node(t), childVar(childVar), childBySortHelper(nullptr) {}
    ~IntermediateNode() override;

    bool isLeaf() const override { return false; }
    void makeEmpty() override
    {
      Node::makeEmpty();
      removeAllChildren();
    }
    void print(unsigned depth) const override;

    virtual NodeIterator allChildren() = 0;
    virtual NodeIterator variableChildren() = 0;
    // The slot of the child with t's top; with create set, a new slot
    // holding null when there is none.
    virtual Node** childByTop(Kernel::TermList t, bool create) = 0;
    // Unlinks the child with t's top without deleting it.
    virtual void remove(Kernel::TermList t) = 0;
    virtual void removeAllChildren() = 0;
    // The children of t's built-in sort whose top differs from t's.
    virtual NodeIterator childBySort(Kernel::TermList t);
    virtual void mightExistAsTop(Kernel::TermList t);

    void loadChildren(NodeIterator children);
    // Deletes every descendant, iteratively; the node keeps its term.
    void destroyChildren();

    unsigned childVar;                    // the special variable the children bind
    ChildBySortHelper* childBySortHelper; // owned; null in kinds without sorts
  };

  class Leaf : public Node {
  public:
    Leaf() = default;
    explicit Leaf(Kernel::TermList t) : Node(t) {}

    bool isLeaf() const override { return true; }
    void print(unsigned depth) const override;

    virtual LDIterator allChildren() = 0;
    virtual void insert(LeafData ld) = 0;
    // Removes the first entry equal to ld; false, with the leaf unchanged,
    // when there is none.
    virtual bool remove(LeafData ld) = 0;

    void loadChildren(LDIterator children);
  };

  // The inline-array inner node: children in positions 0 to size-1,
  // position size always null, so at most four children.
  class UArrIntermediateNode : public IntermediateNode {
  public:
    UArrIntermediateNode(Kernel::TermList t, unsigned childVar) : IntermediateNode(t, childVar), _size(0)
    {
      _nodes[0] = nullptr;
    }
    ~UArrIntermediateNode() override;

    bool isEmpty() const override { return _size == 0; }
    int size() const override { return _size; }
    int algorithm() const override { return 1; }
    NodeIterator allChildren() override;
    NodeIterator variableChildren() override;
    Node** childByTop(Kernel::TermList t, bool create) override;
    void remove(Kernel::TermList t) override;
    void removeAllChildren() override
    {
      _size = 0;
      _nodes[0] = nullptr;
    }

    // Read directly by retrieval, which walks the array up to the null.
    int _size;
    Node* _nodes[5];

  private:
    // A top as one number that is equal for two terms exactly when they
    // have the same top: a variable's content (odd), a functor shifted left
    // (even).
    static uint64_t topOf(Kernel::TermList t)
    {
      return t.isVar() ? t.content() : static_cast<uint64_t>(t.term()->functor()) << 1;
    }
    // The tops of the children in positions 0 to size-1, so that a lookup
    // loads neither a child nor its term.
    uint64_t _tops[4];
  };

  class UArrIntermediateNodeWithSorts : public UArrIntermediateNode {
  public:
    UArrIntermediateNodeWithSorts(Kernel::TermList t, unsigned childVar);
    bool withSorts() const override { return true; }
  };

  class SListIntermediateNode : public IntermediateNode {
  public:
    // A child with its top as one number in the children's order: variables
    // first (by number, ordinary and special alike), then terms by top
    // functor. The number sits beside the pointer, so that a search compares
    // inside the list's own nodes and loads neither child nor term. A child's
    // top never changes while it is held (the tree generalises below tops).
    static constexpr uint64_t FUNCTOR_TOPS = uint64_t(1) << 32;
    static uint64_t topOf(Kernel::TermList t) { return t.isVar() ? t.var() : FUNCTOR_TOPS | t.term()->functor(); }
    struct Child {
      Node* node;
      uint64_t top;
      bool isVar() const { return top < FUNCTOR_TOPS; }
    };
    struct NodePtrComparator {
      static Lib::Comparison compare(uint64_t a, uint64_t b) { return a < b ? Lib::LESS : a == b ? Lib::EQUAL : Lib::GREATER; }
      static Lib::Comparison compare(const Child& a, const Child& b) { return compare(a.top, b.top); }
      static Lib::Comparison compare(const Child& a, uint64_t top) { return compare(a.top, top); }
    };
    using NodeSkipList = Lib::SkipList<Child, NodePtrComparator>;

    SListIntermediateNode(Kernel::TermList t, unsigned childVar) : IntermediateNode(t, childVar) {}
    ~SListIntermediateNode() override;

    bool isEmpty() const override { return _nodes.isEmpty(); }
    int size() const override { return _byTopHash ? _byTopHash->size() : static_cast<int>(_byTop.size()); }
    int algorithm() const override { return 2; }
    NodeIterator allChildren() override;
    NodeIterator variableChildren() override;
    Node** childByTop(Kernel::TermList t, bool create) override;
    void remove(Kernel::TermList t) override;
    void removeAllChildren() override;

    static IntermediateNode* assimilate(IntermediateNode* orig);

    NodeSkipList _nodes;

  private:
    // The position in _byTop of the first entry whose top is not below top.
    size_t lowerBound(uint64_t top) const;
    // Moves the elements from _byTop into _byTopHash.
    void hashTops();

    // A child's top beside its element of the list, so that the search ends
    // on the line that holds the element's address.
    struct TopEntry {
      uint64_t top;
      Child* child;
    };
    // The list's elements ascending by top, for lookups that search one
    // contiguous array instead of following the list's links, a miss per
    // element passed. The list keeps the order and the stable slots that
    // retrieval's cursors and callers of childByTop hold.
    Lib::Stack<TopEntry> _byTop;

    // An insertion into _byTop shifts the entries above it, so a node whose
    // children grow past this many keeps them in _byTopHash instead, where
    // an insertion costs the same wherever its top falls in the order (the
    // clausifier hands a conjunction's facts over in decreasing symbol
    // order, each below all before it).
    static constexpr size_t SORTED_TOPS_LIMIT = 256;
    // Tops spread over the cells: a variable's number and a functor's are
    // apart (2v and 2f+1), so that sequential symbols take sequential home
    // cells.
    struct TopHash {
      static unsigned hash(uint64_t top)
      {
        return top < FUNCTOR_TOPS ? static_cast<unsigned>(top) << 1 : (static_cast<unsigned>(top) << 1) | 1u;
      }
      static bool equals(uint64_t a, uint64_t b) { return a == b; }
    };
    // Null until the node has had more than SORTED_TOPS_LIMIT children;
    // from then on it holds every element and _byTop is empty.
    Lib::DHMap<uint64_t, Child*, TopHash>* _byTopHash = nullptr;
  };

  class SListIntermediateNodeWithSorts : public SListIntermediateNode {
  public:
    SListIntermediateNodeWithSorts(Kernel::TermList t, unsigned childVar) : SListIntermediateNode(t, childVar) {}
    bool withSorts() const override { return true; }
  };

  // Entries by clause number, literal id, then term (variables first).
  // Inline: the leaves' skip-list walks call it for every node they pass.
  struct LDComparator {
    static Lib::Comparison compare(const LeafData& a, const LeafData& b)
    {
      if (a.clause && b.clause && a.clause != b.clause) {
        return Lib::DefaultComparator::compare(a.clauseNumber, b.clauseNumber);
      }
      if (a.literal && b.literal && a.literal != b.literal) {
        return Lib::DefaultComparator::compare(a.literal->getId(), b.literal->getId());
      }
      if (a.term.isEmpty()) {
        return Lib::EQUAL;
      }
      if (a.term.isVar()) {
        return b.term.isVar() ? Lib::DefaultComparator::compare(a.term.var(), b.term.var()) : Lib::LESS;
      }
      if (b.term.isVar()) {
        return Lib::GREATER;
      }
      return Lib::DefaultComparator::compare(a.term.term()->getId(), b.term.term()->getId());
    }
  };

  class UListLeaf : public Leaf {
  public:
    UListLeaf() : _children(nullptr), _size(0) {}
    explicit UListLeaf(Kernel::TermList t) : Leaf(t), _children(nullptr), _size(0) {}
    ~UListLeaf() override;

    bool isEmpty() const override { return _children == nullptr; }
    int size() const override { return _size; }
    int algorithm() const override { return 1; }
    LDIterator allChildren() override;
    void insert(LeafData ld) override;
    bool remove(LeafData ld) override;

    Lib::List<LeafData>* _children; // newest first
    int _size;
  };

  class SListLeaf : public Leaf {
  public:
    using LDSkipList = Lib::SkipList<LeafData, LDComparator>;

    explicit SListLeaf(Kernel::TermList t) : Leaf(t) {}

    bool isEmpty() const override { return _children.isEmpty(); }
    int algorithm() const override { return 2; }
    LDIterator allChildren() override;
    void insert(LeafData ld) override { _children.insert(ld); }
    // One walk down the list both finds the entry and unlinks it.
    bool remove(LeafData ld) override { return _children.removeFirstEqual(ld); }

    static Leaf* assimilate(Leaf* orig);

    LDSkipList _children;
  };

  // The tops of a with-sorts node's children per built-in sort, one
  // representative term per functor; it may name children already gone.
  class ChildBySortHelper {
  public:
    USE_ALLOCATOR(ChildBySortHelper)

    static constexpr unsigned SORTS = 5;

    explicit ChildBySortHelper(IntermediateNode* owner) : _owner(owner) {}

    void mightExistAsTop(Kernel::TermList t);
    void remove(Kernel::TermList t);
    NodeIterator childBySort(Kernel::TermList t);
    // Takes over other's content with each term stack reversed.
    void copyReversedFrom(const ChildBySortHelper& other);

    Lib::DHSet<unsigned> _functors[SORTS];
    Lib::Stack<Kernel::TermList> _terms[SORTS];
    IntermediateNode* _owner;
  };

  // ---- the predicates and maps the child iterators are made of
  // Whether a child slot holds a node whose term is a variable.
  struct IsPtrToVarNodeFn {
    bool operator()(Node** slot) const { return (*slot)->term.isVar(); }
  };
  // Whether a recorded term's top differs from the query's.
  struct NotTop {
    explicit NotTop(unsigned top) : top(top) {}
    bool operator()(Kernel::TermList t) const { return t.term()->functor() != top; }
    unsigned top;
  };
  // A recorded term to the owner's child slot for it, null once gone.
  struct ByTopFn {
    explicit ByTopFn(IntermediateNode* node) : node(node) {}
    Node** operator()(Kernel::TermList t) const { return node->childByTop(t, false); }
    IntermediateNode* node;
  };

  // ---- factories
  static Leaf* createLeaf() { return new UListLeaf(); }
  static Leaf* createLeaf(Kernel::TermList t) { return new UListLeaf(t); }
  static IntermediateNode* createIntermediateNode(unsigned childVar, bool useC)
  {
    return createIntermediateNode(Kernel::TermList::empty(), childVar, useC);
  }
  static IntermediateNode* createIntermediateNode(Kernel::TermList t, unsigned childVar, bool useC);
  static void ensureLeafEfficiency(Leaf** leaf);
  static void ensureIntermediateNodeEfficiency(IntermediateNode** inode);

  // ---- the tree
  SubstitutionTree(int nodes, bool useC);
  SubstitutionTree(const SubstitutionTree&) = delete;
  SubstitutionTree& operator=(const SubstitutionTree&) = delete;
  virtual ~SubstitutionTree();

  // Binds special variable i to argument i of t, keeping existing bindings.
  void getBindings(Kernel::Term* t, BindingMap& svBindings);
  void insert(Node** pnode, BindingMap& svBindings, LeafData ld);
  void remove(Node** pnode, BindingMap& svBindings, LeafData ld);
  static Leaf* findLeaf(Node* root, BindingMap& svBindings);
  void markTagged() { _tagged = true; }

  // ---- reading the state
  Lib::ZIArray<Node*>& roots() { return _nodes; }
  int nextVar() const { return _nextVar; }
  bool useC() const { return _useC; }
  bool tagged() const { return _tagged; }

  class LeafIterator {
  public:
    explicit LeafIterator(SubstitutionTree* tree);
    bool hasNext();
    Leaf* next() { return _curr; }

  private:
    SubstitutionTree* _tree;
    size_t _nextRoot;
    Leaf* _curr;
    Lib::Stack<NodeIterator> _nodeIterators;
  };

  // A split waiting to be made: special variable var takes term.
  struct UnresolvedSplitRecord {
    UnresolvedSplitRecord() : var(0), original() {}
    UnresolvedSplitRecord(unsigned v, Kernel::TermList t) : var(v), original(t) {}
    unsigned var;
    Kernel::TermList original;
  };
  // Unshared compound terms last, otherwise the larger variable first.
  struct BindingComparator {
    static Lib::Comparison compare(const UnresolvedSplitRecord& a, const UnresolvedSplitRecord& b);
  };

protected:
  bool _tagged;
  Lib::ZIArray<Node*> _nodes; // root slots, null when empty
  int _nextVar;               // the next fresh special variable
  bool _useC;                 // inner nodes keep their children by sort
};

} // namespace Indexing

#endif
