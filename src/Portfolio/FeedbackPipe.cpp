#include "Portfolio/FeedbackPipe.hpp"

#include <sys/ioctl.h>

#include <climits>
#include <vector>

namespace CASC {

using Lib::vstring;

FeedbackPipe::FeedbackPipe() : _count(1), _taken(0) { _count.set(0, 0); }

vstring FeedbackPipe::recordText(const vstring& code, const vstring& problem, bool proved)
{
  return code + "\n" + problem + "\n" + (proved ? "0" : "1") + "\n";
}

bool FeedbackPipe::send(const vstring& code, const vstring& problem, bool proved)
{
  std::ostream& out = _pipe.out();
  // a line break inside a name would shift the lines of the record
  if (code.find('\n') != vstring::npos || problem.find('\n') != vstring::npos || code.empty()) {
    return false;
  }
  vstring text = recordText(code, problem, proved);
  if (text.size() > PIPE_BUF) {
    return false;
  }
  // one put is one write on the descriptor
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out.good()) {
    out.clear();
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

void FeedbackPipe::collect(Lib::Stack<FeedbackRecord>& records)
{
  _pipe.acquireRead();
  std::streambuf* in = _pipe.in().rdbuf();
  std::vector<char> buffer;
  for (;;) {
    int ready = 0;
    if (::ioctl(_pipe.readDescriptor(), FIONREAD, &ready) == -1 || ready <= 0) {
      break;
    }
    // One read takes what is there, after a character a reader in another
    // process may have left in the pipe's keeping; it cannot block, since
    // the pipe holds at least one byte.
    buffer.resize(static_cast<size_t>(ready) + 1);
    std::streamsize got = in->sgetn(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (got <= 0) {
      break;
    }
    _pending.append(buffer.data(), static_cast<size_t>(got));
  }
  _pipe.releaseRead();

  size_t before = records.size();
  takeRecords(_pending, records);
  _taken += static_cast<int>(records.size() - before);
}

int FeedbackPipe::unread()
{
  // A record is taken as soon as it is in the pipe, which may be before its
  // writer raised the count, and a writer killed between the two never
  // raises it: the count is only ever behind.
  int written = _count.get(0);
  return written > _taken ? written - _taken : 0;
}

} // namespace CASC
