/*
 * Renaming: a map from ordinary variables to ordinary variables, and the
 * normal form of variables built on it.
 *
 * Every new entry takes the next free number, so a renaming filled by
 * normalizeVariables() and apply() is injective onto 0 .. next free - 1.
 * The normal form of a term or literal numbers its ordinary variables
 * 0, 1, 2, ... in order of first occurrence (depth first, left to right);
 * since terms are shared, two variants have one and the same normal form,
 * and a term already in normal form is its own (the same pointer, nothing
 * rebuilt). Special variables never enter the map and pass unchanged.
 *
 * While the identity flag is set (every entry maps a variable to itself)
 * apply() hands its argument back untouched, adding no entries.
 */
#ifndef KERNEL_RENAMING_HPP
#define KERNEL_RENAMING_HPP

#include <utility>

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class RobSubstitution;

class Renaming {
public:
  USE_ALLOCATOR(Renaming)

  using Map = Lib::DHMap<unsigned, unsigned, Lib::IdentityHash, Lib::Hash>;

  // The applicator of SubstHelper: total, it numbers unknown variables.
  class Applicator {
  public:
    explicit Applicator(Renaming* parent) : _parent(parent) {}
    TermList apply(unsigned var) { return TermList(_parent->apply(var), false); }

  private:
    Renaming* _parent;
  };

  Renaming() : _nextVar(0), _identity(true) {}

  // ---- filling
  // Empties the map in constant time and starts numbering from 0 again.
  void reset()
  {
    _data.reset();
    _nextVar = 0;
    _identity = true;
  }
  // Numbers the ordinary variables without an entry, in order of first
  // occurrence; several calls number their terms in one sequence.
  void normalizeVariables(const Term* t);
  void normalizeVariables(TermList t);
  // Fills this (empty) renaming with the pairs of source reversed; its next
  // free number ends above every variable of the source's domain.
  void makeInverse(const Renaming& source);

  // ---- applying
  // The mapped number; a number without an entry gets the next free one.
  unsigned apply(unsigned var);
  TermList apply(TermList t);
  Term* apply(Term* t);
  Literal* apply(Literal* l);

  // ---- reading the state
  bool identity() const { return _identity; }
  unsigned nextVar() const { return _nextVar; }
  // (old, new) pairs in the map's own order.
  Lib::VirtualIterator<std::pair<unsigned, unsigned>> items() const { return _data.items(); }

  // ---- normal form
  static Literal* normalize(Literal* l);
  static Term* normalize(Term* t);

private:
  friend class RobSubstitution;

  void addEntry(unsigned var)
  {
    unsigned fresh = _nextVar++;
    _data.insert(var, fresh);
    if (fresh != var) {
      _identity = false;
    }
  }

  Map _data;         // old number -> new number; ordinary variables only
  unsigned _nextVar; // the number the next new entry gets
  bool _identity;    // every entry so far maps a variable to itself
};

} // namespace Kernel

#endif
