/*
 * The processes of a session, for tests that start a run in a session of
 * its own and check that none of its processes outlives it.
 */
#ifndef TESTS_SUPPORT_SESSIONPROCESSES_HPP
#define TESTS_SUPPORT_SESSIONPROCESSES_HPP

#include <sys/types.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

// The processes of session sid that have not ended, a line each with its
// state and where it waits, for a failure to show what was left.
inline std::string sessionProcesses(pid_t sid)
{
  std::string res;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    size_t close = line.rfind(')');
    if (close == std::string::npos) {
      continue;
    }
    // after the name: state, ppid, pgrp, session
    std::istringstream rest(line.substr(close + 2));
    std::string state;
    long ppid, pgrp, session;
    if (rest >> state >> ppid >> pgrp >> session && session == sid && state != "Z") {
      std::ifstream wchan(entry.path() / "wchan");
      std::string waits;
      std::getline(wchan, waits);
      res += name + " (parent " + std::to_string(ppid) + ") " + state + " " + waits + "\n";
    }
  }
  return res;
}

inline int processesInSession(pid_t sid)
{
  std::string all = sessionProcesses(sid);
  return static_cast<int>(std::count(all.begin(), all.end(), '\n'));
}

} // namespace TestSupport

#endif
