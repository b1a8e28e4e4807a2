#include "Shell/Preprocessing/BlockedClauseElimination.hpp"

#include <iostream>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/IntUnionFind.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"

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

// The code of a top symbol once normalised: a variable of the first
// clause's side, a variable of the partner's (renamed apart, so above every
// variable of the first side), or a function symbol. 0 stands for unknown.
uint64_t topCode(bool variable, unsigned number, bool partnerSide)
{
  return variable ? (uint64_t(partnerSide ? 2 : 1) << 32) | number : (uint64_t(3) << 32) | number;
}

// Whether two top symbols may be equal once normalised: unknown meets anything.
bool sameTop(uint64_t x, uint64_t y) { return x == 0 || y == 0 || x == y; }

// Whether two literals of one predicate may have equal arguments once
// normalised, given a reader of either literal's argument tops.
template <class TopA, class TopB>
bool argumentsMayMeet(unsigned arity, bool commutative, TopA topA, TopB topB)
{
  if (commutative) {
    // shared in either argument order
    return arity != 2 || (sameTop(topA(0), topB(0)) && sameTop(topA(1), topB(1))) ||
           (sameTop(topA(0), topB(1)) && sameTop(topA(1), topB(0)));
  }
  for (unsigned i = 0; i < arity; i++) {
    if (!sameTop(topA(i), topB(i))) {
      return false;
    }
  }
  return true;
}

// The top symbol of a subterm of one side once normalised, as far as it can
// be told without normalising. Replacement images are arguments of the
// first clause's literal.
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
  return t.isVar() ? topCode(true, t.var(), partnerSide) : topCode(false, t.term()->functor(), partnerSide);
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
  if (!b) {
    return sameTop(top(a, 0), top(a, 1));
  }
  return argumentsMayMeet(
      a.lit->arity(), a.lit->commutative(), [&](unsigned i) { return top(a, i); },
      [&](unsigned i) { return top(*b, i); });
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
// lines as possible, and the literals, spread over the shared-term table,
// should be read only by the rare test that normalises them. So everything
// a test reads up to that point is copied, once, into one record area. A
// clause record is a run of words: its flags, its candidates, the headers
// of its literals, and (for the equational test) one literal record per
// literal with each argument's word and top symbol. A pop and the cheap
// part of a test thus read a line or two at the start of each of the two
// records. Partner lists and the queue name a candidate by its first word.

// A candidate's words. Those of a protected literal are there but unused,
// so that the literal index follows from the position.
struct BlockedClauseElimination::Candidate {
  enum Word : unsigned {
    RECORD,    // the first word of the clause's record
    CONT_FROM, // the next partner to test
    LITERAL,   // the first word of the literal record
    WORDS
  };
};

struct BlockedClauseElimination::ClauseRecord {
  enum Word : unsigned {
    BLOCKED,
    LENGTH,
    CLAUSE, // its position in the unit list
    // candidates stopped at a literal of this clause, queued again once it
    // is blocked: a chain through the parking area from the last parked,
    // so that parking writes no older cell
    WAITING,
    // the first of LENGTH candidates, then LENGTH literal headers, then
    // LENGTH literal records when the test is equational
    CANDIDATES
  };
  static unsigned candidate(unsigned j) { return CANDIDATES + j * Candidate::WORDS; }
  static unsigned headers(unsigned length) { return CANDIDATES + length * Candidate::WORDS; }
  static unsigned literalIndex(unsigned record, unsigned cand) { return (cand - record - CANDIDATES) / Candidate::WORDS; }
};

namespace {

// A literal record: the literal's arity, and what the cheap part of the
// equational test reads of each argument.
struct LiteralRecord {
  enum Word : unsigned {
    ARITY, // with the commutativity bit
    ARGUMENTS
  };
  enum ArgumentWord : unsigned {
    CONTENT_LOW,
    CONTENT_HIGH,
    SYMBOL, // the variable's or function's number
    KIND,   // below, with the ground bit
    ARGUMENT_WORDS
  };
  static constexpr unsigned COMMUTATIVE = 1u << 31;
  static constexpr unsigned SPECIAL = 0;
  static constexpr unsigned VARIABLE = 1;
  static constexpr unsigned FUNCTION = 3;
  static constexpr unsigned GROUND = 4;

