/*
 * FiniteModelBuilder: the proof loop of saturation_algorithm fmb. The setup
 * flattens the clauses and types their variables by sort; the search then
 * gives every distinct sort a domain size, encodes the existence of a model
 * of those sizes into a fresh SAT problem, and grows the sizes from the
 * failed assumptions until the solver finds a model or the sizes run out.
 */
#ifndef FINITEMODELS_FINITEMODELBUILDER_HPP
#define FINITEMODELS_FINITEMODELBUILDER_HPP

#include <cstdint>
#include <memory>
#include <utility>

#include "FiniteModels/SortedSignature.hpp"
#include "Kernel/MainLoop.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "SAT/SATLiteral.hpp"

namespace Kernel {
class Clause;
class Literal;
class Unit;
} // namespace Kernel

namespace SAT {
class SATClause;
class MinisatInterfacingNewSimp;
} // namespace SAT

namespace FMB {

class FiniteModelMultiSorted;

struct GroundedTerm {
  unsigned symbol;
  Lib::DArray<unsigned> grounding; // argument elements; empty for a constant
};

// Orders function symbols by decreasing usage count.
struct FMBSymmetryFunctionComparator {
  static Lib::Comparison compare(unsigned f1, unsigned f2);
};

class FiniteModelBuilder : public Kernel::MainLoop {
public:
  USE_ALLOCATOR(FiniteModelBuilder)

  // A condition on one distinct sort's size within a nogood.
  enum ConstraintSign : unsigned { EXACT = 0, AT_MOST = 1, AT_LEAST = 2, ANY = 3 };
  using Nogood = Lib::DArray<std::pair<ConstraintSign, unsigned>>;
  using SortConstraints = Lib::Stack<std::pair<unsigned, unsigned>>;

  class DSAEnumerator {
  public:
    virtual ~DSAEnumerator() {}
    virtual bool init(unsigned startModelSize, Lib::DArray<unsigned>& sizes, SortConstraints& constraints,
                      SortConstraints& strictConstraints) = 0;
    virtual void learnNogood(Nogood& nogood, unsigned weight) = 0;
    virtual bool increaseModelSizes(Lib::DArray<unsigned>& sizes, Lib::DArray<unsigned>& maxSizes) = 0;
    virtual bool isFmbComplete(unsigned distinctSortCount) = 0;
  };

  // Best-first over learned nogoods: the lightest nogood's children are the
  // next candidates, and a child matched by any nogood is passed over.
  class HackyDSAE : public DSAEnumerator {
  public:
    USE_ALLOCATOR(HackyDSAE)
    ~HackyDSAE() override;
    bool init(unsigned startModelSize, Lib::DArray<unsigned>& sizes, SortConstraints& constraints,
              SortConstraints& strictConstraints) override;
    void learnNogood(Nogood& nogood, unsigned weight) override;
    bool increaseModelSizes(Lib::DArray<unsigned>& sizes, Lib::DArray<unsigned>& maxSizes) override;
    bool isFmbComplete(unsigned distinctSortCount) override { return distinctSortCount <= 1; }

    static bool checkConstriant(const Lib::DArray<unsigned>& sizes, const Nogood& nogood);

    // ---- the heap, for inspection: entry 0 is the lightest
    unsigned heapSize() const { return static_cast<unsigned>(nogoodHeap.size()); }
    const Nogood& heapNogood(unsigned i) const { return nogoodHeap[i]->nogood; }
    unsigned heapWeight(unsigned i) const { return nogoodHeap[i]->weight; }

  private:
    struct WeightedNogood {
      USE_ALLOCATOR(WeightedNogood)
      Nogood nogood;
      unsigned weight;
    };
    void insert(WeightedNogood* wn);
    void removeTop();
    void generate(const Lib::DArray<unsigned>& sizes, unsigned a, unsigned b);

    SortConstraints* sortConstraints = nullptr;
    SortConstraints* strictSortConstraints = nullptr;
    Lib::Stack<WeightedNogood*> nogoodHeap;
    unsigned maxWeight = 0;
  };

  FiniteModelBuilder(Kernel::Problem& prb, const Shell::Options& opt);
  ~FiniteModelBuilder() override;

  // Refuses, as a user error, the option values the builder cannot use.
  static void checkOptions(const Shell::Options& opt);

