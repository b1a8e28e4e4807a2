/*
 * Superposition: the generating rule that rewrites with equations. From an
 * equation clause l = r | D and a target clause L[s] | C, where l and the
 * non-variable subterm s of the selected literal L unify with sigma, it
 * derives (L[r] | C | D)sigma, replacing every occurrence of s sigma in
 * L sigma (and, with simultaneous superposition, in C sigma too).
 *
 * The given clause takes part in both directions: forward as the target,
 * its rewritable subterms looked up among the active left-hand sides, and
 * backward as the equation, its left-hand sides looked up among the active
 * subterms. It is already active when the rule runs, so it meets itself;
 * that inference is made in the forward direction only.
 *
 * Everything is lazy: index retrieval and conclusion building happen as the
 * saturation loop pulls the result, under the "superposition" time counter.
 */
#ifndef INFERENCES_SUPERPOSITION_HPP
#define INFERENCES_SUPERPOSITION_HPP

#include <utility>

#include "Indexing/SLQueryResult.hpp"
#include "Indexing/TermIndex.hpp"
#include "Indexing/TermQueryResult.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Saturation {
class PassiveClauseContainer;
}

namespace Inferences {

class Superposition : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(Superposition)

  using ConstraintStackSP = Indexing::UnificationConstraintStackSP;
  // a literal with one of its subterms (or left-hand sides)
  using LitTerm = std::pair<Kernel::Literal*, Kernel::TermList>;
  using Candidate = std::pair<LitTerm, Indexing::TermQueryResult>;

  Superposition() : _subtermIndex(nullptr), _lhsIndex(nullptr), _ordering(nullptr) {}

  // ---- engine
  void attach(EngineHost* salg) override;
  void detach() override;
  Lib::VirtualIterator<Kernel::Clause*> generateClauses(Kernel::Clause* premise) override;

  // ---- one inference: the conclusion, or null when none is made.
  // equationFromIndex: the equation clause's terms are read on the result
  // side of unifier (forward), else on the query side. constraints and
  // passive may be null (no constraints, no limit tests).
  Kernel::Clause* performSuperposition(Kernel::Clause* targetClause, Kernel::Literal* targetLit,
                                       Kernel::TermList targetTerm, Kernel::Clause* equationClause,
                                       Kernel::Literal* equationLit, Kernel::TermList lhs,
                                       Indexing::ResultSubstitutionSP unifier, bool equationFromIndex,
                                       Saturation::PassiveClauseContainer* passive, ConstraintStackSP constraints);

  // ---- the tests made before a conclusion is built
  // False (and counted, and shown under show_blocked) for clashing colours.
  bool checkClauseColorCompatibility(Kernel::Clause* equationClause, Kernel::Clause* targetClause);
  // Whether the variable lhs may rewrite: it must not occur at a non-variable
  // place of another literal of the equation clause (answer literals aside).
  static bool checkSuperpositionFromVariable(Kernel::Clause* equationClause, Kernel::Literal* equationLit,
                                             Kernel::TermList lhs);
  // False when the conclusion's weight, bounded from below without building
  // it, already fails the passive container's weight limit.
  static bool earlyWeightLimitCheck(Kernel::Clause* equationClause, Kernel::Literal* equationLit,
                                    Kernel::Clause* targetClause, Kernel::Literal* targetLit,
                                    Kernel::TermList targetTerm, Kernel::TermList lhs, Kernel::TermList rhs,
                                    Indexing::ResultSubstitutionSP unifier, bool equationFromIndex,
                                    Saturation::PassiveClauseContainer* passive, unsigned positiveBound,
                                    const Kernel::Inference& inference);

  // ---- the stages of the lazy result
  // literal -> (literal, rewritable subterm)
  class RewriteableSubtermsFn {
  public:
    explicit RewriteableSubtermsFn(const Kernel::Ordering& ord) : _ord(&ord) {}
    Lib::VirtualIterator<LitTerm> operator()(Kernel::Literal* lit) const;

  private:
    const Kernel::Ordering* _ord;
  };
  // (literal, subterm) -> its unifiers among the left-hand sides
  class ApplicableRewritesFn {
  public:
    ApplicableRewritesFn(Indexing::SuperpositionLHSIndex* index, bool withConstraints)
        : _index(index), _withConstraints(withConstraints)
    {
    }
    Lib::VirtualIterator<Candidate> operator()(const LitTerm& arg) const;

  private:
    Indexing::SuperpositionLHSIndex* _index;
    bool _withConstraints;
  };
  // (literal, left-hand side) -> its unifiers among the rewritable subterms
  class RewritableResultsFn {
  public:
    RewritableResultsFn(Indexing::SuperpositionSubtermIndex* index, bool withConstraints)
        : _index(index), _withConstraints(withConstraints)
    {
    }
    Lib::VirtualIterator<Candidate> operator()(const LitTerm& arg) const;

  private:
    Indexing::SuperpositionSubtermIndex* _index;
    bool _withConstraints;
  };
  // a forward candidate -> its conclusion or null
  class ForwardResultFn {
  public:
    ForwardResultFn(Kernel::Clause* cl, Superposition& parent, Saturation::PassiveClauseContainer* passive)
        : _cl(cl), _parent(&parent), _passive(passive)
    {
    }
    Kernel::Clause* operator()(const Candidate& arg) const;

  private:
    Kernel::Clause* _cl;
    Superposition* _parent;
    Saturation::PassiveClauseContainer* _passive;
  };
  // a backward candidate -> its conclusion, or null (always for the premise
  // itself, whose self-inferences are made forward)
  class BackwardResultFn {
  public:
    BackwardResultFn(Kernel::Clause* cl, Superposition& parent, Saturation::PassiveClauseContainer* passive)
        : _cl(cl), _parent(&parent), _passive(passive)
    {
    }
    Kernel::Clause* operator()(const Candidate& arg) const;

  private:
    Kernel::Clause* _cl;
    Superposition* _parent;
    Saturation::PassiveClauseContainer* _passive;
  };

private:
  // ---- indices, null while detached
  Indexing::SuperpositionSubtermIndex* _subtermIndex; // index type 6
  Indexing::SuperpositionLHSIndex* _lhsIndex;         // index type 7
  // the attached algorithm's, kept from attach for every inference
  const Kernel::Ordering* _ordering;
};

} // namespace Inferences

#endif
