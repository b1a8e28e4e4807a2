/*
 * Splitter: AVATAR splitting. Clauses of the loop are cut into
 * variable-disjoint components; each component is named by a SAT literal
 * (level n is the literal of variable n/2 + 1, positive when n is even, as
 * Kernel::SplitNames numbers them), every clause carries the set of levels
 * it depends on, and the splitter moves clauses in and out of the loop as
 * the model of the SAT clauses tying the names together changes.
 *
 * SplittingBranchSelector is the propositional half: it owns the SAT
 * solver stack, turns models into the levels to switch on and off, and
 * ends the search when the SAT clauses become unsatisfiable.
 */
#ifndef SATURATION_SPLITTER_HPP
#define SATURATION_SPLITTER_HPP

#include <memory>
#include <vector>

#include "Inferences/EngineHost.hpp"
#include "Kernel/SplitNames.hpp"
#include "Runtime/ArrayMap.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "SAT/SAT2FO.hpp"
#include "SAT/SATLiteral.hpp"
#include "SAT/SATSolver.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {
class Clause;
class Formula;
class Literal;
class Ordering;
class Unit;
} // namespace Kernel

namespace Indexing {
class ClauseVariantIndex;
}

namespace SAT {
class SATClause;
} // namespace SAT

namespace DP {
class DecisionProcedure;
class SimpleCongruenceClosure;
} // namespace DP

namespace Saturation {

class SaturationAlgorithm;
class Splitter;

using SplitLevel = unsigned;
using SplitSet = Lib::SharedSet<unsigned>;

class SplittingBranchSelector {
public:
  explicit SplittingBranchSelector(Splitter& parent);
  ~SplittingBranchSelector();
  SplittingBranchSelector(const SplittingBranchSelector&) = delete;
  SplittingBranchSelector& operator=(const SplittingBranchSelector&) = delete;

  // Builds the solver stack from opt; called once by the splitter's init.
  void init(const Shell::Options& opt);
  void updateVarCnt();
  void considerPolarityAdvice(SAT::SATLiteral lit);
  void addSatClauseToSolver(SAT::SATClause* clause, bool conflict);
  // Appends the levels that become selected to added and those that stop
  // being selected to removed; throws when the SAT problem is no longer
  // satisfiable (a refutation) or the time limit passes while solving.
  void recomputeModel(Lib::Stack<unsigned>& added, Lib::Stack<unsigned>& removed, bool randomize);

  // The per-variable step of recomputeModel.
  void updateSelection(unsigned satVar, unsigned value, Lib::Stack<unsigned>& added, Lib::Stack<unsigned>& removed);
  bool isSelected(unsigned level) const { return level < _selected.size() && _selected[level]; }

  [[noreturn]] void handleSatRefutation();

  // ---- the ground decision procedures (avatar_congruence_closure)
  // The status of a satisfiable assignment after the congruence closure has
  // checked it: its conflicts become SAT clauses until the closure accepts
  // an assignment (satisfiable) or the SAT problem is refuted.
  SAT::SATSolver::Status processDPConflicts();
  // The solver's value of var, or true for a ground equality that the last
  // congruence-closure model made true (under model).
  SAT::SATSolver::VarAssignment getSolverAssimentConsideringCCModel(unsigned var);
  // The largest age of the one-literal positive ground equality components
  // that the current assignment asserts.
  unsigned assertedGroundPositiveEqualityCompomentMaxAge();
  bool trueInCCModel(unsigned var) const { return var < _trueInCCModel.size() && _trueInCCModel.contains(var); }

  // ---- what tests reach: the solver and procedure stacks, with stubs put in
  SAT::SATSolver* solver() const { return _solver.get(); }
  DP::DecisionProcedure* decisionProcedure() const { return _dp.get(); }
  // Takes over s in place of the stack init built; the decision
  // procedures are built again over it.
  void replaceSolver(SAT::SATSolver* s);
  // Takes over dp in place of the procedure init built.
  void replaceDecisionProcedure(DP::DecisionProcedure* dp);

  // The interpolant of a colour-separated refutation as one formula over
  // the component formulas: conjunction of the clauses, each a disjunction
  // of its literals in reverse order; "$true" for none.
  Kernel::Formula* interpolantFormula(const Lib::Stack<SAT::SATClause*>& clauses);

private:
  Kernel::Formula* literalFormula(SAT::SATLiteral lit);
  // solve with no conflict limit, in slices between which the time limit
  // is checked
  SAT::SATSolver::Status solveToTheEnd();
  void buildDecisionProcedures(const Shell::Options& opt);
  void buildCCModel(const Lib::Stack<Kernel::Literal*>& assignment);

