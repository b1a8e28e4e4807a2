/*
 * The finite-model builder's SAT encoding for one assignment of domain sizes:
 * the ground instances of the flattened clauses, functionality and totality
 * of every function, and the symmetry-breaking axioms.
 */
#include "FiniteModels/FiniteModelBuilder.hpp"

#include "FiniteModels/FiniteModelBuilderShared.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Sort.hpp"
#include "Runtime/System.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/Preprocess.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace FMB {

// ================================================================ encoding

unsigned FiniteModelBuilder::range(unsigned subsort) const
{
  // The bound limits which elements the encoding enumerates, not how variables are laid out: reset
  // and getSATLiteral use the full subsortSizes. With size 5 and bound 2, values 3 to 5 have
  // variables but no clause from the functional or totality definitions mentions them.
  return std::min(subsortSizes[subsort], sortedSignature->subsortBounds[subsort]);
}

// The argument is indexed by distinct sort and needs an entry for each one. Sizes have to be in
// place before reset, which lays out the variable blocks from subsortSizes; changing them
// afterwards makes getSATLiteral compute positions that no longer fit those blocks.
void FiniteModelBuilder::setSizes(const DArray<unsigned>& sizes)
{
  const SortedSignature& ss = *sortedSignature;
  distinctSortSizes.ensure(ss.distinctSortCount);
  for (unsigned d = 0; d < ss.distinctSortCount; d++) {
    distinctSortSizes[d] = sizes[d];
  }
  subsortSizes.ensure(ss.subsortCount);
  for (unsigned s = 0; s < ss.subsortCount; s++) {
    subsortSizes[s] = distinctSortSizes[ss.subsortDistinctSort[s]];
  }
}

// Lays out the SAT variables for the current sizes as consecutive blocks from variable 1: kept
// functions, kept predicates, then the markers. It returns false when the blocks do not fit below
// VAR_MAX. The previous solver is then still in place, but some offsets have already been
// overwritten, so no literal may be built from them.
bool FiniteModelBuilder::reset()
{
  const SortedSignature& ss = *sortedSignature;
  uint64_t next = 1;
  auto take = [&](uint64_t block) {
    // The block is tested alone first because a saturated product can be as large as UINT64_MAX,
    // and adding it to next would wrap around and pass the second test.
    if (block > VAR_MAX || next + block > VAR_MAX) {
      return false;
    }
    next += block;
    return true;
  };
  // one variable per tuple of argument and result values
  auto blockOf = [&](const DArray<unsigned>& signature) {
    // A function signature ends with its result sort, so a unary function over sizes 3 and 4 takes
    // 12 variables, one for each argument and value pair. An empty predicate signature gives a
    // block of 1.
    uint64_t block = 1;
    for (size_t i = 0; i < signature.size(); i++) {
      block = saturatingMultiply(block, subsortSizes[signature[i]]);
    }
    return block;
  };
  // the blocks of the kept symbols of one kind, from symbol first on
  auto placeSymbols = [&](const DArray<unsigned>& deleted, unsigned first, DArray<unsigned>& offsets,
                          const DArray<DArray<unsigned>>& signatures) {
    for (unsigned s = first; s < deleted.size(); s++) {
      if (deleted[s]) {
        continue;
      }
      offsets[s] = static_cast<unsigned>(next);
      if (!take(blockOf(signatures[s]))) {
        return false;
      }
    }
    return true;
  };
  // predicate 0 is equality, which the encoding never asks for
  if (!placeSymbols(deletedFunctions, 0, functionOffsets, ss.functionSignatures) ||
      !placeSymbols(deletedPredicates, 1, predicateOffsets, ss.predicateSignatures)) {
    return false;
  }
  unsigned D = ss.distinctSortCount;
  if (contourEnumeration) {
    sizeMarkerOffsets.ensure(D);
    for (unsigned d = 0; d < D; d++) {
      // A sort of size n gets markers 0 to n - 1, where marker i being true says that element i +
      // 2 is in use. Element 1 needs no marker, and the last marker speaks of element n + 1, one
      // beyond the current size.
      sizeMarkerOffsets[d] = static_cast<unsigned>(next);
      if (!take(distinctSortSizes[d])) {
        return false;
      }
    }
  } else {
    // Without contour each distinct sort has two markers, one that switches on the totality
    // clauses of functions into it and one that switches on the clause instances over it. Keeping
    // them apart lets a failed assumption tell a sort that is too small from one that is too
    // large.
    totalityMarkerOffset = static_cast<unsigned>(next);
    if (!take(D)) {
      return false;
    }
    instanceMarkerOffset = static_cast<unsigned>(next);
    if (!take(D)) {
      return false;
    }
  }

  // The new solver exists before the old one goes.
  std::unique_ptr<SAT::MinisatInterfacingNewSimp> fresh(new SAT::MinisatInterfacingNewSimp(getOptions(), true));
  solver = std::move(fresh);
  solver->ensureVarCount(static_cast<unsigned>(next - 1));
  // This must follow the size update, since the terms listed depend on subsortSizes, and it
  // replaces the lists made for the previous assignment.
  createSymmetryOrdering();
  return true;
}

