/*
 * GlobalSubsumption: shortens a new clause C to a sub-clause C' when the
 * propositional abstraction of every clause seen so far, with C itself,
 * implies the abstraction of C'. Each clause that passes is grounded and
 * added to one SAT solver that lives for the run; the solver is then asked
 * whether its clauses are unsatisfiable when every ground literal of C is
 * assumed false. The assumptions it needed name the literals that stay.
 *
 * With AVATAR assumptions on, the split levels of C become SAT literals of
 * its SAT clause, and the clause's own levels (from_current) or the levels
 * the current model asserts (full_model) become assumptions too; SAT
 * clauses resting on levels the refutation did not assume are kept out of
 * the premises.
 *
 * The grounding index comes from the index manager on attach, or is given
 * at construction by a loop that keeps its own (instance generation, which
 * calls the two-argument perform directly).
 */
#ifndef INFERENCES_GLOBALSUBSUMPTION_HPP
#define INFERENCES_GLOBALSUBSUMPTION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Unit;
}
namespace Indexing {
class GroundingIndex;
}

namespace Inferences {

class GlobalSubsumption : public ForwardSimplificationEngine {
public:
  USE_ALLOCATOR(GlobalSubsumption)

  // The flags are read from opt once. index, when given, stays the
  // caller's; model, when given, turns on the full_model assumptions
  // without an attached algorithm (as attach does).
  explicit GlobalSubsumption(const Shell::Options& opt, Indexing::GroundingIndex* index = nullptr,
                             const AssertedSplitLevels* model = nullptr);

  // ---- engine
  void attach(EngineHost* salg) override;
  void detach() override;
  // The premise iterator reads a process-wide stack: consume it before the
  // next call.
  bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) override;

  // cl itself when nothing is done; otherwise the shorter clause, and prems
  // then holds cl and the first-order premises of the shortening.
  Kernel::Clause* perform(Kernel::Clause* cl, Lib::Stack<Kernel::Unit*>& prems);

private:
  unsigned splitLevelVar(unsigned level);

  Indexing::GroundingIndex* _index; // null until attached or given
  bool _propagationOnly;
  bool _explicitMinimization;
  bool _randomizedMinimization;
  bool _useSplitAssumptions;
  const AssertedSplitLevels* _model; // set only for full_model; not owned
  Lib::Stack<unsigned> _assertedLevels; // work storage of perform
  // The SAT variable of each split level met, and back; they grow for the
  // whole run, as the solver's clauses do.
  Lib::DHMap<unsigned, unsigned> _splitLevelToVar;
  Lib::DHMap<unsigned, unsigned> _varToSplitLevel;
};

} // namespace Inferences

#endif
