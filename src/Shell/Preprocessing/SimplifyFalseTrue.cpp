/*
 * Removes the constants $true and $false from a formula unit, working from the subformulas
 * upwards. FormulaWalk folds the connectives, while simplifyLiteral and simplify on terms handle
 * arguments and call back into the formula walk for formulas nested in terms. A constant passes
 * between the two levels by changing form: a formula that became $true inside a term turns into
 * the FOOL constant, and a Boolean term that is a FOOL constant turns into a constant formula.
 * Unchanged parts are returned as the same object, and pointer comparison decides whether anything
 * is rebuilt.
 */
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"

#include "Kernel/FormulaTransformer.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

namespace {

bool isConstant(Formula* f) { return f->connective() == TRUE || f->connective() == FALSE; }

// Whether t is the FOOL constant of the given value; never while the
// signature has no FOOL constants.
bool isFoolConstant(TermList t, bool value)
{
  // Special terms are ruled out first, since their functor is one of the SF_ codes and not a
  // symbol of the signature.
  return t.isTerm() && !t.term()->isSpecial() && env.signature->isFoolConstantSymbol(value, t.term()->functor());
}

Formula* negate(Formula* f) { return new NegatedFormula(f); }

} // namespace

FormulaUnit* SimplifyFalseTrue::simplify(FormulaUnit* unit)
{
  Formula* f = unit->formula();
  Formula* g = simplify(f);
  if (g == f) {
    return unit;
  }
  FormulaUnit* res = new FormulaUnit(g, NonspecificInference1(InferenceRule::REDUCE_FALSE_TRUE, unit));
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] simplify in: " << unit->toString() << "\n";
    env.out() << "[PP] simplify out: " << res->toString() << "\n";
    env.endOutput();
  }
  return res;
}

// A member that decides a junction ($false in a conjunction, $true in a
// disjunction) ends the walk over its members, and an implication whose
// right side, taken first, became $true leaves its left side alone.
class SimplifyFalseTrue::FormulaWalk : public FormulaTransformer {
protected:
  Formula* applyLiteral(Formula* g) override { return simplifyLiteral(g); }

  Formula* applyBoolTerm(Formula* g) override
  {
    TermList t = g->getBooleanTerm();
    TermList s = simplify(t);
    // Turned into a constant formula so that the enclosing connective, which tests for TRUE and
    // FALSE, can fold it.
    if (isFoolConstant(s, true)) {
      return new Formula(true);
    }
    if (isFoolConstant(s, false)) {
      return new Formula(false);
    }
    return s == t ? g : new BoolTermFormula(s);
  }

  void pushChildren(Formula* g, Lib::Stack<Child>& out) override
  {
    if (g->connective() == IMP) {
      // The right side is pushed first, so for an implication rs[0] is the right side and rs[1]
      // the left; endsEarly and applyImp depend on this order.
      out.push(Child{g->right(), 0});
      out.push(Child{g->left(), 0});
      return;
    }
    FormulaTransformer::pushChildren(g, out);
  }

  bool endsEarly(Formula* g, const Results& sofar, Formula*& result) override
  {
    // Looking at the newest result is enough, as the earlier ones were tested when they came in.
    Formula* last = sofar[sofar.size() - 1];
    switch (g->connective()) {
    case AND:
    case OR:
      if (last->connective() != (g->connective() == AND ? FALSE : TRUE)) {
        return false;
      }
      break;
    case IMP:
      // With two results the last one is the left side. $true there must not end the walk: $true
      // => p is p, not $true.
      if (sofar.size() != 1 || last->connective() != TRUE) {
        return false;
      }
      break;
    default:
      return false;
    }
    result = last;
    return true;
  }