// The elements, counted from 1, are the digits of a mixed-radix number with the first argument
// least significant. For a unary function with both sizes 3, argument 2 and value 3 give offset +
// 1 + 2 * 3 = offset + 7. The radices must be the sizes that reset used, and the symbol must not
// be deleted, or the result lands in another symbol's block.
SATLiteral FiniteModelBuilder::getSATLiteral(unsigned symbol, const DArray<unsigned>& elements, bool polarity,
                                             bool isFunction)
{
  const SortedSignature& ss = *sortedSignature;
  const DArray<unsigned>& sig = isFunction ? ss.functionSignatures[symbol] : ss.predicateSignatures[symbol];
  unsigned var = isFunction ? functionOffsets[symbol] : predicateOffsets[symbol];
  unsigned multiplier = 1;
  for (size_t j = 0; j < sig.size(); j++) {
    var += (elements[j] - 1) * multiplier;
    multiplier *= subsortSizes[sig[j]];
  }
  return SATLiteral(var, polarity);
}

// Only one output is written per call: sat when the result is true, holds when it is false.
// Callers therefore initialise holds themselves. The elements array is scratch space and is
// overwritten.
bool FiniteModelBuilder::groundedSATLiteral(Literal* lit, const DArray<unsigned>& grounding, DArray<unsigned>& elements,
                                            SATLiteral& sat, bool& holds)
{
  if (!lit->isEquality()) {
    elements.ensure(lit->arity());
    for (unsigned j = 0; j < lit->arity(); j++) {
      elements[j] = grounding[(*lit->nthArgument(j)).var()];
    }
    sat = getSATLiteral(lit->functor(), elements, lit->polarity(), false);
    return true;
  }
  if (isVariableEquality(lit)) {
    bool equal = grounding[(*lit->nthArgument(0)).var()] == grounding[(*lit->nthArgument(1)).var()];
    holds = equal == lit->polarity();
    return false;
  }
  Term* fn;
  unsigned y;
  functionEquality(lit, fn, y);
  elements.ensure(fn->arity() + 1);
  for (unsigned j = 0; j < fn->arity(); j++) {
    elements[j] = grounding[(*fn->nthArgument(j)).var()];
  }
  // The value of the function goes in the last slot, matching the place of the result sort in the
  // signature.
  elements[fn->arity()] = grounding[y];
  sat = getSATLiteral(fn->functor(), elements, lit->polarity(), true);
  return true;
}

void FiniteModelBuilder::addSATClause(SATClause* cl)
{
  // constraint generation for a large size runs long between the loop's
  // time checks: a posted report is printed from here (a flag read)
  Lib::System::safePoint();
  // The returned pointer replaces the argument, and a null result means there is nothing to queue.
  // A queued clause belongs to pendingClauses until it is taken out or destroyed by clearPending.
  cl = SAT::Preprocess::removeDuplicateLiterals(cl);
  if (cl) {
    pendingClauses.push(cl);
  }
}

void FiniteModelBuilder::clearPending()
{
  while (pendingClauses.isNonEmpty()) {
    pendingClauses.pop()->destroy();
  }
}

void FiniteModelBuilder::addGroundClauses()
{
  static Stack<SATLiteral> lits; // reused for every clause; not reentrant
  for (ClauseList* cs = groundClauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    lits.reset();
    for (unsigned i = 0; i < cl->length(); i++) {
      Literal* lit = (*cl)[i];
      // The offset alone is the variable, without any element digits, so these literals must be of
      // predicates without arguments. The clauses carry no marker because they do not depend on
      // the sizes.
      lits.push(SATLiteral(predicateOffsets[lit->functor()], lit->polarity()));
    }
    addSATClause(SATClause::fromStack(lits));
  }
}

