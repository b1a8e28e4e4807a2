/*
 * NaiveURResolution: unit-resulting resolution written from its definition,
 * the oracle the engine (Inferences::URResolution) is compared with and the
 * baseline its benchmark measures it by.
 *
 * Forward, it tries every way of resolving all literals of the given
 * clause, or all but one, each against an active unit clause whose literal
 * unifies with its complement, by a depth-first walk over the positions in
 * clause order that scans every unit at every position. Backward, for a
 * unit given clause, it resolves each literal of each active clause of two
 * or more literals with the given unit first, then the others as above.
 * Substitutions are built with RobSubstitution: the resolved clause in bank
 * 0, the unit at position i in bank i + 2, the given unit in bank 1.
 * Colours are not looked at.
 *
 * The conclusions are new clauses of the caller's, with records listing the
 * resolved clause and the units used.
 */
#ifndef TESTS_SUPPORT_NAIVEURRESOLUTION_HPP
#define TESTS_SUPPORT_NAIVEURRESOLUTION_HPP

#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace TestSupport {

class NaiveURResolution {
  using Clause = Kernel::Clause;
  using Literal = Kernel::Literal;

public:
  explicit NaiveURResolution(bool emptyClauseOnly) : _emptyClauseOnly(emptyClauseOnly) {}

  // active holds the given clause too, as it does when the loop calls the rule.
  std::vector<Clause*> conclusions(Clause* given, const std::vector<Clause*>& active)
  {
    _units.clear();
    for (Clause* c : active) {
      if (c->length() == 1) {
        _units.push_back(c);
      }
    }
    _out.clear();
    if (given->length() == 0) {
      return _out;
    }
    _base = given;
    _skip = -1;
    _used.assign(given->length(), nullptr);
    walk(0, -1);
    if (given->length() == 1) {
      for (Clause* d : active) {
        if (d->length() < 2) {
          continue;
        }
        for (unsigned w = 0; w < d->length(); w++) {
          if (!headersComplement((*d)[w], (*given)[0])) {
            continue;
          }
          Lib::VirtualIterator<Kernel::RobSubstitution*> us = _subst.unifiers((*d)[w], 0, (*given)[0], 1, true);
          while (us.hasNext()) {
            us.next();
            _base = d;
            _skip = static_cast<int>(w);
            _used.assign(d->length(), nullptr);
            _used[w] = given;
            walk(0, -1);
          }
        }
      }
    }
    return _out;
  }

private:
  static bool headersComplement(const Literal* a, const Literal* b)
  {
    return a->functor() == b->functor() && a->isPositive() != b->isPositive();
  }

  void walk(unsigned pos, int left)
  {
    unsigned n = _base->length();
    if (pos == n) {
      emit(left);
      return;
    }
    if (static_cast<int>(pos) == _skip) {
      walk(pos + 1, left);
      return;
    }
    bool mustResolveAll = _emptyClauseOnly || n <= 1;
    if (!mustResolveAll && left < 0) {
      walk(pos + 1, static_cast<int>(pos));
    }
    Literal* lit = (*_base)[pos];
    for (Clause* u : _units) {
      if (!headersComplement(lit, (*u)[0])) {
        continue;
      }
      Lib::VirtualIterator<Kernel::RobSubstitution*> us =
          _subst.unifiers(lit, 0, (*u)[0], static_cast<int>(pos) + 2, true);
      while (us.hasNext()) {
        us.next();
        _used[pos] = u;
        walk(pos + 1, left);
        _used[pos] = nullptr;
      }
    }
  }

  void emit(int left)
  {
    Lib::List<Kernel::Unit*>* premises = new Lib::List<Kernel::Unit*>(_base, nullptr);
    for (Clause* u : _used) {
      if (u) {
        Lib::List<Kernel::Unit*>::push(u, premises);
      }
    }
    Lib::Stack<Literal*> lits;
    if (left >= 0) {
      lits.push(Kernel::Renaming::normalize(_subst.apply((*_base)[static_cast<unsigned>(left)], 0)));
    }
    _out.push_back(Clause::fromStack(
        lits, Kernel::Inference(Kernel::GeneratingInferenceMany(Kernel::InferenceRule::UNIT_RESULTING_RESOLUTION,
                                                                premises))));
  }

  bool _emptyClauseOnly;
  std::vector<Clause*> _units;
  Clause* _base = nullptr; // the clause being resolved
  int _skip = -1;          // its position resolved with the given unit, or -1
  std::vector<Clause*> _used; // the unit at each position, null where none
  Kernel::RobSubstitution _subst;
  std::vector<Clause*> _out;
};

} // namespace TestSupport

#endif
