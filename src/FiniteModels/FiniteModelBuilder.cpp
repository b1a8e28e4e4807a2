#include "FiniteModels/FiniteModelBuilder.hpp"

#include <cassert>
#include <cmath>
#include <iostream>
#include <sstream>

#include "FiniteModels/AssignmentEvaluator.hpp"
#include "FiniteModels/ClauseFlattening.hpp"
#include "FiniteModels/CliqueFinder.hpp"
#include "FiniteModels/DefinitionIntroduction.hpp"
#include "FiniteModels/FunctionRelationshipInference.hpp"
#include "FiniteModels/Monotonicity.hpp"
#include "FiniteModels/SortInference.hpp"
#include "FiniteModels/FiniteModelMultiSorted.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Sort.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/Preprocess.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/GeneralSplitting.hpp"
#include "Shell/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Property.hpp"
#include "Shell/Statistics.hpp"

namespace FMB {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::DArray;
using Lib::Stack;
using SAT::SATClause;
using SAT::SATLiteral;
using Shell::Statistics;

using ClauseList = Lib::List<Clause*>;

namespace {

constexpr unsigned ALL_ONES = SortedSignature::UNBOUNDED;

// Advances an odometer over 1..limits[i] with the last position fastest;
// false once every tuple was visited.
bool nextTuple(DArray<unsigned>& tuple, const DArray<unsigned>& limits, size_t n)
{
  for (size_t i = n; i > 0; i--) {
    if (tuple[i - 1] < limits[i - 1]) {
      tuple[i - 1]++;
      return true;
    }
    tuple[i - 1] = 1;
  }
  return false;
}

// An empty odometer range has no tuple at all.
bool startTuple(DArray<unsigned>& tuple, const DArray<unsigned>& limits, size_t n)
{
  tuple.ensure(n);
  for (size_t i = 0; i < n; i++) {
    if (limits[i] == 0) {
      return false;
    }
    tuple[i] = 1;
  }
  return true;
}

uint64_t saturatingMultiply(uint64_t a, uint64_t b)
{
  if (a != 0 && b > UINT64_MAX / a) {
    return UINT64_MAX;
  }
  return a * b;
}

bool isVariableEquality(const Literal* lit)
{
  return lit->isEquality() && (*lit->nthArgument(0)).isVar() && (*lit->nthArgument(1)).isVar();
}

// The function term and the variable of a flattened equality f(x...) = y.
void functionEquality(Literal* lit, Term*& fn, unsigned& resultVar)
{
  TermList s = *lit->nthArgument(0);
  TermList t = *lit->nthArgument(1);
  if (s.isVar()) {
    fn = t.term();
    resultVar = s.var();
  } else {
    fn = s.term();
    resultVar = t.var();
  }
}

// Whether f holds of some literal of the two clause lists.
template <typename F>
bool someLiteral(ClauseList* clauses, ClauseList* groundClauses, F f)
{
  for (ClauseList* lists[] = {clauses, groundClauses}; ClauseList* cs : lists) {
    for (; cs; cs = cs->tail()) {
      Clause* cl = cs->head();
      for (unsigned i = 0; i < cl->length(); i++) {
        if (f((*cl)[i])) {
          return true;
        }
      }
    }
  }
  return false;
}

} // namespace

// ================================================================ comparator

Lib::Comparison FMBSymmetryFunctionComparator::compare(unsigned f1, unsigned f2)
{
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
  if (prb.completenessLost() || opt.sineSelection() != Shell::Options::SineSelection::OFF ||
      property->hasInterpretedOperations() || arithmetic || property->someTermAlgebraInfinite() ||
      (Lib::env.signature->hasTermAlgebras() && opt.theoryAxioms() == Shell::Options::TheoryAxiomLevel::OFF)) {
    // A finite term algebra's domain is fixed by the theory axioms that
    // preprocessing adds; without them a model need not be one of the
    // algebra.
    applicable = false;
    return;
  }
  startModelSize = opt.fmbStartSize();
  symmetryRatio = opt.fmbSymmetryRatio();
  eliminatedFunctions = prb.functionDefinitionRecords();
  eliminatedPredicates = prb.predicateDefinitionRecords();
  partiallyEliminatedPredicates = prb.partialPredicateDefinitionRecords();
  trivialPredicates = prb.trivialPredicateValues();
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

// ================================================================ setup

void FiniteModelBuilder::init()
{
  Kernel::Problem& prb = getProblem();
  if (!applicable || !prb.units()) {
    return;
  }
  Lib::env.statistics->phase = Statistics::FMB_PREPROCESSING;

  Stack<Lib::DHSet<unsigned>*> equivalentSortGroups;
  SizeRelations sizeRelations;
  SizeRelations strictSizeRelations;
  if (Lib::env.options->fmbDetectSortBounds()) {
    findSizeRelations(sizeRelations, strictSizeRelations);
  }

  // The clauses, guarded, named and flattened; both lists are built in front.
  ClauseList* guarded = adjustSorts();
  DistinctConstantGraphs graphs;
  auto prepare = [&](Clause* cl) {
    noteDistinctConstants(cl, graphs);
    Clause* flat = ClauseFlattening::flatten(cl);
    if (Kernel::MainLoop::isRefutation(flat)) {
      ClauseList::destroy(guarded);
      destroyGraphs(graphs);
      throw Kernel::MainLoop::RefutationFoundException(flat);
    }
    if (flat->varCnt() == 0) {
      ClauseList::push(flat, groundClauses);
    } else {
      ClauseList::push(flat, clauses);
    }
  };
  {
    DefinitionIntroduction named(guarded ? pvi(ClauseList::Iterator(guarded)) : prb.clauseIterator());
    while (true) {
      Clause* cl;
      {
        Lib::TimeCounter tc(Lib::TC_FMB_DEFINITION_INTRODUCTION);
        if (!named.hasNext()) {
          break;
        }
        cl = named.next();
      }
      prepare(cl);
    }
  }
  // $o has exactly the two elements $true and $false. Preprocessing's own
  // axioms for it may be missing (under paramodulation over booleans or the
  // new clausifier), so the search gets them whenever a clause reaches $o.
  if (usesBooleanSort()) {
    for (Clause* axiom : booleanDomainAxioms()) {
      prepare(axiom);
    }
  }
  ClauseList::destroy(guarded);
  if (!clauses && Shell::outputAllowed()) {
    std::cout << "The problem is propositional so there are no sorts!" << std::endl;
  }
  // A clause's instances grow with the power of its variables; cutting it
  // where variables do not meet makes far fewer of them.
  {
    Lib::TimeCounter tc(Lib::TC_FMB_SPLITTING);
    Shell::GeneralSplitting().apply(clauses);
  }

  // Variables renumbered 0 .. k-1 in order of first occurrence.
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    Kernel::Renaming renaming;
    for (unsigned i = 0; i < cl->length(); i++) {
      renaming.normalizeVariables((*cl)[i]);
      (*cl)[i] = renaming.apply((*cl)[i]);
    }
  }

  // A symbol is kept exactly when a prepared clause uses it, so that no
  // lookup of the encoding misses, whatever preprocessing recorded.
  Kernel::Signature& sig = *Lib::env.signature;
  deletedFunctions.init(sig.functions(), 1);
  deletedPredicates.init(sig.predicates(), 1);
  someLiteral(clauses, groundClauses, [&](Literal* lit) {
    if (!lit->isEquality()) {
      deletedPredicates[lit->functor()] = 0;
    } else if (!isVariableEquality(lit)) {
      Term* fn;
      unsigned y;
      functionEquality(lit, fn, y);
      deletedFunctions[fn->functor()] = 0;
    }
    return false;
  });

  {
    Lib::TimeCounter tc(Lib::TC_FMB_SORT_INFERENCE);
    {
      SortInference inference(clauses, deletedFunctions, deletedPredicates, equivalentSortGroups,
                              distinctSortConstraints, prb.getProperty());
      inference.doInference();
      sortedSignature.reset(inference.sortedSignature);
    }
    addSizeRelations(sizeRelations, strictSizeRelations);

    SortedSignature& ss = *sortedSignature;
    unsigned D = ss.distinctSortCount;
    distinctSortMaximums.init(D, ALL_ONES);
    distinctSortMinimums.init(D, 1);
    DArray<unsigned> largestBound(D), constants(D), functions(D);
    for (unsigned d = 0; d < D; d++) {
      largestBound[d] = 0;
      constants[d] = 0;
      functions[d] = 0;
    }
    for (unsigned s = 0; s < ss.subsortCount; s++) {
      unsigned d = ss.subsortDistinctSort[s];
      largestBound[d] = std::max(largestBound[d], ss.subsortBounds[s]);
      constants[d] += static_cast<unsigned>(ss.subsortConstants[s].size());
      functions[d] += static_cast<unsigned>(ss.subsortFunctions[s].size());
    }
    bool epr = prb.getProperty()->category() == Shell::Property::EPR;
    for (unsigned d = 0; d < D; d++) {
      distinctSortMaximums[d] = std::min(distinctSortMaximums[d], largestBound[d]);
      // The substructure that the constants generate is a model whenever no
      // function of arity above 0 can leave it.
      if (constants[d] > 0 && (epr || functions[d] == 0) &&
          (distinctSortMaximums[d] == ALL_ONES || distinctSortMaximums[d] < constants[d])) {
        distinctSortMaximums[d] = constants[d];
      }
    }
    parentMaximums();
    cliqueMinimums(graphs);

    // The symmetry order of the symbols.
    auto order = getOptions().fmbSymmetrySymbolOrder();
    if (order != Shell::Options::FMBSymbolOrders::PREPROCESSED_USAGE) {
      for (unsigned f = 0; f < sig.functions(); f++) {
        sig.getFunction(f)->resetUsageCounts();
      }
      for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
        Clause* cl = cs->head();
        for (unsigned i = 0; i < cl->length(); i++) {
          Literal* lit = (*cl)[i];
          if (lit->isEquality() && !isVariableEquality(lit)) {
            Term* fn;
            unsigned y;
            functionEquality(lit, fn, y);
            sig.getFunction(fn->functor())->incUsageCount();
          }
        }
      }
    }
    if (order != Shell::Options::FMBSymbolOrders::OCCURENCE) {
      for (unsigned s = 0; s < ss.subsortCount; s++) {
        Stack<unsigned>& cs = ss.subsortConstants[s];
        Stack<unsigned>& fs = ss.subsortFunctions[s];
        Lib::sort<FMBSymmetryFunctionComparator>(cs.begin(), cs.end());
        Lib::sort<FMBSymmetryFunctionComparator>(fs.begin(), fs.end());
      }
    }
  }

