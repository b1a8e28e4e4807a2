/*
 * InterpretedNormalizer: brings the interpreted arithmetic of a problem into
 * the smaller vocabulary the theory axioms and the evaluator work with.
 * "$greater", "$greatereq" and "$lesseq" become "$less" (arguments swapped,
 * polarity reversed, or both); "$difference" becomes "$sum" with "$uminus";
 * "$successor" becomes "$sum" with 1; "$quotient_t" and "$quotient_f" over
 * $rat and $real become "$truncate" or "$floor" of "$quotient". Operations
 * that are the identity by their sort ("$floor" on $int, "$to_real" of a
 * $real, ...) are replaced by their argument, and "$is_int" and the like of
 * a term already of that kind are decided.
 *
 * The translators are chosen by what the signature holds when the
 * normaliser is built, not by what the units contain. Every changed unit is
 * replaced by one derived by "theory normalization"; a clause made a
 * tautology is removed.
 */
#ifndef SHELL_INTERPRETEDNORMALIZER_HPP
#define SHELL_INTERPRETEDNORMALIZER_HPP

#include "Kernel/FormulaTransformer.hpp"
#include "Kernel/TermTransformer.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/List.hpp"
#include "Runtime/ScopedPtr.hpp"

namespace Kernel {
class Clause;
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class InterpretedNormalizer {
public:
  USE_ALLOCATOR(InterpretedNormalizer)

  class IneqTranslator;
  class FunctionTranslator;
  class BinaryMinusTranslator;
  class SuccessorTranslator;
  class RoundingFunctionTranslator;
  class NLiteralTransformer;
  class NFormulaTransformer;

  InterpretedNormalizer();
  ~InterpretedNormalizer();
  InterpretedNormalizer(const InterpretedNormalizer&) = delete;
  InterpretedNormalizer& operator=(const InterpretedNormalizer&) = delete;

  // Invalidates the problem's property when anything changed.
  void apply(Kernel::Problem& prb);
  // In place; whether a unit was replaced or removed.
  bool apply(Lib::List<Kernel::Unit*>*& units);
  // cl itself, null for a tautology, or a new clause. Not reentrant: the
  // list of new literals is shared by every call.
  Kernel::Clause* apply(Kernel::Clause* cl);

  static bool isTrivialInterpretation(Kernel::Theory::Interpretation itp);

private:
  NLiteralTransformer* literalTransformer;
};

class InterpretedNormalizer::IneqTranslator {
public:
  USE_ALLOCATOR(IneqTranslator)

  unsigned sourcePredicate;
  unsigned targetPredicate;
  bool swapArguments;
  bool reversePolarity;
};

class InterpretedNormalizer::FunctionTranslator {
public:
  explicit FunctionTranslator(unsigned source) : sourceFunction(source) {}
  virtual ~FunctionTranslator() {}
  // The replacement of a term whose top symbol is sourceFunction.
  virtual Kernel::TermList translate(Kernel::Term* trm) = 0;

  unsigned sourceFunction;
};

// a - b into a + (-b)
class InterpretedNormalizer::BinaryMinusTranslator : public FunctionTranslator {
public:
  USE_ALLOCATOR(BinaryMinusTranslator)
  BinaryMinusTranslator(unsigned source, unsigned plus, unsigned unaryMinus)
      : FunctionTranslator(source), plusFunction(plus), unaryMinusFunction(unaryMinus)
  {
  }
  Kernel::TermList translate(Kernel::Term* trm) override;

  unsigned plusFunction;
  unsigned unaryMinusFunction;
};

// succ(a) into a + 1
class InterpretedNormalizer::SuccessorTranslator : public FunctionTranslator {
public:
  USE_ALLOCATOR(SuccessorTranslator)
  SuccessorTranslator(unsigned source, unsigned plus, Kernel::TermList oneNumeral)
      : FunctionTranslator(source), plusFunction(plus), one(oneNumeral)
  {
  }
  Kernel::TermList translate(Kernel::Term* trm) override;

  unsigned plusFunction;
  Kernel::TermList one;
};

// a rounded quotient into the rounding of the plain quotient
class InterpretedNormalizer::RoundingFunctionTranslator : public FunctionTranslator {
public:
  USE_ALLOCATOR(RoundingFunctionTranslator)
  RoundingFunctionTranslator(unsigned source, unsigned operation, unsigned rounding)
      : FunctionTranslator(source), operationFunction(operation), roundingFunction(rounding)
  {
  }
  Kernel::TermList translate(Kernel::Term* trm) override;

  unsigned operationFunction;
  unsigned roundingFunction;
};

class InterpretedNormalizer::NLiteralTransformer : private Kernel::TermTransformer {
public:
  USE_ALLOCATOR(NLiteralTransformer)

  // The translators of what the signature holds now; adds missing target
  // symbols.
  NLiteralTransformer();

  // The literal with its operations rewritten and an inequality turned
  // into "$less".
  Kernel::Literal* apply(Kernel::Literal* lit);
  // A term, special terms included, the same word when nothing changed.
  Kernel::TermList apply(Kernel::TermList trm) { return transform(trm); }

private:
  Kernel::TermList transformSubterm(Kernel::TermList trm) override;
  // The term with its top rewritten until no translator or trivial
  // operation applies there.
  Kernel::TermList rewriteTop(Kernel::TermList trm);

  void addIneq(Kernel::Theory::Interpretation source, Kernel::Theory::Interpretation target, bool swap, bool reverse);
  void addBinaryMinus(Kernel::Theory::Interpretation source, Kernel::Theory::Interpretation plus,
                      Kernel::Theory::Interpretation minus);
  void addSuccessor();
  void addRounding(Kernel::Theory::Interpretation source, Kernel::Theory::Interpretation operation,
                   Kernel::Theory::Interpretation rounding);

  Lib::DArray<Lib::ScopedPtr<IneqTranslator>> predicateTranslators;
  Lib::DArray<Lib::ScopedPtr<FunctionTranslator>> functionTranslators;
};

class InterpretedNormalizer::NFormulaTransformer : public Kernel::FormulaTransformer {
public:
  explicit NFormulaTransformer(NLiteralTransformer* lt) : literalTransformer(lt) {}
  ~NFormulaTransformer() override {}

protected:
  Kernel::Formula* applyLiteral(Kernel::Formula* f) override;
  // Keeps the formula when its boolean term does not change, where the base
  // rule always makes a new node.
  Kernel::Formula* applyBoolTerm(Kernel::Formula* f) override;

private:
  NLiteralTransformer* literalTransformer; // the normaliser's
};

} // namespace Shell

#endif
