/*
 * MapToLIFO: a map from a key to a list of values, newest first.
 *
 * A DHMap from the key to the first cell of its list. The keys are walked
 * in the map's cell order and each key's values from the newest, so a
 * flattening iterator over keyIterator() mapped through KeyToIterFn walks
 * every value key by key. Destruction frees every list cell, not the
 * values.
 */
#ifndef LIB_MAPTOLIFO_HPP
#define LIB_MAPTOLIFO_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/List.hpp"

namespace Lib {

template <typename K, typename V, class H1 = FirstHashOf<K>, class H2 = Hash>
class MapToLIFO {
public:
  USE_ALLOCATOR(MapToLIFO)

  using ValList = List<V>;
  using InnerMap = DHMap<K, ValList*, H1, H2>;
  using ValIterator = typename ValList::Iterator;
  using KeyIterator = typename InnerMap::DomainIterator;

  MapToLIFO() = default;
  MapToLIFO(const MapToLIFO&) = delete;
  MapToLIFO& operator=(const MapToLIFO&) = delete;
  ~MapToLIFO()
  {
    typename InnerMap::RangeIterator it(_data);
    while (it.hasNext()) {
      ValList::destroy(it.next());
    }
  }

  // ---- adding
  // v becomes the first value of key's list.
  void pushToKey(const K& key, const V& v)
  {
    ValList** l;
    _data.getValuePtr(key, l, nullptr);
    ValList::push(v, *l);
  }

  // ---- reading
  // The values of key, newest first; none for an unknown key.
  ValIterator keyIterator(const K& key) const
  {
    ValList* l = nullptr;
    _data.find(key, l);
    return ValIterator(l);
  }
  KeyIterator keyIterator() const { return KeyIterator(_data); }
  bool isEmpty() const { return _data.isEmpty(); }

  // Turns a key into the iterator over its values.
  class KeyToIterFn {
  public:
    explicit KeyToIterFn(const MapToLIFO& parent) : _parent(&parent) {}
    ValIterator operator()(const K& key) const { return _parent->keyIterator(key); }

  private:
    const MapToLIFO* _parent;
  };
  KeyToIterFn keyToIterFn() const { return KeyToIterFn(*this); }

private:
  InnerMap _data;
};

} // namespace Lib

#endif
