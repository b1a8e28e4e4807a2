/*
 * Walks the unit list and, in each clause with a heavy ground side in a negative equality, swaps
 * that literal for one over a fresh predicate. A first pass replaces clauses in place while the
 * name clauses collect on a stack shared by the methods; only then does the list-level perform
 * drain that stack into the list. A direct call of trySplitClause leaves its name clauses waiting
 * there for the next such drain.
 */
#include "Shell/Preprocessing/InequalitySplitting.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

InequalitySplitting::InequalitySplitting(const Options& opt)
    : _threshold(static_cast<unsigned>(opt.inequalitySplitting()))
{
}

void InequalitySplitting::perform(Problem& prb)
{
  if (perform(prb.unitList())) {
    prb.invalidateByRemoval();
  }
}

bool InequalitySplitting::perform(UnitList*& units)
{
  bool modified = false;
  UnitList* lastButOne = nullptr;
  for (UnitList* cell = units; cell; cell = cell->tail()) {
    Clause* cl = cell->head()->asClause();
    Clause* res = trySplitClause(cl);
    if (res != cl) {
      cell->setHead(res);
      modified = true;
    }
    // Ends on the cell before the last one, or stays null for a list of fewer than two units,
    // where insertion starts at the head.
    if (cell->tail() && !cell->tail()->tail()) {
      lastButOne = cell;
    }
  }
  // the name clauses go, newest first, just before the last unit
  UnitList** insertAt = lastButOne ? lastButOne->tailRef() : &units;
  while (_nameClauses.isNonEmpty()) {
    UnitList* fresh = new UnitList(_nameClauses.pop(), *insertAt);
    *insertAt = fresh;
    // Moving on keeps the pop order: units A, B, C with names N1, N2 become A, B, N2, N1, C.
    insertAt = fresh->tailRef();
  }
  return modified;
}

Clause* InequalitySplitting::trySplitClause(Clause* cl)
{
  // process-wide, reused so that no clause allocates a buffer (not reentrant): the new literals
  static Lib::DArray<Literal*> resLits(8);
  unsigned n = cl->length();
  unsigned j = 0;
  // Looks before building, so an unaffected clause comes back as the same pointer, which perform
  // takes to mean unchanged.
  while (j < n && !isSplittable((*cl)[j])) {
    j++;
  }
  if (j == n) {
    return cl;
  }
  resLits.ensure(n);
  for (unsigned k = 0; k < j; k++) {
    resLits[k] = (*cl)[k];
  }
  UnitList* premises = nullptr;
  for (unsigned k = j; k < n; k++) {
    Literal* lit = (*cl)[k];
    if (isSplittable(lit)) {
      Clause* nameClause;
      resLits[k] = splitLiteral(lit, cl->inputType(), nameClause);
      UnitList::push(nameClause, premises);
    } else {
      resLits[k] = lit;
    }
  }
  // Pushed last, so the replaced clause heads the premises, before its name clauses.
  UnitList::push(cl, premises);
  Clause* res = new (n) Clause(n, NonspecificInferenceMany(InferenceRule::INEQUALITY_SPLITTING, premises));
  res->inference().setAge(cl->age());
  for (unsigned k = 0; k < n; k++) {
    (*res)[k] = resLits[k];
  }
  return res;
}

Literal* InequalitySplitting::splitLiteral(Literal* lit, UnitInputType inputType, Clause*& nameClause)
{
  unsigned pred = env.signature->addNamePredicate(1);
  Signature::Symbol* sym = env.signature->getPredicate(pred);
  unsigned sort = SortHelper::getEqualityArgumentSort(lit);
  sym->setType(OperatorType::getPredicateType({sort}));

  TermList s = *lit->nthArgument(0);
  TermList t = *lit->nthArgument(1);
  // With threshold 5, x != s and s ground of weight 7, the swap makes s the named side, giving
  // p(x) and ~p(s). If both sides qualify, the first argument is named.
  if (!isSplittableEqualitySide(s)) {
    std::swap(s, t);
  }
  // The fresh predicate stands for s, so it takes over the colour and skip mark of s.
  if (env.colorUsed) {
    Color color = s.term()->color();
    if (color != COLOR_TRANSPARENT) {
      sym->addColor(color);
    }
    if (s.term()->skip()) {
      sym->markSkip();
    }
  }

  Lib::Stack<Literal*> lits;
  lits.push(makeNameLiteral(pred, s, false));
  Clause* name =
      Clause::fromStack(lits, NonspecificInference0(inputType, InferenceRule::INEQUALITY_SPLITTING_NAME_INTRODUCTION));
  _nameClauses.push(name);
  InferenceStore::instance()->recordIntroducedSymbol(name, false, pred);
  nameClause = name;
  env.statistics->splitInequalities++;
  return makeNameLiteral(pred, t, true);
}

bool InequalitySplitting::isSplittable(Literal* lit) const
{
  return lit->isEquality() && lit->isNegative() &&
         (isSplittableEqualitySide(*lit->nthArgument(0)) || isSplittableEqualitySide(*lit->nthArgument(1)));
}

bool InequalitySplitting::isSplittableEqualitySide(TermList t) const
{
  // Ground, because a variable of s would lose its link to the rest of the clause once s stood in
  // a separate one.
  return t.isTerm() && t.term()->ground() && t.term()->weight() >= _threshold;
}

Literal* InequalitySplitting::makeNameLiteral(unsigned predicate, TermList arg, bool polarity)
{
  return Literal::create(predicate, 1, polarity, false, &arg);
}

} // namespace Shell
