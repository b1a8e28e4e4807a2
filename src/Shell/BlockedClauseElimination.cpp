#include "Shell/BlockedClauseElimination.hpp"

#include <iostream>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/BinaryHeap.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/IntUnionFind.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/PreprocessingTrace.hpp"
#include "Shell/Property.hpp"
#include "Shell/Statistics.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

struct BlockedClauseElimination::ClauseRecord {
  USE_ALLOCATOR(ClauseRecord)
  explicit ClauseRecord(Clause* c) : cl(c), blocked(false) {}
  Clause* cl;
  bool blocked;
  // candidates stopped at a literal of this clause, queued again once it is blocked
  Lib::Stack<Candidate*> waiting;
};

struct BlockedClauseElimination::Candidate {
  USE_ALLOCATOR(Candidate)
  Candidate(ClauseRecord* r, unsigned idx) : record(r), litIdx(idx), contFrom(0), weight(0) {}
  ClauseRecord* record;
  unsigned litIdx;
  unsigned contFrom; // the next partner to test
  unsigned weight;   // partners not yet tested: the priority
};

Lib::Comparison BlockedClauseElimination::CandidateComparator::compare(Candidate* a, Candidate* b)
{
  if (a->weight < b->weight) {
    return Lib::LESS;
  }
  return a->weight > b->weight ? Lib::GREATER : Lib::EQUAL;
}

void BlockedClauseElimination::apply(Problem& prb)
{
  Lib::TimeCounter tc(Lib::TC_BLOCKED_CLAUSE_ELIMINATION);
  bool equationally = prb.hasEquality() && prb.getProperty()->positiveEqualityAtomCount() != 0;

  Lib::Stack<ClauseRecord*> records;
  Lib::Stack<Candidate*> candidates;
  unsigned predicates = env.signature->predicates();
  Lib::DArray<Lib::Stack<Candidate*>> positive(predicates);
  Lib::DArray<Lib::Stack<Candidate*>> negative(predicates);

  for (UnitList* cell = prb.units(); cell; cell = cell->tail()) {
    Clause* cl = cell->head()->asClause();
    ClauseRecord* record = new ClauseRecord(cl);
    records.push(record);
    for (unsigned j = 0; j < cl->length(); j++) {
      Literal* lit = (*cl)[j];
      if (env.signature->getPredicate(lit->functor())->isProtected()) {
        continue;
      }
      Candidate* cand = new Candidate(record, j);
      candidates.push(cand);
      (lit->isPositive() ? positive : negative)[lit->functor()].push(cand);
    }
  }

  Lib::BinaryHeap<Candidate*, CandidateComparator> queue;
  for (int pass = 0; pass < 2; pass++) {
    Lib::DArray<Lib::Stack<Candidate*>>& own = pass == 0 ? negative : positive;
    Lib::DArray<Lib::Stack<Candidate*>>& opposite = pass == 0 ? positive : negative;
    for (unsigned p = 1; p < predicates; p++) {
      for (Candidate* cand : own[p]) {
        cand->weight = static_cast<unsigned>(opposite[p].size());
        queue.insert(cand);
      }
    }
  }

  bool trace = tracingPreprocessing();
  bool modified = false;
  while (!queue.isEmpty()) {
    Candidate* cand = queue.pop();
    ClauseRecord* record = cand->record;
    if (record->blocked) {
      continue;
    }
    Clause* cl = record->cl;
    Literal* lit = (*cl)[cand->litIdx];
    Lib::Stack<Candidate*>& partners = (lit->isPositive() ? negative : positive)[lit->functor()];
    unsigned size = static_cast<unsigned>(partners.size());
    bool stopped = false;
    for (unsigned i = cand->contFrom; i < size; i++) {
      Candidate* partner = partners[i];
      ClauseRecord* precord = partner->record;
      if (precord == record || precord->blocked) {
        continue;
      }
      Clause* pcl = precord->cl;
      Literal* plit = (*pcl)[partner->litIdx];
      bool tautology = equationally ? resolvesToTautologyEq(cl, lit, pcl, plit) : resolvesToTautologyUn(cl, lit, pcl, plit);
      if (!tautology) {
        cand->contFrom = i + 1;
        cand->weight = size - (i + 1);
        precord->waiting.push(cand);
        stopped = true;
        break;
      }
    }
    if (stopped) {
      continue;
    }
    if (trace) {
      std::cout << "[PP] Blocked clause[" << cand->litIdx << "]: " << cl->toString() << std::endl;
    }
    env.statistics->blockedClauses++;
    record->blocked = true;
    for (Candidate* waiting : record->waiting) {
      queue.insert(waiting);
    }
    record->waiting.reset();
    modified = true;
  }

  for (Candidate* cand : candidates) {
    delete cand;
  }
  if (modified) {
    UnitList* kept = nullptr;
    UnitList** last = &kept;
    for (ClauseRecord* record : records) {
      if (!record->blocked) {
        *last = new UnitList(record->cl, nullptr);
        last = (*last)->tailRef();
      }
    }
    UnitList::destroy(prb.unitList());
    prb.unitList() = kept;
    prb.markPropertyStale();
  }
  for (ClauseRecord* record : records) {
    delete record;
  }
}

