/*
 * TermQueryResult: what a term index yields for each stored term it finds;
 * the literal-index record's fields plus the stored term.
 */
#ifndef INDEXING_TERMQUERYRESULT_HPP
#define INDEXING_TERMQUERYRESULT_HPP

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/SLQueryResult.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"

namespace Indexing {

struct TermQueryResult {
  TermQueryResult() : term(Kernel::TermList::empty()), literal(nullptr), clause(nullptr) {}
  TermQueryResult(Kernel::TermList t, Kernel::Literal* l, Kernel::Clause* c,
                  ResultSubstitutionSP s = ResultSubstitutionSP(),
                  UnificationConstraintStackSP con = UnificationConstraintStackSP())
      : term(t), literal(l), clause(c), substitution(s), constraints(con)
  {
  }

  Kernel::TermList term;    // as inserted, not normalised
  Kernel::Literal* literal; // the literal it occurs in
  Kernel::Clause* clause;
  ResultSubstitutionSP substitution;
  UnificationConstraintStackSP constraints;
};

} // namespace Indexing

#endif
