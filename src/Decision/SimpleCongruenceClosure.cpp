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
    : trueConst(1), falseConst(2), ordering(ord),
      candidates(ConstOrderingComparator{this})
{
  // constant 0 stands for "no constant"
  reprs.expand(1);
  classNodes.expand(1);
  proofNodes.expand(1);
  namedPairs.expand(1);
  namings.expand(1);
  // Edge 0 is a placeholder, so that premise 0 in a proof node can mean "no edge".
  proofEdges.push(ProofEdge());
  initConst();
  initConst();
  // Entry 0 carries no literal and outlives every reset. It is what turns p(a), ~p(b) and a = b
  // into a conflict: congruence then puts true and false into one class.
  negEqs.push(CEq{trueConst, falseConst, true, nullptr});
}

// The new constant is the next free index. All arrays indexed by constants grow here together, so
// any index below reprs.size() is valid in each of them.
unsigned SimpleCongruenceClosure::initConst()
{
  unsigned c = static_cast<unsigned>(reprs.size());
  reprs.expand(c + 1);
  classNodes.expand(c + 1);
  proofNodes.expand(c + 1);
  namedPairs.expand(c + 1);
  namings.expand(c + 1);
  reprs[c] = c;
  classNodes[c] = ClassNode();
  proofNodes[c] = ProofNode();
  namedPairs[c] = {0, 0};
  namings[c] = Naming();
  return c;
}

SimpleCongruenceClosure::ConstInfo SimpleCongruenceClosure::info(unsigned c) const
{
  ConstInfo ci;
  ci.sigSymbol = namings[c].sigSymbol;
  ci.sigSymbolKind = namings[c].sigSymbolKind;
  ci.term = namings[c].term;
  ci.lit = namings[c].lit;
  ci.namedPair = namedPairs[c];
  // 0 means that c represents its own class.
  ci.reprConst = reprs[c] == c ? 0 : reprs[c];
  ci.proofPredecessor = proofNodes[c].predecessor;
  ci.predecessorPremise = premiseOf(c);
  return ci;
}

// The premise on the edge from c to its predecessor: an equality between
// the two ends, in the order it had when the edge was made.
SimpleCongruenceClosure::CEq SimpleCongruenceClosure::premiseOf(unsigned c) const
{
  const ProofNode& node = proofNodes[c];
  if (!node.premise) {
    return CEq();
  }
  const ProofEdge& edge = proofEdges[node.premise];
  // The edge may have been turned round since it was made. If it was made from 5 to 7, c1 is 5:
  // asked at node 5 the other end is the predecessor 7, asked at node 7 after a reversal it is 7
  // itself, and both give 5 = 7.
  return CEq{edge.c1, edge.c1 == c ? node.predecessor : c, edge.fromInput, edge.premise};
}

// ---------------------------------------------------------------- pair table

bool SimpleCongruenceClosure::PairTable::find(std::pair<unsigned, unsigned> key, unsigned& value) const
{
  for (size_t i = home(key.first, key.second);; i = next(i)) {
    const Cell& cell = cells[i];
    if (cell.first == key.first && cell.second == key.second) {
      value = cell.value;
      return true;
    }
    // Real constants start at 1, so a first component of 0 marks a free cell. The load limit kept
    // by insert leaves free cells, which is what ends the search for an absent key.
    if (!cell.first) {
      return false;
    }
  }
}

// The key must not be in the table yet, since place() does not look for it. With 10 cells the
// seventh entry still fits, and the eighth (80 > 70) makes the table grow first.
void SimpleCongruenceClosure::PairTable::insert(std::pair<unsigned, unsigned> key, unsigned value)
{
  // at most 7 cells in 10 in use keeps the probe runs short
  if (10 * (used + 1) > 7 * cells.size()) {
    grow();
  }
  place(Cell{key.first, key.second, value});
  used++;
}

void SimpleCongruenceClosure::PairTable::place(const Cell& cell)
{
  size_t i = home(cell.first, cell.second);
  while (cells[i].first) {
    i = next(i);
  }
  cells[i] = cell;
}

