/*
 * TPTPFuzz: the TPTP reader on one in-memory file. The file may do anything
 * a problem file may do, units' sources and the zelmarn directive included,
 * with a fresh option set for each input that has a directive, so that one
 * input's options do not carry over to the next. A time limit the directive
 * sets is not the one in force (FuzzSupport), so it is read like any other
 * option instead of ending the run.
 *
 * Includes are confined to a scratch folder made at start-up, which is also
 * the working directory and the TPTP directory: it holds a small axiom file
 * and a file that includes itself. An input that could name a file outside
 * it (a quoted name starting with '/', or "..") is skipped.
 */
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Exception.hpp"

using namespace Lib;

namespace {

// under $TMPDIR (/tmp when it is not set), made at start-up
std::string scratchFolder;
const char* const scratchFiles[] = {"ax.p", "loop.p"};

void removeScratchFolder()
{
  if (chdir("/") == 0) {
    for (const char* f : scratchFiles) {
      unlink((scratchFolder + "/" + f).c_str());
    }
    rmdir(scratchFolder.c_str());
  }
}

void makeScratchFolder()
{
  const char* tmp = std::getenv("TMPDIR");
  scratchFolder = std::string(tmp && *tmp ? tmp : "/tmp") + "/zelmarn-fuzz-tptp-XXXXXX";
  if (!mkdtemp(scratchFolder.data()) || chdir(scratchFolder.c_str()) != 0) {
    std::abort();
  }
  std::atexit(removeScratchFolder);
  std::ofstream(scratchFiles[0]) << "fof(ax1, axiom, ![X]: (p(X) => q(X))).\ncnf(ax2, axiom, p(a) | ~q(b)).\n";
  std::ofstream(scratchFiles[1]) << "include('loop.p').\n";
  setenv("TPTP", scratchFolder.c_str(), 1);
}

bool mayLeaveScratchFolder(std::string_view text)
{
  return text.find("'/") != std::string_view::npos || text.find("..") != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::setUpProcess();
  makeScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (mayLeaveScratchFolder(text)) {
    return -1;
  }
  // Only the zelmarn directive changes options; a fresh set costs more than
  // most inputs, so it is made only for the inputs that may need it.
  Shell::Options* saved = env.options;
  std::unique_ptr<Shell::Options> options;
  if (text.find("zelmarn") != std::string_view::npos) {
    options = std::make_unique<Shell::Options>();
    env.options = options.get();
  }

  std::istringstream in{vstring(text)};
  Parse::TPTP::SourceMap sources;
  Lib::List<Kernel::Unit*>* units = nullptr;
  {
    Parse::TPTP parser(in);
    parser.setUnitSourceMap(&sources);
    try {
      parser.parse();
      units = parser.units();
    } catch (Exception&) {
      // a clear error is the expected end of bad input
    }
  }
  while (units) {
    Lib::List<Kernel::Unit*>::pop(units)->destroy();
  }
  Parse::TPTP::SourceMap::Iterator records(sources);
  while (records.hasNext()) {
    delete records.next();
  }
  env.options = saved;
  return 0;
}
