/*
 * Unions and root lookups work on the parent array, while listing copies it into the links and
 * turns the copy into chains. A flag connects the two: unions and resets raise it, listing clears
 * it. Until evalComponents() runs again, the chains and roots describe the older state.
 */
#include "Runtime/IntUnionFind.hpp"

namespace Lib {

namespace {
int* allocateInts(int n)
{
  return n ? static_cast<int*>(Allocator::current->allocateKnown(sizeof(int) * n)) : nullptr;
}
void freeInts(int* p, int n)
{
  if (n) {
    Allocator::current->deallocateKnown(p, sizeof(int) * n);
  }
}
} // namespace

IntUnionFind::IntUnionFind(int n)
    : _size(n), _modified(true), _parents(allocateInts(n)), _links(allocateInts(n)), _components(8)
{
  for (int i = 0; i < n; i++) {
    _parents[i] = -1;
    _links[i] = -1;
  }
}

IntUnionFind::~IntUnionFind()
{
  freeInts(_parents, _size);
  freeInts(_links, _size);
}

int IntUnionFind::root(int element) const
{
  if (_parents[element] == -1) {
    return element;
  }
  Stack<int>& path = _rootPath;
  int r = element;
  while (_parents[r] != -1) {
    // The element just below the root already points at it and is not pushed. For 3 -> 2 -> 0,
    // only 3 is redirected.
    if (_parents[_parents[r]] != -1) {
      path.push(r);
    }
    r = _parents[r];
  }
  while (path.isNonEmpty()) {
    _parents[path.pop()] = r;
  }
  return r;
}

bool IntUnionFind::doUnion(int a, int b)
{
  int ra = root(a);
  int rb = root(b);
  if (ra == rb) {
    return false;
  }
  if (ra < rb) {
    _parents[rb] = ra;
  } else {
    _parents[ra] = rb;
  }
  _modified = true;
  return true;
}

void IntUnionFind::reset()
{
  for (int i = 0; i < _size; i++) {
    _parents[i] = -1;
  }
  _modified = true;
}

void IntUnionFind::evalComponents()
{
  if (!_modified) {
    return;
  }
  _components.reset();
  for (int i = 0; i < _size; i++) {
    _links[i] = _parents[i];
  }
  // Ascending order ensures a parent's link is already a chain link when its child arrives.
  // Parents -1, 0, 0 give the chain 0, 2, 1.
  for (int k = 0; k < _size; k++) {
    if (_links[k] == -1) {
      _components.push(k);
    } else {
      // the parent is smaller, hence already in its root's chain: put k
      // right after it
      int p = _links[k];
      _links[k] = _links[p];
      _links[p] = k;
    }
  }
  _modified = false;
}

} // namespace Lib
