/*
 * SymElOutput: reports symbol eliminations while the saturation loop runs.
 *
 * A transparent clause derived directly from a coloured premise has
 * eliminated the premise's coloured symbols. Such a clause is recorded as a
 * root, clauses descending from a recorded one through transparent steps
 * are tracked, and any of them that the loop declares non-redundant before
 * the drain ends is printed as a TPTP claim "inv<n>". Input clauses whose
 * preprocessing went from coloured input to a transparent clause count too.
 *
 * The printer sits in the output layer above the loop, so this header only
 * names it; SymElOutput.cpp includes it by an allowed include (src/LAYERS).
 */
#ifndef SATURATION_SYMELOUTPUT_HPP
#define SATURATION_SYMELOUTPUT_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
}
namespace Shell {
class TPTPPrinter;
}

namespace Saturation {

class SaturationAlgorithm;

class SymElOutput {
public:
  SymElOutput();
  ~SymElOutput();
  SymElOutput(const SymElOutput&) = delete;
  SymElOutput& operator=(const SymElOutput&) = delete;

  // ---- the saturation loop's events
  void init(SaturationAlgorithm* sa) { _algorithm = sa; }
  void onInputClause(Kernel::Clause* cl) { checkForPreprocessorSymbolElimination(cl); }
  void onParenthood(Kernel::Clause* child, Kernel::Clause* parent);
  void onNonRedundantClause(Kernel::Clause* cl);
  // the end of a drain: the records are dropped
  void onAllProcessed();

  void onSymbolElimination(Kernel::Color eliminated, Kernel::Clause* cl, bool nonRedundant);
  void outputSymbolElimination(Kernel::Color eliminated, Kernel::Clause* cl);
  void checkForPreprocessorSymbolElimination(Kernel::Clause* cl);

private:
  // Every recorded clause is held until its drain ends, so that a clause
  // freed meanwhile cannot be taken for a new one at the same address.
  void hold(Kernel::Clause* cl);

  unsigned _symElNextClauseNumber;
  // a key with a null value is a root; otherwise the parent it descends by
  Lib::DHMap<Kernel::Clause*, Kernel::Clause*> _symElParents;
  // the colour every root eliminated
  Lib::DHMap<Kernel::Clause*, Kernel::Color> _symElColors;
  Lib::Stack<Kernel::Clause*> _held;
  SaturationAlgorithm* _algorithm;
  Shell::TPTPPrinter* _printer; // owned
};

} // namespace Saturation

#endif
