/*
 * IntUnionFind: union-find over the numbers 0 to n-1, with an explicit step
 * that lists the components.
 *
 * A union makes the larger root a child of the smaller one (no balancing),
 * so every parent is smaller than its child and a component's root is its
 * smallest element. evalComponents() then chains each component from its
 * root through `links`, and records the roots in ascending order.
 */
#ifndef LIB_INTUNIONFIND_HPP
#define LIB_INTUNIONFIND_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Lib {

class IntUnionFind {
public:
  USE_ALLOCATOR(IntUnionFind)

  // n singleton components, n >= 0.
  explicit IntUnionFind(int n);
  IntUnionFind(const IntUnionFind&) = delete;
  IntUnionFind& operator=(const IntUnionFind&) = delete;
  ~IntUnionFind();

  // ---- joining
  // Compresses the path to the root on the way (through the parent array,
  // which the object does not count as its state).
  int root(int element) const;
  // False when a and b were already in one component.
  bool doUnion(int a, int b);
  // Every element a singleton again; the last listing stays until the next
  // evalComponents().
  void reset();

  // ---- listing the components
  // Lists the components; does nothing if nothing changed since the last
  // listing.
  void evalComponents();
  int getComponentCount() const { return static_cast<int>(_components.size()); }
  // The roots found by the last listing, in ascending order.
  const Stack<int>& components() const { return _components; }
  // After a listing: the element after this one in its component, -1 at the
  // end of the chain.
  int nextInComponent(int element) const { return _links[element]; }

  // The elements of one component, from its root along the chain.
  class ElementIterator {
  public:
    ElementIterator(const IntUnionFind& uf, int root) : _links(uf._links), _next(root) {}
    bool hasNext() const { return _next != -1; }
    int next()
    {
      int e = _next;
      _next = _links[e];
      return e;
    }

  private:
    const int* _links;
    int _next;
  };

  // The components of the last listing, the largest root first.
  class ComponentIterator {
  public:
    explicit ComponentIterator(const IntUnionFind& uf) : _uf(uf), _remaining(uf._components.size()) {}
    bool hasNext() const { return _remaining > 0; }
    ElementIterator next()
    {
      _remaining--;
      return ElementIterator(_uf, _uf._components[_remaining]);
    }

  private:
    const IntUnionFind& _uf;
    size_t _remaining;
  };

private:
  int _size;             // elements are 0 .. _size - 1
  bool _modified;        // a union or reset since the last listing
  int* _parents;         // parent of each element, -1 for a root
  int* _links;           // after a listing: next element of the component, -1 at the end
  Stack<int> _components; // after a listing: the roots, ascending
  mutable Stack<int> _rootPath; // root(): the elements to point at the root; empty between calls
};

} // namespace Lib

#endif
