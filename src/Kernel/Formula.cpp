/*
 * Formulas: construction, closure, the formula-level queries (free and bound
 * variables, atoms, predicates, weight, colour, skip), node release, and the
 * native text form.
 */
#include "Kernel/Formula.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaVarIterator.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

vstring Formula::toString(Connective c)
{
  // Indexed by the connective's value, so the table must follow the order of the Connective enum.
  // For an empty name the printer adds neither a symbol nor spaces.
  static const char* const names[] = {"", "&", "|", "=>", "<=>", "<~>", "~", "!", "?", "$var", "$false", "$true", "", ""};
  return names[c];
}

namespace {
struct PrintItem {
  bool parenthesis;
  Connective before;
  const Formula* formula; // null closes a parenthesis
};
// Whether the operand of a "~" needs parentheses: a binary formula, and an
// equation or disequation without parentheses of its own (one between $o
// terms has them). Typed TPTP has no "~ s = t": it reads as (~s) = t, a
// negation taken as a term. A formula term standing as a formula prints as
// its formula.
bool enclosedUnderNot(const Formula* f)
{
  // Formula terms can nest, so the loop goes down to the formula that is printed in the end. With
  // either option on, the term is shown inside $formula{...} and needs no parentheses.
  while (f->connective() == BOOL_TERM && !Lib::env.options->showEverything() && !Lib::env.options->showFool()) {
    TermList t = f->getBooleanTerm();
    if (!t.isTerm() || !t.term()->isFormula()) {
      return false;
    }
    f = t.term()->getSpecialData()->getFormula();
  }
  if (f->parenthesesRequired(NO_CONNECTIVE)) {
    return true;
  }
  return f->connective() == LITERAL && f->literal()->isEquality() &&
         SortHelper::getEqualityArgumentSort(f->literal()) != Sorts::SRT_BOOL;
}

} // namespace

// Iterative over an explicit stack, so that deep formulas print without
// deepening the call stack.
vstring Formula::toString(const Formula* root)
{
  vstring res;
  Lib::Stack<PrintItem> stack(8);
  // The stack holds what is still to be printed with the next item on top, so parts are pushed in
  // the reverse of their printed order.
  stack.push({false, NO_CONNECTIVE, root});
  while (stack.isNonEmpty()) {
    PrintItem item = stack.pop();
    vstring name = toString(item.before);
    if (!name.empty()) {
      res += " " + name + " ";
    }
    if (!item.formula) {
      res += ")";
      continue;
    }
    if (item.parenthesis) {
      res += "(";
      // Pushed before the formula's parts, the closing parenthesis is popped after all of them.
      stack.push({false, NO_CONNECTIVE, nullptr});
    }
    const Formula* f = item.formula;
    auto inClass = [](const Formula* g) { return g->parenthesesRequired(NO_CONNECTIVE); };
    switch (f->connective()) {
    case LITERAL:
      res += f->literal()->toString();
      break;
    case AND:
    case OR: {
      // Members are pushed from the head, so the last one is printed first and is the one without
      // a connective in front: the list p, q, r prints as r & q & p.
      for (FormulaList* l = f->args(); l; l = l->tail()) {
        Formula* member = l->head();
        stack.push({inClass(member), l->tail() ? f->connective() : NO_CONNECTIVE, member});
      }
      break;
    }
    case IMP:
    case IFF:
    case XOR:
      // The connective travels with the right side, which is popped once the left side is printed
      // in full.
      stack.push({inClass(f->right()), f->connective(), f->right()});
      stack.push({inClass(f->left()), NO_CONNECTIVE, f->left()});
      break;
    case NOT:
      res += "~";
      stack.push({enclosedUnderNot(f->uarg()), NO_CONNECTIVE, f->uarg()});
      break;
    case FORALL:
    case EXISTS: {
      res += toString(f->connective()) + " [";
      SList* sorts = f->sorts();
      // looked up in one walk, at the first variable without a sort
      SortHelper::VarSortMap found;
      bool looked = false;
      for (VList* v = f->vars(); v; v = v->tail()) {
        if (v != f->vars()) {
          res += ",";
        }
        res += Term::variableToString(static_cast<unsigned>(v->head()));
        unsigned sort = Sorts::SRT_DEFAULT;
        bool known;
        // Sorts are taken in step with the variables. Where the list is missing, as after close(),
        // or runs out early, the sort is looked up in the formula.
        if (sorts) {
          sort = sorts->head();
          sorts = sorts->tail();
          known = true;
        } else {
          if (!looked) {
            SortHelper::tryGetVariableSorts(f->vars(), const_cast<Formula*>(f), found);
            looked = true;
          }
          known = found.find(static_cast<unsigned>(v->head()), sort);
        }
        // A variable of unknown sort is printed bare, like one of the default sort.
        if (known && sort != Sorts::SRT_DEFAULT) {
          res += " : " + Lib::env.sorts->sortName(sort);
        }
      }
      res += "] : ";
      stack.push({inClass(f->qarg()), NO_CONNECTIVE, f->qarg()});
      break;
    }
    case BOOL_TERM:
      if ((Lib::env.options->showEverything() || Lib::env.options->showFool())) {
        res += "$formula{" + f->getBooleanTerm().toString() + "}";
      } else {
        res += f->getBooleanTerm().toString();
      }
      break;
    case FALSE:
      res += "$false";
      break;
    case TRUE:
      res += "$true";
      break;
    case NAME:
      res += static_cast<const NamedFormula*>(f)->name();
      break;
    case NO_CONNECTIVE:
      break;
    }
  }
  return res;
}

