/*
 * Rewrites formulas so that negations move inwards and implications become junctions. nnf also
 * expands equivalences into conjunctions, while ennf keeps them and goes on into terms, where
 * formulas can occur too. Both give walk two functions: one opens a formula under a polarity,
 * false meaning that its negation is wanted, and one builds the result from those of the children.
 * A result with the address of the input means that nothing changed, which is how formulas, lists,
 * terms and units get reused. Only formula nesting is kept off the native stack; terms recurse.
 */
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

// Expects AND or OR: whatever is not AND gives AND.
Connective dual(Connective c) { return c == AND ? OR : AND; }
Connective dualQuantifier(Connective c) { return c == FORALL ? EXISTS : FORALL; }

Formula* junction2(Connective c, Formula* a, Formula* b)
{
  return new JunctionFormula(c, new FormulaList(a, new FormulaList(b)));
}

struct Child {
  Formula* f;
  bool polarity;
};

// Normalises f under polarity with explicit stacks, since formulas can nest
// far deeper than the native stack allows. open(g, polarity, children)
// either returns g's result at once, or pushes g's children (with their
// polarities, in the order in which they are to be normalised) and returns
// nullptr; it may replace g and polarity by what g's result is the result
// of. close(g, polarity, children, results, n) then builds g's result.
template <class Open, class Close>
Formula* walk(Formula* f, bool polarity, Open open, Close close)
{
  // childBase is where the frame's children start in the shared stack, and next is the one to
  // enter now. Everything from childBase upwards belongs to the top frame, as closed frames have
  // removed theirs: with base 3 and two children, next runs over 3 and 4, and at 5 the frame
  // closes with n = 2.
  struct Frame {
    Formula* f;
    bool polarity;
    size_t childBase;
    size_t next;
  };
  Lib::Stack<Frame> frames;
  Lib::Stack<Child> children; // of every open frame
  Lib::Stack<Formula*> results; // of the children normalised so far

  // open may replace g and p, and the frame keeps the replacements, so close compares the results
  // with the children of the new g.
  auto enter = [&](Formula* g, bool p) {
    size_t base = children.size();
    Formula* r = open(g, p, children);
    if (r) {
      results.push(r);
      return;
    }
    frames.push(Frame{g, p, base, base});
  };

  enter(f, polarity);
  while (frames.isNonEmpty()) {
    Frame& top = frames.top();
    if (top.next < children.size()) {
      // The child is copied and next advanced before enter, which can grow the stacks and leave
      // top and references into them stale.
      Child ch = children[top.next++];
      enter(ch.f, ch.polarity);
      continue;
    }
    Frame fr = frames.pop();
    size_t n = children.size() - fr.childBase;
    size_t resultBase = results.size() - n;
    // close gets pointers into the stacks, so its result is pushed only after it has returned and
    // the children's results are gone.
    Formula* r = close(fr.f, fr.polarity, children.begin() + fr.childBase, results.begin() + resultBase, n);
    children.truncate(fr.childBase);
    results.truncate(resultBase);
    results.push(r);
  }
  return results.pop();
}

// A junction's members as results, or the junction itself when none changed.
Formula* closeJunction(Formula* g, bool polarity, Child* kids, Formula** rs, size_t n)
{
  bool changed = false;
  for (size_t i = 0; i < n; i++) {
    changed |= rs[i] != kids[i].f;
  }
  if (!changed) {
    return g;
  }
  FormulaList* out = nullptr;
  for (size_t i = n; i > 0; i--) {
    out = new FormulaList(rs[i - 1], out);
  }
  // Negating p & q gives the members ~p and ~q and the connective OR.
  return new JunctionFormula(polarity ? g->connective() : dual(g->connective()), out);
}

void pushMembers(Formula* g, bool polarity, Lib::Stack<Child>& children)
{
  for (FormulaList* c = g->args(); c; c = c->tail()) {
    children.push(Child{c->head(), polarity});
  }
}

// The members under the polarity, each through norm; the input list itself
// when no member changed.
template <class Norm>
FormulaList* listThrough(FormulaList* fs, bool polarity, Norm norm)
{
  // The list carries no connective: a caller that passes false has to switch the junction around
  // it itself.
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
  // The functor of a special term is a code such as SF_ITE, not a symbol number, so it must not
  // reach the signature.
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
  return listThrough(fs, polarity, [](Formula* f, bool p) { return nnf(f, p); });
}

