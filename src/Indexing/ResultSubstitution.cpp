/*
 * Holds the bodies behind the substitution interface: defaults that throw, the proxy factory, the
 * shared identity object and the renaming of query and result variables apart. An operation that
 * an implementation does not override lands in a default here and throws with that operation's
 * constant. The renaming methods wrap their common _renaming in a short-lived Applicator for one
 * side and let SubstHelper walk the argument, so numbers given out by one call hold in the next.
 */
#include "Indexing/ResultSubstitution.hpp"

#include "Kernel/SubstHelper.hpp"
#include "Runtime/Exception.hpp"

using namespace Kernel;

namespace Indexing {

namespace {

// Where the unsupported operations report themselves: a fixed place per
// operation, so that the text does not move when this file is edited.
constexpr const char* RS_FILE = "Indexing/ResultSubstitution";
constexpr int LINE_APPLY_TO_QUERY_TERM = 53;
constexpr int LINE_APPLY_TO_QUERY_LITERAL = 54;
constexpr int LINE_APPLY_TO_RESULT_TERM = 55;
constexpr int LINE_APPLY_TO_RESULT_LITERAL = 56;
constexpr int LINE_APPLY_TO_TERM = 58;
constexpr int LINE_APPLY_TO_LITERAL = 59;
constexpr int LINE_DISJUNCT_APPLY_TO_TERM = 186;
constexpr int LINE_DISJUNCT_APPLY_TO_LITERAL = 187;

// Being noreturn, it lets the value-returning methods below end without a return statement.
[[noreturn]] void notImplemented(int line)
{
  throw Lib::NotImplementedException(RS_FILE, line);
}

} // namespace

// ---------------------------------------------------------------- base defaults

TermList ResultSubstitution::applyToQuery(TermList)
{
  notImplemented(LINE_APPLY_TO_QUERY_TERM);
}

Literal* ResultSubstitution::applyToQuery(Literal*)
{
  notImplemented(LINE_APPLY_TO_QUERY_LITERAL);
}

TermList ResultSubstitution::applyToResult(TermList)
{
  notImplemented(LINE_APPLY_TO_RESULT_TERM);
}

Literal* ResultSubstitution::applyToResult(Literal*)
{
  notImplemented(LINE_APPLY_TO_RESULT_LITERAL);
}

TermList ResultSubstitution::applyTo(TermList, unsigned)
{
  notImplemented(LINE_APPLY_TO_TERM);
}

Literal* ResultSubstitution::applyTo(Literal*, unsigned)
{
  notImplemented(LINE_APPLY_TO_LITERAL);
}

ResultSubstitutionSP ResultSubstitution::fromSubstitution(RobSubstitution* subst, int32_t queryBank,
                                                          int32_t resultBank)
{
  // The proxy stores the bare pointer, so subst must outlive the returned handle and its copies.
  return ResultSubstitutionSP(new RSProxy(subst, queryBank, resultBank));
}

// ---------------------------------------------------------------- identity

ResultSubstitutionSP IdentitySubstitution::instance()
{
  // Process-wide and shared by every caller: it has no state to disturb.
  static ResultSubstitutionSP theInstance(new IdentitySubstitution());
  return theInstance;
}

// ---------------------------------------------------------------- renaming apart

TermList DisjunctQueryAndResultVariablesSubstitution::applyToQuery(TermList t)
{
  // The flag picks the key: query variable 3 is looked up as 6, result variable 3 as 7, so equal
  // numbers on the two sides stay separate.
  Applicator app(true, &_renaming);
  return SubstHelper::apply(t, app);
}

Literal* DisjunctQueryAndResultVariablesSubstitution::applyToQuery(Literal* l)
{
  Applicator app(true, &_renaming);
  return SubstHelper::apply(l, app);
}

TermList DisjunctQueryAndResultVariablesSubstitution::applyToResult(TermList t)
{
  Applicator app(false, &_renaming);
  return SubstHelper::apply(t, app);
}

Literal* DisjunctQueryAndResultVariablesSubstitution::applyToResult(Literal* l)
{
  Applicator app(false, &_renaming);
  return SubstHelper::apply(l, app);
}

TermList DisjunctQueryAndResultVariablesSubstitution::applyTo(TermList, unsigned)
{
  // The base default would throw too; this override differs in the line it reports, 186 instead of
  // 58.
  notImplemented(LINE_DISJUNCT_APPLY_TO_TERM);
}

Literal* DisjunctQueryAndResultVariablesSubstitution::applyTo(Literal*, unsigned)
{
  notImplemented(LINE_DISJUNCT_APPLY_TO_LITERAL);
}

} // namespace Indexing
