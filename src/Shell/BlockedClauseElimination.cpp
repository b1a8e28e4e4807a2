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
  // process-wide work stack, reset at each use (not reentrant)
  static Lib::Stack<TermList> toDo;
  toDo.reset();
  toDo.push(t);
  while (toDo.isNonEmpty()) {
    TermList s = toDo.pop();
    if (s.isVar()) {
      if (static_cast<int>(s.var()) > varMax) {
        varMax = static_cast<int>(s.var());
      }
      continue;
    }
    if (s.term()->ground()) {
      continue;
    }
    for (const TermList* a = s.term()->args(); !a->isEmpty(); a = a->next()) {
      toDo.push(*a);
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
        mark(cl[i]);
      }
    }
    for (unsigned i = 0; i < partnerLength; i++) {
      if (pcl[i] != partnerSkip) {
        mark(pcl[i]);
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
  // Under the last marking, for a marked literal: a positive equality
  // (header 0), or the complementary header occurs too.
  bool relevant(unsigned header) const
  {
    unsigned m = _marks[header >> 1];
    return header == 0 || ((m >> 2) == _stamp && (m & bit(header ^ 1)) != 0);
  }

private:
  static unsigned bit(unsigned header) { return (header & 1) ? 2 : 1; }
  void mark(unsigned header)
  {
    unsigned& m = _marks[header >> 1];
    m = (m >> 2) == _stamp ? m | bit(header) : (_stamp << 2) | bit(header);
  }

  static constexpr unsigned STAMPS = 1u << 30;
  Lib::DArray<unsigned> _marks; // per predicate: (stamp << 2) | polarities seen
  unsigned _stamp = 0;
};

// Process-wide, shared by the whole step and the equational test; each
// marking replaces the last (not reentrant). Made on first use, so that it
// goes before the allocator it draws on.
PolarityMarks& polarityMarks()
{
  static PolarityMarks marks;
  return marks;
}

// The top symbol of a subterm of one side once normalised, as far as it can
// be told without normalising: a variable of the first clause's side, a
// variable of the partner's (renamed apart, so above every variable of the
// first side), or a function symbol; 0 when unknown. Replacement images are
// arguments of the first clause's literal.
uint64_t normalisedTop(TermList t, Lib::DHMap<uint64_t, TermList>& replacements, bool partnerSide)
{
  TermList image;
  if (replacements.find(t.content(), image)) {
    t = image;
    partnerSide = false;
  }
  if (t.isSpecialVar() || (t.isTerm() && t.term()->isSpecial())) {
    return 0;
  }
  if (t.isVar()) {
    return (uint64_t(partnerSide ? 2 : 1) << 32) | t.var();
  }
  return (uint64_t(3) << 32) | t.term()->functor();
}

// A literal to be compared, before normalisation.
struct Compared {
  Literal* lit;
  bool partnerSide;
  bool needed; // may be one of a complementary pair or a trivial equation
};

// Whether the normal forms of a and b may be complementary (a and b with
// one predicate and opposite polarities), or, with b null, whether the
// normal form of a positive equality a may have two equal sides: the top
// symbols of the arguments that would have to be equal are compared.
bool mayMeet(const Compared& a, const Compared* b, Lib::DHMap<uint64_t, TermList>& replacements,
             Lib::DHMap<uint64_t, TermList>& partnerReplacements)
{
  auto top = [&](const Compared& c, unsigned i) {
    return normalisedTop(*c.lit->nthArgument(i), c.partnerSide ? partnerReplacements : replacements, c.partnerSide);
  };
  auto same = [](uint64_t x, uint64_t y) { return x == 0 || y == 0 || x == y; };
  if (!b) {
    return same(top(a, 0), top(a, 1));
  }
  unsigned n = a.lit->arity();
  if (a.lit->commutative()) {
    // shared in either argument order
    return n != 2 || (same(top(a, 0), top(*b, 0)) && same(top(a, 1), top(*b, 1))) ||
           (same(top(a, 0), top(*b, 1)) && same(top(a, 1), top(*b, 0)));
  }
  for (unsigned i = 0; i < n; i++) {
    if (!same(top(a, i), top(*b, i))) {
      return false;
    }
  }
  return true;
}

// The normalised literals of one equational test. They are few as a rule,
// and then a complement is sought by comparing them one by one, which reads
// no shared-term table; past a few they are hashed and the complement is
// looked up in the table. All are shared, so both ways find the same.
class NormalisedLiterals {
public:
  void reset()
  {
    _lits.reset();
    _hashed.reset();
  }
  bool hasComplementOf(Literal* l)
  {
    if (_lits.size() <= FEW) {
      for (Literal* m : _lits) {
        if (Indexing::TermSharing::equals(m, l, true)) {
          return true;
        }
      }
      return false;
    }
    Literal* complement = env.sharing->tryGetOpposite(l);
    return complement && _hashed.find(complement);
  }
  void insert(Literal* l)
  {
    _lits.push(l);
    if (_lits.size() == FEW + 1) {
      for (Literal* m : _lits) {
        _hashed.insert(m);
      }
    } else if (_lits.size() > FEW) {
      _hashed.insert(l);
    }
  }

private:
  static constexpr size_t FEW = 16;
  Lib::Stack<Literal*> _lits;
  Lib::DHSet<Literal*> _hashed;
};

} // namespace

