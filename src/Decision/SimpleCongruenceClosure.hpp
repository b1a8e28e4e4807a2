/*
 * SimpleCongruenceClosure: ground equality with uninterpreted symbols by
 * congruence closure over curried constants.
 *
 * Every symbol, term and atom of an asserted literal is named by a small
 * constant; an application f(a, b) is the pair constant of (the pair of (f,
 * a), b), so one congruence rule on pairs covers every arity. Atoms equal
 * one of the two truth constants, which are built-in distinct. Each merge
 * records a proof edge, from which conflicts are explained as sets of
 * asserted literals. Conversions are kept across cycles: a literal seen
 * before maps to the same constants without creating any.
 *
 * Not re-entrant: the working storage of cores and models is reused.
 */
#ifndef DP_SIMPLECONGRUENCECLOSURE_HPP
#define DP_SIMPLECONGRUENCECLOSURE_HPP

#include <cstdint>
#include <utility>

#include "Decision/DecisionProcedure.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/ArrayMap.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/DynamicHeap.hpp"
#include "Runtime/Stack.hpp"

namespace DP {

class SimpleCongruenceClosure : public DecisionProcedure {
public:
  USE_ALLOCATOR(SimpleCongruenceClosure)

  enum SignatureKind { SK_PREDICATE = 0, SK_FUNCTION = 1, SK_VARIABLE = 2 };
  static constexpr unsigned NO_SIG_SYMBOL = 0xFFFFFFFF;

  // An equality between two constants: from an asserted literal, a distinct
  // group or the built-in disequality (fromInput), or found by congruence.
  struct CEq {
    unsigned c1 = 0;
    unsigned c2 = 0;
    bool fromInput = false;
    Kernel::Literal* premise = nullptr;
  };

  // What is known of one constant, gathered from the arrays below (tests,
  // the branch selector).
  struct ConstInfo {
    unsigned sigSymbol = NO_SIG_SYMBOL;
    SignatureKind sigSymbolKind = SK_PREDICATE;
    Kernel::TermList term;          // the whole term this constant names, if any
    Kernel::Literal* lit = nullptr; // for an atom: the first literal converted with it
    std::pair<unsigned, unsigned> namedPair{0, 0};
    unsigned reprConst = 0; // 0: its own representative
    unsigned proofPredecessor = 0;
    CEq predecessorPremise;
  };

  struct DistinctEntry {
    Kernel::Literal* lit = nullptr;
    Lib::Stack<unsigned> consts;
  };

  // ordering: only the model construction uses it; may be null otherwise.
  explicit SimpleCongruenceClosure(Kernel::Ordering* ordering);
  SimpleCongruenceClosure(const SimpleCongruenceClosure&) = delete;
  SimpleCongruenceClosure& operator=(const SimpleCongruenceClosure&) = delete;

  // ---- the decision procedure
  void addLiterals(Lib::VirtualIterator<Kernel::Literal*> literals, bool onlyEqualities) override;
  Status getStatus(bool retrieveMultipleCores) override;
  void getModel(Lib::Stack<Kernel::Literal*>& model) override;
  unsigned getUnsatCoreCount() override { return static_cast<unsigned>(unsatEqs.size()); }
  void getUnsatCore(Lib::Stack<Kernel::Literal*>& core, unsigned coreIndex) override;
  void reset() override;

  // Asserts one literal of any kind; variables behave as distinct constants.
  void addLiteral(Kernel::Literal* lit);

  // ---- conversion
  unsigned convertFO(Kernel::TermList t);
  unsigned convertFONonEquality(Kernel::Literal* lit);
  void readDistinct(Kernel::Literal* lit);
  unsigned getSignatureConst(unsigned symbol, SignatureKind kind);
  unsigned getPairName(std::pair<unsigned, unsigned> pair);
  unsigned getFreshConst();
  void addPendingEquality(CEq eq) { pendingEqs.push(eq); }

  // ---- closure
  void propagate();
  bool checkPositiveDistincts(bool retrieveMultipleCores);
  Status checkNegativeDistincts(bool retrieveMultipleCores);

  // ---- explanation
  void makeProofRepresentant(unsigned c);
  unsigned getProofDepth(unsigned c) const;
  void collectUnifyingPath(unsigned a, unsigned b, Lib::Stack<unsigned>& path) const;

  // ---- models
  void computeConstsNormalForm(unsigned c);

  // ---- reading the state (tests, the branch selector)
  unsigned constCount() const { return static_cast<unsigned>(reprs.size()); }
  ConstInfo info(unsigned c) const;
  unsigned deref(unsigned c) const { return reprs[c]; }

  const unsigned trueConst;
  const unsigned falseConst;

private:
  // Orders candidate constants of the model by their normal forms: no
  // normal form first, then by the ordering (LESS or EQUAL first).
  struct ConstOrderingComparator {
    SimpleCongruenceClosure* parent = nullptr;
    Lib::Comparison compare(unsigned a, unsigned b) const;
  };
  struct FOConversionWorker;
  // Pair constants are numbered in dense runs, which the simple pair
  // formula piles into few cells; mix both halves instead.
  struct PairHash {
    static unsigned hash(const std::pair<unsigned, unsigned>& p)
    {
      uint64_t x = ((static_cast<uint64_t>(p.first) << 32) | p.second) * 0x9E3779B97F4A7C15ull;
      return static_cast<unsigned>(x >> 32);
    }
  };

