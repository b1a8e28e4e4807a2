/*
 * Splits the argument and result places of the kept symbols into subsorts with a union-find over
 * shared variables and equalities, then groups the subsorts into distinct sorts and records all of
 * it in a SortedSignature. doInference drives the steps, and Positions carries the numbering of
 * places from one step to the next. Without clauses a shorter path turns the used input sorts
 * directly into subsorts. The distinct sort chosen for a key is kept in a process-wide table, so a
 * second run is refused until forgetDistinctSorts has cleared it. The steps depend on their order:
 * joining comes before numbering, numbering before signatures, and signatures before parents and
 * constraints.
 */
#include "FiniteModels/SortInference.hpp"

#include <iostream>

#include "FiniteModels/Monotonicity.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Preprocessing/Property.hpp"

namespace FMB {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::DArray;
using Lib::DHMap;
using Lib::Stack;

using ClauseList = Lib::List<Clause*>;

namespace {

// Serves both as the bound of a subsort without a limit and, in Positions::firstAdded, as the mark
// that no constant has been added.
constexpr unsigned ALL_ONES = SortedSignature::UNBOUNDED;

// The distinct sort of every key that getDistinctSort has met, and the key
// of the first collapsed monotonic sort: process-wide, since sort
// inference runs once per process and its numbering must stay one.
DHMap<unsigned, unsigned>& ourDistinctSorts()
{
  static DHMap<unsigned, unsigned> table;
  return table;
}
// While this is false, firstMonotonicSort holds no meaningful key. That value is a key into the
// table, not the number of a distinct sort.
bool firstMonotonicSortSeen = false;
unsigned firstMonotonicSort = 0;
bool tableFilled = false;

// Reads or writes a cell, growing the array when the index lies beyond its end. New cells are set
// to 0, so an index not met before reads as unmarked. With size 31 and i = 40 the array grows to
// max(62, 41) = 62.
unsigned& at(DArray<unsigned>& a, size_t i)
{
  if (i >= a.size()) {
    size_t old = a.size();
    a.expand(std::max(2 * old, i + 1));
    for (size_t j = old; j < a.size(); j++) {
      a[j] = 0;
    }
  }
  return a[i];
}

bool isVariableEquality(const Literal* lit)
{
  return lit->isEquality() && (*lit->nthArgument(0)).isVar() && (*lit->nthArgument(1)).isVar();
}

} // namespace

// The table and the flags have to be reset together: with the table empty but
// firstMonotonicSortSeen still true, getDistinctSort would look up a key that the table no longer
// holds.
void SortInference::forgetDistinctSorts()
{
  ourDistinctSorts().reset();
  firstMonotonicSortSeen = false;
  firstMonotonicSort = 0;
  tableFilled = false;
}

// sortConstraints is held by reference, so the pairs pushed by constrainSplitSorts land in the
// caller's stack, which must outlive this object. A null clause list selects the path without
// clauses.
SortInference::SortInference(ClauseList* clauses, DArray<unsigned> deletedFunctions, DArray<unsigned> deletedPredicates,
                             Stack<Lib::DHSet<unsigned>*> equivalentSortGroups,
                             Stack<std::pair<unsigned, unsigned>>& sortConstraints,
                             const Shell::Property* property)
    : sortedSignature(new SortedSignature()), clauses(clauses), deletedFunctions(std::move(deletedFunctions)),
      deletedPredicates(std::move(deletedPredicates)), equivalentSortGroups(std::move(equivalentSortGroups)),
      inputSortClasses(static_cast<int>(Lib::env.sorts->count())), sortConstraints(sortConstraints),
      property(property)
{
  const Shell::Options& opt = *Lib::env.options;
  showInfo = opt.showEverything() || opt.showFmbSortInfo();
  ignoreInference = clauses == nullptr;
  auto adjust = opt.fmbAdjustSorts();
  using A = Shell::Options::FMBAdjustSorts;
  expandSubsorts = adjust == A::EXPAND;
  // GROUP collapses the sorts that the Monotonicity test accepts. PREDICATE and FUNCTION also
  // collapse, but they set assumeMonotonic too, which skips that test.
  collapseMonotonic = adjust == A::GROUP || adjust == A::PREDICATE || adjust == A::FUNCTION;
  assumeMonotonic = adjust == A::PREDICATE || adjust == A::FUNCTION;
}

void SortInference::findUsedSorts()
{
  Kernel::Signature& sig = *Lib::env.signature;
  unsigned n = Lib::env.sorts->count();
  usedSorts.init(n, false);
  for (unsigned s = 0; s < n; s++) {
    // User sorts count as used unconditionally. A built-in sort needs the property to say so, or,
    // without a property, has to be the default sort.
    usedSorts[s] = s >= Kernel::Sorts::FIRST_USER_SORT ||
                   (property ? property->sortUsed(s) : s == Kernel::Sorts::SRT_DEFAULT);
  }
  // A symbol the search keeps is looked up by the sorts of its type, so
  // they count as used whatever the property says.
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (deletedFunction(f)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    for (unsigned i = 0; i < type->arity(); i++) {
      usedSorts[type->arg(i)] = true;
    }
    usedSorts[type->result()] = true;
  }
  // Starts at 1 because predicate 0 is equality, which has no fixed argument sort; the other
  // predicate loops skip it for the same reason.
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (deletedPredicate(p)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getPredicate(p)->predType();
    for (unsigned i = 0; i < type->arity(); i++) {
      usedSorts[type->arg(i)] = true;
    }
  }
}

// The order of members matters: the first one gives the type of the constants added for d and the
// name that print shows.
void SortInference::addMember(unsigned d, unsigned inputSort)
{
  SortedSignature& ss = *sortedSignature;
  Stack<unsigned>* members;
  if (!ss.distinctSortMembers.find(d, members)) {
    members = ss.newStack();
    ss.distinctSortMembers.insert(d, members);
  }
  members->push(inputSort);
}

// The first entry pushed matters: the path without clauses reads just that one, and
// constrainSplitSorts falls back on it as the parent.
void SortInference::addDistinctSortOf(unsigned inputSort, unsigned d)
{
  SortedSignature& ss = *sortedSignature;
  Stack<unsigned>* sorts;
  if (!ss.inputSortDistinctSorts.find(inputSort, sorts)) {
    sorts = ss.newStack();
    ss.inputSortDistinctSorts.insert(inputSort, sorts);
  }
  sorts->push(d);
}

// Grows the array just far enough for d and clears the cells in between, so the skipped distinct
// sorts read as not monotonic.
void SortInference::setMonotonicDistinctSort(unsigned d)
{
  DArray<bool>& m = sortedSignature->monotonicDistinctSorts;
  if (d >= m.size()) {
    size_t old = m.size();
    m.expand(d + 1);
    for (size_t i = old; i < m.size(); i++) {
      m[i] = false;
    }
  }
  m[d] = true;
}

// ================================================================ without clauses

void SortInference::doInferenceWithoutClauses()
{
  // Here a subsort, its distinct sort and its parent are one and the same number. Normally the
  // used sorts are numbered 0, 1, 2 and so on in order; when monotonicity is assumed they all
  // share number 0.
  Kernel::Signature& sig = *Lib::env.signature;
  SortedSignature& ss = *sortedSignature;
  unsigned sorts = static_cast<unsigned>(usedSorts.size());
  unsigned d = 0;
  // The stack for distinct sort 0 has to exist before the loop, which fetches it instead of
  // creating it on demand.
  if (assumeMonotonic) {
    ss.distinctSortMembers.insert(0, ss.newStack());
  }
  for (unsigned s = 0; s < sorts; s++) {
    if (!usedSorts[s]) {
      continue;
    }
    if (assumeMonotonic) {
      ss.distinctSortMembers.get(0)->push(s);
      addDistinctSortOf(s, 0);
      ss.inputSortParent.insert(s, 0);
    } else {
      addMember(d, s);
      addDistinctSortOf(s, d);
      ss.inputSortParent.insert(s, d);
      d++;
    }
  }
  if (assumeMonotonic) {
    d = 1;
  }
  ss.subsortCount = d;
  ss.distinctSortCount = d;
  ss.subsortConstants.ensure(d);
  ss.subsortFunctions.ensure(d);
  ss.subsortBounds.init(d, ALL_ONES);
  ss.parentSubsort.ensure(d);
  ss.subsortDistinctSort.ensure(d);
  ss.monotonicDistinctSorts.init(d, false);
  for (unsigned i = 0; i < d; i++) {
    ss.parentSubsort[i] = i;
    ss.subsortDistinctSort[i] = i;
  }
  // Each used sort has exactly one distinct sort on this path. The lookup needs the sort to be
  // present, which findUsedSorts ensures by marking the sorts of every symbol that is not deleted.
  auto first = [&](unsigned s) { return (*ss.inputSortDistinctSorts.get(s))[0]; };
  unsigned original = sig.functions();
  for (unsigned f = 0; f < original; f++) {
    if (deletedFunction(f)) {
      continue;
    }
    Kernel::Signature::Symbol* sym = sig.getFunction(f);
    unsigned r = first(sym->fnType()->result());
    (sym->arity() == 0 ? ss.subsortConstants : ss.subsortFunctions)[r].push(f);
  }
  // The test is made per distinct sort, not per input sort. When all sorts share number 0, at most
  // one constant is added, typed with the first used sort, because the next sort then finds the
  // list filled.
  for (unsigned s = 0; s < sorts; s++) {
    if (!usedSorts[s] || ss.subsortConstants[first(s)].isNonEmpty()) {
      continue;
    }
    unsigned c = sig.addFreshFunction(0, "fmbFreshConstant");
    sig.getFunction(c)->setType(Kernel::OperatorType::getConstantsType(s));
    ss.subsortConstants[first(s)].push(c);
  }
  // Sized after the fresh constants have been added, so that the loop below can give them
  // signatures as well.
  ss.functionSignatures.ensure(sig.functions());
  ss.predicateSignatures.ensure(sig.predicates());
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (deletedFunction(f)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    DArray<unsigned>& fs = ss.functionSignatures[f];
    fs.ensure(type->arity() + 1);
    for (unsigned i = 0; i < type->arity(); i++) {
      fs[i] = first(type->arg(i));
    }
    fs[type->arity()] = first(type->result());
  }
  for (unsigned p = 1; p < sig.predicates(); p++) {
    if (deletedPredicate(p)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getPredicate(p)->predType();
    DArray<unsigned>& ps = ss.predicateSignatures[p];
    ps.ensure(type->arity());
    for (unsigned i = 0; i < type->arity(); i++) {
      ps[i] = first(type->arg(i));
    }
  }
}

// ================================================================ with clauses

// Positions are numbered functions first, each with its result and then
// its arguments, then predicates; the classes of positions that a variable
// or an equation joins become the subsorts.
struct SortInference::Positions {
  // The initializers depend on the order in which the members are declared: numberPositions writes
  // into functionPosition and predicatePosition, and classes needs the count it returns. The
  // maximum with 1 keeps the union-find from being empty when no symbol has a position.
  explicit Positions(const SortInference& inference)
      : originalFunctions(Lib::env.signature->functions()), predicates(Lib::env.signature->predicates()),
        functionPosition(originalFunctions), predicatePosition(predicates), count(numberPositions(inference)),
        classes(static_cast<int>(std::max(count, 1u))), marks(31)
  {
    for (size_t i = 0; i < marks.size(); i++) {
      marks[i] = 0;
    }
  }

  // Gives each kept symbol a block of consecutive positions and returns the total. For a binary f,
  // a constant c and a unary p, f starts at 0 (result 0, arguments 1 and 2), c is at 3, p is at 4,
  // and the count is 5. Deleted symbols and equality store 0 without owning that position, so
  // callers must skip them.
  unsigned numberPositions(const SortInference& inference)
  {
    Kernel::Signature& sig = *Lib::env.signature;
    unsigned positions = 0;
    for (unsigned f = 0; f < originalFunctions; f++) {
      functionPosition[f] = 0;
      if (!inference.deletedFunction(f)) {
        functionPosition[f] = positions;
        positions += sig.getFunction(f)->arity() + 1;
      }
    }
    for (unsigned p = 0; p < predicates; p++) {
      predicatePosition[p] = 0;
      if (p > 0 && !inference.deletedPredicate(p)) {
        predicatePosition[p] = positions;
        positions += sig.getPredicate(p)->arity();
      }
    }
    return positions;
  }
  // The subsort of a position's class, numbered in order of first request.
  unsigned subsortAt(unsigned position) { return subsortOfRoot.get(classes.root(static_cast<int>(position))); }

  // The number of functions before addSubsortConstants adds more. Functions from this index on
  // have no entry in functionPosition.
  unsigned originalFunctions;
  unsigned predicates;
  DArray<unsigned> functionPosition;
  DArray<unsigned> predicatePosition;
  unsigned count;
  Lib::IntUnionFind classes;
  // per position, whether a positive equality may make two of its values equal
  DArray<unsigned> marks;
  // the sort of every equality between variables, in the order met
  Stack<unsigned> variableEqualitySorts;
  // Maps the root of a class to its subsort. numberSubsorts fills it, so subsortAt may be called
  // only after that step, and no classes may be joined afterwards, since roots could then change.
  DHMap<int, unsigned> subsortOfRoot;
  // the subsorts that have their constant from addSubsortConstants
  DHMap<unsigned, unsigned> addedConstants;
  unsigned firstAdded = ALL_ONES;
};

void SortInference::doInference()
{
  // A second run would find keys left by the first one, whose distinct sort numbers came from
  // another object's counter and have no members in this record.
  if (tableFilled) {
    throw Lib::InvalidOperationException("sort inference runs once per process");
  }
  tableFilled = true;
  findUsedSorts();
  if (ignoreInference) {
    doInferenceWithoutClauses();
    return;
  }
  bool print = showInfo && Shell::outputAllowed();
  // Both this step and the next must precede fillSignatures, where getDistinctSort consults the
  // classes of equivalent sorts and the set of monotonic ones.
  joinEquivalentSorts();
  findMonotonicSorts(print);
  Positions pos(*this);
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    joinClausePositions(cs->head(), pos);
  }
  // All clauses must have been joined by now, because the numbering fixes one subsort per class.
  numberSubsorts(pos, print);
  unsigned k = static_cast<unsigned>(pos.classes.getComponentCount());
  addSubsortConstants(pos, print);
  boundSubsorts(k, print);
  fillSignatures(pos);
  // Must come before the parents are added, since it can still create distinct sorts and each of
  // them needs a parent.
  addVariableEqualitySorts(pos);
  addParentSubsorts(k);
  if (print) {
    this->print();
  }
  constrainSplitSorts();
}

// Joins every member of a group with the first one met. Groups that overlap therefore end up in
// one class, and an empty group changes nothing.
void SortInference::joinEquivalentSorts()
{
  for (size_t i = equivalentSortGroups.size(); i > 0; i--) {
    Lib::DHSet<unsigned>* group = equivalentSortGroups[i - 1];
    auto it = group->iterator();
    int firstMember = -1;
    while (it.hasNext()) {
      int s = static_cast<int>(it.next());
      if (firstMember < 0) {
        firstMember = s;
      } else {
        inputSortClasses.doUnion(firstMember, s);
      }
    }
  }
}

void SortInference::findMonotonicSorts(bool print)
{
  unsigned sorts = static_cast<unsigned>(usedSorts.size());
  if (print) {
    std::cout << "Monotonicity information:" << std::endl;
    if (assumeMonotonic) {
      std::cout << "Assuming all sorts monotonic due to translation" << std::endl;
    }
  }
  for (unsigned s = 0; s < sorts; s++) {
    if (!usedSorts[s]) {
      continue;
    }
    if (assumeMonotonic) {
      monotonicInputSorts.insert(s);
    } else if (Monotonicity(clauses, s).isMonotonic()) {
      monotonicInputSorts.insert(s);
      if (print) {
        std::cout << "Input sort " << Lib::env.sorts->sortName(s) << " is monotonic" << std::endl;
      }
    }
  }
}

// The positions that the variables of one clause join; a positive equality
// marks the positions whose values it may make equal.
void SortInference::joinClausePositions(Clause* cl, Positions& pos)
{
  // Variable numbers index the arrays below, so the size must exceed the highest number, not
  // merely equal the count of variables. With only X0 and X5 in the clause, varCnt may be 2 while
  // 6 cells are needed. The scan looks at arguments and at their direct arguments, the same depth
  // that the joining below reads.
  unsigned vars = cl->varCnt();
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* lit = (*cl)[i];
    for (unsigned j = 0; j < lit->arity(); j++) {
      TermList a = *lit->nthArgument(j);
      if (a.isVar()) {
        vars = std::max(vars, a.var() + 1);
      } else {
        for (unsigned k = 0; k < a.term()->arity(); k++) {
          TermList b = *a.term()->nthArgument(k);
          if (b.isVar()) {
            vars = std::max(vars, b.var() + 1);
          }
        }
      }
    }
  }
  // For each variable, the positions where it occurs in this clause.
  Lib::DArray<Stack<unsigned>> lists(vars);
  DArray<unsigned> marks(vars);
  for (unsigned v = 0; v < vars; v++) {
    marks[v] = 0;
  }
  Lib::IntUnionFind variableClasses(static_cast<int>(vars + 1));
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* lit = (*cl)[i];
    if (!lit->isEquality()) {
      for (unsigned j = 0; j < lit->arity(); j++) {
        TermList a = *lit->nthArgument(j);
        if (a.isVar()) {
          lists[a.var()].push(pos.predicatePosition[lit->functor()] + j);
        }
      }
    } else if (isVariableEquality(lit)) {
      // The two variables range over the same domain whatever the polarity, so their classes are
      // joined in both cases. The sort is recorded because it may occur at no position of any
      // symbol; addVariableEqualitySorts handles that case.
      unsigned x = (*lit->nthArgument(0)).var();
      unsigned y = (*lit->nthArgument(1)).var();
      pos.variableEqualitySorts.push(Kernel::SortHelper::getEqualityArgumentSort(lit));
      variableClasses.doUnion(static_cast<int>(x), static_cast<int>(y));
      if (lit->isPositive()) {
        marks[x] = 1;
        marks[y] = 1;
      }
    } else {
      TermList s = *lit->nthArgument(0);
      TermList t = *lit->nthArgument(1);
      // Puts the application into s and the variable into t, so both orientations of the equation
      // are treated alike.
      if (s.isVar()) {
        std::swap(s, t);
      }
      if (!t.isVar()) {
        continue;
      }
      Term* fn = s.term();
      unsigned first = pos.functionPosition[fn->functor()];
      // The variable stands for the result of the application, so it takes the result position.
      // For f(x,y) = z with f at 10, z gets 10, x gets 11 and y gets 12.
      lists[t.var()].push(first);
      for (unsigned j = 0; j < fn->arity(); j++) {
        TermList a = *fn->nthArgument(j);
        if (a.isVar()) {
          lists[a.var()].push(first + 1 + j);
        }
      }
      if (lit->isPositive()) {
        at(pos.marks, first) = 1;
      }
    }
  }
  // Moves the positions of equated variables into the list of their class root. The emptied lists
  // are skipped in the next loop.
  for (unsigned v = 0; v < vars; v++) {
    unsigned r = static_cast<unsigned>(variableClasses.root(static_cast<int>(v)));
    if (r != v) {
      while (lists[v].isNonEmpty()) {
        lists[r].push(lists[v].pop());
      }
    }
  }
  for (unsigned v = 0; v < vars; v++) {
    Stack<unsigned>& list = lists[v];
    if (list.isEmpty()) {
      continue;
    }
    for (size_t i = 0; i < list.size(); i++) {
      if (marks[v]) {
        at(pos.marks, list[i]) = 1;
      }
      // Joining each later position with the first suffices to put the whole list into one class.
      if (i > 0) {
        pos.classes.doUnion(static_cast<int>(list[0]), static_cast<int>(list[i]));
      }
    }
  }
}

