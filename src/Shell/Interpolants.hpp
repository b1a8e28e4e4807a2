/*
 * Interpolants: Craig interpolants read off a refutation of a coloured
 * problem, and the preparation of that refutation.
 *
 * The preparation cuts negated conjectures loose from their conjectures,
 * copies the clause part of the proof as formula units and, for the
 * minimiser, gives transparent input leaves of a side a coloured premise.
 * The interpolant walk is one depth-first pass with an explicit stack: a
 * unit whose effective colour (own colour or'ed with the side it comes from)
 * differs from its own colour gets an interpolant of its own, and sorted
 * lists of (formula, interpolant) pairs flow from premises to conclusions.
 */
#ifndef SHELL_INTERPOLANTS_HPP
#define SHELL_INTERPOLANTS_HPP

#include <utility>

#include "Kernel/Formula.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {
class Clause;
}

namespace Shell {

using UIPair = std::pair<Kernel::Formula*, Kernel::Formula*>;
using UIPairList = Lib::List<UIPair>;

// The order of pair lists: by the address of the first formula, then of
// the second.
int compareUIP(const UIPair& a, const UIPair& b);
// Merges copies of the pairs of source into the sorted target, each once.
void mergeCopy(UIPairList*& target, UIPairList* source);

class Interpolants {
public:
  // sliced: units the walk looks through, not owned; null for none
  explicit Interpolants(Lib::DHSet<Kernel::Unit*>* sliced = nullptr) : _slicedOff(sliced) {}

  // Null when the refutation gives no sound interpolant; failure() says why.
  Kernel::Formula* getInterpolant(Kernel::Unit* refutation);
  const vstring& failure() const { return _failure; }

  // ---- preparing a refutation
  static void removeConjectureNodesFromRefutation(Kernel::Unit* refutation);
  static Kernel::Unit* formulifyRefutation(Kernel::Unit* refutation);
  static void fakeNodesFromRightButGrayInputsRefutation(Kernel::Unit* refutation);

  // Switches off, with a warning line each, the steps that combine
  // premises through a SAT solver: their conclusions have no formula the
  // interpolant walk could use.
  static void switchOffSatCombinedSteps(Options& opts);

  // Refuses, as a user error, an input unit of one side's section that
  // holds a symbol of the other side: its units would belong to neither.
  // A unit read outside any section scheme takes its own colour as side.
  static void checkSections(Lib::List<Kernel::Unit*>* units);

  // The first step of the refutation that no interpolant can be read from,
  // as a reason; empty when every step is one. The walk reads a step as a
  // deduction of its conclusion from its premises within one side: a step
  // that stands for a search over the whole problem (the finite-model
  // builder's exhausted sizes) has no premises to read, and one whose
  // premises hold symbols of both sides (a SAT refutation of instances of
  // both) belongs to neither side.
  static vstring unreadableStep(Kernel::Unit* refutation);

  // The first symbol of f that no interpolant may hold, a coloured or an
  // introduced one, as "left symbol p" and the like; empty when none.
  static vstring foreignSymbol(Kernel::Formula* f);

  struct ItemState {
    ItemState() = default;
    ItemState(Kernel::Unit* u, Lib::VirtualIterator<Kernel::Unit*> parents);

    Lib::VirtualIterator<Kernel::Unit*> parentIterator;
    int parentCount = 0;
    int effectiveColor = 0;
    Kernel::Formula* interpolant = nullptr;
    UIPairList* leftPairs = nullptr;
    UIPairList* rightPairs = nullptr;
    bool processed = false;
    Kernel::Unit* unit = nullptr;
    int color = 0;
  };

private:
  Lib::VirtualIterator<Kernel::Unit*> getParents(Kernel::Unit* u);
  void generateInterpolant(ItemState& st);

  Lib::DHSet<Kernel::Unit*>* _slicedOff;
  // split level -> the component clause that introduced it
  Lib::DHMap<unsigned, Kernel::Clause*> _components;
  vstring _failure;
};

} // namespace Shell

#endif
