/*
 * TypeDeclarations: the tff type declarations of the signature's sorts and
 * symbols, as the problem modes and the TPTP and proof-check proof printers
 * print them before the formulas. Built-in sorts and symbols, and symbols
 * of the default sort only, need no declaration and get none (but for a
 * predicate standing as a boolean term somewhere); the boolean
 * sort and constants are shown only under show_everything or show_fool.
 */
#ifndef KERNEL_TYPEDECLARATIONS_HPP
#define KERNEL_TYPEDECLARATIONS_HPP

#include <ostream>

namespace Kernel {

class OperatorType;

class TypeDeclarations {
public:
  TypeDeclarations() = delete;

  static void outputSortDeclarations(std::ostream& out);
  // functions first, then predicates, each in symbol-number order
  static void outputSymbolDeclarations(std::ostream& out);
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
