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
#include "Runtime/Deque.hpp"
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

  struct ConstInfo {
    unsigned sigSymbol = NO_SIG_SYMBOL;
    SignatureKind sigSymbolKind = SK_PREDICATE;
    Kernel::TermList term;          // the whole term this constant names, if any
    Kernel::Literal* lit = nullptr; // for an atom: the first literal converted with it
    std::pair<unsigned, unsigned> namedPair{0, 0};
    unsigned reprConst = 0; // 0: its own representative
    unsigned proofPredecessor = 0;
    CEq predecessorPremise;
    Lib::Stack<unsigned> classList; // on a representative: the other members
    Lib::Stack<unsigned> useList;   // pairs with this constant (or a class member) as a component
    // model construction
    bool classDone = false;
    Lib::Stack<unsigned> dependents;
    bool halfReady = false;
    Kernel::TermList normalForm;

    void resetEquivalences(SimpleCongruenceClosure& parent, unsigned self);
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
  void addPendingEquality(CEq eq) { pendingEqs.pushBack(eq); }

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
  unsigned constCount() const { return static_cast<unsigned>(constInfos.size()); }
  const ConstInfo& info(unsigned c) const { return constInfos[c]; }
  unsigned deref(unsigned c) const { return constInfos[c].reprConst ? constInfos[c].reprConst : c; }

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

  unsigned initConst();

  Kernel::Ordering* ordering;
  Lib::DArray<ConstInfo> constInfos;
  Lib::DHMap<std::pair<unsigned, unsigned>, unsigned, PairHash> sigConsts; // (symbol, kind) -> constant
  Lib::DHMap<std::pair<unsigned, unsigned>, unsigned, PairHash> pairNames;
  Lib::DHMap<Kernel::TermList, unsigned> termNames;
  Lib::DHMap<Kernel::Literal*, unsigned> literalNames;
  Lib::Stack<CEq> unsatEqs;
  Lib::Deque<CEq> pendingEqs;
  Lib::Stack<CEq> negEqs; // element 0: trueConst != falseConst, never removed
  Lib::Stack<DistinctEntry> posDistincts;
  Lib::Stack<DistinctEntry> negDistincts;
  // The signature entries of pairNames, which reset removes again.
  Lib::Stack<std::pair<unsigned, unsigned>> signatureKeys;

  // working storage reused from call to call
  Lib::ArraySet useListSeen;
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
