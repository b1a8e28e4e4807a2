/*
 * ScopedMap: a map whose bindings belong to nested scopes, as the names of
 * nested binders do. A key bound in an inner scope hides its outer binding
 * until the inner scope is left, and then the outer one comes back.
 *
 * One table holds the binding in force of each key, and a stack records,
 * for every binding made, what it hid; so a lookup costs the same under
 * any number of scopes and bindings, and leaving a scope costs its own
 * bindings.
 */
#ifndef LIB_SCOPEDMAP_HPP
#define LIB_SCOPEDMAP_HPP

#include <cstddef>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Lib {

template <typename K, typename V>
class ScopedMap {
public:
  USE_ALLOCATOR(ScopedMap)

  // ---- scopes
  void enter() { _scopes.push(_hidden.size()); }
  // Leaves the innermost scope: its bindings go, and those they hid come back.
  void leave()
  {
    size_t start = _scopes.pop();
    while (_hidden.size() > start) {
      Hidden h = _hidden.pop();
      if (h.hides) {
        _inForce.set(h.key, h.value);
      } else {
        _inForce.remove(h.key);
      }
    }
    if (_scopes.isEmpty()) {
      // drop the removed cells, which would otherwise grow the table
      // from one outermost scope to the next
      _inForce.reset();
    }
  }
  bool inScope() const { return _scopes.isNonEmpty(); }

  // ---- binding and looking up
  // Binds key in the innermost scope, which has not bound it yet.
  void bind(const K& key, const V& value)
  {
    Hidden h{key, false, V()};
    h.hides = _inForce.find(key, h.value);
    _inForce.set(key, value);
    _hidden.push(std::move(h));
  }
  // The innermost binding of key, if any scope binds it.
  bool find(const K& key, V& value) const { return _inForce.find(key, value); }

private:
  struct Hidden {
    K key;
    bool hides; // key was bound outside, to value
    V value;
  };
  DHMap<K, V> _inForce;  // per bound key its innermost binding
  Stack<Hidden> _hidden; // per binding made, in order, what it hid
  Stack<size_t> _scopes; // per open scope, innermost last, where its bindings begin in _hidden
};

} // namespace Lib

#endif
