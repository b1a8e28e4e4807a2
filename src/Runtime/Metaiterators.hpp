/*
 * Metaiterators: the iterator objects and combinators that build new
 * iterators from old ones (mapping, filtering, concatenation, flattening,
 * contexts, limits, pairs of numbers), the small function objects passed
 * to them, and the persistent core that keeps a snapshot of a stream.
 *
 * Every combinator is a plain template holding its parts by value and
 * following the protocol of VirtualIterator.hpp; wrap the outermost one
 * with pvi() when a handle is needed. Each declares its ElementType.
 */
#ifndef LIB_METAITERATORS_HPP
#define LIB_METAITERATORS_HPP

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

#include "Runtime/List.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Lib {

// Holds one element an iterator has produced: a copy of a value, or the
// address of a referenced element.
template <typename T>
class ElementSlot {
public:
  void store(T x) { _value.emplace(std::move(x)); }
  T& get() { return *_value; }

private:
  std::optional<T> _value;
};
template <typename T>
class ElementSlot<T&> {
public:
  void store(T& x) { _pointer = &x; }
  T& get() { return *_pointer; }

private:
  T* _pointer = nullptr;
};

// ---------------------------------------------------------------- sources

// Yields one element, once.
template <typename T>
class SingletonIterator {
public:
  using ElementType = T;
  explicit SingletonIterator(T el) : _used(false), _element(std::move(el)) {}
  bool hasNext() const { return !_used; }
  T next()
  {
    _used = true;
    return _element;
  }

private:
  bool _used;
  T _element;
};

// Yields the addresses current, current + 1, ... up to and excluding end.
template <typename T>
class PointerPtrIterator {
public:
  using ElementType = T*;
  PointerPtrIterator(T* current, T* end) : _current(current), _end(end) {}
  bool hasNext() const { return _current != _end; }
  T* next() { return _current++; }

private:
  T* _current;
  T* _end;
};

// Yields the elements stored from current up to and excluding end.
template <typename T>
class PointerIterator {
public:
  using ElementType = std::remove_const_t<T>;
  PointerIterator(T* current, T* end) : _current(current), _end(end) {}
  bool hasNext() const { return _current != _end; }
  ElementType next() { return *_current++; }

private:
  T* _current;
  T* _end;
};

// Yields obj[0], ..., obj[size - 1] of anything with indexing and a size.
// The object is referred to, not copied, and must outlive the iterator.
template <class Arr>
class ArrayishObjectIterator {
public:
  using ElementType = std::remove_cvref_t<decltype(std::declval<Arr&>()[0])>;
  explicit ArrayishObjectIterator(Arr& obj) : _obj(&obj), _index(0), _size(obj.size()) {}
  ArrayishObjectIterator(Arr& obj, size_t size) : _obj(&obj), _index(0), _size(size) {}
  bool hasNext() const { return _index < _size; }
  ElementType next() { return (*_obj)[_index++]; }

private:
  Arr* _obj;
  size_t _index;
  size_t _size;
};

// Every pair (i, j) with from <= i < j < to, by i, then by j.
class Combination2Iterator {
public:
  using ElementType = std::pair<unsigned, unsigned>;
  Combination2Iterator(unsigned from, unsigned to) : _first(from), _second(from + 1), _to(to) {}
  bool hasNext() const { return _second < _to; }
  ElementType next()
  {
    ElementType result(_first, _second);
    _second++;
    if (_second == _to) {
      _first++;
      _second = _first + 1;
    }
    return result;
  }

private:
  unsigned _first;
  unsigned _second;
  unsigned _to; // exclusive
};

// ---------------------------------------------------------------- transformers

template <typename To, class Inner>
class StaticCastIterator {
public:
  using ElementType = To;
  explicit StaticCastIterator(Inner inner) : _inner(std::move(inner)) {}
  bool hasNext() { return _inner.hasNext(); }
  To next() { return static_cast<To>(_inner.next()); }

private:
  Inner _inner;
};

