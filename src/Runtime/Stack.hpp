/*
 * Stack: the program's growable array, used wherever a sequence is built by
 * appending (literals of a clause under construction, terms to visit, undo
 * records, option objects).
 *
 * The block comes from the allocator in the known-size form and is freed
 * with the capacity it was taken with. It grows by doubling (8 slots on the
 * first push) and never shrinks while the stack lives. Nothing checks
 * indices or emptiness: that is the caller's part.
 */
#ifndef LIB_STACK_HPP
#define LIB_STACK_HPP

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/BacktrackData.hpp"

namespace Lib {

template <class C>
class Stack {
  static_assert(alignof(C) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  USE_ALLOCATOR(Stack)

  class Iterator;
  class ConstIterator;
  class BottomFirstIterator;
  class StableDelIterator;
  class PushBacktrackObject;

  // ---- construction
  // A positive capacity takes a block of that many slots at once; 0 takes
  // nothing until the first push.
  explicit Stack(size_t initialCapacity = 0) : _capacity(initialCapacity)
  {
    if (initialCapacity) {
      _base = allocateSlots(initialCapacity);
      _cursor = _base;
      _end = _base + initialCapacity;
    } else {
      _base = _cursor = _end = nullptr;
    }
  }
  Stack(const Stack& other) : Stack(other._capacity)
  {
    for (const C* p = other._base; p != other._cursor; p++) {
      push(*p);
    }
  }
  Stack(Stack&& other) noexcept
      : _capacity(other._capacity), _base(other._base), _cursor(other._cursor), _end(other._end)
  {
    other._capacity = 0;
    other._base = other._cursor = other._end = nullptr;
  }
  Stack& operator=(const Stack& other)
  {
    if (this != &other) {
      reset();
      for (const C* p = other._base; p != other._cursor; p++) {
        push(*p);
      }
    }
    return *this;
  }
  Stack& operator=(Stack&& other) noexcept
  {
    swap(other);
    return *this;
  }
  ~Stack()
  {
    destroyDownTo(_base);
    if (_base) {
      Allocator::current->deallocateKnown(_base, _capacity * sizeof(C));
    }
  }

  // ---- adding and removing elements
  void push(const C& x)
  {
    if (_cursor == _end) {
      // x may be one of our own elements, which expand() moves away
      C copy(x);
      expand();
      ::new (_cursor) C(std::move(copy));
    } else {
      ::new (_cursor) C(x);
    }
    _cursor++;
  }
  void push(C&& x)
  {
    if (_cursor == _end) {
      C moved(std::move(x));
      expand();
      ::new (_cursor) C(std::move(moved));
    } else {
      ::new (_cursor) C(std::move(x));
    }
    _cursor++;
  }
  C pop()
  {
    _cursor--;
    C result(std::move(*_cursor));
    _cursor->~C();
    return result;
  }
  // Pushes x and records in undo how to pop it again.
  void pushUndoable(const C& x, BacktrackData& undo)
  {
    push(x);
    undo.addRecord(new PushBacktrackObject(this));
  }
  // Pushes every element the iterator yields, in the order yielded.
  template <class It>
  void pushAll(It it)
  {
    while (it.hasNext()) {
      push(it.next());
    }
  }
  template <class It>
  void loadFromIterator(It it)
  {
    pushAll(std::move(it));
  }
  // Removes the topmost element equal to x, moving the top element into its
  // place; false when there is none. The order of the rest is not kept.
  bool remove(const C& x)
  {
    for (C* p = _cursor; p != _base;) {
      p--;
      if (*p == x) {
        C* top = _cursor - 1;
        if (p != top) {
          *p = std::move(*top);
        }
        top->~C();
        _cursor = top;
        return true;
      }
    }
    return false;
  }
  // Destroys the elements from the top down; capacity and block stay.
  void reset() { destroyDownTo(_base); }
  // Pops elements until at most n are left.
  void truncate(size_t n)
  {
    if (n < size()) {
      destroyDownTo(_base + n);
    }
  }
  void swap(Stack& other) noexcept
  {
    std::swap(_capacity, other._capacity);
    std::swap(_base, other._base);
    std::swap(_cursor, other._cursor);
    std::swap(_end, other._end);
  }

  // ---- reading the state
  C& top() { return _cursor[-1]; }
  const C& top() const { return _cursor[-1]; }
  bool isEmpty() const { return _cursor == _base; }
  bool isNonEmpty() const { return _cursor != _base; }
  size_t size() const { return _cursor - _base; }
  size_t length() const { return size(); }
  size_t capacity() const { return _capacity; }
  // Element i counted from the bottom.
  C& operator[](size_t i) { return _base[i]; }
  const C& operator[](size_t i) const { return _base[i]; }
  bool find(const C& x) const
  {
    for (const C* p = _base; p != _cursor; p++) {
      if (*p == x) {
        return true;
      }
    }
    return false;
  }
  friend bool operator==(const Stack& a, const Stack& b)
  {
    if (a.size() != b.size()) {
      return false;
    }
    for (size_t i = 0; i < a.size(); i++) {
      if (!(a._base[i] == b._base[i])) {
        return false;
      }
    }
    return true;
  }

  // Bottom-to-top ranges for range-based for and the standard algorithms.
  C* begin() { return _base; }
  C* end() { return _cursor; }
  const C* begin() const { return _base; }
  const C* end() const { return _cursor; }

  // ---- iteration
  // From the top down to the bottom.
  class Iterator {
  public:
    using ElementType = C;
    explicit Iterator(Stack& s) : _pointer(s._cursor), _bottom(s._base) {}
    bool hasNext() const { return _pointer != _bottom; }
    C& next() { return *--_pointer; }

  private:
    C* _pointer; // one above the next element
    C* _bottom;
  };

  class ConstIterator {
  public:
    using ElementType = C;
    explicit ConstIterator(const Stack& s) : _pointer(s._cursor), _bottom(s._base) {}
    bool hasNext() const { return _pointer != _bottom; }
    const C& next() { return *--_pointer; }

  private:
    const C* _pointer;
    const C* _bottom;
  };

  // From the bottom up to the top as it stood when the iterator was made;
  // pushes made meanwhile are not visited, and a grown block does no harm.
  class BottomFirstIterator {
  public:
    using ElementType = C;
    explicit BottomFirstIterator(Stack& s) : _owner(&s), _index(0), _size(s.size()) {}
    bool hasNext() const { return _index < _size; }
    C& next() { return (*_owner)[_index++]; }

  private:
    Stack* _owner;
    size_t _index;
    size_t _size; // the stack's size when the iterator was made
  };

  // From the bottom up; del() drops the element returned last while the
  // order of the others is kept. The kept elements are moved down as the
  // walk goes on, and whatever the walk did not reach is moved down when the
  // iterator is destroyed. A dropped element's value is not disposed of
  // beyond its slot: a pointer's object stays for the caller to delete.
  class StableDelIterator {
  public:
    using ElementType = C;
    explicit StableDelIterator(Stack& s) : _owner(s), _read(s._base), _write(s._base) {}
    StableDelIterator(const StableDelIterator&) = delete;
    StableDelIterator& operator=(const StableDelIterator&) = delete;
    ~StableDelIterator()
    {
      if (_read == _write) {
        return;
      }
      while (_read != _owner._cursor) {
        *_write++ = std::move(*_read++);
      }
      _owner.destroyDownTo(_write);
    }
    bool hasNext() const { return _read != _owner._cursor; }
    C& next()
    {
      if (_read != _write) {
        *_write = std::move(*_read);
      }
      _read++;
      return *_write++;
    }
    void del() { _write--; }

  private:
    Stack& _owner;
    C* _read;  // next element to visit
    C* _write; // where the next kept element goes
  };

  // Undo record of pushUndoable: pops the element again.
  class PushBacktrackObject : public BacktrackObject {
  public:
    explicit PushBacktrackObject(Stack* s) : _owner(s) {}
    void backtrack() override { _owner->pop(); }

  private:
    Stack* _owner;
  };

private:
  static C* allocateSlots(size_t n) { return static_cast<C*>(Allocator::current->allocateKnown(n * sizeof(C))); }

  // Called only when the stack is full.
  [[gnu::noinline]] void expand()
  {
    size_t newCapacity = _capacity ? 2 * _capacity : 8;
    C* newStack = allocateSlots(newCapacity);
    if (_base) {
      if constexpr (std::is_trivially_copyable_v<C>) {
        std::memcpy(static_cast<void*>(newStack), static_cast<const void*>(_base), _capacity * sizeof(C));
      } else {
        for (size_t i = 0; i < _capacity; i++) {
          ::new (newStack + i) C(std::move(_base[i]));
          _base[i].~C();
        }
      }
      Allocator::current->deallocateKnown(_base, _capacity * sizeof(C));
    }
    _base = newStack;
    _cursor = newStack + _capacity;
    _end = newStack + newCapacity;
    _capacity = newCapacity;
  }

  // Destroys the elements above newCursor, topmost first.
  void destroyDownTo(C* newCursor)
  {
    if constexpr (!std::is_trivially_destructible_v<C>) {
      while (_cursor != newCursor) {
        (--_cursor)->~C();
      }
    }
    _cursor = newCursor;
  }

  size_t _capacity; // slots in the block
  C* _base;        // first slot; null while the capacity is 0
  C* _cursor;       // one past the top element
  C* _end;          // one past the last slot
};

} // namespace Lib

#endif