// Subsorts numbered predicates first, and each function filed under the
// subsort of its result.
void SortInference::numberSubsorts(Positions& pos, bool print)
{
  Kernel::Signature& sig = *Lib::env.signature;
  SortedSignature& ss = *sortedSignature;
  // The components have to be evaluated before their count can be read.
  pos.classes.evalComponents();
  unsigned k = static_cast<unsigned>(pos.classes.getComponentCount());
  ss.subsortCount = k;
  ss.subsortConstants.ensure(k);
  ss.subsortFunctions.ensure(k);
  subsortPositiveEquality.init(std::max(k, 31u), 0);
  // Numbers a class when one of its positions is first requested; the current size of the map is
  // the next free number. One marked position marks the entire subsort, so this must be called for
  // every position, even where the returned number is not used.
  auto subsortOf = [&](unsigned position) {
    int r = pos.classes.root(static_cast<int>(position));
    unsigned s;
    if (!pos.subsortOfRoot.find(r, s)) {
      s = static_cast<unsigned>(pos.subsortOfRoot.size());
      pos.subsortOfRoot.insert(r, s);
    }
    if (at(pos.marks, position)) {
      at(subsortPositiveEquality, s) = 1;
    }
    return s;
  };
  for (unsigned p = 1; p < pos.predicates; p++) {
    if (deletedPredicate(p)) {
      continue;
    }
    for (unsigned j = 0; j < sig.getPredicate(p)->arity(); j++) {
      subsortOf(pos.predicatePosition[p] + j);
    }
  }
  for (unsigned f = 0; f < pos.originalFunctions; f++) {
    if (deletedFunction(f)) {
      continue;
    }
    unsigned arity = sig.getFunction(f)->arity();
    unsigned result = subsortOf(pos.functionPosition[f]);
    for (unsigned j = 0; j < arity; j++) {
      subsortOf(pos.functionPosition[f] + 1 + j);
    }
    (arity == 0 ? ss.subsortConstants : ss.subsortFunctions)[result].push(f);
  }
  if (print) {
    std::cout << "Sort Inference information:" << std::endl;
    std::cout << k << " inferred subsorts" << std::endl;
  }
}

