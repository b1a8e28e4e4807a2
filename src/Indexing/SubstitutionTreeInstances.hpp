/*
 * Instance retrieval in a substitution tree: the stored entries that some
 * substitution of the query's variables turns the query into.
 *
 * The stored side is rigid, but node terms carry special variables and the
 * query's variables meet stored terms that are only completed deeper down,
 * so both query variables and special variables are bound, each binding
 * tagged with the side its term comes from, and chains of bindings are
 * resolved on demand. The walk is the shared leaf search of generalization
 * retrieval (SubstitutionTreeLeafSearch), except that a node whose child
 * variable is not bound to a term offers every child.
 */
#ifndef INDEXING_SUBSTITUTIONTREEINSTANCES_HPP
#define INDEXING_SUBSTITUTIONTREEINSTANCES_HPP

#include <ostream>

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/SubstitutionTree.hpp"
#include "Indexing/SubstitutionTreeGeneralizations.hpp"
#include "Indexing/SubstitutionTreeLeafSearch.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

class SubstitutionTree::InstMatcher {
public:
  USE_ALLOCATOR(InstMatcher)

  // A term with the side it belongs to: the same variable number means
  // different variables on the two sides.
  struct TermSpec {
    TermSpec() : fromQuery(false), term() {}
    TermSpec(bool q, Kernel::TermList t) : fromQuery(q), term(t) {}
    bool fromQuery;
    Kernel::TermList term;
  };
  struct DerefTask {
    Kernel::TermList var;
    TermSpec spec;
  };
  class DerefApplicator;
  class Substitution;

  InstMatcher() : _trail(64) {}
  void reset()
  {
    _trail.reset();
    _bindingMap.reset();
    _resolvedBindings.reset();
  }

  void createInitialBindings(Kernel::Term* query);
  void createReversedInitialBindings(Kernel::Term* query);

  bool matchNext(unsigned v, Kernel::TermList nodeTerm, bool separate);
  void bind(Kernel::TermList var, TermSpec spec);
  void backtrack();
  bool tryBacktrack();
  TermSpec deref(Kernel::TermList var);
  Kernel::TermList derefQueryBinding(unsigned var);
  void onLeaf() { _resolvedBindings.reset(); }

  bool findSpecialBinding(unsigned v, TermSpec& b) const { return _bindingMap.find(Kernel::TermList(v, true), b); }
  ResultSubstitutionSP getSubstitution(Kernel::Renaming* renaming);

private:
  bool isBound(Kernel::TermList var) const { return _bindingMap.find(var); }
  // One disagreement pair of the general procedure; false on a clash.
  bool handlePair(TermSpec q, TermSpec r);
  // Whether spec's term needs nothing replaced to be its own resolution.
  static bool resolvedAsIs(const TermSpec& spec);

  Lib::Stack<Kernel::TermList> _trail; // bound variable words, cut by empty-word marks
  Lib::DHMap<Kernel::TermList, TermSpec, Kernel::TermListHash> _bindingMap;
  Lib::DHMap<Kernel::TermList, Kernel::TermList, Kernel::TermListHash> _resolvedBindings; // this leaf only
};

std::ostream& operator<<(std::ostream& out, const SubstitutionTree::InstMatcher::TermSpec& ts);

// Valid only until the iterator it came from moves on.
class SubstitutionTree::InstMatcher::Substitution : public ResultSubstitution {
public:
  USE_ALLOCATOR(Substitution)

  Substitution(InstMatcher* m, Kernel::Renaming* r) : _matcher(m), _renaming(r) {}

  Kernel::TermList applyToBoundQuery(Kernel::TermList t) override;
  bool isIdentityOnResultWhenQueryBound() override { return true; }

  // SubstHelper's applicator: a query variable's resolved image, renamed
  // into the entry's own variables.
  Kernel::TermList apply(unsigned var);

private:
  InstMatcher* _matcher;       // not owned
  Kernel::Renaming* _renaming; // not owned
};

class SubstitutionTree::FastInstancesIterator
    : public Lib::IteratorCore<SubstitutionTreeQueryResult>,
      private SubstitutionTreeLeafSearch<SubstitutionTree::FastInstancesIterator> {
public:
  USE_ALLOCATOR(FastInstancesIterator)

  FastInstancesIterator(SubstitutionTree* tree, Node* root, Kernel::Term* query, bool withSubstitutions,
                        bool reversed, bool wholeTerm, bool collectConstraints);
  ~FastInstancesIterator() override;
  FastInstancesIterator(const FastInstancesIterator&) = delete;
  FastInstancesIterator& operator=(const FastInstancesIterator&) = delete;

  bool hasNext() override;
  SubstitutionTreeQueryResult next() override;

private:
  friend class SubstitutionTreeLeafSearch<FastInstancesIterator>;

  // ---- for the leaf search
  // A child variable not bound to a term lets every child match.
  static constexpr bool VARIABLE_SIBLINGS_ONLY = false;
  InstMatcher& matcher() { return *_matcher; }
  // The same-functor child alone under a term binding, else every child.
  void* chooseChildren(IntermediateNode* node, Node*& chosen);

  bool _literalQuery;
  bool _withSubstitutions;
  InstMatcher* _matcher; // from the pool, returned on destruction
  Kernel::Renaming _entryRenaming; // normalised numbers back to the entry's own
};

} // namespace Indexing

#endif
