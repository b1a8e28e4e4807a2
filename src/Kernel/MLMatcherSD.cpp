/*
 * The engine of MLMatcherSD: the rows, prefixes and forward filtering of
 * MLMatcher, with every instance literal serving one base literal and one
 * positive equality allowed to stay out.
 */
#include "Kernel/MLMatcherSD.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/MatchingRows.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Runtime/DArray.hpp"

namespace Kernel {

using Lib::DArray;
using LiteralList = Lib::List<Literal*>;

// A backtracking search over the base literals in table order, held entirely in members so that
// nextMatch can return a match and resume later. Literal c has its rows built when first reached;
// remaining(c, c) bounds those compatible with the choices before it, and _nextAlts[c] is one past
// the chosen row. Choosing a row shortens the prefixes of the built literals after it. When c's
// rows run out, a positive equality may be left out instead, provided none before it is.
class MLMatcherSD::Impl : private MatchingTables<MLMatcherSD> {
public:
  static constexpr unsigned NONE = 0xFFFFFFFFu;

  Impl();
  void initMatchingData(Literal** baseLits, unsigned n, Clause* instance, LiteralList const* const* alts);
  bool nextMatch();

  Literal* leftOut() const { return _demodulationEqIndex == NONE ? nullptr : _baseLits[_demodulationEqIndex]; }
  void getBindings(Lib::DHMap<unsigned, TermList>& out);
  void getMatchedAltsBitmap(std::vector<bool>& out);

private:
  bool positiveEquality(unsigned i) const { return _baseLits[i]->isEquality() && _baseLits[i]->isPositive(); }
  // a positive equality, with no base literal at or before it left out
  bool eligible(unsigned i) const { return positiveEquality(i) && i < _demodulationEqIndex; }
  // Keeps the first k rows of j that use another instance literal than
  // row r of x and agree with it on shared variables; gives their number.
  unsigned filter(unsigned j, unsigned k, unsigned x, const uint64_t* r);
  void buildRows(unsigned c);