  unsigned known = static_cast<unsigned>(deletedFunctions.size());
  deletedFunctions.expand(sig.functions());
  for (unsigned f = known; f < sig.functions(); f++) {
    deletedFunctions[f] = 0;
  }
  functionOffsets.ensure(sig.functions());
  predicateOffsets.ensure(sig.predicates());

  // The subsort of every variable of every clause.
  SortedSignature& ss = *sortedSignature;
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    unsigned k = cl->varCnt();
    auto* vs = new DArray<unsigned>(k);
    ownedVariableSorts.push(vs);
    DArray<bool> typed(k);
    for (unsigned x = 0; x < k; x++) {
      typed[x] = false;
      (*vs)[x] = 0;
    }
    auto give = [&](unsigned x, unsigned subsort) {
      if (!typed[x]) {
        typed[x] = true;
        (*vs)[x] = subsort;
      }
    };
    Stack<Literal*> variableEqualities;
    for (unsigned i = 0; i < cl->length(); i++) {
      Literal* lit = (*cl)[i];
      if (!lit->isEquality()) {
        for (unsigned j = 0; j < lit->arity(); j++) {
          give((*lit->nthArgument(j)).var(), ss.predicateSignatures[lit->functor()][j]);
        }
      } else if (isVariableEquality(lit)) {
        variableEqualities.push(lit);
      } else {
        Term* fn;
        unsigned y;
        functionEquality(lit, fn, y);
        const DArray<unsigned>& fsig = ss.functionSignatures[fn->functor()];
        give(y, fsig[fn->arity()]);
        for (unsigned j = 0; j < fn->arity(); j++) {
          give((*fn->nthArgument(j)).var(), fsig[j]);
        }
      }
    }
    while (variableEqualities.isNonEmpty()) {
      Literal* lit = variableEqualities.pop();
      unsigned x = (*lit->nthArgument(0)).var();
      unsigned y = (*lit->nthArgument(1)).var();
      if (typed[x] && !typed[y]) {
        give(y, (*vs)[x]);
      } else if (typed[y] && !typed[x]) {
        give(x, (*vs)[y]);
      } else if (!typed[x] && !typed[y]) {
        unsigned sort = Kernel::SortHelper::getEqualityArgumentSort(lit);
        unsigned parent = ss.parentSubsort[ss.inputSortParent.get(sort)];
        give(x, parent);
        give(y, parent);
      }
    }
    clauseVariableSorts.insert(cl, vs);
  }
}

// ---- the setup's steps around sort inference

void FiniteModelBuilder::findSizeRelations(SizeRelations& sizeRelations, SizeRelations& strictSizeRelations)
{
  Stack<Lib::DHSet<unsigned>*> untouched;
  FunctionRelationshipInference inference;
  inference.findFunctionRelationships(getProblem().clauseIterator(), untouched, sizeRelations, strictSizeRelations);
}

ClauseList* FiniteModelBuilder::adjustSorts()
{
  auto adjust = Lib::env.options->fmbAdjustSorts();
  using A = Shell::Options::FMBAdjustSorts;
  if (adjust != A::PREDICATE && adjust != A::FUNCTION) {
    return nullptr;
  }
  ClauseList* list = nullptr;
  auto it = getProblem().clauseIterator();
  while (it.hasNext()) {
    ClauseList::push(it.next(), list);
  }
  if (adjust == A::PREDICATE) {
    DArray<unsigned> eliminated(Lib::env.signature->functions());
    for (unsigned f = 0; f < eliminated.size(); f++) {
      eliminated[f] = eliminatedFunctions.find(f) ? 1 : 0;
    }
    Monotonicity::addSortPredicates(true, list, eliminated, getProblem().getProperty());
  } else {
    Monotonicity::addSortFunctions(true, list, getProblem().getProperty());
  }
  return list;
}

void FiniteModelBuilder::noteDistinctConstants(Clause* cl, DistinctConstantGraphs& graphs)
{
  if (cl->length() != 1 || cl->varCnt() != 0) {
    return;
  }
  Literal* lit = (*cl)[0];
  if (!lit->isEquality() || lit->isPositive()) {
    return;
  }
  TermList c = *lit->nthArgument(0);
  TermList d = *lit->nthArgument(1);
  if (!c.isTerm() || !d.isTerm() || c.term()->arity() != 0 || d.term()->arity() != 0 || c == d) {
    return;
  }
  unsigned sort = Kernel::SortHelper::getResultSort(c.term());
  Graph* graph;
  if (!graphs.find(sort, graph)) {
    graph = new Graph();
    graphs.insert(sort, graph);
  }
  auto edge = [graph](unsigned from, unsigned to) {
    Lib::DHSet<unsigned>* neighbours;
    if (!graph->find(from, neighbours)) {
      neighbours = new Lib::DHSet<unsigned>();
      graph->insert(from, neighbours);
    }
    neighbours->insert(to);
  };
  edge(c.term()->functor(), d.term()->functor());
  edge(d.term()->functor(), c.term()->functor());
}

