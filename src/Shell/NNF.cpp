#include "Shell/NNF.hpp"

#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

namespace {

Connective dual(Connective c) { return c == AND ? OR : AND; }
Connective dualQuantifier(Connective c) { return c == FORALL ? EXISTS : FORALL; }

Formula* junction2(Connective c, Formula* a, Formula* b)
{
  return new JunctionFormula(c, new FormulaList(a, new FormulaList(b)));
}

// The members under the polarity, each through norm; the input list itself
// when no member changed.
template <class Norm>
FormulaList* normaliseList(FormulaList* fs, bool polarity, Norm norm)
{
  Lib::Stack<Formula*> members;
  bool changed = false;
  for (FormulaList* c = fs; c; c = c->tail()) {
    Formula* g = norm(c->head(), polarity);
    changed |= g != c->head();
    members.push(g);
  }
  if (!changed) {
    return fs;
  }
  FormulaList* out = nullptr;
  for (size_t i = members.size(); i > 0; i--) {
    out = new FormulaList(members[i - 1], out);
  }
  return out;
}

bool isFoolConstantTerm(TermList t, bool value)
{
  return t.isTerm() && !t.term()->isSpecial() && env.signature->isFoolConstantSymbol(value, t.term()->functor());
}

} // namespace

// ---------------------------------------------------------------- NNF

FormulaUnit* NNF::nnf(FormulaUnit* unit)
{
  Formula* f = unit->formula();
  Formula* g = nnf(f, true);
  if (g == f) {
    return unit;
  }
  return new FormulaUnit(g, FormulaTransformation(InferenceRule::NNF, unit));
}

FormulaList* NNF::nnf(FormulaList* fs, bool polarity)
{
  return normaliseList(fs, polarity, [](Formula* f, bool p) { return nnf(f, p); });
}

Formula* NNF::nnf(Formula* f, bool polarity)
{
  Connective c = f->connective();
  switch (c) {
  case LITERAL:
    return polarity ? f : new LiteralFormula(Literal::complementaryLiteral(f->literal()));
  case AND:
  case OR: {
    FormulaList* args = nnf(f->args(), polarity);
    if (args == f->args()) {
      return f;
    }
    return new JunctionFormula(polarity ? c : dual(c), args);
  }
  case IMP:
    if (polarity) {
      return junction2(OR, nnf(f->left(), false), nnf(f->right(), true));
    }
    return junction2(AND, nnf(f->left(), true), nnf(f->right(), false));
  case IFF:
  case XOR: {
    Formula* a = f->left();
    Formula* b = f->right();
    if ((c == IFF) == polarity) {
      // both directions of the equivalence
      return nnf(junction2(AND, new BinaryFormula(IMP, a, b), new BinaryFormula(IMP, b, a)), true);
    }
    return nnf(junction2(AND, junction2(OR, a, b), junction2(OR, new NegatedFormula(a), new NegatedFormula(b))),
               true);
  }
  case NOT:
    return nnf(f->uarg(), !polarity);
  case FORALL:
  case EXISTS: {
    Formula* g = nnf(f->qarg(), polarity);
    if (g == f->qarg()) {
      return f;
    }
    return new QuantifiedFormula(polarity ? c : dualQuantifier(c), f->vars(), f->sorts(), g);
  }
  case TRUE:
    return polarity ? f : Formula::falseFormula();
  case FALSE:
    return polarity ? f : Formula::trueFormula();
  default:
    // a boolean term: only reached outside the pipeline's contract
    return polarity ? f : new NegatedFormula(f);
  }
}

// ---------------------------------------------------------------- ENNF

FormulaUnit* NNF::ennf(FormulaUnit* unit)
{
  Formula* f = unit->formula();
  Formula* g = ennf(f, true);
  if (g == f) {
    return unit;
  }
  FormulaUnit* res = new FormulaUnit(g, FormulaTransformation(InferenceRule::ENNF, unit));
  if (env.options->showPreprocessing() || env.options->showEverything()) {
    env.beginOutput();
    env.out() << "[PP] ennf in: " << unit->toString() << "\n";
    env.out() << "[PP] ennf out: " << res->toString() << "\n";
    env.endOutput();
  }
  return res;
}

FormulaList* NNF::ennf(FormulaList* fs, bool polarity)
{
  return normaliseList(fs, polarity, [](Formula* f, bool p) { return ennf(f, p); });
}