bool BlockedClauseElimination::resolvesToTautologyUn(Clause* cl, Literal* lit, Clause* pcl, Literal* plit)
{
  // process-wide work sets, reset at each use so that no test allocates (not reentrant)
  static RobSubstitution subst_main;
  static RobSubstitution subst_aux;
  static Lib::DHSet<Literal*> cl_lits;
  static Lib::DHSet<Literal*> pcl_lits;

  subst_main.reset();
  if (!subst_main.unifyArgs(lit, 0, plit, 1, nullptr)) {
    return true;
  }
  cl_lits.reset();
  Literal* resolvedInstance = nullptr;
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* m = (*cl)[i];
    Literal* inst = subst_main.apply(m, 0);
    if (m == lit) {
      resolvedInstance = inst;
    }
    // the sets hold shared literals only, so a complement not yet shared is
    // in none of them: look it up instead of creating it
    Literal* complement = env.sharing->tryGetOpposite(inst);
    if (complement && cl_lits.find(complement)) {
      return true;
    }
    cl_lits.insert(inst);
  }
  pcl_lits.reset();
  subst_aux.reset();
  for (unsigned i = 0; i < pcl->length(); i++) {
    Literal* m = (*pcl)[i];
    Literal* inst = subst_main.apply(m, 1);
    Literal* complement = env.sharing->tryGetOpposite(inst);
    if (complement && pcl_lits.find(complement)) {
      return true;
    }
    pcl_lits.insert(inst);
    if (m != plit && complement && cl_lits.find(complement)) {
      if (inst->functor() != resolvedInstance->functor()) {
        return true;
      }
      // inst may be a copy of plit, which the resolvent removes; the
      // arguments of the resolved literal's complement are its instance's
      if (!subst_aux.unifyArgs(resolvedInstance, 0, inst, 0, nullptr)) {
        return true;
      }
      subst_aux.reset();
    }
  }
  return false;
}

namespace {

int maxVariable(TermList t, int varMax)
{
  VariableIterator vit(t);
  while (vit.hasNext()) {
    int v = static_cast<int>(vit.next().var());
    if (v > varMax) {
      varMax = v;
    }
  }
  return varMax;
}

bool groundTerm(TermList t) { return t.isTerm() && t.term()->ground(); }

} // namespace

