/*
 * SymbolOccurrenceReplacement: every occurrence f(t1, ..., tn) of one
 * function or predicate becomes g(W1, ..., Wk, t1, ..., tn), another symbol
 * over a fixed list of extra variables followed by the occurrence's own
 * (processed) arguments, inside special terms too. A let is no scope here.
 * Everything but a variable is built anew, even when nothing changed.
 */
#ifndef SYMBOLOCCURRENCEREPLACEMENT_HPP
#define SYMBOLOCCURRENCEREPLACEMENT_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"

class SymbolOccurrenceReplacement {
public:
  SymbolOccurrenceReplacement(bool isPredicate, unsigned symbol, unsigned freshSymbol, Kernel::VList* freeVariables)
      : _isPredicate(isPredicate), _symbol(symbol), _freshSymbol(freshSymbol), _freeVariables(freeVariables)
  {
  }

  Kernel::Formula* process(Kernel::Formula* f);
  Kernel::FormulaList* process(Kernel::FormulaList* fs);
  Kernel::Term* process(Kernel::Term* t);
  Kernel::TermList process(Kernel::TermList t);

private:
  bool _isPredicate;
  unsigned _symbol;
  unsigned _freshSymbol;
  Kernel::VList* _freeVariables; // the extra leading arguments, in order
};

#endif
