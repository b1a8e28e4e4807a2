#ifndef TESTS_SUPPORT_ADOPTEDPROCESSES_HPP
#define TESTS_SUPPORT_ADOPTEDPROCESSES_HPP

#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Support/SessionProcesses.hpp"

namespace TestSupport {

// The processes the runs leave: every descendant that outlives its parent
// (a worker, the semaphore keeper in its own session) is adopted here.
class AdoptedProcesses {
public:
  AdoptedProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~AdoptedProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 0); }

  // Those still running after up to five seconds (the keeper ends within
  // about one after its run), reaped as they end.
  std::vector<std::string> left() const
  {
    std::vector<std::string> alive;
    for (int i = 0; i < 50; i++) {
      while (waitpid(-1, nullptr, WNOHANG) > 0) {
      }
      alive = children();
      if (alive.empty()) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return alive;
  }

private:
  static std::vector<std::string> children()
  {
    std::vector<std::string> found;
    for (const SessionProcess& p : childrenOf(getpid())) {
      found.push_back(p.stat);
    }
    return found;
  }
};

} // namespace TestSupport

#endif
