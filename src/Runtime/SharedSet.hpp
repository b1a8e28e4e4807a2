/*
 * SharedSet: immutable sorted sets of small numbers, hash-consed so that
 * equal sets are one object.
 *
 * A set is its element count followed by its elements, strictly ascending,
 * in one block. Sets are made only through the static operations below,
 * which look the content up in one process-wide sharing table (a Set whose
 * hash functor is SharedSet itself, hashing and comparing by content) and
 * return the object already there when there is one. So set equality is
 * pointer equality, and maps keyed by sets may hash the address. Shared
 * sets live until the process exits.
 *
 * The building operations take their scratch stacks from the recycling
 * pool, so they stay warm and an iterator that builds sets while a set is
 * built from it is safe.
 */
#ifndef LIB_SHAREDSET_HPP
#define LIB_SHAREDSET_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "Runtime/Allocator.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"

namespace Lib {

template <typename T>
class SharedSet {
public:
  using SharingStruct = Set<SharedSet*, SharedSet>;

  static constexpr unsigned HASH_SEED = 1234567890u;

  // ---- making sets (each returns the one shared set of its content)
  // The elements of a stack already sorted strictly ascending.
  static const SharedSet* create(const Stack<T>& elements)
  {
    if (elements.isEmpty()) {
      return getEmpty();
    }
    unsigned code = codeOf(elements.begin(), elements.size());
    SharingStruct& table = getSStruct();
    SharedSet* const* found = table.findByCode(code, [&elements](const SharedSet* s) {
      return s->_size == elements.size() && std::equal(elements.begin(), elements.end(), s->begin());
    });
    if (found) {
      return *found;
    }
    SharedSet* fresh = allocate(elements.size());
    std::copy(elements.begin(), elements.end(), fresh->elements());
    table.insert(fresh, code);
    return fresh;
  }
  // Any elements, in any order, duplicates allowed.
  static const SharedSet* getFromArray(const T* array, size_t count)
  {
    Recycled<Stack<T>> scratch;
    for (size_t i = 0; i < count; i++) {
      scratch->push(array[i]);
    }
    return fromScratch(*scratch);
  }
  // The elements an iterator yields (over a stack, top first).
  template <class It>
  static const SharedSet* getFromIterator(It it)
  {
    Recycled<Stack<T>> scratch;
    while (it.hasNext()) {
      scratch->push(it.next());
    }
    return fromScratch(*scratch);
  }
  static const SharedSet* getEmpty()
  {
    // process-wide, like every shared set
    static SharedSet* empty = allocate(0);
    return empty;
  }

  // ---- operations on sets
  const SharedSet* getUnion(const SharedSet* other) const
  {
    if (other == this || other->isEmpty()) {
      return this;
    }
    if (isEmpty()) {
      return other;
    }
    Recycled<Stack<T>> held;
    Stack<T>& merged = *held;
    bool fromThisOnly = false;
    bool fromOtherOnly = false;
    const T* a = begin();
    const T* b = other->begin();
    while (a != end() && b != other->end()) {
      if (*a < *b) {
        merged.push(*a++);
        fromThisOnly = true;
      } else if (*b < *a) {
        merged.push(*b++);
        fromOtherOnly = true;
      } else {
        merged.push(*a++);
        b++;
      }
    }
    fromThisOnly |= a != end();
    fromOtherOnly |= b != other->end();
    while (a != end()) {
      merged.push(*a++);
    }
    while (b != other->end()) {
      merged.push(*b++);
    }
    return !fromOtherOnly ? this : !fromThisOnly ? other : create(merged);
  }
  // The elements of this set that are not in other.
  const SharedSet* subtract(const SharedSet* other) const
  {
    if (other == this) {
      return getEmpty();
    }
    Recycled<Stack<T>> held;
    Stack<T>& kept = *held;
    const T* b = other->begin();
    for (const T* a = begin(); a != end(); a++) {
      while (b != other->end() && *b < *a) {
        b++;
      }
      if (b == other->end() || *a < *b) {
        kept.push(*a);
      }
    }
    return create(kept);
  }

