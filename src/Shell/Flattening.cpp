/*
 * Simplifies the shape of formulas: nested conjunctions, disjunctions and like quantifiers are
 * merged, double negations go, and a negated literal becomes its complement. The flatten overloads
 * call each other downwards from unit to formula, list, literal and term, and climb back to
 * formulas through special terms that hold one. Each returns its own argument when nothing
 * changed; callers compare the two to decide whether to rebuild, so untouched parts are shared
 * between input and result.
 */
#include "Shell/Flattening.hpp"

#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

FormulaUnit* Flattening::flatten(FormulaUnit* unit)
{
  Formula* f = unit->formula();
  Formula* g = flatten(f);
  // The same pointer means no change, so no new unit or inference step is made.
  if (g == f) {
    return unit;
  }
  FormulaUnit* res = new FormulaUnit(g, FormulaTransformation(InferenceRule::FLATTEN, unit));
  if (env.options->showPreprocessing() || env.options->showEverything()) {
    env.beginOutput();
    env.out() << "[PP] flatten in: " << unit->toString() << "\n";
    env.out() << "[PP] flatten out: " << res->toString() << "\n";
    env.endOutput();
  }
  return res;
}

Formula* Flattening::flatten(Formula* f)
{
  Connective c = f->connective();
  switch (c) {
  case LITERAL:
    return flattenLiteralFormula(f);
  case AND:
  case OR: {
    FormulaList* args = flatten(f->args(), c);
    return args == f->args() ? f : new JunctionFormula(c, args);
  }
  case IMP:
  case IFF:
  case XOR: {
    Formula* l = flatten(f->left());
    Formula* r = flatten(f->right());
    return l == f->left() && r == f->right() ? f : new BinaryFormula(c, l, r);
  }
  case NOT: {
    Formula* g = flatten(f->uarg());
    // The argument has already been through flatten, so ~~(a & b) simply gives a & b. For ~~p the
    // inner call has made the literal ~p, and the test below turns it back into p.
    if (g->connective() == NOT) {
      return g->uarg();
    }
    if (g->connective() == LITERAL) {
      return new LiteralFormula(Literal::complementaryLiteral(g->literal()));
    }
    return g == f->uarg() ? f : new NegatedFormula(g);
  }
  case FORALL:
  case EXISTS: {
    Formula* g = flatten(f->qarg());
    // One level is enough, since the inner call has merged those beneath: for quantifiers over X,
    // Y and Z, g already binds Y and Z. The outer list is copied, so f keeps its own variables.
    if (g->connective() == c) {
      VList* vars = VList::concat(VList::copy(f->vars()), g->vars());
      // Sorts survive only when both quantifiers carry them; a list covering some of the variables
      // would not match the merged variable list.
      SList* sorts = nullptr;
      if (f->sorts() && g->sorts()) {
        sorts = SList::concat(SList::copy(f->sorts()), g->sorts());
      }
      return new QuantifiedFormula(c, vars, sorts, g->qarg());
    }
    return g == f->qarg() ? f : new QuantifiedFormula(c, f->vars(), f->sorts(), g);
  }
  case BOOL_TERM: {
    TermList t = f->getBooleanTerm();
    TermList s = flatten(t);
    return s == t ? f : new BoolTermFormula(s);
  }
  default:
    return f;
  }
}

// Opens members with connective c in place, keeping the order, with a stack instead of recursion.
// For a & (b & c) & d, the cell of d waits in pending while b and c are collected, then d follows.
FormulaList* Flattening::flatten(FormulaList* fs, Connective c)
{
  Lib::Stack<Formula*> result(8);
  Lib::Stack<FormulaList*> pending(8);
  bool changed = false;
  FormulaList* cell = fs;
  for (;;) {
    if (!cell) {
      if (pending.isEmpty()) {
        break;
      }
      cell = pending.pop();
      continue;
    }
    Formula* member = cell->head();
    if (member->connective() == c) {
      if (cell->tail()) {
        pending.push(cell->tail());
      }
      cell = member->args();
      changed = true;
      continue;
    }
    Formula* g = flatten(member);
    changed |= g != member;
    result.push(g);
    cell = cell->tail();
  }
  if (!changed) {
    return fs;
  }
  FormulaList* out = nullptr;
  // Built from the back, since each new cell goes in front.
  for (size_t i = result.size(); i > 0; i--) {
    out = new FormulaList(result[i - 1], out);
  }
  return out;
}

