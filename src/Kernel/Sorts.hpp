/*
 * Sorts: the sort table of the run. Sorts are plain unsigned numbers, the
 * built-ins $i = 0, $o = 1, $int = 2, $rat = 3, $real = 4, and every later
 * sort (declared, array, tuple) numbered on from 5 in order of creation.
 * Numbers are never reused and sorts are never removed.
 *
 * A sort is found by the name it was given (array and tuple sorts by a name
 * built from their parts), and its record keeps its display name, which is
 * quoted when the symbol quoting rule asks for it.
 */
#ifndef KERNEL_SORTS_HPP
#define KERNEL_SORTS_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class Sorts {
public:
  // ---- the built-in sorts
  enum DefaultSorts : unsigned { SRT_DEFAULT = 0, SRT_BOOL = 1, SRT_INTEGER = 2, SRT_RATIONAL = 3, SRT_REAL = 4, FIRST_USER_SORT = 5 };

  enum class StructuredSort : unsigned { ARRAY = 0, TUPLE = 1 };

  USE_ALLOCATOR(Sorts);

  // ---- sort records
  class SortInfo {
  public:
    USE_ALLOCATOR(SortInfo);
    SortInfo(const vstring& name, unsigned id, bool interpreted = false);
    virtual ~SortInfo() {}
    virtual bool isOfStructuredSort(StructuredSort) { return false; }

    const vstring& name() const { return _name; }
    unsigned id() const { return _id; }

  protected:
    vstring _name; // display name, quoted when needed
    unsigned _id;
  };

  class StructuredSortInfo : public SortInfo {
  public:
    StructuredSortInfo(const vstring& name, StructuredSort kind, unsigned id)
        : SortInfo(name, id), _kind(kind)
    {
    }
    bool isOfStructuredSort(StructuredSort kind) override { return kind == _kind; }

  private:
    StructuredSort _kind;
  };

  class ArraySort : public StructuredSortInfo {
  public:
    ArraySort(const vstring& name, unsigned id, unsigned indexSort, unsigned valueSort)
        : StructuredSortInfo(name, StructuredSort::ARRAY, id), _indexSort(indexSort), _valueSort(valueSort)
    {
    }
    unsigned getIndexSort() const { return _indexSort; }
    unsigned getValueSort() const { return _valueSort; }

  private:
    unsigned _indexSort;
    unsigned _valueSort;
  };

  class TupleSort : public StructuredSortInfo {
  public:
    TupleSort(const vstring& name, unsigned id, unsigned arity, const unsigned* sorts);
    unsigned arity() const { return static_cast<unsigned>(_sorts.size()); }
    unsigned* sorts() { return _sorts.array(); }
    const Lib::DArray<unsigned>& componentSorts() const { return _sorts; }
    unsigned argument(unsigned i) const { return _sorts[i]; }

  private:
    Lib::DArray<unsigned> _sorts;
  };

  Sorts();
  ~Sorts();

  // ---- adding and finding sorts
  unsigned addSort(const vstring& name, bool& added, bool interpreted);
  unsigned addSort(const vstring& name, bool interpreted);
  unsigned addArraySort(unsigned indexSort, unsigned valueSort);
  unsigned addTupleSort(unsigned arity, const unsigned* sorts);
  bool haveSort(const vstring& name);
  bool findSort(const vstring& name, unsigned& idx);

  // ---- reading
  // The display name; $o reads "$bool" while FOOL terms are shown as such.
  const vstring& sortName(unsigned idx) const;
  unsigned count() const { return static_cast<unsigned>(_sorts.size()); }
  SortInfo* getSortInfo(unsigned sort) const { return _sorts[sort]; }
  bool hasNonBuiltInSort() const { return _hasSort; }
  // Numbers of the sorts of one structured kind, newest first.
  Lib::VirtualIterator<unsigned> getStructuredSorts(StructuredSort kind);

private:
  class StructuredSortIterator;

  // The number of the sort called name; a new one is made by make(number).
  template <class Make>
  unsigned findOrAdd(const vstring& name, bool& added, Make make);

  Lib::DHMap<vstring, unsigned> _sortNames; // name as given (unquoted) to number
  Lib::Stack<SortInfo*> _sorts;                      // entry n is sort n; owned
  bool _hasSort;                                     // some sort beyond the built-ins exists
};

} // namespace Kernel

// Maps a sort record to its number.
struct SortInfoToInt {
  unsigned operator()(Kernel::Sorts::SortInfo* s) const { return s->id(); }
};

#endif