  DArray<unsigned> _matchRecord; // per instance literal: the base literal using it, or NONE
  unsigned _demodulationEqIndex; // the base literal left out, or NONE
  unsigned _currentBase;
  int _stepCounter;
};

MLMatcherSD::Impl::Impl() : _matchRecord(32), _demodulationEqIndex(NONE), _currentBase(0), _stepCounter(0) {}

// The literal pointers are copied, so the caller's array keeps its order, but rows are built
// lazily: the instance and the alternative lists must stay alive until the last nextMatch.
void MLMatcherSD::Impl::initMatchingData(Literal** baseLits, unsigned n, Clause* instance,
                                         LiteralList const* const* alts)
{
  // a base literal with one row always joins the single-row group
  resetTables(baseLits, n, instance, alts, 0, [](Literal*) { return true; });

  _demodulationEqIndex = NONE;
  _matchRecord.ensure(instance->length());
  for (unsigned i = 0; i < instance->length(); i++) {
    _matchRecord[i] = NONE;
  }
  _nextAlts[0] = 0;
  _currentBase = 0;
  _stepCounter = 0;
}

unsigned MLMatcherSD::Impl::filter(unsigned j, unsigned k, unsigned x, const uint64_t* r)
{
  const int* shared = pairs(x, j);
  unsigned slot = slotOf(x, r);
  Row* rows = _altPtrs[j];
  unsigned u = 0;
  while (u < k) {
    const uint64_t* q = rows[u];
    bool keep = slotOf(j, q) != slot;
    for (const int* p = shared; keep && *p != -1; p += 2) {
      keep = r[p[0]] == q[p[1]];
    }
    if (keep) {
      u++;
    } else {
      // A refused row is swapped behind the prefix, not dropped, so longer prefixes keep their
      // set: after a cut from 5 rows to 3, backing up to 5 finds the same five. u stays, because
      // the row swapped in is untested.
      k--;
      std::swap(rows[u], rows[k]);
    }
  }
  return k;
}

void MLMatcherSD::Impl::buildRows(unsigned c)
{
  Literal* base = _baseLits[c];
  // A non-null entry also marks the rows as built, even for a literal without variables.
  _boundVarNums[c] = _boundVarNumCursor;
  _altPtrs[c] = _altBindingPtrCursor;
  // Must precede the fills, which look up each variable's place in the numbering made last.
  unsigned v = Rows::numberVariables(base, _boundVarNumCursor);
  _varCnts[c] = v;
  auto addRow = [&](Literal* alt, bool reversed) {
    Row row = _altBindingCursor;
    if (reversed) {
      Rows::fillReversed(base, alt, row);
    } else {
      Rows::fillStraight(base, alt, row, v);
    }
    row[v] = _instance->getLiteralPosition(alt);
    *_altBindingPtrCursor++ = row;
    _altBindingCursor += v + 1;
  };
  for (const LiteralList* l = _altsArr[c]; l; l = l->tail()) {
    Literal* alt = l->head();
    if (!alt->isEquality()) {
      addRow(alt, false);
      continue;
    }
    if (MatchingUtils::matchArgs(base, alt)) {
      addRow(alt, false);
    }
    // Not an else: x = y goes onto a = b both ways, giving bindings (a, b) and (b, a) with the
    // same instance position. The storage estimate counts two rows for such an alternative.
    if (MatchingUtils::matchReversedArgs(base, alt)) {
      addRow(alt, true);
    }
  }
}

bool MLMatcherSD::Impl::nextMatch()
{
  for (;;) {
    unsigned c = _currentBase;
    bool exhausted = false;
    if (!_boundVarNums[c]) {
      buildRows(c);
      unsigned m = static_cast<unsigned>(_altBindingPtrCursor - _altPtrs[c]);
      if (m == 0) {
        if (!positiveEquality(c)) {
          return false;
        }
        for (unsigned x = 0; x <= c; x++) {
          remaining(x, c) = 0;
        }
        if (c < _demodulationEqIndex) {
          exhausted = true;
        } else if (c > 0) {
          _currentBase = c - 1;
          continue;
        } else {
          return false;
        }
      } else {
        remaining(0, c) = m;
        unsigned k = m;
        for (unsigned x = 0; x < c; x++) {
          // A left-out literal has no chosen row to filter by, so its level repeats the count.
          if (x != _demodulationEqIndex && k != 0) {
            k = filter(c, k, x, chosen(x));
          }
          remaining(x + 1, c) = k;
        }
        if (k == 0) {
          if (!eligible(c)) {
            // the literal whose choice emptied c's rows is the first to change
            unsigned b = c;
            // Stops at 0 at the latest, since remaining(0, c) is m. With counts 4, 2, 0, 0 for c =
            // 3 it stops at b = 1; another row of literal 2 could not have helped.
            while (remaining(b, c) == 0) {
              b--;
            }
            _currentBase = b;
            continue;
          }
          exhausted = true;
        }
      }
    }

    if (!exhausted) {
      unsigned limit = remaining(c, c);
      bool movedOn = false;
      while (_nextAlts[c] < limit) {
        Row r = _altPtrs[c][_nextAlts[c]];
        // An index beyond c is left from a deeper search since given up, and counts as nothing
        // left out.
        bool someLeftOut = _demodulationEqIndex <= c;
        bool rejected = false;
        for (unsigned j = c + 1; j < _n && _boundVarNums[j]; j++) {
          unsigned k = filter(j, remaining(c, j), c, r);
          if (k == 0) {
            // One emptied equality is tolerated, as it can be the one left out; a second, or an
            // emptied literal of another kind, rules out r.
            if (positiveEquality(j) && !someLeftOut) {
              someLeftOut = true;
              remaining(c + 1, j) = 0;
              continue;
            }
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
        _matchRecord[slotOf(c, r)] = c;
        // Advanced past the choice, so that chosen(c) is this row and coming back to c starts with
        // the next.
        _nextAlts[c]++;
        if (c + 1 == _n) {
          _currentBase = c;
          return true;
        }
        c++;
        _currentBase = c;
        _nextAlts[c] = 0;
        // Entered again after a new choice before it, the literal must try its rows before it may
        // stay out.
        if (c == _demodulationEqIndex) {
          _demodulationEqIndex = NONE;
        }
        Rows::countStep(_stepCounter);
        movedOn = true;
        break;
      }
      if (movedOn) {
        continue;
      }
    }

    // every row of c tried under the present choices
    if (eligible(c)) {
      // Leaving c out uses up the one exception, so each built literal after it needs a row left.
      // c binds nothing then, so the counts carry over unchanged.
      bool blocked = false;
      for (unsigned j = c + 1; j < _n && _boundVarNums[j]; j++) {
        remaining(c + 1, j) = remaining(c, j);
        if (remaining(c, j) == 0) {
          blocked = true;
        }
      }
      if (!blocked) {
        _demodulationEqIndex = c;
        for (unsigned i = 0; i < _matchRecord.size(); i++) {
          if (_matchRecord[i] == c) {
            _matchRecord[i] = NONE;
          }
        }
        if (c + 1 == _n) {
          // The next call finds c's rows used up and c no longer eligible, so it steps back.
          _currentBase = c;
          return true;
        }
        _currentBase = c + 1;
        _nextAlts[c + 1] = 0;
        Rows::countStep(_stepCounter);
        continue;
      }
    }
    if (c == 0) {
      return false;
    }
    _currentBase = c - 1;
    Rows::countStep(_stepCounter);
  }
}

void MLMatcherSD::Impl::getBindings(Lib::DHMap<unsigned, TermList>& out)
{
  for (unsigned i = 0; i < _n; i++) {
    // The left-out equality has no chosen row: if it never had a compatible one, its _nextAlts is
    // 0 and chosen would index before the first.
    if (i == _demodulationEqIndex || _varCnts[i] == 0) {
      continue;
    }
    Row r = chosen(i);
    for (unsigned k = 0; k < _varCnts[i]; k++) {
      out.insert(_boundVarNums[i][k], TermList(r[k]));
    }
  }
}

void MLMatcherSD::Impl::getMatchedAltsBitmap(std::vector<bool>& out)
{
  out.assign(_instance->length(), false);
  for (unsigned i = 0; i < _n; i++) {
    if (i != _demodulationEqIndex) {
      out[slotOf(i, chosen(i))] = true;
    }
  }
}

MLMatcherSD::MLMatcherSD() : _impl(nullptr) {}

MLMatcherSD::~MLMatcherSD() { delete _impl; }

void MLMatcherSD::init(Literal** baseLits, unsigned baseLen, Clause* instance, LiteralList const* const* alts)
{
  // The other calls use the engine without a null test, so init must come first.
  if (!_impl) {
    _impl = new Impl();
  }
  _impl->initMatchingData(baseLits, baseLen, instance, alts);
}

bool MLMatcherSD::nextMatch() { return _impl->nextMatch(); }

Literal* MLMatcherSD::getEqualityForDemodulation() { return _impl->leftOut(); }

void MLMatcherSD::getBindings(Lib::DHMap<unsigned, TermList>& outBindings) { _impl->getBindings(outBindings); }

void MLMatcherSD::getMatchedAltsBitmap(std::vector<bool>& outBitmap) { _impl->getMatchedAltsBitmap(outBitmap); }

} // namespace Kernel
