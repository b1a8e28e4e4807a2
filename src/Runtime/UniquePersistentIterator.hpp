/*
 * UniquePersistentIterator: a snapshot of a stream with the duplicates
 * removed. It yields each distinct element once, in the reverse order of
 * first appearance, and knows its size. The hash set that finds duplicates
 * is borrowed from the recycler, so no set is built per use.
 *
 * makeUnique() of a stack rests on it: each distinct value stays once, in
 * the position order of its topmost occurrence.
 */
#ifndef LIB_UNIQUEPERSISTENTITERATOR_HPP
#define LIB_UNIQUEPERSISTENTITERATOR_HPP

#include <cstddef>
#include <utility>

#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Lib {

template <typename T, class Set = DHSet<T>>
class UniquePersistentIterator : public IteratorCore<T> {
public:
  using ElementSet = Set;

  template <class Inner>
  explicit UniquePersistentIterator(Inner& inner) : _elements(nullptr), _size(0)
  {
    ElementSet* seen;
    Recycler::get(seen);
    while (inner.hasNext()) {
      T el = inner.next();
      if (seen->insert(el)) {
        List<T>::push(std::move(el), _elements);
        _size++;
      }
    }
    Recycler::release(seen);
  }
  ~UniquePersistentIterator() override { List<T>::destroy(_elements); }

  bool hasNext() override { return _elements != nullptr; }
  T next() override { return List<T>::pop(_elements); }
  bool knowsSize() const override { return true; }
  // The number of distinct elements collected, however many are left.
  size_t size() const override { return _size; }

private:
  List<T>* _elements; // still to be yielded, next first
  size_t _size;       // distinct elements collected at construction
};

// The iterator's distinct elements as a handle, or the shared empty
// iterator when it yields nothing.
template <class Inner>
VirtualIterator<ElementTypeOf<Inner>> getUniquePersistentIteratorFromPtr(Inner* it)
{
  using T = ElementTypeOf<Inner>;
  if (!it->hasNext()) {
    return VirtualIterator<T>::getEmpty();
  }
  return VirtualIterator<T>(new UniquePersistentIterator<T>(*it));
}

template <class Inner>
VirtualIterator<ElementTypeOf<Inner>> getUniquePersistentIterator(Inner it)
{
  return getUniquePersistentIteratorFromPtr(&it);
}

// Leaves each distinct value once, ordered bottom to top by the position of
// its topmost occurrence: a, b, a, c becomes b, a, c.
template <typename T>
void makeUnique(Stack<T>& s)
{
  if (s.isEmpty()) {
    return;
  }
  typename Stack<T>::Iterator topDown(s);
  UniquePersistentIterator<T> unique(topDown);
  s.reset();
  while (unique.hasNext()) {
    s.push(unique.next());
  }
}

} // namespace Lib

#endif
