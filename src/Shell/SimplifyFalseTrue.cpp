/*
 * Propagates $true and $false upwards through formulas and the terms inside them until they vanish
 * or become the whole result. The formula walk hands literals and boolean terms to the term
 * functions, which start a new walk for each formula they find inside a term. Input nodes are not
 * modified: a changed part is built anew, and an unchanged one is returned as the same pointer.
 * Callers at every level compare pointers to learn whether anything changed, so a new case must
 * keep to this.
 */
#include "Shell/SimplifyFalseTrue.hpp"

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

bool isConstant(Formula* f) { return f->connective() == TRUE || f->connective() == FALSE; }

// Whether t is the FOOL constant of the given value; never while the
// signature has no FOOL constants.
bool isFoolConstant(TermList t, bool value)
{
  // The functor of a special term is a code such as SF_ITE and no signature symbol, so these terms
  // are ruled out before the lookup.
  return t.isTerm() && !t.term()->isSpecial() && env.signature->isFoolConstantSymbol(value, t.term()->functor());
}

Formula* negate(Formula* f) { return new NegatedFormula(f); }

} // namespace

FormulaUnit* SimplifyFalseTrue::simplify(FormulaUnit* unit)
{
  Formula* f = unit->formula();
  Formula* g = simplify(f);
  // The same pointer means that nothing changed, so the unit stays and no inference step is
  // recorded.
  if (g == f) {
    return unit;
  }
  FormulaUnit* res = new FormulaUnit(g, NonspecificInference1(InferenceRule::REDUCE_FALSE_TRUE, unit));
  if (env.options->showPreprocessing() || env.options->showEverything()) {
    env.beginOutput();
    env.out() << "[PP] simplify in: " << unit->toString() << "\n";
    env.out() << "[PP] simplify out: " << res->toString() << "\n";
    env.endOutput();
  }
  return res;
}

// The walk keeps its own stack, since formulas can nest far deeper than the
// native stack allows. Each frame resumes with the result of the child it
// asked for last; a member that decides a junction ($false in a
// conjunction, $true in a disjunction) ends the walk over its members, and
// an implication whose right side became $true leaves its left side alone.
Formula* SimplifyFalseTrue::simplify(Formula* f)
{
  struct Frame {
    Formula* f;
    unsigned stage;
    FormulaList* cell; // the junction member being simplified
    size_t keptBase; // the junction's first entry in kept
    bool changed;
    Formula* saved; // the side simplified first
  };
  Lib::Stack<Frame> frames;
  Lib::Stack<Formula*> kept; // surviving junction members, of every open junction

  frames.push(Frame{f, 0, nullptr, 0, false, nullptr});
  Formula* ret = nullptr; // the result of the child finished last
  while (true) {
    // This reference must not be used after a push or pop on frames; both come at the end of the
    // round, once the switch is done with it.
    Frame& fr = frames.top();
    Formula* g = fr.f;
    Formula* child = nullptr;
    Formula* done = nullptr;
    switch (g->connective()) {
    case TRUE:
    case FALSE:
      done = g;
      break;
    case LITERAL:
      done = simplifyLiteral(g);
      break;
    case AND:
    case OR: {
      Connective c = g->connective();
      // The decisive constant settles the whole junction, while the neutral one can be dropped
      // from it.
      Connective decisive = c == AND ? FALSE : TRUE;
      Connective neutral = c == AND ? TRUE : FALSE;
      if (fr.stage == 0) {
        if (!g->args()) {
          done = g;
          break;
        }
        fr.stage = 1;
        fr.cell = g->args();
        // Open junctions share kept, each owning the entries from its keptBase up. In p & (q | r)
        // the outer base is 0 and the inner one 1; the inner junction cuts kept back to 1 before
        // its result is pushed there.
        fr.keptBase = kept.size();
        child = fr.cell->head();
        break;
      }
      Formula* a = ret;
      if (a->connective() == decisive) {
        kept.truncate(fr.keptBase);
        done = a;
        break;
      }
      if (a->connective() == neutral) {
        // Dropping a member is a change even if all the others stay the same; without the flag the
        // old junction would be returned, constant included.
        fr.changed = true;
      } else {
        fr.changed |= a != fr.cell->head();
        kept.push(a);
      }
      fr.cell = fr.cell->tail();
      if (fr.cell) {
        child = fr.cell->head();
        break;
      }
      // With $true dropped, p & $true & q leaves two members and a new junction, p & $true leaves
      // p itself, and $true & $true leaves none, which gives $true for a conjunction and $false
      // for a disjunction.
      size_t n = kept.size() - fr.keptBase;
      if (!fr.changed) {
        done = g;
      } else if (n == 0) {
        done = new Formula(c == AND);
      } else if (n == 1) {
        done = kept[fr.keptBase];
      } else {
        FormulaList* args = nullptr;
        // Going from the last entry to the first keeps the members in their order, as each new
        // cell goes in front.
        for (size_t i = kept.size(); i > fr.keptBase; i--) {
          args = new FormulaList(kept[i - 1], args);
        }
        done = new JunctionFormula(c, args);
      }
      kept.truncate(fr.keptBase);
      break;
    }
    case NOT: {
      // The first visit asks for the child; the second finds its result in ret.
      if (fr.stage++ == 0) {
        child = g->uarg();
        break;
      }
      Formula* a = ret;
      if (a->connective() == FALSE) {
        done = new Formula(true);
      } else if (a->connective() == TRUE) {
        done = new Formula(false);
      } else {
        done = a == g->uarg() ? g : negate(a);
      }
      break;
    }
    case FORALL:
    case EXISTS: {
      if (fr.stage++ == 0) {
        child = g->qarg();
        break;
      }
      Formula* a = ret;
      // A constant has no variables to bind, so the quantifier goes, which relies on domains being
      // non-empty. Otherwise the full variable list is kept, even if some variables no longer
      // occur.
      if (isConstant(a)) {
        done = a;
      } else {
        done = a == g->qarg() ? g : new QuantifiedFormula(g->connective(), g->vars(), g->sorts(), a);
      }
      break;
    }
    case IMP: {
      if (fr.stage == 0) {
        fr.stage = 1;
        child = g->right();
        break;
      }
      if (fr.stage == 1) {
        if (ret->connective() == TRUE) {
          done = ret;
          break;
        }
        fr.stage = 2;
        // The right side must be saved here, since ret will hold the left one on the next visit.
        fr.saved = ret;
        child = g->left();
        break;
      }
      Formula* r = fr.saved;
      Formula* l = ret;
      // The left side is tested first, so $false => $false becomes $true and negate is not applied
      // to a constant.
      if (l->connective() == FALSE) {
        done = new Formula(true);
      } else if (l->connective() == TRUE) {
        done = r;
      } else if (r->connective() == FALSE) {
        done = negate(l);
      } else {
        done = l == g->left() && r == g->right() ? g : new BinaryFormula(IMP, l, r);
      }
      break;
    }
    case IFF:
    case XOR: {
      if (fr.stage == 0) {
        fr.stage = 1;
        child = g->left();
        break;
      }
      if (fr.stage == 1) {
        fr.stage = 2;
        fr.saved = ret;
        child = g->right();
        break;
      }
      Formula* l = fr.saved;
      Formula* r = ret;
      bool iff = g->connective() == IFF;
      if (isConstant(l) || isConstant(r)) {
        // Two constants are settled here, so that the negation below applies only to a side that
        // is not constant.
        if (isConstant(l) && isConstant(r)) {
          bool equal = l->connective() == r->connective();
          done = new Formula(iff ? equal : !equal);
          break;
        }
        Formula* constant = isConstant(l) ? l : r;
        Formula* other = isConstant(l) ? r : l;
        // <=> with $true and <~> with $false keep the other side
        bool keep = (constant->connective() == TRUE) == iff;
        // For p <=> $false the constant is not $true while iff holds, so keep is false and the
        // result is ~p; p <~> $false keeps p.
        done = keep ? other : negate(other);
        break;
      }
      done = l == g->left() && r == g->right() ? g : new BinaryFormula(g->connective(), l, r);
      break;
    }
    case BOOL_TERM: {
      TermList t = g->getBooleanTerm();
      TermList s = simplify(t);
      if (isFoolConstant(s, true)) {
        done = new Formula(true);
      } else if (isFoolConstant(s, false)) {
        done = new Formula(false);
      } else {
        done = s == t ? g : new BoolTermFormula(s);
      }
      break;
    }
    default:
      done = g;
      break;
    }
    // Each round sets either child, to go down, or done, to finish the frame and pass its result
    // to the parent through ret.
    if (child) {
      frames.push(Frame{child, 0, nullptr, 0, false, nullptr});
      continue;
    }
    frames.pop();
    if (frames.isEmpty()) {
      return done;
    }
    ret = done;
  }
}