  static unsigned words(unsigned arity) { return ARGUMENTS + ARGUMENT_WORDS * arity; }
  static unsigned arity(const unsigned* l) { return l[ARITY] & ~COMMUTATIVE; }
  static const unsigned* argument(const unsigned* l, unsigned i) { return l + ARGUMENTS + i * ARGUMENT_WORDS; }
  static uint64_t content(const unsigned* a) { return uint64_t(a[CONTENT_LOW]) | (uint64_t(a[CONTENT_HIGH]) << 32); }

  static void store(unsigned* l, Literal* lit)
  {
    l[ARITY] = lit->arity() | (lit->commutative() ? COMMUTATIVE : 0);
    for (unsigned i = 0; i < lit->arity(); i++) {
      storeArgument(l + ARGUMENTS + i * ARGUMENT_WORDS, *lit->nthArgument(i));
    }
  }
  // the argument's word and, as normalisedTop tells it, its top symbol
  static void storeArgument(unsigned* a, TermList t)
  {
    uint64_t content = t.content();
    a[CONTENT_LOW] = static_cast<unsigned>(content);
    a[CONTENT_HIGH] = static_cast<unsigned>(content >> 32);
    unsigned ground = groundTerm(t) ? GROUND : 0;
    if (t.isSpecialVar() || (t.isTerm() && t.term()->isSpecial())) {
      a[SYMBOL] = 0;
      a[KIND] = SPECIAL | ground;
    } else if (t.isVar()) {
      a[SYMBOL] = t.var();
      a[KIND] = VARIABLE;
    } else {
      a[SYMBOL] = t.term()->functor();
      a[KIND] = FUNCTION | ground;
    }
  }
};

// The queue's entries: the weight beside the candidate's position, so that
// sifting reads small neighbouring entries only.
struct QueueEntry {
  unsigned weight;
  unsigned cand;
};

// The candidates by weight, with the order of Lib::BinaryHeap exactly (the
// right child taken between two of one weight, an element stopping above
// children that weigh as much), which fixes the order of the removals. Its
// own so that the step can look ahead: the next candidates are near the
// root, and a sift fetches the grandchildren while it compares the
// children. Its room is fixed, since it never holds a candidate twice.
class CandidateQueue {
public:
  explicit CandidateQueue(size_t room) : _entries(room + 1) {}

  bool isEmpty() const { return _size == 0; }
  // The candidate at position k (1 is the next to leave), or NO_CANDIDATE.
  unsigned at(unsigned k) const { return k <= _size ? _entries[k].cand : ~0u; }
  void insert(QueueEntry x)
  {
    unsigned k = ++_size;
    while (k > 1 && x.weight < _entries[k / 2].weight) {
      _entries[k] = _entries[k / 2];
      k /= 2;
    }
    _entries[k] = x;
  }
  QueueEntry pop()
  {
    QueueEntry top = _entries[1];
    QueueEntry x = _entries[_size--];
    unsigned k = 1;
    for (;;) {
      unsigned left = 2 * k;
      if (left > _size) {
        break;
      }
      if (2 * left <= _size) {
        __builtin_prefetch(&_entries[2 * left]);
      }
      unsigned right = left + 1;
      unsigned child;
      if (right <= _size && _entries[right].weight < x.weight && _entries[right].weight <= _entries[left].weight) {
        child = right;
      } else if (_entries[left].weight < x.weight) {
        child = left;
      } else {
        break;
      }
      _entries[k] = _entries[child];
      k = child;
    }
    _entries[k] = x;
    return top;
  }

private:
  Lib::DArray<QueueEntry> _entries; // from 1
  unsigned _size = 0;
};

constexpr unsigned NO_CANDIDATE = ~0u;

// past this many compared literals of one test, all are normalised
constexpr size_t MANY_COMPARED = 32;

// past this arity of the resolved literal the record test leaves the
// decision to the one on the terms: it searches its replacements linearly
constexpr unsigned FEW_ARGUMENTS = 8;

// How far ahead the records are built: a clause, its literals and their
// arguments are fetched in turn, each some clauses ahead.
constexpr unsigned CLAUSES_AHEAD = 12;
constexpr unsigned LITERALS_AHEAD = 6;
constexpr unsigned ARGUMENTS_AHEAD = 3;

} // namespace

