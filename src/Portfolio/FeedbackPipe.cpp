#include "Portfolio/FeedbackPipe.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Runtime/Exception.hpp"
#include "Runtime/System.hpp"

namespace CASC {

using Lib::vstring;

FeedbackPipe::FeedbackPipe() : _count(1), _taken(0)
{
  if (::pipe(_fds) == -1) {
    throw Lib::SystemFailException("Cannot create the feedback pipe.", errno);
  }
  // the reader drains what is there and goes back to its wait
  int flags = ::fcntl(_fds[0], F_GETFL);
  ::fcntl(_fds[0], F_SETFL, flags | O_NONBLOCK);
  ::fcntl(_fds[0], F_SETFD, FD_CLOEXEC);
  ::fcntl(_fds[1], F_SETFD, FD_CLOEXEC);
  _count.set(0, 0);
}

FeedbackPipe::~FeedbackPipe()
{
  ::close(_fds[0]);
  ::close(_fds[1]);
}

vstring FeedbackPipe::recordText(const vstring& code, const vstring& problem, bool proved)
{
  return code + "\n" + problem + "\n" + (proved ? "0" : "1") + "\n";
}

namespace {

// A record too long for one atomic write: its code and problem go into a
// file, and the pipe carries this marker in the code line, the file's path
// after it, and the problem line SPILL_MARK alone. Codes never start with it.
const char SPILL_MARK = '@';

bool writeAll(int fd, const char* data, size_t size)
{
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n == -1 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The file holding code and problem, or "" when it cannot be made.
vstring spill(const vstring& code, const vstring& problem)
{
  const char* dir = std::getenv("TMPDIR");
  vstring pattern = vstring(dir && *dir ? dir : "/tmp") + "/zelmarn-feedback-XXXXXX";
  Lib::Stack<char> name;
  for (char c : pattern) {
    name.push(c);
  }
  name.push('\0');
  int fd = ::mkstemp(&name[0]);
  if (fd == -1) {
    return "";
  }
  vstring text = code + "\n" + problem + "\n";
  bool ok = writeAll(fd, text.data(), text.size());
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(&name[0]);
    return "";
  }
  return vstring(&name[0]);
}

// Puts the code and problem of a spilled record back; false when its file
// is gone or not whole.
bool unspill(FeedbackRecord& record)
{
  vstring path = record.code.substr(1);
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd == -1) {
    return false;
  }
  vstring text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n == -1 && errno == EINTR)) {
    if (n > 0) {
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  ::unlink(path.c_str());
  size_t first = text.find('\n');
  if (n != 0 || first == vstring::npos || text.empty() || text.back() != '\n' ||
      text.find('\n', first + 1) != text.size() - 1) {
    return false;
  }
  record.code = text.substr(0, first);
  record.problem = text.substr(first + 1, text.size() - first - 2);
  return true;
}

bool isSpilled(const FeedbackRecord& record)
{
  return !record.code.empty() && record.code[0] == SPILL_MARK && record.problem.size() == 1 &&
         record.problem[0] == SPILL_MARK;
}

} // namespace

bool FeedbackPipe::send(const vstring& code, const vstring& problem, bool proved)
{
  // a line break inside a name would shift the lines of the record
  if (code.find('\n') != vstring::npos || problem.find('\n') != vstring::npos || code.empty() ||
      code[0] == SPILL_MARK) {
    return false;
  }
  vstring text = recordText(code, problem, proved);
  if (text.size() > PIPE_BUF) {
    vstring file = spill(code, problem);
    if (file.empty()) {
      return false;
    }
    text = recordText(vstring(1, SPILL_MARK) + file, vstring(1, SPILL_MARK), proved);
    if (text.size() > PIPE_BUF) {
      ::unlink(file.c_str());
      return false;
    }
  }
  ssize_t n;
  do {
    n = ::write(_fds[1], text.data(), text.size());
  } while (n == -1 && errno == EINTR);
  if (n != static_cast<ssize_t>(text.size())) {
    return false;
  }
  // persistent: the count outlives the writer
  _count.incp(0);
  return true;
}

namespace {

bool isResult(const vstring& line) { return line == "0" || line == "1"; }

} // namespace

unsigned FeedbackPipe::takeRecords(vstring& text, Lib::Stack<FeedbackRecord>& records)
{
  // the complete lines and where each starts
  Lib::Stack<vstring> lines;
  Lib::Stack<size_t> starts;
  size_t at = 0;
  for (size_t end = text.find('\n'); end != vstring::npos; end = text.find('\n', at)) {
    lines.push(text.substr(at, end - at));
    starts.push(at);
    at = end + 1;
  }
  starts.push(at);

  unsigned dropped = 0;
  size_t i = 0;
  while (i + 2 < lines.size()) {
    size_t k = i + 2;
    if (!isResult(lines[k])) {
      // Out of step: a record ends at the next result line, with its two
      // lines before it; what lies between is dropped.
      while (k < lines.size() && !isResult(lines[k])) {
        k++;
      }
      if (k == lines.size()) {
        break;
      }
      dropped++;
    }
    FeedbackRecord r;
    r.code = lines[k - 2];
    r.problem = lines[k - 1];
    r.proved = lines[k] == "0";
    records.push(r);
    i = k + 1;
  }
  text.erase(0, starts[i]);
  return dropped;
}

void FeedbackPipe::drain(Lib::Stack<FeedbackRecord>& records)
{
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(_fds[0], buffer, sizeof buffer);
    if (n > 0) {
      _pending.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n == -1 && errno == EINTR) {
      continue;
    }
    break;
  }
  size_t before = records.size();
  takeRecords(_pending, records);
  _taken += static_cast<int>(records.size() - before);
  // a spilled record whose file is lost is dropped, as a cut one is
  size_t kept = before;
  for (size_t i = before; i < records.size(); i++) {
    if (!isSpilled(records[i]) || unspill(records[i])) {
      records[kept++] = records[i];
    }
  }
  while (records.size() > kept) {
    records.pop();
  }
}

int FeedbackPipe::unread()
{
  // A record is taken as soon as it is in the pipe, which may be before its
  // writer raised the count, and a writer killed between the two never
  // raises it: the count is only ever behind.
  int written = _count.get(0);
  return written > _taken ? written - _taken : 0;
}

void FeedbackPipe::collect(Lib::Stack<FeedbackRecord>& records) { drain(records); }

int FeedbackPipe::waitForChild(pid_t child, Lib::Stack<FeedbackRecord>& records)
{
  for (;;) {
    drain(records);
    int status;
    pid_t pid = ::waitpid(child, &status, WNOHANG);
    if (pid == -1 && errno != EINTR) {
      throw Lib::SystemFailException("Call to waitpid() function failed.", errno);
    }
    if (pid == child) {
      drain(records);
      return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
    }
    struct pollfd p;
    p.fd = _fds[0];
    p.events = POLLIN;
    // the child's end is seen within a poll period
    ::poll(&p, 1, 20);
    Lib::System::safePoint();
  }
}

} // namespace CASC
