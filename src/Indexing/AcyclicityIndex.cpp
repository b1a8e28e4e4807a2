/*
 * Finds chains of stored equalities that would make a term its own proper subterm. handleClause
 * feeds insert and remove, which keep two structures in step: a map per sort from literal and
 * clause to an entry, and a term index over the entries' other sides. queryCycles starts a search
 * at one stored entry. The search alternates between entry nodes, which fan out to their subterms,
 * and subterm nodes, which fan out to entries that may unify with them. The whole search shares
 * one substitution, so a node is processed only after the bindings made below its own depth are
 * undone.
 */
#include "Indexing/AcyclicityIndex.hpp"

#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/Environment.hpp"
#include "Kernel/TermAlgebra.hpp"

namespace Indexing {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;

namespace {

bool isConstructorApplication(TermList t)
{
  // The order of the tests matters: the functor is looked up in the signature only for a term that
  // is neither a variable nor special.
  return t.isTerm() && !t.term()->isSpecial() && Lib::env.signature->getFunction(t.term()->functor())->termAlgebraCons();
}

// Step of the subterm collection: the arguments of t of sort s, the
// non-variable ones queued for a look inside.
void collectArguments(Term* t, unsigned s, Lib::List<TermList>*& list, Lib::Stack<Term*>& toDo)
{
  for (unsigned j = 0; j < t->arity(); j++) {
    if (Kernel::SortHelper::getArgSort(t, j) != s) {
      continue;
    }
    TermList arg = *t->nthArgument(j);
    addSubterm(arg, list);
    if (!arg.isVar()) {
      toDo.push(arg.term());
    }
  }
}

} // namespace

// ------------------------------------------------------------------ results

CycleQueryResult::~CycleQueryResult()
{
  Lib::List<Literal*>::destroy(literals);
  Lib::List<Clause*>::destroy(premises);
  Lib::List<Clause*>::destroy(instances);
}

unsigned CycleQueryResult::totalLengthClauses() const
{
  unsigned total = 0;
  for (auto* p = premises; p; p = p->tail()) {
    total += p->head()->length();
  }
  return total;
}

void addSubterm(TermList term, Lib::List<TermList>*& list)
{
  // The scan keeps the list free of duplicates, so a subterm that occurs twice, as in c(x, x), is
  // tried only once by a query.
  for (auto* l = list; l; l = l->tail()) {
    if (TermList::equals(l->head(), term)) {
      return;
    }
  }
  Lib::List<TermList>::push(term, list);
}

// ------------------------------------------------------------------ contents

AcyclicityIndex::AcyclicityIndex(TermIndexingStructure* ti) : termIndex(ti) {}

AcyclicityIndex::~AcyclicityIndex()
{
  // Entries own their subterm lists but not their literals and clauses, which are left alone here.
  auto maps = sortIndex.range();
  while (maps.hasNext()) {
    EntryMap* m = maps.next();
    auto es = m->range();
    while (es.hasNext()) {
      IndexEntry* e = es.next();
      Lib::List<TermList>::destroy(e->subterms);
      delete e;
    }
    delete m;
  }
  delete termIndex;
}

void AcyclicityIndex::handleClause(Clause* c, bool adding)
{
  // The selected literals are the first numSelected ones. A removal has to see the same selection
  // as the insertion did, or entries stay behind.
  for (unsigned i = 0; i < c->numSelected(); i++) {
    if (adding) {
      insert((*c)[i], c);
    } else {
      remove((*c)[i], c);
    }
  }
}

bool AcyclicityIndex::matchesPattern(Literal* lit, TermList*& constructorSide, TermList*& otherSide, unsigned* sort)
{
  if (!lit->isEquality() || !lit->isPositive()) {
    return false;
  }
  *sort = Kernel::SortHelper::getEqualityArgumentSort(lit);
  Shell::TermAlgebra* ta;
  if (!Lib::env.signature->isTermAlgebraSort(*sort)) {
    return false;
  }
  ta = Lib::env.signature->getTermAlgebraOfSort(*sort);
  if (ta->cyclicTermsAllowed()) {
    return false;
  }
  TermList* left = lit->nthArgument(0);
  TermList* right = lit->nthArgument(1);
  bool leftCons = isConstructorApplication(*left);
  bool rightCons = isConstructorApplication(*right);
  // Equal flags mean two constructor sides or none, and neither case says that a term equals
  // something built around other terms. The pointers set below point into the literal's own
  // arguments.
  if (leftCons == rightCons) {
    return false;
  }
  constructorSide = leftCons ? left : right;
  otherSide = leftCons ? right : left;
  return true;
}

// For cons(x, cons(y, zs)) of a list sort, with elements of another sort, the first step lists
// cons(y, zs) and queues it; looking inside then adds zs, which gives zs, cons(y, zs). Arguments
// of other sorts are neither listed nor entered.
Lib::List<TermList>* AcyclicityIndex::getSubterms(Term* c)
{
  unsigned s = Kernel::SortHelper::getResultSort(c);
  Lib::List<TermList>* list = nullptr;
  Lib::Stack<Term*> toDo;
  collectArguments(c, s, list, toDo);
  while (toDo.isNonEmpty()) {
    Term* u = toDo.pop();
    // A term with another head, such as f(x), is listed but not entered, since only constructors
    // guarantee that an argument is a proper part of the value.
    if (u->arity() > 0 && isConstructorApplication(TermList(u))) {
      collectArguments(u, s, list, toDo);
    }
  }
  return list;
}

void AcyclicityIndex::insert(Literal* lit, Clause* c)
{
  TermList* consSide;
  TermList* other;
  unsigned sort;
  if (!matchesPattern(lit, consSide, other, &sort)) {
    return;
  }
  EntryMap** slot;
  // The call answers true when it has just made the slot, which then needs its map.
  if (sortIndex.getValuePtr(sort, slot, nullptr)) {
    *slot = new EntryMap();
  }
  EntryMap* map = *slot;
  std::pair<Literal*, Clause*> key(lit, c);
  // A pair already stored is left as it is, so the term index holds it once and a single remove
  // clears it.
  if (map->find(key)) {
    return;
  }
  map->insert(key, new IndexEntry{lit, c, *other, getSubterms(consSide->term())});
  termIndex->insert(*other, lit, c);
}

void AcyclicityIndex::remove(Literal* lit, Clause* c)
{
  TermList* consSide;
  TermList* other;
  unsigned sort;
  if (!matchesPattern(lit, consSide, other, &sort)) {
    return;
  }
  EntryMap* map;
  if (!sortIndex.find(sort, map)) {
    return;
  }
  std::pair<Literal*, Clause*> key(lit, c);
  IndexEntry* e;
  if (!map->find(key, e)) {
    return;
  }
  // Both structures must lose the pair together. A term index hit without a map entry would still
  // be unified, but expandEntry would find nothing to go on with.
  map->remove(key);
  termIndex->remove(*other, lit, c);
  Lib::List<TermList>::destroy(e->subterms);
  delete e;
}

const AcyclicityIndex::EntryMap* AcyclicityIndex::entriesOfSort(unsigned sort) const
{
  EntryMap* map = nullptr;
  return sortIndex.find(sort, map) ? map : nullptr;
}

Lib::VirtualIterator<CycleQueryResult*> AcyclicityIndex::queryCycles(Literal* lit, Clause* c)
{
  CycleSearchIterator it(lit, c, termIndex);
  EntryMap* map;
  if (lit->isEquality() && sortIndex.find(Kernel::SortHelper::getEqualityArgumentSort(lit), map)) {
    // The root stays null when the pair is not stored; pushRoot then queues nothing and the
    // iterator is empty from the start.
    IndexEntry* root = nullptr;
    map->find(std::make_pair(lit, c), root);
    it.pushRoot(map, root);
  }
  return Lib::VirtualIterator<CycleQueryResult*>(
      new Lib::ProxyIterator<CycleQueryResult*, CycleSearchIterator>(std::move(it)));
}

// ------------------------------------------------------------------ search

AcyclicityIndex::CycleSearchIterator::CycleSearchIterator(Literal* queryLit, Clause* queryCl,
                                                          TermIndexingStructure* ti)
    : queryLiteral(queryLit), queryClause(queryCl), entries(nullptr), termIndex(ti), nextResult(nullptr),
      substitution(new Kernel::RobSubstitution()), nextBank(0), depth(0)
{
}

AcyclicityIndex::CycleSearchIterator::CycleSearchIterator(CycleSearchIterator&& o) noexcept
    : queryLiteral(o.queryLiteral), queryClause(o.queryClause), entries(o.entries), termIndex(o.termIndex),
      nextResult(o.nextResult), nodes(std::move(o.nodes)), substitution(o.substitution), trail(std::move(o.trail)),
      nextBank(o.nextBank), depth(o.depth)
{
  // The moved-from iterator is still destroyed at the end of queryCycles, so it must give up what
  // it owned, or the substitution would be deleted twice.
  o.nextResult = nullptr;
  o.substitution = nullptr;
  o.depth = 0;
}

AcyclicityIndex::CycleSearchIterator::~CycleSearchIterator()
{
  // the bindings die with the substitution; only the records need freeing
  while (trail.isNonEmpty()) {
    trail.pop().drop();
  }
  delete substitution;
  delete nextResult;
  while (nodes.isNonEmpty()) {
    release(nodes.pop());
  }
}

// The node takes the current trail height, so it must be made after the unification it builds on
// is pushed. It starts with the stack's reference and adds one to its parent, which keeps the path
// up to the root alive for buildResult.
AcyclicityIndex::CycleSearchTreeNode* AcyclicityIndex::CycleSearchIterator::newNode(TermList term, Literal* lit,
                                                                                    Clause* cl,
                                                                                    CycleSearchTreeNode* parent,
                                                                                    int bank, bool isEntryNode)
{
  if (parent) {
    parent->refs++;
  }
  return new CycleSearchTreeNode{term, lit, cl, parent, depth, bank, isEntryNode, 1};
}

void AcyclicityIndex::CycleSearchIterator::release(CycleSearchTreeNode* n)
{
  // Deleting a node gives up its reference to the parent, so the loop climbs until it meets an
  // ancestor that is still needed.
  while (n && --n->refs == 0) {
    CycleSearchTreeNode* parent = n->parent;
    delete n;
    n = parent;
  }
}

void AcyclicityIndex::CycleSearchIterator::pushRoot(EntryMap* map, IndexEntry* rootEntry)
{
  entries = map;
  if (!rootEntry) {
    return;
  }
  // The root gets bank 0, and expandSubterm relies on that when it meets the query literal again.
  nodes.push(newNode(rootEntry->term, queryLiteral, queryClause, nullptr, static_cast<int>(nextBank), true));
  nextBank++;
}

void AcyclicityIndex::CycleSearchIterator::backtrackTo(unsigned d)
{
  // With two candidate entries made at height 1, unifying the first raises the trail to 2; popping
  // the second brings it back to 1, so it starts from the bindings both share.
  while (depth > d) {
    trail.pop().backtrack();
    depth--;
  }
}

bool AcyclicityIndex::CycleSearchIterator::hasNext()
{
  if (nextResult) {
    return true;
  }
  while (nodes.isNonEmpty()) {
    CycleSearchTreeNode* n = nodes.pop();
    backtrackTo(n->depth);
    if (!n->isEntryNode) {
      expandSubterm(n);
      release(n);
      continue;
    }
    // The root has no parent and nothing to unify, so it goes straight to expansion.
    if (n->parent) {
      CycleSearchTreeNode* p = n->parent;
      Lib::BacktrackData bd;
      substitution->startRecording(bd);
      bool unified = substitution->unify(p->term, p->bank, n->term, n->bank);
      substitution->stopRecording();
      if (!unified) {
        release(n);
        continue;
      }
      // Only a successful unification adds a record, which keeps depth equal to the trail's
      // height.
      trail.push(bd);
      depth++;
      // Meeting the query literal again closes the chain, so this node is not expanded. Its
      // bindings stay until the next node is popped and backtracks.
      if (n->literal == queryLiteral) {
        nextResult = buildResult(n);
        release(n);
        return true;
      }
    }
    expandEntry(n);
    release(n);
  }
  return false;
}

void AcyclicityIndex::CycleSearchIterator::expandEntry(CycleSearchTreeNode* n)
{
  IndexEntry* e;
  if (!entries->find(std::make_pair(n->literal, n->clause), e)) {
    return;
  }
  for (auto* l = e->subterms; l; l = l->tail()) {
    // Subterms stay in their entry's bank, since they share its clause's variables.
    nodes.push(newNode(l->head(), e->literal, e->clause, n, n->bank, false));
  }
}

void AcyclicityIndex::CycleSearchIterator::expandSubterm(CycleSearchTreeNode* n)
{
  TermList q = namingOnPath([&] { return substitution->apply(n->term, n->bank); });
  // The hits are only candidates: hasNext unifies each in the shared substitution once it is
  // popped. They are all read here, so no index iterator stays open between calls.
  auto results = termIndex->getUnifications(q, true);
  while (results.hasNext()) {
    TermQueryResult r = results.next();
    int bank;
    if (r.literal == queryLiteral) {
      bank = 0;
    } else {
      bool onPath = false;
      // Apart from the query literal, a literal may occur only once on a path. This bounds the
      // path's length and so makes the search end.
      for (CycleSearchTreeNode* a = n; a; a = a->parent) {
        if (a->literal == r.literal) {
          onPath = true;
          break;
        }
      }
      if (onPath) {
        continue;
      }
      if (r.clause == n->clause) {
        bank = n->bank;
      } else {
        bank = static_cast<int>(nextBank++);
      }
    }
    nodes.push(newNode(r.term, r.literal, r.clause, n, bank, true));
  }
}

// Take a = s(b) as the query and b = s(a) stored, with only s a constructor. The path is a, b, b,
// a, where the last a is the query literal again. Walking back from it, the loop pushes the link
// of b = s(a) and then that of a = s(b), so the query comes first in the lists.
CycleQueryResult* AcyclicityIndex::CycleSearchIterator::buildResult(CycleSearchTreeNode* closing)
{
  Lib::List<Literal*>* lits = nullptr;
  Lib::List<Clause*>* premises = nullptr;
  Lib::List<Clause*>* instances = nullptr;
  // Entry and subterm nodes alternate, so each step climbs two nodes. The closing node adds no
  // link of its own, as it repeats the root's literal.
  for (CycleSearchTreeNode* a = closing; a->parent; a = a->parent->parent) {
    CycleSearchTreeNode* s = a->parent;
    Clause* c = s->clause;
    unsigned len = c->length();
    Clause* inst = new (len) Clause(len, Kernel::GeneratingInference1(Kernel::InferenceRule::INSTANTIATION, c));
    namingOnPath([&] {
      for (unsigned k = 0; k < len; k++) {
        (*inst)[k] = substitution->apply((*c)[k], s->bank);
      }
      return 0;
    });
    Lib::List<Literal*>::push(s->literal, lits);
    Lib::List<Clause*>::push(c, premises);
    Lib::List<Clause*>::push(inst, instances);
  }
  return new CycleQueryResult(lits, premises, instances);
}

} // namespace Indexing
