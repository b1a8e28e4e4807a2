/*
 * Picks units by spreading from the goals along shared symbols, or, in a levels run, only records
 * the step at which each is reached. Extraction turns a unit into its distinct symbol ids. One
 * pass over the units counts how many mention each id, a second files each candidate in _def under
 * the ids that may trigger it, and a breadth-first queue then starts from the other units and uses
 * up those lists. The counts must be complete before candidates are filed, and the filing before
 * the search starts.
 */
#include "Shell/Preprocessing/SineSelector.hpp"

#include <limits>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Deque.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

// ---------------------------------------------------------------- extraction

void SineSymbolExtractor::addSymIds(Literal* lit, Lib::Stack<unsigned>& ids)
{
  // With p numbered 3, f 1 and a 2, the shared literal p(f(a)) yields 6, 3, 5.
  ids.push(2 * lit->functor());
  if (lit->shared()) {
    for (NonVariableIterator it(lit); it.hasNext();) {
      ids.push(2 * it.next().term()->functor() + 1);
    }
    return;
  }
  // Nested terms may be visited more than once this way; the repeats do no harm because
  // extractSymIds drops them.
  for (NonVariableIterator it(lit); it.hasNext();) {
    addSymIds(it.next().term(), ids);
  }
}

void SineSymbolExtractor::addSymIds(Term* t, Lib::Stack<unsigned>& ids)
{
  if (t->shared()) {
    ids.push(2 * t->functor() + 1);
    for (NonVariableIterator it(t); it.hasNext();) {
      ids.push(2 * it.next().term()->functor() + 1);
    }
    return;
  }
  // The functor of a special term is a kind tag, not a function number, so it yields no id. The
  // switch gathers what hangs in the special data; ordinary arguments are reached by the loop at
  // the end.
  if (t->isSpecial()) {
    const Term::SpecialTermData* sd = t->getSpecialData();
    switch (t->functor()) {
    case Term::SF_ITE:
      extractFormulaSymbols(sd->getCondition(), ids);
      break;
    case Term::SF_FORMULA:
      extractFormulaSymbols(sd->getFormula(), ids);
      break;
    case Term::SF_TUPLE:
      addSymIds(sd->getTupleTerm(), ids);
      break;
    case Term::SF_LET:
    case Term::SF_LET_TUPLE: {
      TermList binding = sd->getBinding();
      if (binding.isTerm()) {
        addSymIds(binding.term(), ids);
      }
      break;
    }
    default:
      break;
    }
  } else {
    ids.push(2 * t->functor() + 1);
  }
  // a term that is not shared may hold special terms at any depth, so every
  // subterm goes through this rule again
  for (NonVariableIterator it(t); it.hasNext();) {
    addSymIds(it.next().term(), ids);
  }
}

void SineSymbolExtractor::extractFormulaSymbols(Formula* f, Lib::Stack<unsigned>& ids)
{
  // A local stack keeps calls apart when a term inside a literal leads back here with another
  // formula. Connectives without a case below add no ids.
  Lib::Stack<Formula*> todo;
  todo.push(f);
  while (todo.isNonEmpty()) {
    Formula* g = todo.pop();
    switch (g->connective()) {
    case LITERAL:
      addSymIds(g->literal(), ids);
      break;
    case AND:
    case OR:
      for (FormulaList* l = g->args(); l; l = l->tail()) {
        todo.push(l->head());
      }
      break;
    case IMP:
    case IFF:
    case XOR:
      todo.push(g->left());
      todo.push(g->right());
      break;
    case NOT:
      todo.push(g->uarg());
      break;
    case FORALL:
    case EXISTS:
      todo.push(g->qarg());
      break;
    case BOOL_TERM: {
      TermList t = g->getBooleanTerm();
      if (t.isTerm()) {
        addSymIds(t.term(), ids);
      }
      break;
    }
    default:
      break;
    }
  }
}

Lib::VirtualIterator<unsigned> SineSymbolExtractor::extractSymIds(Unit* u)
{
  // scratch of every extraction, kept warm across calls; not reentrant
  static Lib::Stack<unsigned> itms;
  // The ids are copied into list cells below, so a later call may reset this stack while an
  // earlier iterator is still being read.
  itms.reset();
  if (u->isClause()) {
    Clause* cl = u->asClause();
    for (unsigned i = 0; i < cl->length(); i++) {
      addSymIds((*cl)[i], itms);
    }
  } else {
    extractFormulaSymbols(u->asFormulaUnit()->formula(), itms);
  }
  if (itms.isEmpty()) {
    return Lib::VirtualIterator<unsigned>::getEmpty();
  }
  // walking from the top and prepending orders the ids by last occurrence
  Lib::Recycled<Lib::DHSet<unsigned>> met;
  Lib::List<unsigned>* res = nullptr;
  // For 4, 7, 4 the topmost 4 is prepended, then 7, and the lowest 4 is already met, so the
  // iterator gives 7, 4.
  for (size_t i = itms.size(); i > 0; i--) {
    unsigned id = itms[i - 1];
    if (met->insert(id)) {
      Lib::List<unsigned>::push(id, res);
    }
  }
  return pvi(Lib::List<unsigned>::DestructiveIterator(res));
}

