/*
 * Removal from a code tree: the shape-exact interpreter that finds the code
 * of a stored item, and the clean-up that frees the blocks and search
 * structures a removed success leaves dead. The interpreter records the
 * first instruction of every block on its path, so the clean-up finds the
 * one link to each freed block without searching the tree.
 */
#include "Indexing/CodeTree.hpp"

using namespace Kernel;
using Lib::Stack;

namespace Indexing {

// ---------------------------------------------------------------- the interpreter

void CodeTree::RemovingMatcher::init(CodeOp* entry, LitInfo* infos, size_t count, CodeTree* t,
                                     Stack<CodeOp*>* firsts)
{
  fresh = true;
  entryOp = entry;
  litInfos = infos;
  litInfoCount = count;
  tree = t;
  firstsInBlocks = firsts;
  baseDepth = firsts->size();
  clauseMode = t->isClauseTree;
  curLitInfo = 0;
  backtrackStack.reset();
  if (varBindings.size() < t->maxVarCount) {
    varBindings.expand(t->maxVarCount);
  }
}

bool CodeTree::RemovingMatcher::prepareLiteral()
{
  firstsInBlocks->truncate(baseDepth);
  if (curLitInfo >= litInfoCount) {
    return false;
  }
  flatTerm = litInfos[curLitInfo].flatTerm;
  termPos = 0;
  curOp = entryOp;
  return true;
}

bool CodeTree::RemovingMatcher::backtrack()
{
  if (backtrackStack.isEmpty()) {
    curLitInfo++;
    return prepareLiteral();
  }
  RemovingBacktrackPoint bp = backtrackStack.pop();
  firstsInBlocks->truncate(bp.blockDepth);
  firstsInBlocks->push(bp.op);
  curOp = bp.op;
  termPos = bp.termPos;
  return true;
}

bool CodeTree::RemovingMatcher::next()
{
  if (fresh) {
    fresh = false;
  } else if (!backtrack()) {
    return false;
  }
  for (;;) {
    if (curOp->alternative()) {
      backtrackStack.push(RemovingBacktrackPoint(termPos, curOp->alternative(), firstsInBlocks->size()));
    }
    const FlatTerm::Entry* e = &(*flatTerm)[termPos];
    bool success = false;
    switch (curOp->tag()) {
    case LitEnd:
      return true;
    case Outcome:
      if (curOp->isSuccess() && !clauseMode) {
        return true;
      }
      break;
    case GroundTermCheck:
      if (e->isFun() && e[1].ptr() == curOp->getTargetTerm()) {
        termPos += e[2].number();
        success = true;
      }
      break;
    default:
      switch (curOp->suffix()) {
      case CheckFunctor:
        if (e->isFun(curOp->arg())) {
          termPos += 3;
          success = true;
        }
        break;
      case AssignVariable:
        if (e->isVar()) {
          varBindings[curOp->arg()] = e->number();
          termPos++;
          success = true;
        }
        break;
      case CheckVariable:
        if (e->isVar(varBindings[curOp->arg()])) {
          termPos++;
          success = true;
        }
        break;
      default: {
        CodeOp* target = curOp->getSearchStruct()->getTargetOp(e);
        if (target) {
          firstsInBlocks->push(target);
          curOp = target;
          continue;
        }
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

// ---------------------------------------------------------------- clean-up

void CodeTree::freeBlock(CodeBlock* block)
{
  if (isClauseTree) {
    for (size_t i = 0; i < block->length; i++) {
      if (block->ops[i].isLitEnd()) {
        delete block->ops[i].getILS();
      }
    }
  }
  block->deallocate();
}

void CodeTree::optimizeMemoryAfterRemoval(Stack<CodeOp*>* firstsInBlocks, CodeOp* op)
{
  CodeOp* s = firstsInBlocks->pop();
  CodeOp* p = op;
  for (;;) {
    // walk back towards the block's first instruction: an alternative on
    // the way keeps the block, and everything after it is dead
    bool keep = false;
    while (p != s) {
      if (p->alternative()) {
        keep = true;
        break;
      }
      p--;
    }
    if (!keep && p->alternative() && firstsInBlocks->isEmpty() && p->alternative()->isSearchStruct()) {
      // the entry must stay a block
      keep = true;
    }
    if (keep) {
      if (isClauseTree && p->isLitEnd()) {
        // the literal end's record would be lost with its word
        delete p->getILS();
      }
      p->makeFail();
      return;
    }

    // the whole block is dead: whatever linked to it is to link to alt
    CodeOp* alt = s->alternative();
    CodeOp sCopy = *s;
    freeBlock(firstOpToCodeBlock(s));
    CodeOp* freedLink = s;

    for (;;) {
      if (firstsInBlocks->isEmpty()) {
        entryBlock = alt ? firstOpToCodeBlock(alt) : nullptr;
        return;
      }
      CodeOp* parent = firstsInBlocks->pop();
      if (!parent->isSearchStruct()) {
        s = parent;
        break;
      }
      FixedSearchStruct* ss = static_cast<FixedSearchStruct*>(parent->getSearchStruct());
      if (parent->alternative() == freedLink) {
        parent->setAlternative(alt);
        return;
      }
      CodeOp** slot;
      ss->getTargetOpPtr(sCopy, slot);
      *slot = alt;
      if (alt) {
        return;
      }
      for (size_t i = 0; i < ss->count; i++) {
        if (ss->targets[i]) {
          return;
        }
      }
      // no target left: the structure is dead too
      alt = parent->alternative();
      ss->destroy();
      freedLink = parent;
    }

    // relink in s's block around the freed link
    CodeBlock* block = firstOpToCodeBlock(s);
    CodeOp* end = block->ops + block->length;
    CodeOp* q = s;
    while (q->alternative() != freedLink) {
      q++;
    }
    q->setAlternative(alt);
    if (q->isSuccess()) {
      return;
    }
    for (CodeOp* r = q + 1; r != end; r++) {
      if (r->alternative() || r->isSuccess()) {
        return;
      }
    }
    p = q;
  }
}

} // namespace Indexing
