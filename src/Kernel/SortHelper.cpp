/*
 * Answers sort questions from the operator types in the signature, and from the sorts stored in
 * special terms and two-variable equalities where a type cannot tell. Two kinds of traversal serve
 * variables: a search that ends once the sought variables are found, and a collection that works
 * through a stack of tasks until it is empty. Both read the sort of an ordinary argument position
 * from getArgSort, so the special case of equality is kept there. Nothing is cached between calls;
 * results go to the caller's variables and maps.
 */
#include "Kernel/SortHelper.hpp"

#include <iostream>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

using Lib::env;

// Functions and predicates are numbered separately, so one functor number can name a symbol in
// each table; the literal test has to come before the lookup.
OperatorType* SortHelper::getType(Term* t)
{
  if (t->isLiteral()) {
    return env.signature->getPredicate(t->functor())->predType();
  }
  return env.signature->getFunction(t->functor())->fnType();
}

// Meant for ordinary terms only: a special term's functor is an SF_ code and not a symbol number,
// so such terms go through tryGetResultSort.
unsigned SortHelper::getResultSort(const Term* t) { return env.signature->getFunction(t->functor())->fnType()->result(); }

bool SortHelper::tryGetResultSort(const Term* t, unsigned& result)
{
  // The SF_ codes must be sorted out before the signature is asked, since the default branch uses
  // the functor as an index into the function table. Every branch sets result and returns true;
  // only the TermList overload can fail.
  switch (t->functor()) {
  case Term::SF_FORMULA:
    result = Sorts::SRT_BOOL;
    return true;
  case Term::SF_ITE:
  case Term::SF_LET:
  case Term::SF_LET_TUPLE:
    result = t->getSpecialData()->getSort();
    return true;
  case Term::SF_TUPLE:
    // A tuple has no sort of its own in the special data used here; the wrapped tuple term is an
    // ordinary application, and its function's result is the tuple sort.
    result = getResultSort(t->getSpecialData()->getTupleTerm());
    return true;
  default:
    result = getResultSort(t);
    return true;
  }
}

bool SortHelper::tryGetResultSort(TermList t, unsigned& result)
{
  // A variable alone does not tell its sort, so the answer is false and result keeps the value the
  // caller gave it.
  if (!t.isTerm()) {
    return false;
  }
  return tryGetResultSort(t.term(), result);
}

bool SortHelper::getResultSortOrMasterVariable(const Term* t, unsigned& resultSort, TermList&)
{
  return tryGetResultSort(t, resultSort);
}

bool SortHelper::getResultSortOrMasterVariable(TermList t, unsigned& resultSort, TermList& resultVar)
{
  // On false the sort is that of resultVar, and resultSort is left unwritten; on true it is the
  // other way round. The caller must test the return value before reading either.
  if (t.isVar()) {
    resultVar = t;
    return false;
  }
  return tryGetResultSort(t.term(), resultSort);
}

// A variable must already be in varSorts, otherwise this throws; the map is only read, never
// extended. A non-variable term ignores the map.
unsigned SortHelper::getResultSort(TermList t, VarSortMap& varSorts)
{
  if (t.isVar()) {
    unsigned sort;
    if (!varSorts.find(t.var(), sort)) {
      throw Lib::InvalidOperationException("sort of a variable that is not in the variable-sort map");
    }
    return sort;
  }
  unsigned sort;
  tryGetResultSort(t.term(), sort);
  return sort;
}

unsigned SortHelper::getEqualityArgumentSort(const Literal* lit)
{
  // With variables on both sides no symbol gives the sort, so the literal stores it. Otherwise the
  // first side that is a term decides: in X = f(a), with f returning $int, the first side is
  // passed over and the answer is $int.
  if (lit->isTwoVarEquality()) {
    return lit->getTwoVarEqSort();
  }
  TermList first = *lit->nthArgument(0);
  unsigned sort = Sorts::SRT_DEFAULT;
  if (first.isTerm()) {
    tryGetResultSort(first.term(), sort);
    return sort;
  }
  TermList second = *lit->nthArgument(1);
  if (second.isTerm()) {
    tryGetResultSort(second.term(), sort);
  }
  return sort;
}

