// Colours change clausification (Skolem symbols of a side take its colour),
// and nothing else may: on every library problem, the clause count and a
// digest of --mode clausify and --mode tclausify, under both clausifiers,
// must match the committed table. A change that means to alter
// clausification regenerates the table and says so:
//   ZELMARN_WRITE_CLAUSIFY_TABLE=tests/e2e/clausify-table.txt build/e2eTests --gtest_filter=ClausifyTable.*
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"

namespace {

using TestSupport::readFile;

struct Variant {
  const char* name;
  const char* args;
};

const Variant variants[] = {
    {"clausify", "--mode clausify"},
    {"clausify-newcnf", "--mode clausify --newcnf on"},
    {"tclausify", "--mode tclausify"},
    {"tclausify-newcnf", "--mode tclausify --newcnf on"},
};

std::string relative(const std::string& problem)
{
  std::string root = TestSupport::libraryRoot() + "/";
  return problem.rfind(root, 0) == 0 ? problem.substr(root.size()) : problem;
}

TEST(ClausifyTable, UncolouredClausificationUnchanged)
{
  TestSupport::NoTimeLimit noLimit;
  std::vector<std::string> problems = TestSupport::libraryProblems();
  if (problems.empty()) {
    GTEST_SKIP() << "no problem library at " << TestSupport::libraryRoot();
  }
  std::string root = TestSupport::libraryRoot();
  // one table line a variant: status, clause count, digest of the output
  auto line = [&](const std::string& problem, const std::string& b) {
    std::string cmds;
    for (const Variant& v : variants) {
      std::string out = b + "." + v.name;
      cmds += "TPTP='" + root + "' timeout 60 '" ZELMARN_BINARY_DIR "/zelmarn' " + v.args + " '" + problem +
              "' > '" + out + "' 2>/dev/null; rc=$?; n=$(grep -Ec '^(cnf|tff|fof)\\(' '" + out +
              "'); d=$(md5sum < '" + out + "' | cut -c1-32); echo \"" + v.name +
              " $rc $n $d\" >> '" + b + ".row'; ";
    }
    return cmds;
  };
  std::map<std::string, std::string> seen;
  auto check = [&](const std::string& problem, const std::string& b) -> std::string {
    seen[relative(problem)] = readFile(b + ".row");
    return "";
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(problems, "zelmarn-clausify-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::ostringstream table;
  for (const auto& [name, rows] : seen) {
    std::istringstream in(rows);
    std::string row;
    while (std::getline(in, row)) {
      table << name << " " << row << "\n";
    }
  }
  if (const char* out = std::getenv("ZELMARN_WRITE_CLAUSIFY_TABLE")) {
    std::ofstream(out) << table.str();
    return;
  }
  std::string expected = readFile(ZELMARN_SOURCE_DIR "/tests/e2e/clausify-table.txt");
  if (expected == table.str()) {
    return;
  }
  auto lines = [](const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
      result.push_back(l);
    }
    return result;
  };
  std::vector<std::string> want = lines(expected);
  std::vector<std::string> got = lines(table.str());
  int shown = 0;
  for (size_t i = 0; i < std::max(want.size(), got.size()) && shown < 20; i++) {
    std::string w = i < want.size() ? want[i] : "(none)";
    std::string g = i < got.size() ? got[i] : "(none)";
    if (w != g) {
      ADD_FAILURE() << "table line " << i + 1 << " differs:\n  want: " << w << "\n  got:  " << g;
      shown++;
    }
  }
}

} // namespace
