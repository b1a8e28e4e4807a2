/*
 * InputFile: a file opened for reading by every reader of the program (a
 * problem, an include, a DIMACS file, a batch file and its axiom files).
 *
 * A file may open and still fail when read (/proc/self/mem, a failing disk).
 * The standard file buffer then throws its own failure from inside the
 * reader, which ends the program on an uncaught exception; here a failed read
 * raises FileReadException, "Cannot read NAME: REASON", a user error, wherever
 * in the reading it falls. A directory is such a file: it opens, and its
 * first read fails ("Is a directory"), so no reader takes it for an empty
 * file.
 *
 * A file that is no regular file (a FIFO without a writer, a terminal) may
 * block its open or a read for ever. A process that must stay responsive
 * then (a batch driver at its deadline or asked to stop) sets a watch:
 * while one is set, such a file is opened without waiting and read as data
 * arrives, and the watch runs at least every WATCH_MS while nothing does; it
 * may throw to abandon the read.
 */
#ifndef LIB_INPUTFILE_HPP
#define LIB_INPUTFILE_HPP

#include <istream>
#include <streambuf>

#include "Runtime/Allocator.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/VString.hpp"

namespace Lib {

// A read of an open input file failed. A user error of its own class, so that
// a reader that words its other user errors as parse errors lets it through.
class FileReadException : public UserErrorException {
public:
  FileReadException(const vstring& file, const char* reason) : UserErrorException("Cannot read ", file, ": ", reason) {}
};

class InputFile : public std::istream {
public:
  USE_ALLOCATOR(InputFile)

  // Opens name for reading; isOpen() tells whether it did. The name is the
  // one a read error reports.
  explicit InputFile(const vstring& name);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool isOpen() const { return _buffer._fd >= 0; }
  // Why the file did not open (the open's strerror), for its message.
  const char* openFailure() const;

  // The watch of blocked opens and reads; nullptr (the start) blocks as
  // the system does. A forked child inherits it.
  static void setBlockedReadWatch(void (*watch)()) { s_watch = watch; }
  static constexpr int WATCH_MS = 100;

private:
  class Buffer : public std::streambuf {
  public:
    Buffer(const vstring& name);
    ~Buffer();

    int _fd;       // -1 when the file did not open
    int _openErrno; // the failed open's errno, 0 when it opened
    vstring _name; // as the reader named it
    bool _watched; // no regular file, opened while a watch was set

  protected:
    int_type underflow() override;

  private:
    static constexpr size_t SIZE = 65536;
    char* _chars; // the get area, SIZE characters
  };

  Buffer _buffer;
  static void (*s_watch)();
};

} // namespace Lib

#endif
