/*
 * Passes the two ends of a pipe between processes by means of semaphores, while plain flags record
 * which rights this process holds. A right is acquired before in() or out() is used and released
 * afterwards, which lets the next process in. Live pipes are linked in a list, through which the
 * fork and termination handlers give back rights still held.
 */
#include "Runtime/SyncPipe.hpp"

#include <unistd.h>

#include <cerrno>

#include "Runtime/Exception.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/System.hpp"

namespace Lib {
namespace Sys {

List<SyncPipe*>* SyncPipe::s_instances = nullptr;

SyncPipe::SyncPipe() : _isReading(false), _isWriting(false), _syncSemaphore(3)
{
  ensureEventHandlersInstalled();
  if (pipe(_fds) == -1) {
    // the member's destructor gives the semaphore set back
    throw SystemFailException("Pipe creation.", errno);
  }
  _istream = new basic_fdstream(_fds[0]);
  _ostream = new basic_fdstream(_fds[1]);
  _syncSemaphore.set(READ_LOCK, 1);
  _syncSemaphore.set(WRITE_LOCK, 1);
  _syncSemaphore.set(LOOKAHEAD, NO_LOOKAHEAD);
  List<SyncPipe*>::push(this, s_instances);
}

SyncPipe::~SyncPipe()
{
  // Must precede the closing below: releasing flushes the output and saves the read-ahead
  // character, and both need the streams.
  releasePrivileges();
  s_instances = List<SyncPipe*>::remove(this, s_instances);
  if (_istream) {
    neverRead();
  }
  if (_ostream) {
    neverWrite();
  }
}

void SyncPipe::acquireRead()
{
  _syncSemaphore.dec(READ_LOCK);
  // Read only under the lock, since the previous reader stores it before unlocking. A stored 65
  // makes 'A' the next character; 256 becomes -1, for none.
  int c = _syncSemaphore.get(LOOKAHEAD);
  if (_istream) {
    _istream->buffer()->setLookahead(c == NO_LOOKAHEAD ? -1 : c);
  }
  _isReading = true;
}

void SyncPipe::releaseRead()
{
  _isReading = false;
  int c = _istream ? _istream->buffer()->lookahead() : -1;
  // A semaphore cannot hold -1, so 256, just above the byte values 0 to 255, stands for none.
  _syncSemaphore.set(LOOKAHEAD, c == -1 ? NO_LOOKAHEAD : c);
  _syncSemaphore.inc(READ_LOCK);
}

void SyncPipe::acquireWrite()
{
  _syncSemaphore.dec(WRITE_LOCK);
  _isWriting = true;
}

void SyncPipe::releaseWrite()
{
  if (_ostream) {
    _ostream->flush();
  }
  _isWriting = false;
  _syncSemaphore.inc(WRITE_LOCK);
}

void SyncPipe::releasePrivileges()
{
  if (_isReading) {
    releaseRead();
  }
  if (_isWriting) {
    releaseWrite();
  }
}

std::istream& SyncPipe::in()
{
  if (!_isReading) {
    throw InvalidOperationException("Unallowed read from pipe.");
  }
  return *_istream;
}

std::ostream& SyncPipe::out()
{
  if (!_isWriting) {
    throw InvalidOperationException("Unallowed write to pipe.");
  }
  return *_ostream;
}

void SyncPipe::neverRead()
{
  if (close(_fds[0]) == -1) {
    throw SystemFailException("Closing read descriptor of a pipe.", errno);
  }
  _istream = nullptr;
}

void SyncPipe::neverWrite()
{
  // Readers meet the end of the stream only once every process has closed its copy of this
  // descriptor.
  if (close(_fds[1]) == -1) {
    throw SystemFailException("Closing write descriptor of a pipe.", errno);
  }
  // Null tells the destructor that this end is already closed.
  _ostream = nullptr;
}

void SyncPipe::ensureEventHandlersInstalled()
{
  static bool installed = false;
  if (installed) {
    return;
  }
  Multiprocessing::instance()->registerForkHandlers(nullptr, nullptr, postForkChildHadler);
  System::addTerminationHandler(terminationHadler, 0);
  installed = true;
}

void SyncPipe::postForkChildHadler()
{
  for (List<SyncPipe*>* l = s_instances; l; l = l->tail()) {
    l->head()->releasePrivileges();
  }
}

void SyncPipe::terminationHadler()
{
  for (List<SyncPipe*>* l = s_instances; l; l = l->tail()) {
    if (l->head()) {
      l->head()->releasePrivileges();
      // The pipe itself is not deleted; clearing the entry makes a later pass skip it.
      l->head() = nullptr;
    }
  }
}

} // namespace Sys
} // namespace Lib
