/*
 * The SMT-LIB scripts beside the TPTP library (problems/smtlib) and what is
 * known of each: its logic and its status, the header's when that is sat or
 * unsat, else the answer of the peers in peers-dev.tsv when they give one
 * and agree.
 */
#ifndef TESTSUPPORT_SMTLIBPROBLEMS_HPP
#define TESTSUPPORT_SMTLIBPROBLEMS_HPP

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/SzsStatus.hpp"

namespace TestSupport {

inline std::string smtlibRoot()
{
  return (std::filesystem::path(libraryRoot()).parent_path() / "smtlib").string();
}

// Every script (.smt2) below the root, in name order.
inline std::vector<std::string> smtlibProblems()
{
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  if (fs::is_directory(smtlibRoot())) {
    for (const auto& e : fs::recursive_directory_iterator(smtlibRoot())) {
      if (e.is_regular_file() && e.path().extension() == ".smt2") {
        out.push_back(e.path().string());
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The logic of a script by its folder, the first below the root.
inline std::string smtlibLogicOf(const std::string& file)
{
  std::string path = file.substr(smtlibRoot().size() + 1);
  return path.substr(0, path.find('/'));
}

inline bool isQuantifierFree(const std::string& logic) { return logic.rfind("QF_", 0) == 0; }

// The status a script states with (set-info :status ...), None without one.
inline Szs smtlibStatedStatus(const std::string& text)
{
  if (text.find(":status unsat") != std::string::npos) {
    return Szs::Unsatisfiable;
  }
  if (text.find(":status sat") != std::string::npos) {
    return Szs::Satisfiable;
  }
  return Szs::None;
}

// The stated status of a script under the root, else the peers' agreed one.
inline Szs smtlibStatusOf(const std::string& file)
{
  Szs stated = smtlibStatedStatus(readFile(file));
  if (stated != Szs::None) {
    return stated;
  }
  std::string path = file.substr(smtlibRoot().size() + 1);
  std::istringstream peers(readFile(smtlibRoot() + "/peers-dev.tsv"));
  std::string line;
  while (std::getline(peers, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string x; std::getline(fields, x, '\t');) {
      f.push_back(x);
    }
    if (f.size() < 6 || f[0] != path) {
      continue;
    }
    std::set<std::string> answers;
    for (const std::string& a : {f[3], f[5]}) {
      if (a == "sat" || a == "unsat") {
        answers.insert(a);
      }
    }
    if (answers.size() == 1) {
      return *answers.begin() == "sat" ? Szs::Satisfiable : Szs::Unsatisfiable;
    }
  }
  return Szs::None;
}

// The answer word of an SMT-LIB solver: the first line of its output.
inline Szs smtlibAnswerOf(const std::string& out)
{
  std::string first = out.substr(0, out.find('\n'));
  return first == "sat" ? Szs::Satisfiable : first == "unsat" ? Szs::Unsatisfiable : Szs::None;
}

} // namespace TestSupport

#endif
