/*
 * TermSubstitutionTree: the term index on a substitution tree.
 *
 * Non-variable terms are filed in the core under their normalised form,
 * one root per top function symbol. Terms that are variables have no top
 * symbol and unify with (and generalize) every term, so they live apart in
 * a sorted list that term queries read before the tree; the tree's
 * retrievals never meet them.
 *
 * Results are lazy and read the roots, nodes and variable list in place:
 * the tree must not change while a result iterator over it is alive. A
 * query therefore never grows the root array; a slot at or past its end
 * reads as empty.
 *
 * Where the tree has no retrieval iterator to compute a substitution (the
 * variable list, a constant's root leaf, a variable query) the results of
 * one query share one unifier, bound to the current result and reset
 * before the next: a result's substitution is valid until its iterator
 * moves on.
 */
#ifndef INDEXING_TERMSUBSTITUTIONTREE_HPP
#define INDEXING_TERMSUBSTITUTIONTREE_HPP

#include <utility>

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/SLQueryResult.hpp"
#include "Indexing/SubstitutionTree.hpp"
#include "Indexing/SubstitutionTreeQueryResult.hpp"
#include "Indexing/TermIndexingStructure.hpp"
#include "Indexing/TermQueryResult.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/SkipList.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

class TermSubstitutionTree : public TermIndexingStructure, SubstitutionTree {
public:
  USE_ALLOCATOR(TermSubstitutionTree)

  // useConstraints: inner nodes keep their children by sort, for
  // unification with abstraction.
  explicit TermSubstitutionTree(bool useConstraints = false);
  ~TermSubstitutionTree() override;

  // ---- contents
  // Removing an entry that is not stored raises Lib::InvalidOperationException
  // and changes nothing; a special variable is refused on either side.
  void insert(Kernel::TermList t, Kernel::Literal* lit, Kernel::Clause* cls) override;
  void remove(Kernel::TermList t, Kernel::Literal* lit, Kernel::Clause* cls) override;

  // ---- queries
  ResultIterator getUnifications(Kernel::TermList t, bool retrieveSubstitutions) override;
  ResultIterator getUnificationsWithConstraints(Kernel::TermList t, bool retrieveSubstitutions) override;
  ResultIterator getGeneralizations(Kernel::TermList t, bool retrieveSubstitutions) override;
  ResultIterator getInstances(Kernel::TermList t, bool retrieveSubstitutions) override;
  bool generalizationExists(Kernel::TermList t) override;

  // ---- reading the state
  using SubstitutionTree::roots;
  using SubstitutionTree::useC;
  bool hasVariableEntries() const { return _vars.isNonEmpty(); }
  size_t variableEntryCount() const { return _vars.size(); }

  // ---- the result pipeline for entries that no retrieval iterator passed
  // A leaf to its entries.
  struct LeafToLDIteratorFn {
    LDIterator operator()(Leaf* leaf) const { return leaf->allChildren(); }
  };
  // An entry alone.
  struct LDToTermQueryResultFn {
    TermQueryResult operator()(const LeafData& ld) const { return TermQueryResult(ld.term, ld.literal, ld.clause); }
  };
  // An entry with a proxy over the one unifier (query in bank 0, entry in
  // bank 1) that every copy of the functor shares, and with the shared
  // constraint stack when constraints are kept.
  class LDToTermQueryResultWithSubstFn {
  public:
    explicit LDToTermQueryResultWithSubstFn(bool useConstraints)
        : _useConstraints(useConstraints), _subst(new Kernel::RobSubstitution()),
          _constraints(new UnificationConstraintStack())
    {
    }
    TermQueryResult operator()(const LeafData& ld) const
    {
      return TermQueryResult(ld.term, ld.literal, ld.clause,
                             ResultSubstitution::fromSubstitution(_subst.ptr(), QUERY_BANK, RESULT_BANK),
                             _useConstraints ? _constraints : UnificationConstraintStackSP());
    }

  private:
    bool _useConstraints;
    Lib::SmartPtr<Kernel::RobSubstitution> _subst;
    UnificationConstraintStackSP _constraints;
  };
  // A retrieval iterator's result, its substitution and constraints kept.
  struct TermQueryResultFn {
    TermQueryResult operator()(const SubstitutionTreeQueryResult& r) const
    {
      const LeafData* ld = r.first.first;
      return TermQueryResult(ld->term, ld->literal, ld->clause, r.first.second, r.second);
    }
  };
  // Binds the query to the current entry while it is current: plain
  // unification, never constraints.
  struct UnifyingContext {
    explicit UnifyingContext(Kernel::TermList query) : query(query) {}
    bool enter(const TermQueryResult& r)
    {
      return r.substitution->tryGetRobSubstitution()->unify(query, QUERY_BANK, r.term, RESULT_BANK);
    }
    void leave(const TermQueryResult& r)
    {
      r.substitution->tryGetRobSubstitution()->reset();
      if (r.constraints) {
        r.constraints->reset();
      }
    }
    Kernel::TermList query;
  };

  // Every entry becomes a result; with substitutions, every entry that
  // unifies with the query, bound to it while it is the current result.
  template <class EntryIterator>
  static ResultIterator ldIteratorToTQRIterator(EntryIterator entries, Kernel::TermList query,
                                                bool retrieveSubstitutions, bool useConstraints)
  {
    if (!retrieveSubstitutions) {
      return Lib::pvi(Lib::getMappingIterator(std::move(entries), LDToTermQueryResultFn()));
    }
    return Lib::pvi(Lib::getContextualIterator(
        Lib::getMappingIterator(std::move(entries), LDToTermQueryResultWithSubstFn(useConstraints)),
        UnifyingContext(query)));
  }

  static constexpr int QUERY_BANK = 0;
  static constexpr int RESULT_BANK = 1;

private:
  using VariableList = Lib::SkipList<LeafData, LDComparator>;

  void handleTerm(Kernel::TermList t, Kernel::Literal* lit, Kernel::Clause* cls, bool insert);
  // The root a query reads: a slot past the end is empty, nothing grows.
  Node* queryRoot(const Kernel::Term* query);
  ResultIterator variableListResults(Kernel::TermList query, bool retrieveSubstitutions);
  // Every entry of the tree, roots in increasing symbol number, then the
  // variable list.
  ResultIterator getAllUnifyingIterator(Kernel::TermList query, bool retrieveSubstitutions, bool useConstraints);
  template <class Iterator>
  ResultIterator getResultIterator(Kernel::Term* query, bool retrieveSubstitutions, bool useConstraints);

  VariableList _vars; // the stored terms that are variables
};

} // namespace Indexing

#endif
