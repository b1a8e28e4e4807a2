/*
 * FeedbackPipe: the channel over which the slices of a learning batch
 * report (code, problem, proved) to the batch process. A record is three
 * lines: the code, the problem, "0" for a proof and "1" otherwise.
 *
 * Each record goes out in one write of at most PIPE_BUF bytes, which the
 * system keeps whole: a writer killed mid-way leaves all of the record or
 * none, and writers need no lock among themselves. A longer record goes
 * into a file first, and the pipe carries only the file's name. The count of records
 * written and not yet read rises only after the write. The batch process
 * drains the pipe while it waits for a child, so a writer never blocks on a
 * full pipe that nobody reads; the reader checks every record and skips a
 * bad one up to the next record boundary. Records and counts belong to one
 * batch: the pipe, its descriptors and its semaphore set go with the object.
 */
#ifndef CASC_FEEDBACKPIPE_HPP
#define CASC_FEEDBACKPIPE_HPP

#include <sys/types.h>

#include "Runtime/Semaphore.hpp"
#include "Runtime/Stack.hpp"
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
  ~FeedbackPipe();
  FeedbackPipe(const FeedbackPipe&) = delete;
  FeedbackPipe& operator=(const FeedbackPipe&) = delete;

  // ---- a slice
  // False, with nothing written, when a name holds a line break, the code is
  // empty, or the write fails.
  bool send(const Lib::vstring& code, const Lib::vstring& problem, bool proved);

  // ---- the batch process
  // Takes the records that have arrived, without waiting.
  void collect(Lib::Stack<FeedbackRecord>& records);
  // Waits for the child to end while draining the pipe into records; its end
  // status as Multiprocessing reports it.
  int waitForChild(pid_t child, Lib::Stack<FeedbackRecord>& records);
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
  void drain(Lib::Stack<FeedbackRecord>& records);

  int _fds[2]; // read end, write end
  Lib::Sys::Semaphore _count; // records written, raised by the writers
  int _taken;                 // records taken by this process
  Lib::vstring _pending; // read, not yet a whole record
};

} // namespace CASC

#endif
