/*
 * Files term entries and answers unification, generalization and instance queries over them.
 * Insertion and removal share one routine, which sends a variable to the sorted list and any other
 * term to the tree root numbered by its top functor. Queries make the same split: they take the
 * root of the query's functor, wrap the matching retrieval iterator, and put results from the
 * variable list in front where variables can match. A query that is itself a variable has no
 * functor to pick a root, so it walks whole collections instead.
 */
#include "Indexing/TermSubstitutionTree.hpp"

#include "Indexing/SubstitutionTreeGeneralizations.hpp"
#include "Indexing/SubstitutionTreeInstances.hpp"
#include "Indexing/SubstitutionTreeUnifications.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"

using namespace Kernel;

namespace Indexing {

namespace {

using TreeResultIterator = Lib::VirtualIterator<SubstitutionTreeQueryResult>;

// The leaf walk over all roots as an iterator object.
class AllLeaves {
public:
  using ElementType = SubstitutionTree::Leaf*;
  explicit AllLeaves(SubstitutionTree* tree) : _it(tree) {}
  bool hasNext() { return _it.hasNext(); }
  SubstitutionTree::Leaf* next() { return _it.next(); }

private:
  SubstitutionTree::LeafIterator _it;
};

// The unification iterator takes its query as a term word, the others as a
// term; all get the plain initial bindings.
TreeResultIterator treeIterator(SubstitutionTree::UnificationsIterator*, SubstitutionTree* tree,
                                SubstitutionTree::Node* root, Term* query, bool substitutions, bool constraints)
{
  return TreeResultIterator(
      new SubstitutionTree::UnificationsIterator(tree, root, TermList(query), substitutions, false, false, constraints));
}

// The unnamed pointer only selects the overload: for a UnificationsIterator* the non-template
// function above is preferred, and any other iterator type comes here and receives the query as a
// Term*.
template <class Iterator>
TreeResultIterator treeIterator(Iterator*, SubstitutionTree* tree, SubstitutionTree::Node* root, Term* query,
                                bool substitutions, bool constraints)
{
  return TreeResultIterator(new Iterator(tree, root, query, substitutions, false, false, constraints));
}

void refuseSpecialVariable(TermList t, const char* operation)
{
  if (t.isSpecialVar()) {
    throw Lib::InvalidOperationException(vstring("TermSubstitutionTree::") + operation +
                                         ": a special variable is neither stored nor queried");
  }
}

} // namespace

// The symbol count is taken once, so a function added to the signature later can have a number
// past the root array; handleTerm and queryRoot both allow for that.
TermSubstitutionTree::TermSubstitutionTree(bool useConstraints)
    : SubstitutionTree(static_cast<int>(Lib::env.signature->functions()), useConstraints)
{
}

TermSubstitutionTree::~TermSubstitutionTree() {}

void TermSubstitutionTree::insert(TermList t, Literal* lit, Clause* cls)
{
  handleTerm(t, lit, cls, true);
}

void TermSubstitutionTree::remove(TermList t, Literal* lit, Clause* cls)
{
  handleTerm(t, lit, cls, false);
}

void TermSubstitutionTree::handleTerm(TermList t, Literal* lit, Clause* cls, bool insert)
{
  refuseSpecialVariable(t, insert ? "insert" : "remove");
  // The entry keeps t as given; only the path through the tree uses the normalised copy, so
  // results carry the caller's own variables.
  LeafData ld(cls, lit, t);
  if (t.isVar()) {
    if (insert) {
      _vars.insert(ld);
      return;
    }
    // The list searches by its comparator, so the hit is also tested with == before anything is
    // removed.
    LeafData* found = _vars.find(ld);
    if (!found || !(*found == ld)) {
      throw Lib::InvalidOperationException("TermSubstitutionTree::remove: the variable entry is not stored");
    }
    _vars.remove(ld);
    return;
  }

  // Variants share one path: f(X5,X2) and f(X1,X7) both normalise to f(X0,X1), so removal reaches
  // the place where insertion put the entry.
  Term* normalized = Renaming::normalize(t.term());
  unsigned rootIndex = normalized->functor();
  if (!insert && rootIndex >= _nodes.capacity()) {
    // No entry was ever filed there; growing the array first would be a
    // change made before the refusal.
    throw Lib::InvalidOperationException("SubstitutionTree::remove: the entry is not stored (empty root)");
  }
  BindingMap svBindings;
  getBindings(normalized, svBindings);
  Node** root = &_nodes[rootIndex];
  if (insert) {
    SubstitutionTree::insert(root, svBindings, ld);
  } else {
    SubstitutionTree::remove(root, svBindings, ld);
  }
}

SubstitutionTree::Node* TermSubstitutionTree::queryRoot(const Term* query)
{
  unsigned index = query->functor();
  return index < _nodes.capacity() ? _nodes[index] : nullptr;
}

// With substitutions asked for, each entry is unified with the query in a separate variable bank,
// so a stored X1 still unifies with the query f(X1).
TermIndexingStructure::ResultIterator TermSubstitutionTree::variableListResults(TermList query,
                                                                              bool retrieveSubstitutions)
{
  return ldIteratorToTQRIterator(VariableList::RefIterator(_vars), query, retrieveSubstitutions, false);
}

// Without substitutions nothing is tested against the query, so this is right only for a query
// that every entry matches, which is why callers pass variables.
TermIndexingStructure::ResultIterator TermSubstitutionTree::getAllUnifyingIterator(TermList query,
                                                                                 bool retrieveSubstitutions,
                                                                                 bool useConstraints)
{
  return ldIteratorToTQRIterator(
      Lib::getConcatenatedIterator(Lib::getMapAndFlattenIterator(AllLeaves(this), LeafToLDIteratorFn()),
                                   VariableList::RefIterator(_vars)),
      query, retrieveSubstitutions, useConstraints);
}

template <class Iterator>
TermIndexingStructure::ResultIterator TermSubstitutionTree::getResultIterator(Term* query,
                                                                            bool retrieveSubstitutions,
                                                                            bool useConstraints)
{
  Node* root = queryRoot(query);
  if (root == nullptr) {
    return ResultIterator::getEmpty();
  }
  // A constant has no arguments to bind, so its root holds entries directly and there is no inner
  // node for a retrieval iterator to start from.
  if (root->isLeaf()) {
    // A constant's root: every entry there is that constant.
    return ldIteratorToTQRIterator(static_cast<Leaf*>(root)->allChildren(), TermList(query), retrieveSubstitutions,
                                   false);
  }
  Iterator* tag = nullptr;
  return Lib::pvi(Lib::getMappingIterator(treeIterator(tag, this, root, query, retrieveSubstitutions, useConstraints),
                                          TermQueryResultFn()));
}

TermIndexingStructure::ResultIterator TermSubstitutionTree::getUnifications(TermList t, bool retrieveSubstitutions)
{
  refuseSpecialVariable(t, "getUnifications");
  if (t.isVar()) {
    return getAllUnifyingIterator(t, retrieveSubstitutions, false);
  }
  ResultIterator tree = getResultIterator<UnificationsIterator>(t.term(), retrieveSubstitutions, false);
  if (_vars.isEmpty()) {
    return tree;
  }
  return Lib::pvi(Lib::getConcatenatedIterator(variableListResults(t, retrieveSubstitutions), tree));
}

TermIndexingStructure::ResultIterator TermSubstitutionTree::getUnificationsWithConstraints(TermList t,
                                                                                         bool retrieveSubstitutions)
{
  refuseSpecialVariable(t, "getUnificationsWithConstraints");
  // A variable unifies with each entry without constraints, so they are asked for only in the tree
  // retrieval below.
  if (t.isVar()) {
    return getAllUnifyingIterator(t, retrieveSubstitutions, false);
  }
  ResultIterator tree = getResultIterator<UnificationsIterator>(t.term(), retrieveSubstitutions, true);
  if (_vars.isEmpty()) {
    return tree;
  }
  return Lib::pvi(Lib::getConcatenatedIterator(variableListResults(t, retrieveSubstitutions), tree));
}

TermIndexingStructure::ResultIterator TermSubstitutionTree::getGeneralizations(TermList t, bool retrieveSubstitutions)
{
  refuseSpecialVariable(t, "getGeneralizations");
  // Only a variable can generalize a variable, so the tree is not searched: f(X0) is no
  // generalization of X1.
  if (t.isVar()) {
    return variableListResults(t, retrieveSubstitutions);
  }
  ResultIterator tree = getResultIterator<FastGeneralizationsIterator>(t.term(), retrieveSubstitutions, false);
  if (_vars.isEmpty()) {
    return tree;
  }
  return Lib::pvi(Lib::getConcatenatedIterator(variableListResults(t, retrieveSubstitutions), tree));
}

TermIndexingStructure::ResultIterator TermSubstitutionTree::getInstances(TermList t, bool retrieveSubstitutions)
{
  refuseSpecialVariable(t, "getInstances");
  if (t.isVar()) {
    return getAllUnifyingIterator(t, retrieveSubstitutions, false);
  }
  // A variable entry is never an instance of a term.
  return getResultIterator<FastInstancesIterator>(t.term(), retrieveSubstitutions, false);
}

bool TermSubstitutionTree::generalizationExists(TermList t)
{
  // A stored variable generalizes any query, so this test settles the answer first; once it fails,
  // a variable query has no generalization left to find.
  if (_vars.isNonEmpty()) {
    return true;
  }
  if (t.isVar()) {
    return false;
  }
  Node* root = queryRoot(t.term());
  if (root == nullptr) {
    return false;
  }
  // A leaf root belongs to a constant, and the query has the same functor, so the stored term is
  // the query itself.
  if (root->isLeaf()) {
    return true;
  }
  FastGeneralizationsIterator it(this, root, t.term(), false, false, false, false);
  return it.hasNext();
}

} // namespace Indexing
