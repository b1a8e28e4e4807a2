/*
 * The code-tree core: instructions, blocks, search structures, compilation,
 * merging, compression into search structures, the matching interpreter,
 * destruction and the time stamp. Removal is in CodeTreeRemoval.cpp, the
 * per-literal records in CodeTreeLiterals.cpp.
 */
#include "Indexing/CodeTree.hpp"

#include <climits>
#include <cstring>

#include "Kernel/TermIterators.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Sort.hpp"

using namespace Kernel;
using Lib::Stack;

namespace Indexing {

namespace {

// Where a wrapping time stamp reports itself; fixed, so that the text does
// not move when this file is edited.
constexpr const char* CODE_TREE_FILE = "Indexing/CodeTree";
constexpr int LINE_TIME_STAMP_WRAP = 1438;

} // namespace

// ---------------------------------------------------------------- instructions

CodeTree::CodeOp CodeTree::CodeOp::getSuccess(void* result)
{
  CodeOp res;
  // The pointer is stored as it is, while the other instructions keep their tag in the two lowest
  // bits, so a result has to be aligned to at least four bytes.
  res._word = reinterpret_cast<uintptr_t>(result);
  return res;
}

CodeTree::CodeOp CodeTree::CodeOp::getLitEnd(ILStruct* ils)
{
  CodeOp res;
  res._word = reinterpret_cast<uintptr_t>(ils) | LitEnd;
  return res;
}

CodeTree::CodeOp CodeTree::CodeOp::getTermOp(InstructionSuffix suffix, unsigned argument)
{
  CodeOp res;
  // Bits 0 and 1 hold the tag, 2 and 3 the suffix and the rest the argument, whose top four bits
  // are lost in the shift: it has to stay below 2^28.
  res._word = static_cast<uint32_t>((argument << 4) | (suffix << 2) | TermOp);
  return res;
}

CodeTree::CodeOp CodeTree::CodeOp::getGroundTermCheck(const Term* t)
{
  CodeOp res;
  res._word = reinterpret_cast<uintptr_t>(t) | GroundTermCheck;
  return res;
}

bool CodeTree::CodeOp::equalsForOpMatching(const CodeOp& o) const
{
  if (tag() != o.tag()) {
    return false;
  }
  switch (tag()) {
  case LitEnd:
    return getILS()->equalsForOpMatching(*o.getILS());
  case TermOp:
    // only the 32-bit word counts: the upper half carries nothing
    return static_cast<uint32_t>(_word) == static_cast<uint32_t>(o._word);
  default:
    return _word == o._word;
  }
}

CodeTree::SearchStruct* CodeTree::CodeOp::getSearchStruct()
{
  // the head instruction is the first member of the structure
  return reinterpret_cast<SearchStruct*>(this);
}

// ---------------------------------------------------------------- blocks

CodeTree::CodeBlock* CodeTree::CodeBlock::allocate(size_t n)
{
  // The instructions follow the header in the same piece of memory and stay unconstructed until
  // buildBlock() fills them. deallocate() computes the size from length again, so length must not
  // change in between.
  void* mem = Lib::Allocator::current->allocateKnown(offsetof(CodeBlock, ops) + n * sizeof(CodeOp));
  CodeBlock* block = static_cast<CodeBlock*>(mem);
  block->length = n;
  return block;
}

void CodeTree::CodeBlock::deallocate()
{
  Lib::Allocator::current->deallocateKnown(this, offsetof(CodeBlock, ops) + length * sizeof(CodeOp));
}

// Holds only for the first instruction of a block, which is what incorporate() links to. The head
// of a search structure lies in no block and must be sorted out before the call.
CodeTree::CodeBlock* CodeTree::firstOpToCodeBlock(CodeOp* op)
{
  return reinterpret_cast<CodeBlock*>(reinterpret_cast<char*>(op) - offsetof(CodeBlock, ops));
}

// Moves the last n instructions of code into a new block: with seven instructions and n = 3, those
// at 4 to 6. Literal ends are chained in order, starting from prev, the last literal end on the
// path to the block, or null. Their records are taken over, not copied.
CodeTree::CodeBlock* CodeTree::buildBlock(CodeStack& code, size_t n, ILStruct* prev)
{
  CodeBlock* block = CodeBlock::allocate(n);
  size_t first = code.size() - n;
  for (size_t i = 0; i < n; i++) {
    CodeOp& op = block->ops[i];
    new (&op) CodeOp(code[first + i]);
    if (op.isLitEnd()) {
      ILStruct* ils = op.getILS();
      ils->putIntoSequence(prev);
      prev = ils;
    }
  }
  return block;
}

// ---------------------------------------------------------------- search structures

CodeTree::SearchStruct::SearchStruct(Kind k) : landingOp(CodeOp::getTermOp(SearchStructure, 0)), kind(k) {}

CodeTree::FixedSearchStruct::FixedSearchStruct(Kind k, size_t n) : SearchStruct(k), count(n)
{
  targets = static_cast<CodeOp**>(Lib::Allocator::current->allocateKnown(n * sizeof(CodeOp*)));
}

CodeTree::FnSearchStruct::FnSearchStruct(size_t n) : FixedSearchStruct(ByFunctor, n)
{
  keys = static_cast<unsigned*>(Lib::Allocator::current->allocateKnown(n * sizeof(unsigned)));
}

// Frees the two arrays but not the instructions the targets point to, which compressCheckOps()
// goes on using after it has destroyed a structure.
CodeTree::FnSearchStruct::~FnSearchStruct()
{
  Lib::Allocator::current->deallocateKnown(keys, count * sizeof(unsigned));
  Lib::Allocator::current->deallocateKnown(targets, count * sizeof(CodeOp*));
}

CodeTree::GroundTermSearchStruct::GroundTermSearchStruct(size_t n) : FixedSearchStruct(ByGroundTerm, n)
{
  keys = static_cast<Term**>(Lib::Allocator::current->allocateKnown(n * sizeof(Term*)));
}

CodeTree::GroundTermSearchStruct::~GroundTermSearchStruct()
{
  Lib::Allocator::current->deallocateKnown(keys, count * sizeof(Term*));
  Lib::Allocator::current->deallocateKnown(targets, count * sizeof(CodeOp*));
}

namespace {

// The slot bisection lands on: the key's own slot when present, otherwise
// the one where the search ends, whose check then fails.
template <typename K>
size_t bisect(const K* keys, size_t count, K key)
{
  // count must not be 0, or count - 1 wraps around. With keys 3, 7, 9, the key 8 goes past 7 and
  // ends at slot 2, and 5 ends at slot 1. A key above all others ends at the last slot, so the
  // result is a valid index.
  size_t lo = 0;
  size_t hi = count - 1;
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (key < keys[mid]) {
      hi = mid;
    } else if (key == keys[mid]) {
      return mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

} // namespace

// A functor without a key of its own still gets a slot: incorporate() chains its check behind the
// instruction already there, and a query for that functor finds it because the same bisection
// leads to the same slot.
CodeTree::CodeOp*& CodeTree::FnSearchStruct::targetOp(unsigned functor)
{
  return targets[bisect(keys, count, functor)];
}

CodeTree::CodeOp*& CodeTree::GroundTermSearchStruct::targetOp(const Term* t)
{
  return targets[bisect<const Term*>(const_cast<const Term**>(keys), count, t)];
}

CodeTree::CodeOp* CodeTree::SearchStruct::getTargetOp(const FlatTerm::Entry* e)
{
  if (!e->isFun()) {
    return nullptr;
  }
  if (kind == ByFunctor) {
    return static_cast<FnSearchStruct*>(this)->targetOp(e->number());
  }
  return static_cast<GroundTermSearchStruct*>(this)->targetOp(e[1].ptr());
}

bool CodeTree::SearchStruct::getTargetOpPtr(const CodeOp& inserted, CodeOp**& slot)
{
  if (kind == ByFunctor) {
    if (!inserted.isCheckFun()) {
      return false;
    }
    slot = &static_cast<FnSearchStruct*>(this)->targetOp(inserted.arg());
    return true;
  }
  if (!inserted.isGroundTermCheck()) {
    return false;
  }
  slot = &static_cast<GroundTermSearchStruct*>(this)->targetOp(inserted.getTargetTerm());
  return true;
}

void CodeTree::SearchStruct::destroy()
{
  if (kind == ByFunctor) {
    delete static_cast<FnSearchStruct*>(this);
  } else {
    delete static_cast<GroundTermSearchStruct*>(this);
  }
}

// ---------------------------------------------------------------- compilation

void CodeTree::CompileContext::init()
{
  nextLocalVar = 0;
  nextGlobalVar = 0;
  localVarMap.reset();
  clauseVarMap.reset();
}

void CodeTree::CompileContext::nextLit()
{
  // clauseVarMap and nextGlobalVar are left alone, so that a variable keeps its clause-wide number
  // from one literal to the next.
  nextLocalVar = 0;
  localVarMap.reset();
}

// maxVarCount sizes the bindings in Matcher::init(), so it has to cover new code before a query
// runs through it. Code without literal ends counts no global variables, which is why the local
// count is looked at too.
void CodeTree::CompileContext::deinit(CodeTree* tree, bool discarded)
{
  if (discarded) {
    return;
  }
  if (tree->maxVarCount < nextGlobalVar) {
    tree->maxVarCount = nextGlobalVar;
  }
  if (tree->maxVarCount < nextLocalVar) {
    tree->maxVarCount = nextLocalVar;
  }
}

// Emits one instruction per symbol or variable: p(X, f(Y, X)) becomes check p, assign 0, check f,
// assign 1, check variable 0. With addLitEnd, t must be a literal, and a literal end follows that
// carries the map from local slots to clause-wide numbers.
void CodeTree::compileTerm(const Term* t, CodeStack& code, CompileContext& cctx, bool addLitEnd)
{
  // clause-wide index of each local slot of the literal being compiled;
  // process-wide, as compilation never nests
  static Stack<unsigned> globalCounterparts;
  globalCounterparts.reset();
  cctx.nextLit();

  unsigned top = t->isLiteral() ? FlatTerm::codeHeader(static_cast<const Literal*>(t)) : t->functor();
  code.push(CodeOp::getTermOp(CheckFunctor, top));

  SubtermIterator sti(t);
  while (sti.hasNext()) {
    TermList s = sti.next();
    if (s.isTerm()) {
      code.push(CodeOp::getTermOp(CheckFunctor, s.term()->functor()));
      continue;
    }
    unsigned var = s.var();
    unsigned* slot;
    if (!cctx.localVarMap.getValuePtr(var, slot, cctx.nextLocalVar)) {
      code.push(CodeOp::getTermOp(CheckVariable, *slot));
      continue;
    }
    code.push(CodeOp::getTermOp(AssignVariable, cctx.nextLocalVar));
    cctx.nextLocalVar++;
    if (addLitEnd) {
      // After p(X, Y), which gives X and Y the numbers 0 and 1, the literal q(Z, X) has the local
      // slots 0 for Z and 1 for X, and globalCounterparts becomes 2, 0.
      unsigned* global;
      if (cctx.clauseVarMap.getValuePtr(var, global, cctx.nextGlobalVar)) {
        cctx.nextGlobalVar++;
      }
      globalCounterparts.push(*global);
    }
  }

  if (addLitEnd) {
    ILStruct* ils = new ILStruct(static_cast<const Literal*>(t), cctx.nextLocalVar, globalCounterparts);
    code.push(CodeOp::getLitEnd(ils));
  }
}

// ---------------------------------------------------------------- merging

void CodeTree::incorporate(CodeStack& code)
{
  size_t n = code.size();
  if (isEmpty()) {
    entryBlock = buildBlock(code, n, nullptr);
    code.reset();
    return;
  }

  CodeOp* treeOp = getEntryPoint();
  ILStruct* lastILS = nullptr;
  CodeOp** attachPoint = nullptr;
  size_t matched = 0;
  for (; matched < n; matched++) {
    const CodeOp& op = code[matched];
    CodeOp* chainStart = treeOp;
    unsigned functorChecks = 0;
    unsigned groundChecks = 0;
    for (;;) {
      if (treeOp->isSearchStruct()) {
        CodeOp** slot;
        if (treeOp->getSearchStruct()->getTargetOpPtr(op, slot)) {
          if (!*slot) {
            attachPoint = slot;
            break;
          }
          // The slot may belong to another key, so its instruction is compared like any other and
          // its alternatives are searched next.
          treeOp = *slot;
          continue;
        }
      } else if (op.equalsForOpMatching(*treeOp)) {
        break;
      }
      if (!treeOp->alternative()) {
        attachPoint = &treeOp->alternativeRef();
        break;
      }
      treeOp = treeOp->alternative();
      if (treeOp->isCheckFun()) {
        // The first instruction of the chain is not counted. The sixth functor check met behind
        // it, or the fourth ground term check, has the chain turned into a search structure. The
        // walk then restarts at chainStart, since the links behind it have changed.
        if (++functorChecks > 5) {
          compressCheckOps(chainStart, SearchStruct::ByFunctor);
          treeOp = chainStart;
          functorChecks = groundChecks = 0;
        }
      } else if (treeOp->isGroundTermCheck()) {
        if (++groundChecks > 3) {
          compressCheckOps(chainStart, SearchStruct::ByGroundTerm);
          treeOp = chainStart;
          functorChecks = groundChecks = 0;
        }
      }
    }
    if (attachPoint) {
      break;
    }
    if (treeOp->isLitEnd()) {
      lastILS = treeOp->getILS();
    }
    if (matched + 1 == n) {
      // The whole code, success included, is already there: the same result
      // along the same path. Nothing new to store; the indices never ask.
      break;
    }
    // Blocks are tails of inserted codes, so with a success as the last instruction of a code and
    // nowhere earlier, this step stays within the block.
    treeOp++;
  }

  if (attachPoint) {
    // Has to come before code is cut, since it reads the last n - matched instructions. From here
    // on the tree owns their literal ends, and lastILS links them to those on the shared path.
    CodeBlock* block = buildBlock(code, n - matched, lastILS);
    *attachPoint = &block->ops[0];
    code.truncate(matched);
  } else {
    // everything matched: the copies of literal ends below are duplicates
    code.truncate(n);
  }
  // the matched prefix is already in the tree: its literal ends are copies
  while (code.isNonEmpty()) {
    CodeOp op = code.pop();
    if (op.isLitEnd()) {
      delete op.getILS();
    }
  }
}

// ---------------------------------------------------------------- compression

void CodeTree::compressCheckOps(CodeOp* chainStart, SearchStruct::Kind kind)
{
  // process-wide work areas; compression never nests
  static Stack<CodeOp*> toDo;
  static Stack<CodeOp*> chfOps;
  static Stack<CodeOp*> otherOps;
  toDo.reset();
  chfOps.reset();
  otherOps.reset();

  toDo.push(chainStart->alternative());
  while (toDo.isNonEmpty()) {
    CodeOp* op = toDo.pop();
    // The link is read first, because op itself is destroyed below when it heads a search
    // structure of the wanted kind.
    if (op->alternative()) {
      toDo.push(op->alternative());
    }
    bool ofKind = kind == SearchStruct::ByFunctor ? op->isCheckFun() : op->isGroundTermCheck();
    if (ofKind) {
      chfOps.push(op);
    } else if (op->isSearchStruct() && op->getSearchStruct()->kind == kind) {
      // A structure of the same kind is dissolved: its targets, with the chains hanging on them,
      // go back to the work list, so that the checks end up together in one new structure.
      FixedSearchStruct* ss = static_cast<FixedSearchStruct*>(op->getSearchStruct());
      for (size_t i = 0; i < ss->count; i++) {
        if (ss->targets[i]) {
          toDo.push(ss->targets[i]);
        }
      }
      ss->destroy();
    } else {
      otherOps.push(op);
    }
  }

  size_t count = chfOps.size();
  SearchStruct* res;
  if (kind == SearchStruct::ByFunctor) {
    struct OpComparator {
      static Lib::Comparison compare(CodeOp* a, CodeOp* b) { return Lib::DefaultComparator::compare(a->arg(), b->arg()); }
    };
    // Sorted because targetOp() bisects the keys.
    Lib::sort<OpComparator>(chfOps.begin(), chfOps.end());
    FnSearchStruct* ss = new FnSearchStruct(count);
    for (size_t i = 0; i < count; i++) {
      ss->keys[i] = chfOps[i]->arg();
      ss->targets[i] = chfOps[i];
      // Lookup replaces the old chain; a link left here would lead from one target on to
      // instructions that are now reached another way.
      chfOps[i]->setAlternative(nullptr);
    }
    res = ss;
  } else {
    struct OpComparator {
      static Lib::Comparison compare(CodeOp* a, CodeOp* b)
      {
        uintptr_t x = reinterpret_cast<uintptr_t>(a->getTargetTerm());
        uintptr_t y = reinterpret_cast<uintptr_t>(b->getTargetTerm());
        return x < y ? Lib::LESS : (x == y ? Lib::EQUAL : Lib::GREATER);
      }
    };
    Lib::sort<OpComparator>(chfOps.begin(), chfOps.end());
    GroundTermSearchStruct* ss = new GroundTermSearchStruct(count);
    for (size_t i = 0; i < count; i++) {
      ss->keys[i] = chfOps[i]->getTargetTerm();
      ss->targets[i] = chfOps[i];
      chfOps[i]->setAlternative(nullptr);
    }
    res = ss;
  }

  chainStart->setAlternative(&res->landingOp);
  CodeOp* prev = &res->landingOp;
  while (otherOps.isNonEmpty()) {
    CodeOp* op = otherOps.pop();
    prev->setAlternative(op);
    prev = op;
  }
  // The last link must be cut. If A and B are the other instructions, with A leading to B, they
  // are popped as B, A; without the null, A would still point to B and the chain would never end.
  prev->setAlternative(nullptr);
}

// ---------------------------------------------------------------- matching

void CodeTree::Matcher::init(CodeTree* t, CodeOp* entry)
{
  fresh = true;
  matched = false;
  entryOp = entry;
  tree = t;
  backtrackStack.reset();
  curLitInfo = 0;
  litInfos = nullptr;
  litInfoCount = 0;
  // Old bindings are not cleared, as compiled code assigns a slot before it checks it.
  if (bindings.size() < t->maxVarCount) {
    bindings.expand(t->maxVarCount);
  }
}

bool CodeTree::Matcher::prepareLiteral()
{
  if (curLitInfo >= litInfoCount) {
    return false;
  }
  flatTerm = litInfos[curLitInfo].flatTerm;
  termPos = 0;
  curOp = entryOp;
  return true;
}

// Returns to the latest untried alternative, or else starts the next query literal at the entry.
// Bindings need no restoring: slots are numbered in the order of assignment, so a branch taken
// after two assignments writes only slot 2 and up, while 0 and 1 still hold.
bool CodeTree::Matcher::backtrack()
{
  if (backtrackStack.isEmpty()) {
    curLitInfo++;
    return prepareLiteral();
  }
  BacktrackPoint bp = backtrackStack.pop();
  termPos = bp.termPos;
  curOp = bp.op;
  return true;
}

bool CodeTree::Matcher::doCheckGroundTerm()
{
  const FlatTerm::Entry* e = &(*flatTerm)[termPos];
  if (!e->isFun() || e[1].ptr() != curOp->getTargetTerm()) {
    return false;
  }
  // The third entry of a function symbol gives the length of its whole subterm. With three entries
  // each for f, a and b, f(a, b) has length 9 and is jumped over at once, while doCheckFun() moves
  // by 3 to the first argument.
  termPos += e[2].number();
  return true;
}

bool CodeTree::Matcher::doCheckFun()
{
  if (!(*flatTerm)[termPos].isFun(curOp->arg())) {
    return false;
  }
  termPos += 3;
  return true;
}

void CodeTree::Matcher::doAssignVar()
{
  const FlatTerm::Entry* e = &(*flatTerm)[termPos];
  if (e->isVar()) {
    bindings[curOp->arg()] = TermList(e->number(), false);
    termPos++;
  } else {
    bindings[curOp->arg()] = TermList(e[1].ptr());
    termPos += e[2].number();
  }
}

bool CodeTree::Matcher::doCheckVar()
{
  const FlatTerm::Entry* e = &(*flatTerm)[termPos];
  TermList bound = bindings[curOp->arg()];
  if (e->isVar()) {
    if (bound != TermList(e->number(), false)) {
      return false;
    }
    termPos++;
    return true;
  }
  if (bound != TermList(e[1].ptr())) {
    return false;
  }
  termPos += e[2].number();
  return true;
}

// Runs until it reaches a literal end or a success and returns with curOp on it; the next call
// goes on by backtracking from there. fresh marks the first call, for which prepareLiteral() must
// already have set the start.
bool CodeTree::Matcher::execute()
{
  if (fresh) {
    fresh = false;
  } else if (!backtrack()) {
    return false;
  }
  for (;;) {
    if (curOp->alternative()) {
      backtrackStack.push(BacktrackPoint(termPos, curOp->alternative()));
    }
    bool success;
    switch (curOp->tag()) {
    case LitEnd:
      return true;
    case Outcome:
      // Later query literals start again from the same entry; without this test a success standing
      // at the entry would be returned once per literal.
      if (curOp->isSuccess() && curLitInfo == 0) {
        return true;
      }
      success = false;
      break;
    case GroundTermCheck:
      success = doCheckGroundTerm();
      break;
    default:
      switch (curOp->suffix()) {
      case CheckFunctor:
        success = doCheckFun();
        break;
      case AssignVariable:
        doAssignVar();
        success = true;
        break;
      case CheckVariable:
        success = doCheckVar();
        break;
      default: {
        // The target becomes the current instruction and is not skipped, since the bisection may
        // have ended at another key; its own check then decides. Without a target, the
        // alternatives pushed above remain.
        CodeOp* target = curOp->getSearchStruct()->getTargetOp(&(*flatTerm)[termPos]);
        if (target) {
          curOp = target;
          continue;
        }
        success = false;
      }
      }
    }
    if (success) {
      curOp++;
    } else if (!backtrack()) {
      return false;
    }
  }
}

// ---------------------------------------------------------------- the tree

CodeTree::CodeTree()
    : destroyHook(nullptr), isClauseTree(false), timeStamp(0), maxVarCount(1), entryBlock(nullptr)
{
}

CodeTree::~CodeTree()
{
  if (isEmpty()) {
    return;
  }
  // process-wide work stack; destruction never nests (a hook never
  // destroys another tree)
  static Stack<CodeOp*> top_ops;
  top_ops.reset();
  top_ops.push(getEntryPoint());
  while (top_ops.isNonEmpty()) {
    CodeOp* op = top_ops.pop();
    if (op->isSearchStruct()) {
      FixedSearchStruct* ss = static_cast<FixedSearchStruct*>(op->getSearchStruct());
      if (op->alternative()) {
        top_ops.push(op->alternative());
      }
      for (size_t i = 0; i < ss->count; i++) {
        if (ss->targets[i]) {
          top_ops.push(ss->targets[i]);
        }
      }
      ss->destroy();
      continue;
    }
    CodeBlock* block = firstOpToCodeBlock(op);
    for (size_t i = 0; i < block->length; i++) {
      CodeOp& o = block->ops[i];
      // The hook runs before the instruction's alternative is read, so it must leave that link
      // intact; the block is freed only after its links are collected.
      if (destroyHook) {
        destroyHook(&o);
      }
      if (o.alternative()) {
        top_ops.push(o.alternative());
      }
    }
    block->deallocate();
  }
  entryBlock = nullptr;
}

void CodeTree::incTimeStamp()
{
  // The per-query state of literal ends is keyed by the stamp: a wrapped
  // stamp would let records of a query four billion queries back pass for
  // fresh ones, so the stamp stays where it is and every later query fails.
  if (timeStamp == UINT_MAX) {
    throw Lib::NotImplementedException(CODE_TREE_FILE, LINE_TIME_STAMP_WRAP);
  }
  timeStamp++;
}

} // namespace Indexing
