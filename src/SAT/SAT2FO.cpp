/*
 * The literal dictionary of AVATAR: both directions are one hash lookup.
 */
#include "SAT/SAT2FO.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "SAT/Preprocess.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "SAT/SATSolver.hpp"

namespace SAT {

SATLiteral SAT2FO::toSAT(Kernel::Literal* lit)
{
  unsigned polarity = lit->isPositive() ? 1 : 0;
  Kernel::Literal* pos = lit->isPositive() ? lit : Kernel::Literal::complementaryLiteral(lit);
  unsigned var;
  // Both maps are filled together, so toFO can undo each number given here; a spare variable skips
  // both.
  if (!_posMap.find(pos, var)) {
    var = _nextVar++;
    _posMap.insert(pos, var);
    _varsToLits.insert(var, pos);
  }
  return SATLiteral(var, polarity);
}

SATClause* SAT2FO::toSAT(Kernel::Clause* cl)
{
  // Process-wide work area, not reentrant: a conversion allocates only the clause it returns.
  static Lib::Stack<SATLiteral> satLits;
  satLits.reset();
  unsigned len = cl->length();
  for (unsigned i = 0; i < len; i++) {
    satLits.push(toSAT((*cl)[i]));
  }
  SATClause* res = SATClause::fromStack(satLits);
  // The record is attached before duplicates are removed, because the result may be null and could
  // not take one.
  res->setInference(new FOConversionInference(cl));
  return Preprocess::removeDuplicateLiterals(res);
}

Kernel::Literal* SAT2FO::toFO(SATLiteral lit) const
{
  Kernel::Literal* pos;
  if (!_varsToLits.find(lit.var(), pos)) {
    return nullptr;
  }
  return lit.isPositive() ? pos : Kernel::Literal::complementaryLiteral(pos);
}

void SAT2FO::collectAssignment(SATSolver& solver, Lib::Stack<Kernel::Literal*>& acc) const
{
  // Spare variables are asked about as well; they drop out below, where toFO finds no literal for
  // them.
  for (unsigned v = 1; v < _nextVar; v++) {
    SATSolver::VarAssignment a = solver.getAssignment(v);
    if (a == SATSolver::DONT_CARE) {
      continue;
    }
    // A variable the model makes false yields the complement, so with p as variable 3 and 3 false,
    // the complement of p is appended.
    Kernel::Literal* lit = toFO(SATLiteral(v, a == SATSolver::TRUE ? 1 : 0));
    if (lit) {
      acc.push(lit);
    }
  }
}

SATClause* SAT2FO::createConflictClause(const Lib::Stack<Kernel::Literal*>& core, Kernel::InferenceRule rule)
{
  // Process-wide work area, not reentrant: kept so that a call allocates only its clauses.
  static Lib::Stack<Kernel::Literal*> negStack;
  negStack.reset();
  // A core of p, ~q from the bottom up fills negStack with q, then ~p: the core's literals cannot
  // all hold together.
  for (size_t i = core.size(); i-- > 0;) {
    negStack.push(Kernel::Literal::complementaryLiteral(core[i]));
  }
  Kernel::Clause* foClause = Kernel::Clause::fromStack(
      negStack, Kernel::Inference(Kernel::NonspecificInference0(Kernel::UnitInputType::AXIOM, rule)));
  // The conversion record made in toSAT holds a reference on foClause, which lets a proof walk
  // reach it from the SAT clause.
  return toSAT(foClause);
}

} // namespace SAT
