/*
 * The search of MLVariant. A row of a base literal with k distinct
 * variables is k + 1 unsigned values: the instance variable each base
 * variable (ascending) becomes, then the alternative's position in the
 * instance clause. remaining(b, i), kept as TriangularArray cell (b, i),
 * counts b's rows compatible with the rows chosen for 0..i-1, at the front
 * of b's row-address group.
 */
#include "Kernel/MLVariant.hpp"

#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/MatchingRows.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/TriangularArray.hpp"

namespace Kernel {

using Lib::DArray;
using LiteralList = Lib::List<Literal*>;

namespace MLVariant_AUX {

using Rows = MatchingRows<MLVariant>;

// Stores the number of the instance variable met by each base variable; a
// variant test has accepted the orientation, so it never refuses.
struct ArrayStoringBinder {
  unsigned* row;
  bool bind(unsigned var, TermList t)
  {
    row[Rows::variablePositions().get(var)] = t.var();
    return true;
  }
  bool bindSpecialVar(unsigned var, TermList t) { return bind(var, t); }
};

struct MatchingData {
  static constexpr unsigned FREE = 0xFFFFFFFFu;

  unsigned len;
  DArray<unsigned> varCnts;
  DArray<unsigned*> boundVarNums; // null until the literal's rows are built
  DArray<unsigned**> altPtrs;
  Lib::TriangularArray<unsigned> remaining;
  DArray<unsigned> nextAlts;
  DArray<Literal*> baseLits;
  DArray<const LiteralList*> altsArr;
  Clause* instance;
  unsigned* boundVarNumCursor;
  unsigned** altBindingPtrCursor;
  unsigned* altBindingCursor;

  MatchingData()
      : len(0), varCnts(32), boundVarNums(32), altPtrs(32), remaining(32), nextAlts(32), baseLits(32), altsArr(32),
        instance(nullptr), boundVarNumCursor(nullptr), altBindingPtrCursor(nullptr), altBindingCursor(nullptr)
  {
  }

