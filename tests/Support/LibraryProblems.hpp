// The development problem library beside the repository (or under
// $ZELMARN_SHARED), for tests that run over every problem in it: the problem
// files in name order, their text, the TPTP variable pointing at the
// library while a test reads them, so that includes resolve there, and a
// run of the program on every problem in a scratch folder.
#ifndef TESTS_SUPPORT_LIBRARYPROBLEMS_HPP
#define TESTS_SUPPORT_LIBRARYPROBLEMS_HPP

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Support/TemporaryFolder.hpp"

namespace TestSupport {

inline std::string libraryRoot()
{
  namespace fs = std::filesystem;
  const char* shared = std::getenv("ZELMARN_SHARED");
  fs::path root = shared ? fs::path(shared) : fs::path(ZELMARN_SOURCE_DIR) / ".." / "shared";
  return (root / "problems" / "tptp").string();
}

// The few library files that tests run on whatever their machine has,
// copied into the repository in the library's layout: tests/e2e/tptp, the
// TPTP folder of the end-to-end cases.
inline std::string libraryCopies()
{
  return ZELMARN_SOURCE_DIR "/tests/e2e/tptp";
}

// Every problem file (.p) below the library root, in name order; empty when
// the library is not there.
inline std::vector<std::string> libraryProblems()
{
  namespace fs = std::filesystem;
  std::vector<std::string> problems;
  std::string root = libraryRoot();
  if (!fs::is_directory(root)) {
    return problems;
  }
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".p") {
      problems.push_back(entry.path().string());
    }
  }
  std::sort(problems.begin(), problems.end());
  return problems;
}

inline std::string readFile(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// TPTP set to the library for the object's lifetime, then restored.
class LibraryAsTPTP {
public:
  LibraryAsTPTP()
  {
    const char* saved = std::getenv("TPTP");
    _had = saved != nullptr;
    _saved = saved ? saved : "";
    setenv("TPTP", libraryRoot().c_str(), 1);
  }
  ~LibraryAsTPTP()
  {
    if (_had) {
      setenv("TPTP", _saved.c_str(), 1);
    } else {
      unsetenv("TPTP");
    }
  }
  LibraryAsTPTP(const LibraryAsTPTP&) = delete;
  LibraryAsTPTP& operator=(const LibraryAsTPTP&) = delete;

private:
  bool _had;
  std::string _saved;
};

// One shell line per problem, run as processes eight at a time (the
// program's allocator serves one thread). line(problem, base) is the shell
// line for a problem; it leaves its outputs in files whose names start with
// base, in a scratch folder that is removed afterwards. check(problem, base)
// then says what went wrong for the problem, or nothing. The answer is each
// failure as "<problem>: <what went wrong>".
inline std::vector<std::string> runOnEveryProblem(
    const std::vector<std::string>& problems, const std::string& scratchStem,
    const std::function<std::string(const std::string& problem, const std::string& base)>& line,
    const std::function<std::string(const std::string& problem, const std::string& base)>& check)
{
  namespace fs = std::filesystem;
  std::string scratch = makeScratchFolder(scratchStem);
  if (scratch.empty()) {
    return {"no scratch folder under " + temporaryFolder()};
  }
  fs::path work(scratch);
  fs::path script = work / "run.sh";
  {
    std::ofstream lines(script);
    for (size_t i = 0; i < problems.size(); i++) {
      lines << line(problems[i], (work / std::to_string(i)).string()) << "\n";
    }
  }
  std::string cmd = "tr '\\n' '\\0' < '" + script.string() + "' | xargs -0 -P 8 -n 1 sh -c";
  std::vector<std::string> failures;
  if (std::system(cmd.c_str()) != 0) {
    failures.push_back("the runs failed: " + cmd);
  } else {
    for (size_t i = 0; i < problems.size(); i++) {
      std::string failure = check(problems[i], (work / std::to_string(i)).string());
      if (!failure.empty()) {
        failures.push_back(problems[i] + ": " + failure);
      }
    }
  }
  fs::remove_all(work);
  return failures;
}

} // namespace TestSupport

#endif
