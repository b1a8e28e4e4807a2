/*
 * The finite-model builder's setup: the problem's clauses named, flattened,
 * split where their variables do not meet, and typed by the inferred sorts;
 * the bounds on every distinct sort's domain size come from there too.
 */
#include "FiniteModels/FiniteModelBuilder.hpp"

#include <iostream>

#include "FiniteModels/FiniteModelBuilderShared.hpp"
#include "FiniteModels/ClauseFlattening.hpp"
#include "FiniteModels/CliqueFinder.hpp"
#include "FiniteModels/DefinitionIntroduction.hpp"
#include "FiniteModels/FunctionRelationshipInference.hpp"
#include "FiniteModels/Monotonicity.hpp"
#include "FiniteModels/SortInference.hpp"
#include "Inferences/DuplicateLiteralRemovalISE.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Sort.hpp"
#include "Runtime/TimeCounter.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Preprocessing/GeneralSplitting.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"

namespace FMB {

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
  DistinctConstantGraphs graphs;
  prepareClauses(graphs);
  splitAndNormaliseClauses();
  keepUsedSymbols();
  {
    Lib::TimeCounter tc(Lib::TC_FMB_SORT_INFERENCE);
    {
      SortInference inference(clauses, deletedFunctions, deletedPredicates, equivalentSortGroups,
                              distinctSortConstraints, prb.getProperty());
      inference.doInference();
      sortedSignature.reset(inference.sortedSignature);
    }
    addSizeRelations(sizeRelations, strictSizeRelations);
    boundDistinctSorts();
    parentMaximums();
    cliqueMinimums(graphs);
    orderSymmetrySymbols();
  }
  growSymbolTables();
  typeClauseVariables();
}

// The clauses, guarded, named and flattened; both lists are built in front.
// The distinct constants of unit clauses are noted on the way.
void FiniteModelBuilder::prepareClauses(DistinctConstantGraphs& graphs)
{
  Kernel::Problem& prb = getProblem();
  // $o has exactly the two elements $true and $false. Preprocessing's own
  // axioms for it may be missing (under paramodulation over booleans or the
  // new clausifier), so the search gets them whenever a clause reaches $o.
  // They go through the sort adjustment like the problem's clauses: once
  // guarded sorts share one domain, an unguarded X = $true | X = $false
  // would bound that whole domain to two elements. $o joins that domain
  // whenever the problem or a symbol the sort guards range over uses it,
  // so there it needs them even when no clause reaches it, to keep two
  // elements.
  auto adjust = Lib::env.options->fmbAdjustSorts();
  using A = Shell::Options::FMBAdjustSorts;
  bool merged = (adjust == A::PREDICATE || adjust == A::FUNCTION) &&
                (prb.getProperty()->sortUsed(Kernel::Sorts::SRT_BOOL) || booleanSymbol());
  Stack<Clause*> booleanAxioms;
  if (merged || reachesBooleanSort(prb.clauseIterator())) {
    booleanAxioms = booleanDomainAxioms();
  }
  ClauseList* guarded = adjustSorts(booleanAxioms);
  // Flattening gives each occurrence of a term a variable of its own, so
  // that every copy of a repeated literal would become a part of the clause
  // for splitting to cut off, one pass over the clause each: one copy says
  // all they do.
  Inferences::DuplicateLiteralRemovalISE duplicates;
  auto prepare = [&](Clause* cl) {
    noteDistinctConstants(cl, graphs);
    Clause* flat = ClauseFlattening::flatten(duplicates.simplify(cl));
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
  auto prepareAll = [&](Lib::VirtualIterator<Kernel::Clause*> source) {
    DefinitionIntroduction named(source);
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
  };
  if (guarded) {
    prepareAll(pvi(ClauseList::Iterator(guarded)));
  } else {
    prepareAll(prb.clauseIterator());
    for (Clause* axiom : booleanAxioms) {
      prepare(axiom);
    }
  }
  ClauseList::destroy(guarded);
  if (!clauses && Shell::outputAllowed()) {
    std::cout << "The problem is propositional so there are no sorts!" << std::endl;
  }
}

// A clause's instances grow with the power of its variables; cutting it
// where variables do not meet makes far fewer of them. Variables are then
// renumbered 0 .. k-1 in order of first occurrence.
void FiniteModelBuilder::splitAndNormaliseClauses()
{
  {
    Lib::TimeCounter tc(Lib::TC_FMB_SPLITTING);
    Shell::GeneralSplitting().apply(clauses);
  }

  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* cl = cs->head();
    Kernel::Renaming renaming;
    for (unsigned i = 0; i < cl->length(); i++) {
      renaming.normalizeVariables((*cl)[i]);
      (*cl)[i] = renaming.apply((*cl)[i]);
    }
  }
}