  // Whether row r1 of b1 and row i of b2's current group agree on shared
  // variables and rename no two base variables to one instance variable.
  bool compatible(unsigned b1, const unsigned* r1, unsigned b2, unsigned i) const;
  // Keeps the rows of b compatible with row r of base literal x at the
  // front of the first count and gives their number.
  unsigned filter(unsigned b, unsigned count, unsigned x, const unsigned* r);
};

// The process-wide scratch of every check, built on first use (never
// during static initialisation, before the allocator exists): reused by
// every check and reinitialised by it; the stores only grow.
struct Scratch {
  MatchingData res;
  DArray<unsigned> boundVarNumData{64};
  DArray<unsigned*> altBindingPtrs{128};
  DArray<unsigned> altBindingsData{256};
  Lib::DHMap<unsigned, unsigned> inverse; // emptied by every compatibility test
};
Scratch& scratch()
{
  static Scratch s;
  return s;
}

unsigned countRows(const LiteralList* alts)
{
  unsigned r = 0;
  for (const LiteralList* l = alts; l; l = l->tail()) {
    r += l->head()->commutative() ? 2 : 1;
  }
  return r;
}

MatchingData* getMatchingData(Literal* const* baseLits, unsigned n, Clause* instance,
                              LiteralList const* const* alts)
{
  MatchingData& res = scratch().res;
  DArray<unsigned>& boundVarNumData = scratch().boundVarNumData;
  DArray<unsigned*>& altBindingPtrs = scratch().altBindingPtrs;
  DArray<unsigned>& altBindingsData = scratch().altBindingsData;
  res.len = n;
  res.instance = instance;
  res.baseLits.ensure(n);
  res.altsArr.ensure(n);
  for (unsigned i = 0; i < n; i++) {
    res.baseLits[i] = baseLits[i];
    res.altsArr[i] = alts[i];
  }
  res.varCnts.ensure(n);
  res.boundVarNums.ensure(n);
  res.altPtrs.ensure(n);
  res.nextAlts.ensure(n);
  for (unsigned i = 0; i < n; i++) {
    res.boundVarNums[i] = nullptr;
  }
  res.remaining.resize(n);

  // no-alternative literals first, then single-alternative ones
  unsigned z = 0;
  unsigned o = 0;
  for (unsigned k = 0; k < n; k++) {
    unsigned r = countRows(res.altsArr[k]);
    auto swapWith = [&](unsigned j) {
      if (j != k) {
        std::swap(res.baseLits[k], res.baseLits[j]);
        std::swap(res.altsArr[k], res.altsArr[j]);
      }
    };
    if (r == 0) {
      swapWith(z);
      z++;
      o++;
    } else if (r == 1) {
      swapWith(o);
      o++;
    }
  }

  RowStorage storage = rowStorage(
      n, [&](unsigned i) { return res.baseLits[i]->numVarOccs(); },
      [&](unsigned i) { return countRows(res.altsArr[i]) + 2; });
  boundVarNumData.ensure(storage.vars);
  altBindingPtrs.ensure(storage.rowPointers);
  altBindingsData.ensure(storage.words);
  res.boundVarNumCursor = boundVarNumData.array();
  res.altBindingPtrCursor = altBindingPtrs.array();
  res.altBindingCursor = altBindingsData.array();
  return &res;
}

bool createLiteralBindings(Literal* baseLit, const LiteralList* alts, Clause* instance, unsigned*& boundVarNumCursor,
                           unsigned**& altBindingPtrCursor, unsigned*& altBindingCursor)
{
  unsigned k = Rows::numberVariables(baseLit, boundVarNumCursor);
  auto record = [&](Literal* alt) {
    altBindingCursor[k] = instance->getLiteralPosition(alt);
    *altBindingPtrCursor++ = altBindingCursor;
    altBindingCursor += k + 1;
  };
  for (const LiteralList* l = alts; l; l = l->tail()) {
    Literal* alt = l->head();
    ArrayStoringBinder binder{altBindingCursor};
    if (alt->commutative()) {
      if (MatchingUtils::haveVariantArgs(baseLit, alt)) {
        binder.row = altBindingCursor;
        MatchingUtils::matchArgs(baseLit, alt, binder);
        record(alt);
      }
      if (MatchingUtils::haveReversedVariantArgs(baseLit, alt)) {
        binder.row = altBindingCursor;
        MatchingUtils::matchTerms(*baseLit->nthArgument(0), *alt->nthArgument(1), binder);
        MatchingUtils::matchTerms(*baseLit->nthArgument(1), *alt->nthArgument(0), binder);
        record(alt);
      }
      continue;
    }
    if (k != 0) {
      MatchingUtils::matchArgs(baseLit, alt, binder);
    }
    record(alt);
  }
  return true;
}

bool MatchingData::compatible(unsigned b1, const unsigned* r1, unsigned b2, unsigned i) const
{
  unsigned n1 = varCnts[b1];
  unsigned n2 = varCnts[b2];
  if (n1 == 0 || n2 == 0) {
    return true;
  }
  const unsigned* r2 = altPtrs[b2][i];
  const unsigned* v1 = boundVarNums[b1];
  const unsigned* v2 = boundVarNums[b2];
  Lib::DHMap<unsigned, unsigned>& inverse = scratch().inverse;
  inverse.reset();
  auto enter = [&inverse](unsigned value, unsigned var) {
    unsigned* known;
    return inverse.getValuePtr(value, known, var) || *known == var;
  };
  unsigned i1 = 0;
  unsigned i2 = 0;
  while (i1 < n1 || i2 < n2) {
    if (i2 == n2 || (i1 < n1 && v1[i1] < v2[i2])) {
      if (!enter(r1[i1], v1[i1])) {
        return false;
      }
      i1++;
    } else if (i1 == n1 || v2[i2] < v1[i1]) {
      if (!enter(r2[i2], v2[i2])) {
        return false;
      }
      i2++;
    } else {
      if (r1[i1] != r2[i2] || !enter(r1[i1], v1[i1])) {
        return false;
      }
      i1++;
      i2++;
    }
  }
  return true;
}

unsigned MatchingData::filter(unsigned b, unsigned count, unsigned x, const unsigned* r)
{
  unsigned u = 0;
  while (u < count) {
    if (compatible(x, r, b, u)) {
      u++;
    } else {
      count--;
      std::swap(altPtrs[b][u], altPtrs[b][count]);
    }
  }
  return count;
}

} // namespace MLVariant_AUX

using namespace MLVariant_AUX;

bool MLVariant::isVariant(Literal* const* base, Clause* instance, LiteralList const* const* alts)
{
  unsigned n = instance->length();
  // two empty clauses are variants
  if (n == 0) {
    return true;
  }
  MatchingData* md = getMatchingData(base, n, instance, alts);
  // Process-wide, refilled per check so that warm checks allocate nothing.
  static DArray<unsigned> matchRecord(32);
  matchRecord.ensure(n);
  for (unsigned i = 0; i < n; i++) {
    matchRecord[i] = MatchingData::FREE;
  }
  int steps = 0;
  unsigned j = 0;
  md->nextAlts[0] = 0;
  for (;;) {
    if (!md->boundVarNums[j]) {
      md->boundVarNums[j] = md->boundVarNumCursor;
      md->altPtrs[j] = md->altBindingPtrCursor;
      unsigned* varsStart = md->boundVarNumCursor;
      createLiteralBindings(md->baseLits[j], md->altsArr[j], instance, md->boundVarNumCursor,
                            md->altBindingPtrCursor, md->altBindingCursor);
      md->varCnts[j] = static_cast<unsigned>(md->boundVarNumCursor - varsStart);
      unsigned count = static_cast<unsigned>(md->altBindingPtrCursor - md->altPtrs[j]);
      if (count == 0) {
        return false;
      }
      md->remaining.set(j, 0, count);
      for (unsigned i = 0; i < j; i++) {
        count = md->filter(j, count, i, md->altPtrs[i][md->nextAlts[i] - 1]);
        md->remaining.set(j, i + 1, count);
      }
      if (count == 0) {
        j--;
        continue;
      }
    }
    unsigned limit = md->remaining.get(j, j);
    bool movedOn = false;
    while (md->nextAlts[j] < limit) {
      unsigned f = md->nextAlts[j];
      const unsigned* row = md->altPtrs[j][f];
      unsigned p = row[md->varCnts[j]];
      if (matchRecord[p] < j) {
        md->nextAlts[j]++;
        continue;
      }
      bool rejected = false;
      for (unsigned b = j + 1; b < n && md->boundVarNums[b]; b++) {
        unsigned count = md->filter(b, md->remaining.get(b, j), j, row);
        if (count == 0) {
          rejected = true;
          break;
        }
        md->remaining.set(b, j + 1, count);
      }
      if (rejected) {
        md->nextAlts[j]++;
        continue;
      }
      for (unsigned i = 0; i < n; i++) {
        if (matchRecord[i] == j) {
          matchRecord[i] = MatchingData::FREE;
        }
      }
      matchRecord[p] = j;
      md->nextAlts[j] = f + 1;
      if (j + 1 == n) {
        return true;
      }
      j++;
      md->nextAlts[j] = 0;
      Rows::countStep(steps);
      movedOn = true;
      break;
    }
    if (movedOn) {
      continue;
    }
    if (j == 0) {
      return false;
    }
    Rows::countStep(steps);
    j--;
  }
}

bool MLVariant::isVariant(Literal* const* base, Clause* instance, bool complementary)
{
  unsigned n = instance->length();
  // Process-wide, refilled per check so that warm checks allocate no array;
  // the list cells are freed below.
  static DArray<LiteralList*> alts(32);
  alts.ensure(n);
  for (unsigned i = 0; i < n; i++) {
    alts[i] = nullptr;
  }
  if (n == 0) {
    return isVariant(base, instance, alts.array());
  }
  auto freeLists = [n]() {
    for (unsigned i = 0; i < n; i++) {
      LiteralList::destroy(alts[i]);
      alts[i] = nullptr;
    }
  };
  for (unsigned k = 0; k < n; k++) {
    Literal* lit = (*instance)[k];
    bool taken = false;
    for (unsigned i = 0; i < n; i++) {
      if (MatchingUtils::isVariant(base[i], lit, complementary)) {
        LiteralList::push(lit, alts[i]);
        taken = true;
      }
    }
    if (!taken) {
      freeLists();
      return false;
    }
  }
  for (unsigned i = 0; i < n; i++) {
    if (!alts[i]) {
      freeLists();
      return false;
    }
  }
  bool answer;
  try {
    answer = isVariant(base, instance, alts.array());
  } catch (...) {
    freeLists();
    throw;
  }
  freeLists();
  return answer;
}

} // namespace Kernel
