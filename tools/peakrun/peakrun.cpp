// peakrun: runs a program and writes its peak resident memory, in KiB, to a
// file; then ends as the program ended (its exit status, or its signal).
//
// A child's peak as its parent's wait4 sees it includes what the child held
// between its fork and its exec, a copy of the parent: a test process of
// several MB would hide that much of the program's own memory. This small
// process forks the program from itself instead.
//
// usage: peakrun <peak-file> <program> [arguments...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
  if (argc < 3) {
    std::fprintf(stderr, "usage: peakrun <peak-file> <program> [arguments...]\n");
    return 125;
  }
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("peakrun: fork");
    return 125;
  }
  if (pid == 0) {
    execv(argv[2], argv + 2);
    std::perror("peakrun: exec");
    _exit(127);
  }
  // the program's signals from a terminal or a process group reach it
  // directly; this process only waits
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGTERM, SIG_IGN);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("peakrun: wait");
      return 125;
    }
  }
  if (FILE* out = std::fopen(argv[1], "w")) {
    std::fprintf(out, "%ld\n", usage.ru_maxrss);
    std::fclose(out);
  }
  if (WIFSIGNALED(status)) {
    std::signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 125;
}
