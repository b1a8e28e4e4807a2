/*
 * DecisionProcedure: the interface of the ground decision procedures. A
 * caller works in cycles: reset, assert literals, ask for the status, then
 * read the conflicts (after an unsatisfiable answer) or a model.
 */
#ifndef DP_DECISIONPROCEDURE_HPP
#define DP_DECISIONPROCEDURE_HPP

#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace DP {

class DecisionProcedure {
public:
  // Callers compare answers with these numbers.
  enum Status { SATISFIABLE = 0, UNSATISFIABLE = 1, UNKNOWN = 2 };

  virtual ~DecisionProcedure() = default;

  // Asserts every literal the procedure accepts; with onlyEqualities, only
  // the positive equalities.
  virtual void addLiterals(Lib::VirtualIterator<Kernel::Literal*> literals, bool onlyEqualities) = 0;
  // Whether the literals asserted since the last reset are consistent; an
  // unsatisfiable answer records one conflict, or every one found when
  // retrieveMultipleCores is set.
  virtual Status getStatus(bool retrieveMultipleCores) = 0;
  // Appends literals describing a model of the asserted literals.
  virtual void getModel(Lib::Stack<Kernel::Literal*>& model) = 0;
  virtual unsigned getUnsatCoreCount() = 0;
  // Appends conflict coreIndex, a subset of the asserted literals that is
  // inconsistent by itself; coreIndex is below getUnsatCoreCount().
  virtual void getUnsatCore(Lib::Stack<Kernel::Literal*>& core, unsigned coreIndex) = 0;
  // Forgets the asserted literals and the conflicts; what was learnt about
  // terms stays.
  virtual void reset() = 0;
};

} // namespace DP

#endif
