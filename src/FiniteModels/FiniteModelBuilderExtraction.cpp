/*
 * What the finite-model builder does with a satisfying assignment: reads the
 * model off it, restores the symbols preprocessing eliminated, and checks the
 * model against the input before it is printed.
 */
#include "FiniteModels/FiniteModelBuilder.hpp"

#include <iostream>

#include "FiniteModels/FiniteModelBuilderShared.hpp"
#include "FiniteModels/AssignmentEvaluator.hpp"
#include "FiniteModels/FiniteModelMultiSorted.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Timer.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace FMB {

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
  Lib::vstring why;
  auto oneValue = [&](unsigned f, const DArray<unsigned>& fs) {
    size_t n = fs.size() - 1;
    unsigned values = 0;
    for (unsigned v = 1; v <= usedRange(fs[n]); v++) {
      elements[n] = v;
      values += isTrue(getSATLiteral(f, elements, true, true)) ? 1 : 0;
    }
    if (values != 1) {
      why = "function " + Lib::env.signature->getFunction(f)->name() + " has " + Lib::Int::toString(values) +
            " values at one argument tuple";
      return false;
    }
    return true;
  };
  everyArgumentTuple(deletedFunctions, ss, tuple, limits, elements, usedRange, oneValue);
  if (!why.empty()) {
    return why;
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

  auto holdsAt = [&](Clause* cl, const DArray<unsigned>& grounding) {
    bool holds = false;
    for (unsigned i = 0; i < cl->length() && !holds; i++) {
      SATLiteral sat;
      if (groundedSATLiteral((*cl)[i], grounding, elements, sat, holds)) {
        holds = isTrue(sat);
      }
    }
    if (!holds) {
      why = "clause " + cl->toString() + " is false at one grounding";
    }
    return holds;
  };
  if (!everyClauseGrounding(clauses, clauseVariableSorts, tuple, limits, usedRange,
                            [](Clause*, const DArray<unsigned>&) {}, holdsAt)) {
    return why;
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

// The classes of a congruence, per sort: an empty row is a sort the
// congruence leaves as it is.
struct Classes {
  DArray<DArray<unsigned>> classOf; // element -> its class, from 1
  DArray<Stack<unsigned>> first;    // class - 1 -> its least element

  unsigned of(unsigned sort, unsigned e) const { return classOf[sort].size() == 0 ? e : classOf[sort][e]; }
  unsigned firstOf(unsigned sort, unsigned c) const { return classOf[sort].size() == 0 ? c : first[sort][c - 1]; }
};

// The classes of the equality proxy of each sort in the model; false, with
// the reason in why, when one is no equivalence or has no value on a pair.
bool proxyClasses(const FiniteModelMultiSorted& model, Classes& classes, bool& merged, Lib::vstring& why)
{
  const Kernel::Signature& sig = *Lib::env.signature;
  unsigned sorts = Lib::env.sorts->count();
  classes.classOf.ensure(sorts);
  classes.first.ensure(sorts);
  merged = false;
  DArray<unsigned> pair(2);
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (!sig.getPredicate(p)->equalityProxy() || !modelledPredicate(p)) {
      continue;
    }
    unsigned sort = sig.getPredicate(p)->predType()->arg(0);
    unsigned n = model.sortSize(sort);
    Lib::vstring proxy = "the equality proxy " + sig.predicateName(p) + " of " + Lib::env.sorts->sortName(sort);
    if (n == 0) {
      continue;
    }
    if (classes.classOf[sort].size() != 0) {
      why = proxy + " is a second one of its sort";
      return false;
    }
    auto related = [&](unsigned i, unsigned j) {
      pair[0] = i;
      pair[1] = j;
      return model.predicateValue(p, pair);
    };
    DArray<unsigned>& classOf = classes.classOf[sort];
    classOf.init(n + 1, 0);
    for (unsigned i = 1; i <= n; i++) {
      if (classOf[i] != 0) {
        continue;
      }
      classes.first[sort].push(i);
      for (unsigned j = i; j <= n; j++) {
        if (classOf[j] == 0 && related(i, j) == 2) {
          classOf[j] = static_cast<unsigned>(classes.first[sort].size());
        }
      }
    }
    // an equivalence relates exactly the members of one class
    for (unsigned i = 1; i <= n; i++) {
      for (unsigned j = 1; j <= n; j++) {
        unsigned v = related(i, j);
        if (v == 0) {
          why = proxy + " has no value on some pairs";
          return false;
        }
        if ((v == 2) != (classOf[i] == classOf[j])) {
          why = proxy + " is not an equivalence in it";
          return false;
        }
      }
    }
    merged = merged || classes.first[sort].size() < n;
  }
  return true;
}

} // namespace

