/*
 * Files literals in substitution trees and turns the hits of a tree search into literal query
 * results. Insertion and removal normalise a literal, bind its arguments and work below the root
 * for its predicate and polarity. Unification, generalisation and instance queries share
 * getResultIterator and differ in the tree iterator they name, while getVariants goes to the
 * single leaf its normalised query leads to. The small functors at the top convert leaf entries
 * and tree hits, filter equalities by sort and supply substitutions.
 */
#include "Indexing/LiteralSubstitutionTree.hpp"

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/SubstitutionTreeGeneralizations.hpp"
#include "Indexing/SubstitutionTreeInstances.hpp"
#include "Indexing/SubstitutionTreeQueryResult.hpp"
#include "Indexing/SubstitutionTreeUnifications.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/SmartPtr.hpp"

using namespace Kernel;

namespace Indexing {

namespace {

// Where the unsupported query reports itself: a fixed place, so that the
// text does not move when this file is edited.
constexpr const char* LST_FILE = "Indexing/LiteralSubstitutionTree";
constexpr int LINE_INSTANCE_SUBSTITUTIONS = 108;

using TreeResultIterator = Lib::VirtualIterator<SubstitutionTreeQueryResult>;

// A tree hit nests its parts: the leaf entry is in first.first and the substitution in
// first.second, which is passed on as the tree iterator left it.
struct SLQueryResultFunctor {
  SLQueryResult operator()(const SubstitutionTreeQueryResult& r) const
  {
    return SLQueryResult(r.first.first->literal, r.first.first->clause, r.first.second, r.second);
  }
};

struct LDToSLQueryResultFn {
  SLQueryResult operator()(const SubstitutionTree::LeafData& ld) const { return SLQueryResult(ld.literal, ld.clause); }
};

// Every entry of one propositional query shares the one substitution.
struct PropositionalLDToSLQueryResultWithSubstFn {
  // Sharing works because propositional literals have no variables, so no entry needs bindings of
  // its own.
  PropositionalLDToSLQueryResultWithSubstFn() : subst(new DisjunctQueryAndResultVariablesSubstitution()) {}
  SLQueryResult operator()(const SubstitutionTree::LeafData& ld) const
  {
    return SLQueryResult(ld.literal, ld.clause, subst);
  }
  ResultSubstitutionSP subst;
};

struct LDToSLQueryResultWithSubstFn {
  LDToSLQueryResultWithSubstFn() : subst(new RobSubstitution()) {}
  SLQueryResult operator()(const SubstitutionTree::LeafData& ld) const
  {
    // The proxy wraps the shared substitution with bank 0 for the query and bank 1 for the result,
    // the same numbers UnifyingContext binds with. Each result gets a new proxy, but all of them
    // look at the same bindings.
    return SLQueryResult(ld.literal, ld.clause, ResultSubstitutionSP(new RSProxy(subst.ptr(), 0, 1)));
  }
  Lib::SmartPtr<RobSubstitution> subst; // shared by the copies of the functor
};

struct LeafToLDIteratorFn {
  SubstitutionTree::LDIterator operator()(SubstitutionTree::Leaf* leaf) const { return leaf->allChildren(); }
};

// Equalities of all sorts share the two roots of the equality predicate, so a hit may have the
// wrong sort. Only equalities may reach this filter, because it asks each literal for its equality
// argument sort.
struct EqualitySortFilter {
  explicit EqualitySortFilter(unsigned sort) : sort(sort) {}
  bool operator()(const SLQueryResult& r) const { return SortHelper::getEqualityArgumentSort(r.literal) == sort; }
  unsigned sort;
};

// Binds the query to the current variant entry while it is current.
struct UnifyingContext {
  explicit UnifyingContext(Literal* query) : query(query) {}
  bool enter(const SLQueryResult& r)
  {
    // Separate banks keep x0 of the query apart from x0 of the entry. The outcome is not examined:
    // entries come from the query's variant leaf, so their arguments agree up to renaming.
    r.substitution->tryGetRobSubstitution()->unifyArgs(query, 0, r.literal, 1);
    return true;
  }
  // The substitution is shared, so it has to be emptied before the next entry is bound. A caller
  // must therefore use a result's substitution before moving on to the next result.
  void leave(const SLQueryResult& r) { r.substitution->tryGetRobSubstitution()->reset(); }
  Literal* query;
};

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

// The first parameter carries only a type and picks the overload. Unifications need one of their
// own because their iterator takes the query wrapped in a TermList; being no template, it wins
// over the general version below.
TreeResultIterator treeIterator(SubstitutionTree::UnificationsIterator*, SubstitutionTree* tree,
                                SubstitutionTree::Node* root, Literal* query, bool substitutions, bool reversed,
                                bool constraints)
{
  return TreeResultIterator(new SubstitutionTree::UnificationsIterator(tree, root, TermList(query), substitutions,
                                                                       reversed, false, constraints));
}

template <class Iterator>
TreeResultIterator treeIterator(Iterator*, SubstitutionTree* tree, SubstitutionTree::Node* root, Literal* query,
                                bool substitutions, bool reversed, bool constraints)
{
  return TreeResultIterator(new Iterator(tree, root, query, substitutions, reversed, false, constraints));
}

} // namespace

// Two slots per predicate known at construction: with 3 predicates the indices run from 0 to 5. A
// predicate added to the signature later has indices beyond that, which queryRoot allows for.
LiteralSubstitutionTree::LiteralSubstitutionTree(bool useConstraints)
    : SubstitutionTree(static_cast<int>(2 * Lib::env.signature->predicates()), useConstraints)
{
}

unsigned LiteralSubstitutionTree::getRootNodeIndex(Literal* lit, bool complementary)
{
  // For predicate 5, a positive literal maps to 11 and its complementary search to 10; a negative
  // one maps to 10 and 11. Insertion leaves complementary at its default, so entries are filed
  // under their own polarity.
  bool positive = complementary ? lit->isNegative() : lit->isPositive();
  return 2 * lit->functor() + (positive ? 1 : 0);
}

void LiteralSubstitutionTree::insert(Literal* lit, Clause* cls)
{
  handleLiteral(lit, cls, true);
}

void LiteralSubstitutionTree::remove(Literal* lit, Clause* cls)
{
  handleLiteral(lit, cls, false);
}

void LiteralSubstitutionTree::handleLiteral(Literal* lit, Clause* cls, bool insert)
{
  // Renaming makes variants such as p(x5,x3) and p(x2,x7) yield equal bindings, and so the same
  // leaf. Removal depends on this path being identical to the one insertion took.
  Literal* normalized = Renaming::normalize(lit);
  BindingMap svBindings;
  getBindings(normalized, svBindings);
  Node** root = &_nodes[getRootNodeIndex(normalized)];
  if (insert) {
    // The leaf entry keeps the literal as given, not the normalised one, so results show the
    // clause's own variables.
    SubstitutionTree::insert(root, svBindings, LeafData(cls, lit));
  } else {
    SubstitutionTree::remove(root, svBindings, LeafData(cls, lit));
  }
}

SubstitutionTree::Node* LiteralSubstitutionTree::queryRoot(Literal* lit, bool complementary)
{
  unsigned index = getRootNodeIndex(lit, complementary);
  // The bounds test lets a query about a predicate newer than the array come back empty instead of
  // reading past the end.
  return index < _nodes.capacity() ? _nodes[index] : nullptr;
}

LiteralIndexingStructure::ResultIterator LiteralSubstitutionTree::propositionalResults(Leaf* root,
                                                                                      bool retrieveSubstitutions)
{
  if (retrieveSubstitutions) {
    return Lib::pvi(Lib::getMappingIterator(root->allChildren(), PropositionalLDToSLQueryResultWithSubstFn()));
  }
  return Lib::pvi(Lib::getMappingIterator(root->allChildren(), LDToSLQueryResultFn()));
}

template <class Iterator>
LiteralIndexingStructure::ResultIterator LiteralSubstitutionTree::getResultIterator(Literal* lit, bool complementary,
                                                                                   bool retrieveSubstitutions,
                                                                                   bool useConstraints)
{
  Node* root = queryRoot(lit, complementary);
  if (root == nullptr) {
    return ResultIterator::getEmpty();
  }
  // This has to come before any tree iterator is built, since a root that is itself a leaf has no
  // arguments to descend by.
  if (root->isLeaf()) {
    return propositionalResults(static_cast<Leaf*>(root), retrieveSubstitutions);
  }
  // Always null and never followed; its type alone selects the matching treeIterator overload.
  Iterator* tag = nullptr;
  // The tree compares arguments in their stored order, so a query a = b would miss an entry b = a.
  // A second search with the arguments reversed finds it. An entry that fits both ways comes out
  // once for each, as nothing here merges results.
  if (lit->commutative()) {
    TreeResultIterator straight = treeIterator(tag, this, root, lit, retrieveSubstitutions, false, useConstraints);
    TreeResultIterator swapped = treeIterator(tag, this, root, lit, retrieveSubstitutions, true, useConstraints);
    // The filter runs after the mapping because it reads the literal from the finished result.
    return Lib::pvi(Lib::getFilteredIterator(
        Lib::getMappingIterator(Lib::getConcatenatedIterator(straight, swapped), SLQueryResultFunctor()),
        EqualitySortFilter(SortHelper::getEqualityArgumentSort(lit))));
  }
  return Lib::pvi(Lib::getMappingIterator(
      treeIterator(tag, this, root, lit, retrieveSubstitutions, false, useConstraints), SLQueryResultFunctor()));
}

LiteralIndexingStructure::ResultIterator LiteralSubstitutionTree::getAll()
{
  // Walks the leaves under all roots and strings their entries together, with substitutions left
  // empty.
  return Lib::pvi(
      Lib::getMappingIterator(Lib::getMapAndFlattenIterator(AllLeaves(this), LeafToLDIteratorFn()), LDToSLQueryResultFn()));
}

LiteralIndexingStructure::ResultIterator LiteralSubstitutionTree::getUnifications(Literal* lit, bool complementary,
                                                                                 bool retrieveSubstitutions)
{
  return getResultIterator<UnificationsIterator>(lit, complementary, retrieveSubstitutions, false);
}

LiteralIndexingStructure::ResultIterator
LiteralSubstitutionTree::getUnificationsWithConstraints(Literal* lit, bool complementary, bool retrieveSubstitutions)
{
  return getResultIterator<UnificationsIterator>(lit, complementary, retrieveSubstitutions, true);
}

LiteralIndexingStructure::ResultIterator LiteralSubstitutionTree::getGeneralizations(Literal* lit, bool complementary,
                                                                                    bool retrieveSubstitutions)
{
  // Constraints are switched off here and for instances; getUnificationsWithConstraints is the
  // only query that turns them on.
  return getResultIterator<FastGeneralizationsIterator>(lit, complementary, retrieveSubstitutions, false);
}

LiteralIndexingStructure::ResultIterator LiteralSubstitutionTree::getInstances(Literal* lit, bool complementary,
                                                                              bool retrieveSubstitutions)
{
  // Refused before the tree is looked at, so the exception comes even for an empty index or a
  // propositional query.
  if (retrieveSubstitutions) {
    throw Lib::NotImplementedException(LST_FILE, LINE_INSTANCE_SUBSTITUTIONS);
  }
  return getResultIterator<FastInstancesIterator>(lit, complementary, false, false);
}

LiteralIndexingStructure::ResultIterator LiteralSubstitutionTree::getVariants(Literal* lit, bool complementary,
                                                                             bool retrieveSubstitutions)
{
  Node* root = queryRoot(lit, complementary);
  if (root == nullptr) {
    return ResultIterator::getEmpty();
  }
  if (root->isLeaf()) {
    return propositionalResults(static_cast<Leaf*>(root), retrieveSubstitutions);
  }
  BindingMap svBindings;
  // The same normalisation and binding as in handleLiteral, so the search follows the path a
  // variant was stored under. Polarity plays no part in it, having been settled by the choice of
  // root.
  getBindings(Renaming::normalize(lit), svBindings);
  Leaf* leaf = findLeaf(root, svBindings);
  // No leaf at the end of that path means no variant is stored.
  if (leaf == nullptr) {
    return ResultIterator::getEmpty();
  }
  // Two variables equated have the same normalised arguments whatever their
  // sort, so an equality leaf may hold entries of another sort.
  if (!retrieveSubstitutions) {
    auto entries = Lib::getMappingIterator(leaf->allChildren(), LDToSLQueryResultFn());
    if (lit->isEquality()) {
      return Lib::pvi(Lib::getFilteredIterator(entries, EqualitySortFilter(SortHelper::getEqualityArgumentSort(lit))));
    }
    return Lib::pvi(entries);
  }
  auto entries = Lib::getMappingIterator(leaf->allChildren(), LDToSLQueryResultWithSubstFn());
  if (lit->isEquality()) {
    // The sort filter sits inside the context, so entries of another sort are dropped before the
    // query would be bound to them.
    return Lib::pvi(Lib::getContextualIterator(
        Lib::getFilteredIterator(entries, EqualitySortFilter(SortHelper::getEqualityArgumentSort(lit))),
        UnifyingContext(lit)));
  }
  return Lib::pvi(Lib::getContextualIterator(entries, UnifyingContext(lit)));
}

} // namespace Indexing
