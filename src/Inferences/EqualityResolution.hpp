/*
 * EqualityResolution: the generating rule that removes a selected negative
 * equality s != t from a clause C | s != t by unifying s with t, giving C
 * under the unifier. Under unification with abstraction the unifier may
 * come with constraints, each of which the conclusion carries as one more
 * negative equality after C.
 *
 * The same inference on one literal, with no maximality after-check, is
 * offered to hyper-superposition as tryResolveEquality. The engine asks
 * for no index.
 */
#ifndef INFERENCES_EQUALITYRESOLUTION_HPP
#define INFERENCES_EQUALITYRESOLUTION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Inferences {

class EqualityResolution : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(EqualityResolution)

  ~EqualityResolution() override;

  // The conclusions of the premise's selected negative equalities, in
  // position order, each built and counted when it is pulled.
  Lib::VirtualIterator<Kernel::Clause*> generateClauses(Kernel::Clause* premise) override;

  // The conclusion of resolving lit, a negative equality of cl, or null
  // when its sides do not unify or the conclusion is discarded; consults
  // no ordering and so never blocks.
  static Kernel::Clause* tryResolveEquality(Kernel::Clause* cl, Kernel::Literal* lit);

  struct IsNegativeEqualityFn {
    bool operator()(Kernel::Literal* l) const { return l->isEquality() && l->isNegative(); }
  };

  // lit -> the conclusion of resolving lit in the premise, or null.
  class ResultFn {
  public:
    // ord is read only under afterCheck; tryResolveEquality passes none.
    ResultFn(bool afterCheck, const Kernel::Ordering* ord, Kernel::Clause* premise)
        : _afterCheck(afterCheck), _ord(ord), _premise(premise), _length(premise->length())
    {
    }
    Kernel::Clause* operator()(Kernel::Literal* lit) const;

  private:
    bool _afterCheck;
    const Kernel::Ordering* _ord;
    Kernel::Clause* _premise;
    unsigned _length;
  };
};

} // namespace Inferences

#endif
