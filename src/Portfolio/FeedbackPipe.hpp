/*
 * FeedbackPipe: the records that the slices of a learning batch send the
 * batch process over its one synchronised pipe (Lib::Sys::SyncPipe), and the
 * count of records written. A record is three lines: the code, the problem,
 * "0" for a proof and "1" otherwise.
 *
 * The pipe's write right keeps writers apart; on top of it each record goes
 * out in one write of at most PIPE_BUF bytes, which the system keeps whole,
 * so a writer killed mid-way leaves all of its record or none. The batch
 * process drains, under the read right, only the bytes already in the pipe,
 * while it waits for a child: a writer never blocks on a full pipe that
 * nobody reads, and the reader never blocks on a record still coming. The
 * reader checks every record and skips a bad one up to the next record
 * boundary. Records and counts belong to one batch: the pipe and the count's
 * semaphore set go with the object.
 */
#ifndef CASC_FEEDBACKPIPE_HPP
#define CASC_FEEDBACKPIPE_HPP

#include "Runtime/Semaphore.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/SyncPipe.hpp"
#include "Runtime/VString.hpp"

namespace CASC {

struct FeedbackRecord {
  Lib::vstring code;
  Lib::vstring problem;
  bool proved = false;
};

class FeedbackPipe {
public:
  FeedbackPipe();
  FeedbackPipe(const FeedbackPipe&) = delete;
  FeedbackPipe& operator=(const FeedbackPipe&) = delete;

  // The channel; slices take its write right around send.
  Lib::Sys::SyncPipe& pipe() { return _pipe; }

  // ---- a slice, holding the write right (else "Unallowed write to pipe.")
  // Writes the record and counts it. False, with nothing written, when a
  // name holds a line break, the code is empty, the record does not fit one
  // atomic write, or the write fails.
  bool send(const Lib::vstring& code, const Lib::vstring& problem, bool proved);

  // ---- the batch process
  // Takes the records that have arrived, without waiting.
  void collect(Lib::Stack<FeedbackRecord>& records);
  // Records written and not yet taken.
  int unread();

  // The text of one record.
  static Lib::vstring recordText(const Lib::vstring& code, const Lib::vstring& problem, bool proved);
  // Takes the complete records at the front of text and removes what it
  // read. Out of step (no "0" or "1" as third line), the next record is the
  // one that ends at the next result line, and the lines before it are
  // dropped. Answers how many times that happened.
  static unsigned takeRecords(Lib::vstring& text, Lib::Stack<FeedbackRecord>& records);

private:
  Lib::Sys::SyncPipe _pipe;
  Lib::Sys::Semaphore _count; // records written, raised by the writers, persistently
  int _taken;                 // records taken by this process
  Lib::vstring _pending;      // read, not yet a whole record
};

} // namespace CASC

#endif