std::ostream& operator<<(std::ostream& out, const Formula& f) { return out << f.toString(); }
std::ostream& operator<<(std::ostream& out, const Formula* f) { return out << Formula::toString(f); }


namespace {

// The variable list of a closure: each free variable once, in the reverse
// of the order in which a Lib::Set stores them.
VList* closureVariables(const Formula* f)
{
  Lib::Set<unsigned> vars;
  FormulaVarIterator fvi(f);
  while (fvi.hasNext()) {
    vars.insert(static_cast<unsigned>(fvi.next()));
  }
  VList* result = nullptr;
  Lib::Set<unsigned>::Iterator it(vars);
  while (it.hasNext()) {
    VList::push(static_cast<int>(it.next()), result);
  }
  return result;
}

Formula* close(Formula* f)
{
  // Nothing is copied: a closed f is returned itself, otherwise f becomes the body of the new
  // quantifier.
  VList* vs = closureVariables(f);
  if (!vs) {
    return f;
  }
  return new QuantifiedFormula(FORALL, vs, nullptr, f);
}

} // namespace

// ---- construction

Formula* Formula::trueFormula()
{
  // One node serves all callers, so it must not be passed to destroy(), which would delete it
  // while this pointer still refers to it.
  static Formula* t = new Formula(true);
  return t;
}

Formula* Formula::falseFormula()
{
  static Formula* f = new Formula(false);
  return f;
}

Formula* JunctionFormula::generalJunction(Connective c, FormulaList* members)
{
  // The empty conjunction is true and the empty disjunction false. A sole member stands for
  // itself, so a junction built here has at least two members.
  if (!members) {
    return new Formula(c == AND);
  }
  if (!members->tail()) {
    return FormulaList::pop(members);
  }
  return new JunctionFormula(c, members);
}

Formula* Formula::createITE(Formula* condition, Formula* thenBranch, Formula* elseBranch)
{
  // A conditional exists as a term, so both branches are wrapped as formula terms and the
  // BoolTermFormula turns the whole back into a formula. The condition goes in unwrapped.
  TermList thenTerm(Term::createFormula(thenBranch));
  TermList elseTerm(Term::createFormula(elseBranch));
  return new BoolTermFormula(TermList(Term::createITE(condition, thenTerm, elseTerm, 1)));
}

Formula* Formula::createLet(unsigned functor, VList* variables, TermList binding, Formula* body)
{
  TermList bodyTerm(Term::createFormula(body));
  return new BoolTermFormula(TermList(Term::createLet(functor, variables, binding, bodyTerm, 1)));
}

Formula* Formula::createLet(unsigned functor, VList* variables, Formula* binding, Formula* body)
{
  return createLet(functor, variables, TermList(Term::createFormula(binding)), body);
}

Formula* Formula::quantify(Formula* f) { return close(f); }

Formula* Formula::fromClause(Clause* c)
{
  FormulaList* members = nullptr;
  for (unsigned i = 0; i < c->length(); i++) {
    // Pushing at the front reverses the clause: p | q | r gives the list r, q, p, which
    // toString(), printing from the end, shows in clause order again.
    FormulaList::push(new LiteralFormula((*c)[i]), members);
  }
  Formula* body;
  if (!members) {
    // The empty clause is a contradiction. It gets a node of its own, not the shared
    // falseFormula().
    body = new Formula(false);
  } else if (!members->tail()) {
    body = FormulaList::pop(members);
  } else {
    body = new JunctionFormula(OR, members);
  }
  return close(body);
}

// ---- variables

VList* Formula::freeVariables() const
{
  VList* reversed = nullptr;
  FormulaVarIterator fvi(this);
  while (fvi.hasNext()) {
    VList::push(fvi.next(), reversed);
  }
  // The pushes reversed the iterator's order, which this restores.
  return VList::reverse(reversed);
}

VList* Formula::boundVariables() const
{
  VList* result = nullptr;
  SubformulaIterator sfi(const_cast<Formula*>(this));
  while (sfi.hasNext()) {
    Formula* sf = sfi.next();
    if ((sf->connective() == FORALL || sf->connective() == EXISTS) && sf->vars()) {
      // The copy keeps the quantifier's own list out of the result. Nothing is merged: a variable
      // bound by two quantifiers is listed twice, and variables of quantifiers met later stand in
      // front.
      result = VList::concat(VList::copy(sf->vars()), result);
    }
  }
  return result;
}

// ---- atoms and predicates

