/*
 * The engine of MLMatcher::canBeMatched: one process-wide object whose
 * buffers only grow, reinitialised by every call.
 *
 * remaining(x, y) for x <= y counts the rows of base literal y compatible
 * with the rows chosen for base literals 0..x-1; those rows are the first
 * remaining(x, y) of y's row-pointer array, which the filter permutes in
 * place.
 */
#include "Kernel/MLMatcher.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/MatchingRows.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"

namespace Kernel {

using Lib::DArray;
using LiteralList = Lib::List<Literal*>;

class MLMatcher::Impl : private MatchingTables<MLMatcher::Impl> {
public:
  Impl();
  void initMatchingData(Literal** baseLits, unsigned n, Clause* instance, LiteralList const* const* alts,
                        Literal* resolvedLit);
  void prepareSearch(bool multiset);
  bool nextMatch();

private:
  static constexpr unsigned NONE = 0xFFFFFFFFu;

  bool createLiteralBindings(Literal* baseLit, const LiteralList* alts, Clause* instance, Literal* resolvedLit,
                             unsigned*& boundVarNumCursor, Row*& altBindingPtrCursor, uint64_t*& altBindingCursor);

  Literal* _resolvedLiteral;
  DArray<unsigned> _matchRecord; // per instance slot: the lowest base literal using it, or NONE
  unsigned _currentBase;
  int _stepCounter;
  bool _multiset;
};

MLMatcher::Impl::Impl() : _resolvedLiteral(nullptr), _matchRecord(32), _currentBase(0), _stepCounter(0), _multiset(false)
{
}

void MLMatcher::Impl::initMatchingData(Literal** baseLits, unsigned n, Clause* instance,
                                       LiteralList const* const* alts, Literal* resolvedLit)
{
  _resolvedLiteral = resolvedLit;
  // a single-row literal that could take the resolved literal stays out of
  // the single-row group; the resolved literal may give two rows more
  resetTables(baseLits, n, instance, alts, 2, [this](Literal* l) {
    return !_resolvedLiteral || !Literal::headersMatch(_resolvedLiteral, l, true);
  });
}

void MLMatcher::Impl::prepareSearch(bool multiset)
{
  unsigned slots = _resolvedLiteral ? 2 : _instance->length();
  _matchRecord.ensure(slots);
  for (unsigned i = 0; i < slots; i++) {
    _matchRecord[i] = NONE;
  }
  _nextAlts[0] = 0;
  _multiset = multiset;
  _currentBase = 0;
  _stepCounter = 0;
}

bool MLMatcher::Impl::createLiteralBindings(Literal* baseLit, const LiteralList* alts, Clause* instance,
                                            Literal* resolvedLit, unsigned*& boundVarNumCursor,
                                            Row*& altBindingPtrCursor, uint64_t*& altBindingCursor)
{
  unsigned v = Rows::numberVariables(baseLit, boundVarNumCursor);
  auto addRow = [&](Literal* alt, bool reversed, unsigned slot) {
    Row row = altBindingCursor;
    if (reversed) {
      Rows::fillReversed(baseLit, alt, row);
    } else {
      Rows::fillStraight(baseLit, alt, row, v);
    }
    row[v] = slot;
    *altBindingPtrCursor++ = row;
    altBindingCursor += v + 1;
  };
  for (const LiteralList* l = alts; l; l = l->tail()) {
    Literal* alt = l->head();
    if (alt == resolvedLit) {
      continue;
    }
    unsigned slot = resolvedLit ? 0 : instance->getLiteralPosition(alt);
    if (!alt->isEquality()) {
      addRow(alt, false, slot);
      continue;
    }
    if (MatchingUtils::matchArgs(baseLit, alt)) {
      addRow(alt, false, slot);
    }
    if (MatchingUtils::matchReversedArgs(baseLit, alt)) {
      addRow(alt, true, slot);
    }
  }
  // The sort test of headersMatch keeps an equality of one sort off a
  // resolved equality of another.
  if (resolvedLit && Literal::headersMatch(baseLit, resolvedLit, true)) {
    if (baseLit->arity() == 0 || MatchingUtils::matchArgs(baseLit, resolvedLit)) {
      addRow(resolvedLit, false, 1);
    }
    if (baseLit->isEquality() && MatchingUtils::matchReversedArgs(baseLit, resolvedLit)) {
      addRow(resolvedLit, true, 1);
    }
  }
  return true;
}

bool MLMatcher::Impl::nextMatch()
{
  for (;;) {
    unsigned c = _currentBase;
    if (!_boundVarNums[c]) {
      _boundVarNums[c] = _boundVarNumCursor;
      _altPtrs[c] = _altBindingPtrCursor;
      unsigned* varsStart = _boundVarNumCursor;
      createLiteralBindings(_baseLits[c], _altsArr[c], _instance, _resolvedLiteral, _boundVarNumCursor,
                            _altBindingPtrCursor, _altBindingCursor);
      _varCnts[c] = static_cast<unsigned>(_boundVarNumCursor - varsStart);
      unsigned m = static_cast<unsigned>(_altBindingPtrCursor - _altPtrs[c]);
      if (m == 0) {
        return false;
      }
      remaining(0, c) = m;
      unsigned k = m;
      for (unsigned x = 0; x < c; x++) {
        const int* shared = pairs(x, c);
        if (shared[0] != -1 && k != 0) {
          k = Rows::filter(_altPtrs[c], k, chosen(x), shared);
        }
        remaining(x + 1, c) = k;
      }
      if (k == 0) {
        // c is not 0 here: nothing filters the rows of the first literal
        _currentBase = c - 1;
        continue;
      }
    }

    unsigned limit = remaining(c, c);
    bool movedOn = false;
    while (_nextAlts[c] < limit) {
      Row r = _altPtrs[c][_nextAlts[c]];
      unsigned slot = slotOf(c, r);
      if (_multiset && _matchRecord[slot] < c) {
        _nextAlts[c]++;
        continue;
      }
      bool rejected = false;
      for (unsigned j = c + 1; j < _n && _boundVarNums[j]; j++) {
        const int* shared = pairs(c, j);
        unsigned k = remaining(c, j);
        if (shared[0] != -1 && k != 0) {
          k = Rows::filter(_altPtrs[j], k, r, shared);
        }
        if (k == 0) {
          rejected = true;
          break;
        }
        remaining(c + 1, j) = k;
      }
      if (rejected) {
        _nextAlts[c]++;
        continue;
      }
      for (unsigned i = 0; i < _matchRecord.size(); i++) {
        if (_matchRecord[i] == c) {
          _matchRecord[i] = NONE;
        }
      }
      if (c < _matchRecord[slot]) {
        _matchRecord[slot] = c;
      }
      _nextAlts[c]++;
      if (c + 1 < _n) {
        _currentBase = c + 1;
        _nextAlts[c + 1] = 0;
        Rows::countStep(_stepCounter);
        movedOn = true;
        break;
      }
      // every base literal has a row
      if (_resolvedLiteral && _matchRecord[1] >= _n) {
        continue;
      }
      _currentBase = c;
      return true;
    }
    if (movedOn) {
      continue;
    }
    if (c == 0) {
      return false;
    }
    _currentBase = c - 1;
    Rows::countStep(_stepCounter);
  }
}

bool MLMatcher::canBeMatched(Literal** baseLits, unsigned baseLen, Clause* instance, LiteralList const* const* alts,
                             Literal* resolvedLit, bool multiset)
{
  // Without base literals the empty substitution matches, but nothing can
  // go onto the resolved literal.
  if (baseLen == 0) {
    return resolvedLit == nullptr;
  }
  // Process-wide and reinitialised by every call, so that warm calls
  // allocate nothing; its buffers only grow. Not reentrant.
  static Impl matcher;
  matcher.initMatchingData(baseLits, baseLen, instance, alts, resolvedLit);
  matcher.prepareSearch(multiset);
  return matcher.nextMatch();
}

} // namespace Kernel