  // Open addressing with linear probing over (first, second, value) cells;
  // a first component of 0, which no constant has, marks a free cell.
  // Removal shifts the cells behind back, so no cell is ever a tombstone.
  class PairTable {
  public:
    PairTable() : cells(16) {}
    bool find(std::pair<unsigned, unsigned> key, unsigned& value) const;
    void prefetch(std::pair<unsigned, unsigned> key) const { __builtin_prefetch(&cells[home(key.first, key.second)]); }
    // key must be absent
    void insert(std::pair<unsigned, unsigned> key, unsigned value);
    void remove(std::pair<unsigned, unsigned> key);

  private:
    struct Cell {
      unsigned first = 0;
      unsigned second = 0;
      unsigned value = 0;
    };
    size_t home(unsigned first, unsigned second) const
    {
      uint64_t h = PairHash::hash({first, second});
      return static_cast<size_t>((h * cells.size()) >> 32);
    }
    size_t next(size_t i) const { return i + 1 == cells.size() ? 0 : i + 1; }
    // into the first free cell from the key's home; does not count it
    void place(const Cell& cell);
    void grow();

    Lib::DArray<Cell> cells;
    size_t used = 0;
  };

  // A stack kept in a shared pool of cells: the stretch [start, start +
  // size) with room for cap entries. One that outgrows its room moves to
  // the end of the pool, so a merge copies and walks contiguous cells
  // instead of chasing links.
  struct PoolList {
    unsigned start = 0;
    unsigned size = 0;
    unsigned cap = 0;
  };
  // An entry of a use list: the pair constant with its components, so that
  // a merge reads them with the list instead of from namedPairs.
  struct UseCell {
    unsigned pair = 0;
    std::pair<unsigned, unsigned> named{0, 0};
  };
  // Class data read on every merge, apart from the representatives so that
  // those stay dense. On a representative, members holds the other members
  // of the class, in classCells; uses the use list, in useCells.
  struct ClassNode {
    PoolList members;
    PoolList uses;
  };
  // The edge from a constant towards the root of its proof tree. Its
  // premise is entry premise of proofEdges, 0 at a root.
  struct ProofNode {
    unsigned predecessor = 0;
    unsigned premise = 0;
  };
  // The equality behind a proof edge; c1 is the end that was the child when
  // the edge was made, the other end follows from the edge itself.
  struct ProofEdge {
    unsigned c1 = 0;
    bool fromInput = false;
    Kernel::Literal* premise = nullptr;
  };
  // Read only while converting, explaining or building models.
  struct Naming {
    unsigned sigSymbol = NO_SIG_SYMBOL;
    SignatureKind sigSymbolKind = SK_PREDICATE;
    Kernel::TermList term;
    Kernel::Literal* lit = nullptr;
  };
  struct ModelState {
    bool classDone = false;
    Lib::Stack<unsigned> dependents; // on a representative: pairs waiting for its class
    bool halfReady = false;
    Kernel::TermList normalForm;
  };

  unsigned initConst();
  template <typename Cell>
  static void makeRoom(Lib::DArray<Cell>& cells, unsigned& top, PoolList& list, unsigned extra);
  void pushUse(PoolList& uses, UseCell use);
  void resetUseList(unsigned c);
  CEq premiseOf(unsigned c) const;

  Kernel::Ordering* ordering;
  // indexed by constant
  Lib::DArray<unsigned> reprs; // a representative is its own
  Lib::DArray<ClassNode> classNodes;
  Lib::DArray<ProofNode> proofNodes;
  Lib::DArray<std::pair<unsigned, unsigned>> namedPairs;
  Lib::DArray<Naming> namings;
  Lib::DArray<ModelState> modelStates; // sized by getModel
  // the cells of every class list, emptied by reset
  Lib::DArray<unsigned> classCells;
  unsigned classCellsTop = 0;
  // the cells of every use list; reset packs them into spareUseCells
  Lib::DArray<UseCell> useCells;
  Lib::DArray<UseCell> spareUseCells;
  unsigned useCellsTop = 0;
  Lib::Stack<ProofEdge> proofEdges; // entry 0: no premise

  Lib::DHMap<std::pair<unsigned, unsigned>, unsigned, PairHash> sigConsts; // (symbol, kind) -> constant
  PairTable pairNames;
  Lib::DHMap<Kernel::TermList, unsigned> termNames;
  Lib::DHMap<Kernel::Literal*, unsigned> literalNames;
  Lib::Stack<CEq> unsatEqs;
  Lib::Stack<CEq> pendingEqs; // taken from the top
  Lib::Stack<CEq> negEqs; // element 0: trueConst != falseConst, never removed
  Lib::Stack<DistinctEntry> posDistincts;
  Lib::Stack<DistinctEntry> negDistincts;
  // The signature entries of pairNames, which reset removes again.
  Lib::Stack<std::pair<unsigned, unsigned>> signatureKeys;

  // working storage reused from call to call
  Lib::ArraySet useListSeen;
  Lib::DArray<std::pair<unsigned, unsigned>> useKeys;
  Lib::ArrayMap<unsigned> distinctReprs;
  Lib::Stack<std::pair<unsigned, unsigned>> toExplain;
  Lib::Stack<unsigned> pathStack;
  Lib::DynamicHeap<unsigned, ConstOrderingComparator> candidates;
  Lib::DHMap<unsigned, Kernel::TermList> normalForms;
  Lib::DHSet<Kernel::TermList> seen;
  Lib::DArray<Kernel::TermList> args;
};

} // namespace DP

#endif
