#include "Inferences/ForwardSubsumptionAndResolution.hpp"

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Indexing/LiteralMiniIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/MLMatcher.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using Kernel::Clause;
using Kernel::Literal;

ListCellArena::~ListCellArena()
{
  while (_chunks.isNonEmpty()) {
    Lib::Allocator::current->deallocateKnown(_chunks.pop(), CHUNK * sizeof(LiteralList));
  }
}

void ListCellArena::nextChunk()
{
  if (_chunks.isNonEmpty() && _chunk + 1 < _chunks.size()) {
    _chunk++;
  } else {
    _chunks.push(static_cast<LiteralList*>(Lib::Allocator::current->allocateKnown(CHUNK * sizeof(LiteralList))));
    _chunk = _chunks.size() - 1;
  }
  _used = 0;
}

ClauseMatches::ClauseMatches(Clause* cl, ListCellArena& cells)
    : _cl(cl), _cells(cells), _zeroCount(cl->length()), _matches(cl->length()), _deferredWithout(NOT_DEFERRED)
{
  _matches.init(cl->length(), nullptr);
}

void ClauseMatches::fillInMatches(Indexing::LiteralMiniIndex* mi, const Indexing::LiteralMiniIndex::Entry* const* resume,
                                  unsigned resumed, unsigned without)
{
  using Indexing::LiteralMiniIndex;
  _deferredWithout = NOT_DEFERRED;
  const unsigned m = _cl->length();
  for (unsigned j = 0; j < m; j++) {
    Literal* base = (*_cl)[j];
    if (j < resumed) {
      _zeroCount--;
      _matches[j] = _cells.cons(resume[j][-1].literal, _matches[j]);
    } else if (j == without) {
      continue;
    }
    LiteralMiniIndex::CandidateIterator it = j < resumed ? LiteralMiniIndex::CandidateIterator(resume[j], base)
                                                         : LiteralMiniIndex::CandidateIterator(*mi, base);
    while (it.hasNext()) {
      Literal* inst = it.next();
      if (!Indexing::LiteralMiniIndex::isInstance(base, inst)) {
        continue;
      }
      if (!_matches[j]) {
        _zeroCount--;
      }
      _matches[j] = _cells.cons(inst, _matches[j]);
    }
  }
}

bool checkForSubsumptionResolution(Clause* d, ClauseMatches* cm, Literal* lit, Indexing::LiteralMiniIndex* mi)
{
  Clause* cl = cm->clause();
  const unsigned m = cl->length();
  if (cm->deferred()) {
    if (!Kernel::MatchingUtils::match((*cl)[cm->deferredWithout()], lit, true)) {
      return false;
    }
    cm->fillDeferred(mi);
  }
  if (cm->zeroCount() == 0) {
    bool some = false;
    for (unsigned j = 0; j < m && !some; j++) {
      some = Kernel::MatchingUtils::match((*cl)[j], lit, true);
    }
    if (!some) {
      return false;
    }
  } else {
    // a literal without an instance can only go onto the complement of lit
    for (unsigned j = 0; j < m; j++) {
      if (!cm->matches()[j] && !Kernel::MatchingUtils::match((*cl)[j], lit, true)) {
        return false;
      }
    }
  }
  return Kernel::MLMatcher::canBeMatched(cl->literals(), m, d, cm->matches(), lit, false);
}

