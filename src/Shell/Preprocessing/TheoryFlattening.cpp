/*
 * Pulls terms of the opposite kind out of literals into new disequalities. The problem and list
 * forms pass clauses down to the two-argument apply, which runs a work stack of literals through
 * replaceTopTerms; that judges a literal's kind and sends its arguments to abstract or to
 * replaceTopTermsInTerm, whose walk calls abstract further down. One variable counter and one map
 * of abstracted terms serve a whole clause. Unchanged terms, literals and clauses come back as the
 * same pointer, and callers detect a change by comparing pointers.
 */
#include "Shell/Preprocessing/TheoryFlattening.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SafeRecursion.hpp"

namespace Shell {

using namespace Kernel;

namespace {

bool symbolInterpreted(Term* t) { return Lib::env.signature->getFunction(t->functor())->interpreted(); }

} // namespace

void TheoryFlattening::apply(Problem& prb)
{
  if (apply(prb.unitList())) {
    prb.markPropertyStale();
    // the disequalities made are equalities a problem may not have had
    prb.noteEqualityIntroduced();
  }
}

bool TheoryFlattening::apply(Lib::List<Unit*>*& units)
{
  Lib::List<Unit*>* fresh = nullptr;
  Lib::List<Unit*>* prev = nullptr;
  Lib::List<Unit*>* cell = units;
  bool changed = false;
  while (cell) {
    Lib::List<Unit*>* next = cell->tail();
    Clause* cl = cell->head()->asClause();
    Clause* res = apply(cl);
    if (res != cl) {
      // With no kept cell before it, the removed cell is the head, so the list itself must move
      // on. prev stays as it is, still the last kept cell.
      if (prev) {
        prev->setTail(next);
      } else {
        units = next;
      }
      delete cell;
      Lib::List<Unit*>::push(res, fresh);
      changed = true;
    } else {
      prev = cell;
    }
    cell = next;
  }
  if (fresh) {
    Lib::List<Unit*>* last = fresh;
    while (last->tail()) {
      last = last->tail();
    }
    last->setTail(units);
    units = fresh;
  }
  return changed;
}

Clause* TheoryFlattening::apply(Clause*& cl)
{
  // Always empty: the selection of every literal; shared by every call.
  static Lib::Stack<Literal*> dummy;
  return apply(cl, dummy);
}

Clause* TheoryFlattening::apply(Clause*& cl, Lib::Stack<Literal*>& target)
{
  unsigned maxVar = cl->maxVar();
  Lib::Stack<Literal*> work;
  Lib::Stack<Literal*> result;
  // Filling the stack from the last literal makes pop deliver the selected ones in clause order,
  // which also orders the fresh variables.
  for (unsigned i = cl->length(); i-- > 0;) {
    Literal* lit = (*cl)[i];
    bool selected = target.isEmpty();
    for (unsigned j = 0; !selected && j < target.size(); j++) {
      selected = target[j] == lit;
    }
    if (selected) {
      work.push(lit);
    } else {
      result.push(lit);
    }
  }
  if (work.isEmpty()) {
    return cl;
  }
  AbstractedMap abstracted;
  bool changed = false;
  Lib::Stack<Literal*> newLits;
  while (work.isNonEmpty()) {
    Literal* lit = work.pop();
    if (lit->arity() == 0) {
      result.push(lit);
      continue;
    }
    newLits.reset();
    Literal* res = replaceTopTerms(lit, newLits, maxVar, abstracted);
    if (res == lit) {
      result.push(lit);
      continue;
    }
    changed = true;
    // A literal is finished only when a pass leaves it alone. With p and a uninterpreted, p(a+1)
    // gives p(X1) and a+1 != X1; the next pass turns the latter into X2+1 != X1 and a != X2.
    if (_recursive) {
      work.push(res);
      for (unsigned j = newLits.size(); j-- > 0;) {
        work.push(newLits[j]);
      }
    } else {
      result.push(res);
      for (unsigned j = newLits.size(); j-- > 0;) {
        result.push(newLits[j]);
      }
    }
  }
  if (!changed) {
    return cl;
  }
  return Clause::fromStack(result, SimplifyingInference1(InferenceRule::THEORY_FLATTENING, cl));
}

// The clause keeps its meaning: for X equal to t the disequality is false, which leaves the
// literal with t in it. Raising the counter before use puts the variable above the clause's own.
TermList TheoryFlattening::abstract(Term* t, Lib::Stack<Literal*>& newLits, unsigned int& maxVar,
                                    AbstractedMap& abstracted)
{
  unsigned var;
  if (_sharing && abstracted.find(t, var)) {
    return TermList(var, false);
  }
  var = ++maxVar;
  newLits.push(Literal::createEquality(false, TermList(t), TermList(var, false), SortHelper::getResultSort(t)));
  abstracted.insert(t, var);
  return TermList(var, false);
}

Literal* TheoryFlattening::replaceTopTerms(Literal* lit, Lib::Stack<Literal*>& newLits, unsigned int& maxVar,
                                           AbstractedMap& abstracted)
{
  bool interpreted = false;
  // A numeral on one side keeps the other from being abstracted as a whole: for an uninterpreted
  // constant c, c = 3 stays, where the kind test alone would give X = 3 and c != X.
  bool numeralSide = false;
  if (lit->isEquality()) {
    for (unsigned i = 0; i < 2; i++) {
      TermList a = (*lit)[i];
      if (a.isTerm() && symbolInterpreted(a.term())) {
        interpreted = true;
      }
      if (a.isTerm() && theory->isInterpretedConstant(a.term())) {
        numeralSide = true;
      }
    }
  } else {
    interpreted = theory->isInterpretedPredicate(lit->functor());
  }

  Lib::Stack<TermList> args;
  bool changed = false;
  for (unsigned i = 0; i < lit->arity(); i++) {
    TermList a = (*lit)[i];
    if (a.isTerm()) {
      Term* t = a.term();
      TermList b;
      if (numeralSide || symbolInterpreted(t) == interpreted || theory->isInterpretedConstant(t)) {
        b = TermList(replaceTopTermsInTerm(t, newLits, maxVar, interpreted, abstracted));
      } else {
        b = abstract(t, newLits, maxVar, abstracted);
      }
      changed |= b != a;
      a = b;
    }
    args.push(a);
  }
  return changed ? Literal::create(lit, args.begin()) : lit;
}

// An argument of a term being walked: walked in turn when it is of the
// context's kind, abstracted when not, kept as it is when a variable or a
// number in an uninterpreted context.
struct TheoryFlattening::TermArgument {
  enum Kind { WALK, ABSTRACT, KEEP } kind;
  TermList term;
};

// With stacks of its own, since a term may nest deeper than the native
// stack; an argument is abstracted when the walk reaches it, so that the
// fresh variables are numbered in the order of a walk that calls itself.
struct TheoryFlattening::TermWalk {
  TheoryFlattening& flattening;
  Lib::Stack<Literal*>& newLits;
  unsigned int& maxVar;
  // Fixed for the whole walk, since only arguments of this same kind are walked further.
  bool interpreted;
  AbstractedMap& abstracted;

