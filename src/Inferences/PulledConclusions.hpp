/*
 * PulledConclusions: the conclusions a generating rule builds lazily, with
 * the null ones (refused on the way) left out.
 */
#ifndef INFERENCES_PULLEDCONCLUSIONS_HPP
#define INFERENCES_PULLEDCONCLUSIONS_HPP

#include <utility>

#include "Kernel/Clause.hpp"
#include "Runtime/Metaiterators.hpp"

namespace Inferences {

// The non-null conclusions of the inner iterator (Lib::NonzeroFn). One
// that hasNext built and nobody took goes with the iterator, so that a
// consumer stopping early leaves no clause holding a reference on the
// premise.
template <class Inner>
class PulledConclusions {
public:
  using ElementType = Kernel::Clause*;
  explicit PulledConclusions(Inner inner) : _inner(std::move(inner)), _ready(nullptr) {}
  PulledConclusions(PulledConclusions&& o) : _inner(std::move(o._inner)), _ready(o._ready) { o._ready = nullptr; }
  PulledConclusions(const PulledConclusions&) = delete;
  PulledConclusions& operator=(const PulledConclusions&) = delete;
  ~PulledConclusions()
  {
    if (_ready) {
      _ready->destroy();
    }
  }

  bool hasNext()
  {
    while (!_ready && _inner.hasNext()) {
      Kernel::Clause* c = _inner.next();
      if (Lib::NonzeroFn()(c)) {
        _ready = c;
      }
    }
    return _ready != nullptr;
  }
  Kernel::Clause* next()
  {
    hasNext();
    Kernel::Clause* c = _ready;
    _ready = nullptr;
    return c;
  }

private:
  Inner _inner;
  Kernel::Clause* _ready; // built, not yet taken
};

template <class Inner>
PulledConclusions<Inner> pulledConclusions(Inner inner)
{
  return PulledConclusions<Inner>(std::move(inner));
}

} // namespace Inferences

#endif
