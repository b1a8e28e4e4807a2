/*
 * A fixture for the retrievals over one bare substitution tree that take a
 * Kernel::Term query (generalizations, instances): literals filed under
 * their normalised form at root 2p + polarity as the literal index files
 * them, terms at the root of their top functor as the term index does, and
 * queries run by the iterator class given as the parameter.
 */
#ifndef TESTS_SUPPORT_SUBSTITUTIONTREEFIXTURE_HPP
#define TESTS_SUPPORT_SUBSTITUTIONTREEFIXTURE_HPP

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Indexing/SubstitutionTree.hpp"
#include "Indexing/SubstitutionTreeQueryResult.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

namespace TestSupport {

template <class Iterator>
class SubstitutionTreeFixture : public FreshSignature {
protected:
  using ST = Indexing::SubstitutionTree;
  using ResultIt = Lib::VirtualIterator<Indexing::SubstitutionTreeQueryResult>;

  static Kernel::TermList t(const std::string& s) { return TermText::term(s); }
  static Kernel::Literal* lit(const std::string& s) { return TermText::literal(s); }
  static unsigned rootOf(Kernel::Literal* l) { return 2 * l->functor() + (l->polarity() ? 1 : 0); }

  // ---- filing
  void insert(Kernel::Literal* l)
  {
    ST::BindingMap m;
    tree->getBindings(Kernel::Renaming::normalize(l), m);
    tree->insert(&tree->roots()[rootOf(l)], m, ST::LeafData(nullptr, l));
  }
  void insertTerm(Kernel::TermList term)
  {
    ST::BindingMap m;
    tree->getBindings(Kernel::Renaming::normalize(term.term()), m);
    tree->insert(&tree->roots()[term.term()->functor()], m, ST::LeafData(nullptr, nullptr, term));
  }
  // Files the distinct literals with arguments among draws random ones of
  // depth 3, and returns them.
  std::vector<Kernel::Literal*> insertRandomLiterals(RandomTerms& gen, int draws)
  {
    std::set<Kernel::Literal*> stored;
    for (int i = 0; i < draws; i++) {
      Kernel::Literal* l = gen.literal(3);
      if (l->arity() > 0 && stored.insert(l).second) {
        insert(l);
      }
    }
    return std::vector<Kernel::Literal*>(stored.begin(), stored.end());
  }

  // ---- retrieval
  ResultIt retrieve(Kernel::Literal* q, bool reversed = false, bool withSubst = true)
  {
    ST::Node* root = tree->roots()[rootOf(q)];
    if (!root) {
      return ResultIt::getEmpty();
    }
    return ResultIt(new Iterator(tree.get(), root, q, withSubst, reversed, false, false));
  }
  std::multiset<std::string> found(Kernel::Literal* q, bool reversed = false)
  {
    std::multiset<std::string> out;
    ResultIt it = retrieve(q, reversed);
    while (it.hasNext()) {
      out.insert(it.next().first.first->literal->toString().c_str());
    }
    return out;
  }

  // One filing and one query: the stored literals, in filing order, and
  // the texts of the literals retrieved.
  struct FoundCase {
    std::vector<const char*> stored;
    const char* query;
    std::multiset<std::string> expected;
  };
  // Each case on a tree of its own.
  void checkFound(const std::vector<FoundCase>& cases)
  {
    for (const FoundCase& c : cases) {
      tree = std::make_unique<ST>(1, false);
      for (const char* s : c.stored) {
        insert(lit(s));
      }
      EXPECT_EQ(found(lit(c.query)), c.expected) << c.query;
    }
  }

  // The stored literals of q's header whose filed (normalised) form
  // passes matches, found with no tree.
  template <class Matches>
  static std::multiset<Kernel::Literal*> scan(const std::vector<Kernel::Literal*>& stored, Kernel::Literal* q,
                                              Matches matches)
  {
    std::multiset<Kernel::Literal*> out;
    for (Kernel::Literal* s : stored) {
      if (s->header() == q->header() && matches(Kernel::Renaming::normalize(s))) {
        out.insert(s);
      }
    }
    return out;
  }

  // ---- the tree's shape
  static bool hasSkipListNode(ST::Node* root)
  {
    std::vector<ST::Node*> todo{root};
    while (!todo.empty()) {
      ST::Node* n = todo.back();
      todo.pop_back();
      if (n->isLeaf()) {
        continue;
      }
      if (n->algorithm() == 2) {
        return true;
      }
      ST::NodeIterator it = static_cast<ST::IntermediateNode*>(n)->allChildren();
      while (it.hasNext()) {
        todo.push_back(*it.next());
      }
    }
    return false;
  }

  std::unique_ptr<ST> tree = std::make_unique<ST>(1, false);
};

} // namespace TestSupport

#endif
