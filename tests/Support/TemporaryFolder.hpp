// Where tests make their scratch files: under $TMPDIR when it is set, as
// every other tool on the machine does, and under /tmp otherwise.
#ifndef TESTS_SUPPORT_TEMPORARYFOLDER_HPP
#define TESTS_SUPPORT_TEMPORARYFOLDER_HPP

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace TestSupport {

inline std::string temporaryFolder()
{
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// A fresh owner-only folder <temporary folder>/<stem>XXXXXX; empty when it
// cannot be made.
inline std::string makeScratchFolder(const std::string& stem)
{
  std::string pattern = temporaryFolder() + "/" + stem + "XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : "";
}

// A fresh owner-only file <temporary folder>/<stem>XXXXXX, open for writing:
// its descriptor (-1 when it cannot be made), its name in `name`.
inline int makeScratchFile(const std::string& stem, std::string& name)
{
  name = temporaryFolder() + "/" + stem + "XXXXXX";
  return mkstemp(name.data());
}

} // namespace TestSupport

#endif
