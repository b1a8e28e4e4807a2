/*
 * LaTeX: the program's logical objects as LaTeX math-mode text (variables,
 * symbol names, terms, literals, clauses with their split components,
 * formulas), and the proof document built from them: a header defining the
 * macros the texts use, one inference display per unit of a refutation, a
 * footer. Nothing here writes to a stream; every operation returns a new
 * text.
 *
 * Text that comes from the problem (symbol names, boolean terms and the
 * special terms, which are shown in their TPTP form) is escaped so that it
 * prints as itself and can never act as a LaTeX command; the templates that
 * the problem's directive registers for symbols are LaTeX by intent and go
 * in raw. Terms (templates included) and formulas are walked with
 * explicit stacks, so nesting depth never reaches the native stack.
 */
#ifndef SHELL_LATEX_HPP
#define SHELL_LATEX_HPP

#include "Kernel/Formula.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Clause;
class Literal;
class Term;
class TermList;
class Unit;
} // namespace Kernel

namespace Shell {

class LaTeX {
public:
  // ---- the document frame
  // 24 lines, the macro definitions and "\begin{document}".
  static vstring header();
  static vstring footer();

  // ---- rendering
  vstring varToString(unsigned num) const;
  // A numeral stays as it is; any other name becomes \mathit{...}, its
  // trailing digits as a subscript.
  vstring symbolToString(unsigned num, bool pred) const;
  // The same for a name as the signature keeps it.
  static vstring shapeName(const vstring& name);
  // single: the one term at ts; otherwise the argument list from ts on,
  // " (" ... ")", empty when ts is the list's end.
  vstring toString(const Kernel::TermList* ts, bool single = false) const;
  vstring toString(Kernel::Literal* l) const;
  vstring toString(Kernel::Clause* c) const;
  // Never enclosed in parentheses as a whole.
  vstring toString(Kernel::Formula* f) const;
  // As an operand of outer: parenthesised when f is a junction or a binary
  // formula.
  vstring toString(Kernel::Formula* f, Kernel::Connective outer) const;
  vstring toString(Kernel::Unit* u) const;

  // ---- proofs
  // The premises above the unit, with the numbers and the rule in front.
  vstring toStringAsInference(Kernel::Unit* u) const;
  // The whole document: every unit the refutation depends on, the clauses
  // first, each shown once per phase.
  vstring refutationToString(Kernel::Unit* refutation) const;

  // ---- problem text
  // Every LaTeX special character of text made to print as itself; valid
  // in text and in math mode.
  static vstring escape(const vstring& text);

private:
  void appendTerms(const Kernel::TermList* ts, bool single, vstring& out) const;
  void appendTemplate(const vstring& temp, const Kernel::Term* t, vstring& out) const;
  void appendFormula(Kernel::Formula* f, bool asOperand, vstring& out) const;
  static const char* connectiveText(Kernel::Connective c);
};

// text with its first "~" replaced by " \neg ".
vstring replaceNeg(vstring text);

} // namespace Shell

#endif
