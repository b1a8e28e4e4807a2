/*
 * Monotonicity: whether a sort is monotonic for a clause set, that is,
 * whether every model can grow in that sort. Each predicate may be fixed to
 * true on the added elements, fixed to false, or left free; one SAT problem
 * asks whether some such choice keeps every clause true, a variable being
 * safe when a negative equality guards it or a literal fixed the right way
 * holds it. Two static operations make the non-monotonic sorts monotonic,
 * by guarding variables with sort predicates or by wrapping terms in sort
 * functions.
 */
#ifndef FINITEMODELS_MONOTONICITY_HPP
#define FINITEMODELS_MONOTONICITY_HPP

#include <memory>

#include "Kernel/TermTransformer.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATLiteral.hpp"

namespace Kernel {
class Clause;
class Literal;
} // namespace Kernel

namespace Shell {
class Property;
} // namespace Shell

namespace SAT {
class MinisatInterfacing;
class SATClause;
} // namespace SAT

namespace FMB {

class Monotonicity {
public:
  USE_ALLOCATOR(Monotonicity)

  // Runs the whole check of sort for the clauses.
  Monotonicity(Lib::List<Kernel::Clause*>* clauses, unsigned sort);
  ~Monotonicity();
  Monotonicity(const Monotonicity&) = delete;
  Monotonicity& operator=(const Monotonicity&) = delete;

  bool isMonotonic() const { return monotonic; }

  // Guards every variable of a non-monotonic sort by that sort's predicate,
  // and makes every term of it satisfy the predicate. With check false
  // every examined sort counts as non-monotonic. A function whose flag is
  // nonzero (eliminated by preprocessing) gets no axiom. The property is
  // that of the clauses' problem; without one only $i counts as used.
  static void addSortPredicates(bool check, Lib::List<Kernel::Clause*>*& clauses, Lib::DArray<unsigned>& deletedFunctions,
                                const Shell::Property* property = nullptr);
  // Wraps every term of a non-monotonic sort in that sort's function.
  static void addSortFunctions(bool check, Lib::List<Kernel::Clause*>*& clauses,
                               const Shell::Property* property = nullptr);

  // The per-sort flags of the two operations: true for a monotonic sort and
  // for a built-in sort the problem does not use.
  static Lib::DArray<bool> monotonicSorts(bool check, Lib::List<Kernel::Clause*>* clauses,
                                          const Shell::Property* property);

private:
  void monotone(Kernel::Clause* c, Kernel::Literal* l);
  void safe(Kernel::Clause* c, Kernel::Literal* l, Kernel::TermList t, Lib::Stack<SAT::SATLiteral>& start);
  void safe(Kernel::Clause* c, Kernel::Literal* l, Kernel::TermList t);
  bool guards(Kernel::Literal* m, unsigned var, Lib::Stack<SAT::SATLiteral>& acc);
  void addClause(const Lib::Stack<SAT::SATLiteral>& lits);

  unsigned sort;
  bool monotonic = false;
  Lib::DHMap<unsigned, SAT::SATLiteral> extendedFalse;
  Lib::DHMap<unsigned, SAT::SATLiteral> extendedTrue;
  std::unique_ptr<SAT::MinisatInterfacing> solver;
  // the solver records its clauses without owning them
  Lib::Stack<SAT::SATClause*> satClauses;
};

// Inserts sort functions bottom-up into one literal's terms of a
// non-monotonic sort: p(f(X)) becomes p(sf(f(sf(X)))).
class SortFunctionTransformer : public Kernel::TermTransformerTransformTransformed {
public:
  SortFunctionTransformer(Kernel::Literal* lit, const Lib::DArray<bool>& monotonic,
                          const Lib::DArray<unsigned>& sortFunctions)
      : lit(lit), monotonic(monotonic), sortFunctions(sortFunctions)
  {
  }
  Kernel::TermList transformSubterm(Kernel::TermList t) override;

private:
  Kernel::Literal* lit;
  Lib::DArray<bool> monotonic;
  Lib::DArray<unsigned> sortFunctions;
};

} // namespace FMB

#endif
