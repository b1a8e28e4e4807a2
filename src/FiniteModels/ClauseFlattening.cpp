/*
 * Takes a clause apart on a work stack until each literal is shallow. Negative equalities between
 * variables are substituted away first. A literal popped from the stack either moves to the output
 * or is replaced by a rewritten literal and the disequalities that define its new variables. Those
 * return to the same stack, so nested terms are unwound one level at a time without recursion, and
 * the loop ends because each rewriting leaves smaller terms to name.
 */
#include "FiniteModels/ClauseFlattening.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/TimeCounter.hpp"

namespace FMB {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;

namespace {

bool allArgumentsVariables(const Term* t)
{
  for (unsigned i = 0; i < t->arity(); i++) {
    if (!(*t->nthArgument(i)).isVar()) {
      return false;
    }
  }
  return true;
}

bool isNegativeVariableEquality(const Literal* lit)
{
  return lit->isEquality() && lit->isNegative() && (*lit->nthArgument(0)).isVar() &&
         (*lit->nthArgument(1)).isVar();
}

// Replaces each non-variable argument of t by a fresh variable, pushing the
// defining disequality; returns the new arguments through args.
void nameArguments(const Term* t, unsigned& nextVar, Lib::Stack<TermList>& args, Lib::Stack<Literal*>& work)
{
  args.reset();
  for (unsigned i = 0; i < t->arity(); i++) {
    TermList a = *t->nthArgument(i);
    if (a.isVar()) {
      args.push(a);
      continue;
    }
    TermList v(nextVar++, false);
    work.push(Literal::createEquality(false, a, v, Kernel::SortHelper::getResultSort(a.term())));
    args.push(v);
  }
}

} // namespace

// A positive equality of two variables counts as shallow, a negative one does not. If one side is
// a variable, the other must be a symbol applied to variables only.
bool ClauseFlattening::isShallow(Literal* lit)
{
  if (!lit->isEquality()) {
    return allArgumentsVariables(lit);
  }
  TermList s = *lit->nthArgument(0);
  TermList t = *lit->nthArgument(1);
  if (s.isVar() && t.isVar()) {
    return lit->isPositive();
  }
  if (s.isVar()) {
    return allArgumentsVariables(t.term());
  }
  if (t.isVar()) {
    return allArgumentsVariables(s.term());
  }
  return false;
}

Clause* ClauseFlattening::resolveNegativeVariableEqualities(Clause* cl)
{
  Lib::Stack<Literal*> kept;
  Lib::Stack<Literal*> toResolve;
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* lit = (*cl)[i];
    if (isNegativeVariableEquality(lit)) {
      toResolve.push(lit);
    } else {
      kept.push(lit);
    }
  }
  if (toResolve.isEmpty()) {
    return cl;
  }
  Clause* premise = cl;
  Clause* last = nullptr;
  while (toResolve.isNonEmpty()) {
    Literal* eq = toResolve.pop();
    TermList s = *eq->nthArgument(0);
    TermList t = *eq->nthArgument(1);
    // An earlier substitution may have made the sides equal: once X != Y has bound X to Y, a
    // pending Y != X reads Y != Y and is dropped.
    if (s == t) {
      continue;
    }
    Kernel::Substitution subst;
    subst.bind(static_cast<int>(s.var()), t);
    for (size_t i = 0; i < kept.size(); i++) {
      kept[i] = Kernel::SubstHelper::apply(kept[i], subst);
    }
    // The pending equalities need the substitution too, or a later one could bring the replaced
    // variable back into kept.
    for (size_t i = 0; i < toResolve.size(); i++) {
      toResolve[i] = Kernel::SubstHelper::apply(toResolve[i], subst);
    }
    last = Clause::fromStack(kept, Kernel::SimplifyingInference1(Kernel::InferenceRule::EQUALITY_RESOLUTION, premise));
    premise = last;
  }
  // No step ran because every equality had the form X != X; the result still has to lose them.
  if (!last) {
    last = Clause::fromStack(kept, Kernel::SimplifyingInference1(Kernel::InferenceRule::EQUALITY_RESOLUTION, cl));
  }
  return last;
}

Clause* ClauseFlattening::flatten(Clause* input)
{
  Lib::TimeCounter tc(Lib::TC_FMB_FLATTENING);

  // This has to come first: isShallow rejects a negative equality of two variables, and the
  // one-variable case below would call term() on a variable. The loop creates none itself, since
  // its disequalities keep a non-variable side.
  Clause* cl = resolveNegativeVariableEqualities(input);
  unsigned nextVar = cl->maxVar() + 1;
  if (cl->varCnt() == 0) {
    nextVar = 1;
  }

  Lib::Stack<Literal*> work;
  for (unsigned i = cl->length(); i > 0; i--) {
    work.push((*cl)[i - 1]);
  }
  Lib::Stack<Literal*> out;
  Lib::Stack<TermList> args;
  bool changed = false;

  while (work.isNonEmpty()) {
    Literal* lit = work.pop();
    if (isShallow(lit)) {
      bool present = false;
      for (size_t i = out.size(); i > 0; i--) {
        if (out[i - 1] == lit) {
          present = true;
          break;
        }
      }
      if (!present) {
        out.push(lit);
      }
      continue;
    }
    changed = true;
    if (!lit->isEquality()) {
      // For p(f(g(X0))) with nextVar 1 this pushes f(g(X0)) != X1 and then p(X1) on top of it.
      // Later rounds output p(X1), f(X2) != X1 and g(X0) != X2.
      nameArguments(lit, nextVar, args, work);
      work.push(Literal::create(lit, args.begin()));
      continue;
    }
    TermList s = *lit->nthArgument(0);
    TermList t = *lit->nthArgument(1);
    unsigned sort = Kernel::SortHelper::getEqualityArgumentSort(lit);
    if (s.isVar() || t.isVar()) {
      TermList x = s.isVar() ? s : t;
      Term* f = s.isVar() ? t.term() : s.term();
      nameArguments(f, nextVar, args, work);
      TermList named(Term::create(f, args.begin()));
      work.push(Literal::createEquality(lit->polarity(), named, x, sort));
      continue;
    }
    // s != t holds exactly when every v differs from s or from t, so one fresh variable serves
    // both sides.
    if (lit->isNegative()) {
      TermList v(nextVar++, false);
      work.push(Literal::createEquality(false, s, v, sort));
      work.push(Literal::createEquality(false, t, v, sort));
      continue;
    }
    // Here each side gets its own variable: f(a) = g(b) becomes f(a) != Y1 | g(b) != Y2 | Y1 = Y2,
    // and the disequalities are flattened in turn.
    TermList y1(nextVar++, false);
    TermList y2(nextVar++, false);
    work.push(Literal::createEquality(false, s, y1, sort));
    work.push(Literal::createEquality(false, t, y2, sort));
    work.push(Literal::createVariableEquality(true, y1, y2, sort));
  }

  if (!changed) {
    return cl;
  }
  return Clause::fromStack(out, Kernel::SimplifyingInference1(Kernel::InferenceRule::FMB_FLATTENING, cl));
}

} // namespace FMB
