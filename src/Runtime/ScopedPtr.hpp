/*
 * ScopedPtr: the sole owner of an object, deleted with the pointer (the
 * timer, the proof store). It cannot be copied; ownership moves only by
 * release() or by moving the pointer.
 */
#ifndef LIB_SCOPEDPTR_HPP
#define LIB_SCOPEDPTR_HPP

namespace Lib {

template <class T>
class ScopedPtr {
public:
  explicit ScopedPtr(T* obj = nullptr) : _obj(obj) {}
  ScopedPtr(const ScopedPtr&) = delete;
  ScopedPtr& operator=(const ScopedPtr&) = delete;
  ScopedPtr(ScopedPtr&& other) noexcept : _obj(other._obj) { other._obj = nullptr; }
  ScopedPtr& operator=(ScopedPtr&& other) noexcept
  {
    if (this != &other) {
      delete _obj;
      _obj = other._obj;
      other._obj = nullptr;
    }
    return *this;
  }
  ~ScopedPtr() { delete _obj; }

  // Deletes the object held so far and takes obj.
  ScopedPtr& operator=(T* obj)
  {
    if (obj != _obj) {
      delete _obj;
      _obj = obj;
    }
    return *this;
  }
  // Gives up ownership without deleting.
  T* release()
  {
    T* obj = _obj;
    _obj = nullptr;
    return obj;
  }

  T* ptr() const { return _obj; }
  T* operator->() const { return _obj; }
  T& operator*() const { return *_obj; }
  bool isEmpty() const { return _obj == nullptr; }
  explicit operator bool() const { return _obj != nullptr; }

private:
  T* _obj; // owned object, or null
};

} // namespace Lib

#endif