void FiniteModelBuilder::addNewInstances()
{
  // Working arrays reused for every clause and grounding; not reentrant.
  static Stack<SATLiteral> lits;
  static DArray<unsigned> grounding;
  static DArray<unsigned> limits;
  static DArray<unsigned> elements;
  static DArray<unsigned> maxUse;
  static Stack<unsigned> guarded;

  const SortedSignature& ss = *sortedSignature;
  unsigned D = ss.distinctSortCount;
  maxUse.expand(D);
  const DArray<unsigned>* sorts = nullptr;
  // Runs ahead of the groundings of a clause and leaves its variable sorts and guarded sorts for
  // the next lambda. A non-monotonic distinct sort is listed once however many variables it has;
  // monotonic sorts get no guard, so their instances stay in force for larger sizes too.
  auto clause = [&](Clause*, const DArray<unsigned>& vs) {
    sorts = &vs;
    size_t k = vs.size();
    guarded.reset();
    for (size_t x = 0; x < k; x++) {
      unsigned d = ss.subsortDistinctSort[vs[x]];
      if (!ss.monotonic(d) && !guarded.find(d)) {
        guarded.push(d);
      }
    }
    Lib::sort(guarded.begin(), guarded.end());
  };
  auto ground = [&](Clause* cl, const DArray<unsigned>& grounding) {
    const DArray<unsigned>& vs = *sorts;
    lits.reset();
    if (contourEnumeration) {
      for (unsigned d : guarded) {
        maxUse[d] = 0;
      }
      // Entries of unguarded sorts are also raised here without being cleared first, which does no
      // harm because only guarded sorts are read below.
      for (size_t x = 0; x < vs.size(); x++) {
        unsigned d = ss.subsortDistinctSort[vs[x]];
        maxUse[d] = std::max(maxUse[d], grounding[x]);
      }
      for (unsigned d : guarded) {
        if (maxUse[d] > 1) {
          // The instance is needed only if its largest element of the sort is in use. For elements
          // 1 and 3, the maximum 3 selects marker 1, and its negation makes the clause vacuous
          // when element 3 is not in use.
          lits.push(SATLiteral(sizeMarkerOffsets[d] + maxUse[d] - 2, false));
        }
      }
    } else {
      for (unsigned d : guarded) {
        lits.push(SATLiteral(instanceMarkerOffset + d, false));
      }
    }
    bool holds = false;
    for (unsigned i = 0; i < cl->length() && !holds; i++) {
      SATLiteral sat;
      if (groundedSATLiteral((*cl)[i], grounding, elements, sat, holds)) {
        lits.push(sat);
      }
    }
    // A variable equality that is true at this grounding satisfies the whole clause, so nothing is
    // emitted. One that is false just adds no literal.
    if (!holds) {
      addSATClause(SATClause::fromStack(lits));
    }
    return true;
  };
  everyClauseGrounding(clauses, clauseVariableSorts, grounding, limits, [&](unsigned s) { return range(s); }, clause,
                       ground);
}

// Forbids two different values at one argument tuple, without any marker, so this holds whatever
// is assumed. Together with the totality clauses it gives the single value that checkModel and the
// model reading insist on.
void FiniteModelBuilder::addNewFunctionalDefs()
{
  // reused for every symbol; not reentrant
  static Stack<SATLiteral> lits;
  static DArray<unsigned> tuple;
  static DArray<unsigned> limits;
  static DArray<unsigned> elements;

  const SortedSignature& ss = *sortedSignature;
  for (unsigned f = 0; f < deletedFunctions.size(); f++) {
    if (deletedFunctions[f]) {
      continue;
    }
    const DArray<unsigned>& fs = ss.functionSignatures[f];
    size_t n = fs.size() - 1;
    unsigned r0 = range(fs[n]);
    // (y1, y2, a1 .. an)
    limits.expand(n + 2);
    limits[0] = r0;
    limits[1] = r0;
    for (size_t i = 0; i < n; i++) {
      limits[i + 2] = range(fs[i]);
    }
    if (!startTuple(tuple, limits, n + 2)) {
      continue;
    }
    elements.expand(n + 1);
    do {
      // Keeping only pairs in increasing order avoids emitting each clause twice and the
      // contradictory case of equal values. A range of 3 leaves (1,2), (1,3) and (2,3). The
      // continue still advances the tuple, since it jumps to the loop condition.
      if (tuple[0] >= tuple[1]) {
        continue;
      }
      for (size_t i = 0; i < n; i++) {
        elements[i] = tuple[i + 2];
      }
      lits.reset();
      elements[n] = tuple[0];
      lits.push(getSATLiteral(f, elements, false, true));
      elements[n] = tuple[1];
      lits.push(getSATLiteral(f, elements, false, true));
      addSATClause(SATClause::fromStack(lits));
    } while (nextTuple(tuple, limits, n + 2));
  }
}