// An implication's right side is normalised before its left one.
Formula* NNF::nnf(Formula* f, bool polarity)
{
  auto open = [](Formula*& g, bool& p, Lib::Stack<Child>& children) -> Formula* {
    while (true) {
      Connective c = g->connective();
      switch (c) {
      case LITERAL:
        return p ? g : new LiteralFormula(Literal::complementaryLiteral(g->literal()));
      case AND:
      case OR:
        pushMembers(g, p, children);
        return nullptr;
      case IMP:
        // The right side becomes child 0 and the left one child 1, so close swaps them back. ~(a
        // => b) opens b under false and a under true, and closes as a & ~b.
        children.push(Child{g->right(), p});
        children.push(Child{g->left(), !p});
        return nullptr;
      case IFF:
      case XOR: {
        Formula* a = g->left();
        Formula* b = g->right();
        // True for a positive IFF and for a negated XOR, which say the same.
        if ((c == IFF) == p) {
          // both directions of the equivalence
          g = junction2(AND, new BinaryFormula(IMP, a, b), new BinaryFormula(IMP, b, a));
        } else {
          // In either case both sides now occur twice and each copy is normalised by itself, so n
          // equivalences nested in one another give 2^n copies of the innermost sides: 8 for n =
          // 3.
          g = junction2(AND, junction2(OR, a, b), junction2(OR, new NegatedFormula(a), new NegatedFormula(b)));
        }
        // The new conjunction already includes the negation, if there was one.
        p = true;
        continue;
      }
      case NOT:
        g = g->uarg();
        p = !p;
        continue;
      case FORALL:
      case EXISTS:
        children.push(Child{g->qarg(), p});
        return nullptr;
      case TRUE:
        return p ? g : Formula::falseFormula();
      case FALSE:
        return p ? g : Formula::trueFormula();
      default:
        // a boolean term: only reached outside the pipeline's contract
        return p ? g : new NegatedFormula(g);
      }
    }
  };
  auto close = [](Formula* g, bool p, Child* kids, Formula** rs, size_t n) -> Formula* {
    Connective c = g->connective();
    switch (c) {
    case IMP:
      return junction2(p ? OR : AND, rs[1], rs[0]);
    case FORALL:
    case EXISTS:
      // A negated quantifier turns into the other one: ~![X]: p(X) becomes ?[X]: ~p(X).
      return rs[0] == g->qarg() ? g : new QuantifiedFormula(p ? c : dualQuantifier(c), g->vars(), g->sorts(), rs[0]);
    default:
      return closeJunction(g, p, kids, rs, n);
    }
  };
  return walk(f, polarity, open, close);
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
  return listThrough(fs, polarity, [](Formula* f, bool p) { return ennf(f, p); });
}

// An implication's right side is normalised before its left one.
Formula* NNF::ennf(Formula* f, bool polarity)
{
  auto open = [](Formula*& g, bool& p, Lib::Stack<Child>& children) -> Formula* {
    while (true) {
      switch (g->connective()) {
      case LITERAL: {
        Literal* l = g->literal();
        // Formulas inside the arguments are normalised first, as positive ones; the literal is
        // then complemented as a whole.
        Literal* m = ennf(l, true);
        if (p) {
          return m == l ? g : new LiteralFormula(m);
        }
        return new LiteralFormula(Literal::complementaryLiteral(m));
      }
      case AND:
      case OR:
        pushMembers(g, p, children);
        return nullptr;
      case IMP:
        children.push(Child{g->right(), p});
        children.push(Child{g->left(), !p});
        return nullptr;
      case IFF:
      case XOR:
        // Both sides are opened as positive, since close puts a negation into the connective: ~(a
        // <=> b) becomes a <~> b. Left comes first here, so rs[0] is the left side, unlike for
        // IMP.
        children.push(Child{g->left(), true});
        children.push(Child{g->right(), true});
        return nullptr;
      case NOT:
        g = g->uarg();
        p = !p;
        continue;
      case FORALL:
      case EXISTS:
        children.push(Child{g->qarg(), p});
        return nullptr;
      case BOOL_TERM: {
        TermList t = g->getBooleanTerm();
        TermList s = ennf(t, p);
        if (s != t) {
          return new BoolTermFormula(s);
        }
        // A variable comes back from ennf as itself whatever the polarity, so its negation has to
        // stay outside.
        return p ? g : new NegatedFormula(g);
      }
      case TRUE:
        return p ? g : Formula::falseFormula();
      case FALSE:
        return p ? g : Formula::trueFormula();
      default:
        return g;
      }
    }
  };
  auto close = [](Formula* g, bool p, Child* kids, Formula** rs, size_t n) -> Formula* {
    Connective c = g->connective();
    switch (c) {
    case IMP:
      return junction2(p ? OR : AND, rs[1], rs[0]);
    case IFF:
    case XOR: {
      Formula* l = rs[0];
      Formula* r = rs[1];
      if (p) {
        return l == g->left() && r == g->right() ? g : new BinaryFormula(c, l, r);
      }
      return new BinaryFormula(c == IFF ? XOR : IFF, l, r);
    }
    case FORALL:
    case EXISTS:
      return rs[0] == g->qarg() ? g : new QuantifiedFormula(p ? c : dualQuantifier(c), g->vars(), g->sorts(), rs[0]);
    default:
      return closeJunction(g, p, kids, rs, n);
    }
  };
  return walk(f, polarity, open, close);
}

Literal* NNF::ennf(Literal* l, bool)
{
  // A shared literal is taken to have nothing to rewrite inside it; the work below is for unshared
  // ones.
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
  // Comes before the test for sharing, which would hand back a shared constant unchanged under
  // false polarity.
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
      // A constant result becomes the matching constant term and is not wrapped: a true formula
      // under false polarity gives falseFormula and so foolFalse.
      if (g->connective() == FALSE) {
        return TermList(Term::foolFalse());
      }
      if (g->connective() == TRUE) {
        return TermList(Term::foolTrue());
      }
      return g == sd->getFormula() ? t : TermList(Term::createFormula(g));
    }
    case Term::SF_ITE: {
      // A negation goes into both branches but not into the condition, which just picks one of
      // them: ~ite(c, a, b) is ite(c, ~a, ~b).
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
      // The body alone takes the polarity. The binding defines what a symbol stands for, so
      // negating it would change the meaning of every use in the body.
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
      // inner is a term and stays one under true polarity, so s.term() is valid.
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
    // ~f(a) is not f(~a), so an outer negation does not go into the arguments.
    TermList b = ennf(a, true);
    changed |= a != b;
    args.push(b);
  }
  return changed ? TermList(Term::create(term, args.begin())) : t;
}

} // namespace Shell
