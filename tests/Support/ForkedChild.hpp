/*
 * Children forked through the program's own fork, for tests of what crosses
 * a fork (semaphores, pipes): the child runs body() and ends at once with 0,
 * and waitChild() collects the end of any one child.
 */
#ifndef TESTS_SUPPORT_FORKEDCHILD_HPP
#define TESTS_SUPPORT_FORKEDCHILD_HPP

#include <functional>

#include "Runtime/Multiprocessing.hpp"
#include "Runtime/System.hpp"

namespace TestSupport {

inline pid_t forkChild(const std::function<void()>& body)
{
  pid_t pid = Lib::Sys::Multiprocessing::instance()->fork();
  if (pid == 0) {
    body();
    Lib::System::terminateImmediately(0);
  }
  return pid;
}

// The end of a child as Multiprocessing reports it.
inline int waitChild()
{
  int status = -1;
  Lib::Sys::Multiprocessing::instance()->waitForChildTermination(status);
  return status;
}

} // namespace TestSupport

#endif
