/*
 * MinisatInterfacing: the adapter of the SAT layer onto MiniSat's core
 * solver. Here: the proof-side question answered with a private MiniSat
 * solver built for the one call, the shrinking of a refutation's premises
 * to those that MiniSat's final conflict needs.
 */
#ifndef SAT_MINISATINTERFACING_HPP
#define SAT_MINISATINTERFACING_HPP

#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATLiteral.hpp"

namespace SAT {

class SATClause;

class MinisatInterfacing {
public:
  // A new list of those premises (the same clause objects) that, with the
  // assumptions, MiniSat's final conflict needs; null when none does. The
  // arguments are not changed; the caller owns the list cells.
  static Lib::List<SATClause*>* minimizePremiseList(Lib::List<SATClause*>* premises,
                                                   const Lib::Stack<SATLiteral>& assumptions);
};

} // namespace SAT

#endif