  // ---- the encoding of the current size assignment
  static constexpr unsigned VAR_MAX = 1073741823u;
  bool reset();
  // Whether a flattened literal comes down, at a grounding of its clause's
  // variables, to a SAT literal (then in sat); an equality of two variables
  // does not, and whether it holds there goes to holds.
  bool groundedSATLiteral(Kernel::Literal* lit, const Lib::DArray<unsigned>& grounding,
                          Lib::DArray<unsigned>& elements, SAT::SATLiteral& sat, bool& holds);
  SAT::SATLiteral getSATLiteral(unsigned symbol, const Lib::DArray<unsigned>& elements, bool polarity,
                                bool isFunction);
  void addSATClause(SAT::SATClause* cl);
  void addGroundClauses();
  void addNewInstances();
  void addNewFunctionalDefs();
  void addNewTotalityDefs();
  void createSymmetryOrdering();
  void addNewSymmetryOrderingAxioms(unsigned size, Lib::Stack<GroundedTerm>& terms);
  void addNewSymmetryCanonicityAxioms(unsigned size, Lib::Stack<GroundedTerm>& terms, unsigned maxSize);
  // The number of groundings under distinctSortSizes, capped by the bounds;
  // saturates instead of wrapping.
  uint64_t estimateInstanceCount();

  // Reads the solver's model back and evaluates every prepared clause over
  // every grounding within the sizes the model uses. Empty when all hold,
  // else a description of the first falsified clause or ill-defined value.
  Lib::vstring checkModel();

  // ---- the model found
  // Reports the model and leaves its text in the statistics; false, with
  // nothing claimed, when no total model that passes its check can be made.
  bool onModelFound();
  // The model of the solver's assignment, completed and checked against the
  // problem's clauses; null with the reason in why when there is none.
  std::unique_ptr<FiniteModelMultiSorted> extractModel(Lib::vstring& why);

  // ---- what the setup prepared, for inspection
  bool isApplicable() const { return applicable; }
  Lib::List<Kernel::Clause*>* preparedClauses() const { return clauses; }
  Lib::List<Kernel::Clause*>* preparedGroundClauses() const { return groundClauses; }
  const SortedSignature* sortedSig() const { return sortedSignature.get(); }
  const Lib::DArray<unsigned>& variableSorts(Kernel::Clause* cl) const { return *clauseVariableSorts.get(cl); }
  Lib::DArray<unsigned>& currentDistinctSortSizes() { return distinctSortSizes; }
  Lib::DArray<unsigned>& currentSubsortSizes() { return subsortSizes; }
  const Lib::Stack<SAT::SATClause*>& pending() const { return pendingClauses; }
  void clearPending();
  SAT::MinisatInterfacingNewSimp* satSolver() const { return solver.get(); }
  bool contour() const { return contourEnumeration; }
  unsigned sizeMarkerOffset(unsigned d) const { return sizeMarkerOffsets[d]; }
  unsigned totalityMarkers() const { return totalityMarkerOffset; }
  unsigned instanceMarkers() const { return instanceMarkerOffset; }
  bool functionDeleted(unsigned f) const { return f < deletedFunctions.size() && deletedFunctions[f]; }
  bool predicateDeleted(unsigned p) const { return p < deletedPredicates.size() && deletedPredicates[p]; }
  Lib::DArray<Lib::Stack<GroundedTerm>>& symmetryTerms() { return symmetryOrdering; }
  Lib::DArray<unsigned>& maximums() { return distinctSortMaximums; }
  Lib::DArray<unsigned>& minimums() { return distinctSortMinimums; }
  const SortConstraints& sortConstraints() const { return distinctSortConstraints; }
  const SortConstraints& strictSortConstraints() const { return strictDistinctSortConstraints; }
  // Sets the sizes of every distinct sort and copies them to the subsorts.
  void setSizes(const Lib::DArray<unsigned>& sizes);
  // The contour step's choice and growth; false when no failed sort can grow.
  bool contourStep(const Lib::Stack<SAT::SATLiteral>& failed, unsigned alternator);

