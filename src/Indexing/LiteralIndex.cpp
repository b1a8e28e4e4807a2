/*
 * Feeds clause additions and removals into a literal indexing structure and passes queries on to
 * it. A container event reaches a class's handleClause, which picks literals by clause length,
 * selection or weight and hands each pair to handleLiteral, where the adding flag decides between
 * insert and remove. The picking never looks at that flag, so both directions walk the same path.
 * The weight-based classes rank literals with beats, whose tie-break gives one winner for a given
 * set of literals.
 */
#include "Indexing/LiteralIndex.hpp"

#include <utility>

#include "Runtime/TimeCounter.hpp"

using Kernel::Clause;
using Kernel::Literal;

namespace Indexing {

namespace {

// A literal's weight less its distinct variables: at least 1, since the
// weight counts the predicate and every variable occurrence.
unsigned key(Literal* l)
{
  // Taking one for each symbol, p(x,y) weighs 3 and has key 1, while p(x,x) also weighs 3 but has
  // key 2: a repeated variable restricts what can match, so it ranks higher.
  return l->weight() - l->getDistinctVars();
}

// The heavier of two literals; equal keys go to the later shared one, so
// that the choice never depends on where the literals stand.
bool beats(Literal* l, Literal* m)
{
  unsigned kl = key(l);
  unsigned km = key(m);
  // The comparison is strict, so a literal never beats itself and a repeated literal leaves the
  // earlier choice standing.
  return kl > km || (kl == km && m->getId() < l->getId());
}

bool isPositiveEquality(Literal* l)
{
  return l->isEquality() && l->isPositive();
}

} // namespace

// ---------------------------------------------------------------- LiteralIndex

LiteralIndex::~LiteralIndex()
{
  // The structure must come from new and belong to this index alone, since it dies here.
  delete _is;
}

LiteralIndex::ResultIterator LiteralIndex::getAll()
{
  return _is->getAll();
}

LiteralIndex::ResultIterator LiteralIndex::getUnifications(Literal* lit, bool complementary, bool withSubstitutions)
{
  return _is->getUnifications(lit, complementary, withSubstitutions);
}

LiteralIndex::ResultIterator LiteralIndex::getUnificationsWithConstraints(Literal* lit, bool complementary,
                                                                          bool withSubstitutions)
{
  return _is->getUnificationsWithConstraints(lit, complementary, withSubstitutions);
}

LiteralIndex::ResultIterator LiteralIndex::getGeneralizations(Literal* lit, bool complementary,
                                                              bool withSubstitutions)
{
  return _is->getGeneralizations(lit, complementary, withSubstitutions);
}

LiteralIndex::ResultIterator LiteralIndex::getInstances(Literal* lit, bool complementary, bool withSubstitutions)
{
  return _is->getInstances(lit, complementary, withSubstitutions);
}

unsigned LiteralIndex::getUnificationCount(Literal* lit, bool complementary)
{
  return static_cast<unsigned>(_is->getUnificationCount(lit, complementary));
}

// Removal has to name the same literal and clause as the insertion did, so a subclass must not let
// its choice depend on adding.
void LiteralIndex::handleLiteral(Literal* lit, Clause* c, bool adding)
{
  if (adding) {
    _is->insert(lit, c);
  } else {
    _is->remove(lit, c);
  }
}

// ---------------------------------------------------------------- the family

void GeneratingLiteralIndex::handleClause(Clause* c, bool adding)
{
  Lib::TimeCounter tc(Lib::TC_BINARY_RESOLUTION_INDEX_MAINTENANCE);
  // The selected literals are read as the front of the clause: with 5 literals and 2 selected,
  // positions 0 and 1 are stored. Selection therefore has to be settled before the clause is
  // added.
  unsigned selected = c->numSelected();
  for (unsigned i = 0; i < selected; i++) {
    handleLiteral((*c)[i], c, adding);
  }
}

void SimplifyingLiteralIndex::handleClause(Clause* c, bool adding)
{
  Lib::TimeCounter tc(Lib::TC_BACKWARD_SUBSUMPTION_INDEX_MAINTENANCE);
  for (unsigned i = 0; i < c->length(); i++) {
    handleLiteral((*c)[i], c, adding);
  }
}

void UnitClauseLiteralIndex::handleClause(Clause* c, bool adding)
{
  // The empty clause leaves here too, and the timer starts only for clauses that are really
  // stored.
  if (c->length() != 1) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_UNIT_CLAUSE_INDEX_MAINTENANCE);
  handleLiteral((*c)[0], c, adding);
}

void NonUnitClauseLiteralIndex::handleClause(Clause* c, bool adding)
{
  if (c->length() < 2) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_NON_UNIT_CLAUSE_INDEX_MAINTENANCE);
  // The length test above counts all literals, so a clause of two literals with one selected is
  // still taken and stores that one.
  unsigned n = _selectedOnly ? c->numSelected() : c->length();
  for (unsigned i = 0; i < n; i++) {
    handleLiteral((*c)[i], c, adding);
  }
}

void FwSubsSimplifyingLiteralIndex::handleClause(Clause* c, bool adding)
{
  if (c->length() < 2) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_FORWARD_SUBSUMPTION_INDEX_MAINTENANCE);
  // Position 0 exists because shorter clauses have left. With keys 3, 5, 5 and ids 7, 9, 4 the
  // choice moves to id 9 and stays there, as id 4 loses the tie.
  Literal* best = (*c)[0];
  for (unsigned i = 1; i < c->length(); i++) {
    if (beats((*c)[i], best)) {
      best = (*c)[i];
    }
  }
  handleLiteral(best, c, adding);
}

void FSDLiteralIndex::handleClause(Clause* c, bool adding)
{
  unsigned n = c->length();
  if (n < 2) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_FSD_INDEX_MAINTENANCE);
  bool hasPositiveEquality = false;
  for (unsigned i = 0; i < n && !hasPositiveEquality; i++) {
    hasPositiveEquality = isPositiveEquality((*c)[i]);
  }
  if (!hasPositiveEquality) {
    return;
  }
  // One pass keeps the two top-ranked literals in order. Keys 2, 6, 4 start as best 6 and second 2
  // after the swap; then 4 fails against 6 but replaces 2.
  Literal* best = (*c)[0];
  Literal* second = (*c)[1];
  if (beats(second, best)) {
    std::swap(best, second);
  }
  for (unsigned i = 2; i < n; i++) {
    Literal* l = (*c)[i];
    if (beats(l, best)) {
      // The old best must move down before it is overwritten, or the runner-up would be lost.
      second = best;
      best = l;
    } else if (beats(l, second)) {
      second = l;
    }
  }
  if (!isPositiveEquality(best)) {
    handleLiteral(best, c, adding);
  } else if (!isPositiveEquality(second)) {
    handleLiteral(second, c, adding);
  } else {
    // Either equality may serve as the rewriting one, leaving the other to be matched, so both are
    // stored.
    handleLiteral(best, c, adding);
    handleLiteral(second, c, adding);
  }
}

void DismatchingLiteralIndex::handleClause(Clause* c, bool adding)
{
  for (unsigned i = 0; i < c->length(); i++) {
    handleLiteral((*c)[i], c, adding);
  }
}

void DismatchingLiteralIndex::addLiteral(Literal* lit)
{
  // Such an entry has no clause, so code reading the query results must expect a null clause.
  _is->insert(lit, nullptr);
}

} // namespace Indexing
