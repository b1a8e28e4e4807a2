/*
 * An interactive shell in a pseudo-terminal of its own, for tests of job
 * control: the shell leads the terminal's session and runs each command as
 * its foreground job, as in a user's terminal, so that Ctrl-Z, Ctrl-C and
 * `stty tostop` act on the job's process group. (A program that led the
 * session itself would be in an orphaned group, where the kernel drops
 * Ctrl-Z.) What the terminal shows is read all the while, so that no
 * writer blocks on a full terminal.
 */
#ifndef TESTS_SUPPORT_TERMINALSHELL_HPP
#define TESTS_SUPPORT_TERMINALSHELL_HPP

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "Support/SessionProcesses.hpp"

namespace TestSupport {

class TerminalShell {
public:
  TerminalShell()
  {
    _master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (_master < 0 || grantpt(_master) != 0 || unlockpt(_master) != 0) {
      return;
    }
    std::string slave = ptsname(_master);
    _shell = fork();
    if (_shell == 0) {
      setsid();
      int fd = open(slave.c_str(), O_RDWR);
      if (fd < 0 || ioctl(fd, TIOCSCTTY, 0) != 0) {
        _exit(127);
      }
      dup2(fd, 0);
      dup2(fd, 1);
      dup2(fd, 2);
      if (fd > 2) {
        close(fd);
      }
      // a test's own handling of signals is no job's
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      setenv("PS1", "$ ", 1);
      setenv("TERM", "dumb", 1);
      execlp("bash", "bash", "--norc", "--noprofile", "-i", static_cast<char*>(nullptr));
      _exit(127);
    }
    _reader = std::thread([this] { readAll(); });
  }
  ~TerminalShell()
  {
    if (_shell > 0) {
      // the shell and whatever job of it is left
      for (const SessionProcess& p : processesOfSession(_shell)) {
        kill(static_cast<pid_t>(std::stol(p.pid)), SIGKILL);
      }
      kill(_shell, SIGKILL);
      waitpid(_shell, nullptr, 0);
    }
    _stop = true;
    if (_reader.joinable()) {
      _reader.join();
    }
    if (_master >= 0) {
      close(_master);
    }
  }
  TerminalShell(const TerminalShell&) = delete;
  TerminalShell& operator=(const TerminalShell&) = delete;

  bool started() const { return _shell > 0; }
  pid_t shell() const { return _shell; }

  // Types text at the terminal: "\x1a" is Ctrl-Z, "\x03" Ctrl-C.
  void type(const std::string& text) { (void)!write(_master, text.data(), text.size()); }

  // All the terminal has shown so far.
  std::string shown()
  {
    std::lock_guard<std::mutex> lock(_mutex);
    return _shown;
  }
  // Waits until the terminal has shown text after position from; false
  // after deadlineMs.
  bool waitFor(const std::string& text, int deadlineMs, size_t from = 0)
  {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    while (std::chrono::steady_clock::now() < end) {
      std::string now = shown();
      if (now.size() > from && now.find(text, from) != std::string::npos) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Runs command as the foreground job and waits for its end, at most
  // deadlineMs; its exit status, -1 when it did not end in time.
  int run(const std::string& command, int deadlineMs = 60000)
  {
    size_t from = shown().size();
    type(command + "; " + STATUS_COMMAND);
    return statusShownAfter(from, deadlineMs);
  }
  // The exit status of the job that ended last, as the shell says it.
  int lastStatus(int deadlineMs = 10000)
  {
    size_t from = shown().size();
    type(STATUS_COMMAND);
    return statusShownAfter(from, deadlineMs);
  }
  // The shell's job that runs now: its child in its session; 0 when none
  // comes within deadlineMs.
  pid_t job(int deadlineMs = 10000)
  {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    while (std::chrono::steady_clock::now() < end) {
      for (pid_t child : childPids(_shell)) {
        if (getsid(child) == _shell) {
          return child;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
  }

private:
  // (split, so that the command's echo is not taken for its output)
  static constexpr const char* STATUS_COMMAND = "echo \"[sta\"\"tus $?]\"\n";

  int statusShownAfter(size_t from, int deadlineMs)
  {
    if (!waitFor("[status ", deadlineMs, from) || !waitFor("]", 1000, shown().find("[status ", from))) {
      return -1;
    }
    std::string now = shown();
    return std::atoi(now.c_str() + now.find("[status ", from) + 8);
  }

  void readAll()
  {
    char buffer[4096];
    while (!_stop) {
      pollfd p{_master, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) {
        continue;
      }
      ssize_t n = read(_master, buffer, sizeof buffer);
      if (n <= 0) {
        // the shell has gone (EIO) until a new one opens the other side
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      std::lock_guard<std::mutex> lock(_mutex);
      _shown.append(buffer, static_cast<size_t>(n));
    }
  }

  int _master = -1;
  pid_t _shell = -1;
  std::thread _reader;
  std::atomic<bool> _stop{false};
  std::mutex _mutex;
  std::string _shown;
};

} // namespace TestSupport

#endif
