/*
 * Rewrites the equality literals of clauses to proxy literals, then adds axioms for the proxies. A
 * sort's predicate is made when first asked for, by a literal or by an axiom, and three static
 * tables keep it, its sort and its definition together. The definitions serve as premises of the
 * rewritten clauses and of the axioms but are not themselves put among the units. The rewriting
 * has to precede the axioms, which are made for the sorts found in the table.
 */
#include "Shell/Preprocessing/EqualityProxy.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/Environment.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

Lib::ZIArray<unsigned> EqualityProxy::s_proxyPredicates(31);
Lib::DHMap<unsigned, unsigned> EqualityProxy::s_proxyPredicateSorts;
Lib::ZIArray<Unit*> EqualityProxy::s_proxyPremises(31);

void EqualityProxy::apply(Problem& prb)
{
  // Read before the facts are changed below; a problem without equality loses nothing under a
  // smaller axiom set and is not marked.
  bool hadEquality = prb.hasEquality();
  for (UnitList* cell = prb.unitList(); cell; cell = cell->tail()) {
    Clause* cl = cell->head()->asClause();
    Clause* res = apply(cl);
    if (res != cl) {
      cell->setHead(res);
    }
  }
  addAxioms(prb.unitList());
  prb.invalidateByRemoval();
  prb.markPropertyStale();
  prb.noteEqualityEliminated();
  if (hadEquality && _opt != Options::EqualityProxy::RSTC) {
    prb.noteIncompleteTransformation();
  }
}

Clause* EqualityProxy::apply(Clause* cl)
{
  // process-wide, reused so that no clause allocates a buffer (not reentrant): the new literals
  static Lib::Stack<Literal*> resLits;
  resLits.reset();
  UnitList* definitions = nullptr;
  UnitList** lastDefinition = &definitions;
  unsigned replaced = 0;
  unsigned n = cl->length();
  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*cl)[i];
    if (lit->isEquality()) {
      unsigned sort = SortHelper::getEqualityArgumentSort(lit);
      // Has to precede the premise lookup: the first literal of a sort makes the predicate and
      // fills s_proxyPremises[sort].
      lit = makeProxyLiteral(lit->polarity(), *lit->nthArgument(0), *lit->nthArgument(1), sort);
      *lastDefinition = new UnitList(s_proxyPremises[sort], nullptr);
      lastDefinition = (*lastDefinition)->tailRef();
      replaced++;
    }
    resLits.push(lit);
  }
  if (replaced == 0) {
    return cl;
  }
  // One replacement gives a two-premise inference, so the list cell is freed below; more give a
  // list inference that takes the cells, with one definition for every replaced literal, repeated
  // when sorts repeat.
  Inference inf = replaced == 1
                      ? Inference(NonspecificInference2(InferenceRule::EQUALITY_PROXY_REPLACEMENT, cl, definitions->head()))
                      : Inference(NonspecificInferenceMany(InferenceRule::EQUALITY_PROXY_REPLACEMENT,
                                                           new UnitList(cl, definitions)));
  if (replaced == 1) {
    UnitList::destroy(definitions);
  }
  Clause* res = new (n) Clause(n, inf);
  for (unsigned i = 0; i < n; i++) {
    (*res)[i] = resLits[i];
  }
  res->inference().setAge(cl->age());
  return res;
}

Literal* EqualityProxy::makeProxyLiteral(bool polarity, TermList arg0, TermList arg1, unsigned sort)
{
  TermList args[] = {arg0, arg1};
  return Literal::create(getProxyPredicate(sort), 2, polarity, false, args);
}

unsigned EqualityProxy::getProxyPredicate(unsigned sort)
{
  if (s_proxyPredicates[sort] != 0) {
    return s_proxyPredicates[sort];
  }
  unsigned pred = env.signature->addFreshPredicate(2, "sQ", "eqProxy");
  Signature::Symbol* sym = env.signature->getPredicate(pred);
  sym->setType(OperatorType::getPredicateType({sort, sort}));
  // Lets addCongruenceAxioms pass over the predicate.
  sym->markEqualityProxy();
  s_proxyPredicates[sort] = pred;
  s_proxyPredicateSorts.insert(pred, sort);

  TermList x0(0, false);
  TermList x1(1, false);
  Formula* proxy = new LiteralFormula(Literal::create2(pred, true, x0, x1));
  Formula* equality = new LiteralFormula(Literal::createEquality(true, x0, x1, sort));
  Formula* definition = Formula::quantify(new BinaryFormula(IFF, proxy, equality));
  Unit* unit = new FormulaUnit(
      definition, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::EQUALITY_PROXY_DEFINITION));
  s_proxyPremises[sort] = unit;
  InferenceStore::instance()->recordIntroducedSymbol(unit, false, pred);
  return pred;
}

