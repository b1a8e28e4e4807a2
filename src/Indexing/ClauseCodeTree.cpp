/*
 * The storage side of the clause code tree: literal order, insertion,
 * removal by search and the destroy hook. The queries are in
 * ClauseCodeTreeQueries.cpp.
 */
#include "Indexing/ClauseCodeTree.hpp"

#include <utility>

#include "Runtime/Comparison.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Sort.hpp"

using namespace Kernel;
using Lib::DArray;
using Lib::Stack;

namespace Indexing {

ClauseCodeTree::ClauseCodeTree()
{
  isClauseTree = true;
  destroyHook = onCodeOpDestroying;
}

void ClauseCodeTree::onCodeOpDestroying(CodeOp* op)
{
  // Only literal ends carry an ILStruct, and it goes with its op.
  if (op->isLitEnd()) {
    delete op->getILS();
  }
}

// ---------------------------------------------------------------- insertion

void ClauseCodeTree::insert(Clause* cl)
{
  // process-wide scratch of insertion; insertions never nest
  static DArray<Literal*> lits;
  static CodeStack code;
  static CompileContext cctx;

  unsigned clen = cl->length();
  lits.ensure(clen);
  for (unsigned i = 0; i < clen; i++) {
    lits[i] = (*cl)[i];
  }
  // The order must be settled before compiling, since it decides how much of the new code falls
  // together with stored code.
  optimizeLiteralOrder(lits);

  code.reset();
  cctx.init();
  for (unsigned i = 0; i < clen; i++) {
    compileTerm(lits[i], code, cctx, true);
  }
  // An empty clause compiles to this success alone, which is why remove looks for one directly at
  // the entry point.
  code.push(CodeOp::getSuccess(cl));
  cctx.deinit(this);
  incorporate(code);
}

// Works greedily: each round fixes the literal at position start, and op is the place in the
// stored code reached by the literals before it. An empty tree offers nothing to share and a
// single literal has no order, so both return at once.
void ClauseCodeTree::optimizeLiteralOrder(DArray<Literal*>& lits)
{
  size_t n = lits.size();
  if (isEmpty() || n < 2) {
    return;
  }
  // heavier first, then by address: a total order independent of the pivots
  struct InitialLiteralOrderingComparator {
    static Lib::Comparison compare(Literal* a, Literal* b)
    {
      if (a->weight() != b->weight()) {
        return a->weight() > b->weight() ? Lib::LESS : Lib::GREATER;
      }
      uintptr_t x = reinterpret_cast<uintptr_t>(a);
      uintptr_t y = reinterpret_cast<uintptr_t>(b);
      return x < y ? Lib::LESS : (x == y ? Lib::EQUAL : Lib::GREATER);
    }
  };
  Lib::sort<InitialLiteralOrderingComparator>(lits.begin(), lits.end());

  CodeOp* op = getEntryPoint();
  for (size_t start = 0; start + 1 < n; start++) {
    size_t shared;
    size_t unshared;
    CodeOp* nextOp;
    evalSharing(lits[start], op, shared, unshared, nextOp);
    // The literal's code is stored completely from here on, so it keeps its place and the next
    // round goes on behind it.
    if (unshared == 0) {
      op = nextOp;
      continue;
    }
    size_t best = start;
    size_t bestShared = shared;
    bool bestGround = lits[start]->ground();
    bool whollyPresent = false;
    for (size_t i = start + 1; i < n; i++) {
      evalSharing(lits[i], op, shared, unshared, nextOp);
      if (unshared == 0) {
        std::swap(lits[start], lits[i]);
        op = nextOp;
        whollyPresent = true;
        break;
      }
      bool ground = lits[i]->ground();
      // A ground candidate gives way only to another ground one. If a ground literal shares 3 ops,
      // a non-ground one sharing 5 does not replace it, but a ground one sharing 4 does.
      if (shared > bestShared && (!bestGround || ground)) {
        best = i;
        bestShared = shared;
        bestGround = ground;
      }
    }
    if (!whollyPresent) {
      std::swap(lits[start], lits[best]);
      // The chosen literal leaves the stored code partway, so there is nothing behind it to
      // compare the remaining literals with.
      return;
    }
  }
}

// Compiles the literal on its own and counts how many leading ops are stored from start on. With 6
// ops of which 4 match, shared is 4, unshared is 2 and nextOp is null; nextOp is set only when all
// match.
void ClauseCodeTree::evalSharing(Literal* lit, CodeOp* start, size_t& sharedLength, size_t& unsharedLength,
                                 CodeOp*& nextOp)
{
  // process-wide scratch compilation; never nests
  static CodeStack code;
  static CompileContext cctx;
  code.reset();
  cctx.init();
  compileTerm(lit, code, cctx, true);
  cctx.deinit(this, true);
  matchCode(code, start, sharedLength, nextOp);
  unsharedLength = code.size() - sharedLength;
  // The last op is the literal end, and its ILStruct was made for this trial only. The code never
  // enters the tree, so the struct must be freed here.
  delete code.pop().getILS();
}

void ClauseCodeTree::matchCode(CodeStack& code, CodeOp* start, size_t& matchedCount, CodeOp*& nextOp)
{
  size_t clen = code.size();
  CodeOp* op = start;
  size_t j = 0;
  while (j < clen) {
    if (op->isSearchStruct()) {
      CodeOp** slot;
      // A jump through a search structure consumes no op: j stays, and the target is compared in
      // the next round.
      if (op->getSearchStruct()->getTargetOpPtr(code[j], slot) && *slot) {
        op = *slot;
        continue;
      }
    }
    if (code[j].equalsForOpMatching(*op)) {
      j++;
      op++; // a literal's code never ends a block: a literal end is followed by more
      continue;
    }
    // Alternatives are tried for the same j, so ops matched before the branch stay counted.
    op = op->alternative();
    if (!op) {
      matchedCount = j;
      nextOp = nullptr;
      return;
    }
  }
  matchedCount = clen;
  nextOp = op;
}

// ---------------------------------------------------------------- removal

bool ClauseCodeTree::RemovingLiteralMatcher::init(CodeOp* entry, LitInfo* infos, size_t count, ClauseCodeTree* t,
                                                  Stack<CodeOp*>* firsts)
{
  RemovingMatcher::init(entry, infos, count, t, firsts);
  return prepareLiteral();
}

// Clauses are compared by address, so an equal clause stored as another object is not removed.
// Each alternative tried is pushed, because the clean-up after a removal needs the blocks on the
// path; when nothing is found, the stack is cut back for the caller.
bool ClauseCodeTree::removeOneOfAlternatives(CodeOp* op, Clause* cl, Stack<CodeOp*>* firstsInBlocks)
{
  size_t depth = firstsInBlocks->size();
  for (;;) {
    if (op->isSuccess() && op->getSuccessResult<Clause>() == cl) {
      op->makeFail();
      optimizeMemoryAfterRemoval(firstsInBlocks, op);
      return true;
    }
    op = op->alternative();
    if (!op) {
      break;
    }
    firstsInBlocks->push(op);
  }
  firstsInBlocks->truncate(depth);
  return false;
}

void ClauseCodeTree::remove(Clause* cl)
{
  // process-wide scratch of removal; removals never nest
  static DArray<LitInfo> lInfos;
  static Stack<CodeOp*> firstsInBlocks;
  static Stack<RemovingLiteralMatcher*> rlms;

  if (isEmpty()) {
    if (cl->length() == 0) {
      return;
    }
    throw Lib::InvalidOperationException("ClauseCodeTree::remove: the clause is not stored");
  }
  firstsInBlocks.reset();
  rlms.reset();
  unsigned clen = cl->length();
  if (clen == 0) {
    firstsInBlocks.push(getEntryPoint());
    removeOneOfAlternatives(getEntryPoint(), cl, &firstsInBlocks);
    return;
  }
  // A new stamp makes the marks left in the ILStructs by earlier walks stale without visiting
  // them.
  incTimeStamp();
  lInfos.ensure(clen);
  for (unsigned i = 0; i < clen; i++) {
    lInfos[i] = LitInfo(cl, i);
    lInfos[i].litInfoIndex = i;
  }

  firstsInBlocks.push(getEntryPoint());
  unsigned depth = 0;
  RemovingLiteralMatcher* rlm;
  Lib::Recycler::get(rlm);
  rlm->init(getEntryPoint(), lInfos.array(), clen, this, &firstsInBlocks);
  rlms.push(rlm);
  bool removed = false;
  while (rlms.isNonEmpty()) {
    rlm = rlms.top();
    if (!rlm->next()) {
      Lib::Recycler::release(rlms.pop());
      // When the last matcher goes, depth wraps below zero, but the loop ends then and depth is
      // not read again.
      depth--;
      continue;
    }
    ILStruct* ils = rlm->curOp->getILS();
    if (ils->stamp == timeStamp) {
      continue; // explored already by this removal
    }
    ils->stamp = timeStamp;
    // Depth counts from 0. For three literals, the ends at depths 0 and 1 open another matcher,
    // and the one at depth 2 must be followed by the clause's success.
    if (depth + 1 < clen) {
      depth++;
      RemovingLiteralMatcher* deeper;
      Lib::Recycler::get(deeper);
      deeper->init(rlm->curOp + 1, lInfos.array(), clen, this, &firstsInBlocks);
      rlms.push(deeper);
      continue;
    }
    if (removeOneOfAlternatives(rlm->curOp + 1, cl, &firstsInBlocks)) {
      removed = true;
      break;
    }
  }
  // After a removal the matchers of the whole path are still on the stack. They and the literal
  // infos are given back before the throw below, so a failed removal leaves nothing behind.
  while (rlms.isNonEmpty()) {
    Lib::Recycler::release(rlms.pop());
  }
  for (unsigned i = 0; i < clen; i++) {
    lInfos[i].dispose();
  }
  if (!removed) {
    throw Lib::InvalidOperationException("ClauseCodeTree::remove: the clause is not stored");
  }
}

} // namespace Indexing