  // ---- reading
  size_t size() const { return _size; }
  bool isEmpty() const { return _size == 0; }
  // Element i in ascending order.
  T operator[](size_t i) const { return begin()[i]; }
  const T* begin() const { return elements(); }
  const T* end() const { return elements() + _size; }
  bool member(T x) const { return std::binary_search(begin(), end(), x); }

  class Iterator {
  public:
    using ElementType = T;
    explicit Iterator(const SharedSet* s) : _next(s->begin()), _end(s->end()) {}
    bool hasNext() const { return _next != _end; }
    T next() { return *_next++; }

  private:
    const T* _next;
    const T* _end;
  };

  // ---- the sharing table's hash functor: by content
  static unsigned hash(const SharedSet* s) { return hashOf(s->begin(), s->_size); }
  static bool equals(const SharedSet* a, const SharedSet* b)
  {
    return a->_size == b->_size && std::equal(a->begin(), a->end(), b->begin());
  }

  // The sharing table, made on first use; its destruction at exit returns
  // every shared set with it.
  static SharingStruct& getSStruct()
  {
    // the one process-wide sharing table, by design
    static Owner owner;
    return *owner.table;
  }

  SharedSet(const SharedSet&) = delete;
  SharedSet& operator=(const SharedSet&) = delete;

private:
  static_assert(sizeof(T) == 4, "elements are hashed as 4-byte words");

  struct Owner {
    Owner() : table(new SharingStruct()) {}
    ~Owner()
    {
      typename SharingStruct::Iterator it(*table);
      while (it.hasNext()) {
        release(it.next());
      }
      delete table;
    }
    SharingStruct* table;
  };

  explicit SharedSet(size_t n) : _size(n) {}

  static size_t bytes(size_t n) { return sizeof(SharedSet) + n * sizeof(T); }
  static SharedSet* allocate(size_t n)
  {
    void* block = Allocator::current->allocateKnown(bytes(n));
    return ::new (block) SharedSet(n);
  }
  static void release(SharedSet* s) { Allocator::current->deallocateKnown(s, bytes(s->_size)); }

  T* elements() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + sizeof(SharedSet)); }
  const T* elements() const
  {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(this) + sizeof(SharedSet));
  }

  // Seeded byte hash fed with each element's 4 bytes in turn.
  static unsigned hashOf(const T* elems, size_t n)
  {
    unsigned h = HASH_SEED;
    for (size_t i = 0; i < n; i++) {
      h = Hash::hash(reinterpret_cast<const unsigned char*>(elems + i), sizeof(T), h);
    }
    return h;
  }
  static unsigned codeOf(const T* elems, size_t n)
  {
    unsigned h = hashOf(elems, n);
    return h < 2 ? 2 : h;
  }

  // Sorts and deduplicates the scratch stack, makes the set and empties the
  // stack again.
  static const SharedSet* fromScratch(Stack<T>& scratch)
  {
    bool nonDecreasing = true;
    bool neighboursEqual = false;
    for (size_t i = 1; i < scratch.size(); i++) {
      if (scratch[i] < scratch[i - 1]) {
        nonDecreasing = false;
      } else if (scratch[i] == scratch[i - 1]) {
        neighboursEqual = true;
      }
    }
    if (!nonDecreasing) {
      std::sort(scratch.begin(), scratch.end());
    }
    if (!nonDecreasing || neighboursEqual) {
      T* last = std::unique(scratch.begin(), scratch.end());
      scratch.truncate(static_cast<size_t>(last - scratch.begin()));
    }
    const SharedSet* result = create(scratch);
    scratch.reset();
    return result;
  }

  uint64_t _size; // element count; the elements follow the object
};

} // namespace Lib

#endif
