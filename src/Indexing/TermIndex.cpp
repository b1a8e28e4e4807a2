/*
 * Keeps term indices in step with a clause container and passes queries on to the indexing
 * structure. Each handleClause enumerates the terms its index wants from a clause and hands them
 * to update, which inserts or removes a (term, literal, clause) entry according to adding.
 * Addition and removal share one enumeration, so a clause has to be removed in the state in which
 * it was added, with the same selected literals where those decide.
 */
#include "Indexing/TermIndex.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"

using namespace Kernel;

namespace Indexing {

namespace {

void update(TermIndexingStructure* is, TermList t, Literal* lit, Clause* c, bool adding)
{
  if (adding) {
    is->insert(t, lit, c);
  } else {
    is->remove(t, lit, c);
  }
}

} // namespace

TermIndex::~TermIndex()
{
  delete _is;
}

TermIndex::ResultIterator TermIndex::getUnifications(TermList t, bool retrieveSubstitutions)
{
  return _is->getUnifications(t, retrieveSubstitutions);
}

TermIndex::ResultIterator TermIndex::getUnificationsWithConstraints(TermList t, bool retrieveSubstitutions)
{
  return _is->getUnificationsWithConstraints(t, retrieveSubstitutions);
}

TermIndex::ResultIterator TermIndex::getGeneralizations(TermList t, bool retrieveSubstitutions)
{
  return _is->getGeneralizations(t, retrieveSubstitutions);
}

TermIndex::ResultIterator TermIndex::getInstances(TermList t, bool retrieveSubstitutions)
{
  return _is->getInstances(t, retrieveSubstitutions);
}

void SuperpositionSubtermIndex::handleClause(Clause* c, bool adding)
{
  Lib::TimeCounter tc(Lib::TC_BACKWARD_SUPERPOSITION_INDEX_MAINTENANCE);
  // Selected literals stand first in a clause, so the first numSelected positions cover them.
  unsigned selected = c->numSelected();
  for (unsigned i = 0; i < selected; i++) {
    Literal* lit = (*c)[i];
    Lib::VirtualIterator<TermList> terms = EqHelper::getRewritableSubtermIterator(lit, _ord);
    while (terms.hasNext()) {
      update(_is, terms.next(), lit, c, adding);
    }
  }
}

void SuperpositionLHSIndex::handleClause(Clause* c, bool adding)
{
  Lib::TimeCounter tc(Lib::TC_FORWARD_SUPERPOSITION_INDEX_MAINTENANCE);
  unsigned selected = c->numSelected();
  for (unsigned i = 0; i < selected; i++) {
    Literal* lit = (*c)[i];
    Lib::VirtualIterator<TermList> sides = EqHelper::getSuperpositionLHSIterator(lit, _ord, _opt);
    while (sides.hasNext()) {
      update(_is, sides.next(), lit, c, adding);
    }
  }
}

void DemodulationLHSIndex::handleClause(Clause* c, bool adding)
{
  // Tested first, so that an empty clause does not reach the access to literal 0 below and clauses
  // of other lengths cost no timing.
  if (c->length() != 1) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_FORWARD_DEMODULATION_INDEX_MAINTENANCE);
  Literal* lit = (*c)[0];
  Lib::VirtualIterator<TermList> sides = EqHelper::getDemodulationLHSIterator(lit, true, _ord, _opt);
  while (sides.hasNext()) {
    update(_is, sides.next(), lit, c, adding);
  }
}

void DemodulationSubtermIndex::handleClause(Clause* c, bool adding)
{
  Lib::TimeCounter tc(Lib::TC_BACKWARD_DEMODULATION_INDEX_MAINTENANCE);
  // The terms of the current literal already handled; one set for the
  // process, emptied per literal, since nothing here can call back in.
  static Lib::DHSet<TermList, TermListHash, Lib::Hash> inserted;
  for (unsigned i = 0; i < c->length(); i++) {
    Literal* lit = (*c)[i];
    inserted.reset();
    NonVariableIterator subterms(lit);
    while (subterms.hasNext()) {
      TermList t = subterms.next();
      // In p(g(a), g(a)) the first g(a) and its a are stored; the second g(a) is refused by the
      // set, and right steps over its a. The structure thus gets each term once per literal, and
      // removal asks for each just once too.
      if (!inserted.insert(t)) {
        // its subterms were handled with it
        subterms.right();
        continue;
      }
      update(_is, t, lit, c, adding);
    }
  }
}

} // namespace Indexing