unsigned SortHelper::getArgSort(Term* t, unsigned argIndex)
{
  // Equality is one predicate used at many sorts, so its operator type cannot give the argument
  // sort; both positions get the sort found from the literal itself.
  if (t->isLiteral() && static_cast<Literal*>(t)->isEquality()) {
    return getEqualityArgumentSort(static_cast<Literal*>(t));
  }
  return getType(t)->arg(argIndex);
}

unsigned SortHelper::getTermSort(TermList t, Literal* lit)
{
  if (t.isTerm()) {
    return getResultSort(t.term());
  }
  if (!t.isVar()) {
    std::cout << "ERROR with " << t.toString() << " in " << lit->toString() << std::endl;
  }
  return getVariableSort(t, lit);
}

namespace {

// The walks behind tryGetVariableSort and tryGetVariableSorts. They visit
// the occurrences that tell a variable's sort in one order, and ask `found`
// at each: wants(var) whether that variable is still sought, then
// take(var, sort, known) with its sort, known false where an equation's
// other side has none; take returns true when nothing more is sought, and
// the walk ends there.
template <class Found>
bool walkVariableSorts(Term* t, Found& found)
{
  NonVariableIterator it(t, true);
  while (it.hasNext()) {
    Term* s = it.next().term();
    if (s->isLet() || s->isTupleLet()) {
      const Term::SpecialTermData* sd = s->getSpecialData();
      TermList binding = sd->getBinding();
      if (s->isLet() && binding.isOrdinaryVar() && found.wants(binding.var()) &&
          found.take(binding.var(), env.signature->getFunction(sd->getFunctor())->fnType()->result(), true)) {
        return true;
      }
      // The binding lies in the special data and not among the arguments, so the iterator does not
      // come to it and the walk has to recurse. The let's body is argument 0 and is reached by the
      // iterator, except when it is a bare variable, which the test below handles.
      if (binding.isTerm() && walkVariableSorts(binding.term(), found)) {
        return true;
      }
      TermList bound = *s->nthArgument(0);
      if (bound.isOrdinaryVar() && found.wants(bound.var()) && found.take(bound.var(), sd->getSort(), true)) {
        return true;
      }
      continue;
    }
    if (s->isITE()) {
      for (unsigned j = 0; j < 2; j++) {
        // The branches have no operator type to consult; a bare variable there takes the sort
        // stored for the whole if-then-else.
        TermList branch = *s->nthArgument(j);
        if (branch.isOrdinaryVar() && found.wants(branch.var()) &&
            found.take(branch.var(), s->getSpecialData()->getSort(), true)) {
          return true;
        }
      }
      continue;
    }
    if (s->isSpecial()) {
      continue;
    }
    // A shared term without variable occurrences is ground, so right() skips everything below it.
    // An unshared term is opened whatever it contains, because its count is not relied on.
    if (!s->shared() || s->isTwoVarEquality() || s->numVarOccs() != 0) {
      for (unsigned j = 0; j < s->arity(); j++) {
        TermList arg = *s->nthArgument(j);
        if (arg.isOrdinaryVar() && found.wants(arg.var()) && found.take(arg.var(), SortHelper::getArgSort(s, j), true)) {
          return true;
        }
      }
    } else {
      it.right();
    }
  }
  return false;
}

template <class Found>
bool walkVariableSorts(Formula* f, Found& found)
{
  SubformulaIterator sfit(f);
  while (sfit.hasNext()) {
    Formula* sf = sfit.next();
    if (sf->connective() == LITERAL) {
      Literal* l = sf->literal();
      // Equations are examined here before the general term walk, because a side's sort is read
      // from the opposite side: for X = f(a), X gets the result sort of f. The literal is still
      // walked afterwards, as f(a) may hold sought variables deeper down.
      if (l->isEquality()) {
        for (unsigned side = 0; side < 2; side++) {
          TermList arg = *l->nthArgument(side);
          if (!arg.isVar() || !found.wants(arg.var())) {
            continue;
          }
          unsigned sort = Sorts::SRT_DEFAULT;
          bool known = true;
          if (l->isTwoVarEquality()) {
            sort = l->getTwoVarEqSort();
          } else {
            known = SortHelper::tryGetResultSort(*l->nthArgument(1 - side), sort);
          }
          if (found.take(arg.var(), sort, known)) {
            return true;
          }
        }
      }
      if (walkVariableSorts(static_cast<Term*>(l), found)) {
        return true;
      }
    } else if (sf->connective() == BOOL_TERM) {
      TermList t = sf->getBooleanTerm();
      if (t.isVar()) {
        if (found.wants(t.var()) && found.take(t.var(), Sorts::SRT_BOOL, true)) {
          return true;
        }
      } else if (walkVariableSorts(t.term(), found)) {
        return true;
      }
    }
  }
  return false;
}

// one variable; a sort that is not known leaves the result as it was
struct OneVariable {
  unsigned var;
  unsigned& result;
  bool wants(unsigned v) const { return v == var; }
  bool take(unsigned, unsigned sort, bool known)
  {
    if (known) {
      result = sort;
    }
    // The first occurrence ends the search even when its sort is unknown. tryGetVariableSort then
    // returns true with result untouched, so a caller wanting a fallback must set it beforehand.
    return true;
  }
};

struct SomeVariables {
  SortHelper::VarSortMap pending;  // the keys only
  SortHelper::VarSortMap& result;
  bool wants(unsigned v) const { return pending.find(v); }
  bool take(unsigned v, unsigned sort, bool known)
  {
    // Removing the variable makes wants refuse its later occurrences, so the first one visited
    // settles the sort. With X and Y pending, taking X returns false and the walk goes on; taking
    // Y empties the map and stops it.
    pending.remove(v);
    result.insert(v, known ? sort : Sorts::SRT_DEFAULT);
    return pending.isEmpty();
  }
};

} // namespace

