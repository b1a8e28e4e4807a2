/*
 * ForwardSubsumptionAndResolution: deletes a new clause D that some kept
 * clause subsumes, or, with subsumption resolution on, replaces D by D
 * minus L when a kept clause resolves D on L.
 *
 * Unit candidates come from the unit clause index, non-unit ones from the
 * index of one heaviest literal per clause. Each non-unit candidate met in
 * a call gets one match table (its literals' instances in D), built once
 * and reused by the resolution phase; the clause visit marks keep a
 * candidate from being examined twice. Subsumption is tried in full before
 * any resolution.
 */
#ifndef INFERENCES_FORWARDSUBSUMPTIONANDRESOLUTION_HPP
#define INFERENCES_FORWARDSUBSUMPTIONANDRESOLUTION_HPP

#include <new>

#include "Indexing/LiteralMiniIndex.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Literal;
}
namespace Indexing {
class LiteralIndex;
} // namespace Indexing

namespace Inferences {

// List cells handed out one after another from chunks that stay across
// calls, and all taken back at once: the tables of one call of perform
// allocate and free nothing per cell.
class ListCellArena {
public:
  using LiteralList = Lib::List<Kernel::Literal*>;

  ListCellArena() : _chunk(0), _used(CHUNK) {}
  ListCellArena(const ListCellArena&) = delete;
  ListCellArena& operator=(const ListCellArena&) = delete;
  ~ListCellArena();

  // A cell holding head before tail, valid until the next reset.
  LiteralList* cons(Kernel::Literal* head, LiteralList* tail)
  {
    if (_used == CHUNK) {
      nextChunk();
    }
    return ::new (&_chunks[_chunk][_used++]) LiteralList(head, tail);
  }
  // Takes back every cell handed out.
  void reset()
  {
    _chunk = 0;
    _used = _chunks.isEmpty() ? CHUNK : 0;
  }

private:
  static constexpr unsigned CHUNK = 128;

  // Moves on to the next chunk, making it when there is none.
  void nextChunk();

  Lib::Stack<LiteralList*> _chunks; // each of CHUNK cells' room
  size_t _chunk;                    // the chunk cells come from
  unsigned _used;                   // its cells handed out; CHUNK when it is full or missing
};

// The instances in D of each literal of one candidate clause C, for one
// call of perform.
class ClauseMatches {
public:
  USE_ALLOCATOR(ClauseMatches)

  using LiteralList = Lib::List<Kernel::Literal*>;

  // The lists' cells come from cells and stay its own.
  ClauseMatches(Kernel::Clause* cl, ListCellArena& cells);
  ClauseMatches(const ClauseMatches&) = delete;
  ClauseMatches& operator=(const ClauseMatches&) = delete;

  // Fills list j with the literals of D (indexed in mi) that are instances
  // of literal j of the candidate, heaviest first, and counts the literals
  // left without one. For each literal j below resumed, an earlier search
  // of its run stopped at resume[j], just past its first instance, which
  // then need not be searched for again. Literal without (when below the
  // candidate's length) is known to have no instance and is not searched.
  void fillInMatches(Indexing::LiteralMiniIndex* mi, const Indexing::LiteralMiniIndex::Entry* const* resume,
                     unsigned resumed, unsigned without);
  // Leaves the lists to be filled when first needed: literal without has
  // no instance, so the candidate resolves D on a literal L only if that
  // literal matches the complement of L, which most L fail.
  void deferMatches(unsigned without) { _deferredWithout = without; }

  Kernel::Clause* clause() const { return _cl; }
  // Whether the lists wait for fillDeferred, and which literal has no instance.
  bool deferred() const { return _deferredWithout != NOT_DEFERRED; }
  unsigned deferredWithout() const { return _deferredWithout; }
  void fillDeferred(Indexing::LiteralMiniIndex* mi) { fillInMatches(mi, nullptr, 0, _deferredWithout); }
  unsigned zeroCount() const { return _zeroCount; }
  LiteralList* const* matches() const { return &_matches[0]; }

private:
  static constexpr unsigned NOT_DEFERRED = ~0u;

  Kernel::Clause* _cl;
  ListCellArena& _cells;
  unsigned _zeroCount; // literals of the candidate whose list is still empty
  Lib::DArray<LiteralList*> _matches; // one list per literal of the candidate, in its order
  unsigned _deferredWithout;          // NOT_DEFERRED once the lists are filled (or never deferred)
};

// Whether the candidate of cm resolves d on lit; mi indexes d, for lists
// still deferred.
bool checkForSubsumptionResolution(Kernel::Clause* d, ClauseMatches* cm, Kernel::Literal* lit,
                                   Indexing::LiteralMiniIndex* mi);

class ForwardSubsumptionAndResolution : public ForwardSimplificationEngine {
public:
  USE_ALLOCATOR(ForwardSubsumptionAndResolution)

  explicit ForwardSubsumptionAndResolution(bool subsumptionResolution)
      : _unitIndex(nullptr), _fwIndex(nullptr), _subsumptionResolution(subsumptionResolution)
  {
  }

  void attach(EngineHost* salg) override;
  void detach() override;
  bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) override;

  // d without the first copy of lit, by subsumption resolution with side
  // premise cl.
  static Kernel::Clause* generateSubsumptionResolutionClause(Kernel::Clause* d, Kernel::Literal* lit,
                                                             Kernel::Clause* cl);

private:
  Indexing::LiteralIndex* _unitIndex; // unit clauses of the simplifying container; null while detached
  Indexing::LiteralIndex* _fwIndex;   // one literal of each non-unit kept clause; null while detached
  bool _subsumptionResolution;
};

} // namespace Inferences

#endif
