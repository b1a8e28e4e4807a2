/*
 * ShortConflictMetaDP: wraps a decision procedure and keeps, of several
 * conflicts, only the short ones: those of minimal size and those one
 * literal longer. Literals that the SAT solver has fixed at level zero do
 * not count towards a conflict's size.
 *
 * Not re-entrant: getStatus sorts the candidates in one shared work area.
 */
#ifndef DP_SHORTCONFLICTMETADP_HPP
#define DP_SHORTCONFLICTMETADP_HPP

#include "Decision/DecisionProcedure.hpp"
#include "SAT/SAT2FO.hpp"
#include "SAT/SATSolver.hpp"

namespace DP {

class ShortConflictMetaDP : public DecisionProcedure {
public:
  USE_ALLOCATOR(ShortConflictMetaDP)

  // Takes over inner.
  ShortConflictMetaDP(DecisionProcedure* inner, SAT::SAT2FO& sat2fo, SAT::SATSolver* solver)
      : inner(inner), sat2fo(sat2fo), solver(solver)
  {
  }
  ~ShortConflictMetaDP() override { delete inner; }
  ShortConflictMetaDP(const ShortConflictMetaDP&) = delete;
  ShortConflictMetaDP& operator=(const ShortConflictMetaDP&) = delete;

  void addLiterals(Lib::VirtualIterator<Kernel::Literal*> literals, bool onlyEqualities) override
  {
    inner->addLiterals(literals, onlyEqualities);
  }
  Status getStatus(bool retrieveMultipleCores) override;
  void getModel(Lib::Stack<Kernel::Literal*>& model) override { inner->getModel(model); }
  unsigned getUnsatCoreCount() override { return static_cast<unsigned>(unsatCores.size()); }
  // Replaces core's content, unlike the inner procedure.
  void getUnsatCore(Lib::Stack<Kernel::Literal*>& core, unsigned coreIndex) override { core = unsatCores[coreIndex]; }
  void reset() override
  {
    inner->reset();
    unsatCores.reset();
  }

  // The literals whose SAT variable is still open.
  unsigned getCoreSize(const Lib::Stack<Kernel::Literal*>& core);

private:
  Lib::Stack<Lib::Stack<Kernel::Literal*>> unsatCores;
  DecisionProcedure* inner;
  SAT::SAT2FO& sat2fo;
  SAT::SATSolver* solver;
};

} // namespace DP

#endif