// A constant for every subsort that functions fill but no constant.
void SortInference::addSubsortConstants(Positions& pos, bool print)
{
  Kernel::Signature& sig = *Lib::env.signature;
  SortedSignature& ss = *sortedSignature;
  unsigned k = static_cast<unsigned>(pos.classes.getComponentCount());
  for (unsigned s = 0; s < k; s++) {
    // A subsort met only in predicate arguments has neither functions nor constants and gets no
    // constant here.
    if (ss.subsortConstants[s].isEmpty() && ss.subsortFunctions[s].isNonEmpty()) {
      unsigned c = sig.addFreshFunction(0, "fmbFreshConstant");
      // The constant has no type yet, because the distinct sort of its subsort is still unknown;
      // fillSignatures sets the type later. firstAdded lets that step skip the map lookup for
      // older functions.
      pos.firstAdded = std::min(pos.firstAdded, c);
      ss.subsortConstants[s].push(c);
      pos.addedConstants.insert(c, s);
    }
    if (print) {
      std::cout << "Subsort " << s << " has " << ss.subsortConstants[s].size() << " constants and "
                << ss.subsortFunctions[s].size() << " functions" << std::endl;
    }
  }
}

void SortInference::boundSubsorts(unsigned k, bool print)
{
  SortedSignature& ss = *sortedSignature;
  ss.subsortBounds.ensure(k);
  for (unsigned s = 0; s < k; s++) {
    // Functions can produce ever new elements and a positive equality can limit the domain's size
    // from above, so neither case gets a bound.
    if (ss.subsortFunctions[s].isNonEmpty() || at(subsortPositiveEquality, s)) {
      ss.subsortBounds[s] = ALL_ONES;
    } else {
      // Otherwise just the constants name elements, so one element per constant is enough: three
      // constants give bound 3, and none gives 1, since a domain cannot be empty.
      unsigned c = static_cast<unsigned>(ss.subsortConstants[s].size());
      ss.subsortBounds[s] = c ? c : 1;
      if (print) {
        std::cout << "Found bound of " << ss.subsortBounds[s] << " for subsort " << s << std::endl;
      }
    }
  }
}

