/*
 * FunctionRelationshipInference: size relations between sorts from what
 * the clauses imply about functions. For every function position whose
 * argument sort differs from the result sort it states injectivity,
 * surjectivity and the two strict mixtures, each guarded by a fresh label
 * predicate, and a short saturation run over the problem and the claims
 * proves what it can: a derived label unit means its claim holds.
 */
#ifndef FINITEMODELS_FUNCTIONRELATIONSHIPINFERENCE_HPP
#define FINITEMODELS_FUNCTIONRELATIONSHIPINFERENCE_HPP

#include <utility>

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
class Formula;
} // namespace Kernel

namespace FMB {

class FunctionRelationshipInference {
public:
  USE_ALLOCATOR(FunctionRelationshipInference)

  using Relations = Lib::DHSet<std::pair<unsigned, unsigned>>;

  // Adds (a, b) to nonStrict when sort a needs at least as many elements as
  // b, to strict when it needs more.
  void findFunctionRelationships(Lib::VirtualIterator<Kernel::Clause*> clauses,
                                 Lib::Stack<Lib::DHSet<unsigned>*>& equivalentSortGroups, Relations& nonStrict,
                                 Relations& strict);

  Lib::List<Kernel::Clause*>* getCheckingClauses();
  void addClaimForFunction(Kernel::TermList x, Kernel::TermList y, Kernel::TermList fx, Kernel::TermList fy,
                           unsigned function, unsigned argumentSort, unsigned resultSort,
                           Lib::List<int>* otherVariables, Lib::List<Kernel::Clause*>*& clauses);
  void addClaim(Kernel::Formula* claim, Lib::List<Kernel::Clause*>*& clauses);
  Kernel::Formula* getName(unsigned a, unsigned b, bool strict);

private:
  Lib::DHMap<unsigned, std::pair<unsigned, unsigned>> nonStrictLabels;
  Lib::DHMap<unsigned, std::pair<unsigned, unsigned>> strictLabels;
};

} // namespace FMB

#endif