  bool _eagerRemoval = true;
  Shell::Options::SplittingLiteralPolarityAdvice _polarityAdvice =
      Shell::Options::SplittingLiteralPolarityAdvice::NONE;
  bool _multipleCores = false;
  bool _minimizeModelSco = false;
  bool _ccModel = false;
  bool _minimizeSatProofs = true;
  Splitter& _parent;
  const Shell::Options* _options = nullptr; // those init was given
  std::unique_ptr<SAT::SATSolver> _solver;
  // null unless avatar_congruence_closure is on or model
  std::unique_ptr<DP::DecisionProcedure> _dp;
  // null unless avatar_congruence_closure is model
  std::unique_ptr<DP::SimpleCongruenceClosure> _dpModel;
  // indexed by level; a plain array as the levels are dense
  std::vector<bool> _selected;
  // SAT variables made true by the last congruence-closure model; cleared
  // by a stamp increment at every model
  Lib::ArraySet _trueInCCModel{8};
};

class Splitter : public Inferences::AssertedSplitLevels {
public:
  // What the splitter keeps of one named component.
  struct SplitRecord {
    explicit SplitRecord(Kernel::Clause* comp);
    ~SplitRecord();
    SplitRecord(const SplitRecord&) = delete;
    SplitRecord& operator=(const SplitRecord&) = delete;

    // a reference held on the clause, with its timestamp when reduced
    struct ReducedEntry {
      Kernel::Clause* clause;
      unsigned timestamp;
    };
    void addReduced(Kernel::Clause* cl);

    Kernel::Clause* component; // one reference held
    // clauses depending on this level, one reference each
    Lib::Stack<Kernel::Clause*> children;
    Lib::Stack<ReducedEntry> reduced;
    // the level's component is asserted in the current AVATAR model
    bool active = false;
  };

  Splitter();
  ~Splitter() override;
  Splitter(const Splitter&) = delete;
  Splitter& operator=(const Splitter&) = delete;

  // ---- the split records, indexed by split level
  // One more than the highest level that may have a record.
  virtual unsigned splitRecordCount() const { return static_cast<unsigned>(_records.size()); }
  // Null for a level without a record.
  virtual const SplitRecord* splitRecord(unsigned level) const
  {
    return level < _records.size() ? _records[level] : nullptr;
  }
  // The levels whose record is active, for global subsumption.
  void collectAssertedLevels(Lib::Stack<unsigned>& levels) const override;

  static SAT::SATLiteral getLiteralFromName(unsigned name)
  {
    return SAT::SATLiteral(Kernel::SplitNames::variable(name), Kernel::SplitNames::positive(name));
  }
  static unsigned getNameFromLiteral(SAT::SATLiteral lit)
  {
    return Kernel::SplitNames::level(lit.var(), lit.isPositive());
  }

  // The prefix of split names in printed formulas (Kernel::SplitNames).
  inline static vstring& splPrefix = Kernel::SplitNames::prefix;
  static vstring getFormulaStringFromName(unsigned level, bool negated)
  {
    return Kernel::SplitNames::formulaString(level, negated);
  }
  static vstring splitsToString(const SplitSet* splits) { return Kernel::SplitNames::splitsToString(splits); }

  // ---- what the saturation loop reports
  virtual void init(SaturationAlgorithm* sa);
  // Gives cl the split set of its premises.
  virtual void onNewClause(Kernel::Clause* cl);
  // True when the splitter took cl over and the loop must drop it.
  virtual bool doSplitting(Kernel::Clause* cl);
  virtual void onClauseReduction(Kernel::Clause* cl, Lib::VirtualIterator<Kernel::Clause*> premises,
                                 Kernel::Clause* replacement);
  // True when cl, empty and with splits, became a conflict SAT clause.
  virtual bool handleEmptyClause(Kernel::Clause* cl);
  virtual void onAllProcessed();
  virtual Lib::List<Kernel::Unit*>* explicateAssertionsForSaturatedClauseSet(Lib::List<Kernel::Unit*>* set);

