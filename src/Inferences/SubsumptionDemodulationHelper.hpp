/*
 * SubsumptionDemodulationHelper: what forward and backward subsumption
 * demodulation share once the multi-literal matcher has mapped a side
 * premise D, all but one positive equality l = r, into a clause C.
 *
 * The design choice to know: the bindings of that match (the base) are
 * kept apart from those made while matching one side of l = r onto one
 * subterm of C (the overlay), so that every subterm tried starts from the
 * same base without copying it. Before any subterm is tried, the sides
 * that may serve as left-hand side are chosen so that matching one binds
 * every variable of the other. rewriteMatch is the per-match work that
 * both directions share; they differ only in counters and rule.
 */
#ifndef INFERENCES_SUBSUMPTIONDEMODULATIONHELPER_HPP
#define INFERENCES_SUBSUMPTIONDEMODULATIONHELPER_HPP

#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {
class LiteralIndex;
}
namespace Kernel {
class Clause;
class MLMatcherSD;
} // namespace Kernel

namespace Inferences {

// The literal index of one type that an engine holds from its algorithm's
// manager while attached; given back on release or when the engine goes.
class HeldLiteralIndex {
public:
  explicit HeldLiteralIndex(Indexing::IndexType type) : _type(type) {}
  HeldLiteralIndex(const HeldLiteralIndex&) = delete;
  HeldLiteralIndex& operator=(const HeldLiteralIndex&) = delete;
  ~HeldLiteralIndex() { release(); }

  void request(Indexing::IndexManager* manager);
  void release();
  // Null while none is held.
  Indexing::LiteralIndex* get() const { return _index; }

private:
  Indexing::IndexType _type;
  Indexing::LiteralIndex* _index = nullptr;
  Indexing::IndexManager* _manager = nullptr; // where the index was requested; null when none is held
};

// Invariant: a variable is a key of at most one of the two maps; the base
// is filled only while the overlay is empty, and bind adds to the overlay
// only variables the base lacks. Bound terms are subterms of C, compared
// by identity (shared terms are unique).
class OverlayBinder {
public:
  using BindingsMap = Lib::DHMap<unsigned, Kernel::TermList>;

  // Looks a variable up in both maps; a variable neither binds becomes the
  // ordinary variable shifted by offset, which lies above every variable
  // of C when offset is C's largest variable plus one.
  class UnboundVariableOffsetApplicator {
  public:
    UnboundVariableOffsetApplicator(const OverlayBinder& binder, unsigned offset) : _binder(binder), _offset(offset)
    {
    }
    Kernel::TermList apply(unsigned var) const
    {
      Kernel::TermList t;
      if (_binder._base.find(var, t) || _binder._overlay.find(var, t)) {
        return t;
      }
      return Kernel::TermList(var + _offset, false);
    }

  private:
    const OverlayBinder& _binder; // not owned
    unsigned _offset;
  };

  // ---- lifecycle of one match: clear, fill base; per attempt: reset, bind
  void clear()
  {
    _base.reset();
    _overlay.reset();
  }
  BindingsMap& base() { return _base; }
  void reset() { _overlay.reset(); }

  // ---- the binder of the argument matching
  bool bind(unsigned var, Kernel::TermList term)
  {
    Kernel::TermList bound;
    if (_base.find(var, bound)) {
      return bound == term;
    }
    Kernel::TermList* slot;
    if (_overlay.getValuePtr(var, slot, term)) {
      return true;
    }
    return *slot == term;
  }
  // Special variables are keyed by their number like ordinary ones.
  bool bindSpecialVar(unsigned var, Kernel::TermList term) { return bind(var, term); }

  // ---- the applicator of the substitution; only for bound variables
  Kernel::TermList apply(unsigned var) const
  {
    Kernel::TermList t;
    if (_base.find(var, t)) {
      return t;
    }
    // callers bind every variable they apply (see collectLeftHandSides)
    _overlay.find(var, t);
    return t;
  }

private:
  BindingsMap _base;    // the bindings of the current multi-literal match
  BindingsMap _overlay; // the bindings of the current attempt
};

// Whether every variable of v's image under the applicator occurs in t's.
// Uses process-wide work storage: not reentrant.
bool termContainsAllVariablesOfOtherUnderSubst(Kernel::TermList t, Kernel::TermList v,
                                               const OverlayBinder::UnboundVariableOffsetApplicator& applicator);

class SDHelper {
public:
  // What one match of the side premise into C gives.
  enum class Outcome {
    NONE,        // nothing: try the next match
    SUBSUMED,    // C deleted, the side premise subsumes it
    RESOLVED,    // replaced by C without a literal (subsumption resolution)
    TAUTOLOGY,   // C deleted, the rewrite gave a positive trivial equality
    REWRITTEN    // replaced by the rewritten clause
  };
  // The storage of rewriteMatch; each engine keeps one for the process.
  struct RewriteWork {
    std::vector<bool> isMatched;
    OverlayBinder binder;
    Lib::Stack<Kernel::TermList> lhsVector;
    Lib::DHSet<Kernel::TermList> attempted; // subterms of C tried in this match
  };
  // For the match matcher stands on: the first subterm of an unmatched
  // literal of cl that a left-hand side rewrites, with the redundancy
  // test; a REWRITTEN clause has the given rule and premises cl, side.
  static Outcome rewriteMatch(Kernel::MLMatcherSD& matcher, Kernel::Clause* cl, Kernel::Clause* side,
                              const Kernel::Ordering& ordering, Kernel::InferenceRule rule, RewriteWork& work,
                              Kernel::Clause*& replacement);

  // The sides of eq (of the given argument order) that may be the
  // left-hand side, first side first; the binder holds its base only.
  static void collectLeftHandSides(Kernel::Literal* eq, Kernel::Ordering::Result order, const OverlayBinder& binder,
                                   unsigned offset, Lib::Stack<Kernel::TermList>& lhsVector);

  // lhs onto target on top of the binder's base; on success sets rhsSigma
  // to rhs instantiated and answers true. An equality not strictly
  // oriented needs target greater than rhsSigma. The overlay keeps the
  // attempt's bindings until the next attempt.
  static bool matchAndInstantiate(Kernel::TermList lhs, Kernel::TermList rhs, Kernel::TermList target,
                                  OverlayBinder& binder, Kernel::Ordering::Result order,
                                  const Kernel::Ordering& ordering, Kernel::TermList& rhsSigma);

  // cl without lit, by rule "subsumption resolution" from cl and mcl. Only
  // the first copy of lit is dropped, so a repeated literal still gives a
  // clause of exactly the literals kept.
  static Kernel::Clause* generateSubsumptionResolutionClause(Kernel::Clause* cl, Kernel::Literal* lit,
                                                             Kernel::Clause* mcl);
};

} // namespace Inferences

#endif
