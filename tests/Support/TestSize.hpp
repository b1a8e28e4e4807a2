#ifndef TESTS_SUPPORT_TESTSIZE_HPP
#define TESTS_SUPPORT_TESTSIZE_HPP

#include <cstdlib>
#include <cstring>

#include "Runtime/Sanitizers.hpp"

namespace TestSupport {

// A randomized or library-wide test runs its full size in the Release
// build; under the sanitizers every run costs several times as much, so
// there it runs a smaller size unless ZELMARN_FULL_TESTS=1 asks for all.
inline bool fullTestSize()
{
#ifdef ZELMARN_ADDRESS_SANITIZER
  const char* full = std::getenv("ZELMARN_FULL_TESTS");
  return full != nullptr && std::strcmp(full, "1") == 0;
#else
  return true;
#endif
}

inline unsigned testSize(unsigned full, unsigned sanitized) { return fullTestSize() ? full : sanitized; }

} // namespace TestSupport

#endif
