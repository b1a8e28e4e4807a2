/*
 * Walks a list of clauses and puts the pieces of each clause that can be split in place of that
 * clause. The list methods hand each clause to splitToExhaustion, which repeats the single split
 * until it reports false. The single split counts which variables share a literal, picks one with
 * the fewest neighbours and builds two clauses from the literals with and without it. Pieces
 * gather in newUnits, apart from the list being walked, so the walk does not visit them; clauses
 * that were not split end up behind them.
 */
#include "Shell/Preprocessing/GeneralSplitting.hpp"

#include <algorithm>
#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHMultiset.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

void GeneralSplitting::apply(Problem& prb)
{
  if (apply(prb.unitList())) {
    prb.markPropertyStale();
  }
}

bool GeneralSplitting::splitToExhaustion(Clause* cl, UnitList*& newUnits)
{
  // A failed first split must leave newUnits untouched: the caller then keeps cl in its own list,
  // and pushing it here would duplicate it.
  if (!apply(cl, newUnits)) {
    return false;
  }
  // This ends because the chosen variable is no argument of the name atom, so each remainder has
  // fewer variables than the clause before it. Components need no further split: the chosen
  // variable meets all the others there, and those meet each other in the name atom.
  while (apply(cl, newUnits)) {
  }
  UnitList::push(cl, newUnits);
  return true;
}

bool GeneralSplitting::apply(UnitList*& units)
{
  UnitList* newUnits = nullptr;
  UnitList** link = &units;
  while (*link) {
    UnitList* cell = *link;
    if (splitToExhaustion(cell->head()->asClause(), newUnits)) {
      *link = cell->tail();
      // Frees just the list cell; the clause is still a premise of its remainder. The link already
      // leads to the next cell, so it is not advanced here.
      delete cell;
    } else {
      link = cell->tailRef();
    }
  }
  if (!newUnits) {
    return false;
  }
  units = UnitList::concat(newUnits, units);
  return true;
}

bool GeneralSplitting::apply(ClauseList*& clauses)
{
  UnitList* newUnits = nullptr;
  ClauseList** link = &clauses;
  while (*link) {
    ClauseList* cell = *link;
    if (splitToExhaustion(cell->head(), newUnits)) {
      *link = cell->tail();
      delete cell;
    } else {
      link = cell->tailRef();
    }
  }
  if (!newUnits) {
    return false;
  }
  // newUnits holds the new clauses newest first; pushing reverses them
  while (newUnits) {
    ClauseList::push(UnitList::pop(newUnits)->asClause(), clauses);
  }
  return true;
}

