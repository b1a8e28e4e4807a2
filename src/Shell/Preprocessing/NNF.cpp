/*
 * Pushes negations towards the literals by walking a formula with a polarity, 1 in a positive
 * position and -1 in a negated one. The entry points run one walker class whose flag selects the
 * plain or the extended form. On the way down the walker steps over negations and gives operands
 * their polarity; on the way up it rebuilds nodes from the operands' results, with dual
 * connectives under a negative polarity. In the extended form, literals and terms are searched
 * too, and a formula found in a term starts a nested walk. A result pointer-equal to its input
 * means no change, which lets the unit overloads return their argument.
 */
#include "Shell/Preprocessing/NNF.hpp"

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

Connective dual(Connective c) { return c == AND ? OR : AND; }
Connective dualQuantifier(Connective c) { return c == FORALL ? EXISTS : FORALL; }

Formula* junction2(Connective c, Formula* a, Formula* b)
{
  return new JunctionFormula(c, new FormulaList(a, new FormulaList(b)));
}

// Both normal forms as one walk, at polarity 1 or -1. A negation is
// stepped over with the polarity flipped, so its operand's result is the
// negation's. In NNF an equivalence or exclusive or is expanded in place
// first; in ENNF it stays, its sides positive.
class NormalForm : public FormulaTransformer {
public:
  explicit NormalForm(bool extended) : _extended(extended) {}

  Formula* normalise(Formula* f, bool positive) { return apply(f, positive ? 1 : -1); }

protected:
  // Loops instead of recursing, so that a chain of negations or an expansion is settled before the
  // operands are visited. True sends the walk into g at the polarity now set; false makes g the
  // result as it stands.
  bool preApply(Formula*& g) override
  {
    while (true) {
      bool p = positive();
      switch (g->connective()) {
      case NOT:
        g = g->uarg();
        // For a double negation of a, the polarity runs 1, -1, 1 and g ends at a itself, with no
        // new node.
        setPolarity(-polarity());
        continue;
      case IFF:
      case XOR: {
        if (_extended) {
          return true;
        }
        Formula* a = g->left();
        Formula* b = g->right();
        // Asks whether the node means an equivalence here, as a positive IFF or a negated XOR
        // does. For a negated a <=> b, p is false, so the other branch builds (a or b) and (not a
        // or not b).
        if ((g->connective() == IFF) == p) {
          // both directions of the equivalence
          g = junction2(AND, new BinaryFormula(IMP, a, b), new BinaryFormula(IMP, b, a));
        } else {
          g = junction2(AND, junction2(OR, a, b), junction2(OR, new NegatedFormula(a), new NegatedFormula(b)));
        }
        // The choice of expansion has used up the sign. Keeping -1 would negate the new
        // conjunction a second time.
        setPolarity(1);
        continue;
      }
      case LITERAL:
      case AND:
      case OR:
      case IMP:
      case FORALL:
      case EXISTS:
      case TRUE:
      case FALSE:
        return true;
      case BOOL_TERM:
        if (_extended) {
          return true;
        }
        // a boolean term in NNF: only reached outside the pipeline's contract
        g = p ? g : new NegatedFormula(g);
        return false;
      default:
        if (!_extended && !p) {
          g = new NegatedFormula(g);
        }
        return false;
      }
    }
  }

  Formula* applyLiteral(Formula* g) override
  {
    Literal* l = g->literal();
    // The arguments are normalised as positive whatever the literal's polarity: negating a literal
    // flips its sign and leaves its arguments alone.
    Literal* m = _extended ? NNF::ennf(l, true) : l;
    if (positive()) {
      return m == l ? g : new LiteralFormula(m);
    }
    return new LiteralFormula(Literal::complementaryLiteral(m));
  }

  Formula* applyTrueFalse(Formula* g) override
  {
    if (positive()) {
      return g;
    }
    return g->connective() == TRUE ? Formula::falseFormula() : Formula::trueFormula();
  }

  // only in ENNF; under a negation the term absorbs it, so that the
  // result is always the term's own formula
  Formula* applyBoolTerm(Formula* g) override
  {
    TermList t = g->getBooleanTerm();
    TermList s = NNF::ennf(t, positive());
    return s == t ? g : BoolTermFormula::create(s);
  }

  // an implication's right side is normalised before its left one
  void pushChildren(Formula* g, Lib::Stack<Child>& out) override
  {
    switch (g->connective()) {
    case IMP:
      out.push(Child{g->right(), polarity()});
      out.push(Child{g->left(), -polarity()});
      break;
    case IFF:
    case XOR:
      // A negation above is spent on the connective in applyBinary, so it must not reach the sides
      // as well: not (a <=> b) becomes a xor b.
      out.push(Child{g->left(), 1});
      out.push(Child{g->right(), 1});
      break;
    default:
      FormulaTransformer::pushChildren(g, out);
      break;
    }
  }

