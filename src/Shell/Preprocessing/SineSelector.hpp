/*
 * SInE: axiom selection by the symbols the goals mention, and the SInE
 * levels (the step at which each unit is reached) that clause selection and
 * the symbol precedence read.
 *
 * A symbol id encodes a predicate p as 2p and a function f as 2f + 1, so one
 * array indexed by id covers both. The generality of a symbol is the number
 * of units it occurs in. A symbol triggers a candidate unit when it is among
 * the unit's least general symbols (within the tolerance) or below the
 * generality threshold; starting from the goals, each reached unit's
 * symbols trigger further units, one step at a time.
 *
 * Extraction keeps its scratch in function-level statics and is not
 * reentrant; the iterators it hands out own their cells and outlive it.
 */
#ifndef SHELL_SINESELECTOR_HPP
#define SHELL_SINESELECTOR_HPP

#include "Kernel/Problem.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Formula;
class Literal;
class Term;
class Unit;
} // namespace Kernel

namespace Shell {

class Options;

class SineSymbolExtractor {
public:
  // Every distinct id of the unit once, ordered by last occurrence.
  Lib::VirtualIterator<unsigned> extractSymIds(Kernel::Unit* u);

  // Ids pushed with repetitions, in visiting order.
  void addSymIds(Kernel::Literal* lit, Lib::Stack<unsigned>& ids);
  void addSymIds(Kernel::Term* t, Lib::Stack<unsigned>& ids);
  void extractFormulaSymbols(Kernel::Formula* f, Lib::Stack<unsigned>& ids);

  // One above every id the current signature can produce.
  unsigned getSymIdBound();
};

class SineBase {
public:
  // Number of units of the list each symbol occurs in.
  void initGeneralityFunction(Lib::List<Kernel::Unit*>* units);

protected:
  Lib::DArray<unsigned> _gen; // indexed by symbol id
  SineSymbolExtractor _symExtr;
};

class SineSelector : public SineBase {
public:
  explicit SineSelector(const Options& opt);
  SineSelector(bool onIncluded, float tolerance, unsigned depthLimit, unsigned genThreshold = 0,
               bool justForSineLevels = false);
  ~SineSelector();
  SineSelector(const SineSelector&) = delete;
  SineSelector& operator=(const SineSelector&) = delete;

  // Selection (or the levels run) on the problem; a selection that dropped
  // units marks the problem incomplete.
  void perform(Kernel::Problem& prb);
  // True exactly when the number of units changed.
  bool perform(Lib::List<Kernel::Unit*>*& units);

private:
  void updateDefRelation(Kernel::Unit* u);

  // ---- settings, fixed at construction
  bool _onIncluded;     // candidates are the units of included files
  bool _strict;         // tolerance exactly 1.0: integer comparisons only
  unsigned _genThreshold; // symbols at most this general trigger all their units
  float _tolerance;
  unsigned _depthLimit; // steps; 0 for no limit
  bool _justForSineLevels; // record levels, keep every unit

  // ---- the trigger relation, built from the candidates and consumed by the search
  Lib::DArray<Lib::List<Kernel::Unit*>*> _def; // per symbol id, cells owned
  Lib::Stack<Kernel::Unit*> _unitsWithoutSymbols; // candidates, in input order
};

} // namespace Shell

#endif
