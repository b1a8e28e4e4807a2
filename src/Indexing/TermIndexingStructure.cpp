#include "Indexing/TermIndexingStructure.hpp"

#include "Runtime/Exception.hpp"

using namespace Kernel;

namespace Indexing {

namespace {

// Each unsupported query reports a fixed place of its own, so that the text
// does not move when this file is edited.
constexpr const char* TIS_FILE = "Indexing/TermIndexingStructure";

[[noreturn]] void notImplemented(int line)
{
  throw Lib::NotImplementedException(TIS_FILE, line);
}

} // namespace

TermIndexingStructure::ResultIterator TermIndexingStructure::getUnifications(TermList, bool)
{
  notImplemented(40);
}

TermIndexingStructure::ResultIterator TermIndexingStructure::getUnificationsWithConstraints(TermList, bool)
{
  notImplemented(42);
}

TermIndexingStructure::ResultIterator TermIndexingStructure::getGeneralizations(TermList, bool)
{
  notImplemented(44);
}

TermIndexingStructure::ResultIterator TermIndexingStructure::getInstances(TermList, bool)
{
  notImplemented(46);
}

bool TermIndexingStructure::generalizationExists(TermList)
{
  notImplemented(48);
}

} // namespace Indexing
