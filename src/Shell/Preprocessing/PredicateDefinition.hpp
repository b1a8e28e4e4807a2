/*
 * PredicateDefinition: removes pure predicates (those that occur with one
 * polarity only) and weakens or deletes predicate definitions that are not
 * needed in both directions, in a problem that may still hold formulas.
 *
 * The analysis counts every predicate occurrence by polarity (positive,
 * negative, both) and remembers the units each predicate occurs in. It is
 * incremental: a replaced or deleted unit is counted out and its
 * replacement in, and counting out re-examines each predicate of the old
 * unit, so that one elimination exposes the next. A pure predicate becomes
 * the truth value that makes its occurrences true: its clauses go, its atoms
 * in formulas become $true or $false. A definition p(X) <=> F of a
 * predicate used nowhere else goes; one whose predicate occurs elsewhere
 * with one polarity becomes the one implication that polarity needs.
 *
 * Replacements are collected in a map from a unit to its replacement (null
 * for a deleted unit), chains followed, and the unit list is rewritten once
 * at the end.
 *
 * Goal units are always counted: under ignore_conjecture_in_preprocessing
 * they are only kept from being rewritten, so a predicate the goal uses with
 * the other polarity never looks pure, nor its definition unused.
 */
#ifndef SHELL_PREDICATEDEFINITION_HPP
#define SHELL_PREDICATEDEFINITION_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Clause;
class FormulaUnit;
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class PredicateDefinition {
public:
  USE_ALLOCATOR(PredicateDefinition)

  // from a unit to what replaces it; null: deleted
  typedef Lib::DHMap<Kernel::Unit*, Kernel::Unit*> ReplacementMap;

  // What is known of one predicate's occurrences.
  struct PredData {
    PredData() = default;
    PredData(const PredData&) = delete;
    PredData& operator=(const PredData&) = delete;
    ~PredData() { delete containingUnits; }

    // The decision rule: may push the predicate on one of owner's stacks.
    void check(PredicateDefinition* owner);
    // name: +(positive) -(negative) 0(double)
    Lib::vstring stateToString() const;
    void addContainingUnit(Kernel::Unit* u);

    // every unit an occurrence was counted in from; only grows, made on
    // first use; replaced units stay and are skipped through the map
    Lib::Set<Kernel::Unit*>* containingUnits = nullptr;
    bool builtIn = false; // never pure, its definition never eliminated
    unsigned predicate = 0;
    int positiveCount = 0;
    int negativeCount = 0;
    int doubleCount = 0; // under an equivalence or inside a term
    bool markedForDefinitionRemoval = false; // never cleared
    bool markedPure = false;                 // never cleared
    Kernel::FormulaUnit* definitionUnit = nullptr;
  };

  PredicateDefinition();
  PredicateDefinition(const PredicateDefinition&) = delete;
  PredicateDefinition& operator=(const PredicateDefinition&) = delete;

  // ---- the step
  // Marks the problem's cached facts stale when anything changed.
  void removeUnusedDefinitionsAndPurePredicates(Kernel::Problem& prb);
  // Only while a problem is set. Whether the list changed.
  bool removeUnusedDefinitionsAndPurePredicates(Lib::List<Kernel::Unit*>*& units);

  // ---- the analysis
  void addBuiltInPredicate(unsigned p);
  // add: +1 counts in, -1 counts out (and re-examines each predicate)
  void count(Kernel::Formula* f, int polarity, int add, Kernel::Unit* u);
  void count(Kernel::TermList t, int add, Kernel::Unit* u);
  void count(Kernel::Clause* c, int add);
  void count(Kernel::Unit* u, int add);
  void scan(Kernel::Unit* u);
  void scan(Kernel::FormulaUnit* u);
  void scan(Kernel::Clause* c);
  // Whether head <=> body defines head's predicate; records u if so.
  bool tryGetDef(Kernel::Literal* head, Kernel::Formula* body, Kernel::FormulaUnit* u);
  // the record of predicate p, as the counts stand
  const PredData& data(unsigned p) const { return _predData[p]; }

  // ---- the rewriting
  void collectReplacements(Lib::List<Kernel::Unit*>* units, ReplacementMap& map);
  void replacePurePred(unsigned p, ReplacementMap& map);
  // f itself when nothing changed
  Kernel::Formula* replacePurePredicates(Kernel::Formula* f);
  Kernel::FormulaUnit* replacePurePredicates(Kernel::FormulaUnit* u);
  // null: the clause is deleted
  Kernel::Clause* replacePurePredicates(Kernel::Clause* c);
  Kernel::Unit* replacePurePredicates(Kernel::Unit* u);
  void eliminatePredicateDefinition(unsigned p, ReplacementMap& map);
  // null when def is no longer an equivalence with a literal of p on a side
  Kernel::FormulaUnit* makeImplFromDef(Kernel::FormulaUnit* def, unsigned p, bool polarity);
  // the end of u's chain: u without an entry, null for a deletion
  static Kernel::Unit* getReplacement(Kernel::Unit* u, ReplacementMap& map);

private:
  class PureReplacer;

  // a goal unit that ignore_conjecture_in_preprocessing keeps as it is
  static bool keptAsGiven(Kernel::Unit* u);
  void countLiteral(Kernel::Literal* lit, int polarity, int add, Kernel::Unit* u);

  Kernel::Problem* _problem; // only during the problem form of the step
  unsigned _predicateCount;  // the signature's, at construction
  Lib::DArray<PredData> _predData;
  Lib::DHMap<unsigned, bool> _pureValues; // replaced pure predicates and their values

  // ---- found by check, not yet processed
  Lib::Stack<unsigned> _definitionsToEliminate;
  Lib::Stack<unsigned> _pureToReplace;
};

} // namespace Shell

#endif