  Formula* applyJunction(Formula* g, const Results& rs) override
  {
    if (!rs.changed()) {
      return g;
    }
    // Built from the last result backwards, which keeps the members in their input order.
    FormulaList* out = nullptr;
    for (size_t i = rs.size(); i > 0; i--) {
      out = new FormulaList(rs[i - 1], out);
    }
    return new JunctionFormula(positive() ? g->connective() : dual(g->connective()), out);
  }

  // Follows the push order in pushChildren: rs[1] is the left side, already at flipped polarity,
  // and rs[0] the right. So a => b gives (not a) or b, and its negation gives a and (not b). The
  // node is new every time, so a formula with an implication does not come back pointer-equal.
  Formula* applyImp(Formula*, const Results& rs) override { return junction2(positive() ? OR : AND, rs[1], rs[0]); }

  // equivalences and exclusive ors, only in ENNF
  Formula* applyBinary(Formula* g, const Results& rs) override
  {
    Formula* l = rs[0];
    Formula* r = rs[1];
    Connective c = g->connective();
    if (positive()) {
      return l == g->left() && r == g->right() ? g : new BinaryFormula(c, l, r);
    }
    return new BinaryFormula(c == IFF ? XOR : IFF, l, r);
  }

  // Under a negation the quantifier flips and the body arrives negated: not forall x p becomes
  // exists x not p. The variable and sort lists are shared with g.
  Formula* applyQuantified(Formula* g, const Results& rs) override
  {
    if (rs[0] == g->qarg()) {
      return g;
    }
    Connective c = g->connective();
    return new QuantifiedFormula(positive() ? c : dualQuantifier(c), g->vars(), g->sorts(), rs[0]);
  }

private:
  bool positive() const { return polarity() > 0; }

  bool _extended;
};

// The members under the polarity, each through norm; the input list itself
// when no member changed.
template <class Norm>
FormulaList* listThrough(FormulaList* fs, bool polarity, Norm norm)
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
  // A special term's functor is one of the SF_ codes, not a signature index, so special terms must
  // be ruled out before the symbol lookup.
  return t.isTerm() && !t.term()->isSpecial() && env.signature->isFoolConstantSymbol(value, t.term()->functor());
}

// A $o term whose negation cannot be pushed inside it (a variable, an
// application) as the formula term of its negation.
TermList negatedBoolTerm(TermList t)
{
  return TermList(Term::createFormula(new NegatedFormula(new BoolTermFormula(t))));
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

Formula* NNF::nnf(Formula* f, bool polarity)
{
  NormalForm walk(false);
  return walk.normalise(f, polarity);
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
  if (tracingPreprocessing()) {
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

Formula* NNF::ennf(Formula* f, bool polarity)
{
  // The walker holds the current polarity, so each call makes its own. A term inside a literal can
  // then start a nested walk without disturbing the outer one.
  NormalForm walk(true);
  return walk.normalise(f, polarity);
}

Literal* NNF::ennf(Literal* l, bool)
{
  // The polarity argument is unused; applyLiteral does the negating. A shared literal is returned
  // without a look at its arguments.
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
  // With polarity false the result is the negation of t, so t must then be of sort $o. Argument
  // positions are always passed true.
  if (t.isVar()) {
    return polarity ? t : negatedBoolTerm(t);
  }
  // Has to come before the shared test below, which would wrap a negated constant in a formula
  // term instead of swapping it for the other constant.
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
    return polarity ? t : negatedBoolTerm(t);
  }
  if (term->isSpecial()) {
    Term::SpecialTermData* sd = term->getSpecialData();
    switch (term->functor()) {
    case Term::SF_FORMULA: {
      // The nested formula takes up the polarity. If it comes out as a constant, the plain
      // constant term replaces the formula term: not $true ends as the false constant.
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
      // Negating a conditional negates both branches and keeps the condition: not (if c then a
      // else b) is if c then not a else not b.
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
      // Only the body is the value of the let, so only it takes the polarity; negating the binding
      // would change what the bound symbol means.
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
      return polarity ? t : negatedBoolTerm(t);
    }
  }
  if (!polarity) {
    // The arguments are normalised first and the negation goes around the outcome. The inner call
    // has polarity true, so it cannot come back to this line for the same term.
    return negatedBoolTerm(ennf(t, true));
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
