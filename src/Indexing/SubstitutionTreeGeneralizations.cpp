/*
 * Matches stored terms against a query whose arguments sit in special variables. The iterator
 * loads those arguments into its matcher; the inherited leaf search then gets the child to enter
 * from chooseChildren and tests node terms through the matcher. A match may fill further special
 * variables, which deeper nodes read. For a found entry, next wraps the live bindings in a
 * substitution, so iterator, matcher and result share one state.
 */
#include "Indexing/SubstitutionTreeGeneralizations.hpp"

#include "Kernel/MatchingUtils.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Runtime/Recycler.hpp"

namespace Indexing {

using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using SpecialArray = Lib::DArray<TermList>;
using StoredMap = Lib::ArrayMap<TermList>;

// ---- the matcher

SubstitutionTree::GenMatcher::GenMatcher(Term* query, unsigned specialVars) : _trail(256)
{
  // The pools hand out arrays as they were left: both are written before
  // they are read (special bindings) or cleared by one stamp (stored ones).
  Lib::Recycler::OwnedPtrStack<SpecialArray>& specials = Lib::Recycler::getStore<SpecialArray>();
  _specialBindings = specials.isNonEmpty() ? specials.pop() : new SpecialArray(64);
  // Growth at least doubles: from 64 slots, a need of 70 gives 128 and a need of 200 gives 200.
  if (_specialBindings->size() < specialVars) {
    size_t twice = 2 * _specialBindings->size();
    _specialBindings->ensure(twice > specialVars ? twice : specialVars);
  }
  Lib::Recycler::OwnedPtrStack<StoredMap>& stored = Lib::Recycler::getStore<StoredMap>();
  _storedBindings = stored.isNonEmpty() ? stored.pop() : new StoredMap(8);
  unsigned w = query->weight();
  // The map must cover indexes 0 to w - 1, because bindStored is reached only for variables up to
  // _variableLimit. With weight 3 that is variables 0 to 2.
  if (_storedBindings->size() < w) {
    _storedBindings->ensure(w);
  }
  _storedBindings->reset();
  _variableLimit = w - 1;
}

SubstitutionTree::GenMatcher::~GenMatcher()
{
  Lib::Recycler::release(_specialBindings);
  Lib::Recycler::release(_storedBindings);
}

void SubstitutionTree::GenMatcher::createInitialBindings(Term* query)
{
  const TermList* arg = query->args();
  for (unsigned i = 0; i < query->arity(); i++, arg = arg->next()) {
    (*_specialBindings)[i] = *arg;
  }
}

void SubstitutionTree::GenMatcher::createReversedInitialBindings(Term* query)
{
  (*_specialBindings)[0] = *query->nthArgument(1);
  (*_specialBindings)[1] = *query->nthArgument(0);
}

// A repeated variable must meet the same term again: for f(X0,X0) against f(a,b), X0 takes a and
// the second call returns false. Only a new binding goes on the trail, so backtracking leaves
// alone a binding made at an earlier level.
bool SubstitutionTree::GenMatcher::bindStored(unsigned var, TermList t)
{
  TermList bound;
  if (_storedBindings->find(var, bound)) {
    return bound == t;
  }
  _storedBindings->set(var, t);
  _trail.push(var);
  return true;
}

bool SubstitutionTree::GenMatcher::matchNext(unsigned v, TermList nodeTerm, bool separate)
{
  if (separate) {
    _trail.push(BACKTRACK_SEPARATOR);
  }
  TermList q = (*_specialBindings)[v];
  bool ok;
  if (nodeTerm.isVar()) {
    ok = nodeTerm.var() <= _variableLimit && bindStored(nodeTerm.var(), q);
  } else {
    Term* t = nodeTerm.term();
    // A shared ground term has a single instance, so comparing the two TermLists settles the match
    // without a descent.
    if (t->shared() && t->ground()) {
      ok = q == nodeTerm;
    } else if (q.isVar() || q.term()->functor() != t->functor()) {
      ok = false;
    } else if (t->arity() == 0) {
      ok = true;
    } else {
      // The binder writes special variables with no trail entry. Backtracking leaves them stale,
      // which is harmless as long as a match above a node rewrites them before that node reads
      // them.
      Binder binder(this);
      ok = Kernel::MatchingUtils::matchArgs(t, q.term(), binder);
    }
  }
  if (!ok && separate) {
    backtrack();
  }
  return ok;
}

// Needs a mark on the trail, since the loop does not test for an empty one; the mark itself is
// popped too.
void SubstitutionTree::GenMatcher::backtrack()
{
  for (;;) {
    unsigned var = _trail.pop();
    if (var == BACKTRACK_SEPARATOR) {
      return;
    }
    _storedBindings->remove(var);
  }
}

bool SubstitutionTree::GenMatcher::tryBacktrack()
{
  while (_trail.isNonEmpty()) {
    unsigned var = _trail.pop();
    if (var == BACKTRACK_SEPARATOR) {
      return true;
    }
    _storedBindings->remove(var);
  }
  return false;
}

ResultSubstitutionSP SubstitutionTree::GenMatcher::getSubstitution(Kernel::Renaming* renaming)
{
  return ResultSubstitutionSP(new Substitution(this, renaming));
}

// ---- the result substitution

TermList SubstitutionTree::GenMatcher::Applicator::apply(unsigned var)
{
  TermList image;
  // The cache is keyed by the entry's own number, while the matcher uses the tree's: if the
  // renaming sends 5 to 0, the image of variable 5 is stored binding 0.
  if (_cache.find(var, image)) {
    return image;
  }
  // Every variable of a found entry is bound, so the stamp is not checked.
  image = _matcher->_storedBindings->get(_renaming->apply(var));
  _cache.insert(var, image);
  return image;
}

SubstitutionTree::GenMatcher::Applicator* SubstitutionTree::GenMatcher::Substitution::applicator()
{
  if (!_applicator) {
    _applicator = new Applicator(_matcher, _renaming);
  }
  return _applicator;
}

TermList SubstitutionTree::GenMatcher::Substitution::applyToBoundResult(TermList t)
{
  if (t.isSpecialVar()) {
    return t;
  }
  if (t.isVar()) {
    return applicator()->apply(t.var());
  }
  return Kernel::SubstHelper::apply(t, *applicator());
}

Literal* SubstitutionTree::GenMatcher::Substitution::applyToBoundResult(Literal* l)
{
  return Kernel::SubstHelper::apply(l, *applicator());
}

// ---- the iterator

SubstitutionTree::FastGeneralizationsIterator::FastGeneralizationsIterator(SubstitutionTree* tree, Node* root,
                                                                           Term* query, bool withSubstitutions,
                                                                           bool reversed, bool, bool)
    : SubstitutionTreeLeafSearch(root),
      _literalQuery(query->isLiteral()),
      _withSubstitutions(withSubstitutions),
      _matcher(query, static_cast<unsigned>(tree->nextVar()))
{
  if (reversed) {
    _matcher.createReversedInitialBindings(query);
  } else {
    _matcher.createInitialBindings(query);
  }
}

// Returns where the search continues after the chosen child, or null if no sibling is left to try;
// a null chosen means no child can match. With children X0, g(a), f(X1) and binding f(b), it picks
// f(X1) and returns the slot of X0.
void* SubstitutionTree::FastGeneralizationsIterator::chooseChildren(IntermediateNode* node, Node*& chosen)
{
  TermList q = _matcher.specialBinding(node->childVar);
  chosen = nullptr;
  if (node->algorithm() == 1) {
    Node** slots = static_cast<UArrIntermediateNode*>(node)->_nodes;
    Node** firstVar = nullptr;
    Node** top = nullptr;
    for (Node** s = slots; *s; s++) {
      TermList t = (*s)->term;
      if (t.isVar()) {
        if (!firstVar) {
          firstVar = s;
        }
      } else if (!top && q.isTerm() && t.term()->functor() == q.term()->functor()) {
        top = s;
      }
    }
    if (top) {
      chosen = *top;
      return firstVar;
    }
    if (firstVar) {
      chosen = *firstVar;
      return nextSibling(firstVar);
    }
    return nullptr;
  }
  SkipNode* first = static_cast<SListIntermediateNode*>(node)->_nodes.firstNode();
  // Looking at the first node alone relies on the list keeping variable children ahead of the
  // others.
  bool firstIsVar = first && first->value.isVar();
  Node** top = q.isTerm() ? node->childByTop(q, false) : nullptr;
  if (top) {
    chosen = *top;
    return firstIsVar ? first : nullptr;
  }
  if (firstIsVar) {
    chosen = first->value.node;
    return nextSibling(first);
  }
  return nullptr;
}

bool SubstitutionTree::FastGeneralizationsIterator::hasNext()
{
  return hasNextEntry();
}

SubstitutionTreeQueryResult SubstitutionTree::FastGeneralizationsIterator::next()
{
  LeafData& entry = nextEntry();
  if (!_withSubstitutions) {
    return SubstitutionTreeQueryResult({&entry, ResultSubstitutionSP()}, UnificationConstraintStackSP());
  }
  // One renaming serves all results of this iterator, so it is cleared before it is refilled for
  // the new entry.
  _entryRenaming.reset();
  if (_literalQuery) {
    _entryRenaming.normalizeVariables(entry.literal);
  } else {
    _entryRenaming.normalizeVariables(entry.term);
  }
  return SubstitutionTreeQueryResult({&entry, _matcher.getSubstitution(&_entryRenaming)}, UnificationConstraintStackSP());
}

} // namespace Indexing
