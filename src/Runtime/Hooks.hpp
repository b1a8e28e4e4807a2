/*
 * Hooks: what Runtime asks of the layers above it. The environment builds
 * the objects the run shares, the allocator, the signal handlers, the clock
 * and the time counters print reports in the user interface's conventions
 * and read a few options and statistics; Runtime includes nothing above
 * itself, so those layers answer through this table. The statistics (Config)
 * reach the running proof loop through it too.
 *
 * Global.cpp fills the table and points Lib::hooks at it by constant
 * initialisation, so it is there before any code runs, signal handlers
 * included. Entries called from a handler are marked; they neither allocate
 * nor use stdio.
 */
#ifndef LIB_HOOKS_HPP
#define LIB_HOOKS_HPP

#include <cstddef>
#include <ostream>

namespace Lib {

class Environment;
class RawText;

struct Hooks {
  // A limit that ends the run, as the statistics record it.
  enum class Limit { TIME, MEMORY };

  // ---- the shared objects of env: built when env is, freed when it goes
  void (*buildShared)(Environment& e);
  void (*freeShared)(Environment& e);

  // ---- options and statistics
  int (*timeLimit)();        // in deciseconds, 0 for none (also before the options exist)
  bool (*timeStatistics)();  // the time counters print their report
  void (*limitReached)(Limit limit);
  // the running proof loop, if any, writes its final container sizes into
  // the statistics; called before they are printed
  void (*updateFinalCounts)();

  // ---- output conventions
  bool (*outputAllowed)();                            // from handlers too
  std::ostream& (*addCommentSign)(std::ostream& out); // the comment sign of SZS output

  // ---- the allocator's report when memory runs out (the process then ends)
  void (*memoryReport)(bool unsupported, size_t runBytes);

  // ---- the reports that System posts (kind: System::ReportKind)
  // The lines without the statistics, into raw text; from handlers.
  void (*reportLines)(RawText& text, int kind, int sig);
  // The report in full, from the main flow.
  void (*printReport)(int kind, int sig);
  // The statistics after a report's lines, for the kinds that print them
  // and when output allows them: the one decision for the main flow and for
  // the handlers, which write into a stream over a static buffer.
  void (*reportStatistics)(int kind, std::ostream& out);
};

extern const Hooks* const hooks;

} // namespace Lib

#endif
