/*
 * Arithmetic literals written as TFF text, for tests of the evaluator, the
 * normaliser and the evaluation engine. lits("L1 | L2") reads the
 * disjunction under the quantifier ![X:$int, Y:$int, Q:$rat, P:$rat,
 * R:$real, S:$real] and gives its literals in the order the reader keeps
 * them (the written order reversed for a disjunction). Several
 * disjunctions read by one call share their variable numbering, so an
 * input and its expected result can be compared as printed.
 *
 * The predicates pi, pq and pr take one $int, $rat and $real argument, and
 * the constant a is of $int, so that terms can be written as literals;
 * b is of $rat, p is a proposition, c1 and c2 are of $i and q1 is a
 * predicate on $i.
 */
#ifndef TESTS_SUPPORT_ARITHMETICLITERALS_HPP
#define TESTS_SUPPORT_ARITHMETICLITERALS_HPP

#include <string>
#include <vector>

#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Term.hpp"
#include "Support/ParsedUnits.hpp"

namespace TestSupport {

class ArithmeticLiterals : public ParsedUnits {
protected:
  static constexpr const char* declarations =
      "tff(t1, type, pi: $int > $o). tff(t2, type, pq: $rat > $o). tff(t3, type, pr: $real > $o)."
      "tff(t4, type, a: $int). tff(t5, type, b: $rat). tff(t6, type, p: $o)."
      "tff(t7, type, c1: $i). tff(t8, type, c2: $i). tff(t9, type, q1: $i > $o).";

  // The literals of each disjunction, all read in one formula.
  static std::vector<std::vector<Kernel::Literal*>> lits(const std::vector<std::string>& disjunctions)
  {
    std::string body;
    for (const std::string& d : disjunctions) {
      body += (body.empty() ? "(" : " & (") + d + ")";
    }
    std::string text = std::string(declarations) +
                       "tff(f, axiom, ![X:$int, Y:$int, Q:$rat, P:$rat, R:$real, S:$real]: (" + body + ")).";
    Lib::List<Kernel::Unit*>* units;
    try {
      units = parse(text);
    } catch (...) {
      ADD_FAILURE() << "unreadable: " << body;
      throw;
    }
    Kernel::Unit* u = nullptr;
    for (Lib::List<Kernel::Unit*>* l = units; l; l = l->tail()) {
      u = l->head();
    }
    Kernel::Formula* f = u->asFormulaUnit()->formula();
    while (f->connective() == Kernel::FORALL) {
      f = f->qarg();
    }
    std::vector<std::vector<Kernel::Literal*>> result;
    if (disjunctions.size() == 1) {
      result.push_back(literalsOf(f));
      return result;
    }
    conjuncts(f, result);
    return result;
  }
  static std::vector<Kernel::Literal*> lits(const std::string& disjunction) { return lits(std::vector<std::string>{disjunction})[0]; }
  static Kernel::Literal* lit(const std::string& text) { return lits(text)[0]; }

  using ParsedUnits::text;
  static std::string text(const Kernel::Literal* l) { return std::string(l->toString().c_str()); }

private:
  static void conjuncts(Kernel::Formula* f, std::vector<std::vector<Kernel::Literal*>>& out)
  {
    if (f->connective() != Kernel::AND) {
      out.push_back(literalsOf(f));
      return;
    }
    for (Lib::List<Kernel::Formula*>* l = f->args(); l; l = l->tail()) {
      conjuncts(l->head(), out);
    }
  }
  static std::vector<Kernel::Literal*> literalsOf(Kernel::Formula* f)
  {
    std::vector<Kernel::Literal*> out;
    collect(f, out);
    return out;
  }
  static void collect(Kernel::Formula* f, std::vector<Kernel::Literal*>& out)
  {
    switch (f->connective()) {
    case Kernel::OR:
      for (Lib::List<Kernel::Formula*>* l = f->args(); l; l = l->tail()) {
        collect(l->head(), out);
      }
      return;
    case Kernel::NOT:
      out.push_back(Kernel::Literal::complementaryLiteral(f->uarg()->literal()));
      return;
    default: out.push_back(f->literal()); return;
    }
  }
};

} // namespace TestSupport

#endif