// The signatures of the symbols over subsorts, and each subsort's distinct
// sort, functions before predicates.
void SortInference::fillSignatures(Positions& pos)
{
  Kernel::Signature& sig = *Lib::env.signature;
  SortedSignature& ss = *sortedSignature;
  unsigned k = static_cast<unsigned>(pos.classes.getComponentCount());
  DArray<bool> seen(k);
  ss.subsortDistinctSort.ensure(k);
  for (unsigned s = 0; s < k; s++) {
    seen[s] = false;
    ss.subsortDistinctSort[s] = 0;
  }
  // Assigns the distinct sort when a subsort is first seen. The order of these calls therefore
  // determines how distinct sorts are numbered: function by function, result before arguments, and
  // then the predicates.
  auto sight = [&](unsigned subsort, unsigned inputSort) {
    if (!seen[subsort]) {
      seen[subsort] = true;
      ss.subsortDistinctSort[subsort] = getDistinctSort(subsort, inputSort);
    }
  };
  ss.functionSignatures.ensure(sig.functions());
  ss.predicateSignatures.ensure(pos.predicates);
  for (unsigned f = 0; f < sig.functions(); f++) {
    if (deletedFunction(f)) {
      continue;
    }
    DArray<unsigned>& fs = ss.functionSignatures[f];
    unsigned added;
    if (f >= pos.firstAdded && pos.addedConstants.find(f, added)) {
      fs.ensure(1);
      fs[0] = added;
      continue;
    }
    if (f >= pos.originalFunctions) {
      continue;
    }
    Kernel::OperatorType* type = sig.getFunction(f)->fnType();
    unsigned arity = type->arity();
    // The signature stores the result last, although positions store it first. For a binary f at
    // position 10 the entries are the subsorts of positions 11, 12 and 10.
    fs.ensure(arity + 1);
    unsigned result = pos.subsortAt(pos.functionPosition[f]);
    fs[arity] = result;
    sight(result, type->result());
    for (unsigned j = 0; j < arity; j++) {
      unsigned s = pos.subsortAt(pos.functionPosition[f] + 1 + j);
      fs[j] = s;
      sight(s, type->arg(j));
    }
  }
  // Runs after the function loop because it needs the distinct sort of s. That is known by now, as
  // a constant is added only where some function has its result, and the loop has seen that
  // result. The first member represents the distinct sort if several input sorts share it.
  for (unsigned f = pos.firstAdded; f < sig.functions(); f++) {
    unsigned s;
    if (pos.addedConstants.find(f, s)) {
      unsigned member = (*ss.distinctSortMembers.get(ss.subsortDistinctSort[s]))[0];
      sig.getFunction(f)->setType(Kernel::OperatorType::getConstantsType(member));
    }
  }
  for (unsigned p = 1; p < pos.predicates; p++) {
    if (deletedPredicate(p)) {
      continue;
    }
    Kernel::OperatorType* type = sig.getPredicate(p)->predType();
    DArray<unsigned>& ps = ss.predicateSignatures[p];
    ps.ensure(type->arity());
    for (unsigned j = 0; j < type->arity(); j++) {
      unsigned s = pos.subsortAt(pos.predicatePosition[p] + j);
      ps[j] = s;
      sight(s, type->arg(j));
    }
  }
}

