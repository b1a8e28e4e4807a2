/*
 * SubstHelper: the one routine that instantiates a term, literal, term
 * word, formula or formula list under any binder.
 *
 * The binder is an applicator object: apply(v) answers the word that
 * replaces ordinary variable v, and, when the template flag
 * mapSpecialVariables is set, applySpecial(n) answers for special variable
 * n (otherwise special variables stay as they are). The template asks once
 * per occurrence and remembers nothing; applicators with costly answers
 * memoise by themselves.
 *
 * What a reader must know: whatever does not change comes back as the very
 * object that was passed (shared ground subterms are not even entered), and
 * a rebuilt ordinary term is shared whenever its new arguments allow it.
 * Special terms are the exception: they are always rebuilt, unshared, and
 * so is every term or literal above one. Ordinary terms are walked with
 * explicit stacks taken from the process-wide Recycler pools, so a warm walk
 * allocates nothing for its bookkeeping and a walk may start another one
 * (a special subterm, an applicator that itself applies the template). A
 * formula's connectives are walked with stacks of their own too.
 */
#ifndef KERNEL_SUBSTHELPER_HPP
#define KERNEL_SUBSTHELPER_HPP

#include <algorithm>
#include <utility>

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/SafeRecursion.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

class SubstHelper {
public:
  SubstHelper() = delete;

  // ---- the template, one overload per kind of object
  template <bool mapSpecialVariables, class Applicator>
  static TermList applyImpl(TermList t, Applicator& applicator);
  // An ordinary term, a special term, or a literal (answered as a literal).
  template <bool mapSpecialVariables, class Applicator>
  static Term* applyImpl(Term* t, Applicator& applicator);
  template <bool mapSpecialVariables, class Applicator>
  static Formula* applyImpl(Formula* f, Applicator& applicator);
  template <bool mapSpecialVariables, class Applicator>
  static FormulaList* applyImpl(FormulaList* fs, Applicator& applicator);

  // ---- the usual entry points: special variables kept
  template <class Applicator>
  static TermList apply(TermList t, Applicator& applicator)
  {
    return applyImpl<false>(t, applicator);
  }
  template <class Applicator>
  static Term* apply(Term* t, Applicator& applicator)
  {
    return applyImpl<false>(t, applicator);
  }
  template <class Applicator>
  static Literal* apply(Literal* l, Applicator& applicator)
  {
    return static_cast<Literal*>(applyImpl<false>(static_cast<Term*>(l), applicator));
  }
  template <class Applicator>
  static Formula* apply(Formula* f, Applicator& applicator)
  {
    return applyImpl<false>(f, applicator);
  }
  template <class Applicator>
  static FormulaList* apply(FormulaList* fs, Applicator& applicator)
  {
    return applyImpl<false>(fs, applicator);
  }

  // ---- the same with special variables mapped through applySpecial
  template <class Applicator>
  static TermList applySpecial(TermList t, Applicator& applicator)
  {
    return applyImpl<true>(t, applicator);
  }
  template <class Applicator>
  static Term* applySpecial(Term* t, Applicator& applicator)
  {
    return applyImpl<true>(t, applicator);
  }
  template <class Applicator>
  static Literal* applySpecial(Literal* l, Applicator& applicator)
  {
    return static_cast<Literal*>(applyImpl<true>(static_cast<Term*>(l), applicator));
  }

  // ---- for formula walks that take a junction's members from the last
  static void pushMembersLastFirst(FormulaList* members, Lib::Stack<Formula*>& children)
  {
    size_t base = children.size();
    for (FormulaList* c = members; c; c = c->tail()) {
      children.push(c->head());
    }
    std::reverse(children.begin() + base, children.end());
  }
  // The members, each replaced by its result (the results last member
  // first), built from the end, so that the longest unchanged tail is the
  // old list's own. cells is scratch.
  static FormulaList* rebuiltMembers(FormulaList* members, Formula* const* resultsLastFirst,
                                     Lib::Stack<FormulaList*>& cells)
  {
    cells.reset();
    for (FormulaList* c = members; c; c = c->tail()) {
      cells.push(c);
    }
    FormulaList* result = nullptr;
    for (size_t i = 0; cells.isNonEmpty(); i++) {
      FormulaList* cell = cells.pop();
      if (resultsLastFirst[i] == cell->head() && result == cell->tail()) {
        result = cell;
      } else {
        result = FormulaList::cons(resultsLastFirst[i], result);
      }
    }
    return result;
  }

private:
  template <bool mapSpecialVariables, class Applicator>
  static Term* applyToSpecialTerm(Term* t, Applicator& applicator);
  template <bool mapSpecialVariables, class Applicator>
  struct FormulaWalk;

