/*
 * EqHelper: sides, left-hand sides, rewritable subterms and replacement.
 */
#include "Kernel/EqHelper.hpp"

#include "Kernel/TermIterators.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/UniquePersistentIterator.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

using Lib::Stack;
using Lib::VirtualIterator;

namespace {

VirtualIterator<TermList> one(TermList t) { return Lib::pvi(Lib::getSingletonIterator(t)); }

VirtualIterator<TermList> two(TermList first, TermList second)
{
  return Lib::pvi(
      Lib::getConcatenatedIterator(Lib::getSingletonIterator(first), Lib::getSingletonIterator(second)));
}

bool isPositiveEquality(const Literal* lit) { return lit->isEquality() && lit->isPositive(); }

// A side u, then what the iterator below it yields.
struct ChosenThenBelow {
  TermList chosen;
  // Borrowed, so the NonVariableIterator must stay alive as long as this struct is read.
  NonVariableIterator* below;
  bool chosenTaken;
  bool hasNext() { return !chosenTaken || below->hasNext(); }
  TermList next()
  {
    if (!chosenTaken) {
      chosenTaken = true;
      return chosen;
    }
    return below->next();
  }
};

} // namespace

// ================================================================ sides

TermList EqHelper::getOtherEqualitySide(Literal* eq, TermList lhs)
{
  TermList first = *eq->nthArgument(0);
  // An lhs that is neither side also yields the first argument, so callers must pass one of the
  // two.
  return lhs == first ? *eq->nthArgument(1) : first;
}

bool EqHelper::hasGreaterEqualitySide(Literal* eq, const Ordering& ord, TermList& lhs, TermList& rhs)
{
  switch (ord.getEqualityArgumentOrder(eq)) {
  case Ordering::GREATER:
  case Ordering::GREATER_EQ:
    lhs = *eq->nthArgument(0);
    rhs = *eq->nthArgument(1);
    return true;
  case Ordering::LESS:
  case Ordering::LESS_EQ:
    lhs = *eq->nthArgument(1);
    rhs = *eq->nthArgument(0);
    return true;
  default:
    return false;
  }
}

// ================================================================ replacement

Term* EqHelper::replace(Term* t, TermList what, TermList by)
{
  // work areas from the pool: warm, and each call's own
  Lib::Recycled<Stack<TermList*>> heldToDo;
  Lib::Recycled<Stack<Term*>> heldTerms;
  Lib::Recycled<Stack<bool>> heldModified;
  Lib::Recycled<Stack<TermList>> heldArgs;
  Stack<TermList*>& toDo = *heldToDo;
  Stack<Term*>& terms = *heldTerms;
  Stack<bool>& modified = *heldModified;
  Stack<TermList>& args = *heldArgs;

  // A depth-first rebuild without recursion. `terms` holds the subterms still open, `modified` one
  // flag for each of them plus a bottom one for t itself, and `args` the finished arguments from
  // left to right.
  modified.push(false);
  toDo.push(t->args());
  for (;;) {
    TermList* tt = toDo.pop();
    if (tt->isEmpty()) {
      // An end of list with no open subterm is the end of t's own arguments, which are then the
      // topmost entries of `args`.
      if (terms.isEmpty()) {
        break;
      }
      Term* orig = terms.pop();
      unsigned n = orig->arity();
      TermList result(orig);
      // The last n entries of `args` are the new arguments, so they must be read before the
      // truncation. An unchanged subterm is reused as it stands; a changed one also marks its
      // parent, which carries the change up to t.
      if (modified.pop()) {
        result = TermList(Term::create(orig, args.end() - n));
        modified.top() = true;
      }
      args.truncate(args.size() - n);
      args.push(result);
      continue;
    }
    // The rest of this argument list is queued under the subterm's own arguments, so the subterm
    // is finished first.
    toDo.push(tt->next());
    if (*tt == what) {
      // neither the occurrence nor `by` is searched further
      args.push(by);
      modified.top() = true;
    } else if (tt->isVar() || tt->term()->isSpecial()) {
      // special terms keep their parts: rebuilding them needs their data
      args.push(*tt);
    } else {
      // To replace a by c in f(g(a), b), g(a) is opened here with a flag of its own. Pushing c
      // sets that flag, closing g gives g(c) and sets the flag of f, b is kept, and f(g(c), b) is
      // built after the loop.
      terms.push(tt->term());
      modified.push(false);
      toDo.push(tt->term()->args());
    }
  }
  // With no occurrence below the top, t itself is returned and nothing is built.
  if (!modified.pop()) {
    return t;
  }
  const TermList* newArgs = args.end() - t->arity();
  if (t->isLiteral()) {
    return Literal::create(static_cast<Literal*>(t), newArgs);
  }
  return Term::create(t, newArgs);
}

Literal* EqHelper::replace(Literal* lit, TermList what, TermList by)
{
  // The cast back holds because the Term version returns either the literal itself or the result
  // of Literal::create().
  return static_cast<Literal*>(replace(static_cast<Term*>(lit), what, by));
}

