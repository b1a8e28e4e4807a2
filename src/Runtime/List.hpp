/*
 * List: the program's singly linked list. A list is a pointer to its first
 * cell, the empty list is the null pointer, and every operation is a static
 * function or a member called on such a pointer (List<T>::cons(x, l),
 * l->head()). Whoever holds the first pointer owns the cells; the container
 * never shares cells between lists by itself.
 *
 * Cells come from the allocator one at a time, so prepending, popping and
 * reversing never copy an element.
 */
#ifndef LIB_LIST_HPP
#define LIB_LIST_HPP

#include <cstddef>
#include <utility>

#include "Runtime/Allocator.hpp"

namespace Lib {

template <typename T>
class List {
public:
  USE_ALLOCATOR(List)

  class Iterator;
  class RefIterator;
  class DestructiveIterator;
  class DelIterator;

  List(const T& head, List* tail) : _head(head), _tail(tail) {}
  List(T&& head, List* tail) : _head(std::move(head)), _tail(tail) {}
  explicit List(const T& head) : _head(head), _tail(nullptr) {}
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  // ---- building
  static List* empty() { return nullptr; }
  // A new first cell with head x in front of l.
  static List* cons(const T& x, List* l) { return new List(x, l); }
  static List* cons(T&& x, List* l) { return new List(std::move(x), l); }
  static List* singleton(const T& x) { return new List(x, nullptr); }
  static void push(const T& x, List*& l) { l = new List(x, l); }
  // Takes off the first cell and returns its head.
  static T pop(List*& l)
  {
    List* first = l;
    l = first->_tail;
    T result(std::move(first->_head));
    delete first;
    return result;
  }
  // Reverses the chain in place and returns the new first cell.
  static List* reverse(List* l)
  {
    List* result = nullptr;
    while (l) {
      List* rest = l->_tail;
      l->_tail = result;
      result = l;
      l = rest;
    }
    return result;
  }
  // first with second linked behind its last cell; no cell is copied.
  static List* concat(List* first, List* second)
  {
    if (!first) {
      return second;
    }
    if (second) {
      first->lastCell()->_tail = second;
    }
    return first;
  }
  // l with a new cell for x at its end.
  static List* addLast(List* l, const T& x) { return concat(l, new List(x, nullptr)); }
  // Fresh cells with the same heads in the same order.
  static List* copy(const List* l)
  {
    List* result = nullptr;
    List** link = &result;
    for (; l; l = l->_tail) {
      *link = new List(l->_head, nullptr);
      link = (*link)->tailRef();
    }
    return result;
  }
  // Unlinks and frees the first cell whose head equals x; returns the list.
  static List* remove(const T& x, List* l)
  {
    List** link = &l;
    while (*link) {
      if ((*link)->_head == x) {
        List* cell = *link;
        *link = cell->_tail;
        delete cell;
        break;
      }
      link = &(*link)->_tail;
    }
    return l;
  }

  // ---- disposing
  // Frees every cell; the elements are not touched.
  static void destroy(List* l)
  {
    while (l) {
      List* rest = l->_tail;
      delete l;
      l = rest;
    }
  }
  // Deletes every non-null element (a pointer to an object with a virtual
  // destructor) and frees its cell, first cell first.
  static void destroyWithDeletion(List* l)
  {
    while (l) {
      List* rest = l->_tail;
      if (l->_head) {
        delete l->_head;
      }
      delete l;
      l = rest;
    }
  }

  // ---- reading
  static bool isEmpty(const List* l) { return l == nullptr; }
  static bool isNonEmpty(const List* l) { return l != nullptr; }
  static size_t length(const List* l)
  {
    size_t n = 0;
    for (; l; l = l->_tail) {
      n++;
    }
    return n;
  }
  static bool member(const T& x, const List* l)
  {
    for (; l; l = l->_tail) {
      if (l->_head == x) {
        return true;
      }
    }
    return false;
  }
  const T& head() const { return _head; }
  T& head() { return _head; }
  T* headPtr() { return &_head; }
  List* tail() const { return _tail; }
  void setHead(const T& x) { _head = x; }
  void setTail(List* l) { _tail = l; }
  // The link to the next cell, for building a list front to back.
  List** tailRef() { return &_tail; }
  List* lastCell()
  {
    List* cell = this;
    while (cell->_tail) {
      cell = cell->_tail;
    }
    return cell;
  }
  const T& last() const { return const_cast<List*>(this)->lastCell()->_head; }
  // The head of cell n (0 is this cell); the list must be long enough.
  const T& nth(size_t n) const
  {
    const List* cell = this;
    while (n--) {
      cell = cell->_tail;
    }
    return cell->_head;
  }

  // ---- iteration, first cell first
  class Iterator {
  public:
    using ElementType = T;
    explicit Iterator(const List* l) : _cell(l) {}
    bool hasNext() const { return _cell != nullptr; }
    T next()
    {
      const T& result = _cell->_head;
      _cell = _cell->_tail;
      return result;
    }

  private:
    const List* _cell;
  };

  // Yields the heads by reference, so that they can be changed in place.
  class RefIterator {
  public:
    using ElementType = T&;
    explicit RefIterator(List* l) : _cell(l) {}
    bool hasNext() const { return _cell != nullptr; }
    T& next()
    {
      T& result = _cell->_head;
      _cell = _cell->_tail;
      return result;
    }

  private:
    List* _cell;
  };

  // Consumes the list: each cell is freed as its head is yielded, and the
  // cells not reached are freed when the iterator goes.
  class DestructiveIterator {
  public:
    using ElementType = T;
    explicit DestructiveIterator(List*& l) : _cell(l) { l = nullptr; }
    DestructiveIterator(const DestructiveIterator&) = delete;
    DestructiveIterator& operator=(const DestructiveIterator&) = delete;
    DestructiveIterator(DestructiveIterator&& other) noexcept : _cell(other._cell) { other._cell = nullptr; }
    ~DestructiveIterator() { destroy(_cell); }
    bool hasNext() const { return _cell != nullptr; }
    T next() { return pop(_cell); }

  private:
    List* _cell;
  };

  // Yields the heads; del() unlinks and frees the cell of the element
  // returned last, updating the list's first pointer when that was the first
  // cell.
  class DelIterator {
  public:
    using ElementType = T;
    explicit DelIterator(List*& l) : _list(&l), _prev(nullptr), _curr(nullptr) {}
    bool hasNext() const
    {
      List* following = _curr ? _curr->_tail : (_prev ? _prev->_tail : *_list);
      return following != nullptr;
    }
    T next()
    {
      if (_curr) {
        _prev = _curr;
      }
      _curr = _prev ? _prev->_tail : *_list;
      return _curr->_head;
    }
    void del()
    {
      List* following = _curr->_tail;
      if (_prev) {
        _prev->_tail = following;
      } else {
        *_list = following;
      }
      delete _curr;
      _curr = nullptr;
    }
    // Puts a new cell for x before the element returned last.
    void insert(const T& x)
    {
      List* cell = new List(x, _curr);
      if (_prev) {
        _prev->_tail = cell;
      } else {
        *_list = cell;
      }
      _prev = cell;
    }

  private:
    List** _list; // the owner's first pointer
    List* _prev;  // the cell before _curr (or before the next one after del), null at the front
    List* _curr;  // the cell returned last, null before the first next and after del
  };

private:
  T _head;
  List* _tail;
};

} // namespace Lib

#endif