void Formula::collectAtoms(Lib::Stack<Literal*>& acc)
{
  SubformulaIterator sfi(this);
  while (sfi.hasNext()) {
    Formula* sf = sfi.next();
    if (sf->connective() == LITERAL) {
      Literal* l = sf->literal();
      // Both p and ~p are pushed as p, so acc may hold an atom more than once.
      acc.push(l->isPositive() ? l : Literal::complementaryLiteral(l));
    }
  }
}

void Formula::collectPredicates(Lib::Stack<unsigned>& acc)
{
  SubformulaIterator sfi(this);
  while (sfi.hasNext()) {
    Formula* sf = sfi.next();
    if (sf->connective() == LITERAL) {
      acc.push(sf->literal()->functor());
    }
  }
}

// Polarity 0 stands for both signs at once. Starting from 1, ~(p => q) reports p with 1 and q with
// -1, while p <=> q reports both with 0. Negating 0 gives 0, so nothing below an equivalence
// regains a sign.
void Formula::collectPredicatesWithPolarity(Lib::Stack<std::pair<unsigned, int>>& acc, int polarity)
{
  // Pending subformulas with their polarities; terms are not entered.
  Lib::Stack<std::pair<Formula*, int>> todo;
  todo.push({this, polarity});
  while (todo.isNonEmpty()) {
    auto [f, pol] = todo.pop();
    switch (f->connective()) {
    case LITERAL: {
      Literal* l = f->literal();
      acc.push({l->functor(), l->isPositive() ? pol : -pol});
      break;
    }
    case AND:
    case OR: {
      // pushed in reverse, so that members come out in list order
      Lib::Stack<Formula*> members;
      for (FormulaList* m = f->args(); m; m = m->tail()) {
        members.push(m->head());
      }
      while (members.isNonEmpty()) {
        todo.push({members.pop(), pol});
      }
      break;
    }
    case IMP:
      todo.push({f->right(), pol});
      // Pushed last, so the left side is reported before the right.
      todo.push({f->left(), -pol});
      break;
    case IFF:
    case XOR:
      todo.push({f->right(), 0});
      todo.push({f->left(), 0});
      break;
    case NOT:
      todo.push({f->uarg(), -pol});
      break;
    case FORALL:
    case EXISTS:
      todo.push({f->qarg(), pol});
      break;
    default:
      break;
    }
  }
}

// ---- measures

unsigned Formula::weight() const
{
  unsigned w = 0;
  SubformulaIterator sfi(const_cast<Formula*>(this));
  while (sfi.hasNext()) {
    Formula* sf = sfi.next();
    // With literals of weight 1, p & q weighs 3: one for the conjunction and one for each literal.
    w += sf->connective() == LITERAL ? sf->literal()->weight() : 1;
  }
  return w;
}

Color Formula::getColor()
{
  SubformulaIterator sfi(this);
  while (sfi.hasNext()) {
    Formula* sf = sfi.next();
    if (sf->connective() == LITERAL && sf->literal()->color() != COLOR_TRANSPARENT) {
      // The first coloured literal decides, so literals of a different colour further on go
      // unnoticed.
      return sf->literal()->color();
    }
  }
  return COLOR_TRANSPARENT;
}

bool Formula::getSkip()
{
  SubformulaIterator sfi(this);
  while (sfi.hasNext()) {
    Formula* sf = sfi.next();
    if (sf->connective() == LITERAL && !sf->literal()->skip()) {
      return false;
    }
  }
  // Reached also by a formula without literals, which therefore counts as skipped.
  return true;
}

// ---- release

void Formula::destroy()
{
  // Each node is deleted as the class its connective stands for, so a new subclass or connective
  // needs its own case here. A connective without a case frees nothing.
  switch (_connective) {
  case LITERAL:
    delete static_cast<LiteralFormula*>(this);
    break;
  case AND:
  case OR:
    delete static_cast<JunctionFormula*>(this);
    break;
  case IMP:
  case IFF:
  case XOR:
    delete static_cast<BinaryFormula*>(this);
    break;
  case NOT:
    delete static_cast<NegatedFormula*>(this);
    break;
  case FORALL:
  case EXISTS:
    delete static_cast<QuantifiedFormula*>(this);
    break;
  case BOOL_TERM:
    delete static_cast<BoolTermFormula*>(this);
    break;
  case FALSE:
  case TRUE:
    delete this;
    break;
  case NAME:
    // the string's storage goes with the node's destructor
    delete static_cast<NamedFormula*>(this);
    break;
  default:
    break;
  }
}

Formula* BoolTermFormula::create(TermList t)
{
  if (t.isTerm() && !t.term()->isSpecial()) {
    // an ordinary term of sort $o is one of the two FOOL constants
    Signature* sig = Lib::env.signature;
    // Any functor other than foolTrue() gives the false formula, so t must really be one of the
    // two constants.
    bool isTrue = sig->foolConstantsDefined() && t.term()->functor() == sig->foolTrue();
    return new Formula(isTrue);
  }
  if (t.isTerm() && t.term()->isFormula()) {
    // The wrapped formula itself is returned, not a copy, so the term and the caller share it.
    return t.term()->getSpecialData()->getFormula();
  }
  return new BoolTermFormula(t);
}

} // namespace Kernel
