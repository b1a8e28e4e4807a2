/*
 * FOOLElimination: turns the formula units of a problem that use
 * first-order booleans into plain first-order formulas. Formulas used as
 * terms, boolean terms used as formulas, if-then-else and let go; what
 * cannot be rewritten in place gets a fresh symbol ("bG", "iG" or "lG"
 * followed by the signature's fresh-symbol number) whose meaning new
 * definition units fix. The definitions go in front of all units, newest
 * first.
 *
 * Every term is processed in term context (the result is a term) or in
 * formula context (a boolean term where a formula is expected; the result
 * is a formula). Whether a term is boolean is decided syntactically
 * (Term::isBoolean), so a variable or an ordinary term of sort $o is not.
 * Tuples are refused: the reader admits them only for the new clausifier.
 */
#ifndef FOOLELIMINATION_HPP
#define FOOLELIMINATION_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class FormulaUnit;
class Problem;
class Unit;
} // namespace Kernel

class FOOLElimination {
public:
  static const char* BOOL_PREFIX;
  static const char* ITE_PREFIX;
  static const char* LET_PREFIX;

  FOOLElimination() : _currentUnit(nullptr), _definitions(nullptr) {}

  // ---- eliminating
  // The problem afterwards answers false to hasFOOL.
  void apply(Kernel::Problem& prb);
  void apply(Lib::List<Kernel::Unit*>*& units);
  Kernel::FormulaUnit* apply(Kernel::FormulaUnit* unit);
  static bool needsElimination(Kernel::FormulaUnit* unit);

private:
  // ---- the walk
  struct FormulaWalk;
  Kernel::Formula* process(Kernel::Formula* f);
  Kernel::Formula* processLeaf(Kernel::Formula* f);
  Kernel::FormulaList* process(Kernel::FormulaList* fs);
  void process(Kernel::Term* t, bool formulaContext, Kernel::TermList& termResult, Kernel::Formula*& formulaResult);
  void process(Kernel::TermList t, bool formulaContext, Kernel::TermList& termResult,
               Kernel::Formula*& formulaResult);
  Kernel::TermList process(Kernel::TermList t);
  Kernel::TermList process(Kernel::Term* t);
  Kernel::Formula* processAsFormula(Kernel::TermList t);
  Kernel::Formula* processAsFormula(Kernel::Term* t);
  void processLet(Kernel::Term* t, bool formulaContext, Kernel::TermList& termResult,
                  Kernel::Formula*& formulaResult, Kernel::VList* freeVars);

  // ---- building
  Lib::Stack<unsigned> collectSorts(Kernel::VList* vars);
  void addDefinition(Kernel::FormulaUnit* def);
  // The definition of a symbol, recorded as the step's new symbol, since
  // the definition only keeps satisfiability.
  Kernel::FormulaUnit* makeDefinition(Kernel::Formula* body, Kernel::VList* vars, Kernel::InferenceRule rule,
                                      bool function, unsigned symbol);
  static Kernel::Formula* toEquality(Kernel::TermList t);
  static Kernel::Formula* buildEq(bool formulaContext, Kernel::Formula* f1, Kernel::Formula* f2, Kernel::TermList t1,
                                  Kernel::TermList t2, unsigned sort);
  static void buildApplication(unsigned symbol, Kernel::VList* vars, bool formulaContext, Kernel::TermList& term,
                               Kernel::Formula*& formula);
  static Kernel::TermList buildFunctionApplication(unsigned function, Kernel::VList* vars);
  static Kernel::Formula* buildPredicateApplication(unsigned predicate, Kernel::VList* vars);
  static unsigned introduceFreshSymbol(bool formulaContext, const char* prefix, const Lib::Stack<unsigned>& argumentSorts,
                                       unsigned resultSort);
  static void reportProcessed(const vstring& before, const vstring& after);

  Kernel::FormulaUnit* _currentUnit;         // the rectified unit being processed
  Lib::List<Kernel::Unit*>* _definitions;    // made so far, newest first
  Lib::DHMap<unsigned, unsigned> _variableSorts; // of the current unit's formula
};

#endif
