/*
 * Keeps one index per type in a map with reference counts: request builds on first use, release
 * deletes at the last reference. create picks the structure and index for a type and attaches the
 * result to one of the algorithm's two containers, so the manager must be bound before anything is
 * built. Provided indices share the same counting but are neither attached nor deleted here. The
 * public generatingLiteralStructure points into the index built for its type and is cleared before
 * that index goes.
 */
#include "Indexing/IndexManager.hpp"

#include "Indexing/AcyclicityIndex.hpp"
#include "Indexing/CodeTreeSubsumptionIndex.hpp"
#include "Indexing/CodeTreeTIS.hpp"
#include "Indexing/GroundingIndex.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Indexing/RewriteRuleIndex.hpp"
#include "Indexing/TermIndex.hpp"
#include "Indexing/TermSubstitutionTree.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"

namespace Indexing {

// generatingLiteralStructure is nulled before the body runs because the request there makes create
// fill it in.
IndexManager::IndexManager(IndexHost* alg) : generatingLiteralStructure(nullptr), _alg(alg)
{
  if (_alg) {
    request(GENERATING_LITERAL_INDEX);
  }
}

// An engine that gave back one reference too many has already taken the
// manager's own; a destructor must not throw for it.
IndexManager::~IndexManager()
{
  if (_alg && _store.find(GENERATING_LITERAL_INDEX)) {
    release(GENERATING_LITERAL_INDEX);
  }
}

void IndexManager::setSaturationAlgorithm(IndexHost* alg)
{
  // Set before the request, since create reads _alg and refuses a null one.
  _alg = alg;
  request(GENERATING_LITERAL_INDEX);
}

void IndexManager::attach(IndexHost*)
{
  // The argument plays no part: an index that has to be built is built for _alg. On an unbound
  // manager this throws unless the type is already held.
  request(GENERATING_LITERAL_INDEX);
}

Index* IndexManager::request(IndexType t)
{
  if (_store.find(t)) {
    // A reference into the map, so that the increment reaches the stored entry.
    Entry& e = _store.get(t);
    e.refCnt++;
    return e.index;
  }
  // The entry is inserted only after create returns, so a type that create refuses leaves the map
  // unchanged.
  Index* index = create(t);
  _store.insert(t, Entry{index, 1, true});
  return index;
}

void IndexManager::release(IndexType t)
{
  if (!_store.find(t)) {
    throw Lib::InvalidOperationException("An index type that is not held was released.");
  }
  Entry& e = _store.get(t);
  // With two requests the count is 2: the first release leaves 1 and returns here, the second
  // reaches 0 and goes on to remove the entry.
  if (--e.refCnt > 0) {
    return;
  }
  // Copied out first, because e refers into the map and must not be used after the removal.
  Index* index = e.index;
  bool owned = e.owned;
  _store.remove(t);
  // A provided index never set the pointer, so only an owned one clears it.
  if (t == GENERATING_LITERAL_INDEX && owned) {
    generatingLiteralStructure = nullptr;
  }
  if (owned) {
    delete index;
  }
}

bool IndexManager::contains(IndexType t) const
{
  return _store.find(t);
}

Index* IndexManager::get(IndexType t) const
{
  // Works on a copy of the entry, so a lookup leaves the count alone and the pointer lasts only as
  // long as someone else's reference.
  Entry e;
  if (!_store.find(t, e)) {
    throw Lib::InvalidOperationException("An index type that is not held was looked up.");
  }
  return e.index;
}

void IndexManager::provideIndex(IndexType t, Index* index)
{
  if (_store.find(t)) {
    throw Lib::InvalidOperationException("An index type that is already held was provided again.");
  }
  // The count starts at 1 for the registrant, so balanced requests and releases by engines do not
  // remove the entry.
  _store.insert(t, Entry{index, 1, false});
}

Index* IndexManager::create(IndexType t)
{
  // Process-wide and read once: every index of the process agrees on
  // abstraction, whatever the options say later.
  static const bool useConstraints =
      Lib::env.options->unificationWithAbstraction() != Shell::Options::UnificationWithAbstraction::OFF;

  if (_alg == nullptr) {
    throw Lib::InvalidOperationException("An index was requested before the manager was bound to an algorithm.");
  }

  // Each row builds its structure and index and names the container the
  // index listens to.
  Index* res;
  bool generating;
  switch (t) {
  case GENERATING_LITERAL_INDEX: {
    // Kept in a typed local because the structure goes both to the index and to the public
    // pointer.
    LiteralSubstitutionTree* is = new LiteralSubstitutionTree(useConstraints);
    res = new GeneratingLiteralIndex(is);
    generatingLiteralStructure = is;
    generating = true;
    break;
  }
  case SIMPLIFYING_LITERAL_INDEX:
    res = new SimplifyingLiteralIndex(new LiteralSubstitutionTree());
    generating = false;
    break;
  case SIMPLIFYING_UNIT_CLAUSE_INDEX:
    res = new UnitClauseLiteralIndex(new LiteralSubstitutionTree());
    generating = false;
    break;
  case GENERATING_UNIT_CLAUSE_INDEX:
    res = new UnitClauseLiteralIndex(new LiteralSubstitutionTree());
    generating = true;
    break;
  case GENERATING_NON_UNIT_CLAUSE_INDEX:
    res = new NonUnitClauseLiteralIndex(new LiteralSubstitutionTree(), false);
    generating = true;
    break;
  case SUPERPOSITION_SUBTERM_INDEX:
    res = new SuperpositionSubtermIndex(new TermSubstitutionTree(useConstraints), _alg->getOrdering());
    generating = true;
    break;
  case SUPERPOSITION_LHS_INDEX:
    res = new SuperpositionLHSIndex(new TermSubstitutionTree(useConstraints), _alg->getOrdering(),
                                    _alg->getOptions());
    generating = true;
    break;
  case DEMODULATION_SUBTERM_INDEX:
    res = new DemodulationSubtermIndex(new TermSubstitutionTree());
    generating = false;
    break;
  case DEMODULATION_LHS_INDEX:
    // CodeTreeTIS answers generalization queries only, so users of this index cannot ask its
    // structure for instances or unifiers.
    res = new DemodulationLHSIndex(new CodeTreeTIS(), _alg->getOrdering(), _alg->getOptions());
    generating = false;
    break;
  case CODE_TREE_SUBSUMPTION_INDEX:
    res = new CodeTreeSubsumptionIndex();
    generating = false;
    break;
  case FW_SUBS_SIMPLIFYING_LITERAL_INDEX:
    res = new FwSubsSimplifyingLiteralIndex(new LiteralSubstitutionTree());
    generating = false;
    break;
  case FSD_LITERAL_INDEX:
    res = new FSDLiteralIndex(new LiteralSubstitutionTree());
    generating = false;
    break;
  case GROUNDING_INDEX:
    res = new GroundingIndex(_alg->getOptions());
    // The choice has no effect for this type, as GroundingIndex ignores container events.
    generating = false;
    break;
  case REWRITE_RULE_INDEX:
    res = new RewriteRuleIndex(new LiteralSubstitutionTree(), _alg->getOrdering());
    generating = false;
    break;
  case ACYCLICITY_INDEX:
    res = new AcyclicityIndex(new TermSubstitutionTree());
    generating = true;
    break;
  default:
    // IndexType can hold any unsigned number, so values such as 0 and 12 end up here.
    throw Lib::InvalidOperationException("Unsupported IndexType.");
  }
  // Attached only once fully built. The new index starts empty, and clauses already in the
  // container are not replayed into it.
  res->attachContainer(generating ? _alg->getGeneratingClauseContainer() : _alg->getSimplifyingClauseContainer());
  return res;
}

} // namespace Indexing
