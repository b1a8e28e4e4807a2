/*
 * SlotBlock: the blocks behind the arrays that keep every slot of their
 * capacity constructed, taken from and given back to the current allocator
 * with their known size.
 */
#ifndef LIB_SLOTBLOCK_HPP
#define LIB_SLOTBLOCK_HPP

#include <cstddef>
#include <new>
#include <type_traits>

#include "Runtime/Allocator.hpp"

namespace Lib {

template <typename C>
struct SlotBlock {
  // Room for n slots, none of them constructed yet.
  static C* allocate(size_t n) { return static_cast<C*>(Allocator::current->allocateKnown(n * sizeof(C))); }
  // n value-initialised slots.
  static C* make(size_t n)
  {
    C* block = allocate(n);
    for (size_t i = 0; i < n; i++) {
      ::new (block + i) C();
    }
    return block;
  }
  // Destroys every slot, last first, and frees the block; null is no block.
  static void free(C* block, size_t capacity)
  {
    if (!block) {
      return;
    }
    if constexpr (!std::is_trivially_destructible_v<C>) {
      for (size_t i = capacity; i > 0; i--) {
        block[i - 1].~C();
      }
    }
    Allocator::current->deallocateKnown(block, capacity * sizeof(C));
  }
};

} // namespace Lib

#endif
