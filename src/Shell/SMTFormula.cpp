/*
 * Builds formulas by joining the texts of their operands in prefix form, and prints a benchmark
 * from collected declarations and formulas. Nothing checks that a name used in a formula was
 * declared, so the caller must declare it before output.
 */
#include "Shell/SMTFormula.hpp"

#include "Runtime/Int.hpp"
#include "Runtime/Sort.hpp"

namespace Shell {

SMTConstant SMTFormula::name(vstring n) { return SMTConstant(n); }

SMTConstant SMTFormula::name(vstring a, vstring b) { return SMTConstant(a + "_" + b); }

// The suffix makes the number a real literal, 3 becoming 3.0, to match the 0.0 in condNumber.
SMTFormula SMTFormula::unsignedValue(unsigned u) { return SMTFormula(Lib::Int::toString(u) + ".0"); }

SMTFormula SMTFormula::condNumber(SMTFormula f, unsigned u)
{
  return SMTFormula("(ite " + f._val + " " + unsignedValue(u)._val + " 0.0)");
}

// Folding compares whole texts, so "(not false)" is not taken for true. A conjunction can thus be
// accumulated from getTrue() without leaving a stray operand.
SMTFormula SMTFormula::conjunction(const SMTFormula& a, const SMTFormula& b)
{
  if (a._val == "true") {
    return b;
  }
  if (b._val == "true") {
    return a;
  }
  if (a._val == "false" || b._val == "false") {
    return getFalse();
  }
  return SMTFormula("(and " + a._val + " " + b._val + ")");
}

SMTFormula SMTFormula::disjunction(const SMTFormula& a, const SMTFormula& b)
{
  if (a._val == "false") {
    return b;
  }
  if (b._val == "false") {
    return a;
  }
  if (a._val == "true" || b._val == "true") {
    return getTrue();
  }
  return SMTFormula("(or " + a._val + " " + b._val + ")");
}

SMTFormula SMTFormula::operator!() const { return SMTFormula("(not " + _val + ")"); }

// C++ reads a-->b as (a--) > b; the operand itself is not modified.
SMTFormula__HalfImpl SMTFormula::operator--(int) const { return SMTFormula__HalfImpl(_val); }

SMTFormula SMTFormula__HalfImpl::operator>(const SMTFormula& rhs) const
{
  return SMTFormula("(implies " + _val + " " + rhs._val + ")");
}

SMTFormula__HalfEquiv SMTFormula::operator-() const { return SMTFormula__HalfEquiv(_val); }

// Despite its form this assigns nothing: a-=-b is a -= (-b) and returns a new formula.
SMTFormula SMTFormula::operator-=(const SMTFormula__HalfEquiv& rhs) const
{
  return SMTFormula("(= " + _val + " " + rhs._val + ")");
}

SMTFormula SMTFormula::operator+(const SMTFormula& rhs) const
{
  return SMTFormula("(+ " + _val + " " + rhs._val + ")");
}

SMTFormula SMTFormula::operator==(const SMTFormula& rhs) const
{
  return SMTFormula("(= " + _val + " " + rhs._val + ")");
}

// ---------------------------------------------------------------- the benchmark

void SMTBenchmark::addFormula(const SMTFormula& f, vstring comment)
{
  _formulas.push(f.toString());
  // Pushed even when empty, because output pairs formulas and comments by index.
  _formulaComments.push(comment);
}

void SMTBenchmark::popFormula()
{
  _formulas.pop();
  _formulaComments.pop();
}

void SMTBenchmark::output(std::ostream& out) const
{
  // reused by every printing so that it allocates once; not reentrant
  static Lib::Stack<vstring> predDeclStack;
  out << "(benchmark ZelmarnGeneratedBenchmark" << std::endl;
  auto reals = _realConsts.items();
  while (reals.hasNext()) {
    auto decl = reals.next();
    out << ":extrafuns ((" << decl.first << " " << decl.second << "))" << std::endl;
  }
  // The static stack still holds the names of the previous printing.
  predDeclStack.reset();
  auto preds = _funcs.iterator();
  while (preds.hasNext()) {
    predDeclStack.push(preds.next());
  }
  // Sorted so that the order does not depend on the hash set's iteration.
  Lib::sort(predDeclStack.begin(), predDeclStack.end());
  for (const vstring& p : predDeclStack) {
    out << ":extrapreds ((" << p << "))" << std::endl;
  }
  out << ":formula ( (and " << std::endl;
  // Gives the enclosing "and" an operand when there are no formulas.
  if (_formulas.isEmpty()) {
    out << "  true" << std::endl;
  }
  for (size_t i = 0; i < _formulas.size(); i++) {
    out << "  " << _formulas[i];
    // A semicolon comments out the rest of the line, so the comment must not contain a line break.
    if (!_formulaComments[i].empty()) {
      out << " ; " << _formulaComments[i];
    }
    out << std::endl;
  }
  out << ") )" << std::endl;
  out << ")" << std::endl;
}

} // namespace Shell