// function(x) for each inner element x.
template <class Inner, class Functor,
          typename Result = std::remove_cvref_t<std::invoke_result_t<Functor&, decltype(std::declval<Inner&>().next())>>>
class MappingIterator {
public:
  using ElementType = Result;
  MappingIterator(Inner inner, Functor func) : _inner(std::move(inner)), _func(std::move(func)) {}
  bool hasNext() { return _inner.hasNext(); }
  Result next() { return _func(_inner.next()); }

private:
  Inner _inner;
  Functor _func;
};

// The filtering loop of FilteredIterator and FilteredDelIterator; with
// deleteRejected each rejected element is also deleted through the inner
// iterator's del().
template <class Inner, class Predicate, bool deleteRejected>
class FilteringCore {
public:
  using ElementType = ElementTypeOf<Inner>;
  FilteringCore(Inner inner, Predicate pred) : _inner(std::move(inner)), _pred(std::move(pred)), _ready(false) {}
  bool hasNext()
  {
    if (_ready) {
      return true;
    }
    while (_inner.hasNext()) {
      _next.store(_inner.next());
      if (_pred(_next.get())) {
        _ready = true;
        return true;
      }
      if constexpr (deleteRejected) {
        _inner.del();
      }
    }
    return false;
  }
  ElementType next()
  {
    if (!_ready) {
      hasNext();
    }
    _ready = false;
    return _next.get();
  }

protected:
  Inner _inner;
  Predicate _pred;
  bool _ready; // _next holds an accepted element not yet returned
  ElementSlot<ElementType> _next;
};

// The inner elements for which the predicate holds.
template <class Inner, class Predicate>
class FilteredIterator : public FilteringCore<Inner, Predicate, false> {
public:
  using FilteringCore<Inner, Predicate, false>::FilteringCore;
};

// As FilteredIterator, but the rejected elements are deleted from the
// underlying collection through the inner iterator's del() as they are met.
template <class Inner, class Predicate>
class FilteredDelIterator : public FilteringCore<Inner, Predicate, true> {
public:
  using FilteringCore<Inner, Predicate, true>::FilteringCore;
  // Deletes the element returned last.
  void del() { this->_inner.del(); }
};

// The inner elements up to, not including, the first one for which the
// predicate fails; that one is never returned.
template <class Inner, class Predicate>
class WhileLimitedIterator {
public:
  using ElementType = ElementTypeOf<Inner>;
  WhileLimitedIterator(Inner inner, Predicate pred) : _inner(std::move(inner)), _pred(std::move(pred)), _stored(false)
  {
  }
  bool hasNext()
  {
    if (!_stored) {
      if (!_inner.hasNext()) {
        return false;
      }
      _next.store(_inner.next());
      _stored = true;
    }
    return _pred(_next.get());
  }
  ElementType next()
  {
    if (!_stored) {
      _next.store(_inner.next());
    }
    _stored = false;
    return _next.get();
  }

private:
  Inner _inner;
  Predicate _pred;
  bool _stored; // _next holds an inner element not yet returned
  ElementSlot<ElementType> _next;
};

// The elements of the first inner, then those of the second.
template <class It1, class It2>
class CatIterator {
public:
  using ElementType = ElementTypeOf<It1>;
  CatIterator(It1 first, It2 second) : _atFirst(true), _first(std::move(first)), _second(std::move(second)) {}
  bool hasNext()
  {
    if (_atFirst) {
      if (_first.hasNext()) {
        return true;
      }
      _atFirst = false;
    }
    return _second.hasNext();
  }
  ElementType next() { return _atFirst ? _first.next() : _second.next(); }

private:
  bool _atFirst;
  It1 _first;
  It2 _second;
};

