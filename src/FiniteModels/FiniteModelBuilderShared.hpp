/*
 * What the finite-model builder's files share: the odometer over domain
 * tuples, the shape of a flattened literal, and the names its parts use.
 * Only FiniteModelBuilder*.cpp include this; it is not an interface.
 */
#ifndef FINITEMODELS_FINITEMODELBUILDERSHARED_HPP
#define FINITEMODELS_FINITEMODELBUILDERSHARED_HPP

#include <cstdint>

#include "FiniteModels/FiniteModelBuilder.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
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

// Advances an odometer over 1..limits[i] with the last position fastest;
// false once every tuple was visited.
inline bool nextTuple(DArray<unsigned>& tuple, const DArray<unsigned>& limits, size_t n)
{
  for (size_t i = n; i > 0; i--) {
    if (tuple[i - 1] < limits[i - 1]) {
      tuple[i - 1]++;
      return true;
    }
    tuple[i - 1] = 1;
  }
  return false;
}

// An empty odometer range has no tuple at all.
inline bool startTuple(DArray<unsigned>& tuple, const DArray<unsigned>& limits, size_t n)
{
  tuple.ensure(n);
  for (size_t i = 0; i < n; i++) {
    if (limits[i] == 0) {
      return false;
    }
    tuple[i] = 1;
  }
  return true;
}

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

} // namespace FMB

#endif
