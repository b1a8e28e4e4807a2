/*
 * Formula: first-order formulas with FOOL extensions, as trees of small
 * nodes without virtual members. Every node begins with its connective,
 * which alone decides the node's kind and layout. No node owns its
 * children, so a subtree may belong to several formulas; leaves are shared
 * literals and term words.
 *
 * Nodes are built bottom-up and never changed: a transformation builds new
 * nodes for what changed and keeps the unchanged subtrees. Formulas are not
 * reference counted; destroy() frees one node, and callers use it only for
 * a top node they built for a moment. Walks use explicit stacks, never
 * recursion.
 */
#ifndef KERNEL_FORMULA_HPP
#define KERNEL_FORMULA_HPP

#include <ostream>
#include <utility>

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {

enum Connective : unsigned {
  LITERAL = 0,
  AND = 1,
  OR = 2,
  IMP = 3,
  IFF = 4,
  XOR = 5,
  NOT = 6,
  FORALL = 7,
  EXISTS = 8,
  BOOL_TERM = 9,
  FALSE = 10,
  TRUE = 11,
  NAME = 12,
  NO_CONNECTIVE = 13
};

class Clause;
class Formula;
typedef Lib::List<Formula*> FormulaList;
typedef Lib::List<int> VList;
typedef Lib::List<unsigned> SList;

class Formula {
public:
  USE_ALLOCATOR(Formula);

  explicit Formula(Connective c) : _connective(c) {}
  // A bare TRUE or FALSE node, fresh (not the shared constant).
  explicit Formula(bool value) : _connective(value ? TRUE : FALSE) {}

  Connective connective() const { return _connective; }

  // ---- by connective (the node must be of the matching kind)
  Literal* literal() const;
  FormulaList* args() const;
  Formula* left() const;
  Formula* right() const;
  Formula* uarg() const;
  VList* vars() const;
  SList* sorts() const;
  Formula* qarg() const;
  TermList getBooleanTerm() const;
  const vstring& name() const;

  // ---- construction
  // The shared constant nodes, made on the first call.
  static Formula* trueFormula();
  static Formula* falseFormula();
  static Formula* createITE(Formula* condition, Formula* thenBranch, Formula* elseBranch);
  static Formula* createLet(unsigned functor, VList* variables, TermList binding, Formula* body);
  static Formula* createLet(unsigned functor, VList* variables, Formula* binding, Formula* body);
  // The universal closure; f itself when it has no free variable.
  static Formula* quantify(Formula* f);
  // The universally closed disjunction of the clause's literals.
  static Formula* fromClause(Clause* c);

  // ---- queries (the lists returned are the caller's; null when empty)
  VList* freeVariables() const;
  // every quantifier's variables, the last visited quantifier first
  VList* boundVariables() const;
  void collectAtoms(Lib::Stack<Literal*>& acc);
  void collectPredicates(Lib::Stack<unsigned>& acc);
  void collectPredicatesWithPolarity(Lib::Stack<std::pair<unsigned, int>>& acc, int polarity = 1);
  unsigned weight() const;
  Color getColor();
  bool getSkip();

  // Frees this node only, by the size of its kind.
  void destroy();

  // ---- text
  static vstring toString(Connective c);
  static vstring toString(const Formula* f);
  vstring toString() const { return toString(this); }
  bool parenthesesRequired(Connective) const { return _connective >= AND && _connective <= XOR; }
  vstring toStringInScopeOf(Connective outer) const
  {
    return parenthesesRequired(outer) ? "(" + toString() + ")" : toString();
  }

protected:
  Connective _connective;
};

class LiteralFormula : public Formula {
public:
  explicit LiteralFormula(Literal* lit) : Formula(LITERAL), _literal(lit) {}
  Literal* literal() const { return _literal; }

private:
  Literal* _literal;
};

class JunctionFormula : public Formula {
public:
  JunctionFormula(Connective c, FormulaList* args) : Formula(c), _args(args) {}
  FormulaList* args() const { return _args; }
  void setArgs(FormulaList* args) { _args = args; }
  // A fresh TRUE (AND) or FALSE node for no members, the member itself for
  // one (its list cell is freed), otherwise a junction over the list.
  static Formula* generalJunction(Connective c, FormulaList* args);

private:
  FormulaList* _args;
};

class BinaryFormula : public Formula {
public:
  BinaryFormula(Connective c, Formula* lhs, Formula* rhs) : Formula(c), _left(lhs), _right(rhs) {}
  Formula* left() const { return _left; }
  Formula* right() const { return _right; }

private:
  Formula* _left;
  Formula* _right;
};

class NegatedFormula : public Formula {
public:
  explicit NegatedFormula(Formula* f) : Formula(NOT), _arg(f) {}
  Formula* uarg() const { return _arg; }

private:
  Formula* _arg;
};

class QuantifiedFormula : public Formula {
public:
  QuantifiedFormula(Connective c, VList* vars, SList* sorts, Formula* f)
      : Formula(c), _vars(vars), _sorts(sorts), _arg(f)
  {
  }
  VList* vars() const { return _vars; }
  SList* sorts() const { return _sorts; }
  Formula* qarg() const { return _arg; }

private:
  VList* _vars;
  SList* _sorts;
  Formula* _arg;
};

class BoolTermFormula : public Formula {
public:
  explicit BoolTermFormula(TermList t) : Formula(BOOL_TERM), _term(t) {}
  TermList getTerm() const { return _term; }
  // A term of sort $o as a formula: a new $true or $false node for the FOOL
  // constants, the wrapped formula of a formula term, otherwise a new node
  // over the term.
  static Formula* create(TermList t);

private:
  TermList _term;
};

class NamedFormula : public Formula {
public:
  explicit NamedFormula(const vstring& name) : Formula(NAME), _name(name) {}
  const vstring& name() const { return _name; }

private:
  vstring _name;
};

inline Literal* Formula::literal() const { return static_cast<const LiteralFormula*>(this)->literal(); }
inline FormulaList* Formula::args() const { return static_cast<const JunctionFormula*>(this)->args(); }
inline Formula* Formula::left() const { return static_cast<const BinaryFormula*>(this)->left(); }
inline Formula* Formula::right() const { return static_cast<const BinaryFormula*>(this)->right(); }
inline Formula* Formula::uarg() const { return static_cast<const NegatedFormula*>(this)->uarg(); }
inline VList* Formula::vars() const { return static_cast<const QuantifiedFormula*>(this)->vars(); }
inline SList* Formula::sorts() const { return static_cast<const QuantifiedFormula*>(this)->sorts(); }
inline Formula* Formula::qarg() const { return static_cast<const QuantifiedFormula*>(this)->qarg(); }
inline TermList Formula::getBooleanTerm() const { return static_cast<const BoolTermFormula*>(this)->getTerm(); }
inline const vstring& Formula::name() const { return static_cast<const NamedFormula*>(this)->name(); }

std::ostream& operator<<(std::ostream& out, const Formula& f);
std::ostream& operator<<(std::ostream& out, const Formula* f);

} // namespace Kernel

#endif
