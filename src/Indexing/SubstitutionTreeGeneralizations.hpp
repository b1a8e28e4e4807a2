/*
 * Generalization retrieval in a substitution tree: the stored entries s for
 * which some substitution of s's variables gives the query exactly.
 *
 * Matching is one-sided, so stored variables are only ever bound to query
 * subterms and bindings never need dereferencing. The walk is the shared
 * leaf search (SubstitutionTreeLeafSearch); only the same-functor child and
 * the variable children of a node can match, so only those are visited.
 * Bindings are undone level by level through a trail cut by marks.
 */
#ifndef INDEXING_SUBSTITUTIONTREEGENERALIZATIONS_HPP
#define INDEXING_SUBSTITUTIONTREEGENERALIZATIONS_HPP

#include <utility>

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/SLQueryResult.hpp"
#include "Indexing/SubstitutionTree.hpp"
#include "Indexing/SubstitutionTreeLeafSearch.hpp"
#include "Indexing/SubstitutionTreeQueryResult.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/ArrayMap.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

class SubstitutionTree::GenMatcher {
public:
  USE_ALLOCATOR(GenMatcher)

  static constexpr unsigned BACKTRACK_SEPARATOR = 0xFFFFFFFFu;

  class Binder;
  class Applicator;
  class Substitution;

  // specialVars: the tree's number of special variables in use.
  GenMatcher(Kernel::Term* query, unsigned specialVars);
  ~GenMatcher();
  GenMatcher(const GenMatcher&) = delete;
  GenMatcher& operator=(const GenMatcher&) = delete;

  // Special variable i takes query argument i; reversed swaps the two
  // arguments of a two-argument query.
  void createInitialBindings(Kernel::Term* query);
  void createReversedInitialBindings(Kernel::Term* query);

  // Matches one node term against the binding of special variable v; with
  // separate, the bindings form a segment of their own, undone on failure.
  bool matchNext(unsigned v, Kernel::TermList nodeTerm, bool separate);
  void backtrack();
  // As backtrack, but also stops at an empty trail: false then.
  bool tryBacktrack();
  // Nothing is kept per leaf: bindings are read as they stand.
  void onLeaf() {}

  ResultSubstitutionSP getSubstitution(Kernel::Renaming* renaming);

  Kernel::TermList specialBinding(unsigned v) const { return (*_specialBindings)[v]; }

private:
  bool bindStored(unsigned var, Kernel::TermList t);

  Lib::Stack<unsigned> _trail;                  // stored variables bound, cut by marks
  Lib::DArray<Kernel::TermList>* _specialBindings; // pooled; written before read, never cleared
  unsigned _variableLimit;                      // no stored variable above it can match
  Lib::ArrayMap<Kernel::TermList>* _storedBindings; // pooled
};

// The binder of the argument matching: ordinary variables of the node term
// bind through the matcher, special ones overwrite their binding.
class SubstitutionTree::GenMatcher::Binder {
public:
  explicit Binder(GenMatcher* m) : _matcher(m), _limit(m->_variableLimit) {}
  bool bind(unsigned var, Kernel::TermList t)
  {
    if (var > _limit) {
      return false;
    }
    return _matcher->bindStored(var, t);
  }
  bool bindSpecialVar(unsigned var, Kernel::TermList t)
  {
    (*_matcher->_specialBindings)[var] = t;
    return true;
  }

private:
  GenMatcher* _matcher;
  unsigned _limit;
};

// Images of the found entry's variables, in the entry's own numbering.
class SubstitutionTree::GenMatcher::Applicator {
public:
  USE_ALLOCATOR(Applicator)

  Applicator(GenMatcher* m, Kernel::Renaming* r) : _matcher(m), _renaming(r) {}
  Kernel::TermList apply(unsigned var);

private:
  GenMatcher* _matcher;
  Kernel::Renaming* _renaming;
  Lib::DHMap<unsigned, Kernel::TermList> _cache;
};

// Valid only until the iterator it came from moves on.
class SubstitutionTree::GenMatcher::Substitution : public ResultSubstitution {
public:
  USE_ALLOCATOR(Substitution)

  Substitution(GenMatcher* m, Kernel::Renaming* r) : _matcher(m), _renaming(r), _applicator(nullptr) {}
  ~Substitution() override { delete _applicator; }
  Substitution(const Substitution&) = delete;
  Substitution& operator=(const Substitution&) = delete;

  Kernel::TermList applyToBoundResult(Kernel::TermList t) override;
  Kernel::Literal* applyToBoundResult(Kernel::Literal* l) override;
  bool isIdentityOnQueryWhenResultBound() override { return true; }

private:
  Applicator* applicator();

  GenMatcher* _matcher;        // not owned
  Kernel::Renaming* _renaming; // not owned
  Applicator* _applicator;     // owned, made on first use
};

class SubstitutionTree::FastGeneralizationsIterator
    : public Lib::IteratorCore<SubstitutionTreeQueryResult>,
      private SubstitutionTreeLeafSearch<SubstitutionTree::FastGeneralizationsIterator> {
public:
  USE_ALLOCATOR(FastGeneralizationsIterator)

  // root: an intermediate node. Generalizations carry no constraints, so
  // the last flag is ignored; the whole-term flag is always clear here.
  FastGeneralizationsIterator(SubstitutionTree* tree, Node* root, Kernel::Term* query, bool withSubstitutions,
                              bool reversed, bool wholeTerm, bool collectConstraints);

  bool hasNext() override;
  SubstitutionTreeQueryResult next() override;

private:
  friend class SubstitutionTreeLeafSearch<FastGeneralizationsIterator>;

  // ---- for the leaf search
  // After the chosen child only variable children can match.
  static constexpr bool VARIABLE_SIBLINGS_ONLY = true;
  GenMatcher& matcher() { return _matcher; }
  // The same-functor child first, else the first variable child.
  void* chooseChildren(IntermediateNode* node, Node*& chosen);

  bool _literalQuery;
  bool _withSubstitutions;
  GenMatcher _matcher;
  Kernel::Renaming _entryRenaming;
};

} // namespace Indexing

#endif
