/*
 * Runs many external programs (provers) at once, a fixed number at a time,
 * each in its own process group with its output in files, a CPU limit the
 * kernel enforces and a wall-clock deadline after which the group is killed.
 * Each run reports how it ended, its CPU time and its peak memory, taken
 * from the kernel's accounting of that child alone (wait4), so that runs
 * side by side do not blur each other's figures.
 */
#ifndef TESTS_SUPPORT_PROCESSBATCH_HPP
#define TESTS_SUPPORT_PROCESSBATCH_HPP

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

struct ProcessJob {
  std::vector<std::string> argv;
  std::string outFile; // standard output goes here ("" discards it)
  std::string errFile; // standard error goes here ("" discards it)
  std::vector<std::pair<std::string, std::string>> env; // set on top of ours
  double cpuLimit = 0;  // seconds; 0 for none. Past it the kernel sends SIGXCPU, a second later SIGKILL
  double wallLimit = 0; // seconds; 0 for none. Past it the process group is killed
};

struct ProcessOutcome {
  bool started = false;  // the program could be executed at all
  bool exited = false;   // ended by exit, not by a signal
  int status = -1;       // exit status when exited
  int signal = 0;        // terminating signal otherwise
  bool wallKilled = false; // killed here for passing its wall-clock deadline
  double cpuSeconds = 0; // user + system
  double wallSeconds = 0;
  long peakKiB = 0;      // maximum resident set size
};

// The cores this process may run on (taskset narrows it), at least 1.
inline unsigned availableCores()
{
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    int n = CPU_COUNT(&set);
    if (n > 0) {
      return static_cast<unsigned>(n);
    }
  }
  unsigned n = std::thread::hardware_concurrency();
  return n ? n : 1;
}

namespace detail {

// Exit status of a child that could not execute its program.
constexpr int cannotExecute = 127;

inline void redirect(const std::string& file, int fd)
{
  int f = open(file.empty() ? "/dev/null" : file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (f >= 0) {
    dup2(f, fd);
    close(f);
  }
}

[[noreturn]] inline void execJob(const ProcessJob& job)
{
  setpgid(0, 0);
  int in = open("/dev/null", O_RDONLY);
  if (in >= 0) {
    dup2(in, 0);
    close(in);
  }
  redirect(job.outFile, 1);
  redirect(job.errFile, 2);
  for (const auto& [name, value] : job.env) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  if (job.cpuLimit > 0) {
    rlim_t soft = static_cast<rlim_t>(std::ceil(job.cpuLimit));
    rlimit lim{soft, soft + 1};
    setrlimit(RLIMIT_CPU, &lim);
  }
  std::vector<char*> args;
  for (const std::string& a : job.argv) {
    args.push_back(const_cast<char*>(a.c_str()));
  }
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(cannotExecute);
}

} // namespace detail

// Runs every job, at most `parallel` at once, and answers their outcomes in
// the jobs' order.
inline std::vector<ProcessOutcome> runBatch(const std::vector<ProcessJob>& jobs, unsigned parallel)
{
  using Clock = std::chrono::steady_clock;
  struct Running {
    size_t job;
    Clock::time_point start;
  };
  std::vector<ProcessOutcome> outcomes(jobs.size());
  std::map<pid_t, Running> running;
  size_t next = 0;
  if (parallel == 0) {
    parallel = 1;
  }
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && running.size() < parallel) {
      pid_t pid = fork();
      if (pid == 0) {
        detail::execJob(jobs[next]);
      }
      if (pid < 0) {
        outcomes[next].started = false;
        next++;
        continue;
      }
      // also here, so that a kill before the child ran setpgid still finds the group
      setpgid(pid, pid);
      running[pid] = {next, Clock::now()};
      next++;
    }
    int st = 0;
    rusage ru{};
    pid_t done = wait4(-1, &st, WNOHANG, &ru);
    if (done > 0) {
      auto it = running.find(done);
      if (it == running.end()) {
        continue;
      }
      ProcessOutcome& o = outcomes[it->second.job];
      o.wallSeconds = std::chrono::duration<double>(Clock::now() - it->second.start).count();
      o.cpuSeconds = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                     static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
      o.peakKiB = ru.ru_maxrss;
      o.exited = WIFEXITED(st);
      o.status = o.exited ? WEXITSTATUS(st) : -1;
      o.signal = WIFSIGNALED(st) ? WTERMSIG(st) : 0;
      o.started = !(o.exited && o.status == detail::cannotExecute);
      // whatever the program left behind in its group goes with it
      kill(-done, SIGKILL);
      running.erase(it);
      continue;
    }
    auto now = Clock::now();
    for (auto& [pid, r] : running) {
      double limit = jobs[r.job].wallLimit;
      if (limit > 0 && std::chrono::duration<double>(now - r.start).count() > limit) {
        outcomes[r.job].wallKilled = true;
        kill(-pid, SIGKILL);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return outcomes;
}

// The folder of the running executable, where the build puts its siblings;
// "." when the path cannot be resolved.
inline std::string buildDirOf(const char* argv0)
{
  char resolved[PATH_MAX];
  if (!realpath(argv0, resolved)) {
    return ".";
  }
  std::string exe = resolved;
  return exe.substr(0, exe.rfind('/'));
}

// A prover run on a library problem: output beside base, TPTP set to root,
// the CPU limit cpu and a wall limit that allows for a loaded machine.
inline ProcessJob libraryJob(const std::vector<std::string>& argv, const std::string& base, const std::string& root,
                             double cpu)
{
  ProcessJob j;
  j.argv = argv;
  j.outFile = base + ".out";
  j.errFile = base + ".err";
  j.env = {{"TPTP", root}};
  j.cpuLimit = cpu;
  j.wallLimit = 3 * cpu + 30;
  return j;
}

} // namespace TestSupport

#endif
