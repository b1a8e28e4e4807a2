/*
 * Decides equalities between constants by their distinct groups and simplifies the clause
 * accordingly. A first pass only looks for such a literal, so an unaffected clause returns before
 * the work stacks are touched; a second pass sorts the literals into kept, dropped and
 * clause-deleting ones.
 */
#include "Inferences/DistinctEqualitySimplifier.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

bool isDistinctEquality(Literal* l, unsigned& group)
{
  return l->isEquality() && DistinctEqualitySimplifier::mustBeDistinct((*l)[0], (*l)[1], group);
}

} // namespace

bool DistinctEqualitySimplifier::mustBeDistinct(TermList t1, TermList t2, unsigned& group)
{
  // Terms are shared, so t1 == t2 means the same constant, which is never distinct from itself.
  if (t1.isVar() || t2.isVar() || t1.term()->arity() != 0 || t2.term()->arity() != 0 || t1 == t2) {
    return false;
  }
  Lib::List<unsigned>* g1 = Lib::env.signature->getFunction(t1.term()->functor())->distinctGroups();
  Lib::List<unsigned>* g2 = Lib::env.signature->getFunction(t2.term()->functor())->distinctGroups();
  if (!g1 || !g2) {
    return false;
  }
  for (Lib::List<unsigned>* p = g1; p; p = p->tail()) {
    if (Lib::List<unsigned>::member(p->head(), g2)) {
      group = p->head();
      return true;
    }
  }
  return false;
}

Clause* DistinctEqualitySimplifier::simplify(Clause* c)
{
  unsigned n = c->length();
  unsigned group;
  bool some = false;
  for (unsigned i = 0; i < n && !some; i++) {
    some = isDistinctEquality((*c)[i], group);
  }
  if (!some) {
    return c;
  }
  // Process-wide, shared by every engine object and emptied per call, so
  // that only the new clause and its premise list are allocated; calls
  // never nest.
  static Lib::Stack<Literal*> lits;
  static Lib::Stack<Unit*> premises;
  lits.reset();
  premises.reset();
  for (unsigned i = 0; i < n; i++) {
    Literal* l = (*c)[i];
    if (!isDistinctEquality(l, group)) {
      lits.push(l);
      continue;
    }
    // One true literal makes the whole clause redundant. The stacks may stay part filled, as the
    // next use resets them.
    if (l->isNegative()) {
      return nullptr;
    }
    // A group without a premise adds nothing to the derivation.
    if (Unit* premise = Lib::env.signature->getDistinctGroupPremise(group)) {
      premises.push(premise);
    }
  }
  premises.push(c);
  Lib::List<Unit*>* list = nullptr;
  // List push prepends, so walking backwards keeps the stack's order: premises [p, c] become the
  // list p, c.
  for (unsigned i = premises.size(); i-- > 0;) {
    Lib::List<Unit*>::push(premises[i], list);
  }
  return Clause::fromStack(lits, SimplifyingInferenceMany(InferenceRule::DISTINCT_EQUALITY_REMOVAL, list));
}

} // namespace Inferences
