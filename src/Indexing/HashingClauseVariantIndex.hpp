/*
 * HashingClauseVariantIndex: a clause variant index over a 32-bit clause
 * hash that renaming the variables or reordering the literals leaves
 * unchanged. Clauses of one hash share a list; the variant check of
 * ClauseVariantIndex tells variants from mere collisions.
 *
 * Variables enter the hash only as a constant and through the multiset of
 * their occurrence counts; literals are hashed in the order of a comparator
 * that ignores variable names, and ground literals and ground subterms by
 * address, which term sharing makes unique within a run.
 */
#ifndef INDEXING_HASHINGCLAUSEVARIANTINDEX_HPP
#define INDEXING_HASHINGCLAUSEVARIANTINDEX_HPP

#include "Indexing/ClauseVariantIndex.hpp"
#include "Runtime/Comparison.hpp"

namespace Kernel {
class Term;
class TermList;
} // namespace Kernel

namespace Indexing {

class HashingClauseVariantIndex : public ClauseVariantIndex {
public:
  USE_ALLOCATOR(HashingClauseVariantIndex)

  HashingClauseVariantIndex() = default;
  ~HashingClauseVariantIndex() override;

  void insert(Kernel::Clause* c) override;
  Lib::VirtualIterator<Kernel::Clause*> retrieveVariants(Kernel::Literal* const* lits, unsigned n) override;

  static unsigned computeHash(Kernel::Literal* const* lits, unsigned n);
  // Continue the hash from seed, counting the variables met in varCnts.
  static unsigned computeHashAndCountVariables(Kernel::Literal* lit, Lib::DHMap<unsigned, unsigned char>& varCnts,
                                               unsigned seed);
  static unsigned computeHashAndCountVariables(Kernel::TermList* t, Lib::DHMap<unsigned, unsigned char>& varCnts,
                                               unsigned seed);

  // The hashing order of literals: literals (and terms) that differ only in
  // their variables compare EQUAL; where one side has a variable and the
  // other a term, the variable side is smaller.
  class VariableIgnoringComparator {
  public:
    explicit VariableIgnoringComparator(Kernel::Literal* const* lits) : _lits(lits) {}
    // positions into the array, for the sort
    bool operator()(unsigned a, unsigned b) const { return compare(_lits[a], _lits[b]) == Lib::LESS; }

    static Lib::Comparison compare(Kernel::Literal* l1, Kernel::Literal* l2);
    static Lib::Comparison compare(Kernel::TermList* s, Kernel::TermList* t);
    static Lib::Comparison disagreement(Kernel::Term* s, Kernel::Term* t);

  private:
    Kernel::Literal* const* _lits;
  };

private:
  using ClauseList = Lib::List<Kernel::Clause*>;

  Lib::DHMap<unsigned, ClauseList*, Lib::IdentityHash> _clausesByHash; // newest first
};

} // namespace Indexing

#endif
