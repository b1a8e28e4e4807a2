/*
 * Recycler: a process-wide pool of released containers per type, so that
 * large scratch containers (the hash sets of duplicate removal, the stacks
 * of term building) keep their storage across uses instead of being
 * reallocated each time.
 *
 * Objects come out empty (their reset() is called) and go in as they are;
 * the last one released is the first handed out again. Each store lives
 * from its first use to process exit, when it deletes what it holds.
 * Single-threaded, like the rest of the program. Each user holds an object
 * of its own while it works, so nested and interleaved users never share
 * one: this is how a function without an owning object keeps a warm work
 * area and stays reentrant.
 */
#ifndef LIB_RECYCLER_HPP
#define LIB_RECYCLER_HPP

#include "Runtime/Stack.hpp"

namespace Lib {

class Recycler {
public:
  Recycler() = delete;

  // A stack of pointers that owns the objects it holds.
  template <typename T>
  class OwnedPtrStack : public Stack<T*> {
  public:
    OwnedPtrStack() : Stack<T*>(4) {}
    ~OwnedPtrStack()
    {
      while (this->isNonEmpty()) {
        T* obj = this->pop();
        delete obj;
      }
    }
  };

  template <typename T>
  static OwnedPtrStack<T>& getStore()
  {
    // process-wide pool of idle objects; each is handed to one user at a time
    static OwnedPtrStack<T> store;
    return store;
  }

  // Sets ptr to an empty T: the most recently released one, or a new one.
  template <typename T>
  static void get(T*& ptr)
  {
    OwnedPtrStack<T>& store = getStore<T>();
    ptr = store.isNonEmpty() ? store.pop() : new T();
    ptr->reset();
  }

  // Keeps obj for a later get; it is emptied only when handed out again.
  template <typename T>
  static void release(T* obj)
  {
    getStore<T>().push(obj);
  }
};

// An object of the pool held for one scope: taken (empty) on construction,
// given back on destruction, however the scope is left.
template <typename T>
class Recycled {
public:
  Recycled() { Recycler::get(_obj); }
  ~Recycled() { Recycler::release(_obj); }
  Recycled(const Recycled&) = delete;
  Recycled& operator=(const Recycled&) = delete;

  T& operator*() const { return *_obj; }
  T* operator->() const { return _obj; }

private:
  T* _obj;
};

} // namespace Lib

#endif
