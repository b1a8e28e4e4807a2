/*
 * Mirrors a clause container in a clause code tree and looks up stored clauses that subsume a
 * query or resolve with it. Each query on a non-empty tree borrows a recycled matcher, set up in
 * the iterator's constructor and torn down in its destructor. hasNext steps the matcher and caches
 * one answer; next hands out that cached answer, so each next needs a hasNext before it.
 */
#include "Indexing/CodeTreeSubsumptionIndex.hpp"

#include "Runtime/Recycler.hpp"
#include "Runtime/TimeCounter.hpp"

using namespace Kernel;

namespace Indexing {

void CodeTreeSubsumptionIndex::handleClause(Clause* c, bool adding)
{
  Lib::TimeCounter tc(Lib::TC_FORWARD_SUBSUMPTION_INDEX_MAINTENANCE);
  if (adding) {
    tree.insert(c);
  } else {
    tree.remove(c);
  }
}

ClauseSubsumptionIndex::ResultIterator CodeTreeSubsumptionIndex::getSubsumingOrSResolvingClauses(Clause* c,
                                                                                                 bool resolution)
{
  if (tree.isEmpty()) {
    return ResultIterator::getEmpty();
  }
  return ResultIterator(new ClauseSResIterator(&tree, c, resolution));
}

CodeTreeSubsumptionIndex::ClauseSResIterator::ClauseSResIterator(ClauseCodeTree* codeTree, Clause* query,
                                                                 bool resolution)
    : _ready(false), _clause(nullptr), _resolvedLiteral(-1)
{
  Lib::Recycler::get(_matcher);
  try {
    _matcher->init(codeTree, query, resolution);
  } catch (...) {
    // a wrapping time stamp refuses the query before the matcher holds anything
    Lib::Recycler::release(_matcher);
    throw;
  }
}

CodeTreeSubsumptionIndex::ClauseSResIterator::~ClauseSResIterator()
{
  _matcher->deinit();
  Lib::Recycler::release(_matcher);
}

bool CodeTreeSubsumptionIndex::ClauseSResIterator::hasNext()
{
  // _ready stays true after a null answer, so repeated calls neither skip a clause nor run the
  // exhausted matcher again.
  if (!_ready) {
    _ready = true;
    _clause = _matcher->next(_resolvedLiteral);
  }
  return _clause != nullptr;
}

ClauseSResQueryResult CodeTreeSubsumptionIndex::ClauseSResIterator::next()
{
  _ready = false;
  // The -1 is tested before the cast, which would turn it into a huge literal position.
  if (_resolvedLiteral == -1) {
    return ClauseSResQueryResult(_clause);
  }
  return ClauseSResQueryResult(_clause, static_cast<unsigned>(_resolvedLiteral));
}

} // namespace Indexing
