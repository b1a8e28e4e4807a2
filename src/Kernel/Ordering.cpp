/*
 * The ordering interface's own operations: the result conversions, the
 * global holder, the orientation cache, the removal of non-maximal
 * literals, the comparison of equalities and the choice of a run's
 * ordering.
 */
#include "Kernel/Ordering.hpp"

#include "Kernel/KBO.hpp"
#include "Kernel/KBOForEPR.hpp"
#include "Kernel/LPO.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"

namespace Kernel {

using Lib::Comparison;
using Lib::List;

// The case analysis of two equalities s1 = s2 and t1 = t2. Each member is
// named after the facts known on entry (Gt greater, GEt greater or equal,
// It incomparable, Lt less, LEt less or equal) and takes its terms in the
// order (s1, s2, t1, t2); exchanging the equalities or the sides of both
// lets one member serve several situations.
class Ordering::EqCmp {
public:
  USE_ALLOCATOR(EqCmp)

  explicit EqCmp(const Ordering& ord) : _ord(ord) {}

  // Compares {s1, s2} with {t1, t2} as multisets. When s1 is below t1 the two equalities trade
  // places and the result is reversed, so the helpers only treat the cases where the first side is
  // greater, greater or equal, or incomparable.
  Result compare(Literal* l1, Literal* l2)
  {
    _s1 = *l1->nthArgument(0);
    _s2 = *l1->nthArgument(1);
    _t1 = *l2->nthArgument(0);
    _t2 = *l2->nthArgument(1);
    // A side found in both equalities cancels out, and the two remaining sides decide: a = b
    // against a = c is just b against c.
    if (_s1 == _t1) {
      return c(_s2, _t2);
    }
    if (_s1 == _t2) {
      return c(_s2, _t1);
    }
    if (_s2 == _t1) {
      return c(_s1, _t2);
    }
    if (_s2 == _t2) {
      return c(_s1, _t1);
    }
    switch (c(_s1, _t1)) {
    case GREATER:
      return compare_s1Gt1(_s1, _s2, _t1, _t2);
    case GREATER_EQ:
      return compare_s1GEt1(_s1, _s2, _t1, _t2);
    case LESS:
      return reverse(compare_s1Gt1(_t1, _t2, _s1, _s2));
    case LESS_EQ:
      return reverse(compare_s1GEt1(_t1, _t2, _s1, _s2));
    default:
      return compare_s1It1(_s1, _s2, _t1, _t2);
    }
  }

private:
  Result c(TermList a, TermList b) const { return _ord.compare(a, b); }
  static bool gtOrGe(Result r) { return r == GREATER || r == GREATER_EQ; }
  // GREATER gives ifGt, GREATER_EQ ifGe, anything else INCOMPARABLE.
  static Result grade(Result r, Result ifGt, Result ifGe)
  {
    return r == GREATER ? ifGt : r == GREATER_EQ ? ifGe : INCOMPARABLE;
  }

  // With s1 above t1, a second side at least as great as t2 settles the matter. Otherwise t2 has
  // to be covered by s1: as plain numbers, {5, 1} against {3, 4} has 5 > 3 and 1 < 4, and 5 > 4
  // then makes the first one greater.
  Result compare_s1Gt1(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    switch (c(s2, t2)) {
    case GREATER:
    case GREATER_EQ:
      return GREATER;
    case LESS:
      return compare_s1Gt1_s2Lt2(s1, s2, t1, t2);
    case LESS_EQ:
      return c(s1, t2) == GREATER ? GREATER : INCOMPARABLE;
    case INCOMPARABLE:
      return compare_s1Gt1_s2It2(s1, s2, t1, t2);
    default:
      return INCOMPARABLE;
    }
  }

  // Only s1 can cover t2 here. If it is strictly greater it covers both t1 and t2; if it may equal
  // t2 it can be used up by it, and s2 must then cover t1.
  Result compare_s1Gt1_s2It2(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    switch (c(s1, t2)) {
    case GREATER:
      return GREATER;
    case GREATER_EQ:
      return grade(c(s2, t1), GREATER, GREATER_EQ);
    default:
      return INCOMPARABLE;
    }
  }

