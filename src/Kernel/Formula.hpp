/*
 * Formula: first-order formulas with FOOL extensions, as trees of small
 * nodes without virtual members. Every node begins with its connective,
 * which alone decides the node's kind and layout. No node owns its
 * children, so a subtree may belong to several formulas; leaves are shared
 * literals and term words.
 */
#ifndef KERNEL_FORMULA_HPP
#define KERNEL_FORMULA_HPP

#include <ostream>

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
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

class Formula;
typedef Lib::List<Formula*> FormulaList;
typedef Lib::List<int> VList;
typedef Lib::List<unsigned> SList;

class Formula {
public:
  USE_ALLOCATOR(Formula);

  explicit Formula(Connective c) : _connective(c) {}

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

  // ---- text
  static vstring toString(Connective c);
  static vstring toString(const Formula* f);
  vstring toString() const { return toString(this); }
  bool parenthesesRequired(Connective) const { return _connective >= AND && _connective <= XOR; }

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

std::ostream& operator<<(std::ostream& out, const Formula& f);

} // namespace Kernel

#endif