void SimpleCongruenceClosure::PairTable::remove(std::pair<unsigned, unsigned> key)
{
  size_t hole = home(key.first, key.second);
  // The key must be present: this loop does not stop at a free cell, so callers look the key up
  // first.
  while (cells[hole].first != key.first || cells[hole].second != key.second) {
    hole = next(hole);
  }
  // a cell behind the hole moves into it unless its home lies cyclically
  // in (hole, j], where it would no longer be found
  for (size_t j = next(hole); cells[j].first; j = next(j)) {
    size_t k = home(cells[j].first, cells[j].second);
    // With the hole at 2 and a cell at 4, a home of 3 stays, while a home of 2 moves into the
    // hole. The second form is for a run that wrapped round the end of the table.
    bool stays = hole <= j ? hole < k && k <= j : hole < k || k <= j;
    if (!stays) {
      cells[hole] = cells[j];
      hole = j;
    }
  }
  cells[hole] = Cell();
  used--;
}

void SimpleCongruenceClosure::PairTable::grow()
{
  // All entries are placed afresh in the larger table, and used is counted again from zero.
  Lib::DArray<Cell> old(cells.size() + cells.size() / 2);
  old.swap(cells);
  used = 0;
  for (const Cell& cell : old) {
    if (cell.first) {
      place(cell);
      used++;
    }
  }
}

// ---------------------------------------------------------------- use lists

template <typename Cell>
void SimpleCongruenceClosure::makeRoom(Lib::DArray<Cell>& cells, unsigned& top, PoolList& list, unsigned extra)
{
  if (list.size + extra <= list.cap) {
    return;
  }
  // Doubling keeps the copying cheap over many pushes: a full list of 4 that needs one more cell
  // gets 8. An empty list starts with at least 4.
  unsigned cap = std::max(std::max(2 * list.cap, list.size + extra), 4u);
  if (!list.cap || list.start + list.cap != top) {
    if (cells.size() < top + cap) {
      cells.expand(2 * (top + cap));
    }
    for (unsigned i = 0; i < list.size; i++) {
      cells[top + i] = cells[list.start + i];
    }
    // The old block is left behind unused; only reset() wins the room back.
    list.start = top;
  } else if (cells.size() < list.start + cap) {
    // the last list grows where it is
    cells.expand(2 * (list.start + cap));
  }
  list.cap = cap;
  top = list.start + cap;
}

void SimpleCongruenceClosure::pushUse(PoolList& uses, UseCell use)
{
  makeRoom(useCells, useCellsTop, uses, 1);
  useCells[uses.start + uses.size++] = use;
}

unsigned SimpleCongruenceClosure::getFreshConst() { return initConst(); }

// ---------------------------------------------------------------- conversion

void SimpleCongruenceClosure::addLiterals(Lib::VirtualIterator<Literal*> literals, bool onlyEqualities)
{
  while (literals.hasNext()) {
    Literal* lit = literals.next();
    // Only ground literals are handled; others are dropped without a sign to the caller.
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
      // Disequalities merge nothing. They wait here until getStatus has closed the equalities and
      // compares the classes of both sides.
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
  // An atom becomes a constant that is equated with true or false, so predicates need no separate
  // treatment in the closure.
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
      // Applications are curried into pairs: for f(a, b), with F the constant of f, p names (F, a)
      // and q names (p, b), and q is the constant of the whole term. computeConstsNormalForm
      // relies on this shape.
      c = parent.getSignatureConst(t.term()->functor(), SK_FUNCTION);
      for (size_t i = 0; i < childCount; i++) {
        c = parent.getPairName({c, childResults[i]});
      }
    }
    // Only constants of whole terms get a term. The prefix pairs on the way, like (F, a) for a
    // binary f, stay without one.
    parent.namings[c].term = t;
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
  // An atom and its negation share one constant; addLiteral brings in the polarity by the choice
  // of true or false.
  if (literalNames.find(Literal::complementaryLiteral(lit), c)) {
    literalNames.insert(lit, c);
    return c;
  }
  c = getSignatureConst(lit->functor(), SK_PREDICATE);
  for (unsigned i = 0; i < lit->arity(); i++) {
    unsigned arg = convertFO((*lit)[i]);
    c = getPairName({c, arg});
  }
  namings[c].lit = lit;
  literalNames.insert(lit, c);
  return c;
}