  // The four work stacks of one walk, taken from their pools and given back
  // (new arguments first, positions last) however the walk ends.
  struct WalkStacks {
    WalkStacks()
    {
      Lib::Recycler::get(positions);
      Lib::Recycler::get(openTerms);
      Lib::Recycler::get(changed);
      Lib::Recycler::get(newArgs);
    }
    ~WalkStacks()
    {
      Lib::Recycler::release(newArgs);
      Lib::Recycler::release(changed);
      Lib::Recycler::release(openTerms);
      Lib::Recycler::release(positions);
    }
    WalkStacks(const WalkStacks&) = delete;
    WalkStacks& operator=(const WalkStacks&) = delete;

    Lib::Stack<TermList*>* positions; // next argument of each term being visited
    Lib::Stack<Term*>* openTerms;     // proper subterms being visited, innermost on top
    Lib::Stack<bool>* changed;        // the input's flag at the bottom, then one per open term
    Lib::Stack<TermList>* newArgs;    // new argument words in visiting order
  };

  // A rebuilt ordinary term: shared unless a new argument is a special
  // variable or an unshared term.
  static Term* rebuild(Term* old, const TermList* args)
  {
    unsigned n = old->arity();
    for (unsigned i = 0; i < n; i++) {
      if (args[i].isSpecialVar() || (args[i].isTerm() && !args[i].term()->shared())) {
        return Term::createNonShared(old, args);
      }
    }
    return Term::create(old, args);
  }
};

// ------------------------------------------------------------------ term words

template <bool mapSpecialVariables, class Applicator>
TermList SubstHelper::applyImpl(TermList t, Applicator& applicator)
{
  if (t.isOrdinaryVar()) {
    return applicator.apply(t.var());
  }
  if (t.isSpecialVar()) {
    if constexpr (mapSpecialVariables) {
      return applicator.applySpecial(t.var());
    } else {
      return t;
    }
  }
  return TermList(applyImpl<mapSpecialVariables>(t.term(), applicator));
}

// ------------------------------------------------------------------ terms and literals

template <bool mapSpecialVariables, class Applicator>
Term* SubstHelper::applyImpl(Term* trm, Applicator& applicator)
{
  if (trm->isSpecial()) {
    return applyToSpecialTerm<mapSpecialVariables>(trm, applicator);
  }

  WalkStacks ws;
  Lib::Stack<TermList*>& positions = *ws.positions;
  Lib::Stack<Term*>& openTerms = *ws.openTerms;
  Lib::Stack<bool>& changed = *ws.changed;
  Lib::Stack<TermList>& newArgs = *ws.newArgs;

  changed.push(false);
  positions.push(trm->args());
  bool inputChanged;
  for (;;) {
    TermList* pos = positions.top();
    if (pos->isEmpty()) {
      positions.pop();
      bool c = changed.pop();
      if (openTerms.isEmpty()) {
        inputChanged = c;
        break;
      }
      Term* t = openTerms.pop();
      unsigned n = t->arity();
      TermList result(t);
      if (c) {
        result = TermList(rebuild(t, newArgs.end() - n));
        changed.top() = true;
      }
      newArgs.truncate(newArgs.size() - n);
      newArgs.push(result);
      continue;
    }
    positions.top() = pos->next();
    TermList w = *pos;
    if (w.isOrdinaryVar()) {
      TermList answer = applicator.apply(w.var());
      newArgs.push(answer);
      if (answer != w) {
        changed.top() = true;
      }
      continue;
    }
    if (w.isSpecialVar()) {
      if constexpr (mapSpecialVariables) {
        TermList answer = applicator.applySpecial(w.var());
        newArgs.push(answer);
        if (answer != w) {
          changed.top() = true;
        }
      } else {
        newArgs.push(w);
      }
      continue;
    }
    Term* t = w.term();
    if (t->shared() && t->ground()) {
      newArgs.push(w);
      continue;
    }
    if (t->isSpecial()) {
      // its parts are walked with stacks of their own
      newArgs.push(TermList(applyToSpecialTerm<mapSpecialVariables>(t, applicator)));
      changed.top() = true;
      continue;
    }
    openTerms.push(t);
    changed.push(false);
    positions.push(t->args());
  }

  if (!inputChanged) {
    return trm;
  }
  const TermList* args = newArgs.end() - trm->arity();
  if (trm->isLiteral()) {
    return Literal::create(static_cast<Literal*>(trm), args);
  }
  return rebuild(trm, args);
}

template <bool mapSpecialVariables, class Applicator>
Term* SubstHelper::applyToSpecialTerm(Term* t, Applicator& applicator)
{
  Term::SpecialTermData* sd = t->getSpecialData();
  switch (t->functor()) {
  case Term::SF_ITE: {
    // else branch, then branch, condition: the order stateful applicators see
    TermList elseBranch = applyImpl<mapSpecialVariables>(*t->nthArgument(1), applicator);
    TermList thenBranch = applyImpl<mapSpecialVariables>(*t->nthArgument(0), applicator);
    Formula* condition = applyImpl<mapSpecialVariables>(sd->getCondition(), applicator);
    return Term::createITE(condition, thenBranch, elseBranch, sd->getSort());
  }
  case Term::SF_LET: {
    TermList body = applyImpl<mapSpecialVariables>(*t->nthArgument(0), applicator);
    TermList binding = applyImpl<mapSpecialVariables>(sd->getBinding(), applicator);
    return Term::createLet(sd->getFunctor(), sd->getVariables(), binding, body, sd->getSort());
  }
  case Term::SF_LET_TUPLE: {
    TermList body = applyImpl<mapSpecialVariables>(*t->nthArgument(0), applicator);
    TermList binding = applyImpl<mapSpecialVariables>(sd->getBinding(), applicator);
    return Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), binding, body, sd->getSort());
  }
  case Term::SF_FORMULA:
    return Term::createFormula(applyImpl<mapSpecialVariables>(sd->getFormula(), applicator));
  default: // SF_TUPLE
    return Term::createTuple(applyImpl<mapSpecialVariables>(sd->getTupleTerm(), applicator));
  }
}