  Formula* applyJunction(Formula* g, const Results& rs) override
  {
    Connective c = g->connective();
    Connective neutral = c == AND ? TRUE : FALSE;
    Lib::Stack<Formula*> kept;
    bool changed = false;
    // Deciding members have ended the walk in endsEarly, so what is left to remove here is the
    // neutral constant: p & $true & q becomes p & q, p | $false becomes p itself, and $true &
    // $true becomes $true.
    for (size_t i = 0; i < rs.size(); i++) {
      if (rs[i]->connective() == neutral) {
        changed = true;
      } else {
        changed |= rs[i] != rs.child(i);
        kept.push(rs[i]);
      }
    }
    if (!changed) {
      return g;
    }
    if (kept.isEmpty()) {
      return new Formula(c == AND);
    }
    if (kept.size() == 1) {
      return kept[0];
    }
    FormulaList* args = nullptr;
    // Taken from the last to the first because the list grows at its front; the members keep their
    // order.
    for (size_t i = kept.size(); i > 0; i--) {
      args = new FormulaList(kept[i - 1], args);
    }
    return new JunctionFormula(c, args);
  }

  Formula* applyNot(Formula* g, const Results& rs) override
  {
    Formula* a = rs[0];
    if (a->connective() == FALSE) {
      return new Formula(true);
    }
    if (a->connective() == TRUE) {
      return new Formula(false);
    }
    return a == g->uarg() ? g : negate(a);
  }

  Formula* applyQuantified(Formula* g, const Results& rs) override
  {
    Formula* a = rs[0];
    if (isConstant(a)) {
      return a;
    }
    // The variable list is kept as it is, even if a variable no longer occurs: ![X,Y]: (p(X) &
    // (q(Y) | $true)) becomes ![X,Y]: p(X).
    return a == g->qarg() ? g : new QuantifiedFormula(g->connective(), g->vars(), g->sorts(), a);
  }

  Formula* applyImp(Formula* g, const Results& rs) override
  {
    Formula* r = rs[0];
    Formula* l = rs[1];
    if (l->connective() == FALSE) {
      return new Formula(true);
    }
    // Tested before the right side, so that $true => $false gives $false and not the negation of
    // $true.
    if (l->connective() == TRUE) {
      return r;
    }
    if (r->connective() == FALSE) {
      return negate(l);
    }
    return l == g->left() && r == g->right() ? g : new BinaryFormula(IMP, l, r);
  }

  // equivalences and exclusive ors
  Formula* applyBinary(Formula* g, const Results& rs) override
  {
    Formula* l = rs[0];
    Formula* r = rs[1];
    bool iff = g->connective() == IFF;
    if (isConstant(l) || isConstant(r)) {
      if (isConstant(l) && isConstant(r)) {
        bool equal = l->connective() == r->connective();
        return new Formula(iff ? equal : !equal);
      }
      Formula* constant = isConstant(l) ? l : r;
      Formula* other = isConstant(l) ? r : l;
      // <=> with $true and <~> with $false keep the other side
      bool keep = (constant->connective() == TRUE) == iff;
      return keep ? other : negate(other);
    }
    return l == g->left() && r == g->right() ? g : new BinaryFormula(g->connective(), l, r);
  }
};

Formula* SimplifyFalseTrue::simplify(Formula* f)
{
  FormulaWalk walk;
  return walk.transform(f);
}

Formula* SimplifyFalseTrue::simplifyLiteral(Formula* f)
{
  Literal* l = f->literal();
  if (l->shared()) {
    return f;
  }
  Lib::Stack<TermList> args(l->arity());
  bool changed = false;
  for (unsigned i = 0; i < l->arity(); i++) {
    TermList a = *l->nthArgument(i);
    TermList b = simplify(a);
    changed |= a != b;
    args.push(b);
  }
  // The test uses the simplified arguments, so a formula argument that has just become $true
  // counts as well. Two variables cannot include a constant, so that case is passed over.
  if (l->isEquality() && !(args[0].isVar() && args[1].isVar())) {
    for (unsigned side = 0; side < 2; side++) {
      bool isTrue = isFoolConstant(args[side], true);
      if (!isTrue && !isFoolConstant(args[side], false)) {
        continue;
      }
      Formula* b = BoolTermFormula::create(args[1 - side]);
      // The other side is kept when constant and sign agree: t = $true and t != $false give t,
      // while t = $false and t != $true give ~t.
      return isTrue == l->isPositive() ? b : negate(b);
    }
  }
  return changed ? new LiteralFormula(Literal::create(l, args.begin())) : f;
}

