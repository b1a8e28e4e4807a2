/*
 * BfntTraceLines: a run's output less the trace line of every clause of
 * every model size tried. Those come to more than a hundred megabytes when
 * a run is given its seconds in full, and a test process allocates through
 * the program's allocator, still at its limit from before any options are
 * read, so that the output read whole would end the test as out of memory.
 * A trace line ends with its clause's inference; one that a report was
 * written into midway does not, and is kept.
 */
#ifndef TESTS_SUPPORT_BFNTTRACELINES_HPP
#define TESTS_SUPPORT_BFNTTRACELINES_HPP

#include <fstream>
#include <string>

namespace TestSupport {

inline std::string withoutBfntTraceLines(const std::string& file)
{
  std::ifstream in(file);
  std::string kept;
  std::string line;
  while (std::getline(in, line)) {
    bool trace = false;
    for (const char* prefix : {"Flat: ", "EqRes: ", "EqProxy: ", "Tot: "}) {
      trace = trace || (line.starts_with(prefix) && line.ends_with("]"));
    }
    if (!trace) {
      kept += line + "\n";
    }
  }
  return kept;
}

} // namespace TestSupport

#endif
