/*
 * Rebuilds terms, literals and formulas by passing their subterms to the transformSubterm hook, in
 * two orders. The top-down walk offers a subterm first and enters it only when the hook hands it
 * back; the bottom-up walk offers a plain subterm after rebuilding it from finished arguments.
 * Both keep an explicit stack of argument positions and gather finished arguments on a second
 * stack, from which a parent takes its last arity words once its argument list ends. Formulas go
 * to a formula transformer built around the same object, also for formulas held in special terms.
 */
#include "Kernel/TermTransformer.hpp"

#include "Kernel/FormulaTransformer.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

namespace {

// The last n collected words, first argument lowest; null for no arguments.
TermList* lastWords(Lib::Stack<TermList>& words, unsigned n)
{
  return n ? &words[words.size() - n] : nullptr;
}

} // namespace

// ---------------------------------------------------------------- top-down

Term* TermTransformer::transform(Term* term)
{
  if (term->isSpecial()) {
    return transformSpecial(term);
  }

  // positions still to visit, terms being rebuilt, one changed flag per
  // level being rebuilt (the bottom one for the top term), argument words
  Lib::Stack<TermList*> toDo(8);
  Lib::Stack<Term*> terms(8);
  Lib::Stack<bool> changed(8);
  Lib::Stack<TermList> args(8);

  // The bottom flag belongs to the top term, so there is one flag more than terms being rebuilt
  // and changed.top() is valid throughout the walk. For f(g(a), b) with a replaced by c, the word
  // c sets g's flag, g(c) is created and sets f's flag, b is kept, and f(g(c), b) is created.
  changed.push(false);
  toDo.push(term->args());

  for (;;) {
    TermList* pos = toDo.pop();
    if (pos->isEmpty()) {
      if (terms.isEmpty()) {
        break;
      }
      Term* orig = terms.pop();
      unsigned arity = orig->arity();
      // An untouched term goes back as its old pointer. Its argument words are dropped all the
      // same, or they would be read as arguments of the parent.
      if (!changed.pop()) {
        args.truncate(args.size() - arity);
        args.push(TermList(orig));
        continue;
      }
      // lastWords points into the args stack, so the new term is created before the words are
      // truncated.
      Term* rebuilt = Term::create(orig, lastWords(args, arity));
      args.truncate(args.size() - arity);
      args.push(TermList(rebuilt));
      changed.top() = true;
      continue;
    }
    // The next sibling is pushed before the arguments of this subterm, so the walk resumes there
    // once the subterm is finished.
    toDo.push(pos->next());
    TermList w = *pos;

    // A special subterm bypasses the hook, since part of its data lies outside the argument list.
    if (w.isTerm() && w.term()->isSpecial()) {
      Term* r = transformSpecial(w.term());
      if (r != w.term()) {
        changed.top() = true;
      }
      args.push(TermList(r));
      continue;
    }

    TermList r = transformSubterm(w);
    if (r != w) {
      // a replacement is taken as it is, never walked
      args.push(r);
      changed.top() = true;
      continue;
    }
    if (w.isVar()) {
      args.push(w);
      continue;
    }
    Term* sub = w.term();
    terms.push(sub);
    changed.push(false);
    toDo.push(sub->args());
  }

  if (!changed.pop()) {
    return term;
  }
  TermList* words = lastWords(args, term->arity());
  if (term->isLiteral()) {
    return Literal::create(static_cast<Literal*>(term), words);
  }
  return Term::create(term, words);
}

Literal* TermTransformer::transform(Literal* lit) { return static_cast<Literal*>(transform(static_cast<Term*>(lit))); }

TermList TermTransformer::transform(TermList ts)
{
  if (ts.isVar()) {
    return transformSubterm(ts);
  }
  return TermList(transform(ts.term()));
}

Formula* TermTransformer::transform(Formula* f)
{
  TermTransformingFormulaTransformer ftt(*this);
  return ftt.transform(f);
}