void FiniteModelBuilder::addNewTotalityDefs()
{
  // reused for every symbol; not reentrant
  static Stack<SATLiteral> lits;
  static DArray<unsigned> tuple;
  static DArray<unsigned> limits;
  static DArray<unsigned> elements;

  const SortedSignature& ss = *sortedSignature;
  if (contourEnumeration) {
    for (unsigned d = 0; d < ss.distinctSortCount; d++) {
      unsigned n = distinctSortSizes[d];
      // Each clause says that marker i + 1 implies marker i, so the true markers form a prefix and
      // the elements in use have no gaps. Size 3 gives two clauses, over markers 0, 1 and 2.
      for (unsigned i = 0; n > 1 && i + 1 < n; i++) {
        lits.reset();
        lits.push(SATLiteral(sizeMarkerOffsets[d] + i, true));
        lits.push(SATLiteral(sizeMarkerOffsets[d] + i + 1, false));
        addSATClause(SATClause::fromStack(lits));
      }
    }
  }
  auto total = [&](unsigned f, const DArray<unsigned>& fs) {
    size_t n = fs.size() - 1;
    unsigned r0 = range(fs[n]);
    unsigned d0 = ss.subsortDistinctSort[fs[n]];
    // This marker is the escape literal of the full-range clauses: while it is false, every
    // function into the sort must take a value within the range.
    unsigned lastMarker = contourEnumeration ? sizeMarkerOffsets[d0] + distinctSortSizes[d0] - 1 : 0;
    auto valuesUpTo = [&](unsigned k) {
      lits.reset();
      for (unsigned v = 1; v <= k; v++) {
        elements[n] = v;
        lits.push(getSATLiteral(f, elements, true, true));
      }
    };
    if (!contourEnumeration) {
      valuesUpTo(r0);
      lits.push(SATLiteral(totalityMarkerOffset + d0, false));
      addSATClause(SATClause::fromStack(lits));
    } else if (ss.monotonic(d0)) {
      valuesUpTo(r0);
      lits.push(SATLiteral(lastMarker, true));
      addSATClause(SATClause::fromStack(lits));
    } else {
      // If marker k - 1 is false, element k + 1 is not in use and the value must be among 1 to k.
      // With range 3 the clauses are: value 1 or marker 0; value 1 or 2 or marker 1; value 1, 2 or
      // 3 or the last marker. Without the shorter clauses a function could take a value whose
      // instances are switched off.
      for (unsigned k = 1; k <= r0; k++) {
        valuesUpTo(k);
        lits.push(SATLiteral(k < r0 ? sizeMarkerOffsets[d0] + k - 1 : lastMarker, true));
        addSATClause(SATClause::fromStack(lits));
      }
    }
    return true;
  };
  everyArgumentTuple(deletedFunctions, ss, tuple, limits, elements, [&](unsigned s) { return range(s); }, total);
}

uint64_t FiniteModelBuilder::estimateInstanceCount()
{
  const SortedSignature& ss = *sortedSignature;
  uint64_t total = 0;
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    const DArray<unsigned>& vs = *clauseVariableSorts.get(cs->head());
    uint64_t product = 1;
    for (size_t x = 0; x < vs.size(); x++) {
      unsigned s = vs[x];
      // Reads distinctSortSizes directly, so the estimate does not depend on subsortSizes being up
      // to date. A clause without variables counts as one instance.
      unsigned capped = std::min(ss.subsortBounds[s], distinctSortSizes[ss.subsortDistinctSort[s]]);
      product = saturatingMultiply(product, capped);
    }
    total = total + product < total ? UINT64_MAX : total + product;
  }
  return total;
}

// ================================================================ symmetry

