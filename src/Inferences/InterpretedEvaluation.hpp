/*
 * InterpretedEvaluation: the immediate simplification that runs the
 * interpreted literal evaluator over every literal of a clause. A literal
 * evaluated to true deletes the clause, one evaluated to false is dropped,
 * any other evaluated literal replaces the one it came from; the result is
 * derived by "evaluation".
 *
 * Theory axioms are left alone, so that the evaluator does not undo them.
 */
#ifndef INFERENCES_INTERPRETEDEVALUATION_HPP
#define INFERENCES_INTERPRETEDEVALUATION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class InterpretedLiteralEvaluator;
class Literal;
class Ordering;
} // namespace Kernel

namespace Inferences {

class InterpretedEvaluation : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(InterpretedEvaluation)

  InterpretedEvaluation(bool doNormalize, Kernel::Ordering& ordering);
  ~InterpretedEvaluation() override;
  InterpretedEvaluation(const InterpretedEvaluation&) = delete;
  InterpretedEvaluation& operator=(const InterpretedEvaluation&) = delete;

  // cl itself, null for a clause made true, or the evaluated clause. An
  // overflow in the AC folding leaves cl as it is. Not reentrant: the
  // scratch array of literals is shared by every call.
  Kernel::Clause* simplify(Kernel::Clause* cl) override;

private:
  bool simplifyLiteral(Kernel::Literal* lit, bool& isConstant, Kernel::Literal*& resLit, bool& resConst,
                       Lib::Stack<Kernel::Literal*>& sideConditions);

  Kernel::InterpretedLiteralEvaluator* _simpl; // owned
  Kernel::Ordering& _ordering;
};

} // namespace Inferences

#endif
