/*
 * The congruence closure: conversion of literals into constants, merging
 * with union by class size, conflict explanation over the proof forest and
 * model extraction by normal forms.
 */
#include "Decision/SimpleCongruenceClosure.hpp"

#include "Kernel/SortHelper.hpp"
#include "Runtime/IntUnionFind.hpp"
#include "Runtime/SafeRecursion.hpp"

namespace DP {

using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::Stack;

// ---------------------------------------------------------------- construction

SimpleCongruenceClosure::SimpleCongruenceClosure(Kernel::Ordering* ord)
    : trueConst(1), falseConst(2), ordering(ord), pendingEqs(8),
      candidates(ConstOrderingComparator{this})
{
  // constant 0 stands for "no constant"
  constInfos.expand(1);
  initConst();
  initConst();
  negEqs.push(CEq{trueConst, falseConst, true, nullptr});
}

unsigned SimpleCongruenceClosure::initConst()
{
  unsigned c = static_cast<unsigned>(constInfos.size());
  constInfos.expand(c + 1);
  constInfos[c] = ConstInfo();
  return c;
}

unsigned SimpleCongruenceClosure::getFreshConst() { return initConst(); }

// ---------------------------------------------------------------- conversion

void SimpleCongruenceClosure::addLiterals(Lib::VirtualIterator<Literal*> literals, bool onlyEqualities)
{
  while (literals.hasNext()) {
    Literal* lit = literals.next();
    if (!lit->ground()) {
      continue;
    }
    if (onlyEqualities && (!lit->isEquality() || !lit->isPositive())) {
      continue;
    }
    addLiteral(lit);
  }
}

void SimpleCongruenceClosure::addLiteral(Literal* lit)
{
  if (lit->isEquality()) {
    unsigned c1 = convertFO((*lit)[0]);
    unsigned c2 = convertFO((*lit)[1]);
    CEq eq{c1, c2, true, lit};
    if (lit->isPositive()) {
      addPendingEquality(eq);
    } else {
      negEqs.push(eq);
    }
    return;
  }
  // by exact name: SMT-LIB input may declare a predicate that merely starts
  // with it
  if (lit->predicateName() == "$distinct") {
    readDistinct(lit);
    return;
  }
  unsigned c = convertFONonEquality(lit);
  addPendingEquality(CEq{c, lit->isPositive() ? trueConst : falseConst, true, lit});
}

void SimpleCongruenceClosure::readDistinct(Literal* lit)
{
  Stack<DistinctEntry>& target = lit->isPositive() ? posDistincts : negDistincts;
  target.push(DistinctEntry{lit, Stack<unsigned>()});
  for (unsigned i = 0; i < lit->arity(); i++) {
    unsigned c = convertFO((*lit)[i]);
    // convertFO never touches the distinct lists, so the entry stays put
    target.top().consts.push(c);
  }
}

// Names terms bottom-up on explicit stacks: named terms and variables are
// leaves, other terms get their arguments' constants in argument order.
struct SimpleCongruenceClosure::FOConversionWorker {
  SimpleCongruenceClosure& parent;

  void getChildren(TermList t, Stack<TermList>& children)
  {
    if (t.isVar() || parent.termNames.find(t)) {
      return;
    }
    Term* term = t.term();
    for (unsigned i = 0; i < term->arity(); i++) {
      children.push((*term)[i]);
    }
  }