unsigned SineSymbolExtractor::getSymIdBound()
{
  // The highest ids are 2 * preds - 2 and 2 * funs - 1. With 3 predicates and 5 functions the
  // bounds are 5 and 10, so ids 0 to 9 fit.
  unsigned preds = env.signature->predicates();
  unsigned funs = env.signature->functions();
  unsigned predBound = 2 * preds - 1;
  unsigned funBound = 2 * funs;
  return predBound > funBound ? predBound : funBound;
}

void SineBase::initGeneralityFunction(Lib::List<Unit*>* units)
{
  // Counts start from zero and cover goals as well as candidates. A unit adds one per symbol
  // however often it mentions it, since the extracted ids are distinct.
  _gen.init(_symExtr.getSymIdBound(), 0);
  for (Lib::List<Unit*>* l = units; l; l = l->tail()) {
    for (Lib::VirtualIterator<unsigned> ids = _symExtr.extractSymIds(l->head()); ids.hasNext();) {
      _gen[ids.next()]++;
    }
  }
}

// ---------------------------------------------------------------- selection

SineSelector::SineSelector(const Options& opt)
    : _onIncluded(opt.sineSelection() == Options::SineSelection::INCLUDED),
      _strict(opt.sineTolerance() == 1.0f),
      _genThreshold(opt.sineGeneralityThreshold()),
      _tolerance(opt.sineTolerance()),
      _depthLimit(opt.sineDepth()),
      _justForSineLevels(false)
{
}

SineSelector::SineSelector(bool onIncluded, float tolerance, unsigned depthLimit, unsigned genThreshold,
                           bool justForSineLevels)
    : _onIncluded(onIncluded),
      _strict(tolerance == 1.0f),
      _genThreshold(genThreshold),
      _tolerance(tolerance),
      _depthLimit(depthLimit),
      _justForSineLevels(justForSineLevels)
{
}

SineSelector::~SineSelector()
{
  // What is left here are the lists of symbols the search did not meet.
  for (Lib::List<Unit*>*& l : _def) {
    Lib::List<Unit*>::destroy(l);
    l = nullptr;
  }
}

void SineSelector::updateDefRelation(Unit* u)
{
  Lib::VirtualIterator<unsigned> ids = _symExtr.extractSymIds(u);
  // No symbol can ever trigger such a unit, so it is set aside and perform adds it to the result
  // unconditionally.
  if (!ids.hasNext()) {
    if (_justForSineLevels) {
      u->inference().setSineLevel(0);
    }
    _unitsWithoutSymbols.push(u);
    return;
  }

  // the symbols tied for the least generality above the threshold; kept
  // warm across calls, not reentrant
  static Lib::Stack<unsigned> equalGenerality;
  equalGenerality.reset();
  unsigned minGen = std::numeric_limits<unsigned>::max();
  while (ids.hasNext()) {
    unsigned s = ids.next();
    unsigned g = _gen[s];
    // The unit itself was counted, so g is at least 1 and a threshold of 0 switches this case off.
    if (g <= _genThreshold) {
      Lib::List<Unit*>::push(u, _def[s]);
    } else if (_strict) {
      if (g < minGen) {
        equalGenerality.reset();
      }
      if (g <= minGen) {
        equalGenerality.push(s);
      }
    }
    if (g < minGen) {
      minGen = g;
    }
  }

  if (_strict) {
    // A symbol at or below the threshold also lowers minGen, and the ties are then not the least
    // general and are ignored. With threshold 0 and generalities 5, 3, 3 the 5 is discarded and
    // both symbols of generality 3 trigger u.
    if (minGen > _genThreshold) {
      for (unsigned s : equalGenerality) {
        Lib::List<Unit*>::push(u, _def[s]);
      }
    }
    return;
  }

  unsigned bound;
  // A tolerance of -1 lets every symbol of u trigger it. Otherwise the product is truncated:
  // minGen 3 and tolerance 1.5 give 4.5 and a bound of 4, so generalities 3 and 4 trigger u and 5
  // does not.
  if (_tolerance == -1.0f) {
    bound = std::numeric_limits<unsigned>::max();
  } else {
    float product = static_cast<float>(minGen) * _tolerance;
    // outside the signed range (or NaN) the truncation yields its lowest
    // value, read as unsigned: a bound above every generality
    bool inRange = product < 2147483648.0f && product > -2147483649.0f;
    bound = inRange ? static_cast<unsigned>(static_cast<int>(product)) : 0x80000000u;
  }
  if (bound <= _genThreshold) {
    return;
  }
  // The second extraction is needed because minGen is known only after the first pass. Symbols up
  // to the threshold were filed there and are skipped, or u would be listed twice under them.
  for (Lib::VirtualIterator<unsigned> again = _symExtr.extractSymIds(u); again.hasNext();) {
    unsigned s = again.next();
    unsigned g = _gen[s];
    if (g > _genThreshold && g <= bound) {
      Lib::List<Unit*>::push(u, _def[s]);
    }
  }
}

