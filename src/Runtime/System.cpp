#include "Runtime/System.hpp"

#include <unistd.h>

namespace Lib {

const char* System::s_argv0 = nullptr;
bool System::s_initialized = false;

void System::onInitialization() { s_initialized = true; }

void System::onTermination()
{
  static bool called = false;
  if (called) {
    return;
  }
  called = true;
}

void System::terminateImmediately(int status)
{
  onTermination();
  _exit(status);
}

} // namespace Lib