Formula* SimplifyFalseTrue::simplifyLiteral(Formula* f)
{
  Literal* l = f->literal();
  // Shared literals are returned without a look at their arguments; the term version does the same
  // for shared terms.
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
  if (l->isEquality() && !(args[0].isVar() && args[1].isVar())) {
    for (unsigned side = 0; side < 2; side++) {
      bool isTrue = isFoolConstant(args[side], true);
      if (!isTrue && !isFoolConstant(args[side], false)) {
        continue;
      }
      Formula* b = BoolTermFormula::create(args[1 - side]);
      // The equality gives way to its other side: t = $true and t != $false become t, while t =
      // $false and t != $true become ~t.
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
  // Only special terms have this data; the SF_ cases below use it without a null test.
  Term::SpecialTermData* sd = term->isSpecial() ? term->getSpecialData() : nullptr;
  switch (term->functor()) {
  case Term::SF_FORMULA: {
    Formula* g = simplify(sd->getFormula());
    // A formula that became constant turns into the FOOL constant, the form that isFoolConstant
    // recognises further up.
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
    // The binding lies in the special data and the body is argument 0, so both have to be compared
    // before the old term can be returned.
    TermList binding = simplify(sd->getBinding());
    TermList body = simplify(*term->nthArgument(0));
    if (binding == sd->getBinding() && body == *term->nthArgument(0)) {
      return t;
    }
    if (term->isLet()) {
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

TermList SimplifyFalseTrue::simplifyITE(Term* t)
{
  Term::SpecialTermData* sd = t->getSpecialData();
  // Condition and branches are all simplified before the condition is tested, so a constant one
  // simply selects a finished branch.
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
  // A constant branch turns the choice into a junction: with condition c, $true in the then branch
  // gives c | else and $false gives ~c & else; $true in the else branch gives ~c | then and $false
  // gives c & then. If both branches are constant, c, ~c or a constant is left.
  if (thTrue) {
    if (elTrue) {
      return TermList(Term::foolTrue());
    }
    if (elFalse) {
      return TermList(Term::createFormula(c));
    }
    return pair(OR, c, BoolTermFormula::create(el));
  }
  if (thFalse) {
    if (elTrue) {
      return TermList(Term::createFormula(negate(c)));
    }
    if (elFalse) {
      return TermList(Term::foolFalse());
    }
    return pair(AND, negate(c), BoolTermFormula::create(el));
  }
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