// What extractModel reads from the solver's assignment, step by step: the
// elements each sort keeps, then the model of those sizes, then the values
// of the functions and predicates the search kept.
class FiniteModelBuilder::ModelReading {
public:
  explicit ModelReading(FiniteModelBuilder& builder)
      : b(builder), sig(*Lib::env.signature), sortCount(Lib::env.sorts->count()), ss(builder.sortedSignature.get()),
        searched(ss && builder.solver)
  {
    keepElementsInUse();
    findSortWrappers();
    keepSortElements();
  }

  // A model with every input sort sized by the elements it keeps.
  std::unique_ptr<FiniteModelMultiSorted> emptyModel();
  // False, with the reason in why, when a function has no single value.
  bool readFunctions(FiniteModelMultiSorted& model, Lib::vstring& why);
  void readPredicates(FiniteModelMultiSorted& model);

private:
  void keepElementsInUse();
  void findSortWrappers();
  void keepSortElements();

  bool isTrue(SATLiteral lit) const
  {
    return b.solver->getAssignment(lit.var()) == (lit.isPositive() ? SAT::SATSolver::TRUE : SAT::SATSolver::FALSE);
  }
  bool parentOf(unsigned sort, unsigned& d) const { return searched && ss->inputSortParent.find(sort, d); }
  bool inSearch(unsigned f, bool function) const
  {
    if (!searched) {
      return false;
    }
    const DArray<unsigned>& deleted = function ? b.deletedFunctions : b.deletedPredicates;
    return f < deleted.size() && !deleted[f] &&
           (function ? f < ss->functionSignatures.size() && ss->functionSignatures[f].size() > 0
                     : f < ss->predicateSignatures.size());
  }
  // w's value on a search element; 0 when it has none
  unsigned throughWrapper(unsigned sort, unsigned e)
  {
    unsigned w = wrappers[sort];
    const DArray<unsigned>& ws = ss->functionSignatures[w];
    wrapperArgument[0] = e > b.range(ws[0]) ? 1 : e;
    for (unsigned v = 1; v <= b.range(ws[1]); v++) {
      wrapperArgument[1] = v;
      if (isTrue(b.getSATLiteral(w, wrapperArgument, true, true))) {
        return v;
      }
    }
    return 0u;
  }
  // A model element as a search element of subsort t: the kept element,
  // replaced by element 1 above t's range, where no positive equality tells
  // the two apart.
  unsigned toSearch(unsigned sort, unsigned t, unsigned e) const
  {
    unsigned a = kept[sort][e - 1];
    return a > b.range(t) ? 1u : a;
  }
  // A search element as a model element; 0 when the model does not keep it.
  unsigned toModel(unsigned sort, unsigned v) const
  {
    for (unsigned j = 0; j < kept[sort].size(); j++) {
      if (kept[sort][j] == v) {
        return j + 1;
      }
    }
    return 0u;
  }

  FiniteModelBuilder& b;
  Kernel::Signature& sig;
  unsigned sortCount;
  const SortedSignature* ss;
  // whether there was a search whose assignment can be read
  bool searched;
  // per distinct sort, the search elements the model keeps
  DArray<Stack<unsigned>> inUse;
  // per input sort, its sort function under fmb_adjust_sorts function, or 0
  DArray<unsigned> wrappers;
  DArray<unsigned> wrapperArgument{2};
  // per input sort, the search elements it keeps, in model order
  DArray<Stack<unsigned>> kept;
  // work areas of the read of one symbol's table
  DArray<unsigned> tuple;
  DArray<unsigned> limits;
  DArray<unsigned> search;
};

