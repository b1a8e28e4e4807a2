/*
 * ScopeGuard: runs a closure when the scope that holds the guard is left,
 * however it is left, unless the closure has already been run by execute().
 */
#ifndef LIB_SCOPEGUARD_HPP
#define LIB_SCOPEGUARD_HPP

#include <utility>

namespace Lib {

template <class F>
class ScopeGuard {
public:
  explicit ScopeGuard(F closure) : _active(true), _closure(std::move(closure)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard()
  {
    if (_active) {
      execute();
    }
  }

  // Runs the closure now, and never again.
  void execute()
  {
    _active = false;
    _closure();
  }
  // The closure will not run at all.
  void dismiss() { _active = false; }

private:
  bool _active; // the closure has not run yet
  F _closure;
};

} // namespace Lib

#endif