unsigned SimpleCongruenceClosure::getSignatureConst(unsigned symbol, SignatureKind kind)
{
  // The kind belongs to the key because functions, predicates and variables are numbered
  // separately: function 3 and predicate 3 must not share a constant.
  std::pair<unsigned, unsigned> key{symbol, static_cast<unsigned>(kind)};
  unsigned c;
  if (sigConsts.find(key, c)) {
    return c;
  }
  c = getFreshConst();
  namings[c].sigSymbol = symbol;
  namings[c].sigSymbolKind = kind;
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
  namedPairs[c] = pair;
  pairNames.insert(pair, c);
  for (unsigned component : {pair.first, pair.second}) {
    // The entry in the component's own list is the one that survives reset(). A pair (a, a) is
    // entered twice here.
    pushUse(classNodes[component].uses, UseCell{c, pair});
    unsigned r = deref(component);
    // a pair made after merges must be known to its component's class too
    if (r != component) {
      pushUse(classNodes[r].uses, UseCell{c, pair});
    }
  }
  return c;
}

// ---------------------------------------------------------------- closure

void SimpleCongruenceClosure::propagate()
{
  // Equalities deep in the stack are mostly the asserted ones, met in a
  // random order over all constants: ask for their data early.
  constexpr size_t lookAhead = 8;
  constexpr unsigned shortUseList = 8;
  // Runs until no equality is pending. A merge can add further equalities through congruence, and
  // these go on the same stack.
  while (pendingEqs.isNonEmpty()) {
    // Prefetches are only hints and change no result. With 20 pending, entry 19 is handled now,
    // while entries 11, 15, 17 and 18 are asked for, each at a later stage of its data. The test
    // for more than 8 keeps all these indices in range.
    size_t pending = pendingEqs.size();
    if (pending > lookAhead) {
      const CEq& ahead = pendingEqs[pending - 1 - lookAhead];
      __builtin_prefetch(&reprs[ahead.c1]);
      __builtin_prefetch(&reprs[ahead.c2]);
      __builtin_prefetch(&proofNodes[ahead.c1]);
      __builtin_prefetch(&proofNodes[ahead.c2]);
      const CEq& near = pendingEqs[pending - 1 - lookAhead / 2];
      __builtin_prefetch(&classNodes[reprs[near.c1]]);
      __builtin_prefetch(&classNodes[reprs[near.c2]]);
      const CEq& next = pendingEqs[pending - 1 - lookAhead / 4];
      for (unsigned c : {next.c1, next.c2}) {
        const ClassNode& node = classNodes[reprs[c]];
        __builtin_prefetch(useCells.begin() + node.uses.start);
        __builtin_prefetch(classCells.begin() + node.members.start);
      }
      // for the equality after this one, also the pair-table cells its
      // signatures will probe, when its use lists are short
      const CEq& following = pendingEqs[pending - 2];
      for (unsigned c : {following.c1, following.c2}) {
        const PoolList& uses = classNodes[reprs[c]].uses;
        if (uses.size <= shortUseList) {
          for (unsigned i = 0; i < uses.size; i++) {
            const std::pair<unsigned, unsigned>& named = useCells[uses.start + i].named;
            pairNames.prefetch({reprs[named.first], reprs[named.second]});
          }
        }
      }
    }
    CEq eq = pendingEqs.pop();
    unsigned r1 = deref(eq.c1);
    unsigned r2 = deref(eq.c2);
    // An equality that already holds gets no proof edge, which keeps the proof nodes a forest.
    if (r1 == r2) {
      continue;
    }
    // union by size: the smaller class joins; on a tie the second survives
    unsigned joining = r1, survivor = r2, x = eq.c1, y = eq.c2;
    // Member lists leave out the representative, so a single constant has size 0. That does not
    // disturb the comparison, as both sides are short by one.
    if (classNodes[r2].members.size < classNodes[r1].members.size) {
      std::swap(joining, survivor);
      std::swap(x, y);
    }
    // x must be the root of its proof tree before it gets a new predecessor, otherwise its old
    // edge would be overwritten. The edge links the two constants of the equality itself, not
    // their representatives, so that the explanation names the real premise.
    makeProofRepresentant(x);
    proofNodes[x].predecessor = y;
    proofNodes[x].premise = static_cast<unsigned>(proofEdges.size());
    proofEdges.push(ProofEdge{x, eq.fromInput, eq.premise});

    ClassNode& joined = classNodes[joining];
    ClassNode& kept = classNodes[survivor];
    // the survivor's list gets the joined representative, then its members
    // from the top down
    reprs[joining] = survivor;
    makeRoom(classCells, classCellsTop, kept.members, joined.members.size + 1);
    unsigned* target = classCells.begin() + kept.members.start + kept.members.size;
    // Read only after makeRoom, which may have moved the whole pool.
    const unsigned* moved = classCells.begin() + joined.members.start;
    *target++ = joining;
    for (unsigned i = joined.members.size; i-- > 0;) {
      unsigned member = moved[i];
      *target++ = member;
      // Members point straight at the survivor, so no chains of representatives build up.
      reprs[member] = survivor;
    }
    kept.members.size += joined.members.size + 1;

    // The signatures of the joined pairs do not change while they are
    // looked up, so they are all computed first, with independent reads.
    unsigned useCount = joined.uses.size;
    useKeys.ensure(useCount);
    const UseCell* uses = useCells.begin() + joined.uses.start;
    for (unsigned i = 0; i < useCount; i++) {
      const std::pair<unsigned, unsigned>& named = uses[useCount - 1 - i].named;
      // Taken after the members were redirected above, so the key already shows the merged class.
      useKeys[i] = {deref(named.first), deref(named.second)};
      pairNames.prefetch(useKeys[i]);
    }
    for (unsigned i = 0; i < useCount; i++) {
      // Copied, and found by index on every round, because pushUse below may move the pool and
      // would leave a pointer or reference into it dangling.
      UseCell use = useCells[joined.uses.start + useCount - 1 - i];
      unsigned p = use.pair;
      const std::pair<unsigned, unsigned>& key = useKeys[i];
      unsigned q;
      if (pairNames.find(key, q)) {
        __builtin_prefetch(&reprs[q]);
        __builtin_prefetch(&reprs[p]);
        // Two pairs with equal signatures are congruent. With p naming (F, a) and q naming (F, b),
        // merging a into b gives p the key (F, b), which finds q. A pair listed twice can meet
        // itself here; the equality p = p is then skipped when popped.
        addPendingEquality(CEq{q, p, false, nullptr});
      } else {
        pairNames.insert(key, p);
        // Remembered so that reset() can take the key out again.
        signatureKeys.push(key);
        pushUse(kept.uses, use);
      }
    }
  }
}