void FiniteModelBuilder::destroyGraphs(DistinctConstantGraphs& graphs)
{
  auto graphIt = graphs.range();
  while (graphIt.hasNext()) {
    Graph* graph = graphIt.next();
    auto sets = graph->range();
    while (sets.hasNext()) {
      delete sets.next();
    }
    delete graph;
  }
  graphs.reset();
}

bool FiniteModelBuilder::usesBooleanSort() const
{
  auto boolean = [](Kernel::OperatorType* type, bool withResult) {
    for (unsigned i = 0; i < type->arity(); i++) {
      if (type->arg(i) == Kernel::Sorts::SRT_BOOL) {
        return true;
      }
    }
    return withResult && type->result() == Kernel::Sorts::SRT_BOOL;
  };
  return someLiteral(clauses, groundClauses, [&](Literal* lit) {
    if (!lit->isEquality()) {
      return boolean(Lib::env.signature->getPredicate(lit->functor())->predType(), false);
    }
    if (Kernel::SortHelper::getEqualityArgumentSort(lit) == Kernel::Sorts::SRT_BOOL) {
      return true;
    }
    if (isVariableEquality(lit)) {
      return false;
    }
    Term* fn;
    unsigned y;
    functionEquality(lit, fn, y);
    return boolean(Lib::env.signature->getFunction(fn->functor())->fnType(), true);
  });
}

// $true != $false, and X = $true | X = $false.
Stack<Clause*> FiniteModelBuilder::booleanDomainAxioms()
{
  TermList t(Term::foolTrue());
  TermList f(Term::foolFalse());
  TermList x(0, false);
  auto clause = [](std::initializer_list<Literal*> lits, Kernel::InferenceRule rule) {
    Stack<Literal*> st;
    for (Literal* l : lits) {
      st.push(l);
    }
    return Clause::fromStack(st, Kernel::Inference(Kernel::TheoryAxiom(rule)));
  };
  Stack<Clause*> axioms;
  axioms.push(clause({Literal::createEquality(false, t, f, Kernel::Sorts::SRT_BOOL)},
                     Kernel::InferenceRule::FOOL_AXIOM_TRUE_NEQ_FALSE));
  axioms.push(clause({Literal::createEquality(true, x, t, Kernel::Sorts::SRT_BOOL),
                      Literal::createEquality(true, x, f, Kernel::Sorts::SRT_BOOL)},
                     Kernel::InferenceRule::FOOL_AXIOM_ALL_TRUE_OR_FALSE));
  return axioms;
}

// A relation between input sorts that share a distinct sort says nothing
// about sizes (and a strict one would forbid every size), so it is dropped.
void FiniteModelBuilder::addSizeRelations(const SizeRelations& sizeRelations, const SizeRelations& strictSizeRelations)
{
  const SortedSignature& ss = *sortedSignature;
  auto add = [&](const SizeRelations& relations, SortConstraints& into) {
    auto it = relations.iterator();
    while (it.hasNext()) {
      auto [a, b] = it.next();
      unsigned da, db;
      if (!ss.inputSortParent.find(a, da) || !ss.inputSortParent.find(b, db) || da == db) {
        continue;
      }
      into.push({da, db});
    }
  };
  add(sizeRelations, distinctSortConstraints);
  add(strictSizeRelations, strictDistinctSortConstraints);
}

// An input sort split into several distinct sorts is printed over its
// parent's domain, which must hold every other part.
void FiniteModelBuilder::parentMaximums()
{
  const SortedSignature& ss = *sortedSignature;
  const Shell::Property* property = getProblem().getProperty();
  for (unsigned i = 0; i < Lib::env.sorts->count(); i++) {
    if (i < Kernel::Sorts::FIRST_USER_SORT && !property->sortUsed(i)) {
      continue;
    }
    Stack<unsigned>* parts;
    if (!ss.inputSortDistinctSorts.find(i, parts) || parts->size() < 2) {
      continue;
    }
    unsigned p = ss.inputSortParent.get(i);
    for (size_t j = parts->size(); j > 0; j--) {
      unsigned e = (*parts)[j - 1];
      if (e != p) {
        distinctSortMaximums[p] = std::max(distinctSortMaximums[p], distinctSortMaximums[e]);
      }
    }
  }
}

void FiniteModelBuilder::cliqueMinimums(DistinctConstantGraphs& graphs)
{
  const SortedSignature& ss = *sortedSignature;
  for (unsigned i = 0; i < Lib::env.sorts->count(); i++) {
    Graph* graph;
    Stack<unsigned>* parts;
    if (!graphs.find(i, graph) || !ss.inputSortDistinctSorts.find(i, parts)) {
      continue;
    }
    unsigned k = CliqueFinder::findMaxCliqueSize(graph);
    for (unsigned d : *parts) {
      distinctSortMinimums[d] = k;
    }
  }
  destroyGraphs(graphs);
}

// ================================================================ encoding

unsigned FiniteModelBuilder::range(unsigned subsort) const
{
  return std::min(subsortSizes[subsort], sortedSignature->subsortBounds[subsort]);
}

void FiniteModelBuilder::setSizes(const DArray<unsigned>& sizes)
{
  const SortedSignature& ss = *sortedSignature;
  distinctSortSizes.ensure(ss.distinctSortCount);
  for (unsigned d = 0; d < ss.distinctSortCount; d++) {
    distinctSortSizes[d] = sizes[d];
  }
  subsortSizes.ensure(ss.subsortCount);
  for (unsigned s = 0; s < ss.subsortCount; s++) {
    subsortSizes[s] = distinctSortSizes[ss.subsortDistinctSort[s]];
  }
}

bool FiniteModelBuilder::reset()
{
  const SortedSignature& ss = *sortedSignature;
  uint64_t next = 1;
  auto take = [&](uint64_t block) {
    if (block > VAR_MAX || next + block > VAR_MAX) {
      return false;
    }
    next += block;
    return true;
  };
  // one variable per tuple of argument and result values
  auto blockOf = [&](const DArray<unsigned>& signature) {
    uint64_t block = 1;
    for (size_t i = 0; i < signature.size(); i++) {
      block = saturatingMultiply(block, subsortSizes[signature[i]]);
    }
    return block;
  };
  for (unsigned f = 0; f < deletedFunctions.size(); f++) {
    if (deletedFunctions[f]) {
      continue;
    }
    functionOffsets[f] = static_cast<unsigned>(next);
    if (!take(blockOf(ss.functionSignatures[f]))) {
      return false;
    }
  }
  for (unsigned p = 1; p < deletedPredicates.size(); p++) {
    if (deletedPredicates[p]) {
      continue;
    }
    predicateOffsets[p] = static_cast<unsigned>(next);
    if (!take(blockOf(ss.predicateSignatures[p]))) {
      return false;
    }
  }
  unsigned D = ss.distinctSortCount;
  if (contourEnumeration) {
    sizeMarkerOffsets.ensure(D);
    for (unsigned d = 0; d < D; d++) {
      sizeMarkerOffsets[d] = static_cast<unsigned>(next);
      if (!take(distinctSortSizes[d])) {
        return false;
      }
    }
  } else {
    totalityMarkerOffset = static_cast<unsigned>(next);
    if (!take(D)) {
      return false;
    }
    instanceMarkerOffset = static_cast<unsigned>(next);
    if (!take(D)) {
      return false;
    }
  }

  // The new solver exists before the old one goes.
  std::unique_ptr<SAT::MinisatInterfacingNewSimp> fresh(new SAT::MinisatInterfacingNewSimp(getOptions(), true));
  solver = std::move(fresh);
  solver->ensureVarCount(static_cast<unsigned>(next - 1));
  createSymmetryOrdering();
  return true;
}

