/*
 * Runs a piece of test code in a forked child with its standard output and
 * error captured, for behaviour that ends the process (limits, signals).
 */
#ifndef TESTS_SUPPORT_CHILDPROCESS_HPP
#define TESTS_SUPPORT_CHILDPROCESS_HPP

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace TestSupport {

struct ChildResult {
  bool exited = false; // ended by exit, not by a signal
  int status = -1;     // exit status when exited
  int signal = 0;      // terminating signal otherwise
  std::string out;
  std::string err;
};

namespace detail {
inline std::string drain(int fd)
{
  std::string s;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) {
    s.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return s;
}
} // namespace detail

// The child runs body() and exits with 0 when it returns. Output is read
// after the child ends, so keep it small (well under the pipe capacity) or
// use a temporary file.
inline ChildResult runInChild(const std::function<void()>& body)
{
  std::cout.flush();
  std::cerr.flush();
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
    return {};
  }
  pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    body();
    std::cout.flush();
    std::cerr.flush();
    _exit(0);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  ChildResult r;
  r.out = detail::drain(outPipe[0]);
  r.err = detail::drain(errPipe[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  if (WIFEXITED(st)) {
    r.exited = true;
    r.status = WEXITSTATUS(st);
  } else if (WIFSIGNALED(st)) {
    r.signal = WTERMSIG(st);
  }
  return r;
}

} // namespace TestSupport

#endif