Formula* NNF::ennf(Formula* f, bool polarity)
{
  Connective c = f->connective();
  switch (c) {
  case LITERAL: {
    Literal* l = f->literal();
    Literal* m = ennf(l, true);
    if (polarity) {
      return m == l ? f : new LiteralFormula(m);
    }
    return new LiteralFormula(Literal::complementaryLiteral(m));
  }
  case AND:
  case OR: {
    FormulaList* args = ennf(f->args(), polarity);
    if (args == f->args()) {
      return f;
    }
    return new JunctionFormula(polarity ? c : dual(c), args);
  }
  case IMP:
    return junction2(polarity ? OR : AND, ennf(f->left(), !polarity), ennf(f->right(), polarity));
  case IFF:
  case XOR: {
    Formula* l = ennf(f->left(), true);
    Formula* r = ennf(f->right(), true);
    if (polarity) {
      return l == f->left() && r == f->right() ? f : new BinaryFormula(c, l, r);
    }
    return new BinaryFormula(c == IFF ? XOR : IFF, l, r);
  }
  case NOT:
    return ennf(f->uarg(), !polarity);
  case FORALL:
  case EXISTS: {
    Formula* g = ennf(f->qarg(), polarity);
    if (g == f->qarg()) {
      return f;
    }
    return new QuantifiedFormula(polarity ? c : dualQuantifier(c), f->vars(), f->sorts(), g);
  }
  case BOOL_TERM: {
    TermList t = f->getBooleanTerm();
    TermList s = ennf(t, polarity);
    if (s != t) {
      return new BoolTermFormula(s);
    }
    return polarity ? f : new NegatedFormula(f);
  }
  case TRUE:
    return polarity ? f : Formula::falseFormula();
  case FALSE:
    return polarity ? f : Formula::trueFormula();
  default:
    return f;
  }
}

Literal* NNF::ennf(Literal* l, bool)
{
  if (l->shared()) {
    return l;
  }
  Lib::Stack<TermList> args(l->arity());
  bool changed = false;
  for (unsigned i = 0; i < l->arity(); i++) {
    TermList a = *l->nthArgument(i);
    TermList b = ennf(a, true);
    changed |= a != b;
    args.push(b);
  }
  return changed ? Literal::create(l, args.begin()) : l;
}

TermList NNF::ennf(TermList t, bool polarity)
{
  if (t.isVar()) {
    return t;
  }
  if (env.signature->foolConstantsDefined()) {
    if (isFoolConstantTerm(t, true)) {
      return polarity ? t : TermList(Term::foolFalse());
    }
    if (isFoolConstantTerm(t, false)) {
      return polarity ? t : TermList(Term::foolTrue());
    }
  }
  Term* term = t.term();
  if (term->shared()) {
    return t;
  }
  if (term->isSpecial()) {
    Term::SpecialTermData* sd = term->getSpecialData();
    switch (term->functor()) {
    case Term::SF_FORMULA: {
      Formula* g = ennf(sd->getFormula(), polarity);
      if (g->connective() == FALSE) {
        return TermList(Term::foolFalse());
      }
      if (g->connective() == TRUE) {
        return TermList(Term::foolTrue());
      }
      return g == sd->getFormula() ? t : TermList(Term::createFormula(g));
    }
    case Term::SF_ITE: {
      TermList th = ennf(*term->nthArgument(0), polarity);
      TermList el = ennf(*term->nthArgument(1), polarity);
      Formula* c = ennf(sd->getCondition(), true);
      if (th == *term->nthArgument(0) && el == *term->nthArgument(1) && c == sd->getCondition()) {
        return t;
      }
      return TermList(Term::createITE(c, th, el, sd->getSort()));
    }
    case Term::SF_LET:
    case Term::SF_LET_TUPLE: {
      TermList binding = ennf(sd->getBinding(), true);
      TermList body = ennf(*term->nthArgument(0), polarity);
      if (binding == sd->getBinding() && body == *term->nthArgument(0)) {
        return t;
      }
      if (term->isLet()) {
        return TermList(Term::createLet(sd->getFunctor(), sd->getVariables(), binding, body, sd->getSort()));
      }
      return TermList(Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), binding, body, sd->getSort()));
    }
    case Term::SF_TUPLE: {
      TermList inner(sd->getTupleTerm());
      TermList s = ennf(inner, true);
      return s == inner ? t : TermList(Term::createTuple(s.term()));
    }
    default:
      return t;
    }
  }
  Lib::Stack<TermList> args(term->arity());
  bool changed = false;
  for (unsigned i = 0; i < term->arity(); i++) {
    TermList a = *term->nthArgument(i);
    TermList b = ennf(a, true);
    changed |= a != b;
    args.push(b);
  }
  return changed ? TermList(Term::create(term, args.begin())) : t;
}

} // namespace Shell
