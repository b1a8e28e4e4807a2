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
using SkipNode = SubstitutionTree::SListIntermediateNode::NodeSkipList::Node;

// ---- the matcher

SubstitutionTree::GenMatcher::GenMatcher(Term* query, unsigned specialVars) : _trail(256)
{
  // The pools hand out arrays as they were left: both are written before
  // they are read (special bindings) or cleared by one stamp (stored ones).
  Lib::Recycler::OwnedPtrStack<SpecialArray>& specials = Lib::Recycler::getStore<SpecialArray>();
  _specialBindings = specials.isNonEmpty() ? specials.pop() : new SpecialArray(64);
  if (_specialBindings->size() < specialVars) {
    size_t twice = 2 * _specialBindings->size();
    _specialBindings->ensure(twice > specialVars ? twice : specialVars);
  }
  Lib::Recycler::OwnedPtrStack<StoredMap>& stored = Lib::Recycler::getStore<StoredMap>();
  _storedBindings = stored.isNonEmpty() ? stored.pop() : new StoredMap(8);
  unsigned w = query->weight();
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
    if (t->shared() && t->ground()) {
      ok = q == nodeTerm;
    } else if (q.isVar() || q.term()->functor() != t->functor()) {
      ok = false;
    } else if (t->arity() == 0) {
      ok = true;
    } else {
      Binder binder(this);
      ok = Kernel::MatchingUtils::matchArgs(t, q.term(), binder);
    }
  }
  if (!ok && separate) {
    backtrack();
  }
  return ok;
}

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
    : _literalQuery(query->isLiteral()),
      _withSubstitutions(withSubstitutions),
      _atLeaf(false),
      _matcher(query, static_cast<unsigned>(tree->nextVar())),
      _leafEntries(LDIterator::getEmpty()),
      _pendingRoot(root),
      _siblingCursors(64),
      _levelVars(64),
      _levelKinds(64)
{
  if (reversed) {
    _matcher.createReversedInitialBindings(query);
  } else {
    _matcher.createInitialBindings(query);
  }
}

bool SubstitutionTree::FastGeneralizationsIterator::enterNode(IntermediateNode* node, Node*& chosen)
{
  unsigned v = node->childVar;
  TermList q = _matcher.specialBinding(v);
  void* cursor = nullptr;
  chosen = nullptr;
  int kind = node->algorithm();
  if (kind == 1) {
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
      cursor = firstVar;
    } else if (firstVar) {
      chosen = *firstVar;
      Node** next = firstVar + 1;
      while (*next && !(*next)->term.isVar()) {
        next++;
      }
      cursor = *next ? next : nullptr;
    }
  } else {
    SListIntermediateNode* sl = static_cast<SListIntermediateNode*>(node);
    SkipNode* first = sl->_nodes.firstNode();
    bool firstIsVar = first && first->value->term.isVar();
    Node** top = q.isTerm() ? node->childByTop(q, false) : nullptr;
    if (top) {
      chosen = *top;
      cursor = firstIsVar ? first : nullptr;
    } else if (firstIsVar) {
      chosen = first->value;
      SkipNode* next = first->link(0);
      cursor = next && next->value->term.isVar() ? next : nullptr;
    }
  }
  if (!chosen) {
    return false;
  }
  _levelVars.push(v);
  if (cursor) {
    _siblingCursors.push(cursor);
    _levelKinds.push(kind);
  }
  return cursor != nullptr;
}

bool SubstitutionTree::FastGeneralizationsIterator::findNextLeaf()
{
  Node* curr = nullptr;
  unsigned var = 0;
  bool siblingsRemain = false;
  if (_atLeaf) {
    if (_siblingCursors.isEmpty()) {
      return false;
    }
    _matcher.backtrack();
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
      if (_levelKinds.top() == 1) {
        Node** slot = static_cast<Node**>(cursor);
        curr = *slot;
        Node** next = slot + 1;
        while (*next && !(*next)->term.isVar()) {
          next++;
        }
        siblingsRemain = *next != nullptr;
        if (siblingsRemain) {
          _siblingCursors.push(next);
        }
      } else {
        SkipNode* element = static_cast<SkipNode*>(cursor);
        curr = element->value;
        SkipNode* next = element->link(0);
        siblingsRemain = next && next->value->term.isVar();
        if (siblingsRemain) {
          _siblingCursors.push(next);
        }
      }
      if (siblingsRemain) {
        var = _levelVars.top();
      } else {
        _levelKinds.pop();
        var = _levelVars.pop();
      }
    }

    if (!_matcher.matchNext(var, curr->term, siblingsRemain)) {
      curr = nullptr;
      if (!siblingsRemain && _siblingCursors.isNonEmpty()) {
        _matcher.backtrack();
      }
      continue;
    }

    // A chain of single-child array nodes costs no stack entries and no marks.
    bool failed = false;
    while (!curr->isLeaf() && curr->algorithm() == 1 && curr->size() == 1) {
      UArrIntermediateNode* only = static_cast<UArrIntermediateNode*>(curr);
      Node* child = only->_nodes[0];
      if (!_matcher.matchNext(only->childVar, child->term, false)) {
        failed = true;
        break;
      }
      curr = child;
    }
    if (failed) {
      if (_siblingCursors.isNonEmpty()) {
        _matcher.backtrack();
      }
      curr = nullptr;
      continue;
    }

    if (curr->isLeaf()) {
      _leafEntries = static_cast<Leaf*>(curr)->allChildren();
      _atLeaf = true;
      return true;
    }

    Node* chosen;
    siblingsRemain = enterNode(static_cast<IntermediateNode*>(curr), chosen);
    curr = chosen;
    if (!chosen) {
      if (_siblingCursors.isNonEmpty()) {
        _matcher.backtrack();
      }
      continue;
    }
    var = siblingsRemain ? _levelVars.top() : _levelVars.pop();
  }
}

bool SubstitutionTree::FastGeneralizationsIterator::hasNext()
{
  while (!_leafEntries.hasNext() && findNextLeaf()) {
  }
  return _leafEntries.hasNext();
}

SubstitutionTreeQueryResult SubstitutionTree::FastGeneralizationsIterator::next()
{
  while (!_leafEntries.hasNext() && findNextLeaf()) {
  }
  LeafData& entry = _leafEntries.next();
  if (!_withSubstitutions) {
    return SubstitutionTreeQueryResult({&entry, ResultSubstitutionSP()}, UnificationConstraintStackSP());
  }
  _entryRenaming.reset();
  if (_literalQuery) {
    _entryRenaming.normalizeVariables(entry.literal);
  } else {
    _entryRenaming.normalizeVariables(entry.term);
  }
  return SubstitutionTreeQueryResult({&entry, _matcher.getSubstitution(&_entryRenaming)}, UnificationConstraintStackSP());
}

} // namespace Indexing