// Returns t itself when each part comes back equal, which is how callers detect a change.
// Branches, bindings and bodies go through transform(TermList), so a part that is a term has its
// subterms rewritten but is not itself offered to the hook.
Term* TermTransformer::transformSpecial(Term* t)
{
  Term::SpecialTermData* sd = t->getSpecialData();
  switch (t->functor()) {
  case Term::SF_ITE: {
    Formula* cond = sd->getCondition();
    Formula* newCond = transform(cond);
    TermList thenBranch = *t->nthArgument(0);
    TermList newThen = transform(thenBranch);
    TermList elseBranch = *t->nthArgument(1);
    TermList newElse = transform(elseBranch);
    if (cond == newCond && thenBranch == newThen && elseBranch == newElse) {
      return t;
    }
    return Term::createITE(newCond, newThen, newElse, sd->getSort());
  }
  case Term::SF_LET:
  case Term::SF_LET_TUPLE: {
    TermList binding = sd->getBinding();
    TermList newBinding = transform(binding);
    TermList body = *t->nthArgument(0);
    TermList newBody = transform(body);
    if (binding == newBinding && body == newBody) {
      return t;
    }
    if (t->isLet()) {
      return Term::createLet(sd->getFunctor(), sd->getVariables(), newBinding, newBody, sd->getSort());
    }
    return Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), newBinding, newBody, sd->getSort());
  }
  case Term::SF_FORMULA: {
    Formula* f = sd->getFormula();
    Formula* newF = transform(f);
    return f == newF ? t : Term::createFormula(newF);
  }
  case Term::SF_TUPLE: {
    Term* inner = sd->getTupleTerm();
    Term* newInner = transform(inner);
    return inner == newInner ? t : Term::createTuple(newInner);
  }
  default:
    return t;
  }
}

// ---------------------------------------------------------------- bottom-up

Term* TermTransformerTransformTransformed::transform(Term* term)
{
  // A special term keeps parts outside its arguments that a plain rebuild
  // would lose; it is left as it is.
  if (term->isSpecial()) {
    return term;
  }

  // from the pool, each call's own: transformSubterm may transform too
  Lib::Recycled<Lib::Stack<TermList*>> heldToDo;
  Lib::Recycled<Lib::Stack<Term*>> heldTerms;
  Lib::Recycled<Lib::Stack<TermList>> heldArgs;
  Lib::Stack<TermList*>& toDo = *heldToDo;
  Lib::Stack<Term*>& terms = *heldTerms;
  Lib::Stack<TermList>& args = *heldArgs;

  toDo.push(term->args());
  for (;;) {
    TermList* pos = toDo.pop();
    if (pos->isEmpty()) {
      if (terms.isEmpty()) {
        TermList* words = lastWords(args, term->arity());
        if (term->isLiteral()) {
          return Literal::create(static_cast<Literal*>(term), words);
        }
        return Term::create(term, words);
      }
      Term* orig = terms.pop();
      unsigned arity = orig->arity();
      Term* rebuilt = Term::create(orig, lastWords(args, arity));
      args.truncate(args.size() - arity);
      // The hook's answer becomes the parent's argument as it is, without being walked again.
      args.push(transformSubterm(TermList(rebuilt)));
      continue;
    }
    toDo.push(pos->next());
    TermList w = *pos;
    if (w.isVar() || w.term()->isSpecial()) {
      // a special subterm is offered whole, as a leaf
      args.push(transformSubterm(w));
      continue;
    }
    terms.push(w.term());
    toDo.push(w.term()->args());
  }
}

Literal* TermTransformerTransformTransformed::transform(Literal* lit)
{
  return static_cast<Literal*>(transform(static_cast<Term*>(lit)));
}

Formula* TermTransformerTransformTransformed::transform(Formula* f)
{
  TermTransformerTransformTransformedFormulaTransformer ftt(*this);
  return ftt.transform(f);
}

} // namespace Kernel
