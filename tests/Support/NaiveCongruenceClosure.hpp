/*
 * Congruence closure the plain way, the oracle of the real one: every
 * subterm and atom is a node, asserted equalities and atoms (equal to a true
 * or a false node) are merged, then any two applications of one symbol
 * whose arguments lie pairwise in one class are merged, until nothing
 * changes. Cubic, and fine for the small sets the tests draw. Variables
 * are constants here. Negated "$distinct" literals are left aside by
 * contradictory(); negatedDistinctsHold() tells whether each has two equal
 * arguments.
 */
#ifndef TESTS_SUPPORT_NAIVECONGRUENCECLOSURE_HPP
#define TESTS_SUPPORT_NAIVECONGRUENCECLOSURE_HPP

#include <map>
#include <numeric>
#include <vector>

#include "Kernel/Term.hpp"

namespace TestSupport {

class NaiveCongruenceClosure {
public:
  explicit NaiveCongruenceClosure(const std::vector<Kernel::Literal*>& literals)
  {
    _true = newNode(0, false, {});
    _false = newNode(1, false, {});
    for (Kernel::Literal* l : literals) {
      if (l->isEquality()) {
        int a = node(l->nthArgument(0)[0]), b = node(l->nthArgument(1)[0]);
        if (l->isPositive()) {
          _merges.push_back({a, b});
        } else {
          _disequal.push_back({a, b});
        }
      } else if (isDistinct(l)) {
        std::vector<int> args;
        for (unsigned i = 0; i < l->arity(); i++) {
          args.push_back(node((*l)[i]));
        }
        (l->isPositive() ? _distinct : _negatedDistinct).push_back(args);
      } else {
        std::vector<int> args;
        for (unsigned i = 0; i < l->arity(); i++) {
          args.push_back(node((*l)[i]));
        }
        int atom = newNode(l->functor(), true, args);
        _merges.push_back({atom, l->isPositive() ? _true : _false});
      }
    }
    _parent.resize(_nodes.size());
    std::iota(_parent.begin(), _parent.end(), 0);
    for (auto [a, b] : _merges) {
      unite(a, b);
    }
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t i = 0; i < _nodes.size(); i++) {
        for (size_t j = i + 1; j < _nodes.size(); j++) {
          if (find(i) != find(j) && congruent(_nodes[i], _nodes[j])) {
            unite(i, j);
            changed = true;
          }
        }
      }
    }
  }

  static bool isDistinct(Kernel::Literal* l) { return !l->isEquality() && l->predicateName() == "$distinct"; }

  bool contradictory()
  {
    if (find(_true) == find(_false)) {
      return true;
    }
    for (auto [a, b] : _disequal) {
      if (find(a) == find(b)) {
        return true;
      }
    }
    for (const std::vector<int>& group : _distinct) {
      if (twoInOneClass(group)) {
        return true;
      }
    }
    return false;
  }

  bool negatedDistinctsHold()
  {
    for (const std::vector<int>& group : _negatedDistinct) {
      if (!twoInOneClass(group)) {
        return false;
      }
    }
    return true;
  }

  bool hasNegatedDistinct() const { return !_negatedDistinct.empty(); }

  // Whether the two terms are in one class; terms not met count as apart.
  bool equal(Kernel::TermList a, Kernel::TermList b)
  {
    auto ia = _terms.find(a.content()), ib = _terms.find(b.content());
    if (ia == _terms.end() || ib == _terms.end()) {
      return a == b;
    }
    return find(ia->second) == find(ib->second);
  }

  // Every term met, subterms included.
  std::vector<Kernel::TermList> terms() const
  {
    std::vector<Kernel::TermList> result;
    for (auto& [content, n] : _terms) {
      result.push_back(Kernel::TermList(content));
    }
    return result;
  }

private:
  struct Node {
    unsigned symbol;
    bool atom;
    std::vector<int> args;
  };

  int newNode(unsigned symbol, bool atom, std::vector<int> args)
  {
    _nodes.push_back(Node{symbol, atom, std::move(args)});
    return static_cast<int>(_nodes.size() - 1);
  }

  int node(Kernel::TermList t)
  {
    auto it = _terms.find(t.content());
    if (it != _terms.end()) {
      return it->second;
    }
    std::vector<int> args;
    unsigned symbol = t.isVar() ? t.var() : t.term()->functor();
    if (t.isTerm()) {
      for (unsigned i = 0; i < t.term()->arity(); i++) {
        args.push_back(node((*t.term())[i]));
      }
    }
    // variables are constants of their own, apart from every symbol
    int n = newNode(t.isVar() ? 0x80000000u | symbol : symbol, false, args);
    if (t.isVar()) {
      _nodes[n].args.push_back(-1);
    }
    _terms[t.content()] = n;
    return n;
  }

  bool congruent(const Node& a, const Node& b)
  {
    if (a.atom != b.atom || a.symbol != b.symbol || a.args.size() != b.args.size()) {
      return false;
    }
    if (&a == &_nodes[_true] || &a == &_nodes[_false] || &b == &_nodes[_true] || &b == &_nodes[_false]) {
      return false;
    }
    for (size_t i = 0; i < a.args.size(); i++) {
      if (a.args[i] < 0 || b.args[i] < 0) {
        return false; // two variables are congruent only when they are one
      }
      if (find(a.args[i]) != find(b.args[i])) {
        return false;
      }
    }
    return true;
  }

  bool twoInOneClass(const std::vector<int>& group)
  {
    for (size_t i = 0; i < group.size(); i++) {
      for (size_t j = i + 1; j < group.size(); j++) {
        if (find(group[i]) == find(group[j])) {
          return true;
        }
      }
    }
    return false;
  }

  int find(size_t n)
  {
    while (_parent[n] != static_cast<int>(n)) {
      n = _parent[n];
    }
    return static_cast<int>(n);
  }
  void unite(size_t a, size_t b) { _parent[find(a)] = find(b); }

  std::vector<Node> _nodes;
  std::vector<int> _parent;
  std::map<uint64_t, int> _terms;
  std::vector<std::pair<int, int>> _merges;
  std::vector<std::pair<int, int>> _disequal;
  std::vector<std::vector<int>> _distinct;
  std::vector<std::vector<int>> _negatedDistinct;
  int _true;
  int _false;
};

} // namespace TestSupport

#endif
