/*
 * SortInference: finds which argument places must share a domain because a
 * variable or an equality links them (the subsorts), bounds the subsorts
 * that only constants fill, gives a constant to every subsort that has
 * none, and groups the subsorts into the distinct sorts that the builder
 * sizes, collapsing monotonic sorts as fmb_adjust_sorts asks.
 */
#ifndef FINITEMODELS_SORTINFERENCE_HPP
#define FINITEMODELS_SORTINFERENCE_HPP

#include <utility>

#include "FiniteModels/SortedSignature.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/IntUnionFind.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
} // namespace Kernel

namespace Shell {
class Property;
} // namespace Shell

namespace FMB {

class SortInference {
public:
  USE_ALLOCATOR(SortInference)

  SortInference(Lib::List<Kernel::Clause*>* clauses, Lib::DArray<unsigned> deletedFunctions,
                Lib::DArray<unsigned> deletedPredicates, Lib::Stack<Lib::DHSet<unsigned>*> equivalentSortGroups,
                Lib::Stack<std::pair<unsigned, unsigned>>& sortConstraints,
                const Shell::Property* property = nullptr);
  SortInference(const SortInference&) = delete;
  SortInference& operator=(const SortInference&) = delete;

  // Fills sortedSignature and appends the sort constraints; called once.
  void doInference();

  // The record filled; the caller takes it over.
  SortedSignature* sortedSignature;

  // The distinct-sort table is process-wide and keeps its entries; a
  // process that runs several independent inferences (the unit tests)
  // forgets them in between.
  static void forgetDistinctSorts();

private:
  void doInferenceWithoutClauses();
  unsigned getDistinctSort(unsigned subsort, unsigned inputSort);
  bool deletedFunction(unsigned f) const { return f < deletedFunctions.size() && deletedFunctions[f]; }
  bool deletedPredicate(unsigned p) const { return p < deletedPredicates.size() && deletedPredicates[p]; }
  // Whether the problem's property marks the sort used or it is declared,
  // or a symbol that is not deleted uses it.
  void findUsedSorts();
  unsigned newDistinctSort() { return distinctSortCounter++; }
  void addMember(unsigned d, unsigned inputSort);
  void addDistinctSortOf(unsigned inputSort, unsigned d);
  void setMonotonicDistinctSort(unsigned d);
  void print();

  // ---- the steps of doInference, in their order
  // The argument positions of the symbols and their classes, while the
  // clauses are read and the subsorts numbered.
  struct Positions;
  void joinEquivalentSorts();
  void findMonotonicSorts(bool print);
  void joinClausePositions(Kernel::Clause* cl, Positions& ps);
  void numberSubsorts(Positions& ps, bool print);
  void addSubsortConstants(Positions& ps, bool print);
  void boundSubsorts(unsigned k, bool print);
  void fillSignatures(Positions& ps);
  void addVariableEqualitySorts(const Positions& ps);
  void addParentSubsorts(unsigned k);
  void constrainSplitSorts();

  // ---- options
  bool showInfo;
  bool ignoreInference;
  bool expandSubsorts;
  bool collapseMonotonic;
  bool assumeMonotonic;

  // ---- counters and findings
  unsigned distinctSortCounter = 0;
  unsigned collapsedCount = 0;
  Lib::DHSet<unsigned> monotonicInputSorts;
  Lib::DArray<unsigned> subsortPositiveEquality;

  // ---- the input
  Lib::List<Kernel::Clause*>* clauses;
  Lib::DArray<unsigned> deletedFunctions;
  Lib::DArray<unsigned> deletedPredicates;
  Lib::Stack<Lib::DHSet<unsigned>*> equivalentSortGroups;
  Lib::IntUnionFind inputSortClasses;
  Lib::Stack<std::pair<unsigned, unsigned>>& sortConstraints;
  Lib::DArray<bool> usedSorts;
  // that of the clauses' problem, or null, and then only $i counts as used
  const Shell::Property* property;
};

} // namespace FMB

#endif
