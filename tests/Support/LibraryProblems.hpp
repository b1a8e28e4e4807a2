// The development problem library beside the repository (or under
// $ZELMARN_SHARED), for tests that run over every problem in it: the problem
// files in name order, their text, and the TPTP variable pointing at the
// library while a test reads them, so that includes resolve there.
#ifndef TESTS_SUPPORT_LIBRARYPROBLEMS_HPP
#define TESTS_SUPPORT_LIBRARYPROBLEMS_HPP

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

inline std::string libraryRoot()
{
  namespace fs = std::filesystem;
  const char* shared = std::getenv("ZELMARN_SHARED");
  fs::path root = shared ? fs::path(shared) : fs::path(ZELMARN_SOURCE_DIR) / ".." / "shared";
  return (root / "problems" / "tptp").string();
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

} // namespace TestSupport

#endif
