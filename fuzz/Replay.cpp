/*
 * Replay: runs a harness over files instead of under libFuzzer, for the
 * tests. Each argument is a file or a folder whose files are fed, in name
 * order, to LLVMFuzzerTestOneInput (dot files excepted). A fault shows as a
 * sanitizer report or an abnormal end; a clean pass prints how many inputs
 * ran.
 *
 * An input that takes more than REPLAY_CPU_SECONDS of processor time ends
 * the replay through SIGVTALRM: a reader that has become slow on a hostile
 * input fails its test instead of slowing it down. The limit is generous,
 * since the tests' Debug build runs several times slower than a fuzzing
 * build, whose limit is one second.
 */
#include <signal.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

constexpr long REPLAY_CPU_SECONDS = 5;

void armCpuLimit(long seconds)
{
  itimerval limit = {};
  limit.it_value.tv_sec = seconds;
  setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
  namespace fs = std::filesystem;
  // paths are resolved before the harness may change the working directory
  std::vector<fs::path> files;
  for (int i = 1; i < argc; i++) {
    fs::path p = fs::weakly_canonical(fs::absolute(argv[i]));
    if (fs::is_directory(p)) {
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(p)) {
        // dot files (.keep holds an empty folder in the repository) are no inputs
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') {
          files.push_back(e.path());
        }
      }
    } else if (fs::is_regular_file(p)) {
      files.push_back(p);
    } else {
      std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(files.begin(), files.end());

  LLVMFuzzerInitialize(&argc, &argv);
  signal(SIGVTALRM, SIG_DFL);
  for (const fs::path& f : files) {
    // named first, so that the input a crash report belongs to is known
    std::fprintf(stderr, "%s\n", f.c_str());
    std::ifstream in(f, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    armCpuLimit(REPLAY_CPU_SECONDS);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    armCpuLimit(0);
  }
  // through stdio: the harnesses take std::cout and std::cerr over
  std::printf("%zu inputs replayed\n", files.size());
  return 0;
}
