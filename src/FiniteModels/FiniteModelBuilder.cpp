/*
 * Searches for a finite model by fixing a size for each distinct sort, encoding the problem at
 * those sizes for a SAT solver, and choosing the next sizes from the assumptions that failed. The
 * constructor first decides whether such a search can be sound for the input, and runImpl gives up
 * at once if not. Two strategies choose sizes: the contour one grows a single sort per round
 * through contourStep, the other keeps a heap of ruled-out size patterns in HackyDSAE. A
 * satisfying assignment is checked, read back and printed by onModelFound. Running out of sizes
 * counts as a refutation only when the skipped sizes and the monotonicity assumptions allow it;
 * otherwise the result is that nothing was found.
 */
#include "FiniteModels/FiniteModelBuilder.hpp"

#include <cassert>
#include <cmath>
#include <iostream>
#include <sstream>

#include "FiniteModels/FiniteModelBuilderShared.hpp"
#include "FiniteModels/FiniteModelMultiSorted.hpp"
#include "FiniteModels/Monotonicity.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"

namespace FMB {

// ================================================================ comparator

Lib::Comparison FMBSymmetryFunctionComparator::compare(unsigned f1, unsigned f2)
{
  // Sorts functions by falling usage count: with counts 7 and 3 the first compares as LESS and so
  // comes earlier. Equal counts give EQUAL, which leaves their order to the sorting routine.
  unsigned u1 = Lib::env.signature->getFunction(f1)->usageCount();
  unsigned u2 = Lib::env.signature->getFunction(f2)->usageCount();
  if (u1 == u2) {
    return Lib::EQUAL;
  }
  return u1 > u2 ? Lib::LESS : Lib::GREATER;
}

// ================================================================ construction

FiniteModelBuilder::FiniteModelBuilder(Kernel::Problem& prb, const Shell::Options& opt) : MainLoop(prb, opt)
{
  Shell::Property* property = prb.getProperty();
  bool arithmetic = property->sortUsed(Kernel::Sorts::SRT_INTEGER) ||
                    property->sortUsed(Kernel::Sorts::SRT_RATIONAL) || property->sortUsed(Kernel::Sorts::SRT_REAL);
  // The sort table, not the property: preprocessing may have removed every
  // clause over an array sort while a removed definition still names one.
  bool arrays = property->hasFeature(Shell::Property::FEAT_ARRAYS) ||
                Lib::env.sorts->getStructuredSorts(Kernel::Sorts::StructuredSort::ARRAY).hasNext();
  if (prb.completenessLost() || Lib::env.signature->hasOverflownConstants() ||
      opt.sineSelection() != Shell::Options::SineSelection::OFF ||
      property->hasInterpretedOperations() || arithmetic || arrays || property->someTermAlgebraInfinite() ||
      (Lib::env.signature->hasTermAlgebras() && opt.theoryAxioms() == Shell::Options::TheoryAxiomLevel::OFF)) {
    // A finite term algebra's domain is fixed by the theory axioms that
    // preprocessing adds; without them a model need not be one of the
    // algebra. A numeral past the number types is a constant that no
    // clause gives its value, so a model need not be one of the numbers.
    // An array sort holds exactly the functions from its index sort to its
    // value sort, and arrays with the same values are equal; the builder
    // would count its elements freely.
    applicable = false;
    // Nothing below is set up in this case, the enumerator included, so runImpl must test
    // applicable before it touches any search state.
    return;
  }
  startModelSize = opt.fmbStartSize();
  symmetryRatio = opt.fmbSymmetryRatio();
  eliminatedFunctions = prb.functionDefinitionRecords();
  eliminatedPredicates = prb.predicateDefinitionRecords();
  partiallyEliminatedPredicates = prb.partialPredicateDefinitionRecords();
  trivialPredicates = prb.trivialPredicateValues();
  // Only one strategy is prepared. Under contour the enumerator stays null, so each use of it in
  // runImpl has to sit behind a test of contourEnumeration.
  if (opt.fmbEnumerationStrategy() == Shell::Options::FMBEnumerationStrategy::CONTOUR) {
    contourEnumeration = true;
    sizeWeightRatio = opt.fmbSizeWeightRatio();
  } else {
    enumerator.reset(new HackyDSAE());
  }
}

FiniteModelBuilder::~FiniteModelBuilder()
{
  clearPending();
  for (auto* sorts : ownedVariableSorts) {
    delete sorts;
  }
  ClauseList::destroy(clauses);
  ClauseList::destroy(groundClauses);
}

void FiniteModelBuilder::checkOptions(const Shell::Options& opt)
{
  float r = opt.fmbSymmetryRatio();
  // NaN needs its own test because it compares false with everything, so r < 0 alone would let it
  // through.
  if (std::isnan(r) || std::isinf(r) || r < 0) {
    std::ostringstream value;
    value << r;
    throw Lib::UserErrorException("Option fmb_symmetry_ratio cannot be ", value.str(),
                                  ": it must be a finite number of at least 0");
  }
  // With enforcement off during the inner run, 0 would mean no limit at all.
  if (opt.fmbDetectSortBoundsTimeLimit() == 0) {
    throw Lib::UserErrorException("Option fmb_detect_sort_bounds_time_limit cannot be 0: the search for sort "
                                  "bounds needs a limit of at least 1 second");
  }
}

// ================================================================ search

Kernel::MainLoopResult FiniteModelBuilder::modelNotFound()
{
  // Exhausting the sizes refutes the input only if the sorts treated as monotonic really are,
  // because for those a failure at one size was taken to cover the smaller ones too. The check is
  // made here, just before a claim depends on it.
  if (!monotonicSortsHold()) {
    if (Shell::outputAllowed()) {
      std::cout << "No model of the sizes tried, but a sort searched as monotonic is not, so none is claimed"
                << std::endl;
    }
    return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
  }
  // A refutation result needs an empty clause to point at, so one is made with no literals and no
  // premises, marked with the rule MODEL_NOT_FOUND.
  Stack<Literal*> none;
  Clause* empty = Clause::fromStack(
      none, Kernel::NonspecificInference0(Kernel::UnitInputType::AXIOM, Kernel::InferenceRule::MODEL_NOT_FOUND));
  return Kernel::MainLoopResult(Statistics::REFUTATION, empty);
}

// Tells whether starting above a sort's minimum skipped sizes that matter. With start size 3 and
// minimum 1, a sort that is not monotonic was never tried at 1 or 2, so the answer is false. For a
// monotonic sort a model at a small size implies one at a larger size, so the skipped sizes lose
// nothing.
bool FiniteModelBuilder::smallerSizesCovered() const
{
  const SortedSignature& ss = *sortedSignature;
  for (unsigned d = 0; d < ss.distinctSortCount; d++) {
    if (!ss.monotonic(d) && startModelSize > distinctSortMinimums[d]) {
      return false;
    }
  }
  return true;
}

// Tests every member sort of each distinct sort marked monotonic against the current clauses, and
// one failure is enough to return false. Distinct sorts not marked monotonic are passed over,
// since no conclusion was drawn from their monotonicity.
bool FiniteModelBuilder::monotonicSortsHold() const
{
  const SortedSignature& ss = *sortedSignature;
  for (unsigned d = 0; d < ss.distinctSortCount; d++) {
    Stack<unsigned>* members;
    if (!ss.monotonic(d) || !ss.distinctSortMembers.find(d, members)) {
      continue;
    }
    for (unsigned s : *members) {
      if (!Monotonicity(clauses, s).isMonotonic()) {
        return false;
      }
    }
  }
  return true;
}

// Grows one sort named by the failed size markers, the one with the least weight, then repairs the
// size constraints. Returns false, with the sizes unchanged, when no sort among the failed markers
// is below its maximum; runImpl then treats the search as exhausted.
bool FiniteModelBuilder::contourStep(const Stack<SATLiteral>& failed, unsigned alternator)
{
  const SortedSignature& ss = *sortedSignature;
  unsigned D = ss.distinctSortCount;
  // 64 bits, so that the largest ratio does not wrap the modulus to 0
  bool compareInstances = static_cast<uint64_t>(alternator) % (static_cast<uint64_t>(sizeWeightRatio) + 1) != 0;
  // With ratio 2, steps 1 and 2 compare the instance counts and step 3 compares the plain sizes,
  // and so on in threes. Ratio 0 makes every step compare sizes.
  bool found = false;
  unsigned candidate = 0;
  uint64_t best = 0;
  for (SATLiteral lit : failed) {
    unsigned v = lit.var();
    unsigned d = 0;
    // Maps a marker variable back to its sort: each sort's markers start at its offset, in
    // ascending order. With offsets 10 and 14, variable 12 belongs to sort 0 and variable 14 to
    // sort 1.
    while (d + 1 < D && sizeMarkerOffsets[d + 1] <= v) {
      d++;
    }
    if (distinctSortSizes[d] >= distinctSortMaximums[d]) {
      continue;
    }
    uint64_t weight;
    if (compareInstances) {
      // The estimate reads distinctSortSizes, so the size is raised just for the call and must be
      // put back before the next candidate is weighed.
      distinctSortSizes[d]++;
      weight = estimateInstanceCount();
      distinctSortSizes[d]--;
    } else {
      weight = distinctSortSizes[d];
    }
    // The strict comparison lets the earliest failed literal win a tie.
    if (!found || weight < best) {
      found = true;
      candidate = d;
      best = weight;
    }
  }
  if (!found) {
    return false;
  }
  distinctSortSizes[candidate]++;
  // A pair (a, b) demands that a be at least as large as b. Raising a can break a pair visited
  // earlier in the pass, so passes repeat until one changes nothing. With sizes 2, 2, 3 and the
  // pairs (0,1) and (1,2) visited in that order, the first pass lifts sort 1 to 3 and the second
  // lifts sort 0. It ends because no size rises above the largest one present.
  bool changed = true;
  while (changed) {
    changed = false;
    for (size_t i = distinctSortConstraints.size(); i > 0; i--) {
      auto [a, b] = distinctSortConstraints[i - 1];
      if (distinctSortSizes[a] < distinctSortSizes[b]) {
        distinctSortSizes[a] = distinctSortSizes[b];
        changed = true;
      }
    }
  }
  return true;
}

Kernel::MainLoopResult FiniteModelBuilder::runImpl()
{
  if (!applicable) {
    return Kernel::MainLoopResult(Statistics::INAPPROPRIATE);
  }
  // With no units left there is nothing to falsify, so no solving is needed. The model must still
  // pass onModelFound, which may withhold it.
  if (!getProblem().units()) {
    return Kernel::MainLoopResult(onModelFound() ? Statistics::SATISFIABLE : Statistics::REFUTATION_NOT_FOUND);
  }
  // The loop's scratch state below lives for the process.
  static bool ran = false;
  if (ran) {
    throw Lib::InvalidOperationException("the finite-model search runs once per process");
  }
  ran = true;
  static Stack<SATLiteral> assumptions;
  static Nogood nogood;
  static unsigned alternator = 0;

  Statistics& stats = *Lib::env.statistics;
  stats.phase = Statistics::FMB_CONSTRAINT_GENERATION;
  const SortedSignature& ss = *sortedSignature;
  unsigned D = ss.distinctSortCount;

  if (Shell::outputAllowed() && D > 0) {
    Lib::vstring text = "[";
    bool anyNumber = false;
    for (unsigned d = 0; d < D; d++) {
      if (d > 0) {
        text += ",";
      }
      // ALL_ONES stands for no known maximum. The line is printed only if at least one sort has a
      // real bound.
      if (distinctSortMaximums[d] == ALL_ONES) {
        text += "max";
      } else {
        text += Lib::Int::toString(distinctSortMaximums[d]);
        anyNumber = true;
      }
    }
    if (anyNumber) {
      std::cout << "Detected maximum model sizes of " << text << "]" << std::endl;
    }
  }

  // Each sort starts at the larger of the requested start size and its own minimum. What this
  // skips is judged later by smallerSizesCovered.
  DArray<unsigned> start(D);
  for (unsigned d = 0; d < D; d++) {
    start[d] = std::max(startModelSize, distinctSortMinimums[d]);
  }
  setSizes(start);
  if (!contourEnumeration &&
      !enumerator->init(startModelSize, distinctSortSizes, distinctSortConstraints, strictDistinctSortConstraints)) {
    return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
  }

  while (true) {
    // Every round begins with a reset for the new sizes. If the variables needed cannot be
    // numbered, larger sizes would not help, so the search stops without a claim.
    if (!reset()) {
      if (Shell::outputAllowed()) {
        std::cout << "Cannot represent all propositional literals internally" << std::endl;
      }
      return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
    }
    if (Shell::outputAllowed()) {
      std::cout << "TRYING [";
      for (unsigned d = 0; d < D; d++) {
        std::cout << (d ? "," : "") << distinctSortSizes[d];
      }
      std::cout << "]" << std::endl;
    }
    Lib::Timer::syncClock();
    if (Lib::env.timeLimitReached()) {
      return Kernel::MainLoopResult(Statistics::TIME_LIMIT);
    }

    SAT::SATSolver::Status status;
    {
      Lib::TimeCounter tc(Lib::TC_FMB_CONSTRAINT_CREATION);
      addGroundClauses();
      addNewInstances();
      addNewFunctionalDefs();
      // Symmetry breaking works per subsort: both kinds of axiom are added for each k from 1 to
      // the subsort's current size, using that subsort's own ordering.
      for (unsigned s = 0; s < ss.subsortCount; s++) {
        unsigned n = subsortSizes[s];
        for (unsigned k = 1; k <= n; k++) {
          addNewSymmetryOrderingAxioms(k, symmetryOrdering[s]);
          addNewSymmetryCanonicityAxioms(k, symmetryOrdering[s], n);
        }
      }
      addNewTotalityDefs();
    }
    {
      Lib::TimeCounter tc(Lib::TC_FMB_SAT_SOLVING);
      for (size_t i = pendingClauses.size(); i > 0; i--) {
        Lib::System::safePoint();
        solver->addClause(pendingClauses[i - 1]);
      }
      stats.phase = Statistics::FMB_SAT_SOLVING;
      assumptions.reset();
      // The sizes are passed as assumptions rather than clauses, so that an unsatisfiable answer
      // names the sorts it depended on. Contour assumes one negative marker per sort, the one for
      // its current size: size n uses the sort's offset plus n - 1.
      if (contourEnumeration) {
        for (unsigned d = 0; d < D; d++) {
          assumptions.push(SATLiteral(sizeMarkerOffsets[d] + distinctSortSizes[d] - 1, false));
        }
      } else {
        // Here each sort has two positive markers. A failed totality marker says that the sort's
        // limited number of elements was used, a failed instance marker that the clause instances
        // over it were.
        for (unsigned d = 0; d < D; d++) {
          assumptions.push(SATLiteral(totalityMarkerOffset + d, true));
        }
        for (unsigned d = 0; d < D; d++) {
          assumptions.push(SATLiteral(instanceMarkerOffset + d, true));
        }
      }
      status = solver->solveUnderAssumptions(assumptions, ALL_ONES, false);
      stats.phase = Statistics::FMB_CONSTRAINT_GENERATION;
    }

    if (status == SAT::SATSolver::SATISFIABLE) {
      Lib::vstring failure = checkModel();
      if (!failure.empty()) {
        // A model that does not check is a fault of the encoding; claiming
        // it would be wrong, so the run gives up instead.
        assert(false && "finite model failed its check");
        if (Shell::outputAllowed()) {
          std::cout << "The model found fails its check: " << failure << std::endl;
        }
        return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
      }
      if (!onModelFound()) {
        return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
      }
      return Kernel::MainLoopResult(Statistics::SATISFIABLE);
    }
    if (status != SAT::SATSolver::UNSATISFIABLE) {
      // nothing was proved, so nothing may be learned from it
      return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
    }

    // The count must be taken before clearPending empties the stack. It becomes the nogood's
    // weight, so that sizes with small encodings are expanded first.
    unsigned weight = static_cast<unsigned>(pendingClauses.size());
    clearPending();
    const Stack<SATLiteral>& failed = solver->failedAssumptions();

    if (contourEnumeration) {
      alternator++;
      // No failed assumption means that the clauses conflict whatever the sizes, so growing a sort
      // is pointless.
      if (failed.isEmpty() || !contourStep(failed, alternator)) {
        return modelNotFound();
      }
      setSizes(distinctSortSizes);
      continue;
    }

    // The nogood describes all size vectors this failure rules out. Sorts absent from the failed
    // assumptions stay ANY; if none failed, the pattern matches every vector and the enumerator
    // runs dry.
    nogood.ensure(D);
    for (unsigned d = 0; d < D; d++) {
      nogood[d] = {ANY, distinctSortSizes[d]};
    }
    for (SATLiteral lit : failed) {
      unsigned v = lit.var();
      if (v < instanceMarkerOffset) {
        unsigned d = v - totalityMarkerOffset;
        // Too few elements in a monotonic sort rules out smaller sizes as well, otherwise just
        // this size. For sizes 2 and 3, with totality failing for monotonic sort 0 and only
        // instances for sort 1, the nogood is at most 2 and at least 3: it covers (1, 5) but not
        // (3, 3).
        nogood[d].first = ss.monotonic(d) ? AT_MOST : EXACT;
      } else {
        unsigned d = v - instanceMarkerOffset;
        // Instances alone at fault means that more elements only add to the conflict, hence
        // AT_LEAST. The test for ANY keeps a totality result already stored; one that comes later
        // overwrites this, so the order of the literals does not matter.
        if (nogood[d].first == ANY) {
          nogood[d].first = AT_LEAST;
        }
      }
    }
    enumerator->learnNogood(nogood, weight);
    if (enumerator->increaseModelSizes(distinctSortSizes, distinctSortMaximums)) {
      setSizes(distinctSortSizes);
      continue;
    }
    // An empty heap proves something only if the enumeration is complete for this many sorts and
    // no relevant smaller size was skipped.
    if (enumerator->isFmbComplete(D)) {
      if (smallerSizesCovered()) {
        return modelNotFound();
      }
      // the sizes below the start were skipped, so running out proves nothing
      return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
    }
    if (Shell::outputAllowed()) {
      std::cout << "Cannot enumerate next child to try in an incomplete setup" << std::endl;
    }
    return Kernel::MainLoopResult(Statistics::REFUTATION_NOT_FOUND);
  }
}

// ================================================================ the model found

bool FiniteModelBuilder::onModelFound()
{
  Statistics& stats = *Lib::env.statistics;
  // With proof output off the model is neither extracted nor printed, so the safeguards below do
  // not run either.
  if (getOptions().proof() == Shell::Options::Proof::OFF) {
    return true;
  }
  // Reading the model back and checking it runs under the time limit (a
  // clause of many variables has many instances to check); once it is
  // claimed, it is printed whatever the time.
  Lib::vstring why;
  std::unique_ptr<FiniteModelMultiSorted> model;
  try {
    model = extractModel(why);
  } catch (const Lib::Exception& e) {
    // a fault of the extraction itself: nothing is claimed
    why = e.msg();
  }
  if (!model) {
    // a safeguard, not a fault: a model read back that is none of the
    // input is withheld
    if (Shell::outputAllowed()) {
      std::cout << "% The finite model found is not claimed: " << why << std::endl;
    }
    return false;
  }
  // From here on the answer is being claimed, and a timeout in the middle of printing would cut it
  // short.
  Lib::Timer::s_timeLimitEnforcement = false;
  // Blocked clause elimination keeps no record of what it removed, so a
  // model of the clauses left need not be one of the input. A numeric sort
  // that no clause left has keeps a finite domain in the model; the answer
  // stands (no clause depends on that domain), the model is none of the
  // numbers.
  Lib::vstring numeric = model->finiteNumericSort();
  Lib::vstring text =
      stats.blockedClauses > 0
          ? "% The model found is not given: preprocessing removed clauses that it may falsify.\n"
      : !numeric.empty() ? "% The model found is not given: it has finitely many elements of " + numeric + ".\n"
                         : model->toString();

  Shell::reportBriselStatus('-');
  Lib::env.beginOutput();
  if (Shell::outputAllowed()) {
    Lib::env.out() << "Finite Model Found!" << std::endl;
  }
  Lib::env.endOutput();
  if (Shell::szsOutputMode()) {
    Lib::env.beginOutput();
    // With a conjecture, the clauses contain its negation, so a model of them is a counterexample
    // to the conjecture rather than just a model of the axioms.
    Lib::env.out() << "% SZS status " << (Shell::OutputFlags::s_haveConjecture ? "CounterSatisfiable" : "Satisfiable")
                   << " for " << getOptions().problemName() << "\n";
    Lib::env.endOutput();
    Shell::OutputFlags::satisfiableStatusWasAlreadyOutput = true;
  }
  stats.model = text;
  return true;
}

// ================================================================ the size enumerator

FiniteModelBuilder::HackyDSAE::~HackyDSAE()
{
  for (WeightedNogood* wn : nogoodHeap) {
    delete wn;
  }
}

// Stores pointers to the caller's constraint lists, so both must outlive the enumerator. The start
// sizes are not needed: the heap fills from the first failure that runImpl reports.
bool FiniteModelBuilder::HackyDSAE::init(unsigned, DArray<unsigned>&, SortConstraints& constraints,
                                          SortConstraints& strictConstraints)
{
  sortConstraints = &constraints;
  strictSortConstraints = &strictConstraints;
  return true;
}

// True when the sizes lie inside the ruled-out region, which takes a match in every position; one
// mismatch frees the vector.
bool FiniteModelBuilder::HackyDSAE::checkConstriant(const DArray<unsigned>& sizes, const Nogood& nogood)
{
  for (size_t d = 0; d < nogood.size(); d++) {
    unsigned n = sizes[d];
    unsigned v = nogood[d].second;
    switch (nogood[d].first) {
    case EXACT:
      if (n != v) {
        return false;
      }
      break;
    case AT_MOST:
      if (n > v) {
        return false;
      }
      break;
    case AT_LEAST:
      if (n < v) {
        return false;
      }
      break;
    case ANY:
      break;
    }
  }
  return true;
}

// Sifts the new entry up a binary heap with the lightest nogood at index 0. maxWeight keeps the
// largest weight ever inserted and is not lowered on removal, which generate relies on.
void FiniteModelBuilder::HackyDSAE::insert(WeightedNogood* wn)
{
  nogoodHeap.push(wn);
  size_t i = nogoodHeap.size() - 1;
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    if (nogoodHeap[parent]->weight <= nogoodHeap[i]->weight) {
      break;
    }
    std::swap(nogoodHeap[parent], nogoodHeap[i]);
    i = parent;
  }
  maxWeight = std::max(maxWeight, wn->weight);
}