void FiniteModelBuilder::createSymmetryOrdering()
{
  const SortedSignature& ss = *sortedSignature;
  auto widgets = getOptions().fmbSymmetryWidgetOrder();
  symmetryOrdering.ensure(ss.subsortCount);
  for (unsigned s = 0; s < ss.subsortCount; s++) {
    Stack<GroundedTerm>& terms = symmetryOrdering[s];
    terms.reset();
    unsigned n = subsortSizes[s];
    // Constants go first, and the canonicity axioms rely on that when they stop at the first term
    // with arguments.
    for (unsigned c : ss.subsortConstants[s]) {
      terms.push(GroundedTerm{c, DArray<unsigned>()});
    }
    const Stack<unsigned>& fns = ss.subsortFunctions[s];
    auto push = [&](unsigned f, unsigned V) {
      const DArray<unsigned>& fs = ss.functionSignatures[f];
      size_t arity = fs.size() - 1;
      // A function whose values are capped below the size cannot reach every element, so it is
      // left out of the order.
      if (ss.subsortBounds[fs[arity]] < n) {
        return;
      }
      GroundedTerm t{f, DArray<unsigned>(arity)};
      for (size_t i = 0; i < arity; i++) {
        // All arguments take the same element V, lowered to the size of a smaller argument sort. A
        // term is dropped if an argument would still exceed its bound, as no clause defines a
        // value there.
        t.grounding[i] = std::min(V, subsortSizes[fs[i]]);
        if (t.grounding[i] > ss.subsortBounds[fs[i]]) {
          return;
        }
      }
      terms.push(std::move(t));
    };
    unsigned m = static_cast<unsigned>(fns.size());
    switch (widgets) {
    case Shell::Options::FMBWidgetOrders::FUNCTION_FIRST:
      for (unsigned i = 0; i < m; i++) {
        for (unsigned V = 1; V <= n; V++) {
          push(fns[i], V);
        }
      }
      break;
    case Shell::Options::FMBWidgetOrders::ARGUMENT_FIRST:
      for (unsigned V = 1; V <= n; V++) {
        for (unsigned i = 0; i < m; i++) {
          push(fns[i], V);
        }
      }
      break;
    case Shell::Options::FMBWidgetOrders::DIAGONAL:
      for (unsigned j = 1; j <= n; j++) {
        for (unsigned i = 0; i < m; i++) {
          // With n = 3 and functions f and g the order is f(2), g(3), f(3), g(1), f(1), g(2): each
          // function still meets every element once, but neighbouring terms differ in both symbol
          // and argument.
          push(fns[i], ((j + i) % n) + 1);
        }
      }
      break;
    }
  }
}

void FiniteModelBuilder::addNewSymmetryOrderingAxioms(unsigned size, Stack<GroundedTerm>& terms)
{
  static Stack<SATLiteral> lits; // reused for every clause; not reentrant
  static DArray<unsigned> elements;
  if (terms.size() < size) {
    return;
  }
  // The term at position size, counted from 1, may only take a value up to size, so the first term
  // is element 1 and the second is 1 or 2. This removes models that differ only by renaming
  // elements. The size must be at least 1 because of the subtraction.
  GroundedTerm& t = terms[size - 1];
  size_t arity = t.grounding.size();
  elements.expand(arity + 1);
  for (size_t i = 0; i < arity; i++) {
    elements[i] = t.grounding[i];
  }
  lits.reset();
  for (unsigned v = 1; v <= size; v++) {
    elements[arity] = v;
    lits.push(getSATLiteral(t.symbol, elements, true, true));
  }
  addSATClause(SATClause::fromStack(lits));
}

void FiniteModelBuilder::addNewSymmetryCanonicityAxioms(unsigned size, Stack<GroundedTerm>& terms, unsigned maxSize)
{
  static Stack<SATLiteral> lits; // reused for every clause; not reentrant
  static DArray<unsigned> elements;
  if (size <= 1) {
    return;
  }
  auto valueLiteral = [&](GroundedTerm& t, unsigned v, bool polarity) {
    size_t arity = t.grounding.size();
    elements.expand(arity + 1);
    for (size_t i = 0; i < arity; i++) {
      elements[i] = t.grounding[i];
    }
    elements[arity] = v;
    return getSATLiteral(t.symbol, elements, polarity, true);
  };
  // checkOptions keeps the ratio finite and non-negative, so the truncation
  // is defined; the product is capped before it is.
  double product = static_cast<double>(static_cast<float>(maxSize) * symmetryRatio);
  // At most the first m terms take part. With maxSize 4, ratio 0.5 and five terms, m is 2 and a
  // single clause results.
  unsigned m = product >= static_cast<double>(terms.size()) ? static_cast<unsigned>(terms.size())
                                                            : static_cast<unsigned>(product);
  if (m <= 1) {
    return;
  }
  // Term i may be the element size only if an earlier term is size - 1, so new elements are
  // introduced in order. For size 3 and i = 2: the third constant is not 3, or the first or second
  // is 2. Term 0 has no predecessor and is skipped.
  for (unsigned i = 1; i < m; i++) {
    if (terms[i].grounding.size() != 0) {
      return;
    }
    lits.reset();
    lits.push(valueLiteral(terms[i], size, false));
    for (unsigned j = 0; j < i; j++) {
      lits.push(valueLiteral(terms[j], size - 1, true));
    }
    addSATClause(SATClause::fromStack(lits));
  }
}


} // namespace FMB
