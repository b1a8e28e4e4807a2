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
#include "Runtime/System.hpp"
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

int run(int argc, char** /*argv*/)
{
  Allocator::setMemoryLimit(static_cast<size_t>(env.options->memoryLimit()) * 1048576);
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
  srandom(123456);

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
