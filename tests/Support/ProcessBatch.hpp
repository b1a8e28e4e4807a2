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
#include <spawn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <queue>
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

// Starts the job's program in a process group of its own and answers its
// pid, or -1 when it cannot be started. posix_spawn (a vfork underneath)
// costs the same however much memory this process holds, where a fork
// copies its page tables for every one of the runners' many thousand jobs.
inline pid_t spawnJob(const ProcessJob& job)
{
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  for (const auto& [file, fd] : {std::pair{&job.outFile, 1}, std::pair{&job.errFile, 2}}) {
    posix_spawn_file_actions_addopen(&files, fd, file->empty() ? "/dev/null" : file->c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  // ours, with the job's variables set on top
  std::vector<std::string> variables;
  for (char** e = environ; *e; e++) {
    std::string v = *e;
    std::string name = v.substr(0, v.find('='));
    bool replaced = false;
    for (const auto& set : job.env) {
      replaced = replaced || set.first == name;
    }
    if (!replaced) {
      variables.push_back(std::move(v));
    }
  }
  for (const auto& [name, value] : job.env) {
    variables.push_back(name + "=" + value);
  }
  std::vector<char*> envp;
  for (std::string& v : variables) {
    envp.push_back(v.data());
  }
  envp.push_back(nullptr);
  std::vector<char*> args;
  for (const std::string& a : job.argv) {
    args.push_back(const_cast<char*>(a.c_str()));
  }
  args.push_back(nullptr);

  pid_t pid = -1;
  int error = posix_spawnp(&pid, args[0], &files, &attributes, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    return -1;
  }
  // set from here, just after the program began: the kernel weighs the
  // limit against all the CPU time it has used
  if (job.cpuLimit > 0) {
    rlim_t soft = static_cast<rlim_t>(std::ceil(job.cpuLimit));
    rlimit lim{soft, soft + 1};
    prlimit(pid, RLIMIT_CPU, &lim, nullptr);
  }
  return pid;
}

} // namespace detail

// Runs jobs, at most `parallel` at once, highest priority first (ties in
// the order added). A job's completion callback runs in the caller's thread
// as soon as the job has ended, and may add more jobs: a check can start
// the moment what it checks is there, not after a whole batch.
class JobPool {
public:
  using Done = std::function<void(size_t)>;

  explicit JobPool(unsigned parallel) : _parallel(parallel ? parallel : 1) {}

  // Queues a job and answers its number.
  size_t add(ProcessJob job, double priority = 0, Done done = {})
  {
    size_t id = _jobs.size();
    _jobs.push_back(std::move(job));
    _outcomes.emplace_back();
    _done.push_back(std::move(done));
    _queue.push({priority, id});
    return id;
  }

  // Until every job, those the callbacks add included, has ended.
  void run()
  {
    using Clock = std::chrono::steady_clock;
    std::map<pid_t, std::pair<size_t, Clock::time_point>> running;
    while (!_queue.empty() || !running.empty()) {
      while (!_queue.empty() && running.size() < _parallel) {
        size_t next = _queue.top().second;
        _queue.pop();
        pid_t pid = detail::spawnJob(_jobs[next]);
        if (pid < 0) {
          _outcomes[next].started = false;
          finish(next);
          continue;
        }
        running[pid] = {next, Clock::now()};
      }
      int st = 0;
      rusage ru{};
      // only this pool's own children: a callback may run a pool of its
      // own, and a wait for any child there would take this one's
      pid_t done = 0;
      for (const auto& entry : running) {
        if (wait4(entry.first, &st, WNOHANG, &ru) == entry.first) {
          done = entry.first;
          break;
        }
      }
      if (done > 0) {
        auto it = running.find(done);
        if (it == running.end()) {
          continue;
        }
        size_t id = it->second.first;
        ProcessOutcome& o = _outcomes[id];
        o.wallSeconds = std::chrono::duration<double>(Clock::now() - it->second.second).count();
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
        finish(id);
        continue;
      }
      auto now = Clock::now();
      for (auto& [pid, r] : running) {
        double limit = _jobs[r.first].wallLimit;
        if (limit > 0 && std::chrono::duration<double>(now - r.second).count() > limit) {
          _outcomes[r.first].wallKilled = true;
          kill(-pid, SIGKILL);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  size_t size() const { return _jobs.size(); }
  const ProcessJob& job(size_t id) const { return _jobs[id]; }
  const ProcessOutcome& outcome(size_t id) const { return _outcomes[id]; }

private:
  void finish(size_t id)
  {
    if (_done[id]) {
      Done done = std::move(_done[id]);
      done(id);
    }
  }

  struct Later {
    bool operator()(const std::pair<double, size_t>& a, const std::pair<double, size_t>& b) const
    {
      return a.first != b.first ? a.first < b.first : a.second > b.second;
    }
  };
  unsigned _parallel;
  // deques: a callback may add jobs while another job's entry is in use
  std::deque<ProcessJob> _jobs;
  std::deque<ProcessOutcome> _outcomes;
  std::deque<Done> _done;
  std::priority_queue<std::pair<double, size_t>, std::vector<std::pair<double, size_t>>, Later> _queue;
};

// Runs every job, at most `parallel` at once, and answers their outcomes in
// the jobs' order.
inline std::vector<ProcessOutcome> runBatch(const std::vector<ProcessJob>& jobs, unsigned parallel)
{
  JobPool pool(parallel);
  for (const ProcessJob& job : jobs) {
    pool.add(job);
  }
  pool.run();
  std::vector<ProcessOutcome> outcomes;
  outcomes.reserve(jobs.size());
  for (size_t i = 0; i < jobs.size(); i++) {
    outcomes.push_back(pool.outcome(i));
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
