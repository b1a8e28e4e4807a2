/*
 * TypeDeclarations: the tff type declarations of the signature's sorts and
 * symbols, as the problem modes and the TPTP and proof-check proof printers
 * print them before the formulas. Built-in sorts and symbols, and symbols
 * of the default sort only, need no declaration and get none (but for a
 * predicate standing as a boolean term somewhere); the boolean
 * sort and constants are shown only under show_everything or show_fool.
 * A text of some units only (a saturated set) declares what they use.
 */
#ifndef KERNEL_TYPEDECLARATIONS_HPP
#define KERNEL_TYPEDECLARATIONS_HPP

#include <ostream>
#include <vector>

namespace Kernel {

class Formula;
class Literal;
class OperatorType;
class TermList;
class Unit;

// The sorts and symbols some units use, the sorts of those symbols' types
// and of the units' variables included: what a text of these units alone
// must declare. Each vector is indexed by number and may be shorter than
// the table it stands for (what lies past its end is unused).
class TypeUses {
public:
  void add(Unit* unit);
  // some sort other than $i is used, so that the units need tff to be read
  bool typed() const;
  bool usesSort(unsigned sort) const { return _everything || (sort < _sorts.size() && _sorts[sort]); }
  bool usesSymbol(bool function, unsigned number) const;

private:
  void addSort(unsigned sort);
  void addSymbol(bool function, unsigned number);
  void addTerm(TermList t);
  void addLiteral(Literal* lit);
  void addFormula(Formula* f);

  std::vector<bool> _sorts, _functions, _predicates;
  // a term the walk does not take apart (if-then-else, let) was met: every
  // symbol and sort counts as used, which declares too much but never too
  // little
  bool _everything = false;
};

class TypeDeclarations {
public:
  TypeDeclarations() = delete;

  // of all sorts and symbols, or of those only that `only` uses
  static void outputSortDeclarations(std::ostream& out, const TypeUses* only = nullptr);
  // functions first, then predicates, each in symbol-number order
  static void outputSymbolDeclarations(std::ostream& out, const TypeUses* only = nullptr);
  static void outputSymbolTypeDeclarationIfNeeded(std::ostream& out, bool function, unsigned number);
  // Whether a reader guesses the symbol's type undeclared: all its sorts
  // are the default, and it is no predicate that stands as a boolean term,
  // which a reader would take for a function.
  static bool typeGuessed(bool function, unsigned number);
  // the arguments of a type before its result: "s > ", "(s1 * s2) > ", or
  // nothing for a constant
  static void outputArgumentSorts(std::ostream& out, OperatorType* type);
};

} // namespace Kernel

#endif
