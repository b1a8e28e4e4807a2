/*
 * SmartPtr: a shared pointer whose reference count lives in a separately
 * allocated counter, so any class can be shared without a count of its own
 * (substitutions, query results, orderings, the index manager).
 *
 * A pointer without a counter does not own its object: copies share it
 * uncounted and nothing deletes it. That serves objects with their own
 * lifetime (statics, members) handed to code that expects a SmartPtr.
 */
#ifndef LIB_SMARTPTR_HPP
#define LIB_SMARTPTR_HPP

#include <cstdint>
#include <type_traits>

#include "Runtime/Allocator.hpp"

namespace Lib {

template <class T>
class SmartPtr {
public:
  // Tag for a pointer that shares an object without owning it.
  struct NonOwning {};

  // ---- construction and release
  SmartPtr() : _obj(nullptr), _refCnt(nullptr) {}
  // Owns obj with a fresh count of 1; a null pointer gets no counter, as
  // there is nothing to delete.
  explicit SmartPtr(T* obj) : _obj(obj), _refCnt(obj ? newCounter() : nullptr) {}
  SmartPtr(T* obj, NonOwning) : _obj(obj), _refCnt(nullptr) {}
  SmartPtr(const SmartPtr& other) : _obj(other._obj), _refCnt(other._refCnt) { retain(); }
  // A pointer to a derived class shares the same object and counter.
  template <class U>
    requires std::is_convertible_v<U*, T*>
  SmartPtr(const SmartPtr<U>& other) : _obj(other._obj), _refCnt(other._refCnt)
  {
    retain();
  }
  SmartPtr(SmartPtr&& other) noexcept : _obj(other._obj), _refCnt(other._refCnt)
  {
    other._obj = nullptr;
    other._refCnt = nullptr;
  }
  // Takes the new pair and counts it before the old pair is released, so
  // that assigning a pointer to itself keeps the object.
  SmartPtr& operator=(const SmartPtr& other)
  {
    T* oldObj = _obj;
    int32_t* oldCnt = _refCnt;
    _obj = other._obj;
    _refCnt = other._refCnt;
    retain();
    release(oldObj, oldCnt);
    return *this;
  }
  SmartPtr& operator=(SmartPtr&& other) noexcept
  {
    if (this != &other) {
      release(_obj, _refCnt);
      _obj = other._obj;
      _refCnt = other._refCnt;
      other._obj = nullptr;
      other._refCnt = nullptr;
    }
    return *this;
  }
  ~SmartPtr() { release(_obj, _refCnt); }

  // ---- access
  T* ptr() const { return _obj; }
  T* operator->() const { return _obj; }
  T& operator*() const { return *_obj; }
  bool isEmpty() const { return _obj == nullptr; }
  explicit operator bool() const { return _obj != nullptr; }
  bool operator==(const SmartPtr& other) const { return _obj == other._obj; }

private:
  template <class U>
  friend class SmartPtr;

  static int32_t* newCounter()
  {
    int32_t* cnt = static_cast<int32_t*>(Allocator::current->allocateKnown(sizeof(int32_t)));
    *cnt = 1;
    return cnt;
  }
  void retain()
  {
    if (_obj && _refCnt) {
      ++*_refCnt;
    }
  }
  static void release(T* obj, int32_t* cnt)
  {
    if (obj && cnt && --*cnt == 0) {
      delete obj;
      Allocator::current->deallocateKnown(cnt, sizeof(int32_t));
    }
  }

  T* _obj;          // shared object, or null
  int32_t* _refCnt; // owning handles of _obj; null for a non-owning pointer
};

} // namespace Lib

#endif