// The search elements of each distinct sort that the model keeps: under
// contour a non-monotonic sort keeps element 1 and element i + 2 for every
// true size marker M(i), since the instances over the others are switched
// off.
void FiniteModelBuilder::ModelReading::keepElementsInUse()
{
  unsigned D = searched ? ss->distinctSortCount : 0;
  inUse.ensure(D);
  for (unsigned d = 0; d < D; d++) {
    unsigned n = b.distinctSortSizes[d];
    for (unsigned e = 1; e <= n; e++) {
      bool keep = e == 1 || !b.contourEnumeration || ss->monotonic(d) ||
                  isTrue(SATLiteral(b.sizeMarkerOffsets[d] + e - 2, true));
      if (keep) {
        inUse[d].push(e);
      }
    }
  }
}

// Under fmb_adjust_sorts function the clauses see a sort only through its
// sort function w, as w(x) and w(f(...)): the model of the problem is w's
// image, each function value of the sort taken through w.
void FiniteModelBuilder::ModelReading::findSortWrappers()
{
  wrappers.ensure(sortCount);
  for (unsigned s = 0; s < sortCount; s++) {
    unsigned w = sortAdjustmentSymbol(s, true);
    wrappers[s] = w != 0 && inSearch(w, true) ? w : 0;
  }
}

