/*
 * SemaphoreKeeper: the process that removes the semaphore sets of a run
 * that ended without removing them. The holders of a set remove it as the
 * last of them leaves (Semaphore), but a holder killed with SIGKILL leaves
 * without a word, and a harness that holds a run to its wall limit kills the
 * run's whole process group at once, so no holder is left to do it.
 *
 * The keeper runs in a session of its own, out of reach of such a kill. It
 * reads one end of a socket whose other end every process of the run holds
 * (children inherit it), and it is told of each set as the set is made. A
 * set whose holder count has fallen to 0 has no holder left: the keeper
 * takes the set's instance lock as a leaving holder would and removes it.
 * It looks once a second, and once more when the socket's end tells it that
 * every process of the run has ended; then it ends itself. It keeps no
 * other descriptor and no folder of the run, so nothing that waits for the
 * run's output or its files waits for it.
 *
 * Only a kill that reaches the keeper as well (a whole cgroup or every
 * process of the user at once) leaves a set behind.
 */
#ifndef LIB_SEMAPHOREKEEPER_HPP
#define LIB_SEMAPHOREKEEPER_HPP

namespace Lib {
namespace Sys {

class SemaphoreKeeper {
public:
  // Starts the keeper of this process's run unless the process has one, its
  // own or inherited. The keeper is a fork of its starter and shares its
  // memory until either writes it, so a mode that makes its sets in large
  // processes starts the keeper while it is still small.
  static void start();

  // Hands the keeper a set with n user semaphores, whose holder count has
  // been raised; starts a keeper if there is none. Without a keeper (no
  // process could be made) the set is left to its holders.
  static void keep(int setId, int n);

private:
  static bool send(int setId, int n);
  [[noreturn]] static void serve();

  static int s_channel; // this process's end of the socket; -1 when none
};

} // namespace Sys
} // namespace Lib

#endif