// The sorts met only in equalities between variables.
void SortInference::addVariableEqualitySorts(const Positions& pos)
{
  SortedSignature& ss = *sortedSignature;
  for (size_t i = pos.variableEqualitySorts.size(); i > 0; i--) {
    unsigned s = pos.variableEqualitySorts[i - 1];
    // Skips sorts that a symbol already brought in, and also repeats in the list, since the first
    // adding makes this lookup succeed.
    if (ss.inputSortDistinctSorts.find(s)) {
      continue;
    }
    unsigned d = newDistinctSort();
    addMember(d, s);
    addDistinctSortOf(s, d);
    ss.inputSortParent.insert(s, d);
  }
}

// Appends one parent per distinct sort behind the k inferred subsorts, relying on subsortCount
// still being k. With k = 5 and two distinct sorts, the parents are 5 and 6.
void SortInference::addParentSubsorts(unsigned k)
{
  SortedSignature& ss = *sortedSignature;
  unsigned D = distinctSortCounter;
  ss.parentSubsort.ensure(D);
  // These arrays already hold values for the first k subsorts, which must survive the growth;
  // hence expand here.
  ss.subsortBounds.expand(k + D);
  ss.subsortDistinctSort.expand(k + D);
  for (unsigned d = 0; d < D; d++) {
    unsigned parent = ss.subsortCount++;
    ss.parentSubsort[d] = parent;
    ss.subsortBounds[parent] = ALL_ONES;
    ss.subsortDistinctSort[parent] = d;
  }
  ss.subsortConstants.expand(ss.subsortCount);
  ss.subsortFunctions.expand(ss.subsortCount);
  ss.distinctSortCount = D;
  // The array reaches only as far as the highest distinct sort marked monotonic, so the remaining
  // cells are filled with false.
  size_t marked = ss.monotonicDistinctSorts.size();
  ss.monotonicDistinctSorts.expand(std::max<size_t>(D, marked));
  for (size_t d = marked; d < ss.monotonicDistinctSorts.size(); d++) {
    ss.monotonicDistinctSorts[d] = false;
  }
}

