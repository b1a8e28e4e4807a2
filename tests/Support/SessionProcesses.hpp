/*
 * The processes of a session, or a process's children, for tests that
 * check that none of the processes a run starts outlives it.
 */
#ifndef TESTS_SUPPORT_SESSIONPROCESSES_HPP
#define TESTS_SUPPORT_SESSIONPROCESSES_HPP

#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

struct SessionProcess {
  std::string pid;
  long parent;
  std::string state;
  long session;
  std::string stat; // the whole line of /proc/<pid>/stat, for messages
};

// Every process that has not ended and that keep accepts, as /proc shows it now.
template <class Keep> std::vector<SessionProcess> livingProcesses(Keep keep)
{
  std::vector<SessionProcess> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    size_t close = line.rfind(')');
    if (close == std::string::npos || close + 2 > line.size()) {
      continue;
    }
    // after the name, which may hold spaces and parentheses: state, ppid, pgrp, session
    std::istringstream rest(line.substr(close + 2));
    std::string state;
    long ppid, pgrp, session;
    if (rest >> state >> ppid >> pgrp >> session && state != "Z") {
      SessionProcess p{name, ppid, state, session, line};
      if (keep(p)) {
        found.push_back(std::move(p));
      }
    }
  }
  return found;
}

// The processes of session sid that have not ended.
inline std::vector<SessionProcess> processesOfSession(pid_t sid)
{
  return livingProcesses([sid](const SessionProcess& p) { return p.session == sid; });
}

// The living children of process parent.
inline std::vector<SessionProcess> childrenOf(pid_t parent)
{
  return livingProcesses([parent](const SessionProcess& p) { return p.parent == parent; });
}

// The children of process parent as the kernel lists them for each of its
// threads: a few small reads where childrenOf reads every process's entry,
// for a test that looks many times a second.
inline std::vector<pid_t> childPids(pid_t parent)
{
  std::vector<pid_t> found;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(parent) + "/task", ec)) {
    std::ifstream children(task.path() / "children");
    for (long pid; children >> pid;) {
      found.push_back(static_cast<pid_t>(pid));
    }
  }
  return found;
}

inline int processesInSession(pid_t sid) { return static_cast<int>(processesOfSession(sid).size()); }

// The same, a line each with its state and where it waits, for a failure to
// show what was left.
inline std::string sessionProcesses(pid_t sid)
{
  std::string res;
  for (const SessionProcess& p : processesOfSession(sid)) {
    std::ifstream wchan("/proc/" + p.pid + "/wchan");
    std::string waits;
    std::getline(wchan, waits);
    res += p.pid + " (parent " + std::to_string(p.parent) + ") " + p.state + " " + waits + "\n";
  }
  return res;
}

} // namespace TestSupport

#endif
