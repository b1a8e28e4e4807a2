/*
 * The per-literal records of clause code: ILStruct (carried by each literal
 * end), MatchInfo (one recorded match of a stored literal) and LitInfo (one
 * query literal in flat form).
 */
#include "Indexing/CodeTree.hpp"

#include <cstring>
#include <utility>

#include "Runtime/Comparison.hpp"
#include "Runtime/Sort.hpp"

using namespace Kernel;

namespace Indexing {

namespace {

// Returns null for zero, so an ILStruct of a ground literal holds null arrays; freeUnsigned skips
// those.
unsigned* allocUnsigned(unsigned n)
{
  return n ? static_cast<unsigned*>(Lib::Allocator::current->allocateKnown(n * sizeof(unsigned))) : nullptr;
}

// n must equal the count given at allocation, because the allocator is told the block's size
// again. varCount must therefore stay fixed for the life of an ILStruct.
void freeUnsigned(unsigned* p, unsigned n)
{
  if (p) {
    Lib::Allocator::current->deallocateKnown(p, n * sizeof(unsigned));
  }
}

} // namespace

// ---------------------------------------------------------------- ILStruct

CodeTree::ILStruct::ILStruct(const Literal* lit, unsigned varCnt, Lib::Stack<unsigned>& globals)
    : seqIndex(0), prev(nullptr), twoVarEq(0), twoVarEqSort(0), varCount(varCnt), globalVars(nullptr),
      sortedGlobalVars(nullptr), sortedPos(nullptr), stamp(0), matchCount(0), entered(false), closed(false),
      allOpposite(false)
{
  if (lit->isTwoVarEquality()) {
    twoVarEq = 1;
    twoVarEqSort = lit->getTwoVarEqSort();
  }
  if (varCount) {
    globalVars = allocUnsigned(varCount);
    // Copies the first varCount entries, so globals must hold at least that many, in local slot
    // order.
    std::memcpy(globalVars, globals.begin(), varCount * sizeof(unsigned));
  }
}

CodeTree::ILStruct::~ILStruct()
{
  // Non-null entries form a prefix: addMatch allocates at the first unused index and deleteMatch
  // only swaps within it. The scan goes past matchCount, since objects kept for reuse lie there.
  for (size_t i = 0; i < matches.size() && matches[i]; i++) {
    matches[i]->destroy(varCount);
  }
  freeUnsigned(globalVars, varCount);
  freeUnsigned(sortedGlobalVars, varCount);
  freeUnsigned(sortedPos, varCount);
}

// Compares the unsorted arrays, so slot order matters: {5, 2} and {2, 5} differ although they sort
// alike. The sequence position plays no part.
bool CodeTree::ILStruct::equalsForOpMatching(const ILStruct& o) const
{
  if (twoVarEq != o.twoVarEq || (twoVarEq && twoVarEqSort != o.twoVarEqSort) || varCount != o.varCount) {
    return false;
  }
  return varCount == 0 || std::memcmp(globalVars, o.globalVars, varCount * sizeof(unsigned)) == 0;
}

void CodeTree::ILStruct::putIntoSequence(ILStruct* previous)
{
  prev = previous;
  seqIndex = previous ? previous->seqIndex + 1 : 0;
  if (varCount == 0) {
    return;
  }
  // A repeated call reuses both arrays, as their size cannot change.
  if (!sortedGlobalVars) {
    sortedGlobalVars = allocUnsigned(varCount);
    sortedPos = allocUnsigned(varCount);
  }
  // process-wide scratch of (global index, local slot) pairs; sequencing
  // never nests
  static Lib::DArray<std::pair<unsigned, unsigned>> gvArr;
  gvArr.ensure(varCount);
  for (unsigned j = 0; j < varCount; j++) {
    gvArr[j] = std::make_pair(globalVars[j], j);
  }
  if (varCount > 1) {
    struct GVArrComparator {
      static Lib::Comparison compare(const std::pair<unsigned, unsigned>& a, const std::pair<unsigned, unsigned>& b)
      {
        return Lib::DefaultComparator::compare(a.first, b.first);
      }
    };
    Lib::sort<GVArrComparator>(gvArr.begin(), gvArr.begin() + varCount);
  }
  // With globalVars {7, 2, 5} the sorted pairs are (2,1), (5,2), (7,0), giving sortedGlobalVars
  // {2, 5, 7} and sortedPos {2, 0, 1}.
  for (unsigned k = 0; k < varCount; k++) {
    sortedGlobalVars[k] = gvArr[k].first;
    sortedPos[gvArr[k].second] = k;
  }
}

void CodeTree::ILStruct::ensureFreshness(unsigned treeStamp)
{
  if (stamp != treeStamp) {
    stamp = treeStamp;
    // Resetting the count alone drops the old matches; their MatchInfo objects stay in the array
    // for addMatch to overwrite.
    matchCount = 0;
    entered = false;
    closed = false;
    allOpposite = false;
  }
}

void CodeTree::ILStruct::addMatch(unsigned litInfoIndex, Lib::DArray<TermList>& bindings)
{
  // Capacity goes from 0 to 4, then doubles. After a stamp change the count restarts at 0 below
  // the old capacity, so nothing grows.
  if (matchCount == matches.size()) {
    matches.expand(matchCount ? 2 * matchCount : 4);
  }
  if (!matches[matchCount]) {
    matches[matchCount] = MatchInfo::alloc(varCount);
  }
  matches[matchCount]->init(this, litInfoIndex, bindings);
  matchCount++;
}

// Needs i < matchCount. The last live match moves into slot i, so order is not kept and index i
// must be looked at again by a forward loop. The removed object lands just past the live ones,
// ready for reuse.
void CodeTree::ILStruct::deleteMatch(unsigned i)
{
  matchCount--;
  std::swap(matches[i], matches[matchCount]);
}

// ---------------------------------------------------------------- MatchInfo

namespace {

// Both alloc and destroy size the record here, so they agree when given the same varCount.
size_t matchInfoBytes(unsigned varCount)
{
  return offsetof(CodeTree::MatchInfo, bindings) + (varCount ? varCount : 1) * sizeof(TermList);
}

} // namespace

CodeTree::MatchInfo* CodeTree::MatchInfo::alloc(unsigned varCount)
{
  void* mem = Lib::Allocator::current->allocateKnown(matchInfoBytes(varCount));
  return static_cast<MatchInfo*>(mem);
}

void CodeTree::MatchInfo::destroy(unsigned varCount)
{
  Lib::Allocator::current->deallocateKnown(this, matchInfoBytes(varCount));
}

void CodeTree::MatchInfo::init(ILStruct* ils, unsigned liIndex, Lib::DArray<TermList>& bs)
{
  litInfoIndex = liIndex;
  for (unsigned j = 0; j < ils->varCount; j++) {
    // Reads sortedPos, so putIntoSequence must have run before the first match of a literal with
    // variables.
    bindings[ils->sortedPos[j]] = bs[j];
  }
}

// ---------------------------------------------------------------- LitInfo

CodeTree::LitInfo::LitInfo(Clause* cl, unsigned i)
    : litInfoIndex(0), clausePos(i), flatTerm(FlatTerm::create((*cl)[i])), opposite(false)
{
}

// Copies of a LitInfo share the flat term pointer and there is no destructor, so exactly one copy
// should be disposed.
void CodeTree::LitInfo::dispose()
{
  flatTerm->destroy();
  flatTerm = nullptr;
}

CodeTree::LitInfo CodeTree::LitInfo::getReversed(const LitInfo& li)
{
  LitInfo res = li;
  // The result gets its own flat term and needs its own dispose; the index fields carry over
  // unchanged.
  res.flatTerm = FlatTerm::copy(li.flatTerm);
  res.flatTerm->swapCommutativePredicateArguments();
  return res;
}

CodeTree::LitInfo CodeTree::LitInfo::getOpposite(const LitInfo& li)
{
  LitInfo res = li;
  res.flatTerm = FlatTerm::copy(li.flatTerm);
  FlatTerm::Entry& top = (*res.flatTerm)[0];
  // The lowest bit of the literal's header holds its polarity, so 6 becomes 7 and 7 becomes 6.
  top = FlatTerm::Entry(FlatTerm::Functor, top.number() ^ 1);
  res.opposite = true;
  return res;
}

} // namespace Indexing
