/*
 * SafeRecursion: evaluates a worker bottom-up over a tree of arguments (a
 * term and its subterms, for instance) with explicit stacks, so that deep
 * trees cannot exhaust the native stack.
 *
 * The worker provides
 *   void getChildren(A arg, Stack<A>& children)   pushes arg's children, in order
 *   R post(A arg, size_t childCount, R* childResults)
 * where childResults holds the children's results in the order in which
 * getChildren pushed the children.
 */
#ifndef LIB_SAFERECURSION_HPP
#define LIB_SAFERECURSION_HPP

#include <cstddef>
#include <utility>

#include "Runtime/Stack.hpp"

namespace Lib {

template <typename A, typename R, class W>
class SafeRecursion {
public:
  explicit SafeRecursion(W& worker) : _worker(worker) {}

  R apply(A arg)
  {
    _toDo.reset();
    _inProgress.reset();
    _results.reset();
    schedule(arg);
    while (true) {
      Pending& top = _inProgress.top();
      if (top.remaining) {
        // visit the next child; they were pushed in reverse so that the
        // first listed is taken first
        top.remaining--;
        schedule(_toDo.pop());
        continue;
      }
      Pending done = _inProgress.pop();
      // the results of its children are the top childCount entries, in
      // the order listed
      R* childResults = _results.end() - done.childCount;
      R result = _worker.post(done.arg, done.childCount, childResults);
      _results.truncate(_results.size() - done.childCount);
      if (_inProgress.isEmpty()) {
        return result;
      }
      _results.push(std::move(result));
    }
  }

private:
  struct Pending {
    A arg;
    size_t childCount; // children the worker listed
    size_t remaining;  // of them not yet visited
  };

  // Lists arg's children and queues them, first listed on top.
  void schedule(A arg)
  {
    size_t before = _children.size();
    _worker.getChildren(arg, _children);
    size_t count = _children.size() - before;
    while (_children.size() > before) {
      _toDo.push(_children.pop());
    }
    _inProgress.push(Pending{arg, count, count});
  }

  W& _worker;
  Stack<A> _toDo;              // children still to visit, next one on top
  Stack<Pending> _inProgress;  // arguments whose children are being computed, innermost on top
  Stack<R> _results;           // results computed so far, awaiting their parent
  Stack<A> _children;          // scratch for getChildren
};

} // namespace Lib

#endif