SATLiteral FiniteModelBuilder::getSATLiteral(unsigned symbol, const DArray<unsigned>& elements, bool polarity,
                                             bool isFunction)
{
  const SortedSignature& ss = *sortedSignature;
  const DArray<unsigned>& sig = isFunction ? ss.functionSignatures[symbol] : ss.predicateSignatures[symbol];
  unsigned var = isFunction ? functionOffsets[symbol] : predicateOffsets[symbol];
  unsigned multiplier = 1;
  for (size_t j = 0; j < sig.size(); j++) {
    var += (elements[j] - 1) * multiplier;
    multiplier *= subsortSizes[sig[j]];
  }
  return SATLiteral(var, polarity);
}

void FiniteModelBuilder::addSATClause(SATClause* cl)
{
  // constraint generation for a large size runs long between the loop's
  // time checks: a posted report is printed from here (a flag read)
  Lib::System::safePoint();
  cl = SAT::Preprocess::removeDuplicateLiterals(cl);
  if (cl) {
    pendingClauses.push(cl);
  }
}

void FiniteModelBuilder::clearPending()
{
  while (pendingClauses.isNonEmpty()) {
    pendingClauses.pop()->destroy();
  }
}

void FiniteModelBuilder::addGroundClauses()
{
  static Stack<SATLiteral> lits; // reused for every clause; not reentrant
  for (ClauseList* cs = groundClauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    lits.reset();
    for (unsigned i = 0; i < cl->length(); i++) {
      Literal* lit = (*cl)[i];
      lits.push(SATLiteral(predicateOffsets[lit->functor()], lit->polarity()));
    }
    addSATClause(SATClause::fromStack(lits));
  }
}

void FiniteModelBuilder::addNewInstances()
{
  // Working arrays reused for every clause and grounding; not reentrant.
  static Stack<SATLiteral> lits;
  static DArray<unsigned> grounding;
  static DArray<unsigned> limits;
  static DArray<unsigned> elements;
  static DArray<unsigned> maxUse;
  static Stack<unsigned> guarded;

  const SortedSignature& ss = *sortedSignature;
  unsigned D = ss.distinctSortCount;
  maxUse.expand(D);
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    const DArray<unsigned>& vs = *clauseVariableSorts.get(cl);
    size_t k = vs.size();
    limits.expand(k);
    for (size_t x = 0; x < k; x++) {
      limits[x] = range(vs[x]);
    }
    guarded.reset();
    for (size_t x = 0; x < k; x++) {
      unsigned d = ss.subsortDistinctSort[vs[x]];
      if (!ss.monotonic(d) && !guarded.find(d)) {
        guarded.push(d);
      }
    }
    Lib::sort(guarded.begin(), guarded.end());
    if (!startTuple(grounding, limits, k)) {
      continue;
    }
    do {
      lits.reset();
      if (contourEnumeration) {
        for (unsigned d : guarded) {
          maxUse[d] = 0;
        }
        for (size_t x = 0; x < k; x++) {
          unsigned d = ss.subsortDistinctSort[vs[x]];
          maxUse[d] = std::max(maxUse[d], grounding[x]);
        }
        for (unsigned d : guarded) {
          if (maxUse[d] > 1) {
            lits.push(SATLiteral(sizeMarkerOffsets[d] + maxUse[d] - 2, false));
          }
        }
      } else {
        for (unsigned d : guarded) {
          lits.push(SATLiteral(instanceMarkerOffset + d, false));
        }
      }
      bool holds = false;
      for (unsigned i = 0; i < cl->length() && !holds; i++) {
        Literal* lit = (*cl)[i];
        if (!lit->isEquality()) {
          elements.expand(lit->arity());
          for (unsigned j = 0; j < lit->arity(); j++) {
            elements[j] = grounding[(*lit->nthArgument(j)).var()];
          }
          lits.push(getSATLiteral(lit->functor(), elements, lit->polarity(), false));
        } else if (isVariableEquality(lit)) {
          bool equal = grounding[(*lit->nthArgument(0)).var()] == grounding[(*lit->nthArgument(1)).var()];
          holds = equal == lit->polarity();
        } else {
          Term* fn;
          unsigned y;
          functionEquality(lit, fn, y);
          elements.expand(fn->arity() + 1);
          for (unsigned j = 0; j < fn->arity(); j++) {
            elements[j] = grounding[(*fn->nthArgument(j)).var()];
          }
          elements[fn->arity()] = grounding[y];
          lits.push(getSATLiteral(fn->functor(), elements, lit->polarity(), true));
        }
      }
      if (!holds) {
        addSATClause(SATClause::fromStack(lits));
      }
    } while (nextTuple(grounding, limits, k));
  }
}

void FiniteModelBuilder::addNewFunctionalDefs()
{
  // reused for every symbol; not reentrant
  static Stack<SATLiteral> lits;
  static DArray<unsigned> tuple;
  static DArray<unsigned> limits;
  static DArray<unsigned> elements;

  const SortedSignature& ss = *sortedSignature;
  for (unsigned f = 0; f < deletedFunctions.size(); f++) {
    if (deletedFunctions[f]) {
      continue;
    }
    const DArray<unsigned>& fs = ss.functionSignatures[f];
    size_t n = fs.size() - 1;
    unsigned r0 = range(fs[n]);
    // (y1, y2, a1 .. an)
    limits.expand(n + 2);
    limits[0] = r0;
    limits[1] = r0;
    for (size_t i = 0; i < n; i++) {
      limits[i + 2] = range(fs[i]);
    }
    if (!startTuple(tuple, limits, n + 2)) {
      continue;
    }
    elements.expand(n + 1);
    do {
      if (tuple[0] >= tuple[1]) {
        continue;
      }
      for (size_t i = 0; i < n; i++) {
        elements[i] = tuple[i + 2];
      }
      lits.reset();
      elements[n] = tuple[0];
      lits.push(getSATLiteral(f, elements, false, true));
      elements[n] = tuple[1];
      lits.push(getSATLiteral(f, elements, false, true));
      addSATClause(SATClause::fromStack(lits));
    } while (nextTuple(tuple, limits, n + 2));
  }
}

void FiniteModelBuilder::addNewTotalityDefs()
{
  // reused for every symbol; not reentrant
  static Stack<SATLiteral> lits;
  static DArray<unsigned> tuple;
  static DArray<unsigned> limits;
  static DArray<unsigned> elements;

  const SortedSignature& ss = *sortedSignature;
  if (contourEnumeration) {
    for (unsigned d = 0; d < ss.distinctSortCount; d++) {
      unsigned n = distinctSortSizes[d];
      for (unsigned i = 0; n > 1 && i + 1 < n; i++) {
        lits.reset();
        lits.push(SATLiteral(sizeMarkerOffsets[d] + i, true));
        lits.push(SATLiteral(sizeMarkerOffsets[d] + i + 1, false));
        addSATClause(SATClause::fromStack(lits));
      }
    }
  }
  for (unsigned f = 0; f < deletedFunctions.size(); f++) {
    if (deletedFunctions[f]) {
      continue;
    }
    const DArray<unsigned>& fs = ss.functionSignatures[f];
    size_t n = fs.size() - 1;
    unsigned r0 = range(fs[n]);
    unsigned d0 = ss.subsortDistinctSort[fs[n]];
    unsigned lastMarker = contourEnumeration ? sizeMarkerOffsets[d0] + distinctSortSizes[d0] - 1 : 0;
    limits.expand(n);
    for (size_t i = 0; i < n; i++) {
      limits[i] = range(fs[i]);
    }
    if (!startTuple(tuple, limits, n)) {
      continue;
    }
    elements.expand(n + 1);
    do {
      for (size_t i = 0; i < n; i++) {
        elements[i] = tuple[i];
      }
      auto valuesUpTo = [&](unsigned k) {
        lits.reset();
        for (unsigned v = 1; v <= k; v++) {
          elements[n] = v;
          lits.push(getSATLiteral(f, elements, true, true));
        }
      };
      if (!contourEnumeration) {
        valuesUpTo(r0);
        lits.push(SATLiteral(totalityMarkerOffset + d0, false));
        addSATClause(SATClause::fromStack(lits));
      } else if (ss.monotonic(d0)) {
        valuesUpTo(r0);
        lits.push(SATLiteral(lastMarker, true));
        addSATClause(SATClause::fromStack(lits));
      } else {
        for (unsigned k = 1; k <= r0; k++) {
          valuesUpTo(k);
          lits.push(SATLiteral(k < r0 ? sizeMarkerOffsets[d0] + k - 1 : lastMarker, true));
          addSATClause(SATClause::fromStack(lits));
        }
      }
    } while (nextTuple(tuple, limits, n));
  }
}

