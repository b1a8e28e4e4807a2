/*
 * What the finite-model builder's files share: the walks over domain
 * tuples, the shape of a flattened literal, and the names its parts use.
 * Only FiniteModelBuilder*.cpp include this; it is not an interface.
 */
#ifndef FINITEMODELS_FINITEMODELBUILDERSHARED_HPP
#define FINITEMODELS_FINITEMODELBUILDERSHARED_HPP

#include <cstdint>

#include "FiniteModels/FiniteModelBuilder.hpp"
#include "FiniteModels/TupleOdometer.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATLiteral.hpp"
#include "Shell/Options/Statistics.hpp"

namespace FMB {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::DArray;
using Lib::Stack;
using SAT::SATClause;
using SAT::SATLiteral;
using Shell::Statistics;

using ClauseList = Lib::List<Clause*>;



constexpr unsigned ALL_ONES = SortedSignature::UNBOUNDED;

inline uint64_t saturatingMultiply(uint64_t a, uint64_t b)
{
  if (a != 0 && b > UINT64_MAX / a) {
    return UINT64_MAX;
  }
  return a * b;
}

inline bool isVariableEquality(const Literal* lit)
{
  return lit->isEquality() && (*lit->nthArgument(0)).isVar() && (*lit->nthArgument(1)).isVar();
}

// The function term and the variable of a flattened equality f(x...) = y.
inline void functionEquality(Literal* lit, Term*& fn, unsigned& resultVar)
{
  TermList s = *lit->nthArgument(0);
  TermList t = *lit->nthArgument(1);
  if (s.isVar()) {
    fn = t.term();
    resultVar = s.var();
  } else {
    fn = s.term();
    resultVar = t.var();
  }
}

// Whether f holds of some literal of the two clause lists.
template <typename F>
inline bool someLiteral(ClauseList* clauses, ClauseList* groundClauses, F f)
{
  for (ClauseList* lists[] = {clauses, groundClauses}; ClauseList* cs : lists) {
    for (; cs; cs = cs->tail()) {
      Clause* cl = cs->head();
      for (unsigned i = 0; i < cl->length(); i++) {
        if (f((*cl)[i])) {
          return true;
        }
      }
    }
  }
  return false;
}



// Visits every argument tuple of every function the setup kept, each argument
// i within range(signature[i]): visit(f, signature) finds the arguments in
// elements[0 .. n-1] and elements[n] free for the value. A
// false from visit ends the walk, and the walk returns it.
template <typename Range, typename Visit>
bool everyArgumentTuple(const DArray<unsigned>& deletedFunctions, const SortedSignature& ss, DArray<unsigned>& tuple,
                        DArray<unsigned>& limits, DArray<unsigned>& elements, Range range, Visit visit)
{
  for (unsigned f = 0; f < deletedFunctions.size(); f++) {
    if (deletedFunctions[f]) {
      continue;
    }
    const DArray<unsigned>& fs = ss.functionSignatures[f];
    size_t n = fs.size() - 1;
    limits.ensure(n);
    for (size_t i = 0; i < n; i++) {
      limits[i] = range(fs[i]);
    }
    if (!startTuple(tuple, limits, n)) {
      continue;
    }
    elements.ensure(n + 1);
    do {
      for (size_t i = 0; i < n; i++) {
        elements[i] = tuple[i];
      }
      if (!visit(f, fs)) {
        return false;
      }
    } while (nextTuple(tuple, limits, n));
  }
  return true;
}

// Visits every grounding of every clause of the list, variable x within
// range(sorts[x]) for the clause's variable sorts: clause(cl, sorts) once
// before a clause's groundings, ground(cl, grounding) for each of them. A
// false from ground ends the walk, and the walk returns it.
template <typename Range, typename ClauseStart, typename Ground>
bool everyClauseGrounding(ClauseList* clauses, const Lib::DHMap<Clause*, DArray<unsigned>*>& variableSorts,
                          DArray<unsigned>& grounding, DArray<unsigned>& limits, Range range, ClauseStart clause,
                          Ground ground)
{
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    const DArray<unsigned>& vs = *variableSorts.get(cl);
    size_t k = vs.size();
    limits.ensure(k);
    for (size_t x = 0; x < k; x++) {
      limits[x] = range(vs[x]);
    }
    clause(cl, vs);
    if (!startTuple(grounding, limits, k)) {
      continue;
    }
    do {
      if (!ground(cl, grounding)) {
        return false;
      }
    } while (nextTuple(grounding, limits, k));
  }
  return true;
}

} // namespace FMB

#endif