TermList SimplifyFalseTrue::simplify(TermList t)
{
  if (t.isVar() || t.term()->shared()) {
    return t;
  }
  Term* term = t.term();
  // Null for an ordinary term, and read in the SF_ cases alone; this relies on no ordinary functor
  // having the number of an SF_ code.
  Term::SpecialTermData* sd = term->isSpecial() ? term->getSpecialData() : nullptr;
  switch (term->functor()) {
  case Term::SF_FORMULA: {
    Formula* g = simplify(sd->getFormula());
    // Given back as FOOL constants, not as wrapped formulas, because isFoolConstant does not look
    // inside special terms; equalities and conditionals further up could not fold them otherwise.
    if (g->connective() == FALSE) {
      return TermList(Term::foolFalse());
    }
    if (g->connective() == TRUE) {
      return TermList(Term::foolTrue());
    }
    return g == sd->getFormula() ? t : TermList(Term::createFormula(g));
  }
  case Term::SF_TUPLE: {
    TermList inner(sd->getTupleTerm());
    TermList s = simplify(inner);
    return s == inner ? t : TermList(Term::createTuple(s.term()));
  }
  case Term::SF_LET:
  case Term::SF_LET_TUPLE: {
    TermList binding = simplify(sd->getBinding());
    TermList body = simplify(*term->nthArgument(0));
    if (binding == sd->getBinding() && body == *term->nthArgument(0)) {
      return t;
    }
    if (term->isLet()) {
      // The let stays even if its body became a constant, and its variables and defined symbol are
      // passed on unchanged.
      return TermList(Term::createLet(sd->getFunctor(), sd->getVariables(), binding, body, sd->getSort()));
    }
    return TermList(Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), binding, body, sd->getSort()));
  }
  case Term::SF_ITE:
    return simplifyITE(term);
  default:
    break;
  }
  Lib::Stack<TermList> args(term->arity());
  bool changed = false;
  for (unsigned i = 0; i < term->arity(); i++) {
    TermList a = *term->nthArgument(i);
    TermList b = simplify(a);
    changed |= a != b;
    args.push(b);
  }
  return changed ? TermList(Term::create(term, args.begin())) : t;
}

// Picks a branch if the condition is constant; otherwise turns a conditional with a FOOL constant
// as a branch into a formula wrapped as a term. Such a branch shows that the whole conditional is
// Boolean, so the other branch can be read as a formula too.
TermList SimplifyFalseTrue::simplifyITE(Term* t)
{
  Term::SpecialTermData* sd = t->getSpecialData();
  Formula* c = simplify(sd->getCondition());
  TermList th = simplify(*t->nthArgument(0));
  TermList el = simplify(*t->nthArgument(1));
  if (c->connective() == FALSE) {
    return el;
  }
  if (c->connective() == TRUE) {
    return th;
  }
  bool thTrue = isFoolConstant(th, true);
  bool thFalse = isFoolConstant(th, false);
  bool elTrue = isFoolConstant(el, true);
  bool elFalse = isFoolConstant(el, false);
  auto pair = [](Connective conn, Formula* a, Formula* b) {
    return TermList(Term::createFormula(new JunctionFormula(conn, new FormulaList(a, new FormulaList(b)))));
  };
  if (thTrue) {
    if (elTrue) {
      return TermList(Term::foolTrue());
    }
    if (elFalse) {
      return TermList(Term::createFormula(c));
    }
    // If c then $true else e holds when c or e does, so it becomes c | e.
    return pair(OR, c, BoolTermFormula::create(el));
  }
  if (thFalse) {
    if (elTrue) {
      return TermList(Term::createFormula(negate(c)));
    }
    if (elFalse) {
      return TermList(Term::foolFalse());
    }
    // With $false as the first branch, the term can hold only where c fails, which gives ~c & e.
    return pair(AND, negate(c), BoolTermFormula::create(el));
  }
  // From here on the first branch is not a FOOL constant. If c then t else $true becomes ~c | t,
  // and with $false as the second branch it becomes c & t.
  if (elTrue) {
    return pair(OR, negate(c), BoolTermFormula::create(th));
  }
  if (elFalse) {
    return pair(AND, c, BoolTermFormula::create(th));
  }
  if (c == sd->getCondition() && th == *t->nthArgument(0) && el == *t->nthArgument(1)) {
    return TermList(t);
  }
  return TermList(Term::createITE(c, th, el, sd->getSort()));
}

} // namespace Shell