// The queue hands candidates out in an order unrelated to where their
// clauses lie, so each pop and each partner test should meet as few cache
// lines as possible. A candidate is a value, copied into the queue and onto
// waiting lists. A clause record is a run of words in one record area,
// followed by the headers of the clause's literals: what a partner test
// reads, the blocked flag and the headers that the cheap part of the
// equational test needs, lies together, and neither clause nor literal is
// read unless the test goes further. Candidates and partner entries name a
// record by its first word.
struct BlockedClauseElimination::ClauseRecord {
  enum Word : unsigned {
    BLOCKED,
    LENGTH,
    CLAUSE, // its position in the unit list
    // candidates stopped at a literal of this clause, queued again once it
    // is blocked: a chain through the parking area, first parked first
    FIRST_WAITING,
    LAST_WAITING,
    HEADERS // the first of LENGTH literal headers
  };
};

struct BlockedClauseElimination::Candidate {
  unsigned record; // the first word of the clause's record
  unsigned litIdx;
  unsigned contFrom; // the next partner to test
  unsigned weight;   // partners not yet tested: the priority
};

// The queue holds the weight beside the candidate's position, so that
// sifting reads small neighbouring entries only.
struct BlockedClauseElimination::QueueEntry {
  unsigned weight;
  unsigned cand;
};

Lib::Comparison BlockedClauseElimination::CandidateComparator::compare(const QueueEntry& a, const QueueEntry& b)
{
  if (a.weight < b.weight) {
    return Lib::LESS;
  }
  return a.weight > b.weight ? Lib::GREATER : Lib::EQUAL;
}

namespace {

constexpr unsigned NO_CANDIDATE = ~0u;

} // namespace

