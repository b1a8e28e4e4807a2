/*
 * Creates, copies, destroys and prints errors while counting the distinct live ones: a fresh error
 * raises the count, a copy joins its source's ring uncounted, and the last one left in a ring
 * lowers it.
 */
#include "Runtime/Exception.hpp"

#include <cstring>

namespace Lib {

int Exception::s_exceptionCounter = 0;

Exception::Exception() : _next(this), _prev(this) { s_exceptionCounter++; }

Exception::Exception(const char* msg) : _message(msg), _next(this), _prev(this) { s_exceptionCounter++; }

Exception::Exception(const vstring& msg) : _message(msg), _next(this), _prev(this) { s_exceptionCounter++; }

Exception::Exception(const Exception& other) : _message(other._message)
{
  // join the source's ring, directly after the source
  Exception& src = const_cast<Exception&>(other);
  _prev = &src;
  _next = src._next;
  // Must come before src._next is overwritten; for a lone source src._next is src itself, which
  // closes a ring of two.
  src._next->_prev = this;
  src._next = this;
}

Exception::~Exception()
{
  // Linked to itself means no other copy lives: with a source and one copy, the first destroyed
  // leaves the count alone and the second lowers it.
  if (_next == this) {
    s_exceptionCounter--;
  }
  _next->_prev = _prev;
  _prev->_next = _next;
}

void Exception::cry(std::ostream& out) const { out << _message << std::endl; }

void UserErrorException::cry(std::ostream& out) const { out << "User error: " << _message << std::endl; }

void notAvailableYet(const char* what, const char* verb)
{
  throw UserErrorException(what, " ", verb, " not available in this build yet");
}

void InvalidOperationException::cry(std::ostream& out) const
{
  out << "Invalid operation: " << _message << std::endl;
}

SystemFailException::SystemFailException(const vstring& msg, int err)
    : Exception(concat(msg, " error ", err, ": ", std::strerror(err))), _err(err)
{
}

void SystemFailException::cry(std::ostream& out) const { out << "System fail: " << _message << std::endl; }

void NotImplementedException::cry(std::ostream& out) const
{
  out << "Not implemented at " << _file << ":" << _line << std::endl;
}

} // namespace Lib
