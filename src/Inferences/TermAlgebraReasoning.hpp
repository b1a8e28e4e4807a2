/*
 * TermAlgebraReasoning: the rules that reason about term-algebra equalities
 * directly on clauses, beside or in place of the term-algebra axioms.
 *
 * Three immediate simplifications (distinctness, injectivity of unary
 * constructors, negative injectivity under an ordering condition) and
 * three generating rules (injectivity, acyclicity over the acyclicity
 * index, and the light acyclicity rule that only looks at one equality).
 * The simplifications leave clauses derived from theory axioms alone
 * untouched, so that the axioms and their pure consequences survive.
 *
 * The generating rules are lazy per literal: the conclusions of one
 * literal are worked out only when those of the literal before it have
 * all been taken.
 */
#ifndef INFERENCES_TERMALGEBRAREASONING_HPP
#define INFERENCES_TERMALGEBRAREASONING_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Inference;
class Ordering;
} // namespace Kernel
namespace Indexing {
class AcyclicityIndex;
}

namespace Inferences {

// The constructor heading t, or -1 for a variable or another head.
int termAlgebraConstructor(Kernel::TermList t);
// An equality whose two sides are headed by two different constructors.
bool distinctConstructorsEquality(Kernel::Literal* lit);
// An equality whose two sides are headed by the same constructor.
bool sameConstructorsEquality(Kernel::Literal* lit);
// c without its literal at index, derived by inf.
Kernel::Clause* removeLit(Kernel::Clause* c, unsigned index, const Kernel::Inference& inf);
// c with the first occurrence of a replaced by b, derived by inf.
Kernel::Clause* replaceLit(Kernel::Clause* c, Kernel::Literal* a, Kernel::Literal* b, const Kernel::Inference& inf);
// Pushes the positions of the proper subterms of t of t's sort that lie on
// constructor paths from t's top, when t's algebra forbids cyclic terms.
void pushSubterms(Kernel::TermList* t, Lib::Stack<Kernel::TermList*>& out);

class DistinctnessISE : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(DistinctnessISE)
  // Removes the last equality between different constructors, or deletes
  // the clause when that literal is a disequality.
  Kernel::Clause* simplify(Kernel::Clause* c) override;
};

class InjectivityISE : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(InjectivityISE)
  // c(s) = c(t) becomes s = t, for the last such literal.
  Kernel::Clause* simplify(Kernel::Clause* c) override;
};

class NegativeInjectivityISE : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(NegativeInjectivityISE)
  // The ordering of the loop the engine serves.
  explicit NegativeInjectivityISE(const Kernel::Ordering& ordering) : _ordering(ordering) {}
  Kernel::Clause* simplify(Kernel::Clause* c) override;
  // Literal i is c(s1..sn) != c(t1..tn), n >= 1, and each sj = tj is
  // smaller than every other literal of c.
  bool litCondition(Kernel::Clause* c, unsigned i) const;

private:
  const Kernel::Ordering& _ordering;
};

class InjectivityGIE : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(InjectivityGIE)
  ClauseIterator generateClauses(Kernel::Clause* premise) override;
};

class AcyclicityGIE : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(AcyclicityGIE)
  AcyclicityGIE() : _index(nullptr) {}
  void attach(EngineHost* salg) override;
  void detach() override;
  ClauseIterator generateClauses(Kernel::Clause* premise) override;

private:
  Indexing::AcyclicityIndex* _index; // while attached
};

class AcyclicityGIE1 : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(AcyclicityGIE1)
  ClauseIterator generateClauses(Kernel::Clause* premise) override;
};

} // namespace Inferences

#endif
