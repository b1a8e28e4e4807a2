/*
 * InterpolantMinimizer: an interpolant of a prepared refutation whose cost
 * the external SMT solver makes as small as it can.
 *
 * Each transparent unit that depends on colour may go left, go right, stay
 * grey or be sliced off; these choices are propositional constants of an
 * SMT-LIB 1 benchmark, the atoms of the units that end up in the
 * interpolant are paid for in a real constant "cost", and the solver's
 * least-cost model says which units the pair-list walk slices off.
 * Atoms are shared: formulas by their text, one-literal components by their
 * normalised positive literal, larger components by their variants.
 */
#ifndef SHELL_INTERPOLANTMINIMIZER_HPP
#define SHELL_INTERPOLANTMINIMIZER_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "Shell/SMTFormula.hpp"
#include "Shell/SMTSolver.hpp"

namespace Indexing {
class ClauseVariantIndex;
}
namespace Kernel {
class Clause;
class FormulaUnit;
} // namespace Kernel

namespace Shell {

class InterpolantMinimizer {
public:
  enum OptimizationTarget { OPT_WEIGHT = 0, OPT_COUNT = 1, OPT_VARIABLES = 2 };
  enum PredType {
    PRED_RED = 0,
    PRED_BLUE = 1,
    PRED_GREY = 2,
    PRED_SLICED = 3,
    PRED_RED_CONNECTED = 4,
    PRED_BLUE_CONNECTED = 5,
    PRED_RED_FRINGE = 6,
    PRED_BLUE_FRINGE = 7,
    PRED_IN_INTERPOLANT = 8,
    PRED_ATOM = 9,
  };

  InterpolantMinimizer(OptimizationTarget target, bool forbidSlicing, bool reportCost, vstring costLabel);
  ~InterpolantMinimizer();
  InterpolantMinimizer(const InterpolantMinimizer&) = delete;
  InterpolantMinimizer& operator=(const InterpolantMinimizer&) = delete;

  // Null when the walk finds no sound interpolant (see Interpolants).
  Kernel::Formula* getInterpolant(Kernel::Unit* refutation);

  // ---- the steps, open to tests
  void traverse(Kernel::Unit* refutation);
  void addAllFormulas();
  const SMTBenchmark& benchmark() const { return _benchmark; }
  void collectSlicedOffNodes(SMTSolverResult& res, Lib::DHSet<Kernel::Unit*>& acc);
  // the solver asked for the least cost; a null one means the yices
  // stand-in beside the program
  void setSolver(SMTSolver* solver) { _solver = solver; }

  struct UnitInfo {
    Kernel::Color color = Kernel::COLOR_INVALID;
    Kernel::Color inputColor = Kernel::COLOR_INVALID;
    bool isRefutationRoot = false;
    bool parentOfLeft = false;
    bool parentOfRight = false;
    bool dependsOnColor = false;
    Lib::List<Kernel::Unit*>* leftChildren = nullptr;
    Lib::List<Kernel::Unit*>* rightChildren = nullptr;
    Lib::List<Kernel::Unit*>* transparentChildren = nullptr;
  };

private:
  struct ParentSummary {
    Lib::Stack<vstring> leftParents;
    Lib::Stack<vstring> rightParents;
    Lib::Stack<vstring> greyParents;
  };
  struct TraverseStackEntry {
    Kernel::Unit* unit;
    Lib::VirtualIterator<Kernel::Unit*> parentIterator;
  };

  TraverseStackEntry enter(Kernel::Unit* u);
  void link(Kernel::Unit* child, Kernel::Unit* parent);
  bool encoded(Kernel::Unit* u);
  static vstring id(Kernel::Unit* u);

  void addNodeFormulas(Kernel::Unit* u);
  void addNodeFormulas(vstring i, ParentSummary& psum);
  void addDistinctColorsFormula(vstring i);
  void addGreyNodePropertiesFormula(vstring i, ParentSummary& psum);
  void addColoredParentPropertiesFormulas(vstring i, ParentSummary& psum);
  void addLeafNodePropertiesFormula(vstring i);
  void addFringeFormulas(Kernel::Unit* u);
  void addAtomImplicationFormula(Kernel::Unit* u);
  void addCostFormula();
  SMTConstant pred(PredType p, vstring i);
  SMTConstant costFunction();

  void collectAtoms(Kernel::Unit* u, Lib::Stack<vstring>& acc);
  void collectAtoms(Kernel::FormulaUnit* u, Lib::Stack<vstring>& acc);
  vstring getComponentId(Kernel::Clause* c);
  Kernel::Clause* getAtomComponent(Kernel::Literal* l, Kernel::Clause* c);
  void doSplitting(Kernel::Clause* c, Lib::Stack<Kernel::Clause*>& sink);
  // the stored variant of the literals, else the clause made by make()
  template <class Make>
  Kernel::Clause* variantRepresentative(Kernel::Literal* const* lits, unsigned n, Make make);

  Lib::DHMap<Kernel::Unit*, UnitInfo> _unitInfos;
  Lib::DHMap<Kernel::Clause*, vstring> _componentIds;
  Lib::DHMap<vstring, vstring> _formulaIds;
  Lib::DHMap<vstring, unsigned> _atomWeights;
  Lib::DHMap<vstring, Kernel::Unit*> _atomUnits;
  // the representatives of one-literal components, by normalised positive
  // literal, of larger components by variants, and of the empty clause
  Lib::DHMap<Kernel::Literal*, Kernel::Clause*> _literalComponents;
  Indexing::ClauseVariantIndex* _variantIndex; // owned
  Kernel::Clause* _emptyComponent = nullptr;
  OptimizationTarget _target;
  bool _forbidSlicing;
  bool _reportCost;
  vstring _costLabel;
  SMTBenchmark _benchmark;
  SMTSolver* _solver = nullptr; // not owned
};

} // namespace Shell

#endif
