/*
 * DHSet: a set that is exactly a DHMap whose values are EmptyStruct, with
 * the same cells, probe rules, growth and visiting order.
 */
#ifndef LIB_DHSET_HPP
#define LIB_DHSET_HPP

#include "Runtime/DHMap.hpp"

namespace Lib {

template <typename T, class Hash1 = FirstHashOf<T>, class Hash2 = Hash>
class DHSet {
public:
  USE_ALLOCATOR(DHSet)

  using Map = DHMap<T, EmptyStruct, Hash1, Hash2>;

  // ---- storing and removing
  // True if the element was absent.
  bool insert(const T& element) { return _map.insert(element, EmptyStruct()); }
  // Inserts every element an iterator yields, in order.
  template <class It>
  void insertFromIterator(It it)
  {
    while (it.hasNext()) {
      insert(it.next());
    }
  }
  bool remove(const T& element) { return _map.remove(element); }
  // Empties the set in constant time, keeping its capacity.
  void reset() { _map.reset(); }

  // ---- reading the state
  bool find(const T& element) const { return _map.find(element); }
  bool contains(const T& element) const { return _map.find(element); }
  int size() const { return _map.size(); }
  bool isEmpty() const { return _map.isEmpty(); }
  int capacity() const { return _map.capacity(); }

  // ---- iteration, in ascending cell index
  class Iterator {
  public:
    explicit Iterator(const DHSet& set) : _inner(set._map) {}
    bool hasNext() { return _inner.hasNext(); }
    T next() { return _inner.next(); }

  private:
    typename Map::DomainIterator _inner;
  };

  VirtualIterator<T> iterator() const { return _map.domain(); }

private:
  friend class DHMapTester;
  Map _map;
};

} // namespace Lib

#endif
