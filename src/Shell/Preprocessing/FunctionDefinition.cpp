/*
 * Finds unit equations that define a function symbol by a term and removes them in one of two
 * ways. removeUnusedDefinitions counts symbol occurrences and drops definitions whose symbol is
 * used nowhere else. removeAllDefinitions takes the definitions out of the list, breaks cycles,
 * unfolds the right sides in dependency order and then unfolds them in the remaining clauses. That
 * order matters, because unfolding inserts a right side without looking for defined symbols in it.
 * Both work on lists of clauses only, as they call asClause on the units.
 */
#include "Shell/Preprocessing/FunctionDefinition.hpp"

#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Lib::env;
using Lib::Stack;

namespace Shell {

namespace {

// Every non-variable proper subterm of a literal, once per occurrence.
template <class Visit>
void forEachProperNonVariableSubterm(Literal* lit, Stack<Term*>& work, Visit visit)
{
  // The visitor must leave work alone, since it holds the terms still to be opened.
  work.reset();
  work.push(lit);
  while (work.isNonEmpty()) {
    Term* t = work.pop();
    for (TermList* a = t->args(); !a->isEmpty(); a = a->next()) {
      if (a->isTerm()) {
        visit(a->term());
        work.push(a->term());
      }
    }
  }
}

} // namespace

// ---------------------------------------------------------------- recognition

FunctionDefinition::Def* FunctionDefinition::defines(Term* lhs, Term* rhs)
{
  // Later steps compare terms by pointer, for example to find the left side again in an unfolded
  // literal, and that needs shared terms.
  if (!lhs->shared() || !rhs->shared()) {
    return nullptr;
  }
  unsigned f = lhs->functor();
  Signature::Symbol* sym = env.signature->getFunction(f);
  if (sym->isProtected() || sym->distinctGroups()) {
    return nullptr;
  }
  // Unfolding would otherwise put coloured symbols where a transparent term stood.
  if (lhs->color() == COLOR_TRANSPARENT && rhs->color() != COLOR_TRANSPARENT) {
    return nullptr;
  }
  // A symbol inside its own right side, as in f(X) = g(f(X)), could be unfolded forever. Longer
  // cycles pass this test and are left to checkDefinitions.
  TermFunIterator funs(rhs);
  while (funs.hasNext()) {
    if (funs.next() == f) {
      return nullptr;
    }
  }

  unsigned n = lhs->arity();
  // A constant can be defined by another constant only: c = d qualifies, c = g(a) does not.
  if (n == 0) {
    if (rhs->arity() != 0) {
      return nullptr;
    }
  } else {
    // The arguments must be distinct variables that cover those of the right side. f(X,X) = a
    // fails at the second insert; f(X) = g(X,Y) fails in the second loop, as Y would have no value
    // when f(a) is unfolded.
    Lib::DHSet<unsigned> argVars;
    for (TermList* a = lhs->args(); !a->isEmpty(); a = a->next()) {
      if (!a->isVar() || !argVars.insert(a->var())) {
        return nullptr;
      }
    }
    TermVarIterator vars(rhs);
    while (vars.hasNext()) {
      if (!argVars.find(vars.next())) {
        return nullptr;
      }
    }
  }

  // The caller owns the record, sets definitionClause and releases it with deleteDef.
  Def* def = new Def;
  def->definitionClause = nullptr;
  def->functor = static_cast<int>(f);
  def->lhs = lhs;
  def->rhs = rhs;
  def->state = Unchecked;
  def->argOccurs = nullptr;
  return def;
}

FunctionDefinition::Def* FunctionDefinition::isFunctionDefinition(Literal* lit)
{
  if (!lit->isEquality() || !lit->isPositive() || !lit->shared()) {
    return nullptr;
  }
  TermList a = *lit->nthArgument(0);
  TermList b = *lit->nthArgument(1);
  // This rules out f(X) = X. A right side is therefore a non-variable term and stays one after
  // unfolding, which removeAllDefinitions relies on when it calls term() on it.
  if (a.isVar() || b.isVar()) {
    return nullptr;
  }
  // Argument 0 is tried as the left side first, so when c = d would do in both directions, the
  // constant at argument 0 is the defined one.
  Def* def = defines(a.term(), b.term());
  return def ? def : defines(b.term(), a.term());
}

FunctionDefinition::Def* FunctionDefinition::isFunctionDefinition(Unit& unit)
{
  // The comparison depends on the order of UnitInputType: with the option on, CONJECTURE and all
  // later values are refused.
  if (unit.inputType() >= UnitInputType::CONJECTURE && env.options->ignoreConjectureInPreprocessing()) {
    return nullptr;
  }
  if (unit.isClause()) {
    Clause* c = unit.asClause();
    return c->length() == 1 ? isFunctionDefinition((*c)[0]) : nullptr;
  }
  Formula* f = unit.asFormulaUnit()->formula();
  while (f->connective() == FORALL) {
    f = f->qarg();
  }
  return f->connective() == LITERAL ? isFunctionDefinition(f->literal()) : nullptr;
}

void FunctionDefinition::deleteDef(Def* def)
{
  if (!def) {
    return;
  }
  // The size is worked out again from lhs, so lhs must not be replaced by a term of another arity
  // once argOccurs is set.
  if (def->argOccurs) {
    Lib::Allocator::current->deallocateKnown(def->argOccurs, sizeof(bool) * def->lhs->arity());
  }
  delete def;
}

// ---------------------------------------------------------------- unused removal

bool FunctionDefinition::removeUnusedDefinitions(UnitList*& units, Problem* prb)
{
  unsigned functions = env.signature->functions();
  Lib::DArray<Def*> defs(functions);
  Lib::DArray<int> counts(functions);
  Stack<Def*> discovered;
  Stack<Term*> work;

  // link addresses the pointer that leads to the current cell, so a cell is unlinked the same way
  // at the head and further on. After an unlink it already leads to the next cell and must not
  // advance.
  UnitList** link = &units;
  while (*link) {
    UnitList* cell = *link;
    Clause* c = cell->head()->asClause();
    bool unlinked = false;
    if (c->length() == 1) {
      Def* d = isFunctionDefinition((*c)[0]);
      if (d) {
        d->definitionClause = c;
        // Only the first definition of a symbol gets a record. A second one stays in the list as
        // an ordinary clause, and its occurrence of the symbol lifts the count above 1, which
        // keeps the first.
        if (defs[d->functor]) {
          deleteDef(d);
        } else {
          defs[d->functor] = d;
          discovered.push(d);
          *link = cell->tail();
          delete cell;
          unlinked = true;
        }
      }
    }
    // Unlinked definitions are counted too, so their right sides count as uses. The literal itself
    // is not visited, so predicate symbols, which are numbered separately, stay out of counts.
    for (unsigned i = 0; i < c->length(); i++) {
      forEachProperNonVariableSubterm((*c)[i], work, [&counts](Term* t) { counts[t->functor()]++; });
    }
    if (!unlinked) {
      link = cell->tailRef();
    }
  }

  // a count of 1 is the definition's own left side
  Stack<Def*> unused;
  for (size_t i = discovered.size(); i > 0; i--) {
    if (counts[discovered[i - 1]->functor] == 1) {
      unused.push(discovered[i - 1]);
    }
  }
  bool removed = false;
  while (unused.isNonEmpty()) {
    Def* d = unused.pop();
    d->state = Removed;
    removed = true;
    // Removing one definition can free others. Take f(X) = g(X) and g(X) = h(X) with no further
    // use of f or g: the counts are 1 and 2, and dropping f lowers g to 1, so g follows. A symbol
    // reaches 1 from above only once and so is not pushed twice.
    forEachProperNonVariableSubterm((*d->definitionClause)[0], work, [&](Term* t) {
      unsigned g = t->functor();
      if (--counts[g] == 1 && defs[g]) {
        unused.push(defs[g]);
      }
    });
  }

  while (discovered.isNonEmpty()) {
    Def* d = discovered.pop();
    if (d->state == Removed) {
      if (prb) {
        prb->addEliminatedFunction(static_cast<unsigned>(d->functor), (*d->definitionClause)[0]);
      }
    } else {
      // Popping newest first and pushing to the front leaves the kept definitions at the head of
      // the list in their old relative order.
      UnitList::push(d->definitionClause, units);
    }
    deleteDef(d);
  }
  return removed;
}

void FunctionDefinition::removeUnusedDefinitions(Problem& prb)
{
  if (removeUnusedDefinitions(prb.unitList(), &prb)) {
    prb.invalidateByRemoval();
  }
}

// ---------------------------------------------------------------- elimination by unfolding

FunctionDefinition::FunctionDefinition() : _currentProblem(nullptr) {}

FunctionDefinition::~FunctionDefinition()
{
  // Frees the records of eliminated definitions. Blocked ones have already been freed and taken
  // out of the map by removeAllDefinitions.
  decltype(_definitions)::RangeIterator it(_definitions);
  while (it.hasNext()) {
    deleteDef(it.next());
  }
}

FunctionDefinition::Def* FunctionDefinition::usableDef(unsigned functor) const
{
  Def* d;
  // Blocked has two uses: a definition given up to break a cycle, and one whose own clause is just
  // being unfolded. In both cases the symbol must count as undefined.
  if (!_definitions.find(functor, d) || d->state == Blocked) {
    return nullptr;
  }
  return d;
}

void FunctionDefinition::removeAllDefinitions(Problem& prb)
{
  Problem* saved = _currentProblem;
  _currentProblem = &prb;
  bool changed;
  try {
    changed = removeAllDefinitions(prb.unitList());
  } catch (...) {
    // The field is restored on an exception as well, so it does not keep pointing to prb after the
    // call.
    _currentProblem = saved;
    throw;
  }
  _currentProblem = saved;
  if (changed) {
    prb.invalidateByRemoval();
  }
}

bool FunctionDefinition::removeAllDefinitions(UnitList*& units)
{
  UnitList** link = &units;
  while (*link) {
    UnitList* cell = *link;
    Clause* c = cell->head()->asClause();
    Def* d = c->length() == 1 ? isFunctionDefinition((*c)[0]) : nullptr;
    if (!d) {
      link = cell->tailRef();
      continue;
    }
    d->definitionClause = c;
    // A second definition of a symbol stays behind and is unfolded like any clause: with f(X) = a
    // recorded, f(X) = b becomes a = b.
    if (!_definitions.insert(static_cast<unsigned>(d->functor), d)) {
      deleteDef(d);
      link = cell->tailRef();
      continue;
    }
    *link = cell->tail();
    delete cell;
  }
  if (_definitions.isEmpty()) {
    return false;
  }

  // the map's order decides which member of a cycle is blocked
  {
    decltype(_definitions)::RangeIterator it(_definitions);
    while (it.hasNext()) {
      Def* d = it.next();
      if (d->state != Checked && d->state != Blocked) {
        checkDefinitions(d);
      }
    }
  }

  // Blocked clauses must return before the last loop so that the other definitions are unfolded in
  // them too. With f(X) = g(X) and g(X) = f(X), checked from f, g is blocked, f is eliminated and
  // the clause of g becomes g(X) = g(X).
  while (_blockedDefs.isNonEmpty()) {
    Def* d = _blockedDefs.pop();
    UnitList::push(d->definitionClause, units);
    _definitions.remove(static_cast<unsigned>(d->functor));
    deleteDef(d);
  }

  bool trace = tracingPreprocessing();
  // A definition comes after those its right side needs, so the right sides inserted here are
  // already unfolded themselves.
  for (size_t i = 0; i < _orderedDefs.size(); i++) {
    Def* d = _orderedDefs[i];
    d->state = Blocked; // not to be used on its own clause
    d->definitionClause = applyDefinitions(d->definitionClause);
    Literal* lit = (*d->definitionClause)[0];
    TermList first = *lit->nthArgument(0);
    // Rebuilding an equality may swap its sides, so the right side is found as the one that is not
    // lhs. The left side itself is unchanged, because its arguments are variables and its functor
    // is blocked.
    d->rhs = (first == TermList(d->lhs) ? *lit->nthArgument(1) : first).term();
    d->state = Unfolded;
    if (_currentProblem) {
      _currentProblem->addEliminatedFunction(static_cast<unsigned>(d->functor), lit);
    }
    if (trace) {
      env.beginOutput();
      env.out() << "[PP] fn def discovered: " << d->definitionClause->toString() << "\n  unfolded: "
                << d->rhs->toString() << std::endl;
      env.endOutput();
    }
    env.statistics->functionDefinitions++;
  }

  for (UnitList* cell = units; cell; cell = cell->tail()) {
    Clause* c = cell->head()->asClause();
    Clause* d = applyDefinitions(c);
    if (d != c) {
      cell->setHead(d);
    }
  }
  _orderedDefs.reset();
  return true;
}

// A depth-first walk through right sides, one level per open term in four
// parallel stacks: the next argument to visit, the record whose right side
// the level's term tops (only at the top term of a right side), the record
// of the term's functor when its argOccurs is to be used, and the term.
void FunctionDefinition::checkDefinitions(Def* d0)
{
  // process-wide work stacks, reused by every check: not reentrant
  static Stack<TermList*> stack;
  static Stack<Def*> defCheckingStack;
  static Stack<Def*> defArgStack;
  static Stack<Term*> termArgStack;

  Term* t = d0->lhs;
  Def* entered = nullptr; // the record whose right side t is the top of
  for (;;) {
    while (t) {
      Def* d = usableDef(t->functor());
      // A constant gets no level as there is nothing below it, except at the top of a right side:
      // there the level is needed to close the definition and to find it when a cycle is met.
      if (t->arity() != 0 || entered) {
        stack.push(t->args());
        defCheckingStack.push(entered);
        defArgStack.push(d);
        termArgStack.push(t);
      }
      entered = nullptr;
      // The right side is walked before the arguments of t. Back at the level of t, argOccurs of
      // its functor is then ready to tell which arguments matter.
      if (d && d->state == Unchecked) {
        d->state = OnPath;
        t = d->rhs;
        entered = d;
        continue;
      }
      if (d && d->state == OnPath) {
        // a cycle: the innermost definition being checked is blocked
        size_t level = defCheckingStack.size();
        // Levels without a record belong to inner terms. The search must succeed, since an OnPath
        // definition still has the level of its right side open. Truncating there drops the
        // unfinished right side and everything above it, while the outer definitions carry on.
        while (!defCheckingStack[level - 1]) {
          level--;
        }
        Def* blocked = defCheckingStack[level - 1];
        stack.truncate(level - 1);
        defCheckingStack.truncate(level - 1);
        defArgStack.truncate(level - 1);
        termArgStack.truncate(level - 1);
        blocked->state = Blocked;
        _blockedDefs.push(blocked);
        if (defArgStack.isNonEmpty()) {
          defArgStack.top() = nullptr; // all of that term's arguments are visited
        }
      }
      t = nullptr;
    }

    if (stack.isEmpty()) {
      return;
    }
    TermList* p = stack.pop();
    Def* argDef = defArgStack.top();
    // Arguments lie at descending addresses, so args() - p is the index of p, 0 for the first. An
    // argument that the definition drops disappears on unfolding, so a cycle through it does no
    // harm and it is skipped.
    if (argDef && argDef->argOccurs) {
      Term* owner = termArgStack.top();
      while (!p->isEmpty() && !argDef->argOccurs[owner->args() - p]) {
        p = p->next();
      }
    }
    if (p->isEmpty()) {
      Def* closed = defCheckingStack.pop();
      defArgStack.pop();
      termArgStack.pop();
      // A definition is closed only after all it depends on, and this gives _orderedDefs its
      // order. argOccurs must be set first, while the definitions below are already finished.
      if (closed && closed->state == OnPath) {
        assignArgOccursData(closed);
        _orderedDefs.push(closed);
        closed->state = Checked;
      }
      continue;
    }
    stack.push(p->next());
    if (p->isTerm()) {
      t = p->term();
    }
  }
}

// Finds which arguments survive full unfolding by walking the right side and skipping what inner
// definitions drop. With g(X,Y) = h(X) finished, f(X,Y) = g(X,Y) gets true for X and false for Y,
// although Y is in its text.
void FunctionDefinition::assignArgOccursData(Def* d)
{
  // process-wide work area, reused by every call: not reentrant
  static Lib::DHMap<unsigned, unsigned, Lib::IdentityHash, Lib::Hash> var2argIndex;
  static Stack<TermList*> stack;
  static Stack<Def*> defArgStack;
  static Stack<Term*> termArgStack;

  unsigned n = d->lhs->arity();
  // argOccurs stays null for a constant, so readers test the pointer before indexing.
  if (n == 0) {
    return;
  }
  d->argOccurs = static_cast<bool*>(Lib::Allocator::current->allocateKnown(sizeof(bool) * n));
  var2argIndex.reset();
  unsigned i = 0;
  for (TermList* a = d->lhs->args(); !a->isEmpty(); a = a->next(), i++) {
    d->argOccurs[i] = false;
    var2argIndex.insert(a->var(), i);
  }

  auto open = [&](Term* t) {
    if (t->arity() == 0) {
      return;
    }
    stack.push(t->args());
    defArgStack.push(usableDef(t->functor()));
    termArgStack.push(t);
  };
  open(d->rhs);
  while (stack.isNonEmpty()) {
    TermList* p = stack.pop();
    Def* argDef = defArgStack.top();
    if (argDef && argDef->argOccurs) {
      Term* owner = termArgStack.top();
      while (!p->isEmpty() && !argDef->argOccurs[owner->args() - p]) {
        p = p->next();
      }
    }
    if (p->isEmpty()) {
      defArgStack.pop();
      termArgStack.pop();
      continue;
    }
    stack.push(p->next());
    if (p->isVar()) {
      // get cannot miss, because defines admits only right-side variables that occur on the left.
      d->argOccurs[var2argIndex.get(p->var())] = true;
    } else {
      open(p->term());
    }
  }
}

// Rebuilds the literal bottom-up. Level 0 is the literal's own text; each
// unfolding opens a level whose variables stand for the arguments of the
// unfolded term, bound unprocessed and processed on first use only.
Literal* FunctionDefinition::applyDefinitions(Literal* lit, Stack<Def*>* used)
{
  bool trace = tracingPreprocessing();
  if (trace) {
    env.beginOutput();
    env.out() << "[PP] applying function definitions to literal " << lit->toString() << std::endl;
    env.endOutput();
  }

  struct Open {
    Term* term;
    unsigned level;
    bool modified;
  };
  typedef std::pair<unsigned, unsigned> LevelVar;
  // a null position marks the end of a binding's processing
  Stack<TermList*> todo;
  Stack<Open> open;
  Stack<TermList> results;
  Stack<LevelVar> pending;
  Lib::DHMap<LevelVar, TermList> bindings;
  Lib::DHSet<LevelVar> done;
  unsigned nextLevel = 1;

  auto openTerm = [&](Term* t, unsigned level) {
    open.push(Open{t, level, false});
    todo.push(t->args());
  };
  // a non-variable term of level 0: unfolded when its functor is defined
  auto enterLevel0 = [&](Term* s) {
    Def* d = usableDef(s->functor());
    if (!d) {
      openTerm(s, 0);
      return;
    }
    // used must not be null. It gets one entry per unfolding, so a definition may appear several
    // times.
    used->push(d);
    if (trace) {
      env.beginOutput();
      env.out() << "[PP] definition of " << s->toString() << "\n  expanded to " << d->rhs->toString() << std::endl;
      env.endOutput();
    }
    // Each unfolding has its own level number, so the variables of one definition unfolded inside
    // itself, as in f(f(a)), do not clash.
    unsigned j = nextLevel++;
    TermList* arg = s->args();
    for (TermList* x = d->lhs->args(); !x->isEmpty(); x = x->next(), arg = arg->next()) {
      bindings.insert(LevelVar(j, x->var()), *arg);
    }
    // The parent must be rebuilt even if the right side has no variables and is itself inserted
    // unchanged.
    open.top().modified = true;
    openTerm(d->rhs, j);
  };

  openTerm(lit, 0);
  for (;;) {
    TermList* p = todo.pop();
    if (!p) {
      // The processed argument is copied into the binding but left on results, where it also
      // serves as the argument of the term being built.
      LevelVar kx = pending.pop();
      bindings.set(kx, results.top());
      done.insert(kx);
      continue;
    }
    if (p->isEmpty()) {
      Open closing = open.pop();
      unsigned arity = closing.term->arity();
      // The results for the arguments are the last arity entries, in argument order.
      TermList* args = arity ? &results[results.size() - arity] : nullptr;
      if (open.isEmpty()) {
        return closing.modified ? Literal::create(static_cast<Literal*>(closing.term), args) : lit;
      }
      TermList res(closing.modified ? Term::create(closing.term, args) : closing.term);
      results.truncate(results.size() - arity);
      results.push(res);
      if (closing.modified) {
        open.top().modified = true;
      }
      continue;
    }
    todo.push(p->next());
    unsigned k = open.top().level;
    if (p->isVar()) {
      if (k == 0) {
        results.push(*p);
        continue;
      }
      open.top().modified = true;
      LevelVar kx(k, p->var());
      TermList b = bindings.get(kx);
      // Later uses take the stored result. With f(X) = g(X,X) and p(f(f(a))), the first X of the
      // outer unfolding turns f(a) into g(a,a) and the second reuses it, so f is unfolded twice,
      // not three times.
      if (b.isVar() || done.find(kx)) {
        results.push(b);
        continue;
      }
      pending.push(kx);
      // The marker lies below the positions of the argument, so it comes up right when the
      // argument is finished and before the next position of the right side.
      todo.push(nullptr);
      enterLevel0(b.term());
      continue;
    }
    // No lookup is needed inside a right side, since it has been unfolded already. Only text of
    // the literal, including bound arguments, can still hold defined symbols.
    if (k > 0) {
      openTerm(p->term(), k);
    } else {
      enterLevel0(p->term());
    }
  }
}

Clause* FunctionDefinition::applyDefinitions(Clause* c)
{
  // process-wide work stacks, reused for every clause: not reentrant
  static Stack<Def*> usedDefs(8);
  static Stack<Literal*> resLits(8);

  resLits.reset();
  usedDefs.reset();
  bool changed = false;
  unsigned n = c->length();
  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*c)[i];
    Literal* res = applyDefinitions(lit, &usedDefs);
    changed |= res != lit;
    resLits.push(res);
  }
  if (!changed) {
    return c;
  }
  // The premises are c followed by the definitions in order of use, repeats included. A definition
  // is cited by its unfolded clause, the one whose right side was inserted.
  UnitList* premises = nullptr;
  for (size_t i = usedDefs.size(); i > 0; i--) {
    UnitList::push(usedDefs[i - 1]->definitionClause, premises);
  }
  UnitList::push(c, premises);
  usedDefs.reset();

  Clause* res = Clause::fromStack(resLits, NonspecificInferenceMany(InferenceRule::DEFINITION_UNFOLDING, premises));
  // The new clause takes the place of c in the list and keeps its age.
  res->inference().setAge(c->age());
  return res;
}

} // namespace Shell
