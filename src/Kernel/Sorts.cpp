/*
 * Keeps the table of sorts, in which a sort's number is its position in the list and its name is
 * the key that finds it. Plain and structured sorts are all added through findOrAdd, so asking
 * again for a name returns the existing number. Array and tuple sorts are named after their
 * components, which lets equal structures share one sort.
 */
#include "Kernel/Sorts.hpp"

#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

#include "Kernel/Signature.hpp"

namespace Kernel {

Sorts::SortInfo::SortInfo(const vstring& name, unsigned id, bool interpreted) : _id(id)
{
  // Quotes go only into the record's printed name; the name map keeps the text as passed, so
  // lookups must use the unquoted form.
  if (Signature::symbolNeedsQuoting(name, interpreted, 0)) {
    _name = "'" + name + "'";
  } else {
    _name = name;
  }
}

Sorts::TupleSort::TupleSort(const vstring& name, unsigned id, unsigned arity, const unsigned* sorts)
    : StructuredSortInfo(name, StructuredSort::TUPLE, id), _sorts(arity)
{
  for (unsigned i = 0; i < arity; i++) {
    _sorts[i] = sorts[i];
  }
}

Sorts::Sorts() : _hasSort(false)
{
  // The order matters: these calls give the numbers 0 to 4, which have to agree with the SRT_
  // constants used as indices.
  addSort("$i", true);
  addSort("$o", true);
  addSort("$int", true);
  addSort("$rat", true);
  addSort("$real", true);
  // findOrAdd raised the flag for the built-in sorts; clearing it makes it tell only of sorts
  // added later.
  _hasSort = false;
}

Sorts::~Sorts()
{
  while (_sorts.isNonEmpty()) {
    delete _sorts.pop();
  }
}

template <class Make>
unsigned Sorts::findOrAdd(const vstring& name, bool& added, Make make)
{
  unsigned result;
  if (_sortNames.find(name, result)) {
    added = false;
    return result;
  }
  _hasSort = true;
  // The number is taken before the push, so it equals the index the new record will have.
  result = count();
  _sorts.push(make(result));
  _sortNames.insert(name, result);
  added = true;
  return result;
}

unsigned Sorts::addSort(const vstring& name, bool& added, bool interpreted)
{
  return findOrAdd(name, added, [&](unsigned id) { return new SortInfo(name, id, interpreted); });
}

unsigned Sorts::addSort(const vstring& name, bool interpreted)
{
  bool added;
  return addSort(name, added, interpreted);
}

unsigned Sorts::addArraySort(unsigned indexSort, unsigned valueSort)
{
  // An array from $int to $i is named $array($int,$i).
  vstring name = "$array(" + sortName(indexSort) + "," + sortName(valueSort) + ")";
  bool added;
  return findOrAdd(name, added, [&](unsigned id) { return new ArraySort(name, id, indexSort, valueSort); });
}

unsigned Sorts::addTupleSort(unsigned arity, const unsigned* sorts)
{
  vstring name = "[";
  for (unsigned i = 0; i < arity; i++) {
    if (i > 0) {
      name += ",";
    }
    name += sortName(sorts[i]);
  }
  name += "]";
  bool added;
  return findOrAdd(name, added, [&](unsigned id) { return new TupleSort(name, id, arity, sorts); });
}

bool Sorts::haveSort(const vstring& name)
{
  unsigned ignored;
  return _sortNames.find(name, ignored);
}

bool Sorts::findSort(const vstring& name, unsigned& idx) { return _sortNames.find(name, idx); }

const vstring& Sorts::sortName(unsigned idx) const
{
  static const vstring boolName("$bool");
  if (idx == SRT_BOOL && (Lib::env.options->showEverything() || Lib::env.options->showFool())) {
    return boolName;
  }
  return _sorts[idx]->name();
}

// Walks the sort list from the newest record present at its creation down to
// sort 0, yielding the numbers of the records of one structured kind.
class Sorts::StructuredSortIterator : public Lib::IteratorCore<unsigned> {
public:
  StructuredSortIterator(const Sorts* sorts, StructuredSort kind)
      : _sorts(sorts), _kind(kind), _next(sorts->count())
  {
  }
  bool hasNext() override
  {
    while (_next > 0) {
      // _next stays one above the match, so repeated calls do not advance. With 7 sorts and the
      // match at 5, _next drops to 6, and next() then lowers it to 5 and reads that record. next()
      // relies on hasNext() having been called first.
      if (_sorts->getSortInfo(_next - 1)->isOfStructuredSort(_kind)) {
        return true;
      }
      _next--;
    }
    return false;
  }
  unsigned next() override { return SortInfoToInt()(_sorts->getSortInfo(--_next)); }

private:
  const Sorts* _sorts;
  StructuredSort _kind;
  unsigned _next; // one above the next record to look at
};

Lib::VirtualIterator<unsigned> Sorts::getStructuredSorts(StructuredSort kind)
{
  return Lib::VirtualIterator<unsigned>(new StructuredSortIterator(this, kind));
}

} // namespace Kernel