namespace {

// The problem's units less the blocked clauses, in their order.
void keepUnblocked(Problem& prb, const Lib::Stack<Clause*>& clauses, const Lib::DArray<bool>& blocked)
{
  UnitList* kept = nullptr;
  UnitList** last = &kept;
  for (unsigned c = 0; c < clauses.size(); c++) {
    if (!blocked[c]) {
      *last = new UnitList(clauses[c], nullptr);
      last = (*last)->tailRef();
    }
  }
  UnitList::destroy(prb.unitList());
  prb.unitList() = kept;
  prb.markPropertyStale();
}

} // namespace

// Each clause is read once, here, and what it points to is fetched ahead,
// since the literals and their arguments lie scattered.
void BlockedClauseElimination::buildRecords(const Lib::Stack<Clause*>& clauses, bool equationally,
                                            const Lib::DArray<bool>& protectedPredicate, Lib::DArray<unsigned>& area,
                                            Lib::DArray<unsigned>& listStart, Lib::Stack<Occurrence>& occurrences)
{
  typedef ClauseRecord R;
  typedef Candidate C;
  typedef LiteralRecord L;
  unsigned words = 0;
  for (unsigned c = 0; c < clauses.size(); c++) {
    if (c + CLAUSES_AHEAD < clauses.size()) {
      // a clause's length and literals lie in the last two lines of its
      // header, far from its start
      const char* ahead = reinterpret_cast<const char*>(clauses[c + CLAUSES_AHEAD]->literals());
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead - 64);
    }
    if (c + LITERALS_AHEAD < clauses.size()) {
      Clause* ahead = clauses[c + LITERALS_AHEAD];
      for (unsigned j = 0; j < ahead->length(); j++) {
        // the header, and the arguments just past it
        __builtin_prefetch((*ahead)[j]);
        __builtin_prefetch((*ahead)[j] + 1);
      }
    }
    if (equationally && c + ARGUMENTS_AHEAD < clauses.size()) {
      Clause* ahead = clauses[c + ARGUMENTS_AHEAD];
      for (unsigned j = 0; j < ahead->length(); j++) {
        for (const TermList* a = (*ahead)[j]->args(); !a->isEmpty(); a = a->next()) {
          if (a->isTerm()) {
            __builtin_prefetch(a->term());
          }
        }
      }
    }
    Clause* cl = clauses[c];
    unsigned length = cl->length();
    unsigned size = R::headers(length) + length;
    if (equationally) {
      for (unsigned j = 0; j < length; j++) {
        size += L::words((*cl)[j]->arity());
      }
    }
    if (words + size > area.size()) {
      area.expand(2 * (words + size));
    }
    unsigned* rec = &area[words];
    rec[R::BLOCKED] = 0;
    rec[R::LENGTH] = length;
    rec[R::CLAUSE] = c;
    rec[R::WAITING] = NO_CANDIDATE;
    unsigned literal = words + R::headers(length) + length;
    for (unsigned j = 0; j < length; j++) {
      Literal* lit = (*cl)[j];
      rec[R::headers(length) + j] = lit->header();
      unsigned* cand = rec + R::candidate(j);
      cand[C::RECORD] = words;
      cand[C::CONT_FROM] = 0;
      cand[C::LITERAL] = literal;
      if (!protectedPredicate[lit->functor()]) {
        listStart[lit->header() + 1]++;
        occurrences.push(Occurrence{lit->header(), words + R::candidate(j)});
      }
      if (equationally) {
        L::store(&area[literal], lit);
        literal += L::words(lit->arity());
      }
    }
    words += size;
  }
}

Lib::DArray<unsigned> BlockedClauseElimination::partnerLists(unsigned predicates, Lib::DArray<unsigned>& listStart,
                                                             const Lib::Stack<Occurrence>& occurrences)
{
  for (unsigned h = 1; h <= 2 * predicates; h++) {
    listStart[h] += listStart[h - 1];
  }
  Lib::DArray<unsigned> partners(listStart[2 * predicates]);
  Lib::DArray<unsigned> listFill(2 * predicates);
  for (unsigned h = 0; h < 2 * predicates; h++) {
    listFill[h] = listStart[h];
  }
  for (const Occurrence& o : occurrences) {
    partners[listFill[o.header]++] = o.cand;
  }
  return partners;
}