// The master yields iterators; this yields the elements of each in turn.
// Each exhausted iterator is let go when the master's next one is taken.
template <class Master>
class FlatteningIterator {
public:
  using InnerIterator = ElementTypeOf<Master>;
  using ElementType = ElementTypeOf<InnerIterator>;
  explicit FlatteningIterator(Master master) : _empty(false), _master(std::move(master))
  {
    if (_master.hasNext()) {
      _current.emplace(_master.next());
    } else {
      _empty = true;
    }
  }
  bool hasNext()
  {
    if (_empty) {
      return false;
    }
    while (!_current->hasNext()) {
      if (!_master.hasNext()) {
        return false;
      }
      _current.reset();
      _current.emplace(_master.next());
    }
    return true;
  }
  ElementType next() { return _current->next(); }

private:
  bool _empty; // the master yielded nothing at all
  Master _master;
  std::optional<InnerIterator> _current;
};

// The inner elements that the context accepts, each while inside the
// context. The context offers bool enter(x), which undoes its own
// preparations when it refuses x, and leave(x). Every accepted element is
// left once: before the next one is entered, or when the iterator goes.
template <class Inner, class Context>
class ContextualIterator {
public:
  using ElementType = ElementTypeOf<Inner>;
  ContextualIterator(Inner inner, Context context)
      : _inContext(false), _used(true), _inner(std::move(inner)), _context(std::move(context))
  {
  }
  ContextualIterator(ContextualIterator&& other)
      : _inContext(other._inContext), _used(other._used), _inner(std::move(other._inner)),
        _context(std::move(other._context)), _current(std::move(other._current))
  {
    other._inContext = false; // the context is left once, by the new owner
  }
  // Copying would leave the context twice.
  ContextualIterator(const ContextualIterator&) = delete;
  ContextualIterator& operator=(const ContextualIterator&) = delete;
  ~ContextualIterator()
  {
    if (_inContext) {
      _context.leave(_current.get());
    }
  }
  bool hasNext()
  {
    if (!_used) {
      return true;
    }
    if (_inContext) {
      _context.leave(_current.get());
      _inContext = false;
    }
    while (_inner.hasNext()) {
      _current.store(_inner.next());
      if (_context.enter(_current.get())) {
        _inContext = true;
        _used = false;
        return true;
      }
    }
    return false;
  }
  ElementType next()
  {
    _used = true;
    return _current.get();
  }

private:
  bool _inContext; // _current has been entered and not left
  bool _used;      // _current has been returned (or there is none)
  Inner _inner;
  Context _context;
  ElementSlot<ElementType> _current;
};

// ---------------------------------------------------------------- cores

// Takes every element of an inner iterator at once and yields them later in
// the same order, whatever happens meanwhile to what the inner walked.
template <typename T>
class PersistentIterator : public IteratorCore<T> {
public:
  template <class Inner>
  explicit PersistentIterator(Inner inner) : _elements(nullptr)
  {
    List<T>** link = &_elements;
    while (inner.hasNext()) {
      *link = new List<T>(inner.next(), nullptr);
      link = (*link)->tailRef();
    }
  }
  ~PersistentIterator() override { List<T>::destroy(_elements); }
  bool hasNext() override { return _elements != nullptr; }
  T next() override { return List<T>::pop(_elements); }

private:
  List<T>* _elements; // still to be yielded, next first
};

template <class Inner>
VirtualIterator<ElementTypeOf<Inner>> getPersistentIterator(Inner it)
{
  return VirtualIterator<ElementTypeOf<Inner>>(new PersistentIterator<ElementTypeOf<Inner>>(std::move(it)));
}

// ---------------------------------------------------------------- function objects

// x -> (a, x)
template <typename L, typename R>
class PairRightPushingFn {
public:
  explicit PairRightPushingFn(L left) : _left(std::move(left)) {}
  std::pair<L, R> operator()(R x) { return std::pair<L, R>(_left, std::move(x)); }

private:
  L _left;
};

// x -> x.second
template <typename P>
class SecondOfPairFn {
public:
  typename P::second_type operator()(const P& x) { return x.second; }
};