namespace {

// Left meets right only in derivations that interpolation cannot split.
bool colorsClash(Clause* a, Clause* b)
{
  return (a->getColor() | b->getColor()) == Kernel::COLOR_INVALID;
}

// A literal of cl without an instance among the literals of D in mi, or
// cl's length when each has one. Nearly every candidate has such a
// literal, mostly one whose header D lacks; looking for that first takes
// one bit test per literal and no matching.
// Where it searched, found holds for each literal before the one returned
// the position just past its first instance, from which the table of all
// instances goes on (and is empty when the header test decided).
unsigned someWithoutInstance(Clause* cl, const Indexing::LiteralMiniIndex& mi,
                             Lib::Stack<const Indexing::LiteralMiniIndex::Entry*>& found)
{
  found.reset();
  const unsigned m = cl->length();
  for (unsigned j = 0; j < m; j++) {
    if (!mi.mayHaveHeader(Indexing::LiteralMiniIndex::literalHeader((*cl)[j]))) {
      return j;
    }
  }
  for (unsigned j = 0; j < m; j++) {
    Literal* base = (*cl)[j];
    Indexing::LiteralMiniIndex::CandidateIterator it(mi, base);
    bool hit = false;
    while (!hit && it.hasNext()) {
      hit = Indexing::LiteralMiniIndex::isInstance(base, it.next());
    }
    if (!hit) {
      return j;
    }
    found.push(it.position());
  }
  return m;
}

// Whether, by the header signatures alone, some literal of cl has no
// instance in D (of signature dSig) and, with resolution, no complement
// there either: then cl neither subsumes D nor resolves it on any literal.
// Most candidates fail this way, and the test reads no literal of cl.
bool ruledOutBySignature(Clause* cl, uint32_t dSig, bool resolution)
{
  uint32_t missing = cl->headerSignature() & ~dSig;
  if (!resolution) {
    return missing != 0;
  }
  // a signature bit of the complement header is the bit's polarity partner
  uint32_t complements = ((missing & 0x55555555u) << 1) | ((missing & 0xAAAAAAAAu) >> 1);
  return (complements & ~dSig) != 0;
}

// Whether the complement of some literal of D in mi is an instance of lit.
bool matchesSomeComplement(Literal* lit, const Indexing::LiteralMiniIndex& mi)
{
  if (!mi.mayHaveHeader(Indexing::LiteralMiniIndex::literalHeader(lit) ^ 1)) {
    return false;
  }
  for (Indexing::LiteralMiniIndex::CandidateIterator it(mi, lit, true); it.hasNext();) {
    if (Kernel::MatchingUtils::match(lit, it.next(), true)) {
      return true;
    }
  }
  return false;
}

// Frees every table of a call, also when the matcher throws out of it.
struct MatchStoreGuard {
  Lib::Stack<ClauseMatches*>& store;
  ListCellArena& cells;
  ~MatchStoreGuard()
  {
    while (!store.isEmpty()) {
      delete store.pop();
    }
    cells.reset();
  }
};

} // namespace

void ForwardSubsumptionAndResolution::attach(EngineHost* salg)
{
  ForwardSimplificationEngine::attach(salg);
  Indexing::IndexManager* im = _salg->getIndexManager();
  _unitIndex = static_cast<Indexing::LiteralIndex*>(im->request(Indexing::SIMPLIFYING_UNIT_CLAUSE_INDEX));
  _fwIndex = static_cast<Indexing::LiteralIndex*>(im->request(Indexing::FW_SUBS_SIMPLIFYING_LITERAL_INDEX));
}

void ForwardSubsumptionAndResolution::detach()
{
  _unitIndex = nullptr;
  _fwIndex = nullptr;
  Indexing::IndexManager* im = _salg->getIndexManager();
  im->release(Indexing::SIMPLIFYING_UNIT_CLAUSE_INDEX);
  im->release(Indexing::FW_SUBS_SIMPLIFYING_LITERAL_INDEX);
  ForwardSimplificationEngine::detach();
}

Clause* ForwardSubsumptionAndResolution::generateSubsumptionResolutionClause(Clause* d, Literal* lit, Clause* cl)
{
  const unsigned n = d->length();
  Clause* res = new (n - 1)
      Clause(n - 1, Kernel::Inference(Kernel::SimplifyingInference2(Kernel::InferenceRule::SUBSUMPTION_RESOLUTION, d, cl)));
  unsigned next = 0;
  bool dropped = false;
  for (unsigned i = 0; i < n; i++) {
    Literal* l = (*d)[i];
    if (!dropped && l == lit) {
      dropped = true;
      continue;
    }
    (*res)[next++] = l;
  }
  return res;
}

