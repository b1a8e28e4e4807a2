/*
 * Induction: the generating rule that states an induction axiom for a
 * ground literal of the given clause and resolves the axiom's conclusion
 * against it. For a literal L and a term t in it, the axiom says that the
 * complement of L, with t abstracted to a variable, holds for every value
 * once it holds at the base cases and is kept by the steps; t is of a
 * datatype sort (structural induction, three schemas) or of sort $int
 * (mathematical induction upward and downward from 0).
 *
 * Everything for one premise is built eagerly in InductionClauseIterator's
 * constructor. The memory of inductions already done, the blank constants
 * that key it and the placeholder constants are process-wide: an induction
 * on one term of one literal is made once per run, however often the
 * literal comes back.
 *
 * Two choices keep the rule sound where the naive reading would not be:
 * a codatatype (cyclic values allowed) yields no structural candidate,
 * since structural induction does not hold over infinite values; and every
 * placeholder is a fresh symbol, so no input constant is ever abstracted
 * along with the occurrences it stands for.
 */
#ifndef INFERENCES_INDUCTION_HPP
#define INFERENCES_INDUCTION_HPP

#include "Indexing/ResultSubstitution.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermTransformer.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Formula;
} // namespace Kernel

namespace Inferences {

// Every occurrence of one term, at any depth, replaced by a term or a
// variable. Shared terms make identity the test.
class TermReplacement : public Kernel::TermTransformer {
public:
  TermReplacement(Kernel::Term* original, Kernel::TermList replacement) : _o(original), _r(replacement) {}
  Kernel::TermList transformSubterm(Kernel::TermList trm) override;

private:
  Kernel::Term* _o;
  Kernel::TermList _r;
};

// The generalisations of one literal over the occurrences of one term:
// each iteration replaces a subset of them by the placeholder, proper
// subsets of at most max_induction_gen_subset_size occurrences in
// increasing bit order first, the full set last. Beyond the cap of
// occurrences only the full set is tried.
class LiteralSubsetReplacement : private Kernel::TermTransformer {
public:
  LiteralSubsetReplacement(Kernel::Literal* lit, Kernel::Term* o, Kernel::TermList r);

  // The literal of the next iteration, with rule set to "induction
  // hypothesis" for the full set and "generalized induction hypothesis"
  // for a proper subset; null when there is none left.
  Kernel::Literal* transformSubset(Kernel::InferenceRule& rule);

private:
  Kernel::TermList transformSubterm(Kernel::TermList trm) override;

  // bit k of the iteration number: whether occurrence k is replaced
  unsigned _iteration = 0;
  unsigned _maxIterations;   // 2^_occurrences, read only up to the cap
  unsigned _matchCount = 0;  // occurrences met so far in the current rewrite
  unsigned _occurrences;
  const unsigned _maxOccurrences = 20;
  Kernel::Literal* _lit;
  Kernel::Term* _o;
  Kernel::TermList _r;
};

class Induction : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(Induction)

  // Every conclusion is built before the first comes out, last built first.
  ClauseIterator generateClauses(Kernel::Clause* premise) override;
};

// The inductions from one premise, all made by the constructor.
class InductionClauseIterator {
public:
  using ElementType = Kernel::Clause*;

  // host, when given, takes the clauses colour unblocking makes.
  explicit InductionClauseIterator(Kernel::Clause* premise, EngineHost* host = nullptr);

  bool hasNext() const { return _clauses.isNonEmpty(); }
  Kernel::Clause* next() { return _clauses.pop(); }

  // True the first time the pair is met in the process: the key is lit
  // with t replaced by a blank constant of t's sort, so a literal that
  // differs from an earlier one only in a term of that sort is done too.
  static bool notDone(Kernel::Literal* lit, Kernel::Term* t);
  // A fresh constant per operator type of t's symbol, of t's sort.
  static Kernel::Term* getPlaceholderForTerm(Kernel::Term* t);

private:
  void process(Kernel::Clause* premise, Kernel::Literal* lit);

  // Clausifies the axiom and resolves its conclusion literal against lit.
  void produceClauses(Kernel::Clause* premise, Kernel::Literal* lit, Kernel::Formula* axiom,
                      Kernel::Literal* conclusion, Kernel::InferenceRule rule,
                      Indexing::ResultSubstitutionSP& subst);

  // K is lit or its generalisation, u the term of K to abstract.
  void performStructInductionOne(Kernel::Clause* premise, Kernel::Literal* lit, Kernel::Literal* K,
                                 Kernel::Term* u, Kernel::InferenceRule rule);
  void performStructInductionTwo(Kernel::Clause* premise, Kernel::Literal* lit, Kernel::Literal* K,
                                 Kernel::Term* u, Kernel::InferenceRule rule);
  void performStructInductionThree(Kernel::Clause* premise, Kernel::Literal* lit, Kernel::Literal* K,
                                   Kernel::Term* u, Kernel::InferenceRule rule);
  // t is the induction term itself, which the conclusion variable is bound
  // to when u is its placeholder.
  void performMathInductionOne(Kernel::Clause* premise, Kernel::Literal* lit, Kernel::Literal* K,
                               Kernel::Term* u, Kernel::Term* t, Kernel::InferenceRule rule);
  void performMathInductionTwo(Kernel::Clause* premise, Kernel::Literal* lit, Kernel::Literal* K,
                               Kernel::Term* u, Kernel::InferenceRule rule);

  Lib::Stack<Kernel::Clause*> _clauses;
  EngineHost* _host;
};

} // namespace Inferences

#endif
