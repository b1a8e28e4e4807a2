/*
 * SortedSignature: what sort inference hands the finite-model builder. The
 * declared sorts are split into subsorts (classes of argument places that
 * share a domain) and grouped into distinct sorts, each with its own domain
 * size in the search; the last distinctSortCount subsorts are the parents,
 * one per distinct sort. Nothing changes it once inference has filled it.
 */
#ifndef FINITEMODELS_SORTEDSIGNATURE_HPP
#define FINITEMODELS_SORTEDSIGNATURE_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace FMB {

struct SortedSignature {
  USE_ALLOCATOR(SortedSignature)

  SortedSignature() = default;
  SortedSignature(const SortedSignature&) = delete;
  SortedSignature& operator=(const SortedSignature&) = delete;
  ~SortedSignature()
  {
    for (auto* members : ownedStacks) {
      delete members;
    }
  }

  // the all-ones bound: the subsort needs any size
  static constexpr unsigned UNBOUNDED = 0xFFFFFFFFu;

  unsigned subsortCount = 0;
  Lib::DArray<Lib::Stack<unsigned>> subsortConstants;
  Lib::DArray<Lib::Stack<unsigned>> subsortFunctions;
  // arguments then result, per function symbol; empty for a deleted one
  Lib::DArray<Lib::DArray<unsigned>> functionSignatures;
  // arguments, per predicate; empty for equality and deleted predicates
  Lib::DArray<Lib::DArray<unsigned>> predicateSignatures;
  Lib::DArray<unsigned> subsortBounds;

  unsigned distinctSortCount = 0;
  Lib::DArray<unsigned> parentSubsort;
  Lib::DArray<unsigned> subsortDistinctSort;
  Lib::DHMap<unsigned, Lib::Stack<unsigned>*> distinctSortMembers;
  Lib::DHMap<unsigned, Lib::Stack<unsigned>*> inputSortDistinctSorts;
  Lib::DHMap<unsigned, unsigned> inputSortParent;
  // indexed by distinct sort; false beyond the end
  Lib::DArray<bool> monotonicDistinctSorts;

  bool monotonic(unsigned distinctSort) const
  {
    return distinctSort < monotonicDistinctSorts.size() && monotonicDistinctSorts[distinctSort];
  }

  // A stack that one of the two maps holds; freed with the record.
  Lib::Stack<unsigned>* newStack()
  {
    ownedStacks.push(new Lib::Stack<unsigned>());
    return ownedStacks.top();
  }

private:
  Lib::Stack<Lib::Stack<unsigned>*> ownedStacks;
};

} // namespace FMB

#endif
