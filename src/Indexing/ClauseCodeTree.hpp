/*
 * ClauseCodeTree: whole clauses stored as code, for finding the stored
 * clauses that subsume a query clause or resolve with it by subsumption
 * resolution. A stored clause is the code of its literals one after another,
 * each closed by a literal end, and then its success; the literals are
 * compiled in the order that shares most code with what is stored.
 *
 * A query (ClauseMatcher) walks the code depth first with one
 * LiteralMatcher per stored literal; each matches its literal against every
 * query literal at once (both orientations of equalities, and with
 * resolution the complements too) and records the matches in the literal
 * end's ILStruct; at a stored clause one pairwise compatible match per
 * literal is picked. The per-query state lives in the ILStructs and is told
 * apart by the tree's time stamp, so one query at a time may be open on a
 * tree, and the tree must not change while it is.
 */
#ifndef INDEXING_CLAUSECODETREE_HPP
#define INDEXING_CLAUSECODETREE_HPP

#include "Indexing/CodeTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {

class ClauseCodeTree : public CodeTree {
public:
  USE_ALLOCATOR(ClauseCodeTree)

  ClauseCodeTree();

  // ---- contents
  void insert(Kernel::Clause* cl);
  // Removes a stored clause; a non-empty clause that is not stored raises
  // Lib::InvalidOperationException (nothing stored changes), an empty one
  // is ignored.
  void remove(Kernel::Clause* cl);

  // ---- queries
  // One stored literal level of a query.
  class LiteralMatcher : public Matcher {
  public:
    USE_ALLOCATOR(LiteralMatcher)
    void reset() {}
    // With seekOnlySuccess only the successes of entry's chain are served.
    void init(CodeTree* tree, CodeOp* entry, LitInfo* infos, size_t count, bool seekOnlySuccess);
    // True at a literal end (its match recorded) or at a success.
    bool next();
    // Runs this level to the end, recording every match, and serves the
    // results from then on; true when there are some.
    bool doEagerMatching();
    void recordMatch();

    bool eager = false;
    Lib::Stack<CodeOp*> eagerResults; // popped last first
  };

  // One query; recycled by its user, which calls init, next until null,
  // then deinit.
  class ClauseMatcher {
  public:
    USE_ALLOCATOR(ClauseMatcher)
    void reset() {}
    // The tree must not be empty.
    void init(ClauseCodeTree* tree, Kernel::Clause* query, bool resolution);
    void deinit();
    // The next stored clause that subsumes the query (resolvedLiteral -1)
    // or resolves with it on query literal resolvedLiteral; null at the end.
    Kernel::Clause* next(int& resolvedLiteral);

  private:
    void enterLiteral(CodeOp* entry, bool seekOnlySuccess);
    void leaveLiteral();
    bool checkCandidate(Kernel::Clause* cl, int& resolvedLiteral);
    bool matchGlobalVars(int& resolvedLiteral);
    bool compatible(ILStruct* i1, MatchInfo* m1, ILStruct* i2, MatchInfo* m2);
    bool existsCompatibleMatch(ILStruct* i1, MatchInfo* m1, ILStruct* i2);
    ILStruct* levelILS(size_t level) { return literalMatchers[level]->curOp->getILS(); }

    Kernel::Clause* query = nullptr;
    ClauseCodeTree* tree = nullptr;
    bool resolution = false;
    int resolvedDepth = -1; // level whose matches are all opposite, -1 when none
    Lib::DArray<LitInfo> litInfos;
    Lib::Stack<LiteralMatcher*> literalMatchers; // one per stored literal level
  };

  static void onCodeOpDestroying(CodeOp* op);

private:
  class RemovingLiteralMatcher : public RemovingMatcher {
  public:
    USE_ALLOCATOR(RemovingLiteralMatcher)
    void reset() {}
    bool init(CodeOp* entry, LitInfo* infos, size_t count, ClauseCodeTree* tree, Lib::Stack<CodeOp*>* firstsInBlocks);
  };

  void optimizeLiteralOrder(Lib::DArray<Kernel::Literal*>& lits);
  void evalSharing(Kernel::Literal* lit, CodeOp* start, size_t& sharedLength, size_t& unsharedLength,
                   CodeOp*& nextOp);
  static void matchCode(CodeStack& code, CodeOp* start, size_t& matchedCount, CodeOp*& nextOp);
  bool removeOneOfAlternatives(CodeOp* op, Kernel::Clause* cl, Lib::Stack<CodeOp*>* firstsInBlocks);
};

} // namespace Indexing

#endif