// Frees the top entry and sifts the last one down from its place. The heap must not be empty. When
// it held a single entry, the popped pointer is the one just deleted, so the early return has to
// come before any use of it.
void FiniteModelBuilder::HackyDSAE::removeTop()
{
  delete nogoodHeap[0];
  WeightedNogood* last = nogoodHeap.pop();
  if (nogoodHeap.isEmpty()) {
    return;
  }
  nogoodHeap[0] = last;
  size_t n = nogoodHeap.size();
  size_t i = 0;
  while (true) {
    size_t l = 2 * i + 1;
    size_t r = l + 1;
    if (l >= n) {
      break;
    }
    size_t smaller = (r < n && nogoodHeap[r]->weight <= nogoodHeap[l]->weight) ? r : l;
    if (nogoodHeap[smaller]->weight >= nogoodHeap[i]->weight) {
      break;
    }
    std::swap(nogoodHeap[smaller], nogoodHeap[i]);
    i = smaller;
  }
}

void FiniteModelBuilder::HackyDSAE::learnNogood(Nogood& nogood, unsigned weight)
{
  auto* wn = new WeightedNogood{nogood, weight};
  insert(wn);
}

// Records a vector that breaks the constraint between a and b. If a must be at least b, sizes 2
// and 3 also rule out 2 with any larger b, hence EXACT for a and AT_LEAST for b. The weight, one
// above all others so far, puts it behind every entry now in the heap, from where it can still be
// a stepping stone to valid sizes.
void FiniteModelBuilder::HackyDSAE::generate(const DArray<unsigned>& sizes, unsigned a, unsigned b)
{
  auto* wn = new WeightedNogood{Nogood(sizes.size()), maxWeight + 1};
  for (size_t d = 0; d < sizes.size(); d++) {
    wn->nogood[d] = {ANY, sizes[d]};
  }
  wn->nogood[a] = {EXACT, sizes[a]};
  wn->nogood[b] = {AT_LEAST, sizes[b]};
  insert(wn);
}

