/*
 * SMTFormula: SMT-LIB 1 formulas held as their finished text, built
 * bottom-up, and SMTBenchmark, the benchmark that the interpolant minimiser
 * hands to the external solver.
 *
 * A formula is a value that is never parsed back; the only reasoning on it
 * is the folding of "true" and "false" in conjunctions and disjunctions.
 * Implication and equivalence are written in two steps, a-->b and a-=-b,
 * through the half-operator types.
 */
#ifndef SHELL_SMTFORMULA_HPP
#define SHELL_SMTFORMULA_HPP

#include <ostream>

#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Shell {

class SMTConstant;
class SMTFormula__HalfImpl;
class SMTFormula__HalfEquiv;

class SMTFormula {
public:
  static SMTFormula getTrue() { return SMTFormula("true"); }
  static SMTFormula getFalse() { return SMTFormula("false"); }
  static SMTConstant name(vstring n);
  static SMTConstant name(vstring a, vstring b);
  static SMTFormula unsignedValue(unsigned u);
  // the real u where f holds, else 0
  static SMTFormula condNumber(SMTFormula f, unsigned u);
  static SMTFormula conjunction(const SMTFormula& a, const SMTFormula& b);
  static SMTFormula disjunction(const SMTFormula& a, const SMTFormula& b);

  SMTFormula operator!() const;
  SMTFormula__HalfImpl operator--(int) const;
  SMTFormula__HalfEquiv operator-() const;
  SMTFormula operator-=(const SMTFormula__HalfEquiv& rhs) const;
  SMTFormula operator+(const SMTFormula& rhs) const;
  SMTFormula operator==(const SMTFormula& rhs) const;

  const vstring& toString() const { return _val; }

protected:
  explicit SMTFormula(const vstring& val) : _val(val) {}

private:
  friend class SMTFormula__HalfImpl;
  vstring _val;
};

// A bare name, which a benchmark declares.
class SMTConstant : public SMTFormula {
private:
  friend class SMTFormula;
  explicit SMTConstant(const vstring& val) : SMTFormula(val) {}
};

// The left operand of a-->b, waiting for the right one.
class SMTFormula__HalfImpl {
public:
  SMTFormula operator>(const SMTFormula& rhs) const;

private:
  friend class SMTFormula;
  explicit SMTFormula__HalfImpl(const vstring& val) : _val(val) {}
  vstring _val;
};

// The right operand of a-=-b, waiting for the left one.
class SMTFormula__HalfEquiv {
private:
  friend class SMTFormula;
  explicit SMTFormula__HalfEquiv(const vstring& val) : _val(val) {}
  vstring _val;
};

class SMTBenchmark {
public:
  void declarePropositionalConstant(const SMTConstant& c) { _funcs.insert(c.toString()); }
  void declareRealConstant(const SMTConstant& c) { _realConsts.insert(c.toString(), "Real"); }
  void addFormula(const SMTFormula& f, vstring comment = "");
  void popFormula();
  void output(std::ostream& out) const;

private:
  Lib::DHSet<vstring> _funcs;
  Lib::DHMap<vstring, vstring> _realConsts;
  Lib::Stack<vstring> _formulas;
  Lib::Stack<vstring> _formulaComments;
};

} // namespace Shell

#endif