// A symbol is kept exactly when a prepared clause uses it, so that no
// lookup of the encoding misses, whatever preprocessing recorded.
void FiniteModelBuilder::keepUsedSymbols()
{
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
}

// The largest size each distinct sort may need.
void FiniteModelBuilder::boundDistinctSorts()
{
  Kernel::Problem& prb = getProblem();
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
}

// The symmetry order of the symbols.
void FiniteModelBuilder::orderSymmetrySymbols()
{
  Kernel::Signature& sig = *Lib::env.signature;
  SortedSignature& ss = *sortedSignature;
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

// The symbol tables cover the symbols sort inference added.
void FiniteModelBuilder::growSymbolTables()
{
  Kernel::Signature& sig = *Lib::env.signature;
  unsigned known = static_cast<unsigned>(deletedFunctions.size());
  deletedFunctions.expand(sig.functions());
  for (unsigned f = known; f < sig.functions(); f++) {
    deletedFunctions[f] = 0;
  }
  functionOffsets.ensure(sig.functions());
  predicateOffsets.ensure(sig.predicates());
}

// The subsort of every variable of every clause.
void FiniteModelBuilder::typeClauseVariables()
{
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

ClauseList* FiniteModelBuilder::adjustSorts(const Stack<Clause*>& axioms)
{
  auto adjust = Lib::env.options->fmbAdjustSorts();
  using A = Shell::Options::FMBAdjustSorts;
  if (adjust != A::PREDICATE && adjust != A::FUNCTION) {
    return nullptr;
  }
  // in front, so the axioms come behind the problem's clauses
  ClauseList* list = nullptr;
  for (Clause* axiom : axioms) {
    ClauseList::push(axiom, list);
  }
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

namespace {

bool hasBooleanSort(Kernel::OperatorType* type, bool withResult)
{
  for (unsigned i = 0; i < type->arity(); i++) {
    if (type->arg(i) == Kernel::Sorts::SRT_BOOL) {
      return true;
    }
  }
  return withResult && type->result() == Kernel::Sorts::SRT_BOOL;
}

} // namespace

bool FiniteModelBuilder::booleanSymbol()
{
  Kernel::Signature& sig = *Lib::env.signature;
  for (unsigned f = 0; f < sig.functions(); f++) {
    bool constant = sig.foolConstantsDefined() && (f == sig.foolTrue() || f == sig.foolFalse());
    if (!constant && hasBooleanSort(sig.getFunction(f)->fnType(), true)) {
      return true;
    }
  }
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (!sig.getPredicate(p)->interpreted() && hasBooleanSort(sig.getPredicate(p)->predType(), false)) {
      return true;
    }
  }
  return false;
}

bool FiniteModelBuilder::reachesBooleanSort(Lib::VirtualIterator<Kernel::Clause*> clauses)
{
  Kernel::Signature& sig = *Lib::env.signature;
  while (clauses.hasNext()) {
    Clause* cl = clauses.next();
    for (unsigned i = 0; i < cl->length(); i++) {
      Literal* lit = (*cl)[i];
      if (lit->isEquality() ? Kernel::SortHelper::getEqualityArgumentSort(lit) == Kernel::Sorts::SRT_BOOL
                            : hasBooleanSort(sig.getPredicate(lit->functor())->predType(), false)) {
        return true;
      }
      for (unsigned j = 0; j < lit->arity(); j++) {
        TermList a = *lit->nthArgument(j);
        if (!a.isTerm()) {
          continue;
        }
        Kernel::TermFunIterator fs(a.term());
        while (fs.hasNext()) {
          if (hasBooleanSort(sig.getFunction(fs.next())->fnType(), true)) {
            return true;
          }
        }
      }
    }
  }
  return false;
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
  // The equality proxy of $o stands for equality too, and its classes are
  // the elements of the model printed: it may not join $true and $false.
  // Preprocessing's own $true != $false became that literal; the new
  // clausifier makes none.
  Kernel::Signature& sig = *Lib::env.signature;
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (sig.getPredicate(p)->equalityProxy() && sig.getPredicate(p)->predType()->arg(0) == Kernel::Sorts::SRT_BOOL) {
      axioms.push(clause({Literal::create2(p, false, t, f)}, Kernel::InferenceRule::FOOL_AXIOM_TRUE_NEQ_FALSE));
    }
  }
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


} // namespace FMB