bool GeneralSplitting::apply(Clause*& cl, UnitList*& newUnits)
{
  // process-wide, emptied at each use so that no split allocates them (not reentrant): the name literal
  static Lib::Stack<TermList> args;
  static Lib::Stack<unsigned> argSorts;
  // and each literal's distinct variables, the literal's run starting at litStart[i]: kept so that the
  // component is found without walking the literals again
  static Lib::Stack<unsigned> litVars;
  static Lib::Stack<unsigned> litStart;
  static VariableIterator vit;

  unsigned n = cl->length();
  // A single literal holds all its variables together, so no variable lacks a neighbour.
  if (n < 2) {
    return false;
  }
  typedef std::pair<unsigned, unsigned> VarPair;
  Lib::Set<unsigned> clauseVars;
  Lib::DHMultiset<VarPair> pairs;
  Lib::DHMultiset<unsigned> degrees;
  litVars.reset();
  litStart.reset();
  for (unsigned i = 0; i < n; i++) {
    // A set for each literal, so that a variable occurring twice, as in p(X,X), is not paired with
    // itself.
    Lib::Set<unsigned> vars;
    vit.reset((*cl)[i]);
    while (vit.hasNext()) {
      vars.insert(vit.next().var());
    }
    size_t first = litVars.size();
    litStart.push(static_cast<unsigned>(first));
    Lib::Set<unsigned>::Iterator it(vars);
    while (it.hasNext()) {
      unsigned v = it.next();
      clauseVars.insert(v);
      litVars.push(v);
    }
    for (size_t a = first; a < litVars.size(); a++) {
      for (size_t b = a + 1; b < litVars.size(); b++) {
        unsigned v1 = litVars[a];
        unsigned v2 = litVars[b];
        VarPair pr = v1 < v2 ? VarPair(v1, v2) : VarPair(v2, v1);
        // Only the first sighting of a pair counts, so a degree is the number of distinct
        // neighbours. In p(X,Y) | q(Y,Z) the degrees are X 1, Y 2, Z 1.
        if (pairs.insert(pr) == 1) {
          degrees.insert(v1);
          degrees.insert(v2);
        }
      }
    }
  }
  // The closing entry lets the last literal's run be read as litStart[i] to litStart[i + 1] like
  // the others.
  litStart.push(static_cast<unsigned>(litVars.size()));
  unsigned varCnt = static_cast<unsigned>(clauseVars.size());
  if (varCnt < 2) {
    return false;
  }

  // Degree varCnt - 1 means meeting every other variable, so the strict comparison below accepts
  // only a variable that misses one. In the example the start is 2, and X or Z wins with 1,
  // whichever is iterated first.
  unsigned best = varCnt - 1;
  unsigned chosen = 0;
  Lib::Set<unsigned>::Iterator cvit(clauseVars);
  while (cvit.hasNext()) {
    unsigned v = cvit.next();
    unsigned degree = degrees.multiplicity(v);
    if (degree < best) {
      best = degree;
      chosen = v;
    }
  }
  // Failure is read from best, since the initial 0 in chosen is also a possible variable number.
  if (best == varCnt - 1) {
    return false;
  }

  // Neither stack stays empty: some literal holds the chosen variable, and a variable it never
  // meets must stand in a literal without it.
  Lib::Stack<Literal*> component;
  Lib::Stack<Literal*> remainder;
  unsigned componentColor = COLOR_TRANSPARENT;
  unsigned remainderColor = COLOR_TRANSPARENT;
  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*cl)[i];
    if (std::find(litVars.begin() + litStart[i], litVars.begin() + litStart[i + 1], chosen) !=
        litVars.begin() + litStart[i + 1]) {
      component.push(lit);
      componentColor |= lit->color();
    } else {
      remainder.push(lit);
      remainderColor |= lit->color();
    }
  }

  // every argument shares a component literal with the chosen variable
  Lib::DHMap<unsigned, unsigned> varSorts;
  for (Literal* lit : component) {
    SortHelper::collectVariableSorts(lit, varSorts);
  }
  args.reset();
  argSorts.reset();
  Lib::DHMultiset<unsigned>::Iterator dit(degrees);
  while (dit.hasNext()) {
    unsigned v = dit.next();
    if (v == chosen) {
      continue;
    }
    VarPair pr = v < chosen ? VarPair(v, chosen) : VarPair(chosen, v);
    if (!pairs.find(pr)) {
      continue;
    }
    args.push(TermList(v, false));
    argSorts.push(varSorts.get(v));
  }

  unsigned arity = static_cast<unsigned>(args.size());
  unsigned namePred = env.signature->addNamePredicate(arity);
  Signature::Symbol* sym = env.signature->getPredicate(namePred);
  sym->setType(OperatorType::getPredicateType(arity, argSorts.begin()));
  if (componentColor != COLOR_TRANSPARENT && remainderColor != COLOR_TRANSPARENT) {
    sym->addColor(static_cast<Color>(componentColor));
  }
  if (env.colorUsed && cl->skip()) {
    sym->markSkip();
  }

  Literal* pLit = Literal::create(namePred, arity, true, false, args.begin());
  component.push(pLit);
  Clause* compCl = Clause::fromStack(
      component, NonspecificInference0(cl->inputType(), InferenceRule::GENERAL_SPLITTING_COMPONENT));
  compCl->inference().setAge(cl->age());
  UnitList::push(compCl, newUnits);
  InferenceStore::instance()->recordSplittingNameLiteral(compCl, pLit);

  remainder.push(Literal::complementaryLiteral(pLit));
  // The component is a premise of the remainder, so it has to be built first.
  Clause* remCl =
      Clause::fromStack(remainder, NonspecificInference2(InferenceRule::GENERAL_SPLITTING, cl, compCl));
  remCl->inference().setAge(cl->age());
  cl = remCl;
  return true;
}

} // namespace Shell
