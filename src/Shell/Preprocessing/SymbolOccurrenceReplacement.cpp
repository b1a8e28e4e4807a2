/*
 * Copies a formula or term while renaming one symbol and giving its occurrences extra leading
 * variables. The process() overloads recurse through formulas, lists and terms; collectArgs()
 * gathers the new argument list for literals and plain terms and calls back into process() for
 * each old argument. No member changes during a walk, so one object can process several formulas
 * and gives every occurrence the same extra variables.
 */
#include "Shell/Preprocessing/SymbolOccurrenceReplacement.hpp"

#include "Runtime/Stack.hpp"

using namespace Kernel;

namespace {

// The extra variables (when replacing) followed by the processed arguments.
template <class Proc>
void collectArgs(Term* t, bool replacing, VList* extra, Lib::Stack<TermList>& args, Proc proc)
{
  // For extra variables X5 and X6 and the occurrence f(a), the stack ends as X5, X6, a, which is
  // the argument order of the new symbol. Its arity must therefore be the length of the extra list
  // plus the arity of the old symbol.
  if (replacing) {
    for (VList* v = extra; v; v = v->tail()) {
      args.push(TermList(static_cast<unsigned>(v->head()), false));
    }
  }
  for (unsigned i = 0; i < t->arity(); i++) {
    args.push(proc(*t->nthArgument(i)));
  }
}

} // namespace

Formula* SymbolOccurrenceReplacement::process(Formula* f)
{
  switch (f->connective()) {
  case LITERAL: {
    Literal* l = f->literal();
    bool replacing = _isPredicate && l->functor() == _symbol;
    Lib::Stack<TermList> args;
    collectArgs(l, replacing, _freeVariables, args, [this](TermList t) { return process(t); });
    if (replacing) {
      // Sign and commutativity are carried over by hand, since the new literal is created from a
      // bare symbol number and not from the old literal.
      return new LiteralFormula(Literal::create(_freshSymbol, static_cast<unsigned>(args.size()), l->polarity(),
                                                l->commutative(), args.begin()));
    }
    return new LiteralFormula(Literal::create(l, args.begin()));
  }
  case AND:
  case OR:
    return new JunctionFormula(f->connective(), process(f->args()));
  case IMP:
  case IFF:
  case XOR: {
    // the last operand first, here and below: new terms are numbered as made
    Formula* right = process(f->right());
    return new BinaryFormula(f->connective(), process(f->left()), right);
  }
  case NOT:
    return new NegatedFormula(process(f->uarg()));
  case FORALL:
  case EXISTS:
    return new QuantifiedFormula(f->connective(), f->vars(), f->sorts(), process(f->qarg()));
  case BOOL_TERM:
    return new BoolTermFormula(process(f->getBooleanTerm()));
  default:
    return f;
  }
}

FormulaList* SymbolOccurrenceReplacement::process(FormulaList* fs)
{
  Lib::Stack<Formula*> done;
  for (FormulaList* c = fs; c; c = c->tail()) {
    done.push(process(c->head()));
  }
  FormulaList* out = nullptr;
  for (size_t i = done.size(); i > 0; i--) {
    out = new FormulaList(done[i - 1], out);
  }
  return out;
}

TermList SymbolOccurrenceReplacement::process(TermList t)
{
  return t.isVar() ? t : TermList(process(t.term()));
}

Term* SymbolOccurrenceReplacement::process(Term* t)
{
  if (t->isSpecial()) {
    Term::SpecialTermData* sd = t->getSpecialData();
    switch (t->functor()) {
    case Term::SF_ITE: {
      // Named results fix the order else, then, condition; within the argument list of one call
      // C++ leaves the order open.
      TermList orElse = process(*t->nthArgument(1));
      TermList then = process(*t->nthArgument(0));
      return Term::createITE(process(sd->getCondition()), then, orElse, sd->getSort());
    }
    case Term::SF_LET: {
      TermList body = process(*t->nthArgument(0));
      return Term::createLet(sd->getFunctor(), sd->getVariables(), process(sd->getBinding()), body, sd->getSort());
    }
    case Term::SF_LET_TUPLE: {
      TermList body = process(*t->nthArgument(0));
      return Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), process(sd->getBinding()), body,
                                  sd->getSort());
    }
    case Term::SF_FORMULA:
      return Term::createFormula(process(sd->getFormula()));
    case Term::SF_TUPLE:
      return Term::createTuple(process(sd->getTupleTerm()));
    default:
      return t;
    }
  }
  bool replacing = !_isPredicate && t->functor() == _symbol;
  Lib::Stack<TermList> args;
  // Arguments are processed below a replaced symbol too, so with X5 as the extra variable f(f(a))
  // becomes g(X5, g(X5, a)).
  collectArgs(t, replacing, _freeVariables, args, [this](TermList s) { return process(s); });
  if (replacing) {
    return Term::create(_freshSymbol, static_cast<unsigned>(args.size()), args.begin());
  }
  return Term::create(t, args.begin());
}
