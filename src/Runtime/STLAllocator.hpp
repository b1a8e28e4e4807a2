/*
 * STLAllocator: the allocator argument of the program's standard strings,
 * vectors, lists, hash tables and string streams. Stateless; allocates in the
 * header form, so the element count passed back on freeing is not needed.
 */
#ifndef LIB_STLALLOCATOR_HPP
#define LIB_STLALLOCATOR_HPP

#include <cstddef>
#include <type_traits>

#include "Runtime/Allocator.hpp"

namespace Lib {

template <typename T>
class STLAllocator {
public:
  using value_type = T;
  using size_type = size_t;
  using difference_type = ptrdiff_t;
  using propagate_on_container_move_assignment = std::true_type;
  using is_always_equal = std::true_type;

  template <typename U>
  struct rebind {
    using other = STLAllocator<U>;
  };

  STLAllocator() noexcept = default;
  template <typename U>
  STLAllocator(const STLAllocator<U>&) noexcept {}

  T* allocate(size_t n) { return static_cast<T*>(Allocator::current->allocateUnknown(n * sizeof(T))); }
  void deallocate(T* p, size_t) noexcept { Allocator::current->deallocateUnknown(p); }

  template <typename U>
  bool operator==(const STLAllocator<U>&) const noexcept { return true; }
  template <typename U>
  bool operator!=(const STLAllocator<U>&) const noexcept { return false; }
};

} // namespace Lib

#endif