void BlockedClauseElimination::apply(Problem& prb)
{
  typedef ClauseRecord R;
  typedef Candidate C;
  Lib::TimeCounter tc(Lib::TC_BLOCKED_CLAUSE_ELIMINATION);
  // scanned first: the fact on equality may predate steps that wrote
  // equalities, and the unification test would then block clauses that
  // are blocked only when equality is a plain predicate
  const Shell::Property* property = prb.getProperty();
  bool equationally = prb.hasEquality() && property->positiveEqualityAtomCount() != 0;

  unsigned predicates = env.signature->predicates();
  Lib::DArray<bool> protectedPredicate(predicates);
  for (unsigned p = 0; p < predicates; p++) {
    protectedPredicate[p] = env.signature->getPredicate(p)->isProtected();
  }

  Lib::Stack<Clause*> clauses;
  for (UnitList* cell = prb.units(); cell; cell = cell->tail()) {
    clauses.push(cell->head()->asClause());
  }
  // Partner lists, one per literal header (2 * predicate + 1 when negative)
  // in a single array: the list of header h is at listStart[h] up to
  // listStart[h + 1], in unit-list order. Counted while the records are
  // made, and filled from the occurrences noted then.
  Lib::DArray<unsigned> listStart(2 * predicates + 1);
  Lib::Stack<Occurrence> occurrences(3 * clauses.size());

  // The records, in unit-list order, and the partner lists of each header.
  Lib::DArray<unsigned> area((equationally ? 48 : 24) * clauses.size() + 64);
  buildRecords(clauses, equationally, protectedPredicate, area, listStart, occurrences);

  Lib::DArray<unsigned> partners = partnerLists(predicates, listStart, occurrences);
  unsigned candidates = listStart[2 * predicates];

  // negative occurrences first, then positive; equality (predicate 0) never
  CandidateQueue queue(candidates);
  for (unsigned negative : {1u, 0u}) {
    for (unsigned p = 1; p < predicates; p++) {
      unsigned own = 2 * p + negative;
      unsigned opposite = own ^ 1;
      unsigned weight = listStart[opposite + 1] - listStart[opposite];
      for (unsigned i = listStart[own]; i < listStart[own + 1]; i++) {
        queue.insert(QueueEntry{weight, partners[i]});
      }
    }
  }

  // the waiting lists' cells
  struct Parked {
    unsigned cand;
    unsigned weight;   // the partners it has not tested yet
    unsigned previous; // the cell parked before it on the same clause
  };
  Lib::Stack<Parked> parked;
  Lib::Stack<unsigned> waking;

  // the blocked flags again, by clause, for the new unit list
  Lib::DArray<bool> blocked(clauses.size());
  // The reads of a round are fetched in stages ahead of it: a candidate's
  // record two rounds before, as one of those that may come next; its
  // first partner entry at the end of the round before, when its record
  // has most often arrived; that partner's record while the queue sifts.
  auto fetchNextPartner = [&]() {
    unsigned next = queue.at(1);
    if (next != NO_CANDIDATE) {
      unsigned record = area[next + C::RECORD];
      unsigned h = area[record + R::headers(area[record + R::LENGTH]) + R::literalIndex(record, next)] ^ 1;
      __builtin_prefetch(&partners[listStart[h] + area[next + C::CONT_FROM]]);
    }
  };
  bool trace = tracingPreprocessing();
  bool modified = false;
  while (!queue.isEmpty()) {
    unsigned popped = queue.at(1);
    unsigned* cand = &area[popped];
    unsigned* rec = &area[cand[C::RECORD]];
    unsigned length = rec[R::LENGTH];
    unsigned litIdx = R::literalIndex(cand[C::RECORD], popped);
    const unsigned* headers = rec + R::headers(length);
    unsigned header = headers[litIdx];
    unsigned partnerHeader = header ^ 1;
    const unsigned* list = &partners[listStart[partnerHeader]];
    unsigned size = listStart[partnerHeader + 1] - listStart[partnerHeader];
    if (cand[C::CONT_FROM] < size) {
      unsigned first = list[cand[C::CONT_FROM]];
      __builtin_prefetch(&area[first - R::CANDIDATES]);
      __builtin_prefetch(&area[first + 8]);
    }
    queue.pop();
    // The next candidate, and those that may follow it (the next few
    // removals come from the top three levels): the start of its record (a
    // candidate lies a few words past it), and for the next its headers too.
    for (unsigned k = 1; k <= 7; k++) {
      unsigned next = queue.at(k);
      if (next != NO_CANDIDATE) {
        __builtin_prefetch(&area[next - R::CANDIDATES]);
        if (k == 1) {
          __builtin_prefetch(&area[next + 8]);
        }
      }
    }
    if (rec[R::BLOCKED]) {
      fetchNextPartner();
      continue;
    }
    bool stopped = false;
    for (unsigned i = cand[C::CONT_FROM]; i < size; i++) {
      unsigned partner = list[i];
      unsigned* prec = &area[area[partner + C::RECORD]];
      if (prec == rec || prec[R::BLOCKED]) {
        continue;
      }
      unsigned partnerIdx = R::literalIndex(area[partner + C::RECORD], partner);
      const unsigned* partnerHeaders = prec + R::headers(prec[R::LENGTH]);
      bool tautology;
      if (equationally) {
        // the cheap parts first, on the records: they mostly decide
        // without reading either clause
        tautology = polarityMarks().markRelevant(headers, length, header, partnerHeaders, prec[R::LENGTH],
                                                 partnerHeader) &&
                    mayMeetOnRecords(area.array(), popped, partner);
        if (tautology) {
          Clause* cl = clauses[rec[R::CLAUSE]];
          Clause* pcl = clauses[prec[R::CLAUSE]];
          tautology = normalisedTautologyEq(cl, headers, (*cl)[litIdx], pcl, partnerHeaders, (*pcl)[partnerIdx]);
        }
      } else {
        Clause* cl = clauses[rec[R::CLAUSE]];
        Clause* pcl = clauses[prec[R::CLAUSE]];
        tautology = resolvesToTautologyUn(cl, (*cl)[litIdx], pcl, (*pcl)[partnerIdx]);
      }
      if (!tautology) {
        cand[C::CONT_FROM] = i + 1;
        unsigned previous = prec[R::WAITING];
        prec[R::WAITING] = static_cast<unsigned>(parked.size());
        parked.push(Parked{popped, size - (i + 1), previous});
        stopped = true;
        break;
      }
    }
    if (stopped) {
      fetchNextPartner();
      continue;
    }
    if (trace) {
      std::cout << "[PP] Blocked clause[" << litIdx << "]: " << clauses[rec[R::CLAUSE]]->toString() << std::endl;
    }
    env.statistics->blockedClauses++;
    rec[R::BLOCKED] = 1;
    blocked[rec[R::CLAUSE]] = true;
    // the waiting candidates, first parked first
    waking.reset();
    for (unsigned cell = rec[R::WAITING]; cell != NO_CANDIDATE; cell = parked[cell].previous) {
      waking.push(cell);
    }
    while (waking.isNonEmpty()) {
      const Parked& p = parked[waking.pop()];
      queue.insert(QueueEntry{p.weight, p.cand});
    }
    rec[R::WAITING] = NO_CANDIDATE;
    modified = true;
    fetchNextPartner();
  }

  if (modified) {
    keepUnblocked(prb, clauses, blocked);
  }
}

