/*
 * The program's global objects, in their construction order. This file's
 * object is linked after every other source file's but the entry file's, so
 * its initialisers run after theirs and its objects are destroyed first.
 *
 * Here too the table of Lib::hooks, through which Runtime reaches the layers
 * above it; it is constant-initialised, so it is there before any code runs.
 */
#include <iostream>
#include <new>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/System.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/RuntimeHooks.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Lib {

namespace {

// Builds one shared object in memory of its exact size; gives the memory back
// when the constructor throws.
template <class T>
T* create()
{
  void* mem = Allocator::current->allocateKnown(sizeof(T));
  try {
    return ::new (mem) T();
  } catch (...) {
    Allocator::current->deallocateKnown(mem, sizeof(T));
    throw;
  }
}

template <class T>
void destroy(T*& obj)
{
  if (obj) {
    obj->~T();
    Allocator::current->deallocateKnown(obj, sizeof(T));
  }
  obj = nullptr;
}

// The objects the run shares, built as env is; later ones may use earlier
// ones while they come up.
void buildShared(Environment& e)
{
  e.options = create<Shell::Options>();
  e.statistics = create<Shell::Statistics>();
  e.sorts = create<Kernel::Sorts>();
  e.signature = create<Kernel::Signature>();
  e.sharing = create<Indexing::TermSharing>();
}

// Freed when env goes, once its output is closed; the options last, since
// the others' destructors may still read them.
void freeShared(Environment& e)
{
  destroy(e.sharing);
  destroy(e.signature);
  destroy(e.sorts);
  destroy(e.statistics);
  delete e.predicateSineLevels;
  e.predicateSineLevels = nullptr;
  destroy(e.options);
}

constexpr Hooks hookTable = {
    .buildShared = buildShared,
    .freeShared = freeShared,
    .timeLimit = Shell::RuntimeHooks::timeLimit,
    .timeStatistics = Shell::RuntimeHooks::timeStatistics,
    .limitReached = Shell::RuntimeHooks::limitReached,
    .updateFinalCounts = Saturation::SaturationAlgorithm::tryUpdateFinalClauseCount,
    .outputAllowed = Shell::RuntimeHooks::outputAllowed,
    .addCommentSign = Shell::addCommentSignForSZS,
    .memoryReport = Shell::RuntimeHooks::memoryReport,
    .reportLines = Shell::RuntimeHooks::reportLines,
    .printReport = Shell::RuntimeHooks::printReport,
    .reportStatistics = Shell::RuntimeHooks::reportStatistics,
};

} // namespace

constinit const Hooks* const hooks = &hookTable;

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