bool BlockedClauseElimination::resolvesToTautologyEq(Clause* cl, Literal* lit, Clause* pcl, Literal* plit)
{
  // process-wide work maps, reset at each use so that no test allocates (not reentrant)
  static Lib::DHMap<uint64_t, unsigned> litArgIds;
  static Lib::DHMap<uint64_t, unsigned> plitArgIds;
  static Lib::DHMap<uint64_t, TermList> replacements;
  static Lib::DHSet<Literal*> norm_lits;
  static Lib::DHMap<unsigned, unsigned> varMap;

  unsigned n = lit->arity();
  Lib::IntUnionFind uf(n == 0 ? 1 : static_cast<int>(2 * n));
  litArgIds.reset();
  plitArgIds.reset();
  int varMax = -1;
  for (unsigned i = 0; i < n; i++) {
    TermList arg = *lit->nthArgument(i);
    varMax = maxVariable(arg, varMax);
    unsigned j;
    if (litArgIds.find(arg.content(), j)) {
      uf.doUnion(static_cast<int>(i), static_cast<int>(j));
    } else {
      litArgIds.insert(arg.content(), i);
    }
  }
  for (unsigned i = 0; i < n; i++) {
    TermList arg = *plit->nthArgument(i);
    unsigned j;
    if (plitArgIds.find(arg.content(), j)) {
      uf.doUnion(static_cast<int>(n + i), static_cast<int>(j));
    } else {
      plitArgIds.insert(arg.content(), n + i);
    }
    uf.doUnion(static_cast<int>(i), static_cast<int>(n + i));
  }
  auto litArgAtRoot = [&](unsigned pos) { return *lit->nthArgument(static_cast<unsigned>(uf.root(static_cast<int>(pos)))); };

  replacements.reset();
  for (unsigned i = 0; i < n; i++) {
    replacements.insert(lit->nthArgument(i)->content(), litArgAtRoot(i));
  }
  for (unsigned i = 0; i < n; i++) {
    TermList arg = *plit->nthArgument(i);
    if (groundTerm(arg)) {
      replacements.insert(arg.content(), litArgAtRoot(n + i));
    }
  }

  norm_lits.reset();
  VarMaxUpdatingNormalizer first(replacements, varMax);
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* m = (*cl)[i];
    if (m->header() == lit->header()) {
      continue;
    }
    Literal* res = first.transform(m);
    Literal* complement = env.sharing->tryGetOpposite(res);
    if (complement && norm_lits.find(complement)) {
      return true;
    }
    if (res->isEquality() && res->isPositive() && *res->nthArgument(0) == *res->nthArgument(1)) {
      return true;
    }
    norm_lits.insert(res);
  }

  replacements.reset();
  for (unsigned i = 0; i < n; i++) {
    replacements.insert(plit->nthArgument(i)->content(), litArgAtRoot(n + i));
  }
  for (unsigned i = 0; i < n; i++) {
    TermList arg = *lit->nthArgument(i);
    if (groundTerm(arg)) {
      replacements.insert(arg.content(), litArgAtRoot(i));
    }
  }

  varMap.reset();
  RenanigApartNormalizer second(replacements, varMap, varMax);
  for (unsigned i = 0; i < pcl->length(); i++) {
    Literal* m = (*pcl)[i];
    if (m->header() == plit->header()) {
      continue;
    }
    Literal* res = second.transform(m);
    Literal* complement = env.sharing->tryGetOpposite(res);
    if (complement && norm_lits.find(complement)) {
      return true;
    }
    if (res->isEquality() && res->isPositive() && *res->nthArgument(0) == *res->nthArgument(1)) {
      return true;
    }
    norm_lits.insert(res);
  }
  return false;
}

TermList VarMaxUpdatingNormalizer::transformSubterm(TermList t)
{
  TermList image;
  if (_replacements.find(t.content(), image)) {
    return image;
  }
  if (t.isVar() && static_cast<int>(t.var()) > _varMax) {
    _varMax = static_cast<int>(t.var());
  }
  return t;
}

TermList RenanigApartNormalizer::transformSubterm(TermList t)
{
  TermList image;
  if (_replacements.find(t.content(), image)) {
    return image;
  }
  if (t.isVar()) {
    unsigned renamed;
    if (!_varMap.find(t.var(), renamed)) {
      renamed = static_cast<unsigned>(++_counter);
      _varMap.insert(t.var(), renamed);
    }
    return TermList(renamed, false);
  }
  return t;
}

} // namespace Shell
