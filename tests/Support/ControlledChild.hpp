/*
 * A child forked through the program's own fork (so its clock ticks) with
 * its standard output and error in temporary files. The parent can wait for
 * the child to say it is ready, wait for a text in its output, send it
 * signals, and collect its end and output; a child that does not end within
 * the deadline is killed and reported as killed.
 */
#ifndef TESTS_SUPPORT_CONTROLLEDCHILD_HPP
#define TESTS_SUPPORT_CONTROLLEDCHILD_HPP

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "Runtime/Multiprocessing.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/TemporaryFolder.hpp"

namespace TestSupport {

class ControlledChild {
public:
  // body runs in the child and may call ready(); the child exits with 0
  // when body returns.
  explicit ControlledChild(const std::function<void()>& body)
  {
    int outFd = makeScratchFile("zelmarn_test_out_", _outName);
    int errFd = makeScratchFile("zelmarn_test_err_", _errName);
    if (pipe(_ready) != 0) {
      std::abort();
    }
    std::cout.flush();
    std::cerr.flush();
    _pid = Lib::Sys::Multiprocessing::instance()->fork();
    if (_pid == 0) {
      dup2(outFd, 1);
      dup2(errFd, 2);
      close(outFd);
      close(errFd);
      close(_ready[0]);
      s_readyFd = _ready[1];
      try {
        body();
      } catch (...) {
        // never back into the test runner's flow in the child
        _exit(98);
      }
      std::cout.flush();
      std::cerr.flush();
      _exit(0);
    }
    close(outFd);
    close(errFd);
    close(_ready[1]);
  }
  ~ControlledChild()
  {
    if (!_finished) {
      ::kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    close(_ready[0]);
    unlink(_outName.c_str());
    unlink(_errName.c_str());
  }

  // In the child: tells the parent that it may go on.
  static void ready()
  {
    char c = 'r';
    if (write(s_readyFd, &c, 1) != 1) {
      _exit(99);
    }
  }

  pid_t pid() const { return _pid; }
  // False when the child ended without saying it was ready.
  bool waitReady()
  {
    char c;
    ssize_t n;
    do {
      n = read(_ready[0], &c, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1;
  }
  void signal(int sig) { ::kill(_pid, sig); }
  // Waits until the output holds text (false after the deadline).
  bool waitForOutput(const std::string& text, int deadlineMs = 10000)
  {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    while (std::chrono::steady_clock::now() < end) {
      if (readFile(_outName).find(text) != std::string::npos) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  bool running() { return waitpid(_pid, &_status, WNOHANG) == 0; }

  ChildResult finish(int deadlineMs = 20000)
  {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    pid_t got = 0;
    while ((got = waitpid(_pid, &_status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (got == 0) {
      ::kill(_pid, SIGKILL);
      waitpid(_pid, &_status, 0);
    }
    _finished = true;
    ChildResult r;
    if (WIFEXITED(_status)) {
      r.exited = true;
      r.status = WEXITSTATUS(_status);
    } else if (WIFSIGNALED(_status)) {
      r.signal = WTERMSIG(_status);
    }
    r.out = readFile(_outName);
    r.err = readFile(_errName);
    return r;
  }

private:
  static std::string readFile(const std::string& name)
  {
    std::ifstream f(name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  pid_t _pid = -1;
  int _ready[2] = {-1, -1};
  int _status = 0;
  bool _finished = false;
  std::string _outName;
  std::string _errName;
  static inline int s_readyFd = -1;
};

} // namespace TestSupport

#endif
