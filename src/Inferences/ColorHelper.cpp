/*
 * Replaces coloured function terms of a clause by fresh transparent Skolem terms, so that a clause
 * blocked for its colours can go on in a weaker form. tryUnblock drives the general form: it gives
 * up on a coloured predicate, registers one replacement per coloured term up to variable renaming,
 * rewrites the literals and hands the result to the host. A simpler form replaces constants only.
 * Both share one list of new symbols, emptied before the first Skolem function is made and read
 * once the new clause exists.
 */
#include "Kernel/ColorHelper.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Inferences/EngineHost.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

using Lib::env;
using Lib::Stack;

namespace {

// Looks at the top symbol alone: g(a) with only a coloured gives false, and a is met later as a
// subterm of its own.
bool coloredFunction(Term* t)
{
  return !t->isSpecial() && env.signature->getFunction(t->functor())->color() != COLOR_TRANSPARENT;
}

Inference unblocking(Clause* c) { return Inference(NonspecificInference1(InferenceRule::COLOR_UNBLOCKING, c)); }

// The Skolem functions made for the clause being built, for the proof's
// list of new symbols; process-wide, emptied by each Skolemisation.
Stack<unsigned>& newSymbols()
{
  static Stack<unsigned> symbols;
  return symbols;
}

// Runs after the clause is built, since each symbol is recorded against the clause that introduced
// it.
Clause* recordNewSymbols(Clause* d)
{
  for (unsigned fn : newSymbols()) {
    InferenceStore::instance()->recordIntroducedSymbol(d, true, fn);
  }
  return d;
}

// A fresh transparent Skolem function typed like t over its n variables.
unsigned freshSkolem(Term* t, unsigned arity, const char* suffix)
{
  unsigned fn = env.signature->addSkolemFunction(arity, suffix);
  newSymbols().push(fn);
  SortHelper::VarSortMap varSorts;
  SortHelper::collectVariableSorts(t, varSorts);
  // The key has arity + 1 slots, the argument sorts first and the result sort last. Slot i takes
  // the sort of variable i, so t's variables must be numbered 0 to arity - 1.
  OperatorType::OperatorKey* key = OperatorType::setupKey(arity, nullptr);
  for (unsigned i = 0; i < arity; i++) {
    unsigned sort = Sorts::SRT_DEFAULT;
    varSorts.find(i, sort);
    (*key)[i] = sort;
  }
  (*key)[arity] = SortHelper::getResultSort(t);
  env.signature->getFunction(fn)->setType(OperatorType::getTypeFromKey(key));
  return fn;
}

} // namespace

bool ColorHelper::isTransparent(bool predicate, unsigned functor)
{
  Signature::Symbol* s = predicate ? env.signature->getPredicate(functor) : env.signature->getFunction(functor);
  return s->color() == COLOR_TRANSPARENT;
}

bool ColorHelper::hasColoredPredicates(Clause* c)
{
  for (unsigned i = 0; i < c->length(); i++) {
    if (!isTransparent(true, (*c)[i]->functor())) {
      return true;
    }
  }
  return false;
}

void ColorHelper::collectColoredConstants(Clause* c, Stack<Term*>& acc)
{
  for (unsigned i = 0; i < c->length(); i++) {
    Literal* lit = (*c)[i];
    NonVariableIterator it(lit, true);
    while (it.hasNext()) {
      Term* t = it.next().term();
      // A transparent subterm holds no coloured constant, so its arguments are skipped.
      if (t->color() == COLOR_TRANSPARENT) {
        it.right();
        continue;
      }
      // The iterator also yields the literal itself, and a propositional one has arity 0 without
      // being a constant.
      if (t->arity() == 0 && t != lit) {
        acc.push(t);
      }
    }
  }
}

Clause* ColorHelper::skolemizeColoredConstants(Clause* c)
{
  // reused by every call; the operations never call each other back
  static Stack<Term*> constants;
  static Stack<Literal*> resStack;
  constants.reset();
  collectColoredConstants(c, constants);
  if (constants.isEmpty()) {
    return nullptr;
  }
  newSymbols().reset();
  resStack.reset();
  for (unsigned i = 0; i < c->length(); i++) {
    resStack.push((*c)[i]);
  }
  while (constants.isNonEmpty()) {
    Term* constant = constants.pop();
    unsigned fn = freshSkolem(constant, 0, nullptr);
    TermList fresh(Term::create(fn, 0, nullptr));
    // The same fresh constant goes into every literal, so occurrences in different literals stay
    // equal.
    for (Literal*& lit : resStack) {
      lit = EqHelper::replace(lit, TermList(constant), fresh);
    }
  }
  return recordNewSymbols(Clause::fromStack(resStack, unblocking(c)));
}

