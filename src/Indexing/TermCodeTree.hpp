/*
 * TermCodeTree: a code tree whose items are terms, each stored with the
 * literal and clause it was taken from. Its one query is retrieval of
 * generalizations: the stored terms of which a query term is an instance,
 * with the matcher's bindings giving the instantiating substitution.
 */
#ifndef INDEXING_TERMCODETREE_HPP
#define INDEXING_TERMCODETREE_HPP

#include "Indexing/CodeTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {

class TermCodeTree : public CodeTree {
public:
  USE_ALLOCATOR(TermCodeTree)

  // The result of an item's success; owned by the tree.
  struct TermInfo {
    USE_ALLOCATOR(TermInfo)
    TermInfo(Kernel::TermList t, Kernel::Literal* l, Kernel::Clause* c) : term(t), literal(l), clause(c) {}

    Kernel::TermList term; // a variable or a shared term
    Kernel::Literal* literal;
    Kernel::Clause* clause;
  };

  // Finds the stored entries that generalize one query term.
  class TermMatcher : public Matcher {
  public:
    USE_ALLOCATOR(TermMatcher)
    // for the recycler: init prepares everything
    void reset() {}
    // The tree must not be empty.
    void init(CodeTree* tree, Kernel::TermList query);
    // The next entry generalizing the query, or null; bindings then hold
    // the query subterm each variable slot of its term matched.
    TermInfo* next();
    void deinit();
  };

  class RemovingTermMatcher : public RemovingMatcher {
  public:
    void init(Kernel::FlatTerm* ft, TermCodeTree* tree, Lib::Stack<CodeOp*>* firstsInBlocks);
  };

  TermCodeTree();
  ~TermCodeTree();

  // ---- contents
  // Ownership of info passes to the tree.
  void insert(TermInfo* info);
  // Removes and frees the stored entry equal to info (clause, term and
  // literal); raises Lib::InvalidOperationException, changing nothing, when
  // there is none.
  void remove(const TermInfo& info);

  static void onCodeOpDestroying(CodeOp* op);
};

} // namespace Indexing

#endif
