/*
 * The program's entry: start-up, the command line, the memory limit and the
 * mode dispatch, with the one place where errors end the run with status 4.
 */
#include <cstdlib>
#include <iostream>
#include <new>

#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/System.hpp"
#include "Shell/CommandLine.hpp"
#include "Shell/Options.hpp"
#include "Shell/UIHelper.hpp"

using namespace Lib;

namespace {

void explainException(Exception& e)
{
  env.beginOutput();
  e.cry(env.out());
  env.endOutput();
}

int run(int argc, char** argv)
{
  Shell::CommandLine commandLine(argc, argv);
  Shell::Options& options = *env.options;
  commandLine.interpret(options);

  // the help options answer before anything is limited or run
  if (options.help() || options.showOptions() || options.showExperimentalOptions() ||
      !options.explainOption().empty() || options.printTheoryAxioms()) {
    env.beginOutput();
    options.output(env.out());
    env.endOutput();
    return 0;
  }

  Allocator::setMemoryLimit(static_cast<size_t>(options.memoryLimit()) * 1048576);
  Random::setSeed(options.randomSeed());
  if (argc <= 1) {
    return 0;
  }
  NOT_IMPLEMENTED;
}

} // namespace

int main(int argc, char* argv[])
{
  System::s_argv0 = argv[0];
  System::setSignalHandlers();
  Random::setSeed(123456);

  int status = 1;
  try {
    status = run(argc, argv);
  } catch (UserErrorException& e) {
    status = 4;
    Shell::reportBriselFail();
    explainException(e);
  } catch (Exception& e) {
    status = 4;
    Shell::reportBriselFail();
    explainException(e);
  } catch (std::bad_alloc&) {
    status = 4;
    Shell::reportBriselFail();
    env.beginOutput();
    env.out() << "Insufficient system memory" << std::endl;
    env.endOutput();
  }
  return status;
}