// The search elements each input sort keeps, in model order: those of its
// parent distinct sort, and of those only the ones its sort guard holds of,
// since the guarded clauses say nothing of the others, or the ones its sort
// function takes.
void FiniteModelBuilder::ModelReading::keepSortElements()
{
  kept.ensure(sortCount);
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
        guardArgument[0] = e > b.range(t) ? 1 : e;
        if (!isTrue(b.getSATLiteral(guard, guardArgument, true, false))) {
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
}

// Every sort that a symbol ranges over gets at least one element.
std::unique_ptr<FiniteModelMultiSorted> FiniteModelBuilder::ModelReading::emptyModel()
{
  Lib::DHMap<unsigned, unsigned> sizes;
  for (unsigned s = 0; s < sortCount; s++) {
    sizes.insert(s, static_cast<unsigned>(kept[s].size()));
  }
  // $o outside the search (no clause left, none over it) still has its two
  // elements, which $true and $false and the symbols over it need
  if (sizes.get(Kernel::Sorts::SRT_BOOL) == 0 && (sig.foolConstantsDefined() || booleanSymbol())) {
    sizes.set(Kernel::Sorts::SRT_BOOL, 2);
    // the text names the two elements by them
    Kernel::Term::foolTrue();
    Kernel::Term::foolFalse();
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
  return std::make_unique<FiniteModelMultiSorted>(sizes);
}

bool FiniteModelBuilder::ModelReading::readFunctions(FiniteModelMultiSorted& model, Lib::vstring& why)
{
  unsigned functions = sig.functions();
  for (unsigned f = 0; f < functions; f++) {
    if (!modelledFunction(f) || b.eliminatedFunctions.find(f)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    unsigned n = type->arity();
    if (!startModelTuple(type, model, tuple, limits)) {
      continue;
    }
    bool read = inSearch(f, true);
    if (!read && model.sortSize(type->result()) == 0) {
      // No clause of the search uses it and its sort has no element here:
      // the Skolem constants of $o that the search for sort bounds makes.
      // Any other symbol left so is refused as one without a value.
      continue;
    }
    do {
      if (!read) {
        // a symbol no clause of the search keeps may take any value; $false
        // then names the element $true does not
        bool second = sig.foolConstantsDefined() && f == sig.foolFalse() && model.sortSize(type->result()) > 1;
        model.addFunctionDefinition(f, tuple, second ? 2 : 1);
        continue;
      }
      const DArray<unsigned>& fs = ss->functionSignatures[f];
      search.ensure(n + 1);
      for (unsigned i = 0; i < n; i++) {
        search[i] = toSearch(type->arg(i), fs[i], tuple[i]);
      }
      unsigned value = 0;
      unsigned values = 0;
      for (unsigned v = 1; v <= b.range(fs[n]); v++) {
        search[n] = v;
        if (isTrue(b.getSATLiteral(f, search, true, true))) {
          value = v;
          values++;
        }
      }
      if (values != 1) {
        why = sig.functionName(f) + " has " + Lib::Int::toString(values) + " values at one argument tuple";
        return false;
      }
      if (wrappers[type->result()] && f != wrappers[type->result()]) {
        value = throughWrapper(type->result(), value);
      }
      unsigned element = toModel(type->result(), value);
      if (element == 0) {
        why = "a value of " + sig.functionName(f) + " is an element not in use";
        return false;
      }
      model.addFunctionDefinition(f, tuple, element);
    } while (nextTuple(tuple, limits, n));
  }
  return true;
}

void FiniteModelBuilder::ModelReading::readPredicates(FiniteModelMultiSorted& model)
{
  unsigned predicates = sig.predicates();
  for (unsigned p = 1; p < predicates; p++) {
    if (!modelledPredicate(p)) {
      continue;
    }
    // a definition, kept whole or in part, gives the value even where the
    // predicate went pure after it (see addEliminatedPredicateValues)
    if (b.partiallyEliminatedPredicates.find(p) || b.eliminatedPredicates.find(p)) {
      continue;
    }
    bool trivialValue = false;
    bool trivial = b.trivialPredicates.find(p, trivialValue);
    Kernel::OperatorType* type = sig.getPredicate(p)->predType();
    unsigned n = type->arity();
    if (!startModelTuple(type, model, tuple, limits)) {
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
        value = isTrue(b.getSATLiteral(p, search, true, false));
      }
      model.addPredicateDefinition(p, tuple, value);
    } while (nextTuple(tuple, limits, n));
  }
}

std::unique_ptr<FiniteModelMultiSorted> FiniteModelBuilder::extractModel(Lib::vstring& why)
{
  ModelReading reading(*this);
  std::unique_ptr<FiniteModelMultiSorted> model = reading.emptyModel();
  if (!reading.readFunctions(*model, why)) {
    return nullptr;
  }
  reading.readPredicates(*model);
  // eliminated symbols are defined with equality, so they are read in the
  // model of equality
  model = throughEqualityProxy(std::move(model), why);
  if (!model) {
    return nullptr;
  }
  addEliminatedFunctionValues(*model);
  addEliminatedPredicateValues(*model);
  why = unclaimable(*model);
  if (!why.empty()) {
    return nullptr;
  }
  return model;
}

// Under the equality proxy the search reads equality as a predicate of each
// sort, which the proxy's axioms make a congruence in the model found; the
// model of the input has the congruence's classes as its elements, every
// table read at their least members. Null, with the reason in why, when the
// proxy is no congruence; the model itself when no class has two elements.
std::unique_ptr<FiniteModelMultiSorted>
FiniteModelBuilder::throughEqualityProxy(std::unique_ptr<FiniteModelMultiSorted> model, Lib::vstring& why)
{
  Classes classes;
  bool merged;
  if (!proxyClasses(*model, classes, merged, why) || !merged) {
    return why.empty() ? std::move(model) : nullptr;
  }
  const Kernel::Signature& sig = *Lib::env.signature;
  unsigned sorts = Lib::env.sorts->count();
  DArray<unsigned> tuple;
  DArray<unsigned> limits;
  DArray<unsigned> firsts;
  // Visits every tuple of a symbol's table in `over` with the tuple of the
  // least members of its classes in firsts; a tuple of `over` is one of
  // classes when classesGiven, else one of elements.
  auto everyTuple = [&](Kernel::OperatorType* type, const FiniteModelMultiSorted& over, bool classesGiven,
                        auto visit) {
    unsigned n = type->arity();
    if (!startModelTuple(type, over, tuple, limits)) {
      return true;
    }
    firsts.ensure(n);
    do {
      for (unsigned i = 0; i < n; i++) {
        unsigned s = type->arg(i);
        firsts[i] = classes.firstOf(s, classesGiven ? tuple[i] : classes.of(s, tuple[i]));
      }
      if (!visit()) {
        return false;
      }
    } while (nextTuple(tuple, limits, n));
    return true;
  };
  // every symbol printed takes one value on all members of a class
  for (unsigned f = 0; f < sig.functions(); f++) {
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    unsigned r = type->result();
    if (!modelledFunction(f) || sig.getFunction(f)->introduced() || model->sortSize(r) == 0) {
      continue;
    }
    bool congruent = everyTuple(type, *model, false, [&] {
      unsigned v = model->functionValue(f, tuple);
      unsigned w = model->functionValue(f, firsts);
      return (v == 0) == (w == 0) && (v == 0 || classes.of(r, v) == classes.of(r, w));
    });
    if (!congruent) {
      why = "the equality proxy is not a congruence of " + sig.functionName(f) + " in it";
      return nullptr;
    }
  }
  for (unsigned p = 1; p < sig.predicates(); p++) {
    Kernel::Signature::Symbol* sym = sig.getPredicate(p);
    if (!modelledPredicate(p) || sym->introduced() || sym->equalityProxy()) {
      continue;
    }
    if (!everyTuple(sym->predType(), *model, false,
                    [&] { return model->predicateValue(p, tuple) == model->predicateValue(p, firsts); })) {
      why = "the equality proxy is not a congruence of " + sig.predicateName(p) + " in it";
      return nullptr;
    }
  }

  Lib::DHMap<unsigned, unsigned> sizes;
  for (unsigned s = 0; s < sorts; s++) {
    bool classed = classes.classOf[s].size() != 0;
    sizes.insert(s, classed ? static_cast<unsigned>(classes.first[s].size()) : model->sortSize(s));
  }
  auto quotient = std::make_unique<FiniteModelMultiSorted>(sizes);
  for (unsigned f = 0; f < sig.functions(); f++) {
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    unsigned r = type->result();
    if (!modelledFunction(f) || model->sortSize(r) == 0) {
      continue;
    }
    everyTuple(type, *quotient, true, [&] {
      unsigned v = model->functionValue(f, firsts);
      if (v != 0) {
        quotient->addFunctionDefinition(f, tuple, classes.of(r, v));
      }
      return true;
    });
  }
  for (unsigned p = 1; p < sig.predicates(); p++) {
    Kernel::Signature::Symbol* sym = sig.getPredicate(p);
    if (!modelledPredicate(p)) {
      continue;
    }
    everyTuple(sym->predType(), *quotient, true, [&] {
      unsigned v = model->predicateValue(p, firsts);
      if (sym->equalityProxy()) {
        // the classes of a congruence are equal only to themselves
        quotient->addPredicateDefinition(p, tuple, tuple[0] == tuple[1]);
      } else if (v != 0) {
        quotient->addPredicateDefinition(p, tuple, v == 2);
      }
      return true;
    });
  }
  return quotient;
}

Lib::vstring FiniteModelBuilder::unclaimable(FiniteModelMultiSorted& model)
{
  Lib::vstring why = undefinedEntry(model);
  if (why.empty()) {
    why = model.unprintableReason();
  }
  if (!why.empty()) {
    return why;
  }
  // The check of what is printed: every clause of the problem holds.
  try {
    AssignmentEvaluator evaluator(model);
    auto it = getProblem().clauseIterator();
    while (it.hasNext()) {
      Clause* cl = it.next();
      if (!evaluator.holdsEverywhere(cl)) {
        return "the clause " + cl->toString() + " is false in it";
      }
    }
  } catch (const Lib::UserErrorException& e) {
    return e.msg();
  }
  return "";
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
      // A predicate whose definition was kept in one direction (p only
      // positive elsewhere: p => B) and that then went pure is true on B:
      // its other occurrences are of one polarity, so that value keeps them
      // true, and it keeps the definition, which the pure value falsifies.
      if (!modelledPredicate(p) ||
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
  // a pure predicate whose definition could not be evaluated keeps its
  // pure value
  for (unsigned p = sig.predicates(); p-- > 1;) {
    bool value;
    if (!modelledPredicate(p) || !trivialPredicates.find(p, value)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getPredicate(p)->predType();
    if (!startModelTuple(type, model, tuple, limits)) {
      continue;
    }
    do {
      if (model.predicateValue(p, tuple) == 0) {
        model.addPredicateDefinition(p, tuple, value);
      }
    } while (nextTuple(tuple, limits, type->arity()));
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