// An input sort split into several distinct sorts needs its parent at least
// as large as every other part.
void SortInference::constrainSplitSorts()
{
  SortedSignature& ss = *sortedSignature;
  unsigned sorts = static_cast<unsigned>(usedSorts.size());
  for (unsigned s = 0; s < sorts; s++) {
    Stack<unsigned>* parts;
    if (!usedSorts[s] || !ss.inputSortDistinctSorts.find(s, parts)) {
      continue;
    }
    unsigned parent;
    // No parent is recorded if the sort was met only under expanded keys, or entered just as the
    // root of an equivalent sort. Its first part then takes the role.
    if (!ss.inputSortParent.find(s, parent)) {
      parent = (*parts)[0];
      ss.inputSortParent.insert(s, parent);
    }
    // Pairs are pushed from the last part to the first. Parts 2, 4 and 5 with parent 2 give {2, 5}
    // and then {2, 4}; a sort with a single part gives none.
    for (size_t i = parts->size(); i > 0; i--) {
      unsigned e = (*parts)[i - 1];
      if (e != parent) {
        sortConstraints.push({parent, e});
      }
    }
  }
}

// Returns the distinct sort for a subsort whose places have input sort c, creating it if its key
// is new. Members are recorded only at that first meeting, so repeated calls add no duplicates.
unsigned SortInference::getDistinctSort(unsigned subsort, unsigned c)
{
  DHMap<unsigned, unsigned>& table = ourDistinctSorts();
  SortedSignature& ss = *sortedSignature;
  unsigned h = c;
  if (expandSubsorts && !at(subsortPositiveEquality, subsort)) {
    // Lies above every input sort number, so each subsort without positive equality gets a key of
    // its own. With 7 sorts, subsort 3 has key 7 + 3 + 1 = 11.
    h = Lib::env.sorts->count() + subsort + 1;
  }
  unsigned d;
  if (table.find(h, d)) {
    return d;
  }
  if (monotonicInputSorts.contains(h)) {
    if (collapseMonotonic) {
      collapsedCount++;
      // The first monotonic key creates the shared distinct sort and later ones reuse it. The
      // lookup succeeds because the first key was entered in the table at the end of its own call.
      if (firstMonotonicSortSeen) {
        d = table.get(firstMonotonicSort);
      } else {
        d = newDistinctSort();
        firstMonotonicSortSeen = true;
        firstMonotonicSort = h;
      }
    } else {
      d = newDistinctSort();
    }
    // Must be done in this object's record for every monotonic key, whether its distinct sort is
    // new or shared.
    setMonotonicDistinctSort(d);
  } else if (expandSubsorts) {
    // This test has to precede the union-find lookups below, which cover just the input sorts; an
    // expanded key would be out of their range.
    d = newDistinctSort();
  } else if (static_cast<unsigned>(inputSortClasses.root(static_cast<int>(h))) == h) {
    d = newDistinctSort();
  } else {
    // A sort that is not its class root shares the root's distinct sort, which is created here if
    // the root has not been met. If 8 and 9 are equivalent with root 8 and 9 comes first, both map
    // to the same d, whose members are 8 and then 9.
    unsigned r = static_cast<unsigned>(inputSortClasses.root(static_cast<int>(h)));
    if (!table.find(r, d)) {
      d = newDistinctSort();
      table.insert(r, d);
      addMember(d, r);
      addDistinctSortOf(r, d);
    }
  }
  table.insert(h, d);
  addMember(d, c);
  addDistinctSortOf(c, d);
  // An expanded key stands for one subsort and not for the whole input sort, so it does not make d
  // the parent.
  if (h == c && !ss.inputSortParent.find(c)) {
    ss.inputSortParent.insert(c, d);
  }
  return d;
}