bool SortHelper::tryGetVariableSort(TermList var, Term* t, unsigned& result)
{
  // Variables that are not ordinary are never searched for; result stays as it was.
  if (!var.isOrdinaryVar()) {
    return false;
  }
  OneVariable found{var.var(), result};
  return walkVariableSorts(t, found);
}

unsigned SortHelper::getVariableSort(TermList var, Term* t)
{
  unsigned result;
  if (!tryGetVariableSort(var, t, result)) {
    throw Lib::InvalidOperationException("sort of a variable that does not occur in the term");
  }
  return result;
}

bool SortHelper::tryGetVariableSort(unsigned var, Formula* f, unsigned& result)
{
  OneVariable found{var, result};
  return walkVariableSorts(f, found);
}

void SortHelper::tryGetVariableSorts(Lib::List<int>* vars, Formula* f, VarSortMap& result)
{
  SomeVariables found{{}, result};
  for (Lib::List<int>* v = vars; v; v = v->tail()) {
    found.pending.insert(static_cast<unsigned>(v->head()), 0);
  }
  // With nothing pending, wants would refuse every variable and take would never be called, so the
  // walk would run through the whole formula for no result.
  if (!found.pending.isEmpty()) {
    walkVariableSorts(f, found);
  }
}

// Checks one level only: subterms are not entered, and variable arguments pass unchecked. Equality
// is handled apart because both sides are measured against one sort taken from the literal.
bool SortHelper::areImmediateSortsValid(Term* t)
{
  if (t->isLiteral() && static_cast<Literal*>(t)->isEquality()) {
    unsigned eqSort = getEqualityArgumentSort(static_cast<Literal*>(t));
    for (unsigned i = 0; i < 2; i++) {
      TermList arg = *t->nthArgument(i);
      if (arg.isTerm() && getResultSort(arg.term()) != eqSort) {
        return false;
      }
    }
    return true;
  }
  OperatorType* type = getType(t);
  for (unsigned i = 0; i < t->arity(); i++) {
    TermList arg = *t->nthArgument(i);
    if (arg.isTerm() && getResultSort(arg.term()) != type->arg(i)) {
      return false;
    }
  }
  return true;
}

