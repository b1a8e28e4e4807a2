#include "Shell/CommandLine.hpp"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/ScopeGuard.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"

namespace Shell {

const char* CommandLine::versionBanner() { return Shell::versionBanner(); }

void CommandLine::interpret(Options& options)
{
  bool fileNameTaken = false;
  Options::holdOptionWarnings();
  // the warnings read so far come before an error's message
  Lib::ScopeGuard printWarnings([] { Options::printHeldOptionWarnings(); });
  while (_next != _end) {
    const char* arg = *_next++;

    if (std::strcmp(arg, "--version") == 0) {
      printWarnings.execute();
      std::cout << versionBanner() << std::endl;
      std::exit(0);
    }
    if (std::strcmp(arg, "--help") == 0 || (std::strcmp(arg, "-h") == 0 && _next == _end)) {
      printWarnings.execute();
      options.set("help", "on");
      Lib::env.beginOutput();
      bool known = options.output(Lib::env.out());
      Lib::env.endOutput();
      std::exit(known ? 0 : 4);
    }

    if (arg[0] == '-') {
      if (_next == _end) {
        throw Lib::UserErrorException("no value specified for option ", arg);
      }
      bool isLong = arg[1] == '-';
      const char* name = isLong ? arg + 2 : arg + 1;
      const char* value = *_next++;
      options.set(name, value, isLong);
      continue;
    }

    if (fileNameTaken) {
      throw Lib::UserErrorException("two input file names specified");
    }
    fileNameTaken = true;
    AbstractOptionValue* inputFile = options.lookup().findLong("input_file");
    if (inputFile->setValue(arg)) {
      inputFile->isSet = true;
    }
  }

  printWarnings.execute();

  // the portfolio applies them to each strategy instead
  if (options.mode() != Options::Mode::PORTFOLIO) {
    options.setForcedOptionValues();
  }
  options.checkGlobalOptionConstraints(false);
  if (options.encode()) {
    // a line of its own, flushed, so it neither runs into nor is lost
    // behind what the program prints next
    std::cout << options.generateEncodedOptions() << std::endl;
  }
}

} // namespace Shell
