/*
 * Runs a resumable depth-first search over one shared substitution. enter binds a node's term and,
 * for an inner node, pushes its child variable and its children's iterator; findNextLeaf drives it
 * and backtracks whenever a node has no children left. next adds temporary bindings for the caller
 * on top of the path, and hasNext takes them off again. When substitutions are retrieved, hasNext
 * therefore has to run between two calls of next.
 */
#include "Indexing/SubstitutionTreeUnifications.hpp"

#include "Runtime/Exception.hpp"
#include "Runtime/Metaiterators.hpp"

using namespace Kernel;
using namespace Lib;

namespace Indexing {

using UnificationsIterator = SubstitutionTree::UnificationsIterator;
using Node = SubstitutionTree::Node;
using IntermediateNode = SubstitutionTree::IntermediateNode;
using Leaf = SubstitutionTree::Leaf;
using NodeIterator = SubstitutionTree::NodeIterator;
using LDIterator = SubstitutionTree::LDIterator;

namespace {

constexpr int QUERY_BANK = 0;
constexpr int RESULT_BANK = 1;
constexpr int NORM_QUERY_BANK = 2;
constexpr int NORM_RESULT_BANK = 3;

} // namespace

bool SubstitutionTree::SubstitutionTreeMismatchHandler::introduceConstraint(RobSubstitution*, TermList t1,
                                                                            unsigned index1, TermList t2,
                                                                            unsigned index2)
{
  _constraints.pushUndoable(MismatchConstraint(std::make_pair(t1, index1), std::make_pair(t2, index2)), _bd);
  return true;
}

UnificationsIterator::UnificationsIterator(SubstitutionTree*, Node* root, TermList query, bool retrieveSubstitutions,
                                           bool reversed, bool bindWhole, bool useConstraints)
    : _svStack(32), _nodeIterators(8), _bdStack(8), _ldIterator(LDIterator::getEmpty()), _inLeaf(false),
      _constraints(0), _clientRecording(false), _retrieveSubstitutions(retrieveSubstitutions),
      _useConstraints(useConstraints), _literalQuery(query.isTerm() && query.term()->isLiteral())
{
  if (!root) {
    return;
  }
  _queryNormalizer.normalizeVariables(query);
  if (bindWhole) {
    TermList normQuery = _queryNormalizer.apply(query);
    _subst.bind(RobSubstitution::VarSpec(0, RobSubstitution::SPECIAL_INDEX),
                RobSubstitution::TermSpec(normQuery, NORM_QUERY_BANK));
  } else {
    // This branch reads the query's arguments, so the query must be a term or literal; a bare
    // variable needs bindWhole.
    Term* normQuery = _literalQuery ? _queryNormalizer.apply(static_cast<Literal*>(query.term()))
                                    : _queryNormalizer.apply(query.term());
    unsigned arity = normQuery->arity();
    if (reversed) {
      if (arity != 2) {
        throw InvalidOperationException("UnificationsIterator: a reversed query needs two arguments");
      }
      _subst.bind(RobSubstitution::VarSpec(1, RobSubstitution::SPECIAL_INDEX),
                  RobSubstitution::TermSpec(*normQuery->nthArgument(0), NORM_QUERY_BANK));
      _subst.bind(RobSubstitution::VarSpec(0, RobSubstitution::SPECIAL_INDEX),
                  RobSubstitution::TermSpec(*normQuery->nthArgument(1), NORM_QUERY_BANK));
    } else {
      for (unsigned i = 0; i < arity; i++) {
        _subst.bind(RobSubstitution::VarSpec(i, RobSubstitution::SPECIAL_INDEX),
                    RobSubstitution::TermSpec(*normQuery->nthArgument(i), NORM_QUERY_BANK));
      }
    }
  }
  // The root's term is empty, so entering it binds nothing; the record that
  // pops its children iterator is dropped, that iterator staying at the
  // bottom for the whole walk.
  BacktrackData rootBD;
  enter(root, rootBD);
  rootBD.drop();
}

UnificationsIterator::~UnificationsIterator()
{
  // Undo runs newest first: the client's bindings were recorded on top of the path's. It happens
  // in the body, while the members that the undo records point into still exist.
  if (_clientRecording) {
    _subst.stopRecording();
    _clientBD.backtrack();
  }
  while (_bdStack.isNonEmpty()) {
    _bdStack.pop().backtrack();
  }
}

bool UnificationsIterator::associate(unsigned specialVar, TermList nodeTerm, BacktrackData& bd)
{
  TermList sv(specialVar, true);
  if (_useConstraints) {
    SubstitutionTreeMismatchHandler handler(_constraints, bd);
    return _subst.unify(sv, NORM_QUERY_BANK, nodeTerm, NORM_RESULT_BANK, &handler);
  }
  return _subst.unify(sv, NORM_QUERY_BANK, nodeTerm, NORM_RESULT_BANK);
}

NodeIterator UnificationsIterator::getNodeIterator(IntermediateNode* n)
{
  // The special variable's current binding narrows the choice: for a top symbol f only the f child
  // and the variable children can unify, while an unbound variable can meet every child.
  TermList top = _subst.getSpecialVarTop(n->childVar);
  if (top.isVar()) {
    return n->allChildren();
  }
  Node** match = n->childByTop(top, false);
  if (match) {
    return pvi(getConcatenatedIterator(getSingletonIterator(match), n->variableChildren()));
  }
  return n->variableChildren();
}

bool UnificationsIterator::enter(Node* n, BacktrackData& bd)
{
  bool recording = false;
  if (!n->term.isEmpty()) {
    _subst.startRecording(bd);
    recording = true;
    // On failure bd may already hold some bindings or constraints, which the caller backtracks.
    // Nothing has been pushed on _svStack yet, so that stack needs no repair.
    if (!associate(_svStack.top(), n->term, bd)) {
      _subst.stopRecording();
      return false;
    }
  }
  if (n->isLeaf()) {
    _ldIterator = static_cast<Leaf*>(n)->allChildren();
    _inLeaf = true;
  } else {
    IntermediateNode* in = static_cast<IntermediateNode*>(n);
    _svStack.push(in->childVar);
    NodeIterator children = getNodeIterator(in);
    // With constraints a clash of top symbols need not fail, so children are also offered by sort,
    // not just by top symbol.
    if (_useConstraints) {
      TermList top = _subst.getSpecialVarTop(in->childVar);
      children = pvi(getConcatenatedIterator(in->childBySort(top), std::move(children)));
    }
    _nodeIterators.pushUndoable(children, bd);
  }
  if (recording) {
    _subst.stopRecording();
  }
  return true;
}

bool UnificationsIterator::findNextLeaf()
{
  // A leaf as root leaves _nodeIterators empty and has no undo record, so this test has to come
  // before the pop below.
  if (_nodeIterators.isEmpty()) {
    return false;
  }
  if (_inLeaf) {
    _bdStack.pop().backtrack();
    _inLeaf = false;
  }
  for (;;) {
    // Each backtrack also pops the node's children iterator, through the record pushUndoable left
    // in bd; the child variable has no such record and is popped by hand. With a root, an inner
    // node A and a leaf on the path, _bdStack and _svStack hold 2 and 2; leaving the leaf gives 1
    // and 2, leaving A gives 0 and 1.
    while (!_nodeIterators.top().hasNext() && _bdStack.isNonEmpty()) {
      _bdStack.pop().backtrack();
      _svStack.pop();
    }
    if (!_nodeIterators.top().hasNext()) {
      return false;
    }
    Node* n = *_nodeIterators.top().next();
    BacktrackData bd;
    if (enter(n, bd)) {
      _bdStack.push(bd);
      if (_inLeaf) {
        return true;
      }
    } else {
      bd.backtrack();
    }
  }
}

void UnificationsIterator::skipEmptyLeaves()
{
  while (!_ldIterator.hasNext() && findNextLeaf()) {
  }
}

bool UnificationsIterator::hasNext()
{
  if (_clientRecording) {
    _subst.stopRecording();
    _clientBD.backtrack();
    _clientRecording = false;
  }
  skipEmptyLeaves();
  return _ldIterator.hasNext();
}

SubstitutionTreeQueryResult UnificationsIterator::next()
{
  skipEmptyLeaves();
  LeafData& ld = _ldIterator.next();
  if (!_retrieveSubstitutions) {
    return SubstitutionTreeQueryResult(std::make_pair(&ld, ResultSubstitutionSP()), UnificationConstraintStackSP());
  }
  Renaming& normalizer = _resultNormalizer;
  normalizer.reset();
  // The stored variables are renumbered again to link them with the node terms: if an entry f(x5,
  // x3) sits in the tree as f(x0, x1), denormalize ties x5 of the result bank to x0 of the
  // normalised one.
  if (_literalQuery) {
    normalizer.normalizeVariables(ld.literal);
  } else {
    normalizer.normalizeVariables(ld.term);
  }
  _subst.startRecording(_clientBD);
  _clientRecording = true;
  _subst.denormalize(normalizer, NORM_RESULT_BANK, RESULT_BANK);
  _subst.denormalize(_queryNormalizer, NORM_QUERY_BANK, QUERY_BANK);
  // without constraints the path's stack stays empty: no copy to hand out
  UnificationConstraintStackSP constraints;
  if (_useConstraints) {
    // The result gets its own copy, because backtracking takes constraints off the path's stack
    // when the walk moves on.
    constraints = UnificationConstraintStackSP(new UnificationConstraintStack(_constraints));
  }
  return SubstitutionTreeQueryResult(
      std::make_pair(&ld, ResultSubstitution::fromSubstitution(&_subst, QUERY_BANK, RESULT_BANK)), constraints);
}

} // namespace Indexing