// x -> f(g(x))
template <class F, class G>
class CompositionFn {
public:
  CompositionFn(F f, G g) : _f(std::move(f)), _g(std::move(g)) {}
  template <typename X>
  auto operator()(X&& x)
  {
    return _f(_g(std::forward<X>(x)));
  }

private:
  F _f;
  G _g;
};

// x -> x != a
template <typename T>
class NonequalFn {
public:
  explicit NonequalFn(T a) : _a(std::move(a)) {}
  bool operator()(const T& x) const { return !(x == _a); }

private:
  T _a;
};

// x -> x is not zero, or not null for a pointer
class NonzeroFn {
public:
  template <typename T>
  bool operator()(const T& x) const
  {
    if constexpr (std::is_pointer_v<T>) {
      return x != nullptr;
    } else {
      return x != 0;
    }
  }
};

// ---------------------------------------------------------------- building functions

template <typename T>
SingletonIterator<T> getSingletonIterator(T el)
{
  return SingletonIterator<T>(std::move(el));
}

template <class Arr>
ArrayishObjectIterator<Arr> getArrayishObjectIterator(Arr& obj)
{
  return ArrayishObjectIterator<Arr>(obj);
}

template <typename To, class Inner>
StaticCastIterator<To, Inner> getStaticCastIterator(Inner it)
{
  return StaticCastIterator<To, Inner>(std::move(it));
}

template <class Inner, class Functor>
MappingIterator<Inner, Functor> getMappingIterator(Inner it, Functor f)
{
  return MappingIterator<Inner, Functor>(std::move(it), std::move(f));
}

template <class Inner, class Predicate>
FilteredIterator<Inner, Predicate> getFilteredIterator(Inner it, Predicate pred)
{
  return FilteredIterator<Inner, Predicate>(std::move(it), std::move(pred));
}

template <class Inner, class Predicate>
FilteredDelIterator<Inner, Predicate> getFilteredDelIterator(Inner it, Predicate pred)
{
  return FilteredDelIterator<Inner, Predicate>(std::move(it), std::move(pred));
}

template <class Inner, class Predicate>
WhileLimitedIterator<Inner, Predicate> getWhileLimitedIterator(Inner it, Predicate pred)
{
  return WhileLimitedIterator<Inner, Predicate>(std::move(it), std::move(pred));
}

template <class It1, class It2>
CatIterator<It1, It2> getConcatenatedIterator(It1 first, It2 second)
{
  return CatIterator<It1, It2>(std::move(first), std::move(second));
}

template <class Master>
FlatteningIterator<Master> getFlattenedIterator(Master master)
{
  return FlatteningIterator<Master>(std::move(master));
}

// Maps each element to an iterator and yields the elements of those.
template <class Inner, class Functor>
FlatteningIterator<MappingIterator<Inner, Functor>> getMapAndFlattenIterator(Inner it, Functor f)
{
  return FlatteningIterator<MappingIterator<Inner, Functor>>(
      MappingIterator<Inner, Functor>(std::move(it), std::move(f)));
}

// The pairs (a, x) for the elements x of the iterator.
template <typename L, class Inner>
MappingIterator<Inner, PairRightPushingFn<L, ElementTypeOf<Inner>>> pushPairIntoRightIterator(L a, Inner it)
{
  using Fn = PairRightPushingFn<L, ElementTypeOf<Inner>>;
  return MappingIterator<Inner, Fn>(std::move(it), Fn(std::move(a)));
}

template <class Inner, class Context>
ContextualIterator<Inner, Context> getContextualIterator(Inner it, Context context)
{
  return ContextualIterator<Inner, Context>(std::move(it), std::move(context));
}

// Consumes the iterator and counts its elements.
template <class It>
size_t countIteratorElements(It it)
{
  size_t n = 0;
  while (it.hasNext()) {
    it.next();
    n++;
  }
  return n;
}

} // namespace Lib

#endif