Clause* EqualityProxy::createEqProxyAxiom(const Lib::Stack<Literal*>& literals)
{
  // process-wide, reset at each use so that no axiom allocates a map (not reentrant): sorts listed
  static Lib::DHMap<unsigned, bool> seen;
  seen.reset();
  UnitList* premises = nullptr;
  // Walked backwards while pushing to the front, so premises follow the order of each sort's last
  // literal: sorts 1, 2, 1 give the definitions of 2, then 1. Literals with other predicates add
  // no premise.
  for (size_t i = literals.size(); i > 0; i--) {
    unsigned sort;
    if (s_proxyPredicateSorts.find(literals[i - 1]->functor(), sort) && seen.insert(sort, true)) {
      UnitList::push(s_proxyPremises[sort], premises);
    }
  }
  return Clause::fromStack(literals, NonspecificInferenceMany(InferenceRule::EQUALITY_PROXY_AXIOM, premises));
}

void EqualityProxy::addLocalAxioms(UnitList*& units, unsigned sort) const
{
  TermList x0(0, false);
  TermList x1(1, false);
  TermList x2(2, false);
  Lib::Stack<Literal*> lits;
  lits.push(makeProxyLiteral(true, x0, x0, sort));
  UnitList::push(createEqProxyAxiom(lits), units);
  // Each set extends the one before it: R stops here, RS after symmetry, and the remaining values
  // go on to transitivity.
  if (_opt == Options::EqualityProxy::R) {
    return;
  }
  lits.reset();
  lits.push(makeProxyLiteral(false, x0, x1, sort));
  lits.push(makeProxyLiteral(true, x1, x0, sort));
  UnitList::push(createEqProxyAxiom(lits), units);
  if (_opt == Options::EqualityProxy::RS) {
    return;
  }
  lits.reset();
  lits.push(makeProxyLiteral(false, x0, x1, sort));
  lits.push(makeProxyLiteral(false, x1, x2, sort));
  lits.push(makeProxyLiteral(true, x0, x2, sort));
  UnitList::push(createEqProxyAxiom(lits), units);
}

bool EqualityProxy::getArgumentEqualityLiterals(unsigned arity, Lib::Stack<Literal*>& lits,
                                                Lib::Stack<TermList>& args1, Lib::Stack<TermList>& args2,
                                                OperatorType* type, bool onlyProxiedSorts)
{
  lits.reset();
  args1.reset();
  args2.reset();
  for (unsigned i = 0; i < arity; i++) {
    unsigned sort = type->arg(i);
    // Even numbers for one side and odd for the other keep the arguments apart: position 1 gives
    // X2 and X3. A shared argument uses X2 on both sides and needs no literal.
    TermList v1(2 * i, false);
    TermList v2(2 * i + 1, false);
    if (onlyProxiedSorts && s_proxyPredicates[sort] == 0) {
      args1.push(v1);
      args2.push(v1);
      continue;
    }
    lits.push(makeProxyLiteral(false, v1, v2, sort));
    args1.push(v1);
    args2.push(v2);
  }
  return lits.isNonEmpty();
}

void EqualityProxy::addCongruenceAxioms(UnitList*& units)
{
  Lib::Stack<TermList> args1;
  Lib::Stack<TermList> args2;
  Lib::Stack<Literal*> lits;

  unsigned functions = env.signature->functions();
  for (unsigned f = 0; f < functions; f++) {
    Signature::Symbol* sym = env.signature->getFunction(f);
    unsigned arity = sym->arity();
    if (arity == 0) {
      continue;
    }
    OperatorType* type = sym->fnType();
    // The result can be ignored, as arity is not 0 and every argument gets a literal. For a binary
    // f the axiom is ~Q(X0,X1) | ~Q(X2,X3) | Q(f(X0,X2), f(X1,X3)), each Q being that of its sort.
    // This may make proxies for sorts that had none.
    getArgumentEqualityLiterals(arity, lits, args1, args2, type, false);
    TermList t1(Term::create(f, arity, args1.begin()));
    TermList t2(Term::create(f, arity, args2.begin()));
    lits.push(makeProxyLiteral(true, t1, t2, type->result()));
    UnitList::push(createEqProxyAxiom(lits), units);
  }

  unsigned predicates = env.signature->predicates();
  for (unsigned p = 1; p < predicates; p++) {
    Signature::Symbol* sym = env.signature->getPredicate(p);
    unsigned arity = sym->arity();
    if (arity == 0 || sym->equalityProxy()) {
      // Congruence of a proxy already follows from its symmetry and transitivity.
      continue;
    }
    // Without a proxied argument both argument lists are equal and the axiom would be the
    // tautology ~p(...) | p(...).
    if (!getArgumentEqualityLiterals(arity, lits, args1, args2, sym->predType(), true)) {
      continue;
    }
    lits.push(Literal::create(p, arity, false, false, args1.begin()));
    lits.push(Literal::create(p, arity, true, false, args2.begin()));
    UnitList::push(createEqProxyAxiom(lits), units);
  }
}

void EqualityProxy::addAxioms(UnitList*& units) const
{
  // Comes first because it may make proxies for further sorts; the table's capacity is read and
  // its entries are scanned afterwards, so that those sorts get their local axioms too.
  if (_opt == Options::EqualityProxy::RSTC) {
    addCongruenceAxioms(units);
  }
  size_t sorts = s_proxyPredicates.capacity();
  for (unsigned s = 0; s < sorts; s++) {
    if (s_proxyPredicates[s] != 0) {
      addLocalAxioms(units, s);
    }
  }
}

} // namespace Shell
