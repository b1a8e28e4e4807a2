/*
 * Vector: a fixed-length array in one block, its length followed by that
 * many elements (the operator-type keys of the signature). It is made with
 * allocate() for a given length and given back with deallocate(), both
 * computing the block size from the length. Vectors compare and hash by
 * content.
 */
#ifndef LIB_VECTOR_HPP
#define LIB_VECTOR_HPP

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "Runtime/Allocator.hpp"

namespace Lib {

template <typename T>
class Vector {
  static_assert(alignof(T) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  // A vector of length value-initialised elements.
  static Vector* allocate(size_t length)
  {
    void* mem = Allocator::current->allocateKnown(blockSize(length));
    Vector* v = ::new (mem) Vector(length);
    for (size_t i = 0; i < length; i++) {
      ::new (v->elements() + i) T();
    }
    return v;
  }
  void deallocate()
  {
    size_t length = _length;
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (size_t i = length; i > 0; i--) {
        elements()[i - 1].~T();
      }
    }
    this->~Vector();
    Allocator::current->deallocateKnown(this, blockSize(length));
  }
  Vector(const Vector&) = delete;
  Vector& operator=(const Vector&) = delete;

  size_t length() const { return _length; }
  T& operator[](size_t i) { return elements()[i]; }
  const T& operator[](size_t i) const { return elements()[i]; }
  T* begin() { return elements(); }
  T* end() { return elements() + _length; }
  const T* begin() const { return elements(); }
  const T* end() const { return elements() + _length; }

  bool operator==(const Vector& other) const
  {
    if (_length != other._length) {
      return false;
    }
    for (size_t i = 0; i < _length; i++) {
      if (!((*this)[i] == other[i])) {
        return false;
      }
    }
    return true;
  }

  static size_t blockSize(size_t length) { return sizeof(Vector) + length * sizeof(T); }

private:
  explicit Vector(size_t length) : _length(length) {}
  ~Vector() = default;

  T* elements() { return reinterpret_cast<T*>(this + 1); }
  const T* elements() const { return reinterpret_cast<const T*>(this + 1); }

  uint64_t _length; // elements that follow the header in the same block
};

} // namespace Lib

#endif
