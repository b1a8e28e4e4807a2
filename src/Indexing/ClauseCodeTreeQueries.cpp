/*
 * The queries of the clause code tree: literal levels that record the
 * matches of each stored literal against all query literals, and the
 * clause matcher that prunes them level by level and, at a stored clause,
 * picks one pairwise compatible match per literal.
 */
#include "Indexing/ClauseCodeTree.hpp"

#include <utility>

#include "Kernel/SortHelper.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/TriangularArray.hpp"

using namespace Kernel;
using Lib::Stack;

namespace Indexing {

// ---------------------------------------------------------------- literal levels

void ClauseCodeTree::LiteralMatcher::init(CodeTree* t, CodeOp* entry, LitInfo* infos, size_t count,
                                          bool seekOnlySuccess)
{
  Matcher::init(t, entry);
  litInfos = infos;
  litInfoCount = count;
  eager = false;
  eagerResults.reset();
  if (seekOnlySuccess) {
    eager = true;
    fresh = false;
    // No further literal fits at this depth, so only a stored clause that ends here can still
    // match. The entry's alternatives are scanned once for successes, and next() then hands them
    // out without running the interpreter.
    for (CodeOp* op = entry; op; op = op->alternative()) {
      if (op->isSuccess()) {
        eagerResults.push(op);
      }
    }
    return;
  }
  if (!prepareLiteral()) {
    // no literal to match: the level is exhausted at once
    fresh = false;
    matched = false;
  }
}

// Moves the level to its next literal end or success and leaves it in curOp. An eager level pops
// results found earlier; a lazy one runs the interpreter a step further and records the match
// here. After a failed run matched stays false, which keeps execute() from being entered again.
bool ClauseCodeTree::LiteralMatcher::next()
{
  if (eager) {
    if (eagerResults.isEmpty()) {
      matched = false;
      return false;
    }
    curOp = eagerResults.pop();
    matched = true;
    return true;
  }
  if (!fresh && !matched) {
    return false;
  }
  matched = execute();
  if (matched && curOp->isLitEnd()) {
    recordMatch();
  }
  return matched;
}

void ClauseCodeTree::LiteralMatcher::recordMatch()
{
  ILStruct* ils = curOp->getILS();
  ils->ensureFreshness(tree->timeStamp);
  // leaveLiteral() closes a literal end once all that follows it has been tried, so further
  // matches of it are of no use.
  if (ils->closed) {
    return;
  }
  LitInfo& info = litInfos[curLitInfo];
  if (ils->twoVarEq) {
    // X = Y of one sort says nothing of equalities of another; filtering
    // here also covers matches recorded after the level's own filter ran
    // (eager matching of a lower level)
    Literal* lit = static_cast<Literal*>((*info.flatTerm)[1].ptr());
    if (SortHelper::getEqualityArgumentSort(lit) != ils->twoVarEqSort) {
      return;
    }
  }
  // Direct entries come before the opposite ones in litInfos and are run first, so an opposite
  // match at the start means that no direct one is on record. With k = 4, indices 0 to 3 are
  // direct and 4 to 7 opposite: a first match at index 5 sets the flag.
  if (ils->matchCount == 0 && info.opposite) {
    ils->allOpposite = true;
  }
  ils->addMatch(info.litInfoIndex, bindings);
}

// Runs the interpreter to its end at once, so that this level's matches are on record before
// pruning relies on them. curOp is put back afterwards, because the level still stands on the
// literal end it had reached.
bool ClauseCodeTree::LiteralMatcher::doEagerMatching()
{
  // process-wide scratch; eager matching never nests
  static Stack<CodeOp*> eagerResultsRevOrder;
  static Stack<CodeOp*> successes;
  CodeOp* orig = curOp;
  eagerResultsRevOrder.reset();
  successes.reset();
  while (execute()) {
    if (curOp->isLitEnd()) {
      recordMatch();
      eagerResultsRevOrder.push(curOp);
    } else {
      successes.push(curOp);
    }
  }
  // Emptying the stacks in reverse puts the first result found on top, with successes above
  // literal ends. Ends A, B and successes S, T found in the order A, S, B, T are later popped as
  // S, T, A, B.
  while (eagerResultsRevOrder.isNonEmpty()) {
    eagerResults.push(eagerResultsRevOrder.pop());
  }
  while (successes.isNonEmpty()) {
    eagerResults.push(successes.pop());
  }
  curOp = orig;
  eager = true;
  return eagerResults.isNonEmpty();
}

// ---------------------------------------------------------------- a query

void ClauseCodeTree::ClauseMatcher::init(ClauseCodeTree* t, Clause* q, bool res)
{
  // first, so that a wrapping stamp leaves nothing to undo
  t->incTimeStamp();
  query = q;
  tree = t;
  resolution = res;
  literalMatchers.reset();
  resolvedDepth = -1;

  unsigned clen = q->length();
  // k counts the direct entries: one per literal and a second, reversed one per equality. Three
  // literals of which one is an equality give k = 4, or 8 entries with resolution.
  unsigned k = clen;
  for (unsigned i = 0; i < clen; i++) {
    if ((*q)[i]->isEquality()) {
      k++;
    }
  }
  litInfos.ensure(resolution ? 2 * k : k);
  unsigned pos = 0;
  // ground literals first: they are the cheapest to match and to combine
  for (int ground = 1; ground >= 0; ground--) {
    for (unsigned i = 0; i < clen; i++) {
      Literal* lit = (*q)[i];
      if (lit->ground() != (ground == 1)) {
        continue;
      }
      litInfos[pos] = LitInfo(q, i);
      litInfos[pos].litInfoIndex = pos;
      pos++;
      if (lit->isEquality()) {
        litInfos[pos] = LitInfo::getReversed(litInfos[pos - 1]);
        litInfos[pos].litInfoIndex = pos;
        pos++;
      }
    }
  }
  if (resolution) {
    for (unsigned i = 0; i < k; i++) {
      // The opposite of entry i sits at k + i, so the first half of the array holds exactly the
      // direct entries; enterLiteral() relies on this when it halves the count.
      litInfos[k + i] = LitInfo::getOpposite(litInfos[i]);
      litInfos[k + i].litInfoIndex = k + i;
    }
  }
  enterLiteral(tree->getEntryPoint(), clen == 0);
}

void ClauseCodeTree::ClauseMatcher::deinit()
{
  for (size_t i = 0; i < litInfos.size(); i++) {
    litInfos[i].dispose();
  }
  litInfos.ensure(0);
  while (literalMatchers.isNonEmpty()) {
    Lib::Recycler::release(literalMatchers.pop());
  }
}

void ClauseCodeTree::ClauseMatcher::enterLiteral(CodeOp* entry, bool seekOnlySuccess)
{
  if (literalMatchers.isNonEmpty()) {
    ILStruct* ils = literalMatchers.top()->curOp->getILS();
    ils->ensureFreshness(tree->timeStamp);
    ils->entered = true;
  }
  size_t count = litInfos.size();
  if (resolution && resolvedDepth != -1) {
    count /= 2; // below the resolved literal only direct matches count
  }
  LiteralMatcher* lm;
  Lib::Recycler::get(lm);
  lm->init(tree, entry, litInfos.array(), count, seekOnlySuccess);
  literalMatchers.push(lm);
}

// Drops the exhausted top level. What follows the literal end below it has then been tried in
// full, so that end is closed; if that level had fixed the resolved literal, opposite matches are
// admitted again.
void ClauseCodeTree::ClauseMatcher::leaveLiteral()
{
  Lib::Recycler::release(literalMatchers.pop());
  if (literalMatchers.isNonEmpty()) {
    ILStruct* ils = literalMatchers.top()->curOp->getILS();
    ils->closed = true;
    if (resolution && resolvedDepth == static_cast<int>(literalMatchers.size()) - 1) {
      resolvedDepth = -1;
    }
  }
}

// Depth-first walk over the levels: the top one advances, a usable literal end pushes a new level,
// an exhausted level is popped. On a hit the stack is left standing, so the next call resumes
// behind the returned clause.
Clause* ClauseCodeTree::ClauseMatcher::next(int& resolvedLiteral)
{
  while (literalMatchers.isNonEmpty()) {
    LiteralMatcher* lm = literalMatchers.top();
    size_t d = literalMatchers.size();
    if (!lm->next()) {
      leaveLiteral();
      continue;
    }
    if (lm->curOp->isSuccess()) {
      Clause* candidate = lm->curOp->getSuccessResult<Clause>();
      if (checkCandidate(candidate, resolvedLiteral)) {
        return candidate;
      }
      continue;
    }
    ILStruct* ils = lm->curOp->getILS();
    ils->ensureFreshness(tree->timeStamp);
    if (ils->entered) {
      continue; // each literal end is entered once per query
    }
    if (ils->matchCount == 0) {
      continue; // every match was of an equality of another sort
    }
    if (d >= 2) {
      if (ils->varCount && !lm->eager) {
        lm->doEagerMatching();
      }
      bool dead = false;
      // A match without a compatible partner on some lower level cannot be part of a full choice
      // and is deleted. That verdict needs the lower level's matches to be complete, hence the
      // eager run for literal ends with variables.
      for (size_t j = 0; j + 1 < d; j++) {
        LiteralMatcher* lower = literalMatchers[j];
        ILStruct* lowerIls = lower->curOp->getILS();
        if (lowerIls->varCount && !lower->eager) {
          lower->doEagerMatching();
        }
        for (int i = static_cast<int>(ils->matchCount) - 1; i >= 0; i--) {
          if (!existsCompatibleMatch(ils, ils->getMatch(i), lowerIls)) {
            ils->deleteMatch(i);
          }
        }
        if (ils->matchCount == 0) {
          dead = true;
          break;
        }
      }
      if (dead) {
        continue;
      }
    }
    if (resolution && resolvedDepth == -1 && ils->allOpposite) {
      resolvedDepth = static_cast<int>(d) - 1;
    }
    // Stored literals need distinct query literals, so once d equals the query's length the new
    // level looks for successes alone.
    enterLiteral(lm->curOp + 1, d == query->length());
  }
  return nullptr;
}

bool ClauseCodeTree::ClauseMatcher::checkCandidate(Clause* cl, int& resolvedLiteral)
{
  unsigned clen = cl->length();
  if (clen > 1) {
    for (int j = static_cast<int>(clen) - 1; j >= 0; j--) {
      LiteralMatcher* lm = literalMatchers[j];
      if (lm->eager) {
        break;
      }
      if (lm->curOp->getILS()->varCount) {
        lm->doEagerMatching();
      }
    }
    return matchGlobalVars(resolvedLiteral);
  }
  if (clen == 0 || !resolution) {
    resolvedLiteral = -1;
    return true;
  }
  ILStruct* ils = levelILS(0);
  for (unsigned i = 0; i < ils->matchCount; i++) {
    const LitInfo& info = litInfos[ils->getMatch(i)->litInfoIndex];
    if (!info.opposite) {
      resolvedLiteral = -1;
      return true; // subsumption wins
    }
    resolvedLiteral = static_cast<int>(info.clausePos);
  }
  return true;
}

// Picks one match per level by backtracking so that all are pairwise compatible. remaining(l, d)
// counts the matches of level l that agree with the choices at depths 0 to d - 1; these stand
// first in the level's matches. The topmost level holds the success and takes no part.
bool ClauseCodeTree::ClauseMatcher::matchGlobalVars(int& resolvedLiteral)
{
  // process-wide scratch of the search; never nests
  static Lib::TriangularArray<int> remaining(10);
  static Lib::DArray<int> matchIndex;

  size_t n = literalMatchers.size() - 1;
  if (n == 0) {
    resolvedLiteral = -1;
    return true;
  }
  remaining.resize(n);
  for (size_t l = 0; l < n; l++) {
    remaining.set(l, 0, static_cast<int>(levelILS(l)->matchCount));
  }
  matchIndex.ensure(n);

  size_t depth = 0;
  matchIndex[0] = -1;
  for (;;) {
    ILStruct* cur = levelILS(depth);
    int j = ++matchIndex[depth];
    if (j == remaining.get(depth, depth)) {
      if (depth == 0) {
        return false;
      }
      depth--;
      continue;
    }
    MatchInfo* m = cur->getMatch(static_cast<unsigned>(j));
    if (depth + 1 == n) {
      break;
    }
    bool viable = true;
    // Incompatible matches are swapped behind the first k, and the one swapped in is tested next
    // at the same w. If the first of three fails, it trades places with index 2 and k becomes 2.
    // Rejected matches stay within the longer prefixes of smaller depths, so going back needs no
    // undoing.
    for (size_t l = depth + 1; l < n; l++) {
      ILStruct* deeper = levelILS(l);
      int k = remaining.get(l, depth);
      int w = 0;
      while (w < k) {
        if (compatible(cur, m, deeper, deeper->getMatch(static_cast<unsigned>(w)))) {
          w++;
        } else {
          k--;
          std::swap(deeper->getMatch(static_cast<unsigned>(w)), deeper->getMatch(static_cast<unsigned>(k)));
        }
      }
      if (k == 0) {
        viable = false;
        break;
      }
      remaining.set(l, depth + 1, k);
    }
    if (!viable) {
      continue;
    }
    depth++;
    matchIndex[depth] = -1;
  }

  resolvedLiteral = -1;
  if (resolution) {
    // compatible() admits at most one opposite match in the selection, so the first one found is
    // the only one.
    for (size_t l = 0; l < n; l++) {
      MatchInfo* m = levelILS(l)->getMatch(static_cast<unsigned>(matchIndex[l]));
      const LitInfo& info = litInfos[m->litInfoIndex];
      if (info.opposite) {
        resolvedLiteral = static_cast<int>(info.clausePos);
        break;
      }
    }
  }
  return true;
}

bool ClauseCodeTree::ClauseMatcher::compatible(ILStruct* i1, MatchInfo* m1, ILStruct* i2, MatchInfo* m2)
{
  const LitInfo& info1 = litInfos[m1->litInfoIndex];
  const LitInfo& info2 = litInfos[m2->litInfoIndex];
  if (info1.clausePos == info2.clausePos) {
    return false; // two stored literals on one query literal
  }
  if (info1.opposite && info2.opposite) {
    return false; // at most one resolved literal
  }
  if (!i1->varCount || !i2->varCount) {
    return true;
  }
  // Both lists ascend, and bindings[x] belongs to sortedGlobalVars[x], so a merge finds the shared
  // variables. For {0, 2} and {1, 2} it skips 0 and 1 and compares the bindings of 2.
  unsigned x = 0;
  unsigned y = 0;
  while (x < i1->varCount && y < i2->varCount) {
    unsigned g1 = i1->sortedGlobalVars[x];
    unsigned g2 = i2->sortedGlobalVars[y];
    if (g1 == g2) {
      if (m1->bindings[x] != m2->bindings[y]) {
        return false;
      }
      x++;
      y++;
    } else if (g1 < g2) {
      x++;
    } else {
      y++;
    }
  }
  return true;
}

bool ClauseCodeTree::ClauseMatcher::existsCompatibleMatch(ILStruct* i1, MatchInfo* m1, ILStruct* i2)
{
  for (unsigned i = 0; i < i2->matchCount; i++) {
    if (compatible(i1, m1, i2, i2->getMatch(i))) {
      return true;
    }
  }
  return false;
}

} // namespace Indexing
