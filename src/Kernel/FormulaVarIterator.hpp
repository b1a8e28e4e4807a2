/*
 * FormulaVarIterator: the free variables of a formula, a term or a term
 * word, each reported once, in an order that callers depend on (the
 * argument order of names introduced for subformulas follows it).
 *
 * The walk is depth first, from the last child of a node to the first, with
 * the extra parts of a special term (condition, binding, formula, tuple
 * arguments) before its ordinary arguments. It is driven by an explicit
 * stack of instructions, with one operand stack per kind of operand, and two
 * counters per variable number: how many enclosing quantifiers or lets bind
 * it at the current point, and whether it has been reported.
 */
#ifndef KERNEL_FORMULAVARITERATOR_HPP
#define KERNEL_FORMULAVARITERATOR_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/List.hpp"
#include "Runtime/MultiCounter.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

class FormulaVarIterator {
public:
  enum Instruction : unsigned {
    VISIT_FORMULA = 0,
    VISIT_TERM = 1,
    VISIT_TERM_LIST = 2,
    BIND_VARS = 3,
    UNBIND_VARS = 4,
  };

  explicit FormulaVarIterator(const Formula* f);
  // a literal may be given as a term
  explicit FormulaVarIterator(const Term* t);
  explicit FormulaVarIterator(const TermList* w);

  // Repeated calls without next() do no further work.
  bool hasNext();
  // Only after hasNext() said true.
  int next()
  {
    _found = false;
    return _nextVar;
  }

private:
  // A scope is pushed as UNBIND_VARS, its work, then BIND_VARS, so the
  // binding runs first and the unbinding last.
  void pushBindVars(const VList* vars)
  {
    _instructions.push(BIND_VARS);
    _vars.push(vars);
  }
  void pushFormula(const Formula* f)
  {
    _instructions.push(VISIT_FORMULA);
    _formulas.push(f);
  }
  void pushTerm(const Term* t)
  {
    _instructions.push(VISIT_TERM);
    _terms.push(t);
  }
  void pushTermList(TermList w)
  {
    _instructions.push(VISIT_TERM_LIST);
    _termLists.push(w);
  }
  void visitFormula(const Formula* f);
  void visitTerm(const Term* t);

  bool _found;
  int _nextVar;
  Lib::MultiCounter _bound;
  Lib::MultiCounter _reported;
  Lib::Stack<const Formula*> _formulas;
  Lib::Stack<const Term*> _terms;
  Lib::Stack<TermList> _termLists;
  Lib::Stack<Instruction> _instructions;
  Lib::Stack<const VList*> _vars;
};

} // namespace Kernel

#endif