uint64_t FiniteModelBuilder::estimateInstanceCount()
{
  const SortedSignature& ss = *sortedSignature;
  uint64_t total = 0;
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    const DArray<unsigned>& vs = *clauseVariableSorts.get(cs->head());
    uint64_t product = 1;
    for (size_t x = 0; x < vs.size(); x++) {
      unsigned s = vs[x];
      unsigned capped = std::min(ss.subsortBounds[s], distinctSortSizes[ss.subsortDistinctSort[s]]);
      product = saturatingMultiply(product, capped);
    }
    total = total + product < total ? UINT64_MAX : total + product;
  }
  return total;
}

// ================================================================ symmetry

void FiniteModelBuilder::createSymmetryOrdering()
{
  const SortedSignature& ss = *sortedSignature;
  auto widgets = getOptions().fmbSymmetryWidgetOrder();
  symmetryOrdering.ensure(ss.subsortCount);
  for (unsigned s = 0; s < ss.subsortCount; s++) {
    Stack<GroundedTerm>& terms = symmetryOrdering[s];
    terms.reset();
    unsigned n = subsortSizes[s];
    for (unsigned c : ss.subsortConstants[s]) {
      terms.push(GroundedTerm{c, DArray<unsigned>()});
    }
    const Stack<unsigned>& fns = ss.subsortFunctions[s];
    auto push = [&](unsigned f, unsigned V) {
      const DArray<unsigned>& fs = ss.functionSignatures[f];
      size_t arity = fs.size() - 1;
      if (ss.subsortBounds[fs[arity]] < n) {
        return;
      }
      GroundedTerm t{f, DArray<unsigned>(arity)};
      for (size_t i = 0; i < arity; i++) {
        t.grounding[i] = std::min(V, subsortSizes[fs[i]]);
        if (t.grounding[i] > ss.subsortBounds[fs[i]]) {
          return;
        }
      }
      terms.push(std::move(t));
    };
    unsigned m = static_cast<unsigned>(fns.size());
    switch (widgets) {
    case Shell::Options::FMBWidgetOrders::FUNCTION_FIRST:
      for (unsigned i = 0; i < m; i++) {
        for (unsigned V = 1; V <= n; V++) {
          push(fns[i], V);
        }
      }
      break;
    case Shell::Options::FMBWidgetOrders::ARGUMENT_FIRST:
      for (unsigned V = 1; V <= n; V++) {
        for (unsigned i = 0; i < m; i++) {
          push(fns[i], V);
        }
      }
      break;
    case Shell::Options::FMBWidgetOrders::DIAGONAL:
      for (unsigned j = 1; j <= n; j++) {
        for (unsigned i = 0; i < m; i++) {
          push(fns[i], ((j + i) % n) + 1);
        }
      }
      break;
    }
  }
}

void FiniteModelBuilder::addNewSymmetryOrderingAxioms(unsigned size, Stack<GroundedTerm>& terms)
{
  static Stack<SATLiteral> lits; // reused for every clause; not reentrant
  static DArray<unsigned> elements;
  if (terms.size() < size) {
    return;
  }
  GroundedTerm& t = terms[size - 1];
  size_t arity = t.grounding.size();
  elements.expand(arity + 1);
  for (size_t i = 0; i < arity; i++) {
    elements[i] = t.grounding[i];
  }
  lits.reset();
  for (unsigned v = 1; v <= size; v++) {
    elements[arity] = v;
    lits.push(getSATLiteral(t.symbol, elements, true, true));
  }
  addSATClause(SATClause::fromStack(lits));
}

void FiniteModelBuilder::addNewSymmetryCanonicityAxioms(unsigned size, Stack<GroundedTerm>& terms, unsigned maxSize)
{
  static Stack<SATLiteral> lits; // reused for every clause; not reentrant
  static DArray<unsigned> elements;
  if (size <= 1) {
    return;
  }
  auto valueLiteral = [&](GroundedTerm& t, unsigned v, bool polarity) {
    size_t arity = t.grounding.size();
    elements.expand(arity + 1);
    for (size_t i = 0; i < arity; i++) {
      elements[i] = t.grounding[i];
    }
    elements[arity] = v;
    return getSATLiteral(t.symbol, elements, polarity, true);
  };
  // checkOptions keeps the ratio finite and non-negative, so the truncation
  // is defined; the product is capped before it is.
  double product = static_cast<double>(static_cast<float>(maxSize) * symmetryRatio);
  unsigned m = product >= static_cast<double>(terms.size()) ? static_cast<unsigned>(terms.size())
                                                            : static_cast<unsigned>(product);
  if (m <= 1) {
    return;
  }
  for (unsigned i = 1; i < m; i++) {
    if (terms[i].grounding.size() != 0) {
      return;
    }
    lits.reset();
    lits.push(valueLiteral(terms[i], size, false));
    for (unsigned j = 0; j < i; j++) {
      lits.push(valueLiteral(terms[j], size - 1, true));
    }
    addSATClause(SATClause::fromStack(lits));
  }
}

// ================================================================ search

Kernel::MainLoopResult FiniteModelBuilder::modelNotFound()
{
  Stack<Literal*> none;
  Clause* empty = Clause::fromStack(
      none, Kernel::NonspecificInference0(Kernel::UnitInputType::AXIOM, Kernel::InferenceRule::MODEL_NOT_FOUND));
  return Kernel::MainLoopResult(Statistics::REFUTATION, empty);
}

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