// ------------------------------------------------------------------ formulas

// A formula's connectives are walked with stacks of their own, since a
// formula may nest deeper than the native stack, in the order of a walk
// that calls itself: a junction's members from the last to the first, a
// quantifier's variables renamed before its body.
template <bool mapSpecialVariables, class Applicator>
struct SubstHelper::FormulaWalk {
  Applicator& applicator;
  // the renamed variable lists of the open quantifiers, innermost on top
  Lib::Stack<std::pair<VList*, bool>> renamed;
  Lib::Stack<FormulaList*> cells; // post's, of the junction at hand

  explicit FormulaWalk(Applicator& a) : applicator(a) {}

  void getChildren(Formula* f, Lib::Stack<Formula*>& children)
  {
    switch (f->connective()) {
    case AND:
    case OR:
      pushMembersLastFirst(f->args(), children);
      return;
    case IMP:
    case IFF:
    case XOR:
      children.push(f->left());
      children.push(f->right());
      return;
    case NOT:
      children.push(f->uarg());
      return;
    case FORALL:
    case EXISTS: {
      // the new list comes out reversed: each new number goes in front
      VList* vars = nullptr;
      bool varsChanged = false;
      for (VList* v = f->vars(); v; v = v->tail()) {
        int old = v->head();
        int renamedVar = static_cast<int>(applicator.apply(static_cast<unsigned>(old)).var());
        varsChanged = varsChanged || renamedVar != old;
        VList::push(renamedVar, vars);
      }
      renamed.push({vars, varsChanged});
      children.push(f->qarg());
      return;
    }
    default:
      return;
    }
  }

  // a junction's members' results come last member first
  Formula* post(Formula* f, size_t, Formula** results)
  {
    switch (f->connective()) {
    case LITERAL: {
      Literal* l = f->literal();
      Literal* m = static_cast<Literal*>(applyImpl<mapSpecialVariables>(static_cast<Term*>(l), applicator));
      return m == l ? f : new LiteralFormula(m);
    }
    case AND:
    case OR: {
      FormulaList* args = rebuiltMembers(f->args(), results, cells);
      return args == f->args() ? f : new JunctionFormula(f->connective(), args);
    }
    case IMP:
    case IFF:
    case XOR:
      return (results[0] == f->left() && results[1] == f->right())
                 ? f
                 : new BinaryFormula(f->connective(), results[0], results[1]);
    case NOT:
      return results[0] == f->uarg() ? f : new NegatedFormula(results[0]);
    case FORALL:
    case EXISTS: {
      auto [vars, varsChanged] = renamed.pop();
      if (!varsChanged && results[0] == f->qarg()) {
        VList::destroy(vars);
        return f;
      }
      return new QuantifiedFormula(f->connective(), vars, nullptr, results[0]);
    }
    case BOOL_TERM:
      return BoolTermFormula::create(applyImpl<mapSpecialVariables>(f->getBooleanTerm(), applicator));
    default: // TRUE, FALSE; other connectives never reach the template
      return f;
    }
  }
};

template <bool mapSpecialVariables, class Applicator>
Formula* SubstHelper::applyImpl(Formula* f, Applicator& applicator)
{
  FormulaWalk<mapSpecialVariables, Applicator> walk(applicator);
  return Lib::SafeRecursion<Formula*, Formula*, FormulaWalk<mapSpecialVariables, Applicator>>(walk).apply(f);
}

template <bool mapSpecialVariables, class Applicator>
FormulaList* SubstHelper::applyImpl(FormulaList* fs, Applicator& applicator)
{
  if (!fs) {
    return fs;
  }
  Lib::Stack<FormulaList*> cells;
  for (FormulaList* c = fs; c; c = c->tail()) {
    cells.push(c);
  }
  // built from the end, so that the longest unchanged tail is the input's own
  FormulaList* result = nullptr;
  while (cells.isNonEmpty()) {
    FormulaList* cell = cells.pop();
    Formula* g = applyImpl<mapSpecialVariables>(cell->head(), applicator);
    if (g == cell->head() && result == cell->tail()) {
      result = cell;
    } else {
      result = FormulaList::cons(g, result);
    }
  }
  return result;
}

} // namespace Kernel

#endif