  unsigned post(TermList t, size_t childCount, unsigned* childResults)
  {
    unsigned c;
    if (parent.termNames.find(t, c)) {
      return c;
    }
    if (t.isVar()) {
      c = parent.getSignatureConst(t.var(), SK_VARIABLE);
    } else {
      c = parent.getSignatureConst(t.term()->functor(), SK_FUNCTION);
      for (size_t i = 0; i < childCount; i++) {
        c = parent.getPairName({c, childResults[i]});
      }
    }
    parent.constInfos[c].term = t;
    parent.termNames.insert(t, c);
    return c;
  }
};

unsigned SimpleCongruenceClosure::convertFO(TermList t)
{
  unsigned c;
  if (termNames.find(t, c)) {
    return c;
  }
  FOConversionWorker worker{*this};
  return Lib::SafeRecursion<TermList, unsigned, FOConversionWorker>(worker).apply(t);
}

unsigned SimpleCongruenceClosure::convertFONonEquality(Literal* lit)
{
  unsigned c;
  if (literalNames.find(lit, c)) {
    return c;
  }
  if (literalNames.find(Literal::complementaryLiteral(lit), c)) {
    literalNames.insert(lit, c);
    return c;
  }
  c = getSignatureConst(lit->functor(), SK_PREDICATE);
  for (unsigned i = 0; i < lit->arity(); i++) {
    unsigned arg = convertFO((*lit)[i]);
    c = getPairName({c, arg});
  }
  constInfos[c].lit = lit;
  literalNames.insert(lit, c);
  return c;
}

unsigned SimpleCongruenceClosure::getSignatureConst(unsigned symbol, SignatureKind kind)
{
  std::pair<unsigned, unsigned> key{symbol, static_cast<unsigned>(kind)};
  unsigned c;
  if (sigConsts.find(key, c)) {
    return c;
  }
  c = getFreshConst();
  constInfos[c].sigSymbol = symbol;
  constInfos[c].sigSymbolKind = kind;
  sigConsts.insert(key, c);
  return c;
}

unsigned SimpleCongruenceClosure::getPairName(std::pair<unsigned, unsigned> pair)
{
  unsigned c;
  // by the exact components, never by their representatives
  if (pairNames.find(pair, c)) {
    return c;
  }
  c = getFreshConst();
  constInfos[c].namedPair = pair;
  pairNames.insert(pair, c);
  for (unsigned component : {pair.first, pair.second}) {
    constInfos[component].useList.push(c);
    unsigned r = deref(component);
    // a pair made after merges must be known to its component's class too
    if (r != component) {
      constInfos[r].useList.push(c);
    }
  }
  return c;
}

// ---------------------------------------------------------------- closure

void SimpleCongruenceClosure::propagate()
{
  while (pendingEqs.isNonEmpty()) {
    CEq eq = pendingEqs.popBack();
    unsigned r1 = deref(eq.c1);
    unsigned r2 = deref(eq.c2);
    if (r1 == r2) {
      continue;
    }
    // union by size: the smaller class joins; on a tie the second survives
    unsigned joining = r1, survivor = r2, x = eq.c1, y = eq.c2;
    if (constInfos[r2].classList.size() < constInfos[r1].classList.size()) {
      std::swap(joining, survivor);
      std::swap(x, y);
    }
    makeProofRepresentant(x);
    constInfos[x].proofPredecessor = y;
    constInfos[x].predecessorPremise = CEq{x, y, eq.fromInput, eq.premise};

    ConstInfo& joined = constInfos[joining];
    ConstInfo& kept = constInfos[survivor];
    joined.reprConst = survivor;
    kept.classList.push(joining);
    for (size_t i = joined.classList.size(); i-- > 0;) {
      unsigned member = joined.classList[i];
      kept.classList.push(member);
      constInfos[member].reprConst = survivor;
    }
    for (size_t i = joined.useList.size(); i-- > 0;) {
      unsigned p = joined.useList[i];
      const std::pair<unsigned, unsigned>& named = constInfos[p].namedPair;
      std::pair<unsigned, unsigned> key{deref(named.first), deref(named.second)};
      unsigned q;
      if (pairNames.find(key, q)) {
        addPendingEquality(CEq{q, p, false, nullptr});
      } else {
        pairNames.insert(key, p);
        signatureKeys.push(key);
        kept.useList.push(p);
      }
    }
  }
}

SimpleCongruenceClosure::Status SimpleCongruenceClosure::getStatus(bool retrieveMultipleCores)
{
  propagate();
  bool ok = checkPositiveDistincts(retrieveMultipleCores);
  if (!retrieveMultipleCores && !ok) {
    return UNSATISFIABLE;
  }
  for (const CEq& neq : negEqs) {
    if (deref(neq.c1) == deref(neq.c2)) {
      unsatEqs.push(neq);
      if (!retrieveMultipleCores) {
        return UNSATISFIABLE;
      }
    }
  }
  Status s = checkNegativeDistincts(retrieveMultipleCores);
  return unsatEqs.isNonEmpty() ? UNSATISFIABLE : s;
}

bool SimpleCongruenceClosure::checkPositiveDistincts(bool retrieveMultipleCores)
{
  bool ok = true;
  for (const DistinctEntry& entry : posDistincts) {
    distinctReprs.ensure(constInfos.size());
    distinctReprs.reset();
    for (size_t i = entry.consts.size(); i-- > 0;) {
      unsigned c = entry.consts[i];
      unsigned r = deref(c);
      unsigned other;
      if (!distinctReprs.find(r, other)) {
        distinctReprs.set(r, c);
        continue;
      }
      unsatEqs.push(CEq{c, other, true, entry.lit});
      if (!retrieveMultipleCores) {
        return false;
      }
      ok = false;
    }
  }
  return ok;
}

SimpleCongruenceClosure::Status SimpleCongruenceClosure::checkNegativeDistincts(bool)
{
  for (const DistinctEntry& entry : negDistincts) {
    distinctReprs.ensure(constInfos.size());
    distinctReprs.reset();
    bool twoInOneClass = false;
    for (unsigned c : entry.consts) {
      unsigned r = deref(c);
      if (distinctReprs.find(r)) {
        twoInOneClass = true;
        break;
      }
      distinctReprs.set(r, c);
    }
    // the procedure does not choose which two arguments to make equal
    if (!twoInOneClass) {
      return UNKNOWN;
    }
  }
  return SATISFIABLE;
}

void SimpleCongruenceClosure::ConstInfo::resetEquivalences(SimpleCongruenceClosure& parent, unsigned self)
{
  predecessorPremise = CEq();
  reprConst = 0;
  proofPredecessor = 0;
  classList.reset();
  // keep each pair that has this constant itself as a component, once
  Lib::ArraySet& kept = parent.useListSeen;
  kept.ensure(parent.constInfos.size());
  kept.reset();
  for (size_t i = useList.size(); i-- > 0;) {
    unsigned p = useList[i];
    const std::pair<unsigned, unsigned>& named = parent.constInfos[p].namedPair;
    if ((named.first == self || named.second == self) && !kept.contains(p)) {
      kept.insert(p);
      continue;
    }
    useList[i] = useList.top();
    useList.pop();
  }
}

void SimpleCongruenceClosure::reset()
{
  for (unsigned j = 1; j < constInfos.size(); j++) {
    constInfos[j].resetEquivalences(*this, j);
  }
  for (const std::pair<unsigned, unsigned>& key : signatureKeys) {
    unsigned value;
    if (pairNames.find(key, value) && constInfos[value].namedPair != key) {
      pairNames.remove(key);
    }
  }
  signatureKeys.reset();
  negEqs.truncate(1);
  unsatEqs.reset();
  while (pendingEqs.isNonEmpty()) {
    pendingEqs.popBack();
  }
  posDistincts.reset();
  negDistincts.reset();
}

// ---------------------------------------------------------------- explanation

void SimpleCongruenceClosure::makeProofRepresentant(unsigned c)
{
  // reverse every edge on the way to the root; each premise stays on the
  // edge it justifies
  unsigned previous = 0;
  CEq previousPremise;
  unsigned x = c;
  while (x) {
    unsigned next = constInfos[x].proofPredecessor;
    CEq premise = constInfos[x].predecessorPremise;
    constInfos[x].proofPredecessor = previous;
    constInfos[x].predecessorPremise = previousPremise;
    previous = x;
    previousPremise = premise;
    x = next;
  }
}

unsigned SimpleCongruenceClosure::getProofDepth(unsigned c) const
{
  unsigned depth = 0;
  while (constInfos[c].proofPredecessor) {
    c = constInfos[c].proofPredecessor;
    depth++;
  }
  return depth;
}

void SimpleCongruenceClosure::collectUnifyingPath(unsigned a, unsigned b, Stack<unsigned>& path) const
{
  unsigned da = getProofDepth(a);
  unsigned db = getProofDepth(b);
  if (da < db) {
    std::swap(a, b);
    std::swap(da, db);
  }
  for (; da > db; da--) {
    path.push(a);
    a = constInfos[a].proofPredecessor;
  }
  while (a != b) {
    path.push(a);
    a = constInfos[a].proofPredecessor;
    path.push(b);
    b = constInfos[b].proofPredecessor;
  }
}

void SimpleCongruenceClosure::getUnsatCore(Stack<Literal*>& core, unsigned coreIndex)
{
  const CEq& conflict = unsatEqs[coreIndex];
  if (conflict.premise) {
    core.push(conflict.premise);
  }
  toExplain.reset();
  toExplain.push({conflict.c1, conflict.c2});
  Lib::IntUnionFind explained(static_cast<int>(constInfos.size()));
  while (toExplain.isNonEmpty()) {
    auto [a, b] = toExplain.pop();
    if (explained.root(static_cast<int>(a)) == explained.root(static_cast<int>(b))) {
      continue;
    }
    pathStack.reset();
    collectUnifyingPath(a, b, pathStack);
    while (pathStack.isNonEmpty()) {
      const CEq& p = constInfos[pathStack.pop()].predecessorPremise;
      if (explained.root(static_cast<int>(p.c1)) == explained.root(static_cast<int>(p.c2))) {
        continue;
      }
      if (p.fromInput) {
        if (p.premise) {
          core.push(p.premise);
        }
      } else {
        // a congruence: explain its pairs' components
        const std::pair<unsigned, unsigned>& left = constInfos[p.c1].namedPair;
        const std::pair<unsigned, unsigned>& right = constInfos[p.c2].namedPair;
        toExplain.push({left.first, right.first});
        toExplain.push({left.second, right.second});
      }
      explained.doUnion(static_cast<int>(p.c1), static_cast<int>(p.c2));
    }
  }
}

// ---------------------------------------------------------------- models

Lib::Comparison SimpleCongruenceClosure::ConstOrderingComparator::compare(unsigned a, unsigned b) const
{
  TermList na = parent->constInfos[a].normalForm;
  TermList nb = parent->constInfos[b].normalForm;
  if (na.isEmpty()) {
    return Lib::LESS;
  }
  if (nb.isEmpty()) {
    return Lib::GREATER;
  }
  Kernel::Ordering::Result r = parent->ordering->compare(na, nb);
  return r == Kernel::Ordering::LESS || r == Kernel::Ordering::EQUAL ? Lib::LESS : Lib::GREATER;
}

void SimpleCongruenceClosure::computeConstsNormalForm(unsigned c)
{
  ConstInfo& ci = constInfos[c];
  if (ci.term.isEmpty() || !ci.normalForm.isEmpty()) {
    return;
  }
  if (ci.term.isVar()) {
    ci.normalForm = ci.term;
    return;
  }
  Term* top = ci.term.term();
  unsigned arity = top->arity();
  if (arity == 0) {
    ci.normalForm = ci.term;
    return;
  }
  args.ensure(arity);
  unsigned x = c;
  for (unsigned i = arity; i-- > 0;) {
    const std::pair<unsigned, unsigned>& named = constInfos[x].namedPair;
    // an argument class without a normal form leaves this one without
    if (!normalForms.find(deref(named.second), args[i])) {
      return;
    }
    x = named.first;
  }
  ci.normalForm = TermList(Term::create(top, args.begin()));
}

void SimpleCongruenceClosure::getModel(Stack<Literal*>& model)
{
  normalForms.reset();
  candidates.reset();
  for (unsigned j = 3; j < constInfos.size(); j++) {
    ConstInfo& ci = constInfos[j];
    ci.classDone = false;
    ci.halfReady = false;
    ci.normalForm = TermList();
    if (ci.sigSymbol == NO_SIG_SYMBOL) {
      constInfos[deref(ci.namedPair.first)].dependents.push(j);
      unsigned second = deref(ci.namedPair.second);
      if (second != deref(j)) {
        constInfos[second].dependents.push(j);
      }
    } else {
      ci.normalForm = ci.term;
      candidates.insert(j);
    }
  }
  while (!candidates.isEmpty()) {
    unsigned c = candidates.popMin();
    unsigned r = deref(c);
    if (constInfos[r].classDone) {
      continue;
    }
    constInfos[r].classDone = true;
    if (!constInfos[c].normalForm.isEmpty()) {
      normalForms.insert(r, constInfos[c].normalForm);
    }
    Stack<unsigned>& dependents = constInfos[r].dependents;
    for (size_t i = dependents.size(); i-- > 0;) {
      unsigned d = dependents[i];
      if (constInfos[deref(d)].classDone) {
        continue;
      }
      if (!constInfos[d].halfReady) {
        constInfos[d].halfReady = true;
        continue;
      }
      computeConstsNormalForm(d);
      candidates.insert(d);
    }
    dependents.reset();
  }
  Lib::VirtualIterator<unsigned> classes = normalForms.domain();
  while (classes.hasNext()) {
    unsigned r = classes.next();
    TermList nf = normalForms.get(r);
    seen.reset();
    seen.insert(nf);
    auto write = [&](unsigned m) {
      computeConstsNormalForm(m);
      TermList mnf = constInfos[m].normalForm;
      if (mnf.isEmpty() || seen.find(mnf)) {
        return;
      }
      model.push(Literal::createEquality(true, mnf, nf, Kernel::SortHelper::getResultSort(nf.term())));
      seen.insert(mnf);
    };
    write(r);
    const Stack<unsigned>& members = constInfos[r].classList;
    for (size_t i = members.size(); i-- > 0;) {
      write(members[i]);
    }
  }
}

} // namespace DP