bool FiniteModelBuilder::contourStep(const Stack<SATLiteral>& failed, unsigned alternator)
{
  const SortedSignature& ss = *sortedSignature;
  unsigned D = ss.distinctSortCount;
  // 64 bits, so that the largest ratio does not wrap the modulus to 0
  bool compareInstances = static_cast<uint64_t>(alternator) % (static_cast<uint64_t>(sizeWeightRatio) + 1) != 0;
  bool found = false;
  unsigned candidate = 0;
  uint64_t best = 0;
  for (SATLiteral lit : failed) {
    unsigned v = lit.var();
    unsigned d = 0;
    while (d + 1 < D && sizeMarkerOffsets[d + 1] <= v) {
      d++;
    }
    if (distinctSortSizes[d] >= distinctSortMaximums[d]) {
      continue;
    }
    uint64_t weight;
    if (compareInstances) {
      distinctSortSizes[d]++;
      weight = estimateInstanceCount();
      distinctSortSizes[d]--;
    } else {
      weight = distinctSortSizes[d];
    }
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
      if (contourEnumeration) {
        for (unsigned d = 0; d < D; d++) {
          assumptions.push(SATLiteral(sizeMarkerOffsets[d] + distinctSortSizes[d] - 1, false));
        }
      } else {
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

    unsigned weight = static_cast<unsigned>(pendingClauses.size());
    clearPending();
    const Stack<SATLiteral>& failed = solver->failedAssumptions();

    if (contourEnumeration) {
      alternator++;
      if (failed.isEmpty() || !contourStep(failed, alternator)) {
        return modelNotFound();
      }
      setSizes(distinctSortSizes);
      continue;
    }

    nogood.ensure(D);
    for (unsigned d = 0; d < D; d++) {
      nogood[d] = {ANY, distinctSortSizes[d]};
    }
    for (SATLiteral lit : failed) {
      unsigned v = lit.var();
      if (v < instanceMarkerOffset) {
        unsigned d = v - totalityMarkerOffset;
        nogood[d].first = ss.monotonic(d) ? AT_MOST : EXACT;
      } else {
        unsigned d = v - instanceMarkerOffset;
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

// ================================================================ the size enumerator

FiniteModelBuilder::HackyDSAE::~HackyDSAE()
{
  for (WeightedNogood* wn : nogoodHeap) {
    delete wn;
  }
}

bool FiniteModelBuilder::HackyDSAE::init(unsigned, DArray<unsigned>&, SortConstraints& constraints,
                                          SortConstraints& strictConstraints)
{
  sortConstraints = &constraints;
  strictSortConstraints = &strictConstraints;
  return true;
}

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
    removeTop();
  }
  return false;
}

// ================================================================ the model check

Lib::vstring FiniteModelBuilder::checkModel()
{
  const SortedSignature& ss = *sortedSignature;
  unsigned D = ss.distinctSortCount;
  auto isTrue = [&](SATLiteral lit) {
    return solver->getAssignment(lit.var()) == (lit.isPositive() ? SAT::SATSolver::TRUE : SAT::SATSolver::FALSE);
  };

  // The sizes the model uses: under contour the true size markers of a sort
  // form a prefix, one element more than their number.
  DArray<unsigned> used(D);
  for (unsigned d = 0; d < D; d++) {
    used[d] = distinctSortSizes[d];
    if (contourEnumeration && !ss.monotonic(d)) {
      unsigned m = 0;
      while (m + 1 < distinctSortSizes[d] && isTrue(SATLiteral(sizeMarkerOffsets[d] + m, true))) {
        m++;
      }
      used[d] = m + 1;
    }
  }
  auto usedRange = [&](unsigned s) { return std::min(used[ss.subsortDistinctSort[s]], ss.subsortBounds[s]); };

  DArray<unsigned> elements;
  DArray<unsigned> limits;
  DArray<unsigned> tuple;
  // Every function has exactly one value within the used range.
  for (unsigned f = 0; f < deletedFunctions.size(); f++) {
    if (deletedFunctions[f]) {
      continue;
    }
    const DArray<unsigned>& fs = ss.functionSignatures[f];
    size_t n = fs.size() - 1;
    limits.ensure(n);
    for (size_t i = 0; i < n; i++) {
      limits[i] = usedRange(fs[i]);
    }
    if (!startTuple(tuple, limits, n)) {
      continue;
    }
    elements.ensure(n + 1);
    do {
      for (size_t i = 0; i < n; i++) {
        elements[i] = tuple[i];
      }
      unsigned values = 0;
      for (unsigned v = 1; v <= usedRange(fs[n]); v++) {
        elements[n] = v;
        values += isTrue(getSATLiteral(f, elements, true, true)) ? 1 : 0;
      }
      if (values != 1) {
        return "function " + Lib::env.signature->getFunction(f)->name() + " has " + Lib::Int::toString(values) +
               " values at one argument tuple";
      }
    } while (nextTuple(tuple, limits, n));
  }

  for (ClauseList* cs = groundClauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    bool holds = false;
    for (unsigned i = 0; i < cl->length() && !holds; i++) {
      holds = isTrue(SATLiteral(predicateOffsets[(*cl)[i]->functor()], (*cl)[i]->polarity()));
    }
    if (!holds) {
      return "ground clause " + cl->toString() + " is false";
    }
  }

  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    const DArray<unsigned>& vs = *clauseVariableSorts.get(cl);
    size_t k = vs.size();
    limits.ensure(k);
    for (size_t x = 0; x < k; x++) {
      limits[x] = usedRange(vs[x]);
    }
    if (!startTuple(tuple, limits, k)) {
      continue;
    }
    do {
      bool holds = false;
      for (unsigned i = 0; i < cl->length() && !holds; i++) {
        Literal* lit = (*cl)[i];
        if (!lit->isEquality()) {
          elements.ensure(lit->arity());
          for (unsigned j = 0; j < lit->arity(); j++) {
            elements[j] = tuple[(*lit->nthArgument(j)).var()];
          }
          holds = isTrue(getSATLiteral(lit->functor(), elements, lit->polarity(), false));
        } else if (isVariableEquality(lit)) {
          bool equal = tuple[(*lit->nthArgument(0)).var()] == tuple[(*lit->nthArgument(1)).var()];
          holds = equal == lit->polarity();
        } else {
          Term* fn;
          unsigned y;
          functionEquality(lit, fn, y);
          elements.ensure(fn->arity() + 1);
          for (unsigned j = 0; j < fn->arity(); j++) {
            elements[j] = tuple[(*fn->nthArgument(j)).var()];
          }
          elements[fn->arity()] = tuple[y];
          holds = isTrue(getSATLiteral(fn->functor(), elements, lit->polarity(), true));
        }
      }
      if (!holds) {
        return "clause " + cl->toString() + " is false at one grounding";
      }
    } while (nextTuple(tuple, limits, k));
  }
  return "";
}

// ================================================================ the model found

namespace {

// Symbols the model gives values: interpreted symbols have theirs already.
// $true and $false are searched as constants of $o, and their values tell
// which element of $o each names.
bool modelledFunction(unsigned f) { return !Lib::env.signature->getFunction(f)->interpreted(); }

bool modelledPredicate(unsigned p) { return p != 0 && !Lib::env.signature->getPredicate(p)->interpreted(); }

// The unary symbol that the sort adjustment introduced for a sort, by its
// name prefix: the guard predicate under fmb_adjust_sorts predicate, the
// wrapping function sort -> sort under function; 0 when the sort has none.
unsigned sortAdjustmentSymbol(unsigned sort, bool function)
{
  const Kernel::Signature& sig = *Lib::env.signature;
  const char* prefix = function ? "sortFunction_" : "sortPredicate_";
  for (unsigned s = function ? 0 : 1; s < (function ? sig.functions() : sig.predicates()); s++) {
    Kernel::Signature::Symbol* sym = function ? sig.getFunction(s) : sig.getPredicate(s);
    const Lib::vstring& name = sym->name();
    bool named = name.rfind(prefix, 0) == 0 || name.rfind(Lib::vstring("'") + prefix, 0) == 0;
    Kernel::OperatorType* type = function ? sym->fnType() : sym->predType();
    if (named && sym->introduced() && sym->arity() == 1 && type->arg(0) == sort &&
        (!function || type->result() == sort)) {
      return s;
    }
  }
  return 0;
}

// The first tuple over the sizes of the argument sorts; false when one of
// them is empty.
bool startModelTuple(Kernel::OperatorType* type, const FiniteModelMultiSorted& model, DArray<unsigned>& tuple,
                     DArray<unsigned>& limits)
{
  unsigned n = type->arity();
  limits.ensure(n);
  for (unsigned i = 0; i < n; i++) {
    limits[i] = model.sortSize(type->arg(i));
  }
  return startTuple(tuple, limits, n);
}

// The defined term of an eliminated function and the body it equals.
bool splitFunctionDefinition(Literal* def, unsigned f, Term*& defined, TermList& body)
{
  for (unsigned side = 0; side < 2; side++) {
    TermList t = *def->nthArgument(side);
    if (t.isTerm() && t.term()->functor() == f) {
      defined = t.term();
      body = *def->nthArgument(1 - side);
      return true;
    }
  }
  return false;
}

} // namespace

bool FiniteModelBuilder::onModelFound()
{
  Statistics& stats = *Lib::env.statistics;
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
    if (Shell::outputAllowed()) {
      std::cout << "Internal error: the finite model found is not claimed: " << why << std::endl;
    }
    return false;
  }
  Lib::Timer::s_timeLimitEnforcement = false;
  // Blocked clause elimination keeps no record of what it removed, so a
  // model of the clauses left need not be one of the input.
  Lib::vstring text = stats.blockedClauses > 0
                          ? "% The model found is not given: preprocessing removed clauses that it may falsify.\n"
                          : model->toString();

  Shell::reportBriselStatus('-');
  Lib::env.beginOutput();
  if (Shell::outputAllowed()) {
    Lib::env.out() << "Finite Model Found!" << std::endl;
  }
  Lib::env.endOutput();
  if (Shell::szsOutputMode()) {
    Lib::env.beginOutput();
    Lib::env.out() << "% SZS status " << (Shell::OutputFlags::s_haveConjecture ? "CounterSatisfiable" : "Satisfiable")
                   << " for " << getOptions().problemName() << "\n";
    Lib::env.endOutput();
    Shell::OutputFlags::satisfiableStatusWasAlreadyOutput = true;
  }
  stats.model = text;
  return true;
}

std::unique_ptr<FiniteModelMultiSorted> FiniteModelBuilder::extractModel(Lib::vstring& why)
{
  Kernel::Signature& sig = *Lib::env.signature;
  unsigned sortCount = Lib::env.sorts->count();
  const SortedSignature* ss = sortedSignature.get();
  bool searched = ss && solver;
  auto isTrue = [&](SATLiteral lit) {
    return solver->getAssignment(lit.var()) == (lit.isPositive() ? SAT::SATSolver::TRUE : SAT::SATSolver::FALSE);
  };

  // The search elements of each distinct sort that the model keeps: under
  // contour a non-monotonic sort keeps element 1 and element i + 2 for
  // every true size marker M(i), since the instances over the others are
  // switched off.
  unsigned D = searched ? ss->distinctSortCount : 0;
  DArray<Stack<unsigned>> inUse(D);
  for (unsigned d = 0; d < D; d++) {
    unsigned n = distinctSortSizes[d];
    for (unsigned e = 1; e <= n; e++) {
      bool kept = e == 1 || !contourEnumeration || ss->monotonic(d) ||
                  isTrue(SATLiteral(sizeMarkerOffsets[d] + e - 2, true));
      if (kept) {
        inUse[d].push(e);
      }
    }
  }
  auto parentOf = [&](unsigned sort, unsigned& d) { return searched && ss->inputSortParent.find(sort, d); };
  auto inSearch = [&](unsigned f, bool function) {
    if (!searched) {
      return false;
    }
    const DArray<unsigned>& deleted = function ? deletedFunctions : deletedPredicates;
    return f < deleted.size() && !deleted[f] &&
           (function ? f < ss->functionSignatures.size() && ss->functionSignatures[f].size() > 0
                     : f < ss->predicateSignatures.size());
  };

  // Under fmb_adjust_sorts function the clauses see a sort only through
  // its sort function w, as w(x) and w(f(...)): the model of the problem is
  // w's image, each function value of the sort taken through w.
  DArray<unsigned> wrappers(sortCount);
  DArray<unsigned> wrapperArgument(2);
  for (unsigned s = 0; s < sortCount; s++) {
    unsigned w = sortAdjustmentSymbol(s, true);
    wrappers[s] = w != 0 && inSearch(w, true) ? w : 0;
  }
  // w's value on a search element; 0 when it has none
  auto throughWrapper = [&](unsigned sort, unsigned e) {
    unsigned w = wrappers[sort];
    const DArray<unsigned>& ws = ss->functionSignatures[w];
    wrapperArgument[0] = e > range(ws[0]) ? 1 : e;
    for (unsigned v = 1; v <= range(ws[1]); v++) {
      wrapperArgument[1] = v;
      if (isTrue(getSATLiteral(w, wrapperArgument, true, true))) {
        return v;
      }
    }
    return 0u;
  };

  // The search elements each input sort keeps, in model order: those of
  // its parent distinct sort, and of those only the ones its sort guard
  // holds of, since the guarded clauses say nothing of the others, or the
  // ones its sort function takes.
  DArray<Stack<unsigned>> kept(sortCount);
  DArray<unsigned> guardArgument(1);
  for (unsigned s = 0; s < sortCount; s++) {
    unsigned d;
    if (!parentOf(s, d)) {
      continue;
    }
    unsigned guard = sortAdjustmentSymbol(s, false);
    bool guarded = guard != 0 && inSearch(guard, false);
    for (unsigned e : inUse[d]) {
      if (guarded) {
        unsigned t = ss->predicateSignatures[guard][0];
        guardArgument[0] = e > range(t) ? 1 : e;
        if (!isTrue(getSATLiteral(guard, guardArgument, true, false))) {
          continue;
        }
      }
      if (wrappers[s]) {
        bool image = false;
        for (unsigned a : inUse[d]) {
          image = image || throughWrapper(s, a) == e;
        }
        if (!image) {
          continue;
        }
      }
      kept[s].push(e);
    }
    if (kept[s].isEmpty()) {
      kept[s].push(1);
    }
  }

  // Every sort that a symbol ranges over gets at least one element.
  Lib::DHMap<unsigned, unsigned> sizes;
  for (unsigned s = 0; s < sortCount; s++) {
    sizes.insert(s, static_cast<unsigned>(kept[s].size()));
  }
  auto atLeastOne = [&](unsigned s) {
    if (s == Kernel::Sorts::SRT_BOOL) {
      return;
    }
    if (sizes.get(s) == 0) {
      sizes.set(s, 1);
    }
  };
  atLeastOne(Kernel::Sorts::SRT_DEFAULT);
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (modelledFunction(f)) {
      Kernel::OperatorType* type = sig.getFunction(f)->fnType();
      for (unsigned i = 0; i < type->arity(); i++) {
        atLeastOne(type->arg(i));
      }
      atLeastOne(type->result());
    }
  }
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (modelledPredicate(p)) {
      Kernel::OperatorType* type = sig.getPredicate(p)->predType();
      for (unsigned i = 0; i < type->arity(); i++) {
        atLeastOne(type->arg(i));
      }
    }
  }
  auto model = std::make_unique<FiniteModelMultiSorted>(sizes);
  unsigned functions = sig.functions();
  unsigned predicates = sig.predicates();

  // A model element as a search element of subsort t: the kept element,
  // replaced by element 1 above t's range, where no positive equality tells
  // the two apart.
  auto toSearch = [&](unsigned sort, unsigned t, unsigned e) {
    unsigned a = kept[sort][e - 1];
    return a > range(t) ? 1u : a;
  };
  // A search element as a model element; 0 when the model does not keep it.
  auto toModel = [&](unsigned sort, unsigned v) {
    for (unsigned j = 0; j < kept[sort].size(); j++) {
      if (kept[sort][j] == v) {
        return j + 1;
      }
    }
    return 0u;
  };

  DArray<unsigned> tuple;
  DArray<unsigned> limits;
  DArray<unsigned> search;
  for (unsigned f = 0; f < functions; f++) {
    if (!modelledFunction(f) || eliminatedFunctions.find(f)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    unsigned n = type->arity();
    if (!startModelTuple(type, *model, tuple, limits)) {
      continue;
    }
    bool read = inSearch(f, true);
    do {
      if (!read) {
        // a symbol no clause of the search keeps may take any value
        model->addFunctionDefinition(f, tuple, 1);
        continue;
      }
      const DArray<unsigned>& fs = ss->functionSignatures[f];
      search.ensure(n + 1);
      for (unsigned i = 0; i < n; i++) {
        search[i] = toSearch(type->arg(i), fs[i], tuple[i]);
      }
      unsigned value = 0;
      unsigned values = 0;
      for (unsigned v = 1; v <= range(fs[n]); v++) {
        search[n] = v;
        if (isTrue(getSATLiteral(f, search, true, true))) {
          value = v;
          values++;
        }
      }
      if (values != 1) {
        why = sig.functionName(f) + " has " + Lib::Int::toString(values) + " values at one argument tuple";
        return nullptr;
      }
      if (wrappers[type->result()] && f != wrappers[type->result()]) {
        value = throughWrapper(type->result(), value);
      }
      unsigned element = toModel(type->result(), value);
      if (element == 0) {
        why = "a value of " + sig.functionName(f) + " is an element not in use";
        return nullptr;
      }
      model->addFunctionDefinition(f, tuple, element);
    } while (nextTuple(tuple, limits, n));
  }

  for (unsigned p = 1; p < predicates; p++) {
    if (!modelledPredicate(p)) {
      continue;
    }
    bool trivial = false;
    bool trivialValue = false;
    if (trivialPredicates.find(p, trivialValue)) {
      trivial = true;
    } else if (partiallyEliminatedPredicates.find(p) || eliminatedPredicates.find(p)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getPredicate(p)->predType();
    unsigned n = type->arity();
    if (!startModelTuple(type, *model, tuple, limits)) {
      continue;
    }
    bool read = !trivial && inSearch(p, false);
    do {
      bool value = trivial ? trivialValue : false;
      if (read) {
        const DArray<unsigned>& ps = ss->predicateSignatures[p];
        search.ensure(n);
        for (unsigned i = 0; i < n; i++) {
          search[i] = toSearch(type->arg(i), ps[i], tuple[i]);
        }
        value = isTrue(getSATLiteral(p, search, true, false));
      }
      model->addPredicateDefinition(p, tuple, value);
    } while (nextTuple(tuple, limits, n));
  }

  addEliminatedFunctionValues(*model);
  addEliminatedPredicateValues(*model);

  why = undefinedEntry(*model);
  if (why.empty()) {
    why = model->unprintableReason();
  }
  if (!why.empty()) {
    return nullptr;
  }
  // The check of what is printed: every clause of the problem holds.
  try {
    AssignmentEvaluator evaluator(*model);
    auto it = getProblem().clauseIterator();
    while (it.hasNext()) {
      Clause* cl = it.next();
      if (!evaluator.holdsEverywhere(cl)) {
        why = "the clause " + cl->toString() + " is false in it";
        return nullptr;
      }
    }
  } catch (const Lib::UserErrorException& e) {
    why = e.msg();
    return nullptr;
  }
  return model;
}

// Definitions may use one another in any order, so the passes repeat until
// one adds no value.
void FiniteModelBuilder::addEliminatedFunctionValues(FiniteModelMultiSorted& model)
{
  Kernel::Signature& sig = *Lib::env.signature;
  DArray<unsigned> tuple;
  DArray<unsigned> limits;
  for (bool progress = true; progress;) {
    progress = false;
    for (unsigned f = sig.functions(); f-- > 0;) {
      Literal* def;
      if (!modelledFunction(f) || !eliminatedFunctions.find(f, def)) {
        continue;
      }
      Term* defined;
      TermList body;
      if (!splitFunctionDefinition(def, f, defined, body)) {
        continue;
      }
      Kernel::OperatorType* type = sig.getFunction(f)->fnType();
      unsigned n = type->arity();
      if (!startModelTuple(type, model, tuple, limits)) {
        continue;
      }
      do {
        if (model.functionValue(f, tuple) != 0) {
          continue;
        }
        Kernel::Substitution binding;
        for (unsigned i = 0; i < n; i++) {
          binding.bind(static_cast<int>(defined->nthArgument(i)->var()), model.getDomainConstant(tuple[i], type->arg(i)));
        }
        try {
          TermList instance = Kernel::SubstHelper::apply(body, binding);
          unsigned v = model.evaluateGroundTerm(instance.term());
          if (v != 0) {
            model.addFunctionDefinition(f, tuple, v);
            progress = true;
          }
        } catch (const Lib::UserErrorException&) {
          // a value the body needs is not there yet
        }
      } while (nextTuple(tuple, limits, n));
    }
  }
}

void FiniteModelBuilder::addEliminatedPredicateValues(FiniteModelMultiSorted& model)
{
  Kernel::Signature& sig = *Lib::env.signature;
  DArray<unsigned> tuple;
  DArray<unsigned> limits;
  AssignmentEvaluator evaluator(model);
  for (bool progress = true; progress;) {
    progress = false;
    for (unsigned p = sig.predicates(); p-- > 1;) {
      Kernel::Unit* def;
      if (!modelledPredicate(p) || trivialPredicates.find(p) ||
          !(eliminatedPredicates.find(p, def) || partiallyEliminatedPredicates.find(p, def))) {
        continue;
      }
      Kernel::Formula* F = def->getFormula();
      Kernel::OperatorType* type = sig.getPredicate(p)->predType();
      unsigned n = type->arity();
      if (!startModelTuple(type, model, tuple, limits)) {
        continue;
      }
      // the atom p(X1, ..., Xn), the body and whether p is the body or its negation
      Literal* atom = nullptr;
      Kernel::Formula* body = nullptr;
      bool same = true;
      if (F->connective() != Kernel::TRUE && F->connective() != Kernel::FALSE) {
        Kernel::Formula* sub = F->connective() == Kernel::FORALL ? F->qarg() : F;
        if (sub->connective() != Kernel::IFF && sub->connective() != Kernel::XOR &&
            sub->connective() != Kernel::IMP) {
          continue;
        }
        same = sub->connective() != Kernel::XOR;
        Kernel::Formula* L = sub->left();
        Kernel::Formula* R = sub->right();
        if (L->connective() == Kernel::NOT) {
          L = L->uarg();
          same = !same;
        }
        if (R->connective() == Kernel::NOT) {
          R = R->uarg();
          same = !same;
        }
        if (L->connective() == Kernel::LITERAL && L->literal()->functor() == p && !L->literal()->isEquality()) {
          atom = L->literal();
          body = R;
        } else if (R->connective() == Kernel::LITERAL && R->literal()->functor() == p &&
                   !R->literal()->isEquality()) {
          atom = R->literal();
          body = L;
        } else {
          continue;
        }
        if (atom->isNegative()) {
          same = !same;
        }
      }
      do {
        if (model.predicateValue(p, tuple) != 0) {
          continue;
        }
        if (!atom) {
          model.addPredicateDefinition(p, tuple, F->connective() == Kernel::TRUE);
          progress = true;
          continue;
        }
        evaluator.reset();
        for (unsigned i = 0; i < n; i++) {
          evaluator.bind(atom->nthArgument(i)->var(), tuple[i]);
        }
        try {
          bool v = evaluator.holds(body);
          model.addPredicateDefinition(p, tuple, same ? v : !v);
          progress = true;
        } catch (const Lib::UserErrorException&) {
          // a value the body needs is not there yet
        }
      } while (nextTuple(tuple, limits, n));
    }
  }
}

// A TPTP finite model is total: the first symbol left without a value.
Lib::vstring FiniteModelBuilder::undefinedEntry(FiniteModelMultiSorted& model)
{
  Kernel::Signature& sig = *Lib::env.signature;
  DArray<unsigned> tuple;
  DArray<unsigned> limits;
  // true when some argument tuple of the symbol has no value
  auto leftOpen = [&](Kernel::OperatorType* type, auto value) {
    if (!startModelTuple(type, model, tuple, limits)) {
      return false;
    }
    do {
      if (value() == 0) {
        return true;
      }
    } while (nextTuple(tuple, limits, type->arity()));
    return false;
  };
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (modelledFunction(f) && !sig.getFunction(f)->introduced() &&
        leftOpen(sig.getFunction(f)->fnType(), [&] { return model.functionValue(f, tuple); })) {
      return sig.functionName(f) + " is left without a value on some arguments";
    }
  }
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (modelledPredicate(p) && !sig.getPredicate(p)->introduced() &&
        leftOpen(sig.getPredicate(p)->predType(), [&] { return model.predicateValue(p, tuple); })) {
      return sig.predicateName(p) + " is left without a value on some arguments";
    }
  }
  return "";
}

} // namespace FMB
