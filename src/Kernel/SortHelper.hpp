/*
 * SortHelper: the sort questions of the system. Terms carry no sort field,
 * so every answer comes from a symbol's operator type, the sort stored in an
 * if-then-else or let term, the sort stored in a two-variable equality, or
 * $o for formulas used as terms and variables used as formulas.
 *
 * Static operations only; collection and search use explicit stacks.
 */
#ifndef KERNEL_SORTHELPER_HPP
#define KERNEL_SORTHELPER_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"

namespace Kernel {

class Formula;
class OperatorType;
class Unit;

class SortHelper {
public:
  enum CollectTaskKind { TERM = 0, TERM_WORD = 1, SPECIAL_TERM = 2, FORMULA = 3 };
  struct CollectTask {
    CollectTaskKind kind;
    union {
      Term* term;
      Formula* formula;
    };
    TermList word;
    unsigned contextSort;
  };
  typedef Lib::DHMap<unsigned, unsigned> VarSortMap;

  // ---- types and result sorts
  static OperatorType* getType(Term* t);
  static unsigned getResultSort(const Term* t);
  static bool tryGetResultSort(const Term* t, unsigned& result);
  static bool tryGetResultSort(TermList t, unsigned& result);
  static bool getResultSortOrMasterVariable(const Term* t, unsigned& resultSort, TermList& resultVar);
  static bool getResultSortOrMasterVariable(TermList t, unsigned& resultSort, TermList& resultVar);
  static unsigned getResultSort(TermList t, VarSortMap& varSorts);

  // ---- sorts of positions and variables
  static unsigned getArgSort(Term* t, unsigned argIndex);
  static unsigned getEqualityArgumentSort(const Literal* lit);
  static unsigned getTermSort(TermList t, Literal* lit);
  static bool tryGetVariableSort(TermList var, Term* t, unsigned& result);
  static unsigned getVariableSort(TermList var, Term* t);
  static bool tryGetVariableSort(unsigned var, Formula* f, unsigned& result);
  // The sort of each of vars in f as tryGetVariableSort finds it, in one
  // walk of f where a call for each would walk it once a variable; a
  // variable found by an equation whose other side has no sort gets $i. A
  // variable not in the map does not occur in f.
  static void tryGetVariableSorts(Lib::List<int>* vars, Formula* f, VarSortMap& result);

  // ---- checks
  static bool areImmediateSortsValid(Term* t);
  static bool areSortsValid(Term* t, VarSortMap& varSorts);

  // ---- collecting the sorts of variables (first sort recorded wins)
  static void collectVariableSorts(Term* t, VarSortMap& map);
  static void collectVariableSorts(TermList t, unsigned contextSort, VarSortMap& map);
  static void collectVariableSortsSpecialTerm(Term* t, unsigned contextSort, VarSortMap& map);
  static void collectVariableSorts(Formula* f, VarSortMap& map);
  // Every variable of a clause's literals or of a formula unit's formula.
  static void collectVariableSorts(Unit* u, VarSortMap& map);
  static void collectVariableSortsIter(CollectTask task, VarSortMap& map);
};

} // namespace Kernel

#endif