bool SineSelector::perform(Lib::List<Unit*>*& units)
{
  Lib::TimeCounter tc(Lib::TC_SINE_SELECTION);

  initGeneralityFunction(units);

  Lib::Set<Unit*> selected;
  // an empty entry marks the end of a step
  Lib::Deque<Unit*> newlySelected;
  Lib::Stack<Unit*> selectedStack;
  _def.init(_symExtr.getSymIdBound(), nullptr);

  // With goal guessing on, hypotheses must be triggered like axioms; with it off, they start the
  // search beside the goals.
  bool hypothesesAreCandidates = env.options->guessTheGoal() != Options::GoalGuess::OFF;
  size_t numberOfUnits = 0;
  for (Lib::List<Unit*>* l = units; l; l = l->tail()) {
    Unit* u = l->head();
    numberOfUnits++;
    bool candidate;
    if (_onIncluded) {
      candidate = u->inference().included();
    } else {
      UnitInputType t = u->inputType();
      candidate = t == UnitInputType::AXIOM || (hypothesesAreCandidates && t == UnitInputType::HYPOTHESIS);
    }
    if (candidate) {
      updateDefRelation(u);
      continue;
    }
    selected.insert(u);
    selectedStack.push(u);
    newlySelected.pushBack(u);
    if (_justForSineLevels) {
      u->inference().setSineLevel(0);
    }
  }

  Lib::DHMap<unsigned, unsigned>* predLevels = env.predicateSineLevels;
  newlySelected.pushBack(nullptr);
  unsigned depth = 0;
  for (;;) {
    Unit* u = newlySelected.popFront();
    // Reaching the marker means the whole step has been expanded. A depth limit of 1 stops once
    // the starting units' symbols are used up, keeping what they triggered directly. Without the
    // empty check a lone marker would be queued again forever.
    if (!u) {
      depth++;
      if (_depthLimit && _depthLimit == depth) {
        break;
      }
      // The level stays at 255 once there, so units reached later share it.
      if (_justForSineLevels && env.maxSineLevel < 255) {
        env.maxSineLevel++;
      }
      if (newlySelected.isEmpty()) {
        break;
      }
      newlySelected.pushBack(nullptr);
      continue;
    }
    for (Lib::VirtualIterator<unsigned> ids = _symExtr.extractSymIds(u); ids.hasNext();) {
      unsigned s = ids.next();
      if (predLevels && s % 2 == 0) {
        predLevels->findOrInsert(s / 2, env.maxSineLevel);
      }
      for (Lib::List<Unit*>* l = _def[s]; l; l = l->tail()) {
        Unit* v = l->head();
        // A unit can be filed under several symbols but must enter the queue once.
        if (selected.contains(v)) {
          continue;
        }
        selected.insert(v);
        selectedStack.push(v);
        newlySelected.pushBack(v);
        if (_justForSineLevels) {
          v->inference().setSineLevel(env.maxSineLevel);
        }
      }
      // Every unit this symbol triggers is now selected. Clearing the slot lets later units with
      // the same symbol pass over it and keeps the destructor from freeing the cells again.
      Lib::List<Unit*>::destroy(_def[s]);
      _def[s] = nullptr;
    }
  }

  // The levels are the whole result, so the unit list stays as it was.
  if (_justForSineLevels) {
    return false;
  }

  env.statistics->sineIterations = depth;
  env.statistics->selectedBySineSelection = static_cast<unsigned>(selectedStack.size() + _unitsWithoutSymbols.size());

  // Both stacks are read backwards because push prepends: the list holds the selected units in the
  // order they were reached, then the units without symbols in input order.
  Lib::List<Unit*>* res = nullptr;
  for (size_t i = _unitsWithoutSymbols.size(); i > 0; i--) {
    Lib::List<Unit*>::push(_unitsWithoutSymbols[i - 1], res);
  }
  for (size_t i = selectedStack.size(); i > 0; i--) {
    Lib::List<Unit*>::push(selectedStack[i - 1], res);
  }
  Lib::List<Unit*>::destroy(units);
  units = res;
  return numberOfUnits != selectedStack.size() + _unitsWithoutSymbols.size();
}

void SineSelector::perform(Problem& prb)
{
  if (perform(prb.unitList())) {
    prb.noteIncompleteTransformation();
  }
  prb.invalidateByRemoval();
}

} // namespace Shell
