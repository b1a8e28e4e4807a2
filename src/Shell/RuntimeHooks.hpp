/*
 * RuntimeHooks: Shell's answers to Runtime's hooks (Lib::Hooks): the
 * options and statistics that the allocator, the clock and the signal
 * handlers look at, and the texts of their reports in the user interface's
 * conventions. Global.cpp puts them in the table.
 */
#ifndef SHELL_RUNTIMEHOOKS_HPP
#define SHELL_RUNTIMEHOOKS_HPP

#include <cstddef>
#include <ostream>

#include "Runtime/Hooks.hpp"

namespace Shell {

class RuntimeHooks {
public:
  RuntimeHooks() = delete;

  // ---- options and statistics
  static int timeLimit();
  static bool timeStatistics();
  static void limitReached(Lib::Hooks::Limit limit);

  // ---- output conventions
  static bool outputAllowed();

  // ---- the allocator's report
  static void memoryReport(bool unsupported, size_t runBytes);

  // ---- System's reports
  // From handlers: no allocation, no stdio.
  static void reportLines(Lib::RawText& text, int kind, int sig);
  static void printReport(int kind, int sig);
  static void reportStatistics(int kind, std::ostream& out);
};

} // namespace Shell

#endif
