/*
 * BlockedClauseElimination: removes every clause that has a literal on
 * which each resolvent with each other clause is a tautology; satisfiability
 * is kept. Without positive equality the resolvents are taken under the
 * unifier; with it the resolved arguments are only assumed equal and both
 * clauses are rewritten modulo those equations, variables kept apart. Both
 * tests are cheap and syntactic: they may miss a tautology, never invent one.
 *
 * Candidates (literals that may block their clause) are taken cheapest
 * first from a heap; one that meets a partner it cannot pass waits on that
 * partner's clause and is queued again only when that clause is removed, so
 * every candidate-partner pair is tested at most once.
 */
#ifndef SHELL_BLOCKEDCLAUSEELIMINATION_HPP
#define SHELL_BLOCKEDCLAUSEELIMINATION_HPP

#include "Kernel/Term.hpp"
#include "Kernel/TermTransformer.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Problem;
} // namespace Kernel

namespace Shell {

class BlockedClauseElimination {
public:
  void apply(Kernel::Problem& prb);

  // ---- the blocking tests: is every resolvent of cl and pcl on lit and
  // plit (same predicate, opposite polarity) seen to be a tautology?
  bool resolvesToTautologyUn(Kernel::Clause* cl, Kernel::Literal* lit, Kernel::Clause* pcl, Kernel::Literal* plit);
  bool resolvesToTautologyEq(Kernel::Clause* cl, Kernel::Literal* lit, Kernel::Clause* pcl, Kernel::Literal* plit);

  struct Candidate;

private:
  // The equational test once the literal headers of both clauses are
  // marked and some literal may make its answer true.
  bool normalisedTautologyEq(Kernel::Clause* cl, const unsigned* headers, Kernel::Literal* lit, Kernel::Clause* pcl,
                             const unsigned* partnerHeaders, Kernel::Literal* plit);
  // Whether the equational test may answer true, on the copied records.
  static bool mayMeetOnRecords(const unsigned* area, unsigned cand, unsigned partner);

  struct ClauseRecord;

  // ---- the steps of apply
  // An unprotected literal's candidate word in the records, by its header.
  struct Occurrence {
    unsigned header;
    unsigned cand;
  };
  // The records of the clauses, in their order, one after the other in
  // area; counts each header's partners in listStart[header + 1] and notes
  // where they are in occurrences.
  static void buildRecords(const Lib::Stack<Kernel::Clause*>& clauses, bool equationally,
                           const Lib::DArray<bool>& protectedPredicate, Lib::DArray<unsigned>& area,
                           Lib::DArray<unsigned>& listStart, Lib::Stack<Occurrence>& occurrences);
  // The partner lists of every header, in one array: the counts of
  // listStart become the starts of the lists.
  static Lib::DArray<unsigned> partnerLists(unsigned predicates, Lib::DArray<unsigned>& listStart,
                                            const Lib::Stack<Occurrence>& occurrences);
};

// The first clause's literals under the assumed equations; records the
// greatest variable left in place.
class VarMaxUpdatingNormalizer : public Kernel::TermTransformer {
public:
  VarMaxUpdatingNormalizer(Lib::DHMap<uint64_t, Kernel::TermList>& replacements, int& varMax)
      : _replacements(replacements), _varMax(varMax)
  {
  }
  Kernel::TermList transformSubterm(Kernel::TermList t) override;

private:
  Lib::DHMap<uint64_t, Kernel::TermList>& _replacements;
  int& _varMax;
};

// The partner clause's literals under the assumed equations, its other
// variables renamed above every variable of the first clause.
class RenanigApartNormalizer : public Kernel::TermTransformer {
public:
  RenanigApartNormalizer(Lib::DHMap<uint64_t, Kernel::TermList>& replacements, Lib::DHMap<unsigned, unsigned>& varMap,
                         int varMax)
      : _replacements(replacements), _varMap(varMap), _counter(varMax)
  {
  }
  Kernel::TermList transformSubterm(Kernel::TermList t) override;

private:
  Lib::DHMap<uint64_t, Kernel::TermList>& _replacements;
  Lib::DHMap<unsigned, unsigned>& _varMap;
  int _counter;
};

} // namespace Shell

#endif