// ================================================================ left-hand sides

VirtualIterator<TermList> EqHelper::getLHSIterator(Literal* lit, const Ordering& ord)
{
  if (!isPositiveEquality(lit)) {
    return VirtualIterator<TermList>::getEmpty();
  }
  TermList t0 = *lit->nthArgument(0);
  TermList t1 = *lit->nthArgument(1);
  switch (ord.getEqualityArgumentOrder(lit)) {
  case Ordering::GREATER:
  case Ordering::GREATER_EQ:
    return one(t0);
  case Ordering::LESS:
  case Ordering::LESS_EQ:
    return one(t1);
  case Ordering::INCOMPARABLE:
    return two(t0, t1);
  // Equal sides would rewrite a term to itself, so neither is offered.
  default: // EQUAL
    return VirtualIterator<TermList>::getEmpty();
  }
}

VirtualIterator<TermList> EqHelper::getSuperpositionLHSIterator(Literal* lit, const Ordering& ord,
                                                                 const Shell::Options& opt)
{
  if (opt.superpositionFromVariables()) {
    return getLHSIterator(lit, ord);
  }
  // The filter runs after the choice of sides: of an incomparable pair X and f(Y) just f(Y) is
  // left.
  return Lib::pvi(Lib::getFilteredIterator(getLHSIterator(lit, ord), IsNonVariable()));
}

VirtualIterator<TermList> EqHelper::getDemodulationLHSIterator(Literal* lit, bool forward, const Ordering& ord,
                                                                const Shell::Options& opt)
{
  if (!isPositiveEquality(lit)) {
    return VirtualIterator<TermList>::getEmpty();
  }
  TermList t0 = *lit->nthArgument(0);
  TermList t1 = *lit->nthArgument(1);
  switch (ord.getEqualityArgumentOrder(lit)) {
  case Ordering::GREATER:
  case Ordering::GREATER_EQ:
    return one(t0);
  case Ordering::LESS:
  case Ordering::LESS_EQ:
    return one(t1);
  case Ordering::INCOMPARABLE: {
    Shell::Options::Demodulation mode = forward ? opt.forwardDemodulation() : opt.backwardDemodulation();
    // Oriented equalities have returned by now, so this mode shuts out the unoriented ones.
    if (mode == Shell::Options::Demodulation::PREORDERED) {
      return VirtualIterator<TermList>::getEmpty();
    }
    // a side rewrites only when it holds every variable of the other
    bool firstServes = t0.containsAllVariablesOf(t1);
    // For the sides f(X, Y) and g(X) the first alone serves, for f(X, Y) and f(Y, X) both do, for
    // f(X) and g(Y) neither. Without the test, matching the chosen side would leave variables of
    // the other side unbound.
    bool secondServes = t1.containsAllVariablesOf(t0);
    if (firstServes && secondServes) {
      return two(t0, t1);
    }
    if (firstServes) {
      return one(t0);
    }
    if (secondServes) {
      return one(t1);
    }
    return VirtualIterator<TermList>::getEmpty();
  }
  default: // EQUAL
    return VirtualIterator<TermList>::getEmpty();
  }
}

VirtualIterator<TermList> EqHelper::getEqualityArgumentIterator(Literal* lit)
{
  return two(*lit->nthArgument(0), *lit->nthArgument(1));
}

// ================================================================ rewritable subterms

VirtualIterator<TermList> EqHelper::getRewritableSubtermIterator(Literal* lit, const Ordering& ord)
{
  using SubtermSet = Lib::DHSet<TermList, TermListHash, Lib::Hash>;
  using Unique = Lib::UniquePersistentIterator<TermList, SubtermSet>;

  TermList chosen = TermList::empty(); // empty: the whole literal
  if (lit->isEquality()) {
    switch (ord.getEqualityArgumentOrder(lit)) {
    case Ordering::INCOMPARABLE:
      break;
    case Ordering::LESS:
    case Ordering::LESS_EQ:
      chosen = *lit->nthArgument(1);
      break;
    // With equal sides the first stands for both.
    default: // GREATER, GREATER_EQ, EQUAL
      chosen = *lit->nthArgument(0);
      break;
    }
  }

  if (chosen.isEmpty()) {
    // the literal's non-variable subterms, the literal itself left out
    NonVariableIterator candidates(lit);
    // A literal such as p(X) has no candidate and returns before a Unique is allocated.
    if (!candidates.hasNext()) {
      return VirtualIterator<TermList>::getEmpty();
    }
    return VirtualIterator<TermList>(new Unique(candidates));
  }
  if (chosen.isVar()) {
    return VirtualIterator<TermList>::getEmpty();
  }
  // the chosen side, then its non-variable subterms
  NonVariableIterator below(chosen.term());
  // The NonVariableIterator leaves out the term it starts from, so the chosen side is put in
  // front: for f(a) the candidates are f(a) and a.
  ChosenThenBelow candidates{chosen, &below, false};
  return VirtualIterator<TermList>(new Unique(candidates));
}

} // namespace Kernel
