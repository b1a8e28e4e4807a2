#ifndef TESTS_SUPPORT_SEMAPHORESETS_HPP
#define TESTS_SUPPORT_SEMAPHORESETS_HPP

#include <fcntl.h>
#include <sched.h>
#include <sys/sem.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace TestSupport {

// The semaphore sets of the system as the kernel lists them: id and size.
inline std::map<int, int> semaphoreSets()
{
  std::map<int, int> sets;
  std::ifstream in("/proc/sysvipc/sem");
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    long key, id, perms, nsems;
    if (fields >> key >> id >> perms >> nsems) {
      sets[static_cast<int>(id)] = static_cast<int>(nsems);
    }
  }
  return sets;
}

namespace detail {
inline bool writeProcFile(const char* path, const std::string& text)
{
  int fd = open(path, O_WRONLY);
  if (fd < 0) {
    return false;
  }
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}
} // namespace detail

// Moves this process (and the children it starts from now on) into an IPC
// namespace of its own: at once where it may (as root), else inside a user
// namespace of its own that keeps its user and group ids. False when the
// system allows neither.
inline bool enterOwnIpcNamespace()
{
  if (unshare(CLONE_NEWIPC) == 0) {
    return true;
  }
  uid_t uid = geteuid();
  gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWIPC) != 0) {
    return false;
  }
  detail::writeProcFile("/proc/self/setgroups", "deny");
  detail::writeProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
  detail::writeProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
  return true;
}

// The semaphore sets that a test's own runs make. Any other run on the
// machine (a test beside this one, a user's portfolio run) makes sets of the
// same sizes at any time, so a test that looks for sets left behind tells
// its own apart. Where it can, the test process moves into an IPC namespace
// of its own when this is made, and every set it then sees is of its runs.
// Elsewhere a set is the runs' when a semaphore of it was last operated on
// by a process of a run's process group, which watch notes while the run
// goes on.
class RunSemaphoreSets {
public:
  RunSemaphoreSets() : _isolated(enterOwnIpcNamespace())
  {
    for (const auto& [id, size] : semaphoreSets()) {
      _before.insert(id);
    }
  }

  bool isolated() const { return _isolated; }

  // Notes the sets that the processes of the group are using now.
  void watch(pid_t group)
  {
    if (_isolated) {
      return;
    }
    for (const auto& [id, size] : semaphoreSets()) {
      for (int i = 0; i < size && !_before.count(id) && !_seen.count(id); i++) {
        int last = semctl(id, i, GETPID);
        if (last > 0 && getpgid(last) == group) {
          _seen.insert(id);
        }
      }
    }
  }

  // Waits ms milliseconds, watching the group meanwhile.
  void watchFor(pid_t group, int ms)
  {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
      watch(group);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
  }

  // The sets of the runs that are still there after up to ten seconds: the
  // keeper of a run killed as a whole removes its sets within about one.
  std::set<int> left() const
  {
    std::set<int> sets = current();
    for (int i = 0; i < 100 && !sets.empty(); i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::set<int> now = current();
      for (auto it = sets.begin(); it != sets.end();) {
        it = now.count(*it) ? std::next(it) : sets.erase(it);
      }
    }
    return sets;
  }

  // The sets of the runs that exist now.
  std::set<int> current() const
  {
    std::set<int> ours;
    for (const auto& [id, size] : semaphoreSets()) {
      if (_isolated ? !_before.count(id) : _seen.count(id) > 0) {
        ours.insert(id);
      }
    }
    return ours;
  }

private:
  bool _isolated;
  std::set<int> _before; // there before the runs
  std::set<int> _seen;   // outside a namespace of its own: used by the runs
};

} // namespace TestSupport

#endif