SimpleCongruenceClosure::Status SimpleCongruenceClosure::getStatus(bool retrieveMultipleCores)
{
  // All checks below compare representatives, so the closure must be complete first.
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
  // A conflict found above outweighs an unknown answer from the negated distincts.
  return unsatEqs.isNonEmpty() ? UNSATISFIABLE : s;
}

// Maps each class to the first argument met in it, from the last argument backwards. For
// $distinct(a, b, c) with a = c, c is entered first and a then meets it, which records a = c as a
// conflict with the literal as its premise. Further arguments of that class are paired with c too,
// not with each other.
bool SimpleCongruenceClosure::checkPositiveDistincts(bool retrieveMultipleCores)
{
  bool ok = true;
  for (const DistinctEntry& entry : posDistincts) {
    distinctReprs.ensure(reprs.size());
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

// A negated distinct holds as soon as two of its arguments share a class. One that is not yet
// satisfied makes the answer unknown, not unsatisfiable.
SimpleCongruenceClosure::Status SimpleCongruenceClosure::checkNegativeDistincts(bool)
{
  for (const DistinctEntry& entry : negDistincts) {
    distinctReprs.ensure(reprs.size());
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

// Keeps each pair that has c itself as a component, once, and packs the
// list into spareUseCells.
void SimpleCongruenceClosure::resetUseList(unsigned c)
{
  PoolList& uses = classNodes[c].uses;
  UseCell* list = useCells.begin() + uses.start;
  unsigned size = uses.size;
  useListSeen.ensure(reprs.size());
  useListSeen.reset();
  for (unsigned i = size; i-- > 0;) {
    unsigned p = list[i].pair;
    const std::pair<unsigned, unsigned>& named = list[i].named;
    // Entries inherited from joined classes do not name c and go. Their pairs are still listed at
    // their own components.
    if ((named.first == c || named.second == c) && !useListSeen.contains(p)) {
      useListSeen.insert(p);
      continue;
    }
    // The scan runs downwards, so the cell that fills the gap has already been accepted.
    list[i] = list[size - 1];
    size--;
  }
  // During reset() useCellsTop counts the cells filled in the spare pool. The new start is valid
  // only once reset() has swapped the pools.
  for (unsigned i = 0; i < size; i++) {
    spareUseCells[useCellsTop + i] = list[i];
  }
  uses.start = useCellsTop;
  uses.size = size;
  uses.cap = size;
  useCellsTop += size;
}

void SimpleCongruenceClosure::reset()
{
  // the packed lists never take more room than the unpacked ones
  spareUseCells.ensure(useCells.size());
  useCellsTop = 0;
  for (unsigned j = 1; j < reprs.size(); j++) {
    reprs[j] = j;
    proofNodes[j] = ProofNode();
    classNodes[j].members = PoolList();
    resetUseList(j);
  }
  useCells.swap(spareUseCells);
  classCellsTop = 0;
  proofEdges.truncate(1);
  for (const std::pair<unsigned, unsigned>& key : signatureKeys) {
    unsigned value;
    // Keys made by merges hold only under the old equalities. If a joined b, the key (b, c) may
    // lead to the constant of (a, c); left in place, it would make getPairName treat the two pairs
    // as one in the next cycle. Keys that are a pair's exact components stay, as the names of
    // terms rest on them.
    if (pairNames.find(key, value) && namedPairs[value] != key) {
      pairNames.remove(key);
    }
  }
  signatureKeys.reset();
  // Keeps the built-in disequality of true and false at entry 0.
  negEqs.truncate(1);
  unsatEqs.reset();
  pendingEqs.reset();
  posDistincts.reset();
  negDistincts.reset();
}

// ---------------------------------------------------------------- explanation

void SimpleCongruenceClosure::makeProofRepresentant(unsigned c)
{
  // reverse every edge on the way to the root; each premise stays on the
  // edge it justifies
  ProofNode previous;
  unsigned x = c;
  while (x) {
    ProofNode here = proofNodes[x];
    proofNodes[x] = previous;
    // For 3 -> 5 -> 9 and c = 3 the result is 9 -> 5 -> 3. The premise of the edge between 3 and 5
    // was stored at 3 and is now stored at 5, since an edge is kept at the end that points.
    previous = ProofNode{x, here.premise};
    x = here.predecessor;
  }
}

unsigned SimpleCongruenceClosure::getProofDepth(unsigned c) const
{
  unsigned depth = 0;
  while (proofNodes[c].predecessor) {
    c = proofNodes[c].predecessor;
    depth++;
  }
  return depth;
}

void SimpleCongruenceClosure::collectUnifyingPath(unsigned a, unsigned b, Stack<unsigned>& path) const
{
  // Both constants must be in the same proof tree. The path receives each node whose edge to its
  // predecessor lies between a and b, so their common ancestor is left out.
  unsigned da = getProofDepth(a);
  unsigned db = getProofDepth(b);
  if (da < db) {
    std::swap(a, b);
    std::swap(da, db);
  }
  // Brings the deeper end up to the level of the other; from there both climb in step and meet at
  // the common ancestor.
  for (; da > db; da--) {
    path.push(a);
    a = proofNodes[a].predecessor;
  }
  while (a != b) {
    path.push(a);
    a = proofNodes[a].predecessor;
    path.push(b);
    b = proofNodes[b].predecessor;
  }
}

void SimpleCongruenceClosure::getUnsatCore(Stack<Literal*>& core, unsigned coreIndex)
{
  const CEq& conflict = unsatEqs[coreIndex];
  // Null for the built-in disequality of true and false, which is no literal of the caller.
  if (conflict.premise) {
    core.push(conflict.premise);
  }
  toExplain.reset();
  toExplain.push({conflict.c1, conflict.c2});
  // Joins constants whose equality is already explained, so that no edge is explained twice, even
  // when several congruences need it.
  Lib::IntUnionFind explained(static_cast<int>(reprs.size()));
  while (toExplain.isNonEmpty()) {
    auto [a, b] = toExplain.pop();
    if (explained.root(static_cast<int>(a)) == explained.root(static_cast<int>(b))) {
      continue;
    }
    pathStack.reset();
    collectUnifyingPath(a, b, pathStack);
    while (pathStack.isNonEmpty()) {
      CEq p = premiseOf(pathStack.pop());
      if (explained.root(static_cast<int>(p.c1)) == explained.root(static_cast<int>(p.c2))) {
        continue;
      }
      if (p.fromInput) {
        if (p.premise) {
          core.push(p.premise);
        }
      } else {
        // a congruence: explain its pairs' components
        const std::pair<unsigned, unsigned>& left = namedPairs[p.c1];
        const std::pair<unsigned, unsigned>& right = namedPairs[p.c2];
        // The components were equal before this edge was made, so their path uses only older edges
        // and the explanation comes to an end. For f(a) = f(b) the function side is trivial and a
        // = b is left to explain.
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
  TermList na = parent->modelStates[a].normalForm;
  TermList nb = parent->modelStates[b].normalForm;
  // Constants without a term, such as function symbols that take arguments, come first. They must
  // be done early because applications wait for them.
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
  TermList term = namings[c].term;
  TermList& normalForm = modelStates[c].normalForm;
  // Also the way out for prefix pairs and atoms, which have no term, and for results already
  // computed.
  if (term.isEmpty() || !normalForm.isEmpty()) {
    return;
  }
  if (term.isVar()) {
    normalForm = term;
    return;
  }
  Term* top = term.term();
  unsigned arity = top->arity();
  if (arity == 0) {
    normalForm = term;
    return;
  }
  args.ensure(arity);
  unsigned x = c;
  // The pairs nest to the left, so the last argument is the second component of c itself and the
  // walk goes from right to left. For f(a, b) it reads b, then a, and ends at the constant of f.
  for (unsigned i = arity; i-- > 0;) {
    const std::pair<unsigned, unsigned>& named = namedPairs[x];
    // an argument class without a normal form leaves this one without
    if (!normalForms.find(deref(named.second), args[i])) {
      return;
    }
    x = named.first;
  }
  normalForm = TermList(Term::create(top, args.begin()));
}

void SimpleCongruenceClosure::getModel(Stack<Literal*>& model)
{
  normalForms.reset();
  candidates.reset();
  modelStates.expand(reprs.size());
  // Starts behind 0, true and false, which stand for no term. The classes must be closed, so
  // getStatus comes before this call.
  for (unsigned j = 3; j < reprs.size(); j++) {
    ModelState& ms = modelStates[j];
    ms.classDone = false;
    ms.halfReady = false;
    ms.normalForm = TermList();
    if (namings[j].sigSymbol == NO_SIG_SYMBOL) {
      modelStates[deref(namedPairs[j].first)].dependents.push(j);
      unsigned second = deref(namedPairs[j].second);
      // If the second component lies in j's own class, as with f(a) = a, j is of no use: that
      // class has its normal form before j could be ready.
      if (second != deref(j)) {
        modelStates[second].dependents.push(j);
      }
    } else {
      ms.normalForm = namings[j].term;
      candidates.insert(j);
    }
  }
  while (!candidates.isEmpty()) {
    // Candidates come smallest first, so the first one met for a class gives the class its normal
    // form, and later ones are skipped.
    unsigned c = candidates.popMin();
    unsigned r = deref(c);
    if (modelStates[r].classDone) {
      continue;
    }
    modelStates[r].classDone = true;
    if (!modelStates[c].normalForm.isEmpty()) {
      normalForms.insert(r, modelStates[c].normalForm);
    }
    Stack<unsigned>& dependents = modelStates[r].dependents;
    for (size_t i = dependents.size(); i-- > 0;) {
      unsigned d = dependents[i];
      if (modelStates[deref(d)].classDone) {
        continue;
      }
      // A pair waits for both components. The first notice only marks it; at the second both
      // classes are done and its normal form can be built.
      if (!modelStates[d].halfReady) {
        modelStates[d].halfReady = true;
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
    // Members passed over in the loop above get their normal form only now. With a = b and a the
    // smaller, the class of f(a) and f(b) writes nothing, as both become f(a), while the class of
    // a and b writes b = a.
    auto write = [&](unsigned m) {
      computeConstsNormalForm(m);
      TermList mnf = modelStates[m].normalForm;
      if (mnf.isEmpty() || seen.find(mnf)) {
        return;
      }
      model.push(Literal::createEquality(true, mnf, nf, Kernel::SortHelper::getResultSort(nf.term())));
      seen.insert(mnf);
    };
    // The representative is not in its own member list, so it is written separately.
    write(r);
    const PoolList& members = classNodes[r].members;
    for (unsigned i = members.size; i-- > 0;) {
      write(classCells[members.start + i]);
    }
  }
}

} // namespace DP
