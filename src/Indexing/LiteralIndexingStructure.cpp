/*
 * Supplies the fallback behaviour of a literal store: the retrieval queries throw, and the count
 * is derived from getUnifications. An implementation overrides the queries it supports and gets a
 * working count as soon as getUnifications is among them.
 */
#include "Indexing/LiteralIndexingStructure.hpp"

#include "Runtime/Exception.hpp"

using namespace Kernel;

namespace Indexing {

namespace {

// Each unsupported query reports a fixed place of its own, so that the text
// does not move when this file is edited.
constexpr const char* LIS_FILE = "Indexing/LiteralIndexingStructure";

// Being marked noreturn lets the queries below end without returning an iterator. They throw at
// the call itself, not when a result is first read.
[[noreturn]] void notImplemented(int line)
{
  throw Lib::NotImplementedException(LIS_FILE, line);
}

} // namespace

LiteralIndexingStructure::ResultIterator LiteralIndexingStructure::getAll()
{
  notImplemented(40);
}

LiteralIndexingStructure::ResultIterator LiteralIndexingStructure::getUnifications(Literal*, bool, bool)
{
  notImplemented(42);
}

LiteralIndexingStructure::ResultIterator LiteralIndexingStructure::getUnificationsWithConstraints(Literal*, bool,
                                                                                                  bool)
{
  notImplemented(44);
}

LiteralIndexingStructure::ResultIterator LiteralIndexingStructure::getGeneralizations(Literal*, bool, bool)
{
  notImplemented(46);
}

LiteralIndexingStructure::ResultIterator LiteralIndexingStructure::getInstances(Literal*, bool, bool)
{
  notImplemented(48);
}

LiteralIndexingStructure::ResultIterator LiteralIndexingStructure::getVariants(Literal*, bool, bool)
{
  notImplemented(50);
}

uint64_t LiteralIndexingStructure::getUnificationCount(Literal* lit, bool complementary)
{
  // The call is virtual, so an override is what gets counted; without one the exception passes
  // through.
  ResultIterator results = getUnifications(lit, complementary, false);
  uint64_t count = 0;
  while (results.hasNext()) {
    // The result is dropped, but next must still be called to move the iterator on.
    results.next();
    count++;
  }
  return count;
}

} // namespace Indexing
