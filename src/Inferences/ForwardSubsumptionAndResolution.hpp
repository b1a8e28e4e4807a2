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

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/List.hpp"

namespace Kernel {
class Literal;
}
namespace Indexing {
class LiteralIndex;
class LiteralMiniIndex;
} // namespace Indexing

namespace Inferences {

// The instances in D of each literal of one candidate clause C, for one
// call of perform. Filled in literal order and only as far as a question
// needs: most candidates have a literal without an instance near the front,
// which settles subsumption and fixes the one literal of D they could
// resolve on.
class ClauseMatches {
public:
  USE_ALLOCATOR(ClauseMatches)

  using LiteralList = Lib::List<Kernel::Literal*>;

  explicit ClauseMatches(Kernel::Clause* cl);
  ~ClauseMatches();
  ClauseMatches(const ClauseMatches&) = delete;
  ClauseMatches& operator=(const ClauseMatches&) = delete;

  // Fills the lists of the literals not filled yet, in order, up to and
  // including the first one without an instance in D (indexed in mi).
  void fillUpToEmpty(Indexing::LiteralMiniIndex* mi);
  // Fills every list not filled yet.
  void fillAll(Indexing::LiteralMiniIndex* mi);

  Kernel::Clause* clause() const { return _cl; }
  // Whether some filled list is empty.
  bool hasEmpty() const { return _firstEmpty != NO_EMPTY; }
  // The first literal of the candidate without an instance; hasEmpty().
  unsigned firstEmpty() const { return _firstEmpty; }
  // The literals left without an instance; every list filled.
  unsigned zeroCount() const { return _zeroCount; }
  LiteralList* const* matches() const { return &_matches[0]; }

private:
  static constexpr unsigned NO_EMPTY = ~0u;

  // List j: the literals of D that are instances of literal j, heaviest first.
  void fill(Indexing::LiteralMiniIndex* mi, unsigned j);

  Kernel::Clause* _cl;
  unsigned _filled;     // lists 0 .. _filled - 1 are filled
  unsigned _firstEmpty; // the first filled list that is empty, or NO_EMPTY
  unsigned _zeroCount;  // filled lists that are empty
  Lib::DArray<LiteralList*> _matches; // one list per literal of the candidate, in its order
};

// Whether the candidate of cm resolves d on lit; fills the rest of cm's
// lists when the question needs them.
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
