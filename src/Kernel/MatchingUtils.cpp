/*
 * The fixed-binder wrappers, literal matching and the variant tests of
 * MatchingUtils. Each keeps its binder or maps in a process-wide object of
 * its own, reset at the start of every call.
 */
#include "Kernel/MatchingUtils.hpp"

#include "Kernel/TermIterators.hpp"

namespace Kernel {

bool MatchingUtils::matchArgs(Term* base, Term* instance)
{
  // Process-wide, reset per call so that warm calls allocate nothing (not reentrant).
  static MapBinder binder;
  binder.reset();
  return matchArgs(base, instance, binder);
}

bool MatchingUtils::matchReversedArgs(Literal* base, Literal* instance)
{
  // Process-wide, reset per call so that warm calls allocate nothing (not reentrant).
  static MapBinder binder;
  binder.reset();
  return matchTerms(*base->nthArgument(0), *instance->nthArgument(1), binder) &&
         matchTerms(*base->nthArgument(1), *instance->nthArgument(0), binder);
}

bool MatchingUtils::match(Literal* base, Literal* instance, bool complementary)
{
  // headersMatch without its call, which only equalities need for their sorts
  if (base->functor() != instance->functor() || (base->polarity() != instance->polarity()) != complementary) {
    return false;
  }
  if (base->arity() == 0) {
    return true;
  }
  // The equality's sort test, two loads through the signature for each
  // side, is left to the pairs whose arguments match: most do not.
  auto sortsAgree = [&]() { return !base->isEquality() || Literal::headersMatch(base, instance, complementary); };
  // Process-wide, reset per attempt so that warm calls allocate nothing (not reentrant).
  static MapBinder binder;
  binder.reset();
  if (matchArgs(base, instance, binder)) {
    return sortsAgree();
  }
  if (!base->commutative()) {
    return false;
  }
  binder.reset();
  return matchTerms(*base->nthArgument(0), *instance->nthArgument(1), binder) &&
         matchTerms(*base->nthArgument(1), *instance->nthArgument(0), binder) && sortsAgree();
}

namespace {

// One disagreement pair of a variant test: both sides must be variables,
// and the correspondence stays one to one.
bool variantPair(TermList a, TermList b, Lib::DHMap<unsigned, unsigned>& leftToRight,
                 Lib::DHMap<unsigned, unsigned>& rightToLeft)
{
  if (!a.isVar() || !b.isVar()) {
    return false;
  }
  unsigned* image;
  if (!leftToRight.getValuePtr(a.var(), image, b.var()) && *image != b.var()) {
    return false;
  }
  if (!rightToLeft.getValuePtr(b.var(), image, a.var()) && *image != a.var()) {
    return false;
  }
  return true;
}

// The pairs of the walk of s against t, starting at s and t themselves.
bool variantTerms(TermList s, TermList t, Lib::DHMap<unsigned, unsigned>& leftToRight,
                  Lib::DHMap<unsigned, unsigned>& rightToLeft, DisagreementSetIterator& pairs)
{
  if (!TermList::sameTop(s, t) || s.isVar()) {
    return variantPair(s, t, leftToRight, rightToLeft);
  }
  pairs.reset(s.term(), t.term(), true);
  while (pairs.hasNext()) {
    auto p = pairs.next();
    if (!variantPair(p.first, p.second, leftToRight, rightToLeft)) {
      return false;
    }
  }
  return true;
}

} // namespace

bool MatchingUtils::haveVariantArgs(Term* t1, Term* t2)
{
  if (t1 == t2) {
    return true;
  }
  // Process-wide, reset per call so that warm calls allocate nothing (not reentrant).
  static Lib::DHMap<unsigned, unsigned> leftToRight;
  static Lib::DHMap<unsigned, unsigned> rightToLeft;
  static DisagreementSetIterator pairs;
  leftToRight.reset();
  rightToLeft.reset();
  pairs.reset(t1, t2, true);
  while (pairs.hasNext()) {
    auto p = pairs.next();
    if (!variantPair(p.first, p.second, leftToRight, rightToLeft)) {
      return false;
    }
  }
  return true;
}

bool MatchingUtils::haveReversedVariantArgs(Term* t1, Term* t2)
{
  // Process-wide, reset per call so that warm calls allocate nothing (not reentrant).
  static Lib::DHMap<unsigned, unsigned> leftToRight;
  static Lib::DHMap<unsigned, unsigned> rightToLeft;
  static DisagreementSetIterator pairs;
  leftToRight.reset();
  rightToLeft.reset();
  return variantTerms(*t1->nthArgument(0), *t2->nthArgument(1), leftToRight, rightToLeft, pairs) &&
         variantTerms(*t1->nthArgument(1), *t2->nthArgument(0), leftToRight, rightToLeft, pairs);
}

bool MatchingUtils::isVariant(Literal* l1, Literal* l2, bool complementary)
{
  if (!Literal::headersMatch(l1, l2, complementary)) {
    return false;
  }
  if (!complementary && l1 == l2) {
    return true;
  }
  if (l1->commutative()) {
    return haveVariantArgs(l1, l2) || haveReversedVariantArgs(l1, l2);
  }
  return haveVariantArgs(l1, l2);
}

} // namespace Kernel
