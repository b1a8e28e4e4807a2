/*
 * Reorders the literals inside clauses and the units of a list by structure and by how often
 * symbols occur. Occurrences are counted over the whole list first, then literals are sorted, then
 * units, since each stage reads the result of the one before. The sorter calls back into lessThan,
 * which rests on three-way comparisons that descend from formulas and literals into terms and back
 * into formulas nested in terms. Distinct objects may compare as equal, so EQUAL here means no
 * preference, not identity.
 */
#include "Shell/Preprocessing/Normalisation.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Sort.hpp"

using namespace Kernel;
using Lib::Comparison;
using Lib::EQUAL;
using Lib::GREATER;
using Lib::LESS;

namespace Shell {

namespace {

// Tests the order directly instead of subtracting, because an unsigned difference such as 2 - 3
// would wrap to a large positive value.
template <typename T>
Comparison byValue(T a, T b)
{
  return a < b ? LESS : (a > b ? GREATER : EQUAL);
}

} // namespace

// The counter is built from the global signature, which must therefore exist before this object
// does.
Normalisation::Normalisation() : _counter(*Lib::env.signature) {}

// ---------------------------------------------------------------- normalising

void Normalisation::normalise(Problem& prb) { prb.unitList() = normalise(prb.unitList()); }

// Consumes the list: its cells are destroyed and the units move to new cells, so a caller must
// continue with the returned list, as the overload for a problem does. An empty list yields null.
Lib::List<Unit*>* Normalisation::normalise(Lib::List<Unit*>* units)
{
  if (!units) {
    return nullptr;
  }
  // Must precede every sort below, because ties between different symbols of equal arity are
  // decided by these counts.
  _counter.count(units, 1);
  size_t n = Lib::List<Unit*>::length(units);
  Lib::Sort<Unit*, Normalisation> sorted(n, *this);
  for (Lib::List<Unit*>* c = units; c; c = c->tail()) {
    // The literals are put in order before units are compared, since clauses are compared position
    // by position.
    normalise(c->head());
    sorted.add(c->head());
  }
  if (n >= 2) {
    sorted.sort();
  }
  Lib::List<Unit*>* result = nullptr;
  // Built from the back, so sorted[0] ends up at the head. The index runs from n to 1 because an
  // unsigned one could not go below 0 to end the loop.
  for (size_t i = n; i > 0; i--) {
    result = new Lib::List<Unit*>(sorted[i - 1], result);
  }
  Lib::List<Unit*>::destroy(units);
  return result;
}

// Formula units keep their inner order; only clauses with at least two literals change, and they
// change in place.
void Normalisation::normalise(Unit* unit)
{
  if (!unit->isClause()) {
    return;
  }
  Clause* c = unit->asClause();
  unsigned n = c->length();
  if (n < 2) {
    return;
  }
  Lib::Sort<Literal*, Normalisation> sorted(n, *this);
  for (unsigned i = 0; i < n; i++) {
    sorted.add((*c)[i]);
  }
  sorted.sort();
  for (unsigned i = 0; i < n; i++) {
    (*c)[i] = sorted[i];
  }
  // The clause is told only after all positions have been rewritten.
  c->notifyLiteralReorder();
}

// ---------------------------------------------------------------- literals

Comparison Normalisation::compare(Literal* l1, Literal* l2)
{
  if (l1 == l2) {
    return EQUAL;
  }
  if (l1->shared() != l2->shared()) {
    return l1->shared() ? LESS : GREATER;
  }
  // Weight and variable occurrences are read only from shared literals; the test above ensures
  // that both are shared or neither is.
  if (l1->shared()) {
    Comparison c = byValue(l1->weight(), l2->weight());
    if (c != EQUAL) {
      return c;
    }
  }
  if (l1->polarity() != l2->polarity()) {
    return l1->isPositive() ? GREATER : LESS;
  }
  if (l1->isEquality() != l2->isEquality()) {
    return l1->isEquality() ? LESS : GREATER;
  }
  if (!l1->isEquality() && l1->functor() != l2->functor()) {
    Comparison c = byValue(l1->arity(), l2->arity());
    if (c != EQUAL) {
      return c;
    }
    if (l1->shared() && l2->shared()) {
      c = byValue(l1->numVarOccs(), l2->numVarOccs());
      if (c != EQUAL) {
        return c;
      }
    }
    // Rarer predicates come first. With positive counts 2 and 2 and negative counts 1 and 3, the
    // first predicate is LESS. If all three counts agree, the arguments decide, so different
    // predicates can still tie.
    const SymCounter::Pred& p1 = _counter.getPred(l1->functor());
    const SymCounter::Pred& p2 = _counter.getPred(l2->functor());
    c = byValue(p1.positive, p2.positive);
    if (c == EQUAL) {
      c = byValue(p1.negative, p2.negative);
    }
    if (c == EQUAL) {
      c = byValue(p1.both, p2.both);
    }
    if (c != EQUAL) {
      return c;
    }
  }
  return compareArgs(l1, l2);
}

// Variables are equal to each other and less than terms; numbers ignored.
Comparison Normalisation::compareArgs(Term* t1, Term* t2)
{
  unsigned n = t1->arity() < t2->arity() ? t1->arity() : t2->arity();
  for (unsigned i = 0; i < n; i++) {
    Comparison c = compare(*t1->nthArgument(i), *t2->nthArgument(i));
    if (c != EQUAL) {
      return c;
    }
  }
  return EQUAL;
}

Comparison Normalisation::compare(TermList t1, TermList t2)
{
  if (t1.isVar()) {
    // Which variables coincide is not seen here: p(X,X) and p(X,Y) tie.
    return t2.isVar() ? EQUAL : LESS;
  }
  if (t2.isVar()) {
    return GREATER;
  }
  return compare(t1.term(), t2.term());
}

// ---------------------------------------------------------------- terms

Comparison Normalisation::compareSpecial(Term* t1, Term* t2)
{
  // Expects two special terms with the same functor, which the caller has checked. The branches of
  // an if-then-else are left out, as they are ordinary arguments that the caller compares
  // afterwards.
  Term::SpecialTermData* s1 = t1->getSpecialData();
  Term::SpecialTermData* s2 = t2->getSpecialData();
  switch (t1->functor()) {
  case Term::SF_ITE:
    return compare(s1->getCondition(), s2->getCondition());
  case Term::SF_LET: {
    Comparison c = byValue(VList::length(s1->getVariables()), VList::length(s2->getVariables()));
    return c != EQUAL ? c : compare(s1->getBinding(), s2->getBinding());
  }
  case Term::SF_TUPLE:
    return compare(s1->getTupleTerm(), s2->getTupleTerm());
  case Term::SF_LET_TUPLE: {
    Comparison c = byValue(VList::length(s1->getTupleSymbols()), VList::length(s2->getTupleSymbols()));
    return c != EQUAL ? c : compare(s1->getBinding(), s2->getBinding());
  }
  default:
    return EQUAL;
  }
}

Comparison Normalisation::compare(Term* t1, Term* t2)
{
  if (t1 == t2) {
    return EQUAL;
  }
  if (t1->isSpecial() != t2->isSpecial()) {
    return t1->isSpecial() ? LESS : GREATER;
  }
  if (t1->isSpecial()) {
    if (t1->functor() != t2->functor()) {
      return byValue(t1->functor(), t2->functor());
    }
    if (t1->isFormula()) {
      // the wrapped formulas decide, equal included
      return compare(t1->getSpecialData()->getFormula(), t2->getSpecialData()->getFormula());
    }
    Comparison c = compareSpecial(t1, t2);
    if (c != EQUAL) {
      return c;
    }
  }
  if (t1->shared() != t2->shared()) {
    return t1->shared() ? LESS : GREATER;
  }
  if (t1->shared()) {
    Comparison c = byValue(t1->weight(), t2->weight());
    if (c == EQUAL) {
      c = byValue(t1->numVarOccs(), t2->numVarOccs());
    }
    if (c != EQUAL) {
      return c;
    }
  }
  // Different functions of equal arity are ordered by count, the rarer first: 3 occurrences come
  // before 5.
  if (t1->functor() != t2->functor()) {
    Comparison c = byValue(t1->arity(), t2->arity());
    if (c == EQUAL) {
      c = byValue(_counter.getFun(t1->functor()), _counter.getFun(t2->functor()));
    }
    if (c != EQUAL) {
      return c;
    }
  }
  return compareArgs(t1, t2);
}

// ---------------------------------------------------------------- formulas

Comparison Normalisation::compare(Formula* f1, Formula* f2)
{
  // Walks both formulas in lockstep, and the first differing pair of subformulas decides. If one
  // walk ends with no difference found, the formula with fewer subformulas is LESS.
  SubformulaIterator it1(f1);
  SubformulaIterator it2(f2);
  for (;;) {
    if (!it1.hasNext()) {
      return it2.hasNext() ? LESS : EQUAL;
    }
    if (!it2.hasNext()) {
      return GREATER;
    }
    Formula* g1 = it1.next();
    Formula* g2 = it2.next();
    Comparison c = byValue(static_cast<unsigned>(g1->connective()), static_cast<unsigned>(g2->connective()));
    if (c != EQUAL) {
      return c;
    }
    switch (g1->connective()) {
    case LITERAL:
      c = compare(g1->literal(), g2->literal());
      break;
    case FORALL:
    case EXISTS:
      // Just the number of quantified variables matters, so a quantifier over one variable
      // precedes the same quantifier over two.
      c = byValue(VList::length(g1->vars()), VList::length(g2->vars()));
      break;
    case BOOL_TERM:
      c = compare(g1->getBooleanTerm(), g2->getBooleanTerm());
      break;
    default:
      break;
    }
    if (c != EQUAL) {
      return c;
    }
  }
}

// ---------------------------------------------------------------- less-than

bool Normalisation::lessThan(Literal* l1, Literal* l2) { return compare(l1, l2) == LESS; }

bool Normalisation::lessThan(Formula* f1, Formula* f2) { return compare(f1, f2) == LESS; }

bool Normalisation::lessThan(Clause* c1, Clause* c2)
{
  if (c1->length() != c2->length()) {
    return c1->length() < c2->length();
  }
  for (unsigned i = 0; i < c1->length(); i++) {
    Comparison c = compare((*c1)[i], (*c2)[i]);
    if (c != EQUAL) {
      return c == LESS;
    }
  }
  // Clauses that tie throughout are not less than each other, which keeps the order strict.
  return false;
}

bool Normalisation::lessThan(Unit* u1, Unit* u2)
{
  if (u1->inputType() != u2->inputType()) {
    // Reversed on purpose: the larger input type comes first.
    return u1->inputType() > u2->inputType();
  }
  if (u1->isClause() != u2->isClause()) {
    return u1->isClause();
  }
  if (u1->isClause()) {
    return lessThan(u1->asClause(), u2->asClause());
  }
  return lessThan(u1->asFormulaUnit()->formula(), u2->asFormulaUnit()->formula());
}

} // namespace Shell
