/*
 * Recognises extensionality clauses and files a record of each under the sort of its equality X =
 * Y. addIfExtensionality tests a clause and passes it to store(), which sets the clause's mark,
 * the record and the counters together. Removal is lazy and happens inside the iterator, so _size
 * can include clauses that are no longer active until their sort is walked.
 */
#include "Saturation/ExtensionalityClauseContainer.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Preprocessing/TheoryFinder.hpp"

namespace Saturation {

using Kernel::Clause;
using Kernel::Literal;

namespace {

bool isPositiveTwoVarEquality(const Literal* l) { return l->isPositive() && l->isTwoVarEquality(); }

Literal* firstPositiveTwoVarEquality(Clause* cl)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    if (isPositiveTwoVarEquality((*cl)[i])) {
      return (*cl)[i];
    }
  }
  return nullptr;
}

} // namespace

ExtensionalityClauseContainer::ExtensionalityClauseContainer(const Shell::Options& opt)
    : _size(0), _maxLength(opt.extensionalityMaxLength()),
      _onlyKnown(opt.extensionalityResolution() == Shell::Options::ExtensionalityResolution::KNOWN),
      _onlyTagged(opt.extensionalityResolution() == Shell::Options::ExtensionalityResolution::TAGGED),
      _allowPosEq(opt.extensionalityAllowPosEq())
{
  // The sort number is the index into _bySort, so there must be one entry per sort, even if it
  // stays empty.
  unsigned sorts = Lib::env.sorts->count();
  for (unsigned s = 0; s < sorts; s++) {
    _bySort.push(nullptr);
  }
}

ExtensionalityClauseContainer::~ExtensionalityClauseContainer()
{
  // the clauses may be gone already: their marks are left as they are
  for (RecordList* list : _bySort) {
    RecordList::destroy(list);
  }
}

Literal* ExtensionalityClauseContainer::addIfExtensionality(Clause* cl)
{
  // The mark shows that a record exists, so a clause offered again gets its literal back without a
  // second record.
  if (cl->isExtensionality()) {
    return firstPositiveTwoVarEquality(cl);
  }
  unsigned len = cl->length();
  // Empty and unit clauses are out: a lone X = Y has no other literal to state a condition.
  if (len <= 1) {
    return nullptr;
  }
  // With a maximum of 3, clauses of two or three literals pass and one of four is refused.
  if (_maxLength >= 2 && len > _maxLength) {
    return nullptr;
  }

  Literal* ext = nullptr;
  // In this mode the matcher alone judges the shape; the limits on other equalities below are not
  // applied, though the length bound above is.
  if (_onlyKnown) {
    if (!Shell::TheoryFinder::matchKnownExtensionality(cl)) {
      return nullptr;
    }
    ext = firstPositiveTwoVarEquality(cl);
  } else {
    if (_onlyTagged && !cl->isTaggedExtensionality()) {
      return nullptr;
    }
    // process-wide and reused: one flag per sort, for the equalities seen before X = Y
    static Lib::Stack<bool> sortSeen;
    sortSeen.reset();
    for (unsigned s = 0; s < _bySort.size(); s++) {
      sortSeen.push(false);
    }
    for (unsigned i = 0; i < len; i++) {
      Literal* l = (*cl)[i];
      if (!l->isEquality()) {
        continue;
      }
      if (isPositiveTwoVarEquality(l)) {
        unsigned sort = l->getTwoVarEqSort();
        // Refuses a second X = Y of whatever sort, a sort without a list, and an earlier equality
        // of the same sort.
        if (ext || sort >= sortSeen.size() || sortSeen[sort]) {
          return nullptr;
        }
        ext = l;
        continue;
      }
      if (l->isPositive() && !_allowPosEq) {
        return nullptr;
      }
      unsigned sort = Kernel::SortHelper::getEqualityArgumentSort(l);
      // Makes the sort rule independent of literal order. An equality of the same sort before X =
      // Y is noted here and caught when X = Y arrives; one after it is caught by the direct
      // comparison.
      if (!ext) {
        if (sort < sortSeen.size()) {
          sortSeen[sort] = true;
        }
      } else if (sort == ext->getTwoVarEqSort()) {
        return nullptr;
      }
    }
  }
  // a sort made after the container has no list
  if (!ext || ext->getTwoVarEqSort() >= _bySort.size()) {
    return nullptr;
  }
  store(cl, ext, ext->getTwoVarEqSort());
  return ext;
}

void ExtensionalityClauseContainer::store(Clause* cl, Literal* lit, unsigned sort)
{
  cl->setExtensionality(true);
  RecordList::push(ExtensionalityClause(cl, lit, sort), _bySort[sort]);
  _size++;
  Lib::env.statistics->extensionalityClauses++;
}

// Walks one sort's list through the link that points at the next record,
// unlinking inactive records on the way.
class ExtensionalityClauseContainer::ActiveIterator : public Lib::IteratorCore<ExtensionalityClause> {
public:
  ActiveIterator(ExtensionalityClauseContainer& owner, RecordList** link) : _owner(owner), _link(link) {}

  // Must come before each next(), which does not skip inactive records itself. Calling it twice is
  // harmless, as it stops at an active record.
  bool hasNext() override
  {
    // Reads the clause, so it must still exist during a walk. Clauses not yet active lose their
    // record too.
    while (*_link && (*_link)->head().clause->store() != Clause::ACTIVE) {
      RecordList* dead = *_link;
      *_link = dead->tail();
      dead->head().clause->setExtensionality(false);
      _owner._size--;
      delete dead;
    }
    return *_link != nullptr;
  }
  ExtensionalityClause next() override
  {
    RecordList* cell = *_link;
    // The walk now continues from inside this cell, which must therefore stay in the list until
    // the walk moves on.
    _link = cell->tailRef();
    return cell->head();
  }

private:
  ExtensionalityClauseContainer& _owner;
  RecordList** _link;
};

Lib::VirtualIterator<ExtensionalityClause> ExtensionalityClauseContainer::activeIterator(unsigned sort)
{
  if (sort >= _bySort.size()) {
    return Lib::VirtualIterator<ExtensionalityClause>::getEmpty();
  }
  return Lib::VirtualIterator<ExtensionalityClause>(new ActiveIterator(*this, &_bySort[sort]));
}

} // namespace Saturation
