/*
 * Retrieves the stored entries that the query turns into when its variables are bound. Stored
 * variables behave as constants: only special and query variables get bindings, and each value
 * carries a flag for the side it came from. During the descent matchNext adds bindings and a trail
 * lets them be undone. Bindings may lead to other variables, so a result's substitution resolves
 * them on demand and then renames the tree's variables to those of the entry.
 */
#include "Indexing/SubstitutionTreeInstances.hpp"

#include "Kernel/SubstHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Recycler.hpp"

namespace Indexing {

using Kernel::Term;
using Kernel::TermList;
using TermSpec = SubstitutionTree::InstMatcher::TermSpec;

namespace {

bool isQueryVar(const TermSpec& s) { return s.fromQuery && s.term.isOrdinaryVar(); }
bool isStoredVar(const TermSpec& s) { return !s.fromQuery && s.term.isOrdinaryVar(); }
bool isBindable(const TermSpec& s) { return s.term.isSpecialVar() || isQueryVar(s); }
bool isGroundShared(TermList t) { return t.isTerm() && t.term()->shared() && t.term()->ground(); }

} // namespace

std::ostream& operator<<(std::ostream& out, const TermSpec& ts)
{
  return out << (ts.fromQuery ? "q|" : "n|") << ts.term.toString().c_str();
}

// ---- the matcher

void SubstitutionTree::InstMatcher::createInitialBindings(Term* query)
{
  const TermList* arg = query->args();
  for (unsigned i = 0; i < query->arity(); i++, arg = arg->next()) {
    // Set without a trail entry, so backtracking keeps the query's arguments in place.
    _bindingMap.set(TermList(i, true), TermSpec(true, *arg));
  }
}

void SubstitutionTree::InstMatcher::createReversedInitialBindings(Term* query)
{
  _bindingMap.set(TermList(0, true), TermSpec(true, *query->nthArgument(1)));
  _bindingMap.set(TermList(1, true), TermSpec(true, *query->nthArgument(0)));
}

// The variable must be unbound, and callers test that first. Undoing removes the key outright, so
// an overwritten value could not come back.
void SubstitutionTree::InstMatcher::bind(TermList var, TermSpec spec)
{
  _bindingMap.insert(var, spec);
  _trail.push(var);
}

void SubstitutionTree::InstMatcher::backtrack()
{
  for (;;) {
    TermList var = _trail.pop();
    if (var.isEmpty()) {
      return;
    }
    _bindingMap.remove(var);
  }
}

bool SubstitutionTree::InstMatcher::tryBacktrack()
{
  while (_trail.isNonEmpty()) {
    TermList var = _trail.pop();
    if (var.isEmpty()) {
      return true;
    }
    _bindingMap.remove(var);
  }
  return false;
}

// Follows links from variable to variable until it meets a term, a stored variable or an unbound
// variable. With S0 bound to q|X and X to n|f(a), S0 gives n|f(a). An unbound ordinary variable is
// tagged as the query's, since stored ones are not followed.
TermSpec SubstitutionTree::InstMatcher::deref(TermList var)
{
  for (;;) {
    TermSpec b;
    if (!_bindingMap.find(var, b)) {
      return TermSpec(var.isOrdinaryVar(), var);
    }
    if (!b.term.isVar() || isStoredVar(b)) {
      return b;
    }
    var = b.term;
  }
}

// Unifies two tagged terms without binding stored variables. Each disagreement of a pair fails,
// binds an unbound variable, or is pushed again with its bound variables replaced by their values.
// For query p(X,X) against p(a,b), X already holds a when the second argument comes, so the pair
// q|X, n|b becomes n|a, n|b and fails.
bool SubstitutionTree::InstMatcher::handlePair(TermSpec q, TermSpec r)
{
  // Process-wide, reused by every step (not reentrant; steps never nest).
  static Lib::Stack<std::pair<TermSpec, TermSpec>> pending(8);
  static Kernel::DisagreementSetIterator disagreements;
  pending.reset();
  pending.push({q, r});
  while (pending.isNonEmpty()) {
    std::pair<TermSpec, TermSpec> p = pending.pop();
    bool s1 = p.first.fromQuery;
    bool s2 = p.second.fromQuery;
    TermList a = p.first.term;
    TermList b = p.second.term;
    bool sameSides = s1 == s2;
    bool single = !(a.isTerm() && b.isTerm() && a.term()->functor() == b.term()->functor());
    if (!single) {
      // The flag treats the variables as disjoint when the sides differ: query X0 and stored X0
      // share a number but are different variables.
      disagreements.reset(a.term(), b.term(), !sameSides);
    }
    bool first = true;
    for (;;) {
      TermSpec dq, dr;
      if (single) {
        if (!first) {
          break;
        }
        first = false;
        if (sameSides && a == b) {
          break;
        }
        dq = TermSpec(s1, a);
        dr = TermSpec(s2, b);
      } else {
        if (!disagreements.hasNext()) {
          break;
        }
        std::pair<TermList, TermList> d = disagreements.next();
        dq = TermSpec(s1, d.first);
        dr = TermSpec(s2, d.second);
      }
      // Two terms that reach this point differ in functor, and a term could equal a stored
      // variable only by binding it.
      if (dq.term.isTerm() && (dr.term.isTerm() || isStoredVar(dr))) {
        return false;
      }
      if (isStoredVar(dq) && (dr.term.isTerm() || isStoredVar(dr))) {
        return false;
      }
      if (isQueryVar(dq) && !isBound(dq.term)) {
        bind(dq.term, dr);
      } else if (isQueryVar(dr) && !isBound(dr.term)) {
        bind(dr.term, dq);
      } else if (dr.term.isSpecialVar() && !isBound(dr.term)) {
        bind(dr.term, dq);
      } else if (dq.term.isSpecialVar() && !isBound(dq.term)) {
        bind(dq.term, dr);
      } else {
        TermSpec nq = isBindable(dq) ? deref(dq.term) : dq;
        TermSpec nr = isBindable(dr) ? deref(dr.term) : dr;
        pending.push({nq, nr});
      }
    }
  }
  return true;
}

bool SubstitutionTree::InstMatcher::matchNext(unsigned v, TermList nodeTerm, bool separate)
{
  if (separate) {
    _trail.push(TermList::empty());
  }
  TermList sv(v, true);
  TermSpec b;
  bool ok;
  if (!_bindingMap.find(sv, b)) {
    bind(sv, TermSpec(false, nodeTerm));
    ok = true;
  } else if (isQueryVar(b) && !isBound(b.term)) {
    bind(b.term, TermSpec(false, nodeTerm));
    ok = true;
  } else if (isGroundShared(nodeTerm) && b.fromQuery && isGroundShared(b.term)) {
    ok = nodeTerm == b.term;
  } else {
    ok = handlePair(b, TermSpec(false, nodeTerm));
  }
  if (!ok && separate) {
    backtrack();
  }
  return ok;
}

// True when the term needs no substitution: a ground query term, a stored variable, or a shared
// stored term, which is taken to contain no special variables.
bool SubstitutionTree::InstMatcher::resolvedAsIs(const TermSpec& spec)
{
  if (spec.fromQuery) {
    return spec.term.isTerm() && spec.term.term()->ground();
  }
  return spec.term.isOrdinaryVar() || (spec.term.isTerm() && spec.term.term()->shared());
}

// Puts resolved values into one term. Ordinary variables are replaced only in a query term; in a
// stored term they stay. The lookups expect an entry, so derefQueryBinding resolves a term's
// bindable variables before using this.
class SubstitutionTree::InstMatcher::DerefApplicator {
public:
  DerefApplicator(InstMatcher* m, bool fromQuery) : _matcher(m), _fromQuery(fromQuery) {}
  TermList apply(unsigned var)
  {
    TermList v(var, false);
    return _fromQuery ? _matcher->_resolvedBindings.get(v) : v;
  }
  TermList applySpecial(unsigned var) { return _matcher->_resolvedBindings.get(TermList(var, true)); }

private:
  InstMatcher* _matcher;
  bool _fromQuery;
};

// Resolves a query variable with an explicit stack instead of recursion, keeping each result in
// _resolvedBindings. A task stays on the stack until the variables it depends on are done. With X
// bound to f(S2) and S2 to the constant a, the task for S2 goes above X and yields a; X is then
// built as f(a).
TermList SubstitutionTree::InstMatcher::derefQueryBinding(unsigned var)
{
  TermList start(var, false);
  TermList done;
  if (_resolvedBindings.find(start, done)) {
    return done;
  }
  // Process-wide, reused by every resolution (not reentrant; resolutions
  // never nest).
  static Lib::Stack<DerefTask> tasks(16);
  static Lib::Stack<const TermList*> walk(16);
  tasks.reset();
  tasks.push({start, _bindingMap.get(start)});
  while (tasks.isNonEmpty()) {
    // Copied because the pushes below may move the stack's storage while spec is in use.
    DerefTask task = tasks.top();
    // A variable can be queued twice, as S2 is for f(S2,S2); the second task is dropped here.
    if (_resolvedBindings.find(task.var)) {
      tasks.pop();
      continue;
    }
    const TermSpec& spec = task.spec;
    if (resolvedAsIs(spec)) {
      _resolvedBindings.insert(task.var, spec.term);
      tasks.pop();
      continue;
    }
    if (spec.term.isVar()) {
      // A bindable variable: takes over that variable's value.
      TermList value;
      if (_resolvedBindings.find(spec.term, value)) {
        _resolvedBindings.insert(task.var, value);
        tasks.pop();
      } else {
        tasks.push({spec.term, _bindingMap.get(spec.term)});
      }
      continue;
    }
    // A compound term: first every bindable variable in it not yet resolved.
    bool waiting = false;
    walk.reset();
    walk.push(spec.term.term()->args());
    while (walk.isNonEmpty()) {
      const TermList* p = walk.pop();
      if (!p->next()->isEmpty()) {
        walk.push(p->next());
      }
      TermList s = *p;
      if (s.isVar()) {
        bool bindable = s.isSpecialVar() || spec.fromQuery;
        if (bindable && !_resolvedBindings.find(s)) {
          tasks.push({s, _bindingMap.get(s)});
          waiting = true;
        }
      } else if (s.term()->arity() != 0 && !(s.term()->shared() && (s.term()->ground() || !spec.fromQuery))) {
        walk.push(s.term()->args());
      }
    }
    if (!waiting) {
      DerefApplicator app(this, spec.fromQuery);
      _resolvedBindings.insert(task.var, Kernel::SubstHelper::applySpecial(spec.term, app));
      tasks.pop();
    }
  }
  return _resolvedBindings.get(start);
}

ResultSubstitutionSP SubstitutionTree::InstMatcher::getSubstitution(Kernel::Renaming* renaming)
{
  return ResultSubstitutionSP(new Substitution(this, renaming));
}

// Resolution yields variables numbered as in the tree, so the renaming comes after it. If it sends
// 0 to 7, a value f(X0) becomes f(X7).
TermList SubstitutionTree::InstMatcher::Substitution::apply(unsigned var)
{
  return _renaming->apply(_matcher->derefQueryBinding(var));
}

TermList SubstitutionTree::InstMatcher::Substitution::applyToBoundQuery(TermList t)
{
  if (t.isSpecialVar()) {
    return t;
  }
  if (t.isVar()) {
    return apply(t.var());
  }
  return Kernel::SubstHelper::apply(t, *this);
}

// ---- the iterator

SubstitutionTree::FastInstancesIterator::FastInstancesIterator(SubstitutionTree*, Node* root, Term* query,
                                                               bool withSubstitutions, bool reversed, bool, bool)
    : SubstitutionTreeLeafSearch(root), _literalQuery(query->isLiteral()), _withSubstitutions(withSubstitutions)
{
  Lib::Recycler::get(_matcher);
  if (reversed) {
    _matcher->createReversedInitialBindings(query);
  } else {
    _matcher->createInitialBindings(query);
  }
}

SubstitutionTree::FastInstancesIterator::~FastInstancesIterator()
{
  Lib::Recycler::release(_matcher);
}

// A special variable bound to a term can match only a child with the same top functor, because a
// stored variable cannot be bound; null is returned as no sibling is worth trying. If it is
// unbound or bound to a variable, the search starts at the first child and goes on through its
// siblings.
void* SubstitutionTree::FastInstancesIterator::chooseChildren(IntermediateNode* node, Node*& chosen)
{
  TermSpec b;
  bool bound = _matcher->findSpecialBinding(node->childVar, b);
  chosen = nullptr;
  if (bound && b.term.isTerm()) {
    // Bindings are not followed here: the match decides.
    if (node->algorithm() == 1) {
      for (Node** s = static_cast<UArrIntermediateNode*>(node)->_nodes; *s; s++) {
        TermList t = (*s)->term;
        if (t.isTerm() && t.term()->functor() == b.term.term()->functor()) {
          chosen = *s;
          break;
        }
      }
    } else {
      Node** top = node->childByTop(b.term, false);
      chosen = top ? *top : nullptr;
    }
    return nullptr;
  }
  if (node->algorithm() == 1) {
    Node** slots = static_cast<UArrIntermediateNode*>(node)->_nodes;
    chosen = slots[0];
    return chosen ? nextSibling(slots) : nullptr;
  }
  SkipNode* first = static_cast<SListIntermediateNode*>(node)->_nodes.firstNode();
  if (!first) {
    return nullptr;
  }
  chosen = first->value.node;
  return nextSibling(first);
}

bool SubstitutionTree::FastInstancesIterator::hasNext()
{
  return hasNextEntry();
}

SubstitutionTreeQueryResult SubstitutionTree::FastInstancesIterator::next()
{
  LeafData& entry = nextEntry();
  if (!_withSubstitutions) {
    return SubstitutionTreeQueryResult({&entry, ResultSubstitutionSP()}, UnificationConstraintStackSP());
  }
  _entryRenaming.reset();
  // A ground entry has nothing to rename, so the renaming stays as reset. The isVar test comes
  // first, since a variable has no term to ask.
  bool ground = _literalQuery ? entry.literal->ground() : (!entry.term.isVar() && entry.term.term()->ground());
  if (!ground) {
    Kernel::Renaming normalising;
    if (_literalQuery) {
      normalising.normalizeVariables(entry.literal);
    } else {
      normalising.normalizeVariables(entry.term);
    }
    // Normalising maps the entry's variables to the tree's numbers; the result needs the opposite
    // direction.
    _entryRenaming.makeInverse(normalising);
  }
  return SubstitutionTreeQueryResult({&entry, _matcher->getSubstitution(&_entryRenaming)}, UnificationConstraintStackSP());
}

} // namespace Indexing