bool SortHelper::areSortsValid(Term* t, VarSortMap& varSorts)
{
  NonVariableIterator it(t, true);
  while (it.hasNext()) {
    Term* s = it.next().term();
    for (unsigned j = 0; j < s->arity(); j++) {
      unsigned expected = getArgSort(s, j);
      TermList arg = *s->nthArgument(j);
      if (arg.isVar()) {
        unsigned known;
        // The first occurrence of a variable fixes its sort and later ones must agree. For
        // p(X,f(X)), with p taking $i first and f taking $int, X is wanted at both sorts and the
        // check fails. Entries already in varSorts bind too, so one map can carry sorts from term
        // to term; after a failure it keeps what was recorded.
        if (varSorts.find(arg.var(), known)) {
          if (known != expected) {
            return false;
          }
        } else {
          varSorts.insert(arg.var(), expected);
        }
      } else if (getResultSort(arg.term()) != expected) {
        return false;
      }
    }
  }
  return true;
}

void SortHelper::collectVariableSorts(Term* t, VarSortMap& map)
{
  // contextSort stays unset, as a TERM task takes each argument's sort from the term's own type
  // and never reads it.
  CollectTask task;
  task.kind = TERM;
  task.term = t;
  collectVariableSortsIter(task, map);
}

// The caller must supply the sort of the position t stands in: a bare variable is recorded at it,
// and a special term passes it down to its branches or body.
void SortHelper::collectVariableSorts(TermList t, unsigned contextSort, VarSortMap& map)
{
  CollectTask task;
  task.kind = TERM_WORD;
  task.term = nullptr;
  task.word = t;
  task.contextSort = contextSort;
  collectVariableSortsIter(task, map);
}

void SortHelper::collectVariableSortsSpecialTerm(Term* t, unsigned contextSort, VarSortMap& map)
{
  CollectTask task;
  task.kind = SPECIAL_TERM;
  task.term = t;
  task.contextSort = contextSort;
  collectVariableSortsIter(task, map);
}

void SortHelper::collectVariableSorts(Formula* f, VarSortMap& map)
{
  CollectTask task;
  task.kind = FORMULA;
  task.formula = f;
  collectVariableSortsIter(task, map);
}

void SortHelper::collectVariableSorts(Unit* u, VarSortMap& map)
{
  if (!u->isClause()) {
    collectVariableSorts(u->asFormulaUnit()->formula(), map);
    return;
  }
  Clause* c = u->asClause();
  for (unsigned i = 0; i < c->length(); i++) {
    // The literals are collected in order into one map, so a variable shared by several literals
    // keeps the sort from the first literal that holds it.
    collectVariableSorts((*c)[i], map);
  }
}

namespace {
SortHelper::CollectTask termTask(Term* t)
{
  SortHelper::CollectTask task;
  task.kind = SortHelper::TERM;
  task.term = t;
  return task;
}

SortHelper::CollectTask wordTask(TermList w, unsigned sort)
{
  SortHelper::CollectTask task;
  task.kind = SortHelper::TERM_WORD;
  task.term = nullptr;
  task.word = w;
  task.contextSort = sort;
  return task;
}

SortHelper::CollectTask formulaTask(Formula* f)
{
  SortHelper::CollectTask task;
  task.kind = SortHelper::FORMULA;
  task.formula = f;
  return task;
}
} // namespace

