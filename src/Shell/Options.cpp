/*
 * Sets the defaults, such as a time limit of 600 deciseconds (one minute), and names the problem
 * after its input file.
 */
#include "Shell/Options.hpp"

namespace Shell {

Options::Options()
    : _timeLimit(600), _memoryLimit(3000), _outputMode(Output::SZS), _cores(1), _problemName(""),
      _testId("unspecified_test"), _inputFile(""), _timeStatistics(false), _randomSeed(1)
{
}

void Options::setInputFile(const vstring& f)
{
  _inputFile = f;
  _problemName = f;
}

} // namespace Shell
