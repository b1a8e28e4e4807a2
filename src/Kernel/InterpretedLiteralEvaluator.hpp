/*
 * InterpretedLiteralEvaluator: simplifies arithmetic terms and literals by
 * computation. Interpreted functions of numerals fold into a numeral,
 * $sum and $product lose their neutral arguments, comparisons of numerals
 * and equalities of numerals or of identical sides are decided, numerals
 * convert between $int, $rat and $real, and under use_ac_eval the numerals
 * under nested applications of one $sum or $product are gathered into one.
 *
 * Evaluation is innermost first: every proper subterm is rebuilt from its
 * evaluated arguments and then offered to the evaluator object that claims
 * its symbol. Which object claims a symbol is found on the first request
 * and kept in a table by symbol number.
 *
 * An arithmetic error of one operation (overflow, division by 0) leaves that
 * term as it is, except in the AC folding, whose MachineArithmeticException
 * reaches the caller of evaluate.
 */
#ifndef KERNEL_INTERPRETEDLITERALEVALUATOR_HPP
#define KERNEL_INTERPRETEDLITERALEVALUATOR_HPP

#include "Kernel/TermTransformer.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

class InterpretedLiteralEvaluator : public TermTransformerTransformTransformed {
public:
  USE_ALLOCATOR(InterpretedLiteralEvaluator)

  // What an evaluator makes of a literal.
  struct PredResult {
    enum Kind { NONE, TRUTH, LITERAL } kind = NONE;
    bool value = false;
    Literal* literal = nullptr;

    static PredResult none() { return PredResult(); }
    static PredResult truth(bool v)
    {
      PredResult r;
      r.kind = TRUTH;
      r.value = v;
      return r;
    }
  };

  class Evaluator {
  public:
    virtual ~Evaluator() {}
    virtual bool canEvaluateFunc(unsigned /*func*/) { return false; }
    virtual bool canEvaluatePred(unsigned /*pred*/) { return false; }
    // True with res set when the term was rewritten.
    virtual bool tryEvaluateFunc(Term* /*trm*/, TermList& /*res*/) { return false; }
    virtual PredResult tryEvaluatePred(Literal* /*lit*/) { return PredResult::none(); }
  };

  // The flag is kept for the clients that pass normalize_inequalities;
  // evaluation does not read it.
  explicit InterpretedLiteralEvaluator(bool flag);
  ~InterpretedLiteralEvaluator() override;
  InterpretedLiteralEvaluator(const InterpretedLiteralEvaluator&) = delete;
  InterpretedLiteralEvaluator& operator=(const InterpretedLiteralEvaluator&) = delete;

  // resLit is the evaluated literal; isConstant tells whether it is
  // constantly resConst. True when constant or resLit is not lit. Adds no
  // side conditions. Throws MachineArithmeticException from the AC folding.
  bool evaluate(Literal* lit, bool& isConstant, Literal*& resLit, bool& resConst,
                Lib::Stack<Literal*>& sideConditions);

  TermList transformSubterm(TermList trm) override;

  // The evaluator that claims the symbol, or null.
  Evaluator* getFuncEvaluator(unsigned func);
  Evaluator* getPredEvaluator(unsigned pred);

  bool flag() const { return _flag; }

private:
  // Fills the table up to n on first request, the last registered
  // evaluator tried first.
  Evaluator* lookup(Lib::DArray<Evaluator*>& table, unsigned n, bool pred);

  Lib::Stack<Evaluator*> _evals; // owned, in registration order
  Lib::DArray<Evaluator*> _funEvaluators;
  Lib::DArray<Evaluator*> _predEvaluators;
  bool _flag;
};

} // namespace Kernel

#endif
