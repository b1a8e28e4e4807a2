/*
 * Rebalancing: solving a two-sided literal for one of its subterms. The
 * iterator walks the positions of the literal that can be reached through
 * operations the inverter can undo, and for each position builds the term
 * the subterm there equals: the other side with every operation on the way
 * undone, innermost last.
 *
 * Positions come in this order: side 0 whole, the reachable positions
 * inside side 0 in depth-first pre-order, then side 1 whole and inside it.
 * Nothing below a variable or a constant, nor below an operation that
 * cannot be undone, is reached.
 */
#ifndef KERNEL_REBALANCING_HPP
#define KERNEL_REBALANCING_HPP

#include "Kernel/Inverters.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
namespace Rebalancing {

// One step of a path: the term and the argument the path goes into.
struct Node {
  Term* term;
  unsigned index;
};

template <class C>
class BalanceIter {
public:
  explicit BalanceIter(Literal* lit) : _side(0), _lit(lit) {}

  // False once every position was visited.
  bool inRange() const { return _side <= 1; }

  void incrementPath()
  {
    if (_path.isEmpty()) {
      TermList side = (*_lit)[_side];
      if (!side.isTerm() || side.term()->arity() == 0) {
        _side++;
        return;
      }
      _path.push(Node{side.term(), 0});
      if (canInvert(_path.top())) {
        return;
      }
      advance();
      return;
    }
    Node& top = _path.top();
    TermList arg = (*top.term)[top.index];
    if (arg.isTerm() && arg.term()->arity() != 0 && canInvert(top)) {
      _path.push(Node{arg.term(), 0});
      if (canInvert(_path.top())) {
        return;
      }
    }
    advance();
  }

  // The subterm at the current position.
  TermList positionTerm() const
  {
    if (_path.isEmpty()) {
      return (*_lit)[_side];
    }
    const Node& top = _path.top();
    return (*top.term)[top.index];
  }

  // What the subterm at the current position equals.
  TermList solvedSide() const
  {
    TermList w = (*_lit)[1 - _side];
    for (unsigned i = 0; i < _path.size(); i++) {
      w = C::invertTop(InversionContext(_path[i].term, w, _path[i].index));
    }
    return w;
  }

private:
  static bool canInvert(const Node& n) { return C::canInvertTop(InversionContext(n.term, TermList(), n.index)); }

  // To the next sibling position that can be undone, popping finished nodes.
  void advance()
  {
    for (;;) {
      _path.top().index++;
      while (_path.top().index == _path.top().term->arity()) {
        _path.pop();
        if (_path.isEmpty()) {
          _side++;
          return;
        }
        _path.top().index++;
      }
      if (canInvert(_path.top())) {
        return;
      }
    }
  }

  Lib::Stack<Node> _path; // bottom first
  unsigned _side;         // 2 once exhausted
  Literal* _lit;
};

} // namespace Rebalancing
} // namespace Kernel

#endif
