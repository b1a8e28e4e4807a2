/*
 * NewCNF: let and tuple-let terms. A let is inlined (its symbol replaced by
 * the binding in the body) when the binding is a variable or option
 * inline_let is on; otherwise it is named: the definition becomes
 * generalised clauses and the body keeps a symbol, a fresh "lG" one when
 * the binding has free variables beyond the let's own arguments. A
 * tuple-let first becomes plain lets, over a fresh "tuple" constant when
 * its binding is no explicit tuple.
 */
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/NewCNF.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"
#include "Shell/Preprocessing/SymbolDefinitionInlining.hpp"
#include "Shell/Preprocessing/SymbolOccurrenceReplacement.hpp"

namespace Shell {

using namespace Kernel;
using namespace Lib;

namespace {

void traceDetuplify(Term* in, Term* out)
{
  if (!tracingPreprocessing()) {
    return;
  }
  env.beginOutput();
  env.out() << "[PP] clausify (detuplify let) in:  " << in->toString() << "\n";
  env.out() << "[PP] clausify (detuplify let) out: " << out->toString() << "\n";
  env.endOutput();
}

bool isBooleanBinding(TermList binding) { return binding.isTerm() && binding.term()->isBoolean(); }

} // namespace

TermList NewCNF::eliminateLet(Term* let)
{
  Term::SpecialTermData* sd = let->getSpecialData();
  TermList body = *let->nthArgument(0);
  TermList binding = sd->getBinding();
  unsigned symbol;
  VList* vars = nullptr;

  if (let->isLet()) {
    symbol = sd->getFunctor();
    vars = sd->getVariables();
  } else {
    unsigned sort = sd->getSort();
    List<int>* symbols = sd->getTupleSymbols();
    if (binding.isTerm() && binding.term()->isTupleTerm()) {
      // [s0, ..., sk] := [t0, ..., tk]: one let per component, s0 innermost
      Term* tuple = binding.term()->getSpecialData()->getTupleTerm();
      unsigned last = tuple->arity() - 1;
      List<int>* s = symbols;
      for (unsigned i = 0; i < last; i++, s = s->tail()) {
        body = TermList(Term::createLet(static_cast<unsigned>(s->head()), nullptr, *tuple->nthArgument(i), body, sort));
      }
      symbol = static_cast<unsigned>(s->head());
      binding = *tuple->nthArgument(last);
      if (tracingPreprocessing()) {
        traceDetuplify(let, Term::createLet(symbol, nullptr, binding, body, sort));
      }
    } else {
      // the components become the projections of a fresh constant
      unsigned tupleFunctor = sd->getFunctor();
      OperatorType* type = env.signature->getFunction(tupleFunctor)->fnType();
      unsigned tupleSort = type->result();
      unsigned c = env.signature->addFreshFunction(0, "tuple");
      noteNewSymbol(true, c);
      env.signature->getFunction(c)->setType(OperatorType::getConstantsType(tupleSort));
      TermList constant(Term::createConstant(c));
      List<int>* s = symbols;
      for (unsigned i = 0; i < type->arity(); i++, s = s->tail()) {
        unsigned projection = Theory::tuples()->getProjectionFunctor(i, tupleSort);
        bool boolean = type->arg(i) == Sorts::SRT_BOOL;
        TermList component =
            boolean ? TermList(Term::createFormula(new LiteralFormula(Literal::create1(projection, true, constant))))
                    : TermList(Term::create1(projection, constant));
        SymbolDefinitionInlining inliner(boolean, static_cast<unsigned>(s->head()), nullptr, component, 0);
        body = inliner.process(body);
      }
      symbol = c;
      if (tracingPreprocessing()) {
        traceDetuplify(let, Term::createLet(symbol, nullptr, binding, body, sort));
      }
    }
  }

  bool inlining = binding.isVar() || env.options->inlineLet();
  TermList res = inlining ? inlineLetBinding(symbol, vars, binding, body) : nameLetBinding(symbol, vars, binding, body);
  if (tracingPreprocessing()) {
    const char* kind = inlining ? "inline let" : "name let";
    env.beginOutput();
    env.out() << "[PP] clausify (" << kind << ") binding: " << binding.toString() << "\n";
    env.out() << "[PP] clausify (" << kind << ") in:  " << body.toString() << "\n";
    env.out() << "[PP] clausify (" << kind << ") out: " << res.toString() << "\n";
    env.endOutput();
  }
  return res;
}

TermList NewCNF::inlineLetBinding(unsigned symbol, VList* vars, TermList binding, TermList body)
{
  ensureHavingVarSorts();
  SymbolDefinitionInlining inliner(isBooleanBinding(binding), symbol, vars, binding, _maxVar);
  TermList res = inliner.process(body);
  // later copies of the binding got fresh variables: give them their sorts
  for (auto* r = inliner.variableRenamings(); r; r = r->tail()) {
    createFreshVariableRenaming(r->head().first, r->head().second);
  }
  return Flattening::flatten(res);
}

TermList NewCNF::nameLetBinding(unsigned symbol, VList* vars, TermList binding, TermList body)
{
  // the binding's free variables that are not the let's arguments
  VList* free = binding.freeVariables();
  VList* extra = nullptr;
  for (VList* v = free; v; v = v->tail()) {
    if (!VList::member(v->head(), vars)) {
      VList::push(v->head(), extra);
    }
  }
  VList::destroy(free);

  bool boolean = isBooleanBinding(binding);
  unsigned arity = static_cast<unsigned>(VList::length(vars) + VList::length(extra));
  Signature* sig = env.signature;
  unsigned resultSort = boolean ? Sorts::SRT_BOOL : sig->getFunction(symbol)->fnType()->result();

  unsigned name = symbol;
  if (extra) {
    ensureHavingVarSorts();
    Stack<unsigned> sorts(arity);
    for (VList* lst : {extra, vars}) {
      for (VList* v = lst; v; v = v->tail()) {
        sorts.push(varSort(static_cast<unsigned>(v->head())));
      }
    }
    if (boolean) {
      name = sig->addFreshPredicate(arity, "lG");
      sig->getPredicate(name)->setType(OperatorType::getPredicateType(arity, sorts.begin()));
    } else {
      name = sig->addFreshFunction(arity, "lG");
      sig->getFunction(name)->setType(OperatorType::getFunctionType(arity, sorts.begin(), resultSort));
    }
  }
  // the let's own symbol is bound in the input, not global: the name's
  // definition brings it as much as a fresh one
  noteNewSymbol(!boolean, name);

  Stack<TermList> args(arity);
  for (VList* lst : {extra, vars}) {
    for (VList* v = lst; v; v = v->tail()) {
      args.push(TermList(static_cast<unsigned>(v->head()), false));
    }
  }

  if (boolean) {
    // the name is equivalent to the binding
    Formula* named = new LiteralFormula(Literal::create(name, arity, true, false, args.begin()));
    Formula* definition = BoolTermFormula::create(binding);
    enqueue(definition);
    introduceGenClause(GenLiteral(named, true), GenLiteral(definition, false));
    introduceGenClause(GenLiteral(named, false), GenLiteral(definition, true));
  } else {
    Literal* eq = Literal::createEquality(true, TermList(Term::create(name, arity, args.begin())), binding, resultSort);
    Formula* definition = new LiteralFormula(eq);
    if (!eq->shared()) {
      enqueue(definition);
    }
    GenLiteralList unit(GenLiteral(definition, true));
    introduceGenClause(&unit);
  }

  if (!extra) {
    // the body keeps the let's own symbol, which the definition now defines
    return body;
  }
  SymbolOccurrenceReplacement replacement(boolean, symbol, name, extra);
  TermList res = replacement.process(body);
  VList::destroy(extra);
  return res;
}

} // namespace Shell
