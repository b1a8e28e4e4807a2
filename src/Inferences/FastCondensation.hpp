/*
 * FastCondensation: removes a literal L of C when a substitution moving
 * only the variables that occur in L alone maps L onto another literal M of
 * C. Such a substitution leaves the rest of C unchanged, so C without L is
 * equivalent to C; no unifier and no subsumption check are needed, at the
 * price of missing condensations that instantiate a shared variable.
 */
#ifndef INFERENCES_FASTCONDENSATION_HPP
#define INFERENCES_FASTCONDENSATION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"

namespace Inferences {

class FastCondensation : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(FastCondensation)

  // c itself or c without one literal, never null. Not reentrant: the
  // variable map and the binder are shared by every call.
  Kernel::Clause* simplify(Kernel::Clause* c) override;

  // The matcher's binder: a variable of the base literal that also occurs
  // in another literal may only be bound to itself.
  class CondensationBinder {
  public:
    void setVarLits(const Lib::DHMap<unsigned, int>* varLits) { _varLits = varLits; }
    void reset() { _bindings.reset(); }
    bool bind(unsigned var, Kernel::TermList t)
    {
      if (_varLits->get(var) == -1) {
        return t.isVar() && !t.isSpecialVar() && t.var() == var;
      }
      Kernel::TermList* bound;
      if (_bindings.getValuePtr(var, bound, t)) {
        return true;
      }
      return *bound == t;
    }
    // no special variable occurs in a clause of the loop
    bool bindSpecialVar(unsigned, Kernel::TermList) { return false; }

  private:
    // ---- the call's variable map: the only literal a variable occurs in, or -1
    const Lib::DHMap<unsigned, int>* _varLits = nullptr; // not owned
    // ---- this attempt's bindings
    Lib::DHMap<unsigned, Kernel::TermList> _bindings;
  };
};

} // namespace Inferences

#endif