  // The greatest side is s1 or t2, so their comparison is the answer when strict, and an
  // incomparable pair stays incomparable. When the two may be equal they can cancel, which leaves
  // s2 against t1 to decide.
  Result compare_s1Gt1_s2Lt2(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    Result r = c(s1, t2);
    switch (r) {
    case GREATER_EQ:
      return grade(c(s2, t1), GREATER, GREATER_EQ);
    case LESS_EQ:
      return grade(c(t1, s2), LESS, LESS_EQ);
    default:
      return r;
    }
  }

  // For s2 below t2, a t2 above s1 dominates both sides of the first equality. An s1 above t2
  // proves nothing, since s1 may equal t1 and cancel, leaving the smaller s2 against t2.
  Result compare_s1GEt1(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    switch (c(s2, t2)) {
    case GREATER:
      return GREATER;
    case GREATER_EQ:
      return GREATER_EQ;
    case LESS:
      return c(t2, s1) == GREATER ? LESS : INCOMPARABLE;
    case LESS_EQ:
      return compare_s1GEt1_s2LEt2(s1, s2, t1, t2);
    case INCOMPARABLE:
      return compare_s1GEt1_s2It2(s1, s2, t1, t2);
    default:
      return INCOMPARABLE;
    }
  }

  // The straight pairs point in opposite directions, so only the crossed pairs, s1 with t2 and s2
  // with t1, can agree on a direction.
  Result compare_s1GEt1_s2LEt2(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    switch (c(s1, t2)) {
    case GREATER_EQ:
      return gtOrGe(c(s2, t1)) ? GREATER_EQ : INCOMPARABLE;
    case LESS_EQ:
      return gtOrGe(c(t1, s2)) ? LESS_EQ : INCOMPARABLE;
    default:
      return INCOMPARABLE;
    }
  }

  // Even s1 above t2 is not enough alone: s1 might equal t1, and s2 and t2 would remain
  // incomparable. Hence s2 must cover t1 too.
  Result compare_s1GEt1_s2It2(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    switch (c(s1, t2)) {
    case GREATER:
      return gtOrGe(c(s2, t1)) ? GREATER : INCOMPARABLE;
    case GREATER_EQ:
      return grade(c(s2, t1), GREATER, GREATER_EQ);
    default:
      return INCOMPARABLE;
    }
  }

  // Exchanging the sides of both equalities puts the comparable pair first and the incomparable
  // one second, which is the situation the called helpers expect.
  Result compare_s1It1(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    switch (c(s2, t2)) {
    case GREATER:
      return compare_s1Gt1_s2It2(s2, s1, t2, t1);
    case GREATER_EQ:
      return compare_s1GEt1_s2It2(s2, s1, t2, t1);
    case LESS:
      return reverse(compare_s1Gt1_s2It2(t2, t1, s2, s1));
    case LESS_EQ:
      return reverse(compare_s1GEt1_s2It2(t2, t1, s2, s1));
    case INCOMPARABLE:
      return compare_s1It1_s2It2(s1, s2, t1, t2);
    default:
      return INCOMPARABLE;
    }
  }

  // Both straight pairs are incomparable, so s1 can only cover t2 and s2 can only cover t1. Both
  // crossed pairs must point the same way, and one strict pair makes the result strict.
  Result compare_s1It1_s2It2(TermList s1, TermList s2, TermList t1, TermList t2)
  {
    switch (c(s1, t2)) {
    case GREATER:
      return gtOrGe(c(s2, t1)) ? GREATER : INCOMPARABLE;
    case GREATER_EQ:
      return grade(c(s2, t1), GREATER, GREATER_EQ);
    case LESS:
      return gtOrGe(c(t1, s2)) ? LESS : INCOMPARABLE;
    case LESS_EQ:
      return grade(c(t1, s2), LESS, LESS_EQ);
    default:
      return INCOMPARABLE;
    }
  }

