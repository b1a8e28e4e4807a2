/*
 * Streams clauses through a rewriting that replaces compound ground arguments by constants.
 * hasNext reads input until the queue holds something, so it has to be called before next, which
 * only pops. process queues the definitions before the clause they came from, and as the queue is
 * a stack, the clause comes out first. The map from terms to constants lives as long as the
 * iterator, so later clauses reuse earlier names.
 */
#include "FiniteModels/DefinitionIntroduction.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"

namespace FMB {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::Stack;

bool DefinitionIntroduction::hasNext()
{
  while (queue.isEmpty() && input.hasNext()) {
    process(input.next());
  }
  return queue.isNonEmpty();
}

void DefinitionIntroduction::process(Clause* clause)
{
  // Scratch for the literals of the clause being rewritten; process-wide,
  // so process is not reentrant.
  static Stack<Literal*> lits;
  static Stack<TermList> args;
  lits.reset();
  if (clause->length() == 0) {
    queue.push(clause);
    return;
  }
  bool changed = false;
  for (unsigned i = 0; i < clause->length(); i++) {
    Literal* lit = (*clause)[i];
    if (lit->arity() == 0) {
      lits.push(lit);
      continue;
    }
    bool replaced = false;
    args.reset();
    for (unsigned j = 0; j < lit->arity(); j++) {
      TermList a = *lit->nthArgument(j);
      // Constants need no name, and an argument containing variables is left whole, even if it has
      // ground subterms.
      if (a.isTerm() && a.term()->arity() > 0 && a.term()->ground()) {
        a = TermList(addGroundDefinition(a.term(), clause));
        replaced = true;
      }
      args.push(a);
    }
    if (replaced) {
      lits.push(Literal::create(lit, args.begin()));
      changed = true;
    } else {
      lits.push(lit);
    }
  }
  if (changed) {
    queue.push(Clause::fromStack(
        lits, Kernel::Inference(Kernel::NonspecificInference1(Kernel::InferenceRule::FMB_DEFINITION_INTRODUCTION, clause))));
  } else {
    queue.push(clause);
  }
}

// The term must be ground, since every subterm is read with term(). Each definition made here has
// premise as its parent, the clause in which the subterm was first named.
Term* DefinitionIntroduction::addGroundDefinition(Term* term, Clause* premise)
{
  // The one literal of a definition clause; process-wide like process's.
  static Stack<Literal*> lstack;
  if (term->arity() == 0) {
    return term;
  }
  Term* named;
  if (groundDefinitions.find(term, named)) {
    return named;
  }
  Kernel::Signature& sig = *Lib::env.signature;
  Stack<Term*> subterms;
  Kernel::PolishSubtermIterator it(term->args());
  while (it.hasNext()) {
    TermList t = it.next();
    subterms.push(t.term());
  }
  subterms.push(term);
  // Separate from the args of process, which is half filled during this call.
  Stack<TermList> args;
  // Arguments have to come before the terms built from them, because a definition uses an
  // argument's constant only if it is already in the map. For f(g(a)) this gives g(a) = c1 and
  // then f(c1) = c2, while a stays as it is.
  for (Term* s : subterms) {
    if (s->arity() == 0 || groundDefinitions.find(s)) {
      continue;
    }
    unsigned sort = Kernel::SortHelper::getResultSort(s);
    unsigned f = sig.addFreshFunction(0, "fmbdef", nullptr);
    sig.getFunction(f)->setType(Kernel::OperatorType::getConstantsType(sort));
    Term* c = Term::createConstant(f);
    groundDefinitions.insert(s, c);

    args.reset();
    bool replaced = false;
    for (unsigned j = 0; j < s->arity(); j++) {
      TermList a = *s->nthArgument(j);
      Term* constant;
      if (groundDefinitions.find(a.term(), constant)) {
        a = TermList(constant);
        replaced = true;
      }
      args.push(a);
    }
    Term* defined = replaced ? Term::create(s, args.begin()) : s;
    lstack.reset();
    lstack.push(Literal::createEquality(true, TermList(defined), TermList(c), sort));
    queue.push(Clause::fromStack(
        lstack, Kernel::Inference(Kernel::NonspecificInference1(Kernel::InferenceRule::FMB_DEFINITION_INTRODUCTION, premise))));
  }
  return groundDefinitions.get(term);
}

} // namespace FMB