void BlockedClauseElimination::apply(Problem& prb)
{
  typedef ClauseRecord R;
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
  Lib::Stack<Clause*> clauses;
  unsigned words = 0;
  Lib::DArray<unsigned> listStart(2 * predicates + 1);
  for (UnitList* cell = prb.units(); cell; cell = cell->tail()) {
    Clause* cl = cell->head()->asClause();
    clauses.push(cl);
    words += R::HEADERS + cl->length();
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
  // the candidate of each literal, at its place in its partner list
  Lib::DArray<Candidate> candidates(listStart[2 * predicates]);
  Lib::DArray<unsigned> listFill(2 * predicates);
  for (unsigned h = 0; h < 2 * predicates; h++) {
    listFill[h] = listStart[h];
  }

  Lib::DArray<unsigned> area(words);
  unsigned record = 0;
  for (unsigned c = 0; c < clauses.size(); c++) {
    Clause* cl = clauses[c];
    unsigned* rec = &area[record];
    rec[R::BLOCKED] = 0;
    rec[R::LENGTH] = cl->length();
    rec[R::CLAUSE] = c;
    rec[R::FIRST_WAITING] = rec[R::LAST_WAITING] = NO_CANDIDATE;
    for (unsigned j = 0; j < cl->length(); j++) {
      Literal* lit = (*cl)[j];
      rec[R::HEADERS + j] = lit->header();
      if (!protectedPredicate[lit->functor()]) {
        candidates[listFill[lit->header()]++] = Candidate{record, j, 0, 0};
      }
    }
    record += R::HEADERS + cl->length();
  }

  // negative occurrences first, then positive; equality (predicate 0) never
  Lib::BinaryHeap<QueueEntry, CandidateComparator> queue;
  for (unsigned negative : {1u, 0u}) {
    for (unsigned p = 1; p < predicates; p++) {
      unsigned own = 2 * p + negative;
      unsigned opposite = own ^ 1;
      unsigned weight = listStart[opposite + 1] - listStart[opposite];
      for (unsigned i = listStart[own]; i < listStart[own + 1]; i++) {
        candidates[i].weight = weight;
        queue.insert(QueueEntry{weight, i});
      }
    }
  }

  // the waiting lists' cells
  struct Parked {
    unsigned cand;
    unsigned next;
  };
  Lib::Stack<Parked> parked;

  bool trace = tracingPreprocessing();
  bool modified = false;
  while (!queue.isEmpty()) {
    unsigned popped = queue.pop().cand;
    if (!queue.isEmpty()) {
      // most often the next candidate to be examined
      __builtin_prefetch(&candidates[queue.top().cand]);
    }
    Candidate& cand = candidates[popped];
    unsigned* rec = &area[cand.record];
    if (rec[R::BLOCKED]) {
      continue;
    }
    unsigned header = rec[R::HEADERS + cand.litIdx];
    unsigned partnerHeader = header ^ 1;
    const Candidate* list = &candidates[listStart[partnerHeader]];
    unsigned size = listStart[partnerHeader + 1] - listStart[partnerHeader];
    bool stopped = false;
    for (unsigned i = cand.contFrom; i < size; i++) {
      const Candidate& partner = list[i];
      unsigned* prec = &area[partner.record];
      if (partner.record == cand.record || prec[R::BLOCKED]) {
        continue;
      }
      bool tautology;
      Clause* cl = clauses[rec[R::CLAUSE]];
      Clause* pcl = clauses[prec[R::CLAUSE]];
      if (equationally) {
        // the cheap part first, on the copied headers: it often decides
        // without reading either clause
        tautology = polarityMarks().markRelevant(rec + R::HEADERS, rec[R::LENGTH], header, prec + R::HEADERS,
                                               prec[R::LENGTH], partnerHeader) &&
                    normalisedTautologyEq(cl, rec + R::HEADERS, (*cl)[cand.litIdx], pcl, prec + R::HEADERS,
                                          (*pcl)[partner.litIdx]);
      } else {
        tautology = resolvesToTautologyUn(cl, (*cl)[cand.litIdx], pcl, (*pcl)[partner.litIdx]);
      }
      if (!tautology) {
        cand.contFrom = i + 1;
        cand.weight = size - (i + 1);
        unsigned cell = static_cast<unsigned>(parked.size());
        parked.push(Parked{popped, NO_CANDIDATE});
        if (prec[R::LAST_WAITING] == NO_CANDIDATE) {
          prec[R::FIRST_WAITING] = cell;
        } else {
          parked[prec[R::LAST_WAITING]].next = cell;
        }
        prec[R::LAST_WAITING] = cell;
        stopped = true;
        break;
      }
    }
    if (!queue.isEmpty()) {
      // by now the next candidate has arrived: its record is wanted next
      __builtin_prefetch(&area[candidates[queue.top().cand].record]);
    }
    if (stopped) {
      continue;
    }
    if (trace) {
      std::cout << "[PP] Blocked clause[" << cand.litIdx << "]: " << clauses[rec[R::CLAUSE]]->toString() << std::endl;
    }
    env.statistics->blockedClauses++;
    rec[R::BLOCKED] = 1;
    for (unsigned cell = rec[R::FIRST_WAITING]; cell != NO_CANDIDATE; cell = parked[cell].next) {
      queue.insert(QueueEntry{candidates[parked[cell].cand].weight, parked[cell].cand});
    }
    rec[R::FIRST_WAITING] = rec[R::LAST_WAITING] = NO_CANDIDATE;
    modified = true;
  }

  if (modified) {
    UnitList* kept = nullptr;
    UnitList** last = &kept;
    for (unsigned r = 0; r < words; r += R::HEADERS + area[r + R::LENGTH]) {
      if (!area[r + R::BLOCKED]) {
        *last = new UnitList(clauses[area[r + R::CLAUSE]], nullptr);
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
  // process-wide work stacks, reset at each use (not reentrant)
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
  if (!polarityMarks().markRelevant(headers.begin(), cl->length(), lit->header(), partnerHeaders.begin(), pcl->length(),
                                  plit->header())) {
    return false;
  }
  return normalisedTautologyEq(cl, headers.begin(), lit, pcl, partnerHeaders.begin(), plit);
}

// past this many compared literals of one test, all are normalised
constexpr size_t MANY_COMPARED = 32;

bool BlockedClauseElimination::normalisedTautologyEq(Clause* cl, const unsigned* headers, Literal* lit, Clause* pcl,
                                                     const unsigned* partnerHeaders, Literal* plit)
{
  // process-wide work maps, reset at each use so that no test allocates (not reentrant)
  static Lib::DHMap<uint64_t, unsigned> litArgIds;
  static Lib::DHMap<uint64_t, unsigned> plitArgIds;
  static Lib::DHMap<uint64_t, TermList> replacements;
  static Lib::DHMap<uint64_t, TermList> partnerReplacements;
  static Lib::Stack<Compared> compared;
  static NormalisedLiterals norm_lits;
  static Lib::DHMap<unsigned, unsigned> varMap;

  unsigned n = lit->arity();
  Lib::IntUnionFind uf(n == 0 ? 1 : static_cast<int>(2 * n));
  litArgIds.reset();
  plitArgIds.reset();
  for (unsigned i = 0; i < n; i++) {
    TermList arg = *lit->nthArgument(i);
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

  partnerReplacements.reset();
  for (unsigned i = 0; i < n; i++) {
    partnerReplacements.insert(plit->nthArgument(i)->content(), litArgAtRoot(n + i));
  }
  for (unsigned i = 0; i < n; i++) {
    TermList arg = *lit->nthArgument(i);
    if (groundTerm(arg)) {
      partnerReplacements.insert(arg.content(), litArgAtRoot(i));
    }
  }

  // Only literals whose normal forms may meet are normalised: building a
  // normal form looks its terms up in the shared-term table, whose lookups
  // miss the cache. The literals left out can make no complementary pair and
  // no trivial equation, so the answer is the same.
  compared.reset();
  for (unsigned i = 0; i < cl->length(); i++) {
    if (headers[i] != lit->header() && polarityMarks().relevant(headers[i])) {
      compared.push(Compared{(*cl)[i], false, false});
    }
  }
  for (unsigned i = 0; i < pcl->length(); i++) {
    if (partnerHeaders[i] != plit->header() && polarityMarks().relevant(partnerHeaders[i])) {
      compared.push(Compared{(*pcl)[i], true, false});
    }
  }
  if (compared.size() > MANY_COMPARED) {
    // pairs would cost more than the normal forms
    for (Compared& c : compared) {
      c.needed = true;
    }
  } else {
    for (unsigned i = 0; i < compared.size(); i++) {
      Literal* a = compared[i].lit;
      if (a->isEquality() && a->isPositive() && !compared[i].needed) {
        compared[i].needed = mayMeet(compared[i], nullptr, replacements, partnerReplacements);
      }
      for (unsigned j = i + 1; j < compared.size(); j++) {
        Literal* b = compared[j].lit;
        if (b->functor() == a->functor() && b->polarity() != a->polarity() &&
            !(compared[i].needed && compared[j].needed) &&
            mayMeet(compared[i], &compared[j], replacements, partnerReplacements)) {
          compared[i].needed = compared[j].needed = true;
        }
      }
    }
  }

  bool anyNeeded = false;
  for (const Compared& c : compared) {
    anyNeeded = anyNeeded || c.needed;
  }
  if (!anyNeeded) {
    return false;
  }
  // only normal forms need the variable maximum, and it walks the terms
  int varMax = -1;
  for (unsigned i = 0; i < n; i++) {
    varMax = maxVariable(*lit->nthArgument(i), varMax);
  }

  norm_lits.reset();
  VarMaxUpdatingNormalizer first(replacements, varMax);
  unsigned c = 0;
  for (; c < compared.size() && !compared[c].partnerSide; c++) {
    if (!compared[c].needed) {
      continue;
    }
    Literal* res = first.transform(compared[c].lit);
    if (norm_lits.hasComplementOf(res)) {
      return true;
    }
    if (res->isEquality() && res->isPositive() && *res->nthArgument(0) == *res->nthArgument(1)) {
      return true;
    }
    norm_lits.insert(res);
  }

  varMap.reset();
  RenanigApartNormalizer second(partnerReplacements, varMap, varMax);
  for (; c < compared.size(); c++) {
    if (!compared[c].needed) {
      continue;
    }
    Literal* res = second.transform(compared[c].lit);
    if (norm_lits.hasComplementOf(res)) {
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
