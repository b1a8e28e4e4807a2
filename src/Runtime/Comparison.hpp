/*
 * Comparison: the three-way result every ordering in the program returns,
 * and the generic comparator classes.
 *
 * A comparator is any class with a `compare(a, b)` returning Comparison;
 * the sorts, heaps and skip lists take it as a template parameter, so calls
 * are static (a static `compare`) or through an object the container holds
 * (a member `compare`, for comparators that carry context).
 */
#ifndef LIB_COMPARISON_HPP
#define LIB_COMPARISON_HPP

#include <utility>

namespace Lib {

enum Comparison { LESS = -1, EQUAL = 0, GREATER = 1 };

// The result with the roles of the two arguments exchanged.
inline Comparison reverse(Comparison c) { return static_cast<Comparison>(-static_cast<int>(c)); }

// Orders by the element type's own < and ==.
struct DefaultComparator {
  template <typename T>
  static Comparison compare(const T& a, const T& b)
  {
    if (a == b) {
      return EQUAL;
    }
    return a < b ? LESS : GREATER;
  }
};

// Orders by a closure that already returns a Comparison.
template <typename Closure>
class ClosureComparator {
public:
  explicit ClosureComparator(Closure c) : _closure(std::move(c)) {}

  template <typename T>
  Comparison compare(const T& a, const T& b) const
  {
    return _closure(a, b);
  }

private:
  Closure _closure;
};

template <typename Closure>
ClosureComparator<Closure> closureComparator(Closure c)
{
  return ClosureComparator<Closure>(std::move(c));
}

// Exchanges LESS and GREATER of another comparator (a descending order).
template <typename Inner>
struct ReversedComparator {
  template <typename T>
  static Comparison compare(const T& a, const T& b)
  {
    return Inner::compare(b, a);
  }
};

} // namespace Lib

#endif
