/*
 * SymbolDefinitionInlining: replaces every occurrence f(t1, ..., tn) of one
 * let-bound symbol by a copy of its binding with the let's argument
 * variables bound to t1, ..., tn.
 *
 * The first copy keeps the variables bound inside the binding; every later
 * copy gets fresh ones above the offset, and each renaming (old, new) is
 * recorded, newest first, for the caller to give the new variables their
 * sorts. So the whole scope of one let goes through one object. Arguments
 * are bound as they stand: an occurrence nested in an occurrence's
 * arguments reaches the copy unchanged.
 */
#ifndef SYMBOLDEFINITIONINLINING_HPP
#define SYMBOLDEFINITIONINLINING_HPP

#include <utility>

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/List.hpp"

class SymbolDefinitionInlining {
public:
  SymbolDefinitionInlining(bool isPredicate, unsigned symbol, Kernel::VList* bindingVariables, Kernel::TermList binding,
                           unsigned freshVariableOffset)
      : _isPredicate(isPredicate), _symbol(symbol), _bindingVariables(bindingVariables), _binding(binding),
        _boundVariables(nullptr), _copyCount(0), _freshVariableOffset(freshVariableOffset), _variableRenamings(nullptr)
  {
  }

  Kernel::TermList process(Kernel::TermList t);
  Kernel::Formula* process(Kernel::Formula* f);
  Kernel::FormulaList* process(Kernel::FormulaList* fs);

  // every renaming made, (old variable, new variable), newest first
  Lib::List<std::pair<unsigned, unsigned>>* variableRenamings() const { return _variableRenamings; }

private:
  Kernel::TermList substitute(Kernel::Term* occurrence);
  void collectBoundVariables(Kernel::Formula* f);
  void collectBoundVariables(Kernel::Term* t);
  void collectBoundVariables(Kernel::TermList t);
  bool mirroredTuple(Kernel::Term* tuple, Kernel::TermList& result);

  bool _isPredicate;
  unsigned _symbol;
  Kernel::VList* _bindingVariables;
  Kernel::TermList _binding;
  Lib::List<unsigned>* _boundVariables; // collected at the second copy
  unsigned _copyCount;
  unsigned _freshVariableOffset; // the highest number given out so far
  Lib::List<std::pair<unsigned, unsigned>>* _variableRenamings;
};

#endif
