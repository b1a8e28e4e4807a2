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

// The polarities in which each predicate occurs among the literals one
// equational test compares, stamped with the test so that nothing is
// cleared between tests.
class PolarityMarks {
public:
  // Marks the headers of both clauses but those of the resolved literals
  // (skip, partnerSkip); true when some literal may make the test's answer
  // true (see resolvesToTautologyEq).
  bool markRelevant(const unsigned* cl, unsigned length, unsigned skip, const unsigned* pcl, unsigned partnerLength,
            unsigned partnerSkip)
  {
    _marks.expand(env.signature->predicates());
    if (++_stamp == STAMPS) {
      // the stamps wrapped round: old marks could pass for new ones
      _marks.init(_marks.size(), 0);
      _stamp = 1;
    }
    for (unsigned i = 0; i < length; i++) {
      if (cl[i] != skip) {
        markHeader(cl[i]);
      }
    }
    for (unsigned i = 0; i < partnerLength; i++) {
      if (pcl[i] != partnerSkip) {
        markHeader(pcl[i]);
      }
    }
    for (unsigned i = 0; i < length; i++) {
      if (cl[i] != skip && relevant(cl[i])) {
        return true;
      }
    }
    for (unsigned i = 0; i < partnerLength; i++) {
      if (pcl[i] != partnerSkip && relevant(pcl[i])) {
        return true;
      }
    }
    return false;
  }
  // Under the last marking: a positive equality (header 0), or a literal
  // whose predicate occurs with both polarities.
  bool relevant(unsigned header) const { return header == 0 || _marks[header >> 1] == ((_stamp << 2) | 3); }

private:
  void markHeader(unsigned header)
  {
    unsigned& m = _marks[header >> 1];
    unsigned bit = (header & 1) ? 2 : 1;
    m = (m >> 2) == _stamp ? m | bit : (_stamp << 2) | bit;
  }

  static constexpr unsigned STAMPS = 1u << 30;
  Lib::DArray<unsigned> _marks; // per predicate: (stamp << 2) | polarities seen
  unsigned _stamp = 0;
};

// process-wide, shared by the whole step and the equational test; each
// marking replaces the last (not reentrant)
PolarityMarks polarityMarks;

} // namespace

// The records, candidates and partner lists live in flat arrays addressed by
// position, so that the random order in which the queue hands candidates out
// meets few scattered objects. A candidate is a value, copied into the queue
// and onto waiting lists; a partner entry is its clause's position and the
// literal's index. What every partner test reads, the blocked flags and the
// literal headers of each clause, lies in dense arrays of its own, so that
// the cheap part of the equational test reads neither clause nor literal.
struct BlockedClauseElimination::ClauseRecord {
  Clause* cl;
  // candidates stopped at a literal of this clause, queued again once it is
  // blocked: a chain through the parking area, first parked first
  unsigned firstWaiting;
  unsigned lastWaiting;
};

struct BlockedClauseElimination::Candidate {
  unsigned record; // position of the clause's record
  unsigned litIdx;
  unsigned contFrom; // the next partner to test
  unsigned weight;   // partners not yet tested: the priority
};

Lib::Comparison BlockedClauseElimination::CandidateComparator::compare(const Candidate& a, const Candidate& b)
{
  if (a.weight < b.weight) {
    return Lib::LESS;
  }
  return a.weight > b.weight ? Lib::GREATER : Lib::EQUAL;
}

namespace {

constexpr unsigned NO_CANDIDATE = ~0u;

// A literal of a partner list: where to find it.
struct Partner {
  unsigned record;
  unsigned litIdx;
};

} // namespace

