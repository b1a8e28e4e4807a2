/*
 * System: process-level services as static members: the immediate exit that
 * runs the termination handlers, and the start-up hook of the global objects.
 */
#ifndef LIB_SYSTEM_HPP
#define LIB_SYSTEM_HPP

namespace Lib {

class System {
public:
  // Runs the termination handlers (once per process), then ends the process
  // at once: no stream flush, no atexit functions, no static destructors.
  [[noreturn]] static void terminateImmediately(int status);

  static void onInitialization();
  static void onTermination();

  static const char* s_argv0;
  static bool s_initialized;
};

} // namespace Lib

#endif
