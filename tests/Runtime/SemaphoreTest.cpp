#include "Runtime/Semaphore.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/sem.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "Runtime/Exception.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/System.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/ForkedChild.hpp"

using namespace Lib;
using Lib::Sys::Multiprocessing;
using TestSupport::forkChild;
using TestSupport::waitChild;
using Lib::Sys::Semaphore;

namespace {

// The semaphore sets of the system with their permissions and sizes, as the
// kernel lists them.
struct SetInfo {
  int id;
  int perms;
  int size;
  bool operator<(const SetInfo& o) const { return id < o.id; }
};

std::set<SetInfo> systemSets()
{
  std::set<SetInfo> sets;
  std::ifstream f("/proc/sysvipc/sem");
  std::string line;
  std::getline(f, line);
  while (std::getline(f, line)) {
    std::istringstream s(line);
    long long key;
    SetInfo info;
    s >> key >> info.id >> std::oct >> info.perms >> std::dec >> info.size;
    sets.insert(info);
  }
  return sets;
}

bool exists(int id) { return semctl(id, 0, GETVAL) != -1; }

// The set a holder has, as the kernel lists it, when it has the given size.
// Looked up by the holder's own id: other test processes make sets meanwhile.
int madeBy(const Semaphore& holder, int size, int* perms = nullptr)
{
  for (const SetInfo& s : systemSets()) {
    if (s.id == holder.setId() && s.size == size) {
      if (perms) {
        *perms = s.perms;
      }
      return s.id;
    }
  }
  return -1;
}

TEST(Semaphore, PrivateSetOwnerOnlyWithUserValuesZero)
{
  int id;
  {
    Semaphore s(5);
    int perms = 0;
    id = madeBy(s, 7, &perms);
    ASSERT_NE(-1, id) << "a set of 5 + 2 semaphores";
    EXPECT_EQ(0600, perms & 0777);
    for (int i = 0; i < 5; i++) {
      EXPECT_EQ(0, s.get(i));
    }
    EXPECT_TRUE(s.isLastInstance());
    s.set(2, 9);
    s.inc(2);
    s.dec(2);
    s.dec(2);
    s.incp(2);
    EXPECT_EQ(9, s.get(2));
  }
  EXPECT_FALSE(exists(id)) << "the last holder removes the set";
}

TEST(Semaphore, CopiesAndAssignmentsAreHolders)
{
  Semaphore* a = new Semaphore(1);
  int id = madeBy(*a, 3);
  {
    Semaphore b(*a);
    EXPECT_FALSE(a->isLastInstance());
  }
  EXPECT_TRUE(exists(id));
  EXPECT_TRUE(a->isLastInstance());

  Semaphore c(2);
  int other = madeBy(c, 4);
  c = *a; // leaves its own set, which had no other holder
  EXPECT_FALSE(exists(other));
  EXPECT_FALSE(a->isLastInstance());
  delete a;
  EXPECT_TRUE(exists(id));
  EXPECT_TRUE(c.isLastInstance());
  c.set(0, 1);
  EXPECT_EQ(1, c.get(0));
}

TEST(Semaphore, ChildrenHoldTheSetUntilTheyEnd)
{
  int id;
  {
    Semaphore s(1);
    id = madeBy(s, 3);
    int ready[2];
    ASSERT_EQ(0, pipe(ready));
    for (int i = 0; i < 3; i++) {
      forkChild([&] {
        // the fork handlers have run by now
        (void)!write(ready[1], "x", 1);
        s.dec(0);
      });
    }
    char c;
    for (int i = 0; i < 3; i++) {
      ASSERT_EQ(1, read(ready[0], &c, 1));
    }
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(4, semctl(id, 1, GETVAL)) << "the parent and three children";
    for (int i = 0; i < 3; i++) {
      s.inc(0);
    }
    for (int i = 0; i < 3; i++) {
      EXPECT_EQ(0, waitChild());
    }
    EXPECT_TRUE(s.isLastInstance());
  }
  EXPECT_FALSE(exists(id));
}

TEST(Semaphore, LockExcludesOtherProcesses)
{
  struct Shared {
    int inside;
    int overlaps;
    int counter;
  };
  Shared* shared = static_cast<Shared*>(
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(MAP_FAILED, shared);
  *shared = {0, 0, 0};
  Semaphore lock(1);
  lock.set(0, 1);
  auto work = [&] {
    for (int i = 0; i < 300; i++) {
      lock.dec(0);
      if (__atomic_add_fetch(&shared->inside, 1, __ATOMIC_SEQ_CST) != 1) {
        __atomic_add_fetch(&shared->overlaps, 1, __ATOMIC_SEQ_CST);
      }
      int seen = shared->counter;
      sched_yield();
      shared->counter = seen + 1;
      __atomic_sub_fetch(&shared->inside, 1, __ATOMIC_SEQ_CST);
      lock.inc(0);
    }
  };
  forkChild(work);
  forkChild(work);
  EXPECT_EQ(0, waitChild());
  EXPECT_EQ(0, waitChild());
  EXPECT_EQ(0, shared->overlaps);
  EXPECT_EQ(600, shared->counter);
  munmap(shared, sizeof(Shared));
}

TEST(Semaphore, KilledHolderGivesItsLockBack)
{
  Semaphore lock(1);
  lock.set(0, 1);
  int ready[2];
  ASSERT_EQ(0, pipe(ready));
  pid_t pid = forkChild([&] {
    lock.dec(0);
    (void)!write(ready[1], "x", 1);
    for (;;) {
      pause(); // the clock's ticks end each pause
    }
  });
  char c;
  ASSERT_EQ(1, read(ready[0], &c, 1));
  EXPECT_EQ(0, lock.get(0));
  Multiprocessing::instance()->kill(pid, SIGKILL);
  EXPECT_EQ(256 + SIGKILL, waitChild());
  EXPECT_EQ(1, lock.get(0)) << "the kernel undid the child's decrement";
  close(ready[0]);
  close(ready[1]);
}

TEST(Semaphore, TerminationGivesTheSetsUpAndLeavesDestructorsNothingToDo)
{
  auto r = TestSupport::runInChild([] {
    Semaphore a(1);
    Semaphore b(a);
    int id = madeBy(a, 3);
    Semaphore::releaseAllSemaphores();
    std::cout << exists(id);
    // a failed call on a set that is gone reports itself
    try {
      a.get(0);
    } catch (SystemFailException& e) {
      std::cout << " " << e.msg().substr(0, 31);
    }
  });
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("0 Cannot get the semaphore value.", r.out);
}

// A set removed between a fork and the child's raise of its count (its
// last other holder, the parent, ended at once) is not the child's: the
// fork goes on, the child holds the sets it could join, and its end lowers
// only their counts. A child that gave the removed set's count back as well
// brought another set's count to 0 and removed it under its other holders.
TEST(Semaphore, AChildHoldsOnlyTheSetsItJoined)
{
  auto r = TestSupport::runInChild([] {
    Semaphore kept(1);
    Semaphore gone(1);
    semctl(gone.setId(), 0, IPC_RMID);
    try {
      forkChild([&] { std::cout << gone.hasSemaphore() << semctl(kept.setId(), 1, GETVAL) << " " << std::flush; });
      std::cout << waitChild() << " " << kept.hasSemaphore() << semctl(kept.setId(), 1, GETVAL);
      // the end of this process too gives up the removed set quietly
      Semaphore::releaseAllSemaphores();
      std::cout << " " << gone.hasSemaphore();
    } catch (SystemFailException& e) {
      std::cout << "thrown: " << e.msg();
    }
  });
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("02 0 11 0", r.out);
}

} // namespace

// A run killed as a whole (its process group) at once after it made a set
// leaves the set to its keeper, which must have left the group by then: a
// keeper killed with it before it left took the set's only record along.
TEST(Semaphore, AGroupKilledJustAfterMakingASetLeavesItToTheKeeper)
{
  for (int round = 0; round < 800; round++) {
    int ids[2];
    ASSERT_EQ(0, pipe(ids));
    pid_t pid = ::fork();
    if (pid == 0) {
      setpgid(0, 0);
      // on one core a keeper just forked waits behind its starter
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(sched_getcpu(), &one);
      sched_setaffinity(0, sizeof one, &one);
      // no keeper inherited from this test process: the set starts its own
      int out = dup2(ids[1], 1000);
      close_range(3, 999, 0);
      Semaphore s(2);
      int id = s.setId();
      (void)!write(out, &id, sizeof id);
      kill(0, SIGKILL);
      _exit(1);
    }
    close(ids[1]);
    int id = -1;
    ASSERT_EQ(static_cast<ssize_t>(sizeof id), read(ids[0], &id, sizeof id));
    close(ids[0]);
    int status;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    // the keeper looks once a second (the clock's ticks cut sleeps short)
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (exists(id) && std::chrono::steady_clock::now() < end) {
      usleep(20 * 1000);
    }
    if (exists(id)) {
      semctl(id, 0, IPC_RMID);
      FAIL() << "set " << id << " left in round " << round;
    }
  }
}
