/*
 * FiniteStructures: random finite structures in which clauses are checked,
 * for soundness tests of inference rules: whenever all premises of a
 * conclusion hold in a structure, the conclusion must hold in it too.
 *
 * A structure gives each sort one to maxSize elements and every function
 * and predicate symbol a random table; = is identity. Sizes and table
 * entries are drawn on first use from the structure's own seeded generator
 * and then kept, which is the same as drawing whole tables up front but
 * needs no list of the symbols. A clause holds when every assignment of its
 * variables (each ranging over its sort) makes one of its literals true.
 */
#ifndef TESTS_SUPPORT_FINITESTRUCTURES_HPP
#define TESTS_SUPPORT_FINITESTRUCTURES_HPP

#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"

namespace TestSupport {

class FiniteStructure {
public:
  explicit FiniteStructure(uint32_t seed, unsigned minSize = 1, unsigned maxSize = 3)
      : _rng(seed), _minSize(minSize), _maxSize(maxSize)
  {
  }

  // ---- the structure
  unsigned size(unsigned sort)
  {
    auto it = _sizes.find(sort);
    if (it == _sizes.end()) {
      it = _sizes.emplace(sort, _minSize + static_cast<unsigned>(_rng() % (_maxSize - _minSize + 1))).first;
    }
    return it->second;
  }

  // $o with exactly two elements, $true (1) and $false (0), as FOOL reads it.
  void makeBooleansTwoValued()
  {
    _sizes[Kernel::Sorts::SRT_BOOL] = 2;
    _functions[Key(Kernel::Term::foolTrue()->functor(), {})] = 1;
    _functions[Key(Kernel::Term::foolFalse()->functor(), {})] = 0;
  }

  // ---- truth
  bool holds(Kernel::Clause* c)
  {
    std::vector<std::pair<unsigned, unsigned>> vars = variableSorts(c); // (variable, sort)
    Assignment a;
    for (auto& v : vars) {
      a[v.first] = 0;
    }
    for (;;) {
      bool some = false;
      for (unsigned i = 0; i < c->length() && !some; i++) {
        some = truth((*c)[i], a);
      }
      if (!some) {
        return false;
      }
      // next assignment, the first variable counting fastest
      unsigned k = 0;
      for (; k < vars.size(); k++) {
        unsigned& value = a[vars[k].first];
        if (++value < size(vars[k].second)) {
          break;
        }
        value = 0;
      }
      if (k == vars.size()) {
        return true;
      }
    }
  }
  bool holdsAll(const std::vector<Kernel::Clause*>& cs)
  {
    for (Kernel::Clause* c : cs) {
      if (!holds(c)) {
        return false;
      }
    }
    return true;
  }

private:
  using Assignment = std::map<unsigned, unsigned>;
  using Key = std::pair<unsigned, std::vector<unsigned>>;

  static std::vector<std::pair<unsigned, unsigned>> variableSorts(Kernel::Clause* c)
  {
    Kernel::SortHelper::VarSortMap map;
    for (unsigned i = 0; i < c->length(); i++) {
      Kernel::SortHelper::collectVariableSorts((*c)[i], map);
    }
    std::vector<std::pair<unsigned, unsigned>> vars;
    Kernel::SortHelper::VarSortMap::Iterator it(map);
    while (it.hasNext()) {
      unsigned var;
      unsigned sort;
      it.next(var, sort);
      vars.emplace_back(var, sort);
    }
    return vars;
  }

  unsigned draw(unsigned n) { return static_cast<unsigned>(_rng() % n); }

  std::vector<unsigned> arguments(const Kernel::Term* t, const Assignment& a)
  {
    std::vector<unsigned> args;
    for (unsigned i = 0; i < t->arity(); i++) {
      args.push_back(value((*t)[i], a));
    }
    return args;
  }

  unsigned value(Kernel::TermList t, const Assignment& a)
  {
    if (t.isVar()) {
      return a.at(t.var());
    }
    Kernel::Term* term = t.term();
    Key key(term->functor(), arguments(term, a));
    auto it = _functions.find(key);
    if (it == _functions.end()) {
      it = _functions.emplace(key, draw(size(Kernel::SortHelper::getResultSort(term)))).first;
    }
    return it->second;
  }

  bool truth(Kernel::Literal* l, const Assignment& a)
  {
    bool atom;
    if (l->isEquality()) {
      atom = value((*l)[0], a) == value((*l)[1], a);
    } else {
      Key key(l->functor(), arguments(l, a));
      auto it = _predicates.find(key);
      if (it == _predicates.end()) {
        it = _predicates.emplace(key, draw(2) == 1).first;
      }
      atom = it->second;
    }
    return atom == l->isPositive();
  }

  std::mt19937 _rng;
  unsigned _minSize;
  unsigned _maxSize;
  std::map<unsigned, unsigned> _sizes;  // sort -> number of elements
  std::map<Key, unsigned> _functions;    // (functor, argument values) -> value
  std::map<Key, bool> _predicates;       // (predicate, argument values) -> truth
};

} // namespace TestSupport

#endif