// Whether the equational test on the candidates at cand and partner may
// answer true, on the records alone: the question normalisedTautologyEq
// asks before it builds any normal form (which literals are compared, and
// whether any of them may meet another or make a trivial equation),
// answered the same way, so that a false here is its false. The polarity
// marks must be those of this pair.
bool BlockedClauseElimination::mayMeetOnRecords(const unsigned* area, unsigned cand, unsigned partner)
{
  typedef ClauseRecord R;
  typedef Candidate C;
  typedef LiteralRecord L;
  const unsigned* lit = area + area[cand + C::LITERAL];
  const unsigned* plit = area + area[partner + C::LITERAL];
  unsigned n = L::arity(lit);
  if (n > FEW_ARGUMENTS) {
    return true;
  }

  // Argument positions assumed equal, joined as normalisedTautologyEq
  // joins them; the root of a class is its smallest position, an argument
  // of lit.
  unsigned parent[2 * FEW_ARGUMENTS];
  auto root = [&](unsigned p) {
    while (parent[p] != p) {
      p = parent[p];
    }
    return p;
  };
  auto join = [&](unsigned a, unsigned b) {
    a = root(a);
    b = root(b);
    if (a < b) {
      parent[b] = a;
    } else {
      parent[a] = b;
    }
  };
  for (unsigned p = 0; p < 2 * n; p++) {
    parent[p] = p;
  }
  for (unsigned i = 0; i < n; i++) {
    for (unsigned j = 0; j < i; j++) {
      if (L::content(L::argument(lit, i)) == L::content(L::argument(lit, j))) {
        join(i, j);
        break;
      }
    }
  }
  for (unsigned i = 0; i < n; i++) {
    for (unsigned j = 0; j < i; j++) {
      if (L::content(L::argument(plit, i)) == L::content(L::argument(plit, j))) {
        join(n + i, n + j);
        break;
      }
    }
    join(i, n + i);
  }

  // The replacements of either side (0 for the clause, 1 for the partner):
  // an argument word and the position in lit of its image; a key keeps its
  // first image.
  struct Replacement {
    uint64_t key;
    unsigned image;
  };
  Replacement replacements[2][2 * FEW_ARGUMENTS];
  unsigned replaced[2] = {0, 0};
  auto replace = [&](unsigned side, const unsigned* a, unsigned image) {
    uint64_t key = L::content(a);
    for (unsigned k = 0; k < replaced[side]; k++) {
      if (replacements[side][k].key == key) {
        return;
      }
    }
    replacements[side][replaced[side]++] = Replacement{key, image};
  };
  for (unsigned i = 0; i < n; i++) {
    replace(0, L::argument(lit, i), root(i));
  }
  for (unsigned i = 0; i < n; i++) {
    if (L::argument(plit, i)[L::KIND] & L::GROUND) {
      replace(0, L::argument(plit, i), root(n + i));
    }
  }
  for (unsigned i = 0; i < n; i++) {
    replace(1, L::argument(plit, i), root(n + i));
  }
  for (unsigned i = 0; i < n; i++) {
    if (L::argument(lit, i)[L::KIND] & L::GROUND) {
      replace(1, L::argument(lit, i), root(i));
    }
  }

  // the top symbol of an argument once normalised, as normalisedTop tells it
  auto top = [&](const unsigned* a, unsigned side) -> uint64_t {
    uint64_t key = L::content(a);
    for (unsigned k = 0; k < replaced[side]; k++) {
      if (replacements[side][k].key == key) {
        a = L::argument(lit, replacements[side][k].image);
        side = 0;
        break;
      }
    }
    switch (a[L::KIND] & ~L::GROUND) {
    case L::VARIABLE: return topCode(true, a[L::SYMBOL], side);
    case L::FUNCTION: return topCode(false, a[L::SYMBOL], side);
    default: return 0;
    }
  };

  struct ComparedRecord {
    const unsigned* lit;
    unsigned header;
    unsigned side;
  };
  ComparedRecord compared[MANY_COMPARED];
  unsigned count = 0;
  const unsigned* recs[2] = {area + area[cand + C::RECORD], area + area[partner + C::RECORD]};
  for (unsigned side = 0; side < 2; side++) {
    const unsigned* rec = recs[side];
    unsigned length = rec[R::LENGTH];
    unsigned own = side ? partner : cand;
    // the resolved literal's header, which leaves out its copies too
    const unsigned* headers = rec + R::headers(length);
    unsigned skip = headers[R::literalIndex(area[own + C::RECORD], own)];
    for (unsigned j = 0; j < length; j++) {
      unsigned h = headers[j];
      if (h != skip && polarityMarks().relevant(h)) {
        if (count == MANY_COMPARED) {
          // all are normalised, and there is one at least
          return true;
        }
        compared[count++] = ComparedRecord{area + rec[R::candidate(j) + C::LITERAL], h, side};
      }
    }
  }

  auto topOf = [&](const ComparedRecord& c, unsigned i) { return top(L::argument(c.lit, i), c.side); };
  auto mayMeet = [&](const ComparedRecord& a, const ComparedRecord& b) {
    return argumentsMayMeet(
        L::arity(a.lit), a.lit[L::ARITY] & L::COMMUTATIVE, [&](unsigned i) { return topOf(a, i); },
        [&](unsigned i) { return topOf(b, i); });
  };
  for (unsigned i = 0; i < count; i++) {
    const ComparedRecord& a = compared[i];
    if (a.header == 0 && sameTop(topOf(a, 0), topOf(a, 1))) {
      return true;
    }
    for (unsigned j = i + 1; j < count; j++) {
      if ((compared[j].header ^ a.header) == 1 && mayMeet(a, compared[j])) {
        return true;
      }
    }
  }
  return false;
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
