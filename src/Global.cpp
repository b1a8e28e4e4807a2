/*
 * The program's global objects, in their construction order. This file's
 * object is linked after every other source file's but the entry file's, so
 * its initialisers run after theirs and its objects are destroyed first.
 */
#include <iostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/System.hpp"

namespace Lib {

// The termination handlers by priority; built before env, which may register
// handlers while it comes up.
ZIArray<List<VoidFunc>*> System::s_terminationHandlers(2);

Environment env;

namespace {
struct InitializationHook {
  InitializationHook() { System::onInitialization(); }
};
InitializationHook initializationHook;
} // namespace

} // namespace Lib
