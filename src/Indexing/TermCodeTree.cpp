/*
 * Stores each term as a compiled code sequence ending in a success operation that carries its
 * TermInfo, and finds terms by running that code over a flattened query. insert compiles a
 * sequence and merges it into the tree; remove runs the code to reach the entry's success
 * operation and disables it. A matcher is used as init, then next until null or enough, then
 * deinit.
 */
#include "Indexing/TermCodeTree.hpp"

#include "Runtime/Exception.hpp"

using namespace Kernel;
using Lib::Stack;

namespace Indexing {

TermCodeTree::TermCodeTree()
{
  isClauseTree = false;
  destroyHook = onCodeOpDestroying;
}

TermCodeTree::~TermCodeTree() {}

void TermCodeTree::onCodeOpDestroying(CodeOp* op)
{
  if (op->isSuccess()) {
    delete op->getSuccessResult<TermInfo>();
  }
}

void TermCodeTree::insert(TermInfo* info)
{
  // process-wide scratch of insertion; insertions never nest
  static CodeStack code;
  static CompileContext cctx;
  code.reset();
  if (info->term.isVar()) {
    // a stored variable matches every query
    code.push(CodeOp::getTermOp(AssignVariable, 0));
  } else {
    cctx.init();
    compileTerm(info->term.term(), code, cctx, false);
    cctx.deinit(this, false);
  }
  code.push(CodeOp::getSuccess(info));
  incorporate(code);
}

void TermCodeTree::remove(const TermInfo& info)
{
  // process-wide removal interpreter and path; removals never nest
  static RemovingTermMatcher rtm;
  static Stack<CodeOp*> firstsInBlocks;
  if (isEmpty()) {
    throw Lib::InvalidOperationException("TermCodeTree::remove: the entry is not stored");
  }
  firstsInBlocks.reset();
  FlatTerm* ft = FlatTerm::create(info.term);
  rtm.init(ft, this, &firstsInBlocks);
  TermInfo* found = nullptr;
  while (rtm.next()) {
    TermInfo* ti = rtm.curOp->getSuccessResult<TermInfo>();
    // The run can also reach other entries, such as the same term stored from another clause, so
    // all three fields are compared.
    if (ti->clause == info.clause && ti->term == info.term && ti->literal == info.literal) {
      found = ti;
      break;
    }
  }
  ft->destroy();
  if (!found) {
    throw Lib::InvalidOperationException("TermCodeTree::remove: the entry is not stored");
  }
  CodeOp* op = rtm.curOp;
  // The operation stops being a success before the entry is freed; otherwise onCodeOpDestroying
  // would delete the entry again when the operation is destroyed.
  op->makeFail();
  delete found;
  optimizeMemoryAfterRemoval(&firstsInBlocks, op);
}

// ---------------------------------------------------------------- matchers

void TermCodeTree::TermMatcher::init(CodeTree* t, TermList query)
{
  Matcher::init(t, t->getEntryPoint());
  flatTerm = FlatTerm::create(query);
  termPos = 0;
  curOp = entryOp;
}

TermCodeTree::TermInfo* TermCodeTree::TermMatcher::next()
{
  // Once execute has failed, further calls return null without running the code again.
  if (!fresh && !matched) {
    return nullptr;
  }
  matched = execute();
  return matched ? curOp->getSuccessResult<TermInfo>() : nullptr;
}

void TermCodeTree::TermMatcher::deinit()
{
  flatTerm->destroy();
  flatTerm = nullptr;
}

// The flat term stays the caller's: remove creates it and destroys it.
void TermCodeTree::RemovingTermMatcher::init(FlatTerm* ft, TermCodeTree* t, Stack<CodeOp*>* firsts)
{
  RemovingMatcher::init(t->getEntryPoint(), nullptr, 0, t, firsts);
  flatTerm = ft;
  termPos = 0;
  curOp = entryOp;
  firsts->push(entryOp);
}

} // namespace Indexing
