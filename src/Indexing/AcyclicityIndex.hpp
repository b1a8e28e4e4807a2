/*
 * AcyclicityIndex: the selected positive equalities of active clauses that
 * equate a constructor application with a term that is none, in sorts
 * whose term algebra forbids cyclic values. Such an equality x = c(..x..)
 * says a term equals one of its proper constructor subterms; a chain of
 * them may say it together. A query enumerates, for one stored literal,
 * every chain of stored equalities whose simultaneous unification makes
 * the literal's other side equal to a proper constructor subterm of itself.
 *
 * The design choice a reader must know: one query runs a depth-first search
 * in a single banked substitution. Each unification on the current path
 * leaves one undo record on a trail, and every search node remembers the
 * trail height at its creation, so moving to a sibling branch undoes only
 * the bindings made below the branch point. A clause is read in one bank
 * over consecutive links and gets a fresh one when it comes back later.
 */
#ifndef INDEXING_ACYCLICITYINDEX_HPP
#define INDEXING_ACYCLICITYINDEX_HPP

#include <utility>

#include "Indexing/Index.hpp"
#include "Indexing/TermIndexingStructure.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/BacktrackData.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

// One cycle: position i of the three lists describes link i of the chain,
// from the query literal outwards. The result owns its list cells; the
// instance clauses pass to whoever takes the result.
struct CycleQueryResult {
  USE_ALLOCATOR(CycleQueryResult)

  CycleQueryResult(Lib::List<Kernel::Literal*>* l, Lib::List<Kernel::Clause*>* p, Lib::List<Kernel::Clause*>* i)
      : literals(l), premises(p), instances(i)
  {
  }
  CycleQueryResult(const CycleQueryResult&) = delete;
  CycleQueryResult& operator=(const CycleQueryResult&) = delete;
  ~CycleQueryResult();

  // The literal counts of the premises, a clause counted per occurrence.
  unsigned totalLengthClauses() const;

  Lib::List<Kernel::Literal*>* literals; // the first is the query literal
  Lib::List<Kernel::Clause*>* premises;  // the first is the query clause
  Lib::List<Kernel::Clause*>* instances; // each its premise under the chain's unifier, literal order kept
};

// Prepends term unless a syntactically equal term is in the list already.
void addSubterm(Kernel::TermList term, Lib::List<Kernel::TermList>*& list);

class AcyclicityIndex : public Index {
public:
  USE_ALLOCATOR(AcyclicityIndex)

  struct IndexEntry {
    USE_ALLOCATOR(IndexEntry)

    Kernel::Literal* literal;
    Kernel::Clause* clause;
    Kernel::TermList term;                  // the other side, as in the literal
    Lib::List<Kernel::TermList>* subterms;  // of the constructor side, owned
  };

  // Keyed by pointer identity of the pair.
  using EntryMap =
      Lib::DHMap<std::pair<Kernel::Literal*, Kernel::Clause*>, IndexEntry*, Lib::GeneralPairSimpleHash, Lib::Hash>;

  struct CycleSearchTreeNode {
    USE_ALLOCATOR(CycleSearchTreeNode)

    Kernel::TermList term; // entry node: its other side; subterm node: one subterm
    Kernel::Literal* literal;
    Kernel::Clause* clause;
    CycleSearchTreeNode* parent; // null at the root
    unsigned depth;              // trail height when the node was made
    int bank;                    // where term and the whole clause are read
    bool isEntryNode;            // else a subterm of its entry
    // 1 while on the stack, plus one per live child; freed at 0
    unsigned refs;
  };

  class CycleSearchIterator {
  public:
    CycleSearchIterator(Kernel::Literal* queryLit, Kernel::Clause* queryClause, TermIndexingStructure* termIndex);
    // Moved only before the first hasNext, into the iterator core.
    CycleSearchIterator(CycleSearchIterator&& other) noexcept;
    CycleSearchIterator(const CycleSearchIterator&) = delete;
    CycleSearchIterator& operator=(const CycleSearchIterator&) = delete;
    ~CycleSearchIterator();

    // Called once by queryCycles, when the query pair is stored.
    void pushRoot(EntryMap* entries, IndexEntry* rootEntry);

    bool hasNext();
    // Only right after hasNext answered true.
    CycleQueryResult* next()
    {
      CycleQueryResult* res = nextResult;
      nextResult = nullptr;
      return res;
    }

  private:
    CycleSearchTreeNode* newNode(Kernel::TermList term, Kernel::Literal* lit, Kernel::Clause* cl,
                                 CycleSearchTreeNode* parent, int bank, bool isEntryNode);
    // Undoes the unifications recorded after trail height d.
    void backtrackTo(unsigned d);
    void expandEntry(CycleSearchTreeNode* n);
    void expandSubterm(CycleSearchTreeNode* n);
    CycleQueryResult* buildResult(CycleSearchTreeNode* closing);
    // Runs an application of the substitution. Applying names unbound
    // variables by binding them; those bindings go into the newest record
    // of the path, so that they are dropped with it and a long search does
    // not pile them up.
    template <class Fn>
    auto namingOnPath(Fn fn)
    {
      if (trail.isEmpty()) {
        return fn();
      }
      substitution->startRecording(trail.top());
      auto res = fn();
      substitution->stopRecording();
      return res;
    }
    // Drops one reference of n, freeing it and then ancestors nothing needs.
    static void release(CycleSearchTreeNode* n);

    // ---- the query
    Kernel::Literal* queryLiteral;
    Kernel::Clause* queryClause;
    EntryMap* entries; // of the query literal's sort; null when the sort has none
    TermIndexingStructure* termIndex;

    // ---- search state
    CycleQueryResult* nextResult; // found and not yet taken
    Lib::Stack<CycleSearchTreeNode*> nodes; // to process, last pushed first
    Kernel::RobSubstitution* substitution;  // owned; one for the whole search
    Lib::Stack<Lib::BacktrackData> trail;   // one record per unification on the path
    unsigned nextBank;
    unsigned depth; // height of trail
  };

  // Takes termIndex over.
  explicit AcyclicityIndex(TermIndexingStructure* termIndex);
  ~AcyclicityIndex() override;

  // The selected literals only, inserted when adding, removed otherwise.
  void handleClause(Kernel::Clause* c, bool adding) override;
  void insert(Kernel::Literal* lit, Kernel::Clause* c);
  void remove(Kernel::Literal* lit, Kernel::Clause* c);

  // A positive equality of a sort without cyclic values, with exactly one
  // constructor application side. The sort is written out whatever the
  // answer, once the literal is a positive equality.
  static bool matchesPattern(Kernel::Literal* lit, Kernel::TermList*& constructorSide,
                             Kernel::TermList*& otherSide, unsigned* sort);
  // The distinct subterms of its own sort under constructor applications
  // from the top, newest first; c itself is not among them.
  static Lib::List<Kernel::TermList>* getSubterms(Kernel::Term* c);

  // Chains closing a cycle through a stored (lit, c); nothing otherwise.
  Lib::VirtualIterator<CycleQueryResult*> queryCycles(Kernel::Literal* lit, Kernel::Clause* c);

  // ---- reading the state, for tests and checks
  // The entry map of the sort, or null when none was ever made.
  const EntryMap* entriesOfSort(unsigned sort) const;
  TermIndexingStructure& termStructure() { return *termIndex; }

private:
  // sort number to its entry map; a map made for a sort stays
  Lib::DHMap<unsigned, EntryMap*, Lib::IdentityHash, Lib::Hash> sortIndex;
  TermIndexingStructure* termIndex; // owned; other side of every entry
};

} // namespace Indexing

#endif
