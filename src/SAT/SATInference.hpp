/*
 * SATInference: how a SAT clause was derived: propositionally from other SAT
 * clauses, as the stand-in of a first-order unit, or as an assumption. The
 * records form a directed acyclic graph from a derived clause down to its
 * leaves, and the walks here turn a SAT refutation back into the
 * first-order units it rests on.
 */
#ifndef SAT_SATINFERENCE_HPP
#define SAT_SATINFERENCE_HPP

#include "Kernel/Inference.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/UniquePersistentIterator.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATLiteral.hpp"

namespace Kernel {
class Unit;
class Clause;
} // namespace Kernel

namespace SAT {

class SATInference {
public:
  enum InferenceType {
    PROPOSITIONAL = 0,
    FO_CONVERSION = 1,
    ASSUMPTION = 2,
  };

  virtual ~SATInference() {}
  virtual InferenceType getType() const = 0;

  static SATInference* copy(const SATInference* inf);

  // The walks below a clause visit every clause once and raise
  // Lib::InvalidOperationException at a clause without a record, rather
  // than lose the first-order premises behind it. Each appends to acc and
  // then makes the whole stack duplicate-free, keeping top-most occurrences.
  // None may be re-entered (a filter must not start another walk).

  // The clauses below cl whose records are first-order conversions.
  static void collectPropAxioms(SATClause* cl, Lib::Stack<SATClause*>& acc);
  // The units of the first-order-conversion leaves below cl, passing only
  // through clauses the filter accepts; a rejected clause is asked again
  // each time the walk meets it.
  template <class Filter>
  static void collectFilteredFOPremises(SATClause* cl, Lib::Stack<Kernel::Unit*>& acc, Filter filter);
  // The same with every clause accepted.
  static void collectFOPremises(SATClause* cl, Lib::Stack<Kernel::Unit*>& acc);
  // The same as a new list, bottom of the collecting stack first; null for
  // none. No reference count changes.
  static Lib::List<Kernel::Unit*>* getFOPremises(SATClause* cl);

private:
  [[noreturn]] static void missingRecord();
  // The propositional premises of inf, pushed so that the last is popped
  // first; true when inf is a first-order conversion, the walks' leaf.
  static bool expand(SATInference* inf, Lib::Stack<SATClause*>& toDo);
};

class PropInference : public SATInference {
public:
  USE_ALLOCATOR(PropInference)
  // takes over the list cells; the clauses stay the caller's
  explicit PropInference(Lib::List<SATClause*>* premises) : _premises(premises) {}
  ~PropInference() override { Lib::List<SATClause*>::destroy(_premises); }
  InferenceType getType() const override { return PROPOSITIONAL; }
  Lib::List<SATClause*>* premises() const { return _premises; }
  void setPremises(Lib::List<SATClause*>* p) { _premises = p; }

private:
  Lib::List<SATClause*>* _premises;
};

class FOConversionInference : public SATInference {
public:
  USE_ALLOCATOR(FOConversionInference)
  // Holds one reference on the unit (none for a formula unit).
  explicit FOConversionInference(Kernel::Unit* origin);
  explicit FOConversionInference(Kernel::Clause* origin);
  ~FOConversionInference() override;
  InferenceType getType() const override { return FO_CONVERSION; }
  Kernel::Unit* origin() const { return _origin; }

private:
  Kernel::Unit* _origin;
};

class AssumptionInference : public SATInference {
public:
  USE_ALLOCATOR(AssumptionInference)
  InferenceType getType() const override { return ASSUMPTION; }
};

template <class Filter>
void SATInference::collectFilteredFOPremises(SATClause* cl, Lib::Stack<Kernel::Unit*>& acc, Filter filter)
{
  // Process-wide work area (one per filter), not reentrant: a walk allocates only when it must grow.
  static Lib::Stack<SATClause*> toDo;
  static Lib::DHSet<SATClause*> seen;
  toDo.reset();
  seen.reset();

  toDo.push(cl);
  while (toDo.isNonEmpty()) {
    SATClause* c = toDo.pop();
    if (!filter(c) || !seen.insert(c)) {
      continue;
    }
    SATInference* inf = c->inference();
    if (!inf) {
      missingRecord();
    }
    if (expand(inf, toDo)) {
      acc.push(static_cast<FOConversionInference*>(inf)->origin());
    }
  }
  Lib::makeUnique(acc);
}

// The SAT side of a first-order refutation: the SAT premises (not owned) and
// a copy of the assumptions, shrunk by the solver when a proof is printed.
class SATRefutation : public Kernel::SatRefutationData {
public:
  USE_ALLOCATOR(SATRefutation)

  SATRefutation(Lib::List<SATClause*>* premises, const Lib::Stack<SATLiteral>& assumptions)
      : _satPremises(premises), _usedAssumptions(assumptions), _minimized(nullptr)
  {
  }
  ~SATRefutation() override;
  Lib::List<Kernel::Unit*>* minimizedPremises() override;

private:
  Lib::List<SATClause*>* _satPremises; // not owned
  Lib::Stack<SATLiteral> _usedAssumptions;
  // the empty clause derived from the kept premises; null until minimised
  SATClause* _minimized;
};

// A refutation's record arguments; without SAT premises a plain list.
inline Kernel::FromSatRefutation fromSatRefutation(Kernel::InferenceRule rule, Lib::List<Kernel::Unit*>* premises,
                                                   Lib::List<SATClause*>* satPremises,
                                                   const Lib::Stack<SATLiteral>& usedAssumptions)
{
  return Kernel::FromSatRefutation(rule, premises,
                                   satPremises ? new SATRefutation(satPremises, usedAssumptions) : nullptr);
}

} // namespace SAT

#endif
