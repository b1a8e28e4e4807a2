/*
 * Preprocess: clean-ups of SAT clauses before they reach a solver (not the
 * first-order preprocessing of Shell). Duplicate-literal removal is on the
 * main road: every SAT clause passes it, and a null result (a tautology) is
 * dropped. Pure-literal elimination, unit propagation, variable renaming and
 * random problem generation follow the same conventions.
 *
 * Every operation returning a sequence builds a list by putting each output
 * clause in front and hands it out through an iterator that frees the cells
 * as it goes, so the output comes in the reverse order of production.
 * filterPureLiterals and propagateUnits keep their working tables between
 * calls and must not be re-entered.
 */
#ifndef SAT_PREPROCESS_HPP
#define SAT_PREPROCESS_HPP

#include "Runtime/List.hpp"
#include "SAT/SATClause.hpp"

namespace SAT {

class Preprocess {
public:
  // ---- duplicate literals and tautologies
  // The clause itself, sorted, when no literal repeats; a new sorted clause
  // without the repetitions when one does (the argument then becomes its
  // pinned premise when it had an inference, and is destroyed when not);
  // null, the argument destroyed, for a tautology.
  static SATClause* removeDuplicateLiterals(SATClause* cl);
  // Every clause through the form above, null results dropped, in reverse
  // input order.
  static SATClauseIterator removeDuplicateLiterals(SATClauseIterator clauses);

  // ---- pure literals
  // Removes from the list the clauses that pure-literal elimination deletes
  // (they are not destroyed and are left with kept clear); true when some
  // variable was pure, false with the list unchanged. A variable above
  // varCnt raises Lib::InvalidOperationException.
  static bool filterPureLiterals(unsigned varCnt, Lib::List<SATClause*>*& clauses);
  static SATClauseIterator filterPureLiterals(unsigned varCnt, SATClauseIterator clauses);

  // ---- unit propagation
  // The units, the last found first, and the remaining clauses, shortened
  // by the units' values. Two complementary input units give no units and
  // one new empty clause; a conflict met later shows as an empty clause
  // among the remaining ones.
  static void propagateUnits(SATClauseIterator clauses, SATClauseIterator& units, SATClauseIterator& nonUnits);

  // ---- renaming and generation
  // The same clause objects, variable v renamed to permutation[v] and the
  // literals sorted. varCnt is not read.
  static SATClauseIterator permutateVariables(unsigned varCnt, SATClauseIterator clauses, const unsigned* permutation);
  // n * ratio (truncated) new sorted clauses of literalsPerClause random
  // literals over the variables 1 .. varCnt, repetitions allowed.
  static SATClauseIterator generate(unsigned literalsPerClause, unsigned varCnt, float clausesPerVariable);
};

} // namespace SAT

#endif
