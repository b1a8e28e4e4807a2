/*
 * The program's one error hierarchy, rooted in ThrowableBase and apart from
 * the standard library's exceptions. Errors with a message derive from
 * Exception and print themselves with cry(), each class with its own prefix.
 *
 * Copies of one thrown error are joined in a ring, so that the destructor of
 * the last live copy knows it is the last: s_exceptionCounter counts distinct
 * live errors, not objects.
 */
#ifndef LIB_EXCEPTION_HPP
#define LIB_EXCEPTION_HPP

#include <ostream>

#include "Runtime/VString.hpp"

namespace Lib {

class ThrowableBase {};

class Exception : public ThrowableBase {
public:
  explicit Exception(const char* msg);
  explicit Exception(const vstring& msg);
  explicit Exception(const std::string& msg) : Exception(msg.c_str()) {}
  // Every argument written in turn, as an output stream formats it.
  template <typename... Ts>
    requires(sizeof...(Ts) >= 2)
  explicit Exception(const Ts&... args) : Exception(concat(args...))
  {
  }
  Exception(const Exception& other);
  Exception& operator=(const Exception&) = delete;
  virtual ~Exception();

  virtual void cry(std::ostream& out) const;
  const vstring& msg() const { return _message; }

  static int s_exceptionCounter;

  template <typename... Ts>
  static vstring concat(const Ts&... args)
  {
    vstringstream s;
    (s << ... << args);
    return s.str();
  }

protected:
  // For subclasses whose message is empty or computed.
  Exception();

  vstring _message;

private:
  // the copy ring
  Exception* _next;
  Exception* _prev;
};

class UserErrorException : public Exception {
public:
  explicit UserErrorException(const char* msg) : Exception(msg) {}
  explicit UserErrorException(const vstring& msg) : Exception(msg) {}
  explicit UserErrorException(const std::string& msg) : Exception(msg) {}
  template <typename... Ts>
    requires(sizeof...(Ts) >= 2)
  explicit UserErrorException(const Ts&... args) : Exception(concat(args...))
  {
  }
  void cry(std::ostream& out) const override;
};

// Asking for machinery this build lacks is the user's error (status 4), so it
// never looks like success. `what` names it as the sentence's subject; `verb`
// agrees with it ("are" for a plural subject). Every such refusal goes through
// here so that they all read alike.
[[noreturn]] void notAvailableYet(const char* what, const char* verb = "is");

class InvalidOperationException : public Exception {
public:
  explicit InvalidOperationException(const char* msg) : Exception(msg) {}
  explicit InvalidOperationException(const vstring& msg) : Exception(msg) {}
  void cry(std::ostream& out) const override;
};

class SystemFailException : public Exception {
public:
  SystemFailException(const vstring& msg, int err);
  void cry(std::ostream& out) const override;
  int err() const { return _err; }

private:
  int _err;
};

class NotImplementedException : public Exception {
public:
  NotImplementedException(const char* file, int line) : _file(file), _line(line) {}
  void cry(std::ostream& out) const override;

private:
  const char* _file; // not owned
  int _line;
};

class ValueNotFoundException : public Exception {
public:
  ValueNotFoundException() {}
};

class TimeLimitExceededException : public Exception {
public:
  TimeLimitExceededException() : Exception("The time limit exceeded") {}
};

class ActivationLimitExceededException : public Exception {
public:
  ActivationLimitExceededException() : Exception("The activation limit exceeded") {}
};

// Caught by the proving helper; nothing throws it.
class MemoryLimitExceededException : public Exception {
public:
  MemoryLimitExceededException() {}
};

} // namespace Lib

#define NOT_IMPLEMENTED throw ::Lib::NotImplementedException(__FILE__, __LINE__)

#endif
