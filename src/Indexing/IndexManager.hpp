/*
 * IndexManager: the indices of one proof run, one per index type, shared by
 * reference count among the inference engines that request the type. An
 * index it builds is attached at once to the generating or the simplifying
 * container of its saturation algorithm and is deleted when the last
 * reference goes; an index registered with provideIndex stays its
 * registrant's.
 *
 * Once bound to an algorithm, the manager holds a reference of its own on
 * GENERATING_LITERAL_INDEX until it is destroyed, so that the literal
 * selectors always find generatingLiteralStructure.
 */
#ifndef INDEXING_INDEXMANAGER_HPP
#define INDEXING_INDEXMANAGER_HPP

#include "Indexing/IndexHost.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"

namespace Indexing {

class Index;
class LiteralIndexingStructure;

// Engines request and release indices by these numbers; 0 and 12 name none.
// The fixed underlying type makes any number a value, so that one naming no
// type can be refused.
enum IndexType : unsigned {
  GENERATING_LITERAL_INDEX = 1,
  SIMPLIFYING_LITERAL_INDEX = 2,
  SIMPLIFYING_UNIT_CLAUSE_INDEX = 3,
  GENERATING_UNIT_CLAUSE_INDEX = 4,
  GENERATING_NON_UNIT_CLAUSE_INDEX = 5,
  SUPERPOSITION_SUBTERM_INDEX = 6,
  SUPERPOSITION_LHS_INDEX = 7,
  DEMODULATION_SUBTERM_INDEX = 8,
  DEMODULATION_LHS_INDEX = 9,
  CODE_TREE_SUBSUMPTION_INDEX = 10,
  FW_SUBS_SIMPLIFYING_LITERAL_INDEX = 11,
  FSD_LITERAL_INDEX = 13,
  REWRITE_RULE_INDEX = 14,
  GROUNDING_INDEX = 15,
  ACYCLICITY_INDEX = 16
};

class IndexManager {
public:
  USE_ALLOCATOR(IndexManager)

  // ---- binding to a saturation algorithm
  // A null alg leaves the manager unbound until setSaturationAlgorithm.
  explicit IndexManager(IndexHost* alg);
  IndexManager(const IndexManager&) = delete;
  IndexManager& operator=(const IndexManager&) = delete;
  // Gives back the manager's own reference on GENERATING_LITERAL_INDEX when
  // bound; every other type its engines have released already.
  ~IndexManager();
  void setSaturationAlgorithm(IndexHost* alg);
  // One more reference on GENERATING_LITERAL_INDEX; alg is not kept.
  void attach(IndexHost* alg);

  // ---- the indices by type
  // The index held for t, built and attached when there is none.
  Index* request(IndexType t);
  // Deletes the index with its last reference, unless it was provided.
  void release(IndexType t);
  bool contains(IndexType t) const;
  // The index held for t, without counting a reference.
  Index* get(IndexType t) const;
  // Holds index under t with one reference, without attaching it; the
  // caller keeps it and deletes it after the manager.
  void provideIndex(IndexType t, Index* index);

  // The structure of the GENERATING_LITERAL_INDEX built here, or null;
  // read directly by the lookahead literal selector.
  LiteralIndexingStructure* generatingLiteralStructure;

private:
  struct Entry {
    Index* index;
    int refCnt;   // at least 1 while the type is in the map
    bool owned;   // built by create, not provided
  };

  Index* create(IndexType t);

  IndexHost* _alg; // null until bound
  Lib::DHMap<IndexType, Entry> _store;
};

} // namespace Indexing

#endif