void BlockedClauseElimination::apply(Problem& prb)
{
  Lib::TimeCounter tc(Lib::TC_BLOCKED_CLAUSE_ELIMINATION);
  bool equationally = prb.hasEquality() && prb.getProperty()->positiveEqualityAtomCount() != 0;

  unsigned predicates = env.signature->predicates();
  Lib::DArray<bool> protectedPredicate(predicates);
  for (unsigned p = 0; p < predicates; p++) {
    protectedPredicate[p] = env.signature->getPredicate(p)->isProtected();
  }

  // Partner lists, one per literal header (2 * predicate + 1 when negative)
  // in a single array: the list of header h is at listStart[h] up to
  // listStart[h + 1], in unit-list order.
  unsigned clauses = 0;
  Lib::DArray<unsigned> listStart(2 * predicates + 1);
  for (UnitList* cell = prb.units(); cell; cell = cell->tail()) {
    Clause* cl = cell->head()->asClause();
    clauses++;
    for (unsigned j = 0; j < cl->length(); j++) {
      Literal* lit = (*cl)[j];
      if (!protectedPredicate[lit->functor()]) {
        listStart[lit->header() + 1]++;
      }
    }
  }
  for (unsigned h = 1; h <= 2 * predicates; h++) {
    listStart[h] += listStart[h - 1];
  }
  Lib::DArray<Partner> partners(listStart[2 * predicates]);
  Lib::DArray<unsigned> listFill(2 * predicates);
  for (unsigned h = 0; h < 2 * predicates; h++) {
    listFill[h] = listStart[h];
  }

  Lib::DArray<ClauseRecord> records(clauses);
  Lib::DArray<bool> blocked(clauses);
  // the headers of record r's literals are at firstHeader[r] up to firstHeader[r + 1]
  Lib::DArray<unsigned> firstHeader(clauses + 1);
  Lib::Stack<unsigned> headers;
  unsigned r = 0;
  for (UnitList* cell = prb.units(); cell; cell = cell->tail(), r++) {
    Clause* cl = cell->head()->asClause();
    records[r] = ClauseRecord{cl, NO_CANDIDATE, NO_CANDIDATE};
    firstHeader[r] = static_cast<unsigned>(headers.size());
    for (unsigned j = 0; j < cl->length(); j++) {
      Literal* lit = (*cl)[j];
      headers.push(lit->header());
      if (!protectedPredicate[lit->functor()]) {
        partners[listFill[lit->header()]++] = Partner{r, j};
      }
    }
  }
  firstHeader[clauses] = static_cast<unsigned>(headers.size());

  // negative occurrences first, then positive; equality (predicate 0) never
  Lib::BinaryHeap<Candidate, CandidateComparator> queue;
  for (unsigned negative : {1u, 0u}) {
    for (unsigned p = 1; p < predicates; p++) {
      unsigned own = 2 * p + negative;
      unsigned opposite = own ^ 1;
      unsigned weight = listStart[opposite + 1] - listStart[opposite];
      for (unsigned i = listStart[own]; i < listStart[own + 1]; i++) {
        queue.insert(Candidate{partners[i].record, partners[i].litIdx, 0, weight});
      }
    }
  }

  // the waiting lists' cells
  struct Parked {
    Candidate cand;
    unsigned next;
  };
  Lib::Stack<Parked> parked;

  bool trace = tracingPreprocessing();
  bool modified = false;
  while (!queue.isEmpty()) {
    Candidate cand = queue.pop();
    if (blocked[cand.record]) {
      continue;
    }
    const unsigned* clHeaders = &headers[firstHeader[cand.record]];
    unsigned length = firstHeader[cand.record + 1] - firstHeader[cand.record];
    unsigned header = clHeaders[cand.litIdx];
    unsigned partnerHeader = header ^ 1;
    const Partner* list = &partners[listStart[partnerHeader]];
    unsigned size = listStart[partnerHeader + 1] - listStart[partnerHeader];
    bool stopped = false;
    for (unsigned i = cand.contFrom; i < size; i++) {
      const Partner& partner = list[i];
      if (partner.record == cand.record || blocked[partner.record]) {
        continue;
      }
      bool tautology;
      Clause* cl = records[cand.record].cl;
      Clause* pcl = records[partner.record].cl;
      if (equationally) {
        // the cheap part first, on the copied headers: it often decides
        // without reading either clause
        const unsigned* pclHeaders = &headers[firstHeader[partner.record]];
        unsigned partnerLength = firstHeader[partner.record + 1] - firstHeader[partner.record];
        tautology = polarityMarks.markRelevant(clHeaders, length, header, pclHeaders, partnerLength, partnerHeader) &&
                    resolvesToTautologyEq(cl, (*cl)[cand.litIdx], pcl, (*pcl)[partner.litIdx]);
      } else {
        tautology = resolvesToTautologyUn(cl, (*cl)[cand.litIdx], pcl, (*pcl)[partner.litIdx]);
      }
      if (!tautology) {
        cand.contFrom = i + 1;
        cand.weight = size - (i + 1);
        ClauseRecord& precord = records[partner.record];
        unsigned cell = static_cast<unsigned>(parked.size());
        parked.push(Parked{cand, NO_CANDIDATE});
        if (precord.lastWaiting == NO_CANDIDATE) {
          precord.firstWaiting = cell;
        } else {
          parked[precord.lastWaiting].next = cell;
        }
        precord.lastWaiting = cell;
        stopped = true;
        break;
      }
    }
    if (stopped) {
      continue;
    }
    ClauseRecord& record = records[cand.record];
    if (trace) {
      std::cout << "[PP] Blocked clause[" << cand.litIdx << "]: " << record.cl->toString() << std::endl;
    }
    env.statistics->blockedClauses++;
    blocked[cand.record] = true;
    for (unsigned cell = record.firstWaiting; cell != NO_CANDIDATE; cell = parked[cell].next) {
      queue.insert(parked[cell].cand);
    }
    record.firstWaiting = record.lastWaiting = NO_CANDIDATE;
    modified = true;
  }

  if (modified) {
    UnitList* kept = nullptr;
    UnitList** last = &kept;
    for (unsigned i = 0; i < clauses; i++) {
      if (!blocked[i]) {
        *last = new UnitList(records[i].cl, nullptr);
        last = (*last)->tailRef();
      }
    }
    UnitList::destroy(prb.unitList());
    prb.unitList() = kept;
    prb.markPropertyStale();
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

bool BlockedClauseElimination::resolvesToTautologyEq(Clause* cl, Literal* lit, Clause* pcl, Literal* plit)
{
  // process-wide work maps, reset at each use so that no test allocates (not reentrant)
  static Lib::DHMap<uint64_t, unsigned> litArgIds;
  static Lib::DHMap<uint64_t, unsigned> plitArgIds;
  static Lib::DHMap<uint64_t, TermList> replacements;
  static Lib::DHSet<Literal*> norm_lits;
  static Lib::DHMap<unsigned, unsigned> varMap;
  static Lib::Stack<unsigned> headers;
  static Lib::Stack<unsigned> partnerHeaders;

  // A normalised literal keeps its predicate and polarity, so only a
  // literal whose predicate occurs with both polarities among those
  // compared can be one of a complementary pair, and only a positive
  // equality can become trivial. No other literal can make the answer true:
  // it is neither normalised nor looked up (the shared-term table is large
  // and its lookups miss the cache), and when every literal is such, the
  // answer is false at once. The variable maximum then counts fewer
  // literals; that only shifts the partner's fresh variables, still above
  // every variable of the compared literals of the first clause, which
  // changes no complementary pair and no trivial equation.
  headers.reset();
  for (unsigned i = 0; i < cl->length(); i++) {
    headers.push((*cl)[i]->header());
  }
  partnerHeaders.reset();
  for (unsigned i = 0; i < pcl->length(); i++) {
    partnerHeaders.push((*pcl)[i]->header());
  }
  if (!polarityMarks.markRelevant(headers.begin(), cl->length(), lit->header(), partnerHeaders.begin(), pcl->length(),
                               plit->header())) {
    return false;
  }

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
    if (m->header() == lit->header() || !polarityMarks.relevant(m->header())) {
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
    if (m->header() == plit->header() || !polarityMarks.relevant(m->header())) {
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