  // ---- components
  // True when cl has two or more variable-disjoint components, pushed in
  // decreasing order of their first literal's position.
  static bool getComponents(Kernel::Clause* cl, Lib::Stack<Lib::Stack<Kernel::Literal*>>& comps);
  bool tryGetExistingComponentName(unsigned size, Kernel::Literal* const* lits, SplitLevel& name,
                                   Kernel::Clause*& comp);
  SplitLevel tryGetComponentNameOrAddNew(unsigned size, Kernel::Literal* const* lits, Kernel::Clause* orig,
                                         Kernel::Clause*& comp);
  SplitLevel tryGetComponentNameOrAddNew(const Lib::Stack<Kernel::Literal*>& lits, Kernel::Clause* orig,
                                         Kernel::Clause*& comp)
  {
    return tryGetComponentNameOrAddNew(static_cast<unsigned>(lits.size()), lits.begin(), orig, comp);
  }
  bool shouldAddClauseForNonSplittable(Kernel::Clause* cl, SplitLevel& name, Kernel::Clause*& comp);

  // ---- what the selector and the proof printers read
  const Shell::Options& getOptions() const;
  Kernel::Ordering& getOrdering() const;
  SAT::SAT2FO& satNaming() { return _sat2fo; }
  SplittingBranchSelector& branchSelector() { return _branchSelector; }
  Kernel::Clause* getComponentClause(SplitLevel name) const;
  Kernel::Unit* getDefinitionFromName(SplitLevel name) const;
  // Makes a decision procedure's conflict, converted from a theory clause
  // over the literals of ground components, stand for that clause in split
  // names, derived from it and the names' definitions: the SAT refutation
  // that uses the conflict then rests on units it follows from.
  void nameConflictClause(SAT::SATClause* conflict);
  bool allSplitLevelsActive(const SplitSet* splits) const;
  bool isActive(SplitLevel name) const { return name < _records.size() && _records[name] && _records[name]->active; }

  static void collectDependenceLits(const SplitSet* splits, Lib::Stack<SAT::SATLiteral>& lits);
  void addSatClauseToSolver(SAT::SATClause* clause, bool conflict);
  void assignClauseSplitSet(Kernel::Clause* cl, const SplitSet* splits);

  // The flush rule's arithmetic, saturating at the largest unsigned value
  // instead of wrapping (a product past 2^32 would be undefined).
  static unsigned nextFlushPeriod(unsigned period, float quotient);
  static unsigned saturatingAdd(unsigned a, unsigned b);

  // The checks the Debug build runs after every model update: each failure
  // as one line, empty when all hold.
  vstring checkInvariants() const;

protected:
  SplitLevel addGroundComponent(Kernel::Literal* lit, Kernel::Clause* orig, Kernel::Clause*& comp);
  SplitLevel addNonGroundComponent(unsigned size, Kernel::Literal* const* lits, Kernel::Clause* orig,
                                   Kernel::Clause*& comp);
  Kernel::Clause* buildAndInsertComponentClause(SplitLevel name, unsigned size, Kernel::Literal* const* lits,
                                                Kernel::Clause* orig);
  bool handleNonSplittable(Kernel::Clause* cl);
  const SplitSet* getNewClauseSplitSet(Kernel::Clause* cl);
  void addComponents(const Lib::Stack<SplitLevel>& toAdd);
  void removeComponents(const Lib::Stack<SplitLevel>& toRemove);
  // Grows _records to a slot for every level a variable of _sat2fo can have.
  void ensureRecordSlots();
  Kernel::Unit* definitionOf(SplitLevel name) const;

  // ---- settings, read from the options at init
  bool _showSplitting = false;
  Shell::Options::SplittingAddComplementary _addComplementary = Shell::Options::SplittingAddComplementary::GROUND;
  Shell::Options::SplittingNonsplittableComponents _nonsplittableComponents =
      Shell::Options::SplittingNonsplittableComponents::KNOWN;
  unsigned _flushPeriod = 0;
  float _flushQuotient = 1.5f;
  Shell::Options::SplittingDeleteDeactivated _deleteDeactivated = Shell::Options::SplittingDeleteDeactivated::ON;
  Shell::Options::SplittingCongruenceClosure _congruenceClosure = Shell::Options::SplittingCongruenceClosure::OFF;

  // ---- the propositional side and the names
  SplittingBranchSelector _branchSelector;
  std::unique_ptr<Indexing::ClauseVariantIndex> _componentIndex;
  SAT::SAT2FO _sat2fo;
  Lib::Stack<SplitRecord*> _records;
  Lib::DHMap<Kernel::Clause*, SplitLevel> _componentNames;
  // even level to the definition unit of its variable
  Lib::DHMap<SplitLevel, Kernel::Unit*> _definitions;

  // ---- model following
  unsigned _flushDeadline = 0;
  bool _satClausesAdded = false;
  bool _conflictAdded = false;
  bool _fastRestart = false;
  Lib::Stack<Kernel::Clause*> _postponedClauses; // one reference each

  SaturationAlgorithm* _saturation = nullptr;
};

} // namespace Saturation

#endif
