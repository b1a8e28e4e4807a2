/*
 * UnificationsIterator: the entries under one root of a substitution tree
 * that unify with a query, each with its most general unifier and, under
 * unification with abstraction, the constraints that unifier rests on.
 *
 * The walk is a depth-first search over one RobSubstitution, extended on
 * the way down and undone on the way up, so moving between siblings copies
 * nothing. The banks: 0 the query as written, 1 the stored side as written,
 * 2 the normalised query, 3 the node terms (the normalised stored sides),
 * and the special variables in their own bank. The search binds only 2, 3
 * and the special variables; 0 and 1 are tied to them when a result is
 * handed out and untied at the next hasNext, so a result's substitution is
 * valid only until then.
 *
 * The tree must not change while an iterator over it is alive: the node
 * iterators point into its nodes.
 */
#ifndef INDEXING_SUBSTITUTIONTREEUNIFICATIONS_HPP
#define INDEXING_SUBSTITUTIONTREEUNIFICATIONS_HPP

#include <utility>

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/SLQueryResult.hpp"
#include "Indexing/SubstitutionTree.hpp"
#include "Indexing/SubstitutionTreeQueryResult.hpp"
#include "Kernel/MismatchHandler.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/BacktrackData.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

// Records each accepted clash on the iterator's constraint stack together
// with an undo record in the data of the node being entered, so that a
// constraint lives exactly as long as the path that accepted it.
class SubstitutionTree::SubstitutionTreeMismatchHandler : public Kernel::UWAMismatchHandler {
public:
  SubstitutionTreeMismatchHandler(UnificationConstraintStack& constraints, Lib::BacktrackData& bd)
      : Kernel::UWAMismatchHandler(constraints), _constraints(constraints), _bd(bd)
  {
  }

  bool introduceConstraint(Kernel::RobSubstitution* sub, Kernel::TermList t1, unsigned index1, Kernel::TermList t2,
                           unsigned index2) override;

private:
  UnificationConstraintStack& _constraints;
  Lib::BacktrackData& _bd;
};

class SubstitutionTree::UnificationsIterator : public Lib::IteratorCore<SubstitutionTreeQueryResult> {
public:
  USE_ALLOCATOR(UnificationsIterator)

  // reversed swaps the two arguments of a two-argument query (the second
  // orientation of an equality); bindWhole files the whole query under S0,
  // as the term index does. A null root gives no results.
  UnificationsIterator(SubstitutionTree* tree, Node* root, Kernel::TermList query, bool retrieveSubstitutions,
                       bool reversed = false, bool bindWhole = false, bool useConstraints = false);
  ~UnificationsIterator() override;

  bool hasNext() override;
  SubstitutionTreeQueryResult next() override;

protected:
  virtual bool associate(unsigned specialVar, Kernel::TermList nodeTerm, Lib::BacktrackData& bd);
  virtual NodeIterator getNodeIterator(IntermediateNode* n);

private:
  bool enter(Node* n, Lib::BacktrackData& bd);
  bool findNextLeaf();
  void skipEmptyLeaves();

  // ---- the search
  Kernel::RobSubstitution _subst;
  Kernel::Renaming _queryNormalizer;
  Lib::Stack<unsigned> _svStack;                   // child variables on the path, the root's first
  Lib::Stack<NodeIterator> _nodeIterators;         // children still to visit, per inner node on the path
  Lib::Stack<Lib::BacktrackData> _bdStack;         // per node entered below the root
  LDIterator _ldIterator;                          // entries of the current leaf
  bool _inLeaf;
  UnificationConstraintStack _constraints;         // of the current path

  // ---- the bindings of a handed-out result
  Kernel::Renaming _resultNormalizer; // work area of next(), refilled per result
  Lib::BacktrackData _clientBD;
  bool _clientRecording;

  // ---- from the constructor
  bool _retrieveSubstitutions;
  bool _useConstraints;
  bool _literalQuery;
};

} // namespace Indexing

#endif
