/*
 * Substitution: the plain substitution, a finite map from variable numbers
 * to term words with no banks, no undo and no occurs check.
 *
 * A caller binds the variables it wants replaced and applies the
 * substitution through SubstHelper, for which it is the applicator: apply()
 * answers the bound word of a variable, or the variable itself. Bound words
 * are stored as given and never followed further, so a chain 0 -> X1,
 * 1 -> a applied to X0 gives X1. Binding a bound variable keeps the first
 * binding; rebind() replaces it.
 */
#ifndef KERNEL_SUBSTITUTION_HPP
#define KERNEL_SUBSTITUTION_HPP

#include <ostream>

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"

namespace Kernel {

class Substitution {
public:
  USE_ALLOCATOR(Substitution)

  Substitution() {}
  // The copy has a table of its own: the two change independently.
  Substitution(const Substitution& other) : _map(other._map) {}
  Substitution& operator=(const Substitution& other)
  {
    _map = other._map;
    return *this;
  }

  // ---- binding
  // Binds v unless it is bound already (then the first binding stays).
  void bind(int v, TermList t) { _map.insert(static_cast<unsigned>(v), t); }
  void bind(int v, Term* t) { bind(v, TermList(t)); }
  // Binds v, replacing an earlier binding.
  void rebind(int v, TermList t) { _map.set(static_cast<unsigned>(v), t); }
  void rebind(int v, Term* t) { rebind(v, TermList(t)); }
  void unbind(int v) { _map.remove(static_cast<unsigned>(v)); }
  // Removes every binding in constant time.
  void reset() { _map.reset(); }

  // ---- reading
  // The applicator's answer: the bound word, or the ordinary variable v.
  TermList apply(unsigned v) const
  {
    TermList result;
    if (_map.find(v, result)) {
      return result;
    }
    return TermList(v, false);
  }
  // Leaves res untouched when v is unbound.
  bool findBinding(int v, TermList& res) const { return _map.find(static_cast<unsigned>(v), res); }

  friend std::ostream& operator<<(std::ostream& out, const Substitution& s);

private:
  // variable number -> bound word; a variable is bound exactly when present
  Lib::DHMap<unsigned, TermList, Lib::IdentityHash, Lib::Hash> _map;
};

std::ostream& operator<<(std::ostream& out, const Substitution& s);

} // namespace Kernel

#endif