  const Ordering& _ord;
  // the sides of the current call; scratch, overwritten by the next one
  TermList _s1, _s2, _t1, _t2;
};

// The helper only stores the reference while the ordering is still under construction; the virtual
// comparisons are not called until later.
Ordering::Ordering() : _eqCmp(new EqCmp(*this)) {}

Ordering::~Ordering() { delete _eqCmp; }

Ordering::Result Ordering::compareEqualities(Literal* l1, Literal* l2) const { return _eqCmp->compare(l1, l2); }

Ordering::Result Ordering::getEqualityArgumentOrder(Literal* eq) const
{
  // Another ordering neither reads nor writes the cache, since its answer could differ from the
  // stored one.
  if (this != globalOrdering()) {
    return compare(*eq->nthArgument(0), *eq->nthArgument(1));
  }
  unsigned cached = eq->getArgumentOrderValue();
  if (cached != 0) {
    return static_cast<Result>(cached);
  }
  Result r = compare(*eq->nthArgument(0), *eq->nthArgument(1));
  eq->setArgumentOrderValue(static_cast<unsigned>(r));
  return r;
}

// Works on the links rather than the nodes, so dropping the first literal updates the caller's
// list head too. For a, b, c with b above a and c incomparable to b, a is unlinked, b takes its
// place and is compared with c, and b, c remain.
void Ordering::removeNonMaximal(List<Literal*>*& lits) const
{
  List<Literal*>** current = &lits;
  while (*current) {
    List<Literal*>** later = (*current)->tailRef();
    while (*later) {
      Result r = compare((*current)->head(), (*later)->head());
      if (r == GREATER || r == GREATER_EQ || r == EQUAL) {
        // The link now holds the literal after the dropped one, so it is examined next without
        // advancing.
        List<Literal*>* dropped = *later;
        *later = dropped->tail();
        delete dropped;
      } else if (r == LESS || r == LESS_EQ) {
        List<Literal*>* dropped = *current;
        *current = dropped->tail();
        delete dropped;
        if (!*current) {
          return;
        }
        // The scan restarts behind the new current literal, which has not yet been compared with
        // those after it. The old link may also have been inside the node just deleted.
        later = (*current)->tailRef();
      } else {
        later = (*later)->tailRef();
      }
    }
    current = (*current)->tailRef();
  }
}

Ordering::Result Ordering::reverse(Result r)
{
  switch (r) {
  case GREATER:
    return LESS;
  case LESS:
    return GREATER;
  case GREATER_EQ:
    return LESS_EQ;
  case LESS_EQ:
    return GREATER_EQ;
  default:
    return r;
  }
}

Ordering::Result Ordering::fromComparison(Comparison c)
{
  switch (c) {
  case Lib::LESS:
    return LESS;
  case Lib::EQUAL:
    return EQUAL;
  default:
    return GREATER;
  }
}

// LESS_EQ and INCOMPARABLE also come out as greater, so the conversion suits only results known to
// be total.
Comparison Ordering::intoComparison(Result r)
{
  switch (r) {
  case LESS:
    return Lib::LESS;
  case EQUAL:
    return Lib::EQUAL;
  default:
    return Lib::GREATER;
  }
}

const char* Ordering::resultToString(Result r)
{
  switch (r) {
  case GREATER:
    return "GREATER";
  case LESS:
    return "LESS";
  case GREATER_EQ:
    return "GREATER_EQ";
  case LESS_EQ:
    return "LESS_EQ";
  case EQUAL:
    return "EQUAL";
  default:
    return "INCOMPARABLE";
  }
}

Lib::SmartPtr<Ordering>& Ordering::globalHolder()
{
  static Lib::SmartPtr<Ordering> holder;
  return holder;
}

bool Ordering::trySetGlobalOrdering(Lib::SmartPtr<Ordering> ord)
{
  Lib::SmartPtr<Ordering>& holder = globalHolder();
  if (holder.ptr()) {
    return false;
  }
  holder = ord;
  return true;
}

Ordering* Ordering::create(Problem& prb, const Shell::Options& opt)
{
  using Shell::Options;
  // The kind of ordering follows the environment's options, while opt is handed to the constructor
  // and controls the printing.
  const Options& envOpt = *Lib::env.options;
  Ordering* out;
  if (envOpt.termOrdering() == Options::TermOrdering::LPO) {
    out = new LPO(prb, opt);
  } else if (prb.getProperty()->maxFunctionArity() > 0 || Lib::env.colorUsed ||
             !envOpt.functionWeights().empty() ||
             // induction axioms bring in terms with arguments ($sum, constructors)
             envOpt.induction() != Options::Induction::NONE) {
    out = new KBO(prb, opt);
  } else {
    // Reached only when no function of the problem takes arguments, no colours or function weights
    // are in use and induction is off.
    out = new KBOForEPR(prb, opt);
  }
  if (opt.showEverything() || opt.showOrdering()) {
    Lib::env.beginOutput();
    out->show(Lib::env.out());
    Lib::env.endOutput();
  }
  return out;
}

} // namespace Kernel
