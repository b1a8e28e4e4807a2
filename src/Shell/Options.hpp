/*
 * Options: one value for every option of the prover. The rest of the program
 * reads option values straight through the accessors, named after the
 * option's long name in lower camel case (`time_limit` is timeLimit()).
 */
#ifndef SHELL_OPTIONS_HPP
#define SHELL_OPTIONS_HPP

#include "Runtime/VString.hpp"

namespace Shell {

class Options {
public:
  enum class Output : unsigned int { SMTCOMP = 0, BRISEL = 1, SZS = 2, ZELMARN = 3 };

  Options();

  // ---- read accessors
  int timeLimit() const { return _timeLimit; }            // deciseconds, 0 = none
  unsigned memoryLimit() const { return _memoryLimit; }     // megabytes
  Output outputMode() const { return _outputMode; }
  unsigned cores() const { return _cores; }
  const vstring& problemName() const { return _problemName; }
  const vstring& testId() const { return _testId; }
  const vstring& inputFile() const { return _inputFile; }
  bool timeStatistics() const { return _timeStatistics; }
  int randomSeed() const { return _randomSeed; }

  // ---- write accessors
  void setTimeLimitInDeciseconds(int ds) { _timeLimit = ds; }
  void setOutputMode(Output m) { _outputMode = m; }
  void setMemoryLimit(unsigned mb) { _memoryLimit = mb; }
  void setCores(unsigned c) { _cores = c; }
  void setInputFile(const vstring& f);

  // ---- BEGIN operations by name (optval)
  // ---- END operations by name (optval)

private:
  int _timeLimit;
  unsigned _memoryLimit;
  Output _outputMode;
  unsigned _cores;
  vstring _problemName;
  vstring _testId;
  vstring _inputFile;
  bool _timeStatistics;
  int _randomSeed;
};

} // namespace Shell

#endif