  void getChildren(TermArgument arg, Lib::Stack<TermArgument>& children)
  {
    // An abstracted term leaves whole; what is nested in it is looked at only if its disequality
    // is flattened in turn.
    if (arg.kind != TermArgument::WALK) {
      return;
    }
    Term* term = arg.term.term();
    for (unsigned i = 0; i < term->arity(); i++) {
      TermList a = (*term)[i];
      if (!a.isTerm() || (!interpreted && theory->isInterpretedNumber(a.term()))) {
        children.push({TermArgument::KEEP, a});
        continue;
      }
      Term* t = a.term();
      // The second argument is read only once the symbol is known to be a partial function. In an
      // interpreted context y/2 is walked, while y/0 is abstracted.
      bool ia = symbolInterpreted(t) &&
                !(theory->isInterpretedPartialFunction(t->functor()) && theory->isZero((*t)[1]));
      children.push({ia == interpreted ? TermArgument::WALK : TermArgument::ABSTRACT, a});
    }
  }

  TermList post(TermArgument arg, size_t count, TermList* args)
  {
    switch (arg.kind) {
    case TermArgument::KEEP:
      return arg.term;
    case TermArgument::ABSTRACT:
      return flattening.abstract(arg.term.term(), newLits, maxVar, abstracted);
    case TermArgument::WALK:
      break;
    }
    Term* term = arg.term.term();
    // Creating a term only on a difference hands back the very same one otherwise, also for a
    // constant, where count is 0; replaceTopTerms needs this to see that nothing changed.
    for (size_t i = 0; i < count; i++) {
      if (args[i] != (*term)[i]) {
        return TermList(Term::create(term, args));
      }
    }
    return arg.term;
  }
};

Term* TheoryFlattening::replaceTopTermsInTerm(Term* term, Lib::Stack<Literal*>& newLits, unsigned int& maxVar,
                                              bool interpreted, AbstractedMap& abstracted)
{
  TermWalk walk{*this, newLits, maxVar, interpreted, abstracted};
  // The root is walked, not abstracted, so the result is a term and never a variable.
  return Lib::SafeRecursion<TermArgument, TermList, TermWalk>(walk)
      .apply({TermArgument::WALK, TermList(term)})
      .term();
}

} // namespace Shell