bool ForwardSubsumptionAndResolution::perform(Clause* d, Clause*& replacement, ClauseIterator& premises)
{
  const unsigned n = d->length();
  if (n == 0) {
    return false;
  }

  // Process-wide work areas, kept across calls; perform is not reentrant.
  static Lib::Stack<ClauseMatches*> cmStore(64);
  static Lib::Stack<const Indexing::LiteralMiniIndex::Entry*> firstInstances(16);
  static ListCellArena cells;
  MatchStoreGuard guard{cmStore, cells};

  Lib::TimeCounter tcSubsumption(Lib::TC_FORWARD_SUBSUMPTION);
  Clause::advanceAuxTimestamp();

  auto succeed = [&](Clause* cl) {
    premises = Lib::pvi(Lib::getSingletonIterator(cl));
    return true;
  };

  for (unsigned i = 0; i < n; i++) {
    auto it = _unitIndex->getGeneralizations((*d)[i], false, false);
    while (it.hasNext()) {
      Clause* cl = it.next().clause;
      if (cl->hasAux()) {
        continue;
      }
      cl->setAux(nullptr);
      if (!colorsClash(cl, d)) {
        Lib::env.statistics->forwardSubsumptions++;
        return succeed(cl);
      }
    }
  }

  Indexing::LiteralMiniIndex mi(d);
  const uint32_t dSig = mi.headerSignature();
  for (unsigned i = 0; i < n; i++) {
    auto it = _fwIndex->getGeneralizations((*d)[i], false, false);
    while (it.hasNext()) {
      Clause* cl = it.next().clause;
      if (cl->hasAux()) {
        continue;
      }
      if (ruledOutBySignature(cl, dSig, _subsumptionResolution)) {
        cl->setAux(nullptr);
        continue;
      }
      // A literal without an instance rules out subsumption; resolution
      // needs a table only when that literal can go onto a complement.
      unsigned empty = someWithoutInstance(cl, mi, firstInstances);
      if (empty != cl->length() && (!_subsumptionResolution || !matchesSomeComplement((*cl)[empty], mi))) {
        cl->setAux(nullptr);
        continue;
      }
      ClauseMatches* cm = new ClauseMatches(cl, cells);
      cl->setAux(cm);
      cmStore.push(cm);
      if (empty != cl->length()) {
        // only resolution may use the lists, and seldom does
        cm->deferMatches(empty);
        continue;
      }
      cm->fillInMatches(&mi, firstInstances.begin(), static_cast<unsigned>(firstInstances.size()), empty);
      if (cm->zeroCount() != 0) {
        continue;
      }
      if (Kernel::MLMatcher::canBeMatched(cl->literals(), cl->length(), d, cm->matches(), nullptr, true) &&
          !colorsClash(cl, d)) {
        Lib::env.statistics->forwardSubsumptions++;
        return succeed(cl);
      }
    }
  }

  tcSubsumption.stop();
  if (!_subsumptionResolution) {
    return false;
  }
  Lib::TimeCounter tcResolution(Lib::TC_FORWARD_SUBSUMPTION_RESOLUTION);

  auto resolve = [&](Literal* lit, Clause* cl) {
    replacement = generateSubsumptionResolutionClause(d, lit, cl);
    Lib::env.statistics->fwSubsumptionResolutions++;
    return succeed(cl);
  };

  for (unsigned i = 0; i < n; i++) {
    auto it = _unitIndex->getGeneralizations((*d)[i], true, false);
    while (it.hasNext()) {
      Clause* cl = it.next().clause;
      if (!colorsClash(cl, d)) {
        return resolve((*d)[i], cl);
      }
    }
  }

  for (size_t k = cmStore.size(); k-- > 0;) {
    ClauseMatches* cm = cmStore[k];
    for (unsigned i = 0; i < n; i++) {
      if (checkForSubsumptionResolution(d, cm, (*d)[i], &mi) && !colorsClash(cm->clause(), d)) {
        return resolve((*d)[i], cm->clause());
      }
    }
  }

  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*d)[i];
    auto it = _fwIndex->getGeneralizations(lit, true, false);
    while (it.hasNext()) {
      Clause* cl = it.next().clause;
      if (cl->hasAux()) {
        continue;
      }
      if (ruledOutBySignature(cl, dSig, true)) {
        cl->setAux(nullptr);
        continue;
      }
      unsigned empty = someWithoutInstance(cl, mi, firstInstances);
      if (empty != cl->length() && !Kernel::MatchingUtils::match((*cl)[empty], lit, true)) {
        cl->setAux(nullptr);
        continue;
      }
      ClauseMatches* cm = new ClauseMatches(cl, cells);
      cl->setAux(cm);
      cmStore.push(cm);
      cm->fillInMatches(&mi, firstInstances.begin(), static_cast<unsigned>(firstInstances.size()), empty);
      if (checkForSubsumptionResolution(d, cm, lit, &mi) && !colorsClash(cl, d)) {
        return resolve(lit, cl);
      }
    }
  }
  return false;
}

} // namespace Inferences
