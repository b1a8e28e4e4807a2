/*
 * SortedClauses: clauses over two sorts built term by term, for tests that
 * need equalities of different sorts, which untyped clause text cannot
 * give. Sort s and sort t; constants a, b of s, c, d of t; f: s -> t and
 * g: s -> s; predicates p(s) and q(s, s); variables 0, 1 of s and 2, 3
 * of t. Use it under FreshSignature.
 */
#ifndef TESTS_SUPPORT_SORTEDCLAUSES_HPP
#define TESTS_SUPPORT_SORTEDCLAUSES_HPP

#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"

namespace TestSupport {

class SortedClauses {
  using TermList = Kernel::TermList;
  using Literal = Kernel::Literal;

public:
  SortedClauses()
  {
    s = Lib::env.sorts->addSort("s", false);
    t = Lib::env.sorts->addSort("t", false);
    a = constant("a", s);
    b = constant("b", s);
    c = constant("c", t);
    d = constant("d", t);
    _f = function("f", {s}, t);
    _g = function("g", {s}, s);
    _p = predicate("p", {s});
    _q = predicate("q", {s, s});
  }

  // ---- terms and literals
  TermList f(TermList x) const { return TermList(Kernel::Term::create1(_f, x)); }
  TermList g(TermList x) const { return TermList(Kernel::Term::create1(_g, x)); }
  Literal* p(bool pos, TermList x) const { return Literal::create1(_p, pos, x); }
  Literal* q(bool pos, TermList x, TermList y) const { return Literal::create2(_q, pos, x, y); }
  static Literal* eq(bool pos, TermList x, TermList y, unsigned sort)
  {
    return Literal::createEquality(pos, x, y, sort);
  }
  static TermList var(unsigned n) { return TermList(n, false); }

  static Kernel::Clause* clause(const std::vector<Literal*>& lits,
                                Kernel::UnitInputType type = Kernel::UnitInputType::AXIOM)
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : lits) {
      st.push(l);
    }
    return Kernel::Clause::fromStack(st, Kernel::FromInput(type));
  }

  unsigned s;
  unsigned t;
  TermList a, b, c, d;

private:
  static TermList constant(const char* name, unsigned sort)
  {
    unsigned n = Lib::env.signature->addFunction(name, 0);
    Lib::env.signature->getFunction(n)->setType(Kernel::OperatorType::getConstantsType(sort));
    return TermList(Kernel::Term::createConstant(n));
  }
  static unsigned function(const char* name, std::initializer_list<unsigned> args, unsigned result)
  {
    unsigned n = Lib::env.signature->addFunction(name, static_cast<unsigned>(args.size()));
    Lib::env.signature->getFunction(n)->setType(Kernel::OperatorType::getFunctionType(args, result));
    return n;
  }
  static unsigned predicate(const char* name, std::initializer_list<unsigned> args)
  {
    unsigned n = Lib::env.signature->addPredicate(name, static_cast<unsigned>(args.size()));
    Lib::env.signature->getPredicate(n)->setType(Kernel::OperatorType::getPredicateType(args));
    return n;
  }

  unsigned _f, _g, _p, _q;
};

} // namespace TestSupport

#endif
