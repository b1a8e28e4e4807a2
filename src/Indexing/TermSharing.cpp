#include "Indexing/TermSharing.hpp"

namespace Indexing {

TermSharing::TermSharing() {}
TermSharing::~TermSharing() {}

} // namespace Indexing