void SortInference::print()
{
  const SortedSignature& ss = *sortedSignature;
  if (collapsedCount) {
    std::cout << "Collapsed " << collapsedCount << " distinct sorts into 1 as they are monotonic" << std::endl;
  }
  unsigned D = ss.distinctSortCount;
  std::cout << D << " distinct sorts" << std::endl;
  for (unsigned d = 0; d < D; d++) {
    Stack<unsigned> members;
    // By the time this prints, subsortCount includes the parents, so each distinct sort lists its
    // own parent among its members.
    for (unsigned s = 0; s < ss.subsortCount; s++) {
      if (ss.subsortDistinctSort[s] == d) {
        members.push(s);
      }
    }
    std::cout << d << " has " << members.size() << " inferred subsorts as members [";
    for (size_t i = 0; i < members.size(); i++) {
      std::cout << (i ? "," : "") << members[i];
    }
    std::cout << "]" << std::endl;
  }
  std::cout << "Zelmarn to distinct sort mapping:" << std::endl;
  std::cout << "[";
  for (unsigned d = 0; d < D; d++) {
    // Every new distinct sort receives a member right after its creation, so the stack exists and
    // is not empty. The suffix shows that further input sorts share it.
    Stack<unsigned>* members = ss.distinctSortMembers.get(d);
    std::cout << (d ? "," : "") << Lib::env.sorts->sortName((*members)[0]);
    if (members->size() > 1) {
      std::cout << "(+)";
    }
  }
  std::cout << "]" << std::endl;
}

} // namespace FMB
