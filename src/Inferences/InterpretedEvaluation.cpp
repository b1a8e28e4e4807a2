/*
 * Turns a clause into its evaluated form, or hands the same pointer back when nothing changed.
 * simplify passes the literals one by one to simplifyLiteral, gathers the survivors in a scratch
 * array and the evaluator's extra literals on a stack, and allocates a clause only at the end.
 * Since the input is never written to, the loop can stop at any point and the scratch contents
 * need no undoing.
 */
#include "Inferences/InterpretedEvaluation.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/InterpretedLiteralEvaluator.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

InterpretedEvaluation::InterpretedEvaluation(bool doNormalize, Ordering& ordering)
    : _simpl(new InterpretedLiteralEvaluator(doNormalize)), _ordering(ordering)
{
  (void)_ordering;
}

InterpretedEvaluation::~InterpretedEvaluation() { delete _simpl; }

bool InterpretedEvaluation::simplifyLiteral(Literal* lit, bool& isConstant, Literal*& resLit, bool& resConst,
                                            Lib::Stack<Literal*>& sideConditions)
{
  // False means "unchanged" to the caller, which then keeps the literal as it stands.
  if (lit->arity() == 0) {
    return false;
  }
  return _simpl->evaluate(lit, isConstant, resLit, resConst, sideConditions);
}

Clause* InterpretedEvaluation::simplify(Clause* cl)
{
  Lib::TimeCounter tc(Lib::TC_INTERPRETED_EVALUATION);

  if (isTheoryAxiomRule(cl->inference().rule())) {
    return cl;
  }

  // Kept literals of the clause being simplified, shared by every call and
  // only grown; not reentrant.
  static Lib::DArray<Literal*> newLits(32);
  static Lib::Stack<Literal*> sideConditions;

  unsigned n = cl->length();
  newLits.ensure(n);
  // Clears what an earlier call left behind when it ended early on a true literal or an overflow.
  sideConditions.reset();
  unsigned kept = 0;
  bool modified = false;
  try {
    for (unsigned i = 0; i < n; i++) {
      Literal* lit = (*cl)[i];
      if (lit->arity() == 0) {
        newLits[kept++] = lit;
        continue;
      }
      bool isConstant = false;
      bool resConst = false;
      Literal* res = lit;
      if (!simplifyLiteral(lit, isConstant, res, resConst, sideConditions)) {
        newLits[kept++] = lit;
        continue;
      }
      if (isConstant) {
        if (resConst) {
          Lib::env.statistics->evaluations++;
          return nullptr;
        }
        modified = true;
        continue;
      }
      newLits[kept++] = res;
      modified = true;
    }
  } catch (const MachineArithmeticException&) {
    return cl;
  }
  if (!modified) {
    return cl;
  }
  // Side conditions can outnumber the dropped literals, so the result may be longer than cl: 3
  // literals with 1 dropped and 2 side conditions give 2 + 2 = 4. With every literal dropped and
  // no side condition, total is 0 and the result is the empty clause.
  unsigned total = kept + static_cast<unsigned>(sideConditions.size());
  newLits.expand(total);
  while (sideConditions.isNonEmpty()) {
    newLits[kept++] = sideConditions.pop();
  }
  Clause* res = new (total) Clause(total, SimplifyingInference1(InferenceRule::EVALUATION, cl));
  for (unsigned i = 0; i < total; i++) {
    (*res)[i] = newLits[i];
  }
  Lib::env.statistics->evaluations++;
  return res;
}

} // namespace Inferences
