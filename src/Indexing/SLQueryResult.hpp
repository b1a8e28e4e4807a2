/*
 * SLQueryResult: what a literal index yields for each stored entry it
 * finds, copied by value. The literal is the stored one exactly as it was
 * inserted; the substitution and the constraints are empty unless the
 * query asked for them.
 */
#ifndef INDEXING_SLQUERYRESULT_HPP
#define INDEXING_SLQUERYRESULT_HPP

#include "Indexing/ResultSubstitution.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MismatchHandler.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {

// The constraints unification with abstraction left to be solved, shared
// by the results of one retrieval step.
using UnificationConstraintStack = Lib::Stack<Kernel::MismatchConstraint>;
using UnificationConstraintStackSP = Lib::SmartPtr<UnificationConstraintStack>;

struct SLQueryResult {
  SLQueryResult() : literal(nullptr), clause(nullptr) {}
  SLQueryResult(Kernel::Literal* l, Kernel::Clause* c, ResultSubstitutionSP s = ResultSubstitutionSP(),
                UnificationConstraintStackSP con = UnificationConstraintStackSP())
      : literal(l), clause(c), substitution(s), constraints(con)
  {
  }

  // Turns a result stream into a clause stream.
  struct ClauseExtractFn {
    Kernel::Clause* operator()(const SLQueryResult& r) const { return r.clause; }
  };

  Kernel::Literal* literal; // as inserted, not normalised
  Kernel::Clause* clause;   // the clause it was inserted with
  ResultSubstitutionSP substitution;
  UnificationConstraintStackSP constraints;
};

} // namespace Indexing

#endif
