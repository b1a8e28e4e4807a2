/*
 * VirtualIterator: the reference-counted handle through which streams of
 * elements pass between the program's parts, over the abstract
 * IteratorCore.
 *
 * Every iterator, plain object or core, follows one protocol: hasNext() says
 * whether another element is available, may be called any number of times
 * and does not consume; next() is called only after hasNext() said true.
 * Combinators (Metaiterators.hpp) are plain templates holding their parts by
 * value; only the outermost one is put into a core, by pvi(), so a chain of
 * them costs one allocation per handle and no virtual call per stage.
 */
#ifndef LIB_VIRTUALITERATOR_HPP
#define LIB_VIRTUALITERATOR_HPP

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/Exception.hpp"

namespace Lib {

// What an iterator object yields: its declared ElementType where it has one
// (so that an iterator returning references into a container still yields
// values), else the plain type of what next() returns.
template <class It>
struct IteratorElement {};
template <class It>
  requires(requires(It& i) { i.next(); } && !requires { typename It::ElementType; })
struct IteratorElement<It> {
  using Type = std::remove_cvref_t<decltype(std::declval<It&>().next())>;
};
template <class It>
  requires requires { typename It::ElementType; }
struct IteratorElement<It> {
  using Type = typename It::ElementType;
};
template <class It>
using ElementTypeOf = typename IteratorElement<It>::Type;

template <typename T>
class VirtualIterator;

template <typename T>
class IteratorCore {
public:
  USE_ALLOCATOR(IteratorCore)

  IteratorCore() : _refCnt(0) {}
  IteratorCore(const IteratorCore&) = delete;
  IteratorCore& operator=(const IteratorCore&) = delete;
  virtual ~IteratorCore() {}

  virtual bool hasNext() = 0;
  virtual T next() = 0;
  virtual bool knowsSize() const { return false; }
  virtual size_t size() const { throw InvalidOperationException("This iterator cannot retrieve its size."); }

private:
  friend class VirtualIterator<T>;
  int32_t _refCnt; // handles holding this core; 0 until the first takes it
};

template <typename T>
class VirtualIterator {
public:
  using ElementType = T;

  // ---- construction and release
  VirtualIterator() : _core(nullptr) {}
  explicit VirtualIterator(IteratorCore<T>* core) : _core(core)
  {
    if (core) {
      core->_refCnt++;
    }
  }
  VirtualIterator(const VirtualIterator& other) : _core(other._core)
  {
    if (_core) {
      _core->_refCnt++;
    }
  }
  VirtualIterator(VirtualIterator&& other) noexcept : _core(other._core) { other._core = nullptr; }
  // Counts the new core before the old one is let go, so that assigning a
  // handle to itself keeps its core.
  VirtualIterator& operator=(const VirtualIterator& other)
  {
    IteratorCore<T>* old = _core;
    _core = other._core;
    if (_core) {
      _core->_refCnt++;
    }
    release(old);
    return *this;
  }
  VirtualIterator& operator=(VirtualIterator&& other) noexcept
  {
    if (this != &other) {
      release(_core);
      _core = other._core;
      other._core = nullptr;
    }
    return *this;
  }
  ~VirtualIterator() { release(_core); }

  // The shared iterator that yields nothing, one per element type.
  static VirtualIterator getEmpty();

  // ---- the protocol, forwarded to the core
  bool hasNext() { return _core->hasNext(); }
  T next() { return _core->next(); }
  bool knowsSize() const { return _core->knowsSize(); }
  size_t size() const { return _core->size(); }

  // A handle made by default construction holds no core.
  bool isInvalid() const { return _core == nullptr; }
  void drop()
  {
    release(_core);
    _core = nullptr;
  }

private:
  static void release(IteratorCore<T>* core)
  {
    if (core && --core->_refCnt == 0) {
      delete core;
    }
  }

  IteratorCore<T>* _core; // null only for a default-constructed or moved-from handle
};

template <typename T>
class EmptyIterator : public IteratorCore<T> {
public:
  bool hasNext() override { return false; }
  T next() override { throw InvalidOperationException("next() called on EmptyIterator object"); }
  bool knowsSize() const override { return true; }
  size_t size() const override { return 0; }
};

template <typename T>
VirtualIterator<T> VirtualIterator<T>::getEmpty()
{
  // Made on first use and held by this handle until the process ends, so
  // returning no results never allocates.
  static VirtualIterator empty(new EmptyIterator<T>());
  return empty;
}

// A core around an iterator object held by value.
template <typename T, class Inner>
class ProxyIterator : public IteratorCore<T> {
public:
  explicit ProxyIterator(const Inner& inner) : _inner(inner) {}
  explicit ProxyIterator(Inner&& inner) : _inner(std::move(inner)) {}
  bool hasNext() override { return _inner.hasNext(); }
  T next() override { return _inner.next(); }

private:
  Inner _inner;
};

// A handle on a core holding (a copy of) the iterator object.
template <class Inner>
VirtualIterator<ElementTypeOf<std::remove_cvref_t<Inner>>> pvi(Inner&& it)
{
  using I = std::remove_cvref_t<Inner>;
  using T = ElementTypeOf<I>;
  return VirtualIterator<T>(new ProxyIterator<T, I>(std::forward<Inner>(it)));
}

// The same with the element type given, for iterators whose elements are to
// be seen as another (for instance a base class pointer).
template <typename T, class Inner>
VirtualIterator<T> pvi(Inner&& it)
{
  using I = std::remove_cvref_t<Inner>;
  return VirtualIterator<T>(new ProxyIterator<T, I>(std::forward<Inner>(it)));
}

} // namespace Lib

#endif
