/*
 * Grows the dense array geometrically and creates the map for large indexes on first use, freeing
 * both at destruction.
 */
#include "Runtime/MultiCounter.hpp"

namespace Lib {

MultiCounter::~MultiCounter()
{
  if (_capacity) {
    Allocator::current->deallocateKnown(_counters, sizeof(int) * _capacity);
  }
  delete _far;
}

void MultiCounter::expandToFit(int index)
{
  int newCapacity = 2 * _capacity > index + 1 ? 2 * _capacity : index + 1;
  // The inline callers pass only indexes below DENSE_LIMIT, so the cut array still holds index:
  // capacity 600 and index 700 give 1200, cut to 1024.
  if (newCapacity > DENSE_LIMIT) {
    newCapacity = DENSE_LIMIT;
  }
  int* fresh = static_cast<int*>(Allocator::current->allocateKnown(sizeof(int) * newCapacity));
  for (int i = 0; i < newCapacity; i++) {
    fresh[i] = i < _capacity ? _counters[i] : 0;
  }
  if (_capacity) {
    Allocator::current->deallocateKnown(_counters, sizeof(int) * _capacity);
  }
  _counters = fresh;
  _capacity = newCapacity;
}

int& MultiCounter::farSlot(int index)
{
  if (!_far) {
    _far = new DHMap<int, int>();
  }
  // A first touch inserts 0, which slot's callers then change in place.
  return _far->findOrInsert(index, 0);
}

} // namespace Lib