namespace {

// One side of a boolean equality as the formula it stands for.
Formula* sideAsFormula(TermList t)
{
  if (t.isVar()) {
    return new BoolTermFormula(t);
  }
  Term* term = t.term();
  if (term->isFormula()) {
    return term->getSpecialData()->getFormula();
  }
  if (term->isSpecial()) {
    return new BoolTermFormula(t);
  }
  // An ordinary term is judged by its functor alone: the true constant gives the true formula, any
  // other the false one.
  return new Formula(env.signature->isFoolConstantSymbol(true, term->functor()));
}

bool isBooleanTerm(TermList t) { return t.isTerm() && t.term()->isBoolean(); }

} // namespace

Formula* Flattening::flattenLiteralFormula(Formula* f)
{
  Literal* l = f->literal();
  // Tested before the shared check in flatten(Literal*), so a shared boolean equality is rewritten
  // too.
  if (env.options->newcnf() && l->isEquality()) {
    TermList s = *l->nthArgument(0);
    TermList t = *l->nthArgument(1);
    // A variable carries no sort of its own, so the equality is asked, but only when neither side
    // is a term that could tell.
    bool boolVars = s.isVar() && t.isVar() && SortHelper::getEqualityArgumentSort(l) == Sorts::SRT_BOOL;
    if (isBooleanTerm(s) || isBooleanTerm(t) || boolVars) {
      // s = t becomes s IFF t, and s != t becomes s XOR t; flattening the result then reaches both
      // sides.
      Formula* bin = new BinaryFormula(l->isPositive() ? IFF : XOR, sideAsFormula(s), sideAsFormula(t));
      return flatten(bin);
    }
  }
  Literal* m = flatten(l);
  return m == l ? f : new LiteralFormula(m);
}

Literal* Flattening::flatten(Literal* l)
{
  if (l->shared()) {
    return l;
  }
  Lib::Stack<TermList> args(l->arity());
  bool changed = false;
  for (unsigned i = 0; i < l->arity(); i++) {
    TermList a = *l->nthArgument(i);
    TermList b = flatten(a);
    changed |= a != b;
    args.push(b);
  }
  return changed ? Literal::create(l, args.begin()) : l;
}

TermList Flattening::flatten(TermList t)
{
  if (t.isVar() || t.term()->shared()) {
    return t;
  }
  Term* term = t.term();
  if (term->isSpecial()) {
    Term::SpecialTermData* sd = term->getSpecialData();
    switch (term->functor()) {
    case Term::SF_FORMULA: {
      Formula* g = flatten(sd->getFormula());
      return g == sd->getFormula() ? t : TermList(Term::createFormula(g));
    }
    case Term::SF_ITE: {
      TermList th = flatten(*term->nthArgument(0));
      TermList el = flatten(*term->nthArgument(1));
      Formula* c = flatten(sd->getCondition());
      // The condition lies in the special data, the branches among the arguments; all three must
      // be unchanged to keep t.
      if (th == *term->nthArgument(0) && el == *term->nthArgument(1) && c == sd->getCondition()) {
        return t;
      }
      return TermList(Term::createITE(c, th, el, sd->getSort()));
    }
    case Term::SF_LET:
    case Term::SF_LET_TUPLE: {
      TermList binding = flatten(sd->getBinding());
      TermList body = flatten(*term->nthArgument(0));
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
      TermList s = flatten(inner);
      // s.term() is valid because flatten gives back a variable only for a variable.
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
    TermList b = flatten(a);
    changed |= a != b;
    args.push(b);
  }
  return changed ? TermList(Term::create(term, args.begin())) : t;
}

// Looks at the top connective only: f is not flattened here, and a literal gets a NOT around it,
// not its complement.
Formula* Flattening::getFlattennedNegation(Formula* f)
{
  switch (f->connective()) {
  case TRUE:
    return Formula::falseFormula();
  case FALSE:
    return Formula::trueFormula();
  case NOT:
    return f->uarg();
  default:
    return new NegatedFormula(f);
  }
}

} // namespace Shell
