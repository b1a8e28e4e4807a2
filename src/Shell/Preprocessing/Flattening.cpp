/*
 * Rewrites formulas bottom-up through a FormulaTransformer walk and goes into literals and terms
 * with mutually recursive flatten overloads. The walk hands literals to flattenLiteralFormula and
 * boolean terms to the term overload, and a formula found inside a term starts a walk of its own.
 * Getting the same pointer back is the signal for no change, so each step compares pointers and
 * builds a new node only if a part differs. The unit overload relies on this to return its
 * argument when there is no step to record.
 */
#include "Shell/Preprocessing/Flattening.hpp"

#include "Kernel/FormulaTransformer.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

FormulaUnit* Flattening::flatten(FormulaUnit* unit)
{
  Formula* f = unit->formula();
  Formula* g = flatten(f);
  if (g == f) {
    return unit;
  }
  FormulaUnit* res = new FormulaUnit(g, FormulaTransformation(InferenceRule::FLATTEN, unit));
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] flatten in: " << unit->toString() << "\n";
    env.out() << "[PP] flatten out: " << res->toString() << "\n";
    env.endOutput();
  }
  return res;
}

// A junction lists its members with those of nested junctions of the same
// kind spliced in, and is built from their results.
class Flattening::FormulaWalk : public FormulaTransformer {
protected:
  Formula* applyLiteral(Formula* g) override { return flattenLiteralFormula(g); }

  Formula* applyBoolTerm(Formula* g) override
  {
    TermList t = g->getBooleanTerm();
    TermList s = flatten(t);
    return s == t ? g : new BoolTermFormula(s);
  }

  void pushChildren(Formula* g, Lib::Stack<Child>& out) override
  {
    // Junctions bypass the default so that applyJunction gets one result per spliced member, not
    // one per direct argument.
    if (g->connective() == AND || g->connective() == OR) {
      pushJunctionMembers(g, out);
      return;
    }
    FormulaTransformer::pushChildren(g, out);
  }

  Formula* applyJunction(Formula* g, const Results& rs) override
  {
    Connective c = g->connective();
    bool changed = rs.changed();
    // Splicing alone also calls for a rebuild: in a & (b & c) the results for a, b and c may all
    // be the old pointers, yet g still has an AND among its arguments.
    for (FormulaList* l = g->args(); l && !changed; l = l->tail()) {
      changed = l->head()->connective() == c; // members were spliced in
    }
    if (!changed) {
      return g;
    }
    FormulaList* out = nullptr;
    for (size_t i = rs.size(); i > 0; i--) {
      out = new FormulaList(rs[i - 1], out);
    }
    return new JunctionFormula(c, out);
  }

  Formula* applyNot(Formula* g, const Results& rs) override
  {
    // The argument has been processed already, so only its top matters. For ~~p the inner step
    // turns ~p into the complementary literal and the outer step complements that back to p.
    Formula* h = rs[0];
    if (h->connective() == NOT) {
      return h->uarg();
    }
    if (h->connective() == LITERAL) {
      return new LiteralFormula(Literal::complementaryLiteral(h->literal()));
    }
    return h == g->uarg() ? g : new NegatedFormula(h);
  }

  Formula* applyQuantified(Formula* g, const Results& rs) override
  {
    Connective c = g->connective();
    Formula* h = rs[0];
    if (h->connective() == c) {
      // The outer variables come first. Their list is copied because concat links the inner list
      // onto its end and g must stay intact; the inner list itself is shared.
      VList* vars = VList::concat(VList::copy(g->vars()), h->vars());
      SList* sorts = nullptr;
      // If either quantifier lacks sorts the merged one gets none, since a list for some of the
      // variables would not line up with the joined variables.
      if (g->sorts() && h->sorts()) {
        sorts = SList::concat(SList::copy(g->sorts()), h->sorts());
      }
      return new QuantifiedFormula(c, vars, sorts, h->qarg());
    }
    return h == g->qarg() ? g : new QuantifiedFormula(c, g->vars(), g->sorts(), h);
  }

private:
  // The members of the junction g, with those of nested junctions of its
  // connective spliced in, left to right.
  void pushJunctionMembers(Formula* g, Lib::Stack<Child>& out)
  {
    Connective c = g->connective();
    // Holds the rest of each outer list while a nested one is read. For a & (b & c) & d: a goes
    // out, the cell of d is saved, b and c go out, then d is popped and goes out.
    Lib::Stack<FormulaList*> pending(8);
    FormulaList* cell = g->args();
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
        // An empty rest is not saved, so a right-nested chain such as a & (b & (c & d)) adds
        // nothing to the stack.
        if (cell->tail()) {
          pending.push(cell->tail());
        }
        cell = member->args();
        continue;
      }
      // AND and OR do not flip polarity, so a member from any depth has the polarity of g.
      out.push(Child{member, polarity()});
      cell = cell->tail();
    }
  }
};

Formula* Flattening::flatten(Formula* f)
{
  FormulaWalk walk;
  return walk.transform(f);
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
  return new Formula(env.signature->isFoolConstantSymbol(true, term->functor()));
}

bool isBooleanTerm(TermList t) { return t.isTerm() && t.term()->isBoolean(); }

} // namespace

Formula* Flattening::flattenLiteralFormula(Formula* f)
{
  Literal* l = f->literal();
  if (env.options->newcnf() && l->isEquality()) {
    TermList s = *l->nthArgument(0);
    TermList t = *l->nthArgument(1);
    // Variables carry no sort of their own, so for X = Y it has to come from the literal.
    bool boolVars = s.isVar() && t.isVar() && SortHelper::getEqualityArgumentSort(l) == Sorts::SRT_BOOL;
    if (isBooleanTerm(s) || isBooleanTerm(t) || boolVars) {
      Formula* bin = new BinaryFormula(l->isPositive() ? IFF : XOR, sideAsFormula(s), sideAsFormula(t));
      // The sides may hold nested junctions or further boolean equalities, so the new formula is
      // flattened in turn. This ends because the equality is gone and only its smaller sides
      // remain.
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
    // Unchanged arguments are pushed too, as create reads a complete argument array.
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
  // Special terms must be handled before the general case: their functor is an SF_ code, and part
  // of their content sits in the special data, where the argument loop below would miss it.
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
      // Both kinds of let keep the binding in the special data and the body as argument 0. They
      // differ in what else must be carried over: the variables of a plain let, the symbols of a
      // tuple let.
      if (term->isLet()) {
        return TermList(Term::createLet(sd->getFunctor(), sd->getVariables(), binding, body, sd->getSort()));
      }
      return TermList(Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), binding, body, sd->getSort()));
    }
    case Term::SF_TUPLE: {
      TermList inner(sd->getTupleTerm());
      TermList s = flatten(inner);
      // A non-variable term flattens to a non-variable term, so s.term() is valid here.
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

// Looks at the top connective only: f is not flattened, and a literal is wrapped in a negation,
// not complemented.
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