// Takes the lightest nogood's own sizes and tries to raise one sort at a time by 1, returning the
// first result that is within the maximum, matches no nogood and meets the constraints. The entry
// stays in the heap on success, so its other successors get their turn in later calls. False means
// that the heap is empty.
bool FiniteModelBuilder::HackyDSAE::increaseModelSizes(DArray<unsigned>& sizes, DArray<unsigned>& maxSizes)
{
  while (nogoodHeap.isNonEmpty()) {
    const Nogood& top = nogoodHeap[0]->nogood;
    for (size_t d = 0; d < sizes.size(); d++) {
      sizes[d] = top[d].second;
    }
    for (size_t k = 0; k < sizes.size(); k++) {
      sizes[k]++;
      if (sizes[k] > maxSizes[k]) {
        sizes[k]--;
        continue;
      }
      bool matched = false;
      // This also prevents repeats: a vector already tried and refuted matches the nogood learned
      // from it, because each kind of bound includes the size it was made from.
      for (WeightedNogood* wn : nogoodHeap) {
        if (checkConstriant(sizes, wn->nogood)) {
          matched = true;
          break;
        }
      }
      if (matched) {
        sizes[k]--;
        continue;
      }
      bool violated = false;
      for (SortConstraints* cs : {sortConstraints, strictSortConstraints}) {
        bool strict = cs == strictSortConstraints;
        for (size_t i = cs->size(); i > 0 && !violated; i--) {
          auto [a, b] = (*cs)[i - 1];
          if (strict ? sizes[a] <= sizes[b] : sizes[a] < sizes[b]) {
            // Must run before sizes[k] is restored, as it records the violating vector. Its
            // insertion cannot displace the top, being heavier than every entry, so removeTop
            // below still removes the nogood being expanded.
            generate(sizes, a, b);
            violated = true;
          }
        }
        if (violated) {
          break;
        }
      }
      if (violated) {
        sizes[k]--;
        continue;
      }
      return true;
    }
    // No sort could be raised from this entry, so it is spent and the next lightest is expanded.
    removeTop();
  }
  return false;
}


} // namespace FMB