void ColorHelper::ensureSkolemReplacement(Term* t, ReplacementMap& map)
{
  // reused by every call; the operations never call each other back
  static Stack<TermList> argStack;
  // Variants share one entry: f(X5,X2,X5) and f(X1,X3,X1) both normalise to f(X0,X1,X0), which has
  // two distinct variables and is mapped to a Skolem term over X0 and X1.
  Term* normal = Renaming::normalize(t);
  if (map.find(normal)) {
    return;
  }
  unsigned arity = normal->computeDistinctVars();
  argStack.reset();
  for (unsigned i = 0; i < arity; i++) {
    argStack.push(TermList(i, false));
  }
  unsigned fn = freshSkolem(normal, arity, "CU");
  map.insert(normal, Term::create(fn, arity, argStack.begin()));
}

void ColorHelper::collectSkolemReplacements(Clause* c, ReplacementMap& map)
{
  for (unsigned i = 0; i < c->length(); i++) {
    NonVariableIterator it((*c)[i]);
    while (it.hasNext()) {
      Term* t = it.next().term();
      if (coloredFunction(t)) {
        ensureSkolemReplacement(t, map);
        // Only the outermost coloured term is registered here; its arguments vanish along with it.
        it.right();
      }
    }
  }
}

// The map speaks of normalised variables, so the replacement is renamed back into those of t: for
// f(X5,X2,X5) the stored sk(X0,X1) comes back as sk(X5,X2).
TermList ColorHelper::applyReplacement(Term* t, ReplacementMap& map)
{
  Renaming renaming;
  renaming.normalizeVariables(t);
  Term* normal = renaming.apply(t);
  Term* replacement;
  if (!map.find(normal, replacement)) {
    // an outer term whose inner coloured term was replaced first has a
    // form nobody registered: it gets its own replacement now
    ensureSkolemReplacement(normal, map);
    replacement = map.get(normal);
  }
  Renaming inverse;
  inverse.makeInverse(renaming);
  return TermList(inverse.apply(replacement));
}

Clause* ColorHelper::skolemizeColoredTerms(Clause* c)
{
  // reused by every call; the operations never call each other back
  static ReplacementMap replMap;
  static Stack<Literal*> resStack;
  replMap.reset();
  // Must come before the collection below, which already creates Skolem functions and pushes them
  // onto this list.
  newSymbols().reset();
  collectSkolemReplacements(c, replMap);
  if (replMap.isEmpty()) {
    return nullptr;
  }
  resStack.reset();
  for (unsigned i = 0; i < c->length(); i++) {
    Literal* lit = (*c)[i];
    bool replaced = true;
    // A replacement yields a new literal while the iterator still walks the old one, so the scan
    // restarts after each. It ends because every step removes coloured symbols and puts in a
    // transparent one.
    while (replaced) {
      replaced = false;
      NonVariableIterator it(lit);
      while (it.hasNext()) {
        Term* t = it.next().term();
        if (coloredFunction(t)) {
          lit = EqHelper::replace(lit, TermList(t), applyReplacement(t, replMap));
          replaced = true;
          break;
        }
      }
    }
    resStack.push(lit);
  }
  return recordNewSymbols(Clause::fromStack(resStack, unblocking(c)));
}

void ColorHelper::tryUnblock(Clause* c, Inferences::EngineHost* host)
{
  // Only function terms get replaced, so a coloured predicate would keep its colour whatever is
  // done below.
  if (hasColoredPredicates(c)) {
    return;
  }
  Clause* d = skolemizeColoredTerms(c);
  if (!d) {
    return;
  }
  if (env.options->showEverything() || env.options->showBlocked()) {
    env.beginOutput();
    env.out() << "Unblocking clause " << d->toString() << std::endl;
    env.endOutput();
  }
  if (host) {
    host->addNewClause(d);
  } else {
    d->destroyIfUnnecessary();
  }
}

} // namespace Kernel
