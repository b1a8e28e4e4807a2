/*
 * HyperSuperposition: tries to refute a new unit clause outright by
 * chaining kept unit equalities. For s != t, and for a literal L against a
 * kept complementary unit L', the proper subterms of the two sides are
 * walked together in pre-order; a pair that does not unify is made to by
 * the first kept unit equality that unifies with it (in either
 * orientation), each use in a bank of its own. On success the clause is
 * replaced by the empty clause, derived from it, the complementary unit
 * and the equalities used.
 *
 * The search is greedy: each pair commits to its first rewriter and
 * nothing is retried, so a refutation that needs another choice is missed.
 * Premise sets holding both left and right colours are never used.
 */
#ifndef INFERENCES_HYPERSUPERPOSITION_HPP
#define INFERENCES_HYPERSUPERPOSITION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {
class LiteralIndex;
}
namespace Kernel {
class RobSubstitution;
}

namespace Inferences {

class HyperSuperposition : public ForwardSimplificationEngine {
public:
  USE_ALLOCATOR(HyperSuperposition)

  void attach(EngineHost* salg) override;
  void detach() override;
  // On success premises walks a process-wide stack: consume it before the
  // next call.
  bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) override;

private:
  using ClauseStack = Lib::Stack<Kernel::Clause*>;

  bool tryUnifyingNonequalitySimpl(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises);
  bool tryUnifyingToResolveSimpl(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises);
  static Kernel::Literal* getUnifQueryLit(Kernel::Literal* base);
  bool trySimplifyingFromUnification(Kernel::Clause* cl, Kernel::TermList t1, Kernel::TermList t2, int t2Bank,
                                     ClauseStack& prems, Kernel::Clause*& replacement, ClauseIterator& premises);
  bool tryGetUnifyingPremises(Kernel::TermList t1, Kernel::TermList t2, int t2Bank, Kernel::Color& color,
                              ClauseStack& prems);
  bool tryGetRewriters(Kernel::TermList t1, Kernel::TermList t2, int t2Bank, int& nextBank, Kernel::Color& color,
                       ClauseStack& prems);
  bool tryMakeTopUnifiableByRewriter(Kernel::TermList u1, Kernel::TermList u2, int u2Bank, int& nextBank,
                                     Kernel::Color& color, ClauseStack& prems);
  static bool tryToUnifyTwoTermPairs(Kernel::RobSubstitution& subst, Kernel::TermList a1, int a1Bank,
                                     Kernel::TermList b1, int b1Bank, Kernel::TermList a2, int a2Bank,
                                     Kernel::TermList b2, int b2Bank);

  Indexing::LiteralIndex* _index = nullptr; // kept unit clauses; null while detached
};

} // namespace Inferences

#endif