  // ---- the steps of run, callable one by one
  void init() override;
  Kernel::MainLoopResult runImpl() override;

private:
  // ---- the setup's steps around sort inference
  using SizeRelations = Lib::DHSet<std::pair<unsigned, unsigned>>;
  using Graph = Lib::DHMap<unsigned, Lib::DHSet<unsigned>*>;
  // per input sort, the constants that unit clauses declare different
  using DistinctConstantGraphs = Lib::DHMap<unsigned, Graph*>;
  void findSizeRelations(SizeRelations& sizeRelations, SizeRelations& strictSizeRelations);
  // the steps of init, in their order
  void prepareClauses(DistinctConstantGraphs& graphs);
  void splitAndNormaliseClauses();
  void keepUsedSymbols();
  void boundDistinctSorts();
  void orderSymmetrySymbols();
  void growSymbolTables();
  void typeClauseVariables();
  // The guarded clauses under fmb_adjust_sorts predicate or function, else
  // none and the problem's own clauses are used.
  // The axioms join the adjusted clauses.
  Lib::List<Kernel::Clause*>* adjustSorts(const Lib::Stack<Kernel::Clause*>& axioms);
  static void noteDistinctConstants(Kernel::Clause* cl, DistinctConstantGraphs& graphs);
  static void destroyGraphs(DistinctConstantGraphs& graphs);
  // Whether a clause has a term, argument or equality of sort $o.
  static bool reachesBooleanSort(Lib::VirtualIterator<Kernel::Clause*> clauses);
  // Whether a symbol other than $true and $false has $o in its type.
  static bool booleanSymbol();
  static Lib::Stack<Kernel::Clause*> booleanDomainAxioms();
  void addSizeRelations(const SizeRelations& sizeRelations, const SizeRelations& strictSizeRelations);
  void parentMaximums();
  void cliqueMinimums(DistinctConstantGraphs& graphs);
  // ---- the steps of extractModel
  // The reading of the solver's assignment as a model of the input sorts.
  class ModelReading;
  // Empty, or the reason why the completed model cannot be claimed.
  Lib::vstring unclaimable(FiniteModelMultiSorted& model);
  // The model whose elements are the classes of the equality proxy's
  // congruence; null, with the reason in why, when the proxy is none.
  std::unique_ptr<FiniteModelMultiSorted> throughEqualityProxy(std::unique_ptr<FiniteModelMultiSorted> model,
                                                               Lib::vstring& why);
  void addEliminatedFunctionValues(FiniteModelMultiSorted& model);
  void addEliminatedPredicateValues(FiniteModelMultiSorted& model);
  Lib::vstring undefinedEntry(FiniteModelMultiSorted& model);
  // The range of a subsort: its size capped by its bound.
  unsigned range(unsigned subsort) const;
  Kernel::MainLoopResult modelNotFound();
  // Whether every size below the start was covered, so that running out of
  // sizes proves that no model exists.
  bool smallerSizesCovered() const;
  // Whether every input sort that the search counted monotonic passes the
  // check on the clauses it encoded. The sort adjustment assumes it of the
  // sorts it guarded; a clause that escaped its guards breaks that, and
  // running out of sizes then proves nothing.
  bool monotonicSortsHold() const;

  // ---- symmetry order and solver of the current assignment
  Lib::DArray<Lib::Stack<GroundedTerm>> symmetryOrdering;
  std::unique_ptr<SAT::MinisatInterfacingNewSimp> solver;

  // ---- the problem's records of eliminated and trivial symbols
  Lib::DHMap<unsigned, Kernel::Literal*> eliminatedFunctions;
  Lib::DHMap<unsigned, Kernel::Unit*> eliminatedPredicates;
  Lib::DHMap<unsigned, Kernel::Unit*> partiallyEliminatedPredicates;
  Lib::DHMap<unsigned, bool> trivialPredicates;

  // ---- prepared once by init
  Lib::DArray<unsigned> deletedFunctions;
  Lib::DArray<unsigned> deletedPredicates;
  Lib::Stack<SAT::SATClause*> pendingClauses;
  std::unique_ptr<SortedSignature> sortedSignature;
  Lib::List<Kernel::Clause*>* groundClauses = nullptr;
  Lib::List<Kernel::Clause*>* clauses = nullptr;
  Lib::DHMap<Kernel::Clause*, Lib::DArray<unsigned>*> clauseVariableSorts;
  Lib::Stack<Lib::DArray<unsigned>*> ownedVariableSorts;

  // ---- layout of the current assignment's SAT variables
  Lib::DArray<unsigned> functionOffsets;
  Lib::DArray<unsigned> predicateOffsets;
  bool contourEnumeration = false;
  Lib::DArray<unsigned> sizeMarkerOffsets;
  unsigned totalityMarkerOffset = 0;
  unsigned instanceMarkerOffset = 0;

  // ---- options
  unsigned startModelSize = 1;
  bool applicable = true;
  float symmetryRatio = 1.0f;
  unsigned sizeWeightRatio = 1;

  // ---- sizes, enumeration and constraints
  Lib::DArray<unsigned> subsortSizes;
  Lib::DArray<unsigned> distinctSortSizes;
  std::unique_ptr<DSAEnumerator> enumerator;
  SortConstraints distinctSortConstraints;
  SortConstraints strictDistinctSortConstraints;
  Lib::DArray<unsigned> distinctSortMinimums;
  Lib::DArray<unsigned> distinctSortMaximums;
};

} // namespace FMB

#endif
