/*
 * TPTPPrinter: units and formulas written back in the TPTP language.
 *
 * Two faces: static conversions that return text (one annotated cnf or tff
 * unit, or one formula), used by the problem modes and the result output;
 * and a printer object bound to a stream, which writes typed units and,
 * once before its first unit, the tff declarations of every sort and symbol
 * the signature holds at that moment.
 *
 * Formulas of any depth are converted through an explicit work stack, never
 * by recursion. Terms and literals keep their kernel text.
 */
#ifndef SHELL_TPTPPRINTER_HPP
#define SHELL_TPTPPRINTER_HPP

#include <ostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Clause;
class Unit;
class Formula;
} // namespace Kernel

namespace Shell {

class TPTPPrinter {
public:
  USE_ALLOCATOR(TPTPPrinter)

  // ---- text conversions
  // "cnf(name,role," or "tff(...", a line end, four blanks, the body, ")."
  // and a line end.
  static vstring toString(const Kernel::Unit* unit);
  // The same, but a clause of a typed text is written as a tff formula
  // closed over its variables with their sorts, which cnf cannot hold, and
  // every bound variable of a typed text names its sort, $i too: E carries
  // a variable's sort from one formula into an untyped binder of the same
  // name in a later one.
  static vstring toString(const Kernel::Unit* unit, bool typedClause);
  // The formula alone, without a line end; spellDefaultSort as above.
  static vstring toString(const Kernel::Formula* formula);
  static vstring toString(const Kernel::Formula* formula, bool spellDefaultSort);

  // ---- what a cnf clause says when read back: it holds no sorts, so a
  // reader takes its variables as of $i (its symbols keep the sorts the
  // text declares), and its numbers, booleans and interpreted symbols as
  // uninterpreted ones
  struct UntypedReading {
    // a number, boolean or interpreted symbol: a model of the text need not
    // be one of the input
    bool meaningLost = false;
    // a variable of another sort, which then ranges over $i: a refutation
    // of the text need not be one of the input
    bool sortedVariables = false;
    // a variable as a side of a positive equation, and a number or boolean
    // (a term of another sort that the text does not declare, so a reader
    // takes it as of $i): the variable then ranges over that value too
    // (c = X makes them all one), so a refutation of the text need not be
    // one of the input either. Elsewhere such a value taken by a variable
    // of $i does what some individual does.
    bool equatedVariables = false;
    bool undeclaredValues = false;
    bool mergedSorts() const { return equatedVariables && undeclaredValues; }
  };
  static void noteUntypedReading(const Kernel::Clause* clause, UntypedReading& reading);

  // ---- a printer on a stream (null: the environment's output, inside its
  // output bracket)
  explicit TPTPPrinter(std::ostream* tgtStream = nullptr);

  void print(Kernel::Unit* unit);
  void printAsClaim(vstring name, Kernel::Unit* unit);
  void printWithRole(vstring name, vstring role, Kernel::Unit* unit, bool includeSplitLevels = true);
  void printTffWrapper(Kernel::Unit* unit, vstring bodyStr);

  // ---- declarations, written once per object
  void outputSymbolTypeDefinitions(unsigned symNumber, bool function);
  void ensureNecesarySorts();
  void ensureHeadersPrinted(Kernel::Unit* unit);

  // The body of a unit inside the tff wrapper: a formula unit's kernel
  // text, or a clause closed over its sorted variables.
  vstring getBodyStr(Kernel::Unit* unit, bool includeSplitLevels);

private:
  std::ostream& tgt();
  void beginOutput();
  void endOutput();

  std::ostream* _tgtStream; // not owned; null: the environment's output
  bool _headersPrinted;     // the declarations have been written
};

} // namespace Shell

#endif
