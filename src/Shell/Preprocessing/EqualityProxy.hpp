/*
 * EqualityProxy: replaces built-in equality of a clausified problem by one
 * fresh two-place predicate per sort, the proxy predicate, and adds the
 * axioms the chosen set asks for: R reflexivity, S symmetry, T transitivity,
 * C congruence. Without C (and, for R and RS, without T) the result may be
 * satisfiable where the input is not; the problem is marked so.
 *
 * The proxy predicates live in process-wide tables, so every caller in the
 * process (preprocessing and the instance-generation loop) sees one proxy
 * predicate per sort.
 */
#ifndef SHELL_EQUALITYPROXY_HPP
#define SHELL_EQUALITYPROXY_HPP

#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {
class Unit;
typedef Lib::List<Unit*> UnitList;
class Clause;
class OperatorType;
class Problem;
} // namespace Kernel

namespace Shell {

class EqualityProxy {
public:
  explicit EqualityProxy(Options::EqualityProxy opt) : _opt(opt) {}

  // ---- transforming
  // Every unit must be a clause; the axioms go in front of the clauses.
  void apply(Kernel::Problem& prb);
  // The clause itself when it has no equality literal.
  Kernel::Clause* apply(Kernel::Clause* cl);

  // ---- the proxy predicates
  // Made with its definition on first request.
  static unsigned getProxyPredicate(unsigned sort);

  // ---- the axioms
  // The literals ~Qi(X(2i), X(2i+1)) of a congruence axiom and the two
  // argument lists; with onlyProxiedSorts, arguments of sorts without a
  // proxy predicate are shared. True when a literal was made.
  static bool getArgumentEqualityLiterals(unsigned arity, Lib::Stack<Kernel::Literal*>& lits,
                                          Lib::Stack<Kernel::TermList>& args1, Lib::Stack<Kernel::TermList>& args2,
                                          Kernel::OperatorType* type, bool onlyProxiedSorts);
  static Kernel::Clause* createEqProxyAxiom(const Lib::Stack<Kernel::Literal*>& literals);
  void addLocalAxioms(Kernel::UnitList*& units, unsigned sort) const;
  static void addCongruenceAxioms(Kernel::UnitList*& units);

private:
  void addAxioms(Kernel::UnitList*& units) const;
  static Kernel::Literal* makeProxyLiteral(bool polarity, Kernel::TermList arg0, Kernel::TermList arg1, unsigned sort);

  Options::EqualityProxy _opt;

  // Process-wide: one proxy predicate per sort for every caller of the
  // process, filled on demand and never cleared.
  static Lib::ZIArray<unsigned> s_proxyPredicates;       // sort -> predicate, 0 for none
  static Lib::DHMap<unsigned, unsigned> s_proxyPredicateSorts; // predicate -> sort
  static Lib::ZIArray<Kernel::Unit*> s_proxyPremises;   // sort -> definition unit
};

} // namespace Shell

#endif
