/*
 * SyncPipe: a one-way byte channel from forked children to their parent (or
 * among them), made of a system pipe, a descriptor stream over each end and
 * a three-semaphore set: a read lock, a write lock, and the character that
 * the last reader had read ahead but not delivered (256 for none). Whoever
 * gives the read right up leaves that character behind and the next reader,
 * in whichever process, starts with it, so the byte stream stays whole
 * across readers. Writers flush before they release, so one writer's text
 * between acquire and release reaches the pipe in one piece.
 *
 * A process must not fork while it holds a right: the child's handler gives
 * back the lock that its copy shows as held.
 */
#ifndef LIB_SYNCPIPE_HPP
#define LIB_SYNCPIPE_HPP

#include <iostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/FdStream.hpp"
#include "Runtime/List.hpp"
#include "Runtime/ScopedPtr.hpp"
#include "Runtime/Semaphore.hpp"

namespace Lib {
namespace Sys {

class SyncPipe {
public:
  USE_ALLOCATOR(SyncPipe)

  SyncPipe();
  ~SyncPipe();
  SyncPipe(const SyncPipe&) = delete;
  SyncPipe& operator=(const SyncPipe&) = delete;

  // ---- rights, at most one reader and one writer over all processes
  void acquireRead();
  void releaseRead();
  void acquireWrite();
  // Flushes the output stream first.
  void releaseWrite();
  void releasePrivileges();
  bool isReading() const { return _isReading; }
  bool isWriting() const { return _isWriting; }

  // ---- the streams; each throws InvalidOperationException without its right
  std::istream& in();
  std::ostream& out();
  int readDescriptor() const { return _fds[0]; }
  int writeDescriptor() const { return _fds[1]; }

  // ---- giving an end up for this process
  void neverRead();
  void neverWrite();

  // ---- process events
  static void ensureEventHandlersInstalled();
  static void postForkChildHadler();
  static void terminationHadler();

private:
  static constexpr int READ_LOCK = 0;
  static constexpr int WRITE_LOCK = 1;
  static constexpr int LOOKAHEAD = 2;
  static constexpr int NO_LOOKAHEAD = 256;

  ScopedPtr<basic_fdstream> _istream; // null once reading was given up
  ScopedPtr<basic_fdstream> _ostream; // null once writing was given up
  int _fds[2];                        // read end, write end
  bool _isReading;
  bool _isWriting;
  Semaphore _syncSemaphore;

  // this process's pipes, newest first; an entry is cleared at termination
  static List<SyncPipe*>* s_instances;
};

} // namespace Sys
} // namespace Lib

#endif