void SortHelper::collectVariableSortsIter(CollectTask task, VarSortMap& map)
{
  // The stack is last in, first out: for f(X,Y) the word for Y is handled before the one for X.
  // Where occurrences disagree, this order decides which sort the map keeps.
  Lib::Stack<CollectTask> todo(8);
  todo.push(task);
  while (todo.isNonEmpty()) {
    CollectTask tr = todo.pop();
    switch (tr.kind) {
    case TERM: {
      Term* s = tr.term;
      for (unsigned i = 0; i < s->arity(); i++) {
        todo.push(wordTask(*s->nthArgument(i), getArgSort(s, i)));
      }
      break;
    }
    case TERM_WORD: {
      TermList w = tr.word;
      if (w.isOrdinaryVar()) {
        map.insert(w.var(), tr.contextSort);
      } else if (w.isTerm()) {
        // A special term has no argument types to read, so the sort of its position travels with
        // it: in an if-then-else standing at an $int position, a branch that is just X records X
        // as $int.
        if (w.term()->isSpecial()) {
          CollectTask special;
          special.kind = SPECIAL_TERM;
          special.term = w.term();
          special.contextSort = tr.contextSort;
          todo.push(special);
        } else {
          todo.push(termTask(w.term()));
        }
      }
      break;
    }
    case SPECIAL_TERM: {
      Term* s = tr.term;
      const Term::SpecialTermData* sd = s->getSpecialData();
      switch (s->functor()) {
      case Term::SF_ITE:
        todo.push(wordTask(*s->nthArgument(0), tr.contextSort));
        todo.push(wordTask(*s->nthArgument(1), tr.contextSort));
        todo.push(formulaTask(sd->getCondition()));
        break;
      case Term::SF_LET: {
        TermList binding = sd->getBinding();
        // A boolean binding means the let defines a predicate, so the functor number must be
        // looked up in the predicate table; in the function table the same number would be another
        // symbol.
        bool isPredicate = binding.isTerm() && binding.term()->isBoolean();
        Signature::Symbol* sym = isPredicate ? env.signature->getPredicate(sd->getFunctor())
                                             : env.signature->getFunction(sd->getFunctor());
        OperatorType* type = isPredicate ? sym->predType() : sym->fnType();
        unsigned position = 0;
        for (Lib::List<int>* v = sd->getVariables(); v; v = v->tail(), position++) {
          // The let's variables are the parameters of the symbol it defines, typed by position:
          // for f(X,Y), X gets arg(0) and Y gets arg(1), even if the binding never uses them.
          map.insert(static_cast<unsigned>(v->head()), type->arg(position));
        }
        todo.push(wordTask(*s->nthArgument(0), tr.contextSort));
        todo.push(wordTask(binding, isPredicate ? tr.contextSort : type->result()));
        break;
      }
      case Term::SF_FORMULA:
        todo.push(formulaTask(sd->getFormula()));
        break;
      case Term::SF_TUPLE:
        todo.push(termTask(sd->getTupleTerm()));
        break;
      case Term::SF_LET_TUPLE:
        todo.push(wordTask(*s->nthArgument(0), tr.contextSort));
        todo.push(wordTask(sd->getBinding(), env.signature->getFunction(sd->getFunctor())->fnType()->result()));
        break;
      default:
        break;
      }
      break;
    }
    case FORMULA: {
      // The iterator reaches the nested subformulas itself, so only the two atomic kinds need
      // work. The map is keyed by variable number alone: one number bound by two quantifiers
      // shares one entry, and a quantified variable that occurs nowhere gets none from here.
      SubformulaIterator sfit(tr.formula);
      while (sfit.hasNext()) {
        Formula* sf = sfit.next();
        if (sf->connective() == LITERAL) {
          todo.push(termTask(sf->literal()));
        } else if (sf->connective() == BOOL_TERM) {
          TermList t = sf->getBooleanTerm();
          if (t.isVar()) {
            map.insert(t.var(), Sorts::SRT_BOOL);
          } else {
            todo.push(wordTask(t, Sorts::SRT_BOOL));
          }
        }
      }
      break;
    }
    }
  }
}

} // namespace Kernel
